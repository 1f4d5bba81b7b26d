/*
 * Reads a report's source rows with a single SELECT. Tables first resolves the table names and
 * fills temporary tables, then selectOf writes the query, giving each field an alias of a letter
 * and an index, and readSourceRows takes the values back by the same aliases. An alias changed in
 * one place must change in the other. Bound values gather in one list in the order their marks
 * stand in the SQL, and Tables must outlive the query that reads from it.
 */
#include "platform/report/SourceRows.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/report/Error.h"
#include "platform/report/NumberFormat.h"
#include "platform/report/ReportLines.h"
#include "platform/report/SelectionQuery.h"

#include <QSet>

namespace platform::report {

namespace {

using platform::db::Database;

// A quote inside the name is doubled, so a"b becomes "a""b" and cannot end the identifier early.
QString quoted(const QString& identifier)
{
    return '"' + QString(identifier).replace('"', "\"\"") + '"';
}

// The definition's tables as the data file spells them, and their fields. A
// table the program works out is written into a temporary table of the
// connection for the time of the reading; the data file is not touched.
class Tables {
public:
    Tables(const ReportDefinition& definition, const Database& database) : database_(database)
    {
        // The main table takes index 0, so join j is found at index j + 1 throughout.
        add(definition.table, definition);
        for (const ReportJoin& join : definition.joins)
            add(join.table, definition);
    }
    ~Tables()
    {
        for (const QString& temporary : temporary_) {
            try {
                database_.execute("DROP TABLE IF EXISTS temp." + quoted(temporary));
            } catch (const std::exception&) {
                // The connection's temporary tables go with it at the latest.
            }
        }
    }
    // A copy would drop the temporary tables while the original still reads them.
    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;

    QString main() const { return quoted(names_.first()); }
    const QStringList& names() const { return names_; }
    QString table(qsizetype index) const { return quoted(names_[index]); }
    // The table as FROM and JOIN name it: a derived table's query under its name.
    QString source(qsizetype index, const QString& as = QString()) const
    {
        // `as` goes into the SQL unquoted, so it must be a plain identifier. A stored table T
        // gives "T", or "T" AS x when x is passed; a derived one gives (query) AS "T" or (query)
        // AS x.
        const QString name = as.isEmpty() ? table(index) : as;
        if (queries_[index].isEmpty())
            return as.isEmpty() ? name : table(index) + " AS " + as;
        return "(" + queries_[index] + ") AS " + name;
    }

    // "TABLE.field" of any of the tables, or a field of the main table, as SQL.
    QString field(const QString& reference) const
    {
        const qsizetype dot = reference.indexOf('.');
        // A prefix that names none of the tables is no error yet: the whole reference, dot
        // included, is then looked up as a field of the main table.
        if (dot > 0) {
            const QString prefix = reference.left(dot).trimmed();
            for (qsizetype t = 0; t < names_.size(); ++t)
                if (names_[t].compare(prefix, Qt::CaseInsensitive) == 0)
                    return table(t) + "." + column(t, reference.mid(dot + 1).trimmed());
        }
        // A stored table's rowid is not normally among its listed columns, so the lookup below
        // would reject it.
        if (reference.compare("rowid", Qt::CaseInsensitive) == 0)
            return main() + ".rowid";
        return main() + "." + column(0, reference);
    }

    // A field of the table named as the data file spells it, as SQL with its table.
    QString field(const QString& table, const QString& field) const
    {
        // Unlike the lookup by reference, this one is exact: the table must be spelled as names()
        // has it, since the index is used unchecked.
        const qsizetype t = names_.indexOf(table);
        return this->table(t) + "." + column(t, field);
    }

    // A field of one of the tables, as SQL without its table.
    QString column(qsizetype table, const QString& field) const
    {
        for (const QString& column : columns_[table])
            if (column.compare(field, Qt::CaseInsensitive) == 0)
                return quoted(column);
        throw db::Error(db::ColumnNotFound, QString("Saraketta '%1' ei löydy taulusta '%2'").arg(field, names_[table]));
    }

private:
    void add(const QString& table, const ReportDefinition& definition)
    {
        // Computed tables are tried first, then derived ones, then the data file, so a name the
        // definition supplies hides a stored table of the same name.
        for (auto c = definition.computedTables.cbegin(); c != definition.computedTables.cend(); ++c) {
            if (c.key().compare(table, Qt::CaseInsensitive) == 0) {
                addComputed(c.key(), c.value()(database_));
                return;
            }
        }
        const QHash<QString, QString>& derived = definition.derivedTables;
        for (auto d = derived.cbegin(); d != derived.cend(); ++d) {
            if (d.key().compare(table, Qt::CaseInsensitive) != 0)
                continue;
            // Only the column names are wanted: the statement is prepared but never stepped, and
            // LIMIT 0 would give no rows anyway.
            auto query = database_.prepare("SELECT * FROM (" + d.value() + ") LIMIT 0");
            QStringList columns;
            for (int c = 0; c < query.columnCount(); ++c)
                columns << query.columnName(c);
            // The three lists grow together, one entry each per table, so that one index means the
            // same table in all of them.
            names_ << d.key();
            columns_ << columns;
            queries_ << d.value();
            return;
        }
        auto query = database_.prepare(
            "SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND name = ?1 COLLATE NOCASE");
        query.bind(1, table);
        if (!query.next())
            throw db::Error(db::TableNotFound,
                            QString("Taulua '%1' ei löydy tiedostosta '%2'").arg(table, database_.path()));
        names_ << query.text("name");
        columns_ << database_.columns(names_.last());
        // An empty query marks a table that is read directly by its name.
        queries_ << QString();
    }

