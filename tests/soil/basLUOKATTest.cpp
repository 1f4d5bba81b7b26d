/*
 * Checks the soil classification functions: given a measured value and the soil it came from, they
 * return a class text and write the lower and upper limit of that class into two reference
 * arguments. A table of cases goes through the common entry point, PaatteleSuureenLeima, and
 * smaller tests call some classifiers directly where argument types or missing input matter. The
 * last two tests cover helpers that turn a class number into text and place a value between two
 * limits.
 */
#include "soil/basLUOKAT.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace basLUOKAT;

// One call of the classifier with what it must give back. A lower limit belongs to its class: Ca
// 4000 on a coarse soil opens 4000 to 5400, while 3999 still lies in 2600 to 4000. The highest
// class also reports an upper limit, though larger values stay in it, as Mg 5000 with the limits
// 400 and 600 shows.
struct Tapaus {
    const char* kuvaus;
    int suure; // 0 pH, 1 Ca, 2 P, 3 K, 4 Mg, 5 Cu, 6 B, 7 Mn, 8 Zn, 9 S
    float arvo;
    // The whole list text, abbreviation and name together; "-" or an empty text means no soil
    // type. What follows differs by quantity: Ca then falls back on group 1, while P and K give no
    // class.
    const char* maalaji;
    // Matters to pH and P on mineral soils. The pH cases accept blanks around the text, but P
    // compares it as it stands, so " m, multava" gives no class there.
    const char* multavuus;
    // A side input for Cu and B; the pH cases put their value in arvo instead. For B it moves the
    // limits: on a clay Hyvä opens at 1.2 at pH 6.5, but 0.1 higher above pH 6.6 and 0.2 higher
    // above 6.9, so 1.25 drops to Tyydyttävä at pH 6.8.
    float pH;
    const char* luokka;
    float ala;
    float yla;
};

