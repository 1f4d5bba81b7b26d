#include "plandb/Kirjoitussuoja.h"

#include "common/ErrorBoxes.h"
#include "common/Presenter.h"
#include "plandb/Frame.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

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

// Whether the folder has no room for a file's first block (or the user's quota
// is used up): a small file is written there and removed.
bool noRoom(const QString& folder)
{
    QByteArray name = QFile::encodeName(folder + "/.aravo-tila-XXXXXX");
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return errno == ENOSPC || errno == EDQUOT;
    const char block[512] = {};
    const bool full = ::write(fd, block, sizeof block) < 0 && (errno == ENOSPC || errno == EDQUOT);
    ::close(fd);
    ::unlink(name.constData());
    return full;
}

// A held lock file counts as the engine's "locked by another user", so that it
// and a database busy in another program's write give the same answer.
common::Failure heldFailure()
{
    return {platform::db::TableLocked, "Suunnitelma on toisen ohjelman käytössä"};
}

common::Failure lockFailure(const QLockFile& file, const QString& lockPath)
{
    switch (file.error()) {
    case QLockFile::LockFailedError:
        return heldFailure();
    case QLockFile::PermissionError:
        return {PermissionDenied, "Lukitustiedostoa ei voi luoda: ei oikeuksia"};
    case QLockFile::NoError:
    case QLockFile::UnknownError:
        break;
    }
    if (noRoom(QFileInfo(lockPath).absolutePath()))
        return {platform::db::DiskFull, "Levy on täynnä"};
    return {PathFileAccessError, "Lukitustiedostoa ei voi luoda"};
}

// The computer a lock file names; none when it names no owner.
std::optional<QString> lockHost(const QLockFile& file)
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (!file.getLockInfo(&pid, &host, &application))
        return std::nullopt;
    return host;
}

// The machine id a lock file was written with (its fourth line); empty when it
// names none.
QByteArray lockMachineId(const QString& lockPath)
{
    QFile file(lockPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lines = file.read(4096).split('\n');
    return lines.size() > 3 ? lines[3].trimmed() : QByteArray();
}

// Whether a lock file was written on another computer: another host name, or
// this one's with another machine id (installations from one image, and
// default names such as "debian" or "localhost", share host names).
bool writtenElsewhere(const QString& host, const QString& lockPath)
{
    if (host != QSysInfo::machineHostName())
        return true;
    const QByteArray id = lockMachineId(lockPath);
    return !id.isEmpty() && id != QSysInfo::machineUniqueId();
}

// Who holds a lock file: a program that holds it keeps a lock of the operating
// system on it for as long as it has the plan open.
enum class Holder { Nobody, Live, Unknown };

Holder lockHolder(const QString& lockPath)
{
    const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Holder::Nobody : Holder::Unknown;
    // Asked without taking a lock of the record kind: closing the file would
    // give up every such lock this program holds on it. Asked as a writer, so
    // that a reader's shared lock answers too (a write lock is the only one a
    // shared lock stands against); record and open-file locks both answer it.
    struct flock record {};
    record.l_type = F_WRLCK;
    record.l_whence = SEEK_SET;
    const bool recordAnswered = ::fcntl(fd, F_GETLK, &record) == 0;
    Holder holder = Holder::Unknown;
    if (recordAnswered && record.l_type != F_UNLCK) {
        holder = Holder::Live;
    } else if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // Exclusive for the same reason: a shared flock lets another shared one in.
        holder = recordAnswered ? Holder::Nobody : Holder::Unknown;
    } else if (errno == EWOULDBLOCK) {
        holder = Holder::Live;
    }
    ::close(fd);
    return holder;
}

// The question when nothing tells whether the computer that marked the plan
// open still has it: the lock file's computer and time, and No first.
bool openAnyway(const QString& planPath, const QString& host, const QString& lockPath)
{
    const QDateTime since = QFileInfo(lockPath).lastModified();
    const QString text =
        QString("Suunnitelma '%1' on merkitty avatuksi tietokoneella %2 %3 alkaen, eikä ohjelma voi tarkistaa, "
                "onko se siellä yhä auki. Jos suunnitelma on yhä auki toisessa ohjelmassa, sen avaaminen myös "
                "tässä voi hävittää tietoja.\r\rAvataanko suunnitelma silti?")
            .arg(planPath, host, since.toString("d.M.yyyy 'klo' H.mm"));
    return common::ask(text, common::Icon::Warning, common::Buttons::YesNoDefaultNo, common::Answer::No) ==
           common::Answer::Yes;
}

} // namespace

