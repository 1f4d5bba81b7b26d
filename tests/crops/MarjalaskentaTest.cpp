/*
 * Checks the berry and vegetable fertiliser arithmetic on hand-made figures, from the reductions
 * of each application to the questions asked before a plan is accepted. The fixture's fertiliser
 * table and manure collection go into a Kierrospohja, whose slots 0 to 2 are the applications and
 * slot 3 the supplementary. Results are compared as texts, so signs and rounding count. The
 * acceptance test also needs the presenter, which records the boxes and plays back queued answers.
 */
#include "crops/Marjalaskenta.h"
#include "plandb/clsColLanta.h"
#include "support/QtPrinters.h"
#include "support/RecordingPresenter.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace crops::marjat;
using crops::kierrokset::Kierrospohja;

// 1: a compound 20-10-10; 2: a straight N with 10 %.
class MarjalaskentaTest : public ::testing::Test {
protected:
    MarjalaskentaTest()
    {
        // Row 0 stays empty, so a fertiliser's number is its index. The values are percentages:
        // 250 kg of number 1 gives 50 kg N and 25 kg each of P and K.
        lannoitteet.resize(3);
        lannoitteet[1].n = 20;
        lannoitteet[1].p = 10;
        lannoitteet[1].k = 10;
        lannoitteet[2].n = 10;
    }

    // Adds one spreading to the shared collection. kerta is the application's number, or -1 for
    // last autumn, and n, p and k are kilograms, not percentages.
    void levita(qint16 kerta, float n, float p, float k, qint16 seurVuodenEuN = 0, float kokonaisN = 0)
    {
        auto lanta = std::make_shared<clsLanta>();
        lanta->milleLevityskerralle = kerta;
        lanta->saantiN = n;
        lanta->saantiP = p;
        lanta->saantiK = k;
        lanta->seurVuodenEuN = seurVuodenEuN;
        lanta->saantiKokonaisN = kokonaisN;
        lannat.LisaaLanta(lanta);
    }

    LannoiteTaulukkoTyyppi lannoitteet;
    clsColLanta lannat;
    testing_support::RecordingPresenter boxes;
};

