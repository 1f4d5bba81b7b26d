/*
 * Drives the fertilising part of the grassland form through its model and checks what the user
 * would see: needs, reductions, amounts left to give, totals, lamps and messages. Callbacks in
 * malli.dialogit stand in for the windows; what they return or write to the global state is then
 * booked by the model, which works its labels out again. The model's calls count applications from
 * 0 and nutrients in the order N, P, K, while manure rows count applications from 1. Answers to
 * message boxes are set beforehand and the texts read afterwards, so old messages are cleared
 * before the step being measured.
 */
#include "Kasvilomakeaineisto.h"
#include "Kasvivalikot.h"
#include "common/NumberRules.h"
#include "crops/NurmiMalli.h"
#include "shell/Nimiluettelot.h"
#include "support/GlobalStateFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using crops_tests::lannoite;
using crops_tests::Monivuotinen;
using crops_tests::nayte;

using common::Answer;

// A "Monivuotinen nurmi" parcel with two cuts, worked out from two samples, and
// a catalogue of a compound and a straight N fertiliser.
class NurmenLannoitteetTest : public testing_support::GlobalStateFixture {
protected:
    NurmenLannoitteetTest()
    {
        shell::TaytaNimiluettelot(state());
        shell::AsetaTaulukot(state());
        LohkoTietue& lohko = state().LohkoTietue;
        lohko.keyLohko = 7;
        lohko.Lohko = "Niitty";
        lohko.Pala = 2;
        lohko.Maalaji = "HsS, hiesusavi";
        LannoiteTaulukkoTyyppi& t = state().LannoiteTaulukko;
        // Slot 0 stays blank because index 0 stands for no fertiliser; the two products are 1 and
        // 2, and 3 is the first index past the end.
        t.resize(3);
        lannoite(t[1], "Y-lannos", "20-3-9", 20, 3, 9);
        lannoite(t[2], "Oulunsalpietari", "27-0-0", 27, 0, 0);
        nayte("HsS, hiesusavi", "Tyydyttävä", "Tyydyttävä");
        nayte("HsS, hiesusavi", "Tyydyttävä", "Välttävä");
        malli.Nollaa(0);
        // Plays the window in which a fertiliser is chosen. It records the limits it was offered
        // and hands the choice back through the needs record, where tarveN then carries the
        // catalogue index and tarveP the kilos per hectare. Returning false is a cancel.
        malli.dialogit.lannoitteenValinta = [this](qint32 euN, qint32 euP, qint32 euSyysN) {
            rajat << std::array<qint32, 3>{euN, euP, euSyysN};
            if (!valinta)
                return false;
            state().LannoitustarveTietue.tarveN = valinta->first;
            state().LannoitustarveTietue.tarveP = valinta->second;
            return true;
        };
        malli.ValitseKasvi(Monivuotinen);
        // Choosing the crop may leave messages behind; dropping them here lets the tests count
        // only their own.
        boxes.messages.clear();
    }

    // Puts a manure row straight into the state, past the form. The form's labels follow only when
    // the model is told, through TeeLannanLisaystoimet or at the end of LisaaLanta. The N figure
    // is entered twice, the second time cut to a whole number.
    void levita(qint16 kerralle, float n, float p, float k, qint16 euP = 0)
    {
        state().colLohkonLannat.LisaaLanta(crops_tests::lanta({kerralle, n, p, k, qint16(n), euP}));
    }

    // Labels are compared as numbers, so "-0" equals 0 and the expected values can be worked out
    // from the needs shown instead of being fixed here.
    double luku(const QString& t) const { return common::Val(t); }
    double tarve(int k, int i) const { return luku(malli.tarve(k, i)); }

    NurmiMalli malli;
    // Empty means that the choice window is cancelled.
    std::optional<std::pair<float, float>> valinta;
    // One entry for each time the choice window opened, so its size also tells whether it opened
    // at all.
    QList<std::array<qint32, 3>> rajat;
};

TEST_F(NurmenLannoitteetTest, ARecalculationWritesTheAmountsAndTheTotalsSoOkAcceptsTheForm)
{
    ASSERT_EQ(malli.KorjuukertojenLkm(), 2);
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; i < 3; ++i) {
            // An unused reduction is written "-0", not "0" or an empty text.
            EXPECT_EQ(malli.vahennys(k, i), "-0") << k << i;
            // With nothing supplied, the amount left to give is the whole need.
            EXPECT_EQ(luku(malli.maara(k, i)), tarve(k, i)) << k << i;
        }
    }
    EXPECT_EQ(luku(malli.lblTarveYht()[0]), tarve(0, 0) + tarve(1, 0));
    EXPECT_EQ(luku(malli.lblTarveYht()[2]), tarve(0, 2) + tarve(1, 2));
    // Nothing supplied: next year's P is the whole need short.
    EXPECT_EQ(malli.luvut().lblSaanti[1], "0");
    // The balance is supply less need, so it is negative when the crop gets less than it needs.
    EXPECT_EQ(luku(malli.luvut().txtSeurVuodenP), -(tarve(0, 1) + tarve(1, 1)));
    // Neither application has a fertiliser yet, so OK asks whether to leave them without; Yes lets
    // the form close.
    boxes.answer(Answer::Yes);
    EXPECT_TRUE(malli.OK());
}

TEST_F(NurmenLannoitteetTest, TheFirstApplicationsFertiliserCoversItsNeedAndPassesPAndKOn)
{
    // 400 kg of 20-3-9: 80 N, 12 P, 36 K.
    valinta = {1, 400};
    malli.AsetaKierroksenLannoite(0, true);
    ASSERT_EQ(rajat.size(), 1);
    // The limit offered to the window is the first application's N need, cut to whole kilos.
    EXPECT_EQ(rajat[0][0], qint32(tarve(0, 0)));
    EXPECT_EQ(rajat[0][2], -1);
    EXPECT_EQ(malli.kierroksenLannoiteteksti(0), "Y-lannos, 20-3-9, 400 kg");
    EXPECT_EQ(state().ValitutLannoitteet[0], 1);
    // A reduction never exceeds the application's own need, so what is expected is the smaller of
    // the 80 kg given and the need.
    const double n1 = std::min(80.0, tarve(0, 0));
    EXPECT_EQ(luku(malli.vahennys(0, 0)), -n1);
    // N does not pass on.
    EXPECT_EQ(malli.vahennys(1, 0), "-0");
    const double k1 = std::min(36.0, tarve(0, 2));
    EXPECT_EQ(luku(malli.vahennys(0, 2)), -k1);
    // K left over from the first application goes on to the second, again up to its need. Were the
    // first need 20 kg, 16 of the 36 would be left to pass on.
    EXPECT_EQ(luku(malli.vahennys(1, 2)), -std::min(36.0 - k1, tarve(1, 2)));
    EXPECT_EQ(luku(malli.maara(0, 0)), tarve(0, 0) - n1);
    EXPECT_EQ(malli.luvut().lblSaanti, (std::array<QString, 3>{"80", "12", "36"}));
    // The season's whole K supply is set against the summed need of the applications, not against
    // the first one alone.
    EXPECT_EQ(luku(malli.luvut().txtSeurVuodenK), 36 - luku(malli.lblTarveYht()[2]));
    EXPECT_EQ(boxes.texts(), QStringList{});

    // Unticking empties the slot and puts the reductions back.
    malli.AsetaKierroksenLannoite(0, false);
    EXPECT_EQ(malli.kierroksenLannoiteteksti(0), " -");
    EXPECT_EQ(state().ValitutLannoitteet[0], 0);
    EXPECT_EQ(malli.vahennys(0, 0), "-0");
    EXPECT_EQ(malli.luvut().lblSaanti[0], "0");
}

