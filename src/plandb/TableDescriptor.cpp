/*
 * Builds SQLite statements from table descriptors and runs them, either to create a table whole or
 * to bring a file's table closer to its descriptor. The Sql members only return text; the
 * functions that take a Database run it or probe the file's schema. New tables and later added
 * columns go through the same quoting, type and default helpers, so their declared types agree.
 * Statements run one by one with no transaction of their own, so a failure midway leaves the
 * earlier ones done unless the caller's transaction takes them back.
 */
#include "plandb/TableDescriptor.h"

#include "platform/db/Database.h"

#include <QRegularExpression>
#include <stdexcept>

namespace plandb {

namespace {

// SQL writes a quote mark inside a quoted identifier as two: a"b becomes "a""b". The quotes also
// keep a name with a dot, as createIndexSql may make, one single identifier.
QString quoted(const QString& identifier)
{
    QString escaped = identifier;
    escaped.replace('"', "\"\"");
    return '"' + escaped + '"';
}

// SQLite does not enforce the width in TEXT(50), but keeps the declared text, from which
// declaredWidth reads the 50 back.
QString declaredType(const ColumnDescriptor& column)
{
    switch (column.type) {
    case ColumnType::Boolean:
        return "BOOLEAN";
    case ColumnType::Integer:
        return "SMALLINT";
    case ColumnType::Long:
        return "INTEGER";
    case ColumnType::Single:
        return "FLOAT";
    case ColumnType::Double:
        return "DOUBLE";
    case ColumnType::Text:
        return QString("TEXT(%1)").arg(column.width);
    case ColumnType::Memo:
        return "TEXT";
    case ColumnType::Date:
        return "DATE";
    // This type carries the primary key clause itself. SQLite allows one primary key in a table,
    // so a descriptor with a Counter must leave primaryKey empty.
    case ColumnType::Counter:
        return "INTEGER PRIMARY KEY AUTOINCREMENT";
    }
    return "TEXT";
}

// A default is fixed schema text from a descriptor, never input.
} // namespace

// The type held in the QVariant decides, not the column's type: a Boolean default must be held as
// a bool to come out as -1. An invalid value would come out as an empty text, so callers test
// isValid first.
QString sqlLiteral(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? "-1" : "0";
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return value.toString();
    default: {
        QString text = value.toString();
        // A quote inside the text is doubled: a'b becomes 'a''b'.
        return '\'' + text.replace('\'', "''") + '\'';
    }
    }
}

