#include "platform/db/Transaction.h"

#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"

namespace platform::db {

namespace {

// A guard's end counts however its last statement went.
class Leaving {
public:
    explicit Leaving(Connection& connection) : connection_(connection) {}
    ~Leaving() { connection_.leaveTransaction(); }
    Leaving(const Leaving&) = delete;
    Leaving& operator=(const Leaving&) = delete;

private:
    Connection& connection_;
};

} // namespace

Transaction::Transaction(const Database& database, Kind kind)
    : connection_(database.connection()), level_(connection_->transactionDepth())
{
    if (level_ == 0) {
        connection_->checkPinned();
        connection_->executeUnchecked(kind == Kind::Write ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED");
    } else {
        // A savepoint outside a transaction would begin a new one, in which the
        // rest of the outer work would land alone.
        connection_->checkTransaction();
        savepoint_ = QString("taso%1").arg(level_);
        connection_->executeUnchecked("SAVEPOINT " + savepoint_);
    }
    connection_->enterTransaction();
}

Transaction::~Transaction()
{
    if (finished_)
        return;
    try {
        rollback();
    } catch (...) {
        // A destructor must not throw; the connection is closed soon after anyway.
    }
}

void Transaction::commit()
{
    if (finished_)
        return;
    finished_ = true;
    const Leaving leaving(*connection_);
    connection_->checkTransaction();
    try {
        connection_->executeUnchecked(level_ == 0 ? QString("COMMIT") : "RELEASE " + savepoint_);
    } catch (...) {
        try {
            undo();
        } catch (...) {
            // The commit's own error is the one to report.
        }
        throw;
    }
}

void Transaction::rollback()
{
    finished_ = true;
    const Leaving leaving(*connection_);
    undo();
}

void Transaction::undo()
{
    // What the engine has rolled back on its own is not there to undo.
    if (connection_->transactionLost())
        return;
    if (level_ == 0) {
        connection_->executeUnchecked("ROLLBACK");
    } else {
        connection_->executeUnchecked("ROLLBACK TO " + savepoint_);
        connection_->executeUnchecked("RELEASE " + savepoint_);
    }
}

} // namespace platform::db
