#include "platform/report/ReportModel.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/report/Error.h"

#include <algorithm>
#include <cmath>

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

QString selectOf(const ReportDefinition& definition, const Database& database)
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
    // A selection formula and named formulas, when a printout needs them, narrow
    // and extend this query here: the selection as a WHERE clause of checked
    // fields and bound values, a named formula as a value the columns can show.
    QString sql = "SELECT " + fields.join(", ") + " FROM " + quoted(table);
    if (!order.isEmpty())
        sql += " ORDER BY " + order.join(", ");
    return sql;
}

// The text grid: one character for 2 mm across the page.
constexpr int CharacterWidth = 20;
constexpr int LineLength = PageLayout::Width / CharacterWidth;

int characterAt(int position)
{
    return (position + CharacterWidth / 2) / CharacterWidth;
}

// Puts a text in its cell, or after what the line already holds when an earlier
// text ran past its own cell.
void place(QString& line, const QString& text, qsizetype left, qsizetype right, Alignment alignment)
{
    if (text.trimmed().isEmpty())
        return;
    const qsizetype room = right - 1 - left;
    qsizetype start = left;
    if (alignment == Alignment::Right)
        start = left + std::max<qsizetype>(0, room - text.size());
    else if (alignment == Alignment::Center)
        start = left + std::max<qsizetype>(0, room - text.size()) / 2;
    if (!line.isEmpty())
        start = std::max(start, line.size() + 1);
    line = line.leftJustified(start) + text;
}

QString textLine(const QStringList& texts, const PageLayout& layout, const QList<ReportColumn>& columns)
{
    QString line;
    for (qsizetype c = 0; c < layout.spans().size(); ++c) {
        const auto& span = layout.spans()[c];
        place(line, texts.value(c), characterAt(span.left), characterAt(span.right), columns[c].alignment);
    }
    while (line.endsWith(' '))
        line.chop(1);
    return line;
}

} // namespace

PageLayout::PageLayout(const ReportModel& model)
    : rows_(model.rows.size()), hasTitle_(!model.title.isEmpty()),
      hasHeadings_(std::any_of(model.columns.begin(), model.columns.end(),
                               [](const ReportColumn& column) { return !column.heading.isEmpty(); }))
{
    const int body = Height - (hasTitle_ ? TitleHeight : 0) - (hasHeadings_ ? HeadingHeight : 0) - FootHeight;
    rowsPerPage_ = std::max(1, body / RowHeight);
    pages_ = std::max<qsizetype>(1, (rows_ + rowsPerPage_ - 1) / rowsPerPage_);
    int left = 0;
    for (const ReportColumn& column : model.columns) {
        if (left >= Width)
            break;
        const int right = left + int(std::lround(column.widthCm * 100));
        spans_ << Span{left, std::min(right, Width)};
        left = right;
    }
}

qsizetype PageLayout::firstRow(qsizetype page) const
{
    return std::min(rows_, page * rowsPerPage_);
}

qsizetype PageLayout::endRow(qsizetype page) const
{
    return std::min(rows_, (page + 1) * rowsPerPage_);
}

QString PageLayout::pageNumber(qsizetype page) const
{
    return QString("Sivu %1/%2").arg(page + 1).arg(pages_);
}

QString renderText(const ReportModel& model)
{
    const PageLayout layout(model);
    QStringList headings;
    for (const ReportColumn& column : model.columns)
        headings << column.heading;
    QStringList lines;
    for (qsizetype page = 0; page < layout.pages(); ++page) {
        if (page > 0)
            lines << QString(LineLength, '=');
        if (layout.hasTitle())
            lines << model.title;
        if (layout.hasHeadings())
            lines << textLine(headings, layout, model.columns) << QString(LineLength, '-');
        for (qsizetype r = layout.firstRow(page); r < layout.endRow(page); ++r)
            lines << textLine(model.rows[r], layout, model.columns);
        lines << layout.pageNumber(page).rightJustified(LineLength);
    }
    return lines.join('\n') + '\n';
}

ReportModel ReportModel::read(const ReportDefinition& definition, const QString& dataFile)
{
    ReportModel model{definition.title, definition.columns, {}};
    try {
        const auto database = Database::open(dataFile, Database::Mode::ReadOnly);
        auto rows = database.prepare(selectOf(definition, database));
        while (rows.next()) {
            QStringList texts;
            for (qsizetype i = 0; i < definition.columns.size(); ++i)
                texts << rows.textOr("c" + QString::number(i), QString());
            model.rows << texts;
        }
    } catch (const db::Error& error) {
        throw Error(error.number(), error.description());
    }
    return model;
}

} // namespace platform::report
