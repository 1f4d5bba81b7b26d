#pragma once

#include "platform/db/Error.h"
#include "platform/db/PinnedFile.h"

#include <QHash>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>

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

    // Runs SQL text. Inside a transaction the engine has rolled back on its own
    // it fails instead (see checkTransaction).
    void execute(const QString& sql);
    // The same without that check: the transaction guard's own BEGIN, COMMIT,
    // SAVEPOINT and ROLLBACK, and the schema read of a fresh open.
    void executeUnchecked(const QString& sql);

    // A compiled statement of the SQL: one kept from before when there is one, else
    // a new one (throws Error). Given back when done, reset, to be taken again.
    std::unique_ptr<PreparedStatement> takeStatement(const QString& sql);
    void giveBack(std::unique_ptr<PreparedStatement> statement);
    // Throws the engine's error; one that cost the open transaction is remembered
    // as the reason the rest of it fails.
    [[noreturn]] void fail(int rc);

    bool readOnly = false;

    struct Identity {
        quint64 device = 0;
        quint64 inode = 0;
        bool operator==(const Identity&) const = default;
    };
    Identity identity;

    // How many transactions are open: the outermost begins and commits, the
    // inner ones are savepoints.
    int transactionDepth() const { return transactionDepth_; }
    void enterTransaction() { ++transactionDepth_; }
    // The end of one guard; the end of the outermost clears a lost transaction.
    void leaveTransaction();

    // An I/O error or a full disk may make the engine roll the whole transaction
    // back on its own. Every statement run after that within the guards' scope
    // would run, and land, in autocommit: the engine is asked before each one,
    // and once the transaction is lost every later statement, savepoint and
    // commit in the scope throws, until the outermost guard ends.
    void checkTransaction();
    bool transactionLost();

    // The file held as the open plan (see PinnedFile) is still as the program
    // left it: asked before a write outside a transaction, before a transaction
    // begins and at each open of the path; throws FileReplaced naming the file.
    void checkPinned();
    // After a statement or transaction has ended outside a transaction: what
    // this connection committed or rolled back since is the pinned file's state.
    void noteEnded();

    // The program binds every row key as a 32-bit number: a row added under a
    // key past that (the engine's counter at its end) is never committed.
    // After each statement: throws Overflow naming the table, its key column
    // and the key when the statement added such a row; the change is then
    // undone with its transaction.
    void checkKeys();

private:
    void noteLoss(const Error& cause);

    sqlite3* handle_;
    QString path_;
    QHash<QString, PreparedStatement*> idle_;
    int transactionDepth_ = 0;
    std::optional<Error> lost_;
    PinnedFile::Watch pin_;
    // Set by the engine's hooks when a transaction commits or rolls back.
    bool ended_ = false;
    // A row given a key past 32 bits in the open transaction (whose commit is
    // then refused), and one whose commit was refused, to be told.
    struct KeyPastRange {
        QString table;
        qint64 key = 0;
    };
    std::optional<KeyPastRange> pastRange_;
    std::optional<KeyPastRange> refused_;
    bool refusingCommit_ = false;
    [[noreturn]] void failKey(const KeyPastRange& key);
};

} // namespace platform::db
