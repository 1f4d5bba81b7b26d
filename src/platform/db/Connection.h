#pragma once

#include <QString>
#include <QtGlobal>

struct sqlite3;

namespace platform::db {

// One open SQLite handle, shared by every Database, Statement and Transaction that
// works on the same file. Closed when the last of them goes.
class Connection {
public:
    Connection(sqlite3* handle, QString path);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* handle() const { return handle_; }
    const QString& path() const { return path_; }

    void execute(const QString& sql);
    [[noreturn]] void fail(int rc) const;

    bool readOnly = false;

    struct Identity {
        quint64 device = 0;
        quint64 inode = 0;
        bool operator==(const Identity&) const = default;
    };
    Identity identity;

    // How many transactions are open: the outermost begins and commits, the
    // inner ones are savepoints.
    int transactionDepth = 0;

private:
    sqlite3* handle_;
    QString path_;
};

} // namespace platform::db