TEST_F(NurmenLannoitteetTest, SmallOrNoNeedAsksBeforeTheChoice)
{
    struct Tapaus {
        const char* nimi;
        QString n, p, k;
        Answer vastaus;
        QString kysymys;
        bool valittu;
        QString teksti;
        int dialogeja;
    };
    // Needs of 4, 2 and 5 kg count as small and the user may still choose. In the last row P is -3
    // and the others 0: a surplus of P counts as no need, so it gets the question for zero needs.
    const Tapaus tapaukset[] = {
        {"small, left without", "4", "2", "5", Answer::Yes,
         "Ravinnetarve on merkityksettömän pieni. Jätetäänkö lannoite valitsematta?", true, "Ei väkilannoitetta", 0},
        {"small, chosen after all", "4", "2", "5", Answer::No,
         "Ravinnetarve on merkityksettömän pieni. Jätetäänkö lannoite valitsematta?", true,
         "Oulunsalpietari, 27-0-0, 100 kg", 1},
        {"nothing, accepted", "0", "0", "0", Answer::Yes, "Kaikkien ravinteiden tarve on 0.", true,
         "Ei väkilannoitetta", 0},
        {"nothing, refused", "0", "-3", "0", Answer::No, "Kaikkien ravinteiden tarve on 0.", false, " -", 0},
    };
    // A choice is always ready, so only the question decides whether the window opens.
    valinta = {2, 100};
    for (const Tapaus& c : tapaukset) {
        // Each row must start from an unticked box, since the previous one may have left it ticked
        // with a fertiliser.
        malli.AsetaKierroksenLannoite(1, false);
        rajat.clear();
        boxes.messages.clear();
        malli.MuutaMaara(1, 0, c.n);
        malli.MuutaMaara(1, 1, c.p);
        malli.MuutaMaara(1, 2, c.k);
        boxes.answer(c.vastaus);
        malli.AsetaKierroksenLannoite(1, true);
        // value(0) gives an empty text when nothing was asked, so a missing question fails the
        // comparison instead of reading past the end of the list.
        EXPECT_EQ(boxes.texts().value(0), c.kysymys) << c.nimi;
        // With no one there no choice opens: a small need is left without, nothing to give unticks the box.
        EXPECT_EQ(boxes.messages.value(0).unattended, c.kysymys.startsWith("Ravinnetarve") ? Answer::Yes : Answer::No)
            << c.nimi;
        EXPECT_EQ(malli.chkKierroksenLannoite(1), c.valittu) << c.nimi;
        EXPECT_EQ(malli.kierroksenLannoiteteksti(1), c.teksti) << c.nimi;
        EXPECT_EQ(rajat.size(), c.dialogeja) << c.nimi;
    }
    // A negative N is refused outright.
    malli.AsetaKierroksenLannoite(1, false);
    boxes.messages.clear();
    // A negative N is treated differently from the negative P above: there is no question to
    // answer, only a refusal.
    malli.MuutaMaara(1, 0, "-2");
    malli.AsetaKierroksenLannoite(1, true);
    EXPECT_EQ(boxes.texts(), QStringList{"Typen tarve oltava suurempi tai yhtäsuuri kuin 0"});
    EXPECT_FALSE(malli.chkKierroksenLannoite(1));
}

TEST_F(NurmenLannoitteetTest, ACancelledChoiceAndAnIndexPastTheCatalogueLeaveTheBoxUnticked)
{
    // The three ways to end up without a fertiliser: the window cancelled, index 3 in a catalogue
    // that ends at 2, and index 0, which names none.
    for (const std::optional<std::pair<float, float>>& v :
         {std::optional<std::pair<float, float>>{}, std::optional(std::pair<float, float>{3, 100}),
          std::optional(std::pair<float, float>{0, 100})}) {
        valinta = v;
        malli.AsetaKierroksenLannoite(0, true);
        EXPECT_FALSE(malli.chkKierroksenLannoite(0));
        EXPECT_EQ(state().ValitutLannoitteet[0], 0);
    }
}

TEST_F(NurmenLannoitteetTest, EiLeavesTheBoxTickedWithoutAFertiliserAndAnEarlierChoiceAsksAboutTheLater)
{
    valinta = {2, 100};
    malli.AsetaKierroksenLannoite(1, true);
    ASSERT_EQ(state().ValitutLannoitteet[1], 2);
    // The box stays ticked with index 0, which is a decision to give nothing. The slot alone
    // cannot tell this from an undecided application, whose index is also 0; the box and its text
    // can.
    malli.EiKierroksenLannoitetta(1);
    EXPECT_TRUE(malli.chkKierroksenLannoite(1));
    EXPECT_EQ(malli.kierroksenLannoiteteksti(1), "Ei väkilannoitetta");
    EXPECT_EQ(state().ValitutLannoitteet[1], 0);
    EXPECT_EQ(malli.luvut().lblSaanti[0], "0");

    // The first application's choice with the second decided: Yes plans it again.
    valinta = {1, 300};
    boxes.answer(Answer::Yes);
    malli.AsetaKierroksenLannoite(0, true);
    EXPECT_EQ(boxes.texts(), QStringList{NurmiMalli::MyohemmatKysymys});
    EXPECT_FALSE(malli.chkKierroksenLannoite(1));
    // " -" is the undecided text, in contrast to "Ei väkilannoitetta", which records a decision.
    EXPECT_EQ(malli.kierroksenLannoiteteksti(1), " -");
    EXPECT_TRUE(malli.chkKierroksenLannoite(0));
}

