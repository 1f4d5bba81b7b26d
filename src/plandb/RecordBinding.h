#pragma once

#include "plandb/TableDescriptor.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"

#include <QList>
#include <QVariant>
#include <QVariantHash>
#include <array>
#include <charconv>
#include <system_error>
#include <variant>

namespace plandb {

// How a text member meets its column.
enum class TextRule {
    AsIs,  // written and read unchanged
    Cut,   // written cut to the column's width
    Fixed, // a fixed-width member: padded with blanks or cut to the width, both ways
};

// One column of a table bound to the record member that mirrors it. A table's
// bindings list its columns once: the descriptor, the reader and the writer
// all derive from them.
template <class Record> struct Field {
    using Member = std::variant<qint32 Record::*, qint16 Record::*, float Record::*, double Record::*,
                                QString Record::*, bool Record::*>;

    ColumnDescriptor column;
    Member member;
    TextRule rule = TextRule::AsIs;
    // Older files may lack the column or hold Null in it: read as 0, false or "".
    bool mayBeMissing = false;
};

namespace binding {

inline QString fitted(const QString& text, int width, TextRule rule)
{
    switch (rule) {
    case TextRule::Fixed:
        return text.leftJustified(width, u' ', true);
    case TextRule::Cut:
        return text.left(width);
    case TextRule::AsIs:
        break;
    }
    return text;
}

} // namespace binding

// A single as the shortest decimal that reads back as it: 0,6 is stored as 0.6,
// not as the single's 0.60000002384185791.
inline double storedSingle(float x)
{
    std::array<char, 32> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), x);
    double value = x;
    if (error == std::errc())
        std::from_chars(text.data(), end, value);
    return value;
}

// The statement's current row as its columns' values by name.
inline QVariantHash rowValues(const platform::db::Statement& statement)
{
    QVariantHash row;
    for (int c = 0; c < statement.columnCount(); ++c)
        row.insert(statement.columnName(c), statement.valueAt(c));
    return row;
}

// The values to write over a stored row, in the bindings' order: a single the
// row holds as the same single keeps the value stored (whatever digits an older
// program wrote for it), so that a figure nobody changed is never written back
// with other digits; a changed one is written as its shortest decimal. A Null
// that the record read as 0, false or an empty text (blanks in a fixed-width
// member) stays Null while the record still holds that.
template <class Record>
void keepStoredValues(const QList<Field<Record>>& fields, const Record& record, const QVariantHash& stored,
                      QVariantList& values)
{
    for (qsizetype i = 0; i < fields.size() && i < values.size(); ++i) {
        const bool storedNull = fields[i].mayBeMissing && stored.contains(fields[i].column.name) &&
                                stored.value(fields[i].column.name).isNull();
        const bool keptNull = std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, float>)
                    return false;
                else
                    return storedNull && record.*member == T{};
            },
            fields[i].member);
        if (keptNull) {
            values[i] = QVariant();
            continue;
        }
        if (const auto* text = std::get_if<QString Record::*>(&fields[i].member)) {
            const QString& name = fields[i].column.name;
            const QString& now = record.**text;
            const bool fixed = fields[i].rule == TextRule::Fixed;
            const bool empty = fixed ? now.trimmed().isEmpty() : now.isEmpty();
            if (fields[i].mayBeMissing && stored.contains(name) && stored.value(name).isNull() && empty) {
                values[i] = QVariant();
                continue;
            }
            // A fixed-width text the file holds within its width but without
            // its padding (as an older program left it) is the text the record
            // read padded: it stays as the file has it while the record holds that.
            const QVariant before = stored.value(name);
            if (fixed && !before.isNull() && before.typeId() == QMetaType::QString) {
                const QString beforeText = before.toString();
                const int width = fields[i].column.width;
                if (beforeText.size() <= width &&
                    values[i].toString() == binding::fitted(beforeText, width, TextRule::Fixed))
                    values[i] = before;
            }
            continue;
        }
        const auto* member = std::get_if<float Record::*>(&fields[i].member);
        if (!member)
            continue;
        const float now = record.**member;
        const QString& name = fields[i].column.name;
        const QVariant before = stored.value(name);
        if (before.isNull()) {
            const bool keptNull = stored.contains(name) && fields[i].mayBeMissing && now == 0;
            values[i] = keptNull ? QVariant() : QVariant(storedSingle(now));
            continue;
        }
        bool number = false;
        const double beforeValue = before.toDouble(&number);
        values[i] = number && float(beforeValue) == now ? before : QVariant(storedSingle(now));
    }
}

template <class Record> QVariantList valuesOf(const QList<Field<Record>>& fields, const Record& record);

// The record's values to write over the row of the key, in the bindings'
// order: what the row holds the same keeps its stored digits and Nulls (see
// keepStoredValues), the key last, ready for an update by the key.
template <class Record>
QVariantList valuesOverRow(const platform::db::Database& database, const QString& table,
                           const QList<Field<Record>>& fields, const QString& keyColumn, qint64 key,
                           const Record& record)
{
    QVariantHash stored;
    auto row = database.prepare("SELECT * FROM \"" + table + "\" WHERE \"" + keyColumn + "\" = ?1");
    row.bind(1, key);
    if (row.next())
        stored = rowValues(row);
    QVariantList values = valuesOf(fields, record);
    keepStoredValues(fields, record, stored, values);
    values << key;
    return values;
}