    // The columns are created without a type, so SQLite applies no conversion and each value keeps
    // the type it was bound with.
    void addComputed(const QString& name, const ComputedTable& computed)
    {
        const QString temporary = "raportti_" + name;
        QStringList columns;
        for (const QString& column : computed.columns)
            columns << quoted(column);
        // CREATE would fail if the connection still had a table of this name from an earlier
        // reading.
        database_.execute("DROP TABLE IF EXISTS temp." + quoted(temporary));
        database_.execute("CREATE TEMP TABLE " + quoted(temporary) + " (" + columns.join(", ") + ")");
        // Noted once the table exists, so the destructor knows to drop it.
        temporary_ << temporary;
        // One transaction for the rows: a row at a time would each be a commit of its own.
        db::Transaction rows(database_, db::Transaction::Kind::Read);
        auto insert = database_.prepare("INSERT INTO temp." + quoted(temporary) + " VALUES (" +
                                        QStringList(columns.size(), "?").join(", ") + ")");
        for (const QVariantList& row : computed.rows) {
            // The statement has exactly one mark per column, so a row of another length cannot be
            // bound to it.
            if (row.size() != columns.size())
                throw db::Error(db::GeneralFailure, QString("Taulun '%1' rivillä on %2 arvoa, sarakkeita %3")
                                                        .arg(name)
                                                        .arg(row.size())
                                                        .arg(columns.size()));
            // One prepared statement serves all rows, and SQLite takes new values only after a
            // reset.
            insert.reset();
            for (qsizetype i = 0; i < row.size(); ++i)
                insert.bind(int(i + 1), row[i]);
            insert.execute();
        }
        rows.commit();
        names_ << name;
        // A subquery has no rowid of its own, yet the joins and the stored order ask for one. The
        // query therefore selects it explicitly, and the list names it first to match.
        columns_ << QStringList{"rowid"} + computed.columns;
        queries_ << "SELECT rowid, * FROM temp." + quoted(temporary);
    }

