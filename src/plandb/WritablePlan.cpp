#include "plandb/WritablePlan.h"

#include "common/Presenter.h"
#include "plandb/Frame.h"
#include "platform/db/Database.h"
#include "platform/db/PinnedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace plandb {

namespace {

using platform::db::Database;

// access() rather than the permission bits: it knows the user, the read-only
// mounts and the immutable files.
bool canWrite(const QString& path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

bool refuse(const QString& planPath)
{
    common::show(unwritablePlanMessage(planPath), common::Icon::Warning);
    return false;
}

// The engine opens a file it may not write read-only without a word; asked
// directly, it tells.
bool engineCanWrite(const QString& planPath)
{
    Database::closeIdle(planPath);
    try {
        return !Database::open(planPath).isReadOnly();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

QString unwritablePlanMessage(const QString& planPath)
{
    return "Suunnitelmaa ei voi avata, koska siihen ei voi tallentaa:\n" + QDir::toNativeSeparators(planPath) +
           "\n\nTiedosto tai sen kansio on kirjoitussuojattu tai toisen käyttäjän. Kopioi suunnitelma kansioon, "
           "johon sinulla on kirjoitusoikeus, ja avaa kopio.";
}

WritablePlan::WritablePlan(std::unique_ptr<PlanLock> lock) : lock_(std::move(lock))
{
}

std::unique_ptr<WritablePlan> WritablePlan::open(const QString& planPath)
{
    const QFileInfo plan(planPath);
    // The lock file and the engine's journal are made beside the plan.
    if (plan.exists() && !canWrite(plan.absolutePath())) {
        refuse(planPath);
        return nullptr;
    }
    auto lock = PlanLock::take(planPath, true);
    if (!lock)
        return nullptr;
    std::unique_ptr<WritablePlan> held(new WritablePlan(std::move(lock)));
    if (!held->makeWritable())
        return nullptr;
    try {
        held->pin_ = std::make_unique<platform::db::PinnedFile>(planPath);
    } catch (const std::exception& error) {
        reportDiskError(error, planPath);
        return nullptr;
    }
    return held;
}

bool WritablePlan::isStillThePlan() const
{
    try {
        if (pin_)
            pin_->check();
        return true;
    } catch (const std::exception& error) {
        return reportDiskError(error, path());
    }
}

bool WritablePlan::makeWritable()
{
    const QString& planPath = path();
    QFile file(planPath);
    // The mode bits alone: Qt's "User" flags describe this user's rights, and set
    // back they would turn into the owner's.
    const QFileDevice::Permissions before =
        file.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    // Only the owner's write bit is ours to give; another user's file stays refused.
    if (!before.testFlag(QFileDevice::WriteOwner)) {
        if (!file.setPermissions(before | QFileDevice::WriteOwner))
            return refuse(planPath);
        restore_ = before;
    }
    return (canWrite(planPath) && engineCanWrite(planPath)) || refuse(planPath);
}

WritablePlan::~WritablePlan()
{
    // The modes go back to the plan's own file only: what another program put
    // in its place is not ours to change.
    if (restore_ && (!pin_ || pin_->isThere())) {
        Database::closeIdle(path());
        QFile(path()).setPermissions(*restore_);
    }
}

} // namespace plandb
