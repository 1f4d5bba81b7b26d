// Copies of a plan (save-as, new versions) while another program stores into it.
#include "Patience.h"
#include "PlanFixture.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Lohkot.h"
#include "platform/db/Backup.h"
#include "platform/db/Error.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using platform::db::Database;

using testing_support::Patience;

// Gives the tests a plan with three parcels that have no crop plan yet, and helpers that check a
// copy, store one crop plan, or leave a store cut off halfway. The helpers and tests share the
// base fixture's folder and the plan file in it.
class KopiointiTest : public testing_support::PlanFixture {
protected:
    KopiointiTest()
    {
        // "UUSI " with its trailing blank marks a parcel that has no crop plan. expectWholePlan
        // skips exactly this word, so the blank matters.
        for (const char* name : {"Ahde", "Pelto", "Sarka"}) {
            LohkoTietue l;
            l.tauluTamaVuosi = "UUSI ";
            l.Lohko = name;
            l.Pala = 1.5f;
            qint32 key = 0;
            EXPECT_TRUE(basTIEDOSTOT::LisaaLohko(plan, l, key));
        }
        // Idle connections are closed so that this process does not keep the plan open when
        // another program starts on it.
        Database::closeIdle();
    }

    // A copy is one state of the plan: the file is sound, and each parcel's
    // pointer finds its crop plan, the only one it has.
    static void expectWholePlan(const QString& copy)
    {
        // Read-only, so the check itself cannot repair or change the copy it judges.
        const Database db = Database::open(copy, Database::Mode::ReadOnly);
        auto check = db.prepare("PRAGMA integrity_check");
        ASSERT_TRUE(check.next());
        EXPECT_EQ(check.text("integrity_check"), "ok");
        // Counts the parcels that point at a crop plan, for the comparison with the total of crop
        // rows at the end.
        qint64 planned = 0;
        auto parcels = db.prepare("SELECT tauluTamaVuosi, fKeyTamaVuosi FROM LOHKOT");
        while (parcels.next()) {
            const QString word = parcels.text("tauluTamaVuosi");
            if (word == "UUSI ")
                continue;
            ++planned;
            // The stored word carries blanks that are no part of the table's name. A table name
            // cannot be bound as a parameter, so it goes into the SQL text, while the key is
            // bound.
            const QString table = word.trimmed();
            const QString key = table == "VILJA"   ? "keyVilja"
                                : table == "NURMI" ? "keyNurmi"
                                : table == "MUUT"  ? "keyMuut"
                                                   : "keyMarjat";
            auto row = db.prepare("SELECT count(*) AS n FROM " + table + " WHERE " + key + " = ?1");
            row.bind(1, parcels.integer("fKeyTamaVuosi"));
            ASSERT_TRUE(row.next());
            EXPECT_EQ(row.integer("n"), 1) << table.toStdString();
        }
        // The loop proves that each pointer finds its row, but not that every row has a parcel.
        // With two planned parcels the four tables must hold two rows together; a third, left by a
        // half-copied store, makes the sums differ.
        auto rows = db.prepare("SELECT (SELECT count(*) FROM VILJA) + (SELECT count(*) FROM NURMI) + "
                               "(SELECT count(*) FROM MUUT) + (SELECT count(*) FROM MARJA) AS n");
        ASSERT_TRUE(rows.next());
        EXPECT_EQ(rows.integer("n"), planned);
        Database::closeIdle(copy);
    }

