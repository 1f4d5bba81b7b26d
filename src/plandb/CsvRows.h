#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace plandb {

// Rows of a reviewable CSV file: UTF-8, comma-separated, one header row, text with
// a comma quoted with '"'. An empty unquoted field is Null.
struct CsvRows {
    QStringList header;
    QList<QList<std::optional<QString>>> rows;
};

// Throws std::runtime_error naming the line when the text is not well formed.
CsvRows parseCsv(const QString& text);
CsvRows readCsvFile(const QString& path);

} // namespace plandb