// Values on each limit, just below it, at the ends of the scale and below zero.
const Tapaus tapaukset[] = {
    // pH
    {"pH on the erm limit of a coarse soil", 0, 6.7f, "HHt, hieno hieta", "erm, erit.runsasm.", 0, "Arv. korkea", 6.7f,
     7.1f},
    {"pH just below it", 0, 6.69f, "HHt, hieno hieta", "erm, erit.runsasm.", 0, "Korkea", 6.3f, 6.7f},
    {"pH 6.9 on the limit 6.9", 0, 6.9f, "HtS, hietasavi", "m, multava", 0, "Korkea", 6.9f, 7.3f},
    {"pH 6.89", 0, 6.89f, "HtS, hietasavi", "m, multava", 0, "Hyvä", 6.4f, 6.9f},
    {"pH lowest limit of a clay", 0, 5.4f, "HtS, hietasavi", "vm, vähämultainen", 0, "Huononlainen", 5.4f, 5.8f},
    {"pH below the lowest limit", 0, 5.39f, "HtS, hietasavi", "vm, vähämultainen", 0, "Huono", 0, 5.4f},
    {"pH top of a clay", 0, 7.6f, "HtS, hietasavi", "vm, vähämultainen", 0, "Arv. korkea", 7.6f, 8.0f},
    {"pH rm clay", 0, 6.2f, "AS, aitosavi", "rm, runsasmultainen", 0, "Hyvä", 6.2f, 6.6f},
    {"pH rm clay just below", 0, 6.19f, "AS, aitosavi", "rm, runsasmultainen", 0, "Tyydyttävä", 5.8f, 6.2f},
    {"pH erm clay uses the last row", 0, 6.0f, "AS, aitosavi", "erm, erit.runsasm.", 0, "Hyvä", 6.0f, 6.4f},
    {"pH vm coarse soil", 0, 5.9f, "Sr, sora", "vm, vähämultainen", 0, "Tyydyttävä", 5.9f, 6.3f},
    {"pH peat needs no organic matter", 0, 4.4f, "Ct, saraturve", "-", 0, "Huononlainen", 4.4f, 4.8f},
    {"pH mould soil", 0, 5.8f, "Mm, multamaa", "-", 0, "Hyvä", 5.8f, 6.2f},
    {"pH top of a peat", 0, 6.4f, "St, rahkaturve", "turvemaa", 0, "Arv. korkea", 6.4f, 6.8f},
    {"pH texts with blanks around", 0, 6.7f, "  HHt, hieno hieta ", " erm, erit.runsasm. ", 0, "Arv. korkea", 6.7f,
     7.1f},
    {"pH below zero is Huono", 0, -1.0f, "HtS, hietasavi", "vm, vähämultainen", 0, "Huono", 0, 5.4f},
    // Ca
    {"Ca 4000 on group 1", 1, 4000, "HHt, hieno hieta", "-", 0, "Arv. korkea", 4000, 5400},
    {"Ca 3999 on group 1", 1, 3999, "HHt, hieno hieta", "-", 0, "Korkea", 2600, 4000},
    {"Ca lowest limit of a clay", 1, 1000, "AS, aitosavi", "-", 0, "Huononlainen", 1000, 1500},
    {"Ca below it", 1, 999, "AS, aitosavi", "-", 0, "Huono", 0, 1000},
    {"Ca top of an organic soil", 1, 5600, "Ct, saraturve", "-", 0, "Arv. korkea", 5600, 7600},
    {"Ca without soil type counts as group 1", 1, 1400, "-", "-", 0, "Tyydyttävä", 1400, 2000},
    {"Ca zero", 1, 0, "AS, aitosavi", "-", 0, "Huono", 0, 1000},
    {"Ca negative", 1, -1, "AS, aitosavi", "-", 0, "-", 0, 0},
    // P
    {"P 15 on HtS vm", 2, 15, "HtS, hietasavi", "vm, vähämultainen", 0, "Hyvä", 15, 25},
    {"P 14.99 on HtS vm", 2, 14.99f, "HtS, hietasavi", "vm, vähämultainen", 0, "Tyydyttävä", 8, 15},
    {"P 3.5 on a multava clay", 2, 3.5f, "HtS, hietasavi", "m, multava", 0, "Välttävä", 3.5f, 7},
    {"P 3.49 on a multava clay", 2, 3.49f, "HtS, hietasavi", "m, multava", 0, "Huononlainen", 2, 3.5f},
    {"P erm clay uses the rm row", 2, 1.5f, "LjS, liejusavi", "erm, erit.runsasm.", 0, "Huononlainen", 1.5f, 3},
    {"P top of a silt", 2, 50, "He, hiue", "vm, vähämultainen", 0, "Arv. korkea", 50, 65},
    {"P coarse soil m", 2, 28, "HkMr, hiekkamoreeni", "m, multava", 0, "Korkea", 28, 50},
    {"P coarse soil rm", 2, 7.99f, "SMr, savimoreeni", "rm, runsasmultainen", 0, "Välttävä", 4, 8},
    {"P organic soil, organic matter not used", 2, 22, "Ct, saraturve", "vm, vähämultainen", 0, "Korkea", 22, 30},
    {"P bog peat has its own table", 2, 20, "St, rahkaturve", "-", 0, "Arv. korkea", 20, 25},
    {"P bog peat lowest limit", 2, 1.3f, "St, rahkaturve", "rm, runsasmultainen", 0, "Huononlainen", 1.3f, 2.7f},
    {"P mineral soil without organic matter", 2, 10, "Sr, sora", "-", 0, "-", 0, 0},
    {"P mineral soil with mould-soil organic matter", 2, 10, "Sr, sora", "Mm, multamaa", 0, "-", 0, 0},
    {"P organic matter is compared as it stands", 2, 10, "Sr, sora", " m, multava", 0, "-", 0, 0},
    {"P without soil type", 2, 10, "-", "m, multava", 0, "-", 0, 0},
    {"P empty soil type", 2, 10, "", "m, multava", 0, "-", 0, 0},
    {"P negative", 2, -0.1f, "HtS, hietasavi", "vm, vähämultainen", 0, "-", 0, 0},
    // K
    {"K top of a clay", 3, 800, "HtS, hietasavi", "-", 0, "Arv. korkea", 800, 1100},
    {"K just below it", 3, 799.9f, "HtS, hietasavi", "-", 0, "Korkea", 500, 800},
    {"K gyttja clay is a medium soil", 3, 40, "LjS, liejusavi", "-", 0, "Huononlainen", 40, 70},
    {"K 39 on a medium soil", 3, 39, "Mm, multamaa", "-", 0, "Huono", 0, 40},
    {"K peat", 3, 400, "St, rahkaturve", "-", 0, "Arv. korkea", 400, 550},
    {"K coarse soil", 3, 150, "Sr, sora", "-", 0, "Hyvä", 150, 250},
    {"K without soil type has no class", 3, 100, "-", "-", 0, "-", 0, 0},
    {"K empty soil type", 3, 100, "", "-", 0, "-", 0, 0},
    {"K negative", 3, -5, "HtS, hietasavi", "-", 0, "-", 0, 0},
    // Mg
    {"Mg 700 on a clay", 4, 700, "AS, aitosavi", "-", 0, "Korkea", 600, 800},
    {"Mg on the top limit of a clay", 4, 600, "AS, aitosavi", "-", 0, "Korkea", 600, 800},
    {"Mg just below it", 4, 599, "AS, aitosavi", "-", 0, "Hyvä", 400, 600},
    {"Mg far above the top is still Korkea", 4, 5000, "HHt, hieno hieta", "-", 0, "Korkea", 400, 600},
    {"Mg lowest limit of a coarse soil", 4, 50, "HHt, hieno hieta", "-", 0, "Huononlainen", 50, 80},
    {"Mg below it", 4, 49, "HHt, hieno hieta", "-", 0, "Huono", 0, 50},
    {"Mg organic soil uses the coarse table", 4, 120, "Ct, saraturve", "-", 0, "Tyydyttävä", 120, 200},
    {"Mg negative", 4, -1, "AS, aitosavi", "-", 0, "-", 0, 0},
    // Cu
    {"Cu peat at pH 5.2: first row", 5, 2, "Ct, saraturve", "-", 5.2f, "Välttävä", 1.5f, 2.7f},
    {"Cu peat at pH 5.21: second row", 5, 2, "Ct, saraturve", "-", 5.21f, "Huononlainen", 2, 2.5f},
    {"Cu peat at pH 5.7: second row", 5, 2, "Ct, saraturve", "-", 5.7f, "Huononlainen", 2, 2.5f},
    {"Cu peat at pH 5.71: third row", 5, 2, "Ct, saraturve", "-", 5.71f, "Huononlainen", 1.5f, 2.7f},
    {"Cu mineral soil ignores the pH", 5, 20, "HtS, hietasavi", "-", 7, "Arv. korkea", 20, 30},
    {"Cu just below the top", 5, 19.99f, "Sr, sora", "-", 5.9f, "Korkea", 10, 20},
    {"Cu negative", 5, -1, "Sr, sora", "-", 5.9f, "-", 0, 0},
    // B
    {"B 1.25 on a clay at pH 6.5", 6, 1.25f, "AS, aitosavi", "-", 6.5f, "Hyvä", 1.2f, 1.7f},
    {"B 1.25 on a clay at pH 6.8", 6, 1.25f, "AS, aitosavi", "-", 6.8f, "Tyydyttävä", 0.9f, 1.3f},
    {"B 1.25 on a clay at pH 7.0", 6, 1.25f, "AS, aitosavi", "-", 7.0f, "Tyydyttävä", 1.0f, 1.4f},
    {"B pH 6.6 is not above 6.6", 6, 1.2f, "AS, aitosavi", "-", 6.6f, "Hyvä", 1.2f, 1.7f},
    {"B pH 6.9 is not above 6.9", 6, 1.25f, "AS, aitosavi", "-", 6.9f, "Tyydyttävä", 0.9f, 1.3f},
    {"B top of a coarse soil, shifted", 6, 2.3f, "HHt, hieno hieta", "-", 7.2f, "Arv. korkea", 2.2f, 2.9f},
    {"B just below the coarse top", 6, 1.99f, "HHt, hieno hieta", "-", 6.0f, "Korkea", 1.3f, 2.0f},
    {"B negative", 6, -0.5f, "HHt, hieno hieta", "-", 6.0f, "-", 0, 0},
    // Mn, Zn, S
    {"Mn top", 7, 1000, "-", "-", 0, "Arv. korkea", 1000, 1750},
    {"Mn lowest limit", 7, 6, "-", "-", 0, "Huononlainen", 6, 12},
    {"Mn below it", 7, 5.99f, "-", "-", 0, "Huono", 0, 6},
    {"Zn on a limit", 8, 1.5f, "-", "-", 0, "Välttävä", 1.5f, 2},
    {"Zn top", 8, 50, "-", "-", 0, "Arv. korkea", 50, 80},
    {"Zn negative", 8, -1, "-", "-", 0, "-", 0, 0},
    {"S top", 9, 150, "-", "-", 0, "Arv. korkea", 150, 250},
    {"S lowest limit", 9, 3, "-", "-", 0, "Huononlainen", 3, 6},
    {"S just below the top", 9, 149.5f, "-", "-", 0, "Korkea", 50, 150},
    {"S negative", 9, -1, "-", "-", 0, "-", 0, 0},
    {"no such quantity", 10, 5, "-", "-", 0, "-", 11, 22},
};