TEST_F(NurmenLannoitteetTest, TheAmountBoxMovesItsBarAndTheBarHoldsTheBoxTo200)
{
    // Entering the box comes first because leaving it compares the amount with the one found on
    // entry.
    malli.SaapuiMaaraan(1, 0);
    malli.MuutaMaara(1, 0, "250");
    EXPECT_EQ(malli.kierroksenVieritys(1), 250);
    // A typed amount may exceed 200: the limit belongs to the bar's movement, and leaving the box
    // does not apply it.
    malli.PoistuMaarasta(1, 0);
    EXPECT_EQ(malli.maara(1, 0), "250");
    // The lower arrow: 5 less, held to 200.
    malli.VieritaKierros(1, 245);
    EXPECT_EQ(malli.maara(1, 0), "200");
    EXPECT_EQ(malli.kierroksenVieritys(1), 200);
    // Below zero the bar stops at 0, and the box follows it.
    malli.VieritaKierros(1, -5);
    EXPECT_EQ(malli.maara(1, 0), "0");
    EXPECT_EQ(malli.kierroksenVieritys(1), 0);
    // An emptied box becomes 0 when left; a blank N box takes nothing from its bar.
    malli.SaapuiMaaraan(1, 2);
    malli.MuutaMaara(1, 2, "");
    malli.PoistuMaarasta(1, 2);
    EXPECT_EQ(malli.maara(1, 2), "0");
    malli.MuutaMaara(0, 0, " ");
    // The bar is moved, but the blank box keeps its blank text instead of turning into 100.
    malli.VieritaKierros(0, 100);
    EXPECT_EQ(malli.maara(0, 0), " ");
}

TEST_F(NurmenLannoitteetTest, ATypedAmountIsKeptWhenItsFertiliserIsRemoved)
{
    valinta = {2, 100};
    // A fertiliser has to be in place, since only then does a changed amount raise the question of
    // removing it.
    malli.AsetaKierroksenLannoite(0, true);
    ASSERT_TRUE(malli.chkKierroksenLannoite(0));
    boxes.messages.clear();
    malli.SaapuiMaaraan(0, 1);
    malli.MuutaMaara(0, 1, "77");
    boxes.answer(Answer::Yes);
    // The question comes on leaving the box, not while typing. Yes unticks the fertiliser, which
    // brings the reductions back.
    malli.PoistuMaarasta(0, 1);
    EXPECT_EQ(boxes.texts(), QStringList{"Poistetaanko lannoite?"});
    EXPECT_FALSE(malli.chkKierroksenLannoite(0));
    // Removing a fertiliser works the amounts out again from the needs; the figure typed by the
    // user must survive that.
    EXPECT_EQ(malli.maara(0, 1), "77");
    // Leaving it again unchanged asks nothing.
    boxes.messages.clear();
    malli.SaapuiMaaraan(0, 1);
    malli.PoistuMaarasta(0, 1);
    EXPECT_EQ(boxes.texts(), QStringList{});
}

TEST_F(NurmenLannoitteetTest, ReductionLabelsShowTheirSignAndSetTheAmounts)
{
    // Each text holds one nutrient, N, P and K in turn, with the figures of the three applications
    // between slashes. The first argument is the application to start from. "0/-12/5" therefore
    // gives N labels of -0, -12 and +5.
    malli.AsetaKertojenVahennykset(0, "0/-12/5", "-0/-0/-0", "-0/-0/-0");
    EXPECT_EQ(malli.vahennys(0, 0), "-0");
    EXPECT_EQ(malli.vahennys(1, 0), "-12");
    EXPECT_EQ(malli.vahennys(2, 0), "+5");
    // The sign is part of the figure: -12 lowers the amount left to give by 12 from the need.
    EXPECT_EQ(luku(malli.maara(1, 0)), tarve(1, 0) - 12);
    // From the third application only: the others keep their labels.
    malli.AsetaKertojenVahennykset(2, "-1/-1/-1", "-0/-0/-0", "-0/-0/-0");
    EXPECT_EQ(malli.vahennys(1, 0), "-12");
    EXPECT_EQ(malli.vahennys(2, 0), "-1");
}

TEST_F(NurmenLannoitteetTest, CorrectionsKZeroAndTheRefinementUnderTheExtensiveMeasure)
{
    malli.miSiirtynytK = 12;
    LohkoTietue lohko;
    lohko.edVuodenK = 12;
    malli.AsetaEdVuodenRavinteet(lohko);
    // Read before the switch is touched. The 12 kg are not in this total yet, which is why the
    // last comparison of K adds them.
    const double kYht = luku(malli.lblTarveYht()[2]);
    malli.AsetaKNolla(true);
    EXPECT_EQ(malli.luvut().txtEdVuodenKorjaus[2], "+0");
    EXPECT_TRUE(malli.kNollaPunainen());
    // The K total follows the correction.
    EXPECT_EQ(luku(malli.lblTarveYht()[2]), kYht);
    // Switching back restores the 12 kg carried over instead of leaving the zero in place.
    malli.AsetaKNolla(false);
    EXPECT_EQ(malli.luvut().txtEdVuodenKorjaus[2], "+12");
    EXPECT_EQ(luku(malli.lblTarveYht()[2]), kYht + 12);

    // A positive aid N correction is refused and nothing is worked out again.
    const auto yht = malli.lblTarveYht();
    // Typing alone checks nothing; the correction is checked, and the totals worked out, when
    // Poistu leaves the field.
    malli.MuutaEuKorjaus(0, "+5");
    EXPECT_FALSE(malli.Poistu(KasvilomakkeenLannoitus::Kentta::EuKorjaus, 0));
    EXPECT_EQ(boxes.texts(), QStringList{"Typen korjauserä voi olla vain minus- merkkinen (siis vähennys)."});
    EXPECT_EQ(malli.lblTarveYht(), yht);
    malli.MuutaEuKorjaus(0, "-5");
    EXPECT_TRUE(malli.Poistu(KasvilomakkeenLannoitus::Kentta::EuKorjaus, 0));
    EXPECT_EQ(luku(malli.lblTarveYht()[0]), luku(yht[0]) - 5);

    boxes.messages.clear();
    malli.mbLaajaperainenNurmituotanto = true;
    bool avattu = false;
    // The callback would open the refinement window. It notes that it ran, which shows that the
    // refusal comes before any window opens.
    malli.Tarkenna(0, [&](NTarkennusMalli::Tarkennus&, bool) { return avattu = true; });
    EXPECT_FALSE(avattu);
    EXPECT_EQ(boxes.texts(), QStringList{"Typpilannoituksen tarkentamista ei voida valita, kun käytössä on "
                                         "lisätoimenpide \"laajaperäinen nurmituotanto\"."});
}

