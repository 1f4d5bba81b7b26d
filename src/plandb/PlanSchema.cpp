#include "plandb/PlanSchema.h"

#include "plandb/Frame.h"
#include "plandb/Lantalajit.h"
#include "plandb/ReferenceDatabases.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace plandb {

namespace {

// The template plan is the first delivered database: its tables are a plan's tables.
const ReferenceDatabase& planTemplate()
{
    return referenceDatabases().first();
}

} // namespace

QStringList addMissingPlanColumns(const platform::db::Database& plan)
{
    QStringList added;
    platform::db::Transaction transaction(plan);
    for (const ReferenceTable& t : planTemplate().tables) {
        if (!plan.hasTable(t.table->name))
            continue;
        for (const QString& column : addMissingColumns(plan, *t.table))
            added << t.table->name + '.' + column;
        addMissingIndexes(plan, *t.table);
    }
    // The manure-type editor takes the next free key from the "-" row, which
    // plans made from an older template lack.
    if (plan.hasTable(tables::lantalajit().name))
        addNextManureTypeRow(plan);
    // Nothing to add leaves the file as it was.
    transaction.commit();
    return added;
}

} // namespace plandb

namespace basTIEDOSTOT {

bool TaydennaSuunnitelmanSarakkeet(const QString& polku)
{
    return plandb::levyvirheella([&] {
        plandb::addMissingPlanColumns(platform::db::Database::open(polku));
        return true;
    });
}

} // namespace basTIEDOSTOT