TEST(basLUOKAT, EveryClassifierAtAndAroundItsLimits)
{
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.kuvaus);
        // Start values that no row but the last expects back, so a limit left unwritten shows up.
        // The last row pins that an unknown quantity number touches neither limit; the other rows
        // without a class expect zeros.
        float ala = 11;
        float yla = 22;
        EXPECT_EQ(PaatteleSuureenLeima(t.suure, t.arvo, t.maalaji, t.multavuus, t.pH, ala, yla), t.luokka);
        EXPECT_FLOAT_EQ(ala, t.ala);
        EXPECT_FLOAT_EQ(yla, t.yla);
    }
}

// Missing input is handled here unlike in the table's P and K rows: the class is "-" as there, but
// the limits keep what the caller had instead of becoming zero.
TEST(basLUOKAT, PhWithoutItsInputsLeavesTheBounds)
{
    // The first two lack the organic matter that a mineral soil needs, the third lacks the soil
    // type and the last lacks both. Blanks around the dash must not hide that the entry is
    // missing.
    struct {
        const char* maalaji;
        const char* multavuus;
    } const puuttuvat[] = {{"HtS, hietasavi", "-"}, {"HHt, hieno hieta", " - "}, {"-", "m, multava"}, {" -", "-"}};
    for (const auto& p : puuttuvat) {
        float ala = 3;
        float yla = 4;
        EXPECT_EQ(PaattelePHnLeima(6, p.maalaji, p.multavuus, ala, yla), "-") << p.maalaji << p.multavuus;
        EXPECT_EQ(ala, 3);
        EXPECT_EQ(yla, 4);
    }
}

