#include "platform/db/Connection.h"

#include "platform/db/Error.h"
#include "platform/db/PendingFile.h"
#include "platform/db/PreparedStatement.h"

#include <sqlite3.h>

namespace platform::db {

Connection::Connection(sqlite3* handle, QString path) : handle_(handle), path_(std::move(path))
{
    // Every write ends in a commit, or a rollback that may put pages back.
    sqlite3_commit_hook(
        handle_,
        [](void* connection) {
            static_cast<Connection*>(connection)->ended_ = true;
            return 0;
        },
        this);
    sqlite3_rollback_hook(
        handle_, [](void* connection) { static_cast<Connection*>(connection)->ended_ = true; }, this);
}

namespace {

// Statements kept per file: the program runs a few hundred different ones.
constexpr qsizetype KeptStatements = 200;

} // namespace

Connection::~Connection()
{
    qDeleteAll(idle_);
    sqlite3_close_v2(handle_);
}

std::unique_ptr<PreparedStatement> Connection::takeStatement(const QString& sql)
{
    if (PreparedStatement* kept = idle_.take(sql))
        return std::unique_ptr<PreparedStatement>(kept);
    return std::make_unique<PreparedStatement>(handle_, sql);
}

void Connection::giveBack(std::unique_ptr<PreparedStatement> statement)
{
    sqlite3_reset(statement->handle());
    sqlite3_clear_bindings(statement->handle());
    if (idle_.size() >= KeptStatements || idle_.contains(statement->sql()))
        return;
    const QString sql = statement->sql();
    idle_.insert(sql, statement.release());
}

void Connection::execute(const QString& sql)
{
    checkTransaction();
    if (transactionDepth_ == 0)
        checkPinned();
    executeUnchecked(sql);
}

void Connection::checkPinned()
{
    if (sqlite3_get_autocommit(handle_))
        PinnedFile::checkWatched(path_, pin_);
}

void Connection::noteEnded()
{
    if (!ended_ || !sqlite3_get_autocommit(handle_))
        return;
    ended_ = false;
    PinnedFile::noteOwnWrite(path_, pin_);
}

void Connection::executeUnchecked(const QString& sql)
{
    char* message = nullptr;
    const int rc = sqlite3_exec(handle_, sql.toUtf8().constData(), nullptr, nullptr, &message);
    noteEnded();
    if (rc != SQLITE_OK) {
        const QString text = QString::fromUtf8(message ? message : sqlite3_errmsg(handle_));
        sqlite3_free(message);
        const Error error = Error::fromSqlite(rc, text).withFile(PendingFile::targetOf(path_));
        noteLoss(error);
        throw error;
    }
}

void Connection::fail(int rc)
{
    noteEnded();
    const Error error =
        Error::fromSqlite(rc, QString::fromUtf8(sqlite3_errmsg(handle_))).withFile(PendingFile::targetOf(path_));
    noteLoss(error);
    throw error;
}

void Connection::leaveTransaction()
{
    if (--transactionDepth_ == 0)
        lost_.reset();
}

bool Connection::transactionLost()
{
    if (transactionDepth_ == 0)
        return false;
    // Also a loss no failing statement of ours reported: the engine is the one to ask.
    if (!lost_ && sqlite3_get_autocommit(handle_))
        lost_ = Error(DiskIo, "Tietokanta perui keskeneräisen tallennuksen").withFile(PendingFile::targetOf(path_));
    return lost_.has_value();
}

void Connection::checkTransaction()
{
    if (transactionLost())
        throw Error(lost_->number(), "Tallennus peruttiin kokonaan virheen vuoksi: " + lost_->description())
            .withFile(lost_->file());
}

void Connection::noteLoss(const Error& cause)
{
    if (transactionDepth_ > 0 && !lost_ && sqlite3_get_autocommit(handle_))
        lost_ = cause;
}

} // namespace platform::db
