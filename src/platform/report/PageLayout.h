#pragma once

#include "platform/report/ReportModel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace platform::report {

// Where a report's parts fall on its pages. Every report is printed on the
// printable area of an A4 page with 15 mm margins, portrait unless its definition
// asks for landscape: the title, the column
// headings with a rule under them, as many lines of rows as fit below them and
// "Sivu n/m" at the foot. The measures are fixed, in tenths of a millimetre,
// instead of being taken from the fonts, so a report breaks at the same rows on
// every machine and printer, and its text rendering shows the very pages that are
// printed.
//
// A text wider than its column is never cut: it is broken (breakLines) into lines
// of as many characters as the column holds on a grid of 2 mm a character, and its
// row grows to the lines of its tallest cell. Only a figure with its unit wider
// than the column is a line longer than it, printed condensed into the cell. A row is kept whole on one page; only
// a row taller than a whole page goes on over the next.
//
// A report that asks for a page head has it above the title on every page, with a
// blank line under it: the farm at the left, broken over more lines when it is
// long, and the print date at the right edge. A group's header runs across the
// whole page. A heading, a group's header or a section's heading with the rows of
// column names under it, is never left at the foot of a page without the first
// row under it: it goes to the next page with that row. A section that goes on
// to a new page has its heading repeated at the top of that page, under the
// page's own headings, the headings of the sections it lies in above it; a page
// that only blank rows of a section reach before the next heading, the totals
// or a note repeats none, nor does a page that starts with the totals or a note.
class PageLayout {
public:
    // The printable area of a portrait page; a landscape page turns it.
    static constexpr int Width = 1800;
    static constexpr int Height = 2670;
    static int pageWidth(bool landscape) { return landscape ? Height : Width; }
    static int pageHeight(bool landscape) { return landscape ? Width : Height; }
    static constexpr int TitleHeight = 100;
    static constexpr int HeadingHeight = 70;         // one line of headings and the rule under it
    static constexpr int RowHeight = 55;             // one line of a row
    static constexpr int FootHeight = 2 * RowHeight; // a blank line, then the page number
    static constexpr int CellPadding = 10;
    static constexpr int CharacterWidth = 20;
    // The character a position across the page (in tenths of a millimetre) falls on.
    static int characterAt(int position) { return (position + CharacterWidth / 2) / CharacterWidth; }
    static constexpr int Characters = Width / CharacterWidth; // across a portrait page
    static constexpr int HeadDateCharacters = 22;             // "Tulostettu 31.12.2026" and a blank

    // A column's place across the page, clipped to the page's width.
    struct Span {
        int left = 0;
        int right = 0;
    };

    // One printed line of the rows: line `line` (from 0) of row `row`.
    struct Line {
        qsizetype row = 0;
        int line = 0;
    };

    explicit PageLayout(const ReportModel& model);

    // This report's printable area, and the characters across it.
    int width() const { return width_; }
    int height() const { return height_; }
    int characters() const { return width_ / CharacterWidth; }

    bool hasHead() const { return !head_.isEmpty(); }
    // The lines of the page head, and its height with the blank line under it.
    int headLines() const;
    int headHeight() const;
    // The farm's and the date's text on a line of the page head; empty where none.
    QString headFarm(int line) const;
    QString headDate(int line) const;
    bool hasTitle() const { return hasTitle_; }
    bool hasHeadings() const { return !headings_.isEmpty(); }
    // The lines the headings take, and the height of the headings with their rule.
    int headingLines() const;
    int headingHeight() const;
    int linesPerPage() const { return linesPerPage_; }
    // At least one: a report without rows still prints its title and page number.
    qsizetype pages() const { return pageStarts_.size(); }
    // The printed lines of a page (counted from 0): from firstLine up to, not
    // including, endLine. A heading repeated at the top of a page is a line of
    // its row again.
    qsizetype firstLine(qsizetype page) const;
    qsizetype endLine(qsizetype page) const;
    const Line& line(qsizetype index) const { return lines_[index]; }
    // The lines a row takes: those of its tallest cell, at least one.
    int rowLines(qsizetype row) const;
    RowKind kind(const Line& line) const { return kinds_.value(line.row, RowKind::Detail); }
    // A line of a group's header: its text is column 0's and runs across the page.
    bool acrossPage(const Line& line) const
    {
        return kind(line) == RowKind::GroupHeader || kind(line) == RowKind::Across;
    }
    // A column's text on a printed line of the rows or of the headings; empty
    // where the cell has fewer lines.
    QString text(const Line& line, qsizetype column) const;
    QString heading(int line, qsizetype column) const;

    // One span per column that starts on the page; the columns past its edge are not printed.
    const QList<Span>& spans() const { return spans_; }
    // A column's cell on the character grid: its first character and how many
    // characters its lines hold (one blank is kept at its right edge).
    int firstCharacter(qsizetype column) const;
    int characters(qsizetype column) const;
    QString pageNumber(qsizetype page) const;

private:
    using Cells = QList<QStringList>; // the lines of each column's cell

    Cells cellsOf(const QStringList& texts) const;
    // Places the rows' lines on pages, repeating the headings of the sections that go on.
    void paginate(const ReportModel& model);

    int width_ = Width;
    int height_ = Height;
    Cells head_; // the farm's lines and the date's, or empty
    bool hasTitle_ = false;
    QList<Span> spans_;
    QList<bool> keepEmptyLines_; // of each column that starts on the page
    Cells headings_;             // empty when no column has a heading
    QList<Cells> rows_;
    QList<RowKind> kinds_;
    int linesPerPage_ = 1;
    QList<Line> lines_;
    QList<qsizetype> pageStarts_;
};

} // namespace platform::report