TEST_F(NurmenLannoitteetTest, ManureOfAnApplicationAsksAboutEarlierChoicesAndItsRemovalAboutAll)
{
    // Six spreadings, or no crop: only the message.
    NurmiMalli ilman;
    ilman.Nollaa(0);
    boxes.messages.clear();
    ilman.LisaaLanta();
    EXPECT_EQ(boxes.texts(), QStringList{"Valitse ensin kasvi."});

    qint16 pakotettu = 0;
    LantaMalli::Tarpeet annettu;
    // Answers the question of which application gets the manure: 1 is the first. The crop has two
    // cuts, so two applications must be offered.
    malli.dialogit.levityskerta = [](LantaMalli::Kutsuja, qint16 kerrat, bool perustaminen) {
        EXPECT_EQ(kerrat, 2);
        EXPECT_FALSE(perustaminen);
        return qint16(1);
    };
    // Acts as an accepted manure window: the row goes into the state before true is returned, and
    // the model then reads it from there.
    malli.dialogit.lanta = [&](LantaMalli::Kutsuja, const LantaMalli::Tarpeet& t, qint16 kerta) {
        annettu = t;
        pakotettu = kerta;
        levita(1, 40, 6, 30, 6);
        return true;
    };
    valinta = {2, 100};
    // Only the second application holds a fertiliser when manure is given to the first. The
    // question arises because what the manure supplies early can change what is left to give
    // later.
    malli.AsetaKierroksenLannoite(1, true);
    // Has to be read before LisaaLanta, which lowers this amount by the manure's N once the window
    // has been accepted.
    const double nAnnettava = luku(malli.maara(0, 0));
    boxes.messages.clear();
    boxes.answer(Answer::Yes);
    malli.LisaaLanta();
    EXPECT_EQ(pakotettu, 1);
    EXPECT_EQ(annettu.N, nAnnettava);
    EXPECT_EQ(boxes.texts(),
              QStringList{"Lannoitevalinnan perusteet muuttuvat. Peruutatko jo aikaisemmin valitun lannoitteen?"});
    // The Yes to the question has unticked the later application's fertiliser.
    EXPECT_FALSE(malli.chkKierroksenLannoite(1));
    EXPECT_EQ(malli.lblLantaselite(), state().colLohkonLannat.LannanCaption());
    EXPECT_EQ(malli.luvut().lblLanta[0], "-40");
    EXPECT_EQ(luku(malli.vahennys(0, 0)), -std::min(40.0, tarve(0, 0)));
    EXPECT_EQ(malli.luvut().lblSaanti[0], "40");

    // With the spreading already there these make six. They carry no nutrients, so they count
    // towards the limit without changing any figure.
    for (int i = 0; i < 5; ++i)
        levita(2, 0, 0, 0);
    boxes.messages.clear();
    malli.LisaaLanta();
    EXPECT_EQ(boxes.texts(),
              QStringList{"Lannan levityskertoja on jo 6. Ohjelmaan ei voi asettaa useampia levityskertoja."});

    // Removing manure while the first application holds a fertiliser.
    malli.AsetaKierroksenLannoite(0, true);
    ASSERT_TRUE(malli.chkKierroksenLannoite(0));
    // The dialog removed nothing: nothing is asked.
    malli.dialogit.poistaLanta = [] { return qint16(0); };
    boxes.messages.clear();
    malli.PoistaLanta();
    EXPECT_EQ(boxes.texts(), QStringList{});
    EXPECT_TRUE(malli.chkKierroksenLannoite(0));
    malli.dialogit.poistaLanta = [this] {
        state().colLohkonLannat.PoistaKaikkiLannat();
        return qint16(1);
    };
    boxes.messages.clear();
    boxes.answer(Answer::Yes);
    // Any application holding a fertiliser raises the question here, even the first, because its
    // reductions also rest on the manure now gone.
    malli.PoistaLanta();
    EXPECT_EQ(boxes.texts(), QStringList{"Lannan poistaminen muuttaa lannoitevalinnan perusteita. Peruutetaanko "
                                         "lannoitevalinnat?"});
    EXPECT_FALSE(malli.chkKierroksenLannoite(0));
    EXPECT_EQ(malli.lblLantaselite(), "-");
    EXPECT_EQ(malli.luvut().lblSaanti[0], "0");
}

TEST_F(NurmenLannoitteetTest, APFertiliserEndsTheExceptionWithAMessageOnlyWhenManureBringsP)
{
    for (const qint16 lantaP : {qint16(6), qint16(0)}) {
        // The second round must not inherit the first round's manure. The state is changed behind
        // the form's back, so TeeLannanLisaystoimet is called afterwards to bring the labels into
        // line.
        state().colLohkonLannat.PoistaKaikkiLannat();
        if (lantaP != 0)
            levita(1, 0, float(lantaP), 0, lantaP);
        malli.TeeLannanLisaystoimet();
        malli.AsetaKierroksenLannoite(0, false);
        // A 20 kg exception in force.
        malli.mbTilallaLannan15KgP = true;
        // Choosing the crop as perennial with the farm's flag set is what brings the exception
        // into force; the assertion below confirms it.
        malli.ValitseKasviOnMonivuotinen(true);
        boxes.messages.clear();
        ASSERT_TRUE(malli.poikkeus().kaytossa()) << lantaP;
        // 300 kg of 20-3-9 brings 9 kg of P, and it is this P that ends the exception.
        valinta = {1, 300};
        malli.AsetaKierroksenLannoite(0, true);
        EXPECT_FALSE(malli.poikkeus().kaytossa()) << lantaP;
        EXPECT_FALSE(malli.chkSalli15kgLannanP()) << lantaP;
        if (lantaP != 0)
            EXPECT_EQ(boxes.texts(), QStringList{"Koska lannoite sisältää fosforia, ei lohkolla ei voida käyttää "
                                                 "lannan 15-20-30kg P poikkeusta."});
        else
            EXPECT_EQ(boxes.texts(), QStringList{});
        // Undone at the end of the round, so that the next one sets the exception up from the
        // start.
        malli.ValitseKasviOnMonivuotinen(false);
    }
}

