/*
 * Drives the model of the soil card as its window would: text is put into the fields of malli.k,
 * and leaving a box, pressing a key or clicking a button is a direct call. Results are read from
 * the card, from the parcel record and sample set the model writes to, and from the recorded
 * message boxes and beeps. The shown sample goes into the set on browsing, on starting a new
 * sample and on OK, so card and set can differ until then. OK checks the parcel, then the sample,
 * then the choice of main sample, and raises hyvaksytty when they pass.
 */
#include "soil/ViljavuuskorttiMalli.h"
#include "plandb/Nayteluettelot.h"
#include "soil/Paanayte.h"
#include "support/GlobalStateFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <ranges>

namespace {

using Kortinkentat::Kentta;
using Siirto = ViljavuuskorttiMalli::Siirto;

// Positions in the lists of Nayteluettelot, where 0 is the unset choice. The classes run from high
// to low, so Hyva (3) is better than Tyydyttava (4).
constexpr int HtS = 13;
constexpr int StTurve = 28;
constexpr int Multava = 2;
constexpr int Hyva = 3;
constexpr int Tyydyttava = 4;

// A card over a set, record and accepted flag of its own, filled with a parcel
// and a sample that pass every check.
class KorttiTest : public testing_support::GlobalStateFixture {
protected:
    // The model works on the three objects declared before it, so a test can prepare or inspect
    // them directly. Starting from a card that OK accepts lets a test spoil one thing and know
    // that the refusal comes from it.
    KorttiTest() : malli(naytteet, lohko, hyvaksytty) { kelpaava(); }

    // Clears the sample part first, so that the sample number and the figures and classes 5 to 9
    // do not linger from an earlier step. Indexes 0 to 4 are pH, Ca, P, K and Mg, which a sample
    // must have; the other five are left with neither figure nor class, and that passes. The
    // parcel's name, area and id are overwritten as well, so a test that uses another parcel has
    // to put them back.
    void kelpaava()
    {
        malli.TyhjennaNayteosa();
        auto& k = malli.k;
        k.Lohko = "Kotipelto";
        k.Pala = "2.5";
        k.perLohTunnus = "123-456-789";
        k.Maalaji = HtS;
        k.Multavuus = Multava;
        for (int i = 0; i < 5; ++i) {
            k.arvot[i] = i == 0 ? "6.1" : "120";
            k.luokat[i] = Tyydyttava;
        }
    }

    // Empty when no box was shown, so it can go into a failure text without a check.
    QString viimeinen() const { return boxes.messages.isEmpty() ? QString() : boxes.messages.last().text; }

    // The parcel "Pelto" of 2,5 ha with its main sample of the soil `maalaji`,
    // five figures of 120 in the class "Hyvä" and pH 6.1.
    void peltoJaPaanayte(const QString& maalaji)
    {
        lohko.Lohko = "Pelto";
        lohko.Pala = 2.5f;
        lohko.perLohTunnus = "123";
        auto n = std::make_shared<clsViljavuusnayte>();
        n->naytNroLohkolla = 1;
        n->naytOnPaanayte = true;
        n->naytMaalaji = maalaji;
        n->naytMultavuus = "m, multava";
        // The table gives member pointers to figure and class, so the order of Suureet decides
        // which five are filled. The pH is set after the loop so that 120 cannot stand in its
        // place.
        for (const auto& s : Nayteluettelot::Suureet() | std::views::take(5)) {
            (*n).*s.arvo = "120";
            (*n).*s.luokka = "Hyvä";
        }
        n->naytpHarvo = "6.1";
        ASSERT_TRUE(naytteet.LisaaNayte(n));
    }

