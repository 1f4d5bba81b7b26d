/*
 * Checks the repair tools on database files: the integrity check, compaction into a new file and
 * replacing a file by rename. The fixture builds a database with many freed pages, and some tests
 * then overwrite or cut its bytes directly on disk. Compaction is judged by size and by content
 * compared with the source, and the failing calls by what they leave on disk.
 */
#include "platform/db/Repair.h"
#include "platform/ErrorNumber.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "support/TestFolder.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using platform::db::Database;
using platform::db::Error;

namespace {

using testing_support::errorNumberOf;

// The helpers leave no handle open, so tests can change the file's bytes without a live connection
// in between.
class RepairTest : public ::testing::Test {
protected:
    // Two tables over many pages, half of one table's rows deleted afterwards.
    QString withDeletedRows(const QString& name)
    {
        const QString path = folder.path(name);
        {
            // The block ends the handle before closeIdle, which can then close the connection.
            const auto db = Database::create(path);
            db.execute("CREATE TABLE A (id INTEGER PRIMARY KEY, teksti TEXT, luku REAL)");
            db.execute("CREATE TABLE B (nimi TEXT, maara INTEGER)");
            db.execute("CREATE INDEX iA ON A (teksti)");
            // 2000 rows, each with 80 hex characters from 40 random bytes, so the table spans many
            // pages. The bytes differ on every run, so tests compare with content read from the
            // file and not with fixed text.
            db.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                       "INSERT INTO A (id, teksti, luku) SELECT i, printf('rivi %05d %s', i, hex(randomblob(40))), "
                       "i / 7.0 FROM n");
            db.execute("INSERT INTO B VALUES ('yksi', 1), ('kaksi', NULL)");
            // Removes the 1000 even ids. SQLite by default keeps the freed space inside the file,
            // which gives compaction something to win.
            db.execute("DELETE FROM A WHERE id % 2 = 0");
        }
        Database::closeIdle(path);
        return path;
    }

    // Overwrites bytes in the middle of the file, where the table pages are.
    void damage(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The SQLite header is in the first 100 bytes and stays whole, so the file still counts as
        // a database and the harm is left for the check to find.
        ASSERT_TRUE(file.seek(file.size() / 2));
        file.write(QByteArray(3000, '\x5a'));
    }

    testing_support::TestFolder folder;
};

TEST_F(RepairTest, CompactionShrinksTheFileAndKeepsEveryRow)
{
    const QString plan = withDeletedRows("suunnitelma.s10");
    const QString before = testing_support::databaseContent(plan);
    const QString compacted = folder.path("compress.cmp");

    EXPECT_EQ(platform::db::integrityCheck(plan), QStringList());
    platform::db::compactInto(plan, compacted);

    // Half of A's rows are gone, so at least a quarter of the size must go too: a file of 400 KiB
    // has to end below 300 KiB.
    EXPECT_LT(QFileInfo(compacted).size(), QFileInfo(plan).size() * 3 / 4);
    EXPECT_EQ(testing_support::databaseContent(compacted), before);
    EXPECT_EQ(platform::db::integrityCheck(compacted), QStringList());
}

TEST_F(RepairTest, CompactionNeverOverwritesAndLeavesNoHalfFile)
{
    const QString plan = withDeletedRows("suunnitelma.s10");
    const QString existing = folder.write("compress.cmp", "entinen");
    // Any database error will do here; what matters is that the existing file keeps its content.
    EXPECT_NE(errorNumberOf([&] { platform::db::compactInto(plan, existing); }), 0);
    EXPECT_EQ(folder.read("compress.cmp"), "entinen");

    // A folder that cannot be written.
    EXPECT_NE(errorNumberOf([&] { platform::db::compactInto(plan, folder.path("puuttuu/compress.cmp")); }), 0);
    EXPECT_FALSE(QFileInfo::exists(folder.path("puuttuu/compress.cmp")));
}

TEST_F(RepairTest, TheCheckReportsDamageAndRefusesWhatIsNoDatabase)
{
    const QString plan = withDeletedRows("vioittunut.s10");
    damage(plan);
    // Taken after the damage, so the comparison below shows whether the check itself wrote to the
    // file.
    const QByteArray damaged = folder.read("vioittunut.s10");
    EXPECT_FALSE(platform::db::integrityCheck(plan).isEmpty());
    EXPECT_EQ(folder.read("vioittunut.s10"), damaged) << "the check only reads";

    const QString truncated = withDeletedRows("katkennut.s10");
    // The first third keeps the header but loses pages the tables refer to. That comes back as a
    // list of findings, whereas a file that is no database throws.
    ASSERT_TRUE(QFile::resize(truncated, QFileInfo(truncated).size() / 3));
    EXPECT_FALSE(platform::db::integrityCheck(truncated).isEmpty());

    const QString garbage = folder.write("roska.s10", QByteArray(8192, 'x'));
    EXPECT_EQ(errorNumberOf([&] { platform::db::integrityCheck(garbage); }), platform::db::NotADatabase);
    EXPECT_EQ(errorNumberOf([&] { platform::db::integrityCheck(folder.path("puuttuu.s10")); }),
              platform::db::FileNotFound);
}

TEST_F(RepairTest, ReplacingIsOneRenameAndAFailureLeavesTheTarget)
{
    // Plain words serve as content, since replacing works on whole files and need not open them as
    // databases.
    const QString target = folder.write("suunnitelma.s10", "vanha");
    const QString replacement = folder.write("compress.cmp", "uusi");
    platform::db::replaceFile(replacement, target);
    EXPECT_EQ(folder.read("suunnitelma.s10"), "uusi");
    // A rename leaves nothing under the old name, where a copy would.
    EXPECT_FALSE(QFileInfo::exists(replacement));

    // The source is missing, so the call must fail without first removing or emptying the target.
    EXPECT_NE(errorNumberOf([&] { platform::db::replaceFile(folder.path("puuttuu.cmp"), target); }), 0);
    EXPECT_EQ(folder.read("suunnitelma.s10"), "uusi");
}

} // namespace
