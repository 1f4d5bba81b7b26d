#include "plandb/Tables.h"

namespace plandb::tables {

// The in-use lock's table: its rows are never read or written.
const TableDescriptor& KIRJOITUSSUOJA()
{
    static const TableDescriptor table{"KIRJOITUSSUOJA", {{"sVaraus", ColumnType::Text, 1}}};
    return table;
}

} // namespace plandb::tables
