/*
 * Runs the dialogs for a map's formats and size against a map file made in a test folder. The
 * fixture draws one parcel on a background and plays the dialog with a function that stores the
 * mode and the form as shown, then lets the test's own function edit the form and accept or
 * cancel. Tests click KarttaMalli's commands or call MuotoileKohde directly, then read the file
 * back and look at the control calls and messages that were recorded. Scale and dialog are put in
 * place before the model is built and the map opened.
 */
#include "maps/Karttamuotoilut.h"
#include "maps/KarttaMalli.h"
#include "maps/Karttakohteet.h"
#include "maps/Karttatietokanta.h"
#include "maps/Karttatietueet.h"
#include "maps/Kerrosmuotoilut.h"
#include "maps/MuutosMalli.h"
#include "maps/Otsikkotietueet.h"
#include "platform/db/Error.h"
#include "platform/mapcad/MapFormat.h"
#include "support/Bitmaps.h"
#include "support/RecordingMapControl.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using common::Answer;
using maps::Muutoslomake;
using platform::mapcad::MapDatabase;
using testing_support::RecordingMapControl;
using testing_support::RecordingPresenter;
using testing_support::TestFolder;
using testing_support::tietueet;

// Measures text without a real font, so that expected heights can be worked out by hand: the
// result depends on the size alone, and 12 points come out as 24 pixels.
class Mittari : public basKartta::Mallikuva {
public:
    void asetaFontti(const QString&, bool, double) override {}
    int tekstinKorkeus(double koko) const override { return int(koko * 2); }
};

// A map with a background (2000 by 1000 pixels) and a parcel; the dialog is
// played by a function that records the members and changes them.
class KarttamuotoilutTest : public ::testing::Test {
protected:
    // Gives the new map its background and one parcel on LOHKOT. The parcel gets no colour or line
    // of its own here, so it follows the layer until a test formats it.
    KarttamuotoilutTest()
    {
        const QString kuva = kansio.write("tausta.bmp", testing_support::bmpTiedosto());
        EXPECT_TRUE(basKartta::TallennaTaustakartanNimi(polku, kuva));
        MapDatabase kartta = MapDatabase::open(polku);
        kartta.setCurrentLayer("LOHKOT");
        kartta.beginPolygon("F0000001", 7, {});
        kartta.addVertex(0, 0);
        kartta.addVertex(10, 0);
        kartta.addVertex(10, 10);
        kartta.closePolygon("F0000001");
        // MuotoileKohde takes the layer's key beside its name, so the key is fetched once here.
        lohkot = basKartta::HaeKerroksenAvain(kartta, "LOHKOT");
        // The form is copied before dialogi can change it, so naytetyt holds what the dialog was
        // opened with, not what the test entered. A test that sets no dialogi gets false, which
        // counts as cancelling.
        ikkuna.NaytaMuutoslomake = [this](Muutoslomake& j, int tila) {
            tilat << tila;
            naytetyt << j;
            return dialogi ? dialogi(j) : false;
        };
        ikkuna.picMalli = &mittari;
    }

    // Writes the width and height in metres to header record 1 of the file; the tests call it
    // before avattu(). It returns void because ASSERT_TRUE leaves by a plain return, and a failure
    // ends this helper, not the calling test.
    void mittakaava(const QString& vx1, const QString& vy1)
    {
        MapDatabase kartta = MapDatabase::open(polku);
        ASSERT_TRUE(basKartta::TallennaOtsikkotietue(kartta, "1", {vx1, vy1, {}, {}, {}, {}}));
    }

    // Drops the messages and control calls that opening the map left behind, so that a test sees
    // only what its own command caused.
    std::unique_ptr<maps::KarttaMalli> avattu()
    {
        auto malli = std::make_unique<maps::KarttaMalli>(ohjain, ikkuna);
        malli->AvaaMaarattyKartta(polku);
        esitys.messages.clear();
        ohjain.calls.clear();
        return malli;
    }

    // Declared before polku, whose initialiser creates the map in this folder: members are
    // initialised in the order they are declared.
    TestFolder kansio;
    RecordingPresenter esitys;
    RecordingMapControl ohjain;
    Mittari mittari;
    QString polku = basKartta::LuoUusiKartta("PELTO", kansio.path());
    QString lohkot;
    maps::KarttaMalli::Ikkuna ikkuna;
    std::function<bool(Muutoslomake&)> dialogi;
    QList<int> tilat;
    QList<Muutoslomake> naytetyt;
};

