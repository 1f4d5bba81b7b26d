#include "plandb/Kirjoitussuoja.h"

#include "common/ErrorBoxes.h"
#include "common/Presenter.h"
#include "plandb/Frame.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"

#include <QDateTime>
#include <QFileInfo>

namespace plandb {

namespace {

using platform::db::Database;

// File-error numbers for a lock file that cannot be made.
constexpr qint32 PermissionDenied = 70;
constexpr qint32 PathFileAccessError = 75;

// A file of another kind is refused before anything is locked: it must open as
// a database that has the lock's table.
void checkPlan(const QString& planPath)
{
    const auto plan = Database::open(planPath);
    plan.prepare("SELECT count(*) FROM " + tables::KIRJOITUSSUOJA().name).next();
}

// A held lock file counts as the engine's "locked by another user", so that it
// and a database busy in another program's write give the same answer.
common::Failure lockFailure(const QLockFile& file, const QString& lockPath)
{
    switch (file.error()) {
    case QLockFile::LockFailedError:
        return {platform::db::TableLocked, "Suunnitelma on toisen ohjelman käytössä"};
    case QLockFile::PermissionError:
        return {PermissionDenied, QString("Lukitustiedostoa '%1' ei voi luoda: ei oikeuksia").arg(lockPath)};
    case QLockFile::NoError:
    case QLockFile::UnknownError:
        break;
    }
    return {PathFileAccessError, QString("Lukitustiedostoa '%1' ei voi luoda").arg(lockPath)};
}

// A held plan is named as the user gave its path, so that it can be found.
void reportFailure(const QString& planPath, const common::Failure& failure)
{
    if (failure.number == platform::db::TableLocked)
        PlanLock::reportHeld(planPath);
    else
        PERUS::NaytaVirheilmoitus("Avaa suunnitelma", failure);
}

} // namespace

PlanLock::PlanLock(const QString& planPath) : planPath_(planPath), file_(lockFilePath(planPath))
{
    // A plan stays open for hours: age alone never makes its lock stale. Qt still
    // takes over a lock whose owner process on this machine is gone.
    file_.setStaleLockTime(0);
}

PlanLock::~PlanLock()
{
    file_.unlock();
}

std::unique_ptr<PlanLock> PlanLock::take(const QString& planPath, bool report)
{
    common::Failure failure;
    try {
        checkPlan(planPath);
    } catch (const std::exception& error) {
        failure = failureOf(error);
    }
    if (failure.number == 0) {
        if (auto lock = lockFile(planPath, failure))
            return lock;
    }
    // A file that is held elsewhere or is no plan is not kept open between calls.
    Database::closeIdle(planPath);
    if (report)
        reportFailure(planPath, failure);
    return nullptr;
}

std::unique_ptr<PlanLock> PlanLock::takeUnopened(const QString& planPath, common::Failure& failure)
{
    failure = {};
    return lockFile(planPath, failure);
}

std::unique_ptr<PlanLock> PlanLock::lockFile(const QString& planPath, common::Failure& failure)
{
    std::unique_ptr<PlanLock> lock(new PlanLock(planPath));
    // One attempt: a live owner keeps its lock, so waiting would only delay the refusal.
    if (lock->file_.tryLock(0) || (lock->takeOverUnreadable() && lock->file_.tryLock(0)))
        return lock;
    failure = lockFailure(lock->file_, lock->file_.fileName());
    return nullptr;
}

bool PlanLock::reportHeld(const QString& planPath)
{
    common::show(QString("Suunnitelma '%1' on jo avattu toiseen ohjelmaan, sitä ei voi avata uudelleen.").arg(planPath),
                 common::Icon::Information);
    return false;
}

bool PlanLock::takeOverUnreadable()
{
    // A lock file that names no owner was left half made, by a power cut between
    // creating and writing it: nobody holds it. A young one may still be being
    // written by a program opening the plan right now, and is left alone.
    if (file_.error() != QLockFile::LockFailedError)
        return false;
    qint64 pid = 0;
    QString host;
    QString application;
    if (file_.getLockInfo(&pid, &host, &application))
        return false;
    const QFileInfo info(file_.fileName());
    if (!info.exists() || info.lastModified().msecsTo(QDateTime::currentDateTime()) < UnreadableLockAgeMs)
        return false;
    return file_.removeStaleLockFile();
}

QString PlanLock::lockFilePath(const QString& planPath)
{
    const QFileInfo plan(planPath);
    const QString real = plan.canonicalFilePath();
    return (real.isEmpty() ? plan.absoluteFilePath() : real) + ".lock";
}

} // namespace plandb

namespace basTIEDOSTOT {

qint16 OnkoSuunnitelmaVarattu(const QString& polku, bool ilmoita)
{
    const bool vapaa = plandb::PlanLock::take(polku, ilmoita) != nullptr;
    // Only a test: the plan is not kept open for the calls that follow.
    platform::db::Database::closeIdle(polku);
    return vapaa ? 0 : -1;
}

} // namespace basTIEDOSTOT
