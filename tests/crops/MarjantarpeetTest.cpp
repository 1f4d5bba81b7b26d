/*
 * Checks how a parcel's N, P and K needs follow from its soil samples and the chosen crop, and the
 * slash-separated strings and explanations made from them. The need functions return a result that
 * separate functions turn into text, where -1 marks a missing value. An unusable sample is treated
 * differently for N, P and K, and the tables pin that. The fixture supplies boxes, through which a
 * test reads the warning shown when there is no N need.
 */
#include "crops/Marjantarpeet.h"
#include "crops/Viljantarpeet.h"
#include "support/GlobalStateFixture.h"

#include <gtest/gtest.h>

namespace {

// The crops' need namespaces share many names, so this file opens crops::marjat
// only inside a namespace of its own.
namespace marjantarpeet_tests {

using namespace crops::marjat;

const QString Savi = "HsS, hiesusavi";
const QString Karkea = "Kivikko";

Naytetiedot nayte(const QString& maalaji, const QString& p = "Hyvä", const QString& k = "Hyvä",
                  const QString& multavuus = "m, multava")
{
    return {maalaji, p, k, multavuus};
}

Marjavalinnat valinnat(const QString& kasvi)
{
    Marjavalinnat v;
    v.kasvi = kasvi;
    return v;
}

class MarjantarpeetTest : public testing_support::GlobalStateFixture {};

TEST_F(MarjantarpeetTest, NIsTheFloorOfTheSamplesMeansAndARefinementLowersItsOwnDoseAndTheLimit)
{
    struct Tapaus {
        const char* nimi;
        QString kasvi;
        QList<Naytetiedot> naytteet;
        std::array<qint16, 2> tyyppi;
        std::array<double, 2> analyysi;
        // Holds the first dose, the summer dose and the limit, in that order. An analysis of 35
        // takes 15 off its own dose and off the limit: 40 becomes 25 and 240 becomes 225. The dose
        // stops at 0 but the limit can go below it, as with -15 for Tarhaherne.
        std::optional<NTarve> odotettu;
    };
    const QList<Naytetiedot> kaksi{nayte(Savi), nayte(Karkea)};
    const Tapaus tapaukset[] = {
        {"odd sum of doses floors", "Kukkakaali", kaksi, {0, 0}, {0, 0}, NTarve{122, 45, 235}},
        {"summer type 1 of 35", "Keräkaali", {nayte(Savi)}, {0, 1}, {0, 35}, NTarve{90, 25, 225}},
        {"spring type 1 of 35", "Keräkaali", {nayte(Savi)}, {1, 0}, {35, 0}, NTarve{75, 40, 225}},
        {"analysis below 20 lowers nothing", "Keräkaali", {nayte(Savi)}, {1, 1}, {19, 19}, NTarve{90, 40, 240}},
        {"the dose stops at 0", "Tarhaherne", {nayte(Savi)}, {1, 0}, {90, 0}, NTarve{0, 0, -15}},
        {"no samples", "Keräkaali", {}, {0, 0}, {0, 0}, std::nullopt},
        {"one sample without a rule",
         "Mansikka, voimakas N",
         {nayte(Savi), nayte(Savi, "Hyvä", "Hyvä", "-")},
         {0, 0},
         {0, 0},
         std::nullopt},
        {"a refinement type the rules refuse", "Keräkaali", {nayte(Savi)}, {7, 0}, {35, 0}, std::nullopt},
    };
    for (const Tapaus& t : tapaukset) {
        Marjavalinnat v = valinnat(t.kasvi);
        v.tarkennuksenTyyppi = t.tyyppi;
        v.analyysi = t.analyysi;
        // One sample without a rule leaves the whole parcel without a value, even beside a sample
        // that has one; it is not just dropped from the mean.
        EXPECT_EQ(LaskeMarjanTyppitarve(t.naytteet, v), t.odotettu) << t.nimi;
    }
}

TEST_F(MarjantarpeetTest, WithoutNTheWarningIsShownAndEveryValueIsMissing)
{
    EXPECT_EQ(MuodostaTyppitarvejono({}, valinnat("Keräkaali")), "-1/-1/-1");
    // Read before the next call, so the one expected box belongs to the call without samples.
    EXPECT_EQ(boxes.texts(), QStringList{EiNTarvetta});
    EXPECT_EQ(MuodostaTyppitarvejono({nayte(Savi)}, valinnat("Mansikka, voimakas N")), "40/0/0");
}

TEST_F(MarjantarpeetTest, PIsZeroForTheWholeParcelWhenOneSampleAllowsNoneAndTheNoticeComesOnce)
{
    struct Tapaus {
        const char* nimi;
        // A text that is no class counts as 0 and so zeroes the parcel, like Arv. korkea. Without
        // a zero the mean is floored: 30 and 25 give 27.5, shown as 27.
        QStringList luokat;
        bool vahennetty;
        QString jono;
        bool ilmoitus;
        QString selitys;
    };
    const Tapaus tapaukset[] = {
        {"30, 0, 20",
         {"Välttävä", "Arv. korkea", "Hyvä"},
         false,
         "0/0/0",
         true,
         "Yhden näytteen arvo on niin korkea, että koko lohkolla ei sallita P-lannoitusta"},
        {"all zero",
         {"Arv. korkea", "Arv. korkea", "Arv. korkea"},
         false,
         "0/0/0",
         false,
         "Kolmen näytteen arvo on niin korkea, että koko lohkolla ei sallita P-lannoitusta"},
        {"mean floors",
         {"Välttävä", "Tyydyttävä"},
         false,
         "27/0/0",
         false,
         "Näytteitä yhteensä  2 kpl.\n\nKeskiarvo: 27 kg/ha"},
        {"a text that is no class allows none",
         {"Välttävä", "?"},
         false,
         "0/0/0",
         true,
         "Yhden näytteen arvo on niin korkea, että koko lohkolla ei sallita P-lannoitusta"},
        {"reduced fertilisation", {"Hyvä"}, true, "", false, ""},
    };
    for (const Tapaus& t : tapaukset) {
        QList<Naytetiedot> naytteet;
        for (const QString& luokka : t.luokat)
            naytteet << nayte(Savi, luokka);
        Marjavalinnat v = valinnat("Mustaherukka");
        v.vahennetty = t.vahennetty;
        // True means the notice may still be given, and the function sets it to false when it
        // returns one. When all samples are at zero there is no notice and it stays true.
        bool uusi = true;
        const PTarve p = LaskeMarjanFosforitarve(naytteet, v, uusi);
        EXPECT_EQ(p.ilmoitus.has_value(), t.ilmoitus) << t.nimi;
        EXPECT_EQ(uusi, !t.ilmoitus) << t.nimi;
        if (t.vahennetty) {
            EXPECT_TRUE(FosforitarpeenSelitys(p, true).endsWith("\n\nLisätoimi: vähennetty lannoitus")) << t.nimi;
            // The plain string and explanation are not compared for reduced fertilisation, so the
            // empty texts in that row are not read.
            continue;
        }
        EXPECT_EQ(MuodostaFosforitarvejono(p), t.jono) << t.nimi;
        EXPECT_EQ(FosforitarpeenSelitys(p, false), t.selitys) << t.nimi;
    }
    bool eiRivia = true;
    const PTarve eiKasvia = LaskeMarjanFosforitarve({nayte(Savi)}, valinnat("-"), eiRivia);
    // A crop without a row gives missing values and the no-samples text, although one sample was
    // passed.
    EXPECT_EQ(MuodostaFosforitarvejono(eiKasvia), "-1/-1/-1");
    EXPECT_EQ(FosforitarpeenSelitys(eiKasvia, false), "Viljavuusnäytteitä ei ole");
    // False means the notice was already given: the same samples that yield PVaroitus below yield
    // nothing here.
    bool jo = false;
    const PTarve toinen =
        LaskeMarjanFosforitarve({nayte(Savi, "Välttävä"), nayte(Savi, "Arv. korkea")}, valinnat("Mustaherukka"), jo);
    EXPECT_FALSE(toinen.ilmoitus);
    bool uusi = true;
    EXPECT_EQ(
        LaskeMarjanFosforitarve({nayte(Savi, "Välttävä"), nayte(Savi, "Arv. korkea")}, valinnat("Mustaherukka"), uusi)
            .ilmoitus,
        crops::viljat::PVaroitus);
}

TEST_F(MarjantarpeetTest, KIsTheFloorOfTheMeanAndASampleWithoutAValueEndsTheCounting)
{
    struct Tapaus {
        const char* nimi;
        // Unlike for P, an unknown class stops the loop. In the second row the Hyvä after it is
        // not reached, the count stays 1, and the string becomes -1/0/0, whereas no samples at all
        // give -1 in all three places.
        QStringList luokat;
        QString jono;
        QString selitys;
    };
    const Tapaus tapaukset[] = {
        {"60 and 100", {"Korkea", "Hyvä"}, "80/0/0", "Näytteitä yhteensä  2 kpl.\n\nKeskiarvo: 80 kg/ha"},
        {"no value after a valid one",
         {"Korkea", "?", "Hyvä"},
         "-1/0/0",
         "Näytteitä yhteensä  1 kpl.\n\nKeskiarvo: -1 kg/ha"},
        {"no samples", {}, "-1/-1/-1", "Viljavuusnäytteitä ei ole"},
    };
    for (const Tapaus& t : tapaukset) {
        QList<Naytetiedot> naytteet;
        for (const QString& luokka : t.luokat)
            naytteet << nayte(Savi, "Hyvä", luokka);
        const KTarve k = LaskeMarjanKalitarve(naytteet, valinnat("Lanttu"));
        EXPECT_EQ(MuodostaKalitarvejono(k), t.jono) << t.nimi;
        EXPECT_EQ(KalitarpeenSelitys(k), t.selitys) << t.nimi;
    }
}

TEST_F(MarjantarpeetTest, MissingPAndKBecomeZeroOnlyWhenNHasASecondValue)
{
    // Both strings are changed in place, and only their -1 parts: the 80 stays.
    QString p = "-1/-1/-1", k = "80/-1/0";
    TarkistaTarvejonot("100/0/0", p, k);
    EXPECT_EQ(p, "0/0/0");
    EXPECT_EQ(k, "80/0/0");
    p = "-1/-1/-1";
    TarkistaTarvejonot("-1/-1/-1", p, k);
    EXPECT_EQ(p, "-1/-1/-1");
}

TEST_F(MarjantarpeetTest, OnlyVegetablesAreRefinedAndSummerOnlyWithASummerNeed)
{
    // The first argument picks the refinement, 0 for spring and 1 for summer, and the last is the
    // summer need. A returned text is the reason for refusing and nullopt means allowed.
    EXPECT_EQ(TarkennusEstetty(0, "Mustaherukka", 40), EiTarkennettava);
    EXPECT_EQ(TarkennusEstetty(0, "Muut kasvit", 40), EiTarkennettava);
    EXPECT_EQ(TarkennusEstetty(0, "-", 40), EiTarkennettava);
    EXPECT_EQ(TarkennusEstetty(1, "Kesäporkkana", 0), EiKesanTarvetta);
    EXPECT_EQ(TarkennusEstetty(0, "Kesäporkkana", 0), std::nullopt);
    EXPECT_EQ(TarkennusEstetty(1, "Keräkaali", 40), std::nullopt);
}

TEST_F(MarjantarpeetTest, TheCropListKeepsItsStoredOrder)
{
    EXPECT_EQ(Marjakasvit().size(), 27);
    // The dash is also a real entry at 7, so getting it back does not prove that the index was
    // outside 0 to 26.
    EXPECT_EQ(Kasvi(7), "-");
    EXPECT_EQ(Kasvi(14), "Kesäporkkana");
    EXPECT_EQ(Kasvi(26), "Muut kasvit");
    EXPECT_EQ(Kasvi(27), "-");
    EXPECT_EQ(Kasvi(-1), "-");
}

} // namespace marjantarpeet_tests
} // namespace
