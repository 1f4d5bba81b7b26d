/*
 * Runs the nutrient calculations over tables of cases and compares exact results: nitrogen,
 * phosphorus and potassium needs, the texts that explain them, and the effect of a previous crop.
 * Nitrogen goes from the samples to a result in one call. Phosphorus and potassium take two steps,
 * first a list with a figure for each sample and then one figure for the parcel, and the
 * explanation functions take the samples together with such a list. The tests share constants and
 * two sample builders but no changing state, so their order does not matter.
 */
#include "crops/Muidentarpeet.h"

#include <gtest/gtest.h>

namespace {

// The crops' need namespaces share many names, so this file opens crops::muut
// only inside a namespace of its own.
namespace muidentarpeet_tests {

using namespace crops::muut;
using LANNOITA::Maalajiryhma;

// These texts must be ones the soil look-up recognises, since an unlisted name counts as coarse
// and would turn the clay cases into coarse ones.
const QString Savi = "HsS, hiesusavi";
const QString Karkea = "Kivikko";

// Both classes stay the same in each sample, so a difference in the result can come from the soil
// alone.
QList<Naytetiedot> maalajit(const QStringList& maat)
{
    QList<Naytetiedot> naytteet;
    for (const QString& m : maat)
        naytteet << Naytetiedot{m, "Hyvä", "Hyvä"};
    return naytteet;
}

// The class goes into both the P and the K field, which lets the potassium test use the same
// builder. The soil is fixed to clay.
QList<Naytetiedot> pLuokat(const QStringList& luokat)
{
    QList<Naytetiedot> naytteet;
    for (const QString& l : luokat)
        naytteet << Naytetiedot{Savi, l, l};
    return naytteet;
}

TEST(MuidentarpeetTest, NitrogenIsTheWholePartOfTheMeanOfEverySamplesOwnSoilGroup)
{
    struct Tapaus {
        const char* kuvaus;
        QString kasvi;
        qint16 alue;
        QStringList maat;
        bool vahennetty;
        // The first figure is the aid scheme's N and the second the form's own need. An empty
        // optional means no recommendation or no samples, which differs from a fallow's real need
        // of 0.
        std::optional<NTarpeet> odotettu;
    };
    // The first case shows that samples are averaged, not distinct soil groups: (90 + 90 + 100) /
    // 3 = 93.3 gives 93, while averaging the two groups would give 95.
    const Tapaus tapaukset[] = {
        {"north: coarse 90, coarse 90, clay 100",
         "Muut peltokasvit",
         2,
         {Karkea, Karkea, Savi},
         false,
         NTarpeet{93, 93}},
        {"the reduced table", "Muut peltokasvit", 0, {Savi}, true, NTarpeet{80, 80}},
        {"an unlisted soil type is coarse", "Muut peltokasvit", 0, {"Tuntematon"}, false, NTarpeet{100, 100}},
        {"a 35 t potato", "Ruokaperuna", 0, {Savi}, false, NTarpeet{85, 60}},
        {"sugar beet has no value in the north", "Sokerijuurikas", 2, {Savi}, false, std::nullopt},
        {"a parcel without samples", "Herne", 0, {}, false, std::nullopt},
        {"a fallow needs none", "Kesanto", 0, {Savi, Karkea}, false, NTarpeet{0, 0}},
    };
    for (const Tapaus& t : tapaukset) {
        EXPECT_EQ(LaskeNtarve(maalajit(t.maat), t.alue, t.kasvi, 35, t.vahennetty), t.odotettu) << t.kuvaus;
    }
    // The level reaches the potato rule; a reducing farm's caraway takes the ordinary one.
    EXPECT_EQ(LaskeNtarve(maalajit({Savi}), 0, "Ruokaperuna", PerunanSatotaso(1), false), (NTarpeet{100, 80}));
    // The parentheses round the expected value are needed: the preprocessor would otherwise split
    // the macro's arguments at the comma inside the braces.
    EXPECT_EQ(LaskeNtarve(maalajit({Savi}), 0, "Kumina, satovuodet", 35, true), (NTarpeet{90, 80}));
}

TEST(MuidentarpeetTest, OneSampleWithoutPGivesTheParcelNoneAndTheAdviceOnlyWhenOthersWouldAllowSome)
{
    struct Tapaus {
        QStringList luokat;
        QString kasvi;
        bool vahennetty;
        // One limit for each sample, in sample order. A crop without a recommendation gives -1 for
        // its sample, and a parcel without samples gives an empty list; both end as no value, not
        // as 0.
        QList<qint16> rajat;
        std::optional<qint16> tarve;
        bool varoitus;
    };
    // A single 0 overrides the mean: 8, 8, 0 gives 0, not 16 / 3 = 5, and raises the advice. Three
    // zeros raise none, as no sample allows P. With no zero the mean is cut to a whole number: 40
    // / 3 gives 13.
    const Tapaus tapaukset[] = {
        {{"Hyvä", "Hyvä", "Korkea"}, "Herne", false, {8, 8, 0}, 0, true},
        {{"Korkea", "Korkea", "Korkea"}, "Herne", false, {0, 0, 0}, 0, false},
        {{"Hyvä", "Tyydyttävä", "Välttävä"}, "Herne", false, {8, 12, 20}, 13, false},
        // Caraway on a reducing farm asks the ordinary table (the reduced one gives 0).
        {{"Hyvä"}, "Kumina, satovuodet", true, {8}, 8, false},
        {{"Tyydyttävä", "Hyvä"}, "Herne", true, {10, 0}, 0, true},
        // "-", no class and an unknown one.
        {{"-", "", "Outo"}, "Muut peltokasvit", false, {0, 0, 0}, 0, false},
        {{"Hyvä"}, "Tattari", false, {-1}, std::nullopt, false},
        {{}, "Herne", false, {}, std::nullopt, false},
    };
    for (const Tapaus& t : tapaukset) {
        const QList<qint16> rajat = NaytteidenPRajat(pLuokat(t.luokat), t.kasvi, t.vahennetty);
        EXPECT_EQ(rajat, t.rajat) << t.kasvi.toStdString() << " " << t.luokat.join(",").toStdString();
        EXPECT_EQ(LaskePtarve(rajat), t.tarve) << t.luokat.join(",").toStdString();
        EXPECT_EQ(PVaroitetaan(rajat), t.varoitus) << t.luokat.join(",").toStdString();
    }
}

TEST(MuidentarpeetTest, PotassiumFollowsTheCropsKind)
{
    struct Tapaus {
        QString kasvi;
        QString luokka;
        // Given apart from the sample's soil, because sugar beet reads this group: the same clay
        // sample gives 85 or 145.
        Maalajiryhma lomakkeenRyhma;
        qint16 odotettu;
    };
    const Tapaus tapaukset[] = {
        {"Ruokaperuna", "Hyvä", Maalajiryhma::Savimaat, 80},
        {"Tärkkelysperuna", "Hyvä", Maalajiryhma::Savimaat, 60},
        // Sugar beet by the form's soil group, the sample being on clay.
        {"Sokerijuurikas", "Tyydyttävä", Maalajiryhma::Savimaat, 85},
        {"Sokerijuurikas", "Tyydyttävä", Maalajiryhma::KarkeatKivennaismaat, 145},
        {"Herne", "Tyydyttävä", Maalajiryhma::Savimaat, 50},
        {"Siemennurmi timotei", "Tyydyttävä", Maalajiryhma::Savimaat, 30},
        {"Kumina, satovuodet", "Välttävä", Maalajiryhma::Savimaat, 50},
        {"Kumina, satovuodet", "Korkea", Maalajiryhma::Savimaat, 0},
        {"Ruokohelpi satovuosina", "Tyydyttävä", Maalajiryhma::Savimaat, 30},
        {"Vapaa...", "Huono", Maalajiryhma::Savimaat, 0},
    };
    for (const Tapaus& t : tapaukset) {
        // With one sample the mean equals that sample's figure, so the expected numbers are the
        // looked-up needs themselves.
        const QList<qint16> tarpeet = NaytteidenKTarpeet(pLuokat({t.luokka}), t.kasvi, t.lomakkeenRyhma);
        EXPECT_EQ(LaskeKtarve(tarpeet), t.odotettu) << t.kasvi.toStdString();
    }
    EXPECT_EQ(LaskeKtarve(NaytteidenKTarpeet({}, "Herne", Maalajiryhma::Savimaat)), std::nullopt);
    // An unknown crop leaves the K list empty even though there is a sample, unlike the P list,
    // which holds -1 for it.
    EXPECT_EQ(NaytteidenKTarpeet(pLuokat({"Hyvä"}), "Tattari", Maalajiryhma::Savimaat), QList<qint16>{});
}

TEST(MuidentarpeetTest, CarawayTakesTwentyOffTheBasicNeed)
{
    // A missing need of -1 passes through unchanged and must not be mistaken for a small one.
    // Needs from 0 to 20 stop at 0, so 15 gives 0 and not -5, while 70 gives 50.
    const std::pair<qint16, qint16> tapaukset[] = {{-1, -1}, {0, 0}, {15, 0}, {19, 0}, {20, 0}, {70, 50}};
    for (const auto& [perus, odotettu] : tapaukset)
        EXPECT_EQ(KuminanKtarve(perus), odotettu) << perus;
    EXPECT_EQ(HaeKuminanKtarve("Välttävä"), 50);
}

TEST(MuidentarpeetTest, TheExplanationsCountTheSamplesFirst)
{
    // The spaces round the first class must be gone from the printed line.
    const QList<Naytetiedot> kaksi{{Savi, " Hyvä ", "Hyvä"}, {Karkea, "Tyydyttävä", "Välttävä"}};
    EXPECT_EQ(
        PtarpeenSelitys(kaksi, {8, 12}, "Herne", false),
        "Näytteitä yhteensä 2 kpl.\n1. Hyvä:  8 kg/ha.\r2. Tyydyttävä:  12 kg/ha.\r\nKeskiarvo: 20 / 2 = 10 kg/ha");
    EXPECT_EQ(
        KtarpeenSelitys(kaksi, {50, 70}),
        "Näytteitä yhteensä 2 kpl.\n1. Hyvä:  50 kg/ha.\r2. Välttävä:  70 kg/ha.\r\nKeskiarvo: 120 / 2 = 60 kg/ha");
    const QList<Naytetiedot> korkea{{Savi, "Hyvä", "Hyvä"}, {Savi, "Korkea", "Hyvä"}};
    // With one zero among the limits, a sentence about the whole parcel replaces the mean, and the
    // reduced table is named at the end.
    EXPECT_EQ(PtarpeenSelitys(korkea, {10, 0}, "Herne", true),
              "Näytteitä yhteensä 2 kpl.\n1. Hyvä:  10 kg/ha.\r2. Korkea:  0 kg/ha.\r\n\nYksi näytteistä on niin "
              "korkea, että koko lohkolla ei sallita P-lannoitusta\n\nLisätoimi: vähennetty lannoitus");
    // When every limit is 0 the shorter sentence is used. The reducing flag is set here too, but
    // caraway's text does not mention it, in line with its use of the ordinary table.
    EXPECT_EQ(
        PtarpeenSelitys(korkea, {0, 0}, "Kumina, satovuodet", true),
        "Näytteitä yhteensä 2 kpl.\n1. Hyvä:  0 kg/ha.\r2. Korkea:  0 kg/ha.\r\n\nLohkolla ei sallita P-lannoitusta");
    // A single -1 makes the whole explanation a question mark, even beside a usable 8, and so does
    // an empty list.
    EXPECT_EQ(PtarpeenSelitys(korkea, {8, -1}, "Herne", false), "?");
    EXPECT_EQ(KtarpeenSelitys({}, {}), "?");
}

TEST(MuidentarpeetTest, ThePreviousCropsEffectAndThePloughedInBeetTops)
{
    struct Tapaus {
        const char* kuvaus;
        qint16 esikasvi;
        QString kasvi;
        qint16 p, euP, k;
        Maalajiryhma ryhma;
        bool versio5, ympP;
        // Effects on N, P and K, then on the aid scheme's N and P. They are compared as text, so
        // "0" and "+0" are different results.
        Esikasvivaikutus odotettu;
    };
    const auto v = [](std::array<QString, 3> e, std::array<QString, 2> eu) { return Esikasvivaikutus{e, eu}; };
    const Maalajiryhma savi = Maalajiryhma::Savimaat, karkea = Maalajiryhma::KarkeatKivennaismaat;
    // The beet tops cancel K up to a cap: 140 for peas on either soil, and for sugar beet 140 on
    // clay but 160 on coarse soil, so 170 gives -160 and 150 gives -150. Beet also loses P up to
    // 10: 6 gives -6 and 25 gives -10. On the basic level the aid P effect is 0, and from version
    // 5 the aid N effect as well.
    const Tapaus tapaukset[] = {
        {"none", 0, "Herne", 10, 10, 100, savi, false, false, v({"0", "0", "0"}, {"0", "0"})},
        {"straw ploughed in", 2, "Herne", 10, 10, 100, savi, false, false, v({"+10", "0", "0"}, {"0", "0"})},
        {"grass", 4, "Herne", 10, 10, 100, savi, false, false, v({"-10", "0", "0"}, {"0", "0"})},
        {"green fallow, Italian rye grass", 8, "Herne", 0, 0, 0, savi, false, false, v({"+10", "0", "0"}, {"0", "0"})},
        {"peas", 11, "Herne", 0, 0, 0, savi, false, false, v({"-20", "0", "0"}, {"0", "0"})},
        {"tops, K 160 on clay", 10, "Herne", 8, 8, 160, savi, false, false, v({"-20", "0", "-140"}, {"0", "0"})},
        {"tops, K 150 on coarse", 10, "Herne", 8, 8, 150, karkea, false, false, v({"-20", "0", "-140"}, {"0", "0"})},
        {"tops, K 100", 10, "Herne", 8, 8, 100, savi, false, false, v({"-20", "0", "-100"}, {"0", "0"})},
        {"tops, K 0", 10, "Herne", 8, 8, 0, savi, false, false, v({"-20", "0", "0"}, {"0", "0"})},
        {"beet, P 6", 10, "Sokerijuurikas", 6, 6, 150, savi, false, false, v({"-20", "-6", "-140"}, {"-20", "-6"})},
        {"beet, P 25", 10, "Sokerijuurikas", 25, 25, 150, karkea, false, false,
         v({"-20", "-10", "-150"}, {"-20", "-10"})},
        {"beet, P 0", 10, "Sokerijuurikas", 0, 0, 170, karkea, false, false, v({"-20", "0", "-160"}, {"-20", "0"})},
        {"beet, basic level before version 5", 10, "Sokerijuurikas", 6, 6, 0, savi, false, true,
         v({"-20", "-6", "+0"}, {"-20", "0"})},
        {"beet, basic level from version 5", 10, "Sokerijuurikas", 6, 6, 0, savi, true, true,
         v({"-20", "-6", "+0"}, {"0", "0"})},
    };
    // The previous crop's number is not a direct index into this list: number 2 expects +10
    // although entry 2 holds -20, and numbers 10 and 11 lie beyond its nine entries.
    const QList<qint16> nVaikutus{10, -10, -20, -20, 0, 10, -20, -20, -20};
    for (const Tapaus& t : tapaukset) {
        const Esikasviperusteet p{t.kasvi, nVaikutus, t.p, t.euP, t.k, t.ryhma, t.versio5, t.ympP};
        EXPECT_EQ(LaskeEsikasvinVaikutus(t.esikasvi, p), t.odotettu) << t.kuvaus;
    }
}

} // namespace muidentarpeet_tests
} // namespace
