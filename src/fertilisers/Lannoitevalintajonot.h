#pragma once

#include "plandb/LannoiteTietue.h"

#include <QString>

// The selection strings of the fertiliser choice and the counts that go with
// them. A string has one character per fertiliser from index 1: "*" marks it,
// a blank leaves it out; AsetaLannoitevalinnat applies one to the allowed flags.
namespace LANNOITA {

// The fertilisers with stock left.
QString MuodostaVarastojono(const LannoiteTaulukkoTyyppi& taulukko);

// The allowed fertilisers (any non-zero flag) that keep within the aid limits
// for N and P (kg/ha): with neither limit, those with K only; with a P limit
// alone, those without N; with an N limit alone, those without P; with both,
// those without N or whose P at the rate that gives euN of N is at most euP.
QString MuodostaYmpHakujono(qint32 euN, qint32 euP, const LannoiteTaulukkoTyyppi& taulukko);

// The fertilisers whose allowed flag is -1, the placeholder at index 0 counted
// as it stands.
int LaskeSallitutLannoitteet(const LannoiteTaulukkoTyyppi& taulukko);

// The fertilisers from index 1 with stock left.
int LaskeVarastolannoitteet(const LannoiteTaulukkoTyyppi& taulukko);

// Puts the allowed flags back as they stood when it was made, however the scope
// is left: a search may apply another string for its own duration only. Flags
// come back as the allowed string keeps them (-1 or 0).
class SallitutPalautuvat {
public:
    explicit SallitutPalautuvat(LannoiteTaulukkoTyyppi& taulukko);
    ~SallitutPalautuvat();
    SallitutPalautuvat(const SallitutPalautuvat&) = delete;
    SallitutPalautuvat& operator=(const SallitutPalautuvat&) = delete;

private:
    LannoiteTaulukkoTyyppi& taulukko_;
    QString sallitut_;
};

} // namespace LANNOITA
