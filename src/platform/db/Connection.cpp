/*
 * Runs SQL on one engine handle and keeps the state around it: reusable statements, row keys past
 * 32 bits, transactions the engine rolled back, and the pinned file's last known condition. The
 * engine's hooks record what happened while a statement runs; executeUnchecked and fail look at
 * that afterwards, first at an ended transaction, then at the keys, then at the engine's own
 * error. An error that cost the open transaction is kept, and execute refuses further SQL until
 * the outermost guard leaves.
 */
#include "platform/db/Connection.h"

#include "platform/db/Error.h"
#include "platform/db/PendingFile.h"
#include "platform/db/PreparedStatement.h"

#include <limits>
#include <sqlite3.h>

namespace platform::db {

Connection::Connection(sqlite3* handle, QString path) : handle_(handle), path_(std::move(path))
{
    // Every write ends in a commit, or a rollback that may put pages back; a
    // transaction that gave a row a key past 32 bits never commits.
    sqlite3_commit_hook(
        handle_,
        [](void* self) {
            auto* connection = static_cast<Connection*>(self);
            connection->ended_ = true;
            // Returning 1 makes the engine roll back instead, so the rollback hook runs next and
            // finds this flag set.
            connection->refusingCommit_ = connection->pastRange_.has_value();
            return connection->refusingCommit_ ? 1 : 0;
        },
        this);
    sqlite3_rollback_hook(
        handle_,
        [](void* self) {
            auto* connection = static_cast<Connection*>(self);
            connection->ended_ = true;
            // A plain rollback removes the row, so its key is forgotten silently; after a refused
            // commit the key moves to refused_ for checkKeys to report.
            if (connection->refusingCommit_)
                connection->refused_ = connection->pastRange_;
            connection->refusingCommit_ = false;
            connection->pastRange_.reset();
        },
        this);
    sqlite3_update_hook(
        handle_,
        [](void* self, int operation, const char*, const char* table, sqlite3_int64 rowid) {
            // A row added: its key is the one the program gives, or the engine's counter.
            if (operation == SQLITE_INSERT &&
                (rowid > std::numeric_limits<qint32>::max() || rowid < std::numeric_limits<qint32>::min())) {
                auto* connection = static_cast<Connection*>(self);
                // The first such row is the one reported; upwards, 2147483648 is the first key
                // refused.
                if (!connection->pastRange_)
                    connection->pastRange_ = KeyPastRange{QString::fromUtf8(table), rowid};
            }
        },
        this);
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
    // Taking removes the statement from the pool, so a nested use of the same SQL compiles its
    // own.
    if (PreparedStatement* kept = idle_.take(sql))
        return std::unique_ptr<PreparedStatement>(kept);
    return std::make_unique<PreparedStatement>(handle_, sql);
}

void Connection::giveBack(std::unique_ptr<PreparedStatement> statement)
{
    sqlite3_reset(statement->handle());
    sqlite3_clear_bindings(statement->handle());
    // With the pool full, or a twin already in it, the statement is destroyed on return.
    if (idle_.size() >= KeptStatements || idle_.contains(statement->sql()))
        return;
    // Copied first: the order of evaluating arguments is open, and release() empties the pointer.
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

void Connection::checkKeys()
{
    // A refused commit has already been undone, so it is told once; pastRange_ stays set while its
    // transaction is open, and each later check throws again.
    if (refused_) {
        const KeyPastRange key = *refused_;
        refused_.reset();
        failKey(key);
    }
    if (pastRange_)
        failKey(*pastRange_);
}

void Connection::failKey(const KeyPastRange& key)
{
    // The column the row's key is, when the table names one.
    QString column = "rowid";
    sqlite3_stmt* info = nullptr;
    if (sqlite3_prepare_v2(handle_, "SELECT name FROM pragma_table_info(?1) WHERE pk = 1", -1, &info, nullptr) ==
        SQLITE_OK) {
        const QByteArray table = key.table.toUtf8();
        sqlite3_bind_text(info, 1, table.constData(), int(table.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(info) == SQLITE_ROW)
            column = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info, 0)));
    }
    sqlite3_finalize(info);
    throw Error(Overflow, QString("Taulun %1 sarakkeeseen %2 tulisi avain %3, joka ei mahdu ohjelman lukualueelle")
                              .arg(key.table, column)
                              .arg(key.key))
        .withFile(PendingFile::targetOf(path_));
}

void Connection::noteEnded()
{
    // The commit hook fires before the commit is finished, so the file's state is noted only here,
    // once autocommit is back.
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
    // Comes before rc, since a refused commit would otherwise surface as a bare constraint error;
    // checkKeys throws here, so the message is freed first.
    if (refused_ || pastRange_) {
        sqlite3_free(message);
        checkKeys();
    }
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
    checkKeys();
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
    // Autocommit within a guard's scope means the transaction is gone, so the depth may be raised
    // only after BEGIN has succeeded.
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
    // A failure that undid just its own statement leaves autocommit off and is not a loss; the
    // first cause is kept.
    if (transactionDepth_ > 0 && !lost_ && sqlite3_get_autocommit(handle_))
        lost_ = cause;
}

} // namespace platform::db