TEST_F(KarttamuotoilutTest, MuotoilutShowsTheMapsFormatsAndWritesThemBack)
{
    mittakaava("500", "250");
    auto malli = avattu();
    dialogi = [](Muutoslomake& j) {
        j.mlLohkonVari = 3;
        j.miLohkonTaytto = 2;
        j.mlViivanVari = 8;
        j.msFontinNimi = "Courier New";
        j.mbFontBold = true;
        return true;
    };
    malli->cmdAsetaMuotoilut_Click();
    // Mode 0 asks for the whole map's formats; the tests below see 1 for the map's size and 2 for
    // a single parcel.
    ASSERT_EQ(tilat, QList<int>{0});
    const Muutoslomake& j = naytetyt.at(0);
    // Nothing in the fixture sets formats, so these are the ones a newly created map carries.
    EXPECT_EQ(std::tuple(j.mlLohkonVari, j.miLohkonMuoto, j.miLohkonTaytto), std::tuple(5, 1, 7));
    EXPECT_EQ(std::tuple(j.mlEsteenVari, j.miEsteenMuoto, j.miEsteenTaytto), std::tuple(1, 1, 3));
    EXPECT_EQ(std::tuple(j.mlViivanVari, j.miViivanMuoto), std::tuple(5, 2));
    EXPECT_EQ(j.msFontinNimi, "Arial");
    EXPECT_EQ(j.mdFontinKokoPoints, 12);

    int vari = 0, viiva = 0, taytto = 0;
    ASSERT_TRUE(basKartta::LueKerroksenMuotoilu(polku, "LOHKOT", vari, viiva, taytto));
    // Colour and fill went from 5 and 7 to 3 and 2. The line is still 1, because the dialog left
    // miLohkonMuoto alone.
    EXPECT_EQ(std::tuple(vari, viiva, taytto), std::tuple(3, 1, 2));
    ASSERT_TRUE(basKartta::LueKerroksenMuotoilu(polku, "VIIVAT", vari, viiva, taytto));
    EXPECT_EQ(std::tuple(vari, viiva), std::tuple(8, 2));
    basKartta::Tekstityyli tyyli;
    ASSERT_TRUE(basKartta::LueTekstityyli(polku, tyyli));
    EXPECT_EQ(tyyli.fontti, "Courier New");
    EXPECT_TRUE(tyyli.lihavoitu);
    EXPECT_TRUE(ohjain.calls.contains("redraw"));
    EXPECT_FALSE(malli->mbToimintoKesken());
}

TEST_F(KarttamuotoilutTest, CancellingOrAMissingLayerWritesNothingButRedraws)
{
    mittakaava("500", "250");
    auto malli = avattu();
    const QStringList ennen = tietueet(polku);
    // With dialogi unset, the dialog is shown once and cancelled.
    malli->cmdAsetaMuotoilut_Click();
    EXPECT_EQ(tilat.size(), 1);
    EXPECT_EQ(tietueet(polku), ennen);
    EXPECT_TRUE(ohjain.calls.contains("redraw"));

    {
        MapDatabase kartta = MapDatabase::open(polku);
        // Renaming the layer record of ESTEET makes the layer impossible to find by name while the
        // rest of the map stays. The block ends kartta's life before the command works on the same
        // file.
        for (bool lisaa = kartta.moveFirst(); lisaa; lisaa = kartta.skip()) {
            if (kartta.getField("SECTION").trimmed() == "L" && kartta.getField("DESCR").trimmed() == "ESTEET")
                kartta.setField("DESCR", "POISTETTU");
        }
    }
    ohjain.calls.clear();
    dialogi = [](Muutoslomake&) { return true; };
    malli->cmdAsetaMuotoilut_Click();
    // Still the one dialog of the first click: with a layer missing it is not opened at all,
    // although dialogi would have accepted.
    EXPECT_EQ(tilat.size(), 1);
    EXPECT_TRUE(ohjain.calls.contains("redraw"));
}

