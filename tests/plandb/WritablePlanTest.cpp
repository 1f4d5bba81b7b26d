// Opening a plan for writing: nothing about the file changes before the lock is
// held, and a plan that cannot be written is refused at once.
#include "plandb/WritablePlan.h"
#include "Patience.h"
#include "PlanFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

using plandb::PlanLock;
using plandb::WritablePlan;

using testing_support::Patience;
const auto ReadOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// The file's own mode bits, without what they mean for the user running the tests.
QFileDevice::Permissions modeOf(const QString& path)
{
    return QFile(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

class WritablePlanTest : public testing_support::PlanFixture {
protected:
    QFileDevice::Permissions permissions() const { return modeOf(plan); }
};

TEST_F(WritablePlanTest, AReadOnlyPlanIsMadeWritableOnlyOnceHeldAndOnlyForGood)
{
    ASSERT_TRUE(QFile(plan).setPermissions(ReadOnly));
    const QByteArray bytes = folder.read("suunnitelma.s10");

    // Held elsewhere: refused, and the file keeps its read-only bits.
    {
        const auto other = PlanLock::take(plan, false);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(WritablePlan::open(plan), nullptr);
        EXPECT_EQ(boxes.texts(),
                  QStringList{QString("Suunnitelma '%1' on jo avattu toiseen ohjelmaan, sitä ei voi avata "
                                      "uudelleen.")
                                  .arg(plan)});
        EXPECT_EQ(permissions(), ReadOnly);
    }

    // An open given up after the lock: the bits come back.
    {
        auto held = WritablePlan::open(plan);
        ASSERT_NE(held, nullptr);
        EXPECT_TRUE(permissions().testFlag(QFileDevice::WriteOwner));
        EXPECT_FALSE(platform::db::Database::open(plan).isReadOnly());
    }
    EXPECT_EQ(permissions(), ReadOnly);
    EXPECT_EQ(folder.read("suunnitelma.s10"), bytes);

    // An open that went through leaves the plan writable.
    {
        auto held = WritablePlan::open(plan);
        ASSERT_NE(held, nullptr);
        held->keep();
    }
    EXPECT_TRUE(permissions().testFlag(QFileDevice::WriteOwner));
    EXPECT_FALSE(QFile::exists(PlanLock::lockFilePath(plan)));
    EXPECT_EQ(boxes.messages.size(), 1);
}

// The probe opens the plan from a process of its own, as the user "nobody" when
// the tests run as root: for writing as the plan window does, or as the
// arguments say (see plan_open_probe.cpp).
struct ProbeAnswer {
    QString result;
    QStringList messages;
};

ProbeAnswer probe(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(ARAVO_PLAN_OPEN_PROBE, arguments);
    process.waitForFinished(Patience);
    const QString result = QString::fromUtf8(process.readLine()).trimmed();
    QStringList messages;
    for (const QJsonValue& text : QJsonDocument::fromJson(process.readLine()).array())
        messages << text.toString();
    return {result, messages};
}

ProbeAnswer probe(const QString& plan)
{
    return probe(QStringList{plan});
}

TEST_F(WritablePlanTest, APlanThatCannotBeWrittenIsRefusedAtOpenAndLeftAsItWas)
{
    const bool root = ::geteuid() == 0;
    const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                      QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    struct Case {
        const char* what;
        bool needsRoot; // a file of another user needs one
        QFileDevice::Permissions folder;
        QFileDevice::Permissions file;
    };
    const Case cases[] = {
        {"a folder that refuses new files", false, open & ~QFileDevice::WriteOwner, ReadOnly | QFileDevice::WriteOwner},
        {"a file of another user", true, open | QFileDevice::WriteGroup | QFileDevice::WriteOther,
         ReadOnly | QFileDevice::WriteOwner},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && !root)
            continue;
        ASSERT_TRUE(QFile(plan).setPermissions(c.file));
        ASSERT_TRUE(QFile(folder.path()).setPermissions(c.folder));
        const QByteArray bytes = folder.read("suunnitelma.s10");

        const ProbeAnswer answer = probe(plan);
        if (answer.result == "nouser")
            GTEST_SKIP() << "cannot run the probe as another user here";
        EXPECT_EQ(answer.result, "refused");
        EXPECT_EQ(answer.messages, QStringList{plandb::unwritablePlanMessage(plan)});
        EXPECT_TRUE(answer.messages.value(0).contains(plan));

        ASSERT_TRUE(QFile(folder.path()).setPermissions(open));
        EXPECT_EQ(folder.read("suunnitelma.s10"), bytes);
        EXPECT_EQ(modeOf(plan), c.file);
        EXPECT_FALSE(QFile::exists(PlanLock::lockFilePath(plan)));
    }
}

// The plan as a store cut short leaves it, at `target`: part of the store is in
// the file and the journal that undoes it lies beside it. Both are copied while
// a transaction of the engine's own has spilled pages into the plan.
void leaveUnfinishedStore(const QString& plan, const QString& target)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(plan).constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    const auto run = [db](const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); };
    EXPECT_EQ(run("PRAGMA cache_size = 1; BEGIN; CREATE TABLE kesken(a); "
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
                  "INSERT INTO kesken SELECT randomblob(4000) FROM n"),
              SQLITE_OK);
    EXPECT_TRUE(QFile::copy(plan, target));
    EXPECT_TRUE(QFile::copy(plan + "-journal", target + "-journal"));
    EXPECT_EQ(run("ROLLBACK"), SQLITE_OK);
    sqlite3_close(db);
    ASSERT_GT(QFileInfo(target + "-journal").size(), 0);
}

