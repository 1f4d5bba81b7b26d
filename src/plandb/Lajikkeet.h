#pragma once

#include "plandb/LajikeTietue.h"

#include <QString>

namespace basTIEDOSTOT {

// Reads the varieties of lajike.mdb in the program folder into the array, after
// its element 0 "-". True when at least one variety was read.
bool LueLajikkeet(const QString& ohjelmakansio, LajikeTaulukkoTyyppi& taulukko);

} // namespace basTIEDOSTOT