TEST_F(MarjalaskentaTest, ReductionsCoverEachApplicationAndMoveOnlyASpringPOrKShortfallWhenAsked)
{
    struct Tapaus {
        const char* nimi;
        int ravinne;
        std::array<QString, 3> tarve;
        float kg1 = 0;         // the compound at application 1
        float taydennysKg = 0; // the straight N as the supplementary fertiliser
        qint16 taydennykselle = 0;
        QString korjaus = "0";
        bool siirra = true;
        bool syyslanta = false; // last autumn's spreading of 10 kg P and K
        // The three applications joined by slashes. A minus is a reduction and a positive figure
        // is need moved there: 40 P less 25 leaves 15, so -25/15/0.
        QString odotettu;
    };
    // 124 kg at 10 % is 12.4 kg N, written as -12 at application 1 but as -13 at application 2,
    // where half a kilogram is added first. 250 kg of the compound holds 50 kg N, yet the
    // reduction stops at the need of 40.
    const Tapaus tapaukset[] = {
        {"spring P shortfall moves on", 1, {"40", "0", "0"}, 250, 0, 0, "0", true, false, "-25/15/0"},
        {"at most 20 P left at application 2", 1, {"40", "0", "0"}, 100, 0, 0, "0", true, false, "-10/20/0"},
        {"unmoved P", 1, {"40", "0", "0"}, 250, 0, 0, "0", false, false, "-25/0/0"},
        {"unmoved K", 2, {"80", "0", "0"}, 250, 0, 0, "0", false, false, "-25/0/0"},
        {"K moves on without the 20 kg cap", 2, {"80", "0", "0"}, 250, 0, 0, "0", true, false, "-25/55/0"},
        {"N is capped and never carried", 0, {"40", "30", "0"}, 250, 0, 0, "0", true, false, "-40/0/0"},
        {"supplementary N at application 2 rounds up", 0, {"0", "40", "0"}, 0, 124, 2, "0", true, false, "0/-13/0"},
        {"supplementary N at application 1 rounds half up",
         0,
         {"40", "0", "0"},
         0,
         124,
         1,
         "0",
         true,
         false,
         "-12/0/0"},
        {"12.6 kg at application 1", 0, {"40", "0", "0"}, 0, 126, 1, "0", true, false, "-13/0/0"},
        {"12.6 kg at application 2", 0, {"0", "40", "0"}, 0, 126, 2, "0", true, false, "0/-13/0"},
        {"a shortfall without a fertiliser stays", 1, {"40", "0", "0"}, 0, 0, 0, "0", true, false, "0/0/0"},
        {"last autumn's manure moves the shortfall", 1, {"40", "0", "0"}, 0, 0, 0, "0", true, true, "-10/20/0"},
        {"last year's N correction", 0, {"100", "0", "0"}, 0, 0, 0, "-10", true, false, "-10/0/0"},
        {"no P is left at application 3", 1, {"0", "0", "10"}, 0, 0, 0, "0", true, false, "0/0/-10"},
    };
    for (const Tapaus& t : tapaukset) {
        // The collection outlives a case, so one case's autumn spreading must not reach the next.
        lannat.PoistaKaikkiLannat();
        if (t.syyslanta)
            levita(-1, 0, 10, 10);
        Kierrospohja pohja{lannoitteet, lannat};
        if (t.kg1 > 0)
            pohja.paikat[0] = {1, t.kg1, true};
        if (t.taydennysKg > 0)
            pohja.paikat[3] = {2, t.taydennysKg, true};
        pohja.taydennysKerralle = t.taydennykselle;
        const Vahennysluvut luvut{t.tarve, t.korjaus, t.siirra};
        EXPECT_EQ(FRMLaskeRavinteenVahennykset(t.ravinne, luvut, pohja), t.odotettu) << t.nimi;
    }
}

TEST_F(MarjalaskentaTest, AidLimitsNeedACropAndBothTheSamplesNAndP)
{
    Rajaluvut r;
    r.kasviValittu = true;
    // N is the total 120 less 10. P is 25.6 + 5 = 30.6 with the fraction dropped, and K is 75 + 0
    // + 3, the blank counting as 0.
    r.n = NTarve{80, 40, 120};
    r.p = 25.6;
    r.tarveK = {"75", "0", " "};
    r.korjaus = {"-10", "5", "+3"};
    EXPECT_EQ(FRMLaskeTarveYhteensa(r), (std::array<QString, 3>{"110", "30", "78"}));

    // When one precondition is missing even K falls to 0, although its own figures are still
    // there.
    const std::array<QString, 3> nollat{"0", "0", "0"};
    Rajaluvut ilmanN = r;
    ilmanN.n.reset();
    EXPECT_EQ(FRMLaskeTarveYhteensa(ilmanN), nollat);
    Rajaluvut ilmanP = r;
    ilmanP.p.reset();
    EXPECT_EQ(FRMLaskeTarveYhteensa(ilmanP), nollat);
    Rajaluvut ilmanKasvia = r;
    ilmanKasvia.kasviValittu = false;
    EXPECT_EQ(FRMLaskeTarveYhteensa(ilmanKasvia), nollat);
}

