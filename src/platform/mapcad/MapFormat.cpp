#include "platform/mapcad/MapFormat.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <charconv>
#include <cmath>

namespace platform::mapcad {

namespace {

constexpr int Widths[] = {1, 20, 20, 20, 0, 24, 24, 24, 24, 24, 8, 8};

// The length of the number at the start of the text (after `start`): a sign,
// digits with at most one point, and an exponent when digits follow it. 0 when
// no digit is there.
qsizetype numberLength(const QString& text, qsizetype start)
{
    qsizetype i = start;
    const qsizetype n = text.size();
    if (i < n && (text[i] == '-' || text[i] == '+'))
        ++i;
    bool digits = false;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        ++i;
        digits = true;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == '-' || text[j] == '+'))
            ++j;
        const qsizetype first = j;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128)
            ++j;
        if (j > first)
            i = j;
    }
    return i - start;
}

// Reads a number numberLength() has measured (ASCII sign, digits, point and
// exponent), correctly rounded as QString::toDouble reads it, without the
// locale machinery that made reading a map's coordinates most of its opening.
double readMeasuredNumber(QStringView text)
{
    // from_chars takes a minus sign only.
    if (text.startsWith(u'+'))
        text = text.mid(1);
    char ascii[64];
    double value = 0.0;
    if (text.size() > qsizetype(sizeof ascii)) {
        bool ok = false;
        value = text.toString().toDouble(&ok);
        return ok && std::isfinite(value) ? value : 0.0;
    }
    for (qsizetype i = 0; i < text.size(); ++i)
        ascii[i] = char(text[i].unicode());
    const auto [end, error] = std::from_chars(ascii, ascii + text.size(), value);
    return error == std::errc() && end == ascii + text.size() && std::isfinite(value) ? value : 0.0;
}

// The file of the base name with the extension, the extension spelled in any
// case, as it lies in its folder: the one spelled as given first. None when the
// folder holds no such file.
std::optional<QString> onDisk(const QString& base, const QString& extension)
{
    const QString given = base + extension;
    if (QFileInfo::exists(given))
        return given;
    const QFileInfo place(given);
    const QString name = place.fileName();
    const QDir folder = place.dir();
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (entry.size() == name.size() && entry.startsWith(name.chopped(extension.size())) &&
            entry.endsWith(extension, Qt::CaseInsensitive))
            return folder.filePath(entry);
    }
    return std::nullopt;
}

} // namespace

const QStringList& fieldNames()
{
    static const QStringList names{"SECTION", "ID",  "LAYER", "DESCR", "TEXT",   "VX1",
                                   "VY1",     "VX2", "VY2",   "RAD",   "ECOLOR", "ELINE"};
    return names;
}

int fieldIndex(const QString& field)
{
    // Called for every field of every record read: the name as written in the
    // code first, then without copying it, trimmed and in any case.
    const QStringList& names = fieldNames();
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (field == names[i])
            return int(i);
    }
    const QStringView name = QStringView(field).trimmed();
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (name.compare(names[i], Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

int fieldWidth(const QString& field, int textWidth)
{
    const int index = fieldIndex(field);
    return index < 0 ? 0 : fieldWidthAt(index, textWidth);
}

int fieldWidthAt(int index, int textWidth)
{
    return index == 4 ? textWidth : Widths[index];
}

bool isNumberField(int index)
{
    return index >= 5;
}

QString numberText(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

std::optional<double> parseNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0.0;
    if (numberLength(trimmed, 0) != trimmed.size())
        return std::nullopt;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double leadingNumber(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == ' ')
        ++start;
    const qsizetype length = numberLength(text, start);
    if (length == 0)
        return 0.0;
    return readMeasuredNumber(QStringView(text).mid(start, length));
}

QString withoutDataExtension(const QString& path)
{
    return path.endsWith(".dbf", Qt::CaseInsensitive) ? path.chopped(4) : path;
}

QString dataFile(const QString& mapPath)
{
    if (mapPath.endsWith(".dbf", Qt::CaseInsensitive) && QFileInfo::exists(mapPath))
        return mapPath;
    const QString base = withoutDataExtension(mapPath);
    if (const std::optional<QString> found = onDisk(base, ".dbf"))
        return *found;
    return base.size() < mapPath.size() ? mapPath : base + ".dbf";
}

QString companionFile(const QString& mapPath)
{
    const QString base = withoutDataExtension(mapPath);
    return onDisk(base, ".ndx").value_or(base + ".ndx");
}

} // namespace platform::mapcad
