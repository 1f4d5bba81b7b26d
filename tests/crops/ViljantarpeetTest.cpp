/*
 * Checks the nutrient need calculations of field crops as plain functions, with fixed inputs and
 * no shared state. The path runs from soil samples to a limit or need for each sample, then to a
 * parcel mean rounded down, and for P and K on to a text that explains the mean. An empty optional
 * means that no need can be given and is kept apart from a need of 0. The corrections for yield
 * level and previous crop are tested on their own.
 */
#include "crops/Viljantarpeet.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The crops' need namespaces share many names, so this file opens crops::viljat
// only inside a namespace of its own.
namespace viljantarpeet_tests {

using namespace crops::viljat;
using lannoita2007::ViljanNRaja;

// N effects by previous crop. The cases below fit entry n − 3 for crop n: crop 3 takes the first
// value, 10, and crop 11 the last, -20. Crops 0 and 2 have no entry and give 0.
const QList<qint16> EsikasvinNVaikutus{10, -10, -20, -20, 0, 10, -20, -20, -20};

// The default "-" means a class that has not been given, so a test needs to name just the nutrient
// it is about.
Naytetiedot nayte(const QString& maalaji, const QString& p = "-", const QString& k = "-")
{
    return {maalaji, p, k};
}

TEST(ViljantarpeetTest, OnlyTheSixAutumnCropsAreWinterCrops)
{
    for (const char* kasvi : {"Syysruis", "Syysvehnä", "Syysrypsi", "Syysrapsi", "Ruisvehnä", "Spelttivehnä"})
        EXPECT_TRUE(OnkoSyysvilja(kasvi)) << kasvi;
    // Names are compared whole and with their case: Ruistankio does not pass for Ruisvehnä, nor
    // syysvehnä for Syysvehnä.
    for (const char* kasvi : {"-", "Ohra", "Kevätruis", "Kevätrypsi", "Ruistankio", "Muu vilja", "syysvehnä"})
        EXPECT_FALSE(OnkoSyysvilja(kasvi)) << kasvi;
}

TEST(ViljantarpeetTest, NitrogenIsTheFloorOfTheMeanAndOneSampleWithoutALimitFailsAll)
{
    // The first value tells whether a rule was found, the second is the aid limit and the last the
    // autumn N; -1 means there is none.
    const ViljanNRaja kevat90{true, 90, 90, -1}, kevat100{true, 100, 100, -1};
    const ViljanNRaja syys{true, 120, 120, 30}, syys2{true, 110, 110, 20};
    const ViljanNRaja ilman{false, -1, -1, -1};
    struct Tapaus {
        const char* nimi;
        QList<ViljanNRaja> naytteet;
        // Empty when the parcel gets no N need. One sample without a rule or without an aid limit
        // is enough for that; the other samples are not averaged without it.
        std::optional<NTarpeet> odotettu;
    };
    const Tapaus tapaukset[] = {
        {"280 / 3 is 93, not 94", {kevat90, kevat90, kevat100}, NTarpeet{93, 93, -1}},
        {"autumn N averaged as well", {syys, syys2}, NTarpeet{115, 115, 25}},
        {"one sample without a limit", {kevat90, ilman, kevat100}, std::nullopt},
        {"a found rule with no aid limit", {kevat90, ViljanNRaja{true, -1, 90, -1}}, std::nullopt},
        {"no samples", {}, std::nullopt},
    };
    // In the autumn case (120 + 110) / 2 is 115 and (30 + 20) / 2 is 25. Where the samples have no
    // autumn N, the -1 comes through as -1.
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(LaskeNtarve(t.naytteet), t.odotettu) << t.nimi;
}

TEST(ViljantarpeetTest, EachSampleTakesTheRuleOfItsOwnSoilGroup)
{
    struct Tapaus {
        // Blanks around the name do not matter: "  Mm, multamaa " still finds the organic limit of
        // 60. An empty name counts as coarse, which is 80 in area 2.
        const char* maalaji;
        qint16 alue;
        bool vahennetty;
        qint16 raja;
    };
    // Barley: clay 100 / coarse 90 / organic 60 in the south, 90 / 80 / 60 in
    // the north; reduced 90 / 80 / 50 in the south. An unlisted soil is coarse.
    const Tapaus tapaukset[] = {
        {"HsS, hiesusavi", 0, false, 100}, {"  Mm, multamaa ", 0, false, 60},
        {"Kivikko", 0, false, 90},         {"", 2, false, 80},
        {"HsS, hiesusavi", 0, true, 90},   {"Mm, multamaa", 0, true, 50},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(NaytteenNRaja(nayte(t.maalaji), t.alue, "Ohra", t.vahennetty).raja, t.raja) << t.maalaji;
    // A crop can lack a rule in an area. The result then has loytyi false, the kind of sample that
    // leaves the whole parcel without an N need in LaskeNtarve.
    EXPECT_FALSE(NaytteenNRaja(nayte("HsS, hiesusavi"), 2, "Kevätruis", false).loytyi);
}

TEST(ViljantarpeetTest, OneSampleThatAllowsNoPhosphorusZeroesTheParcel)
{
    struct Tapaus {
        QList<qint16> rajat;
        // 45 and 50 give 47, which is 47.5 rounded down. 40 and 0 give 0 and not 20, because a
        // sample that allows nothing decides for the parcel. An empty list gives no value, which
        // is not the same as 0.
        std::optional<qint16> odotettu;
    };
    const Tapaus tapaukset[] = {
        {{45, 50}, 47}, {{40, 0}, 0}, {{0, 0}, 0}, {{12}, 12}, {{}, std::nullopt},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(LaskePtarve(t.rajat), t.odotettu) << t.rajat.size();
}

TEST(ViljantarpeetTest, ReducedFertilisationComesBeforeTheCoverCropAndTheCerealRule)
{
    const QList<Naytetiedot> huono{nayte("", "Huono")};
    // The last two arguments are cover crop and reduced fertilisation. For barley in class Huono
    // the cereal rule gives 34, a cover crop 52, and reduced fertilisation 15 even when a cover
    // crop is set too.
    EXPECT_EQ(NaytteidenPRajat(huono, "Ohra", false, false), QList<qint16>{34});
    EXPECT_EQ(NaytteidenPRajat(huono, "Ohra", true, false), QList<qint16>{52});
    EXPECT_EQ(NaytteidenPRajat(huono, "Ohra", true, true), QList<qint16>{15});
    // The result has one limit per sample in the order given, and here the class Korkea allows
    // nothing.
    EXPECT_EQ(NaytteidenPRajat({nayte("", "Hyvä"), nayte("", "Korkea")}, "Kaura", false, false), (QList<qint16>{4, 0}));
}

TEST(ViljantarpeetTest, ASampleWithoutAClassTakesTheRulesOtherColumn)
{
    // Both forms of a missing class, "-" and an empty text, are treated alike. For P they give 0,
    // which zeroes the parcel, while for K they still give a need of 70.
    const QList<Naytetiedot> ilman{nayte("", "-", "-"), nayte("", "", "")};
    EXPECT_EQ(NaytteidenPRajat(ilman, "Ohra", false, false), (QList<qint16>{0, 0}));
    EXPECT_EQ(LaskePtarve(NaytteidenPRajat(ilman, "Ohra", false, false)), qint16(0));
    EXPECT_EQ(NaytteidenKTarpeet(ilman), (QList<qint16>{70, 70}));
}

TEST(ViljantarpeetTest, ThePExplanationListsTheSamplesAndSaysWhyTheParcelGetsNone)
{
    const QList<Naytetiedot> kaksi{nayte("", " Hyvä "), nayte("", "Huono")};
    // The texts are compared whole, and \r and \n are both used as breaks, so swapping one for the
    // other fails the test.
    const QString maara = "\rNäytteitä yhteensä  2 kpl.\n\n\n";
    struct Tapaus {
        // The limits come in apart from the samples, so the text explains these figures and does
        // not look them up from the classes: Huono stands beside 50 in one case and 0 in another.
        QList<qint16> rajat;
        bool suojavilja;
        bool vahennetty;
        QString odotettu;
    };
    const Tapaus tapaukset[] = {
        {{40, 50}, false, false, "1. Hyvä:  40 kg/ha.\r2. Huono:  50 kg/ha." + maara + "Keskiarvo: 90 / 2 = 45 kg/ha"},
        {{40, 0},
         false,
         false,
         "1. Hyvä:  40 kg/ha.\r2. Huono:  0 kg/ha." + maara +
             "Yksi näytteistä on niin korkea, että koko lohkolla ei sallita P-lannoitusta"},
        {{0, 0}, false, false, "1. Hyvä:  0 kg/ha.\r2. Huono:  0 kg/ha." + maara + "Lohkolla ei sallita P-lannoitusta"},
        {{40, 50},
         true,
         true,
         "1. Hyvä:  40 kg/ha.\r2. Huono:  50 kg/ha." + maara +
             "Keskiarvo: 90 / 2 = 45 kg/ha\n\nLisätoimi: vähennetty lannoitus, suojavilja."},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(PtarpeenSelitys(kaksi, t.rajat, t.suojavilja, t.vahennetty), t.odotettu);
    // With no samples there is nothing to explain, and the two measures add no line to the
    // question mark.
    EXPECT_EQ(PtarpeenSelitys({}, {}, true, true), "?");
}

TEST(ViljantarpeetTest, PotassiumAveragesTheClassesAndExplainsItInSixLines)
{
    const QList<Naytetiedot> naytteet{nayte("", "-", "Hyvä"), nayte("", "-", "Huononlainen")};
    const QList<qint16> tarpeet = NaytteidenKTarpeet(naytteet);
    EXPECT_EQ(tarpeet, (QList<qint16>{30, 90}));
    // 30 and 90 make 120 / 2 = 60, and the text below has to show the same sum, count and mean.
    EXPECT_EQ(LaskeKtarve(tarpeet), qint16(60));
    EXPECT_EQ(KtarpeenSelitys(naytteet, tarpeet),
              "1. Hyvä:  30 kg/ha.\r2. Huononlainen:  90 kg/ha.\rNäytteitä yhteensä  2 kpl.\n\n\nKeskiarvo: 120 / 2 "
              "= 60 kg/ha");
    EXPECT_EQ(LaskeKtarve({}), std::nullopt);
    EXPECT_EQ(KtarpeenSelitys({}, {}), "?");
}

TEST(ViljantarpeetTest, YieldLevelCorrectionsByCropClassWithinTheirLimits)
{
    struct Tapaus {
        const char* kasvi;
        double satotaso;
        Satotasokorjaukset odotettu;
    };
    // The corrections are N, P and K. For barley 1000 kg above 4000 gives 20, 3 and 10. "Muu
    // vilja" at 4400 gets 0.4 of that: 8, 1.2 cut to 1, and 4. At 6000 N would be 40 but stops at
    // 30, and a yield below the base gives 0 rather than a reduction. K fits a base of 4000 in
    // these cases: Syysruis at 4500 gets 5, Kevätruis at 3500 none. With no crop chosen K alone is
    // corrected.
    const Tapaus tapaukset[] = {
        {"Ohra", 5000, {20, 3, 10}},    {"Ohra", 6000, {30, 6, 20}},      {"Ohra", 3000, {0, 0, 0}},
        {"Ohra", 4000, {0, 0, 0}},      {"Kevätrypsi", 2000, {10, 2, 0}}, {"Ruistankio", 3000, {30, 6, 0}},
        {"Syysruis", 4500, {30, 6, 5}}, {"Kevätruis", 3500, {10, 2, 0}},  {"Muu vilja", 4400, {8, 1, 4}},
        {"-", 6000, {0, 0, 20}},        {"Kaura", 9000, {30, 6, 20}},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(LaskeSatotasonKorjaukset(t.kasvi, t.satotaso), t.odotettu) << t.kasvi << " " << t.satotaso;
}

TEST(ViljantarpeetTest, EachCropHasItsScaleAndDefaultYield)
{
    struct Tapaus {
        const char* kasvi;
        // The marks are texts in tonnes with a decimal comma, while the default yield beside them
        // is a number in kilograms.
        Satotasoasteikko asteikko;
        // Empty when no crop is chosen, although the scale itself still has a default of 4000.
        std::optional<qint16> perus;
    };
    const Tapaus tapaukset[] = {
        {"Ruistankio", {{"1,5", "2,0", "2,5", "3,0"}, 1750}, 1750},
        {"Syysrapsi", {{"1,5", "2,0", "2,5", "3,0"}, 1750}, 1750},
        {"Kevätruis", {{"3", "4", "5", "6"}, 3000}, 3000},
        {"Spelttivehnä", {{"3", "4", "5", "6"}, 4000}, 4000},
        {"-", {{"3", "4", "5", "6"}, 4000}, std::nullopt},
    };
    for (const Tapaus& t : tapaukset) {
        EXPECT_EQ(SatotasonOletus(t.kasvi), t.asteikko) << t.kasvi;
        EXPECT_EQ(Perussato(t.kasvi), t.perus) << t.kasvi;
    }
}

TEST(ViljantarpeetTest, TheBarReachesTheLastMarkAtTheTopOfTheScale)
{
    // A scale of 3000 twips between the first and the last mark.
    EXPECT_EQ(SatotasopalkinLeveys("Syysruis", 4500, 3000), 3050);
    // The bar is 50 twips plus the yield's share of the scale. For Syysruis 3000 to 4500 covers
    // the whole 3000 twips, so 3750 is half way and gives 50 + 1500 = 1550.
    EXPECT_EQ(SatotasopalkinLeveys("Syysruis", 3750, 3000), 1550);
    EXPECT_EQ(SatotasopalkinLeveys("Ohra", 3000, 3000), 50);
    // Past the ends it stops a little beyond them.
    EXPECT_EQ(SatotasopalkinLeveys("Ohra", 9000, 3000), 3150);
    // A yield far below the scale gives 0 instead of a negative width, and so does a missing crop.
    EXPECT_EQ(SatotasopalkinLeveys("Kevätrypsi", 1000, 1500), 0);
    EXPECT_EQ(SatotasopalkinLeveys("-", 4000, 3000), 0);
}

TEST(ViljantarpeetTest, PreviousCropsChangeNAndStrawOrBeetTopsChangeK)
{
    struct Tapaus {
        const char* nimi;
        qint16 esikasvi;
        bool syysvilja;
        bool suojavilja;
        // The K correction stops at the need. Straw takes off up to 20, so a need of 12 gives -12;
        // beet tops take off up to 150, so 160 gives -150 and 100 gives -100. A cover crop cancels
        // the K part but leaves the N part.
        qint16 kTarve;
        Esikasvivaikutus odotettu;
    };
    const Tapaus tapaukset[] = {
        {"no previous crop", 0, false, false, 50, {0, 0}},
        {"straw ploughed, K need 35", 2, false, false, 35, {0, -20}},
        {"straw ploughed, K need 12", 2, false, false, 12, {0, -12}},
        {"straw ploughed under a cover crop", 2, false, true, 35, {0, 0}},
        {"much straw ploughed", 3, true, false, 50, {10, -20}},
        {"grass legumes", 5, false, false, 50, {-20, 0}},
        {"fallow before a winter crop", 6, true, false, 0, {-20, 0}},
        {"fallow before a spring crop", 6, false, false, 0, {0, 0}},
        {"Italian ryegrass fallow", 8, false, false, 0, {10, 0}},
        {"beet tops, K need 160", 10, false, false, 160, {-20, -150}},
        {"beet tops, K need 100", 10, false, false, 100, {-20, -100}},
        {"beet tops under a cover crop", 10, false, true, 160, {-20, 0}},
        {"peas", 11, false, false, 50, {-20, 0}},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(LaskeEsikasvinVaikutus(t.esikasvi, t.syysvilja, t.suojavilja, t.kTarve, EsikasvinNVaikutus),
                  t.odotettu)
            << t.nimi;
}

} // namespace viljantarpeet_tests
} // namespace
