/*
 * Drives ViljaMalli as the grain form does: key presses, changed texts, entering and leaving
 * boxes, scroll bars and switches. The fixture fills the global state with name lists, tables and
 * one parcel; a test then adds a soil sample, chooses a crop and reads back texts and flags.
 * Messages and beeps land in the shared boxes object, so a test can tell a refusal from silent
 * acceptance. Entering a box matters as much as leaving it, because a refusal is remembered until
 * its box is entered again or the form is refilled.
 */
#include "common/KeyFilters.h"
#include "common/NumberRules.h"
#include "crops/ViljaMalli.h"
#include "shell/Nimiluettelot.h"
#include "support/GlobalStateFixture.h"

#include <gtest/gtest.h>

namespace {

using Kentta = KasvilomakkeenLannoitus::Kentta;

const QString Valilla300 = " Lukuarvon on oltava välillä -300 -  300";

// A parcel on silt clay with one sample; barley's scale is 3..6 t and its
// default yield 4000 kg.
class ViljanKentatTest : public testing_support::GlobalStateFixture {
protected:
    ViljanKentatTest()
    {
        // The model is a member and so exists before this body runs. Nollaa comes last, when the
        // lists, tables and parcel are in place.
        shell::TaytaNimiluettelot(state());
        shell::AsetaTaulukot(state());
        LohkoTietue& lohko = state().LohkoTietue;
        lohko.keyLohko = 7;
        lohko.Lohko = "Pelto";
        lohko.Maalaji = "HsS, hiesusavi";
        state().TilanPerustiedot = {LohkoTietue{}};
        malli.Nollaa(0);
    }

    // Adds one sample that differs from the others by its P class. Tests that need both add the
    // sample first and choose the crop after it.
    void nayte(const QString& p)
    {
        clsViljavuusnayte n;
        n.naytMaalaji = "Kivikko";
        n.naytP = p;
        n.naytK = "Tyydyttävä";
        state().colLohkonNaytteet.LisaaNayteArvoina(n);
    }

    // Chooses by position in the crop list. A name missing from the list would pass -1, so the
    // spelling must match the list exactly.
    void valitse(const QString& kasvi) { malli.ValitseKasvi(qint16(state().Viljakasvit.indexOf(kasvi))); }

    // The yield corrections for N, P and K, in that order. Against barley's default of 4000 kg, a
    // yield of 5000 gives +20, +3 and +10.
    const std::array<QString, 3>& satotasorivit() const { return malli.viljaluvut().lblVoimaperaisyys; }