TEST_F(NurmenLannoitteetTest, TheSupplementaryGoesToAnApplicationWithItsFertiliser)
{
    QStringList tarjotut;
    // Empty plays a cancelled choice, otherwise the position in the offered list, counted from 0.
    std::optional<qint16> valittu;
    malli.dialogit.vaihtoehto = [&](const QString& otsikko, const QStringList& vaihtoehdot) {
        EXPECT_EQ(otsikko, "Täydennyslannoite annetaan:");
        tarjotut = vaihtoehdot;
        return valittu;
    };
    malli.dialogit.maaraaLannoite = [] { return std::optional(LANNOITA::Lannoitevalinta{2, 50.4}); };
    const QString EiVarsinaista = "Varsinainen lannoite on valittava ennen täydennyslannoitetta.";

    // Nothing to add to yet.
    malli.AsetaTaydennyslannoite(true);
    EXPECT_EQ(boxes.texts(), QStringList{EiVarsinaista});
    EXPECT_FALSE(malli.chkTaydennyslannoite());

    valinta = {1, 100};
    malli.AsetaKierroksenLannoite(1, true);
    ASSERT_EQ(state().ValitutLannoitteet[1], 1);
    boxes.messages.clear();
    // The first application is offered although it has no fertiliser, and the refusal comes only
    // after it has been picked.
    valittu = 0;
    malli.AsetaTaydennyslannoite(true);
    EXPECT_EQ(tarjotut, (QStringList{" 1. lannoituskerralle", " 2. lannoituskerralle"}));
    EXPECT_EQ(boxes.texts(), QStringList{EiVarsinaista});
    EXPECT_FALSE(malli.chkTaydennyslannoite());

    // 50 kg of 27 % N at the second application: 13.5 + 0.5 rounds to 14 besides the 20 of its own.
    valittu = 1;
    malli.AsetaTaydennyslannoite(true);
    EXPECT_TRUE(malli.chkTaydennyslannoite());
    // Kept as the application's number, one more than the list position 1 picked above, so that 0
    // can mean no supplementary.
    EXPECT_EQ(malli.miTaydennysKerralle, 2);
    EXPECT_EQ(malli.lblTaydennysKerta(), "2");
    // The 50.4 kg entered are shown as whole kilos.
    EXPECT_EQ(malli.taydennyslannoiteteksti(), "Oulunsalpietari 27-0-0 50 kg");
    // 20 kg from the application's own fertiliser and 14 from the supplementary count together as
    // 34, still held to the need.
    EXPECT_EQ(luku(malli.vahennys(1, 0)), -std::min(34.0, tarve(1, 0)));
    EXPECT_EQ(malli.luvut().lblSaanti[0], "34");

    // Unticking the second application's box clears its supplementary too.
    malli.AsetaKierroksenLannoite(1, false);
    EXPECT_FALSE(malli.chkTaydennyslannoite());
    EXPECT_EQ(malli.miTaydennysKerralle, 0);
    EXPECT_EQ(malli.lblTaydennysKerta(), "-");
    EXPECT_EQ(malli.vahennys(1, 0), "-0");
}

TEST_F(NurmenLannoitteetTest, CorrectingAPlanLeavesItsStoredRoundsOutAndBooksTheFormsChoice)
{
    LannoiteTaulukkoTyyppi& t = state().LannoiteTaulukko;
    // Both start with the same stock, so each difference below comes straight from the plans and
    // the choice.
    t[1].aloitusvarasto = 1000;
    t[2].aloitusvarasto = 1000;
    // The stored plan on this parcel: 100 kg of fertiliser 1 at the second
    // application, 200 kg of 2 at the third, whose box was unticked; another
    // parcel's 2 ha × 100,4 kg of fertiliser 2 count whole, as 201 kg.
    state().NurmiYhteenveto = {{}, {}, {}};
    NurmiYhteenvetoRivi& rivi = state().NurmiYhteenveto[1];
    rivi.Pala = 2;
    rivi.lan2Ind = 1;
    rivi.lan2Kg = 100;
    rivi.lan3Ind = 2;
    rivi.lan3Kg = 200;
    NurmiYhteenvetoRivi& toinen = state().NurmiYhteenveto[2];
    toinen.Pala = 2;
    toinen.lan1Ind = 2;
    toinen.lan1Kg = 100.4f;
    // Each entry ties a parcel's key to a row of the grassland summary: parcel 7, the one on the
    // form, to row 1 and parcel 8 to row 2.
    state().SuunnitelmaHakemisto = {{}, {7, plandb::Kasviryhma::Nurmi, 1, {}}, {8, plandb::Kasviryhma::Nurmi, 2, {}}};
    // Names the plan under correction by its place in the index above. Its stored kilos must be
    // left out, or they would be counted again beside the form's own choice.
    state().SuunnitelmaaKorjataan = 1;
    NurmiTietue& n = state().NurmiTietue;
    n.lan2Ind = 1;
    n.lan2Kg = 100;
    n.lan2Ruutu = 1;
    n.lan3Ind = 2;
    n.lan3Kg = 200;
    n.lan3ruutu = 0;

    valinta = {1, 150};
    malli.AsetaKierroksenLannoite(0, false);
    malli.PaivitaLannoitteenKaytto();
    // The 100 kg at the second application belong to the corrected plan and the form holds no
    // choice yet, so the full stock remains.
    EXPECT_EQ(t[1].varasto, 1000);
    // 2 ha at 100.4 kg make 200.8, which rounds to 201. The corrected plan's 200 kg per hectare of
    // the same fertiliser are not added, and 799 of the 1000 are left.
    EXPECT_EQ(t[2].kaytetty, 201);
    EXPECT_EQ(t[2].varasto, 799);
    malli.AsetaKierroksenLannoite(0, true);
    malli.PaivitaLannoitteenKaytto();
    // The form's choice lowers the stock without counting as used: 150 kg on 2 ha take 300, which
    // leaves 700, while kaytetty covers the other plans only.
    EXPECT_EQ(t[1].kaytetty, 0);
    EXPECT_EQ(t[1].varasto, 700);
}

TEST_F(NurmenLannoitteetTest, TheManureWindowIsOfferedTheChosenApplicationsFigures)
{
    struct Tapaus {
        const char* nimi;
        qint16 kasvi;
        // Position in the list of cuts, one less than their number; -1 leaves the list alone.
        qint16 korjuukerrat;
        bool syksylla;
        // The application picked: 1 or more is its number, -1 last autumn and 0 a cancel.
        qint16 vastaus;
        // The dialog of applications is not opened: -1.
        int kerrat;
        bool perustaminen;
        qint16 pakotettu;
        QStringList viestit;
    };
    const QString SyksyllaViesti = "Koska lannan typpi käytetään jo syksyllä, niin valitse levitystavaksi \"Nurmen "
                                   "1.sato, pintaan\" tai \"Nurmen 1.sato, mullattu\".";
    const Tapaus tapaukset[] = {
        {"two cuts, the second", Monivuotinen, 1, false, 2, 2, false, 2, {}},
        {"one cut and autumn re-establishment", Monivuotinen, 0, true, 2, 1, true, 2, {}},
        {"last autumn", Monivuotinen, 1, false, -1, 2, false, -1, {}},
        {"cancelled", Monivuotinen, 1, false, 0, 2, false, 0, {}},
        {"autumn establishment", 13, -1, false, 0, -1, false, 1, {SyksyllaViesti}},
    };
    for (const Tapaus& c : tapaukset) {
        malli.ValitseKasvi(c.kasvi);
        if (c.korjuukerrat >= 0)
            malli.ValitseKorjuukerrat(c.korjuukerrat);
        malli.AsetaPerustaminen(1, c.syksylla);
        boxes.messages.clear();
        // Values that the dialogs never pass on in the cases where they open. If a dialog stays
        // shut, they remain and match the rows that expect it shut.
        int kerrat = -1;
        bool perustaminen = false;
        qint16 pakotettu = 0;
        LantaMalli::Tarpeet annettu;
        malli.dialogit.levityskerta = [&](LantaMalli::Kutsuja, qint16 n, bool p) {
            kerrat = n;
            perustaminen = p;
            return c.vastaus;
        };
        malli.dialogit.lanta = [&](LantaMalli::Kutsuja, const LantaMalli::Tarpeet& t, qint16 kerta) {
            annettu = t;
            pakotettu = kerta;
            // Refusing the window keeps the state empty, so every row begins without manure.
            return false;
        };
        malli.LisaaLanta();
        EXPECT_EQ(kerrat, c.kerrat) << c.nimi;
        EXPECT_EQ(perustaminen, c.perustaminen) << c.nimi;
        EXPECT_EQ(pakotettu, c.pakotettu) << c.nimi;
        EXPECT_EQ(boxes.texts(), c.viestit) << c.nimi;
        // Turns the application's number into its row: 2 gives row 1, while 1 and last autumn's -1
        // both give row 0. Manure spread last autumn is therefore planned against the first
        // application's figures.
        const int rivi = std::max(c.pakotettu, qint16(1)) - 1;
        if (c.pakotettu != 0) {
            EXPECT_EQ(annettu.N, luku(malli.maara(rivi, 0))) << c.nimi;
            EXPECT_EQ(annettu.K, luku(malli.maara(rivi, 2))) << c.nimi;
            // The reduction label is already negative, so adding it takes it off: a need of 90
            // with "-20" leaves 70.
            EXPECT_EQ(annettu.euN, tarve(rivi, 0) + luku(malli.vahennys(rivi, 0))) << c.nimi;
        }
        // Not accepted: nothing changes.
        EXPECT_EQ(state().colLohkonLannat.LevityskertojenLkm(), 0) << c.nimi;
    }
}

