#pragma once

#include "platform/report/Formula.h"
#include "platform/report/ReportDefinition.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform::report {

// A report's content before it is laid out on pages: its title, its columns and
// the rows as texts, one text per column. Knows nothing of paper; PageLayout
// places it on pages.
struct ReportModel {
    QString title;
    QList<ReportColumn> columns;
    QList<QStringList> rows;

    // Reads the definition's rows from the data file (opened read-only). Table and
    // field names are checked against the file's own tables and columns and used
    // as quoted identifiers. Throws Error with the database layer's number when
    // the file cannot be read or lacks the table or a field. A selection keeps
    // the rows it selects.
    static ReportModel read(const ReportDefinition& definition, const QString& dataFile,
                            const std::optional<Selection>& selection = std::nullopt);
};

} // namespace platform::report