    clsColLohkonNaytteet naytteet;
    LohkoTietue lohko;
    // Turns to -1 when OK accepts; the tests tell a refusal by its still being 0.
    qint16 hyvaksytty = 0;
    ViljavuuskorttiMalli malli;
};

// Each refusal of OK, with the exact text and icon, in the order the checks run.
TEST_F(KorttiTest, OkRefusesWithTheMessageOfTheFirstFailingCheck)
{
    // muuta spoils a card that has just been made valid. toinenNayte decides whether the shown
    // sample is the parcel's only one, which changes the advice at the end of the message.
    struct Tapaus {
        const char* nimi;
        std::function<void(ViljavuuskorttiMalli::Kortti&)> muuta;
        QString viesti;
        common::Icon kuvake;
        // Another sample stored first: the one on the card is not the parcel's only one.
        bool toinenNayte = false;
    };
    const QString ainoalta = ". Täydennä näytteen tiedot: lohkolla on oltava vähintään yksi näyte.";
    const QString naytteelta = ". Korjaa virhe tai poista näyte.";
    // The first case spoils the soil type along with two parcel fields, yet the message names the
    // parcel fields alone, because they are checked first. A blank name, an area of 0 and an id of
    // "-" all count as missing. For the five main quantities a missing class is told by the same
    // name as a missing figure. For Cu and S the figure and the class must be both given or both
    // left out.
    const QList<Tapaus> tapaukset = {
        {"parcel fields before the sample",
         [](auto& k) {
             k.Lohko = " ";
             k.Pala = "0";
             k.Maalaji = 0;
         },
         "Seuraavista kentistä puuttuu arvo: lohkon nimi, pinta-ala. \nKorjaa virhe tai hylkää koko lohko.",
         common::Icon::Information},
        {"base-parcel id", [](auto& k) { k.perLohTunnus = "-"; },
         "Seuraavista kentistä puuttuu arvo: peruslohkon tunnus. \nKorjaa virhe tai hylkää koko lohko.",
         common::Icon::Information},
        {"soil type and pH",
         [](auto& k) {
             k.Maalaji = 0;
             k.arvot[0] = "-";
         },
         "Seuraavista kentistä puuttuu arvo: maalaji, pH" + ainoalta, common::Icon::Warning},
        {"P and Mg classes",
         [](auto& k) {
             k.luokat[2] = 0;
             k.luokat[4] = 0;
         },
         "Seuraavista kentistä puuttuu arvo:  fosfori, magnesium" + ainoalta, common::Icon::Warning},
        {"Ca value empty", [](auto& k) { k.arvot[1] = ""; }, "Seuraavista kentistä puuttuu arvo: kalsium" + ainoalta,
         common::Icon::Warning},
        {"Ca value empty beside a stored sample", [](auto& k) { k.arvot[1] = ""; },
         "Seuraavista kentistä puuttuu arvo: kalsium" + naytteelta, common::Icon::Warning, true},
        {"Cu value without a class", [](auto& k) { k.arvot[5] = "3"; },
         "Kuparin pitoisuus tai leima. Toinen on annettu, toinen on antamatta. Korjaa virhe.", common::Icon::Warning},
        {"S class without a value", [](auto& k) { k.luokat[9] = Hyva; },
         "Rikin pitoisuus tai leima. Toinen on annettu, toinen on antamatta. Korjaa virhe.", common::Icon::Warning},
        {"mineral soil without organic matter", [](auto& k) { k.Multavuus = 0; },
         "Multavuuden ja maalajin välillä on ristiriita tai multavuus puuttuu. Korjaa virhe", common::Icon::Warning},
        {"peat with a mineral organic matter", [](auto& k) { k.Maalaji = StTurve; },
         "Multavuuden ja maalajin välillä on ristiriita tai multavuus puuttuu. Korjaa virhe", common::Icon::Warning},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // Messages and stored samples outlive a round, so both are emptied before the card is made
        // valid again.
        boxes.messages.clear();
        naytteet.PoistaKaikkiNaytteet();
        if (t.toinenNayte) {
            clsViljavuusnayte toinen;
            // Number 2 leaves number 1 to the sample on the card, which makes this one a second
            // sample beside it.
            toinen.naytNroLohkolla = 2;
            ASSERT_TRUE(naytteet.LisaaNayteArvoina(toinen));
        }
        kelpaava();
        t.muuta(malli.k);
        EXPECT_FALSE(malli.cmdOK_Click());
        ASSERT_EQ(boxes.messages.size(), 1) << boxes.texts().join("|").toStdString();
        EXPECT_EQ(viimeinen(), t.viesti);
        EXPECT_EQ(boxes.messages.last().icon, t.kuvake);
        EXPECT_EQ(hyvaksytty, 0);
        // A refusal over the sample's own content comes before it is stored. A refusal over the
        // choice of main sample comes after that and leaves the sample in the set.
        EXPECT_EQ(naytteet.naytteidenLkm(), t.toinenNayte ? 1 : 0) << "a refused sample is not stored";
    }

    // Peat without organic matter passes, and so does the whole card.
    boxes.messages.clear();
    kelpaava();
    malli.k.Maalaji = StTurve;
    malli.k.Multavuus = 0;
    EXPECT_TRUE(malli.cmdOK_Click()) << viimeinen().toStdString();
    EXPECT_EQ(hyvaksytty, -1);
}

// The refusal of a sample without its figures names the way on: deleting a
// parcel's only sample brings an empty one back, deleting one of several lets
// the card go on with the others.
TEST_F(KorttiTest, ASampleWithoutItsFiguresIsToldTheWayThatGetsPastIt)
{
    const QString puuttuu = "Seuraavista kentistä puuttuu arvo: maalaji, pH, kalsium,  fosfori, kali, magnesium";
    // The list of boxes is emptied first, so the texts returned belong to this one press.
    const auto ok = [&] {
        boxes.messages.clear();
        const bool hyvaksyi = malli.cmdOK_Click();
        return std::pair{hyvaksyi, boxes.texts()};
    };
    const auto poista = [&] {
        boxes.answer(common::Answer::Yes);
        malli.cmdPoistaNayte_Click();
    };
    // Clearing just the sample part leaves the parcel fields valid, so the refusal concerns the
    // sample alone.
    malli.AsetaLisaystila(1);
    malli.TyhjennaNayteosa();
    const QStringList taydenna{puuttuu + ". Täydennä näytteen tiedot: lohkolla on oltava vähintään yksi näyte."};
    EXPECT_EQ(ok(), std::pair(false, taydenna));
    // With nothing else stored, deletion brings up another empty sample. That is why the message
    // advises filling it in and does not mention deleting.
    poista();
    EXPECT_EQ(ok(), std::pair(false, taydenna)) << "deleting the only sample leads back to the same refusal";

    // A stored sample and a new empty one beside it: deleting the empty one gets past.
    kelpaava();
    // Stores the valid sample as number 1 and shows an empty number 2. Now that another sample
    // exists, the message offers deletion as a way out.
    malli.cmdUusiNayte_Click();
    ASSERT_EQ(naytteet.naytteidenLkm(), 1);
    EXPECT_EQ(ok(), std::pair(false, QStringList{puuttuu + ". Korjaa virhe tai poista näyte."}));
    poista();
    EXPECT_EQ(ok(), std::pair(true, QStringList()));
    EXPECT_EQ(hyvaksytty, -1);
}

TEST_F(KorttiTest, ASingleSampleBecomesTheMainSampleWithoutAQuestion)
{
    // State 1 means that the parcel is being added. Accepting it clears sNumeroListassa and sets
    // the state to 0, so a further OK counts as a change to the same parcel.
    malli.AsetaLisaystila(1);
    lohko.sNumeroListassa = "07";
    malli.k.arvot[2] = "12.5";
    malli.k.txtNaytteenPvm = "1.5.2026";
    ASSERT_TRUE(malli.cmdOK_Click()) << viimeinen().toStdString();
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_EQ(hyvaksytty, -1);
    EXPECT_EQ(malli.Lisaystila(), 0);
    ASSERT_EQ(naytteet.naytteidenLkm(), 1);
    // The box was not ticked by the test: with one sample there is nothing to choose between, so
    // OK marks it both in the set and on the card.
    EXPECT_TRUE(naytteet.LueNayteIndeksilla(1)->naytOnPaanayte);
    EXPECT_TRUE(malli.k.chkOnPaanayte) << "the card shows the main sample";

    // The parcel record: fixed widths, the area as a number, a new parcel without a list number.
    EXPECT_EQ(lohko.Lohko, QString("Kotipelto").leftJustified(20));
    EXPECT_FLOAT_EQ(lohko.Pala, 2.5f);
    EXPECT_EQ(lohko.perLohTunnus, "123-456-789");
    EXPECT_EQ(lohko.kasvuLohTunnus, "-");
    EXPECT_EQ(lohko.sNumeroListassa, "");
    EXPECT_EQ(lohko.Maalaji, QString("HtS, hietasavi").leftJustified(25));
    EXPECT_EQ(lohko.Multavuus, QString("m, multava").leftJustified(19));
    // These figures are four characters wide: "12.5" fills the width and "6.1" gets one blank. An
    // unset class is written as "-" padded to 12, and the unset MKerPaks becomes the number 0.
    EXPECT_EQ(lohko.PPit, "12.5");
    EXPECT_EQ(lohko.pHarvo, "6.1 ");
    EXPECT_EQ(lohko.p, QString("Tyydyttävä").leftJustified(12));
    EXPECT_EQ(lohko.Cu, QString("-").leftJustified(12));
    EXPECT_EQ(lohko.MKerPaks, 0);
    EXPECT_EQ(lohko.txtNaytteenPvm, "1.5.2026");
}

// Accepting a changed parcel keeps the number the user gave it in the list.
TEST_F(KorttiTest, AChangedParcelKeepsItsListNumber)
{
    lohko.sNumeroListassa = "07";
    // State 0 means that an existing parcel is being changed, so the number survives the same OK
    // that clears it in state 1.
    malli.AsetaLisaystila(0);
    ASSERT_TRUE(malli.cmdOK_Click());
    EXPECT_EQ(lohko.sNumeroListassa, "07");
}

TEST_F(KorttiTest, TwoSamplesNeedExactlyOneMainSample)
{
    // Sample 1 ticked, stored by "Uusi"; sample 2 ticked too.
    malli.k.chkOnPaanayte = true;
    malli.k.txtNaytteenNro = "11";
    // Stores sample 1 and opens an unstored sample 2, which is why the label below says number 2
    // but counts one sample.
    malli.cmdUusiNayte_Click();
    ASSERT_EQ(naytteet.naytteidenLkm(), 1);
    EXPECT_EQ(malli.nykyinenNro(), 2);
    EXPECT_EQ(malli.lblNaytNroLohkolla(), " ( näyte nro. 2 , näytteitä yhteensä 1 kpl.)  ");
    kelpaava();
    malli.k.chkOnPaanayte = true;
    malli.k.txtNaytteenNro = "12";
    // The shown sample passes its own checks and is stored, and then the ticks in the set are
    // counted. So the set holds two samples although OK refuses.
    EXPECT_FALSE(malli.cmdOK_Click());
    EXPECT_EQ(viimeinen(),
              "Vain yksi näyte voi olla lohkon päänäyte. Nyt  2 näytettä on asetettu päänäytteeksi.\r\n\r\n"
              "Selaa näytteitä ja jätä valintaruutu \"LOHKON PÄÄNÄYTE\" voimaan vain sille näytteelle "
              "jonka maalaji edustaa koko lohkoa.");
    EXPECT_EQ(naytteet.naytteidenLkm(), 2);

    // Neither ticked: a warning with the main sample's help topic.
    malli.k.chkOnPaanayte = false;
    // Browsing stores sample 2 without its tick and wraps round to sample 1. Once that is unticked
    // too, OK stores it and finds no main sample in the set.
    malli.cmdSelaa_Click();
    EXPECT_EQ(malli.nykyinenNro(), 1);
    malli.k.chkOnPaanayte = false;
    EXPECT_FALSE(malli.cmdOK_Click());
    EXPECT_EQ(boxes.messages.last().icon, common::Icon::Warning);
    EXPECT_EQ(boxes.messages.last().helpContext, 4975);
    EXPECT_TRUE(viimeinen().startsWith("Lohkolla on useampia näytteitä, mutta mitään näytettä ei ole määritelty "
                                       "päänäytteeksi.\r\n\r\nSelaa näytteitä ja aseta valintaruutu"));

    // The second ticked while the first is shown: the card moves to the second and asks.
    malli.NaytaNayteNumerolla(2);
    malli.k.chkOnPaanayte = true;
    // Stores the tick on sample 2 and brings sample 1 back, so that OK is pressed while the card
    // shows another sample than the main one.
    malli.cmdSelaa_Click();
    ASSERT_EQ(malli.nykyinenNro(), 1);
    boxes.messages.clear();
    boxes.answer(common::Answer::No);
    EXPECT_FALSE(malli.cmdOK_Click());
    // The card moved to sample 2 before the question, because the text speaks of the sample now in
    // view. It stays there after No, ready for a correction.
    EXPECT_EQ(malli.nykyinenNro(), 2);
    EXPECT_EQ(malli.k.txtNaytteenNro, "12");
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(viimeinen(), "Viljavuuskortilla nyt näkyvä näyte nro. 12 on määritelty päänäytteeksi. Käytetäänkö "
                           "tätä lohkon ensisijaisena näytteenä?\r\n\r\nJos vastaat KYLLÄ, niin tätä näytettä "
                           "käytetään lohkon perusnäytteenä. Jos vastaat EI, voit muuttaa minkä tahansa näytteen "
                           "päänäytteeksi korjaamalla päänäytteen valintaruutua.");
    EXPECT_EQ(boxes.messages.last().buttons, common::Buttons::YesNo);
    EXPECT_EQ(boxes.messages.last().unattended, common::Answer::No);
    EXPECT_EQ(boxes.messages.last().helpContext, 4975);
    EXPECT_EQ(hyvaksytty, 0);

    // Yes accepts with the second sample in the parcel record.
    malli.k.arvot[2] = "31";
    // No answer is set for this question. One given with boxes.answer serves a single box, and
    // after that the fixture's boxes agree by themselves; later tests lean on this too.
    EXPECT_TRUE(malli.cmdOK_Click());
    EXPECT_EQ(hyvaksytty, -1);
    EXPECT_EQ(naytteet.MikaOnPaanayte(), 2);
    // The record takes its figures from the main sample, number 2, which was on the card when 31
    // was entered. The figure is padded to four characters, and sample 1 keeps its 120.
    EXPECT_EQ(lohko.PPit, "31  ");
    EXPECT_EQ(naytteet.LueNayteJarjestysNrolla(1)->naytPPit, "120");
}

TEST_F(KorttiTest, AMainSampleWithoutANumberIsNamedByItsOrderNumber)
{
    malli.cmdUusiNayte_Click();
    // Leaves the sample number at "-", so the message falls back on the order number 2, written
    // with one blank more than a number given by the user.
    kelpaava();
    malli.k.chkOnPaanayte = true;
    EXPECT_TRUE(malli.cmdOK_Click());
    EXPECT_TRUE(boxes.messages.last().text.startsWith("Viljavuuskortilla nyt näkyvä näyte nro.  2 on määritelty"));
}

TEST_F(KorttiTest, BrowsingStoresTheShownSampleAndWrapsAround)
{
    for (const char* numero : {"1", "2", "3"}) {
        kelpaava();
        malli.k.txtNaytteenNro = numero;
        // Stores the shown sample and opens the next number, so the three rounds leave three
        // stored samples and an unstored fourth on the card.
        malli.cmdUusiNayte_Click();
    }
    ASSERT_EQ(naytteet.naytteidenLkm(), 3);
    EXPECT_EQ(malli.nykyinenNro(), 4);

    // The new fourth sample is stored first, then browsing goes on at 1.
    kelpaava();
    malli.k.txtNaytteenNro = "4";
    QStringList nahdyt;
    for (int i = 0; i < 5; ++i) {
        malli.cmdSelaa_Click();
        nahdyt << malli.k.txtNaytteenNro;
    }
    EXPECT_EQ(nahdyt, (QStringList{"1", "2", "3", "4", "1"}));
    // The beep is for a set of one sample, where browsing has nowhere to go; wrapping from 4 to 1
    // is silent.
    EXPECT_EQ(boxes.beeps, 0);

    // Deleting asks with No preselected, removes the shown one and renumbers.
    malli.cmdSelaa_Click(); // now at 2
    boxes.answer(common::Answer::Yes);
    malli.cmdPoistaNayte_Click();
    EXPECT_EQ(boxes.messages.last().text, "Haluatko todella poistaa näytteen tiedot?");
    EXPECT_EQ(boxes.messages.last().buttons, common::Buttons::YesNoDefaultNo);
    EXPECT_EQ(boxes.messages.last().unattended, common::Answer::No);
    ASSERT_EQ(naytteet.naytteidenLkm(), 3);
    // The second of four is gone and the samples "3" and "4" now have order numbers 2 and 3. The
    // card went to the last one, not to the neighbour that took over number 2.
    EXPECT_EQ(malli.nykyinenNro(), 3);
    EXPECT_EQ(malli.k.txtNaytteenNro, "4");
    EXPECT_EQ(naytteet.LueNayteJarjestysNrolla(2)->naytNumero, "3");

    // A new sample never stored is simply dropped; the last stored one shows.
    malli.cmdUusiNayte_Click();
    malli.k.txtNaytteenNro = "5";
    malli.cmdPoistaNayte_Click();
    EXPECT_EQ(naytteet.naytteidenLkm(), 3);
    EXPECT_EQ(malli.k.txtNaytteenNro, "4");

    // No keeps the sample.
    boxes.answer(common::Answer::No);
    malli.cmdPoistaNayte_Click();
    EXPECT_EQ(naytteet.naytteidenLkm(), 3);
}

TEST_F(KorttiTest, OneSampleBrowsesToItselfWithABeepAndDeletingItClearsTheCard)
{
    malli.k.txtNaytteenNro = "9";
    // The sample was not in the set before. Browsing stores it and then comes back to it, as there
    // is no other.
    malli.cmdSelaa_Click();
    EXPECT_EQ(boxes.beeps, 1);
    EXPECT_EQ(malli.nykyinenNro(), 1);
    EXPECT_EQ(malli.k.txtNaytteenNro, "9");
    // With the set empty the card shows cleared fields and number 1 again, ready for a first
    // sample.
    malli.cmdPoistaNayte_Click();
    EXPECT_EQ(naytteet.naytteidenLkm(), 0);
    EXPECT_EQ(malli.k.txtNaytteenNro, "-");
    EXPECT_EQ(malli.k.Maalaji, 0);
    EXPECT_EQ(malli.lblNaytNroLohkolla(), " ( näyte nro. 1 , näytteitä yhteensä 0 kpl.)  ");
}

TEST_F(KorttiTest, ClassesAreInferredOnLeavingAValueBoxWhileAskedFor)
{
    auto& k = malli.k;
    k.luokat.fill(0);
    k.arvot[2] = "12";
    // The box for inference is off at first, so leaving the value box keeps the class even though
    // soil type, organic matter and pH are all there.
    EXPECT_EQ(malli.Poistu(Kortinkentat::arvo(2)), Siirto::Eteenpain);
    EXPECT_EQ(k.luokat[2], 0) << "not asked for";

    k.chkPaatteleViljavuusluokka = true;
    struct Tapaus {
        int suure;
        QString arvo;
        int maalaji;
        int multavuus;
        QString pH;
        QString luokka; // expected class text; empty: unchanged after the message
        QString viesti; // expected message, if any
    };
    const QString loppu = ". Korjaa tämä virhe tai valitse oikea leima selaamalla se listasta.";
    // What an inference needs depends on the quantity: pH and P need soil type and organic matter,
    // Ca the soil type, and Cu the soil type and pH. Mn needs none of them: 40 lies between its
    // bounds 25 and 75 and gives "Tyydyttävä" with the rest unset. The figure "-" gives the class
    // "-" without a message, as there is nothing to classify.
    const QList<Tapaus> tapaukset = {
        {2, "12", 0, Multava, "6.1", "",
         "Fosforin viljavuusleimaa ei voida päätellä koska maalaji tai multavuus puuttuu" + loppu},
        {2, "12", HtS, 0, "6.1", "",
         "Fosforin viljavuusleimaa ei voida päätellä koska maalaji tai multavuus puuttuu" + loppu},
        {1, "1600", 0, 0, "6.1", "", "Kalsiumin viljavuusleimaa ei voida päätellä koska maalaji puuttuu" + loppu},
        {5, "3", HtS, Multava, "-", "",
         "Kuparin viljavuusleimaa ei voida päätellä koska maalaji tai pH puuttuu" + loppu},
        {0, "6.1", 0, Multava, "6.1", "",
         "pH:n viljavuusleimaa ei voida päätellä koska maalaji tai multavuus puuttuu" + loppu},
        {2, "-", HtS, Multava, "6.1", "-", ""},
        {2, "12", HtS, Multava, "6.1", "Tyydyttävä", ""},
        {3, "1000", HtS, Multava, "6.1", "Arv. korkea", ""},
        {7, "40", 0, 0, "-", "Tyydyttävä", ""},
        {0, "6.1", HtS, Multava, "6.1", "Tyydyttävä", ""},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(QString("quantity %1 value %2").arg(t.suure).arg(t.arvo).toStdString());
        boxes.messages.clear();
        k.Maalaji = t.maalaji;
        k.Multavuus = t.multavuus;
        k.arvot[0] = t.pH;
        k.arvot[t.suure] = t.arvo;
        // None of the cases infers this class, so finding it afterwards shows that nothing was
        // written.
        k.luokat[t.suure] = 6; // "Huononlainen" until inferred
        malli.Poistu(Kortinkentat::arvo(t.suure));
        EXPECT_EQ(boxes.texts(), t.viesti.isEmpty() ? QStringList() : QStringList{t.viesti});
        if (!t.viesti.isEmpty()) {
            EXPECT_EQ(boxes.messages.last().icon, common::Icon::Warning);
        }
        const QString odotettu = t.luokka.isEmpty() ? QString("Huononlainen") : t.luokka;
        EXPECT_EQ(Nayteluettelot::Viljavuusluokat()[k.luokat[t.suure]], odotettu);
    }
}

TEST_F(KorttiTest, OrganicMatterFollowsTheSoilTypeOnLeavingEitherList)
{
    auto& k = malli.k;
    k.Maalaji = StTurve;
    malli.Poistu(Kentta::Maalaji);
    // Choice 6 goes with this peat and 5 with Jm, and both are set from the soil type. Back on a
    // mineral soil such a choice is cleared to 0, because the soil type alone does not tell which
    // mineral one is right.
    EXPECT_EQ(k.Multavuus, 6);
    k.Maalaji = HtS;
    malli.Poistu(Kentta::Maalaji);
    EXPECT_EQ(k.Multavuus, 0);
    k.Maalaji = Nayteluettelot::Maalajit().indexOf("Jm, järvimuta");
    k.Multavuus = Multava;
    // The same rule runs from the other list: leaving Multavuus with Jm chosen turns the 2 just
    // picked into 5.
    malli.Poistu(Kentta::Multavuus);
    EXPECT_EQ(k.Multavuus, 5);
    k.Maalaji = HtS;
    k.Multavuus = Multava;
    malli.Poistu(Kentta::Maalaji);
    EXPECT_EQ(k.Multavuus, Multava) << "a mineral organic matter stays";
}

TEST_F(KorttiTest, LeavingABoxTidiesItsTextOrSendsTheFocusBack)
{
    struct Tapaus {
        Kentta kentta;
        QString teksti;
        Siirto siirto;
        QString tulos;  // the box's text afterwards
        QString viesti; // message shown, if any
        int piippaukset;
    };
    // Accepted text is tidied: blanks are trimmed, a comma becomes a point, 12,50 shrinks to 12.5
    // and .125 grows to 0.125. Empty text becomes "-", and so does 0 in Pala and MKerPaks. Refused
    // text stays as typed, so that the user can correct it. The two pH boxes differ in their upper
    // limit: 8.5 is refused for the subsoil, which ends at 8.0, and accepted for the sample's pH,
    // which ends at 9.0.
    const QList<Tapaus> tapaukset = {
        {Kentta::Lohko, "  Äijälän \"iso\" ", Siirto::Eteenpain, "Äijälän \"iso\"", "", 0},
        {Kentta::Lohko, "   ", Siirto::Eteenpain, "-", "", 0},
        {Kentta::Pala, "12,50", Siirto::Eteenpain, "12.5", "", 0},
        {Kentta::Pala, "0", Siirto::Eteenpain, "-", "", 0},
        {Kentta::Pala, "", Siirto::Eteenpain, "-", "", 0},
        {Kentta::Pala, "3.", Siirto::Eteenpain, "3", "", 0},
        {Kentta::Pala, ".125", Siirto::Eteenpain, "0.125", "", 0},
        {Kentta::Peruslohko, "  12-3", Siirto::Eteenpain, "12-3", "", 0},
        {Kentta::Kasvulohko, "", Siirto::Eteenpain, "-", "", 0},
        {Kentta::NaytteenNro, " 12 ", Siirto::Eteenpain, "12", "", 0},
        {Kentta::NaytteenTunniste, "", Siirto::Eteenpain, "-", "", 0},
        {Kentta::MKerPaks, "25", Siirto::Eteenpain, "25", "", 0},
        {Kentta::MKerPaks, "0", Siirto::Eteenpain, "-", "", 0},
        {Kentta::MKerPaks, "", Siirto::Eteenpain, "-", "", 0},
        {Kentta::MKerPaks, "150", Siirto::Takaisin, "150", "Lukuarvon on oltava välillä 0 - 99", 1},
        {Kentta::JankonpH, "6,5", Siirto::Eteenpain, "6.5", "", 0},
        {Kentta::JankonpH, "8.5", Siirto::Takaisin, "8.5", "pH- arvon oltava välillä 3.0 - 8.0", 1},
        {Kentta::JankonpH, "2", Siirto::Takaisin, "2", "pH- arvon oltava välillä 3.0 - 8.0", 1},
        {Kentta::JankonpH, "", Siirto::Eteenpain, "-", "", 0},
        {Kortinkentat::arvo(0), "2.5", Siirto::Takaisin, "2.5", "pH- arvon oltava välillä 3.0 - 9.0", 1},
        {Kortinkentat::arvo(0), "8.5", Siirto::Eteenpain, "8.5", "", 0},
        {Kortinkentat::arvo(0), "", Siirto::Eteenpain, "-", "", 0},
        {Kortinkentat::arvo(2), " 12", Siirto::Eteenpain, "12", "", 0},
        {Kortinkentat::arvo(2), "  ", Siirto::Eteenpain, "-", "", 0},
    };
    // Returns a reference, so one lookup both sets the text before leaving and reads what became
    // of it. The ten value boxes share the default branch, where suure() gives their index.
    auto teksti = [this](Kentta kentta) -> QString& {
        auto& k = malli.k;
        switch (kentta) {
        case Kentta::Lohko:
            return k.Lohko;
        case Kentta::Pala:
            return k.Pala;
        case Kentta::Peruslohko:
            return k.perLohTunnus;
        case Kentta::Kasvulohko:
            return k.kasvuLohTunnus;
        case Kentta::NaytteenNro:
            return k.txtNaytteenNro;
        case Kentta::NaytteenTunniste:
            return k.txtNaytteenTunniste;
        case Kentta::MKerPaks:
            return k.MKerPaks;
        case Kentta::JankonpH:
            return k.JankonpH;
        default:
            return k.arvot[Kortinkentat::suure(kentta)];
        }
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.teksti.toStdString());
        boxes.messages.clear();
        boxes.beeps = 0;
        teksti(t.kentta) = t.teksti;
        EXPECT_EQ(malli.Poistu(t.kentta), t.siirto);
        EXPECT_EQ(teksti(t.kentta), t.tulos);
        EXPECT_EQ(boxes.texts(), t.viesti.isEmpty() ? QStringList() : QStringList{t.viesti});
        EXPECT_EQ(boxes.beeps, t.piippaukset);
        // The refused box is entered again before the next case.
        malli.Saapui(t.kentta);
    }
}

