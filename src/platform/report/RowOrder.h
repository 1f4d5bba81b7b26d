#pragma once

#include "platform/report/SourceRows.h"

#include <QList>

namespace platform::report {

// The order of a report's rows: by the fields of its order, texts in the parcel
// list's Finnish, case-blind order, numbers by value and empty fields first (last
// where the definition says so);
// rows equal in all of them keep their stored order. A grouped report then keeps
// each group's rows together, the groups in the order their first rows came, so a
// tie in the order between two groups never mixes their rows.
void sortRows(QList<SourceRow>& rows);

} // namespace platform::report