    // One parcel with a plan, and the plan's content then.
    QString planOneParcel()
    {
        // The content is read after the store, so it is the state that a later cut store has to
        // fall back to.
        QList<qint32> parcels;
        EXPECT_TRUE(basTIEDOSTOT::LueLohkotNimijarjestyksessa(plan, parcels));
        auto plans = state().kasvisuunnitelmat();
        EXPECT_TRUE(basTIEDOSTOT::TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", parcels.value(0), plans));
        return testing_support::databaseContent(plan);
    }

    // The plan as a crash in the middle of a store leaves it: the second program
    // stores a plan for every parcel in one transaction, has written part of the
    // work into the file, and is killed there. Its journal stays beside the plan.
    void crashMidStore()
    {
        // The bytes are kept to prove at the end that the cut store reached the file. If its pages
        // had stayed in the writer's memory, there would be nothing to roll back.
        const QByteArray before = folder.read("suunnitelma.s10");
        QProcess writer;
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start(ARAVO_PLAN_WRITER, {plan, "--halt"});
        // A read may bring only part of a line, so the wait goes on until a whole line is there.
        // On a timeout or the writer's exit the loop ends as well, and the check of the word then
        // fails.
        while (!writer.canReadLine() && writer.waitForReadyRead(Patience)) {
        }
        ASSERT_EQ(QString::fromUtf8(writer.readLine()).trimmed(), "halted");
        // Killed, not asked to stop, so that the writer cannot roll back or remove its journal. A
        // journal with content is what makes SQLite restore the old pages at the next opening.
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(Patience));
        ASSERT_GT(QFileInfo(plan + "-journal").size(), 0);
        ASSERT_NE(folder.read("suunnitelma.s10"), before); // half of the store is in the file
    }
};

TEST_F(KopiointiTest, CopiesWhileAnotherProgramStoresAreWholeStatesOfThePlan)
{
    QProcess writer;
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Without "--halt" the writer goes on storing until its input is closed. The copies begin only
    // after it has said "writing", so they overlap with its stores.
    writer.start(ARAVO_PLAN_WRITER, {plan});
    while (!writer.canReadLine() && writer.waitForReadyRead(Patience)) {
    }
    ASSERT_EQ(QString::fromUtf8(writer.readLine()).trimmed(), "writing");

    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        const QString copy = folder.path(QString("kopio%1.s10").arg(i));
        try {
            platform::db::copyDatabase(plan, copy);
        } catch (const platform::db::Error& e) {
            FAIL() << e.number() << " " << e.description().toStdString();
        }
        expectWholePlan(copy);
    }

    // The closed input tells the writer to end. The figure it then prints must exceed 3, which
    // shows that it really worked beside the copies; text that is no number reads as 0 and fails.
    writer.closeWriteChannel();
    ASSERT_TRUE(writer.waitForFinished(Patience));
    EXPECT_EQ(writer.exitCode(), 0);
    EXPECT_GT(QString::fromUtf8(writer.readAll()).trimmed().toLong(), 3);
    expectWholePlan(plan);
}

TEST_F(KopiointiTest, AWriterThatNeverLetsGoEndsTheCopyAsInUse)
{
    sqlite3* other = nullptr;
    // A plain SQLite handle plays the other program. With a rollback journal, an exclusive
    // transaction keeps even readers out until it ends.
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(plan).constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; UPDATE LOHKOT SET Pala = 9", nullptr, nullptr, nullptr), SQLITE_OK);

    // The target exists beforehand with known text, so any touch by the failed copy shows.
    const QString copy = folder.write("kopio.s10", "entinen");
    try {
        // A patience of 300 ms keeps the test short, since the lock is not released while the copy
        // waits.
        platform::db::copyDatabase(plan, copy, std::chrono::milliseconds(300));
        ADD_FAILURE() << "copied a plan held for writing";
    } catch (const platform::db::Error& e) {
        EXPECT_EQ(e.number(), platform::db::TableLocked);
        EXPECT_TRUE(e.description().contains("toinen ohjelma tallentaa siihen")) << e.description().toStdString();
    }
    // The target is as it was and no half copy is left beside it.
    EXPECT_EQ(folder.read("kopio.s10"), "entinen");
    EXPECT_EQ(QDir(folder.path()).entryList({".kopio*"}, QDir::Files | QDir::Hidden), QStringList());

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // With the lock gone the same call succeeds and replaces the old target.
    platform::db::copyDatabase(plan, copy);
    expectWholePlan(copy);
}

