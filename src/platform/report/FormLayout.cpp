#include "platform/report/FormLayout.h"

#include "platform/report/LineBreaking.h"

#include <algorithm>
#include <cmath>

namespace platform::report {

namespace {

int characterAt(int position)
{
    return (position + PageLayout::CharacterWidth / 2) / PageLayout::CharacterWidth;
}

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

QString oneLine(QString text)
{
    return text.replace("\r\n", " ").replace('\n', ' ').replace('\r', ' ');
}

} // namespace

FormLayout::FormLayout(const ReportModel& model)
    : model_(model), form_(model.form.value_or(FormDefinition{})), frame_(frameOf(model))
{
    top_ = frame_.headHeight() + (frame_.hasTitle() ? PageLayout::TitleHeight : 0);
    int position = 0;
    for (const ReportColumn& column : model.columns) {
        const int next = std::min(frame_.width(), position + int(std::lround(column.widthCm * 100)));
        if (next <= position)
            break;
        lefts_ << position;
        rights_ << next;
        position = next;
    }
}

qsizetype FormLayout::pages() const
{
    const qsizetype bands = std::max(1, form_.bands);
    return std::max<qsizetype>(1, (model_.rows.size() + bands - 1) / bands);
}

int FormLayout::firstCharacter(qsizetype column) const
{
    return characterAt(lefts_[column]);
}

int FormLayout::lastCharacter(qsizetype column) const
{
    return characterAt(rights_[column]);
}

int FormLayout::room(qsizetype column) const
{
    return std::max(0, lastCharacter(column) - firstCharacter(column) - 1);
}

QString FormLayout::text(qsizetype page, int band, qsizetype column) const
{
    const qsizetype row = page * form_.bands + band;
    if (band >= form_.bands || row >= model_.rows.size())
        return QString();
    return oneLine(model_.rows[row].value(column)).left(room(column));
}

QStringList FormLayout::heading(qsizetype column) const
{
    const int fits = tenths(form_.headingHeight) / HeadingLineHeight;
    return breakLines(model_.columns[column].heading, std::max(1, room(column))).mid(0, fits);
}

int FormLayout::headingLines() const
{
    int lines = 0;
    for (qsizetype c = 0; c < columns(); ++c)
        lines = std::max(lines, int(heading(c).size()));
    return lines;
}

QString FormLayout::pageNumber(qsizetype page) const
{
    return QString("Sivu %1/%2").arg(page + 1).arg(pages());
}

namespace {

// A line of boxes: each box's edge, then its text in the column's alignment.
template <typename TextOf> QString boxLine(const FormLayout& layout, const ReportModel& model, TextOf textOf)
{
    if (layout.columns() == 0)
        return QString();
    QString line(layout.lastCharacter(layout.columns() - 1) + 1, ' ');
    for (qsizetype c = 0; c < layout.columns(); ++c) {
        line[layout.firstCharacter(c)] = '|';
        const QString text = textOf(c);
        const int spare = std::max(0, layout.room(c) - int(text.size()));
        int start = layout.firstCharacter(c) + 1;
        if (model.columns[c].alignment == Alignment::Right)
            start += spare;
        else if (model.columns[c].alignment == Alignment::Center)
            start += spare / 2;
        line.replace(start, text.size(), text);
    }
    line[layout.lastCharacter(layout.columns() - 1)] = '|';
    return line;
}

void addTexts(QStringList& lines, const QList<FormText>& texts)
{
    QList<FormText> sorted = texts;
    std::stable_sort(sorted.begin(), sorted.end(), [](const FormText& a, const FormText& b) { return a.y < b.y; });
    for (const FormText& t : sorted) {
        const int first = characterAt(tenths(t.x));
        const QString text = oneLine(t.text).left(std::max(0, tenths(t.width) / PageLayout::CharacterWidth));
        lines << QString(first, ' ') + text;
    }
}

} // namespace

QString renderFormText(const ReportModel& model)
{
    const FormLayout layout(model);
    const PageLayout& frame = layout.frame();
    const int width = frame.characters();
    QList<FormText> above;
    QList<FormText> below;
    for (const FormText& t : layout.form().texts)
        (t.y < layout.form().headingTop ? above : below) << t;

    QStringList lines;
    for (qsizetype page = 0; page < layout.pages(); ++page) {
        if (page > 0)
            lines << QString(width, '=');
        for (int h = 0; h < frame.headLines(); ++h) {
            const QString date = frame.headDate(h);
            QString line = frame.headFarm(h);
            if (!date.isEmpty())
                line = line.leftJustified(width - int(date.size())) + date;
            lines << line;
        }
        if (frame.hasHead())
            lines << QString();
        if (frame.hasTitle())
            lines << model.title;
        addTexts(lines, above);
        const QString rule = boxLine(layout, model, [](qsizetype) { return QString(); }).replace(' ', '-');
        lines << rule;
        for (int h = 0; h < layout.headingLines(); ++h)
            lines << boxLine(layout, model, [&](qsizetype c) { return layout.heading(c).value(h); });
        lines << rule;
        for (int band = 0; band < layout.form().bands; ++band)
            lines << boxLine(layout, model, [&](qsizetype c) { return layout.text(page, band, c); });
        lines << rule;
        addTexts(lines, below);
        lines << layout.pageNumber(page).rightJustified(width);
    }
    for (QString& line : lines) {
        while (line.endsWith(' '))
            line.chop(1);
    }
    return lines.join('\n') + '\n';
}

} // namespace platform::report
