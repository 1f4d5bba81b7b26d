#pragma once

#include "plandb/LajikeTietue.h"

#include <QString>

namespace basTIEDOSTOT {

// The variety database "lajike.mdb" (the user's, at `Asetukset.LajikeTietokanta`).
inline const QString LajiketiedostonNimi = "lajike.mdb";

// Reads the varieties of the variety database into the array, after its
// element 0 "-". True when at least one variety was read; a missing file or a
// failure has been reported, an empty table gives false silently. After a
// failure the array keeps the elements read before it.
bool LueLajikkeet(const QString& lajiketiedosto, LajikeTaulukkoTyyppi& taulukko);

// Replaces the varieties of the variety database with elements 1 to n of the
// array, in its order. All or nothing: a failure has been reported and leaves
// the old rows.
bool TallennaLajikkeet(const QString& lajiketiedosto, const LajikeTaulukkoTyyppi& taulukko);

} // namespace basTIEDOSTOT
