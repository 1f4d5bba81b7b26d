/*
 * Drives the grass fertiliser form model through its public calls and compares the texts, options,
 * messages and stored record that come out. The fixture fills the name lists, one parcel, its
 * samples and the fertiliser catalogue in the shared state, and only then resets the model. A test
 * then chooses a crop, which sets the options and the needs, changes options or amounts, and
 * collects the form into the state's grass record with OK. Message boxes are recorded by the base
 * fixture, so a test clears them before the step it examines and sets an answer before a step that
 * asks. The later fixtures fill the form from a stored record and collect it back, or look up an
 * establishment year in a plan database.
 */
#include "crops/NurmiMalli.h"
#include "Kasvilomakeaineisto.h"
#include "Kasvivalikot.h"
#include "fertilisers/LANNOITA.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tila.h"
#include "shell/Nimiluettelot.h"
#include "support/GlobalStateFixture.h"
#include "support/Levitys.h"

#include <gtest/gtest.h>

namespace {

using crops_tests::lannoite;
using crops_tests::Monivuotinen;
using crops_tests::nayte;

using common::Answer;
using testing_support::levitys;

// These are positions in the crop list as ValitseKasvi takes them. The collect writes the same
// number to KasviList, so reordering the list would change both what these tests choose and what a
// stored plan means.
const qint16 Raiheina = 4;
const qint16 Vihantavilja = 6;
const qint16 Suojakasvina = 8;

// The first index of tarve is the application row and the second the nutrient: 0 is N, 1 is P, 2
// is K. All three rows are read whether or not the form has them in use, so a result of 100, 100,
// 35 does not mean three applications.
QStringList nTarve(const NurmiMalli& m)
{
    return {m.tarve(0, 0), m.tarve(1, 0), m.tarve(2, 0)};
}

// A clay parcel in the south with two samples, "Tyydyttävä" on clay and "Hyvä"
// in P on coarse soil, and a catalogue of two fertilisers.
class NurmiMalliTest : public testing_support::GlobalStateFixture {
protected:
    // The model is a member and therefore already constructed when this body runs, before the
    // lists and the parcel are filled. The reset has to come last so that it reads the finished
    // state.
    NurmiMalliTest()
    {
        shell::TaytaNimiluettelot(state());
        shell::AsetaTaulukot(state());
        LohkoTietue& lohko = state().LohkoTietue;
        lohko.keyLohko = 7;
        // The blanks after the name and the parcel number are deliberate: the caption expected
        // after a reset has neither of them.
        lohko.Lohko = "Niitty  ";
        lohko.kasvuLohTunnus = "3 ";
        lohko.Pala = 4.25f;
        lohko.Maalaji = "HsS, hiesusavi";
        LannoiteTaulukkoTyyppi& t = state().LannoiteTaulukko;
        // Entry 0 is left unfilled because index 0 in a plan stands for no fertiliser. The two
        // real products are therefore 1 and 2, the numbers the stored plans further down refer to.
        t.resize(3);
        lannoite(t[1], "Y-lannos", "20-3-9", 20, 3, 9);
        lannoite(t[2], "Oulunsalpietari", "27-0-0", 27, 0, 0);
        nayte("HsS, hiesusavi", "Tyydyttävä", "Tyydyttävä");
        nayte("Kivikko", "Hyvä", "Välttävä");
        malli.Nollaa(0);
    }

    // Adds one spreading for the application kerralle, counted from 1, while the grid rows of the
    // model count from 0. It only changes the shared manure collection; nothing in the model is
    // called here.
    void levita(qint16 kerralle)
    {
        clsColLanta::Lanta l = levitys({});
        l->milleLevityskerralle = kerralle;
        state().colLohkonLannat.LisaaLanta(l);
    }

    NurmiMalli malli;
};

// --- Reset ------------------------------------------------------------------------------------

TEST_F(NurmiMalliTest, TheFirstResetClearsTheGridAndLeavesTheFormReadyForACrop)
{
    EXPECT_EQ(malli.otsikko(), "Nurmet (Niitty, 3: 4,25 ha. )");
    EXPECT_EQ(malli.kasvi(), "-");
    // An empty grid cell holds one blank, not an empty string and not "0", so a comparison with ""
    // would fail.
    EXPECT_EQ(nTarve(malli), (QStringList{" ", " ", " "}));
    EXPECT_EQ(malli.vahennys(1, 2), " ");
    EXPECT_EQ(malli.maara(2, 1), " ");
    // The production form has no selection after a reset (-1), while the cuts and the age fall
    // back to their first choice, 0.
    EXPECT_EQ(malli.optTuotantomuoto(), -1);
    EXPECT_EQ(malli.optKorjuukerrat(), 0);
    EXPECT_EQ(malli.optIka(), 0);
    EXPECT_FALSE(malli.mbValintojaAsetetaan());
    EXPECT_EQ(malli.rivit().maarat, (std::array<bool, 3>{true, true, true}));
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(malli.kierroksenLannoiteNakyy(k));
        EXPECT_EQ(malli.kierroksenLannoiteteksti(k), " -");
    }
    EXPECT_EQ(malli.lblLantaselite(), "-");
    EXPECT_EQ(malli.lblTaydennysKerta(), "-");
    EXPECT_EQ(malli.poikkeuksenOtsikko(), " Salli  lannan P-poikkeus");
    EXPECT_FALSE(malli.poikkeusKaytettavissa());
    EXPECT_FALSE(malli.monivuotinenKaytossa());
    EXPECT_EQ(malli.Tag(), "");
}

