/*
 * Checks how the crop form turns a nutrient need into fertiliser, manure and trace-element
 * choices, and which questions and refusals come on the way to accepting the plan. The subclass
 * sets the need straight into the figures and lets the real sums run. The fixture replaces the
 * form's dialogs with lambdas that record what they were asked and answer from members such as
 * `valinta`, where an empty value means the user cancelled. Choices land in the global state and
 * in the form's labels, so the tests look at both. Dialog answers, and answers to questions in
 * `boxes`, have to be set before the call that needs them, because the dialogs open inside it.
 */
#include "crops/KasvilomakeMalli.h"

#include "common/Presenter.h"
#include "plandb/clsColLanta.h"
#include "support/GlobalStateFixture.h"

#include "support/RecordingPresenter.h"

#include <gtest/gtest.h>

namespace {

using common::Answer;
using Kentta = KasvilomakkeenLannoitus::Kentta;

// A crop form with only the frame; its crop need is set straight into the figures.
class Lomake : public KasvilomakeMalli {
public:
    // Tests change this to steer the form: "-" stands for no crop chosen, and "Kesanto" brings the
    // fallow refusals.
    QString kasviNimi = "Ohra";
    QString kasvi() const override { return kasviNimi; }

    // The figures are kept as text, so the numbers are converted before the sums read them. The
    // agronomic need has N, P and K; the aid limits have N and P only.
    void asetaTarve(int n, int p, int k, int euN, int euP)
    {
        luvut_.lblKasvi = {QString::number(n), QString::number(p), QString::number(k)};
        luvut_.lblEuKasvilaji = {QString::number(euN), QString::number(euP)};
        laskeSummat();
    }

protected:
    QString otsikonNimi() const override { return "Testikasvit"; }
    QString taulu() const override { return "MUUT"; }
};

class KasvilomakkeenLannoitusTest : public testing_support::GlobalStateFixture {
protected:
    // Index 0 is the empty placeholder. The three rows differ in what they bring: the first N, P
    // and K, the second N alone and the third K alone, so a test can choose with or without
    // phosphorus. Only the first has a start stock.
    KasvilomakkeenLannoitusTest()
    {
        LannoiteTaulukkoTyyppi& t = state().LannoiteTaulukko;
        t.resize(4);
        t[1].nimi = "Y-lannos";
        t[1].NPK = "20-3-9";
        t[1].n = 20;
        t[1].p = 3;
        t[1].k = 9;
        t[1].aloitusvarasto = 1000;
        t[2].nimi = "Oulunsalpietari";
        t[2].NPK = "27-0-0";
        t[2].n = 27;
        t[3].nimi = "Kalisuola";
        t[3].k = 50;
        for (LannoiteTietue& l : t)
            l.sallittuLohkolla = -1;
        // Two hectares, so kilograms per hectare count double against the stocks.
        state().LohkoTietue.Pala = 2;
        lomake.Nollaa(0);

        // The need and the answer travel in the same global record: on the way in it holds the
        // need, on the way out tarveN is the fertiliser's index and tarveP the kg/ha. The request
        // is therefore copied before the answer overwrites it.
        lomake.dialogit.lannoitteenValinta = [this](qint32 euN, qint32 euP, qint32 euSyysN) {
            rajat << QList<qint32>{euN, euP, euSyysN};
            pyynnot << state().LannoitustarveTietue;
            if (!valinta)
                return false;
            state().LannoitustarveTietue.tarveN = valinta->lannoite;
            state().LannoitustarveTietue.tarveP = float(valinta->kgHa);
            return true;
        };
        lomake.dialogit.maaraaLannoite = [this] {
            ++maaria;
            return maaraValinta;
        };
        // Adds the spreading to the global list itself and only reports success; the form then
        // reads the list again for its figures.
        lomake.dialogit.lanta = [this](LantaMalli::Kutsuja, const LantaMalli::Tarpeet& t, qint16) {
            lannanTarpeet << t;
            // Caught while the dialog is open, since the order is what matters: the main
            // fertiliser has to be cleared before the needs are handed over.
            lannoiteLannanAikana = lomake.chkLannoite();
            if (!uusiLanta)
                return false;
            state().colLohkonLannat.LisaaLanta(uusiLanta);
            return true;
        };
    }

    // The answer is set first, because checking the box opens the dialog at once. It stays in
    // force for later openings until a test changes or resets it.
    void valitse(qint16 lannoite, double kgHa)
    {
        valinta = LANNOITA::Lannoitevalinta{lannoite, kgHa};
        lomake.AsetaLannoite(true);
    }

    static std::shared_ptr<clsLanta> lanta(float n, float p, float k, qint16 euN, qint16 euP)
    {
        auto l = std::make_shared<clsLanta>();
        l->saantiN = n;
        l->saantiP = p;
        l->saantiK = k;
        l->saantiEuN = euN;
        l->saantiEuP = euP;
        l->setLantanimi("Naudan lietelanta");
        l->maara = 30;
        return l;
    }

    void naytteenPLuokka(const QString& luokka)
    {
        clsViljavuusnayte n;
        n.naytP = luokka;
        state().colLohkonNaytteet.LisaaNayteArvoina(n);
    }

