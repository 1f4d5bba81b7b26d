/*
 * Exercises the functions that turn a fertilising form's texts into sums, next year's carry-over,
 * supply, warning lamps and acceptance questions. A Lannoitusluvut holds the figures as strings
 * and is both input and output, while Laskentaperusteet gives the crop, refinements, catalogue,
 * manures and chosen fertilisers. The needs from LaskeTarpeet() go into LaskeAnnettavat(), which
 * takes the manure off; the lamps and TarkistaHyvaksyttavyys() judge strings of that kind. Aid
 * figures run beside the agronomic ones and can differ from them.
 */
#include "crops/Lannoituslaskenta.h"
#include "common/KeyFilters.h"
#include "common/NumberRules.h"
#include "plandb/clsColLanta.h"
#include "support/GlobalStateFixture.h"

#include <gtest/gtest.h>

namespace {

using crops::Lannoitusluvut;

// A catalogue of two: an NPK fertiliser 20-3-9 and a straight N one.
LannoiteTaulukkoTyyppi luettelo()
{
    // Place 0 stays blank: the fertilisers count from 1, and a slot with fertiliser 0 adds no
    // nutrients.
    LannoiteTaulukkoTyyppi t(3);
    t[1].nimi = "Y-lannos";
    t[1].n = 20;
    t[1].p = 3;
    t[1].k = 9;
    t[2].nimi = "Oulunsalpietari";
    t[2].n = 27;
    return t;
}

class LannoituslaskentaTest : public testing_support::GlobalStateFixture {
protected:
    crops::Laskentaperusteet perusteet(const QString& kasvi = "Ohra")
    {
        crops::Laskentaperusteet p{lannoitteet, lannat};
        p.kasvi = kasvi;
        return p;
    }

    LannoiteTaulukkoTyyppi lannoitteet = luettelo();
    clsColLanta lannat;
};

TEST_F(LannoituslaskentaTest, TheSumsTakeLastYearsNAndPFromTheAidBoxesAndAddTheFieldBalance)
{
    Lannoitusluvut l;
    l.lblKasvi = {"100", "15", "40"};
    l.lblEuKasvilaji = {"90", "12"};
    l.txtEdVuodenKorjaus = {"+50", "+50", "-10"}; // N and P only shown
    l.txtEdVuodenEuKorjaus = {"-20", "+3"};
    l.lblEsikasvi = {"-10", "0", "0"};
    l.lblLanta = {"-30", "-5", "-20"};
    l.lblEuLanta = {"-25", "-5"};
    auto p = perusteet();
    p.ntarkennus = -7;
    p.euNtarkennus = -7;
    p.peltotase = {2, 3, 4, 5};
    // N is 100 - 20 - 10 - 7 + 2 = 65, while aid N leaves out the previous crop's -10: 90 - 20 - 7
    // + 3 = 66. P is 15 + 3 + 4 = 22, aid P 12 + 3 + 5 = 20 and K 40 - 10 = 30. The field balance
    // thus runs N, aid N, P, aid P, and manure is not part of a need.
    const crops::Tarvesummat t = crops::LaskeTarpeet(l, p);
    EXPECT_EQ(t, (crops::Tarvesummat{65, 22, 30, 66, 20}));

    // Manure comes off here: aid N 66 - 25 = 41 and N 65 - 30 = 35. K has no aid figure, so its 10
    // stays through the swap below.
    crops::LaskeAnnettavat(l, t, p);
    EXPECT_EQ(l.lblEuSumma, (std::array<QString, 2>{"41", "15"}));
    EXPECT_EQ(l.txtSumma, (std::array<QString, 3>{"35", "17", "10"}));

    // The aid search takes the aid sums; the exception takes the P away.
    p.vaihdaYmp = true;
    crops::LaskeAnnettavat(l, t, p);
    EXPECT_EQ(l.txtSumma, (std::array<QString, 3>{"41", "15", "10"}));
    p.vaihdaYmp = false;
    p.poikkeusKg = 15;
    crops::LaskeAnnettavat(l, t, p);
    EXPECT_EQ(l.txtSumma[1], "0");
}

TEST_F(LannoituslaskentaTest, ManureOverTheNeedGivesNothingToGiveAndANegativeAidSum)
{
    Lannoitusluvut l;
    l.lblKasvi = {"50", "0", "0"};
    l.lblEuKasvilaji = {"50", "0"};
    l.lblLanta = {"-80", "0", "0"};
    l.lblEuLanta = {"-80", "0"};
    const auto p = perusteet();
    // 50 - 80 gives an aid sum of -30, which keeps its sign for the lamp, while the amount to give
    // stops at 0. The lamp lights below 0, so the "0" set further down puts it out.
    crops::LaskeAnnettavat(l, crops::LaskeTarpeet(l, p), p);
    EXPECT_EQ(l.lblEuSumma[0], "-30");
    EXPECT_EQ(l.txtSumma[0], "0");
    EXPECT_TRUE(crops::LamppuN(l, true, false));
    // Without a crop the lamp stays as it was.
    EXPECT_TRUE(crops::LamppuN(l, false, true));
    EXPECT_FALSE(crops::LamppuN(l, false, false));
    l.lblEuSumma[0] = "0";
    EXPECT_FALSE(crops::LamppuN(l, true, true));
}

TEST_F(LannoituslaskentaTest, TheCarryOverStartsFromTheExceptionsPWhenNoFertiliserHoldsP)
{
    struct Tapaus {
        qint16 poikkeus;
        const char* lantaP;
        qint16 lannoite;
        const char* euP;
    };
    // Crop aid P need 12, manure aid P 25: "+0;-0" of minus the rest.
    const Tapaus tapaukset[] = {
        {15, "-25", 0, "+10"}, {20, "-25", 0, "+5"}, {30, "-25", 0, "-5"},
        {0, "-25", 0, "+13"},  {15, "0", 0, "-12"},  {15, "-25", 1, "+19"},
    };
    // The result is P given minus P allowed: 25 - 15 = 10 with the exception, 25 - 12 = 13
    // without. With no manure P, or with 200 kg of the 3 % fertiliser giving 6, the need counts
    // again: 0 - 12 = -12 and 25 + 6 - 12 = 19.
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << t.poikkeus << " " << t.lantaP << " " << t.lannoite);
        Lannoitusluvut l;
        l.lblEuKasvilaji[1] = "12";
        l.lblKasvi[1] = "12";
        l.lblEuLanta[1] = t.lantaP;
        auto p = perusteet();
        p.poikkeusKg = t.poikkeus;
        p.paikat[0] = {t.lannoite, 200, true};
        crops::LaskeSeurVuodelleSiirtyva(l, p);
        EXPECT_EQ(l.lblSeurVuodenEuP, t.euP);
    }
}