TEST_F(NurmenLannoitteetTest, TraceElementsAskWhenAnApplicationIsUndecidedAndCountTheApplicationsFertilisers)
{
    std::optional<LANNOITA::Hivensummat> annettu;
    // Acts as an accepted window that adds 3 kg of N, and notes the sums it was offered. If
    // annettu stays empty, the window was never opened.
    malli.dialogit.hivenet = [&](qint16, const LANNOITA::Hivensummat& s, const std::array<QString, 5>&, bool) {
        annettu = s;
        LANNOITA::Hivenlannoitteet h;
        h.mdHiventenN = 3;
        return std::optional(h);
    };
    state().LannoiteTaulukko[1].b = 1;
    valinta = {1, 100};
    malli.AsetaKierroksenLannoite(0, true);
    boxes.messages.clear();
    const QString Kysymys = "Koska kaikkia lannoitetta ei ole valittu, niiden mahdollisesti sisältämiä "
                            "hivenravinteita ei voida huomioida. Jatketaanko?";
    // The second application is undecided, so its trace elements are unknown. No stops before the
    // window opens and leaves the box unticked.
    boxes.answer(Answer::No);
    malli.AsetaHivenet(true);
    EXPECT_EQ(boxes.texts(), QStringList{Kysymys});
    EXPECT_FALSE(malli.chkHivenet());
    EXPECT_FALSE(annettu);

    // Deciding to give nothing is enough to end the question; no fertiliser has to be chosen.
    malli.EiKierroksenLannoitetta(1);
    boxes.messages.clear();
    malli.AsetaHivenet(true);
    EXPECT_EQ(boxes.texts(), QStringList{});
    ASSERT_TRUE(annettu);
    // 100 kg of a fertiliser with 1 % B.
    EXPECT_GT(annettu->b, 0);
    EXPECT_TRUE(malli.chkHivenet());
    // 20 N of the first application's fertiliser and 3 of the trace fertilisers.
    EXPECT_EQ(malli.luvut().lblSaanti[0], "23");
    // Unticking takes the trace fertilisers' 3 kg of N back out of the supply.
    malli.AsetaHivenet(false);
    EXPECT_EQ(malli.luvut().lblSaanti[0], "20");
}

// --- The supplementary's refusals and the trace elements' question ---------------------

TEST_F(NurmenLannoitteetTest, EveryRefusalOfTheSupplementaryLeavesItUntickedAndTheReductionsAsTheyWere)
{
    const QString EiVarsinaista = "Varsinainen lannoite on valittava ennen täydennyslannoitetta.";
    struct Tapaus {
        const char* nimi;
        std::optional<qint16> kerta;
        std::optional<LANNOITA::Lannoitevalinta> maara;
        QStringList viestit;
        // Whether the amount window was reached; the first two refusals must come before it.
        bool maaraKysytty;
    };
    const Tapaus tapaukset[] = {
        {"the choice cancelled", std::nullopt, LANNOITA::Lannoitevalinta{2, 40}, {}, false},
        {"an application without a fertiliser", 0, LANNOITA::Lannoitevalinta{2, 40}, {EiVarsinaista}, false},
        {"the amount cancelled", 1, std::nullopt, {}, true},
        {"the amount without a fertiliser", 1, LANNOITA::Lannoitevalinta{0, 40}, {}, true},
    };
    valinta = {1, 100};
    // The rows pick the second application, at position 1, when they go as far as the amount, so
    // that is where a main fertiliser is needed.
    malli.AsetaKierroksenLannoite(1, true);
    ASSERT_EQ(state().ValitutLannoitteet[1], 1);
    // Copies of the texts taken beforehand, since the labels themselves may be rewritten by each
    // attempt.
    const std::array<QString, 3> vahennykset{malli.vahennys(1, 0), malli.vahennys(1, 1), malli.vahennys(1, 2)};
    for (const Tapaus& t : tapaukset) {
        bool maaraKysytty = false;
        malli.dialogit.vaihtoehto = [&](const QString&, const QStringList&) { return t.kerta; };
        malli.dialogit.maaraaLannoite = [&] {
            maaraKysytty = true;
            return t.maara;
        };
        boxes.messages.clear();
        malli.AsetaTaydennyslannoite(true);
        EXPECT_EQ(boxes.texts(), t.viestit) << t.nimi;
        EXPECT_EQ(maaraKysytty, t.maaraKysytty) << t.nimi;
        EXPECT_FALSE(malli.chkTaydennyslannoite()) << t.nimi;
        // Slots 0 to 2 belong to the applications and slot 3 to the supplementary; both its index
        // and its kilos must stay 0.
        EXPECT_EQ(state().ValitutLannoitteet[3], 0) << t.nimi;
        EXPECT_EQ(state().ValitutLannoitemaarat[3], 0) << t.nimi;
        EXPECT_EQ(malli.miTaydennysKerralle, 0) << t.nimi;
        EXPECT_EQ(malli.lblTaydennysKerta(), "-") << t.nimi;
        EXPECT_EQ(malli.vahennys(1, 0), vahennykset[0]) << t.nimi;
        EXPECT_EQ(malli.luvut().lblSaanti[0], "20") << t.nimi;
    }
}

