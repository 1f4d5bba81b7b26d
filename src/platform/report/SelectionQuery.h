#pragma once

#include "platform/report/Formula.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace platform::report {

// A selection as SQL: the WHERE clause with a "?" for every value, and the
// values to bind to them in order.
struct SelectionSql {
    QString clause;
    QVariantList values;
};

// The WHERE clause of a selection over the tables a definition reads, as the
// data file spells them. A field's table matches one of them in any case, else
// the selection fails as an unknown table (db::Error 3078); `quotedColumn` gives
// the field of that table as the query names it, and fails for a field the
// table lacks (3265). An "or" run of equalities on one field becomes one IN
// list, and long runs are joined as a balanced tree, so a selection of
// thousands of parcels stays within the engine's limits on depth and values.
SelectionSql whereClause(const Selection& selection, const QStringList& tables,
                         const std::function<QString(const QString& table, const QString& field)>& quotedColumn);

} // namespace platform::report
