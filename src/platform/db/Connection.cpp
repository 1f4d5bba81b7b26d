#include "platform/db/Connection.h"

#include "platform/db/Error.h"

#include <sqlite3.h>

namespace platform::db {

Connection::Connection(sqlite3* handle, QString path) : handle_(handle), path_(std::move(path))
{
}

Connection::~Connection()
{
    sqlite3_close_v2(handle_);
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
