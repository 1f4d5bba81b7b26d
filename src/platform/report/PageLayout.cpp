#include "platform/report/PageLayout.h"

#include "platform/report/LineBreaking.h"

#include <algorithm>
#include <cmath>

namespace platform::report {

namespace {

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

    paginate(model);
}

void PageLayout::paginate(const ReportModel& model)
{
    // The sections open at the row being placed, outermost first: each the
    // rows of its heading, repeated at the top of a page the section goes on to.
    struct Heading {
        int level = 0;
        qsizetype first = 0;
        qsizetype end = 0;
        int lines = 0;
    };
    QList<Heading> open;
    const qsizetype rows = rows_.size();
    const auto blank = [&](qsizetype r) {
        return std::all_of(rows_[r].begin(), rows_[r].end(), [](const QStringList& cell) {
            return std::all_of(cell.begin(), cell.end(), [](const QString& line) { return line.trimmed().isEmpty(); });
        });
    };
    // Whether the heading row under heading row `r` goes with it: the column
    // names under a section's heading, or the header of a group within the group.
    const auto headingGoesOn = [&](qsizetype r) {
        if (r + 1 >= rows || !model.headsSection(r + 1))
            return false;
        if (model.level(r + 1) > model.level(r))
            return true;
        return model.level(r + 1) == model.level(r) && model.kind(r) == RowKind::SectionHeading &&
               model.kind(r + 1) == RowKind::SectionHeading;
    };
    // Of the open sections, those still open at a heading of the level given.
    const auto outside = [&](int level) {
        return qsizetype(std::count_if(open.begin(), open.end(), [&](const Heading& h) { return h.level < level; }));
    };
    // The report's totals and a note stand outside every section.
    const auto closesAll = [&](qsizetype r) {
        return model.kind(r) == RowKind::Total || model.kind(r) == RowKind::Note;
    };
    // The open sections that go on with line `line` of row `r`: a row's own
    // sections, unless only blank rows are left of them before a heading that
    // closes them, the report's totals or a note.
    const auto goingOn = [&](qsizetype r, int line) {
        if (model.headsSection(r))
            return outside(model.level(r));
        if (closesAll(r))
            return qsizetype(0);
        if (line > 0)
            return open.size();
        qsizetype next = r;
        while (next < rows && !model.headsSection(next) && blank(next))
            ++next;
        if (next == rows || closesAll(next))
            return qsizetype(0);
        return model.headsSection(next) ? outside(model.level(next)) : open.size();
    };

    pageStarts_ << 0;
    int used = 0;     // lines on the page
    int repeated = 0; // of them, the headings repeated at its top
    const auto startPage = [&](qsizetype r, int line) {
        pageStarts_ << lines_.size();
        used = repeated = 0;
        const qsizetype sections = goingOn(r, line);
        int height = 0;
        for (qsizetype s = 0; s < sections; ++s)
            height += open[s].lines;
        // Headings that would leave no room for the section are not repeated.
        if (height == 0 || height >= linesPerPage_)
            return;
        for (qsizetype s = 0; s < sections; ++s)
            for (qsizetype h = open[s].first; h < open[s].end; ++h)
                for (int l = 0; l < tallest(rows_[h]); ++l)
                    lines_ << Line{h, l};
        used = repeated = height;
    };

    // A row that does not fit below the rows already on the page starts the
    // next one; a row taller than a page goes on over as many as it needs. A
    // heading needs room for the headings right under it and the first row
    // under them as well. A block (rows kept with the next) that fits on a page
    // starts the next page when it does not fit below the rows already there.
    qsizetype blockEnd = 0; // the row after the block being placed
    for (qsizetype r = 0; r < rows; ++r) {
        const int height = tallest(rows_[r]);
        int needed = height;
        if (model.headsSection(r)) {
            qsizetype under = r;
            while (headingGoesOn(under))
                needed += tallest(rows_[++under]);
            if (++under < rows)
                needed += tallest(rows_[under]);
        }
        needed = std::min(linesPerPage_, needed);
        if (r >= blockEnd && model.keptWithNext(r)) {
            int block = height;
            blockEnd = r + 1;
            while (blockEnd < rows && model.keptWithNext(blockEnd - 1))
                block += tallest(rows_[blockEnd++]);
            if (block <= linesPerPage_)
                needed = std::max(needed, block);
        }
        for (int l = 0; l < height; ++l) {
            if (used > repeated && (used == linesPerPage_ || (l == 0 && used + needed > linesPerPage_)))
                startPage(r, l);
            lines_ << Line{r, l};
            ++used;
            if (l > 0 || !model.headsSection(r))
                continue;
            // Column names go on with the heading above them.
            const int level = model.level(r);
            if (!open.isEmpty() && open.last().level == level && open.last().end == r && headingGoesOn(r - 1)) {
                open.last().end = r + 1;
                open.last().lines += height;
            } else {
                while (!open.isEmpty() && open.last().level >= level)
                    open.removeLast();
                open << Heading{level, r, r + 1, height};
            }
        }
        // A footer closes its group, the totals and a note every one.
        if (model.kind(r) == RowKind::GroupFooter && !open.isEmpty())
            open.removeLast();
        else if (closesAll(r))
            open.clear();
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