    Lomake lomake;
    // Answer of the main fertiliser dialog; empty means cancelled.
    std::optional<LANNOITA::Lannoitevalinta> valinta;
    // Answer of the supplementary fertiliser dialog, which is a different dialog from the main
    // one.
    std::optional<LANNOITA::Lannoitevalinta> maaraValinta;
    // The spreading the manure dialog adds; null means cancelled.
    std::shared_ptr<clsLanta> uusiLanta;
    QList<QList<qint32>> rajat;
    QList<LannoitustarveTietue> pyynnot;
    QList<LantaMalli::Tarpeet> lannanTarpeet;
    // Starts as true, so false proves that the dialog ran and found the box unchecked.
    bool lannoiteLannanAikana = true;
    int maaria = 0;
};

TEST_F(KasvilomakkeenLannoitusTest, TheMainFertiliserIsChosenForWhatIsLeftWithTheAidLimits)
{
    lomake.asetaTarve(100, 15, 40, 90, 12);
    valitse(1, 350);
    ASSERT_EQ(pyynnot.size(), 1);
    EXPECT_EQ(pyynnot[0].kasvityyppi.trimmed(), "vilja");
    EXPECT_EQ(pyynnot[0].tarveN, 100);
    EXPECT_EQ(pyynnot[0].tarveP, 15);
    EXPECT_EQ(pyynnot[0].tarveK, 40);
    // The first two are the aid limits for N and P as set above, not the agronomic need.
    EXPECT_EQ(rajat[0], (QList<qint32>{90, 12, -1}));
    EXPECT_TRUE(lomake.chkLannoite());
    EXPECT_EQ(state().ValitutLannoitteet[0], 1);
    EXPECT_EQ(state().ValitutLannoitemaarat[0], 350);
    EXPECT_EQ(lomake.lblLannoite(), "Y-lannos 20-3-9 350 kg/ha");
    // 350 kg/ha with 20 % N gives 70 kg. The leading space belongs to the label's number format.
    EXPECT_EQ(lomake.luvut().lblSaanti[0], " 70");
    // The same 350 kg/ha brings 10.5 kg of P against a need of 15, and the shortfall of 4.5 is
    // shown as -5 for next year.
    EXPECT_EQ(lomake.luvut().txtSeurVuodenP, "-5");

    // Unchecking takes the supplementary fertiliser with it.
    maaraValinta = LANNOITA::Lannoitevalinta{2, 50};
    // Allowed here only because a main fertiliser is already chosen.
    lomake.Aseta2Lannoite(true);
    EXPECT_EQ(lomake.lblLannoite2(), "Oulunsalpietari 27-0-0 50 kg/ha");
    lomake.AsetaLannoite(false);
    EXPECT_FALSE(lomake.chk2Lannoite());
    EXPECT_EQ(lomake.lblLannoite(), " -");
    EXPECT_EQ(lomake.lblLannoite2(), "");
    // All the slots are empty again, so nothing of the dropped choices can be stored with the
    // plan.
    EXPECT_EQ(state().ValitutLannoitteet, (std::array<qint16, 4>{}));

    // A cancelled choice leaves the box unchecked.
    valinta.reset();
    lomake.AsetaLannoite(true);
    EXPECT_FALSE(lomake.chkLannoite());
    EXPECT_EQ(state().ValitutLannoitteet[0], 0);
}

TEST_F(KasvilomakkeenLannoitusTest, ASmallNeedAsksWhetherToLeaveTheFertiliserOut)
{
    struct Tapaus {
        int n, p, k;
        bool kysytaan;
    };
    // The limits are 5 for N, 3 for P and 5 for K, each included. One nutrient a single kilogram
    // over is enough to go straight to the dialog, while 0, 0, 1 still counts as a small need and
    // not as none.
    const Tapaus tapaukset[] = {{5, 3, 5, true}, {6, 3, 5, false}, {5, 4, 5, false}, {5, 3, 6, false}, {0, 0, 1, true}};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << t.n << " " << t.p << " " << t.k);
        // Unchecked before the new need is set, so each row begins without the previous row's
        // choice.
        lomake.AsetaLannoite(false);
        lomake.asetaTarve(t.n, t.p, t.k, 50, 10);
        boxes.messages.clear();
        rajat.clear();
        valinta = LANNOITA::Lannoitevalinta{1, 20};
        boxes.answer(Answer::Yes);
        lomake.AsetaLannoite(true);
        const QStringList kysytty{"Ravinnetarve on merkityksettömän pieni. Jätetäänkö lannoite valitsematta?"};
        EXPECT_EQ(boxes.texts(), t.kysytaan ? kysytty : QStringList{});
        // Yes to the question means the dialog is not opened at all.
        EXPECT_EQ(rajat.size(), t.kysytaan ? 0 : 1);
        // Checked in both cases: leaving the fertiliser out is a recorded choice, told from no
        // choice by the label.
        EXPECT_TRUE(lomake.chkLannoite());
        EXPECT_EQ(lomake.lblLannoite(), t.kysytaan ? "Ei väkilannoitetta" : "Y-lannos 20-3-9 20 kg/ha");
        // After "none" the form points to the accept button; after an ordinary choice it does not
        // move the focus.
        EXPECT_EQ(lomake.otaKohde(), t.kysytaan ? Lomake::Kohde::Hyvaksy : Lomake::Kohde::Ei);
    }
}

TEST_F(KasvilomakkeenLannoitusTest, NothingToGiveAsksAndYesMeansNoFertiliser)
{
    lomake.asetaTarve(0, 0, 0, 0, 0);
    // No leaves the box unchecked and sends the user to the sums, where the need can be changed by
    // hand.
    boxes.answer(Answer::No);
    lomake.AsetaLannoite(true);
    EXPECT_EQ(boxes.texts(), QStringList{"Kaikkien ravinteiden tarve on 0."});
    EXPECT_FALSE(lomake.chkLannoite());
    EXPECT_EQ(lomake.otaKohde(), Lomake::Kohde::Summa);

    boxes.answer(Answer::Yes);
    lomake.AsetaLannoite(true);
    EXPECT_TRUE(lomake.chkLannoite());
    EXPECT_EQ(lomake.lblLannoite(), "Ei väkilannoitetta");
    // The slot stays 0 for "no fertiliser", the same as when nothing is chosen; the checked box
    // and the label carry the difference.
    EXPECT_EQ(state().ValitutLannoitteet[0], 0);
    EXPECT_TRUE(rajat.isEmpty());
}

