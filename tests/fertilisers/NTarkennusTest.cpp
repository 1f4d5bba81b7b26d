/*
 * Checks how a nitrogen analysis changes fertiliser limits, in two steps that meet in
 * NVahennykset. A refinement type and an analysis figure first give the reductions R1 and R2, and
 * these are then applied in place to a total and its doses. The steps treat an unknown type
 * differently: the first handles it as the normal type, while the second refuses it and leaves the
 * amounts alone.
 */
#include "fertilisers/NTarkennus.h"
#include "common/NumberRules.h"
#include "fertilisers/NRajojenTulostimet.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using lannoita2007::NMaarat;
using lannoita2007::NVahennykset;

TEST(NTarkennus, ReductionsByTypeAndAnalysis)
{
    struct Tapaus {
        qint16 tyyppi;
        double analyysi;
        NVahennykset vahennykset;
    };
    // For type 1 the reduction is what the analysis exceeds 20 by, with halves rounded away from
    // zero: 20.49 gives 0, 20.5 gives -1 and 27.5 gives -8. Type 2 ignores the figure, and type 3
    // fills R2 as well.
    const Tapaus tapaukset[] = {
        {0, 50, {0, 0}},
        {1, 27.5, {-8, 0}},
        {1, 19.9, {0, 0}},
        {1, 20, {0, 0}},
        {1, 20.49, {0, 0}},
        {1, 20.5, {-1, 0}},
        {2, 50, {-20, 0}},
        {2, 0, {-20, 0}},
        {3, 30, {-10, -10}},
        {3, 10, {0, 0}},
        // Any other type counts as "Normaali".
        {7, 27.5, {-8, 0}},
        {-1, 30, {-10, 0}},
    };
    for (const Tapaus& t : tapaukset) {
        const NVahennykset v = lannoita2007::LaskeNTarkennuksenVahennys(t.tyyppi, t.analyysi);
        EXPECT_EQ(v.R1, t.vahennykset.R1) << t.tyyppi << " " << t.analyysi;
        EXPECT_EQ(v.R2, t.vahennykset.R2) << t.tyyppi << " " << t.analyysi;
    }
}

TEST(NTarkennus, ReductionBeyondSixteenBitsOverflows)
{
    // The reduction would be about -39980, which a 16-bit field cannot hold, so the call must
    // throw instead of wrapping round.
    EXPECT_THROW(lannoita2007::LaskeNTarkennuksenVahennys(1, 40000), common::NumberOverflow);
}

TEST(NTarkennus, CorrectionsOfTheTotalAndTheFirstTwoDoses)
{
    struct Tapaus {
        const char* kuvaus;
        qint16 tyyppi;
        NVahennykset v;
        NMaarat ennen;
        bool tulos;
        NMaarat jalkeen;
    };
    // Type 3 takes one of two ways. With R1 at 0 it cuts the first dose by 20 and keeps the total;
    // otherwise it lowers the total and the second dose.
    const Tapaus tapaukset[] = {
        {"none", 0, {-8, 0}, {200, 100, 100, 40}, true, {200, 100, 100, 40}},
        {"normal", 1, {-8, 0}, {200, 100, 100, 40}, true, {192, 92, 100, 40}},
        {"awaited, the dose stops at 0 but the total does not", 2, {-20, 0}, {10, 10, 5, -1}, true, {-10, 0, 5, -1}},
        {"late and low", 3, {0, 0}, {200, 100, 100, 40}, true, {200, 80, 100, 40}},
        {"late and low, the dose stops at 0", 3, {0, 0}, {200, 15, 100, 40}, true, {200, 0, 100, 40}},
        {"late and high", 3, {-10, -10}, {200, 100, 100, 40}, true, {190, 100, 90, 40}},
        {"late and high, all stop at 0", 3, {-10, -10}, {5, 3, 4, 0}, true, {0, 3, 0, 0}},
        {"unknown type", 4, {-8, 0}, {200, 100, 100, 40}, false, {200, 100, 100, 40}},
        {"negative type", -1, {-8, 0}, {200, 100, 100, 40}, false, {200, 100, 100, 40}},
    };
    for (const Tapaus& t : tapaukset) {
        NMaarat m = t.ennen;
        EXPECT_EQ(lannoita2007::KorjaaNRajat(t.tyyppi, t.v, m), t.tulos) << t.kuvaus;
        EXPECT_EQ(m, t.jalkeen) << t.kuvaus;
    }
}

TEST(NTarkennus, TypeNames)
{
    EXPECT_EQ(lannoita2007::NTarkennuksenNimi(0), "Ei tarkennusta");
    EXPECT_EQ(lannoita2007::NTarkennuksenNimi(1), "Normaali");
    EXPECT_EQ(lannoita2007::NTarkennuksenNimi(2), "Analyysi viipyy");
    EXPECT_EQ(lannoita2007::NTarkennuksenNimi(3), "Analyysi oli myöhässä");
    EXPECT_EQ(lannoita2007::NTarkennuksenNimi(4), "");
    EXPECT_EQ(lannoita2007::NTarkennuksenNimi(-1), "");
}

} // namespace
