#include "platform/db/Database.h"

#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "platform/db/PendingFile.h"
#include "platform/db/PinnedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <deque>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::db {

namespace {

// Connections alive on this thread, by canonical path. The program has one
// user-interface thread; tests may run their own.
QHash<QString, std::weak_ptr<Connection>>& liveConnections()
{
    thread_local QHash<QString, std::weak_ptr<Connection>> connections;
    return connections;
}

// The few files used last stay open between calls: the data layer opens a plan
// file for every routine, and opening costs more than most routines' own work.
constexpr std::size_t KeptOpen = 4;

std::deque<std::shared_ptr<Connection>>& recentConnections()
{
    thread_local std::deque<std::shared_ptr<Connection>> recent;
    return recent;
}

void keepOpen(const std::shared_ptr<Connection>& connection)
{
    auto& recent = recentConnections();
    std::erase(recent, connection);
    recent.push_front(connection);
    if (recent.size() > KeptOpen)
        recent.pop_back();
}

// Device and inode: a file replaced under the same name is another file.
Connection::Identity identityOf(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {quint64(info.st_dev), quint64(info.st_ino)};
}

// unicode_upper(text): the text in capitals by Qt's rules, "ä" to "Ä" too, where
// the engine's own upper() knows only ASCII. Null stays Null.
void unicodeUpper(sqlite3_context* context, int, sqlite3_value** arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const QByteArray upper = QString::fromUtf8(text, sqlite3_value_bytes(arguments[0])).toUpper().toUtf8();
    sqlite3_result_text(context, upper.constData(), int(upper.size()), SQLITE_TRANSIENT);
}

// A store cut short (a crash, a lost disk) leaves its journal beside the file,
// and a connection that may write rolls it back at the first read: it writes the
// file back as it was before the store and deletes the journal. A folder that
// refuses writing does not let the journal go, so no open for writing can
// finish that; the engine would rewrite the file and still fail, as a disk error.
bool journalInUnwritableFolder(const QString& path)
{
    const QFileInfo journal(path + "-journal");
    return journal.exists() && journal.size() > 0 &&
           ::access(QFile::encodeName(journal.absolutePath()).constData(), W_OK) != 0;
}

Error unfinishedStoreError(const QString& path)
{
    return Error(ReadOnlyDatabase,
                 QString("Tiedoston '%1' kansioon ei voi kirjoittaa. Tiedostoon on jäänyt kesken tallennus, jonka "
                         "perumiseen kansioon pitää voida kirjoittaa. Salli kansioon kirjoittaminen ja yritä uudelleen")
                     .arg(QDir::toNativeSeparators(path)));
}

std::shared_ptr<Connection> openConnection(const QString& path, int flags)
{
    startEngine();
    // A file whose journal cannot go is only read, which leaves it untouched: when
    // the journal is an unfinished store, the first read says so.
    const bool journalStays =
        (flags & SQLITE_OPEN_READWRITE) && !(flags & SQLITE_OPEN_CREATE) && journalInUnwritableFolder(path);
    if (journalStays)
        flags = (flags & ~SQLITE_OPEN_READWRITE) | SQLITE_OPEN_READONLY;
    sqlite3* handle = nullptr;
    // A connection serves one thread at a time (one that opened it ahead hands it
    // over when done, see OpenAhead), so the engine need not lock it.
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString();
        sqlite3_close(handle);
        throw Error::fromSqlite(rc, message).withFile(PendingFile::targetOf(path));
    }
    auto connection = std::make_shared<Connection>(handle, path);
    sqlite3_busy_timeout(handle, 2000);
    sqlite3_create_function_v2(handle, "unicode_upper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, unicodeUpper,
                               nullptr, nullptr, nullptr);
    // SQLite opens lazily; reading the schema tells at once whether the file is a database.
    try {
        connection->execute("SELECT count(*) FROM sqlite_master");
    } catch (const Error& error) {
        if (journalStays && error.number() == ReadOnlyDatabase)
            throw unfinishedStoreError(path);
        throw;
    }
    // A run over every parcel of a large plan goes through more pages in one
    // transaction than the engine's default cache of 2 MB holds; the pages are
    // kept in memory only as far as they are used.
    connection->executeUnchecked("PRAGMA cache_size = -32768");
    return connection;
}

