/*
 * Drives the model behind a change form, comparing what it writes to the form and what it says to
 * the user. A model is built over a form and a mode number, loads working copies from the form,
 * takes clicks and typed values, and changes the form's values when they are accepted. Modes 0, 2
 * and 5 deal with colours, styles and fonts, mode 1 with the map's size in nature. Messages land
 * in a recording presenter that is never passed to the model, so each test creates it first.
 * Answers and map points are queued before the call that consumes them.
 */
#include "maps/MuutosMalli.h"
#include "common/NumberRules.h"
#include "maps/Karttatietokanta.h"
#include "maps/Otsikkotietueet.h"
#include "support/Bitmaps.h"
#include "support/RecordingMapControl.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

namespace {

using common::Answer;
using maps::Aihe;
using maps::Muutoslomake;
using maps::MuutosMalli;
using Kohde = maps::MuutosMalli::Kohde;
using testing_support::RecordingMapControl;
using testing_support::RecordingPresenter;
using testing_support::TestFolder;

// The texts are compared whole, so the double space and the CR LF in the middle belong to the
// expected value.
const QString Taustakuvio = "Taustakuvion muutokset koskevat vain uusia kuvioita.  \r\nVoit muuttaa jo piirrettyjen "
                            "kuvioiden taustaa välilehden \"Muuta\" painikkeella \"Muotoile\".";
const QString Koko = "Fontin koon muutokset koskevat vain uusia lisättäviä tekstejä.  \r\nVoit korjata kartalla jo "
                     "olevan tekstin kokoa käyttämällä muuta-toimintoa";
const QString Valkea = "Olet valinnut valkean värin. Sitä ei voida tulostaa. Onko oikein?";

// The font and its size are picked to miss the lists: Verdana is not offered, and 13 falls between
// the offered 12 and 14. The tests of unchosen values depend on that.
Muutoslomake muotoilut()
{
    Muutoslomake j;
    j.mlViivanVari = 5;
    j.miViivanMuoto = 2;
    j.mlLohkonVari = 5;
    j.miLohkonMuoto = 1;
    j.miLohkonTaytto = 7;
    j.mlEsteenVari = 1;
    j.miEsteenMuoto = 1;
    j.miEsteenTaytto = 3;
    j.msFontinNimi = "Verdana";
    j.mlFontinVari = 7;
    j.mdFontinKokoPoints = 13;
    return j;
}

TEST(MuutosMalli, ATargetLoadsItsWorkingCopiesAndSubjects)
{
    RecordingPresenter esitys;
    Muutoslomake j = muotoilut();
    MuutosMalli malli(j, 0);
    EXPECT_FALSE(malli.kohde());
    malli.valitseKohde(Kohde::Viivat);
    // Colour 5 and style 2 come from the line's own fields. The form has no fill for lines, yet
    // the fill reads 7.
    EXPECT_EQ(std::tuple(malli.vari(), malli.viiva(), malli.taytto()), std::tuple(5, 2, 7));
    EXPECT_TRUE(malli.aiheSallittu(Aihe::ViivanMuoto));
    EXPECT_FALSE(malli.aiheSallittu(Aihe::Taustakuvio));
    malli.valitseKohde(Kohde::Teksti);
    // Text has no line style, so the 2 of the previous target must not linger: the style reads 0,
    // while colour 7 is the font's.
    EXPECT_EQ(std::tuple(malli.vari(), malli.viiva(), malli.taytto()), std::tuple(7, 0, 7));
    EXPECT_EQ(malli.aiheenOtsikko(Aihe::Vari), "Väri ja fontti");
    EXPECT_FALSE(malli.aiheSallittu(Aihe::ViivanMuoto));
    // A font not in the list shows the first; the size its whole part, else the first.
    EXPECT_EQ(malli.naytettavaFontti(), "Arial");
    // The stored 13 has no entry of its own, so the list falls back to 8.
    EXPECT_EQ(malli.naytettavaKoko(), "8");
    EXPECT_TRUE(malli.tyylitKaytossa());
    malli.valitseKohde(Kohde::Esteet);
    EXPECT_EQ(std::tuple(malli.vari(), malli.viiva(), malli.taytto()), std::tuple(1, 1, 3));
    EXPECT_EQ(malli.aiheenOtsikko(Aihe::Vari), "Väri");
    EXPECT_FALSE(malli.fontitKaytossa());

    // Mode 5 starts on the text target without a call to choose it, and locks the other targets
    // and the styles.
    MuutosMalli teksti(j, 5);
    EXPECT_EQ(teksti.kohde(), Kohde::Teksti);
    EXPECT_TRUE(teksti.fontitKaytossa());
    EXPECT_FALSE(teksti.tyylitKaytossa());
    EXPECT_FALSE(teksti.kohdeSallittu(Kohde::Lohkot));
    EXPECT_TRUE(esitys.messages.isEmpty());
}

TEST(MuutosMalli, TheButtonsGiveColoursStylesAndFillsAndWhiteIsAskedOnlyOnTheScreen)
{
    RecordingPresenter esitys;
    Muutoslomake j = muotoilut();
    MuutosMalli malli(j, 2);
    EXPECT_EQ(malli.kohde(), Kohde::Lohkot);
    EXPECT_EQ(malli.merkitty(), 5);
    // With false as the second argument, button 14, the white one, is taken without a question.
    malli.napsauta(14, false);
    EXPECT_EQ(malli.vari(), 14);
    EXPECT_TRUE(esitys.messages.isEmpty());
    // Colour 3 is set first so that a refused white can be told from an accepted one: after No the
    // colour must still be 3, not 14.
    malli.napsauta(3, true);
    esitys.answer(Answer::No);
    malli.napsauta(14, true);
    EXPECT_EQ(malli.vari(), 3);
    ASSERT_EQ(esitys.texts(), QStringList{Valkea});
    EXPECT_EQ(esitys.messages.at(0).buttons, common::Buttons::YesNoDefaultNo);
    // With nobody there to answer, the question counts as No, so white is not taken by default.
    EXPECT_EQ(esitys.messages.at(0).unattended, common::Answer::No);
    esitys.answer(Answer::Yes);
    malli.napsauta(14, true);
    EXPECT_EQ(malli.vari(), 14);

    malli.valitseAihe(Aihe::ViivanMuoto);
    EXPECT_EQ(malli.nappeja(), 11);
    malli.napsauta(9, true);
    // A button's number is not the stored style: button 9 stores -2, and the marked button is
    // found back from -2 as 9.
    EXPECT_EQ(malli.viiva(), -2);
    EXPECT_EQ(malli.merkitty(), 9);
    // There are 11 style buttons, so 14 is out of range and must leave the style alone. The same
    // number was valid among the colours.
    malli.napsauta(14, true);
    EXPECT_EQ(malli.viiva(), -2);

    esitys.messages.clear();
    // No fill notice in the modes of one figure.
    malli.valitseAihe(Aihe::Taustakuvio);
    EXPECT_EQ(malli.nappeja(), 7);
    EXPECT_TRUE(esitys.messages.isEmpty());
    malli.napsauta(2, true);
    // Until here the clicks changed working copies; accepting writes all three to the parcel's
    // fields in the form.
    ASSERT_TRUE(malli.hyvaksy());
    EXPECT_EQ(std::tuple(j.mlLohkonVari, j.miLohkonMuoto, j.miLohkonTaytto), std::tuple(14, -2, 2));
}

TEST(MuutosMalli, TheNoticesComeOnceAndOnlyWhereTheyBelong)
{
    RecordingPresenter esitys;
    Muutoslomake j = muotoilut();
    MuutosMalli malli(j, 0);
    malli.valitseKohde(Kohde::Lohkot);
    malli.valitseAihe(Aihe::Taustakuvio);
    malli.valitseAihe(Aihe::Vari);
    malli.valitseKohde(Kohde::Esteet);
    malli.valitseAihe(Aihe::Taustakuvio);
    // Opening the fills a second time, even for another target, adds nothing: the list holds
    // exactly one notice.
    EXPECT_EQ(esitys.texts(), QStringList{Taustakuvio});
    esitys.messages.clear();
    malli.valitseKohde(Kohde::Teksti);
    malli.valitseKoko("10");
    // The second change of size checks that the notice given for 10 is not repeated.
    malli.valitseKoko("14");
    EXPECT_EQ(esitys.texts(), QStringList{Koko});

    esitys.messages.clear();
    MuutosMalli teksti(j, 5);
    teksti.valitseKoko("10");
    EXPECT_TRUE(esitys.messages.isEmpty());
}

TEST(MuutosMalli, ATypedSizeIsMatchedOnItsWholePart)
{
    // A typed size goes down to the nearest offered one: 13 gives 12 and 99 gives 20. Below the
    // smallest, or with nothing typed, it becomes 8. The decimal comma of 14,7 ends the whole
    // part, leaving 14.
    const QList<std::pair<QString, QString>> tapaukset{{"13", "12"}, {"6", "8"},     {"", "8"},   {"0", "8"},
                                                       {"99", "20"}, {"14,7", "14"}, {"16", "16"}};
    for (const auto& [kirjoitettu, odotettu] : tapaukset) {
        SCOPED_TRACE(kirjoitettu.toStdString());
        RecordingPresenter esitys;
        Muutoslomake j = muotoilut();
        MuutosMalli malli(j, 5);
        malli.valitseKoko(kirjoitettu);
        ASSERT_TRUE(malli.kayta());
        EXPECT_EQ(j.mdFontinKokoPoints, odotettu.toDouble());
        EXPECT_EQ(j.msFontinNimi, "Verdana") << "a font nobody chose";
        // Without a map to measure on the height is 21.
        EXPECT_EQ(j.mdFontinKokoM, 21);
    }
}

// The lists show a font they do not offer as their first and a size between
// theirs as the first too; applied, a font or size nobody chose stays as the
// map has it, in either mode that shows the text's font.
TEST(MuutosMalli, AFontOrSizeNobodyChoseStaysAsTheMapHasIt)
{
    for (int tila : {0, 5}) {
        SCOPED_TRACE(tila);
        RecordingPresenter esitys;
        Muutoslomake j = muotoilut();
        // Applying a chosen size without a map gives the height 21, so 7.25 surviving proves that
        // the height was not measured again.
        j.mdFontinKokoM = 7.25;
        MuutosMalli malli(j, tila);
        // Needed in mode 0, which starts without a target; mode 5 is on the text already.
        malli.valitseKohde(Kohde::Teksti);
        EXPECT_EQ(malli.naytettavaFontti(), "Arial");
        EXPECT_EQ(malli.naytettavaKoko(), "8");
        // Changing the colour alone makes the acceptance write something, while the font and size
        // shown, Arial and 8, must not slip into the form with it.
        malli.napsauta(3, false);
        ASSERT_TRUE(malli.hyvaksy());
        EXPECT_EQ(j.mlFontinVari, 3);
        EXPECT_EQ(j.msFontinNimi, "Verdana");
        EXPECT_EQ(j.mdFontinKokoPoints, 13);
        EXPECT_EQ(j.mdFontinKokoM, 7.25);

        // The same model is accepted a second time. Now that both are chosen, the name, the points
        // and the height all change.
        malli.valitseFontti("Courier New");
        malli.valitseKoko("10");
        ASSERT_TRUE(malli.hyvaksy());
        EXPECT_EQ(j.msFontinNimi, "Courier New");
        EXPECT_EQ(j.mdFontinKokoPoints, 10);
        EXPECT_EQ(j.mdFontinKokoM, 21);
    }
}

TEST(MuutosMalli, ApplyingTellsOnlyTheLastWrongValueAndAppliesNothing)
{
    RecordingPresenter esitys;
    Muutoslomake j = muotoilut();
    // Colour and fill are both wrong, but one message is expected, the fill's.
    j.mlLohkonVari = 0;
    j.miLohkonTaytto = 9;
    MuutosMalli malli(j, 2);
    EXPECT_FALSE(malli.kayta());
    EXPECT_EQ(esitys.texts(), QStringList{"Täyttökuvio ei ole oikein"});
    EXPECT_EQ(esitys.messages.at(0).icon, common::Icon::Warning);
    // The colour is now valid and the fill still is not. The form's colour staying 0 shows that
    // values are applied together or not at all.
    malli.napsauta(4, true);
    EXPECT_FALSE(malli.hyvaksy());
    EXPECT_EQ(j.mlLohkonVari, 0);
}

// The map-size mode over a map whose background is 2000 by 1000 pixels at 11811
// pixels per metre.
class MitatTest : public ::testing::Test {
protected:
    MitatTest()
    {
        const QString kuva = kansio.write("tausta.bmp", testing_support::bmpTiedosto());
        // EXPECT rather than ASSERT, because ASSERT returns from the function and cannot be used
        // in a constructor.
        EXPECT_TRUE(basKartta::TallennaTaustakartanNimi(polku, kuva));
        ohjain.calibrate(2000, 1000, 100, 200);
        j.msDBFTiedosto = polku;
        j.mbOletusmittakaavaKaytossa = true;
        j.txtMitat = {"0", "0"};
    }

