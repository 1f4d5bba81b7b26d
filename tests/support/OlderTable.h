#pragma once

#include "plandb/TableDescriptor.h"

#include <QString>
#include <initializer_list>
#include <utility>

namespace testing_support {

// A copy of the table as an older file holds it, with narrower text columns. The
// copy is changed through its own list of columns: until then it shares them with
// the program's descriptor, which no test may change for the tests after it.
inline plandb::TableDescriptor withWidths(plandb::TableDescriptor table,
                                          std::initializer_list<std::pair<QString, int>> widths)
{
    for (plandb::ColumnDescriptor& column : table.columns) {
        for (const auto& [name, width] : widths) {
            if (column.name == name)
                column.width = width;
        }
    }
    return table;
}

} // namespace testing_support