TEST_F(KasvilomakkeenLannoitusTest, TheBoxesRefuseWhatCannotBeChosen)
{
    struct Tapaus {
        const char* nimi;
        QString kasvi;
        bool toinen;
        QString viesti;
    };
    const Tapaus tapaukset[] = {
        {"fallow, main", "Kesanto", false, "Kesannolle ei voi valita lannoitetta."},
        {"fallow, supplementary", "Kesanto", true, "Kesannolle ei voi valita lannoitetta."},
        {"no crop", "-", false, "Kasvia ei ole valittu."},
        {"supplementary first", "Ohra", true, "Varsinainen lannoite on valittava ennen täydennyslannoitetta."},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        lomake.kasviNimi = t.kasvi;
        boxes.messages.clear();
        // A need this large keeps the small-need and zero-need questions away, so a message can
        // only be the refusal.
        lomake.asetaTarve(100, 10, 10, 100, 10);
        // Both dialogs would answer if opened, so an unchecked box cannot be explained by a
        // cancelled choice.
        valinta = maaraValinta = LANNOITA::Lannoitevalinta{1, 100};
        t.toinen ? lomake.Aseta2Lannoite(true) : lomake.AsetaLannoite(true);
        EXPECT_EQ(boxes.texts(), QStringList{t.viesti});
        EXPECT_FALSE(lomake.chkLannoite());
        EXPECT_FALSE(lomake.chk2Lannoite());
        EXPECT_TRUE(rajat.isEmpty());
        EXPECT_EQ(maaria, 0);
        // Only the missing crop moves the focus, to the crop list where the user can put it right.
        EXPECT_EQ(lomake.otaKohde(), t.kasvi == "-" ? Lomake::Kohde::Kasvi : Lomake::Kohde::Ei);
    }
}

TEST_F(KasvilomakkeenLannoitusTest, TheEiButtonsRecordNoFertiliserAndKeepTheOtherSlot)
{
    lomake.asetaTarve(100, 10, 10, 100, 10);
    valitse(1, 300);
    maaraValinta = LANNOITA::Lannoitevalinta{2, 40};
    lomake.Aseta2Lannoite(true);

    // Sets the main slot to none without touching the supplementary one, although unchecking the
    // main box would have dropped both.
    lomake.EiLannoitetta(0);
    EXPECT_TRUE(lomake.chkLannoite());
    EXPECT_EQ(lomake.lblLannoite(), "Ei väkilannoitetta");
    EXPECT_EQ(state().ValitutLannoitteet[0], 0);
    EXPECT_EQ(state().ValitutLannoitteet[1], 2);
    EXPECT_TRUE(lomake.chk2Lannoite());
    // Still the one opening from valitse: the button checks the box from code, and that must not
    // bring up the dialog.
    EXPECT_EQ(rajat.size(), 1);
    // The guard used by the button has been lifted, so later changes by the user are calculated
    // again.
    EXPECT_TRUE(lomake.lasketaan());

    lomake.EiLannoitetta(1);
    EXPECT_EQ(lomake.lblLannoite2(), "Ei väkilannoitetta");
    EXPECT_EQ(state().ValitutLannoitteet[1], 0);
    // The supplementary dialog was opened once, by the test's own choice, and not by its "Ei"
    // button.
    EXPECT_EQ(maaria, 1);
    EXPECT_EQ(lomake.luvut().lblSaanti[0], " 0");
}

TEST_F(KasvilomakkeenLannoitusTest, ManureIsAddedForTheRemainingNeedAfterTheFertiliserIsCleared)
{
    lomake.asetaTarve(100, 15, 40, 90, 12);
    valitse(1, 350);
    uusiLanta = lanta(30, 5, 20, 25, 5);
    lomake.LisaaLanta();
    ASSERT_EQ(lannanTarpeet.size(), 1);
    EXPECT_FALSE(lannoiteLannanAikana);
    const LantaMalli::Tarpeet& t = lannanTarpeet[0];
    // The full need, as if the 350 kg/ha had never been chosen. Were the fertiliser cleared only
    // afterwards, the manure would be planned for what it had left over.
    EXPECT_EQ((std::array<double, 5>{t.N, t.P, t.K, t.euN, t.euP}), (std::array<double, 5>{100, 15, 40, 90, 12}));
    // Manure is shown as a deduction, so the sums are need plus label: 100 - 30 = 70, 15 - 5 = 10
    // and 40 - 20 = 20. The aid figures go the same way, 90 - 25 = 65 and 12 - 5 = 7.
    EXPECT_EQ(lomake.luvut().lblLanta, (std::array<QString, 3>{"-30", "-5", "-20"}));
    EXPECT_EQ(lomake.luvut().lblEuLanta, (std::array<QString, 2>{"-25", "-5"}));
    EXPECT_EQ(lomake.luvut().txtSumma, (std::array<QString, 3>{"70", "10", "20"}));
    EXPECT_EQ(lomake.luvut().lblEuSumma, (std::array<QString, 2>{"65", "7"}));
    EXPECT_NE(lomake.lblLantaselite(), " - ");
    EXPECT_TRUE(Lomake::lantaaOn());

    // "Poista" refreshes even when the user removed nothing.
    lomake.dialogit.poistaLanta = [] { return qint16(0); };
    // The list is emptied here while the dialog reports 0 removed, so correct labels prove that
    // the form reads the list and does not rely on the count.
    state().colLohkonLannat.PoistaKaikkiLannat();
    lomake.PoistaLanta();
    EXPECT_EQ(lomake.luvut().lblLanta[0], "0");
    EXPECT_EQ(lomake.lblLantaselite(), " - ");
    EXPECT_FALSE(Lomake::lantaaOn());
}

TEST_F(KasvilomakkeenLannoitusTest, ASeventhSpreadingAndManureOnAFallowAreRefused)
{
    // Six spreadings is the most a parcel can hold; with the list full the form refuses before
    // opening the dialog.
    for (int i = 0; i < 6; ++i)
        state().colLohkonLannat.LisaaLanta(lanta(1, 0, 0, 1, 0));
    lomake.LisaaLanta();
    EXPECT_EQ(boxes.texts(), QStringList{"Lannan levityskertoja on jo 6. Ohjelmaan ei voi asettaa useampia "
                                         "levityskertoja."});
    EXPECT_TRUE(lannanTarpeet.isEmpty());

    state().colLohkonLannat.PoistaKaikkiLannat();
    boxes.messages.clear();
    lomake.kasviNimi = "Kesanto";
    // On a fallow the user is asked rather than refused outright; No keeps the dialog closed.
    boxes.answer(Answer::No);
    lomake.LisaaLanta();
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Lannan levittämistä kesannolle ei sallita. Jatkatko kuitenkin.");
    EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNoDefaultNo);
    // With nobody to answer, the question counts as No, so manure is not added to a fallow
    // unattended.
    EXPECT_EQ(boxes.messages[0].unattended, Answer::No);
    EXPECT_TRUE(lannanTarpeet.isEmpty());
}

