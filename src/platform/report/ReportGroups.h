#pragma once

#include "platform/report/ReportModel.h"
#include "platform/report/SourceRows.h"

namespace platform::report {

// Puts the ordered rows into the model: each group's header where its value
// begins, its rows, its footer where it ends, and the report's totals last, as
// the definition asks; a row of a table the program prepared is of the kind and
// level its marks give it (ReportDefinition::rowMarks). Counts and sums take the
// listed rows only; a sum of no numbers is left empty.
void addRows(ReportModel& model, const ReportDefinition& definition, const QList<SourceRow>& rows);

} // namespace platform::report
