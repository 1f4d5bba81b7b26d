#pragma once

#include "plandb/LannoiteTietue.h"

#include <QString>

namespace basTIEDOSTOT {

// Reads LANNOITTEET of the database into the array, each row at the index of its
// keyLannoitteet. An empty table, a key outside 0..n-1 or an unreadable file is
// reported in the disk-error box; the array is then left as it was.
bool LueLannoitteet(const QString& polku, LannoiteTaulukkoTyyppi& taulukko);

} // namespace basTIEDOSTOT