TEST_F(KasvilomakkeenLannoitusTest, TheExceptionFollowsTheCropTheSamplesAndThePNeed)
{
    struct Tapaus {
        const char* kasvi;
        const char* luokka;
        double pTarve;
        const char* otsikko;
        bool voimassa;
    };
    // The exception needs a P need strictly below the crop's limit: 15 for barley, 20 for the
    // timothy seed ley and 30 for reed canary grass, so 14 passes and 15 does not. A high P class
    // rules it out even at a need of 0, whatever the letter case or trailing space of the class.
    const Tapaus tapaukset[] = {
        {"Ohra", "Tyydyttävä", 14, "Salli 15kg lannan P:a", true},
        {"Ohra", "Tyydyttävä", 15, "Salli 15kg lannan P:a", false},
        {"Ohra", "arv. korkea ", 0, "Salli 15kg lannan P:a", false},
        {"Siemennurmi timotei", "Hyvä", 19, "Salli 20kg lannan P:a", true},
        {"Siemennurmi timotei", "Hyvä", 20, "Salli 20kg lannan P:a", false},
        {"Ruokohelpi satovuosina", "Välttävä", 29, "Salli 30kg lannan P:a", true},
        // The caption stays as the plain start left it.
        {"Ruokohelpi satovuosina", "Arv. korkea", 0, "Salli 15kg lannan P:a", false},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << t.kasvi << " " << t.luokka << " " << t.pTarve);
        // Emptied first, so that each row is judged by its own single sample.
        state().colLohkonNaytteet.PoistaKaikkiNaytteet();
        naytteenPLuokka(t.luokka);
        lomake.kasviNimi = t.kasvi;
        lomake.mbTilallaLannan15KgP = true;
        lomake.kasviNimi = "Ohra";
        lomake.AsetaLannanPPoikkeus(0); // the caption from a plain start
        lomake.kasviNimi = t.kasvi;
        lomake.AsetaLannanPPoikkeus(t.pTarve);
        EXPECT_EQ(lomake.poikkeuksenOtsikko(), t.otsikko);
        // In force, offered and checked go together; a box left checked without the exception
        // would promise something the sums do not follow.
        EXPECT_EQ(lomake.mbLannan15kgPKaytossa(), t.voimassa);
        EXPECT_EQ(lomake.poikkeusKaytettavissa(), t.voimassa);
        EXPECT_EQ(lomake.chkSalli15kgLannanP(), t.voimassa);
    }
    // A farm without the exception never has it.
    lomake.mbTilallaLannan15KgP = false;
    lomake.AsetaLannanPPoikkeus(0);
    EXPECT_FALSE(lomake.mbLannan15kgPKaytossa());
}

TEST_F(KasvilomakkeenLannoitusTest, TheExceptionOffersItsPToTheManureAndEndsWithAPFertiliser)
{
    naytteenPLuokka("Hyvä");
    lomake.kasviNimi = "Siemennurmi timotei";
    lomake.mbTilallaLannan15KgP = true;
    lomake.asetaTarve(80, 12, 30, 80, 12);
    // The need of 12 is under the 20 kg limit of this crop and the sample is not in a high class,
    // so the exception comes on.
    lomake.AsetaLannanPPoikkeus(12);
    ASSERT_TRUE(lomake.mbLannan15kgPKaytossa());
    uusiLanta = lanta(30, 5, 20, 25, 5);
    lomake.LisaaLanta();
    ASSERT_EQ(lannanTarpeet.size(), 1);
    // The aid limit was 12, but with the exception in force the manure may bring up to 20.
    EXPECT_EQ(lannanTarpeet[0].euP, 20);
    // The manure brings P: nothing of P is to give, and next year counts from 20 kg.
    EXPECT_EQ(lomake.luvut().txtSumma[1], "0");
    // Counted as the 5 kg given less the 20 kg allowed.
    EXPECT_EQ(lomake.luvut().lblSeurVuodenEuP, "-15");

    // This fertiliser holds 3 % P. The choice stands, but the exception is taken off and the user
    // is told.
    valitse(1, 300);
    EXPECT_EQ(boxes.texts(),
              QStringList{"Koska lannoite sisältää fosforia, ei lohkolla ei voida käyttää lannan P- poikkeusta."});
    EXPECT_FALSE(lomake.mbLannan15kgPKaytossa());
    EXPECT_FALSE(lomake.chkSalli15kgLannanP());

    // Turning it on again by hand is refused while the fertiliser holds P.
    boxes.messages.clear();
    lomake.ValitsePoikkeus(true);
    EXPECT_EQ(boxes.texts(),
              QStringList{"Valittu lannoite sisältää fosforia. Poikkeusta 15kg karjanlannan P:a ei voida käyttää."});
    EXPECT_FALSE(lomake.mbLannan15kgPKaytossa());
}

