#pragma once

#include "platform/report/FormDefinition.h"
#include "platform/report/Formula.h"
#include "platform/report/RowMarks.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace platform::db {
class Database;
}

namespace platform::report {

enum class Alignment { Left, Center, Right };

// What a column shows in a group's footer and in the report's totals.
enum class ColumnTotal { None, Sum, Count };

// One printed column: the field it shows, its heading, its width on paper and
// how its texts sit in that width.
struct ReportColumn {
    QString field;
    QString heading;
    double widthCm = 3.0;
    Alignment alignment = Alignment::Left;
    // A second numeric field: the column shows the product of the two (kg on the
    // parcel = area × kg/ha). Empty for a column of one field.
    QString times = {};
    ColumnTotal total = ColumnTotal::None;
    // A number pattern ("0.0", "0.000 ha") for a column of numbers, printed with
    // the decimal comma; empty prints the stored value as it stands.
    QString format = {};
    // The column's texts keep their empty lines, also those at their end: a
    // text of line breaks alone leaves that many empty lines to write on. On
    // paper each of its lines is ruled.
    bool keepEmptyLines = false;
    // A mark ("X") the column shows for a non-zero number and leaves out for zero
    // or none, in place of the number.
    QString mark = {};

    bool operator==(const ReportColumn&) const = default;
};

// A table read beside the definition's main table: its rows whose `key` equals
// the field `to` of the main table (or of a table joined before it). A one-to-one
// join takes the first such row, by stored order; a one-to-many join takes every
// one, each giving a row of the report. A row that finds none still prints, with
// the joined table's fields empty (but see ReportGroup). Where one key does not
// tell the rows apart (the rows of a parcel's current crop plan), further pairs
// must match as well.
struct ReportJoinKey {
    QString key;
    QString to;
    // Texts compare without their trailing blanks: a word padded to five characters
    // equals the same word unpadded.
    bool trimmed = false;

    bool operator==(const ReportJoinKey&) const = default;
};

// A join of kind First takes the table's first stored row beside every row of
// the report, whatever they hold: the farm's one row of data beside each parcel.
struct ReportJoin {
    enum Kind { One, Many, First };

    QString table;
    QString key;
    QString to;
    Kind kind = One;
    QList<ReportJoinKey> also = {};

    bool operator==(const ReportJoin&) const = default;
};

// A level of grouping: the rows of one value of `key` under a header, which shows
// `label` and the texts of the `header` fields (the key itself when none is
// named), and, when `footer` is not empty, a footer row with `footer` in the first
// column that shows no total and the group's counts and sums in the columns that
// ask for them. Groups nest in the order they are listed. In a grouped report a
// row whose one-to-many join found nothing is not listed nor counted: its group
// shows the header alone.
// A printed line of a block: a text per column, each a template of literal text
// and references in braces (see CellTemplate), shown only on the rows its
// condition keeps (none: every row).
// A line that lists a one-to-many join (`each`, the joined table's name) is
// printed once for every row of that join, in the join's stored order: at the
// top level once for each of the group's joined rows, among a group's lines and
// end lines for all of the group's rows of that join at once. A report may list
// two joins so: their rows multiply, and each line still prints each of its
// join's rows once. A row whose listed join found nothing prints no such line;
// it is still listed, for its other lines.
struct ReportLine {
    QStringList cells;
    QString condition = {};
    QString each = {};

    bool operator==(const ReportLine&) const = default;
};

struct ReportGroup {
    QString key;
    QString label;
    QStringList header;
    QString footer;
    // Lines under the header, from the group's first row, and lines above the
    // footer, from its last row.
    QList<ReportLine> lines = {};
    QList<ReportLine> endLines = {};
    // The group's rows, from its header to its footer, are kept on one page
    // when they fit on one.
    bool keepTogether = false;

