/*
 * Builds a report's model from a data file in one pass: read the source rows, sort them, lay them
 * out in groups, then add the page head from the same open database.
 */
#include "platform/report/ReportModel.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/report/Error.h"
#include "platform/report/ReportGroups.h"
#include "platform/report/ReportPageHead.h"
#include "platform/report/RowOrder.h"
#include "platform/report/SourceRows.h"

namespace platform::report {

using platform::db::Database;

ReportModel ReportModel::read(const ReportDefinition& definition, const QString& dataFile,
                              const std::optional<Selection>& selection, const QDate& printDate)
{
    ReportModel model{definition.title, definition.columns, {}};
    model.landscape = definition.landscape;
    model.form = definition.form;
    try {
        const auto database = Database::open(dataFile, Database::Mode::ReadOnly);
        QList<SourceRow> rows = readSourceRows(definition, database, selection);
        // Must come before addRows, which opens a group wherever a key differs from the row
        // before; scattered rows of one group would repeat its header.
        sortRows(rows);
        addRows(model, definition, rows);
        if (definition.pageHead)
            model.pageHead = readPageHead(database, printDate);
    } catch (const db::Error& error) {
        // The number is kept, so a caller can still tell the causes apart.
        throw Error(error.number(), error.description());
    }
    return model;
}

} // namespace platform::report