// The canonical path each path as the callers spell it last led to. The data
// layer opens its plan by the same path for every routine, and finding the
// canonical path costs a system call per folder of it; one stat tells whether
// the path still leads to the file of the connection kept under that key.
struct KnownPath {
    QString key;
    std::weak_ptr<Connection> connection;
};

QHash<QString, KnownPath>& knownPaths()
{
    thread_local QHash<QString, KnownPath> paths;
    return paths;
}

void rememberPath(const QString& path, const QString& key, const std::shared_ptr<Connection>& connection)
{
    auto& paths = knownPaths();
    // Tests make many short-lived files; the entries of closed ones go now and then.
    if (paths.size() > 64)
        paths.removeIf([](const auto& entry) { return entry.value().connection.expired(); });
    paths.insert(path, {key, connection});
}

} // namespace

Database::Database(std::shared_ptr<Connection> connection) : connection_(std::move(connection))
{
}

Database Database::open(const QString& path, Mode mode)
{
    const auto known = knownPaths().constFind(path);
    if (known != knownPaths().constEnd()) {
        const auto connection = known->connection.lock();
        if (connection && connection == liveConnections().value(known->key).lock() &&
            (mode == Mode::ReadOnly || !connection->readOnly) && connection->identity != Connection::Identity{} &&
            connection->identity == identityOf(path)) {
            // The same file, but perhaps no longer as the program left it.
            connection->checkPinned();
            keepOpen(connection);
            return Database(connection);
        }
    }
    return openByCanonicalPath(path, mode);
}

Database Database::openByCanonicalPath(const QString& path, Mode mode)
{
    // The open plan replaced or removed by another program is not opened anew
    // under its name: what stands there now is another file.
    PinnedFile::checkPath(path);
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        throw Error(FileNotFound, QString("Tiedostoa '%1' ei löydy").arg(path));
    const QString key = info.canonicalFilePath();
    const Connection::Identity identity = identityOf(key);
    auto existing = liveConnections().value(key).lock();
    if (existing && existing->identity == identity && (mode == Mode::ReadOnly || !existing->readOnly)) {
        keepOpen(existing);
        rememberPath(path, key, existing);
        return Database(existing);
    }
    const int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    auto connection = openConnection(path, flags);
    connection->readOnly = mode == Mode::ReadOnly;
    connection->identity = identity;
    liveConnections().insert(key, connection);
    keepOpen(connection);
    rememberPath(path, key, connection);
    return Database(connection);
}

Database Database::create(const QString& path)
{
    if (QFileInfo::exists(path))
        throw Error(GeneralFailure, QString("Tiedosto '%1' on jo olemassa").arg(path));
    auto connection = openConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    const QString key = QFileInfo(path).canonicalFilePath();
    connection->identity = identityOf(key);
    liveConnections().insert(key, connection);
    keepOpen(connection);
    return Database(connection);
}

Database Database::over(std::shared_ptr<Connection> connection)
{
    return Database(std::move(connection));
}

void Database::adopt(const Database& opened)
{
    const QString key = QFileInfo(opened.path()).canonicalFilePath();
    liveConnections().insert(key, opened.connection_);
    keepOpen(opened.connection_);
}

void Database::closeIdle(const QString& path)
{
    const QString key = QFileInfo(path).canonicalFilePath();
    std::erase_if(recentConnections(), [&](const std::shared_ptr<Connection>& c) {
        return path.isEmpty() || QFileInfo(c->path()).canonicalFilePath() == key;
    });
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
    // The engine's own answer counts the row number's names as columns.
    for (const char* rowNumber : {"rowid", "oid", "_rowid_"}) {
        if (column.compare(QLatin1String(rowNumber), Qt::CaseInsensitive) == 0)
            return columns(table).contains(column, Qt::CaseInsensitive);
    }
    // The engine answers from the schema it has already read.
    const QByteArray tableName = table.toUtf8();
    const QByteArray columnName = column.toUtf8();
    const int rc = sqlite3_table_column_metadata(connection_->handle(), "main", tableName.constData(),
                                                 columnName.constData(), nullptr, nullptr, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        return true;
    if (rc == SQLITE_ERROR)
        return false; // no such table or column
    connection_->fail(rc);
}

bool Database::isReadOnly() const
{
    return sqlite3_db_readonly(connection_->handle(), "main") != 0;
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
