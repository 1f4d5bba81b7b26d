#include "platform/db/Database.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <sqlite3.h>

namespace platform::db {

namespace {

// Connections alive on this thread, by canonical path. The program has one
// user-interface thread; tests may run their own.
QHash<QString, std::weak_ptr<Connection>>& liveConnections()
{
    thread_local QHash<QString, std::weak_ptr<Connection>> connections;
    return connections;
}

std::shared_ptr<Connection> openConnection(const QString& path, int flags)
{
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString();
        sqlite3_close(handle);
        throw Error::fromSqlite(rc, message);
    }
    auto connection = std::make_shared<Connection>(handle, path);
    sqlite3_busy_timeout(handle, 2000);
    // SQLite opens lazily; reading the schema tells at once whether the file is a database.
    connection->execute("SELECT count(*) FROM sqlite_master");
    return connection;
}

} // namespace

Database::Database(std::shared_ptr<Connection> connection) : connection_(std::move(connection)) {}

Database Database::open(const QString& path, Mode mode)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        throw Error(FileNotFound, QString("Tiedostoa '%1' ei löydy").arg(path));
    const QString key = info.canonicalFilePath();
    auto existing = liveConnections().value(key).lock();
    if (existing && (mode == Mode::ReadOnly || !existing->readOnly))
        return Database(existing);
    const int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    auto connection = openConnection(path, flags);
    connection->readOnly = mode == Mode::ReadOnly;
    liveConnections().insert(key, connection);
    return Database(connection);
}

Database Database::create(const QString& path)
{
    if (QFileInfo::exists(path))
        throw Error(GeneralFailure, QString("Tiedosto '%1' on jo olemassa").arg(path));
    auto connection = openConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    liveConnections().insert(QFileInfo(path).canonicalFilePath(), connection);
    return Database(connection);
}

Statement Database::prepare(const QString& sql) const
{
    return Statement(connection_, sql);
}

void Database::execute(const QString& sql) const
{
    connection_->execute(sql);
}

bool Database::hasTable(const QString& table) const
{
    Statement query = prepare("SELECT 1 FROM sqlite_master WHERE type='table' AND name=?1 COLLATE NOCASE");
    query.bind(1, table);
    return query.next();
}

QStringList Database::columns(const QString& table) const
{
    Statement query = prepare("SELECT name FROM pragma_table_info(?1)");
    query.bind(1, table);
    QStringList names;
    while (query.next())
        names << query.text("name");
    return names;
}

bool Database::hasColumn(const QString& table, const QString& column) const
{
    return columns(table).contains(column, Qt::CaseInsensitive);
}

qint64 Database::lastInsertId() const
{
    return sqlite3_last_insert_rowid(connection_->handle());
}

int Database::changes() const
{
    return sqlite3_changes(connection_->handle());
}

QString Database::path() const
{
    return connection_->path();
}

sqlite3* Database::handle() const
{
    return connection_->handle();
}

} // namespace platform::db