TEST_F(KarttamuotoilutTest, AParcelFollowingItsLayerGetsItsOwnFormatAndKeepsItsDescription)
{
    dialogi = [](Muutoslomake& j) {
        j.mlLohkonVari = 2;
        j.miLohkonMuoto = -3;
        j.miLohkonTaytto = 4;
        return true;
    };
    EXPECT_EQ(basKartta::MuotoileKohde(ohjain, polku, "F0000001", "LOHKOT", lohkot, ikkuna.NaytaMuutoslomake),
              "F0000001");
    ASSERT_EQ(tilat, QList<int>{2});
    // The layer's values, where the parcel follows the layer.
    EXPECT_EQ(std::tuple(naytetyt.at(0).mlLohkonVari, naytetyt.at(0).miLohkonMuoto, naytetyt.at(0).miLohkonTaytto),
              std::tuple(5, 1, 7));
    // The control gets 1 where the record below keeps 2, so the two number the same colour
    // differently.
    EXPECT_TRUE(ohjain.calls.contains("setEntityColour F0000001 1"));
    basKartta::Kohteentiedot tiedot;
    ASSERT_TRUE(basKartta::LueKohteenTiedot(polku, lohkot, "F0000001", tiedot));
    // The fill stands after the first ten characters: POLYGON takes seven, three blanks follow,
    // then comes the 4.
    EXPECT_EQ(tiedot.DESCR.trimmed(), "POLYGON   4");
    EXPECT_EQ(tiedot.ECOLOR.trimmed(), "2");
    EXPECT_EQ(tiedot.ELINE.trimmed(), "-3");
    // The layer's later changes no longer reach it.
    ASSERT_TRUE(basKartta::TallennaKerroksenMuotoilu(polku, "LOHKOT", 6, 5, 7));
    ASSERT_TRUE(basKartta::LueKohteenTiedot(polku, lohkot, "F0000001", tiedot));
    EXPECT_EQ(tiedot.ECOLOR.trimmed(), "2");

    // A short description keeps what it has, padded to ten characters.
    basKartta::Kohteentiedot lyhyt;
    lyhyt.DESCR = "POLY";
    ASSERT_TRUE(basKartta::TallennaKohteenTiedot(polku, lohkot, "F0000001", lyhyt));
    EXPECT_EQ(basKartta::MuotoileKohde(ohjain, polku, "F0000001", "LOHKOT", lohkot, ikkuna.NaytaMuutoslomake),
              "F0000001");
    // The four characters of POLY end before the place of the fill, so the dialog shows 0. The
    // same dialogi then sets 4 again, which lands after six blanks.
    EXPECT_EQ(naytetyt.at(1).miLohkonTaytto, 0);
    ASSERT_TRUE(basKartta::LueKohteenTiedot(polku, lohkot, "F0000001", tiedot));
    EXPECT_EQ(tiedot.DESCR.trimmed(), "POLY      4");

    // Another layer shows nothing.
    EXPECT_EQ(basKartta::MuotoileKohde(ohjain, polku, "F0000001", "LOHKOT_TXT", lohkot, ikkuna.NaytaMuutoslomake),
              QString());
    // Both dialogs were for LOHKOT; the call with the other layer came back with an empty ID and
    // asked nothing.
    EXPECT_EQ(tilat.size(), 2);
}

