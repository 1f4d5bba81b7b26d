#pragma once

#include "plandb/LannoiteTietue.h"

#include <QString>

namespace LANNOITA {

// Reads the master fertiliser list (LANNOITTEET of the template database) into
// the array. When it cannot be read the user is told to contact the supplier,
// and the program cannot go on.
bool LueLannoitteet(const QString& pohjaTietokanta, LannoiteTaulukkoTyyppi& taulukko);

} // namespace LANNOITA

namespace LANNOITA {

// Sets each fertiliser's allowed-on-parcel flag from the farm's allowed string:
// character i belongs to fertiliser i, a blank means not allowed. Fertilisers
// beyond the string keep their flags.
void AsetaLannoitevalinnat(const QString& sallitut, LannoiteTaulukkoTyyppi& taulukko);
// The allowed string of the flags: "*" for an allowed fertiliser, " " otherwise.
QString MuodostaLannoitevalintajono(const LannoiteTaulukkoTyyppi& taulukko);

} // namespace LANNOITA

namespace plans {

// Fits the farm's stored allowed string to a catalogue of n fertilisers: a
// shorter string allows the fertilisers it does not reach, a longer one is cut,
// and a cut string that allows nothing allows everything.
QString sovitaSallitutLannoitteet(const QString& sallitut, int lannoitteita);

} // namespace plans
