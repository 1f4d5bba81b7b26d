#include "platform/db/Backup.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QThread>
#include <sqlite3.h>

#include <filesystem>
#include <system_error>

namespace platform::db {

namespace {

// The half-built copy: an engine handle on a temporary file that is removed
// unless it is renamed into place.
class PendingCopy {
public:
    explicit PendingCopy(const QString& targetPath)
    {
        const QFileInfo target(targetPath);
        QTemporaryFile reserved(target.absolutePath() + "/." + target.fileName() + ".XXXXXX");
        reserved.setAutoRemove(false);
        if (!reserved.open())
            throw Error(CannotOpen, QString("Tiedostoa '%1' ei voi luoda: %2").arg(targetPath, reserved.errorString()));
        path_ = reserved.fileName();
        reserved.close();
        const int rc = sqlite3_open_v2(QFile::encodeName(path_).constData(), &handle_,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK)
            fail(rc);
    }
    ~PendingCopy()
    {
        sqlite3_close(handle_);
        if (!path_.isEmpty()) {
            QFile::remove(path_);
            QFile::remove(path_ + "-journal");
        }
    }
    PendingCopy(const PendingCopy&) = delete;
    PendingCopy& operator=(const PendingCopy&) = delete;

    sqlite3* handle() const { return handle_; }

    [[noreturn]] void fail(int rc) const
    {
        throw Error::fromSqlite(rc, handle_ ? QString::fromUtf8(sqlite3_errmsg(handle_)) : QString());
    }

    // Closes the copy and renames it over the target (a link at the target is
    // replaced, not written through).
    void moveTo(const QString& targetPath)
    {
        if (sqlite3_close(handle_) != SQLITE_OK)
            fail(sqlite3_errcode(handle_));
        handle_ = nullptr;
        std::error_code error;
        std::filesystem::rename(QFile::encodeName(path_).toStdString(), QFile::encodeName(targetPath).toStdString(),
                                error);
        if (error)
            throw Error(CannotOpen, QString("Tiedostoa '%1' ei voi tallentaa: %2")
                                        .arg(targetPath, QString::fromLocal8Bit(error.message())));
        path_.clear();
    }

private:
    QString path_;
    sqlite3* handle_ = nullptr;
};

} // namespace

namespace {

bool isBusy(int rc)
{
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

[[noreturn]] void giveUpBusy(const QString& sourcePath)
{
    throw Error(TableLocked,
                QString("Tiedostoa '%1' ei voi kopioida, koska toinen ohjelma tallentaa siihen").arg(sourcePath));
}

// A file the user has made read-only is only read, also by a user the system
// would let write it.
bool mayWrite(const QString& path)
{
    const QFileInfo file(path);
    return file.isWritable() && file.permissions().testFlag(QFileDevice::WriteOwner);
}

bool hasJournal(const QString& path)
{
    const QFileInfo journal(path + "-journal");
    return journal.exists() && journal.size() > 0;
}

[[noreturn]] void refuseUnfinished(const QString& sourcePath)
{
    throw Error(ReadOnlyDatabase,
                QString("Tiedostoa '%1' ei voi kopioida: siihen on jäänyt kesken tallennus, jota ei voi perua, koska "
                        "tiedosto on kirjoitussuojattu. Salli tiedostoon kirjoittaminen (tiedoston oikeuksista) ja "
                        "kopioi sitten uudelleen")
                    .arg(sourcePath));
}

// Opens the source, waiting while another program holds it for writing. A store
// cut short by a crash leaves its journal beside the file, and only a
// connection that may write rolls it back: the engine does that at the first
// read, under its own exclusive lock. So the source is opened for writing, and
// the copy holds the state before the cut store, never half of it.
Database openSource(const QString& sourcePath, const QDeadlineTimer& deadline, bool readOnly)
{
    const auto mode = !readOnly && mayWrite(sourcePath) ? Database::Mode::ReadWrite : Database::Mode::ReadOnly;
    for (;;) {
        try {
            return Database::open(sourcePath, mode);
        } catch (const Error& error) {
            // Opened for writing, the open itself tells when the folder stands in the way.
            if (mode == Database::Mode::ReadOnly && error.number() == ReadOnlyDatabase && hasJournal(sourcePath))
                refuseUnfinished(sourcePath);
            if (error.number() != TableLocked)
                throw;
            if (deadline.hasExpired())
                giveUpBusy(sourcePath);
            QThread::msleep(50);
        }
    }
}

} // namespace

void copyDatabase(const QString& sourcePath, const QString& targetPath, std::chrono::milliseconds busyWait,
                  bool readOnlySource)
{
    const QDeadlineTimer deadline(busyWait);
    const Database source = openSource(sourcePath, deadline, readOnlySource);

    PendingCopy copy(targetPath);
    sqlite3_backup* backup = sqlite3_backup_init(copy.handle(), "main", source.handle(), "main");
    if (!backup)
        copy.fail(sqlite3_errcode(copy.handle()));
    // The whole file in one step, under one read lock, so the copy is one state of
    // the plan; while a writer holds the file, the step is tried again.
    int rc = sqlite3_backup_step(backup, -1);
    while (isBusy(rc) && !deadline.hasExpired()) {
        QThread::msleep(50);
        rc = sqlite3_backup_step(backup, -1);
    }
    const int finished = sqlite3_backup_finish(backup);
    if (isBusy(rc))
        giveUpBusy(sourcePath);
    if (rc != SQLITE_DONE)
        copy.fail(rc);
    if (finished != SQLITE_OK)
        copy.fail(finished);
    // The target may be kept open between calls: its connection must not outlive its file.
    Database::closeIdle(targetPath);
    copy.moveTo(targetPath);
}

} // namespace platform::db