// The record's member values in the bindings' order, fitted to their columns; a
// single as its shortest decimal, so that the file holds 0.6 and not the
// single's 0.60000002384185791.
template <class Record> QVariantList valuesOf(const QList<Field<Record>>& fields, const Record& record)
{
    QVariantList values;
    values.reserve(fields.size());
    for (const Field<Record>& f : fields) {
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<T, QString>)
                    values << binding::fitted(record.*member, f.column.width, f.rule);
                else if constexpr (std::is_same_v<T, float>)
                    values << storedSingle(record.*member);
                else
                    values << QVariant::fromValue(record.*member);
            },
            f.member);
    }
    return values;
}

// Fills the record from the current row. A missing column or a Null is an error
// unless the binding allows it; members read before the error keep their values.
// The columns are looked up once per statement and bindings (the tables' own
// lists, which live as long as the program, so their address names them).
template <class Record>
void readFields(const platform::db::Statement& row, const QList<Field<Record>>& fields, Record& record)
{
    const QList<int>* known = row.knownPositions(&fields);
    if (!known) {
        QStringList names;
        names.reserve(fields.size());
        for (const Field<Record>& f : fields)
            names << f.column.name;
        known = &row.rememberPositions(&fields, names);
    }
    const QList<int>& at = *known;
    for (qsizetype k = 0; k < fields.size(); ++k) {
        const Field<Record>& f = fields[k];
        const QString& name = f.column.name;
        const int i = at[k];
        // Only a field that may be missing asks first; the others' readers refuse a Null themselves.
        const bool absent = f.mayBeMissing && (i < 0 || row.isNullAt(i));
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(record.*member)>;
                if (absent) {
                    if constexpr (std::is_same_v<T, QString>)
                        record.*member = binding::fitted(QString(), f.column.width, f.rule);
                    else
                        record.*member = T{};
                    return;
                }
                if constexpr (std::is_same_v<T, QString>)
                    record.*member = f.rule == TextRule::Fixed
                                         ? row.fixedTextAt(i, name, f.column.width)
                                         : binding::fitted(row.textAt(i, name), f.column.width, f.rule);
                else if constexpr (std::is_same_v<T, bool>)
                    record.*member = row.booleanAt(i, name);
                else if constexpr (std::is_same_v<T, float>)
                    record.*member = row.singleAt(i, name);
                else if constexpr (std::is_same_v<T, double>)
                    record.*member = row.realAt(i, name);
                else if constexpr (std::is_same_v<T, qint16>)
                    record.*member = row.int16At(i, name);
                else
                    record.*member = row.int32At(i, name);
            },
            f.member);
    }
}

template <class Record> QList<ColumnDescriptor> columnsOf(const QList<Field<Record>>& fields)
{
    QList<ColumnDescriptor> columns;
    for (const Field<Record>& f : fields)
        columns << f.column;
    return columns;
}

// The columns of the bindings that their reader cannot do without: all but
// those an older file may lack.
template <class Record> QStringList requiredColumns(const QList<Field<Record>>& fields)
{
    QStringList columns;
    for (const Field<Record>& f : fields) {
        if (!f.mayBeMissing)
            columns << f.column.name;
    }
    return columns;
}

} // namespace plandb

namespace plandb {

// INSERT of the bound columns, values by position in the bindings' order; the
// extra columns (a parent key, say) are bound after them.
template <class Record>
QString insertSql(const QString& table, const QList<Field<Record>>& fields, const QStringList& extraColumns = {})
{
    QStringList names;
    QStringList values;
    for (qsizetype i = 0; i < fields.size(); ++i)
        names << '"' + fields[i].column.name + '"';
    for (const QString& extra : extraColumns)
        names << '"' + extra + '"';
    for (qsizetype i = 0; i < names.size(); ++i)
        values << QString("?%1").arg(i + 1);
    return "INSERT INTO \"" + table + "\" (" + names.join(", ") + ") VALUES (" + values.join(", ") + ")";
}

// UPDATE of the bound columns of the row whose key column is bound last.
template <class Record>
QString updateSql(const QString& table, const QList<Field<Record>>& fields, const QString& keyColumn)
{
    QStringList assignments;
    for (qsizetype i = 0; i < fields.size(); ++i)
        assignments << QString("\"%1\" = ?%2").arg(fields[i].column.name).arg(i + 1);
    return QString("UPDATE \"%1\" SET %2 WHERE \"%3\" = ?%4")
        .arg(table, assignments.join(", "), keyColumn)
        .arg(fields.size() + 1);
}

// Binds the record's member values by position in the bindings' order, fitted
// to their columns, as bindAll binds valuesOf.
template <class Record>
void bindFields(platform::db::Statement& statement, const QList<Field<Record>>& fields, const Record& record)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const Field<Record>& f = fields[i];
        const int position = int(i + 1);
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<T, QString>)
                    statement.bindText(position, binding::fitted(record.*member, f.column.width, f.rule));
                else if constexpr (std::is_same_v<T, bool>)
                    statement.bindInteger(position, record.*member ? -1 : 0);
                else if constexpr (std::is_same_v<T, float>)
                    statement.bindReal(position, storedSingle(record.*member));
                else if constexpr (std::is_same_v<T, double>)
                    statement.bindReal(position, record.*member);
                else
                    statement.bindInteger(position, record.*member);
            },
            f.member);
    }
}

// Binds the values by position.
inline void bindAll(platform::db::Statement& statement, const QVariantList& values)
{
    for (qsizetype i = 0; i < values.size(); ++i)
        statement.bind(int(i + 1), values[i]);
}

} // namespace plandb
