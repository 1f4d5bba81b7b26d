#include "crops/Nurmilaskenta.h"
#include "plandb/clsColLanta.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace crops::nurmet;

class NurmilaskentaTest : public ::testing::Test {
protected:
    NurmilaskentaTest()
    {
        lannoitteet.resize(3);
        // 1: a straight N fertiliser; 2: a compound with P and K.
        lannoitteet[1].n = 20;
        lannoitteet[2].n = 10;
        lannoitteet[2].p = 6;
        lannoitteet[2].k = 10;
    }

    Nurmitilanne tilanne(qint16 korjuukerrat = 3)
    {
        Nurmitilanne t{lannoitteet, lannat};
        t.korjuukerrat = korjuukerrat;
        t.kasviValittu = true;
        return t;
    }

    static Nurmiluvut tarpeet(std::array<QString, 3> n, std::array<QString, 3> p, std::array<QString, 3> k)
    {
        Nurmiluvut l;
        for (int r = 0; r < 3; ++r)
            l.tarve[r] = {n[r], p[r], k[r]};
        return l;
    }

    void levita(qint16 kerta, float n, float p, float k, qint16 euP = 0, qint16 seurN = 0)
    {
        auto lanta = std::make_shared<clsLanta>();
        lanta->milleLevityskerralle = kerta;
        lanta->saantiN = n;
        lanta->saantiP = p;
        lanta->saantiK = k;
        lanta->saantiEuP = euP;
        lanta->seurVuodenN = seurN;
        lannat.LisaaLanta(lanta);
    }

    LannoiteTaulukkoTyyppi lannoitteet;
    clsColLanta lannat;
};

TEST_F(NurmilaskentaTest, ReductionsCapEachApplicationAndPassOnlyPAndKFromACoveredOne)
{
    struct Tapaus {
        const char* nimi;
        int ravinne;
        std::array<QString, 3> tarve;
        qint16 paikka0, paikka1;
        float kg0;
        QString korjausK;
        qint16 korjuukerrat;
        bool perustaminen;
        QString odotettu;
    };
    const Tapaus tapaukset[] = {
        // 300 kg of 20 % N covers 60 of a need of 50: N never passes on.
        {"N capped, not passed", 0, {"50", "40", "30"}, 1, 0, 300, "0", 3, false, "-50/0/0"},
        // 18 kg P at the first application: 10 there, 8 to the second.
        {"P surplus passed", 1, {"10", "12", "0"}, 2, 0, 300, "0", 3, false, "-10/-8/0"},
        // A K shortfall without fertiliser or manure stays where it is.
        {"shortfall not passed", 2, {"40", "30", "20"}, 0, 0, 0, "+5", 3, false, "5/0/0"},
        // 30 kg P at the second application and nothing to cover it: 20 left to give.
        {"at most 20 P at 2", 1, {"0", "30", "0"}, 0, 0, 0, "0", 3, false, "0/-10/0"},
        {"no P at 3 with three cuts", 1, {"0", "0", "5"}, 0, 0, 0, "0", 3, false, "0/0/-5"},
        {"establishment keeps its P", 1, {"0", "0", "5"}, 0, 0, 0, "0", 2, true, "0/0/0"},
        {"re-establishment without two cuts", 1, {"0", "0", "5"}, 0, 0, 0, "0", 1, true, "0/0/-5"},
        // A shortfall passes on as a negative amount from a covered application.
        {"covered shortfall passed", 2, {"40", "30", "0"}, 2, 0, 300, "0", 3, false, "-30/10/0"},
    };
    for (const Tapaus& c : tapaukset) {
        Nurmiluvut l = tarpeet(c.ravinne == 0 ? c.tarve : std::array<QString, 3>{"0", "0", "0"},
                               c.ravinne == 1 ? c.tarve : std::array<QString, 3>{"0", "0", "0"},
                               c.ravinne == 2 ? c.tarve : std::array<QString, 3>{"0", "0", "0"});
        l.txtEdVuodenKorjaus[2] = c.korjausK;
        Nurmitilanne t = tilanne(c.korjuukerrat);
        t.perustaminen = c.perustaminen;
        t.paikat[0] = {c.paikka0, c.kg0, true};
        t.paikat[1] = {c.paikka1, 0, false};
        EXPECT_EQ(FRMLaskeRavinteenVahennykset(c.ravinne, false, l, t), c.odotettu) << c.nimi;
    }
}

