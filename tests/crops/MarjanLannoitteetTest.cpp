/*
 * Drives the berry and vegetable form's model through its fertiliser, manure, supplementary, trace
 * element, seed and own-need actions, with stub dialogs in place of windows. Model and tests meet
 * in the global state, where ValitutLannoitteet and ValitutLannoitemaarat hold the chosen
 * fertilisers and kilograms: slots 0 to 2 are the applications, slot 3 the supplementary. A
 * typical step queues an answer, calls one action, then checks the boxes shown, the ticks, the
 * slots and the rewritten reductions. Applications count from 0 in the calls but from 1 in
 * spreading times, miTaydennysKerralle and the texts.
 */
#include "Kasvilomakeaineisto.h"
#include "Kasvivalikot.h"
#include "crops/MarjaMalli.h"
#include "crops/OmatRavinteetMalli.h"
#include "fertilisers/LANNOITA.h"
#include "shell/Nimiluettelot.h"
#include "support/GlobalStateFixture.h"

#include <gtest/gtest.h>

namespace {

using common::Answer;
using crops_tests::Kerakaali;
using crops_tests::lannoite;
using crops_tests::levita;
using crops_tests::nayte;

// A cabbage parcel with a horticultural and a straight N fertiliser; the
// choice dialog answers with `valinta` and records the limits it was given.
class MarjanLannoitteetTest : public testing_support::GlobalStateFixture {
protected:
    MarjanLannoitteetTest()
    {
        shell::AsetaTaulukot(state());
        LohkoTietue& lohko = state().LohkoTietue;
        lohko.keyLohko = 7;
        lohko.Lohko = "Puutarha";
        // Doubles a dose when stock is booked: 150 kg chosen takes 300 kg from the store.
        lohko.Pala = 2;
        lohko.Maalaji = "HsS, hiesusavi";
        LannoiteTaulukkoTyyppi& t = state().LannoiteTaulukko;
        // Row 0 is no fertiliser, which is why 0 in a slot means that none is chosen.
        t.resize(3);
        lannoite(t[1], "Puutarhan Y", "11-5-18", 11, 5, 18);
        lannoite(t[2], "Oulunsalpietari", "27-0-0", 27, 0, 0);
        t[1].kaytto = 3;
        nayte("HsS, hiesusavi", "Hyvä", "Korkea", "m, multava");
        malli.Nollaa(1);
        // Stands in for the choice window. False is a cancel. A choice travels back through the
        // shared need record, with the fertiliser's index in tarveN and its kilograms in tarveP,
        // so these two fields hold no needs here.
        malli.dialogit.lannoitteenValinta = [this](qint32 euN, qint32 euP, qint32 euSyysN) {
            rajat << std::array<qint32, 3>{euN, euP, euSyysN};
            if (!valinta)
                return false;
            state().LannoitustarveTietue.tarveN = valinta->first;
            state().LannoitustarveTietue.tarveP = valinta->second;
            return true;
        };
        // Choosing a crop ticks the special fertiliser boxes and warns that the catalogue has no
        // potato fertiliser. That box is thrown away so that a test sees only its own.
        malli.ValitseKasvi(Kerakaali);
        boxes.messages.clear();
    }

    // Application k's N to give set to 60 and its fertiliser chosen.
    void valitse(int k, qint16 lannoite = 1, float kg = 300)
    {
        // Set before the tick, because ticking opens the choice at once. The 60 kg N keeps away
        // the questions about a missing or small need.
        valinta = {lannoite, kg};
        malli.MuutaMaara(k, 0, "60");
        malli.AsetaKierroksenLannoite(k, true);
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs
        // on.
        ASSERT_EQ(state().ValitutLannoitteet[k], lannoite) << k;
    }

    std::array<bool, 3> ruudut() const
    {
        return {malli.chkKierroksenLannoite(0), malli.chkKierroksenLannoite(1), malli.chkKierroksenLannoite(2)};
    }

    static double luku(const QString& t) { return common::Val(t); }

    // A stored cabbage plan allowing the whole catalogue.
    MarjaTietue tallennettu()
    {
        MarjaTietue m;
        m.cmbKasvitIndeksi = Kerakaali;
        m.sallitutLan = LANNOITA::MuodostaLannoitevalintajono(state().LannoiteTaulukko);
        return m;
    }

    void tayta(const MarjaTietue& m)
    {
        // Tayta takes the plan from the global state, so the record has to be there first.
        state().MarjaTietue = m;
        malli.Tayta();
        boxes.messages.clear();
    }