TEST_F(LannoituslaskentaTest, CarryOverAndSupplyOfTheChosenSlots)
{
    Lannoitusluvut l;
    l.lblKasvi = {"90", "10", "40"};
    l.lblEuKasvilaji = {"90", "10"};
    l.lblLanta = {"-20", "-4", "-30"};
    l.lblEuLanta = {"-15", "-4"};
    auto p = perusteet();
    p.paikat[0] = {1, 350, true}; // 70 N, 10.5 P, 31.5 K
    p.paikat[1] = {2, 10, true};  // 2.7 N
    // P is 4 from manure + 10.5 - 10 = 4.5, shown as +5, and K 30 + 31.5 - 40 = 21.5, shown as
    // +22. Halves go away from zero; rounding to even would give +4.
    crops::LaskeSeurVuodelleSiirtyva(l, p);
    EXPECT_EQ(l.txtSeurVuodenP, "+5");
    EXPECT_EQ(l.lblSeurVuodenEuP, "+5");
    EXPECT_EQ(l.txtSeurVuodenK, "+22");
    // No spreadings: no N passes on.
    EXPECT_EQ(l.txtSeurVuodenN, "+0");

    crops::LaskeSaanti(l, p);
    // Supply adds the manure and does not take the need off: N 72.7 + 20 = 92.7, aid N 72.7 + 15 =
    // 87.7, P 10.5 + 4 = 14.5. The texts begin with a blank, which the lamps have to read past.
    EXPECT_EQ(l.lblSaanti, (std::array<QString, 3>{" 93", " 15", " 62"}));
    EXPECT_EQ(l.lblEusaanti, (std::array<QString, 2>{" 88", " 15"}));

    // Without a crop next year's P and K say nothing.
    p.kasvi = "-";
    crops::LaskeSeurVuodelleSiirtyva(l, p);
    EXPECT_EQ(l.txtSeurVuodenP, "+0");
    EXPECT_EQ(l.lblSeurVuodenEuP, "+0");
    EXPECT_EQ(l.txtSeurVuodenK, "+0");
}

