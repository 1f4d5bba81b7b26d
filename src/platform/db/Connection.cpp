#include "platform/db/Connection.h"

#include "platform/db/Error.h"
#include "platform/db/PreparedStatement.h"

#include <sqlite3.h>

namespace platform::db {

Connection::Connection(sqlite3* handle, QString path) : handle_(handle), path_(std::move(path))
{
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
    char* message = nullptr;
    const int rc = sqlite3_exec(handle_, sql.toUtf8().constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        const QString text = QString::fromUtf8(message ? message : sqlite3_errmsg(handle_));
        sqlite3_free(message);
        throw Error::fromSqlite(rc, text);
    }
}

void Connection::fail(int rc) const
{
    throw Error::fromSqlite(rc, QString::fromUtf8(sqlite3_errmsg(handle_)));
}

} // namespace platform::db
