#include "platform/db/Backup.h"

#include "platform/db/Database.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "platform/db/PendingFile.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <sqlite3.h>

namespace platform::db {

namespace {

// An engine handle on the file a copy is written into, closed on every way out.
class CopyTarget {
public:
    // `named` is the name the copy is meant for, which its failures name.
    CopyTarget(const QString& path, const QString& named) : path_(named)
    {
        startEngine();
        const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle_,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK)
            fail(rc);
    }
    ~CopyTarget() { sqlite3_close(handle_); }
    CopyTarget(const CopyTarget&) = delete;
    CopyTarget& operator=(const CopyTarget&) = delete;

    sqlite3* handle() const { return handle_; }

    [[noreturn]] void fail(int rc) const
    {
        throw Error::fromSqlite(rc, handle_ ? QString::fromUtf8(sqlite3_errmsg(handle_)) : QString()).withFile(path_);
    }

    void close()
    {
        if (sqlite3_close(handle_) != SQLITE_OK)
            fail(sqlite3_errcode(handle_));
        handle_ = nullptr;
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

namespace {

void backupInto(const Database& source, const QString& sourcePath, const PendingFile& target,
                const QDeadlineTimer& deadline)
{
    CopyTarget copy(target.path(), PendingFile::targetOf(target.targetPath()));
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
    copy.close();
}

} // namespace

void copyDatabase(const QString& sourcePath, const QString& targetPath, std::chrono::milliseconds busyWait,
                  bool readOnlySource)
{
    const QDeadlineTimer deadline(busyWait);
    const Database source = openSource(sourcePath, deadline, readOnlySource);
    PendingFile copy(targetPath);
    backupInto(source, sourcePath, copy, deadline);
    // The target may be kept open between calls: its connection must not outlive its file.
    Database::closeIdle(targetPath);
    copy.moveToTarget(true);
}

void copyDatabase(const QString& sourcePath, PendingFile& target, std::chrono::milliseconds busyWait,
                  bool readOnlySource)
{
    const QDeadlineTimer deadline(busyWait);
    const Database source = openSource(sourcePath, deadline, readOnlySource);
    Database::closeIdle(target.path());
    backupInto(source, sourcePath, target, deadline);
}

} // namespace platform::db