    MarjaMalli malli;
    // Fertiliser index and kilograms; empty makes the stub cancel. The value stays for later ticks
    // until a test changes it.
    std::optional<std::pair<float, float>> valinta;
    // One entry for each opening of the choice, so the size also tells how often it opened.
    QList<std::array<qint32, 3>> rajat;
};

TEST_F(MarjanLannoitteetTest, ManureAsksItsSpreadingTimeAndCancelsTheFertilisersFromItsApplication)
{
    MarjaMalli ilman;
    ilman.Nollaa(1);
    boxes.messages.clear();
    // Without a crop the action ends at a warning; this model has been given no dialog stubs.
    ilman.LisaaLanta();
    EXPECT_EQ(boxes.texts(), QStringList{"Valitse kasvi."});
    EXPECT_EQ(boxes.messages.at(0).icon, common::Icon::Warning);
    boxes.messages.clear();

    // 0 is a cancelled spreading time, 1 to 3 an application and -1 last autumn. The stubs capture
    // these variables by reference, so each step below sets them before it calls LisaaLanta.
    qint16 aika = 0;
    bool hyvaksy = true;
    int avattu = 0;
    qint16 pakotettu = 0;
    LantaMalli::Tarpeet annettu;
    malli.dialogit.levityskerta = [&](LantaMalli::Kutsuja kutsuja, qint16 suurin, bool perustaminen) {
        EXPECT_EQ(kutsuja, LantaMalli::Kutsuja::Marja);
        EXPECT_EQ(suurin, 3);
        EXPECT_FALSE(perustaminen);
        return aika;
    };
    // Plays the manure window: it keeps what the form handed over and, when accepted, adds the
    // spreading itself, since the form takes its manure figures from the shared collection
    // afterwards.
    malli.dialogit.lanta = [&](LantaMalli::Kutsuja kutsuja, const LantaMalli::Tarpeet& t, qint16 kerta) {
        EXPECT_EQ(kutsuja, LantaMalli::Kutsuja::Marja);
        ++avattu;
        annettu = t;
        pakotettu = kerta;
        if (hyvaksy)
            levita(kerta, 40, 6, 30);
        return hyvaksy;
    };
    // Cancelled at the spreading time: no manure window.
    malli.LisaaLanta();
    EXPECT_EQ(avattu, 0);

    valitse(0);
    valitse(1);
    // "Kesällä": the summer application's figures, the answer forced; not accepted, nothing changes.
    aika = 2;
    hyvaksy = false;
    malli.LisaaLanta();
    EXPECT_EQ(pakotettu, 2);
    EXPECT_EQ(annettu.N, luku(malli.maara(1, 0)));
    EXPECT_EQ(annettu.K, luku(malli.maara(1, 2)));
    // A reduction is a negative text, so adding it to the need gives the aid room still left. N
    // and K above are instead the amounts to give.
    EXPECT_EQ(annettu.euN, luku(malli.tarve(1, 0)) + luku(malli.vahennys(1, 0)));
    EXPECT_EQ(annettu.euP, luku(malli.tarve(1, 1)) + luku(malli.vahennys(1, 1)));
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_EQ(ruudut(), (std::array<bool, 3>{true, true, false}));

    hyvaksy = true;
    boxes.answer(Answer::Yes);
    malli.LisaaLanta();
    EXPECT_EQ(boxes.texts(), QStringList{MarjaMalli::LantaKysymys});
    // The manure went to application 2, so application 1 comes before it and keeps its fertiliser.
    EXPECT_EQ(ruudut(), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(state().ValitutLannoitteet[1], 0);
    EXPECT_EQ(malli.kierroksenLannoiteteksti(1), " -");
    EXPECT_EQ(malli.lblLantaselite(), state().colLohkonLannat.LannanCaption());
    EXPECT_EQ(malli.luvut().lblEuLanta[0], "-40");
    EXPECT_EQ(malli.luvut().lblLanta[2], "-30");
    // The manure's 40 kg alone: the 33 kg N in the cancelled 300 kg at 11 % no longer counts.
    EXPECT_EQ(malli.vahennys(1, 0), "-40");

    // Last autumn's manure counts with the spring application; No keeps its fertiliser.
    aika = -1;
    boxes.messages.clear();
    boxes.answer(Answer::No);
    malli.LisaaLanta();
    EXPECT_EQ(pakotettu, -1);
    EXPECT_EQ(boxes.texts(), QStringList{MarjaMalli::LantaKysymys});
    EXPECT_EQ(boxes.messages.value(0).unattended, Answer::No);
    EXPECT_TRUE(malli.chkKierroksenLannoite(0));
    boxes.messages.clear();
    malli.LisaaLanta();
    EXPECT_EQ(ruudut(), (std::array<bool, 3>{false, false, false}));

    // Three spreadings were accepted above, one in summer and two for last autumn. These three
    // bring the collection to its limit of six, and the next attempt is refused.
    for (int i = 0; i < 3; ++i)
        levita(3, 0, 0, 0);
    boxes.messages.clear();
    malli.LisaaLanta();
    EXPECT_EQ(boxes.texts(),
              QStringList{"Lannan levityskertoja on jo 6. Ohjelmaan ei voi asettaa useampia levityskertoja."});

    // A removal that removed nothing asks nothing; one that did, about every application.
    valitse(2);
    malli.dialogit.poistaLanta = [] { return qint16(0); };
    boxes.messages.clear();
    malli.PoistaLanta();
    EXPECT_TRUE(boxes.texts().isEmpty());
    // A return value other than 0 brings up the question. The emptied collection then returns the
    // manure figures to 0 and the caption to a dash.
    malli.dialogit.poistaLanta = [this] {
        state().colLohkonLannat.PoistaKaikkiLannat();
        return qint16(1);
    };
    malli.PoistaLanta();
    EXPECT_EQ(boxes.texts(), QStringList{MarjaMalli::LannanPoistoKysymys});
    EXPECT_EQ(ruudut(), (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(malli.lblLantaselite(), "-");
    EXPECT_EQ(malli.luvut().lblEuLanta[0], "0");
    EXPECT_EQ(malli.luvut().lblLanta[2], "0");
    EXPECT_FALSE(KasvilomakeMalli::lantaaOn());
}

TEST_F(MarjanLannoitteetTest, TheBoxAsksAboutANegativeNothingOrALittleToGiveBeforeTheChoice)
{
    const QString Nolla = "Kaikkien ravinteiden tarve on 0?";
    const QString Pieni = "Ravinnetarve on merkityksettömän pieni. Jätetäänkö lannoite valitsematta?";
    const QString EiLannoitetta = "Ei väkilannoitetta";
    struct Tapaus {
        int k;
        QStringList npk;
        std::optional<Answer> vastaus;
        QStringList kysytty;
        // A tick does not prove a fertiliser: with "Ei väkilannoitetta" the box is ticked while
        // its slot holds 0.
        bool valittu;
        QString teksti;
        // How many times the choice window opened, which is 0 whenever the questions settle the
        // matter.
        int valintoja;
    };
    // A need of 5-3-5 counts as small, 6-3-5 no longer does. A negative N is refused outright,
    // while K -2 with N and P at 0 counts as nothing to give. Yes means going without in both
    // questions, but No unticks the box after the first and opens the choice after the second.
    const Tapaus tapaukset[] = {
        {0, {"-5", "10", "10"}, {}, {"Typen tarve oltava suurempi tai yhtäsuuri kuin 0"}, false, " -", 0},
        {0, {"0", "0", "-2"}, Answer::No, {Nolla}, false, " -", 0},
        {1, {"0", "0", "0"}, Answer::Yes, {Nolla}, true, EiLannoitetta, 0},
        {2, {"5", "3", "5"}, Answer::Yes, {Pieni}, true, EiLannoitetta, 0},
        {0, {"5", "3", "5"}, Answer::No, {Pieni}, true, "Puutarhan Y, 11-5-18, 300 kg", 1},
        {0, {"6", "3", "5"}, {}, {}, true, "Puutarhan Y, 11-5-18, 300 kg", 1},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.npk.join('/').toStdString());
        // Choosing the crop again gives each case an untouched form. It comes before the clearing
        // of the messages because it raises a warning of its own.
        malli.ValitseKasvi(Kerakaali);
        valinta = {1, 300};
        rajat.clear();
        boxes.messages.clear();
        for (int i = 0; i < 3; ++i)
            malli.MuutaMaara(t.k, i, t.npk[i]);
        if (t.vastaus)
            boxes.answer(*t.vastaus);
        malli.AsetaKierroksenLannoite(t.k, true);
        EXPECT_EQ(boxes.texts(), t.kysytty);
        // With no one there no choice opens: nothing to give unticks the box,
        // a small need leaves the application without.
        for (const common::Message& m : boxes.messages) {
            if (m.text == Nolla || m.text == Pieni) {
                EXPECT_EQ(m.unattended, m.text == Pieni ? Answer::Yes : Answer::No);
            }
        }
        EXPECT_EQ(malli.chkKierroksenLannoite(t.k), t.valittu);
        EXPECT_EQ(malli.kierroksenLannoiteteksti(t.k), t.teksti);
        EXPECT_EQ(rajat.size(), t.valintoja);
        EXPECT_EQ(state().ValitutLannoitteet[t.k], t.valintoja ? 1 : 0);
    }
    EXPECT_EQ(state().ValitutLannoitemaarat[0], 300);

    // No to "nothing to give" sends the focus to that application's N box.
    malli.ValitseKasvi(Kerakaali);
    (void)malli.otaKohde();
    // A focus target left from the cases was taken just above, so the one read below belongs to
    // this question.
    malli.MuutaMaara(2, 0, "0");
    malli.MuutaMaara(2, 1, "0");
    malli.MuutaMaara(2, 2, "0");
    boxes.answer(Answer::No);
    malli.AsetaKierroksenLannoite(2, true);
    EXPECT_EQ(malli.otaKohde(), KasvilomakeMalli::Kohde::Summa);
    EXPECT_EQ(malli.kohdeKierros(), 2);

    // A cancelled choice leaves the box unticked and the slot empty.
    valinta.reset();
    // 40 kg N passes both questions about the need, so only the cancelled choice decides the
    // outcome.
    malli.MuutaMaara(1, 0, "40");
    malli.AsetaKierroksenLannoite(1, true);
    EXPECT_FALSE(malli.chkKierroksenLannoite(1));
    EXPECT_EQ(state().ValitutLannoitteet[1], 0);
}

TEST_F(MarjanLannoitteetTest, TheChoiceGetsTheAidLimitsWithPCappedAtTheLaterApplications)
{
    MarjaTietue m = tallennettu();
    m.tarveN1 = 80;
    m.tarveP1 = 35;
    m.vahenN1 = -10;
    m.tarveN2 = 30;
    m.tarveP2 = 40;
    m.tarveN3 = 20;
    m.tarveP3 = 15;
    // The amounts to give, need less reduction as in 80 - 10 = 70. They are large enough for the
    // ticks to open the choice without a question.
    m.typpi1 = 70;
    m.typpi2 = 30;
    m.typpi3 = 20;
    tayta(m);

    valinta = {1, 300};
    // From first to last: each application is chosen while the later ones are still empty, so no
    // question about them comes up.
    for (int k = 0; k < 3; ++k)
        malli.AsetaKierroksenLannoite(k, true);
    ASSERT_EQ(rajat.size(), 3);
    // P goes through whole at application 1, is cut from 40 to 20 at application 2 and from 15 to
    // 0 at application 3. N has no such cap: 70, 30 and 20.
    EXPECT_EQ(rajat[0], (std::array<qint32, 3>{70, 35, -1}));
    EXPECT_EQ(rajat[1], (std::array<qint32, 3>{30, 20, -1}));
    EXPECT_EQ(rajat[2], (std::array<qint32, 3>{20, 0, -1}));
}

TEST_F(MarjanLannoitteetTest, ChangingAnEarlierApplicationAsksAboutTheLaterOnesAndEiAsksFirst)
{
    valitse(0);
    valitse(1);
    valitse(2);
    // Choosing application 1 again: No keeps the later ones.
    boxes.messages.clear();
    boxes.answer(Answer::No);
    // Unticking already changes application 1, so the question comes here. Ticking it again asks a
    // second time and needs an answer of its own.
    malli.AsetaKierroksenLannoite(0, false);
    EXPECT_EQ(boxes.texts(), QStringList{MarjaMalli::MyohemmatKysymys});
    EXPECT_EQ(ruudut(), (std::array<bool, 3>{false, true, true}));
    valinta = {2, 100};
    malli.MuutaMaara(0, 0, "60");
    boxes.answer(Answer::No);
    malli.AsetaKierroksenLannoite(0, true);
    EXPECT_EQ(ruudut(), (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(malli.kierroksenLannoiteteksti(0), "Oulunsalpietari, 27-0-0, 100 kg");
    // Application 1 gives 27 kg N: the summer reduction follows, the others keep theirs.
    EXPECT_EQ(malli.vahennys(0, 0), "-27");

    // "Ei" on application 2 while 2 and 3 have their fertilisers: the question first.
    boxes.messages.clear();
    boxes.answer(Answer::No);
    malli.EiKierroksenLannoitetta(1);
    EXPECT_EQ(boxes.texts(), QStringList{MarjaMalli::MyohemmatKysymys});
    EXPECT_EQ(ruudut(), (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(malli.kierroksenLannoiteteksti(1), "Ei väkilannoitetta");
    // Application 2 keeps its tick but gives up its slot, while the No leaves application 3 with
    // its fertiliser.
    EXPECT_EQ(state().ValitutLannoitteet[1], 0);
    EXPECT_EQ(state().ValitutLannoitteet[2], 1);
    EXPECT_FALSE(malli.mbLannoiteruutujaAsetetaan());

    // A new choice for application 1 with Yes cancels 2 and 3 and writes their reductions.
    valinta = {1, 200};
    // This No only gets application 1 unticked with application 3's fertiliser still in place. The
    // Yes further down answers the question that the new choice raises.
    boxes.answer(Answer::No);
    malli.AsetaKierroksenLannoite(0, false);
    boxes.messages.clear();
    malli.MuutaMaara(0, 0, "60");
    boxes.answer(Answer::Yes);
    malli.AsetaKierroksenLannoite(0, true);
    EXPECT_EQ(boxes.texts(), QStringList{MarjaMalli::MyohemmatKysymys});
    EXPECT_EQ(ruudut(), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(malli.kierroksenLannoiteteksti(2), " -");
    EXPECT_EQ(state().ValitutLannoitteet[2], 0);
    // The minus is written even before a zero, so texts must match "-0" exactly, or be read as
    // numbers first.
    EXPECT_EQ(malli.vahennys(2, 0), "-0");
    // Application 1 is the only one left to count: 200 kg at 11 % is 22 kg N.
    EXPECT_EQ(malli.luvut().lblSaanti[0], "22");
}

TEST_F(MarjanLannoitteetTest, CorrectingAPlanLeavesItsWholeStoredPlanOutTheSupplementaryToo)
{
    LannoiteTaulukkoTyyppi& t = state().LannoiteTaulukko;
    t[1].aloitusvarasto = 1000;
    // Fertiliser 2 has no start stock: it stays 0 whatever comes back.
    state().MarjaYhteenveto = {{}, {}};
    // Row 0 is a placeholder. This row repeats the plan set into MarjaTietue below: 150 kg of
    // fertiliser 1, split between an application and the supplementary, and 50 kg of fertiliser 2.
    MarjaYhteenvetoRivi& rivi = state().MarjaYhteenveto[1];
    rivi.Pala = 2;
    rivi.lan1Ind = 1;
    rivi.lan1Kg = 100;
    rivi.lan3Ind = 2;
    rivi.lan3Kg = 50;
    rivi.lan4Ind = 1;
    rivi.lan4Kg = 50;
    // Entry 1 carries the fixture's parcel key 7, and SuunnitelmaaKorjataan names that entry as
    // the plan being corrected. Its amounts must stay out, or the parcel would be counted twice.
    state().SuunnitelmaHakemisto = {{}, {7, plandb::Kasviryhma::Marja, 1, {}}};
    state().SuunnitelmaaKorjataan = 1;
    MarjaTietue& m = state().MarjaTietue;
    m.lan1Ind = 1;
    m.lan1Kg = 100;
    m.lan1ruutu = 1;
    m.lan3Ind = 2;
    m.lan3Kg = 50;
    m.lan3ruutu = 1;
    m.lan4Ind = 1;
    m.lan4Kg = 50;
    m.lan4ruutu = 1;

    malli.PaivitaLannoitteenKaytto();
    // The parcel's stored plan is in no figure, and the supplementary the form
    // holds is not booked: 1000 left of 1000.
    EXPECT_EQ(t[1].kaytetty, 0);
    EXPECT_EQ(t[1].varasto, 1000);
    EXPECT_EQ(t[2].varasto, 0);
    valitse(1, 1, 150);
    malli.PaivitaLannoitteenKaytto();
    // 150 kg times the parcel's 2 is 300, and 1000 - 300 = 700. The stored plan's 150 kg would
    // have taken another 300.
    EXPECT_EQ(t[1].varasto, 700);
    EXPECT_EQ(t[2].varasto, 0);
}

TEST_F(MarjanLannoitteetTest, TheSupplementaryIsOfferedUpToTheLastApplicationWithAFertiliser)
{
    QList<QStringList> tarjotut;
    std::optional<qint16> vastaus;
    // The answer is a place in the offered list counted from 0, so 1 means application 2. An empty
    // answer is a cancel.
    malli.dialogit.vaihtoehto = [&](const QString& otsikko, const QStringList& vaihtoehdot) {
        EXPECT_EQ(otsikko, "Täydennyslannoite annetaan:");
        tarjotut << vaihtoehdot;
        return vastaus;
    };
    std::optional<LANNOITA::Lannoitevalinta> maara;
    int maaria = 0;
    malli.dialogit.maaraaLannoite = [&] {
        ++maaria;
        return maara;
    };
    // A supplementary shows in the tick, the application number, slot 3 and two texts. A refusal
    // or removal has to reset them together, so every such step ends with this check.
    const auto taydennysPois = [this] {
        EXPECT_FALSE(malli.chkTaydennyslannoite());
        EXPECT_EQ(malli.miTaydennysKerralle, 0);
        EXPECT_EQ(state().ValitutLannoitteet[3], 0);
        EXPECT_EQ(malli.taydennyslannoiteteksti(), "-");
        EXPECT_EQ(malli.lblTaydennysKerta(), "-");
    };

    malli.AsetaTaydennyslannoite(true);
    EXPECT_EQ(boxes.texts(), QStringList{KierroslomakeMalli::EiVarsinaista});
    EXPECT_EQ(boxes.messages.at(0).icon, common::Icon::Warning);
    // The refusal comes before the list of applications is offered.
    EXPECT_TRUE(tarjotut.isEmpty());
    taydennysPois();

    // Only application 2 has its fertiliser: 1 and 2 are offered, without a leading blank.
    valitse(1, 1, 100);
    struct Hylkays {
        std::optional<qint16> vastaus;
        QStringList sanottu;
        int maaria;
    };
    // Three ways to fail: the list is cancelled, application 1 is picked although it has no
    // fertiliser, or application 2 is picked and the amount is cancelled. Only the last gets as
    // far as the amount dialog.
    const Hylkays hylkaykset[] = {
        {std::nullopt, {}, 0},
        {qint16(0), {KierroslomakeMalli::EiVarsinaista}, 0},
        {qint16(1), {}, 1},
    };
    for (const Hylkays& h : hylkaykset) {
        SCOPED_TRACE(h.vastaus.value_or(-1));
        tarjotut.clear();
        boxes.messages.clear();
        maaria = 0;
        vastaus = h.vastaus;
        // 99 is a marker. Nothing reduces application 1, so a rewrite puts its full need back and
        // thereby shows that it happened.
        malli.MuutaMaara(0, 0, "99");
        malli.AsetaTaydennyslannoite(true);
        EXPECT_EQ(tarjotut, (QList<QStringList>{{"1. lannoituskerralle", "2. lannoituskerralle"}}));
        EXPECT_EQ(boxes.texts(), h.sanottu);
        EXPECT_EQ(maaria, h.maaria);
        taydennysPois();
        // A refusal writes the reductions of every application again, and with them the amounts.
        EXPECT_EQ(malli.maara(0, 0), malli.tarve(0, 0));
    }

    // Given to application 2: its reduction takes the 11 kg N of another 100 kg,
    // a later application's supplementary rounded up by half a kilogram.
    const double ennen = luku(malli.vahennys(1, 0));
    vastaus = 1;
    // 100.4 kg is kept as 100, which gives 11 kg N. With the half kilogram added, 11.5 becomes the
    // 12 checked below.
    maara = LANNOITA::Lannoitevalinta{1, 100.4};
    malli.AsetaTaydennyslannoite(true);
    EXPECT_TRUE(malli.chkTaydennyslannoite());
    EXPECT_EQ(malli.miTaydennysKerralle, 2);
    EXPECT_EQ(state().ValitutLannoitteet[3], 1);
    EXPECT_EQ(state().ValitutLannoitemaarat[3], 100);
    EXPECT_EQ(malli.taydennyslannoiteteksti(), "Puutarhan Y 11-5-18 100 kg");
    EXPECT_EQ(malli.lblTaydennysKerta(), "2");
    EXPECT_EQ(luku(malli.vahennys(1, 0)), ennen - 12);

    // Unticking application 2 takes its supplementary fertiliser with it.
    malli.AsetaKierroksenLannoite(1, false);
    taydennysPois();
    // The application's own 100 kg and the supplementary's 100 kg are both gone, so nothing is
    // left to reduce.
    EXPECT_EQ(luku(malli.vahennys(1, 0)), 0);
}

TEST_F(MarjanLannoitteetTest, RemovingTheSupplementaryOfApplicationOneRewritesEveryReduction)
{
    valitse(0);
    valitse(1);
    // Kept as texts, so that the removal must restore the same writing and not just the same
    // value.
    std::array<QString, 3> ennen;
    for (int k = 0; k < 3; ++k)
        ennen[k] = malli.vahennys(k, 0);
    malli.dialogit.vaihtoehto = [](const QString&, const QStringList&) { return std::optional<qint16>(0); };
    // Place 0 in the list is application 1, and 200 kg at 27 % is the 54 kg N checked below. At
    // application 1 no half kilogram is added.
    malli.dialogit.maaraaLannoite = [] { return std::optional(LANNOITA::Lannoitevalinta{2, 200}); };
    malli.AsetaTaydennyslannoite(true);
    ASSERT_EQ(malli.miTaydennysKerralle, 1);
    EXPECT_EQ(luku(malli.vahennys(0, 0)), luku(ennen[0]) - 54);

    // Application 3 does not get the supplementary, so this marker vanishes only if the removal
    // rewrites the other applications too.
    malli.MuutaMaara(2, 0, "99");
    malli.AsetaTaydennyslannoite(false);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(malli.vahennys(k, 0), ennen[k]) << k;
    EXPECT_EQ(malli.maara(2, 0), common::Str(luku(malli.tarve(2, 0)) + luku(ennen[2])).trimmed());
    EXPECT_EQ(malli.lblTaydennysKerta(), "-");

    // A stored plan naming a fourth application: unticking clears it and rewrites the last one.
    MarjaTietue m = tallennettu();
    m.tarveN3 = 20;
    m.lan4Ind = 2;
    m.lan4Kg = 100;
    m.lan4ruutu = 1;
    // Beyond the three applications of the form, yet loaded and shown as stored.
    m.lan4Kerralle = 4;
    tayta(m);
    EXPECT_EQ(malli.lblTaydennysKerta(), "4");
    // There is no application 4 to rewrite, so the last one is written instead: the marker 99
    // gives way to 20, its need without a reduction.
    malli.MuutaMaara(2, 0, "99");
    malli.AsetaTaydennyslannoite(false);
    EXPECT_EQ(state().ValitutLannoitteet[3], 0);
    EXPECT_EQ(malli.miTaydennysKerralle, 0);
    EXPECT_EQ(malli.maara(2, 0), "20");
}

TEST_F(MarjanLannoitteetTest, SpecialBoxesNarrowToTheirKindOrWarnAndStayTicked)
{
    LannoiteTaulukkoTyyppi& t = state().LannoiteTaulukko;
    // The catalogue grows before the local model is reset, because the reset remembers the allowed
    // set it finds. The fixture's model was reset with only two fertilisers.
    t.resize(5);
    lannoite(t[3], "Y-lannos", "20-3-8", 20, 3, 8);
    lannoite(t[4], "Kalisalpietari", "13-0-38", 13, 0, 38);
    // Reads the marks straight from the table: -1 is allowed and 0 is left out. Row 0 is skipped
    // as it holds no fertiliser.
    const auto sallitut = [&t] {
        QList<qint16> s;
        for (qsizetype i = 1; i < t.size(); ++i)
            s << t[i].sallittuLohkolla;
        return s;
    };
    const QList<qint16> kaikki{-1, -1, -1, -1};
    const QString Varoitus = "Lannoitevalikoimaan ei kuulu yhtään vaadittua lannoitetta.\n\n"
                             "Ohjelma käyttää normaalia lannoitevalikoimaa.";
    MarjaMalli m;
    m.Nollaa(1);
    boxes.messages.clear();

    // A crop ticks both; no potato fertiliser in the catalogue: the warning, both stay ticked.
    m.ValitseKasvi(Kerakaali);
    EXPECT_EQ(boxes.texts(), QStringList{Varoitus});
    EXPECT_TRUE(m.chkErikoislannoiteMarjat(1));
    EXPECT_TRUE(m.chkErikoislannoiteMarjat(2));
    // A kind without a single match does not narrow the set; everything stays allowed even though
    // both boxes are ticked.
    EXPECT_EQ(sallitut(), kaikki);

    // The horticultural kind alone: its own, straight N and any saltpetre.
    boxes.messages.clear();
    m.AsetaErikoislannoiteMarjat(1, false);
    EXPECT_TRUE(boxes.texts().isEmpty());
    // Only the compound 20-3-8 drops out. 27-0-0 stays as a straight N, and 13-0-38 as a saltpetre
    // although it also holds K.
    EXPECT_EQ(sallitut(), (QList<qint16>{-1, -1, 0, -1}));

    // Neither: the set the form found at the reset.
    m.AsetaErikoislannoiteMarjat(2, false);
    EXPECT_EQ(sallitut(), kaikki);

    // The potato box alone warns and stays ticked and usable.
    m.AsetaErikoislannoiteMarjat(1, true);
    EXPECT_EQ(boxes.texts(), QStringList{Varoitus});
    EXPECT_TRUE(m.chkErikoislannoiteMarjat(1));
    EXPECT_TRUE(m.erikoislannoiteKaytossa(1));
    EXPECT_EQ(sallitut(), kaikki);

    // Under the tag the boxes only take their values.
    boxes.messages.clear();
    {
        // The guard holds back the work behind the boxes until its scope ends, hence the braces.
        // Without it these calls would leave the horticultural box alone and narrow the set to -1,
        // -1, 0, -1 as above.
        KasvilomakkeenLannoitus::EiLasketaVahti vahti(m);
        m.AsetaErikoislannoiteMarjat(2, true);
        m.AsetaErikoislannoiteMarjat(1, false);
    }
    EXPECT_TRUE(m.chkErikoislannoiteMarjat(2));
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_EQ(sallitut(), kaikki);
}

TEST_F(MarjanLannoitteetTest, TraceElementsAskUnlessEveryApplicationIsDecided)
{
    LannoiteTaulukkoTyyppi& t = state().LannoiteTaulukko;
    t[1].b = 1;
    // Ten times the content of fertiliser 1, so a wrongly counted supplementary would stand out in
    // the sum.
    t[2].b = 10;
    int avattu = 0;
    // Starts as the opposite of the expected value, so a false can only come from the dialog call.
    bool automaattinen = true;
    LANNOITA::Hivensummat saanti;
    malli.dialogit.hivenet = [&](qint16, const LANNOITA::Hivensummat& s, const std::array<QString, 5>&, bool a) {
        ++avattu;
        saanti = s;
        automaattinen = a;
        LANNOITA::Hivenlannoitteet h;
        h.pubBLanNimi = "Booriliuos";
        h.pubBLanKg = 2;
        return std::optional(h);
    };
    valitse(0, 1, 300);
    valitse(1, 1, 100);
    // The supplementary fertiliser's trace elements do not count.
    state().ValitutLannoitteet[3] = 2;
    // Written straight into the slots, past the supplementary's dialogs. Counted, its 10 kg would
    // turn the 3 + 1 = 4 kg of the two applications into 14.
    state().ValitutLannoitemaarat[3] = 100;

    boxes.messages.clear();
    // Application 3 is still undecided, which is what brings up the question. No takes the tick
    // back before the dialog opens.
    boxes.answer(Answer::No);
    malli.AsetaHivenet(true);
    EXPECT_EQ(boxes.texts(), QStringList{KierroslomakeMalli::HivenKysymys});
    EXPECT_FALSE(malli.chkHivenet());
    EXPECT_EQ(avattu, 0);

    boxes.answer(Answer::Yes);
    malli.AsetaHivenet(true);
    EXPECT_EQ(avattu, 1);
    EXPECT_FALSE(automaattinen);
    EXPECT_EQ(saanti.b, 4);
    EXPECT_TRUE(malli.chkHivenet());
    EXPECT_NE(malli.lblHivenet(), "-");

    malli.AsetaHivenet(false);
    EXPECT_EQ(malli.lblHivenet(), "-");
    // Unticking clears the chosen trace fertilisers as well as the label.
    EXPECT_EQ(malli.hivenet.pubBLanKg, 0);
    // "Ei" decides the third application: no question now.
    malli.EiKierroksenLannoitetta(2);
    boxes.messages.clear();
    malli.AsetaHivenet(true);
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_EQ(avattu, 2);
}

TEST_F(MarjanLannoitteetTest, ATypedAmountStaysWhetherTheFertiliserGoesOrNot)
{
    valitse(0);
    // No has to run first: it leaves the fertiliser in place, so the Yes round still has one to
    // remove. The two rounds type different figures, so each makes a real change.
    for (const auto& [vastaus, kirjoitettu] : {std::pair{Answer::No, "17"}, std::pair{Answer::Yes, "18"}}) {
        SCOPED_TRACE(kirjoitettu);
        boxes.messages.clear();
        // Arriving, typing and leaving follow a user through the box. The answer is queued just
        // before leaving, because that is when the question comes.
        malli.SaapuiMaaraan(0, 1);
        malli.MuutaMaara(0, 1, kirjoitettu);
        boxes.answer(vastaus);
        malli.PoistuMaarasta(0, 1);
        EXPECT_EQ(boxes.texts(), QStringList{"Poistetaanko lannoite?"});
        EXPECT_EQ(malli.chkKierroksenLannoite(0), vastaus == Answer::No);
        EXPECT_EQ(state().ValitutLannoitteet[0], vastaus == Answer::No ? 1 : 0);
        // Cancelling a fertiliser rewrites amounts in other tests, but here the figure just typed
        // has to survive it.
        EXPECT_EQ(malli.maara(0, 1), kirjoitettu);
    }
    // With the box unticked nothing is asked.
    boxes.messages.clear();
    malli.SaapuiMaaraan(0, 1);
    malli.MuutaMaara(0, 1, "19");
    malli.PoistuMaarasta(0, 1);
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(MarjanLannoitteetTest, SeedNeedsACropAndShowsTwoBlanksBetweenTheSeeds)
{
    int avattu = 0;
    const auto dialogi = [&](const QString&, float, const QString&, SiemenTietue& s, const SiemenTietue* esiasetus) {
        ++avattu;
        EXPECT_EQ(esiasetus, nullptr);
        // The stray blanks must not reach the label: the names are trimmed, and the two blanks
        // between the seeds come from joining them.
        s.lajike0 = "Ben Tron  ";
        s.kgHa0 = 2;
        s.lajike1 = " Titania";
        s.kgHa1 = 1.5f;
        return true;
    };
    // The separator between berries and vegetables is no crop.
    malli.ValitseKasvi(7);
    boxes.messages.clear();
    malli.ValitseSiemen(true, dialogi);
    EXPECT_EQ(boxes.texts(), QStringList{Siemenkohta::ValitseKasvi});
    EXPECT_FALSE(malli.chkSiemen());
    EXPECT_EQ(avattu, 0);

    // Place 6 is a crop, right before the separator, so the dialog opens now.
    malli.ValitseKasvi(6);
    malli.ValitseSiemen(true, dialogi);
    // Kilograms are written with a decimal comma, 1.5 as 1,5, and without decimals when whole.
    EXPECT_EQ(malli.lblSiemen(), "Ben Tron, 2 kg/ha  Titania, 1,5 kg/ha");
    // Ticked again: the dialog starts afresh, not from the plan just made.
    malli.ValitseSiemen(false, dialogi);
    malli.ValitseSiemen(true, dialogi);
    EXPECT_EQ(avattu, 2);
}

// An own set written onto the form: No keeps everything; Yes cancels every
// application's fertiliser, then only the given needs change and the form
// marks its need as the user's own. The reductions are written afterwards.
TEST_F(MarjanLannoitteetTest, AnOwnSetReplacesTheGivenNeedsAfterCancellingTheFertilisers)
{
    valitse(1);
    // Kept for comparison: the own set fills only place 0, the N of application 1, so this need
    // must come out unchanged.
    const QString typpi2 = malli.tarve(1, 0);
    OmatRavinteetMalli oma;
    oma.MuutaKuvaus("Kaali oma");
    // The leading zero does not survive the transfer; the form's need reads 80.
    oma.MuutaArvo(0, "080");

    boxes.messages.clear();
    boxes.answer(Answer::No);
    EXPECT_FALSE(oma.Siirra(malli.omaNPKLomake()));
    EXPECT_EQ(boxes.texts(), QStringList{OmatRavinteetMalli::PeruuttaaLannoitteet});
    EXPECT_EQ(ruudut(), (std::array<bool, 3>{false, true, false}));
    // A refused transfer must not mark the needs as the user's own.
    EXPECT_FALSE(malli.mbKayttajanNPKTarve());

    boxes.answer(Answer::Yes);
    EXPECT_TRUE(oma.Siirra(malli.omaNPKLomake()));
    // Called after the transfer, as when the window closes, because the amounts to give have to
    // follow the new needs.
    malli.OmaNPKSuljettu();
    EXPECT_EQ(ruudut(), (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(state().ValitutLannoitteet[1], 0);
    EXPECT_EQ(malli.tarve(0, 0), "80");
    EXPECT_EQ(malli.tarve(1, 0), typpi2);
    EXPECT_TRUE(malli.mbKayttajanNPKTarve());
    EXPECT_EQ(malli.maara(0, 0), "80") << "the amount to give is the new need less its reduction";
}

} // namespace
