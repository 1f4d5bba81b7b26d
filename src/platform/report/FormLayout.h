#pragma once

#include "platform/report/PageLayout.h"
#include "platform/report/ReportModel.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace platform::report {

// A box's text as it is printed: the lines it is broken into and the size of its
// letters and lines against the box's full size (1 when full size).
struct BoxText {
    QStringList lines;
    double scale = 1;
    bool operator==(const BoxText&) const = default;
};

// Fits a text into a box of `width` by `height` tenths of a millimetre whose
// letters take `characterWidth` and lines `lineHeight` at full size, and never
// cuts any of it: an aid form's names and figures are filled in by hand beside
// it, and a name cut short can read as another parcel's. The text keeps the box's
// full size where it fits, and otherwise, at the largest size that does:
// - a value ("Isoniitty 15") first stays on one line in letters down to 0.8 of
//   full size;
// - then the text is broken between words, never inside one ("Rehulohko" is
//   made smaller rather than broken into "Rehul" and "ohko"), in letters down to
//   half the full size;
// - a text that does not fit even so (a word longer than the box holds) is
//   broken inside words, smaller still until every line fits.
// The measures are fixed, not the fonts', so a text fits the same on every
// machine; the painter condenses a line that its font makes wider still.
BoxText fitInBox(const QString& text, int width, int height, int characterWidth, int lineHeight, bool value);

// Where a form layout's parts fall on its pages, in tenths of a millimetre on the
// printable area: the page head and the title as any report has them, then the
// form area with its fixed texts, lines and boxes, the heading boxes and the
// bands of boxes, the rows filling the bands in order and the bands past the
// last row left empty, and "Sivu n/m" at the foot.
//
// Every text is fitted into its box whole (fitInBox): a field's text in 8 pt
// letters taken as 1.7 mm wide, a heading's in 6 pt letters of 1.2 mm, about
// what the printed font's small letters take.
class FormLayout {
public:
    static constexpr int CharacterWidth = 17;        // a field's letter at full size
    static constexpr int LineHeight = 35;            // a line of a field's text at full size
    static constexpr int HeadingCharacterWidth = 12; // a heading's letter at full size
    static constexpr int HeadingLineHeight = 30;     // a line of a heading at full size
    static constexpr double BodyPointSize = 8;       // the full sizes of the painted fonts
    static constexpr double HeadingPointSize = 6;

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
    // The characters of full-size text a box holds on a line.
    int characters(qsizetype column) const;

    // The text of a box in a band of a page, fitted to the box; none in a band
    // without a row.
    BoxText text(qsizetype page, int band, qsizetype column) const;
    // A column's heading, fitted to its heading box.
    const BoxText& heading(qsizetype column) const { return headings_[column]; }
    QString pageNumber(qsizetype page) const;

private:
    const ReportModel& model_;
    FormDefinition form_;
    PageLayout frame_;
    int top_ = 0;
    QList<int> lefts_;
    QList<int> rights_;
    QList<BoxText> headings_;
    QList<QList<BoxText>> cells_; // of each row, by column
};

// The pages of a form layout as text, for review and kept copies: the head and
// the title, the fixed texts above the headings at their grid column, the heading
// boxes and every band as lines of boxes edged by '|', the texts below, and the
// page number; a line of '=' between pages. Each box shows the very lines the
// page prints, a band as many lines as its fullest box: a box is as wide as its
// full-size characters or its longest line, whichever is more, since text made
// smaller to fit holds more characters than the box would at full size.
QString renderFormText(const ReportModel& model);

} // namespace platform::report
