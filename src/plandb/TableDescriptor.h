#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace platform::db {
class Database;
}

namespace plandb {

// The column types of the plan files. Each keeps its own declared type in the
// SQLite schema, so a file tells its layout (and its text widths) when probed:
// BOOLEAN (-1/0), SMALLINT, INTEGER, FLOAT, DOUBLE, TEXT(n), TEXT, DATE (ISO text),
// and the automatic-increment key.
enum class ColumnType { Boolean, Integer, Long, Single, Double, Text, Memo, Date, Counter };

struct ColumnDescriptor {
    QString name;
    ColumnType type = ColumnType::Text;
    int width = 0; // characters, for Text
    bool nullable = true;
    QVariant defaultValue{}; // what a new row holds when the writer leaves the column; Null when invalid
};

// A starting value as the layout writes it after DEFAULT: a Boolean as -1 or
// 0, a number as it stands, a text quoted.
QString sqlLiteral(const QVariant& value);

struct IndexDescriptor {
    QString name;
    QStringList columns;
    bool unique = false;
};

// One table of a plan or reference database, described once: every schema,
// column list and round trip derives from here.
struct TableDescriptor {
    QString name;
    QList<ColumnDescriptor> columns;
    QList<IndexDescriptor> indexes{};
    QStringList primaryKey{}; // columns of the key, when the table has one besides a counter

    const ColumnDescriptor* column(const QString& columnName) const;
    QStringList columnNames() const;

    QString createTableSql() const;
    // Index names are shared by all tables of an SQLite file; an index whose
    // name another table's index already has is named "<table>.<name>".
    QStringList createIndexSql(const QStringList& takenNames = {}) const;
    // INSERT of every column, values bound by position in column order.
    QString insertSql() const;
};

// Creates the table and its indexes in the database.
void createTable(const platform::db::Database& database, const TableDescriptor& table);

// Adds the descriptor's columns that the file's table lacks (a file of an older
// version or of another program), and gives their names. Rows already there take
// the column's default; a column that allows no Null takes the empty value of its
// type. A missing automatic key cannot be added and is left out. The caller holds
// the transaction.
QStringList addMissingColumns(const platform::db::Database& database, const TableDescriptor& table);

// Adds the descriptor's plain (not unique) indexes that the file's table lacks:
// a file made before an index was described keeps its rows and gains the
// lookup. An index counts as present when the table has one of its name, or
// one with the same columns in the same order, whatever its name. Unique indexes are not
// added, since rows already there could break them. Gives the names of the
// indexes added. The caller holds the transaction.
QStringList addMissingIndexes(const platform::db::Database& database, const TableDescriptor& table);
// The table's indexes that addMissingIndexes would make, given the names of the
// indexes present (lower case) and their columns (lower case, in order).
QList<IndexDescriptor> missingIndexes(const TableDescriptor& table, const QStringList& presentNames,
                                      const QList<QStringList>& present);

// Adds the named columns of the descriptor to the file's table, in the order
// named, as addMissingColumns makes them. Throws when the table lacks a column
// the descriptor does not have, or the file's table has one of them already.
// The caller holds the transaction.
void addColumns(const platform::db::Database& database, const TableDescriptor& table, const QStringList& columns);

// The declared width of a text column in this file, 0 when the column has none
// or is missing. Older files carry narrower columns than the descriptors.
int declaredWidth(const platform::db::Database& database, const QString& table, const QString& column);

} // namespace plandb
