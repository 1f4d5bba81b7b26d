#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace platform::report {

enum class Alignment { Left, Center, Right };

// One printed column: the field it shows, its heading, its width on paper and
// how its texts sit in that width.
struct ReportColumn {
    QString field;
    QString heading;
    double widthCm = 3.0;
    Alignment alignment = Alignment::Left;
    // A number pattern ("0.0", "0.000 ha") for a column of numbers, printed with
    // the decimal comma; empty prints the stored value as it stands.
    QString format = {};

    bool operator==(const ReportColumn&) const = default;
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
struct ReportDefinition {
    static constexpr int Format = 1;

    QString title;
    QString table;
    QList<ReportColumn> columns;
    QStringList order;

    // Reads a definition file; throws Error (53 missing, 321 not a definition).
    static ReportDefinition read(const QString& path);
    // The same from the file's content; `name` is what a failure names.
    static ReportDefinition parse(const QByteArray& content, const QString& name);
};

} // namespace platform::report