TEST_F(NurmenLannoitteetTest, UntickingTheSupplementaryOfTheFirstApplicationRewritesTheReductionsOfAllThree)
{
    malli.ValitseKorjuukerrat(2);
    ASSERT_EQ(malli.KorjuukertojenLkm(), 3);
    // Straight N at the first two applications, so that P and K may pass on to the third.
    valinta = {2, 100};
    malli.AsetaKierroksenLannoite(0, true);
    malli.AsetaKierroksenLannoite(1, true);
    ASSERT_EQ(state().ValitutLannoitteet[1], 2);
    // Reads the labels anew at each call, so the same expression gives the state before, during
    // and after the supplementary.
    const auto kaliumit = [this] {
        return std::array<QString, 3>{malli.vahennys(0, 2), malli.vahennys(1, 2), malli.vahennys(2, 2)};
    };
    const auto ilman = kaliumit();

    // 2000 kg of 20-3-9 at the first application: its K reaches every application.
    malli.dialogit.vaihtoehto = [](const QString&, const QStringList& v) {
        // Three applications are in use, but the supplementary is offered to the first two only.
        EXPECT_EQ(v, (QStringList{" 1. lannoituskerralle", " 2. lannoituskerralle"}));
        return std::optional<qint16>(0);
    };
    // 9 % of 2000 kg is 180 kg of K, enough to pass through the first two applications and reach
    // the third.
    malli.dialogit.maaraaLannoite = [] { return std::optional(LANNOITA::Lannoitevalinta{1, 2000}); };
    malli.AsetaTaydennyslannoite(true);
    ASSERT_EQ(malli.lblTaydennysKerta(), "1");
    EXPECT_EQ(malli.taydennyslannoiteteksti(), "Y-lannos 20-3-9 2000 kg");
    const auto kanssa = kaliumit();
    // Each label must change first; otherwise the equality at the end could hold without anything
    // having been restored.
    for (int k = 0; k < 3; ++k)
        ASSERT_NE(kanssa[k], ilman[k]) << k;

    malli.AsetaTaydennyslannoite(false);
    EXPECT_EQ(malli.taydennyslannoiteteksti(), "-");
    EXPECT_EQ(state().ValitutLannoitteet[3], 0);
    // Removing the supplementary must rewrite the later applications too, as its K had been passed
    // on to them.
    EXPECT_EQ(kaliumit(), ilman);
}

TEST_F(NurmenLannoitteetTest, TheTraceElementsAskUnlessEveryShownApplicationIsDecidedAndCountTheApplicationsSlots)
{
    const QString Kysymys = "Koska kaikkia lannoitetta ei ole valittu, niiden mahdollisesti sisältämiä "
                            "hivenravinteita ei voida huomioida. Jatketaanko?";
    std::optional<LANNOITA::Hivensummat> annettu;
    malli.dialogit.hivenet = [&](qint16, const LANNOITA::Hivensummat& s, const std::array<QString, 5>&, bool) {
        annettu = s;
        return std::optional(LANNOITA::Hivenlannoitteet{});
    };
    // Boron in the supplementary only.
    LannoiteTaulukkoTyyppi& t = state().LannoiteTaulukko;
    t.resize(4);
    lannoite(t[3], "Boorilannos", "0-0-0", 0, 0, 0);
    t[3].b = 2;
    // Written straight to the supplementary's slot, so no application is involved and the question
    // depends on the boxes alone.
    state().ValitutLannoitteet[3] = 3;
    state().ValitutLannoitemaarat[3] = 100;

    struct Tapaus {
        const char* nimi;
        std::function<void()> valmistele;
        QStringList kysytty;
        bool valittu;
    };
    // The order of the rows matters. The first decides both applications, the second undoes one of
    // them, and the last takes the crop away, after which no application is shown.
    const Tapaus tapaukset[] = {
        {"every shown box ticked",
         [this] {
             malli.EiKierroksenLannoitetta(0);
             malli.EiKierroksenLannoitetta(1);
         },
         {},
         true},
        {"one shown box unticked, No", [this] { malli.AsetaKierroksenLannoite(1, false); }, {Kysymys}, false},
        {"no crop: the first application's box is hidden", [this] { malli.ValitseKasvi(0); }, {Kysymys}, false},
    };
    for (const Tapaus& c : tapaukset) {
        c.valmistele();
        // Set after the preparation, so the slot holds the boron whatever the preparation did to
        // it.
        state().ValitutLannoitteet[3] = 3;
        // The box has to be off before it is ticked, as the first row leaves it on.
        malli.AsetaHivenet(false);
        annettu.reset();
        boxes.messages.clear();
        boxes.answer(Answer::No);
        malli.AsetaHivenet(true);
        EXPECT_EQ(boxes.texts(), c.kysytty) << c.nimi;
        EXPECT_EQ(malli.chkHivenet(), c.valittu) << c.nimi;
        if (c.valittu) {
            ASSERT_TRUE(annettu) << c.nimi;
            // 100 kg at 2 % would give a sum above 0 if slot 3 were counted; only the
            // applications' own slots are.
            EXPECT_EQ(annettu->b, 0) << c.nimi;
        }
    }
}

// --- Lamps, "Perustele" and "Hyväksy" --------------------------------------------------

TEST_F(NurmenLannoitteetTest, ManureOverTheFirstApplicationsNeedLightsItsLampAndTheSeasonsAndIsAskedAboutAtOk)
{
    EXPECT_FALSE(malli.kierroksenLamppu(0));
    EXPECT_FALSE(malli.imgLamppuNSaanti());
    // 400 kg of N on the first application alone, with no P or K, so only the N lamps have a
    // reason to light.
    levita(1, 400, 0, 0);
    malli.TeeLannanLisaystoimet();
    EXPECT_TRUE(malli.kierroksenLamppu(0));
    EXPECT_FALSE(malli.kierroksenLamppu(1));
    EXPECT_FALSE(malli.kierroksenLamppu(2));
    EXPECT_TRUE(malli.imgLamppuNSaanti());
    EXPECT_FALSE(malli.imgLamppuSeurVuodenP());

    boxes.messages.clear();
    malli.SelitaKierroksenLamppu(0);
    // The season's lamp has a text of its own: it speaks of fertilisers in the plural and leaves
    // out the remark about the total.
    malli.SelitaLamppu(KasvilomakkeenLannoitus::Lamppu::NSaanti);
    EXPECT_EQ(boxes.texts(),
              (QStringList{"Typen tarve ylittyy. N-saanti on lannasta 400kg ja lannoitteesta 0kg, yhteensä 400 kg.\n"
                           "Jos typen kokonaismäärä ei ylity, niin tämä ei ole virhe.",
                           "Typen tarve ylittyy. N-saanti on lannasta 400kg ja lannoitteista 0kg, yhteensä 400 kg."}));

    // Both applications decided; the N question answered Yes keeps the form open.
    malli.EiKierroksenLannoitetta(0);
    malli.EiKierroksenLannoitetta(1);
    boxes.messages.clear();
    // The question is whether the user wants to correct the fertilising, so Yes keeps the form
    // open and No accepts the excess.
    boxes.answer(Answer::Yes);
    EXPECT_FALSE(malli.OK());
    EXPECT_EQ(boxes.texts(), QStringList{"Typen saanti lohkolla ylittää ymp. tuen rajan. Korjaatko lannoitusta."});
    EXPECT_EQ(state().LomakeHyvaksytty, 0);
    boxes.messages.clear();
    boxes.answer(Answer::No);
    EXPECT_TRUE(malli.OK());
    // -1 marks an accepted form and 0 one that is not; the refused OK above left it at 0.
    EXPECT_EQ(state().LomakeHyvaksytty, -1);
}

