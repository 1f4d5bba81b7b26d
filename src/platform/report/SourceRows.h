#pragma once

#include "platform/report/Formula.h"
#include "platform/report/ReportDefinition.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace platform::db {
class Database;
}

namespace platform::report {

// One row the definition reads from the data file, before the rows are ordered
// and grouped: what each column shows and what the order and the groups go by.
struct SourceRow {
    QStringList texts;                    // per column; empty for Null
    QList<std::optional<double>> numbers; // per column: the number a total or a product takes, if any
    QVariantList orderKeys;               // per field of "order"
    QList<bool> lastKeys;                 // per field of "order": empty, and sorted after every value
    QStringList groupKeys;                // per group: its key's value, one text for one value
    QStringList headers;                  // per group: its header's text on this row
    // Every one-to-many join found a row, but those that lines list (which print
    // nothing for a row without one, see ReportLine).
    bool matched = true;
    // Per join: the row a one-to-many join found, none for another kind of join
    // or when it found none.
    QList<std::optional<qint64>> joinedRows = {};
    // The block lines: the definition's lines, then each group's lines and end
    // lines (see BlockLines); per set, for each of its lines the texts per column
    // when this row shows it.
    QList<QList<std::optional<QStringList>>> lines = {};
};

// Reads the definition's main table with its joined tables. Every table and field
// is looked up in the data file (in any case) and used as a quoted identifier, so
// nothing of the definition reaches the SQL but checked names. A selection keeps
// the rows it selects, its values bound. A column with a number pattern shows its
// numbers in that pattern. The rows come in stored order. Throws db::Error for an
// unknown table or field.
QList<SourceRow> readSourceRows(const ReportDefinition& definition, const db::Database& database,
                                const std::optional<Selection>& selection = std::nullopt);

// A number as the report computes it (a product, a sum): in the column's number
// pattern when it has one, otherwise with the decimal comma, at most two decimals
// and no trailing zeros.
QString computedNumber(double value, const QString& format = {});

} // namespace platform::report