TEST_F(MarjalaskentaTest, SupplyCountsTheTickedApplicationsTheSupplementaryManureAndTraceFertilisers)
{
    Kierrospohja pohja{lannoitteet, lannat};
    pohja.paikat[0] = {1, 250, true};
    // An unticked application's fertiliser does not count; the supplementary does.
    pohja.paikat[1] = {1, 500, false};
    pohja.paikat[3] = {2, 124, false};
    // This number, not the tick of slot 3, makes the supplementary count.
    pohja.taydennysKerralle = 1;
    LANNOITA::Hivenlannoitteet hivenet;
    hivenet.mdHiventenN = 1;
    hivenet.mdHiventenP = 0.25;
    hivenet.mdHiventenK = 2;
    // The minus marks a reduction, but the manure adds to the supply. N and P come from the aid
    // figures, 20 and 4, and K from the plain ones.
    const std::array<QString, 3> lblLanta{"-30", "-5", "-20"};
    const std::array<QString, 2> lblYmpLanta{"-20", "-4"};
    // Aid N 50 + 12.4 + 20 + 1, aid P 25 + 4 + 0.25, K 25 + 20 + 2.
    EXPECT_EQ(FRMLaskeRavinnesaanti(pohja, lblLanta, lblYmpLanta, &hivenet),
              (std::array<QString, 3>{"83", "29", "47"}));
    EXPECT_EQ(FRMLaskeRavinnesaanti(pohja, lblLanta, lblYmpLanta, nullptr), (std::array<QString, 3>{"82", "29", "45"}));
}

TEST_F(MarjalaskentaTest, CarryOverIsSupplyLessTheLimitAndNWhatTheSpreadingsLeave)
{
    const std::array<QString, 3> saanti{"83", "29", "47"};
    const std::array<QString, 3> rajat{"80", "30", "47"};
    // Without manure N is a bare 0 although 83 exceeds 80. P and K are supply less limit with a
    // sign: 29 - 30 = -1.
    EXPECT_EQ(LaskeMarjanSiirtyvat(saanti, rajat, lannat), (Marjasiirtyva{"0", "-1", "+0"}));
    levita(1, 40, 10, 30, -12);
    EXPECT_EQ(LaskeMarjanSiirtyvat(saanti, {"80", "18", "50"}, lannat), (Marjasiirtyva{"+12", "+11", "-3"}));
    levita(2, 0, 0, 0, 0);
    // Both spreadings now leave 0, and N still gets a sign, unlike the bare 0 without manure.
    lannat.HaeLanta(1)->seurVuodenEuN = 0;
    EXPECT_EQ(LaskeMarjanSiirtyvat(saanti, rajat, lannat).lblSeurVuodenN, "+0");
}

TEST_F(MarjalaskentaTest, HyvaksyAsksItsThreeQuestionsInOrderAndANoGoesOn)
{
    // Each figure just over its limit: the aid N supply, the manure's total N, next year's P.
    const Hyvaksyntaluvut yli{"82", "80", 171, "+11"};
    // Each box uses up one queued answer, and No means going on without correcting.
    boxes.answer(common::Answer::No);
    boxes.answer(common::Answer::No);
    boxes.answer(common::Answer::No);
    EXPECT_FALSE(TarkistaHyvaksyttavyys(yli));
    EXPECT_EQ(boxes.texts(), (QStringList{NSaantiYlittyy, LannanNYlittyy, RunsasFosfori}));
    EXPECT_EQ(boxes.texts()[1],
              "Karjanlannan kokonaistyppi ylittäälohkolla ylittää sallitun 170kg. Korjaatko lannoitusta.");
    // With no one there the plan is corrected, never taken.
    for (const common::Message& m : boxes.messages)
        EXPECT_EQ(m.unattended, common::Answer::Yes);

    // A Yes stops at once.
    boxes.messages.clear();
    boxes.answer(common::Answer::No);
    boxes.answer(common::Answer::Yes);
    EXPECT_TRUE(TarkistaHyvaksyttavyys(yli));
    EXPECT_EQ(boxes.texts().size(), 2);

    // At the limits nothing is asked.
    boxes.messages.clear();
    // 81 against 80 still passes, so the first question tolerates one kilogram over the limit.
    EXPECT_FALSE(TarkistaHyvaksyttavyys({"81", "80", 170, "+10"}));
    EXPECT_TRUE(boxes.texts().isEmpty());
}

} // namespace