// The perennial box of a form reset for a new plan follows the farm's manure-P
// flag alone; once a crop is chosen it needs the crop too.
TEST_F(NurmiMalliTest, AResetOffersThePerennialBoxExactlyWhenTheFarmMayUseTheManurePExceptions)
{
    for (const bool tila : {false, true}) {
        SCOPED_TRACE(tila);
        // Set before the reset, because the reset is what first turns the flag into the state of
        // the box.
        malli.mbTilallaLannan15KgP = tila;
        malli.Nollaa(0);
        EXPECT_FALSE(malli.chkKasviOnMonivuotinen());
        EXPECT_EQ(malli.monivuotinenKaytossa(), tila);
        malli.ValitseKasvi(Monivuotinen);
        EXPECT_EQ(malli.monivuotinenKaytossa(), tila);
        // Index 0 of the crop list is no crop, and then the box is off even when the farm's flag
        // is true.
        malli.ValitseKasvi(0);
        EXPECT_FALSE(malli.monivuotinenKaytossa());
    }
}

TEST_F(NurmiMalliTest, AResetZeroesTheFieldBalanceWithoutWorkingOutTheLastPlansCrop)
{
    malli.ValitseKasvi(Monivuotinen);
    // The next parcel has a high sample: working the last plan's crop out on it
    // would give the notice of a new plan.
    state().colLohkonNaytteet = {};
    nayte("Kivikko", "Arv. korkea", "Hyvä");
    nayte("HsS, hiesusavi", "Hyvä", "Hyvä");
    // The value -1 arms the notice of a high sample. Without it the empty message list expected
    // below would prove nothing, since the notice would not come in any case.
    malli.mbUudenLohkonPvaroitus = -1;
    boxes.messages.clear();
    state().LohkoTietue.kasvuLohTunnus = "4";
    // The argument of the reset becomes the region, which miAlue shows below.
    malli.Nollaa(1);
    EXPECT_EQ(boxes.texts(), QStringList{});
    // The order is N, aid N, P, aid P. A reset gives four zeros, not blanks.
    EXPECT_EQ(malli.peltotase(), (std::array<QString, 4>{"0", "0", "0", "0"}));
    EXPECT_EQ(malli.kasvi(), "-");
    EXPECT_EQ(nTarve(malli), (QStringList{" ", " ", " "}));
    EXPECT_EQ(malli.miAlue(), 1);
    EXPECT_EQ(malli.otsikko(), "Nurmet (Niitty, 4: 4,25 ha. )");
}

// The grass form has only the aid pair of the field balance: "Hae" fills that
// pair and the grid's sums take it in.
TEST_F(NurmiMalliTest, TheFieldBalanceFetchedFillsOnlyTheAidPair)
{
    testing_support::TestFolder kansio;
    const QString plan = kansio.copyTemplate();
    ASSERT_TRUE(basTIEDOSTOT::TallennaTilatiedot(plan, "Koivula", "123", 1, 1, "2011"));
    malli.ValitseKasvi(Monivuotinen);
    // Taken before the fetch so that the check at the end measures only the change the balance
    // makes, whatever the crop's own need is.
    const QString ennen = malli.lblEuTarveYht()[0];
    // The callback stands in for the source of the balance: it hands back N -10 and P -2 through
    // its references and returns true. These land in the second and fourth figure, and the first
    // and third stay "0".
    malli.HaePeltotase(plan, [](const QString&, const QString&, const QString&, double& n, double& p) {
        n = -10;
        p = -2;
        return true;
    });
    EXPECT_EQ(malli.peltotase(), (std::array<QString, 4>{"0", "-10", "0", "-2"}));
    EXPECT_EQ(common::Val(malli.lblEuTarveYht()[0]), common::Val(ennen) - 10);
}

// --- Crop and options ---------------------------------------------------------------------------

