/*
 * Turns the catalogue into selection strings and counts, and keeps the allowed flags safe during a
 * search. A search makes a SallitutPalautuvat first, then applies a string; the destructor applies
 * the saved one.
 */
#include "fertilisers/Lannoitevalintajonot.h"

#include "fertilisers/LANNOITA.h"

#include <functional>

namespace LANNOITA {

namespace {

QString jono(const LannoiteTaulukkoTyyppi& taulukko, const std::function<bool(const LannoiteTietue&)>& mukaan)
{
    QString tulos;
    // Index 0 is skipped, so the character for fertiliser i stands at position i - 1.
    for (qsizetype i = 1; i < taulukko.size(); ++i)
        tulos += mukaan(taulukko[i]) ? u'*' : u' ';
    return tulos;
}

} // namespace

QString MuodostaVarastojono(const LannoiteTaulukkoTyyppi& taulukko)
{
    return jono(taulukko, [](const LannoiteTietue& l) { return l.varasto > 0; });
}

QString MuodostaYmpHakujono(qint32 euN, qint32 euP, const LannoiteTaulukkoTyyppi& taulukko)
{
    return jono(taulukko, [euN, euP](const LannoiteTietue& l) {
        if (l.sallittuLohkolla == 0)
            return false;
        if (euN == 0 && euP == 0)
            return l.n == 0 && l.p == 0 && l.k != 0;
        if (euN == 0)
            return l.n == 0;
        if (euP == 0)
            return l.p == 0;
        // With euN 100, euP 10 and a fertiliser of 20 % N and 5 % P, 500 kg/ha gives 25 kg of P
        // and is left out. Testing l.n == 0 first avoids dividing by zero.
        return l.n == 0 || double(euN) * 100 / l.n * l.p / 100 <= euP;
    });
}

int LaskeSallitutLannoitteet(const LannoiteTaulukkoTyyppi& taulukko)
{
    int n = 0;
    for (const LannoiteTietue& l : taulukko) {
        if (l.sallittuLohkolla == -1)
            ++n;
    }
    return n;
}

int LaskeVarastolannoitteet(const LannoiteTaulukkoTyyppi& taulukko)
{
    int n = 0;
    for (qsizetype i = 1; i < taulukko.size(); ++i) {
        if (taulukko[i].varasto > 0)
            ++n;
    }
    return n;
}

SallitutPalautuvat::SallitutPalautuvat(LannoiteTaulukkoTyyppi& taulukko)
    : taulukko_(taulukko), sallitut_(MuodostaLannoitevalintajono(taulukko))
{
}

SallitutPalautuvat::~SallitutPalautuvat()
{
    AsetaLannoitevalinnat(sallitut_, taulukko_);
}

} // namespace LANNOITA