TEST_F(NurmenLannoitteetTest, OkAsksAboutTheUndecidedApplicationsAndGoesBackToTheLastOne)
{
    const QString Kysymys =
        "Kaikille levityskerroille ei ole valittu lannoitetta. Jätetetäänkö lannoitte valitsematta?";
    // A marker in the stored record: a refused OK must not write the form over it.
    state().NurmiTietue.lan2Nimi = "tallennettu";
    // Both undecided: No goes to the second; with the second decided, to the first.
    for (const int viimeinen : {1, 0}) {
        boxes.messages.clear();
        boxes.answer(Answer::No);
        EXPECT_FALSE(malli.OK()) << viimeinen;
        EXPECT_EQ(boxes.texts(), QStringList{Kysymys}) << viimeinen;
        // Reading the target also clears it, so the second call returns nothing and the form moves
        // the focus only once.
        EXPECT_EQ(malli.otaKierroksenKohde(), viimeinen);
        EXPECT_EQ(malli.otaKierroksenKohde(), std::nullopt);
        EXPECT_EQ(malli.otaValilehti(), 0);
        EXPECT_EQ(state().LomakeHyvaksytty, 0);
        EXPECT_EQ(state().NurmiTietue.lan2Nimi, "tallennettu");
        // Narrows what is undecided for the next round, where only the first application is left
        // to go back to. In the second round it changes nothing.
        malli.EiKierroksenLannoitetta(1);
    }
    // The loop left the second application decided; it is opened again so that the Yes has
    // something to settle.
    malli.AsetaKierroksenLannoite(1, false);

    // Yes: the shown undecided ones go without; the hidden third stays as it is.
    malli.EiKierroksenLannoitetta(0);
    boxes.messages.clear();
    boxes.answer(Answer::Yes);
    ASSERT_TRUE(malli.OK());
    EXPECT_EQ(boxes.texts(), QStringList{Kysymys});
    // The text written by this answer ends in a full stop, while the name saved to the record has
    // none.
    EXPECT_EQ(malli.kierroksenLannoiteteksti(1), "Ei väkilannoitetta.");
    EXPECT_EQ(malli.otaKierroksenKohde(), std::nullopt);
    const NurmiTietue& n = state().NurmiTietue;
    EXPECT_EQ(n.lan2Ruutu, 1);
    EXPECT_EQ(n.lan2Nimi, "Ei väkilannoitetta");
    EXPECT_EQ(n.lan2Ind, 0);
    // Only shown applications are settled by the Yes; with two cuts the third is hidden and keeps
    // its unticked box.
    EXPECT_EQ(n.lan3ruutu, 0);
    EXPECT_EQ(state().LomakeHyvaksytty, -1);
}

TEST_F(NurmenLannoitteetTest, OkWithoutACropAndTheCloseBoxPutTheAllowedFertilisersBackEitherWay)
{
    // The plan window saved fertiliser 2 as not allowed; the form allowed it.
    state().LannoitevalinnatTalteen = "* ";
    LannoiteTaulukkoTyyppi& t = state().LannoiteTaulukko;
    // -1 is allowed and 0 is not, so OK has to bring this back to 0 from the saved text.
    t[2].sallittuLohkolla = -1;
    malli.EiKierroksenLannoitetta(0);
    malli.EiKierroksenLannoitetta(1);
    ASSERT_TRUE(malli.OK());
    EXPECT_EQ(t[2].sallittuLohkolla, 0);

    // Allowed once more, because OK has just put it back and the close box has to be seen doing
    // the same by itself.
    t[2].sallittuLohkolla = -1;
    EXPECT_EQ(malli.Suljetaan(KasvilomakeMalli::Sulkija::Sulkuruutu, true), KasvilomakeMalli::Sulkeminen::Piilota);
    // The earlier OK had accepted the form; closing it by the box withdraws that.
    EXPECT_EQ(state().LomakeHyvaksytty, 0);
    EXPECT_EQ(t[2].sallittuLohkolla, 0);

    malli.ValitseKasvi(0);
    boxes.messages.clear();
    EXPECT_FALSE(malli.OK());
    EXPECT_EQ(boxes.texts(), QStringList{"Kasvia ei ole valittu."});
    // The refusal also says where to go: the crop list, on the first tab.
    EXPECT_EQ(malli.otaKohde(), KasvilomakeMalli::Kohde::Kasvi);
    EXPECT_EQ(malli.otaValilehti(), 0);
}

TEST_F(NurmenLannoitteetTest, PerusteleShowsTheNTextAndThePTextOfTheFormAsItStands)
{
    boxes.messages.clear();
    malli.Perustele();
    ASSERT_EQ(boxes.texts().size(), 1);
    const crops::nurmet::YmpSelitteet s = malli.ymparistoSelitteet();
    // Both explanations go into a single message box, N first, joined by a carriage return.
    EXPECT_EQ(boxes.texts()[0], s.txtEuSeliteN + "\r" + s.txtEuSeliteP);
    // The text follows the form as it stands: the crop, its two cuts and the soil group of the
    // parcel. The P text likewise names the two samples entered by the fixture.
    EXPECT_TRUE(s.txtEuSeliteN.startsWith("Typpi. Monivuotinen nurmi, 2 korjuukertaa. E-Suomi, savimaat. Yht."))
        << s.txtEuSeliteN.toStdString();
    EXPECT_TRUE(s.txtEuSeliteP.startsWith("Fosfori. Monivuotinen nurmi. 2 näytteen keskiarvona"))
        << s.txtEuSeliteP.toStdString();

    // Without a crop there is no need to explain, so a notice replaces both texts.
    malli.ValitseKasvi(0);
    boxes.messages.clear();
    malli.Perustele();
    EXPECT_EQ(boxes.texts(), QStringList{"Ravinnetarve voidaan laskea vasta kun kasvi on valittu."});
}

} // namespace