TEST_F(NurmiMalliTest, ACropGivesSilageTwoCutsAndAFirstYearStandWithTheNeedsOfEverySample)
{
    malli.mbTilallaLannan15KgP = true;
    malli.ValitseKasvi(Monivuotinen);
    EXPECT_EQ(malli.kasvi(), "Monivuotinen nurmi");
    EXPECT_EQ(malli.optTuotantomuoto(), 0);
    // The cut option counts from 0, so 1 means two cuts and 2 means three. The number of rows in
    // use follows it: two cuts give the rows true, true, false.
    EXPECT_EQ(malli.optKorjuukerrat(), 1);
    EXPECT_EQ(malli.optIka(), 0);
    EXPECT_FALSE(malli.mbValintojaAsetetaan());
    EXPECT_TRUE(malli.monivuotinenKaytossa());
    // Clay and coarse soil each by their own group: N 100/100/35, P 12/0, K 35/50.
    EXPECT_EQ(nTarve(malli), (QStringList{"100", "100", "35"}));
    EXPECT_EQ(malli.tarve(0, 1), "12");
    EXPECT_EQ(malli.tarve(1, 1), "0");
    EXPECT_EQ(malli.tarve(0, 2), "35");
    EXPECT_EQ(malli.tarve(1, 2), "50");
    // The third row is off with two cuts although its N need of 35 was worked out above. Needs are
    // held for rows that are not in use.
    EXPECT_EQ(malli.rivit().maarat, (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(malli.valinnat().korjuukerrat, (std::array<bool, 3>{true, true, true}));
    // A "Hyvä" sample without the perennial box allows the 15 kg exception only under 15 kg.
    EXPECT_TRUE(malli.poikkeus().lannan15kgP);
    EXPECT_TRUE(malli.chkSalli15kgLannanP());
    EXPECT_EQ(malli.poikkeuksenOtsikko(), "Salli 15kg lannan P");
    EXPECT_EQ(boxes.texts(), QStringList{});

    // Two cuts already selected: the crop's default still sets the rows, which
    // the autumn box had made three, and the stand is "1 v." again.
    malli.AsetaPerustaminen(1, true);
    // Moves the age away from its default so that the return to 0 after the next crop shows a real
    // change.
    malli.ValitseIka(1);
    EXPECT_EQ(malli.rivit().maarat, (std::array<bool, 3>{true, true, true}));
    malli.ValitseKasvi(Raiheina);
    EXPECT_FALSE(malli.chkPerustaminen(1));
    EXPECT_EQ(malli.optKorjuukerrat(), 1);
    EXPECT_EQ(malli.optIka(), 0);
    EXPECT_EQ(malli.rivit().maarat, (std::array<bool, 3>{true, true, false}));
}

// When the rules give no need because a sample lacks its P or K class, the
// warning says so instead of asking for another soil or region.
TEST_F(NurmiMalliTest, ASampleWithoutItsClassesIsToldAsTheCause)
{
    // The fixture's two samples have classes and would give a need, so they go first and the
    // sample without a P class stands alone.
    state().colLohkonNaytteet.PoistaKaikkiNaytteet();
    nayte("HsS, hiesusavi", "", "Hyvä");
    malli.Nollaa(0);
    boxes.messages.clear();
    malli.ValitseKasvi(Monivuotinen);
    EXPECT_EQ(boxes.texts(), QStringList{NurmiMalli::EiLuokkia});
    EXPECT_EQ(malli.kasvi(), "-");
}

// A combination without a rule is found when the cuts change, not when the crop is chosen. The
// model then warns, drops the crop and clears the options and the grid, and keeps its guard flag
// up so that later option changes do not start a calculation.
TEST_F(NurmiMalliTest, ACropWithoutARuleForTheCutsWarnsAndGoesBackToNoCrop)
{
    // Green fodder has a rule for one cut only.
    malli.ValitseKasvi(Vihantavilja);
    EXPECT_EQ(malli.optKorjuukerrat(), 0);
    EXPECT_EQ(boxes.texts(), QStringList{});
    // Option 1 is two cuts, one more than the rule for this crop covers.
    malli.ValitseKorjuukerrat(1);
    EXPECT_EQ(boxes.texts(), QStringList{NurmiMalli::EiSuositusta});
    EXPECT_EQ(malli.kasvi(), "-");
    // The flag stays true here, while a plain reset leaves it false. It goes with the absence of
    // messages when the age and the region are changed below.
    EXPECT_TRUE(malli.mbValintojaAsetetaan());
    EXPECT_EQ(malli.optTuotantomuoto(), -1);
    EXPECT_EQ(malli.optKorjuukerrat(), 0);
    EXPECT_EQ(nTarve(malli), (QStringList{" ", " ", " "}));
    EXPECT_EQ(malli.rivit().maarat, (std::array<bool, 3>{true, true, true}));
    EXPECT_FALSE(malli.kierroksenLannoiteNakyy(0));
    EXPECT_EQ(malli.valinnat(), crops::nurmet::NurmenValinnat{});
    // Nothing recalculates while no crop is chosen.
    boxes.messages.clear();
    malli.ValitseIka(1);
    malli.ValitseAlue(2);
    EXPECT_EQ(boxes.texts(), QStringList{});
}

// Going down to one cut drops the spreadings of applications 2 and 3 without a question. Only what
// then remains at application 1 is asked about, where Yes removes it and No keeps it. With
// spreadings at 1, 2 and 3, No leaves one and Yes none; with 2, 3 and 3 nothing remains, so no
// question comes.
TEST_F(NurmiMalliTest, FewerCutsRemoveTheLaterSpreadingsBeforeAskingAboutTheRest)
{
    struct Tapaus {
        const char* nimi;
        QList<qint16> kerrat;
        // No value means that no question is expected, and then no answer is set either.
        std::optional<Answer> vastaus;
        int jaljella;
    };
    const Tapaus tapaukset[] = {
        {"the first cut's spreading kept", {1, 2, 3}, Answer::No, 1},
        {"every spreading removed", {1, 2, 3}, Answer::Yes, 0},
        {"nothing left to ask about", {2, 3, 3}, std::nullopt, 0},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        malli.Nollaa(0);
        malli.ValitseKasvi(Monivuotinen);
        // Three cuts first, so that the spreadings at applications 2 and 3 have a row to belong to
        // before the cuts are reduced.
        malli.ValitseKorjuukerrat(2);
        for (const qint16 kerta : t.kerrat)
            levita(kerta);
        boxes.messages.clear();
        if (t.vastaus)
            boxes.answer(*t.vastaus);
        malli.ValitseKorjuukerrat(0);
        EXPECT_EQ(boxes.texts(), t.vastaus ? QStringList{NurmiMalli::LantaKysymys} : QStringList{});
        // With no one to answer, the question counts as No, which keeps the manure instead of
        // deleting it.
        for (const common::Message& m : boxes.messages)
            EXPECT_EQ(m.unattended, Answer::No);
        const clsColLanta& lannat = state().colLohkonLannat;
        EXPECT_EQ(lannat.LevityskertojenLkm(), t.jaljella);
        // The count for application 1 equals the total above, which shows that no spreading is
        // left at a later application.
        EXPECT_EQ(lannat.LevityskertojenLkm(1), t.jaljella);
        EXPECT_EQ(malli.lblLantaselite(), t.jaljella ? lannat.LannanCaption() : QString("-"));
        EXPECT_EQ(malli.rivit().maarat, (std::array<bool, 3>{true, false, false}));
        EXPECT_EQ(nTarve(malli), (QStringList{"100", "100", "35"}));
    }
}

// A re-establishment box is accepted only while there is room for one more application, and three
// is the limit. Box 1 with one cut gives two rows and with two cuts three rows; with three cuts it
// is refused. Box 0 is already refused at two cuts, with its own message. Under reduced
// fertilisation both boxes are refused even with one cut. A refusal leaves the box unticked and
// the rows as they were.
TEST_F(NurmiMalliTest, AReEstablishmentBoxAddsAnApplicationWhereOneIsLeft)
{
    const QString Kolme = "Ruutua ei voida valita, koska lannoituskertoja on jo kolme. Vähennä korjuukertoja.";
    const QString Kaksi = "Ruutua ei voida valita, koska lannoituskertoja on kaksi. Vähennä korjuukertoja.";
    const QString Vahennetty = "Ymp. tuen ohjeiden epäselvyyden vuoksi tätä ruutua ei voida valita käytettäessä "
                               "vähennettyä lannoitusta.";
    struct Tapaus {
        qint16 korjuukerrat;
        // Box 1 is the autumn one, stored as iPerustaminenSyksylla; box 0 is the other of the
        // pair.
        int ruutu;
        bool vahennetty;
        QStringList viestit;
        bool valittu;
        std::array<bool, 3> rivit;
    };
    const Tapaus tapaukset[] = {
        {0, 1, false, {}, true, {true, true, false}},
        {1, 1, false, {}, true, {true, true, true}},
        {1, 0, false, {Kaksi}, false, {true, true, false}},
        {2, 0, false, {Kolme}, false, {true, true, true}},
        {2, 1, false, {Kolme}, false, {true, true, true}},
        {0, 0, true, {Vahennetty}, false, {true, false, false}},
        {0, 1, true, {Vahennetty}, false, {true, false, false}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << t.korjuukerrat << " " << t.ruutu << " " << t.vahennetty);
        malli.Nollaa(0);
        malli.mbKaytaVahennettyaLannoitusta = t.vahennetty;
        malli.ValitseKasvi(Monivuotinen);
        malli.ValitseKorjuukerrat(t.korjuukerrat);
        boxes.messages.clear();
        malli.AsetaPerustaminen(t.ruutu, true);
        EXPECT_EQ(boxes.texts(), t.viestit);
        EXPECT_EQ(malli.chkPerustaminen(t.ruutu), t.valittu);
        // The pair has the indexes 0 and 1, so 1 - ruutu is the box that was not touched.
        EXPECT_FALSE(malli.chkPerustaminen(1 - t.ruutu));
        EXPECT_EQ(malli.rivit().maarat, t.rivit);
    }

    // The boxes exclude each other, and a ticked box takes the third cut away
    // the next time the options are set.
    malli.mbKaytaVahennettyaLannoitusta = false;
    malli.Nollaa(0);
    malli.ValitseKasvi(Monivuotinen);
    malli.ValitseKorjuukerrat(0);
    malli.AsetaPerustaminen(0, true);
    malli.AsetaPerustaminen(1, true);
    EXPECT_FALSE(malli.chkPerustaminen(0));
    EXPECT_TRUE(malli.chkPerustaminen(1));
    EXPECT_TRUE(malli.valinnat().korjuukerrat[2]);
    malli.AsetaNurmenValinnat();
    EXPECT_FALSE(malli.valinnat().korjuukerrat[2]);
    // Hay never has three cuts.
    malli.ValitseTuotantomuoto(2);
    // The change to hay also unticks the box. The third cut that is still unavailable below is
    // therefore due to hay and not to the box.
    EXPECT_FALSE(malli.chkPerustaminen(1));
    EXPECT_FALSE(malli.valinnat().korjuukerrat[2]);
}

TEST_F(NurmiMalliTest, TheNoticeOfAHighSampleShowsOnceForANewPlan)
{
    // This comes on top of the fixture's two samples. One high sample among three is enough to
    // bring the P need of the first row from 12 to 0.
    nayte("Kivikko", "Arv. korkea", "Hyvä");
    malli.mbUudenLohkonPvaroitus = -1;
    malli.ValitseKasvi(Monivuotinen);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.texts()[0].startsWith("Yhden korkean näytteen vuoksi P-tarve on 0kg. Voit halutessasi"));
    EXPECT_EQ(malli.tarve(0, 1), "0");
    EXPECT_EQ(malli.tarve(1, 1), "0");
    malli.ValitseIka(1);
    // The age change recalculates with the same high sample, but the notice has been given and the
    // count stays at one.
    EXPECT_EQ(boxes.messages.size(), 1);
}

// The seed dialog starts empty each time, and the label puts two blanks before
// the second seed; without a crop only the message and the crop list.
TEST_F(NurmiMalliTest, TheSeedDialogStartsEmptyAndTheLabelSpacesTheSecondSeed)
{
    // Collects the preset handed to each dialog call, so its length tells how often the dialog
    // opened and its entries whether it opened empty.
    QList<const SiemenTietue*> esiasetukset;
    const auto dialogi = [&esiasetukset](const QString&, float, const QString&, SiemenTietue& siemen,
                                         const SiemenTietue* esiasetus) {
        esiasetukset << esiasetus;
        siemen.lajike0 = "Timotei";
        siemen.kgHa0 = 20;
        siemen.lajike1 = "Nata ";
        siemen.kgHa1 = 5;
        return true;
    };
    malli.ValitseSiemen(true, dialogi);
    EXPECT_EQ(boxes.texts(), QStringList{Siemenkohta::ValitseKasvi});
    EXPECT_FALSE(malli.chkSiemen());
    // The form is pointed to the crop list, and the dialog is not opened at all.
    EXPECT_EQ(malli.otaKohde(), KasvilomakeMalli::Kohde::Kasvi);
    EXPECT_TRUE(esiasetukset.isEmpty());

    malli.ValitseKasvi(Monivuotinen);
    malli.ValitseSiemen(true, dialogi);
    malli.ValitseSiemen(false, dialogi);
    malli.ValitseSiemen(true, dialogi);
    // Three calls give only two dialogs, since unticking opens none. The second is given no preset
    // either, although a seed had been chosen before it.
    EXPECT_EQ(esiasetukset, (QList<const SiemenTietue*>{nullptr, nullptr}));
    EXPECT_TRUE(malli.chkSiemen());
    EXPECT_TRUE(malli.lblSiemen().contains("  Nata")) << malli.lblSiemen().toStdString();
}

TEST_F(NurmiMalliTest, TheQuestionMarksExplainTheSamplesOfTheCutsInUse)
{
    malli.PerusteleTarve(0);
    EXPECT_EQ(boxes.texts(), QStringList{NurmiMalli::EiKasvia});
    malli.ValitseKasvi(Suojakasvina);
    EXPECT_EQ(malli.optKorjuukerrat(), 0);
    boxes.messages.clear();
    // The argument is the question mark, not a nutrient index of the grid: 0 explains P and 1
    // explains K.
    malli.PerusteleTarve(0);
    malli.PerusteleTarve(1);
    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_TRUE(boxes.texts()[0].startsWith("Näytteitä yhteensä  2 kpl.\n1. Tyydyttävä: P1 = "))
        << boxes.texts()[0].toStdString();
    EXPECT_TRUE(boxes.texts()[0].contains("\nKeskiarvo: P1=")) << boxes.texts()[0].toStdString();
    EXPECT_TRUE(boxes.texts()[1].startsWith("Näytteitä yhteensä  2 kpl.\n1. Tyydyttävä: K1 = "))
        << boxes.texts()[1].toStdString();
    // This crop starts with one cut, so the K explanation must stop at K1.
    EXPECT_FALSE(boxes.texts()[1].contains("K2")) << boxes.texts()[1].toStdString();
}

// --- Carried-over nutrients, collect and fill ----------------------------------------------------

TEST_F(NurmiMalliTest, TheCarriedOverNutrientsShowTheAidFiguresAndKeepTheAgronomicOnes)
{
    struct Tapaus {
        qint16 n, ympN, p, ympP, k;
        bool kNolla;
        std::array<QString, 3> korjaus;
        std::array<QString, 2> tag;
    };
    const Tapaus tapaukset[] = {
        {12, 0, 0, 0, 0, false, {"+0", "+0", "+0"}, {"+12", "+0"}},
        {0, -5, 3, 4, 0, false, {"-5", "+4", "+0"}, {"+0", "+3"}},
        {0, 0, 0, 0, 20, false, {"+0", "+0", "+20"}, {"+0", "+0"}},
        {0, 0, 0, 0, 20, true, {"+0", "+0", "+0"}, {"+0", "+0"}},
    };
    for (const Tapaus& t : tapaukset) {
        // Has to precede the carry-over, which decides by this setting whether K is shown as it is
        // or as "+0".
        malli.AsetaKNolla(t.kNolla);
        LohkoTietue lohko;
        lohko.edVuodenN = t.n;
        lohko.edVuodenYmpN = t.ympN;
        lohko.edVuodenP = t.p;
        lohko.edVuodenYmpP = t.ympP;
        lohko.edVuodenK = t.k;
        malli.AsetaEdVuodenRavinteet(lohko);
        EXPECT_EQ(malli.luvut().txtEdVuodenKorjaus, t.korjaus);
        EXPECT_EQ(malli.edVuodenTag(), t.tag);
        EXPECT_EQ(malli.luvut().txtEdVuodenEuKorjaus, (std::array<QString, 2>{t.korjaus[0], t.korjaus[1]}));
        // The transferred K is remembered as 20 even when the box shows "+0".
        EXPECT_EQ(malli.miSiirtynytK, t.k);
    }
}

TEST_F(NurmiMalliTest, TheCollectStoresWhatTheFormShowsAndTheAgronomicCarryOver)
{
    LohkoTietue lohko;
    lohko.edVuodenN = 12;
    lohko.edVuodenYmpN = 5;
    malli.AsetaEdVuodenRavinteet(lohko);
    malli.ValitseKasvi(Suojakasvina);
    // A leading blank and a fifth digit. The record ends up with "2009", so the blank is dropped
    // and the rest cut to four characters.
    malli.MuutaPerustamisvuosi(" 20091");
    // All three spreadings go to application 1, the only one this one-cut crop has in use. They
    // are counted in lannanKaytto and described in the memo.
    levita(1);
    levita(1);
    levita(1);
    malli.TeeLannanLisaystoimet();
    // The row in use needs a number in each box, since a box without one would stop the collect
    // before the fertiliser question.
    for (int i = 0; i < 3; ++i)
        malli.MuutaMaara(0, i, "10");
    // One application left without a fertiliser: accepted as none.
    boxes.answer(Answer::Yes);
    ASSERT_TRUE(malli.OK());
    EXPECT_EQ(boxes.texts()[0],
              "Kaikille levityskerroille ei ole valittu lannoitetta. Jätetetäänkö lannoitte valitsematta?");
    // Yes takes the plan: with no one there the form stays open instead.
    EXPECT_EQ(boxes.messages[0].unattended, Answer::No);
    const NurmiTietue& n = state().NurmiTietue;
    EXPECT_EQ(n.KasviList, Suojakasvina);
    EXPECT_EQ(n.txtKasvilaji, "Vihantavilja suojakasvina");
    EXPECT_EQ(n.sPerustVuosi, "2009");
    // The collect separates the pair again: 12 comes from the tag and 5 from the visible box.
    EXPECT_EQ(n.txtEdVuodenKorjausN, 12);
    EXPECT_EQ(n.txtEdVuodenEuKorjausN, 5);
    EXPECT_EQ(n.lan1ruutu, 1);
    EXPECT_EQ(n.lan1Nimi, "Ei väkilannoitetta");
    // The hidden second application had nothing to give when the crop was
    // chosen, so the recalculation left its box ticked without a fertiliser.
    EXPECT_EQ(n.lan2Ruutu, 1);
    EXPECT_EQ(n.lan2Nimi, "Ei väkilannoitetta");
    EXPECT_EQ(n.lannanKaytto, 3);
    EXPECT_TRUE(n.lblLanta.endsWith("+muistilappu")) << n.lblLanta.toStdString();
    EXPECT_TRUE(n.txtMuistilappu.startsWith("Naudan lietelanta 30 m3/ha")) << n.txtMuistilappu.toStdString();
    EXPECT_TRUE(n.txtMuistilappu.endsWith(QChar(0xBB))) << n.txtMuistilappu.toStdString();
    EXPECT_EQ(n.tarveN1, 110);
    EXPECT_EQ(n.korjuukerrat, 0);
}

TEST_F(NurmiMalliTest, ABoxWithoutANumberKeepsTheFormOpenAndNamesTheBox)
{
    malli.ValitseKasvi(Monivuotinen);
    // The crop starts with two cuts, so two rows need numbers. The third is left blank on purpose.
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; i < 3; ++i)
            malli.MuutaMaara(k, i, "20");
    }
    // Row 1 and nutrient 2 are the second application's K, which the message names as "2. kerta
    // K".
    malli.MuutaMaara(1, 2, "abc");
    EXPECT_FALSE(malli.OK());
    EXPECT_EQ(
        boxes.texts(),
        QStringList{"Kentässä \"Annettava lannoitteissa 2. kerta K\" ei ole lukua. Korjaa arvo ennen hyväksymistä."});
    EXPECT_EQ(malli.otaVirheellinen(), NurmiMalli::Lukukentta::Kerta2K);
    // The acceptance mark stays 0, so a caller can tell that the plan was not taken.
    EXPECT_EQ(state().LomakeHyvaksytty, 0);
    // The hidden third row's blank boxes are not asked about.
    malli.MuutaMaara(1, 2, "50");
    boxes.messages.clear();
    // The amounts are now valid, but no fertiliser has been chosen, so the collect still asks and
    // Yes lets it through.
    boxes.answer(Answer::Yes);
    EXPECT_TRUE(malli.OK());
    EXPECT_EQ(state().NurmiTietue.kali2, 50);
    EXPECT_EQ(state().NurmiTietue.kali3, 0);
}