    bool operator==(const ReportGroup&) const = default;
};

// A report definition file (".rpt"): a JSON text of our own, kept readable and
// reviewable beside the sources.
//
//   {
//     "format": 1,
//     "title": "Yhteenveto",
//     "table": "YHTEENVETO",
//     "columns": [ { "field": "sarake1", "heading": "", "width": 8.0, "align": "left",
//                    "format": "0.0" }, ... ],
//     "order": [ "rowid" ]
//   }
//
// "width" is in centimetres, and the columns together fit the page's 18 cm;
// "align" is "left", "center" or "right" (left when missing); "format", when
// given, is the number pattern of the column's figures; "order" lists the
// fields the rows are sorted by, "rowid" being the stored order. Table and field
// names are only names: they are checked against the data file before use, and
// the file can hold no SQL of its own.
//
// These keys are optional; a definition without them reads and prints as before:
//   "pageHead": true        the page head (farm, farm id, planning year, print date)
//   "condition": "..."      a fixed selection of the definition's own, in the same
//                           formula language as the selection a printing window sets
//   "joins": [ { "table": "NAYTTEET", "key": "keyLohko", "to": "LOHKOT.keyLohko",
//                "kind": "many" }, ... ]                        ("kind" "one" when missing)
//            "kind": "first" takes the table's first row beside every row, with
//            no "key" nor "to" (the farm's data of TILA)
//            a join's further pairs: "and": [ { "key": "fKeySuunnitelma",
//                "to": "LOHKOT.fKeyTamaVuosi", "trim": false }, ... ]
//   "groups": [ { "key": "LOHKOT.keyLohko", "label": "Lohko",
//                 "header": [ "LOHKOT.nimi" ], "footer": "Yhteensä" }, ... ]
//   "totals": "Kaikki yhteensä"   a last row with the report's counts and sums
//   "landscape": true       A4 landscape pages; the columns then fit its 26.7 cm
//   "form": { ... }         a form layout instead of a list (see FormDefinition)
//   "formulas": { "mLappu": "//", "lanKerta": "1" }   the named formulas the
//                           definition uses, each with its default value
//   "lines": [ { "cells": [ "Lannoite", "{VILJA.lanNimi0}", "{VILJA.lanKg:0} kg/ha" ],
//                "if": "{VILJA.lanKg}>0" }, ... ]
//                           each row prints as these lines (kept together on a
//                           page) instead of its columns' fields; a column's
//                           "field" may then be left out, the columns giving
//                           the lines' places and widths; a line of one cell
//                           runs across the page; a line with "each": "LANTA"
//                           lists the rows of that one-to-many join (see ReportLine)
// and on a group:
//   "lines", "endLines"     lines under its header and above its footer
//   "keepTogether": true    the group on one page when it fits
// and on a column:
//   "times": "LANTA.kgHa"   the column shows its field times this one
//   "total": "sum"          its sum ("count": the number of rows) in footers and totals
//   "keepEmptyLines": true  its texts' empty lines are printed, room left to write on
//   "mark": "X"             the mark for a non-zero number, nothing for zero
// A field of a joined table is written "TABLE.field" (the table's name in any
// case), here and in "order"; a field without a table is the main table's.
// Texts sort in the parcel list's Finnish, case-blind order, numbers by value,
// empty fields first. The condition is read as a selection is, and a row is
// printed only when both keep it; a condition that reader refuses makes the
// definition broken. A field of "order" whose empty values go after the others
// (parcels without a listing number after the numbered ones, as the parcel list
// has them) is written { "field": "sNumeroListassa", "empty": "last" }.
// A table the program works out from the data file where a query cannot give
// it: figures the program's own code computes, so that a printout shows them as
// the program's windows do. Its columns by name, and its rows in their stored
// order, a value per column; the report reads it as it reads a table of the file.
struct ComputedTable {
    QStringList columns;
    QList<QVariantList> rows;
};
// Reads what it needs of the data file; throws db::Error when it cannot.
using TableComputation = std::function<ComputedTable(const db::Database&)>;

struct ReportDefinition {
    static constexpr int Format = 1;

    QString title;
    QString table;
    QList<ReportColumn> columns;
    QStringList order;
    QList<ReportJoin> joins = {};
    // The fields of "order" whose empty values (Null or blanks) sort last.
    QStringList emptyLast = {};
    QList<ReportGroup> groups = {};
    QString condition = {};
    bool pageHead = false;
    bool hasTotals = false;
    QString totals = {};
    bool landscape = false;
    std::optional<FormDefinition> form = {};
    // The named formulas with their values: the defaults, until a printing
    // window sets them (setFormulas).
    QList<Formula> formulas = {};
    QList<ReportLine> lines = {};
    // Tables the program gives as a query of its own, by the name a definition
    // uses for them, in place of the data file's table of that name. Never read
    // from a definition file: the file holds names only. Each query gives a
    // column "rowid", the stored order of its rows.
    QHash<QString, QString> derivedTables = {};
    // Tables the program works out itself from the data file, by the name a
    // definition uses for them (see ComputedTable). Worked out only for a
    // definition that reads them.
    QHash<QString, TableComputation> computedTables = {};
    // The marks of the rows of a table the program prepared for the report
    // (see RowMarks): which of them head a section or a group, at which level,
    // and which are totals or notes. Told by the program for a printout whose
    // rows it wrote, never read from a definition file. None: every row listed
    // is a detail row.
    RowMarks rowMarks = {};

    // Sets the formulas a printing window gives: each must be one the definition
    // declares or its title or a column heading shows, else Error (UnknownFormula).
    // The title and the headings then show their values.
    void setFormulas(const QList<Formula>& given);

    // Reads a definition file; throws Error (53 missing, 321 not a definition).
    static ReportDefinition read(const QString& path);
    // The same from the file's content; `name` is what a failure names.
    static ReportDefinition parse(const QByteArray& content, const QString& name);
};

// The one-to-many join of the definition that the line lists (its place among
// the joins); -1 for a line that lists none.
int listedJoin(const ReportDefinition& definition, const ReportLine& line);

} // namespace platform::report