// Case is ignored, as SQLite does with column names. The pointer leads into this descriptor's own
// list, so it holds only while the descriptor lives and its columns stay unchanged; an unknown
// name gives nullptr.
const ColumnDescriptor* TableDescriptor::column(const QString& columnName) const
{
    for (const ColumnDescriptor& c : columns) {
        if (c.name.compare(columnName, Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

QStringList TableDescriptor::columnNames() const
{
    QStringList names;
    for (const ColumnDescriptor& c : columns)
        names << c.name;
    return names;
}

QString TableDescriptor::createTableSql() const
{
    QStringList definitions;
    for (const ColumnDescriptor& c : columns) {
        QString definition = quoted(c.name) + ' ' + declaredType(c);
        if (c.defaultValue.isValid())
            definition += " DEFAULT " + sqlLiteral(c.defaultValue);
        definitions << definition;
    }
    if (!primaryKey.isEmpty()) {
        QStringList keyColumns;
        for (const QString& c : primaryKey)
            keyColumns << quoted(c);
        definitions << "PRIMARY KEY (" + keyColumns.join(", ") + ")";
    }
    return "CREATE TABLE " + quoted(name) + " (" + definitions.join(", ") + ")";
}

QStringList TableDescriptor::createIndexSql(const QStringList& takenNames) const
{
    QStringList statements;
    for (const IndexDescriptor& index : indexes) {
        // If table T describes an index K and the file already has a k, the statement makes "T.K".
        const QString indexName =
            takenNames.contains(index.name, Qt::CaseInsensitive) ? name + '.' + index.name : index.name;
        QStringList indexColumns;
        for (const QString& c : index.columns)
            indexColumns << quoted(c);
        statements << QString("CREATE %1INDEX %2 ON %3 (%4)")
                          .arg(index.unique ? "UNIQUE " : "", quoted(indexName), quoted(name), indexColumns.join(", "));
    }
    return statements;
}

// Parameters are numbered from 1, so columns[0] is bound at ?1. A Counter column is listed too;
// Null bound there makes SQLite give the next key.
QString TableDescriptor::insertSql() const
{
    QStringList names;
    QStringList values;
    for (int i = 0; i < columns.size(); ++i) {
        names << quoted(columns[i].name);
        values << QString("?%1").arg(i + 1);
    }
    return "INSERT INTO " + quoted(name) + " (" + names.join(", ") + ") VALUES (" + values.join(", ") + ")";
}

void createTable(const platform::db::Database& database, const TableDescriptor& table)
{
    database.execute(table.createTableSql());
    QStringList taken;
    // The names are gathered before this table's own indexes are made, so that a clash with
    // another table's index is seen in time.
    auto indexes = database.prepare("SELECT name FROM sqlite_master WHERE type = 'index'");
    while (indexes.next())
        taken << indexes.text("name");
    for (const QString& statement : table.createIndexSql(taken))
        database.execute(statement);
}

namespace {

// Date and Counter have no empty value and give an invalid QVariant, which addColumn writes as no
// default. An empty QString still makes a valid QVariant, so texts do get DEFAULT ''.
QVariant emptyValueOf(const ColumnDescriptor& column)
{
    switch (column.type) {
    case ColumnType::Boolean:
        return false;
    case ColumnType::Integer:
    case ColumnType::Long:
    case ColumnType::Single:
    case ColumnType::Double:
        return 0;
    case ColumnType::Text:
    case ColumnType::Memo:
        return QString();
    case ColumnType::Date:
    case ColumnType::Counter:
        break;
    }
    return {};
}

void addColumn(const platform::db::Database& database, const TableDescriptor& table, const ColumnDescriptor& c)
{
    QString definition = quoted(c.name) + ' ' + declaredType(c);
    // The descriptor's default goes first, then Null for a nullable column, then the type's empty
    // value. An Integer that allows no Null and has no default is thus added with DEFAULT 0, which
    // SQLite also gives to the rows already there.
    const QVariant initial = c.defaultValue.isValid() ? c.defaultValue : c.nullable ? QVariant() : emptyValueOf(c);
    if (initial.isValid())
        definition += " DEFAULT " + sqlLiteral(initial);
    database.execute("ALTER TABLE " + quoted(table.name) + " ADD COLUMN " + definition);
}

} // namespace

QStringList addMissingColumns(const platform::db::Database& database, const TableDescriptor& table)
{
    const QStringList present = database.columns(table.name);
    QStringList added;
    for (const ColumnDescriptor& c : table.columns) {
        // SQLite refuses a primary key column in ALTER TABLE ADD COLUMN, hence the skip for
        // Counter.
        if (c.type == ColumnType::Counter || present.contains(c.name, Qt::CaseInsensitive))
            continue;
        addColumn(database, table, c);
        added << c.name;
    }
    return added;
}

QList<IndexDescriptor> missingIndexes(const TableDescriptor& table, const QStringList& presentNames,
                                      const QList<QStringList>& present)
{
    QList<IndexDescriptor> missing;
    for (const IndexDescriptor& index : table.indexes) {
        QStringList columns;
        for (const QString& c : index.columns)
            columns << c.toLower();
        // Both names are tried because createIndexSql may have given the index the longer one. The
        // present names must come in lower case, or the match fails.
        const bool named = presentNames.contains(index.name.toLower()) ||
                           presentNames.contains((table.name + '.' + index.name).toLower());
        // Column lists are compared as ordered lists: an index on (a, b) does not stand in for one
        // on (b, a).
        if (!index.unique && !named && !present.contains(columns))
            missing << index;
    }
    return missing;
}

QStringList addMissingIndexes(const platform::db::Database& database, const TableDescriptor& table)
{
    QStringList presentNames;
    QList<QStringList> present;
    auto list = database.prepare("SELECT name FROM pragma_index_list(?1)");
    list.bind(1, table.name);
    while (list.next()) {
        presentNames << list.text("name").toLower();
        QStringList columns;
        // The order by seqno keeps the columns in their order within the index, which
        // missingIndexes compares. The lower-case index name still finds its index, since SQLite
        // ignores case in it.
        auto info = database.prepare("SELECT name FROM pragma_index_info(?1) ORDER BY seqno");
        info.bind(1, presentNames.last());
        while (info.next())
            columns << info.text("name").toLower();
        present << columns;
    }
    // A scratch descriptor with just the name and the missing indexes is enough, as createIndexSql
    // reads nothing else.
    TableDescriptor missing{table.name, {}, {}};
    missing.indexes = missingIndexes(table, presentNames, present);
    if (missing.indexes.isEmpty())
        return {};
    QStringList taken;
    auto names = database.prepare("SELECT name FROM sqlite_master WHERE type = 'index'");
    while (names.next())
        taken << names.text("name");
    QStringList added;
    for (const QString& statement : missing.createIndexSql(taken))
        database.execute(statement);
    // The names given back are the descriptor's, even where the index was made under the longer
    // name.
    for (const IndexDescriptor& index : missing.indexes)
        added << index.name;
    return added;
}

void addColumns(const platform::db::Database& database, const TableDescriptor& table, const QStringList& columns)
{
    for (const QString& name : columns) {
        // Names are checked as they are reached, so the columns before a bad one have already been
        // added when this throws.
        const ColumnDescriptor* c = table.column(name);
        if (!c || c->type == ColumnType::Counter)
            throw std::logic_error(QString("no column %1 to add to %2").arg(name, table.name).toStdString());
        addColumn(database, table, *c);
    }
}

int declaredWidth(const platform::db::Database& database, const QString& table, const QString& column)
{
    auto query = database.prepare("SELECT type FROM pragma_table_info(?1) WHERE name = ?2 COLLATE NOCASE");
    query.bind(1, table).bind(2, column);
    if (!query.next())
        return 0;
    // TEXT(50) gives 50; a plain TEXT has no parentheses and gives 0.
    static const QRegularExpression width(R"(\((\d+)\))");
    const auto match = width.match(query.text("type"));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace plandb