TEST_F(KasvilomakkeenLannoitusTest, SpecialFertilisersNarrowTheChoiceOrSayThereAreNone)
{
    // No row is marked for this use, so narrowing would leave nothing to choose from. The box goes
    // back to unchecked and the flags are left as they were.
    lomake.AsetaErikoislannoite(1, true);
    EXPECT_EQ(boxes.texts(), QStringList{"Lannoitevalikoimaan ei kuulu yhtään erikoislannoitetta.\n\nOhjelma käyttää "
                                         "normaalia lannoitevalikoimaa."});
    EXPECT_FALSE(lomake.chkErikoislannoite(1));
    EXPECT_FALSE(lomake.erikoislannoiteKaytossa(1));
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(state().LannoiteTaulukko[i].sallittuLohkolla, -1);

    // With a potato fertiliser: it, the straight N and saltpetre stay.
    LannoiteTaulukkoTyyppi& t = state().LannoiteTaulukko;
    // Appending does not disturb `t`, which refers to the list and not to one of its rows; a
    // reference to a row could be left dangling here.
    t.append(LannoiteTietue{});
    t[4].nimi = "Perunan Y-lannos";
    t[4].kaytto = 1;
    t[4].n = 10;
    t[4].p = 4;
    boxes.messages.clear();
    // With no special box checked there is nothing to narrow, and the result is 0 without a
    // message.
    EXPECT_EQ(lomake.RajaaErikoislannoitteet(), 0);
    lomake.AsetaErikoislannoite(2, false);
    lomake.AsetaErikoislannoite(1, true);
    EXPECT_TRUE(boxes.texts().isEmpty());
    QList<qint16> sallitut;
    for (int i = 1; i < t.size(); ++i)
        sallitut << t[i].sallittuLohkolla;
    // In table order: the compound fertiliser is shut out, saltpetre stays, the potassium salt is
    // shut out and the potato fertiliser stays.
    EXPECT_EQ(sallitut, (QList<qint16>{0, -1, 0, -1}));
    // Unchecking allows the whole table again, so the narrowing must not be the only record of
    // what was allowed.
    lomake.AsetaErikoislannoite(1, false);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(t[i].sallittuLohkolla, -1);
}

TEST_F(KasvilomakkeenLannoitusTest, TheScrollBarWritesTheNAmountWithinItsRange)
{
    lomake.asetaTarve(100, 10, 10, 100, 10);
    // Values outside 0 to 200 are pulled to the nearer end: -5 gives 0 and 250 gives 200. The text
    // and the bar have to agree afterwards.
    for (const auto& [arvo, teksti] : {std::pair{-5, " 0"}, std::pair{250, " 200"}, std::pair{45, " 45"}}) {
        lomake.Vierita(arvo);
        EXPECT_EQ(lomake.luvut().txtSumma[0], teksti);
        EXPECT_EQ(lomake.scrollMuutaN(), std::clamp(arvo, 0, 200));
    }
    // Typing follows on the bar; typing N ends the aid search without a recalculation.
    lomake.AsetaVaihdaYmp(true);
    // The true marks the change as typed by the user, which is what ends the aid search.
    lomake.MuutaSumma(0, "120", true);
    EXPECT_EQ(lomake.scrollMuutaN(), 120);
    EXPECT_FALSE(lomake.chkVaihdaYmp());
    // An emptied box stays empty when the bar moves; the bar does not write a number into a field
    // the user has just cleared.
    lomake.MuutaSumma(0, "", true);
    lomake.Vierita(30);
    EXPECT_EQ(lomake.luvut().txtSumma[0], "");
}

TEST_F(KasvilomakkeenLannoitusTest, CorrectionsAreCheckedOnLeavingWithoutPingPong)
{
    lomake.asetaTarve(100, 10, 10, 100, 10);
    struct Tapaus {
        Kentta kentta;
        int i;
        const char* teksti;
        // Whether leaving the box is allowed. A refused text stays as typed so the user can
        // correct it; an accepted one may be rewritten, as an empty box becomes "+0".
        bool kelpaa;
        const char* jalkeen;
    };
    const QString vali = " Lukuarvon on oltava välillä -300 -  300";
    // The range is -300 to 300 with the ends included, and a lone sign is no number. The aid
    // correction with index 0 is N, which may only be negative, so "+5" is refused there while
    // "+40" passes for P. The K carried to next year is not refused: "abc" simply becomes "+0".
    const Tapaus tapaukset[] = {
        {Kentta::Korjaus, 2, "+301", false, "+301"},  {Kentta::Korjaus, 2, "-301", false, "-301"},
        {Kentta::Korjaus, 2, "+", false, "+"},        {Kentta::Korjaus, 2, "", true, "+0"},
        {Kentta::Korjaus, 2, "-", false, "-"},        {Kentta::EuKorjaus, 1, "+40", true, "+40"},
        {Kentta::EuKorjaus, 0, "-300", true, "-300"}, {Kentta::EuKorjaus, 0, "+5", false, "+5"},
        {Kentta::SeurVuodenK, 0, "abc", true, "+0"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.teksti);
        boxes.messages.clear();
        if (t.kentta == Kentta::Korjaus)
            lomake.MuutaKorjaus(t.i, t.teksti);
        else if (t.kentta == Kentta::EuKorjaus)
            lomake.MuutaEuKorjaus(t.i, t.teksti);
        else
            lomake.MuutaSeurVuodenK(t.teksti);
        EXPECT_EQ(lomake.Poistu(t.kentta, t.i), t.kelpaa);
        const auto& l = lomake.luvut();
        const QString jalkeen = t.kentta == Kentta::Korjaus     ? l.txtEdVuodenKorjaus[t.i]
                                : t.kentta == Kentta::EuKorjaus ? l.txtEdVuodenEuKorjaus[t.i]
                                                                : l.txtSeurVuodenK;
        EXPECT_EQ(jalkeen, t.jalkeen);
        EXPECT_EQ(boxes.messages.size(), t.kelpaa ? 0 : 1);
        // Arriving back in the box ends the return that a refusal started. Without it the next
        // Poistu would be let through unchecked.
        lomake.Saapui(t.kentta, t.i);
        // Back to zero, so a bad value from this row cannot influence the next one.
        lomake.MuutaKorjaus(2, "0");
        lomake.MuutaEuKorjaus(0, "0");
        lomake.MuutaEuKorjaus(1, "0");
    }

    // A positive N correction: refused with its message, nothing recomputed,
    // and the box being left on the way back checks nothing.
    boxes.messages.clear();
    lomake.MuutaEuKorjaus(0, "+5");
    // Two boxes hold bad values at once, which is the situation where each could keep sending the
    // user to the other.
    lomake.MuutaKorjaus(2, "+999");
    const auto ennen = lomake.luvut().lblEuSumma;
    EXPECT_FALSE(lomake.Poistu(Kentta::EuKorjaus, 0));
    EXPECT_EQ(boxes.texts(), QStringList{"Typen korjauserä voi olla vain minus- merkkinen (siis vähennys)."});
    EXPECT_EQ(lomake.luvut().lblEuSumma, ennen);
    // "+999" is out of range, yet leaving is allowed: the user is only passing through on the way
    // back to the N box, and a second message here would start the ping-pong.
    EXPECT_TRUE(lomake.Poistu(Kentta::Korjaus, 2));
    EXPECT_EQ(boxes.messages.size(), 1);
    lomake.Saapui(Kentta::EuKorjaus, 0);
    // Once the N box has been reached, the same "+999" is checked and refused as usual.
    EXPECT_FALSE(lomake.Poistu(Kentta::Korjaus, 2));
    EXPECT_EQ(boxes.messages.last().text, vali);
}

