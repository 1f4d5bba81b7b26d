// Opening a plan for writing: nothing about the file changes before the lock is
// held, and a plan that cannot be written is refused at once.
#include "plandb/WritablePlan.h"
#include "Patience.h"
#include "PlanFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <functional>
#include <gtest/gtest.h>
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
// the tests run as root.
struct ProbeAnswer {
    QString result;
    QString message;
};

ProbeAnswer probe(const QString& plan)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(ARAVO_PLAN_OPEN_PROBE, {plan});
    process.waitForFinished(Patience);
    const QString output = QString::fromUtf8(process.readAll());
    return {output.section('\n', 0, 0), output.section('\n', 1).chopped(output.endsWith('\n') ? 1 : 0)};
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
        EXPECT_EQ(answer.message, plandb::unwritablePlanMessage(plan));
        EXPECT_TRUE(answer.message.contains(plan));

        ASSERT_TRUE(QFile(folder.path()).setPermissions(open));
        EXPECT_EQ(folder.read("suunnitelma.s10"), bytes);
        EXPECT_EQ(modeOf(plan), c.file);
        EXPECT_FALSE(QFile::exists(PlanLock::lockFilePath(plan)));
    }
}

} // namespace
