#include "plandb/PlanSchema.h"

#include "plandb/Frame.h"
#include "plandb/Lantalajit.h"
#include "plandb/ReferenceDatabases.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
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

// The columns this version adds to plans that lack them: those a plan of
// version 9 gets when it is converted (the samples' sulphur and date, the crop
// plans' field balances and second crop-protection text, the ledger's year
// balances, the fertilisers' seller, secondary nutrients and date, the manure
// types' date, the conversion mark), and this program's own (the berry plans'
// manure and last-year corrections, the lock table's one column) that another
// program's plans do not have. A plan without any other column of the layout is
// damaged.
const QHash<QString, QStringList>& myohemmatSarakkeet()
{
    namespace t = tables;
    static const QStringList kasvit{"dPeltotaseN", "dPeltotaseP", "sKasvinsuojelu2"};
    static const QHash<QString, QStringList> sarakkeet{
        {t::LOHKOT().name, {"SPit", "s", "txtNaytteenPvm"}},
        {t::NAYTTEET().name, {"SPit", "s", "txtNaytteenPvm"}},
        {t::VILJA().name, kasvit},
        {t::NURMI().name, kasvit},
        {t::MUUT().name, kasvit},
        {t::MARJA().name, {"sKasvinsuojelu2", "lantaN", "lantaP", "txtEdVuodenKorjausN", "txtEdVuodenKorjausP"}},
        {t::KIRJANPITO().name, {"txtVuodenTaseN", "txtVuodenTaseP", "txtVuodenTaseK"}},
        {t::KIRJOITUSSUOJA().name, {"sVaraus"}},
        {t::VERSIONUMERO().name, {"bOnkoMuunnettu9sta"}},
        {t::LANNOITTEET().name, {"txtMyyja", "S", "Ca", "Se", "Cd", "txtLannoitetietojenPvm"}},
        {t::lantalajit().name, {"txtPaivamaara"}},
    };
    return sarakkeet;
}

bool onMyohempi(const TableDescriptor& taulu, const QString& sarake)
{
    return myohemmatSarakkeet().value(taulu.name).contains(sarake, Qt::CaseInsensitive);
}

// Tables a plan may lack, each made when it is first needed: the 102B form's
// (made here), the ledger entries', the balance tables (made by their
// windows), and one that nothing reads.
bool tehdaanTarvittaessa(const TableDescriptor& taulu)
{
    namespace t = tables;
    for (const TableDescriptor* tehtava : {&t::tb102b(), &t::KIRJAUKSET(), &t::tbTaseet(), &t::tbTaseNimikkeet(),
                                           &t::tbTaseTuloste(), &t::TARKENNETUT()}) {
        if (tehtava == &taulu)
            return true;
    }
    return false;
}

// The later columns of this version that the file's table lacks.
QStringList puuttuvatMyohemmat(const platform::db::Database& plan, const TableDescriptor& kuvaus)
{
    QStringList puuttuvat;
    for (const QString& sarake : myohemmatSarakkeet().value(kuvaus.name)) {
        if (!plan.hasColumn(kuvaus.name, sarake))
            puuttuvat << kuvaus.column(sarake)->name;
    }
    return puuttuvat;
}

// Whether the file's table lacks a plain index the descriptor has, found by
// its name. An index under another name needs its columns compared, which the
// general routine does.
bool puuttuukoIndeksi(const QStringList& indeksit, const TableDescriptor& kuvaus)
{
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
        if (!plan.hasTable(t.table->name)) {
            if (t.table == &tables::tb102b())
                createTable(plan, *t.table);
            continue;
        }
        const QStringList puuttuvat = puuttuvatMyohemmat(plan, *t.table);
        addColumns(plan, *t.table, puuttuvat);
        for (const QString& column : puuttuvat)
            added << t.table->name + '.' + column;
        if (puuttuukoIndeksi(indeksit.value(t.table->name.toLower()), *t.table))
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

void checkTables(const platform::db::Database& plan, const QList<const TableDescriptor*>& tables)
{
    TableReads reads;
    for (const TableDescriptor* table : tables) {
        TableRead read{table->name, {}};
        for (const ColumnDescriptor& column : table->columns) {
            if (!onMyohempi(*table, column.name))
                read.columns << column.name;
        }
        reads << read;
    }
    checkReads(plan, reads);
}

void checkReads(const platform::db::Database& plan, const TableReads& reads)
{
    for (const TableRead& read : reads) {
        if (!read.ifPresent && !plan.hasTable(read.table))
            throw platform::db::Error(platform::db::TableNotFound, "Taulua ei löydy: " + read.table);
    }
    for (const TableRead& read : reads) {
        if (read.columns.isEmpty() || !plan.hasTable(read.table) ||
            (!read.withColumn.isEmpty() && !plan.hasColumn(read.table, read.withColumn)))
            continue;
        for (const QString& column : read.columns) {
            if (!plan.hasColumn(read.table, column))
                throw platform::db::Error(platform::db::ColumnNotFound,
                                          "Saraketta ei löydy: " + read.table + '.' + column);
        }
    }
}

void checkPlanLayout(const platform::db::Database& plan)
{
    QList<const TableDescriptor*> required, present;
    for (const ReferenceTable& t : planTemplate().tables) {
        if (!tehdaanTarvittaessa(*t.table))
            required << t.table;
        else if (plan.hasTable(t.table->name))
            present << t.table;
    }
    checkTables(plan, required + present);
}

void checkPlanConstraints(const platform::db::Database& plan)
{
    // The program writes the layout's columns only: another column must take a row without them.
    constexpr int RefusedRow = platform::db::DuplicateKey;
    for (const ReferenceTable& t : planTemplate().tables) {
        const TableDescriptor& table = *t.table;
        if (!plan.hasTable(table.name))
            continue;
        QStringList own;
        for (const ColumnDescriptor& column : table.columns)
            own << column.name.toLower();
        auto columns = plan.prepare("SELECT name, \"notnull\" AS pakollinen, dflt_value IS NOT NULL AS oletus "
                                    "FROM pragma_table_info(?1)");
        columns.bind(1, table.name);
        while (columns.next()) {
            const QString name = columns.text("name");
            if (!own.contains(name.toLower()) && columns.integer("pakollinen") != 0 && columns.integer("oletus") == 0)
                throw platform::db::Error(
                    RefusedRow,
                    QString("Taulun %1 sarake %2 vaatii arvon, jota ohjelma ei kirjoita").arg(table.name, name));
        }
    }
    // The program makes no triggers: one that raises an error stops its writes.
    auto triggers = plan.prepare("SELECT name, tbl_name FROM sqlite_master WHERE type = 'trigger' AND "
                                 "upper(sql) LIKE '%RAISE%' ORDER BY name");
    if (triggers.next())
        throw platform::db::Error(RefusedRow, QString("Taulun %1 liipaisin %2 estää ohjelman kirjoitukset")
                                                  .arg(triggers.text("tbl_name"), triggers.text("name")));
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
