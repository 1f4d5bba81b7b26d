#pragma once

namespace platform::db {
class Database;
}

namespace plandb {

// Throws the disk error (platform::db::Error) that names, by its table and
// column, the first value of the plan the opening cannot use: a Null where the
// opening's readers need a value (the parcels and the manure types as their
// readers bind them, the ledgers' parcel key), or a text or a blob in a column
// of numbers of those tables or of the farm's row (a figure
// such a plan holds would be read as 0, and a key would find no row). Columns
// an older plan may leave empty are read as empty and pass. Reads each of those
// tables once; tables and columns the plan lacks are the layout check's.
void checkPlanValues(const platform::db::Database& plan);

} // namespace plandb
