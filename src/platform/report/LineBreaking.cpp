#include "platform/report/LineBreaking.h"

#include <QRegularExpression>
#include <QStringView>
#include <algorithm>
#include <optional>

namespace platform::report {

namespace {

QString withoutTrailingBlanks(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

// The word of `text` that holds the character at `at`: from the blank before
// it to the blank after it.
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

// A unit a figure is printed with: a mass, volume or area, or one of them per
// hectare ("kg/ha", "m3/ha", "t/ha"), a closing point or comma after it aside.
bool isUnit(QStringView word)
{
    static const QRegularExpression unit(QStringLiteral("^(?:(?:kg|g|t|l|m3)(?:/ha)?|ha)[.,;:)]?$"));
    return unit.match(word).hasMatch();
}

// Whether the blanks that start at `at` stand between a figure and its unit
// ("430,5 kg/ha", "25 m3").
bool joinsFigureAndUnit(const QString& text, qsizetype at)
{
    qsizetype next = at;
    while (next < text.size() && text[next].isSpace())
        ++next;
    return at > 0 && text[at - 1].isDigit() && next < text.size() && isUnit(wordAt(text, next));
}

// Where the first line of `text` (longer than `width`) ends: the length of the
// line, and where the rest starts, or none where the line has no place to end
// at. A unit is never broken at its slash, and while `keepFiguresWithUnits`
// a figure keeps its unit on its line.
std::optional<std::pair<qsizetype, qsizetype>> breakAt(const QString& text, qsizetype width, bool keepFiguresWithUnits)
{
    // A blank just past the width still lets the whole width be filled.
    for (qsizetype i = width; i > 0; --i) {
        if (text[i].isSpace() && !text.left(i).trimmed().isEmpty()) {
            if (keepFiguresWithUnits && joinsFigureAndUnit(text, i))
                continue;
            qsizetype rest = i;
            while (rest < text.size() && text[rest].isSpace())
                ++rest;
            return std::pair{i, rest};
        }
        const QChar mark = text[i - 1];
        if ((mark == '-' || mark == '/' || mark == ',') && i >= 2 && text[i - 2].isLetter() && !text[i].isSpace() &&
            !(mark == '/' && isUnit(wordAt(text, i - 1))))
            return std::pair{i, i};
    }
    return std::nullopt;
}

// Where the first line of `text` (longer than `width`) ends, as breakAt finds
// it: with a figure and its unit kept together where the line ends anywhere
// else; else between them; else, a word wider than the line, broken where the
// line ends, never inside a character written as two code units.
std::pair<qsizetype, qsizetype> lineEnd(const QString& text, qsizetype width)
{
    for (bool keepFiguresWithUnits : {true, false})
        if (const auto end = breakAt(text, width, keepFiguresWithUnits))
            return *end;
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
            rest = indent + rest.mid(next);
        }
        lines << rest;
    }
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