    // Members are initialised in the order declared, and the map below is created in this folder,
    // so the folder must stay first.
    TestFolder kansio;
    RecordingPresenter esitys;
    RecordingMapControl ohjain;
    QString polku = basKartta::LuoUusiKartta("PELTO", kansio.path());
    Muutoslomake j;
};

TEST_F(MitatTest, ThePaperMapsScaleGivesTheSize)
{
    // The model gets the map control by address, so the control has to outlive it; as a fixture
    // member it does.
    MuutosMalli malli(j, 1, {&ohjain, {}, nullptr});
    EXPECT_EQ(malli.leveys, "0");
    malli.mittakaava = "10000";
    malli.prosentti = "100";
    malli.laskeMittakaavasta();
    // 2000 pixels at 11811 per metre are 0.1693337 m of paper, times 10000 is 1693.3367 m. The
    // result is cut to two decimals, not rounded, which would give 1693.34. The height, 846.668,
    // becomes 846.66 likewise.
    EXPECT_EQ(malli.leveys, "1693.33");
    EXPECT_EQ(malli.korkeus, "846.66");
    EXPECT_TRUE(esitys.messages.isEmpty());

    // One value is wrong at a time. 0 and 1001 lie just outside the accepted percentages.
    const QList<std::tuple<QString, QString, QString>> virheet{
        {"", "100", "Alkuperäisen kartan mittakaava puuttuu."},
        {"10000", "0", "Kartan koon muutos on oltava luku 1..1000% "},
        {"10000", "1001", "Kartan koon muutos on oltava luku 1..1000% "},
    };
    for (const auto& [n, p, viesti] : virheet) {
        esitys.messages.clear();
        malli.mittakaava = n;
        malli.prosentti = p;
        malli.laskeMittakaavasta();
        EXPECT_EQ(esitys.texts(), QStringList{viesti});
        EXPECT_TRUE(esitys.messages.at(0).systemModal);
    }
}

TEST_F(MitatTest, ADrawnLineAndItsLengthInNatureGiveTheSize)
{
    MuutosMalli malli(j, 1, {&ohjain, {}, nullptr});
    // The length is valid here, so the missing line is the sole reason for the refusal. Further
    // down it is the other way round.
    malli.pituus = "250";
    malli.laskeJanasta();
    EXPECT_EQ(esitys.texts(), QStringList{"Kartalta ei ole osoitettu janamittakaavan pituutta."});

    ohjain.point(10, 50);
    ohjain.point(60, 50);
    malli.osoita();
    EXPECT_TRUE(malli.janaOdottaa());
    EXPECT_TRUE(malli.laskeJanastaKaytossa);
    EXPECT_TRUE(malli.hyvaksyKaytossa);
    // From x 10 to x 60 the line is 50 long. The second value is half of it, as the background is
    // twice as wide as it is high.
    EXPECT_EQ(j.mdMitattuW, 50);
    EXPECT_EQ(j.mdMitattuH, 25);
    EXPECT_EQ(malli.kohdistus, MuutosMalli::Kohdistus::Pituus);
    EXPECT_EQ(esitys.texts().last(),
              "Anna seuraavaksi osoittamasi janan pituus luonnossa ja paina sitten \"Laske\" -painiketta.");

    esitys.messages.clear();
    malli.pituus = "0";
    malli.laskeJanasta();
    EXPECT_EQ(esitys.texts(), QStringList{"Ohjelmalta puuttuu kartalta mitatun janan pituus luonnossa. Anna pituus."});
    malli.pituus = "250";
    malli.laskeJanasta();
    // The line of 50 stands for 250 m, so one unit is 5 m. The calibrated 100 units across make
    // 500 m, and the 2:1 shape of the background makes the height 250 m.
    EXPECT_EQ(malli.leveys, "500");
    EXPECT_EQ(malli.korkeus, "250");
    // A successful calculation uses up the line, so the acceptance below needs no answer queued.
    EXPECT_FALSE(malli.janaOdottaa());
    ASSERT_TRUE(malli.hyvaksyMitat());
    EXPECT_EQ(j.mdKartanW, 500);
    EXPECT_EQ(j.mdKartanH, 250);
}

TEST_F(MitatTest, AcceptingWantsBothOrNeitherAndAsksAboutAPendingLine)
{
    MuutosMalli malli(j, 1, {&ohjain, {}, nullptr});
    malli.leveys = "0";
    malli.korkeus = "500";
    EXPECT_FALSE(malli.hyvaksyMitat());
    EXPECT_EQ(esitys.texts(), QStringList{"Anna sekä kartan korkeus että leveys."});
    EXPECT_EQ(malli.kohdistus, MuutosMalli::Kohdistus::Leveys);
    // An empty field counts as not given, just as 0 does, and the focus goes to whichever side is
    // missing.
    malli.leveys = "1.5";
    malli.korkeus = "";
    EXPECT_FALSE(malli.hyvaksyMitat());
    EXPECT_EQ(malli.kohdistus, MuutosMalli::Kohdistus::Korkeus);

    ohjain.point(10, 50);
    ohjain.point(60, 50);
    malli.osoita();
    // Pointing leaves its own request for the length among the messages; cleared, the first
    // message is the question about the pending line.
    esitys.messages.clear();
    // With 1.5 and 2 both sides are valid, so the pending line is all that can hold the acceptance
    // back.
    malli.korkeus = "2";
    esitys.answer(Answer::No);
    EXPECT_FALSE(malli.hyvaksyMitat());
    EXPECT_EQ(esitys.messages.at(0).buttons, common::Buttons::YesNoDefaultNo);
    EXPECT_EQ(esitys.messages.at(0).unattended, common::Answer::No);
    malli.leveys = "0";
    malli.korkeus = "0";
    esitys.answer(Answer::Yes);
    EXPECT_TRUE(malli.hyvaksyMitat());
    EXPECT_EQ(j.mdKartanW, 0);
    EXPECT_EQ(j.mdKartanH, 0);
}

TEST_F(MitatTest, AMapUnderAMetreEitherWayIsRefusedAndNoScaleIsBothZero)
{
    const QString rajat = "Kartan leveyden ja korkeuden on oltava 1 - 100000000 metriä.";
    const QString molemmat = "Anna sekä kartan korkeus että leveys.";
    using K = MuutosMalli::Kohdistus;
    // The limits are inclusive at 1, and when both sides are too small the width is named first.
    // The last row fixes the order of the checks: a height of 0.000001 counts as given, so the
    // missing width is told before the limits.
    const struct {
        const char* leveys;
        const char* korkeus;
        QString sanottu; // empty: accepted
        K korjattava;
    } tapaukset[] = {
        {"0", "0", {}, K::Ei},
        {"1", "1", {}, K::Ei},
        {"1", "100", {}, K::Ei},
        {"100", "1", {}, K::Ei},
        {"0.000001", "100", rajat, K::Leveys},
        {"100", "0.000001", rajat, K::Korkeus},
        {"0.999", "100", rajat, K::Leveys},
        {"100", "0.999", rajat, K::Korkeus},
        {"0.5", "0.5", rajat, K::Leveys},
        {"0", "100", molemmat, K::Leveys},
        {"100", "0", molemmat, K::Korkeus},
        {"0", "0.000001", molemmat, K::Leveys},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(std::string(t.leveys) + " x " + t.korkeus);
        esitys.messages.clear();
        // No accepted row gives -1, so finding it afterwards shows that a refusal wrote nothing to
        // the form.
        j.mdKartanW = -1;
        j.mdKartanH = -1;
        // A new model for each row, so the focus left by the previous refusal cannot pass for this
        // one's.
        MuutosMalli malli(j, 1, {&ohjain, {}, nullptr});
        malli.leveys = t.leveys;
        malli.korkeus = t.korkeus;
        EXPECT_EQ(malli.hyvaksyMitat(), t.sanottu.isEmpty());
        EXPECT_EQ(malli.kohdistus, t.korjattava);
        if (t.sanottu.isEmpty()) {
            EXPECT_TRUE(esitys.messages.isEmpty());
            EXPECT_EQ(j.mdKartanW, common::Val(t.leveys));
            EXPECT_EQ(j.mdKartanH, common::Val(t.korkeus));
        } else {
            EXPECT_EQ(esitys.texts(), QStringList{t.sanottu});
            EXPECT_EQ(j.mdKartanW, -1);
        }
    }
}

TEST_F(MitatTest, PointingWantsABackgroundAndACancelledLineLeavesNothingPending)
{
    MuutosMalli malli(j, 1, {&ohjain, {}, nullptr});
    // The cancellation is queued first and met when the model asks for the line.
    ohjain.cancel();
    malli.osoita();
    EXPECT_FALSE(malli.janaOdottaa());
    EXPECT_FALSE(malli.laskeJanastaKaytossa);
    EXPECT_TRUE(malli.osoitaKaytossa);
    EXPECT_EQ(j.mdMitattuW, 0);

    Muutoslomake ilman;
    ilman.msDBFTiedosto = basKartta::LuoUusiKartta("ILMAN", kansio.path());
    MuutosMalli toinen(ilman, 1, {&ohjain, {}, nullptr});
    toinen.osoita();
    // The messages were not cleared after the cancelled line, so this single text also shows that
    // cancelling says nothing.
    EXPECT_EQ(esitys.texts(), QStringList{"Taustakartan tiedostoa ei pystytä avaamaan."});
    EXPECT_EQ(esitys.messages.at(0).icon, common::Icon::Warning);
}

} // namespace
