#include "platform/report/LineBreaking.h"

#include <QRegularExpression>
#include <QStringView>
#include <algorithm>
#include <optional>

namespace platform::report {

namespace {

// A no-break space joins the words beside it as a letter would, and prints as a blank.
bool isNoBreakSpace(QChar c)
{
    return c == QChar(0x00A0) || c == QChar(0x202F) || c == QChar(0x2007);
}

// A blank a line may end at.
bool isBlank(QChar c)
{
    return c.isSpace() && !isNoBreakSpace(c);
}

QString withoutTrailingBlanks(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

// The word of `text` that holds the character at `at`: from the blank or
// no-break space before it to the one after it.
QStringView wordAt(const QString& text, qsizetype at)
{
    qsizetype start = at;
    while (start > 0 && !text[start - 1].isSpace())
        --start;
    qsizetype end = at;
    while (end < text.size() && !text[end].isSpace())
        ++end;
    return QStringView(text).mid(start, end - start);
}

// A unit a figure is printed with: a mass, volume or area, one of them per
// hectare, tonne or cubic metre ("kg/ha", "m3/ha", "t/ha", "kg/t"), a percentage
// or a count, a closing point or comma after it aside.
bool isUnit(QStringView word)
{
    static const QRegularExpression unit(QStringLiteral("^(?:(?:kg|g|t|l|m3)(?:/(?:ha|t|m3))?|ha|%|kpl)[.,;:)]?$"));
    return unit.match(word).hasMatch();
}

// Where the unit after the blanks that start at `at` ends, when they stand
// between a figure and its unit ("430,5 kg/ha", "25 m3", "12 %"); else none.
std::optional<qsizetype> unitAfter(const QString& text, qsizetype at)
{
    qsizetype next = at;
    while (next < text.size() && isBlank(text[next]))
        ++next;
    if (at == 0 || !text[at - 1].isDigit() || next == text.size() || next == at)
        return std::nullopt;
    const QStringView word = wordAt(text, next);
    if (!isUnit(word))
        return std::nullopt;
    return next + word.size();
}

// Whether a word is a figure joined to its unit by a no-break space ("200,25 kg/ha").
bool isJoinedFigureAndUnit(QStringView word)
{
    qsizetype unit = word.size();
    while (unit > 0 && !isNoBreakSpace(word[unit - 1]))
        --unit;
    qsizetype figure = unit;
    while (figure > 0 && isNoBreakSpace(word[figure - 1]))
        --figure;
    return figure > 0 && word[figure - 1].isDigit() && isUnit(word.mid(unit));
}

// Where the first line of `text` (longer than `width`) ends: the length of the
// line, and where the rest starts, or none where the line has no place to end
// at. A figure keeps its unit on its line, and a unit is never broken at its slash.
std::optional<std::pair<qsizetype, qsizetype>> breakAt(const QString& text, qsizetype width)
{
    // A blank just past the width still lets the whole width be filled.
    for (qsizetype i = width; i > 0; --i) {
        if (isBlank(text[i]) && !text.left(i).trimmed().isEmpty()) {
            if (unitAfter(text, i))
                continue;
            qsizetype rest = i;
            while (rest < text.size() && isBlank(text[rest]))
                ++rest;
            return std::pair{i, rest};
        }
        const QChar mark = text[i - 1];
        if ((mark == '-' || mark == '/' || mark == ',') && i >= 2 && text[i - 2].isLetter() && !isBlank(text[i]) &&
            !(mark == '/' && isUnit(wordAt(text, i - 1))))
            return std::pair{i, i};
    }
    return std::nullopt;
}

// Where the first line of `text` (longer than `width`) ends, as breakAt finds
// it; else, where the line starts with a figure and its unit wider than the
// line, after the unit, the line longer than the width (its painter condenses
// it into the cell); else, a word wider than the line, broken where the line
// ends, never inside a character written as two code units.
std::pair<qsizetype, qsizetype> lineEnd(const QString& text, qsizetype width)
{
    if (const auto end = breakAt(text, width))
        return *end;
    qsizetype figure = 0;
    while (figure < text.size() && isBlank(text[figure]))
        ++figure;
    qsizetype wordEnd = figure;
    while (wordEnd < text.size() && !isBlank(text[wordEnd]))
        ++wordEnd;
    const std::optional<qsizetype> unitEnd =
        isJoinedFigureAndUnit(QStringView(text).mid(figure, wordEnd - figure)) ? wordEnd : unitAfter(text, wordEnd);
    if (unitEnd) {
        qsizetype rest = *unitEnd;
        while (rest < text.size() && isBlank(text[rest]))
            ++rest;
        return {*unitEnd, rest};
    }
    qsizetype end = width;
    if (end > 1 && text[end - 1].isHighSurrogate())
        --end;
    return {end, end};
}

// Where the lines a text line goes on over begin: under the first line's text,
// past its leading blanks and a list mark of hyphens or asterisks ("       - Aho",
// "    ** Nurmet yhteensä:"), so that an indented item still reads as one. An
// indent that would leave the lines less than half the width is dropped.
qsizetype hangingIndent(const QString& line, qsizetype width)
{
    qsizetype blanks = 0;
    while (blanks < line.size() && line[blanks] == ' ')
        ++blanks;
    qsizetype mark = blanks;
    while (mark < line.size() && (line[mark] == '-' || line[mark] == '*'))
        ++mark;
    qsizetype indent = blanks;
    if (mark > blanks && mark < line.size() && line[mark] == ' ') {
        indent = mark;
        while (indent < line.size() && line[indent] == ' ')
            ++indent;
    }
    if (2 * indent <= width)
        return indent;
    return 2 * blanks <= width ? blanks : 0;
}

} // namespace

QStringList breakLines(const QString& text, int width, bool keepEmptyLines)
{
    const qsizetype room = std::max(1, width);
    QStringList lines;
    for (QString rest : QString(text).replace("\r\n", "\n").replace('\r', '\n').split('\n')) {
        rest = withoutTrailingBlanks(rest);
        if (rest.trimmed().isEmpty()) {
            // An empty line between two of the text's lines keeps its place.
            lines << QString();
            continue;
        }
        // Indentation wider than the cell would only give empty lines.
        if (rest.size() - QString(rest).trimmed().size() >= room)
            rest = rest.trimmed();
        const QString indent(hangingIndent(rest, room), ' ');
        while (rest.size() > room) {
            const auto [end, next] = lineEnd(rest, room);
            lines << withoutTrailingBlanks(rest.left(end));
            rest = next < rest.size() ? indent + rest.mid(next) : QString();
        }
        if (!rest.isEmpty())
            lines << rest;
    }
    for (QString& line : lines)
        for (QChar& c : line)
            if (isNoBreakSpace(c))
                c = ' ';
    // Empty lines at the ends carry nothing to print, unless they are room to write.
    if (keepEmptyLines)
        return lines;
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    while (!lines.isEmpty() && lines.front().isEmpty())
        lines.removeFirst();
    return lines;
}

} // namespace platform::report