    ViljaMalli malli;
};

// --- Yield level ----------------------------------------------------------------

TEST_F(ViljanKentatTest, TheYieldImagesStepBy50KgInsideTheScale)
{
    nayte("Tyydyttävä");
    valitse("Ohra");
    struct Tapaus {
        const char* satotaso;
        bool ylos;
        const char* tulos;
    };
    // At an end of the scale nothing changes, but the image still looks pressed.
    for (const Tapaus& t :
         {Tapaus{"4020", false, "3950"}, Tapaus{"4020", true, "4050"}, Tapaus{"4000", false, "3950"},
          Tapaus{"3000", false, "3000"}, Tapaus{"6000", true, "6000"}, Tapaus{"5980", true, "6000"}}) {
        SCOPED_TRACE(std::string(t.satotaso) + (t.ylos ? " +" : " -"));
        malli.KirjoitaSatotaso(t.satotaso);
        // True means that the image stays pressed, which also holds at the ends of the scale,
        // where 3000 and 6000 do not move.
        EXPECT_TRUE(malli.AskellaSatotasoa(t.ylos));
        EXPECT_EQ(malli.viljaluvut().txtSatotaso, t.tulos);
    }
    // The rows follow the new yield.
    malli.KirjoitaSatotaso("4950");
    malli.AskellaSatotasoa(true);
    EXPECT_EQ(satotasorivit(), (std::array<QString, 3>{"+20", "+3", "+10"}));
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(ViljanKentatTest, AStepWithoutAnAidPLimitTellsSoAndDoesNotStayPressed)
{
    nayte("Korkea");
    valitse("Kaura");
    // The precondition of the test: this crop in this P class has no aid limit for P, and that is
    // what makes the step answer false with a message.
    ASSERT_EQ(malli.lblEuKasvilaji(1), "0");
    EXPECT_FALSE(malli.AskellaSatotasoa(true));
    EXPECT_EQ(boxes.texts(), QStringList{ViljaMalli::EiPSatotasoa});
}

TEST_F(ViljanKentatTest, TypingTheYieldRecomputesWithTheTextTheBoxHoldsAndLeavingOnlyWhenChanged)
{
    nayte("Tyydyttävä");
    valitse("Ohra");
    // Entering stores the yield then in the box, 4000, and leaving compares against it.
    malli.SaapuiSatotasoon();
    malli.SatotasoKirjoitettu("5000");
    EXPECT_EQ(satotasorivit(), (std::array<QString, 3>{"+20", "+3", "+10"}));
    // A text that is no number recomputes nothing.
    malli.SatotasoKirjoitettu("");
    EXPECT_EQ(satotasorivit(), (std::array<QString, 3>{"+20", "+3", "+10"}));

    // The value the box had on entry: leaving it unchanged leaves the rows as typed.
    malli.KirjoitaSatotaso("4000");
    malli.PoistuSatotasosta();
    EXPECT_EQ(satotasorivit(), (std::array<QString, 3>{"+20", "+3", "+10"}));
    malli.SaapuiSatotasoon();
    malli.KirjoitaSatotaso("5000");
    malli.PoistuSatotasosta();
    EXPECT_EQ(satotasorivit(), (std::array<QString, 3>{"+20", "+3", "+10"}));
    EXPECT_TRUE(boxes.messages.isEmpty());

    // The old sample is removed first so that the new P class stands alone. The yield still
    // changes the N and K rows, but P stays at 0 and leaving the box says why.
    state().colLohkonNaytteet.PoistaKaikkiNaytteet();
    nayte("Korkea");
    valitse("Kaura");
    malli.SaapuiSatotasoon();
    malli.KirjoitaSatotaso("6000");
    malli.PoistuSatotasosta();
    EXPECT_EQ(satotasorivit(), (std::array<QString, 3>{"+30", "0", "+20"}));
    EXPECT_EQ(boxes.texts(), QStringList{ViljaMalli::EiPSatotasoa});
}

// --- Amount boxes ----------------------------------------------------------------

TEST_F(ViljanKentatTest, AmountKeysTakeDigitsAndAMinusOnlyFirstInPAndK)
{
    struct Tapaus {
        // The amount boxes are 0 for spring N, 1 for P, 2 for K and 3 for autumn N, here and in
        // the tests below.
        int kentta;
        const char* teksti;
        int nappain;
        int tulos;
    };
    const Tapaus tapaukset[] = {
        {2, "", '-', '-'},  {2, "1", '-', 0}, {1, "", '-', '-'},
        {1, "5", '-', 0},   {0, "", '-', 0},  {3, "", '-', 0},
        {0, "1", '5', '5'}, {2, "", 'a', 0},  {1, "12", PERUS::Askelpalautin, PERUS::Askelpalautin},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(std::to_string(t.kentta) + " " + t.teksti + " " + char(t.nappain));
        // The beep counter runs on through the table, so each row looks at the difference. A
        // refused key returns 0 and beeps once; an accepted one comes back unchanged and silent.
        const int piippauksia = boxes.beeps;
        EXPECT_EQ(malli.MaaranNappain(t.kentta, t.teksti, t.nappain), t.tulos);
        EXPECT_EQ(boxes.beeps - piippauksia, t.tulos == 0 ? 1 : 0);
    }
}

TEST_F(ViljanKentatTest, TypingNOrPEndsTheAidSearchWithoutRecomputingButKDoesNot)
{
    nayte("Tyydyttävä");
    valitse("Ohra");
    // K comes last as the odd one out: a digit typed there leaves the aid search on. The search is
    // switched on again in each round because the other boxes end it.
    for (int i : {0, 1, 3, 2}) {
        SCOPED_TRACE(i);
        malli.AsetaVaihdaYmp(true);
        // Read after the search is switched on, so that the comparison holds the amount that the
        // search left in the box.
        const QString n = malli.Tot(0);
        malli.MaaranNappain(i, "", '7');
        EXPECT_EQ(malli.chkVaihdaYmp(), i == 2);
        // The amount the aid search wrote stays until the user changes it.
        EXPECT_EQ(malli.Tot(0), n);
    }
}

TEST_F(ViljanKentatTest, ChangingAnAmountDropsTheMainFertiliserOnly)
{
    nayte("Tyydyttävä");
    valitse("Ohra");
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // EiLannoitetta counts as a choice for its slot, so both flags are set again in each
        // round. Changing any of the four amounts then clears the main choice and its caption and
        // leaves the second choice alone.
        malli.EiLannoitetta(0);
        malli.EiLannoitetta(1);
        ASSERT_TRUE(malli.chkLannoite());
        malli.MuutaMaara(i, "12");
        EXPECT_EQ(malli.Tot(i), "12");
        EXPECT_FALSE(malli.chkLannoite());
        EXPECT_EQ(malli.lblLannoite(), "");
        EXPECT_TRUE(malli.chk2Lannoite());
    }
}

TEST_F(ViljanKentatTest, TheBarsFollowTheAmountAndPutItBackInRange)
{
    nayte("Tyydyttävä");
    valitse("Syysvehnä");
    // A typed 300 lies beyond the bar's scroll range of 0 to 150, yet the bar takes it and the
    // text stays as typed. Only scrolling pulls the amount back: 300 - 5 = 295 is held at 150.
    malli.MuutaMaara(0, "300");
    EXPECT_EQ(malli.vieritys(0), 300);
    EXPECT_EQ(malli.Tot(0), "300");
    // The lower arrow: 5 kg less, held within 0..150.
    malli.VieritaMaaraa(0, malli.vieritys(0) - 5);
    EXPECT_EQ(malli.Tot(0), " 150");
    EXPECT_EQ(malli.vieritys(0), 150);
    malli.VieritaMaaraa(0, 145);
    EXPECT_EQ(malli.Tot(0), " 145");

    struct Tapaus {
        int palkki;
        int arvo;
        const char* tulos;
    };
    // Bar 1 belongs to the autumn amount, box 3, and is held within 0..50, so 55 gives 50 and -5
    // gives 0. A scrolled amount is written with a leading space, unlike a typed one.
    for (const Tapaus& t : {Tapaus{1, 55, " 50"}, Tapaus{1, -5, " 0"}, Tapaus{1, 35, " 35"}, Tapaus{0, -1000, " 0"}}) {
        SCOPED_TRACE(t.arvo);
        malli.VieritaMaaraa(t.palkki, t.arvo);
        EXPECT_EQ(malli.Tot(t.palkki == 0 ? 0 : 3), t.tulos);
        EXPECT_EQ(malli.vieritys(t.palkki), common::Val(t.tulos));
    }
    // A blank amount is not written by its bar.
    malli.MuutaMaara(3, "");
    malli.VieritaMaaraa(1, 20);
    EXPECT_EQ(malli.Tot(3), "");
}

TEST_F(ViljanKentatTest, LeavingAnAmountChecksItsRangeAndRecomputesNothing)
{
    nayte("Tyydyttävä");
    valitse("Syysvehnä");
    struct Tapaus {
        int kentta;
        const char* teksti;
        bool kelpaa;
        const char* viesti;
    };
    // The limits are 300 for N and K, 100 for P and 150 for autumn N. The end values themselves
    // are accepted, and the same distance holds below zero.
    const Tapaus tapaukset[] = {
        {0, "300", true, nullptr},
        {0, "301", false, " Lukuarvon on oltava välillä -300 -  300"},
        {1, "100", true, nullptr},
        {1, "101", false, " Lukuarvon on oltava välillä -100 -  100"},
        {2, "-300", true, nullptr},
        {2, "-301", false, " Lukuarvon on oltava välillä -300 -  300"},
        {3, "151", false, " Lukuarvon on oltava välillä -150 -  150"},
        {3, "150", true, nullptr},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(std::to_string(t.kentta) + " " + t.teksti);
        malli.MuutaMaara(t.kentta, t.teksti);
        // Read after the amount is changed, so that the comparison covers the leaving alone.
        const QString seurK = malli.luvut().txtSeurVuodenK;
        boxes.messages.clear();
        EXPECT_EQ(malli.Poistu(Kentta::Summa, t.kentta), t.kelpaa);
        EXPECT_EQ(boxes.texts(), t.viesti ? QStringList{t.viesti} : QStringList{});
        EXPECT_EQ(malli.Tot(t.kentta), t.teksti);
        EXPECT_EQ(malli.luvut().txtSeurVuodenK, seurK);
        // The refused box is entered again before the next one counts.
        malli.Saapui(Kentta::Summa, t.kentta);
    }
    // An empty box becomes "0".
    malli.MuutaMaara(1, "");
    EXPECT_TRUE(malli.Poistu(Kentta::Summa, 1));
    EXPECT_EQ(malli.Tot(1), "0");
}

TEST_F(ViljanKentatTest, ARefusedBoxKeepsTheFocusWithoutPassingItToAnotherRefusedBox)
{
    nayte("Tyydyttävä");
    valitse("Ohra");
    // Both boxes hold 400, which would set two refusals against each other: each would pull the
    // focus back from the other. The first refusal therefore suspends the check of the second box.
    malli.MuutaMaara(0, "400");
    malli.MuutaMaara(1, "400");
    EXPECT_FALSE(malli.Poistu(Kentta::Summa, 0));
    // The focus going back to N leaves P first: that leaving checks nothing.
    EXPECT_TRUE(malli.Poistu(Kentta::Summa, 1));
    // Entering N ends the suspension. One message has been shown so far, and leaving N again with
    // 400 is refused once more.
    malli.Saapui(Kentta::Summa, 0);
    EXPECT_EQ(boxes.texts(), QStringList{Valilla300});
    EXPECT_FALSE(malli.Poistu(Kentta::Summa, 0));
}

// The form is used again for the next plan ("Korjaa" fills it from the stored
// plan): a box refused in the last one and never left holds back no check of
// the boxes of the next.
TEST_F(ViljanKentatTest, ARefusalIsForgottenWhenTheFormIsFilledAgain)
{
    nayte("Tyydyttävä");
    valitse("Ohra");
    // The answer has to be queued before OK is called. Accepting succeeds and leaves a stored plan
    // for Tayta to read.
    boxes.answer(common::Answer::No);
    ASSERT_TRUE(malli.OK());
    // The P sum before any correction, against which the later +5 is measured.
    const int p = malli.luvut().txtSumma[1].toInt();

    malli.Saapui(Kentta::EuKorjaus, 0);
    // +7 is refused because the N correction may only lower the need. Peruuta follows without
    // entering the box again, so the refusal is still pending when the form closes.
    malli.MuutaEuKorjaus(0, "+7");
    EXPECT_FALSE(malli.Poistu(Kentta::EuKorjaus, 0));
    malli.Peruuta();

    malli.Tayta();
    malli.Saapui(Kentta::EuKorjaus, 1);
    malli.MuutaEuKorjaus(1, "5");
    EXPECT_TRUE(malli.Poistu(Kentta::EuKorjaus, 1));
    // The accepted correction reaches the sum, which shows that leaving was really handled and not
    // just let through.
    EXPECT_EQ(malli.luvut().txtSumma[1].toInt(), p + 5);
    malli.Saapui(Kentta::EuKorjaus, 1);
    // A value out of range proves that the check is active again: with the old refusal still
    // pending, leaving would have returned true without a message.
    malli.MuutaEuKorjaus(1, "400");
    boxes.messages.clear();
    EXPECT_FALSE(malli.Poistu(Kentta::EuKorjaus, 1));
    EXPECT_EQ(boxes.texts(), QStringList{Valilla300});
}

// --- Last year's and next year's boxes ------------------------------------------

TEST_F(ViljanKentatTest, LastYearsBoxesHaveTheirLimitsAndTheNCorrectionOnlyLowers)
{
    nayte("Tyydyttävä");
    valitse("Ohra");
    struct Tapaus {
        Kentta kentta;
        int i;
        const char* teksti;
        bool kelpaa;
        const char* viesti;
    };
    // +5 lies within the N range and is refused for its sign, with a message of its own. A lone
    // "+" is no number and gets the range message, while an empty box passes.
    const Tapaus tapaukset[] = {
        {Kentta::EuKorjaus, 0, "+5", false, "Typen korjauserä voi olla vain minus- merkkinen (siis vähennys)."},
        {Kentta::EuKorjaus, 0, "-101", false, " Lukuarvon on oltava välillä -100 -  100"},
        {Kentta::EuKorjaus, 0, "-100", true, nullptr},
        {Kentta::EuKorjaus, 1, "301", false, " Lukuarvon on oltava välillä -300 -  300"},
        {Kentta::EuKorjaus, 1, "+300", true, nullptr},
        {Kentta::Korjaus, 2, "-301", false, " Lukuarvon on oltava välillä -300 -  300"},
        {Kentta::Korjaus, 2, "+", false, " Lukuarvon on oltava välillä -300 -  300"},
        {Kentta::Korjaus, 2, "", true, nullptr},
        {Kentta::SeurVuodenK, 0, "301", false, " Lukuarvon on oltava välillä -300 -  300"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.teksti);
        if (t.kentta == Kentta::EuKorjaus)
            malli.MuutaEuKorjaus(t.i, t.teksti);
        else if (t.kentta == Kentta::Korjaus)
            malli.MuutaKorjaus(t.i, t.teksti);
        else
            malli.MuutaSeurVuodenK(t.teksti);
        boxes.messages.clear();
        EXPECT_EQ(malli.Poistu(t.kentta, t.i), t.kelpaa);
        EXPECT_EQ(boxes.texts(), t.viesti ? QStringList{t.viesti} : QStringList{});
        // Ends the pending refusal, as a real return to the box would, so that the next row is
        // checked.
        malli.Saapui(t.kentta, t.i);
    }
    // A value in range counts in the sums; nothing is 0.
    EXPECT_EQ(malli.luvut().txtEdVuodenKorjaus[2], "+0");
    // The accepted -100 is what counts: 90 - 100 = -10. The need is not held at zero here.
    EXPECT_EQ(malli.tarpeet().EuN, 90 - 100);
}

TEST_F(ViljanKentatTest, KZeroShowsPlusZeroAndIsRedOnlyWhenKWasCarriedOver)
{
    struct Tapaus {
        qint16 siirtynyt;
        bool valittu;
        const char* teksti;
        bool punainen;
    };
    for (const Tapaus& t : {Tapaus{0, true, "+0", false}, Tapaus{-7, true, "+0", true}, Tapaus{-7, false, "-7", false},
                            Tapaus{12, false, "+12", false}}) {
        SCOPED_TRACE(t.siirtynyt);
        // The carried-over K has to be set before the switch, because AsetaKNolla chooses the text
        // from it: switched on it writes "+0", switched off it writes the carried amount with its
        // sign. Red needs both the switch and an amount other than 0.
        malli.miSiirtynytK = t.siirtynyt;
        malli.AsetaKNolla(t.valittu);
        EXPECT_EQ(malli.luvut().txtEdVuodenKorjaus[2], t.teksti);
        EXPECT_EQ(malli.kNollaPunainen(), t.punainen);
    }
}

// --- Autumn and spring switches --------------------------------------------------

TEST_F(ViljanKentatTest, TheSpringSwitchUnchecksTheAutumnOneAndZeroesSpringN)
{
    nayte("Tyydyttävä");
    valitse("Syysvehnä");
    // Switch 0 stands for no fertiliser in autumn. It zeroes autumn N together with P and K, and
    // spring N keeps its amount.
    malli.AsetaSyysviljaEiLannoitetta(0, true);
    EXPECT_EQ(malli.Tot(3), "0");
    EXPECT_EQ(malli.Tot(1), "0");
    EXPECT_EQ(malli.Tot(2), "0");
    EXPECT_NE(malli.Tot(0), "0");

    // Only one of the switches can be on. Turning on the spring one gives autumn N, P and K back
    // and takes spring N away.
    malli.AsetaSyysviljaEiLannoitetta(1, true);
    EXPECT_FALSE(malli.chkSyysviljaEiLannoitetta(0));
    EXPECT_TRUE(malli.chkSyysviljaEiLannoitetta(1));
    EXPECT_EQ(malli.Tot(0), "0");
    // The sums ran before: the autumn amounts are back.
    EXPECT_EQ(malli.Tot(3), "30");
    EXPECT_EQ(malli.Tot(2), "50");

    // Unchecking both works the amounts out again.
    malli.AsetaSyysviljaEiLannoitetta(1, false);
    EXPECT_EQ(malli.Tot(0), "110");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(ViljanKentatTest, ASpringCropRefusesBothSwitches)
{
    nayte("Tyydyttävä");
    valitse("Ohra");
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        // The model turns the switch back off by itself, so both flags read false after the call,
        // and the message has to come anew for each switch.
        boxes.messages.clear();
        malli.AsetaSyysviljaEiLannoitetta(i, true);
        EXPECT_FALSE(malli.chkSyysviljaEiLannoitetta(0));
        EXPECT_FALSE(malli.chkSyysviljaEiLannoitetta(1));
        EXPECT_EQ(boxes.texts(), QStringList{ViljaMalli::EiSyysviljaa});
    }
    // The refused switches have not touched the amount: barley's N is still 90.
    EXPECT_EQ(malli.Tot(0), "90");
}

} // namespace
