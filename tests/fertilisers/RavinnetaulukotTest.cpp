/*
 * Checks the lookup tables behind fertiliser needs. Names are first turned into groups: soil types
 * into three soil groups and crops into trace-element groups. The other tables take such a group,
 * a fertility class or a crop and give the need for potassium, phosphorus or trace elements. Much
 * of the testing is about fallbacks, since an unknown name can give an ordinary need, zero or -1
 * depending on the table.
 */
#include "fertilisers/Ravinnetaulukot.h"
#include "common/Viljavuusluokat.h"
#include "fertilisers/Hivenravinteet.h"
#include "fertilisers/Kasviryhma.h"
#include "fertilisers/Maalajiryhma.h"
#include "fertilisers/Rajatapaukset.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace {

using namespace fertilisers_tests;
using LANNOITA::Maalajiryhma;

// The two soil groupings of the program must not be handed for each other.
static_assert(!std::is_convertible_v<qint16, Maalajiryhma>);
// Together with the line above, this stops the build if the soil group ever becomes an unscoped
// enumeration. A plain number from the other grouping could then be passed by mistake without an
// error.
static_assert(!std::is_convertible_v<Maalajiryhma, qint16>);

TEST(Maalajiryhma, SoilTypesFallIntoTheGroupsOfTheNutrientRules)
{
    struct Tapaus {
        const char* maalaji;
        Maalajiryhma ryhma;
    };
    // Leading blanks are ignored but case is not: " HsS" is clay, while "hss" is not recognised.
    // Anything unrecognised, including an empty name or a dash, falls into the coarse group
    // instead of reporting an error.
    const Tapaus tapaukset[] = {
        {" HsS, hiesusavi ", savi},
        {"LjS, liejusavi", savi},
        {"", karkea},
        {"-", karkea},
        {"Sr, sora", karkea},
        {"He, hiue", karkea},
        {"hss, hiesusavi", karkea},
        {"Hjs, tuntematon", karkea},
        {"St, rahkaturve", eloperainen},
        {"Lj, lieju", eloperainen},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(LANNOITA::HaeMaalajiryhma(t.maalaji), t.ryhma) << t.maalaji;
}

TEST(Maalajiryhma, SiltAndMoraineSoilsAreClayUnlikeInTheFertilityClasses)
{
    for (const char* maalaji : {"HsMr, hiesumoreeni", "SMr, savimoreeni", "Hs, hiesu"}) {
        // The same soil name goes through both groupings, to show that a result from one cannot
        // stand in for the other.
        EXPECT_EQ(LANNOITA::HaeMaalajiryhma(maalaji), savi) << maalaji;
        EXPECT_EQ(PERUS::MaalajinRyhma(maalaji), 1) << maalaji;
    }
}

TEST(Kasviryhma, CropNamesGiveTheTraceElementGroup)
{
    struct Tapaus {
        const char* kasvi;
        qint16 ryhma;
    };
    // The whole name decides, not its beginning: "Kokovilja" is in group 1, but the same word used
    // as a cover crop is in group 4. Blanks around a name are ignored and case counts, so
    // lower-case sugar beet gets group 0, the value for no group.
    const Tapaus tapaukset[] = {
        {"-", 0},
        {"Mansikka, voimakas N", 0},
        {" Mallasohra ", 1},
        {"Ruokohelpi satovuosina", 1},
        {"Kokovilja", 1},
        {"Rehulupiini", 2},
        {"Varhaisperuna+kerääjäkasvi", 3},
        {"Kokovilja suojakasvina (perustaminen)", 4},
        {"Perustaminen syksyllä", 4},
        {"Ruistankio", 5},
        {"Härkäpapu", 8},
        {"sokerijuurikas", 0},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(LANNOITA::HaeKasviryhma(t.kasvi), t.ryhma) << t.kasvi;
}

TEST(Kaliumtarve, PlainSugarBeetAndPotatoTables)
{
    // An unknown class gets 70, the same as "Välttävä". That is why "huono" in lower case gives 70
    // and not the 120 of "Huono".
    EXPECT_EQ(LANNOITA::HaeKaliumtarve("-"), 70);
    EXPECT_EQ(LANNOITA::HaeKaliumtarve("Välttävä"), 70);
    EXPECT_EQ(LANNOITA::HaeKaliumtarve(" Huono "), 120);
    EXPECT_EQ(LANNOITA::HaeKaliumtarve("Arv. korkea"), 0);
    EXPECT_EQ(LANNOITA::HaeKaliumtarve("huono"), 70);

    struct Juurikas {
        const char* luokka;
        Maalajiryhma ryhma;
        qint16 k;
    };
    // The class is what decides first. An unknown class gives 200 even when the soil group is out
    // of range, whereas a known class with such a group gives 0.
    const Juurikas juurikkaat[] = {
        {"Huono", savi, 455},
        {"Huono", karkea, 380},
        {"Huono", eloperainen, 380},
        {"Huononlainen", savi, 300},
        {"Huononlainen", karkea, 295},
        {"Korkea", karkea, 5},
        {"-", savi, 200},
        {"", eloperainen, 200},
        {"Huono", Maalajiryhma(3), 0},
        {"Tyydyttävä", Maalajiryhma(-1), 0},
        {"-", Maalajiryhma(3), 200},
    };
    for (const Juurikas& j : juurikkaat) {
        EXPECT_EQ(LANNOITA::HaeSokerijuurikkaanKaliumtarve(j.luokka, j.ryhma), j.k) << j.luokka << " " << int(j.ryhma);
    }

    struct Peruna {
        const char* kasvi;
        const char* luokka;
        qint16 k;
    };
    // A crop that is not a potato gives -1, which keeps it apart from a real need of 0, as starch
    // potato has in the highest class. A missing class still gives a need, here 160.
    const Peruna perunat[] = {
        {"Varhaisperuna", "Huono", 210},
        {"Siemenperuna", "-", 160},
        {"Ruokateollisuusperuna", "Huononlainen", 240},
        {"Tärkkelysperuna", "Korkea", 40},
        {"Tärkkelysperuna", "Arv. korkea", 0},
        {"Sokerijuurikas", "Hyvä", -1},
        {"-", "Hyvä", -1},
    };
    for (const Peruna& p : perunat)
        EXPECT_EQ(LANNOITA::HaePerunanKaliumtarve(p.kasvi, p.luokka), p.k) << p.kasvi << " " << p.luokka;
}

TEST(NurmenPKTarve, TablesRowsRoundsAndTheEstablishmentFill)
{
    struct Tapaus {
        const char* kuvaus;
        const char* luokka;
        qint16 kierroksia;
        qint16 ika;
        Maalajiryhma ryhma;
        qint16 tuotantomuoto;
        bool perustaminen;
        const char* tulos;
    };
    // Table B needs both an older ley and a soil other than clay: "Hyvä" with one silage round
    // gives 30 at age 2 on clay, but 50 on coarse soil. Establishment fills the rounds not in use
    // with an amount set by the class, so "0/0/-1" becomes "0/0/20". With no rounds, all three
    // places are filled, giving "40/40/40" for "Välttävä". A round count outside 1 to 3 otherwise
    // leaves each place at -1.
    const Tapaus tapaukset[] = {
        {"A, pasture, two rounds", "Hyvä", 2, 1, savi, 1, false, "0/0/-1"},
        {"the same being established", "Hyvä", 2, 1, savi, 1, true, "0/0/20"},
        {"A, silage, one round", " Välttävä ", 1, 1, karkea, 0, false, "70/-1/-1"},
        {"hay takes the silage rows", "Tyydyttävä", 3, 1, karkea, 2, false, "30/40/40"},
        {"an older ley on clay stays in A", "Hyvä", 1, 2, savi, 0, false, "30/-1/-1"},
        {"B, silage, one round", "Hyvä", 1, 2, karkea, 0, false, "50/-1/-1"},
        {"B, silage, established", "Hyvä", 1, 2, karkea, 0, true, "50/20/20"},
        {"B, pasture, three rounds, Huono", "Huono", 3, 2, eloperainen, 1, false, "70/70/70"},
        {"B, pasture, three rounds, other", "-", 3, 2, eloperainen, 1, false, "50/60/60"},
        {"B, silage, two rounds, other", "x", 2, 2, karkea, 0, false, "90/110/-1"},
        {"no production form takes the silage rows", "Korkea", 2, 2, karkea, -1, false, "10/30/-1"},
        {"no rounds", "Hyvä", 0, 1, savi, 0, false, "-1/-1/-1"},
        {"four rounds", "Hyvä", 4, 1, savi, 0, false, "-1/-1/-1"},
        {"no rounds, every round established", "Välttävä", 0, 1, savi, 0, true, "40/40/40"},
        {"high classes need nothing for establishment", "Korkea", 1, 1, savi, 1, true, "0/0/0"},
    };
    for (const Tapaus& t : tapaukset) {
        EXPECT_EQ(LANNOITA::HaeNurmenPKTarve(t.luokka, t.kierroksia, t.ika, t.ryhma, t.tuotantomuoto, t.perustaminen),
                  t.tulos)
            << t.kuvaus;
    }
}

TEST(ViljanPTarve, ClassNeedAdjustedByTheCereal)
{
    struct Tapaus {
        const char* luokka;
        const char* kasvi;
        qint16 p;
    };
    // The cereal shifts the need given by the class: in "Hyvä" oats need 5 and barley 13. The
    // shift must not create a need where the class has none, so barley in "Korkea" stays at 0. A
    // dash or an empty class still gives a need.
    const Tapaus tapaukset[] = {
        {"Hyvä", "Kaura", 5},
        {"Hyvä", " Ohra ", 13},
        {"Huono", "Mallasohra", 43},
        {"-", "Ohra/kaura seosvilja", 14},
        {"Välttävä", "Syysvehnä", 25},
        {"Korkea", "Ohra", 0},
        {"", "Kaura", 10},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(LANNOITA::HaeViljanPTarve(t.luokka, t.kasvi), t.p) << t.luokka << " " << t.kasvi;
}

TEST(Hivenravinteet, TablesByGroupAndClass)
{
    using Taulukko = float (*)(qint16, const QString&);
    // The five trace-element functions share one signature, so a pointer lets a single table of
    // cases drive them all.
    struct Tapaus {
        const char* kuvaus;
        Taulukko taulukko;
        qint16 ryhma;
        const char* luokka;
        float tarve;
    };
    // Each element has its own range of groups. Boron still gives 1.0 for group 13 but 0 for group
    // 14, and of the three magnesium groups tried only the second has a need. The class is trimmed
    // of blanks but compared with its case, so "huono" gives 0.
    const Tapaus tapaukset[] = {
        {"B, first group", LANNOITA::HaeBoorintarve, 1, "Huono", 1.0f},
        {"B, last group", LANNOITA::HaeBoorintarve, 13, "Hyvä", 1.0f},
        {"B, group after the list", LANNOITA::HaeBoorintarve, 14, "Huono", 0},
        {"B, no class", LANNOITA::HaeBoorintarve, 4, "-", 0},
        {"Cu", LANNOITA::HaeKuparitarve, 3, "Tyydyttävä", 0.5f},
        {"Cu, last group", LANNOITA::HaeKuparitarve, 7, "Huono", 3.6f},
        {"Mn, field-crop roots", LANNOITA::HaeMangaanitarve, 1, "Välttävä", 10},
        {"Mn, vegetable roots", LANNOITA::HaeMangaanitarve, 8, "Välttävä", 7},
        {"Zn, class with blanks", LANNOITA::HaeSinkkitarve, 4, " Huononlainen ", 2.1f},
        {"Zn, unknown class", LANNOITA::HaeSinkkitarve, 1, "huono", 0},
        {"Mg, first group", LANNOITA::HaeMagnesiumtarve, 1, "Tyydyttävä", 0},
        {"Mg, second group", LANNOITA::HaeMagnesiumtarve, 2, "Tyydyttävä", 20},
        {"Mg, third group", LANNOITA::HaeMagnesiumtarve, 3, "Huono", 0},
    };
    // Needs such as 2.1 have no exact binary form, so the comparison allows a few units in the
    // last place.
    for (const Tapaus& t : tapaukset)
        EXPECT_FLOAT_EQ(t.taulukko(t.ryhma, t.luokka), t.tarve) << t.kuvaus;

    // The "-" entry of every list.
    for (Taulukko taulukko : {LANNOITA::HaeBoorintarve, LANNOITA::HaeKuparitarve, LANNOITA::HaeMangaanitarve,
                              LANNOITA::HaeSinkkitarve, LANNOITA::HaeMagnesiumtarve}) {
        // Group 0 is what HaeKasviryhma returns for a crop it does not know, so such a crop must
        // end up with no need even in the poorest class. A negative group has to give 0 too, and
        // must not be used as an index into a list.
        EXPECT_EQ(taulukko(0, "Huono"), 0);
        EXPECT_EQ(taulukko(-1, "Huono"), 0);
    }
}

} // namespace
