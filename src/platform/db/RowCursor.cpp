/*
 * Keeps one row of a table in memory and knows it by its rowid. seek finds the rowid and load
 * reads the row; setValue edits the copy and notes the column as changed; update writes only the
 * noted columns back. Each access to the file goes through Database::open with the path, and
 * columns are looked up by lower-case name. Loading a row drops the changes not yet written.
 */
#include "platform/db/RowCursor.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"

namespace platform::db {

namespace {

// Names cannot be bound as parameters, so they are quoted into the SQL. Doubling an inner quote
// keeps the name whole: a"b becomes "a""b".
QString quoted(const QString& identifier)
{
    QString escaped = identifier;
    return '"' + escaped.replace('"', "\"\"") + '"';
}

} // namespace

RowCursor::RowCursor(QString path, QString table) : path_(std::move(path)), table_(std::move(table))
{
}

bool RowCursor::seek(const QString& column, const QVariant& value)
{
    const auto database = Database::open(path_);
    // Asked before the SQL is built, because SQLite can take an unknown name in double quotes for
    // a text literal: a misspelt column would then be compared as text instead of failing.
    if (!knowsColumn(database, column))
        throw Error(ColumnNotFound, QString("Saraketta '%1' ei löydy").arg(column));
    auto row = database.prepare(QString("SELECT rowid AS rivi FROM %1 WHERE %2 = ?1 ORDER BY rowid LIMIT 1")
                                    .arg(quoted(table_), quoted(column)));
    row.bind(1, value);
    changed_.clear();
    if (!row.next()) {
        rowId_.reset();
        values_.clear();
        return false;
    }
    load(row.integer("rivi"));
    return true;
}

bool RowCursor::refresh()
{
    if (!rowId_)
        return false;
    load(*rowId_);
    // load clears rowId_ when the row has been deleted meanwhile, so this tells whether it still
    // exists.
    return rowId_.has_value();
}

bool RowCursor::knowsColumn(const Database& database, const QString& column)
{
    const QString key = column.toLower();
    if (columns_.contains(key))
        return true;
    // The table may have gained the column since it was last looked at.
    columns_.clear();
    for (const QString& name : database.columns(table_))
        columns_.insert(name.toLower());
    return columns_.contains(key);
}

void RowCursor::load(qint64 rowId)
{
    auto row = Database::open(path_).prepare(QString("SELECT * FROM %1 WHERE rowid = ?1").arg(quoted(table_)));
    row.bind(1, rowId);
    changed_.clear();
    if (!row.next()) {
        values_.clear();
        rowId_.reset();
        return;
    }
    rowId_ = rowId;
    // The names are looked at again only when the table's columns have changed.
    const int count = row.columnCount();
    if (keys_.size() != count) {
        keys_.clear();
        names_.clear();
        values_.clear();
        for (int i = 0; i < count; ++i) {
            const QString name = row.columnName(i);
            keys_ << name.toLower();
            names_.insert(keys_.back(), name);
        }
    }
    for (int i = 0; i < count; ++i)
        values_.insert(keys_[i], row.valueAt(i));
}

QVariant RowCursor::value(const QString& column) const
{
    if (!rowId_)
        throw Error(NoCurrentRecord, "Nykyistä tietuetta ei ole");
    const auto found = values_.constFind(column.toLower());
    if (found == values_.constEnd())
        throw Error(ColumnNotFound, QString("Saraketta '%1' ei löydy").arg(column));
    return *found;
}

void RowCursor::setValue(const QString& column, const QVariant& value)
{
    if (!rowId_)
        throw Error(NoCurrentRecord, "Nykyistä tietuetta ei ole");
    const QString key = column.toLower();
    if (!values_.contains(key))
        throw Error(ColumnNotFound, QString("Saraketta '%1' ei löydy").arg(column));
    // The comparison is with the value in memory, not in the file: a column set from 5 to 7 and
    // back to 5 stays in changed_, with 5. Values that compare equal but differ in being null
    // count as a change too.
    if (values_.value(key) != value || (values_.value(key).isNull() != value.isNull()))
        changed_.insert(key, value);
    values_.insert(key, value);
}

void RowCursor::update()
{
    if (!rowId_)
        throw Error(NoCurrentRecord, "Nykyistä tietuetta ei ole");
    if (changed_.isEmpty())
        return;
    QStringList assignments;
    QVariantList values;
    for (auto it = changed_.cbegin(); it != changed_.cend(); ++it) {
        // The size is read before the value is appended, so numbering starts at 1: two changes
        // take ?1 and ?2, and the rowid then takes ?3.
        assignments << QString("%1 = ?%2").arg(quoted(names_.value(it.key()))).arg(values.size() + 1);
        values << it.value();
    }
    auto statement = Database::open(path_).prepare(QString("UPDATE %1 SET %2 WHERE rowid = ?%3")
                                                       .arg(quoted(table_), assignments.join(", "))
                                                       .arg(values.size() + 1));
    for (qsizetype i = 0; i < values.size(); ++i)
        statement.bind(int(i + 1), values[i]);
    statement.bind(int(values.size() + 1), *rowId_);
    statement.execute();
    // Reached only when the write succeeded; if execute throws, the changes stay for the next
    // attempt.
    changed_.clear();
}

void RowCursor::restoreChanges(const QHash<QString, QVariant>& changes)
{
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        // A change made since then wins over the one handed back. Otherwise the value in memory is
        // used, and the handed one only when the row has no such column.
        if (!changed_.contains(it.key()))
            changed_.insert(it.key(), values_.value(it.key(), it.value()));
    }
}

} // namespace platform::db