TEST_F(KasvilomakkeenLannoitusTest, KZeroClearsTheCarriedKAndMarksItRed)
{
    // A stored parcel record from last year, separate from the current parcel in the global state.
    LohkoTietue lohko;
    lohko.edVuodenK = 12;
    lohko.edVuodenN = -5;
    lohko.edVuodenYmpP = 0;
    lomake.AsetaEdVuodenRavinteet(lohko);
    // The three boxes are N, P and K. The signs are written out, and zero is shown as "+0".
    EXPECT_EQ(lomake.luvut().txtEdVuodenKorjaus, (std::array<QString, 3>{"-5", "+0", "+12"}));
    lomake.asetaTarve(0, 0, 40, 0, 0);
    // The carried amount is added to the need: 40 + 12 = 52. With K set to zero, the check further
    // down gives 40.
    EXPECT_EQ(lomake.luvut().txtSumma[2], "52");

    lomake.AsetaKNolla(true);
    EXPECT_EQ(lomake.luvut().txtEdVuodenKorjaus[2], "+0");
    EXPECT_TRUE(lomake.kNollaPunainen());
    EXPECT_EQ(lomake.luvut().txtSumma[2], "40");
    lomake.AsetaKNolla(false);
    // The carried 12 was kept aside while the box showed "+0", so unchecking can bring it back.
    EXPECT_EQ(lomake.luvut().txtEdVuodenKorjaus[2], "+12");
    EXPECT_FALSE(lomake.kNollaPunainen());

    // With nothing carried over, the zeroing takes nothing away and there is no reason to mark it.
    lomake.miSiirtynytK = 0;
    lomake.AsetaKNolla(true);
    EXPECT_FALSE(lomake.kNollaPunainen());
}

TEST_F(KasvilomakkeenLannoitusTest, ManureOverTheLimitLightsTheLampAndAsksAtOk)
{
    lomake.asetaTarve(50, 0, 0, 50, 0);
    uusiLanta = lanta(80, 0, 0, 80, 0);
    lomake.LisaaLanta();
    // The aid sum may go below zero, 50 - 80 = -30, which shows the excess. The agronomic sum
    // stops at 0, since a negative amount cannot be spread.
    EXPECT_EQ(lomake.luvut().lblEuSumma[0], "-30");
    EXPECT_EQ(lomake.luvut().txtSumma[0], "0");
    EXPECT_TRUE(lomake.imgLamppuN());
    lomake.SelitaLamppu(Lomake::Lamppu::N);
    EXPECT_EQ(boxes.texts().last(), "Lantaa on liikaa. Typen saanti lannasta on  80 kg.");

    // No fertiliser wanted, then the plan is corrected.
    boxes.messages.clear();
    // The answers are used in the order they are queued: first whether to choose a fertiliser,
    // then whether to correct the plan.
    boxes.answer(Answer::No);
    boxes.answer(Answer::Yes);
    EXPECT_FALSE(lomake.OK());
    EXPECT_EQ(boxes.texts(),
              (QStringList{"Valitsetko väkilannoitteen?",
                           "Typen saanti lohkolla ylittää ymp. tuen rajan. Karjanlantaa on liikaa tai "
                           "edellisvuoden korjauserä on suurempi kuin N-tarve. Korjaatko lannoitusta."}));
    // The answer to the first question is kept although the plan was not accepted, so the user
    // comes back to a form that already says no fertiliser.
    EXPECT_EQ(lomake.lblLannoite(), "Ei väkilannoitetta");
    EXPECT_EQ(state().LomakeHyvaksytty, 0);
}

// With no one there "Hyväksy" never takes the plan: the fertiliser question
// starts the choice instead, and a plan over a limit is kept for correcting.
TEST_F(KasvilomakkeenLannoitusTest, WithNoOneThereOkTakesNoPlan)
{
    lomake.asetaTarve(100, 10, 10, 100, 10);
    {
        // While this object lives it takes the questions in place of `boxes`, which is why it has
        // its own block and its own list of texts.
        testing_support::RecordingPresenter poissa(testing_support::RecordingPresenter::Answers::AsNoOneThere);
        EXPECT_FALSE(lomake.OK());
        EXPECT_EQ(poissa.texts(), QStringList{"Valitsetko väkilannoitteen?"});
    }
    // `valinta` is empty, so the dialog that was started ended as cancelled and no fertiliser was
    // chosen.
    EXPECT_EQ(rajat.size(), 1) << "the choice was started";
    EXPECT_EQ(state().LomakeHyvaksytty, 0);

    lomake.asetaTarve(50, 0, 0, 50, 0);
    uusiLanta = lanta(80, 0, 0, 80, 0);
    lomake.LisaaLanta();
    // The manure covers the whole need, so checking the box asks about a need of 0, and Yes
    // records "none". With that settled, OK() skips the fertiliser question and reaches the one
    // about the limit.
    boxes.answer(Answer::Yes);
    lomake.AsetaLannoite(true);
    ASSERT_EQ(lomake.lblLannoite(), "Ei väkilannoitetta");
    {
        testing_support::RecordingPresenter poissa(testing_support::RecordingPresenter::Answers::AsNoOneThere);
        EXPECT_FALSE(lomake.OK());
        EXPECT_EQ(poissa.texts(),
                  QStringList{"Typen saanti lohkolla ylittää ymp. tuen rajan. Karjanlantaa on liikaa tai "
                              "edellisvuoden korjauserä on suurempi kuin N-tarve. Korjaatko lannoitusta."});
    }
    EXPECT_EQ(state().LomakeHyvaksytty, 0);
}