// Undoing such a store deletes the journal, which a folder that refuses writing
// does not allow. Every way of opening the plan says so once, naming the plan,
// and leaves the plan and its journal as they were.
TEST_F(WritablePlanTest, AStoreCutShortInAFolderThatRefusesWritingIsToldAsThat)
{
    platform::db::Database::closeIdle(plan);
    ASSERT_TRUE(QDir(folder.path()).mkdir("levy"));
    const QString kesken = folder.path("levy/kesken.s10");
    leaveUnfinishedStore(plan, kesken);
    const auto everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                          QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    // The plan and its journal may be written by the probe's user; their folder may not.
    ASSERT_TRUE(QFile(kesken).setPermissions(everyone));
    ASSERT_TRUE(QFile(kesken + "-journal").setPermissions(everyone));
    const QByteArray bytes = folder.read("levy/kesken.s10");
    const QByteArray journal = folder.read("levy/kesken.s10-journal");
    const auto readOnlyFolder = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile(folder.path()).setPermissions(readOnlyFolder | QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile(folder.path("levy")).setPermissions(readOnlyFolder));

    const QString kopio = folder.path("kopio.s10");
    struct Case {
        const char* what;
        QStringList arguments;
        QString says;
    };
    const Case cases[] = {
        {"the plan window", {kesken}, "Tiedosto tai sen kansio on kirjoitussuojattu"},
        {"a plan reader", {"--year", kesken}, "kansioon ei voi kirjoittaa"},
        {"a copy under another name", {"--copy", kesken, kopio}, "kansioon ei voi kirjoittaa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProbeAnswer answer = probe(c.arguments);
        if (answer.result == "nouser")
            GTEST_SKIP() << "cannot run the probe as another user here";
        EXPECT_EQ(answer.result, "refused");
        ASSERT_EQ(answer.messages.size(), 1) << answer.messages.join("\n---\n").toStdString();
        EXPECT_TRUE(answer.messages[0].contains(kesken)) << answer.messages[0].toStdString();
        EXPECT_TRUE(answer.messages[0].contains(c.says)) << answer.messages[0].toStdString();
        EXPECT_FALSE(QFile::exists(kopio));
        EXPECT_EQ(folder.read("levy/kesken.s10"), bytes);
        EXPECT_EQ(folder.read("levy/kesken.s10-journal"), journal);
    }
}

} // namespace
