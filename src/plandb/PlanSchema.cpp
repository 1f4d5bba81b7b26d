#include "plandb/PlanSchema.h"

#include "plandb/Frame.h"
#include "plandb/Lantalajit.h"
#include "plandb/ReferenceDatabases.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <QHash>

namespace plandb {

namespace {

// The template plan is the first delivered database: its tables are a plan's tables.
const ReferenceDatabase& planTemplate()
{
    return referenceDatabases().first();
}

// The names of the file's indexes by their table, all in lower case, read in one statement.
QHash<QString, QStringList> lueIndeksienNimet(const platform::db::Database& plan)
{
    QHash<QString, QStringList> nimet;
    auto indeksit = plan.prepare("SELECT lower(tbl_name) AS taulu, lower(name) AS indeksi FROM sqlite_master "
                                 "WHERE type = 'index' AND name IS NOT NULL AND tbl_name IS NOT NULL");
    while (indeksit.next())
        nimet[indeksit.text("taulu")] << indeksit.text("indeksi");
    return nimet;
}

// Whether the file's table may lack a column or an index the descriptor has:
// the columns are asked of the engine's schema, the indexes found by their
// names. An index under another name needs its columns compared, which the
// general routine does.
bool puuttuuJotain(const platform::db::Database& plan, const QStringList& indeksit, const TableDescriptor& kuvaus)
{
    for (const ColumnDescriptor& c : kuvaus.columns) {
        if (c.type != ColumnType::Counter && !plan.hasColumn(kuvaus.name, c.name))
            return true;
    }
    for (const IndexDescriptor& index : kuvaus.indexes) {
        if (!index.unique && !indeksit.contains(index.name.toLower()) &&
            !indeksit.contains((kuvaus.name + '.' + index.name).toLower()))
            return true;
    }
    return false;
}

} // namespace

QStringList addMissingPlanColumns(const platform::db::Database& plan)
{
    QStringList added;
    platform::db::Transaction transaction(plan);
    // A table that lacks something is completed by the general routines.
    const QHash<QString, QStringList> indeksit = lueIndeksienNimet(plan);
    for (const ReferenceTable& t : planTemplate().tables) {
        if (!plan.hasTable(t.table->name) || !puuttuuJotain(plan, indeksit.value(t.table->name.toLower()), *t.table))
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