TEST_F(KopiointiTest, APlanACrashLeftMidStoreIsCopiedAsItWasBeforeTheStore)
{
    const QString before = planOneParcel();
    crashMidStore();
    const QString copy = folder.path("kopio.s10");
    try {
        // The plan is writable here, so SQLite can play the journal back before the first page is
        // read.
        platform::db::copyDatabase(plan, copy);
    } catch (const platform::db::Error& e) {
        FAIL() << e.number() << " " << e.description().toStdString();
    }
    EXPECT_EQ(testing_support::databaseContent(copy), before);
    EXPECT_FALSE(QFileInfo::exists(copy + "-journal"));
    // The plan itself is back where it was before the cut store.
    EXPECT_FALSE(QFileInfo::exists(plan + "-journal"));
    EXPECT_EQ(testing_support::databaseContent(plan), before);
}

TEST_F(KopiointiTest, ACopyThatOnlyReadsLeavesAnUnfinishedStoreAsItIs)
{
    planOneParcel();
    crashMidStore();
    // Compared as raw bytes, because opening the plan as a database could itself roll the journal
    // back.
    const QByteArray file = folder.read("suunnitelma.s10");
    const QByteArray journal = folder.read("suunnitelma.s10-journal");

    const QString copy = folder.write("kopio.s10", "entinen");
    try {
        // The last argument forbids writing to the source. Rolling the journal back needs writing,
        // so the copy has to fail instead of reading a half-stored plan.
        platform::db::copyDatabase(plan, copy, std::chrono::seconds(10), true);
        ADD_FAILURE() << "copied a file with an unfinished store";
    } catch (const platform::db::Error& e) {
        EXPECT_EQ(e.number(), platform::db::ReadOnlyDatabase);
    }
    EXPECT_EQ(folder.read("kopio.s10"), "entinen");
    EXPECT_EQ(folder.read("suunnitelma.s10"), file);
    EXPECT_EQ(folder.read("suunnitelma.s10-journal"), journal);
}

TEST_F(KopiointiTest, AReadOnlyPlanACrashLeftMidStoreIsRefusedWithWhatToDo)
{
    const QString before = planOneParcel();
    crashMidStore();
    const QByteArray file = folder.read("suunnitelma.s10");
    const QByteArray journal = folder.read("suunnitelma.s10-journal");
    // The old permissions are kept so that the second half of the test can make the plan writable
    // again.
    const auto permissions = QFile::permissions(plan);
    ASSERT_TRUE(QFile::setPermissions(plan, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    const QString copy = folder.write("kopio.s10", "entinen");
    try {
        // Called with the default arguments: here the refusal comes from the file's own
        // permissions, and the message must tell the user to allow writing.
        platform::db::copyDatabase(plan, copy);
        ADD_FAILURE() << "copied a plan with an unfinished store";
    } catch (const platform::db::Error& e) {
        EXPECT_EQ(e.number(), platform::db::ReadOnlyDatabase);
        EXPECT_TRUE(e.description().contains("Salli tiedostoon kirjoittaminen")) << e.description().toStdString();
    }
    // Nothing changed: the target, the plan, its journal.
    EXPECT_EQ(folder.read("kopio.s10"), "entinen");
    EXPECT_EQ(folder.read("suunnitelma.s10"), file);
    EXPECT_EQ(folder.read("suunnitelma.s10-journal"), journal);
    EXPECT_EQ(QDir(folder.path()).entryList({".kopio*"}, QDir::Files | QDir::Hidden), QStringList());

    // Writable again, it copies as it was before the cut store.
    ASSERT_TRUE(QFile::setPermissions(plan, permissions));
    platform::db::copyDatabase(plan, copy);
    EXPECT_EQ(testing_support::databaseContent(copy), before);
}

} // namespace
