#include "platform/report/LineBreaking.h"

#include <algorithm>

namespace platform::report {

namespace {

QString withoutTrailingBlanks(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

// Where the first line of `text` (longer than `width`) ends: the length of the
// line, and where the rest starts.
std::pair<qsizetype, qsizetype> breakAt(const QString& text, qsizetype width)
{
    // A blank just past the width still lets the whole width be filled.
    for (qsizetype i = width; i > 0; --i) {
        if (text[i].isSpace() && !text.left(i).trimmed().isEmpty()) {
            qsizetype rest = i;
            while (rest < text.size() && text[rest].isSpace())
                ++rest;
            return {i, rest};
        }
        const QChar mark = text[i - 1];
        if ((mark == '-' || mark == '/' || mark == ',') && i >= 2 && text[i - 2].isLetter() && !text[i].isSpace())
            return {i, i};
    }
    // A word wider than the line, broken where the line ends, never inside a
    // character written as two code units.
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
            const auto [end, next] = breakAt(rest, room);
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
