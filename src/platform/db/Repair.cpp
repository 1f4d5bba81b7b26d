/*
 * Checks, compacts and swaps database files by path. The check and the compaction each open a
 * read-only connection for the one call, and their statement is finalized before that connection
 * closes, because locals are destroyed in reverse order. An engine code that means corruption
 * becomes a finding in the check, while its other failures are thrown as Error. The swap is a
 * plain rename and uses no connection.
 */
#include "platform/db/Repair.h"

#include "platform/db/Engine.h"
#include "platform/db/Error.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

#include <filesystem>
#include <system_error>

namespace platform::db {

namespace {

// A connection of its own to one file, closed when it goes.
class PrivateConnection {
public:
    explicit PrivateConnection(const QString& path)
    {
        const QFileInfo info(path);
        if (!info.exists() || info.isDir())
            throw Error(FileNotFound, QString("Tiedostoa '%1' ei löydy").arg(path));
        startEngine();
        const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle_, SQLITE_OPEN_READONLY, nullptr);
        if (rc != SQLITE_OK)
            fail(rc);
        // Another connection's lock is waited out for up to 2000 ms before the engine reports the
        // file as busy.
        sqlite3_busy_timeout(handle_, 2000);
    }
    ~PrivateConnection() { sqlite3_close(handle_); }
    PrivateConnection(const PrivateConnection&) = delete;
    PrivateConnection& operator=(const PrivateConnection&) = delete;

    sqlite3* handle() const { return handle_; }

    [[noreturn]] void fail(int rc) const
    {
        // The engine leaves the handle null when it could not even allocate the connection; there
        // is no message to read then.
        throw Error::fromSqlite(rc, handle_ ? QString::fromUtf8(sqlite3_errmsg(handle_)) : QString());
    }

private:
    sqlite3* handle_ = nullptr;
};

// A prepared statement, finalized when it goes.
class Step {
public:
    Step(const PrivateConnection& connection, const char* sql)
    {
        const int rc = sqlite3_prepare_v2(connection.handle(), sql, -1, &statement_, nullptr);
        if (rc != SQLITE_OK)
            connection.fail(rc);
    }
    ~Step() { sqlite3_finalize(statement_); }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

    sqlite3_stmt* statement() const { return statement_; }

private:
    sqlite3_stmt* statement_ = nullptr;
};

bool isDamage(int rc)
{
    // Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779
    // & 0xff gives 11, which is SQLITE_CORRUPT.
    return (rc & 0xff) == SQLITE_CORRUPT;
}

} // namespace

QStringList integrityCheck(const QString& path)
{
    const PrivateConnection connection(path);
    // The header is read at the first statement: a file that is no database fails here.
    int rc = sqlite3_exec(connection.handle(), "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (isDamage(rc))
        return {QString::fromUtf8(sqlite3_errmsg(connection.handle()))};
    if (rc != SQLITE_OK)
        connection.fail(rc);

    QStringList findings;
    const Step check(connection, "PRAGMA integrity_check");
    while ((rc = sqlite3_step(check.statement())) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.statement(), 0));
        const QString finding = QString::fromUtf8(text ? text : "");
        // A sound file answers with the single row "ok"; leaving it out keeps the list empty.
        if (finding != "ok")
            findings << finding;
    }
    // Damage can stop the check midway: the findings gathered so far stay, and the engine's
    // message joins them as the last.
    if (isDamage(rc))
        findings << QString::fromUtf8(sqlite3_errmsg(connection.handle()));
    else if (rc != SQLITE_DONE)
        connection.fail(rc);
    return findings;
}

void compactInto(const QString& sourcePath, const QString& targetPath)
{
    const PrivateConnection connection(sourcePath);
    // The engine itself accepts an existing file as the target if it is empty; this test refuses
    // that too.
    if (QFileInfo::exists(targetPath))
        throw Error(GeneralFailure, QString("Tiedosto '%1' on jo olemassa").arg(targetPath));
    const Step compaction(connection, "VACUUM INTO ?1");
    const QByteArray target = QFile::encodeName(targetPath);
    // Bound as a parameter, the path needs no escaping of quotes.
    sqlite3_bind_text(compaction.statement(), 1, target.constData(), int(target.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(compaction.statement());
    if (rc != SQLITE_DONE) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(connection.handle()));
        // What the engine wrote before it stopped is no database anyone should open.
        QFile::remove(targetPath);
        throw Error::fromSqlite(rc, message);
    }
}

void replaceFile(const QString& replacement, const QString& target)
{
    std::error_code error;
    // With an error_code the rename reports failure through it instead of throwing a
    // filesystem_error, so the caller meets only Error.
    std::filesystem::rename(QFile::encodeName(replacement).toStdString(), QFile::encodeName(target).toStdString(),
                            error);
    if (error) {
        throw Error(CannotOpen, QString("Tiedostoa '%1' ei voi korvata tiedostolla '%2': %3")
                                    .arg(target, replacement, QString::fromLocal8Bit(error.message())));
    }
}

} // namespace platform::db
