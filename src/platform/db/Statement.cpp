#include "platform/db/Statement.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"

#include <QDate>
#include <cmath>
#include <limits>
#include <sqlite3.h>

namespace platform::db {

Statement::Statement(std::shared_ptr<Connection> connection, const QString& sql) : connection_(std::move(connection))
{
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(connection_->handle(), text.constData(), int(text.size()), &statement_, nullptr);
    if (rc != SQLITE_OK)
        connection_->fail(rc);
    for (int i = 0; i < sqlite3_column_count(statement_); ++i)
        columns_.insert(QString::fromUtf8(sqlite3_column_name(statement_, i)).toLower(), i);
}

Statement::~Statement()
{
    sqlite3_finalize(statement_);
}

Statement::Statement(Statement&& other) noexcept
    : connection_(std::move(other.connection_)), statement_(other.statement_), columns_(std::move(other.columns_)),
      hasRow_(other.hasRow_)
{
    other.statement_ = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept
{
    if (this != &other) {
        sqlite3_finalize(statement_);
        connection_ = std::move(other.connection_);
        statement_ = other.statement_;
        columns_ = std::move(other.columns_);
        hasRow_ = other.hasRow_;
        other.statement_ = nullptr;
    }
    return *this;
}

Statement& Statement::bind(int position, const QVariant& value)
{
    int rc = SQLITE_OK;
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(statement_, position);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
            rc = sqlite3_bind_int(statement_, position, value.toBool() ? -1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            rc = sqlite3_bind_int64(statement_, position, value.toLongLong());
            break;
        case QMetaType::Float:
        case QMetaType::Double:
            rc = sqlite3_bind_double(statement_, position, value.toDouble());
            break;
        case QMetaType::QDate: {
            const QByteArray iso = value.toDate().toString(Qt::ISODate).toUtf8();
            rc = sqlite3_bind_text(statement_, position, iso.constData(), int(iso.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob(statement_, position, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text(statement_, position, text.constData(), int(text.size()), SQLITE_TRANSIENT);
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
    const int position = sqlite3_bind_parameter_index(statement_, name.toUtf8().constData());
    if (position == 0)
        throw Error(GeneralFailure, QString("Parametria '%1' ei ole lauseessa").arg(name));
    return bind(position, value);
}

bool Statement::next()
{
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW)
        return hasRow_ = true;
    hasRow_ = false;
    if (rc != SQLITE_DONE)
        connection_->fail(rc);
    return false;
}

void Statement::execute()
{
    while (next()) {
    }
}

void Statement::reset()
{
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    hasRow_ = false;
}

int Statement::columnCount() const
{
    return sqlite3_column_count(statement_);
}

QString Statement::columnName(int index) const
{
    return QString::fromUtf8(sqlite3_column_name(statement_, index));
}

bool Statement::hasColumn(const QString& name) const
{
    return columns_.contains(name.toLower());
}

int Statement::index(const QString& column) const
{
    if (!hasRow_)
        throw Error(NoCurrentRecord, "Nykyistä tietuetta ei ole");
    const auto found = columns_.constFind(column.toLower());
    if (found == columns_.constEnd())
        throw Error(ColumnNotFound, QString("Saraketta '%1' ei löydy").arg(column));
    return *found;
}

int Statement::nonNullIndex(const QString& column) const
{
    const int i = index(column);
    if (sqlite3_column_type(statement_, i) == SQLITE_NULL)
        throw Error(InvalidUseOfNull, QString("Sarakkeessa '%1' ei ole arvoa (Null)").arg(column));
    return i;
}

bool Statement::isNull(const QString& column) const
{
    return sqlite3_column_type(statement_, index(column)) == SQLITE_NULL;
}

QVariant Statement::value(const QString& column) const
{
    const int i = index(column);
    switch (sqlite3_column_type(statement_, i)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(statement_, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement_, i));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(statement_, i)),
                                   sqlite3_column_bytes(statement_, i)));
    default:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement_, i)),
                                          sqlite3_column_bytes(statement_, i)));
    }
}

QString Statement::text(const QString& column) const
{
    const int i = nonNullIndex(column);
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement_, i)),
                             sqlite3_column_bytes(statement_, i));
}

QString Statement::textOr(const QString& column, const QString& ifNull) const
{
    return isNull(column) ? ifNull : text(column);
}

namespace {

[[noreturn]] void overflow(const QString& column)
{
    throw Error(Overflow, QString("Ylivuoto: sarakkeen '%1' arvo ei mahdu kenttäänsä").arg(column));
}

template <class Integer> Integer narrowed(qint64 value, const QString& column)
{
    if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max())
        overflow(column);
    return Integer(value);
}

} // namespace

qint64 Statement::integer(const QString& column) const
{
    const int i = nonNullIndex(column);
    if (sqlite3_column_type(statement_, i) == SQLITE_FLOAT) {
        const double value = std::round(sqlite3_column_double(statement_, i));
        // 2^63 is the first double past the range; the comparison is exact.
        if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0))
            overflow(column);
        return qint64(value);
    }
    return sqlite3_column_int64(statement_, i);
}

qint64 Statement::integerOr(const QString& column, qint64 ifNull) const
{
    return isNull(column) ? ifNull : integer(column);
}

qint32 Statement::int32(const QString& column) const
{
    return narrowed<qint32>(integer(column), column);
}

qint32 Statement::int32Or(const QString& column, qint32 ifNull) const
{
    return isNull(column) ? ifNull : int32(column);
}

qint16 Statement::int16(const QString& column) const
{
    return narrowed<qint16>(integer(column), column);
}

qint16 Statement::int16Or(const QString& column, qint16 ifNull) const
{
    return isNull(column) ? ifNull : int16(column);
}

float Statement::single(const QString& column) const
{
    const double value = real(column);
    if (std::isnan(value) || std::fabs(value) > std::numeric_limits<float>::max())
        overflow(column);
    return float(value);
}

float Statement::singleOr(const QString& column, float ifNull) const
{
    return isNull(column) ? ifNull : single(column);
}

double Statement::real(const QString& column) const
{
    return sqlite3_column_double(statement_, nonNullIndex(column));
}

double Statement::realOr(const QString& column, double ifNull) const
{
    return isNull(column) ? ifNull : real(column);
}

bool Statement::boolean(const QString& column) const
{
    return integer(column) != 0;
}

bool Statement::booleanOr(const QString& column, bool ifNull) const
{
    return isNull(column) ? ifNull : boolean(column);
}

} // namespace platform::db
