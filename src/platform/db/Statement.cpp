/*
 * Runs one SQL statement on a connection: values are bound to its parameters, next steps through
 * the rows, and getters read the columns of the current row. The compiled statement is borrowed
 * from the connection and given back when the object is destroyed or assigned over. hasRow_ ties
 * the parts together: next sets it, while reset and the end of the rows clear it, and reading a
 * value without a row throws NoCurrentRecord. Getters by name work out the position and share the
 * checks of those by position. Where a getter converts to a fixed type, a null throws
 * InvalidUseOfNull unless its "Or" form supplies a substitute.
 */
#include "platform/db/Statement.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/PreparedStatement.h"

#include <QDate>
#include <cmath>
#include <cstring>
#include <limits>
#include <sqlite3.h>
#include <utility>

namespace platform::db {

// Each initializer uses the member before it, and members are initialized in the order of their
// declaration: connection_ must be declared before prepared_, and prepared_ before handle_.
Statement::Statement(std::shared_ptr<Connection> connection, const QString& sql)
    : connection_(std::move(connection)), prepared_(connection_->takeStatement(sql)), handle_(prepared_->handle())
{
}

Statement::~Statement()
{
    // A moved-from object has no prepared_ left, so the statement goes back once only.
    if (prepared_)
        connection_->giveBack(std::move(prepared_));
}

Statement::Statement(Statement&& other) noexcept = default;

Statement& Statement::operator=(Statement&& other) noexcept
{
    if (this != &other) {
        // This has to come before connection_ is replaced: the old statement belongs to the
        // connection it was taken from.
        if (prepared_)
            connection_->giveBack(std::move(prepared_));
        connection_ = std::move(other.connection_);
        prepared_ = std::move(other.prepared_);
        handle_ = std::exchange(other.handle_, nullptr);
        hasRow_ = other.hasRow_;
        lastTexts_ = std::move(other.lastTexts_);
    }
    return *this;
}

Statement& Statement::bind(int position, const QVariant& value)
{
    int rc = SQLITE_OK;
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(handle(), position);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
            // True is stored as -1. The boolean getters take anything but 0 as true, so rows
            // holding 1 read the same.
            rc = sqlite3_bind_int(handle(), position, value.toBool() ? -1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            rc = sqlite3_bind_int64(handle(), position, value.toLongLong());
            break;
        case QMetaType::Float:
        case QMetaType::Double:
            rc = sqlite3_bind_double(handle(), position, value.toDouble());
            break;
        case QMetaType::QDate: {
            // Dates are stored as text such as 2024-03-05, whose alphabetical order is also the
            // order of time.
            const QByteArray iso = value.toDate().toString(Qt::ISODate).toUtf8();
            // SQLITE_TRANSIENT makes the engine copy the bytes at once; the local array is gone
            // before the statement runs.
            rc = sqlite3_bind_text(handle(), position, iso.constData(), int(iso.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob(handle(), position, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QString:
            // Reads the string in place inside the variant. bindText checks its own result code,
            // hence the direct return.
            return bindText(position, *static_cast<const QString*>(value.constData()));
        default: {
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text(handle(), position, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            break;
        }
        }
    }
    if (rc != SQLITE_OK)
        connection_->fail(rc);
    return *this;
}

Statement& Statement::bind(const QString& name, const QVariant& value)
{
    // The name must carry its prefix as in the SQL, for instance ":id". Parameters count from 1,
    // so 0 means that there is none of that name.
    const int position = sqlite3_bind_parameter_index(handle(), name.toUtf8().constData());
    if (position == 0)
        throw Error(GeneralFailure, QString("Parametria '%1' ei ole lauseessa").arg(name));
    return bind(position, value);
}

Statement& Statement::bindText(int position, const QString& text)
{
    int rc = SQLITE_OK;
    // The new rows of a plan bind many empty texts: those need no copy.
    if (text.isEmpty()) {
        // The literal outlives any statement, which is what SQLITE_STATIC demands. A null QString
        // is empty as well, so here it is bound as empty text and not as NULL.
        rc = sqlite3_bind_text(handle(), position, "", 0, SQLITE_STATIC);
    } else {
        const QByteArray utf8 = text.toUtf8();
        rc = sqlite3_bind_text(handle(), position, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK)
        connection_->fail(rc);
    return *this;
}

Statement& Statement::bindInteger(int position, qint64 value)
{
    if (const int rc = sqlite3_bind_int64(handle(), position, value); rc != SQLITE_OK)
        connection_->fail(rc);
    return *this;
}

Statement& Statement::bindReal(int position, double value)
{
    if (const int rc = sqlite3_bind_double(handle(), position, value); rc != SQLITE_OK)
        connection_->fail(rc);
    return *this;
}

Statement& Statement::bindKeptText(int position, const char* utf8, int size)
{
    // The engine keeps the pointer and copies nothing: the caller must leave the bytes in place
    // and unchanged until the parameter is bound anew or cleared, or the statement is finalized.
    // The size is in bytes, not characters.
    const int rc = sqlite3_bind_text(handle(), position, utf8, size, SQLITE_STATIC);
    if (rc != SQLITE_OK)
        connection_->fail(rc);
    return *this;
}

Statement& Statement::bindFrom(int position, const Statement& source, int sourcePosition)
{
    if (!source.hasRow_)
        throw Error(NoCurrentRecord, "Nykyistä tietuetta ei ole");
    // The value passes over with its storage type intact, without a detour through QVariant. Mind
    // the two ways of counting: parameters start at 1, the source's columns at 0.
    const int rc = sqlite3_bind_value(handle(), position, sqlite3_column_value(source.handle(), sourcePosition));
    if (rc != SQLITE_OK)
        connection_->fail(rc);
    return *this;
}

bool Statement::next()
{
    connection_->checkTransaction();
    // A write outside a transaction goes only into the file that was opened;
    // reads meet the check at the open of each routine.
    if (!hasRow_ && connection_->transactionDepth() == 0 && !sqlite3_stmt_readonly(handle()))
        connection_->checkPinned();
    const int rc = sqlite3_step(handle());
    if (rc == SQLITE_ROW) {
        // The engine recompiles, when it must, as a run starts. Checking at the first row is
        // therefore enough, and it comes before any getter looks up a name in that row.
        if (!hasRow_)
            prepared_->followRecompile();
        return hasRow_ = true;
    }
    // Cleared before a failure is thrown, so the getters refuse to read after a failed step as
    // they do after the last row.
    hasRow_ = false;
    if (rc != SQLITE_DONE)
        connection_->fail(rc);
    // These two are reached only when the statement has run to its end; one left after some of its
    // rows does not get here.
    connection_->noteEnded();
    connection_->checkKeys();
    return false;
}

void Statement::execute()
{
    // Rows that come are passed over; stepping on to the end lets next do its closing work.
    while (next()) {
    }
}

void Statement::reset()
{
    sqlite3_reset(handle());
    // sqlite3_reset alone keeps the old bindings. Once they are cleared, a parameter not bound
    // again is NULL in the next run instead of holding the last run's value.
    sqlite3_clear_bindings(handle());
    hasRow_ = false;
}

int Statement::columnCount() const
{
    return sqlite3_column_count(handle());
}

QString Statement::columnName(int index) const
{
    return QString::fromUtf8(sqlite3_column_name(handle(), index));
}

bool Statement::hasColumn(const QString& name) const
{
    return prepared_->position(name) >= 0;
}

int Statement::position(const QString& column) const
{
    return prepared_->position(column);
}

const QList<int>* Statement::knownPositions(const void* key) const
{
    return prepared_->positionsOf(key);
}

const QList<int>& Statement::rememberPositions(const void* key, const QStringList& names) const
{
    return prepared_->rememberPositions(key, names);
}

namespace {

[[noreturn]] void noColumn(const QString& column)
{
    throw Error(ColumnNotFound, QString("Saraketta '%1' ei löydy").arg(column));
}

} // namespace

int Statement::index(const QString& column) const
{
    return checkedAt(prepared_->position(column), column);
}

// Turns a looked-up position into one fit for reading. The missing row is reported before the
// missing column, so a read before next gives NoCurrentRecord even for a wrong name.
int Statement::checkedAt(int position, const QString& column) const
{
    if (!hasRow_)
        throw Error(NoCurrentRecord, "Nykyistä tietuetta ei ole");
    if (position < 0)
        noColumn(column);
    return position;
}

// The common gate of the typed getters: row, column and null are checked here, once. The value
// returned belongs to the engine and holds only until the next step or reset.
sqlite3_value* Statement::nonNullValueAt(int position, const QString& column) const
{
    if (!hasRow_)
        throw Error(NoCurrentRecord, "Nykyistä tietuetta ei ole");
    if (position < 0)
        noColumn(column);
    sqlite3_value* value = sqlite3_column_value(handle(), position);
    if (sqlite3_value_type(value) == SQLITE_NULL)
        throw Error(InvalidUseOfNull, QString("Sarakkeessa '%1' ei ole arvoa (Null)").arg(column));
    return value;
}

int Statement::nonNullTypeAt(int position, const QString& column) const
{
    return sqlite3_value_type(nonNullValueAt(position, column));
}

bool Statement::isNull(const QString& column) const
{
    return sqlite3_column_type(handle(), index(column)) == SQLITE_NULL;
}

bool Statement::isNullAt(int position) const
{
    if (!hasRow_)
        throw Error(NoCurrentRecord, "Nykyistä tietuetta ei ole");
    return sqlite3_column_type(handle(), position) == SQLITE_NULL;
}

Statement::Storage Statement::storageAt(int position) const
{
    if (!hasRow_)
        throw Error(NoCurrentRecord, "Nykyistä tietuetta ei ole");
    switch (sqlite3_column_type(handle(), position)) {
    case SQLITE_INTEGER:
        return Storage::Integer;
    case SQLITE_FLOAT:
        return Storage::Real;
    case SQLITE_TEXT:
        return Storage::Text;
    case SQLITE_BLOB:
        return Storage::Blob;
    default:
        return Storage::Null;
    }
}

QByteArrayView Statement::utf8At(int position) const
{
    if (!hasRow_)
        throw Error(NoCurrentRecord, "Nykyistä tietuetta ei ole");
    // The text is asked for before its size, because the call may convert the value to UTF-8 and
    // the size must be that of the converted form. The view points into the engine's memory and
    // ends with the row; a null column gives an empty view.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle(), position));
    return {text, sqlite3_column_bytes(handle(), position)};
}

int Statement::bytesAt(int position) const
{
    if (!hasRow_)
        throw Error(NoCurrentRecord, "Nykyistä tietuetta ei ole");
    // A number is measured as its text: 1250 gives 4. A null gives 0.
    return sqlite3_column_bytes(handle(), position);
}

QVariant Statement::value(const QString& column) const
{
    return valueAt(index(column));
}

QVariant Statement::valueAt(int i) const
{
    if (!hasRow_)
        throw Error(NoCurrentRecord, "Nykyistä tietuetta ei ole");
    switch (sqlite3_column_type(handle(), i)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        // Integers come back as 64-bit whatever type was bound: a true bound as Bool returns as
        // the number -1.
        return QVariant(qlonglong(sqlite3_column_int64(handle(), i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(handle(), i));
    case SQLITE_BLOB:
        return QVariant(
            QByteArray(static_cast<const char*>(sqlite3_column_blob(handle(), i)), sqlite3_column_bytes(handle(), i)));
    default:
        // The length is passed along, so a zero character inside the text does not cut it short.
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(handle(), i)),
                                          sqlite3_column_bytes(handle(), i)));
    }
}

QString Statement::text(const QString& column) const
{
    return textAt(prepared_->position(column), column);
}

// Keeps the last text of each column, so that a value repeated from row to row is decoded once:
// for "abc", "abc", "abd" the second row reuses the QString and the third decodes anew. The
// pointer is for immediate use, as a later call may overwrite the entry or move it when lastTexts_
// grows. It is null when the engine gives no text.
Statement::LastText* Statement::currentText(int position, const QString& column) const
{
    const int i = position;
    sqlite3_value* value = nonNullValueAt(position, column);
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
    const auto size = std::size_t(sqlite3_value_bytes(value));
    if (!bytes)
        return nullptr;
    // Grows only as far as the highest column read as text; columns passed over stay as empty
    // optionals.
    if (std::size_t(i) >= lastTexts_.size())
        lastTexts_.resize(std::size_t(i) + 1);
    std::optional<LastText>& last = lastTexts_[std::size_t(i)];
    // The sizes are compared first, so memcmp stays within both buffers.
    if (last && last->bytes.size() == size && std::memcmp(last->bytes.data(), bytes, size) == 0)
        return &*last;
    if (!last)
        last.emplace();
    last->bytes.assign(bytes, size);
    last->text = QString::fromUtf8(bytes, qsizetype(size));
    last->fixed = QString();
    // Marks the padded form as out of date, so that fixedTextAt makes it again from the new text.
    last->fixedWidth = -1;
    return &*last;
}

QString Statement::textAt(int position, const QString& column) const
{
    const LastText* last = currentText(position, column);
    return last ? last->text : QString();
}

QString Statement::textOrAt(int position, const QString& column, const QString& ifNull) const
{
    // Checked before the null test: a substitute stands in for a null only, while a missing row or
    // column still throws.
    const int i = checkedAt(position, column);
    return isNullAt(i) ? ifNull : textAt(i, column);
}

QString Statement::fixedTextAt(int position, const QString& column, int width) const
{
    LastText* last = currentText(position, column);
    if (!last)
        return QString().leftJustified(width, u' ', true);
    if (last->fixedWidth != width) {
        // Pads with spaces or cuts to exactly the width: at 5, "ab" gets three spaces and
        // "abcdefg" becomes "abcde". The result is kept until the text or the width changes.
        last->fixed = last->text.leftJustified(width, u' ', true);
        last->fixedWidth = width;
    }
    return last->fixed;
}

QString Statement::textOr(const QString& column, const QString& ifNull) const
{
    return textOrAt(prepared_->position(column), column, ifNull);
}

namespace {

[[noreturn]] void overflow(const QString& column)
{
    throw Error(Overflow, QString("Ylivuoto: sarakkeen '%1' arvo ei mahdu kenttäänsä").arg(column));
}

template <class Integer> Integer narrowed(qint64 value, const QString& column)
{
    // Compared while still 64 bits wide, since the cast alone would wrap: for qint16, 32767 passes
    // and 32768 throws, where a cast would give -32768.
    if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max())
        overflow(column);
    return Integer(value);
}

} // namespace

qint64 Statement::integer(const QString& column) const
{
    return integerAt(prepared_->position(column), column);
}

qint64 Statement::integerAt(int position, const QString& column) const
{
    sqlite3_value* stored = nonNullValueAt(position, column);
    if (sqlite3_value_type(stored) == SQLITE_FLOAT) {
        // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
        const double value = std::round(sqlite3_value_double(stored));
        // 2^63 is the first double past the range; the comparison is exact.
        if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0))
            overflow(column);
        return qint64(value);
    }
    // Text in the column takes the engine's own conversion, which reads the number it begins with:
    // "12 kpl" gives 12, and text without one gives 0.
    return sqlite3_value_int64(stored);
}

qint64 Statement::integerOr(const QString& column, qint64 ifNull) const
{
    // index throws for a missing row or column before the null test, and the position it finds
    // serves both calls below, so the name is looked up once.
    const int i = index(column);
    return isNullAt(i) ? ifNull : integerAt(i, column);
}

qint32 Statement::int32(const QString& column) const
{
    return int32At(prepared_->position(column), column);
}

qint32 Statement::int32At(int position, const QString& column) const
{
    return narrowed<qint32>(integerAt(position, column), column);
}

qint32 Statement::int32Or(const QString& column, qint32 ifNull) const
{
    const int i = index(column);
    return isNullAt(i) ? ifNull : int32At(i, column);
}

qint16 Statement::int16(const QString& column) const
{
    return int16At(prepared_->position(column), column);
}

qint16 Statement::int16At(int position, const QString& column) const
{
    // Rounding comes before the range check: a stored 32767.4 becomes 32767 and fits, while
    // 32767.5 becomes 32768 and overflows.
    return narrowed<qint16>(integerAt(position, column), column);
}

qint16 Statement::int16Or(const QString& column, qint16 ifNull) const
{
    const int i = index(column);
    return isNullAt(i) ? ifNull : int16At(i, column);
}

float Statement::single(const QString& column) const
{
    return singleAt(prepared_->position(column), column);
}

float Statement::singleAt(int position, const QString& column) const
{
    const double value = realAt(position, column);
    // Infinity fails this test as well as a finite value too large, such as 1e39. Values within
    // the range may still lose digits in the cast.
    if (std::isnan(value) || std::fabs(value) > std::numeric_limits<float>::max())
        overflow(column);
    return float(value);
}

float Statement::singleOr(const QString& column, float ifNull) const
{
    const int i = index(column);
    return isNullAt(i) ? ifNull : singleAt(i, column);
}

double Statement::real(const QString& column) const
{
    return realAt(prepared_->position(column), column);
}

double Statement::realAt(int position, const QString& column) const
{
    // A stored integer is converted by the engine, exactly up to 2^53; beyond that, neighbouring
    // integers can give the same double.
    return sqlite3_value_double(nonNullValueAt(position, column));
}

double Statement::realOr(const QString& column, double ifNull) const
{
    const int i = index(column);
    return isNullAt(i) ? ifNull : realAt(i, column);
}

bool Statement::boolean(const QString& column) const
{
    return integer(column) != 0;
}

bool Statement::booleanAt(int position, const QString& column) const
{
    // The test follows integerAt's rounding, so a stored real of 0.4 counts as false and 0.5 as
    // true.
    return integerAt(position, column) != 0;
}

bool Statement::booleanOr(const QString& column, bool ifNull) const
{
    const int i = index(column);
    return isNullAt(i) ? ifNull : booleanAt(i, column);
}

} // namespace platform::db
