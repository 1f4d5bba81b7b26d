/*
 * Turns a definition's block lines into extra query columns, and each fetched row back into the
 * texts those lines print. The BlockLines constructor parses the cells once and gathers the
 * distinct fields and the conditions; columns() names them v0, v1 and w0, w1 by their place, and
 * read() fetches them by the same names. The query given to read() must therefore carry the
 * columns of the same BlockLines. CellTemplate does the work for a single cell, from parsing its
 * braces to joining its text.
 */
#include "platform/report/ReportLines.h"

#include "platform/db/Statement.h"
#include "platform/report/Error.h"
#include "platform/report/NumberFormat.h"
#include "platform/report/SelectionQuery.h"
#include "platform/report/SourceRows.h"

#include <QRegularExpression>
#include <algorithm>

namespace platform::report {

namespace {

[[noreturn]] void invalidCell(const QString& text, const QString& why)
{
    // Both texts go through one arg call, so a percent sign with a digit inside the cell's own
    // text is not taken for a placeholder.
    throw Error(InvalidReportFile, QString("Rivin solu '%1' on virheellinen: %2").arg(text, why));
}

bool isEmptyText(const QString& text)
{
    return text.trimmed().isEmpty();
}

// A null or a blank text gives an empty string whatever the format, which is how text() finds out
// that a reference shows nothing.
QString valueText(const QVariant& value, const QString& format)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QString) {
        if (format.isEmpty())
            return value.toString().trimmed();
        return isEmptyText(value.toString()) ? QString() : formatValue(value, format);
    }
    return format.isEmpty() ? computedNumber(value.toDouble()) : formatValue(value, format);
}

// The reference returned points into the list passed in, so it is valid only as long as that list
// is. Names match exactly, case included, and the first match wins.
const Formula& formulaNamed(const QString& name, const QList<Formula>& formulas)
{
    for (const Formula& formula : formulas)
        if (formula.name == name)
            return formula;
    throw Error(InvalidReportFile, QString("Kaavaa '%1' ei ole määritelty raportissa").arg(name));
}

} // namespace

CellTemplate CellTemplate::parse(const QString& text, const QList<Formula>& formulas)
{
    // The captures are the formula sign, the field, the second factor and the format: A.x*B.y:0
    // gives "A.x", "B.y" and "0" with no sign. The format takes the rest of the reference, further
    // colons included.
    static const QRegularExpression reference(
        QStringLiteral("^(@)?([A-Za-z_][A-Za-z0-9_]*(?:\\.[A-Za-z_][A-Za-z0-9_]*)?)"
                       "(?:\\*([A-Za-z_][A-Za-z0-9_]*(?:\\.[A-Za-z_][A-Za-z0-9_]*)?))?(?::(.+))?$"));
    CellTemplate cell;
    qsizetype from = 0;
    while (from < text.size()) {
        // "Ala {T.x} ha" becomes three parts: the literal "Ala ", the reference and the literal "
        // ha". A closing brace with no opening one before it stays literal text.
        const qsizetype open = text.indexOf(u'{', from);
        if (open < 0) {
            cell.parts_ << Part{text.mid(from)};
            break;
        }
        if (open > from)
            cell.parts_ << Part{text.mid(from, open - from)};
        const qsizetype close = text.indexOf(u'}', open);
        if (close < 0)
            invalidCell(text, "aaltosulje puuttuu");
        const auto m = reference.match(text.mid(open + 1, close - open - 1));
        if (!m.hasMatch())
            invalidCell(text, "viittaus on virheellinen");
        Part part{{}, true, m.captured(2), m.captured(3), m.captured(4)};
        if (!m.captured(1).isEmpty()) {
            if (!part.times.isEmpty())
                invalidCell(text, "kaavaa ei voi kertoa");
            // A formula is resolved while parsing, so text() never sees its name. One that stands
            // for a field becomes a plain field reference; a number or a text becomes a fixed
            // literal, still marked as a reference so that it counts as shown content. The other
            // kinds leave both empty and print nothing.
            const FormulaValue value = FormulaValue::of(formulaNamed(part.field, formulas));
            part.field = value.kind == FormulaValue::Field ? value.field.table + "." + value.field.field : QString();
            part.literal =
                value.kind == FormulaValue::Number || value.kind == FormulaValue::Text ? value.text : QString();
        }
        cell.parts_ << part;
        from = close + 1;
    }
    return cell;
}

bool CellTemplate::hasReferences() const
{
    return std::any_of(parts_.begin(), parts_.end(), [](const Part& part) { return part.reference; });
}

// A field used twice is listed twice; the BlockLines constructor drops the repeats.
QStringList CellTemplate::fields() const
{
    QStringList fields;
    for (const Part& part : parts_) {
        if (!part.field.isEmpty())
            fields << part.field;
        if (!part.times.isEmpty())
            fields << part.times;
    }
    return fields;
}

