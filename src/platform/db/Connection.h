#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>
#include <memory>

struct sqlite3;

namespace platform::db {

class PreparedStatement;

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

    // A compiled statement of the SQL: one kept from before when there is one, else
    // a new one (throws Error). Given back when done, reset, to be taken again.
    std::unique_ptr<PreparedStatement> takeStatement(const QString& sql);
    void giveBack(std::unique_ptr<PreparedStatement> statement);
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
    QHash<QString, PreparedStatement*> idle_;
};

} // namespace platform::db
