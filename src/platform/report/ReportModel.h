#pragma once

#include "platform/report/ReportDefinition.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace platform::report {

// A report's content before it is laid out on pages: its title, its columns and
// the rows as texts, one text per column. Knows nothing of paper; PageLayout
// below places it on pages.
struct ReportModel {
    QString title;
    QList<ReportColumn> columns;
    QList<QStringList> rows;

    // Reads the definition's rows from the data file (opened read-only). Table and
    // field names are checked against the file's own tables and columns and used
    // as quoted identifiers. Throws Error with the database layer's number when
    // the file cannot be read or lacks the table or a field.
    static ReportModel read(const ReportDefinition& definition, const QString& dataFile);
};

// Where a report's parts fall on its pages. Every report is printed on the
// printable area of an A4 portrait page with 15 mm margins: the title, the column
// headings with a rule under them, as many rows as fit below them and "Sivu n/m"
// at the foot. The measures are fixed, in tenths of a millimetre, instead of being
// taken from the fonts, so a report breaks at the same rows on every machine and
// printer, and its text rendering shows the very pages that are printed.
class PageLayout {
public:
    static constexpr int Width = 1800;
    static constexpr int Height = 2670;
    static constexpr int TitleHeight = 100;
    static constexpr int HeadingHeight = 70;
    static constexpr int RowHeight = 55;
    static constexpr int FootHeight = 2 * RowHeight; // a blank row, then the page number
    static constexpr int CellPadding = 10;

    // A column's place across the page, clipped to the page's width.
    struct Span {
        int left = 0;
        int right = 0;
    };

    explicit PageLayout(const ReportModel& model);

    bool hasTitle() const { return hasTitle_; }
    bool hasHeadings() const { return hasHeadings_; }
    int rowsPerPage() const { return rowsPerPage_; }
    // At least one: a report without rows still prints its title and page number.
    qsizetype pages() const { return pages_; }
    // The rows of a page (counted from 0): from firstRow up to, not including, endRow.
    qsizetype firstRow(qsizetype page) const;
    qsizetype endRow(qsizetype page) const;
    // One span per column that starts on the page; the columns past its edge are not printed.
    const QList<Span>& spans() const { return spans_; }
    QString pageNumber(qsizetype page) const;

private:
    qsizetype rows_ = 0;
    bool hasTitle_ = false;
    bool hasHeadings_ = false;
    int rowsPerPage_ = 1;
    qsizetype pages_ = 1;
    QList<Span> spans_;
};

// The report's pages as plain text, for reviewing a printout and comparing it with
// a kept copy: on each page the title, the headings and a rule of '-' under them,
// the rows, and the page number at the right edge; a line of '=' between pages.
// Columns sit on a grid of 2 mm a character (90 characters across the page), in
// their alignment, one blank kept at each column's right edge. Texts are shown
// whole: where the painter shortens a text too wide for its column to an ellipsis,
// as its font decides, the text here runs on and pushes the rest of the row right.
QString renderText(const ReportModel& model);

} // namespace platform::report