QString CellTemplate::text(const std::function<QVariant(const QString& field)>& valueOf) const
{
    QString text;
    bool references = false;
    bool shown = false;
    for (const Part& part : parts_) {
        if (!part.reference) {
            text += part.literal;
            continue;
        }
        references = true;
        QString value = part.literal;
        if (!part.times.isEmpty()) {
            // A product needs both numbers: if either is missing the value is empty, not zero.
            const auto a = numberOf(valueOf(part.field));
            const auto b = numberOf(valueOf(part.times));
            value = a && b ? computedNumber(productOfStored(*a, *b), part.format) : QString();
        } else if (!part.field.isEmpty()) {
            value = valueText(valueOf(part.field), part.format);
        }
        shown = shown || !isEmptyText(value);
        text += value;
    }
    // With T.x null, "{T.x} ha" gives an empty string rather than " ha". One reference with
    // content is enough to keep the whole text.
    return references && !shown ? QString() : text;
}

struct BlockLines::Line {
    QList<CellTemplate> cells;
    int condition = -1; // the query's column of the condition; -1 for none
    int each = -1;      // the join whose rows the line lists; -1 for none
};

struct BlockLines::Set {
    QList<Line> lines;
};

BlockLines::BlockLines(const ReportDefinition& definition)
{
    const auto add = [&](const QList<ReportLine>& lines) {
        auto set = std::make_unique<Set>();
        for (const ReportLine& line : lines) {
            Line read;
            read.each = listedJoin(definition, line);
            for (const QString& cell : line.cells) {
                read.cells << CellTemplate::parse(cell, definition.formulas);
                // Fields are told apart without regard to case, so "T.x" and "t.X" share one query
                // column, asked for in the spelling met first.
                for (const QString& field : read.cells.last().fields())
                    if (!fieldIndex_.contains(field.toLower())) {
                        fieldIndex_.insert(field.toLower(), fields_.size());
                        fields_ << field;
                    }
            }
            if (!line.condition.isEmpty()) {
                try {
                    conditions_ << Selection::parse(line.condition, definition.formulas);
                } catch (const Error& error) {
                    // Only a refused condition is reworded as an error of the report file; other
                    // errors pass through unchanged.
                    if (error.number() != InvalidSelection)
                        throw;
                    throw Error(InvalidReportFile, QString("Rivin ehtoa '%1' ei voi lukea").arg(line.condition));
                }
                // This index is also the number in the condition's column name, w0 for the first.
                read.condition = int(conditions_.size() - 1);
            }
            set->lines << read;
        }
        sets_.push_back(std::move(set));
    };
    // The order of the sets is relied on by addRows: set 0 is the definition's own, and group g
    // has its lines at 1 + 2g and its end lines at 2 + 2g.
    add(definition.lines);
    for (const ReportGroup& group : definition.groups) {
        add(group.lines);
        add(group.endLines);
    }
}

// Defined here because Set is incomplete in the header, and destroying the unique_ptrs needs the
// whole type.
BlockLines::~BlockLines() = default;

bool BlockLines::isEmpty() const
{
    for (const auto& set : sets_)
        if (!set->lines.isEmpty())
            return false;
    return true;
}

QStringList BlockLines::columns(const QStringList& tables, const FieldSql& fieldSql, const ColumnSql& columnSql,
                                QVariantList& values) const
{
    QStringList columns;
    for (qsizetype f = 0; f < fields_.size(); ++f)
        columns << fieldSql(fields_[f]) + " AS v" + QString::number(f);
    for (qsizetype c = 0; c < conditions_.size(); ++c) {
        const SelectionSql where = whereClause(*conditions_[c], tables, columnSql);
        // The clause is used as a bare expression, so its leading WHERE is cut off by length. ELSE
        // also catches a condition that SQL evaluates to NULL, which thus counts as not holding.
        columns << "CASE WHEN " + where.clause.mid(QStringLiteral(" WHERE ").size()) + " THEN 1 ELSE 0 END AS w" +
                       QString::number(c);
        values << where.values;
    }
    return columns;
}

void BlockLines::read(const db::Statement& query, SourceRow& row) const
{
    QVariantList values;
    values.reserve(fields_.size());
    for (qsizetype f = 0; f < fields_.size(); ++f)
        values << query.value("v" + QString::number(f));
    // A name not in the index gives -1, for which the list returns an invalid value, printed as
    // empty.
    const auto valueOf = [&](const QString& field) { return values.value(fieldIndex_.value(field.toLower(), -1)); };
    row.lines.clear();
    for (const auto& set : sets_) {
        QList<std::optional<QStringList>> lines;
        for (const Line& line : set->lines) {
            // Each line gets an entry even when it is not shown, so that place k in the row's list
            // is still line k of the definition, as addRows expects.
            lines.append(std::nullopt);
            if (line.condition >= 0 && query.value("w" + QString::number(line.condition)).toInt() != 1)
                continue;
            // Needs row.joinedRows to be filled already; without a joined row the line has nothing
            // to list.
            if (line.each >= 0 && !row.joinedRows.value(line.each))
                continue;
            QStringList texts;
            bool references = false;
            bool shown = false;
            for (const CellTemplate& cell : line.cells) {
                texts << cell.text(valueOf);
                references = references || cell.hasReferences();
                shown = shown || (cell.hasReferences() && !texts.last().isEmpty());
            }
            // A line with the cells "Ala" and "{T.x}" is left out when T.x is null, since the
            // label alone does not count as shown. A line without references is kept even when
            // blank.
            if (shown || !references)
                lines.last() = texts;
        }
        row.lines << lines;
    }
}

} // namespace platform::report