// A held plan is named as the user gave its path, so that it can be found.
bool PlanLock::reportFailure(const QString& planPath, const common::Failure& failure)
{
    if (failure.number == platform::db::TableLocked)
        PlanLock::reportHeld(planPath);
    // A lock file that cannot be made is the disk's or the folder's fault, told
    // in the disk-error box naming the lock file, whatever the cause.
    else if (failure.number == platform::db::DiskFull || failure.number == PermissionDenied ||
             failure.number == PathFileAccessError)
        basTIEDOSTOT::NaytaLevyvirhe(failure, PlanLock::lockFilePath(planPath));
    // A database without the lock's table is a plan that lacks a table, refused
    // as the opening refuses a plan without any other; a file that is no
    // database, or one the engine cannot read (cut short, its header written
    // over), is refused naming it as a plan whose inner page is damaged is.
    else if (failure.number == platform::db::TableNotFound || failure.number == platform::db::NotADatabase ||
             failure.number == platform::db::DiskIo || failure.number == platform::db::CannotOpen)
        basTIEDOSTOT::NaytaLevyvirhe(failure, planPath);
    else
        PERUS::NaytaVirheilmoitus("Avaa suunnitelma", failure);
    return false;
}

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
        // Marked open on another computer, on a file system that keeps no locks
        // to tell whether it still is: the user decides, knowing where and since when.
        if (report && failure.number == platform::db::TableLocked) {
            QString host;
            const QString lockPath = lockFilePath(planPath);
            if (heldUnknown(lockPath, host)) {
                // The user's No is the answer: nothing more is said.
                if (!openAnyway(planPath, host, lockPath)) {
                    Database::closeIdle(planPath);
                    return nullptr;
                }
                QFile::remove(lockPath);
                failure = {};
                if (auto lock = lockFile(planPath, failure))
                    return lock;
            }
        }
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
    // Whatever the lock file names (this computer with an owner long gone, no
    // machine id, nobody at all), a program that holds it by a lock of the
    // operating system of either kind has the plan: none of the takeovers below
    // may remove it. A program on another computer holds it by a record lock
    // where a network folder turns its lock into one.
    if (lockHolder(lock->file_.fileName()) == Holder::Live) {
        failure = heldFailure();
        return nullptr;
    }
    // One attempt: a live owner keeps its lock, so waiting would only delay the refusal.
    if (lock->file_.tryLock(0) || (lock->takeOverUnreadable() && lock->file_.tryLock(0)) ||
        (lock->takeOverFromOtherComputer() && lock->file_.tryLock(0)))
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
    if (file_.error() != QLockFile::LockFailedError || lockHost(file_))
        return false;
    const QFileInfo info(file_.fileName());
    if (!info.exists() || info.lastModified().msecsTo(QDateTime::currentDateTime()) < UnreadableLockAgeMs)
        return false;
    return file_.removeStaleLockFile();
}

bool PlanLock::takeOverFromOtherComputer()
{
    // A lock of this computer is judged by whether its program still runs; one
    // that names another computer (a plans folder copied while a plan was open,
    // a crash over there) by whether anybody still holds it.
    if (file_.error() != QLockFile::LockFailedError)
        return false;
    const auto host = lockHost(file_);
    return host && writtenElsewhere(*host, file_.fileName()) && lockHolder(file_.fileName()) == Holder::Nobody &&
           file_.removeStaleLockFile();
}

bool PlanLock::heldUnknown(const QString& lockPath, QString& host)
{
    const auto named = lockHost(QLockFile(lockPath));
    if (!named || !writtenElsewhere(*named, lockPath) || lockHolder(lockPath) != Holder::Unknown)
        return false;
    host = *named;
    return true;
}

QString PlanLock::lockFilePath(const QString& planPath)
{
    const QFileInfo plan(planPath);
    const QString real = plan.canonicalFilePath();
    return (real.isEmpty() ? plan.absoluteFilePath() : real) + ".lock";
}

bool PlanLock::isHeld(const QString& planPath)
{
    // Qt's lock file keeps a lock of its own on the file, which another open of
    // it meets in this program too.
    return lockHolder(lockFilePath(planPath)) == Holder::Live;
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
