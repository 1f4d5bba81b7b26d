/*
 * Follows reference data from CSV text into SQLite files: parsing, creating tables from a
 * descriptor, checking rows on insertion and building a whole database. The small table from
 * sample() serves the tests that write, each in a temporary folder of its own. One test instead
 * opens the delivered files read-only and compares their tables, columns and row counts with the
 * descriptors and CSV sources.
 */
#include "plandb/ReferenceDatabases.h"
#include "plandb/CsvRows.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using plandb::ColumnType;

TEST(CsvRows, QuotesNullsAndLineEndings)
{
    // Mixes CRLF with LF and has an empty line, which must not count as a row. Inside quotes a
    // comma is data and a doubled quote stands for one, so the second field reads x, "y".
    const auto csv = plandb::parseCsv("a,b,c\r\n1,\"x, \"\"y\"\"\",\n\n2,\"\",z\n");
    EXPECT_EQ(csv.header, QStringList({"a", "b", "c"}));
    ASSERT_EQ(csv.rows.size(), 2);
    EXPECT_EQ(*csv.rows[0][1], "x, \"y\"");
    EXPECT_FALSE(csv.rows[0][2].has_value()); // empty unquoted field is Null
    EXPECT_EQ(*csv.rows[1][1], "");           // quoted empty text is a text
    // A row with fewer fields than the header, or a quote still open at the end of the text,
    // throws instead of giving a partial row.
    EXPECT_THROW(plandb::parseCsv("a,b\n1\n"), std::runtime_error);
    EXPECT_THROW(plandb::parseCsv("a\n\"open\n"), std::runtime_error);
}

const plandb::TableDescriptor& sample()
{
    // Static, because callers keep a reference or, as in the failed build below, the table's
    // address. The last flag of a column allows Null: here only maara has it.
    static const plandb::TableDescriptor table{
        "NAYTE",
        {{"avain", ColumnType::Counter, 0, false},
         {"nimi", ColumnType::Text, 5, false},
         {"lippu", ColumnType::Boolean, 0, false},
         {"maara", ColumnType::Single, 0, true}},
        {{"indNimi", {"nimi"}, false}},
        {},
    };
    return table;
}

TEST(ReferenceDatabases, RowsAreCheckedAgainstTheDescriptor)
{
    struct Case {
        const char* rows;
        bool ok;
    };
    const Case cases[] = {
        {"1,abcde,-1,2.5", true}, {"1,abcdef,-1,2.5", false}, // wider than the column
        {"1,abc,1,2.5", false},                               // a Boolean is -1 or 0
        {"1,,0,2.5", false},                                  // Null where the column wants a value
        {"1,abc,0,", true},                                   // Null allowed
        {"x,abc,0,1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        // Each case gets a new database, so the key 1 that the rows share cannot collide.
        testing_support::TestFolder folder;
        auto db = platform::db::Database::create(folder.path("n.db"));
        plandb::createTable(db, sample());
        const auto rows = plandb::parseCsv(QString("avain,nimi,lippu,maara\n") + c.rows);
        if (c.ok)
            EXPECT_NO_THROW(plandb::insertRows(db, sample(), rows));
        else
            EXPECT_THROW(plandb::insertRows(db, sample(), rows), std::runtime_error);
    }
}

TEST(ReferenceDatabases, DeliveredFilesHoldExactlyTheDescribedTablesAndRows)
{
    for (const plandb::ReferenceDatabase& reference : plandb::referenceDatabases()) {
        SCOPED_TRACE(reference.fileName.toStdString());
        auto db = platform::db::Database::open(testing_support::programFolder() + reference.fileName,
                                               platform::db::Database::Mode::ReadOnly);
        QStringList described;
        for (const plandb::ReferenceTable& t : reference.tables) {
            described << t.table->name;
            EXPECT_EQ(db.columns(t.table->name), t.table->columnNames()) << t.table->name.toStdString();
            auto count = db.prepare(QString("SELECT count(*) AS n FROM \"%1\"").arg(t.table->name));
            count.next();
            // A table listed without a CSV file has to be delivered empty.
            const qint64 rows =
                t.csvFile.isEmpty()
                    ? 0
                    : plandb::readCsvFile(QStringLiteral(ARAVO_TEST_DATA_DIR) + "/" + t.csvFile).rows.size();
            EXPECT_EQ(count.integer("n"), rows) << t.table->name.toStdString();
        }
        // The loop above finds described tables that are missing; this list also finds tables that
        // nobody described.
        QStringList present;
        auto tables = db.prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
        while (tables.next())
            present << tables.text("name");
        described.sort();
        present.sort();
        EXPECT_EQ(present, described);
    }
    auto db = platform::db::Database::open(testing_support::programFolder() + "suunA100.mdb",
                                           platform::db::Database::Mode::ReadOnly);
    // Only the database and the names are passed in, so the widths come from the file itself. For
    // hinta the answer is 0, not an error.
    EXPECT_EQ(plandb::declaredWidth(db, "LANNOITTEET", "nimi"), 50);
    EXPECT_EQ(plandb::declaredWidth(db, "LOHKOT", "Lohko"), 20);
    EXPECT_EQ(plandb::declaredWidth(db, "LANNOITTEET", "hinta"), 0);
}

TEST(ReferenceDatabases, SharedIndexNamesAreQualifiedByTheirTable)
{
    testing_support::TestFolder folder;
    auto db = platform::db::Database::create(folder.path("i.db"));
    // SQLite keeps index names unique in the whole database, not per table, so the second indNimi
    // needs another name.
    plandb::createTable(db, sample());
    plandb::TableDescriptor other = sample();
    other.name = "TOINEN";
    plandb::createTable(db, other);
    QStringList names;
    auto indexes = db.prepare("SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name");
    while (indexes.next())
        names << indexes.text("name");
    // Capitals sort before small letters in SQLite's default order, so the qualified name comes
    // first.
    EXPECT_EQ(names, QStringList({"TOINEN.indNimi", "indNimi"}));
}

TEST(ReferenceDatabases, FailedBuildLeavesTheOldFile)
{
    testing_support::TestFolder folder;
    // The name has 11 characters for a column of 5, so the build fails on its only row.
    folder.write("RIVIT.csv", "avain,nimi,lippu,maara\n1,liian pitkä,0,1\n");
    const QString output = folder.write("vanha.db", "vanha");
    const plandb::ReferenceDatabase broken{"vanha.db", {{&sample(), "RIVIT.csv"}}};
    EXPECT_THROW(plandb::buildReferenceDatabase(broken, folder.path(), output), std::runtime_error);
    EXPECT_EQ(folder.read("vanha.db"), "vanha");
    // The working file beside the output must be gone too, not just the old content kept.
    EXPECT_FALSE(QFile::exists(output + ".uusi"));
}

} // namespace
