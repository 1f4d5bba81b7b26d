#pragma once

#include "platform/report/PageLayout.h"
#include "platform/report/ReportModel.h"

#include <QString>
#include <QStringList>

namespace platform::report {

// Where a form layout's parts fall on its pages, in tenths of a millimetre on the
// printable area: the page head and the title as any report has them, then the
// form area with its fixed texts, lines and boxes, the heading boxes and the
// bands of boxes, the rows filling the bands in order and the bands past the
// last row left empty, and "Sivu n/m" at the foot.
//
// The boxes sit on the layout's character grid of 2 mm: a box starts at the
// grid character nearest its left edge, and its text takes the characters up to
// the next box's, one kept for the box's edge. A text longer than its box is
// clipped there, so the text rendering and the printed page show the same
// characters.
class FormLayout {
public:
    static constexpr int HeadingLineHeight = 35; // a line of a heading box's text

    explicit FormLayout(const ReportModel& model);

    // The head, the title, the page's size and its page number, as a list report has them.
    const PageLayout& frame() const { return frame_; }
    const FormDefinition& form() const { return form_; }
    // The top of the form area, below the head and the title.
    int top() const { return top_; }

    // At least one page; as many as the rows fill.
    qsizetype pages() const;
    qsizetype columns() const { return lefts_.size(); }
    // A box's edges across the page.
    int left(qsizetype column) const { return lefts_[column]; }
    int right(qsizetype column) const { return rights_[column]; }
    // A box's first and last grid character (its edges), and the characters between.
    int firstCharacter(qsizetype column) const;
    int lastCharacter(qsizetype column) const;
    int room(qsizetype column) const;

    // The text of a box in a band of a page, clipped to the box; empty in a band
    // without a row.
    QString text(qsizetype page, int band, qsizetype column) const;
    // The lines of a column's heading box, as many as the box holds.
    QStringList heading(qsizetype column) const;
    int headingLines() const;
    QString pageNumber(qsizetype page) const;

private:
    const ReportModel& model_;
    FormDefinition form_;
    PageLayout frame_;
    int top_ = 0;
    QList<int> lefts_;
    QList<int> rights_;
};

// The pages of a form layout as text, for review and kept copies: the head and
// the title, the fixed texts above the headings at their grid column, the heading
// boxes and every band as lines of boxes edged by '|', the texts below, and the
// page number; a line of '=' between pages.
QString renderFormText(const ReportModel& model);

} // namespace platform::report