// Narrowing to float would carry two of these values across a limit, so the test fails if a
// parameter turns from double to float.
TEST(basLUOKAT, PotassiumAndSulphurTakeDoubleValues)
{
    float ala = 0;
    float yla = 0;
    // Near 60 neighbouring floats lie about 0.000004 apart, so 59.999999 would round to 60 and
    // land in Huononlainen.
    EXPECT_EQ(PaatteleKaliuminLeima(59.999999, "AS, aitosavi", ala, yla), "Huono");
    EXPECT_EQ(PaatteleKaliuminLeima(60.0, "AS, aitosavi", ala, yla), "Huononlainen");
    // The same at 10: floats lie about 0.000001 apart there, so 9.9999999 would become 10 and move
    // up a class.
    EXPECT_EQ(PaatteleRikinLeima(9.9999999, ala, yla), "Välttävä");
    EXPECT_EQ(PaatteleRikinLeima(10.0, ala, yla), "Tyydyttävä");
    EXPECT_FLOAT_EQ(ala, 10);
    EXPECT_FLOAT_EQ(yla, 15);
}

// Checks the two ends of this scale: 0.5 is in the top class, 0.01 belongs to Huononlainen, and
// 0.0099 just below it falls to Huono.
TEST(basLUOKAT, SeventhQuantity)
{
    float ala = 0;
    float yla = 0;
    EXPECT_EQ(PaatteleLuokka001(0.5f, ala, yla), "Arv. korkea");
    EXPECT_FLOAT_EQ(yla, 0.8f);
    EXPECT_EQ(PaatteleLuokka001(0.01f, ala, yla), "Huononlainen");
    EXPECT_EQ(PaatteleLuokka001(0.0099f, ala, yla), "Huono");
}

TEST(basLUOKAT, ClassTextFromNumber)
{
    // Class numbers run from 1 to 7, lowest class first; 0, -1 and 8 fall outside and give the
    // same "-" that the classifiers use for no class.
    const std::pair<int, const char*> tapaukset[] = {
        {-1, "-"},         {0, "-"},    {1, "Huono"},  {2, "Huononlainen"}, {3, "Välttävä"},
        {4, "Tyydyttävä"}, {5, "Hyvä"}, {6, "Korkea"}, {7, "Arv. korkea"},  {8, "-"}};
    for (const auto& [numero, teksti] : tapaukset)
        EXPECT_EQ(LeimaNumerosta(numero), teksti) << numero;
}

// The share tells how far the value lies between the limits, held to 0 to 1: for 15 to 25, 20
// gives (20 - 15) / (25 - 15) = 0.5, 30 gives 1 and 10 gives 0.
TEST(basLUOKAT, PlaceWithinTheClass)
{
    // Limits 0 and 0 would divide by zero in the plain formula; there 5 gives 1, while 0 and -3
    // give 0. Reversed limits, 7 and 3, also give no fraction: 5 is above the upper limit 3 and
    // gives 1, 2 gives 0.
    const struct {
        float arvo, ala, yla, osuus;
    } tapaukset[] = {
        {5, 0, 0, 1},    {0, 0, 0, 0},    {20, 15, 25, 0.5f}, {30, 15, 25, 1}, {10, 15, 25, 0},
        {15, 15, 25, 0}, {25, 15, 25, 1}, {-3, 0, 0, 0},      {5, 7, 3, 1},    {2, 7, 3, 0},
    };
    for (const auto& t : tapaukset)
        EXPECT_FLOAT_EQ(LaskeOsuusLuokkavalilla(t.arvo, t.ala, t.yla), t.osuus)
            << t.arvo << " " << t.ala << " " << t.yla;
}

} // namespace
