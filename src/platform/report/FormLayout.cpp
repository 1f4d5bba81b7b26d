/*
 * Lays the rows of a report into the repeated boxes of a form and renders the result as text. The
 * FormLayout constructor does the work once: it places the column edges, then fits each heading
 * and cell through fitInBox, so that later calls only look up finished texts. renderFormText
 * builds such a layout, measures how many characters each column needs over all pages, and writes
 * page after page as lines edged by '|'.
 */
#include "platform/report/FormLayout.h"

#include "platform/report/LineBreaking.h"

#include <algorithm>
#include <cmath>

namespace platform::report {

namespace {

// Rounding to the nearest tenth keeps a product that falls a hair below a whole number from losing
// a tenth.
int tenths(double millimetres)
{
    return int(std::lround(millimetres * 10));
}

// The frame of the page: the head, the title and the orientation, without rows.
ReportModel frameOf(const ReportModel& model)
{
    ReportModel frame;
    frame.title = model.title;
    frame.pageHead = model.pageHead;
    frame.landscape = model.landscape;
    return frame;
}

// The pair "\r\n" goes first, so that it becomes one space and not two.
QString oneLine(QString text)
{
    return text.replace("\r\n", " ").replace('\n', ' ').replace('\r', ' ');
}

// The sizes a text is tried at, in twentieths of full size.
constexpr int ScaleSteps = 20;
constexpr int OneLineSteps = 16;   // a value kept on one line: down to 0.8
constexpr int WholeWordSteps = 10; // broken between words: down to half
constexpr int SmallestSteps = 2;

// Whether breaking the text into the lines broke a word inside: a line ends in
// the middle of a word, and not after a hyphen, slash or comma that follows a
// letter ("Ylä-", "S/K/").
bool breaksInsideWord(const QString& text, const QStringList& lines)
{
    // `at` follows the text while the lines are read, passing over spaces on both sides, so it
    // stands after the last character printed whether or not the break dropped a space.
    qsizetype at = 0;
    for (qsizetype l = 0; l < lines.size(); ++l) {
        for (const QChar c : lines[l]) {
            if (c.isSpace())
                continue;
            while (at < text.size() && text[at].isSpace())
                ++at;
            ++at;
        }
        // A next character that is no space means the break fell inside a run of letters or signs.
        // "Ylä-Aho" may part after the hyphen, since a letter precedes it; "10-20" may not, since
        // a digit does.
        if (l + 1 < lines.size() && at > 0 && at < text.size() && !text[at].isSpace()) {
            const QChar last = text[at - 1];
            if ((last != '-' && last != '/' && last != ',') || at < 2 || !text[at - 2].isLetter())
                return true;
        }
    }
    return false;
}

// Whether every line holds no more than `characters`: a figure and its unit
// are never parted, and a line of them wider than the box needs smaller letters.
bool fitsAcross(const QStringList& lines, int characters)
{
    return std::all_of(lines.begin(), lines.end(), [&](const QString& line) { return line.size() <= characters; });
}

} // namespace

// Each loop goes from larger letters to smaller and returns at the first fit, which makes it the
// largest size its rule allows. The order of the loops sets the preference: one line, then whole
// words, then broken words.
BoxText fitInBox(const QString& text, int width, int height, int characterWidth, int lineHeight, bool value)
{
    const QString whole = oneLine(text).trimmed();
    if (whole.isEmpty())
        return {};
    const auto scaleOf = [](int steps) { return double(steps) / ScaleSteps; };
    // Smaller steps give more characters: a width of 200 with letters of 17 holds 11 at 20 steps
    // and 14 at 16. The floor of 1 keeps a very narrow box from asking for lines of no characters.
    const auto charactersAt = [&](int steps) {
        return std::max(1, int(width * ScaleSteps / (characterWidth * steps)));
    };
    // Likewise a height of 75 with lines of 35 holds 2 lines at 20 steps and 4 at 10.
    const auto linesAt = [&](int steps) { return std::max(1, int(height * ScaleSteps / (lineHeight * steps))); };
    // Only the width is tested, since linesAt allows one line at every size.
    if (value) {
        for (int steps = ScaleSteps; steps >= OneLineSteps; --steps) {
            if (whole.size() <= charactersAt(steps))
                return {{whole}, scaleOf(steps)};
        }
    }
    for (int steps = ScaleSteps; steps >= WholeWordSteps; --steps) {
        const QStringList lines = breakLines(whole, charactersAt(steps));
        if (lines.size() <= linesAt(steps) && fitsAcross(lines, charactersAt(steps)) && !breaksInsideWord(whole, lines))
            return {lines, scaleOf(steps)};
    }
    // Sizes go on below half, now without the test for broken words, so a long word can be split.
    for (int steps = WholeWordSteps - 1; steps > SmallestSteps; --steps) {
        const QStringList lines = breakLines(whole, charactersAt(steps));
        if (lines.size() <= linesAt(steps) && fitsAcross(lines, charactersAt(steps)))
            return {lines, scaleOf(steps)};
    }
    return {breakLines(whole, charactersAt(SmallestSteps)), scaleOf(SmallestSteps)};
}

// The model is kept by reference and must outlive the layout. A model without a form gets an empty
// definition with no bands.
FormLayout::FormLayout(const ReportModel& model)
    : model_(model), form_(model.form.value_or(FormDefinition{})), frame_(frameOf(model))
{
    top_ = frame_.headHeight() + (frame_.hasTitle() ? PageLayout::TitleHeight : 0);
    int position = 0;
    for (const ReportColumn& column : model.columns) {
        // Centimetres times 100 are tenths of a millimetre, so 2.5 cm is 250. A column that would
        // pass the frame's right edge is cut there, and the first one left without width ends the
        // list; columns() can therefore be less than the model's count, and loops over boxes must
        // use columns().
        const int next = std::min(frame_.width(), position + int(std::lround(column.widthCm * 100)));
        if (next <= position)
            break;
        lefts_ << position;
        rights_ << next;
        position = next;
    }
    // Padding is taken off at both sides of a box, but only once from its height.
    const auto inner = [this](qsizetype c) { return rights_[c] - lefts_[c] - 2 * PageLayout::CellPadding; };
    const int headingHeight = tenths(form_.headingHeight) - PageLayout::CellPadding;
    const int bandHeight = tenths(form_.bandPitch) - PageLayout::CellPadding;
    for (qsizetype c = 0; c < columns(); ++c)
        headings_ << fitInBox(model.columns[c].heading, inner(c), headingHeight, HeadingCharacterWidth,
                              HeadingLineHeight, false);
    // value(c) gives an empty text where a row is shorter than the columns, so each stored row has
    // columns() cells.
    for (const QStringList& row : model.rows) {
        QList<BoxText> cells;
        for (qsizetype c = 0; c < columns(); ++c)
            cells << fitInBox(row.value(c), inner(c), bandHeight, CharacterWidth, LineHeight, true);
        cells_ << cells;
    }
}

qsizetype FormLayout::pages() const
{
    // The floor of 1 avoids dividing by zero when the form has no bands. The division rounds up:
    // 31 rows in 15 bands make (31 + 14) / 15 = 3 pages, and no rows still make one.
    const qsizetype bands = std::max(1, form_.bands);
    return std::max<qsizetype>(1, (model_.rows.size() + bands - 1) / bands);
}

int FormLayout::characters(qsizetype column) const
{
    return std::max(1, (rights_[column] - lefts_[column] - 2 * PageLayout::CellPadding) / CharacterWidth);
}

BoxText FormLayout::text(qsizetype page, int band, qsizetype column) const
{
    // With 15 bands, band 2 of page 1 is row 17. The test on the band matters because a band past
    // the last would otherwise show a row of the next page.
    const qsizetype row = page * form_.bands + band;
    if (band >= form_.bands || row >= cells_.size())
        return {};
    return cells_[row][column];
}

QString FormLayout::pageNumber(qsizetype page) const
{
    return QString("Sivu %1/%2").arg(page + 1).arg(pages());
}

namespace {

// The boxes of the text rendering across the line: where each one's left edge
// is, and the characters between its edges.
struct TextBoxes {
    QList<int> edges; // of every box, and the right edge of the last
    QList<int> widths;
};

// Widths are taken over every page and band, not page by page, so the edges stand in the same
// place throughout the text.
TextBoxes textBoxes(const FormLayout& layout)
{
    TextBoxes boxes;
    const auto widest = [](const BoxText& text) {
        qsizetype widest = 0;
        for (const QString& line : text.lines)
            widest = std::max(widest, line.size());
        return int(widest);
    };
    int edge = 0;
    for (qsizetype c = 0; c < layout.columns(); ++c) {
        int width = std::max(layout.characters(c), widest(layout.heading(c)));
        for (qsizetype page = 0; page < layout.pages(); ++page)
            for (int band = 0; band < layout.form().bands; ++band)
                width = std::max(width, widest(layout.text(page, band, c)));
        boxes.edges << edge;
        boxes.widths << width;
        // The extra character is the '|' itself: widths 10 and 5 give edges 0, 11 and 17.
        edge += width + 1;
    }
    // This is added even without columns, so edges.last() can be read in every case.
    boxes.edges << edge;
    return boxes;
}

// A line of boxes: each box's edge, then its text in the column's alignment.
template <typename TextOf>
QString boxLine(const TextBoxes& boxes, const ReportModel& model, qsizetype columns, TextOf textOf)
{
    if (columns == 0)
        return QString();
    QString line(boxes.edges.last() + 1, ' ');
    for (qsizetype c = 0; c < columns; ++c) {
        line[boxes.edges[c]] = '|';
        const QString text = textOf(c);
        // textBoxes has already made the width cover the longest line, so the spare is what
        // alignment may share out. Centring rounds down: of 5 spare characters, 2 go to the left.
        const int spare = std::max(0, boxes.widths[c] - int(text.size()));
        int start = boxes.edges[c] + 1;
        if (model.columns[c].alignment == Alignment::Right)
            start += spare;
        else if (model.columns[c].alignment == Alignment::Center)
            start += spare / 2;
        // As many characters are replaced as are put in, which keeps the line's length and the
        // edges after it in place.
        line.replace(start, text.size(), text);
    }
    line[boxes.edges.last()] = '|';
    return line;
}

// Texts go from top to bottom, one to a line even where they share a height; the stable sort then
// keeps the definition's order.
void addTexts(QStringList& lines, const QList<FormText>& texts)
{
    QList<FormText> sorted = texts;
    std::stable_sort(sorted.begin(), sorted.end(), [](const FormText& a, const FormText& b) { return a.y < b.y; });
    for (const FormText& t : sorted) {
        const int first = PageLayout::characterAt(tenths(t.x));
        const QString text = oneLine(t.text).left(std::max(0, tenths(t.width) / PageLayout::CharacterWidth));
        lines << QString(first, ' ') + text;
    }
}

} // namespace

QString renderFormText(const ReportModel& model)
{
    const FormLayout layout(model);
    const PageLayout& frame = layout.frame();
    const TextBoxes boxes = textBoxes(layout);
    const int width = std::max(frame.characters(), boxes.edges.last() + 1);
    QList<FormText> above;
    QList<FormText> below;
    // A text level with the headings' top counts as below, so it is written after the bands.
    for (const FormText& t : layout.form().texts)
        (t.y < layout.form().headingTop ? above : below) << t;
    const auto linesOf = [&](const auto& textOf) {
        int lines = 0;
        for (qsizetype c = 0; c < layout.columns(); ++c)
            lines = std::max(lines, int(textOf(c).lines.size()));
        return lines;
    };
    // A box with fewer lines than its neighbours gives an empty text for the missing ones, and its
    // edges are still drawn.
    const auto line = [&](const auto& textOf, int l) {
        return boxLine(boxes, model, layout.columns(), [&](qsizetype c) { return textOf(c).lines.value(l); });
    };

    QStringList lines;
    for (qsizetype page = 0; page < layout.pages(); ++page) {
        if (page > 0)
            lines << QString(width, '=');
        for (int h = 0; h < frame.headLines(); ++h) {
            const QString date = frame.headDate(h);
            QString headLine = frame.headFarm(h);
            if (!date.isEmpty())
                headLine = headLine.leftJustified(frame.characters() - int(date.size())) + date;
            lines << headLine;
        }
        if (frame.hasHead())
            lines << QString();
        if (frame.hasTitle())
            lines << model.title;
        addTexts(lines, above);
        // Empty boxes leave only edges and spaces, so turning the spaces into dashes gives a rule
        // that matches the columns: "|----------|-----|" for widths 10 and 5.
        const QString rule =
            boxLine(boxes, model, layout.columns(), [](qsizetype) { return QString(); }).replace(' ', '-');
        lines << rule;
        const auto heading = [&](qsizetype c) { return layout.heading(c); };
        for (int h = 0; h < linesOf(heading); ++h)
            lines << line(heading, h);
        lines << rule;
        for (int band = 0; band < layout.form().bands; ++band) {
            const auto cell = [&](qsizetype c) { return layout.text(page, band, c); };
            // A band without a row still takes one line, which shows the empty boxes.
            for (int l = 0; l < std::max(1, linesOf(cell)); ++l)
                lines << line(cell, l);
        }
        lines << rule;
        addTexts(lines, below);
        lines << layout.pageNumber(page).rightJustified(width);
    }
    // Padding is trimmed last, because the lines need it until their texts are aligned.
    for (QString& l : lines) {
        while (l.endsWith(' '))
            l.chop(1);
    }
    return lines.join('\n') + '\n';
}

} // namespace platform::report
