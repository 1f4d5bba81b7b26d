#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace platform::db {

class Database;

// One table of a database file with a current row: found by a column's value,
// its values held in memory, written back column by column. This is what a
// window's page of fields stands on.
class RowCursor {
public:
    RowCursor(QString path, QString table);

    const QString& path() const { return path_; }
    const QString& table() const { return table_; }

    // Makes the first row (in the table's order) whose column holds the value
    // current; false and no current row when none does.
    bool seek(const QString& column, const QVariant& value);
    // Reads the current row again from the file.
    bool refresh();
    bool hasRow() const { return rowId_.has_value(); }

    QVariant value(const QString& column) const;
    void setValue(const QString& column, const QVariant& value);
    // Writes the changed values into the current row; nothing when none changed.
    void update();
    // The values changed since the last write. A caller whose transaction rolls
    // back after update() hands them back, so that the next write tries them again.
    QHash<QString, QVariant> changes() const { return changed_; }
    void restoreChanges(const QHash<QString, QVariant>& changes);
    // The column's change is not written; its value in memory stays until the row is read again.
    void discardChange(const QString& column) { changed_.remove(column.toLower()); }
    // Every value of the current row as it stands in memory, by lower-case column
    // name; setting them again puts the row back as it was.
    QHash<QString, QVariant> values() const { return values_; }

private:
    // Whether the table has the column; its columns are read once and again
    // only for a name not among them.
    bool knowsColumn(const Database& database, const QString& column);
    void load(qint64 rowId);

    QString path_;
    QString table_;
    std::optional<qint64> rowId_;
    QHash<QString, QVariant> values_;  // lower-case column name → value
    QHash<QString, QString> names_;    // lower-case column name → the column's own name
    QHash<QString, QVariant> changed_; // lower-case column name → new value
    QStringList keys_;                 // lower-case column names of the row, in the table's order
    QSet<QString> columns_;            // lower-case names of the table's columns
};

} // namespace platform::db
