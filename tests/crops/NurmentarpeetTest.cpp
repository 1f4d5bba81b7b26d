/*
 * Checks how nutrient needs of a grass parcel are worked out from its soil samples and how the
 * form reacts to the choices made. Each sample first gets its own limits, then these are averaged
 * into one text of three applications, such as "12/0/-1", where -1 means that the application has
 * no value. Later tests feed such texts to the completeness check, the explanations and the manure
 * phosphorus exception. The rest cover the form: options allowed by the crop, default cuts,
 * visible rows and the re-establishment boxes. Tables of cases drive most of it, with exact
 * comparison of texts.
 */
#include "crops/Nurmentarpeet.h"
#include "fertilisers/VahennetytRajat.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The crops' need namespaces share many names, so this file opens crops::nurmet
// only inside a namespace of its own.
namespace nurmentarpeet_tests {

using namespace crops::nurmet;
using crops::Naytetiedot;
using LANNOITA::Maalajiryhma;
using lannoita2007::NurmenNRajat;

// Builds a rule with the total first and then applications 1 to 3; -1 marks one that is missing.
// The total is given separately and need not be the sum of the others.
NurmenNRajat nRajat(qint16 yhteensa, qint16 n1, qint16 n2, qint16 n3)
{
    return {{yhteensa, n1, n2, n3}, QString()};
}

// The argument order is P class, K class, soil type, while the struct starts with the soil type.
// The defaults let a P test leave out the rest, with "-" as an unclassed K.
Naytetiedot nayte(const QString& p, const QString& k = "-", const QString& maalaji = "")
{
    return {maalaji, p, k};
}

// Region, soil group, stand age and the flags keep their defaults, so a test sets only the ones it
// is about.
Nurmivalinnat monivuotinen(qint16 korjuukerrat)
{
    Nurmivalinnat v;
    v.kasvi = "Monivuotinen nurmi";
    v.tuotantomuoto = 0;
    v.korjuukerrat = korjuukerrat;
    return v;
}

// Each application is averaged over the samples and rounded down: (101 + 100) / 2 = 100.5 gives
// 100. One sample without a value makes that application -1 for the parcel.
TEST(NurmentarpeetTest, NitrogenIsTheFloorOfTheMeanPerApplication)
{
    struct Tapaus {
        const char* nimi;
        QList<NurmenNRajat> naytteet;
        NTarpeet odotettu;
    };
    // The total is averaged on its own: (300 + 220 + 300) / 3 = 273.3 gives 273, although
    // application 3 has dropped out. It takes in a -1 as a plain number too, so (-1 + 240) / 2 =
    // 119.5 gives 119. Without samples the total is empty instead of a number, which lets a caller
    // keep the one it has.
    const Tapaus tapaukset[] = {
        {"101 and 100 give 100", {nRajat(201, 101, 100, -1), nRajat(200, 100, 100, -1)}, {"100/100/-1", 200}},
        {"one sample without application 3",
         {nRajat(300, 120, 100, 80), nRajat(220, 120, 100, -1), nRajat(300, 120, 100, 80)},
         {"120/100/-1", 273}},
        {"a rule without any value", {nRajat(-1, -1, -1, -1), nRajat(240, 120, 120, -1)}, {"-1/-1/-1", 119}},
        {"no samples keep the total", {}, {"-1/-1/-1", std::nullopt}},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(LaskeNtarve(t.naytteet), t.odotettu) << t.nimi;
}

TEST(NurmentarpeetTest, EachSampleTakesTheNitrogenOfItsOwnSoilGroup)
{
    Nurmivalinnat v = monivuotinen(2);
    // The menu's group is set to one that neither sample belongs to. If the menu were used instead
    // of the sample's soil type, both comparisons below would fail.
    v.maalajiryhma = Maalajiryhma::Eloperaiset;
    const QList<Naytetiedot> naytteet{nayte("Hyvä", "Hyvä", "HsS, hiesusavi"), nayte("Hyvä", "Hyvä", "Kivikko")};
    // Repeats the direct rule lookup for a given group, so the test holds no copied limits and
    // stays valid if the tables change. The full and the reduced rules come from different
    // functions with different argument lists.
    const auto rule = [&](Maalajiryhma ryhma, bool vahennetty) {
        return vahennetty ? lannoita2007_vahennetty::HaeNurmenNRajatVahennetty(v.alue, ryhma, v.kasvi, 0, 2, false,
                                                                               false, 0, 0)
                          : lannoita2007::HaeNurmenNRajat(v.alue, ryhma, v.kasvi, 0, 2, false, false, 0, 0, false);
    };
    for (bool vahennetty : {false, true}) {
        v.vahennetty = vahennetty;
        const QList<NurmenNRajat> rajat = NaytteidenNRajat(naytteet, v);
        ASSERT_EQ(rajat.size(), 2);
        EXPECT_EQ(rajat[0].maarat, rule(Maalajiryhma::Savimaat, vahennetty).maarat) << vahennetty;
        EXPECT_EQ(rajat[1].maarat, rule(Maalajiryhma::KarkeatKivennaismaat, vahennetty).maarat) << vahennetty;
        // Guards the test itself: if the organic and clay rules were equal, the matches above
        // would prove nothing about which group was used.
        EXPECT_NE(rajat[0].maarat, rule(Maalajiryhma::Eloperaiset, vahennetty).maarat) << vahennetty;
    }
}

TEST(NurmentarpeetTest, OneSampleWithoutPhosphorusZeroesTheParcelAndTellsItOnce)
{
    struct Tapaus {
        const char* nimi;
        QList<QString> naytteet;
        QString odotettu;
        bool ilmoitus;
    };
    // A zero in application 1 of some samples, but not all, turns the parcel's values to 0 and
    // gives the notice. When every sample is 0 the result is the same zero without a notice.
    // Missing applications stay -1 even then, as in "8/-1/-1" with "0/0/-1". Otherwise the mean is
    // rounded down: (16 + 9) / 2 = 12.5 gives 12.
    const Tapaus tapaukset[] = {
        {"mean, floor", {"16/0/-1", "9/0/-1"}, "12/0/-1", false},
        {"one of three is 0", {"16/0/0", "0/0/0", "24/0/0"}, "0/0/0", true},
        {"all are 0", {"0/0/-1", "0/0/-1"}, "0/0/-1", false},
        {"a zero sample keeps a missing application", {"8/-1/-1", "0/0/-1"}, "0/-1/-1", true},
        {"no value for application 1", {"16/0/-1", "-1/0/-1"}, "-1/0/-1", false},
        {"no samples", {}, "-1/-1/-1", false},
    };
    for (const Tapaus& t : tapaukset) {
        // The flag goes in and out: true allows the notice, and giving it sets the flag to false.
        // It must be set again for each row, or a row after the first notice would be silent.
        bool varoitus = true;
        const PTarpeet p = LaskePtarve(t.naytteet, varoitus);
        EXPECT_EQ(p.kertajono, t.odotettu) << t.nimi;
        EXPECT_EQ(p.ilmoitus.has_value(), t.ilmoitus) << t.nimi;
        EXPECT_EQ(varoitus, !t.ilmoitus) << t.nimi;
    }

    bool varoitus = true;
    const QList<QString> kolme{"16/0/0", "0/0/0", "24/0/0"};
    // The flag is shared by this call and the next one with the same samples, which is what makes
    // the second silent.
    const PTarpeet ensin = LaskePtarve(kolme, varoitus);
    ASSERT_TRUE(ensin.ilmoitus);
    EXPECT_EQ(*ensin.ilmoitus,
              "Yhden korkean näytteen vuoksi P-tarve on 0kg. Voit halutessasi jakaa lohkon kasvulohkoiksi ja "
              "lannoittaa ne erillisinä, jolloin P-lannoitusta voidaan käyttää niillä lohkoilla, joilla se P-leiman "
              "mukaan on sallittua.");
    EXPECT_FALSE(LaskePtarve(kolme, varoitus).ilmoitus) << "a second recalculation is silent";
    // With a new flag the notice returns, and its opening word follows the number of zero samples:
    // two of the three here.
    bool uusi = true;
    EXPECT_TRUE(LaskePtarve({"0/0/0", "8/0/0", "0/0/0"}, uusi).ilmoitus->startsWith("Kahden korkean näytteen"));
}

TEST(NurmentarpeetTest, ReducedFertilisationGivesAllPhosphorusAtTheFirstApplication)
{
    // Every grass takes the reduced limit 15 on "Välttävä"; the full rule of a
    // perennial ley gives 24 there.
    const QList<Naytetiedot> valttava{nayte("Välttävä")};
    struct Tapaus {
        qint16 korjuukerrat;
        bool vahennetty;
        QString odotettu;
    };
    // The whole amount stands at application 1. Later applications that belong to the cuts get 0,
    // while those beyond them get -1, so two cuts give "15/0/-1" and one gives "15/-1/-1".
    const Tapaus tapaukset[] = {
        {1, true, "15/-1/-1"}, {2, true, "15/0/-1"}, {3, true, "15/0/0"}, {1, false, "24/-1/-1"}, {3, false, "24/0/0"},
    };
    for (const Tapaus& t : tapaukset) {
        Nurmivalinnat v = monivuotinen(t.korjuukerrat);
        v.vahennetty = t.vahennetty;
        EXPECT_EQ(NaytteidenPRajat(valttava, v), QList<QString>{t.odotettu}) << t.korjuukerrat << t.vahennetty;
    }
    // One cut without re-establishment gave "24/-1/-1" above, so a different text shows that the
    // flag reaches the rule lookup.
    Nurmivalinnat syksy = monivuotinen(1);
    syksy.perustaminenSyksylla = true;
    EXPECT_NE(NaytteidenPRajat(valttava, syksy).first(), "24/-1/-1") << "re-establishment takes its own row";
}

TEST(NurmentarpeetTest, PotassiumTakesTheStandAgeAndTheMenusSoilGroup)
{
    const QList<Naytetiedot> naytteet{nayte("-", "Hyvä", "Mm, multamaa"), nayte("-", "Tyydyttävä", "Mm, multamaa")};
    Nurmivalinnat v = monivuotinen(2);
    // Both samples have the same soil type and differ only in K class, so their rows differ by
    // class alone. The means are (10 + 30) / 2 = 20 and (30 + 40) / 2 = 35.
    const QList<QString> ensimmainen = NaytteidenKTarpeet(naytteet, v);
    EXPECT_EQ(ensimmainen, (QList<QString>{"10/30/-1", "30/40/-1"}));
    EXPECT_EQ(LaskeKtarve(ensimmainen), "20/35/-1");

    // The samples stay as they are from here on, so a change in the result can come only from the
    // stand age or the menu's soil group. Both are needed: age 2 on clay changes nothing, age 2 on
    // coarse soil does.
    v.ika = 2;
    v.maalajiryhma = Maalajiryhma::Savimaat;
    EXPECT_EQ(NaytteidenKTarpeet(naytteet, v), ensimmainen) << "an older ley on clay keeps the first table";
    v.maalajiryhma = Maalajiryhma::KarkeatKivennaismaat;
    EXPECT_EQ(NaytteidenKTarpeet(naytteet, v), (QList<QString>{"30/40/-1", "40/60/-1"}))
        << "an older ley on coarse soil takes the second table";

    // A part that is not a number spoils only its own application; the second is still averaged,
    // (30 + 40) / 2 = 35.
    EXPECT_EQ(LaskeKtarve({"10/30/-1", "x/40/-1"}), "-1/35/-1");
    EXPECT_EQ(LaskeKtarve({}), "-1/-1/-1");
}

TEST(NurmentarpeetTest, TheExceptionCountsOnlyThePhosphorusAboveZero)
{
    // The -1 has to be skipped, not added: a plain sum of "12/0/-1" would be 11, and that of three
    // missing values -3 instead of 0.
    EXPECT_EQ(PoikkeuksenPTarve("12/0/-1"), 12);
    EXPECT_EQ(PoikkeuksenPTarve("8/4/3"), 15);
    EXPECT_EQ(PoikkeuksenPTarve("-1/-1/-1"), 0);
}

TEST(NurmentarpeetTest, EveryApplicationOfTheCutsNeedsAValueInEachText)
{
    struct Tapaus {
        QString n, p, k;
        qint16 kierroksia;
        bool odotettu;
    };
    // Zero counts as a value, so "8/0/0" is complete for three applications. A -1, a blank, a
    // letter or a missing part is not, but only when it falls within the applications in use:
    // "12/-1/-1" passes for one and fails for two. One incomplete text of the three is enough to
    // fail the row.
    const Tapaus tapaukset[] = {
        {"12/-1/-1", "12/-1/-1", "12/-1/-1", 1, true}, {"12/-1/-1", "12/-1/-1", "12/-1/-1", 2, false},
        {"90/60/-1", "8/0/-1", "10/-1/-1", 2, false},  {"90/60/40", "8/0/0", "10/30/30", 3, true},
        {"90/60/40", "8/0/0", "10/30/30", 0, true},    {" / / ", "8/0/0", "10/30/30", 1, false},
        {"90/x/40", "8/0/0", "10/30/30", 2, false},    {"90/60", "8/0/0", "10/30/30", 3, false},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(TarkistaKierrostenTarpeet(t.n, t.p, t.k, t.kierroksia), t.odotettu)
            << qPrintable(t.n + " " + t.p + " " + t.k) << " " << t.kierroksia;
}

TEST(NurmentarpeetTest, ASampleLineIsAQuestionMarkWhenAnApplicationInUseHasNoValue)
{
    struct Tapaus {
        qint16 kierroksia;
        qint16 a1, a2, a3;
        QString odotettu;
    };
    // Values beyond the applications in use are ignored, so a -1 in the second place does no harm
    // with one application. Within them a single -1 replaces the whole line with "?", while 0 is
    // printed as a figure. The class is passed with spaces around it and must come out trimmed.
    const Tapaus tapaukset[] = {
        {1, 16, -1, -1, "2. Hyvä: P1 = 16 kg/ha\n"},
        {2, 16, 0, -1, "2. Hyvä: P1 = 16  P2 = 0 kg/ha\n"},
        {3, 16, 0, 8, "2. Hyvä: P1 = 16  P2 = 0  P3 = 8 kg/ha\n"},
        {2, -1, 0, -1, "?"},
        {3, 16, 0, -1, "?"},
        {3, 16, -1, 8, "?"},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(MuodostaNaytteenKierrosrivi(2, "P", " Hyvä ", t.kierroksia, t.a1, t.a2, t.a3), t.odotettu)
            << t.kierroksia;
    // With no cuts chosen the explanation covers three applications, the most there can be.
    EXPECT_EQ(SelityksenKierrokset(1), 1);
    EXPECT_EQ(SelityksenKierrokset(2), 2);
    EXPECT_EQ(SelityksenKierrokset(0), 3);
}

TEST(NurmentarpeetTest, ThePhosphorusExplanationEndsWithTheMeanOrWhyThereIsNone)
{
    // Class and limits come from two lists matched by position, so they must be in the same order
    // and of equal length. The figures in the cases need not fit the class names.
    const QList<Naytetiedot> kaksi{nayte("Hyvä"), nayte("Korkea")};
    struct Tapaus {
        const char* nimi;
        QList<Naytetiedot> naytteet;
        QList<QString> rajat;
        qint16 kierroksia;
        bool vahennetty;
        QString odotettu;
    };
    // A lone zero sample still gets a mean line, with 0, but a zero beside a larger value replaces
    // the mean with the reason why no P is allowed. The note on reduced fertilisation comes after
    // either ending. One sample that lacks an application turns the entire explanation into "?",
    // not just its own line.
    const Tapaus tapaukset[] = {
        {"one zero sample",
         {nayte("Korkea")},
         {"0/-1/-1"},
         1,
         false,
         "Näytteitä yhteensä  1 kpl.\n1. Korkea: P1 = 0 kg/ha\n\nKeskiarvo: P1= 0 kg/ha"},
        {"mean of two",
         kaksi,
         {"8/0/-1", "16/0/-1"},
         2,
         false,
         "Näytteitä yhteensä  2 kpl.\n1. Hyvä: P1 = 8  P2 = 0 kg/ha\n2. Korkea: P1 = 16  P2 = 0 kg/ha\n"
         "\nKeskiarvo: P1= 12  P2= 0 kg/ha"},
        {"a zero among two",
         kaksi,
         {"8/0/0", "0/0/0"},
         3,
         true,
         "Näytteitä yhteensä  2 kpl.\n1. Hyvä: P1 = 8  P2 = 0  P3 = 0 kg/ha\n2. Korkea: P1 = 0  P2 = 0  P3 = 0 kg/ha\n"
         "\nYksi näytteistä on niin korkea, että koko lohkolla ei sallita P-lannoitusta."
         "\n\nLisätoimi: vähennetty lannoitus"},
        {"a sample misses an application", kaksi, {"8/0/0", "16/0/-1"}, 3, false, "?"},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(PtarpeenSelitys(t.naytteet, t.rajat, t.kierroksia, t.vahennetty), t.odotettu) << t.nimi;
}

TEST(NurmentarpeetTest, ThePotassiumExplanationListsTheSamplesAndTheMean)
{
    // The K explanation reads the third field of the sample, so the P class is left as "-". The
    // leading space in the second class is dropped from the line.
    const QList<Naytetiedot> naytteet{nayte("-", "Hyvä"), nayte("-", " Tyydyttävä")};
    // Means are rounded down here as well: (30 + 45) / 2 = 37.5 gives 37.
    EXPECT_EQ(KtarpeenSelitys(naytteet, {"10/30/-1", "30/45/-1"}, 2),
              "Näytteitä yhteensä  2 kpl.\n1. Hyvä: K1 = 10  K2 = 30 kg/ha\n2. Tyydyttävä: K1 = 30  K2 = 45 kg/ha\n"
              "\nKeskiarvo: K1= 20  K2= 37 kg/ha");
    EXPECT_EQ(KtarpeenSelitys(naytteet, {"10/30/-1", "30/-1/-1"}, 2), "?");
}

TEST(NurmentarpeetTest, TheManurePhosphorusExceptionFollowsTheFirstRuleThatApplies)
{
    // The flags stand for 15, 20 and 30 kg in that order, as the titles at the end of the test
    // confirm. With none set there is no exception.
    const LannanPPoikkeus ei, p15{true, false, false}, p20{false, true, false}, p30{false, false, true};
    struct Tapaus {
        const char* nimi;
        QList<Naytetiedot> naytteet;
        qint16 pTarve;
        bool monivuotinen;
        bool tila;
        LannanPPoikkeus odotettu;
    };
    // The limits are exclusive: a need of 14 gives the 15 kg exception and 15 does not. A
    // perennial ley with a need of 18 gets 20 kg, and with 25 it gets 30 kg only when no sample is
    // in a good class. Spaces and letter case in the class do not matter. A very high sample, an
    // unclassed one, an empty list or a farm that does not use the option leaves the exception
    // off, even at a need of 0.
    const Tapaus tapaukset[] = {
        {"14 is below 15", {nayte("Hyvä")}, 14, false, true, p15},
        {"15 is not", {nayte("Hyvä")}, 15, false, true, ei},
        {"perennial, good and poor, 18", {nayte("Hyvä"), nayte("Välttävä")}, 18, true, true, p20},
        {"perennial, two poor, 25", {nayte(" välttävä "), nayte("Välttävä")}, 25, true, true, p30},
        {"perennial, good and poor, 25", {nayte("Hyvä"), nayte("Välttävä")}, 25, true, true, ei},
        {"perennial, two poor, 30", {nayte("Huono"), nayte("Tyydyttävä")}, 30, true, true, ei},
        {"very high with the farm option", {nayte("ARV. KORKEA"), nayte("Huono")}, 0, false, true, ei},
        {"the farm does not use it", {nayte("Huono")}, 0, false, false, ei},
        {"perennial with an unclassed sample", {nayte("Huono"), nayte("-")}, 0, true, true, ei},
        {"no samples", {}, 0, false, true, ei},
    };
    for (const Tapaus& t : tapaukset) {
        const LannanPPoikkeus p = LannanPPoikkeusNaytteista(t.naytteet, t.pTarve, t.monivuotinen, t.tila);
        EXPECT_EQ(p, t.odotettu) << t.nimi;
        EXPECT_EQ(p.kaytossa(), t.odotettu != ei) << t.nimi;
    }
    EXPECT_EQ(p15.otsikko(), "Salli 15kg lannan P");
    EXPECT_EQ(p20.otsikko(), "Salli 20kg lannan P");
    EXPECT_EQ(p30.otsikko(), "Salli 30kg lannan P");
    // Without an exception the title names both larger amounts, so the box still has a text.
    EXPECT_EQ(ei.otsikko(), "Salli 20/30kg lannan P");
    EXPECT_EQ(PoikkeusruudunAlkuotsikko(), " Salli  lannan P-poikkeus");
}

TEST(NurmentarpeetTest, TheCropSetsTheOptionsAndHayNeverHasThreeCuts)
{
    // Everything is on at the start, so each false in the expected values shows an option that the
    // call has switched off. The middle three tell whether one, two and three cuts may be chosen.
    const NurmenValinnat kaikki{true, {true, true, true}, true};
    struct Tapaus {
        QString kasvi;
        bool perustaminen;
        bool kuivaheina;
        NurmenValinnat odotettu;
    };
    // Re-establishment or hay takes away the third cut and leaves the other options of the crop
    // alone. Hay does so even for an unknown crop, which otherwise ends with everything on. The
    // crop "-" leaves nothing to choose.
    const Tapaus tapaukset[] = {
        {"-", false, false, {false, {false, false, false}, false}},
        {"Monivuotinen nurmi", false, false, kaikki},
        {"Muut nurmikasvustot", true, false, {true, {true, true, false}, true}},
        {"Apilapitoinen nurmi", false, true, {true, {true, true, false}, true}},
        {"Kokovilja", false, false, {true, {true, false, false}, true}},
        {"Vihantavilja suojakasvina (perustaminen)", false, false, {true, {true, false, false}, false}},
        {"Perust. ilman suojaviljaa (kevät)", false, false, {true, {true, true, false}, false}},
        {"Perustaminen kesällä", false, false, {true, {true, false, false}, false}},
        {"Perustaminen syksyllä", false, false, {false, {true, false, false}, false}},
        {"Tuntematon", false, false, kaikki},
        {"Tuntematon", false, true, {true, {true, true, false}, true}},
    };
    for (const Tapaus& t : tapaukset) {
        NurmenValinnat v = kaikki;
        AsetaNurmenValinnat(t.kasvi, t.perustaminen, t.kuivaheina, v);
        EXPECT_EQ(v, t.odotettu) << qPrintable(t.kasvi) << t.perustaminen << t.kuivaheina;
    }
}

TEST(NurmentarpeetTest, ACropStartsWithTwoCutsWhereItMayAndOneOtherwise)
{
    struct Tapaus {
        QString kasvi;
        bool kuivaheina;
        std::optional<qint16> odotettu;
    };
    // The result is a zero-based position in the cut choices, not a number of cuts: 1 means two
    // cuts and 0 means one. It is empty when the crop allows no cuts, so a caller must check it
    // before using it.
    const Tapaus tapaukset[] = {
        {"Monivuotinen nurmi", false, 1},
        {"Monivuotinen nurmi", true, 1},
        {"Perust. ilman suojaviljaa (kevät)", false, 1},
        {"Kokovilja", false, 0},
        {"Perustaminen syksyllä", false, 0},
        {"-", false, std::nullopt},
    };
    for (const Tapaus& t : tapaukset) {
        NurmenValinnat v;
        AsetaNurmenValinnat(t.kasvi, false, t.kuivaheina, v);
        EXPECT_EQ(OletusKorjuukerrat(v), t.odotettu) << qPrintable(t.kasvi);
    }
}

TEST(NurmentarpeetTest, FewerCutsDropTheSpreadingsOfTheApplicationsBeyondThem)
{
    // The list runs from the highest application down, and the comparison checks that order.
    // Application 1 is not in it even with a single cut.
    EXPECT_EQ(PoistettavatLevityskerrat(1), (QList<qint16>{3, 2}));
    EXPECT_EQ(PoistettavatLevityskerrat(2), QList<qint16>{3});
    EXPECT_EQ(PoistettavatLevityskerrat(3), QList<qint16>{});
}

TEST(NurmentarpeetTest, TheRowsInUseAreShownAndTheRestHidden)
{
    const std::array<bool, 3> yksi{true, false, false}, kaksi{true, true, false}, kolme{true, true, true};
    struct Tapaus {
        qint16 r;
        Kierrosrivit odotettu;
    };
    // The argument is the position of the last row in use, so 0 shows one row and 2 shows three.
    // The third group is the reverse of the others and is shown where a row is hidden. With -1,
    // nothing chosen, the first row stays visible as for 0, except that the fourth group is hidden
    // completely.
    const Tapaus tapaukset[] = {
        {-1, {yksi, yksi, {false, true, true}, {false, false, false}, yksi}},
        {0, {yksi, yksi, {false, true, true}, yksi, yksi}},
        {1, {kaksi, kaksi, {false, false, true}, kaksi, kaksi}},
        {2, {kolme, kolme, {false, false, false}, kolme, kolme}},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(AsetaNakyvatTekstirivit(t.r), t.odotettu) << t.r;
}

TEST(NurmentarpeetTest, AReEstablishmentBoxIsRefusedWhereNoApplicationIsLeftForIt)
{
    // The refusal texts are user-visible and compared exactly, so a change of wording has to be
    // made here too.
    const QString vahennetty = "Ymp. tuen ohjeiden epäselvyyden vuoksi tätä ruutua ei voida valita käytettäessä "
                               "vähennettyä lannoitusta.";
    const QString kolme = "Ruutua ei voida valita, koska lannoituskertoja on jo kolme. Vähennä korjuukertoja.";
    const QString kaksi = "Ruutua ei voida valita, koska lannoituskertoja on kaksi. Vähennä korjuukertoja.";
    struct Tapaus {
        const char* nimi;
        // Index 0 is the summer box and 1 the autumn box, the one just clicked; the two flags are
        // the states after the click. The result holds both boxes, an optional message and an
        // optional row position for the recalculation.
        qint16 indeksi;
        bool kesalla, syksylla;
        qint16 korjuukerrat;
        bool vahennetty, valintojaAsetetaan;
        Perustamisruudut odotettu;
    };
    // The row position is the cuts plus one for a ticked box, minus one: two cuts and autumn give
    // 2 + 1 - 1 = 2, that is three rows. Summer is refused already at two cuts, autumn only at
    // three. Ticking one box clears the other. Reduced fertilisation refuses both, but says so
    // only when a box was ticked. While options are being set, a refused box is still cleared,
    // with no message and no recalculation.
    const Tapaus tapaukset[] = {
        {"one cut, autumn: two rows", 1, false, true, 1, false, false, {false, true, std::nullopt, 1}},
        {"two cuts, autumn: three rows", 1, false, true, 2, false, false, {false, true, std::nullopt, 2}},
        {"two cuts, summer", 0, true, false, 2, false, false, {false, false, kaksi, std::nullopt}},
        {"three cuts, autumn", 1, false, true, 3, false, false, {false, false, kolme, std::nullopt}},
        {"three cuts, summer", 0, true, false, 3, false, false, {false, false, kolme, std::nullopt}},
        {"three cuts while busy", 0, true, false, 3, false, true, {false, false, std::nullopt, std::nullopt}},
        {"reduced, summer", 0, true, false, 1, true, false, {false, false, vahennetty, std::nullopt}},
        {"reduced, autumn", 1, false, true, 2, true, false, {false, false, vahennetty, std::nullopt}},
        {"reduced, unticked", 1, false, false, 2, true, false, {false, false, std::nullopt, std::nullopt}},
        {"autumn while summer", 1, true, true, 1, false, false, {false, true, std::nullopt, 1}},
        {"summer while autumn", 0, true, true, 1, false, false, {true, false, std::nullopt, 1}},
        {"unticked, one cut", 1, false, false, 1, false, false, {false, false, std::nullopt, 0}},
        {"no cut chosen", 1, false, true, 0, false, false, {false, true, std::nullopt, 0}},
        {"busy: no recalculation", 1, false, true, 1, false, true, {false, true, std::nullopt, std::nullopt}},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(PerustamisruutuValittu(t.indeksi, t.kesalla, t.syksylla, t.korjuukerrat, t.vahennetty,
                                         t.valintojaAsetetaan, true),
                  t.odotettu)
            << t.nimi;
    // The last argument tells whether a crop is chosen. The same click gave position 1 in the
    // table; here the box stays ticked and the position is empty.
    EXPECT_EQ(PerustamisruutuValittu(1, false, true, 1, false, false, false),
              (Perustamisruudut{false, true, std::nullopt, std::nullopt}))
        << "without a crop nothing is recalculated";
}

} // namespace nurmentarpeet_tests
} // namespace
