/*
 * Checks a cursor that seeks a row of one table by column and value, reads and changes its columns
 * and writes the changes back. Each test builds KIRJANPITO in a folder of its own, then lets the
 * cursor and separately opened Database connections work on the same file by turns. A successful
 * seek has to come before reading, and setValue before update; the outcome is read back through a
 * new query or another seek.
 */
#include "platform/db/RowCursor.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

namespace {

using platform::db::Database;
using platform::db::RowCursor;

TEST(RowCursor, SeeksShowsAndWritesBackOnlyWhatChanged)
{
    testing_support::TestFolder folder;
    const QString path = folder.path("k.db");
    {
        auto db = Database::create(path);
        db.execute("CREATE TABLE KIRJANPITO (fKeyLohko INTEGER, muisti TEXT, merkki BOOLEAN, luku TEXT)");
        // Two rows share fKeyLohko 2, so an update that picked its row by that key alone would
        // change 'kolmas' too.
        db.execute("INSERT INTO KIRJANPITO VALUES (1, 'eka', 0, '1,5'), (2, 'toka', -1, NULL), (2, 'kolmas', 0, '')");
    }
    RowCursor cursor(path, "KIRJANPITO");
    // A value that matches nothing is a false return, not an error; only reading without a row
    // throws.
    EXPECT_FALSE(cursor.seek("fKeyLohko", 9));
    EXPECT_FALSE(cursor.hasRow());
    EXPECT_THROW(cursor.value("muisti"), platform::db::Error);

    ASSERT_TRUE(cursor.seek("fKeyLohko", 2)); // the first row of the parcel
    EXPECT_EQ(cursor.value("MUISTI").toString(), "toka");
    EXPECT_TRUE(cursor.value("luku").isNull());

    // Another program changes a column this page does not touch: writing back keeps it.
    Database::open(path).execute("UPDATE KIRJANPITO SET luku = '7' WHERE muisti = 'toka'");
    // The quotes would break a statement that pasted the value in unescaped.
    cursor.setValue("muisti", "muutettu 'ä'");
    cursor.update();
    auto check = Database::open(path).prepare("SELECT muisti, luku FROM KIRJANPITO WHERE fKeyLohko = 2 ORDER BY rowid");
    ASSERT_TRUE(check.next());
    EXPECT_EQ(check.text("muisti"), "muutettu 'ä'");
    EXPECT_EQ(check.text("luku"), "7");
    ASSERT_TRUE(check.next());
    EXPECT_EQ(check.text("muisti"), "kolmas");

    ASSERT_TRUE(cursor.refresh());
    EXPECT_EQ(cursor.value("luku").toString(), "7");
    // An unknown column throws, unlike an unmatched value.
    EXPECT_THROW(cursor.seek("eiole", 1), platform::db::Error);
    EXPECT_THROW(cursor.setValue("eiole", 1), platform::db::Error);
}

TEST(RowCursor, AColumnAddedWhileTheCursorLivesIsSoughtReadAndWritten)
{
    testing_support::TestFolder folder;
    const QString path = folder.path("k.db");
    Database::create(path).execute("CREATE TABLE KIRJANPITO (fKeyLohko INTEGER, muisti TEXT)");
    Database::open(path).execute("INSERT INTO KIRJANPITO VALUES (1, 'eka'), (2, 'toka')");
    RowCursor cursor(path, "KIRJANPITO");
    ASSERT_TRUE(cursor.seek("fKeyLohko", 1));
    EXPECT_THROW(cursor.seek("uusi", "b"), platform::db::Error);

    // A plan opened for writing gets the columns it lacks.
    Database::open(path).execute("ALTER TABLE KIRJANPITO ADD COLUMN uusi TEXT DEFAULT 'a'");
    Database::open(path).execute("UPDATE KIRJANPITO SET uusi = 'b' WHERE fKeyLohko = 2");
    // The cursor that has just refused this column must now find it, so a column list kept from
    // before the ALTER would fail here.
    ASSERT_TRUE(cursor.seek("UUSI", "b"));
    EXPECT_EQ(cursor.value("muisti").toString(), "toka");
    EXPECT_EQ(cursor.value("uusi").toString(), "b");
    cursor.setValue("Uusi", "c");
    cursor.update();
    ASSERT_TRUE(cursor.seek("fKeyLohko", 1));
    EXPECT_EQ(cursor.value("uusi").toString(), "a");
    ASSERT_TRUE(cursor.seek("uusi", "c"));
    EXPECT_EQ(cursor.value("fKeyLohko").toInt(), 2);
}

} // namespace
