#include "platform/db/Transaction.h"

#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"

namespace platform::db {

Transaction::Transaction(const Database& database)
    : connection_(database.connection()), outermost_(connection_->transactionDepth == 0)
{
    if (outermost_) {
        connection_->execute("BEGIN IMMEDIATE");
        connection_->rollbackOnly = false;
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
    if (!outermost_) {
        finished_ = true;
        --connection_->transactionDepth;
        return;
    }
    if (connection_->rollbackOnly) {
        rollback();
        throw Error(GeneralFailure, "Tallennus peruttiin, koska osa siitä epäonnistui");
    }
    finished_ = true;
    --connection_->transactionDepth;
    try {
        connection_->execute("COMMIT");
    } catch (...) {
        try {
            connection_->execute("ROLLBACK");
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
    if (outermost_)
        connection_->execute("ROLLBACK");
    else
        connection_->rollbackOnly = true;
}

} // namespace platform::db