TEST_F(LannoituslaskentaTest, NextYearsNComesFromTheManure)
{
    auto lanta = std::make_shared<clsLanta>();
    lanta->seurVuodenN = 12;
    lanta->seurVuodenEuN = 8;
    lannat.LisaaLanta(lanta);
    Lannoitusluvut l;
    auto p = perusteet();
    crops::LaskeSeurVuodelleSiirtyva(l, p);
    // The expected text comes from the manure collection itself, with the sign turned, so this
    // checks which figure is passed on, not its size. The inequality below keeps the swap check
    // from passing on two equal figures.
    EXPECT_EQ(l.txtSeurVuodenN, common::Format(-lannat.LannanSeurVuodenN(), "+0;-0"));
    EXPECT_EQ(l.lblSeurVuodenEuN, common::Format(-lannat.LannanSeurVuodenEuN(), "+0;-0"));
    EXPECT_NE(l.txtSeurVuodenN, l.lblSeurVuodenEuN);
    p.vaihdaYmp = true;
    crops::LaskeSeurVuodelleSiirtyva(l, p);
    EXPECT_EQ(l.txtSeurVuodenN, l.lblSeurVuodenEuN);
}

TEST_F(LannoituslaskentaTest, CarawayNeverLightsTheSupplyOrThePLamp)
{
    Lannoitusluvut l;
    // 60 is over the 50 still to give and +11 over the P limit of 10, so both lamps light for
    // Ohra, and the crop's name alone puts them out for the other two. Exactly 50 and +10 do not
    // light them.
    l.lblEuSumma[0] = "50";
    l.lblEuLanta[0] = "0";
    l.lblEusaanti[0] = " 60";
    l.lblSeurVuodenEuP = "+11";
    for (const char* kasvi : {"Ohra", "Kumina, satovuodet", "Kumina, perustettava"}) {
        SCOPED_TRACE(kasvi);
        const bool kumina = QString(kasvi).startsWith("Kumina");
        EXPECT_EQ(crops::LamppuNSaanti(l, kasvi), !kumina);
        EXPECT_EQ(crops::LamppuSeurVuodenP(l, kasvi), !kumina);
    }
    l.lblSeurVuodenEuP = "+10";
    EXPECT_FALSE(crops::LamppuSeurVuodenP(l, "Ohra"));
    l.lblEusaanti[0] = " 50";
    EXPECT_FALSE(crops::LamppuNSaanti(l, "Ohra"));
}

TEST_F(LannoituslaskentaTest, TheLampsExplainThemselves)
{
    Lannoitusluvut l;
    l.lblEuLanta[0] = "-40";
    l.lblEusaanti[0] = " 100";
    // With 1 the text comes from the manure figure, turned positive; with 0 it takes a negative
    // aid sum to get a text.
    EXPECT_EQ(crops::LamppuNSelitys(l, 1), "Lantaa on liikaa. Typen saanti lannasta on  40 kg.");
    EXPECT_EQ(crops::LamppuNSelitys(l, 0), std::nullopt);
    l.lblEuSumma[0] = "-3";
    EXPECT_EQ(crops::LamppuNSelitys(l, 0), "Vähennykset ovat suuremmat kuin typen tarve.");
    // The fertilisers' share is what the manure leaves of the supply: 100 - 40 = 60.
    EXPECT_EQ(crops::LamppuNSaantiSelitys(l, 0),
              "Typen tarve ylittyy. N-saanti on lannasta 40kg ja lannoitteista 60kg, yhteensä 100 kg.");
    EXPECT_EQ(crops::LamppuNSaantiSelitys(l, 1.5),
              "Typen tarve ylittyy. N-saanti on lannasta 40kg ja lannoitteista+hivenistä 60kg, yhteensä 100 kg.\r"
              "Vähennä hiventen vuoksi typentarvetta 1.5kg ja suunnittele lannoitus uudelleen.");
}