// Supplies a complete stored plan and a round trip over it: fill the form, collect it at once,
// compare the whole record. A field that the fill or the collect loses or rounds shows up as a
// difference, so a new field in the record needs a value here to be covered.
class NurmiMalliTaytaTest : public NurmiMalliTest {
protected:
    // A stored plan as this program writes it: the manure and the corrections
    // follow the aid figures.
    NurmiTietue suunnitelma()
    {
        NurmiTietue n;
        n.keyNurmi = 3;
        n.fKeyLohko = 7;
        n.mikaVuosi = "TAMA ";
        // Built from the catalogue in the state, because the collect must arrive at the same
        // string for the records to be equal.
        n.sallitutLan = LANNOITA::MuodostaLannoitevalintajono(state().LannoiteTaulukko);
        n.dPeltotaseN = 12.5;
        n.dPeltotaseP = -3;
        n.iNTarkennuksenTyyppi = 1;
        n.iNtarkennusKg = 10;
        n.iEuNtarkennusKg = 10;
        n.alue = 1;
        n.maalajiryhma = 2;
        n.KasviList = Monivuotinen;
        n.txtKasvilaji = "Monivuotinen nurmi";
        n.optTuotantomuoto = 1;
        n.korjuukerrat = 2;
        n.optIka = 1;
        n.sPerustVuosi = "2009";
        n.chkYmpN = 1;
        n.chkKorjausYmpMukaan = 1;
        n.lantaN = n.lantaEuN = 20;
        n.lantaP = n.lantaEuP = 4;
        n.lantaK = 30;
        n.tarveN1 = 100, n.tarveN2 = 90, n.tarveN3 = 40;
        n.tarveP1 = 12, n.tarveK1 = 35, n.tarveK2 = 45, n.tarveK3 = 45;
        n.vahenN1 = -20, n.vahenN3 = -5, n.vahenP1 = -4, n.vahenK1 = -30;
        // The amounts are the need less the reduction: P 12 - 4 = 8, K 35 - 30 = 5, third N 40 - 5
        // = 35. The first N is 81 and not 100 - 20 = 80; that is the extra kilogram mentioned
        // below.
        n.typpi1 = 81, n.typpi2 = 90, n.typpi3 = 35, n.fosfori1 = 8, n.kali1 = 5, n.kali2 = 45, n.kali3 = 45;
        n.lan1Ind = 1, n.lan1Kg = 400, n.lan1ruutu = 1, n.lan1Nimi = "Y-lannos  20-3-9";
        // Ticked with index 0 is a valid stored state: the user accepted the application without a
        // fertiliser, and the name field holds the text for that.
        n.lan2Ind = 0, n.lan2Kg = 0, n.lan2Ruutu = 1, n.lan2Nimi = NurmiMalli::EiLannoitetta;
        n.lan3Ind = 2, n.lan3Kg = 150.5f, n.lan3ruutu = 1, n.lan3Nimi = "Oulunsalpietari  27-0-0";
        n.lan4Ind = 2, n.lan4Kg = 50, n.lan4ruutu = 1, n.lan4Nimi = "Oulunsalpietari  27-0-0", n.lan4Kerralle = 2;
        n.txtSeurVuodenN = -7, n.txtSeurVuodenP = -5, n.txtSeurVuodenK = 10;
        n.lblSeurVuodenEuN = -7, n.lblSeurVuodenEuP = -5;
        n.txtEdVuodenKorjausN = 12, n.txtEdVuodenKorjausP = 2, n.txtEdVuodenKorjausK = -10;
        n.txtEdVuodenEuKorjausN = 8, n.txtEdVuodenEuKorjausP = 1;
        n.lblSaantiYhtN = 240, n.lblSaantiYhtP = 16, n.lblSaantiYhtK = 66;
        n.saantiLanN = 220, n.saantiLanP = 12, n.saantiLanK = 36;
        // A kilogram over the aid N need lights no lamp and asks nothing.
        n.lblEuSaantiYhtN = 231, n.lblEuSaantiYhtP = 16;
        n.lblTarveYhtN = 230, n.lblTarveYhtP = 12, n.lblTarveYhtK = 125, n.lblEuTarveYhtN = 230, n.lblEuTarveYhtP = 13;
        n.txtMuistilappu = "Niitetään aikaisin";
        n.txtEuSeliteN = "N-selite";
        n.txtEuSeliteP = "P-selite";
        n.sKasvinsuojelu = "Kasvinsuojelu";
        n.chkHivenet = 0;
        n.BLanNimi = "Boori";
        n.BLanKg = 2;
        // The box was ticked although the samples allow no exception now.
        n.bRuutuLannanP = true;
        n.bLannan20kgP = true;
        n.iNurmiOnMonivuotinen = 1;
        return n;
    }

