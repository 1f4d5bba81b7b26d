#include "plandb/Tables.h"

namespace plandb::tables {

// The tables of the reference databases delivered in the program folder.

} // namespace plandb::tables
