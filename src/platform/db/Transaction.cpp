#include "platform/db/Transaction.h"

#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"

namespace platform::db {

Transaction::Transaction(const Database& database, Kind kind)
    : connection_(database.connection()), level_(connection_->transactionDepth)
{
    if (level_ == 0) {
        connection_->execute(kind == Kind::Write ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED");
    } else {
        savepoint_ = QString("taso%1").arg(level_);
        connection_->execute("SAVEPOINT " + savepoint_);
    }
    ++connection_->transactionDepth;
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
    --connection_->transactionDepth;
    try {
        connection_->execute(level_ == 0 ? QString("COMMIT") : "RELEASE " + savepoint_);
    } catch (...) {
        try {
            connection_->execute(level_ == 0 ? QString("ROLLBACK") : "ROLLBACK TO " + savepoint_);
        } catch (...) {
            // SQLite may already have rolled back on its own.
        }
        throw;
    }
}

void Transaction::rollback()
{
    finished_ = true;
    --connection_->transactionDepth;
    if (level_ == 0) {
        connection_->execute("ROLLBACK");
    } else {
        connection_->execute("ROLLBACK TO " + savepoint_);
        connection_->execute("RELEASE " + savepoint_);
    }
}

} // namespace platform::db
