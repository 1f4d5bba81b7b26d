#pragma once

#include "platform/report/Formula.h"
#include "platform/report/ReportDefinition.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform::report {

// The line at the top of every page of a report that asks for it: the farm and
// the plan at the left, the print date at the right.
struct PageHead {
    QString farm;
    QString date;

    bool isEmpty() const { return farm.isEmpty() && date.isEmpty(); }
    bool operator==(const PageHead&) const = default;
};

// A report's content before it is laid out on pages: its title, its columns and
// the rows as texts, one text per column. Knows nothing of paper; PageLayout
// places it on pages.
struct ReportModel {
    QString title;
    QList<ReportColumn> columns;
    QList<QStringList> rows;
    // The kind of each row; rows past its end (all of them when it is empty) are
    // detail rows.
    QList<RowKind> kinds = {};
    PageHead pageHead = {};
    bool landscape = false;
    // A form layout places the rows in its bands instead of listing them.
    std::optional<FormDefinition> form = {};
    // Whether a row goes on the page of the row after it: the rows of a block
    // are kept on one page when they fit on one. Rows past its end are not.
    QList<bool> keepWithNext = {};
    // The level of each heading row, the outermost 0: a group's header is at
    // its group's place among the groups. Rows past its end are at level 0.
    QList<int> levels = {};

    RowKind kind(qsizetype row) const { return kinds.value(row, RowKind::Detail); }
    bool keptWithNext(qsizetype row) const { return keepWithNext.value(row, false); }
    bool headsSection(qsizetype row) const
    {
        return kind(row) == RowKind::GroupHeader || kind(row) == RowKind::SectionHeading;
    }
    int level(qsizetype row) const { return levels.value(row, 0); }

    // Reads the definition's rows from the data file (opened read-only), in its
    // order and groups, with the page head it asks for (the date is the print
    // date the caller gives). Table and field names are checked against the
    // file's own tables and columns and used as quoted identifiers. Throws Error
    // with the database layer's number when the file cannot be read or lacks a
    // table or a field. A selection keeps the rows it selects.
    static ReportModel read(const ReportDefinition& definition, const QString& dataFile,
                            const std::optional<Selection>& selection = std::nullopt, const QDate& printDate = QDate());
};

} // namespace platform::report
