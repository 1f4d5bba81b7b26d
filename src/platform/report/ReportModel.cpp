#include "platform/report/ReportModel.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/report/Error.h"
#include "platform/report/NumberFormat.h"
#include "platform/report/SelectionQuery.h"

namespace platform::report {

namespace {

using platform::db::Database;

// The name as the data file spells it, for a table or view named in any case.
QString tableIn(const Database& database, const QString& table)
{
    auto query =
        database.prepare("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND name = ?1 COLLATE NOCASE");
    query.bind(1, table);
    if (!query.next())
        throw db::Error(db::TableNotFound,
                        QString("Taulua '%1' ei löydy tiedostosta '%2'").arg(table, database.path()));
    return query.text("name");
}

QString columnIn(const QStringList& columns, const QString& table, const QString& field)
{
    for (const QString& column : columns) {
        if (column.compare(field, Qt::CaseInsensitive) == 0)
            return column;
    }
    throw db::Error(db::ColumnNotFound, QString("Saraketta '%1' ei löydy taulusta '%2'").arg(field, table));
}

QString quoted(const QString& identifier)
{
    return '"' + QString(identifier).replace('"', "\"\"") + '"';
}

QString selectOf(const ReportDefinition& definition, const Database& database,
                 const std::optional<Selection>& selection, QVariantList& values)
{
    const QString table = tableIn(database, definition.table);
    const QStringList columns = database.columns(table);
    QStringList fields;
    for (qsizetype i = 0; i < definition.columns.size(); ++i)
        fields << quoted(columnIn(columns, table, definition.columns[i].field)) + " AS c" + QString::number(i);
    QStringList order;
    for (const QString& field : definition.order)
        order << (field.compare("rowid", Qt::CaseInsensitive) == 0 ? QString("rowid")
                                                                   : quoted(columnIn(columns, table, field)));
    // Named formulas, when a printout needs them in its columns, extend this
    // query here as values the columns can show.
    QString sql = "SELECT " + fields.join(", ") + " FROM " + quoted(table);
    if (selection) {
        const SelectionSql where = whereClause(*selection, {table}, [&](const QString& inTable, const QString& field) {
            return quoted(inTable) + "." + quoted(columnIn(database.columns(inTable), inTable, field));
        });
        sql += where.clause;
        values = where.values;
    }
    if (!order.isEmpty())
        sql += " ORDER BY " + order.join(", ");
    return sql;
}

// A cell's printed text: a number or a date in its column's pattern, or the value as stored.
QString cellText(const db::Statement& row, const QString& column, const QString& format)
{
    if (format.isEmpty() || row.isNull(column))
        return row.textOr(column, QString());
    return formatValue(row.value(column), format);
}

} // namespace

ReportModel ReportModel::read(const ReportDefinition& definition, const QString& dataFile,
                              const std::optional<Selection>& selection)
{
    ReportModel model{definition.title, definition.columns, {}};
    try {
        const auto database = Database::open(dataFile, Database::Mode::ReadOnly);
        QVariantList values;
        auto rows = database.prepare(selectOf(definition, database, selection, values));
        for (qsizetype i = 0; i < values.size(); ++i)
            rows.bind(int(i + 1), values[i]);
        while (rows.next()) {
            QStringList texts;
            for (qsizetype i = 0; i < definition.columns.size(); ++i)
                texts << cellText(rows, "c" + QString::number(i), definition.columns[i].format);
            model.rows << texts;
        }
    } catch (const db::Error& error) {
        throw Error(error.number(), error.description());
    }
    return model;
}

} // namespace platform::report