// Accepting the formats with nothing changed leaves the map's file byte for
// byte, whichever target the dialog shows: the text style keeps its height,
// and a parcel whose colour and line follow the layer keeps following it.
TEST_F(KarttamuotoilutTest, AcceptingWithNothingChangedWritesNothing)
{
    mittakaava("500", "250");
    {
        // A text size between those of the list, with its own height.
        MapDatabase kartta = MapDatabase::open(polku);
        basKartta::Otsikkotietue koko;
        // The record is read first so that its other fields go back as they were and only the two
        // values below differ.
        ASSERT_TRUE(basKartta::LueOtsikkotietue(kartta, "6", koko));
        koko.VX1 = "7.25";
        koko.VY1 = "11";
        ASSERT_TRUE(basKartta::TallennaOtsikkotietue(kartta, "6", koko));
    }
    auto malli = avattu();
    const QString tiedosto = platform::mapcad::dataFile(polku);
    // An unreadable file gives an empty array. The check that the first reading is not empty keeps
    // two failed readings from passing as equal.
    const auto tavut = [&tiedosto] {
        QFile f(tiedosto);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray ennen = tavut();
    ASSERT_FALSE(ennen.isEmpty());
    using Kohde = maps::MuutosMalli::Kohde;
    for (Kohde kohde : {Kohde::Viivat, Kohde::Lohkot, Kohde::Esteet, Kohde::Teksti}) {
        SCOPED_TRACE(int(kohde));
        // Passes the form through the dialog's own model instead of returning true at once, so
        // that a value altered merely by showing a target and accepting it would change the file.
        dialogi = [kohde](Muutoslomake& j) {
            maps::MuutosMalli m(j, 0);
            m.valitseKohde(kohde);
            return m.hyvaksy();
        };
        malli->cmdAsetaMuotoilut_Click();
        EXPECT_TRUE(tavut() == ennen) << "the map's file as it was";
    }
    dialogi = [this](Muutoslomake& j) {
        // The mode of this very call: the fixture's function appends it to tilat before it runs
        // dialogi.
        maps::MuutosMalli m(j, tilat.back());
        return m.hyvaksy();
    };
    EXPECT_EQ(basKartta::MuotoileKohde(ohjain, polku, "F0000001", "LOHKOT", lohkot, ikkuna.NaytaMuutoslomake),
              QString());
    EXPECT_TRUE(tavut() == ennen) << "the map's file as it was";
    EXPECT_TRUE(esitys.messages.isEmpty()) << esitys.texts().join("|").toStdString();

    // A fill changed alone is all that is written.
    dialogi = [](Muutoslomake& j) {
        j.miLohkonTaytto = 4;
        return true;
    };
    EXPECT_EQ(basKartta::MuotoileKohde(ohjain, polku, "F0000001", "LOHKOT", lohkot, ikkuna.NaytaMuutoslomake),
              "F0000001");
    basKartta::Kohteentiedot tiedot;
    ASSERT_TRUE(basKartta::LueKohteenTiedot(polku, lohkot, "F0000001", tiedot));
    EXPECT_EQ(tiedot.DESCR.trimmed(), "POLYGON   4");
    // 256 marks a value that follows the layer. The dialog shows the layer's colour and line in
    // its place, and those must not be stored as the parcel's own when only the fill was changed.
    EXPECT_EQ(tiedot.ECOLOR.trimmed(), "256");
    EXPECT_EQ(tiedot.ELINE.trimmed(), "256");
}

TEST_F(KarttamuotoilutTest, MittakaavaWritesOnlyAChangedSizeAndCalibratesAgain)
{
    auto malli = avattu();
    ASSERT_FALSE(malli->mbOnkoMittakaavaAnnettu());
    const QStringList ennen = tietueet(polku);
    dialogi = [](Muutoslomake&) { return true; };
    malli->cmdAsetaMitat_Click();
    ASSERT_EQ(tilat, QList<int>{1});
    EXPECT_EQ(naytetyt.at(0).txtMitat, (std::array<QString, 2>{"0", "0"}));
    EXPECT_TRUE(naytetyt.at(0).mbOletusmittakaavaKaytossa);
    // Accepting the unchanged 0 by 0 leaves the map without a scale: no record is touched and the
    // control is not calibrated.
    EXPECT_EQ(tietueet(polku), ennen);
    EXPECT_FALSE(ohjain.calls.join(' ').contains("calibrate"));
    EXPECT_TRUE(esitys.messages.isEmpty());

    dialogi = [](Muutoslomake& j) {
        j.mdKartanW = 500;
        j.mdKartanH = 250.5;
        return true;
    };
    malli->cmdAsetaMitat_Click();
    EXPECT_TRUE(malli->mbOnkoMittakaavaAnnettu());
    // LueKartanMitat takes the height first and the width second; the pair below turns them round.
    double korkeus = 0, leveys = 0;
    ASSERT_TRUE(basKartta::LueKartanMitat(polku, korkeus, leveys));
    EXPECT_EQ(std::pair(leveys, korkeus), std::pair(500.0, 250.5));
    basKartta::Tekstityyli tyyli;
    // The expected height in numbers: 24 * 250.5 / 1000 is 6.012, and divided by 1.5 it is 4.008.
    ASSERT_TRUE(basKartta::LueTekstityyli(polku, tyyli));
    // 24 pixels of 12 points on 250.5 m over 1000 pixels, over 1.5.
    EXPECT_NEAR(tyyli.korkeus, 24 * 250.5 / 1000 / 1.5, 1e-9);
    // Pixels of the background come first, then the metres they cover.
    EXPECT_TRUE(ohjain.calls.contains("calibrate 2000 1000 500 250.5"));
    EXPECT_TRUE(ohjain.calls.contains("redraw"));
    EXPECT_TRUE(esitys.messages.isEmpty());

    // With a scale it warns first, and after the change.
    dialogi = [](Muutoslomake& j) {
        EXPECT_EQ(j.txtMitat, (std::array<QString, 2>{"500", "250.5"}));
        EXPECT_FALSE(j.mbOletusmittakaavaKaytossa);
        // The height stays 250.5; a new width alone counts as a changed size.
        j.mdKartanW = 600;
        return true;
    };
    malli->cmdAsetaMitat_Click();
    ASSERT_EQ(esitys.messages.size(), 2);
    EXPECT_EQ(esitys.messages.at(0).text,
              "Jos kartan mittakaavaa muutetaan, on kaikki kartan entiset piirrokset korjattava.");
    EXPECT_EQ(esitys.messages.at(1).icon, common::Icon::Stop);
}

TEST_F(KarttamuotoilutTest, MittakaavaWantsABackground)
{
    // Set before the model is built. It only notes the mode, so an empty tilat at the end proves
    // that the dialog was never opened.
    ikkuna.NaytaMuutoslomake = [this](Muutoslomake&, int tila) {
        tilat << tila;
        return false;
    };
    maps::KarttaMalli malli(ohjain, ikkuna);
    malli.AvaaMaarattyKartta(basKartta::LuoUusiKartta("ILMAN", kansio.path()));
    esitys.messages.clear();
    malli.cmdAsetaMitat_Click();
    EXPECT_EQ(esitys.texts(), QStringList{"Taustakarttaa ei ole. Hae kartalle tausta välilehdeltä \"Kartta\""});
    EXPECT_TRUE(tilat.isEmpty());
}

} // namespace
