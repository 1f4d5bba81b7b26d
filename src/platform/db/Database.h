#pragma once

#include "platform/db/Statement.h"

#include <QString>
#include <QStringList>
#include <memory>

struct sqlite3;

namespace platform::db {

class Connection;

// A database file opened by path. Opening the same file again while a handle to it
// is alive gives the same connection, so that a routine called inside another
// routine's transaction takes part in it instead of waiting for its lock.
class Database {
public:
    enum class Mode { ReadWrite, ReadOnly };

    // Opens an existing database; throws Error (3024 when the file is missing,
    // 3343 when it is not a database, 3027 naming the file when a store cut
    // short must be rolled back but the file's folder refuses writing, and 3044
    // naming it when it is a pinned file another program replaced or removed).
    static Database open(const QString& path, Mode mode = Mode::ReadWrite);
    // Creates a new, empty database file; throws Error when it exists or cannot be made.
    static Database create(const QString& path);

    // Closes the file's connection kept open between calls (every one with an
    // empty path), before the file is renamed, compacted or handed to another program.
    static void closeIdle(const QString& path = QString());
    // Takes a file opened on another thread, which is done with it, among this
    // thread's open files: opening it here again gives that connection.
    static void adopt(const Database& opened);
    // A database over a connection opened by a layer of its own (a map file,
    // opened with its own settings after a probe); not shared with other opens.
    static Database over(std::shared_ptr<Connection> connection);

    Statement prepare(const QString& sql) const;
    // Runs SQL text that takes no values (schema statements, fixed DELETEs).
    void execute(const QString& sql) const;

    bool hasTable(const QString& table) const;
    bool hasColumn(const QString& table, const QString& column) const;
    QStringList columns(const QString& table) const;

    // Whether the engine holds the file for reading only (a file it may not write
    // opens so without a word).
    bool isReadOnly() const;

    qint64 lastInsertId() const;
    int changes() const;
    QString path() const;

    sqlite3* handle() const;
    const std::shared_ptr<Connection>& connection() const { return connection_; }

private:
    explicit Database(std::shared_ptr<Connection> connection);
    static Database openByCanonicalPath(const QString& path, Mode mode);
    std::shared_ptr<Connection> connection_;
};

} // namespace platform::db
