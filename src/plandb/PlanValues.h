#pragma once

#include "plandb/TableDescriptor.h"
#include "plandb/TableRead.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform::db {
class Database;
}

namespace plandb {

// A key no two rows of a table may share: among the rows `where` keeps (an SQL
// condition over the row, empty for all), grouped by `scope` when given (the
// column that names which table the key points into).
struct UniqueKey {
    QString column;
    QString scope = {};
    QString where = {};
};

// A key of a row that names a row of another table: each value of `column` is
// a value of `target`'s column `targetColumn`; when `scope` is given, only in
// the rows whose `scope` reads as `word` (whatever blanks it is stored with):
// a parcel's crop word, a crop plan's use of seed.
struct KeyReference {
    QString column;
    QString target;
    QString targetColumn;
    QString scope = {};
    QString word = {};
};

// What the readers need of one table's values, drawn from its descriptor: the
// columns whose Null they refuse, the key columns (whole numbers that name a
// row), the keys no two rows share, and the columns whose figures the program
// takes into a narrower type than the column's own.
struct ValueRules {
    const TableDescriptor* table = nullptr;
    QStringList required;
    QStringList keys;
    QList<UniqueKey> unique;
    QHash<QString, ColumnType> narrowed;
    QList<KeyReference> references;
    // A text in a column of numbers; the catalogue's reader names such a row itself.
    bool textsInNumbers = true;

    // The type a column's figure is read into: the narrowed one, else its own.
    ColumnType readType(const ColumnDescriptor& column) const;
};

// A column that names a row, its own or another table's: a column of whole
// numbers whose name has "key" or "Key" as a word of it (after any letter:
// "fKeyLohko", "lFKeyLohko", "keyLohko"), or ends in "avain".
bool isKeyColumn(const ColumnDescriptor& column);

// The rules of every table of the plan layout, in the layout's order.
const QList<ValueRules>& planValueRules();
// The rules of the layout's table of that name (in any case); null for none.
const ValueRules* valueRulesOf(const QString& table);

// Throws the disk error (platform::db::Error) that names, by its table and
// column, the first value of the plan its readers cannot use: a Null where they
// need a value (the parcels, the manure types and the map links as their
// readers bind them, the ledgers' parcel key, any key the layout does not let
// be empty), a text or a blob in a column of numbers, a key that is no whole
// number or that two rows share where each row must have its own (a seed row
// named by two sowing crop plans of any of the four crop tables), or a figure
// past the range of the type the program reads it into; after every table's
// values, a key that names a row which is not there (a ledger row of no
// parcel, a parcel's crop plan gone from its table, a crop plan's seed row
// gone). Columns an older plan may leave empty are read as empty and pass.
// Reads each table of the layout the plan has once (and each unique key's
// index); tables and columns the plan lacks are the layout check's. The tables
// named in `leftOut` are the caller's own to mend: a row of theirs that names
// no row is left to the caller (the conversion leaves it out).
void checkPlanValues(const platform::db::Database& plan, const QStringList& leftOut = {});

// The rows of the table whose key of the reference names no row, by their
// rowid; empty when the file lacks either table or column.
QList<qint64> danglingRows(const platform::db::Database& plan, const QString& table, const KeyReference& reference);

// Whether the plan file holds only values its opening can use. A plan it would
// refuse is told as the opening tells it, in the disk-error box naming the
// file, the table and the column, and gives false; nothing is written.
bool planValuesUsable(const QString& path);

// The same over the tables readers of another plan read (a source of a new
// plan, of the balance window, of the landlords), so that such a plan is
// refused by name before any of it is read; tables of no layout table's name
// are left to their readers. The references of the tables named in `leftOut`
// are the reader's own to pass over, as in checkPlanValues.
void checkReadValues(const platform::db::Database& plan, const TableReads& reads, const QStringList& leftOut = {});

} // namespace plandb