TEST_F(NurmilaskentaTest, SupplementaryShareOfALaterApplicationRoundsUpAWholeKilo)
{
    // 51 kg of 20 % N is 10.2 kg at the second application: 11 counted.
    Nurmiluvut l = tarpeet({"50", "20", "0"}, {"0", "0", "0"}, {"0", "0", "0"});
    Nurmitilanne t = tilanne();
    t.paikat[3] = {1, 51, false};
    t.taydennysKerralle = 2;
    EXPECT_EQ(FRMLaskeRavinteenVahennykset(0, false, l, t), "0/-11/0");
    // At the first application the same share rounds half up: 10.
    t.taydennysKerralle = 1;
    EXPECT_EQ(FRMLaskeRavinteenVahennykset(0, false, l, t), "-10/0/0");
}

TEST_F(NurmilaskentaTest, ManureCorrectionsAndFieldBalanceCoverTheirApplications)
{
    levita(-1, 10, 2, 5);
    levita(1, 20, 3, 10);
    levita(2, 15, 0, 8);
    Nurmiluvut l = tarpeet({"100", "60", "40"}, {"15", "10", "0"}, {"50", "40", "0"});
    l.txtEdVuodenEuKorjaus = {"-5", "+2"};
    l.txtEdVuodenKorjaus = {"99", "99", "-4"};
    l.lblPeltotaseEuN = "3";
    l.lblPeltotaseEuP = "1";
    Nurmitilanne t = tilanne();
    // N: last autumn and the first cut's 30 + 5 of correction - 3 of balance; the second its 15.
    EXPECT_EQ(FRMLaskeRavinteenVahennykset(0, false, l, t), "-32/-15/0");
    // P: 5 - 2 - 1 = 2 covered at 1, 13 short passed on, but at most 20 left to
    // give at 2; the third has no P to give with three cuts.
    EXPECT_EQ(FRMLaskeRavinteenVahennykset(1, false, l, t), "-2/10/0");
    // K: 15 + 4 = 19 at 1, 31 short to 2, which with its 8 manure ends 23 short
    // and 63 short of its own need passes on to 3.
    EXPECT_EQ(FRMLaskeRavinteenVahennykset(2, false, l, t), "-19/23/63");
}

TEST_F(NurmilaskentaTest, ExceptionCapsThePAtTheFirstApplicationOnlyWhenAsked)
{
    levita(1, 0, 8, 0, 8);
    Nurmiluvut l = tarpeet({"0", "0", "0"}, {"5", "3", "0"}, {"0", "0", "0"});
    Nurmitilanne t = tilanne();
    t.poikkeusKg = 20;
    EXPECT_EQ(FRMLaskeRavinteenVahennykset(1, true, l, t), "-8/12/0");
    EXPECT_EQ(FRMLaskeRavinteenVahennykset(1, false, l, t), "-5/-3/0");
    t.poikkeusKg = 0;
    EXPECT_EQ(FRMLaskeRavinteenVahennykset(1, true, l, t), "-5/-3/0");
    // What the manure may still bring: 8 covered of 20.
    EXPECT_EQ(PoikkeuksenLantaP(0, "-8", 20), 12);
    EXPECT_EQ(PoikkeuksenLantaP(1, "12", 20), 12);
    EXPECT_EQ(PoikkeuksenLantaP(0, "-25", 20), 0);
    EXPECT_EQ(PoikkeuksenLantaP(0, "", 20), 0);
}

TEST_F(NurmilaskentaTest, TotalsCountTheApplicationsOfTheCutsAndReEstablishment)
{
    struct Tapaus {
        qint16 korjuukerrat;
        bool perustaminen;
        QString n;
    };
    const Tapaus tapaukset[] = {{1, false, "95"}, {1, true, "155"},  {2, false, "155"},
                                {2, true, "185"}, {3, false, "185"}, {0, false, "-5"}};
    Nurmiluvut l = tarpeet({"100", "60", "30"}, {"10", "8", "4"}, {"50", "40", "20"});
    l.txtEdVuodenEuKorjaus = {"-5", "+2"};
    l.txtEdVuodenKorjaus = {"99", "99", "-10"};
    for (const Tapaus& c : tapaukset) {
        Nurmitilanne t = tilanne(c.korjuukerrat);
        t.perustaminen = c.perustaminen;
        EXPECT_EQ(FRMLaskeTarveYhteensa(false, l, t, {}).lblTarveYht[0], c.n) << c.korjuukerrat << c.perustaminen;
    }
    Nurmitilanne t = tilanne(2);
    const Tarveyhteensa s = FRMLaskeTarveYhteensa(false, l, t, {{"1", "2", "3"}, {"7", "8"}});
    EXPECT_EQ(s.lblTarveYht, (std::array<QString, 3>{"155", "20", "80"}));
    // Without the aid figures they stay as they were.
    EXPECT_EQ(s.lblEuTarveYht, (std::array<QString, 2>{"7", "8"}));
    // Without a crop the aid P limit is still written from the rows.
    t.kasviValittu = false;
    EXPECT_EQ(FRMLaskeTarveYhteensa(true, l, t, {{"1", "2", "3"}, {"7", "8"}}),
              (Tarveyhteensa{{"0", "0", "0"}, {"0", "20"}}));
}