TEST_F(KasvilomakkeenLannoitusTest, OkWithoutACropOrWithACancelledChoiceStays)
{
    lomake.kasviNimi = "-";
    EXPECT_FALSE(lomake.OK());
    EXPECT_EQ(boxes.texts(), QStringList{"Kasvia ei ole valittu."});
    EXPECT_EQ(lomake.otaKohde(), Lomake::Kohde::Kasvi);
    // The crop is chosen on the first page, so the form asks for that page along with the focus.
    EXPECT_EQ(lomake.otaValilehti(), 0);

    lomake.kasviNimi = "Ohra";
    lomake.asetaTarve(100, 10, 10, 100, 10);
    boxes.messages.clear();
    boxes.answer(Answer::Yes);
    // The user wanted a fertiliser but cancelled the choice, so the form stays open, now on the
    // fertiliser page.
    EXPECT_FALSE(lomake.OK());
    EXPECT_EQ(rajat.size(), 1);
    EXPECT_EQ(lomake.otaValilehti(), 1);

    // A fertiliser chosen: the form stops with it shown, and the next
    // "Hyväksy" takes the plan as shown.
    valinta = LANNOITA::Lannoitevalinta{1, 500};
    boxes.answer(Answer::Yes);
    // Refused even though the choice succeeded: the user has not yet seen the plan with the new
    // fertiliser, so accepting takes a second press.
    EXPECT_FALSE(lomake.OK());
    EXPECT_TRUE(lomake.chkLannoite());
    EXPECT_EQ(lomake.otaValilehti(), 1);
    EXPECT_EQ(state().LomakeHyvaksytty, 0);
    boxes.messages.clear();
    EXPECT_TRUE(lomake.OK()) << boxes.texts().join('|').toStdString();
    EXPECT_EQ(state().LomakeHyvaksytty, -1);
}

// The stocks the choice dialog is given are seen from the parcel being planned:
// the other parcels' whole kilograms, the parcel's own stored plan left out.
TEST_F(KasvilomakkeenLannoitusTest, TheStocksLeaveOutTheParcelsOwnStoredPlanAndBookTheMainChoice)
{
    // Three rows with the first as a placeholder; the index below points to rows 1 and 2.
    state().MuutYhteenveto = {{}, {}, {}};
    // Another parcel uses 2 ha × 100,3 = 200,6 kg, whole 201; this one's stored plan 2 ha × 100.
    state().MuutYhteenveto[1].Pala = 2;
    state().MuutYhteenveto[1].lanInd = 1;
    state().MuutYhteenveto[1].lanKg = 100.3f;
    state().MuutYhteenveto[2].Pala = 2;
    state().MuutYhteenveto[2].lanInd = 1;
    state().MuutYhteenveto[2].lanKg = 100;
    // Ties a parcel key to its row in the summary: key 12 to row 1 and key 13 to row 2. The form
    // uses it to find which row is the current parcel's own.
    state().SuunnitelmaHakemisto = {{}, {12, plandb::Kasviryhma::Muut, 1, {}}, {13, plandb::Kasviryhma::Muut, 2, {}}};
    state().LohkoTietue.keyLohko = 13;
    // Marks a stored plan as being corrected. Together with key 13 this leaves row 2 out;
    // otherwise the parcel's old 200 kg would be counted beside the new choice.
    state().SuunnitelmaaKorjataan = 1;
    LannoiteTietue& y = state().LannoiteTaulukko[1];

    lomake.PaivitaLannoitteenKaytto();
    EXPECT_EQ(y.kaytetty, 201);
    // 1000 in the start stock less the 201 used elsewhere.
    EXPECT_EQ(y.varasto, 799);

    // The main choice being made is booked in whole kilograms; the supplementary one is not.
    lomake.asetaTarve(100, 10, 10, 100, 10);
    valitse(1, 150);
    lomake.PaivitaLannoitteenKaytto();
    // Use by the other parcels is unchanged; the choice being made lowers only what is left. 2 ha
    // × 150 = 300, and 799 - 300 = 499.
    EXPECT_EQ(y.kaytetty, 201);
    EXPECT_EQ(y.varasto, 499);

    // A fertiliser without a start stock keeps nothing left.
    state().MuutYhteenveto[1].lanInd = 2;
    lomake.PaivitaLannoitteenKaytto();
    EXPECT_EQ(state().LannoiteTaulukko[2].kaytetty, 201);
    // The use is still recorded, but with a start stock of 0 the remainder stays at 0 and does not
    // become -201.
    EXPECT_EQ(state().LannoiteTaulukko[2].varasto, 0);
}

