/*
 * Runs one prepared SELECT over RECORDS and hands out its rows in place. Bind the values first,
 * then call next() before reading each row; handle() and field() read the row the statement stands
 * on. The statement is never reset, so an object serves one pass.
 */
#include "platform/mapcad/RecordRows.h"

#include "platform/db/Connection.h"

#include <QByteArray>
#include <sqlite3.h>

namespace platform::mapcad {

RecordRows::RecordRows(std::shared_ptr<platform::db::Connection> connection, const char* where)
    : connection_(std::move(connection))
{
    const QByteArray sql =
        QByteArray("SELECT HANDLE, SECTION, ID, LAYER, DESCR, TEXT, VX1, VY1, VX2, VY2, RAD, ECOLOR, ELINE "
                   "FROM RECORDS WHERE ") +
        where;
    // On an error SQLite leaves the statement null, so a throw from here, which skips the
    // destructor, leaks nothing.
    const int rc = sqlite3_prepare_v2(connection_->handle(), sql.constData(), int(sql.size()), &statement_, nullptr);
    if (rc != SQLITE_OK)
        connection_->fail(rc);
}

RecordRows::~RecordRows()
{
    // Runs before the members are destroyed, so the connection is still held while the statement
    // ends.
    sqlite3_finalize(statement_);
}

RecordRows& RecordRows::bind(int position, qint64 value)
{
    // Positions count from 1, as SQLite numbers its parameters.
    if (const int rc = sqlite3_bind_int64(statement_, position, value); rc != SQLITE_OK)
        connection_->fail(rc);
    return *this;
}

RecordRows& RecordRows::bind(int position, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // SQLite takes its own copy, since the UTF-8 bytes end with this call.
    if (const int rc = sqlite3_bind_text(statement_, position, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        rc != SQLITE_OK)
        connection_->fail(rc);
    return *this;
}

bool RecordRows::next()
{
    connection_->checkTransaction();
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        connection_->fail(rc);
    return false;
}

qint64 RecordRows::handle() const
{
    return sqlite3_column_int64(statement_, 0);
}

QByteArrayView RecordRows::field(int index) const
{
    // The text first: reading it may convert the value, and the length is then the text's.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index + 1));
    // Column 0 is HANDLE, hence the shift by one: index 0 is SECTION, 11 is ELINE.
    return QByteArrayView(text, sqlite3_column_bytes(statement_, index + 1));
}

} // namespace platform::mapcad
