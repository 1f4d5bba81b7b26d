#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "support/TestFolder.h"

#include <QFile>
#include <gtest/gtest.h>

using platform::db::Database;
using platform::db::Error;

namespace {

int errorNumberOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const Error& e) {
        return e.number();
    }
    return 0;
}

class DatabaseTest : public ::testing::Test {
protected:
    Database makeTable()
    {
        auto db = Database::create(folder.path("t.db"));
        db.execute("CREATE TABLE T (id INTEGER, nimi TEXT(5), maara FLOAT, lippu BOOLEAN)");
        return db;
    }
    testing_support::TestFolder folder;
};

TEST_F(DatabaseTest, OpeningFailuresCarryTheirNumbers)
{
    const QString garbage = folder.write("roska.s10", QByteArray(4096, 'x'));
    EXPECT_EQ(errorNumberOf([&] { Database::open(folder.path("puuttuu.s10")); }), platform::db::FileNotFound);
    EXPECT_EQ(errorNumberOf([&] { Database::open(garbage); }), platform::db::NotADatabase);
    EXPECT_EQ(errorNumberOf([&] { Database::open(folder.path()); }), platform::db::FileNotFound);
}

TEST_F(DatabaseTest, BoundValuesRoundTripWithTheirTypesAndNull)
{
    auto db = makeTable();
    auto insert = db.prepare("INSERT INTO T VALUES (?1, ?2, ?3, ?4)");
    insert.bind(1, 7).bind(2, QString("Ö'; DROP TABLE T; --")).bind(3, 2.5).bind(4, true);
    insert.execute();
    insert.reset();
    insert.bind(1, 8).bind(2, QVariant()).bind(3, QVariant()).bind(4, false);
    insert.execute();

    auto rows = Database::open(folder.path("t.db")).prepare("SELECT * FROM T ORDER BY id");
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.integer("ID"), 7); // column names are found whatever their case
    EXPECT_EQ(rows.text("nimi"), "Ö'; DROP TABLE T; --");
    EXPECT_DOUBLE_EQ(rows.real("maara"), 2.5);
    EXPECT_EQ(rows.integer("lippu"), -1);
    EXPECT_TRUE(rows.boolean("lippu"));
    ASSERT_TRUE(rows.next());
    EXPECT_TRUE(rows.isNull("nimi"));
    EXPECT_EQ(rows.textOr("nimi", "tyhjä"), "tyhjä");
    EXPECT_EQ(rows.realOr("maara", 0), 0);
    EXPECT_FALSE(rows.boolean("lippu"));
    EXPECT_EQ(errorNumberOf([&] { rows.text("nimi"); }), platform::db::InvalidUseOfNull);
    EXPECT_EQ(errorNumberOf([&] { rows.text("eiole"); }), platform::db::ColumnNotFound);
    EXPECT_FALSE(rows.next());
    EXPECT_EQ(errorNumberOf([&] { rows.text("nimi"); }), platform::db::NoCurrentRecord);
}

TEST_F(DatabaseTest, WritingWorksWhileTheFileIsOpenForReading)
{
    makeTable();
    Database::closeIdle(); // so that the reader opens the file read-only
    const auto reader = Database::open(folder.path("t.db"), Database::Mode::ReadOnly);
    EXPECT_THROW(reader.execute("INSERT INTO T (id) VALUES (1)"), Error);
    const auto writer = Database::open(folder.path("t.db"));
    writer.execute("INSERT INTO T (id) VALUES (1)");
    auto count = reader.prepare("SELECT count(*) AS n FROM T");
    ASSERT_TRUE(count.next());
    EXPECT_EQ(count.integer("n"), 1);
}

TEST_F(DatabaseTest, AFileReplacedUnderItsNameIsOpenedAfresh)
{
    makeTable();
    EXPECT_TRUE(Database::open(folder.path("t.db")).hasTable("T")); // stays open between calls
    ASSERT_TRUE(QFile::remove(folder.path("t.db")));
    Database::create(folder.path("t.db")).execute("CREATE TABLE U (x INTEGER)");
    const auto reopened = Database::open(folder.path("t.db"));
    EXPECT_FALSE(reopened.hasTable("T"));
    EXPECT_TRUE(reopened.hasTable("U"));
    Database::closeIdle(folder.path("t.db"));
    EXPECT_TRUE(Database::open(folder.path("t.db")).hasTable("U"));
}

TEST_F(DatabaseTest, SchemaProbesAndMissingTable)
{
    auto db = makeTable();
    EXPECT_TRUE(db.hasTable("t"));
    EXPECT_FALSE(db.hasTable("U"));
    EXPECT_TRUE(db.hasColumn("T", "NIMI"));
    EXPECT_EQ(db.columns("T"), QStringList({"id", "nimi", "maara", "lippu"}));
    EXPECT_EQ(errorNumberOf([&] { db.prepare("SELECT * FROM U"); }), platform::db::TableNotFound);
}

} // namespace
