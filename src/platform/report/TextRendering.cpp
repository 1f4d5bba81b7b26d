/*
 * Writes a report page by page as lines of characters. Page breaks, line breaks and column
 * positions all come from PageLayout; the code here only sets the texts into place and joins the
 * lines. A form goes to renderFormText instead.
 */
#include "platform/report/TextRendering.h"

#include "platform/report/FormLayout.h"
#include "platform/report/PageLayout.h"

#include <QStringList>
#include <algorithm>

namespace platform::report {

namespace {

// Puts a text in its cell, in the column's alignment; it fits, as the layout broke it.
void place(QString& line, const QString& text, int left, int room, Alignment alignment)
{
    if (text.trimmed().isEmpty())
        return;
    // An odd spare puts a centred text nearer the left: 7 characters in a room of 10 leave 3, so
    // it starts 1 in.
    const int spare = std::max(0, room - int(text.size()));
    int start = left;
    if (alignment == Alignment::Right)
        start += spare;
    else if (alignment == Alignment::Center)
        start += spare / 2;
    // The line only ever grows at its end, so cells must be placed from left to right. A text that
    // would start inside what is already written follows it instead.
    line = line.leftJustified(std::max<qsizetype>(start, line.size())) + text;
}

template <typename TextOf> QString textLine(const PageLayout& layout, const QList<ReportColumn>& columns, TextOf textOf)
{
    QString line;
    for (qsizetype c = 0; c < layout.spans().size(); ++c)
        place(line, textOf(c), layout.firstCharacter(c), layout.characters(c), columns[c].alignment);
    // A cell's text may itself end in blanks, which would show up as differences between otherwise
    // equal copies.
    while (line.endsWith(' '))
        line.chop(1);
    return line;
}

} // namespace

QString renderText(const ReportModel& model)
{
    if (model.form)
        return renderFormText(model);
    const PageLayout layout(model);
    const int width = layout.characters();
    QStringList lines;
    for (qsizetype page = 0; page < layout.pages(); ++page) {
        if (page > 0)
            lines << QString(width, '=');
        for (int h = 0; h < layout.headLines(); ++h) {
            QString line;
            // The left text's room ends exactly where the date's begins.
            place(line, layout.headFarm(h), 0, width - PageLayout::HeadDateCharacters, Alignment::Left);
            place(line, layout.headDate(h), width - PageLayout::HeadDateCharacters, PageLayout::HeadDateCharacters,
                  Alignment::Right);
            lines << line;
        }
        if (layout.hasHead())
            lines << QString();
        if (layout.hasTitle())
            lines << model.title;
        if (layout.hasHeadings()) {
            for (int h = 0; h < layout.headingLines(); ++h)
                lines << textLine(layout, model.columns, [&](qsizetype c) { return layout.heading(h, c); });
            lines << QString(width, '-');
        }
        for (qsizetype i = layout.firstLine(page); i < layout.endLine(page); ++i) {
            const auto& at = layout.line(i);
            // Such a line has a single text, number 0, and ignores the columns' positions and
            // alignment.
            if (layout.acrossPage(at))
                lines << layout.text(at, 0);
            else
                lines << textLine(layout, model.columns, [&](qsizetype c) { return layout.text(at, c); });
        }
        lines << layout.pageNumber(page).rightJustified(width);
    }
    return lines.join('\n') + '\n';
}

} // namespace platform::report
