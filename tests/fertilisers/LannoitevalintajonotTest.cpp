#include "fertilisers/Lannoitevalintajonot.h"
#include "fertilisers/LANNOITA.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct Rivi {
    float n = 0;
    float p = 0;
    float k = 0;
    qint16 sallittu = -1;
    float varasto = 0;
};

LannoiteTietue lannoite(const Rivi& r)
{
    LannoiteTietue l;
    l.n = r.n;
    l.p = r.p;
    l.k = r.k;
    l.sallittuLohkolla = r.sallittu;
    l.varasto = r.varasto;
    return l;
}

// Element 0 is the placeholder, as in every catalogue; the rows follow from 1.
LannoiteTaulukkoTyyppi rivienLuettelo(std::initializer_list<Rivi> rivit, Rivi paikanpitaja = {0, 0, 0, 0, 0})
{
    LannoiteTaulukkoTyyppi tulos{lannoite(paikanpitaja)};
    for (const Rivi& r : rivit)
        tulos.append(lannoite(r));
    return tulos;
}

TEST(Lannoitevalintajonot, StockStringMarksFertilisersWithStockLeft)
{
    // The placeholder's stock has no position in the string.
    const LannoiteTaulukkoTyyppi l = rivienLuettelo(
        {{20, 2, 10, 0, 500}, {20, 2, 10, -1, 0}, {20, 2, 10, -1, -5}, {0, 9, 17, 0, 0.5f}}, {0, 0, 0, 0, 100});
    EXPECT_EQ(LANNOITA::MuodostaVarastojono(l), "*  *");
    EXPECT_EQ(LANNOITA::LaskeVarastolannoitteet(l), 2);
    EXPECT_EQ(LANNOITA::MuodostaVarastojono(rivienLuettelo({})), "");
}

TEST(Lannoitevalintajonot, AidStringKeepsTheAllowedFertilisersWithinTheLimits)
{
    // 1 N only, 2 NP 20/2.5 (15 kg P at 120 kg N), 3 NPK 20/3/8 (18 kg P), 4 PK,
    // 5 K only, 6 nothing, 7 N only but not allowed, 8 P only with a flag of 1.
    const LannoiteTaulukkoTyyppi l = rivienLuettelo(
        {{27, 0, 0}, {20, 2.5f, 0}, {20, 3, 8}, {0, 9, 17}, {0, 0, 50}, {0, 0, 0}, {27, 0, 0, 0}, {0, 20, 0, 1}});
    struct Tapaus {
        qint32 euN;
        qint32 euP;
        const char* jono;
    };
    const Tapaus tapaukset[] = {
        {0, 0, "    *   "},    // K only
        {0, 15, "   *** *"},   // without N
        {120, 0, "*   **  "},  // without P
        {120, 15, "** *** *"}, // without N, or P within the limit at the N rate
        {120, 14, "*  *** *"},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(LANNOITA::MuodostaYmpHakujono(t.euN, t.euP, l), t.jono) << t.euN << "/" << t.euP;
}

TEST(Lannoitevalintajonot, AllowedCountTakesThePlaceholderAsItStands)
{
    LannoiteTaulukkoTyyppi l = rivienLuettelo({{20, 2, 10, -1}, {20, 2, 10, 0}, {20, 2, 10, 1}, {20, 2, 10, -1}});
    EXPECT_EQ(LANNOITA::LaskeSallitutLannoitteet(l), 2);
    l[0].sallittuLohkolla = -1;
    EXPECT_EQ(LANNOITA::LaskeSallitutLannoitteet(l), 3);
    EXPECT_EQ(LANNOITA::LaskeSallitutLannoitteet({}), 0);
}

TEST(Lannoitevalintajonot, AllowedFlagsComeBackHoweverTheScopeIsLeft)
{
    LannoiteTaulukkoTyyppi l = rivienLuettelo({{20, 2, 10, -1, 0}, {20, 2, 10, 0, 100}, {20, 2, 10, -1, 100}});
    const LannoiteTaulukkoTyyppi ennen = l;
    try {
        const LANNOITA::SallitutPalautuvat palautus(l);
        LANNOITA::AsetaLannoitevalinnat(LANNOITA::MuodostaVarastojono(l), l);
        EXPECT_EQ(LANNOITA::MuodostaLannoitevalintajono(l), " **");
        throw std::runtime_error("kesken");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(l, ennen);
}

} // namespace