    const Database& database_;
    QStringList names_;
    QList<QStringList> columns_;
    QStringList queries_;   // per table: its query when derived, else empty
    QStringList temporary_; // the temporary tables made for the reading
};

// A key's value as a text that tells values apart: the same value read twice gives
// the same text, Null and the empty text differ, and so do 1 and "1".
QString groupText(const QVariant& value)
{
    // The type's number goes before the colon, so 1 and "1" get different prefixes. An empty text
    // still gives its prefix, which keeps it apart from Null's empty result.
    return value.isNull() ? QString() : QString::number(value.typeId()) + ':' + value.toString();
}

// Builds the SELECT and appends its values in the order of the text: first those of the block
// lines in the field list, then those of the selection in WHERE. The joins bind nothing.
QString selectOf(const ReportDefinition& definition, const Tables& tables, const BlockLines& lines,
                 const std::optional<Selection>& selection, QVariantList& values)
{
    QStringList fields;
    for (qsizetype i = 0; i < definition.columns.size(); ++i) {
        const ReportColumn& column = definition.columns[i];
        // A column of a report printed in lines may name no field: it gives a place only.
        fields << (column.field.isEmpty() ? QString("NULL") : tables.field(column.field)) + " AS c" +
                      QString::number(i);
        if (!column.times.isEmpty())
            fields << tables.field(column.times) + " AS t" + QString::number(i);
    }
    // The order's fields are only read here. The SQL sorts by stored order, and these values are
    // compared later, on the finished rows.
    for (qsizetype i = 0; i < definition.order.size(); ++i)
        fields << tables.field(definition.order[i]) + " AS o" + QString::number(i);
    for (qsizetype g = 0; g < definition.groups.size(); ++g) {
        fields << tables.field(definition.groups[g].key) + " AS g" + QString::number(g);
        for (qsizetype h = 0; h < definition.groups[g].header.size(); ++h)
            fields << tables.field(definition.groups[g].header[h]) + QString(" AS h%1_%2").arg(g).arg(h);
    }

    const auto columnSql = [&](const QString& table, const QString& field) { return tables.field(table, field); };
    // Must come before the WHERE clause is written, since any marks in these columns stand earlier
    // in the SQL.
    fields << lines.columns(
        tables.names(), [&](const QString& reference) { return tables.field(reference); }, columnSql, values);

    QString from = tables.source(0);
    // Main rows come in rowid order; each one-to-many join adds its own rowid below to order the
    // rows within one main row.
    QStringList storedOrder{tables.main() + ".rowid"};
    for (qsizetype j = 0; j < definition.joins.size(); ++j) {
        const ReportJoin& join = definition.joins[j];
        const QString table = tables.table(j + 1);
        // This kind has no key: each main row gets the same first row of the joined table, or
        // Nulls when that table is empty.
        if (join.kind == ReportJoin::First) {
            from += " LEFT JOIN " + tables.source(j + 1) + " ON " + table + ".rowid = (SELECT min(rowid) FROM " +
                    tables.source(j + 1) + ")";
            continue;
        }
        const QString key = tables.column(j + 1, join.key);
        const QString to = tables.field(join.to);
        // The pairs as SQL, over the joined table under the name given.
        const auto matches = [&](const QString& as) {
            // The name is a parameter because the same conditions are needed twice for a One join:
            // on the joined table itself and, under another alias, inside the subquery that finds
            // its first row. A trimmed pair ignores trailing blanks on both sides, so "A1 "
            // matches "A1".
            QString sql = as + "." + key + " = " + to;
            for (const ReportJoinKey& pair : join.also) {
                const QString mine = as + "." + tables.column(j + 1, pair.key);
                const QString theirs = tables.field(pair.to);
                sql +=
                    pair.trimmed ? " AND rtrim(" + mine + ") = rtrim(" + theirs + ")" : " AND " + mine + " = " + theirs;
            }
            return sql;
        };
        from += " LEFT JOIN " + tables.source(j + 1) + " ON " + matches(table);
        // With rows 4 and 9 both matching the key, only 4 is joined. The subquery needs its own
        // alias, or the conditions inside it could not be told from those on the outer table.
        if (join.kind == ReportJoin::One) {
            // The first row of the key, so that a duplicate never doubles the report's rows.
            from += " AND " + table + ".rowid = (SELECT min(rowid) FROM " + tables.source(j + 1, "raportti_eka") +
                    " WHERE " + matches("raportti_eka") + ")";
        } else {
            // A one-to-many join repeats the main row for each match, three matches giving three
            // rows. The rowid shows which match a row holds, and is Null when there was none.
            fields << table + ".rowid AS m" + QString::number(j);
            storedOrder << table + ".rowid";
        }
    }
    QString sql = "SELECT " + fields.join(", ") + " FROM " + from;
    // The WHERE applies after the left joins, so a condition on a joined field also sees the Nulls
    // of rows without a match.
    if (selection) {
        const SelectionSql where = whereClause(*selection, tables.names(), columnSql);
        sql += where.clause;
        values << where.values;
    }
    return sql + " ORDER BY " + storedOrder.join(", ");
}

// A number or a date in its column's pattern, or the value as stored.
QString cellText(const db::Statement& query, const QString& name, const ReportColumn& column)
{
    // A mark takes precedence over the pattern: a number other than zero prints the mark, while
    // zero, Null and anything that is no number print nothing.
    if (!column.mark.isEmpty()) {
        const auto number = numberOf(query.value(name));
        return number && *number != 0 ? column.mark : QString();
    }
    if (column.format.isEmpty() || query.isNull(name))
        return query.textOr(name, QString());
    return formatValue(query.value(name), column.format);
}

// The rows a report prints: those its definition's own condition keeps, of those
// the selection keeps. A condition the selection's reader cannot read makes the
// definition broken.
std::optional<Selection> narrowing(const ReportDefinition& definition, const std::optional<Selection>& selection)
{
    std::optional<Selection> condition;
    try {
        condition = Selection::parse(definition.condition, definition.formulas);
    } catch (const Error& error) {
        // Only an unreadable condition is reported as a broken definition; other errors pass on
        // unchanged.
        if (error.number() != InvalidSelection)
            throw;
        throw Error(InvalidReportFile, QString("Raportin ehtoa '%1' ei voi lukea").arg(definition.condition));
    }
    // With just one of the two, that one is used alone; with neither, the result is empty and the
    // query gets no WHERE.
    if (!condition || !selection)
        return condition ? condition : selection;
    Selection both;
    // Joining both roots under All gives (condition AND selection), with the condition's values
    // bound first.
    both.root.kind = SelectionNode::All;
    both.root.parts = {condition->root, selection->root};
    return both;
}

} // namespace

QList<SourceRow> readSourceRows(const ReportDefinition& definition, const Database& database,
                                const std::optional<Selection>& selection)
{
    // Declared before the query, so destroyed after it: SQLite refuses to drop a table that a
    // statement is still reading.
    const Tables tables(definition, database);
    const BlockLines lines(definition);
    // The joins whose rows lines list.
    QSet<int> listed;
    const auto note = [&](const QList<ReportLine>& set) {
        // listedJoin gives a negative number for a line that lists no join; the set makes repeated
        // joins harmless.
        for (const ReportLine& line : set)
            if (const int j = listedJoin(definition, line); j >= 0)
                listed.insert(j);
    };
    note(definition.lines);
    for (const ReportGroup& group : definition.groups) {
        note(group.lines);
        note(group.endLines);
    }
    QVariantList values;
    auto query = database.prepare(selectOf(definition, tables, lines, narrowing(definition, selection), values));
    // selectOf has filled the list by now, and SQL parameters count from 1.
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bind(int(i + 1), values[i]);
    QList<SourceRow> rows;
    while (query.next()) {
        SourceRow row;
        for (qsizetype i = 0; i < definition.columns.size(); ++i) {
            const ReportColumn& column = definition.columns[i];
            const QString c = "c" + QString::number(i);
            // A total adds up its rows as they print, in the column's pattern.
            const auto shown = [&](std::optional<double> number) -> std::optional<double> {
                // With a pattern of no decimals, 1.4 and 1.4 print as 1 and 1, and a total over
                // them takes 2, not 2.8.
                if (!number || column.format.isEmpty())
                    return number;
                return shownNumber(*number, column.format);
            };
            if (column.times.isEmpty()) {
                row.texts << cellText(query, c, column);
                row.numbers << shown(numberOf(query.value(c)));
            } else {
                const auto a = numberOf(query.value(c));
                const auto b = numberOf(query.value("t" + QString::number(i)));
                // Both factors must be numbers. If either is missing there is no product at all,
                // rather than zero, and the cell stays empty.
                const std::optional<double> product = a && b ? std::optional(productOfStored(*a, *b)) : std::nullopt;
                row.numbers << shown(product);
                row.texts << (product ? computedNumber(*product, column.format) : QString());
            }
        }
        for (qsizetype i = 0; i < definition.order.size(); ++i) {
            const QVariant value = query.value("o" + QString::number(i));
            row.orderKeys << value;
            // Text of blanks alone counts as empty too. A field absent from emptyLast gets false,
            // which leaves its empty values first.
            row.lastKeys << (definition.emptyLast.contains(definition.order[i]) &&
                             (value.isNull() || value.toString().trimmed().isEmpty()));
        }
        for (qsizetype g = 0; g < definition.groups.size(); ++g) {
            row.groupKeys << groupText(query.value("g" + QString::number(g)));
            // A header is the label and the non-empty fields, trimmed and parted by one blank:
            // label "Block" with "12 " and Null gives "Block 12".
            QStringList parts;
            if (!definition.groups[g].label.isEmpty())
                parts << definition.groups[g].label;
            for (qsizetype h = 0; h < definition.groups[g].header.size(); ++h) {
                const QString text = query.textOr(QString("h%1_%2").arg(g).arg(h), QString()).trimmed();
                if (!text.isEmpty())
                    parts << text;
            }
            row.headers << parts.join(' ');
        }
        for (qsizetype j = 0; j < definition.joins.size(); ++j) {
            std::optional<qint64> joined;
            // Only one-to-many joins have an "m" column in the query, so the others must not ask
            // for it.
            if (definition.joins[j].kind == ReportJoin::Many) {
                const QString m = "m" + QString::number(j);
                if (!query.isNull(m))
                    joined = query.integer(m);
                else if (!listed.contains(int(j)))
                    row.matched = false;
            }
            // Added for every kind of join, so the list's index stays the join's index.
            row.joinedRows << joined;
        }
        // The lines' fields belong to the current result row, so they must be read before the
        // query moves on.
        if (!lines.isEmpty())
            lines.read(query, row);
        rows << row;
    }
    return rows;
}

// Without a pattern 12.5 goes from "12.50" to "12,5", and 100 from "100.00" to "100." to "100":
// the point stops the loop before the whole number's own zeros. -0.001 rounds to "-0.00" and is
// cut to "-0", which becomes "0".
QString computedNumber(double value, const QString& format)
{
    if (!format.isEmpty())
        return formatNumber(value, format);
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text == "-0" ? "0" : text.replace('.', ',');
}

} // namespace platform::report
