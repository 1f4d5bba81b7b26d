#pragma once

#include <QString>
#include <QStringList>

namespace platform::db {
class Database;
}

namespace plandb {

// Gives a plan every column of this version that its tables lack, in one
// transaction: a plan made by an older version or by another program then takes
// every store of this one. Tables the plan does not have are left alone. Gives
// the added columns as "TABLE.column". In the same transaction a plan whose manure
// types lack the "-" row, which holds the next free type key, gets it (this is
// not among the columns given), and its tables get the lookup indexes they lack
// (not given either). Throws platform::db::Error.
QStringList addMissingPlanColumns(const platform::db::Database& plan);

} // namespace plandb

namespace basTIEDOSTOT {

// The same for the plan at the path; a failure shows the disk-error box and gives false.
bool TaydennaSuunnitelmanSarakkeet(const QString& polku);

} // namespace basTIEDOSTOT
