#pragma once

#include "platform/report/Formula.h"
#include "platform/report/ReportDefinition.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::db {
class Statement;
}

namespace platform::report {

struct SourceRow;

// A cell of a block's line: literal text with references in braces.
//   {TABLE.field}          the field's value, a text trimmed, a number with the
//                          decimal comma ({field} is the main table's)
//   {TABLE.field:+0;-0;0}  a number in that pattern
//   {A.x*B.y:0}            the product of two numbers (kg on the parcel)
//   {@name}                the named formula's value: its field, its number or
//                          text, or nothing for "//"
// A cell whose references all come out empty prints empty, its literal text with
// them, so a unit or a label never stands beside nothing. A cell without
// references prints its text.
class CellTemplate {
public:
    // Throws Error (InvalidReportFile) for a brace left open, a reference of
    // another form or a formula the definition does not declare, and
    // (InvalidFormula) for a formula whose value is none of its forms.
    static CellTemplate parse(const QString& text, const QList<Formula>& formulas);

    // Whether the cell shows anything but its literal text.
    bool hasReferences() const;
    // Every field the cell reads, "TABLE.field" or "field", as written.
    QStringList fields() const;
    // The cell's text, given each field's value.
    QString text(const std::function<QVariant(const QString& field)>& valueOf) const;

private:
    struct Part {
        QString literal; // the text itself, or a fixed value
        bool reference = false;
        QString field = {}; // empty for a fixed value or nothing
        QString times = {}; // the second factor of a product
        QString format = {};
    };
    QList<Part> parts_;
};

// The block lines of a definition (its own and its groups'), read with the rows:
// every field their cells show and every condition is one more column of the
// query, the conditions' values bound like a selection's.
class BlockLines {
public:
    using FieldSql = std::function<QString(const QString& reference)>;
    using ColumnSql = std::function<QString(const QString& table, const QString& field)>;

    // Throws as CellTemplate::parse does, and Error (InvalidReportFile) for a
    // condition the selection reader refuses.
    explicit BlockLines(const ReportDefinition& definition);
    ~BlockLines();

    bool isEmpty() const;
    // The query's columns for the lines; the values of their parameters are
    // appended in the order the columns come.
    QStringList columns(const QStringList& tables, const FieldSql& fieldSql, const ColumnSql& columnSql,
                        QVariantList& values) const;
    // The lines the query's current row shows: those whose condition holds and,
    // for a line that lists a join, whose join found a row on it, except a line
    // whose references all came out empty, so that its labels do not stand
    // alone. A line of literal texts only is always shown; one of a blank is an
    // empty line. The row's joined rows are read before.
    void read(const db::Statement& query, SourceRow& row) const;

private:
    struct Line;
    struct Set;
    std::vector<std::unique_ptr<Set>> sets_; // the definition's, then each group's lines and end lines
    QStringList fields_;
    QHash<QString, qsizetype> fieldIndex_; // of each field in fields_, by its name in lower case
    QList<std::optional<Selection>> conditions_;
};

} // namespace platform::report
