/*
 * Checks the EU limit lookups against tables of literal amounts, one family of functions per test.
 * Each table test declares its own local row type, lists its cases and sends each row through one
 * or more functions, and streams the inputs into the failure message so that a wrong row can be
 * found. The functions are called without an object and the tests share no state, so their order
 * is free. Crops and classes are matched as text, and the functions differ in whether they trim
 * it, so rows with stray blanks or lower case pin behaviour and are not slips.
 */
#include "fertilisers/EU.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(EU, FixedAmountsAndTheFlag)
{
    EXPECT_EQ(EU::EuRaja40(), 40);
    EXPECT_EQ(EU::EuRaja140(), 140);
    EXPECT_EQ(EU::EuRaja120(), 120);
    // The flag alone picks the amount: true gives 25, false 15.
    EXPECT_EQ(EU::EuRaja25Tai15(true), 25);
    EXPECT_EQ(EU::EuRaja25Tai15(false), 15);
}

// Both functions give three times the part of the yield level above 30, as a whole number and at
// most 30: 35 gives 3 * 5 = 15, 40 reaches the cap with 3 * 10 = 30, and 45 stays at 30. They part
// only below 30, where the correction is a flat -10 and the addition 0. The rows 29.9 and 30 hold
// that step in place: -10 jumps to 0 with no slope between.
TEST(EU, ThreeTimesTheYieldLevelAbove30)
{
    struct Tapaus {
        double satotaso;
        qint16 korjaus;
        qint16 lisa;
    };
    const Tapaus tapaukset[] = {
        {25, -10, 0},   {35, 15, 15},   {45, 30, 30},
        {29.9, -10, 0}, {30, 0, 0},     {33.9, 11, 11}, // 11.7, the fraction dropped
        {40, 30, 30},   {40.1, 30, 30},
    };
    for (const Tapaus& t : tapaukset) {
        EXPECT_EQ(EU::EuSatotasonKorjaus(t.satotaso), t.korjaus) << t.satotaso;
        EXPECT_EQ(EU::EuSatotasonLisa(t.satotaso), t.lisa) << t.satotaso;
    }
}

// Four lookups share each row because their crops overlap only in part: early potato has a need
// and a limit of 60 but no root crop limits, sugar beet the reverse. A name a table doesn't hold
// gives 0, and case counts, as "ruokaperuna" shows.
TEST(EU, PotatoesAndSugarBeet)
{
    struct Tapaus {
        const char* kasvi;
        // Kept apart from nRaja since the two differ for most potatoes, 60 against 70 for
        // "Ruokaperuna", and since this lookup alone gives 0 for the name with blanks around it.
        qint16 nTarve;
        qint16 nRaja;
        qint16 juurikasvienN;
        qint16 juurikasvienP;
    };
    const Tapaus tapaukset[] = {
        {"Ruokaperuna", 60, 70, 60, 80},
        {"Ruokateollisuusperuna", 60, 70, 80, 80},
        {"Siemenperuna", 60, 70, 60, 80},
        {"Tärkkelysperuna", 80, 90, 80, 80},
        {"Varhaisperuna", 60, 60, 0, 0},
        {"Sokerijuurikas", 0, 0, 120, 30},
        {"Ohra", 0, 0, 0, 0},
        // Only the first table takes the name as it stands.
        {" Tärkkelysperuna ", 0, 90, 80, 80},
        {"ruokaperuna", 0, 0, 0, 0},
    };
    for (const Tapaus& t : tapaukset) {
        EXPECT_EQ(EU::EuPerunanNTarve(t.kasvi), t.nTarve) << t.kasvi;
        EXPECT_EQ(EU::EuPerunanNRaja(t.kasvi, 0, 0), t.nRaja) << t.kasvi;
        EXPECT_EQ(EU::EuJuurikasvienNRaja(t.kasvi), t.juurikasvienN) << t.kasvi;
        EXPECT_EQ(EU::EuJuurikasvienPRaja(t.kasvi), t.juurikasvienP) << t.kasvi;
    }
    // The loop passes 0 for both keys; 7 and -3 here must give the same 70.
    EXPECT_EQ(EU::EuPerunanNRaja("Siemenperuna", 7, -3), 70) << "the keys are not read";
}