    // Only for plans that open without messages and are accepted without a question. A failed
    // ASSERT in here leaves this function alone, so the caller's own checks still run after it.
    void taytaJaKeraa(const NurmiTietue& n)
    {
        state().NurmiTietue = n;
        malli.Tayta();
        EXPECT_EQ(boxes.texts(), QStringList{});
        ASSERT_TRUE(malli.OK());
        // The collect writes the explanations anew.
        NurmiTietue odotettu = n;
        // Taken from the result so that the comparison of whole records covers the other fields.
        // The check on the start of the text shows that it was really replaced and is not the
        // stored "N-selite".
        odotettu.txtEuSeliteN = state().NurmiTietue.txtEuSeliteN;
        odotettu.txtEuSeliteP = state().NurmiTietue.txtEuSeliteP;
        EXPECT_TRUE(odotettu.txtEuSeliteN.startsWith("Typpi. "));
        EXPECT_EQ(state().NurmiTietue, odotettu);
    }
};

TEST_F(NurmiMalliTaytaTest, AThreeCutPlanIsFilledAsStoredAndCollectedBack)
{
    const NurmiTietue n = suunnitelma();
    state().NurmiTietue = n;
    malli.Tayta();
    // Unlike the caption of a reset, the caption of a filled plan has no parcel number before the
    // area.
    EXPECT_EQ(malli.otsikko(), "Nurmet (Niitty, 4,25 ha. )");
    EXPECT_EQ(malli.kasvi(), "Monivuotinen nurmi");
    EXPECT_EQ(malli.optTuotantomuoto(), 1);
    EXPECT_EQ(malli.optKorjuukerrat(), 2);
    EXPECT_EQ(malli.optIka(), 1);
    EXPECT_EQ(malli.rivit().maarat, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(nTarve(malli), (QStringList{"100", "90", "40"}));
    EXPECT_EQ(malli.vahennys(0, 0), "-20");
    // A reduction of zero is shown with its minus sign, as "-0".
    EXPECT_EQ(malli.vahennys(1, 0), "-0");
    EXPECT_EQ(malli.maara(0, 0), "81");
    // The name is stored with two blanks before the analysis but shown with one here.
    EXPECT_EQ(malli.kierroksenLannoiteteksti(0), "Y-lannos 20-3-9 400 kg/ha");
    EXPECT_EQ(malli.kierroksenLannoiteteksti(1), "Ei väkilannoitetta");
    EXPECT_EQ(malli.kierroksenLannoiteteksti(2), "Oulunsalpietari 27-0-0 150.5 kg/ha");
    EXPECT_EQ(malli.taydennyslannoiteteksti(), "Oulunsalpietari 27-0-0 50 kg/ha");
    EXPECT_EQ(malli.lblTaydennysKerta(), "2");
    // Next year's correction is shown with the sign turned: P is stored as -5 and shown as "+5", K
    // as 10 and shown as "-10". N turns from -7 to 7 but gets no plus sign.
    EXPECT_EQ(malli.luvut().txtSeurVuodenP, "+5");
    EXPECT_EQ(malli.luvut().txtSeurVuodenK, "-10");
    EXPECT_EQ(malli.luvut().txtSeurVuodenN, "7");
    // The boxes show the aid figures 8 and 1 and the tag the agronomic 12 and 2, the same division
    // as for a new plan.
    EXPECT_EQ(malli.luvut().txtEdVuodenKorjaus, (std::array<QString, 3>{"+8", "+1", "-10"}));
    EXPECT_EQ(malli.edVuodenTag(), (std::array<QString, 2>{"+12", "+2"}));
    EXPECT_EQ(malli.msMuistilappu(), "Niitetään aikaisin");
    // A stored tick survives the fill even though the exception cannot be chosen now. Otherwise
    // opening and accepting an old plan would change it.
    EXPECT_TRUE(malli.chkSalli15kgLannanP());
    EXPECT_FALSE(malli.poikkeusKaytettavissa());
    EXPECT_TRUE(malli.chkKasviOnMonivuotinen());
    EXPECT_EQ(malli.Tag(), "");
    EXPECT_FALSE(malli.mbValintojaAsetetaan());
    ASSERT_TRUE(malli.OK());
    // The explanations are written anew from what the form shows: the stored
    // pasture rule in region 1 over two soil groups, cut at 240 characters;
    // the 20 kg exception with manure P in place of the P limit.
    NurmiTietue odotettu = n;
    odotettu.txtEuSeliteN = "Typpi. Moni- tai yksivuotiset laidunnurmet, 3 korjuukertaa. K-Suomi, 2 erilaista "
                            "maalajiryhmää, keskiarvo. N-lannoituksen tarkennus 10kg. Peltotaseen korjauserä 12,5kg. "
                            "Yht. 222kg. Ed. vuoden korjauserä: +8kg. Seur.vuoden korjaus: -7kg (lan";
    odotettu.txtEuSeliteP = "Fosfori. Lannankäytön poikkeus, 20kg lannan P:a. Ed.vuoden korjauserä +1kg. Peltotaseen "
                            "korjauserä -3kg. Yhteensä 13kg. Seur. vuoden korjaus -5kg.";
    EXPECT_EQ(state().NurmiTietue, odotettu);
}

TEST_F(NurmiMalliTaytaTest, AOneCutPlanWithAutumnReEstablishmentIsCollectedBack)
{
    NurmiTietue n = suunnitelma();
    n.korjuukerrat = 0;
    // One cut and the autumn box together give two applications, which is why only the third row's
    // fields are emptied below.
    n.iPerustaminenSyksylla = 1;
    // The collect writes -1 as the need of a row not in use, whereas the amounts of such a row
    // become 0.
    n.tarveN3 = n.tarveK3 = -1;
    n.typpi3 = n.kali3 = 0;
    n.lan3Ind = 0, n.lan3Kg = 0, n.lan3ruutu = 0, n.lan3Nimi.clear();
    n.lan4Ind = 0, n.lan4Kg = 0, n.lan4ruutu = 0, n.lan4Nimi.clear(), n.lan4Kerralle = 0;
    n.bRuutuLannanP = false;
    n.bLannan20kgP = false;
    taytaJaKeraa(n);
    EXPECT_EQ(malli.rivit().maarat, (std::array<bool, 3>{true, true, false}));
    EXPECT_TRUE(malli.chkPerustaminen(1));
    // No application for the supplementary fertiliser shows as a new plan shows it.
    EXPECT_EQ(malli.lblTaydennysKerta(), "-");
}

// Fertilisers the catalogue has lost since the plan was stored: corrected and
// accepted as it stands, the plan keeps the names it gave them.
TEST_F(NurmiMalliTaytaTest, FertilisersGoneFromTheCatalogueKeepTheirNames)
{
    NurmiTietue n = suunnitelma();
    // The catalogue ends at index 2, so 9 and 8 find no product. The stored index, name and amount
    // must still come back unchanged from the collect.
    n.lan1Ind = 9, n.lan1Nimi = "Poistettu Y-lannos  20-3-9";
    n.lan4Ind = 8, n.lan4Nimi = "Poistettu pietari  27-0-0";
    taytaJaKeraa(n);
    // With no catalogue entry the stored name is shown as it is, with both of its blanks.
    EXPECT_EQ(malli.kierroksenLannoiteteksti(0), "Poistettu Y-lannos  20-3-9 400 kg/ha");
}

// Each stored index is checked against its own list before it is used. Crop 14 becomes no crop,
// production form 5 and cut option 3, one past the last, become -1, and region 3 falls back to 0.
TEST_F(NurmiMalliTaytaTest, AStoredIndexOutsideItsListOpensWithoutIt)
{
    NurmiTietue n = suunnitelma();
    n.KasviList = 14;
    n.optTuotantomuoto = 5;
    n.korjuukerrat = 3;
    n.alue = 3;
    state().NurmiTietue = n;
    malli.Tayta();
    EXPECT_EQ(malli.kasvi(), "-");
    EXPECT_EQ(malli.optTuotantomuoto(), -1);
    EXPECT_EQ(malli.optKorjuukerrat(), -1);
    EXPECT_EQ(malli.miAlue(), 0);
    // A negative index must be caught as well as one past the end.
    n.KasviList = -1;
    state().NurmiTietue = n;
    malli.Tayta();
    EXPECT_EQ(malli.kasvi(), "-");
}

// --- "=vanha" ----------------------------------------------------------------------------------

class VanhaPerustamisvuosiTest : public testing_support::PlanFixture {
protected:
    // The doubled quotes are SQL escapes, so the stored identifiers are O'Hara 1 and X'1. They
    // show that the lookup copes with a quote inside a value.
    VanhaPerustamisvuosiTest()
    {
        shell::TaytaNimiluettelot(state());
        auto d = db();
        d.execute("INSERT INTO KIERTOLOHKOT (lAvain, sPeruslohkonTunnus, sPeruslohkonNimi) VALUES "
                  "(1, '4910012345', 'Rantapelto'), (2, 'O''Hara 1', 'Ahopelto')");
        // Each row serves a case: A has one usable entry for 2010, B only one of type 'S' and one
        // for 2009, C two for the same year, and X'1 belongs to the parcel with a quote in its
        // identifier.
        d.execute("INSERT INTO KIERROT (lFKeyPeruslohko, sAlkionTyyppi, sVuosi, sKasvulohkonTunnus, "
                  "dKasvulohkonAla, sNurmenPerustVuosi) VALUES "
                  "(1, 'T', '2010', 'A', 2.5, '2008'), (1, 'S', '2010', 'B', 1, '2007'),"
                  "(1, 'T', '2009', 'B', 1, '2006'), (1, 'T', '2010', 'C', 1, '2005'),"
                  "(1, 'T', '2010', 'C', 1, '2004'), (2, 'T', '2010', 'X''1', 3, '2003')");
    }

    // Leaves the farm table with one row holding the planning year, or with no row when the string
    // is null. An empty but non-null string would still insert a row.
    void tila(const QString& vuosi)
    {
        db().execute("DELETE FROM TILA");
        if (!vuosi.isNull())
            db().prepare("INSERT INTO TILA (nimi, suunnitteluvuosi) VALUES ('Tila', ?)").bind(1, vuosi).execute();
    }

    NurmiMalli malli;
};

// The lookup takes the planning year less one and needs exactly one entry of type 'T' for the
// parcel. For 2011 it searches 2010: A gives 2008 even with blanks around the identifiers, B has
// nothing of the right type and year, and C has two entries, which counts as no answer. A planning
// year of 2012, one that is not a number, and no farm row also give an empty year and the message.
TEST_F(VanhaPerustamisvuosiTest, LastYearsEntryOfTheParcelGivesTheYear)
{
    struct Tapaus {
        const char* peruslohko;
        const char* kasvulohko;
        QString vuosi;
        QString odotettu;
    };
    const Tapaus tapaukset[] = {
        {"4910012345 ", " A", "2011", "2008"}, {"4910012345", "B", "2011", ""},    {"4910012345", "C", "2011", ""},
        {"O'Hara 1", "X'1", "2011", "2003"},   {"4910099999", "A", "2011", ""},    {"4910012345", "A", "2012", ""},
        {"4910012345", "A", "vuosi", ""},      {"4910012345", "A", QString(), ""},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << t.peruslohko << " " << t.kasvulohko << " " << t.vuosi.toStdString());
        tila(t.vuosi);
        state().LohkoTietue.perLohTunnus = t.peruslohko;
        state().LohkoTietue.kasvuLohTunnus = t.kasvulohko;
        // Empties the year of the previous case, so that a blank result belongs to this lookup.
        malli.MuutaPerustamisvuosi("");
        boxes.messages.clear();
        malli.VanhaPerustamisvuosi(plan);
        EXPECT_EQ(malli.txtPerustamisvuosi(), t.odotettu);
        EXPECT_EQ(boxes.texts(), t.odotettu.isEmpty() ? QStringList{NurmiMalli::EiPerustamisvuotta} : QStringList{});
    }
}

} // namespace
