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

namespace LANNOITA {

// What becomes of a new P-equalisation mark against the P carried over.
enum class PTasauksenMuutos {
    Pysyy,  // the mark stands
    Peru,   // the mark is taken back: the ticked box is cleared
    Nollaa, // the carried-over P is set to 0 and the mark stands
};

// Checks a new mark ("P-tasaus alkaa", "P-tasaus kesken", "P-tasaus loppuu",
// "ei P-tasausta" or empty) against the parcel's carried-over P balance `tase`.
// A period cannot end, nor be left out, while the balance is above 0; below 0
// the user may end it by setting the balance to 0; at 0 a period going on is
// confirmed. With `kerro` off nothing is said above 0 and at 0, but a balance
// below 0 is asked about all the same.
PTasauksenMuutos TarkistaPTasauksenMuutos(bool kerro, qint32 tase, const QString& merkinta);

} // namespace LANNOITA

namespace plans {

// Fits the farm's stored allowed string to a catalogue of n fertilisers: a
// shorter string allows the fertilisers it does not reach, a longer one is cut,
// and a cut string that allows nothing allows everything.
QString sovitaSallitutLannoitteet(const QString& sallitut, int lannoitteita);

} // namespace plans