TEST_F(NurmilaskentaTest, AidLimitsTakeTheSamplesNTotalAndTheExceptionForManureP)
{
    Nurmiluvut l = tarpeet({"100", "60", "0"}, {"4", "3", "0"}, {"0", "0", "0"});
    l.txtEdVuodenEuKorjaus = {"-10", "+2"};
    l.lblPeltotaseEuN = "5";
    l.lblPeltotaseEuP = "1";
    l.lblYmpLanta = {"-20", "-6"};
    Nurmitilanne t = tilanne(2);
    // The rules' season total, not the rows' sum.
    t.nRajaYhteensa = 150;
    EXPECT_EQ(FRMLaskeTarveYhteensa(true, l, t, {}).lblEuTarveYht, (std::array<QString, 2>{"145", "10"}));
    t.poikkeusKg = 20;
    EXPECT_EQ(FRMLaskeTarveYhteensa(true, l, t, {}).lblEuTarveYht[1], "23");
    // A P fertiliser on an application, or no manure P, ends that.
    t.paikat[1] = {2, 100, false};
    EXPECT_EQ(FRMLaskeTarveYhteensa(true, l, t, {}).lblEuTarveYht[1], "10");
    t.paikat[1] = {1, 100, false};
    EXPECT_EQ(FRMLaskeTarveYhteensa(true, l, t, {}).lblEuTarveYht[1], "23");
    l.lblYmpLanta[1] = "0";
    EXPECT_EQ(FRMLaskeTarveYhteensa(true, l, t, {}).lblEuTarveYht[1], "10");
}

TEST_F(NurmilaskentaTest, SupplyCountsCheckedApplicationsTheSupplementaryManureAndTraceElements)
{
    Nurmiluvut l;
    l.lblLanta = {"-20", "-5", "-30"};
    l.lblYmpLanta = {"-15", "-4"};
    Nurmitilanne t = tilanne();
    t.paikat[0] = {2, 200, true};  // 20 N, 12 P, 20 K
    t.paikat[1] = {1, 500, false}; // unchecked: nothing
    t.paikat[3] = {1, 50, false};  // supplementary: 10 N whatever its box
    LANNOITA::Hivenlannoitteet h;
    h.mdHiventenN = 1.4;
    h.mdHiventenK = 2;
    t.hivenet = &h;
    const Nurmisaanti s = FRMLaskeRavinnesaanti(l, t);
    EXPECT_EQ(s.lblSaantiYht, (std::array<QString, 3>{"51", "17", "52"}));
    EXPECT_EQ(s.lblEuSaantiYht, (std::array<QString, 2>{"46", "16"}));
}

TEST_F(NurmilaskentaTest, CarryOverIsSupplyLessNeedAndTheSpreadingsNextYearN)
{
    Nurmisaanti s{{"100", "45", "30"}, {"90", "18"}};
    Tarveyhteensa t{{"120", "40", "30"}, {"110", "10.6"}};
    Nurmisiirtyva c = LaskeNurmenSiirtyvat(s, t, lannat);
    EXPECT_EQ(c, (Nurmisiirtyva{"0", "+5", "+0", "0", "+7"}));
    levita(1, 0, 0, 0, 0, -12);
    c = LaskeNurmenSiirtyvat(s, t, lannat);
    EXPECT_EQ(c.txtSeurVuodenN, "+12");
    EXPECT_EQ(c.lblSeurVuodenEuN, "+0");
}

TEST_F(NurmilaskentaTest, ChoiceLimitsHoldPAtTheLaterApplications)
{
    EXPECT_EQ(KierroksenRajat(0, "80", "-10", "35", "0").n, 70);
    EXPECT_EQ(KierroksenRajat(0, "80", "-10", "35", "0").p, 35);
    EXPECT_EQ(KierroksenRajat(1, "60", "0", "35", "0").p, 20);
    EXPECT_EQ(KierroksenRajat(2, "40", "0", "35", "0").p, 0);
    EXPECT_EQ(KierroksenRajat(1, "60", "0", "15", "-5").p, 10);
}

} // namespace