// 90 is also what a name outside the list gets, so "Herne", which is no cereal, has a limit and
// not 0. A misspelt name therefore shows only for a crop of 100: "kevätvehnä" drops to 90, while "
// Ruis " is trimmed and keeps its 100.
TEST(EU, CerealNitrogenFromTheCerealValues)
{
    struct Tapaus {
        const char* kasvi;
        qint16 raja;
    };
    const Tapaus tapaukset[] = {
        // The elements in their order: 100, 90, 100, 100, 90.
        {"Kevätvehnä", 100},
        {"Mallasohra", 90},
        {"Syysvehnä", 100},
        {"Ruis", 100},
        {"Ohra", 90},
        {"Kaura", 90},
        {"Suojavilja vihantarehuksi", 90},
        {"Herne", 90},
        {" Ruis ", 100},
        {"kevätvehnä", 90},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(EU::EuViljanNRaja(t.kasvi), t.raja) << t.kasvi;
}

// A class text that isn't recognised gets the amounts of "-", here 30, 40 and 15, and not 0: the
// rows "hyvä" and "" hold this. Blanks around a class are trimmed. A and B need a column each, as
// A is the higher from "Hyvä" to "Huono" (40 against 35) but the lower for "-" (30 against 40).
TEST(EU, ClassTables)
{
    struct Tapaus {
        const char* luokka;
        qint16 a;
        qint16 b;
        qint16 vilja; // a cereal without a correction
    };
    const Tapaus tapaukset[] = {
        {"Arv. korkea", 0, 0, 0},   {"Korkea", 20, 20, 0},        {"Hyvä", 40, 35, 10},  {"Tyydyttävä", 60, 55, 15},
        {"Välttävä", 80, 75, 25},   {"Huononlainen", 80, 75, 30}, {"Huono", 80, 75, 40}, {"-", 30, 40, 15},
        {" Välttävä ", 80, 75, 25}, {"hyvä", 30, 40, 15},         {"", 30, 40, 15},
    };
    for (const Tapaus& t : tapaukset) {
        EXPECT_EQ(EU::EuFosforirajaA(t.luokka), t.a) << t.luokka;
        EXPECT_EQ(EU::EuFosforirajaB(t.luokka), t.b) << t.luokka;
        EXPECT_EQ(EU::EuViljanFosforiraja(t.luokka, "Kevätvehnä"), t.vilja) << t.luokka;
    }
}

// The amounts are the cereal bases of the class table with a crop's correction added: "Kaura"
// takes off 5 (10 to 5 in "Hyvä"), "Ohra" and "Mallasohra" add 3 (40 to 43, 25 to 28), and the
// mixed crop takes off 1 (15 to 14). The crop is trimmed too: " Kaura " still turns 15 into 10.
// Leaving a base of 0 alone keeps oats from ending at -5.
TEST(EU, CerealPhosphorusCorrectedByTheCrop)
{
    struct Tapaus {
        const char* luokka;
        const char* kasvi;
        qint16 raja;
    };
    const Tapaus tapaukset[] = {
        {"Hyvä", "Kaura", 5},
        {"Huono", "Ohra", 43},
        {"Välttävä", "Mallasohra", 28},
        {"Tyydyttävä", "Ohra/kaura seosvilja", 14},
        {"-", " Kaura ", 10},
        // A base of 0 is not corrected.
        {"Korkea", "Ohra", 0},
        {"Arv. korkea", "Kaura", 0},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(EU::EuViljanFosforiraja(t.luokka, t.kasvi), t.raja) << t.luokka << " " << t.kasvi;
}

// A key outside a table gives 0, on either side of the range. The tables don't reach equally far:
// first key 2 has values only in the 90/80 table, which is why its rows hold three zeros before 80
// or 60. The flag of the establishment limit picks between the two middle columns, 60 with it and
// 40 without it for keys 0 and 0.
TEST(EU, TablesByTheTwoKeys)
{
    struct Tapaus {
        qint16 avain1;
        qint16 avain2;
        qint16 raja50;
        qint16 perustaminenKesalla;
        qint16 perustaminenMuulloin;
        qint16 raja90;
    };
    const Tapaus tapaukset[] = {
        {0, 0, 50, 60, 40, 90}, {1, 1, 50, 60, 40, 80}, {0, 2, 40, 30, 30, 60}, {1, 3, 0, 0, 0, 0},
        {2, 0, 0, 0, 0, 80},    {2, 1, 0, 0, 0, 80},    {2, 2, 0, 0, 0, 60},    {3, 0, 0, 0, 0, 0},
        {-1, 0, 0, 0, 0, 0},    {0, -1, 0, 0, 0, 0},
    };
    for (const Tapaus& t : tapaukset) {
        EXPECT_EQ(EU::EuNRaja50Tai40(t.avain1, t.avain2), t.raja50) << t.avain1 << " " << t.avain2;
        EXPECT_EQ(EU::EuNurmenPerustamisenNRaja(t.avain1, t.avain2, true), t.perustaminenKesalla)
            << t.avain1 << " " << t.avain2;
        EXPECT_EQ(EU::EuNurmenPerustamisenNRaja(t.avain1, t.avain2, false), t.perustaminenMuulloin)
            << t.avain1 << " " << t.avain2;
        EXPECT_EQ(EU::EuNRaja90Tai80(t.avain1, t.avain2), t.raja90) << t.avain1 << " " << t.avain2;
    }
}

// First key 2 has amounts for timothy but zeros for "Siemennurmi nurminata" and "Siemennurmi
// koiranheinä", so a crop can be known and still give 0. The name isn't trimmed here: a blank
// before it loses the 100, 90 and 60.
TEST(EU, SeedGrassNitrogen)
{
    struct Tapaus {
        const char* kasvi;
        qint16 avain1;
        std::array<qint16, 3> rajat; // by the second key 0, 1, 2
    };
    const Tapaus tapaukset[] = {
        {"Siemennurmi timotei", 0, {100, 90, 60}},     {"Siemennurmi timotei", 2, {90, 80, 40}},
        {"Siemennurmi nurminata", 1, {120, 110, 70}},  {"Siemennurmi nurminata", 2, {0, 0, 0}},
        {"Siemennurmi koiranheinä", 0, {100, 90, 60}}, {"Siemennurmi koiranheinä", 2, {0, 0, 0}},
        {"Siemennurmi w.raiheinä", 1, {100, 100, 60}}, {"Siemennurmi timotei", 3, {0, 0, 0}},
        {" Siemennurmi timotei", 0, {0, 0, 0}},        {"Nurmiheinät", 0, {0, 0, 0}},
    };
    for (const Tapaus& t : tapaukset) {
        // The second key is also the index into rajat, so it must stay below 3; the keys outside
        // the table are checked after the loop.
        for (qint16 avain2 = 0; avain2 < 3; ++avain2)
            EXPECT_EQ(EU::EuSiemennurmenNRaja(t.kasvi, t.avain1, avain2), t.rajat[avain2])
                << t.kasvi << " " << t.avain1 << " " << avain2;
    }
    EXPECT_EQ(EU::EuSiemennurmenNRaja("Siemennurmi timotei", 0, 3), 0);
    EXPECT_EQ(EU::EuSiemennurmenNRaja("Siemennurmi timotei", 0, -1), 0);
}

// The result is text with three places, one for each application, and -1 in a place without an
// amount: one cut gives "100/-1/-1", three give "90/60/30". Cuts of 0 or 4 fill all places with -1
// for ordinary grass. The clover crops and the establishments have rules of their own that don't
// follow the cuts: "Apilapitoinen nurmi" gives "80/50/-1" even for keys 5 and 7 and no cuts. With
// a blank before it the same name misses its rule and is treated as ordinary grass.
TEST(EU, GrassNitrogenPerCut)
{
    struct Tapaus {
        const char* kasvi;
        qint16 avain1;
        qint16 avain2;
        qint16 kerrat;
        const char* kertajono;
    };
    const Tapaus tapaukset[] = {
        {"Nurmiheinät", 0, 0, 1, "100/-1/-1"},
        {"Nurmiheinät", 2, 0, 2, "100/80/-1"},
        {"Nurmiheinät", 0, 0, 3, "90/60/30"},
        {"Nurmiheinät", 0, 1, 1, "90/-1/-1"},
        {"Nurmiheinät", 1, 1, 2, "90/60/-1"},
        {"Nurmiheinät", 0, 1, 3, "90/40/20"},
        {"Nurmiheinät", 0, 2, 2, "90/60/-1"},
        {"Nurmiheinät", 0, 2, 3, "-1/-1/-1"},
        {"Nurmiheinät", 0, 3, 1, "-1/-1/-1"},
        {"Nurmiheinät", 0, 0, 0, "-1/-1/-1"},
        {"Nurmiheinät", 0, 0, 4, "-1/-1/-1"},
        {"Vihantavilja", 1, 1, 3, "90/40/20"},
        {" Apilapitoinen nurmi", 0, 0, 1, "100/-1/-1"},
        {"Apilapitoinen nurmi", 5, 7, 0, "80/50/-1"},
        {"Apilavaltainen nurmi", 0, 0, 3, "60/40/-1"},
        {"Perust. ilman suojakasvia (kevät)", 1, 2, 3, "80/30/-1"},
        {"Perust. ilman suojakasvia (kevät)", 2, 0, 1, "70/30/-1"},
        {"Perust. ilman suojakasvia (kevät)", 3, 0, 1, "-1/-1/-1"},
        {"Perust. ilman suojakasvia (kesä)", 0, 0, 2, "60/-1/-1"},
        {"Perust. ilman suojakasvia (kesä)", 2, 0, 2, "50/-1/-1"},
        {"Perust. ilman suojakasvia (kesä)", -1, 0, 2, "-1/-1/-1"},
        {"Perust. ilman suojakasvia (syksy)", 2, 9, 9, "50/-1/-1"},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(EU::EuNurmenNKertarajat(t.kasvi, t.avain1, t.avain2, t.kerrat), t.kertajono)
            << t.kasvi << " " << t.avain1 << " " << t.avain2 << " " << t.kerrat;
}

// Only the first place depends on the crop and the key, for ordinary grass 30, 20 and 15 for keys
// 0, 1 and 2. Each further cut gets 0 and the places past the cuts -1, so two cuts give "30/0/-1".
// The parts fail separately: an unknown crop or key puts -1 first but leaves the zeros ("-1/0/0"),
// while 0 or 4 cuts make every place -1. The two functions differ in these rows only for spring
// establishment, 10 against 20.
TEST(EU, GrassPhosphorusPerCut)
{
    struct Tapaus {
        const char* kasvi;
        qint16 avain;
        qint16 kerrat;
        const char* ensimmainen;
        const char* toinen; // the rule that gives spring establishment 20
    };
    const Tapaus tapaukset[] = {
        {"Suojavilja, vihanta", 0, 1, "25/-1/-1", "25/-1/-1"},
        {"1v. raiheinä suojakasvina", 0, 2, "25/0/-1", "25/0/-1"},
        {"Perust. ilman suojakasvia (kevät)", 0, 3, "10/0/0", "20/0/0"},
        {"Perust. ilman suojakasvia (kesä)", 0, 1, "10/-1/-1", "10/-1/-1"},
        {"Perust. ilman suojakasvia (syksy)", 0, 2, "10/0/-1", "10/0/-1"},
        {"Kokovilja syysvehnä", 2, 2, "20/0/-1", "20/0/-1"},
        {"Vihantavilja+virna", 0, 1, "20/-1/-1", "20/-1/-1"},
        {"Nurmiheinät", 0, 3, "30/0/0", "30/0/0"},
        {"Apilapitoinen nurmi", 1, 2, "20/0/-1", "20/0/-1"},
        {"Apilavaltainen nurmi", 2, 1, "15/-1/-1", "15/-1/-1"},
        {"Nurmiheinät", 3, 1, "-1/-1/-1", "-1/-1/-1"},
        {"Nurmiheinät", -1, 3, "-1/0/0", "-1/0/0"},
        {"Monivuotinen nurmi", 0, 2, "-1/0/-1", "-1/0/-1"},
        {"Nurmiheinät", 0, 0, "-1/-1/-1", "-1/-1/-1"},
        {"Suojavilja, vihanta", 0, 4, "-1/-1/-1", "-1/-1/-1"},
    };
    for (const Tapaus& t : tapaukset) {
        EXPECT_EQ(EU::EuNurmenPKertarajat(t.kasvi, t.avain, t.kerrat), t.ensimmainen)
            << t.kasvi << " " << t.avain << " " << t.kerrat;
        EXPECT_EQ(EU::EuNurmenPKertarajatKevat20(t.kasvi, t.avain, t.kerrat), t.toinen)
            << t.kasvi << " " << t.avain << " " << t.kerrat;
    }
}

// The flag is looked at before the crop: whole crop winter wheat with one cut gives 100 with it
// and 140 without it. Without the flag the first key chooses the rule. Under key 1 the other two
// keys lower the amount, for two cuts from 170 to 150 when the third key goes from 0 to 2. The
// last rule is a catch-all, so first key -1 with no cuts still gives 180 and not 0.
TEST(EU, GrassSeasonNitrogen)
{
    struct Tapaus {
        bool lippu;
        const char* kasvi;
        qint16 avain1;
        qint16 kerrat;
        qint16 avain2;
        qint16 avain3;
        qint16 yhteensa;
    };
    const Tapaus tapaukset[] = {
        // With the flag only the first key and the cuts count.
        {true, "Kokovilja syysvehnä", 0, 1, 2, 2, 100},
        {true, "Nurmiheinät", 0, 3, 0, 0, 180},
        {true, "Nurmiheinät", 2, 1, 0, 0, 90},
        {true, "Nurmiheinät", 1, 0, 0, 0, 150},
        {true, "Nurmiheinät", 3, 1, 0, 0, 0},
        // First key 0.
        {false, "Kokovilja ohra/kaura", 0, 1, 2, 0, 100},
        {false, "Vihantavilja+rapsi", 0, 1, 1, 0, 120},
        {false, "Kokovilja syysvehnä", 0, 1, 2, 0, 140},
        {false, "Nurmiheinät", 0, 1, 0, 0, 100},
        {false, "Kokovilja ohra/kaura", 0, 2, 2, 0, 200},
        {false, "Nurmiheinät", 0, 3, 0, 0, 250},
        {false, "Nurmiheinät", 0, 4, 0, 0, 0},
        // First key 1.
        {false, "Nurmiheinät", 1, 3, 0, 2, 220},
        {false, "Nurmiheinät", 1, 3, 1, 0, 190},
        {false, "Nurmiheinät", 1, 2, 1, 0, 170},
        {false, "Nurmiheinät", 1, 2, 1, 2, 150},
        {false, "Nurmiheinät", 1, 2, 2, 0, 150},
        {false, "Nurmiheinät", 1, 1, 0, 1, 90},
        {false, "Nurmiheinät", 1, 1, 0, 2, 80},
        {false, "Nurmiheinät", 1, 0, 0, 0, 0},
        // Any other first key.
        {false, "Kokovilja syysvehnä", 2, 1, 0, 0, 100},
        {false, "Nurmiheinät", 2, 3, 0, 0, 180},
        {false, "Nurmiheinät", -1, 0, 0, 0, 180},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(EU::EuNurmenNYhteensa(t.lippu, t.kasvi, t.avain1, t.kerrat, t.avain2, t.avain3), t.yhteensa)
            << t.lippu << " " << t.kasvi << " " << t.avain1 << " " << t.kerrat << " " << t.avain2 << " " << t.avain3;
}

} // namespace