TEST_F(KorttiTest, AnAreaAbove100IsAskedAbout)
{
    malli.k.Pala = "120";
    boxes.answer(common::Answer::No);
    // An area this large is questioned, not forbidden, and No sends the focus back with the text
    // unchanged. The box has to be entered again before the next leaving is checked.
    EXPECT_EQ(malli.Poistu(Kentta::Pala), Siirto::Takaisin);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Onko antamasi pinta-ala oikein");
    EXPECT_EQ(boxes.messages[0].title, "Viljavuusarvot");
    EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNo);
    EXPECT_EQ(boxes.messages[0].unattended, common::Answer::No);
    malli.Saapui(Kentta::Pala);
    // Agreement sends the focus on to the base-parcel box by name, where a smaller area gives the
    // plain Eteenpain.
    EXPECT_EQ(malli.Poistu(Kentta::Pala), Siirto::Peruslohkoon);
    EXPECT_EQ(malli.k.Pala, "120");
}

// A box refused on leaving gets the focus back; leaving another box meanwhile
// (the focus passing through it on its way back) checks nothing, so two refused
// boxes cannot hand the focus to and fro for ever.
TEST_F(KorttiTest, WhileTheFocusGoesBackOtherBoxesAreNotChecked)
{
    // Both figures break their limits, 99 and 8.0, so the second box would be refused as well if
    // it were checked.
    malli.k.MKerPaks = "150";
    malli.k.JankonpH = "9";
    EXPECT_EQ(malli.Poistu(Kentta::MKerPaks), Siirto::Takaisin);
    EXPECT_EQ(malli.palautettava(), Kentta::MKerPaks);
    EXPECT_EQ(malli.Saapui(Kentta::JankonpH), Kortinkentat::Sisaantulo::EiMitaan) << "passed through";
    EXPECT_EQ(malli.Poistu(Kentta::JankonpH), Siirto::Eteenpain);
    EXPECT_EQ(boxes.messages.size(), 1);
    // Arriving at the refused box ends the return and clears palautettava. Without this call,
    // leaving the boxes would go on unchecked.
    malli.Saapui(Kentta::MKerPaks);
    EXPECT_EQ(malli.palautettava(), Kentta::Ei);

    // Once the user leaves again, both are checked in turn.
    malli.k.MKerPaks = "15";
    EXPECT_EQ(malli.Poistu(Kentta::MKerPaks), Siirto::Eteenpain);
    malli.Saapui(Kentta::JankonpH);
    EXPECT_EQ(malli.Poistu(Kentta::JankonpH), Siirto::Takaisin);
    EXPECT_EQ(boxes.texts().last(), "pH- arvon oltava välillä 3.0 - 8.0");
}

