/*
 * Copies an entity's rows between two SQLite connections with one prepared SELECT and one prepared
 * INSERT kept for the object's life. select() binds an ID and stops on its first row; append()
 * writes that row and steps through the rest, so each append() needs a successful select() of its
 * own. Both sides use the same field positions: column i of the SELECT is bound to parameter i + 1
 * of the INSERT. Values are handed over as bytes in SQLite's own memory where they already fit,
 * and re-cut as text where they do not.
 */
#include "platform/mapcad/EntityTransfer.h"

#include "platform/db/Connection.h"
#include "platform/mapcad/MapFormat.h"

#include <QByteArray>
#include <sqlite3.h>

namespace platform::mapcad {

namespace {

using namespace record;
constexpr int Fields = 12;

sqlite3_stmt* prepare(platform::db::Connection& connection, const QByteArray& sql)
{
    sqlite3_stmt* statement = nullptr;
    const int rc = sqlite3_prepare_v2(connection.handle(), sql.constData(), int(sql.size()), &statement, nullptr);
    // Finalizing a null statement does nothing, so this holds whether or not a statement was made
    // before the failure.
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        connection.fail(rc);
    }
    return statement;
}

QByteArray insertSql()
{
    QByteArray columns;
    QByteArray values;
    for (int i = 0; i < Fields; ++i) {
        const QByteArray separator = i == 0 ? "" : ", ";
        columns += separator + fieldNames()[i].toLatin1();
        values += separator + "?" + QByteArray::number(i + 1);
    }
    return "INSERT INTO RECORDS (" + columns + ") VALUES (" + values + ")";
}

// The stored text cut to the width and without trailing blanks, as the map's
// writer stores a field; most fields are already so and are passed on as they are.
bool fits(QByteArrayView bytes, int width)
{
    // A text of no more bytes than the width has no more characters either.
    return bytes.size() <= width && (bytes.isEmpty() || bytes.back() != ' ');
}

// Decodes before cutting, since the width counts characters and a cut among bytes could split one.
// Trimming comes last because the cut can expose a blank: "AB CD" at width 3 gives "AB " and then
// "AB".
QByteArray cut(QByteArrayView bytes, int width)
{
    QString text = QString::fromUtf8(bytes).left(width);
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    text.truncate(end);
    return text.toUtf8();
}

} // namespace

EntityTransfer::EntityTransfer(std::shared_ptr<platform::db::Connection> from,
                               std::shared_ptr<platform::db::Connection> to, int textWidth)
    : from_(std::move(from)), to_(std::move(to))
{
    // The columns must stand in the order of fieldNames(), because insertSql() names its columns
    // from there and append() pairs the two by position.
    select_ = prepare(*from_, "SELECT SECTION, ID, LAYER, DESCR, TEXT, VX1, VY1, VX2, VY2, RAD, ECOLOR, ELINE "
                              "FROM RECORDS WHERE ID = ?1 AND SECTION IN ('E', 'P') AND DELETED = 0 ORDER BY HANDLE");
    try {
        insert_ = prepare(*to_, insertSql());
    } catch (...) {
        // A constructor that throws gets no destructor call, so the first statement has to be
        // released here.
        sqlite3_finalize(select_);
        throw;
    }
    for (int i = 0; i < Fields; ++i)
        widths_[std::size_t(i)] = fieldWidthAt(i, textWidth);
}

EntityTransfer::~EntityTransfer()
{
    sqlite3_finalize(select_);
    sqlite3_finalize(insert_);
}

bool EntityTransfer::step(sqlite3_stmt* statement, platform::db::Connection& connection)
{
    connection.checkTransaction();
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        connection.fail(rc);
    return false;
}

bool EntityTransfer::select(const QString& id)
{
    // SQLite refuses to bind to a statement that has been stepped and not reset. The ID is bound
    // as a copy, since `bytes` is gone by the time append() steps on.
    sqlite3_reset(select_);
    const QByteArray bytes = id.toUtf8();
    if (const int rc = sqlite3_bind_text(select_, 1, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        rc != SQLITE_OK)
        from_->fail(rc);
    found_ = step(select_, *from_) && field(Section) == "E";
    return found_;
}

QByteArrayView EntityTransfer::field(int index) const
{
    // The text first: reading it may convert the value, and the length is then the text's.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, index));
    // The view points into the current row of select_ and is void once that statement is stepped
    // or reset.
    return QByteArrayView(text, sqlite3_column_bytes(select_, index));
}

qint64 EntityTransfer::append(const QString* descr, const QString* text)
{
    qint64 last = 0;
    bool entity = true;
    for (bool more = found_; more; more = step(select_, *from_)) {
        sqlite3_reset(insert_);
        for (int i = 0; i < Fields; ++i) {
            // The replacements apply to the first row alone, the entity's own; the vertices after
            // it keep their stored DESCR and TEXT.
            const QString* instead = !entity ? nullptr : i == Descr ? descr : i == Text ? text : nullptr;
            const QByteArrayView stored = field(i);
            const int width = widths_[std::size_t(i)];
            int rc = SQLITE_OK;
            if (!instead && fits(stored, width)) {
                // The text stays where the engine keeps it until the next row is read.
                rc = sqlite3_bind_text(insert_, i + 1, stored.data() ? stored.data() : "", int(stored.size()),
                                       SQLITE_STATIC);
            } else {
                const QByteArray bytes = instead ? cut(instead->toUtf8(), width) : cut(stored, width);
                rc = sqlite3_bind_text(insert_, i + 1, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            }
            if (rc != SQLITE_OK)
                to_->fail(rc);
        }
        step(insert_, *to_);
        last = sqlite3_last_insert_rowid(to_->handle());
        entity = false;
    }
    // The rows are used up: another append() without a new select() writes nothing and returns 0.
    found_ = false;
    sqlite3_reset(insert_);
    // The last row's bindings may still point into select_'s memory, so they are dropped before
    // that statement is reset.
    sqlite3_clear_bindings(insert_);
    sqlite3_reset(select_);
    return last;
}

} // namespace platform::mapcad
