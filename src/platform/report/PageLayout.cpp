#include "platform/report/PageLayout.h"

#include "platform/report/LineBreaking.h"

#include <algorithm>
#include <cmath>

namespace platform::report {

namespace {

int characterAt(int position)
{
    return (position + PageLayout::CharacterWidth / 2) / PageLayout::CharacterWidth;
}

int tallest(const QList<QStringList>& cells)
{
    int lines = 1;
    for (const QStringList& cell : cells)
        lines = std::max(lines, int(cell.size()));
    return lines;
}

} // namespace

PageLayout::PageLayout(const ReportModel& model)
    : width_(pageWidth(model.landscape)), height_(pageHeight(model.landscape)), hasTitle_(!model.title.isEmpty()),
      kinds_(model.kinds)
{
    if (!model.pageHead.isEmpty())
        head_ = {breakLines(model.pageHead.farm, characters() - HeadDateCharacters),
                 breakLines(model.pageHead.date, HeadDateCharacters - 1)};

    int left = 0;
    for (const ReportColumn& column : model.columns) {
        if (left >= width_)
            break;
        keepEmptyLines_ << column.keepEmptyLines;
        const int right = left + int(std::lround(column.widthCm * 100));
        spans_ << Span{left, std::min(right, width_)};
        left = right;
    }

    QStringList headings;
    for (const ReportColumn& column : model.columns)
        headings << column.heading;
    if (std::any_of(headings.begin(), headings.end(), [](const QString& h) { return !h.isEmpty(); }))
        headings_ = cellsOf(headings);

    const int body = height_ - headHeight() - (hasTitle_ ? TitleHeight : 0) - headingHeight() - FootHeight;
    linesPerPage_ = std::max(1, body / RowHeight);

    for (qsizetype r = 0; r < model.rows.size(); ++r)
        rows_ << (model.kind(r) == RowKind::GroupHeader || model.kind(r) == RowKind::Across
                      ? Cells{breakLines(model.rows[r].value(0), characters())}
                      : cellsOf(model.rows[r]));

    // A row that does not fit below the rows already on the page starts the next
    // one; a row taller than a page goes on over as many as it needs. A group's
    // header needs room for the first line under it as well.
    // A block (rows kept with the next) that fits on a page starts the next page
    // when it does not fit below the rows already there.
    pageStarts_ << 0;
    int used = 0;
    qsizetype blockEnd = 0; // the row after the block being placed
    for (qsizetype r = 0; r < rows_.size(); ++r) {
        const int height = tallest(rows_[r]);
        const bool keepWithNext = model.kind(r) == RowKind::GroupHeader && r + 1 < rows_.size();
        int needed = std::min(linesPerPage_, height + (keepWithNext ? 1 : 0));
        if (r >= blockEnd && model.keptWithNext(r)) {
            int block = height;
            blockEnd = r + 1;
            while (blockEnd < rows_.size() && model.keptWithNext(blockEnd - 1))
                block += tallest(rows_[blockEnd++]);
            if (block <= linesPerPage_)
                needed = std::max(needed, block);
        }
        for (int l = 0; l < height; ++l) {
            if (used > 0 && (used == linesPerPage_ || (l == 0 && used + needed > linesPerPage_))) {
                pageStarts_ << lines_.size();
                used = 0;
            }
            lines_ << Line{r, l};
            ++used;
        }
    }
}

PageLayout::Cells PageLayout::cellsOf(const QStringList& texts) const
{
    Cells cells;
    for (qsizetype c = 0; c < spans_.size(); ++c)
        cells << breakLines(texts.value(c), characters(c), keepEmptyLines_[c]);
    return cells;
}

int PageLayout::headLines() const
{
    return head_.isEmpty() ? 0 : tallest(head_);
}

int PageLayout::headHeight() const
{
    return head_.isEmpty() ? 0 : (headLines() + 1) * RowHeight;
}

QString PageLayout::headFarm(int line) const
{
    return head_.value(0).value(line);
}

QString PageLayout::headDate(int line) const
{
    return head_.value(1).value(line);
}

int PageLayout::headingLines() const
{
    return headings_.isEmpty() ? 0 : tallest(headings_);
}

int PageLayout::headingHeight() const
{
    return headings_.isEmpty() ? 0 : HeadingHeight + (headingLines() - 1) * RowHeight;
}

qsizetype PageLayout::firstLine(qsizetype page) const
{
    return pageStarts_.value(page, lines_.size());
}

qsizetype PageLayout::endLine(qsizetype page) const
{
    return pageStarts_.value(page + 1, lines_.size());
}

int PageLayout::rowLines(qsizetype row) const
{
    return tallest(rows_[row]);
}

QString PageLayout::text(const Line& line, qsizetype column) const
{
    return rows_[line.row].value(column).value(line.line);
}

QString PageLayout::heading(int line, qsizetype column) const
{
    return headings_.value(column).value(line);
}

int PageLayout::firstCharacter(qsizetype column) const
{
    return characterAt(spans_[column].left);
}

int PageLayout::characters(qsizetype column) const
{
    return std::max(1, characterAt(spans_[column].right) - 1 - firstCharacter(column));
}

QString PageLayout::pageNumber(qsizetype page) const
{
    return QString("Sivu %1/%2").arg(page + 1).arg(pages());
}

} // namespace platform::report
