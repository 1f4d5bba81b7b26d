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

// What the file holds of every table, read in two statements: its columns and
// its indexes with their columns, by the table's name in lower case.
struct Kaava {
    struct Taulu {
        QStringList sarakkeet;
        QStringList indeksit;                  // lower case
        QList<QStringList> indeksienSarakkeet; // lower case, in order
    };
    QHash<QString, Taulu> taulut;
};

Kaava lueKaava(const platform::db::Database& plan)
{
    Kaava kaava;
    auto sarakkeet = plan.prepare("SELECT m.name AS taulu, p.name AS sarake FROM sqlite_master AS m "
                                  "JOIN pragma_table_info(m.name) AS p WHERE m.type = 'table' ORDER BY m.name, p.cid");
    while (sarakkeet.next())
        kaava.taulut[sarakkeet.text("taulu").toLower()].sarakkeet << sarakkeet.text("sarake");
    auto indeksit = plan.prepare("SELECT m.name AS taulu, l.name AS indeksi, i.name AS sarake FROM sqlite_master AS m "
                                 "JOIN pragma_index_list(m.name) AS l JOIN pragma_index_info(l.name) AS i "
                                 "WHERE m.type = 'table' ORDER BY m.name, l.seq, i.seqno");
    while (indeksit.next()) {
        Kaava::Taulu& taulu = kaava.taulut[indeksit.text("taulu").toLower()];
        const QString indeksi = indeksit.text("indeksi").toLower();
        if (taulu.indeksit.isEmpty() || taulu.indeksit.last() != indeksi) {
            taulu.indeksit << indeksi;
            taulu.indeksienSarakkeet << QStringList();
        }
        taulu.indeksienSarakkeet.last() << indeksit.text("sarake").toLower();
    }
    return kaava;
}

// Whether the file's table lacks a column or an index the descriptor has.
bool puuttuuJotain(const Kaava::Taulu& taulu, const TableDescriptor& kuvaus)
{
    for (const ColumnDescriptor& c : kuvaus.columns) {
        if (c.type != ColumnType::Counter && !taulu.sarakkeet.contains(c.name, Qt::CaseInsensitive))
            return true;
    }
    return !missingIndexes(kuvaus, taulu.indeksit, taulu.indeksienSarakkeet).isEmpty();
}

} // namespace

QStringList addMissingPlanColumns(const platform::db::Database& plan)
{
    QStringList added;
    platform::db::Transaction transaction(plan);
    // Read once; a table that lacks something is completed by the general routines.
    const Kaava kaava = lueKaava(plan);
    for (const ReferenceTable& t : planTemplate().tables) {
        const auto taulu = kaava.taulut.constFind(t.table->name.toLower());
        if (taulu == kaava.taulut.cend() || !puuttuuJotain(*taulu, *t.table))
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
