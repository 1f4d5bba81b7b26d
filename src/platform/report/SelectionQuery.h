#pragma once

#include "platform/report/Formula.h"

#include <QString>
#include <functional>

namespace platform::report {

// The WHERE clause of a selection on the report's table: the field, as
// `quotedField` finds it in the table and quotes it, compared with the parameter
// ?1, to which the caller binds the number. A selection naming another table
// than the report reads fails as an unknown table (db::Error 3078).
QString whereClause(const Selection& selection, const QString& table,
                    const std::function<QString(const QString&)>& quotedField);

} // namespace platform::report