TEST_F(KasvilomakkeenLannoitusTest, TraceElementsCountWhatTheFertilisersBringAndTheirNPK)
{
    // Contents in percent: the 400 kg/ha chosen below brings 2 kg of b and 4 kg of Mn, the sums
    // the dialog is expected to receive.
    state().LannoiteTaulukko[1].b = 0.5;
    state().LannoiteTaulukko[1].Mn = 1;
    state().LohkoTietue.b = "Huono";
    // Stored with a trailing space, but handed to the dialog trimmed.
    state().LohkoTietue.Zn = "Hyvä ";
    struct Kutsu {
        qint16 ryhma;
        LANNOITA::Hivensummat saanti;
        std::array<QString, 5> luokat;
        bool automaattinen;
    };
    QList<Kutsu> kutsut;
    // Empty plays a cancelled dialog; the test fills it in and later resets it.
    std::optional<LANNOITA::Hivenlannoitteet> vastaus;
    lomake.dialogit.hivenet = [&](qint16 ryhma, const LANNOITA::Hivensummat& saanti,
                                  const std::array<QString, 5>& luokat, bool automaattinen) {
        kutsut << Kutsu{ryhma, saanti, luokat, automaattinen};
        return vastaus;
    };

    // Without a main fertiliser the user may stop.
    boxes.answer(Answer::No);
    // No main fertiliser is chosen yet, so the form asks first, and No ends it before the dialog.
    lomake.AsetaHivenet(true);
    EXPECT_FALSE(lomake.chkHivenet());
    EXPECT_TRUE(kutsut.isEmpty());

    lomake.asetaTarve(100, 10, 10, 100, 10);
    valitse(1, 400);
    vastaus = LANNOITA::Hivenlannoitteet{};
    vastaus->pubBLanNimi = "Boraksi";
    vastaus->pubBLanKg = 10;
    // Trace fertilisers can bring nitrogen too: the 80 kg from 400 kg/ha at 20 % becomes 83 in the
    // supply label.
    vastaus->mdHiventenN = 3;
    lomake.AsetaHivenet(true);
    ASSERT_EQ(kutsut.size(), 1);
    EXPECT_EQ(kutsut[0].ryhma, 1);
    EXPECT_DOUBLE_EQ(kutsut[0].saanti.b, 2);
    EXPECT_DOUBLE_EQ(kutsut[0].saanti.Mn, 4);
    // The classes go by a fixed position, the first for b and the third for Zn; the ones the
    // parcel lacks are passed as empty texts.
    EXPECT_EQ(kutsut[0].luokat, (std::array<QString, 5>{"Huono", "", "Hyvä", "", ""}));
    EXPECT_TRUE(kutsut[0].automaattinen);
    EXPECT_TRUE(lomake.chkHivenet());
    EXPECT_EQ(lomake.lblHivenet(), LANNOITA::NaytaHivenlannoitteet(*vastaus));
    EXPECT_EQ(lomake.luvut().lblSaanti[0], " 83");

    // A cancelled dialog unchecks the box and the trace N goes.
    lomake.AsetaHivenet(false);
    vastaus.reset();
    lomake.AsetaHivenet(true);
    EXPECT_FALSE(lomake.chkHivenet());
    EXPECT_EQ(lomake.lblHivenet(), "-");
    EXPECT_EQ(lomake.luvut().lblSaanti[0], " 80");
}

TEST_F(KasvilomakkeenLannoitusTest, TheJustificationsNeedACrop)
{
    lomake.kasviNimi = "-";
    lomake.Perustele();
    lomake.Kysymysmerkki(0);
    // A crop whose need the user sets by hand, so there is no calculation to explain, and the
    // message differs from that for a missing crop.
    lomake.kasviNimi = "Vapaa...";
    lomake.Kysymysmerkki(1);
    EXPECT_EQ(boxes.texts(), (QStringList{"Ravinnetarve voidaan laskea vasta kun kasvi on valittu.",
                                          "Ravinnetarve voidaan laskea vasta kun kasvilaji on valittu.",
                                          "Tarve on käyttäjän määrittelemä, ei voida laskea."}));
}

// "Hyväksy" with the user still in a box leaves it as Tab does. A value that
// changes the figures stops the acceptance before any question, once; a box
// left as it was entered, or a refused value, is no such stop.
TEST_F(KasvilomakkeenLannoitusTest, OkStopsOnceWhenLeavingTheBoxChangesTheFigures)
{
    struct Tapaus {
        const char* nimi;
        Kentta kentta;
        int i;
        QString teksti;
        // Whether the first OK() stops because leaving the box changed the figures.
        bool pysahtyy;
    };
    const Tapaus tapaukset[] = {
        {"aid P changed", Kentta::EuKorjaus, 1, "-5", true},
        {"K changed", Kentta::Korjaus, 2, "12", true},
        {"aid P as entered", Kentta::EuKorjaus, 1, "0", false},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // The reset comes before the crop and the need are set, since it starts the plan again and
        // would wipe them.
        lomake.Nollaa(0);
        lomake.kasviNimi = "Ohra";
        lomake.asetaTarve(100, 10, 10, 100, 10);
        valitse(1, 500);
        ASSERT_TRUE(lomake.chkLannoite());
        boxes.messages.clear();
        // Arriving has to come before the edit: leaving compares the text with what the box held
        // on arrival, which is how "0" over an unchanged zero is told from a real change.
        lomake.Saapui(t.kentta, t.i);
        if (t.kentta == Kentta::EuKorjaus)
            lomake.MuutaEuKorjaus(t.i, t.teksti);
        else
            lomake.MuutaKorjaus(t.i, t.teksti);
        // Meant for the questions of the OK() that takes the plan. The stopping OK() must use
        // neither, which the empty message list confirms.
        boxes.answer(Answer::No);
        boxes.answer(Answer::No);
        if (t.pysahtyy) {
            EXPECT_FALSE(lomake.OK());
            // Tells the view to draw the changed figures; reading it also clears it, so it is
            // false after the next OK().
            EXPECT_TRUE(lomake.otaUudelleenpiirto());
            EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
            // The sums took the value: the fertiliser chosen for the old figures is gone.
            EXPECT_FALSE(lomake.chkLannoite());
            EXPECT_EQ(state().LomakeHyvaksytty, 0);
        }
        // In the stopping cases this is the second press: the box has been dealt with, so the form
        // goes on to its questions and takes the plan.
        EXPECT_TRUE(lomake.OK()) << boxes.texts().join('|').toStdString();
        EXPECT_FALSE(lomake.otaUudelleenpiirto());
        EXPECT_EQ(state().LomakeHyvaksytty, -1);
        // Put back by hand, so the next row cannot pass on this row's acceptance.
        state().LomakeHyvaksytty = 0;
        // A row may use fewer than the two queued answers; any left over would answer questions in
        // the next one.
        boxes.clearAnswers();
    }

    // A refused value keeps the form open with the box to go back to, not as a stop.
    lomake.Nollaa(0);
    lomake.kasviNimi = "Ohra";
    lomake.Saapui(Kentta::EuKorjaus, 0);
    lomake.MuutaEuKorjaus(0, "+5");
    boxes.messages.clear();
    EXPECT_FALSE(lomake.OK());
    // No redraw is asked for, because the refused value never reached the figures.
    EXPECT_FALSE(lomake.otaUudelleenpiirto());
    EXPECT_EQ(boxes.texts(), QStringList{"Typen korjauserä voi olla vain minus- merkkinen (siis vähennys)."});
    // The box and its index are kept, so the view knows where to return the user.
    EXPECT_EQ(lomake.palautettava(), (std::pair{Kentta::EuKorjaus, 0}));
}

} // namespace