TEST_F(LannoituslaskentaTest, AcceptingAsksOverTheLimitsAndANoAcceptsAtOnce)
{
    struct Tapaus {
        const char* nimi;
        const char* euSumma;
        float kgHa; // of the 20 % N fertiliser against an aid N need of 100
        const char* seurP;
        QStringList kysytyt;
    };
    const QString lantaa = "Typen saanti lohkolla ylittää ymp. tuen rajan. Karjanlantaa on liikaa tai edellisvuoden "
                           "korjauserä on suurempi kuin N-tarve. Korjaatko lannoitusta.";
    const QString lannoitetta =
        "Typen saanti lohkolla ylittää ymp. tuen rajan. Lannoitetta on liikaa. Korjaatko lannoitusta.";
    const QString fosforia = "Seuraavalle vuodelle siirtyy runsas fosforimäärä. Korjaatko lannoitusta?";
    // At 20 % N, 500 kg gives 100, 505 gives 101 and 510 gives 102 against the 100 to give. In the
    // last case 600 kg and +20 P are over their limits too, but the No to the manure question ends
    // the asking.
    const Tapaus tapaukset[] = {
        {"within", "100", 500, "+10", {}},
        {"one kilogram over passes", "100", 505, "+10", {}},
        {"two kilograms over ask", "100", 510, "+10", {lannoitetta}},
        {"P over 10", "100", 0, "+11", {fosforia}},
        {"manure over, No accepts at once", "-1", 600, "+20", {lantaa}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        boxes.messages.clear();
        if (!t.kysytyt.isEmpty())
            boxes.answer(common::Answer::No);
        Lannoitusluvut l;
        l.lblEuSumma[0] = t.euSumma;
        l.lblSeurVuodenEuP = t.seurP;
        auto p = perusteet();
        if (t.kgHa > 0)
            p.paikat[0] = {1, t.kgHa, true};
        crops::Tarvesummat tarpeet;
        tarpeet.EuN = 100;
        EXPECT_FALSE(crops::TarkistaHyvaksyttavyys(l, tarpeet, p));
        EXPECT_EQ(boxes.texts(), t.kysytyt);
        // With no one there the plan is corrected, never taken.
        for (const common::Message& m : boxes.messages)
            EXPECT_EQ(m.unattended, common::Answer::Yes);
    }

    // Yes keeps the form open; a fallow is corrected as a plan.
    Lannoitusluvut l;
    l.lblSeurVuodenEuP = "+11";
    boxes.messages.clear();
    boxes.answer(common::Answer::Yes);
    EXPECT_TRUE(crops::TarkistaHyvaksyttavyys(l, {}, perusteet("Kesanto")));
    EXPECT_EQ(boxes.texts(), QStringList{"Seuraavalle vuodelle siirtyy runsas fosforimäärä. Korjaatko suunnitelmaa?"});
}

TEST_F(LannoituslaskentaTest, TheExceptionsAmountIsReadFromItsCaption)
{
    EXPECT_EQ(crops::PoikkeuksenMaara("Salli 15kg lannan P:a"), 15);
    EXPECT_EQ(crops::PoikkeuksenMaara("Salli 20kg lannan P:a"), 20);
    EXPECT_EQ(crops::PoikkeuksenMaara("Salli 30kg lannan P:a"), 30);
    // A caption without a number gives 0, which the calculations take as no exception.
    EXPECT_EQ(crops::PoikkeuksenMaara(" Salli lannan P"), 0);
}

TEST(SuodataEtumerkkiNappain, SignsOnlyInAnEmptyBoxAndAtMostFourCharacters)
{
    // There is no fixture here, so the test makes its own recorder to catch the beeps.
    testing_support::RecordingPresenter boxes;
    struct Tapaus {
        const char* teksti;
        char nappain;
        bool paasee;
    };
    const Tapaus tapaukset[] = {
        {"", '+', true},      {"", '-', true},      {"1", '-', false}, {"-", '+', false}, {"-30", '1', true},
        {"-300", '1', false}, {"-300", '\b', true}, {"", 'a', false},  {"", '5', true},
    };
    // Three refused keys beep: '-' after "1", '+' after "-" and 'a'. The digit after "-300" is
    // dropped in silence, and the backspace passes there.
    int piippauksia = 0;
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << t.teksti << " " << t.nappain);
        const int tulos = PERUS::SuodataEtumerkkiNappain(t.teksti, t.nappain);
        EXPECT_EQ(tulos != 0, t.paasee);
        // A refused key beeps, except at the length limit where it is dropped.
        if (!t.paasee && QString(t.teksti).size() < 4)
            ++piippauksia;
    }
    EXPECT_EQ(boxes.beeps, piippauksia);
}

} // namespace