TEST_F(KorttiTest, KeysAreFilteredByTheBoxesLimits)
{
    struct Tapaus {
        Kentta kentta;
        QString teksti;
        bool valintaa;
        QChar merkki;
        int tulos;
        QString viesti;
        int piippaukset;
    };
    // Nappain returns the key to insert, or 0 to swallow it. A limit is applied to the text the
    // key would make: 15 and 0 make 150, which P allows, but 15 and 1 make 151. When text is
    // selected the key replaces it, so the same 1 is let through. A comma comes back as a point.
    // Passing a limit or a length shows a message without a beep, a wrong character beeps without
    // a message, and a letter in the sample number is dropped in silence.
    const QList<Tapaus> tapaukset = {
        {Kortinkentat::arvo(2), "15", false, u'0', u'0', "", 0},
        {Kortinkentat::arvo(2), "15", false, u'1', 0, "Suurin sallittu lukuarvo on  150", 0},
        {Kortinkentat::arvo(2), "15", true, u'1', u'1', "", 0},
        {Kortinkentat::arvo(6), "1", false, u',', u'.', "", 0},
        {Kortinkentat::arvo(6), "1", false, u'x', 0, "", 1},
        {Kortinkentat::arvo(1), "9999", false, u'9', 0, "Kentässä sallitaan enintään  4 merkkiä", 0},
        {Kortinkentat::arvo(0), "5.9", false, u'1', 0, "pH- arvossa saa olla vain 3 merkkiä", 0},
        {Kortinkentat::arvo(0), "5", false, u',', u'.', "", 0},
        {Kortinkentat::arvo(0), "5.", false, u'.', 0, "", 1},
        {Kentta::JankonpH, "", false, u'a', 0, "", 1},
        {Kentta::Pala, "1234567", false, u'8', 0, "Kentässä sallitaan enintään 7 merkkiä", 0},
        {Kentta::Pala, "12", false, u',', u'.', "", 0},
        {Kentta::Pala, "12", false, u'-', 0, "", 1},
        {Kentta::MKerPaks, "12", false, u'3', 0, "Lukuarvon on oltava välillä 0 - 99", 0},
        {Kentta::MKerPaks, "12", true, u'3', u'3', "", 0},
        {Kentta::MKerPaks, "1", false, u'a', 0, "", 1},
        {Kentta::Lohko, "Pelto", false, u'*', 0, "", 1},
        {Kentta::Lohko, "Pelto", false, u'"', u'"', "", 0},
        {Kentta::Lohko, "Pelto", false, u'ä', u'ä', "", 0},
        {Kentta::NaytteenNro, "1", false, u'a', 0, "", 0},
        {Kentta::NaytteenNro, "1", false, u'2', u'2', "", 0},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE((t.teksti + " + " + t.merkki).toStdString());
        boxes.messages.clear();
        boxes.beeps = 0;
        EXPECT_EQ(Kortinkentat::Nappain(t.kentta, {t.teksti, t.valintaa}, t.merkki.unicode()), t.tulos);
        EXPECT_EQ(boxes.texts(), t.viesti.isEmpty() ? QStringList() : QStringList{t.viesti});
        EXPECT_EQ(boxes.beeps, t.piippaukset);
    }
    // Backspace has to pass the digit filter, or typed text could not be corrected.
    EXPECT_EQ(Kortinkentat::Nappain(Kentta::Pala, {"12", false}, PERUS::Askelpalautin), PERUS::Askelpalautin);
}

