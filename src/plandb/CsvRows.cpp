/*
 * Turns CSV text into a header and rows of nullable fields, refusing malformed input with an
 * exception. parseCsv() calls readRecord() repeatedly, and the two share a position and a line
 * counter that move forward through the text. readCsvFile() adds the file reading and puts the
 * path in front of any error message.
 */
#include "plandb/CsvRows.h"

#include <QFile>
#include <stdexcept>

namespace plandb {

namespace {

[[noreturn]] void malformed(int line, const char* what)
{
    throw std::runtime_error(QString("CSV-rivi %1: %2").arg(line).arg(QString::fromUtf8(what)).toStdString());
}

// Splits one record starting at `pos`; leaves `pos` after its line end.
QList<std::optional<QString>> readRecord(const QString& text, qsizetype& pos, int& line)
{
    QList<std::optional<QString>> fields;
    QString field;
    // Remembers that the field had quotes even after they close, which tells an empty string from
    // Null: the record a,,"" gives a, Null and an empty string.
    bool quoted = false;
    bool inQuotes = false;
    const int startLine = line;
    while (pos < text.size()) {
        const QChar c = text[pos];
        if (inQuotes) {
            if (c == '"') {
                // A doubled quote inside quotes stands for one quote character, so "a""b" is read
                // as a"b.
                if (pos + 1 < text.size() && text[pos + 1] == '"') {
                    field += '"';
                    ++pos;
                } else {
                    inQuotes = false;
                }
            } else {
                // A line break inside quotes belongs to the field but still counts, so later
                // errors name the right line.
                if (c == '\n')
                    ++line;
                field += c;
            }
            ++pos;
            continue;
        }
        if (c == '"') {
            if (!field.isEmpty())
                malformed(line, "lainausmerkki kentän keskellä");
            quoted = inQuotes = true;
        } else if (c == ',') {
            fields << (quoted || !field.isEmpty() ? std::optional<QString>(field) : std::nullopt);
            field.clear();
            quoted = false;
        } else if (c == '\n') {
            ++pos;
            ++line;
            break;
        } else if (c != '\r') {
            field += c;
        }
        ++pos;
    }
    if (inQuotes)
        malformed(startLine, "lainaus jää auki");
    fields << (quoted || !field.isEmpty() ? std::optional<QString>(field) : std::nullopt);
    return fields;
}

} // namespace

CsvRows parseCsv(const QString& text)
{
    CsvRows csv;
    qsizetype pos = 0;
    int line = 1;
    bool first = true;
    while (pos < text.size()) {
        const int recordLine = line;
        auto record = readRecord(text, pos, line);
        // A line holding only "" has a non-null field and is therefore not taken as blank.
        if (record.size() == 1 && !record[0])
            continue; // blank line
        if (first) {
            for (const auto& name : record) {
                if (!name)
                    malformed(recordLine, "otsikkorivillä on tyhjä sarakenimi");
                csv.header << name->trimmed();
            }
            first = false;
            continue;
        }
        // Guarantees that a row can be indexed by the position of a header column.
        if (record.size() != csv.header.size())
            malformed(recordLine, "kenttien määrä ei vastaa otsikkoriviä");
        csv.rows << record;
    }
    if (first)
        malformed(1, "otsikkorivi puuttuu");
    return csv;
}

CsvRows readCsvFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(("Tiedostoa ei voi lukea: " + path).toStdString());
    try {
        return parseCsv(QString::fromUtf8(file.readAll()));
    } catch (const std::runtime_error& e) {
        throw std::runtime_error((path + ": " + QString::fromUtf8(e.what())).toStdString());
    }
}

} // namespace plandb