TEST_F(KorttiTest, NextParcelStoresThisOneAndCarriesTheBaseParcelPrefix)
{
    malli.AsetaLisaystila(1);
    int lisatty = 0;
    LohkoTietue tallennettu;
    // Copies the record during the call, because the model goes on to clear the card and the set
    // for the next parcel. The returned value tells the model whether the storing succeeded.
    malli.LisaaUusiLohko = [&] {
        ++lisatty;
        tallennettu = lohko;
        return true;
    };
    ASSERT_TRUE(malli.cmdUusiLohko_Click());
    EXPECT_EQ(lisatty, 1);
    EXPECT_EQ(tallennettu.Lohko.trimmed(), "Kotipelto");
    EXPECT_EQ(naytteet.naytteidenLkm(), 0) << "the set is emptied for the next parcel";
    EXPECT_EQ(malli.k.Lohko, "-");
    // The id is carried up to and including its first hyphen, so "123-456-789" leaves "123-" for
    // the user to complete.
    EXPECT_EQ(malli.k.perLohTunnus, "123-");
    EXPECT_EQ(malli.nykyinenNro(), 1);

    kelpaava();
    malli.k.perLohTunnus = "12345678901";
    ASSERT_TRUE(malli.cmdUusiLohko_Click());
    EXPECT_EQ(malli.k.perLohTunnus, "-") << "an id without a hyphen is not carried";

    kelpaava();
    // A failed storing must come before the clearing, so that the user can try again with the same
    // card.
    malli.LisaaUusiLohko = [] { return false; };
    EXPECT_FALSE(malli.cmdUusiLohko_Click());
    EXPECT_EQ(viimeinen(), "Virhe lohkon tietoja tallennettaessa.");
    EXPECT_EQ(malli.k.Lohko, "Kotipelto") << "the card keeps its content";
}

TEST_F(KorttiTest, OkRemindsOfSamplesReadFromADisk)
{
    bool levylta = true;
    bool esta = false;
    bool toinen = false;
    // By position the flags mean that samples were transferred from a disk, that the import
    // warning is still due, and that the reminder is suppressed.
    malli.AsetaLevyliput({&levylta, &toinen, &esta});
    boxes.answer(common::Answer::No);
    // Answering No stops the acceptance itself, so hyvaksytty stays 0. The next press gets
    // agreement and goes through.
    EXPECT_FALSE(malli.cmdOK_Click());
    EXPECT_EQ(viimeinen(),
              "Olet siirtänyt viljavuustietoja levykkeeltä. Muistithan tarkastaa tietojen oikeellisuuden.");
    EXPECT_EQ(hyvaksytty, 0);
    EXPECT_TRUE(malli.cmdOK_Click());
    EXPECT_EQ(hyvaksytty, -1);

    esta = true;
    boxes.messages.clear();
    EXPECT_TRUE(malli.cmdOK_Click());
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(KorttiTest, AMadeUpSampleIsFilledAfterTheQuestion)
{
    malli.TyhjennaNayteosa();
    // Filled beforehand to show that the made-up sample leaves alone a field it has no figure for.
    malli.k.MKerPaks = "20";
    boxes.answer(common::Answer::No);
    // After No the cleared sample must stay as it was; the second click is agreed to and fills it.
    malli.cmdTeeNayte_Click();
    EXPECT_EQ(malli.k.txtNaytteenNro, "-");
    malli.cmdTeeNayte_Click();
    const auto& k = malli.k;
    EXPECT_EQ(k.txtNaytteenNro, "EI");
    EXPECT_EQ(k.txtNaytteenTunniste, "EI todellinen näyte");
    EXPECT_EQ(Nayteluettelot::Maalajit()[k.Maalaji], "KHt, karkea hieta");
    EXPECT_EQ(Nayteluettelot::Multavuudet()[k.Multavuus], "m, multava");
    EXPECT_TRUE(k.chkOnPaanayte);
    EXPECT_EQ((QStringList{k.arvot[0], k.arvot[1], k.arvot[2], k.arvot[3], k.arvot[4]}),
              (QStringList{"5.9", "1600", "16", "160", "160"}));
    EXPECT_EQ(k.luokat[4], Tyydyttava);
    EXPECT_EQ(k.MKerPaks, "20") << "other fields keep what they had";
    EXPECT_TRUE(boxes.messages.last().text.endsWith("EI pidä käyttää normaaleilla viljelylohkoilla.\r\n\r\nJatkatko?"));

    // Such a sample passes every check.
    malli.k.Lohko = "Suojakaista";
    malli.k.Pala = "0.3";
    malli.k.perLohTunnus = "1";
    EXPECT_TRUE(malli.cmdOK_Click()) << viimeinen().toStdString();
}

TEST_F(KorttiTest, TheParcelAndItsFirstSampleComeOntoTheCard)
{
    lohko.Lohko = QString("Rantapelto").leftJustified(20);
    lohko.Pala = 12.25f;
    lohko.perLohTunnus = "123-456";
    lohko.kasvuLohTunnus = "A";
    // The set has no samples yet, so the call fails with a message even though the parcel itself
    // is complete.
    EXPECT_FALSE(malli.AsetaLohkoViljKortille());
    EXPECT_EQ(boxes.texts().last(), "Virhe näytettä luettaessa: Ei näytteitä.");

    auto n = std::make_shared<clsViljavuusnayte>();
    n->naytNroLohkolla = 1;
    n->naytOnPaanayte = true;
    n->naytNumero = "7";
    n->naytmKerPaks = 25;
    n->naytMaalaji = "HtS, hietasavi";
    n->naytMultavuus = "m, multava";
    // naytP is the class and naytPPit the figure. The padding of fixed-width text must not stop
    // the class from being found in its list, here at index 3, just as the parcel's name loses its
    // blanks on the card.
    n->naytP = "Hyvä        ";
    n->naytPPit = "18";
    n->naytJankonpH = 6.5;
    ASSERT_TRUE(naytteet.LisaaNayte(n));
    ASSERT_TRUE(malli.AsetaLohkoViljKortille());
    const auto& k = malli.k;
    EXPECT_EQ(k.Lohko, "Rantapelto");
    EXPECT_EQ(k.Pala, "12.25");
    EXPECT_EQ(k.perLohTunnus, "123-456");
    EXPECT_EQ(k.txtNaytteenNro, "7");
    EXPECT_EQ(k.MKerPaks, "25");
    EXPECT_EQ(k.Maalaji, HtS);
    EXPECT_EQ(k.Multavuus, Multava);
    EXPECT_EQ(k.luokat[2], Hyva);
    EXPECT_EQ(k.arvot[2], "18");
    EXPECT_EQ(k.JankonpH, "6.5");
    EXPECT_TRUE(k.chkOnPaanayte);
    EXPECT_EQ(malli.nykyinenNro(), 1);
}

// A box left as the card filled it gives back the figure it was filled from,
// though it shows fewer digits: the parcel's area, the subsoil's pH and a
// sample's value as an older program stored them. A changed box, or one filled
// again for the next parcel, gives what it holds.
TEST_F(KorttiTest, AnUntouchedCardGivesBackTheFiguresItWasFilledFrom)
{
    // Both figures hold more than their boxes show. The area appears as 2.346, and the float 6.2
    // widened to double is not equal to the 6.2 that its text would be read as. An exact
    // comparison therefore tells a figure that was kept from one read back out of the box.
    const float ala = 2.34567f;
    const double jankonpH = double(6.2f);
    peltoJaPaanayte("HtS, hietasavi");
    lohko.Pala = ala;
    const auto n = naytteet.LueNayteIndeksilla(1);
    ASSERT_TRUE(n);
    n->naytJankonpH = jankonpH;
    n->naytCaPit = "1234.5";

    struct Tapaus {
        const char* nimi;
        std::function<void(ViljavuuskorttiMalli&)> muuta;
        float pala;
        double jankonpH;
        QString ca;
    };
    const QList<Tapaus> tapaukset{
        {"nothing changed", [](auto&) {}, ala, jankonpH, "1234.5"},
        {"boxes entered and left",
         [](ViljavuuskorttiMalli& m) {
             // Entering and leaving runs the tidying of the text, and this must not make an
             // untouched box count as changed.
             for (Kentta k : {Kentta::Pala, Kentta::JankonpH, Kortinkentat::arvo(1)}) {
                 m.Saapui(k);
                 m.Poistu(k);
             }
         },
         ala, jankonpH, "1234.5"},
        {"area and pH typed",
         [](ViljavuuskorttiMalli& m) {
             m.k.Pala = "2.3";
             m.k.JankonpH = "6.4";
         },
         2.3f, 6.4, "1234.5"},
        {"the card filled again for the next parcel",
         [](ViljavuuskorttiMalli& m) {
             // The same text, "2.346", is put back after the clearing. It must then be read as
             // 2.346 and not give back 2.34567, because the clearing ends the link to the parcel
             // it was filled from.
             const QString pala = m.k.Pala;
             m.FRMNollaaViljKortinArvot();
             m.k.Lohko = "Uusi";
             m.k.Pala = pala;
             m.k.perLohTunnus = "456";
             m.k.txtNaytteenNro = "1";
             m.k.Maalaji = HtS;
             m.k.Multavuus = Multava;
             for (int i = 0; i < 5; ++i) {
                 m.k.arvot[i] = i == 0 ? "6.1" : "120";
                 m.k.luokat[i] = Hyva;
             }
             m.k.JankonpH = "6.2";
         },
         2.346f, 6.2, "120"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // Filling the card again also renews what the model remembers, so no round sees the
        // figures of the one before.
        ASSERT_TRUE(malli.AsetaLohkoViljKortille());
        EXPECT_EQ(malli.k.Pala, "2.346");
        EXPECT_EQ(malli.k.arvot[1], "1234.5") << "shown whole";
        t.muuta(malli);
        ASSERT_TRUE(malli.cmdOK_Click()) << viimeinen().toStdString();
        EXPECT_EQ(lohko.Pala, t.pala);
        EXPECT_EQ(lohko.JankonpH, t.jankonpH);
        const auto nayte = naytteet.LueNayteIndeksilla(1);
        EXPECT_EQ(nayte->naytJankonpH, t.jankonpH);
        EXPECT_EQ(nayte->naytCaPit, t.ca);
        // The next case fills the card from the parcel and sample as they were.
        lohko.Pala = ala;
        nayte->naytJankonpH = jankonpH;
        nayte->naytCaPit = "1234.5";
    }
}

// A list the user left as the sample's text set it keeps that text: an empty
// class is not stored as "-", a name with other blanks keeps them; a list
// changed writes its own text, and a new sample gets the lists' texts.
TEST_F(KorttiTest, AListLeftAsFilledKeepsTheSamplesText)
{
    peltoJaPaanayte("HtS, hietasavi ");

    ASSERT_TRUE(malli.AsetaLohkoViljKortille());
    // The soil type is found in its list despite the blank at its end. As the choice is still the
    // one this text gave, OK writes the sample's own text back and not the list's.
    ASSERT_TRUE(malli.cmdOK_Click()) << viimeinen().toStdString();
    auto nayte = naytteet.LueNayteIndeksilla(1);
    EXPECT_EQ(nayte->naytMaalaji, "HtS, hietasavi ");
    EXPECT_EQ(nayte->naytZn, "");
    EXPECT_EQ(nayte->naytMaalEtuliite, "");
    EXPECT_EQ(nayte->naytK, "Hyvä");

    ASSERT_TRUE(malli.AsetaLohkoViljKortille());
    // Just this list is changed, so in one storing K gets new text while Zn keeps its empty one:
    // the comparison is made list by list.
    malli.k.luokat[3] = Tyydyttava;
    ASSERT_TRUE(malli.cmdOK_Click()) << viimeinen().toStdString();
    nayte = naytteet.LueNayteIndeksilla(1);
    EXPECT_EQ(nayte->naytK, "Tyydyttävä");
    EXPECT_EQ(nayte->naytZn, "");

    ASSERT_TRUE(malli.AsetaLohkoViljKortille());
    malli.cmdUusiNayte_Click();
    kelpaava();
    // kelpaava has written its own name and id over this parcel's, so they are put back here.
    malli.k.Lohko = "Pelto";
    malli.k.perLohTunnus = "123";
    // Browsing stores the new sample. It has no earlier text to keep, so its unset Zn class is
    // written as "-".
    malli.cmdSelaa_Click();
    ASSERT_EQ(naytteet.naytteidenLkm(), 2);
    EXPECT_EQ(naytteet.LueNayteIndeksilla(2)->naytZn, "-");
}

// The parcel the card changes keeps the text of each list left at the choice
// its own text gives: an empty class stays empty rather than becoming "-", a
// soil name keeps the form the file gave it. A changed list writes its own
// text, and a new parcel gets the lists' texts.
TEST_F(KorttiTest, AListLeftAsFilledKeepsTheParcelsText)
{
    peltoJaPaanayte("HtS, hietasavi");
    lohko.Maalaji = "HtS, hietasavi";
    lohko.k = "Hyvä";
    // An empty class comes in two forms here, twelve blanks and no characters at all, and both
    // must come back as they were.
    lohko.Zn = QString(12, u' ');
    lohko.s = "";

    ASSERT_TRUE(malli.AsetaLohkoViljKortille());
    ASSERT_TRUE(malli.cmdOK_Click()) << viimeinen().toStdString();
    EXPECT_EQ(lohko.Maalaji, "HtS, hietasavi");
    EXPECT_EQ(lohko.k, "Hyvä");
    EXPECT_EQ(lohko.Zn, QString(12, u' '));
    EXPECT_EQ(lohko.s, "");
    EXPECT_EQ(lohko.MaalEtuliite, "");

    ASSERT_TRUE(malli.AsetaLohkoViljKortille());
    malli.k.luokat[3] = Tyydyttava;
    ASSERT_TRUE(malli.cmdOK_Click()) << viimeinen().toStdString();
    // The record gets a changed class at its full width, whereas a sample gets the bare
    // "Tyydyttävä".
    EXPECT_EQ(lohko.k, soil::Kiintea("Tyydyttävä", Nayteluettelot::LuokanLeveys));
    EXPECT_EQ(lohko.Zn, QString(12, u' '));

    // In state 1 the parcel is a new one, so the texts still lying in the record are not kept: Zn
    // turns from blanks into "-" and the soil name gets its padding.
    malli.AsetaLisaystila(1);
    kelpaava();
    ASSERT_TRUE(malli.cmdOK_Click()) << viimeinen().toStdString();
    EXPECT_EQ(lohko.Zn, soil::Kiintea("-", Nayteluettelot::LuokanLeveys));
    EXPECT_EQ(lohko.Maalaji, soil::Kiintea("HtS, hietasavi", Nayteluettelot::MaalajinLeveys));
}

// Samples numbered otherwise than 1..n are renumbered when the card opens, so
// that the shown sample is stored in its place and not again as a new one.
TEST_F(KorttiTest, SamplesNumberedOutOfOrderAreStoredInTheirPlace)
{
    malli.cmdUusiNayte_Click();
    ASSERT_EQ(naytteet.naytteidenLkm(), 1);
    // The pointer leads to the sample inside the set, so this changes the stored number to 0,
    // which no numbering from 1 contains.
    naytteet.LueNayteIndeksilla(1)->naytNroLohkolla = 0;
    naytteet.LueNayteIndeksilla(1)->naytOnPaanayte = true;
    lohko.Lohko = "Pelto";
    lohko.Pala = 1;
    lohko.perLohTunnus = "1";
    ASSERT_TRUE(malli.AsetaLohkoViljKortille());
    malli.k.arvot[2] = "30";
    EXPECT_TRUE(malli.cmdOK_Click()) << viimeinen().toStdString();
    ASSERT_EQ(naytteet.naytteidenLkm(), 1);
    EXPECT_EQ(naytteet.LueNayteIndeksilla(1)->naytPPit, "30");
}

TEST_F(KorttiTest, OnlyADateBecomesTheRememberedDate)
{
    // "31.2.2026" and "12.13.2026" are built like dates but name no day of the calendar. The
    // rounds follow one another without a reset, so one wrongly remembered text would fail the
    // rounds after it too.
    for (const char* eiPvm : {"31.2.2026", "eilen", "12.13.2026", ""}) {
        malli.k.txtNaytteenPvm = eiPvm;
        malli.Poistu(Kentta::NaytteenPvm);
        EXPECT_EQ(malli.edellinenPvm, "") << eiPvm;
    }
    malli.k.txtNaytteenPvm = "3.5.2026";
    malli.Poistu(Kentta::NaytteenPvm);
    EXPECT_EQ(malli.edellinenPvm, "3.5.2026");
    // Emptied so that the text found after the button can have come from edellinenPvm alone.
    malli.k.txtNaytteenPvm.clear();
    malli.cmdEdellinenPvm_Click();
    EXPECT_EQ(malli.k.txtNaytteenPvm, "3.5.2026");
}

} // namespace
