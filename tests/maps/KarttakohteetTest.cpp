/*
 * Checks the functions that find, read, change, blink and remove the entities of a map file, and
 * the colour table used for drawing. The fixture makes a new map in a test folder, draws a known
 * set of entities and keeps the layer keys, which the cases pass on together with the entity IDs.
 * Changes are checked by reading the file again, and calls to the drawing control are checked from
 * the record kept by RecordingMapControl.
 */
#include "maps/Karttakohteet.h"
#include "maps/Karttatietokanta.h"
#include "maps/Kerrosmuotoilut.h"
#include "support/RecordingMapControl.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

namespace {

using platform::mapcad::MapDatabase;
using testing_support::RecordingMapControl;
using testing_support::RecordingPresenter;
using testing_support::TestFolder;

// Draws a square from the corner (x, y) with sides of sivu, the corners given in order round it.
// The layer is made current first, since the polygon calls take no layer of their own, and it
// stays current afterwards.
void nelio(MapDatabase& kartta, const QString& kerros, const QString& id, double x, double y, double sivu)
{
    kartta.setCurrentLayer(kerros);
    kartta.beginPolygon(id, 7, {});
    kartta.addVertex(x, y);
    kartta.addVertex(x + sivu, y);
    kartta.addVertex(x + sivu, y + sivu);
    kartta.addVertex(x, y + sivu);
    kartta.closePolygon(id);
}

void teksti(MapDatabase& kartta, const QString& kerros, const QString& id, double x, double y)
{
    kartta.setCurrentLayer(kerros);
    kartta.addText(id, x, y, 5, 1, 0, "Pelto");
}

// Walks the whole file and counts the records whose SECTION is laji. The map is opened anew from
// its path, so the count is of what the file holds. When there is no first record the loop is not
// entered and the result is 0.
int tietueita(const QString& polku, const QString& laji)
{
    MapDatabase kartta = MapDatabase::open(polku);
    int n = 0;
    for (bool lisaa = kartta.moveFirst(); lisaa; lisaa = kartta.skip())
        n += kartta.getField("SECTION").trimmed() == laji;
    return n;
}

// A new map with a parcel and an obstacle over it, a line of two records, and texts.
class KarttakohteetTest : public ::testing::Test {
protected:
    // The members below are ready before this body runs, so polku already names a new map. The
    // obstacle covers 40 to 60 both ways inside the parcel's 0 to 100, which puts the point (50,
    // 50) in both.
    KarttakohteetTest()
    {
        MapDatabase kartta = MapDatabase::open(polku);
        nelio(kartta, "LOHKOT", "F0000001", 0, 0, 100);
        nelio(kartta, "ESTEET", "F0000002", 40, 40, 20);
        kartta.setCurrentLayer("VIIVAT");
        kartta.addLine("F0000003", 0, 0, 10, 0);
        kartta.addLine("F0000003", 10, 0, 10, 10);
        teksti(kartta, "LOHKOT_TXT", "F0000004", 50, 50);
        teksti(kartta, "LOHKOT_TXT", "F0000005", 20, 20);
        lohkot = basKartta::HaeKerroksenAvain(kartta, "LOHKOT");
        esteet = basKartta::HaeKerroksenAvain(kartta, "ESTEET");
        viivat = basKartta::HaeKerroksenAvain(kartta, "VIIVAT");
    }

    // The order of these members matters: polku is made in the folder, so kansio must come before
    // it, and esitys is in place by then to catch boxes shown while the map is made.
    TestFolder kansio;
    RecordingPresenter esitys;
    QString polku = basKartta::LuoUusiKartta("PELTO", kansio.path());
    QString lohkot, esteet, viivat;
};

TEST_F(KarttakohteetTest, LayersAreFoundByTrimmedNamesAndKeys)
{
    ASSERT_FALSE(lohkot.isEmpty());
    EXPECT_EQ(basKartta::HaeKerroksenAvain(polku, " LOHKOT "), lohkot);
    EXPECT_EQ(basKartta::HaeKerroksenNimi(polku, " " + lohkot), "LOHKOT");
    EXPECT_EQ(basKartta::HaeKerroksenAvainTiedostosta(polku, "LOHKOT"), lohkot);
    // Opened from the file, the name is taken as it is given.
    EXPECT_EQ(basKartta::HaeKerroksenAvainTiedostosta(polku, " LOHKOT"), QString());
    EXPECT_EQ(basKartta::HaeKerroksenAvain(polku, "PELLOT"), QString());
    EXPECT_EQ(basKartta::HaeKerroksenNimi(polku, "ei ole"), QString());
    EXPECT_TRUE(esitys.messages.isEmpty());
}

TEST_F(KarttakohteetTest, ThePointFindsTheEntityOfTheWantedLayerUnderAnotherAndResetsTheTolerance)
{
    RecordingMapControl ohjain;
    // The control is calibrated, given the map in slot 1 and regenerated before the first pick, so
    // that there are drawn entities to hit.
    ohjain.calibrate(1000, 1000, 100, 100);
    MapDatabase kartta = MapDatabase::open(polku);
    ohjain.openSlot(1, kartta);
    ohjain.regenerate(1);
    // The parcel is hit first: it was drawn first.
    EXPECT_EQ(basKartta::HaeKohdePisteesta(kartta, ohjain, lohkot, 50, 50), "F0000001");
    // The parcel is hit first here too, but its layer is not the wanted one, so the search has to
    // go on to the obstacle.
    EXPECT_EQ(basKartta::HaeKohdePisteesta(kartta, ohjain, esteet, 50, 50, 10), "F0000002");
    // The tolerance of 10 was for that one search; afterwards the control is back at 6.
    EXPECT_EQ(ohjain.pickPixels, 6);
    // The point (10, 90) is inside the parcel but outside the obstacle, and a hit on the wrong
    // layer does not count.
    EXPECT_EQ(basKartta::HaeKohdePisteesta(kartta, ohjain, esteet, 10, 90), QString());
    ohjain.closeSlot(1);
}

TEST_F(KarttakohteetTest, AnEntityIsReadAndWrittenByItsLayerAndId)
{
    basKartta::Kohteentiedot tiedot;
    // The ID exists, but on the parcel layer: both the layer and the ID must match.
    EXPECT_FALSE(basKartta::LueKohteenTiedot(polku, esteet, "F0000001", tiedot));
    ASSERT_TRUE(basKartta::LueKohteenTiedot(polku, lohkot, "F0000001", tiedot));
    EXPECT_EQ(tiedot.DESCR.trimmed(), "POLYGON   7");
    EXPECT_EQ(tiedot.ECOLOR.trimmed(), "256");

    // Just the colour is filled in. The description read back below is unchanged, so a field left
    // empty does not wipe what the map holds.
    basKartta::Kohteentiedot uusi;
    uusi.ECOLOR = "3";
    ASSERT_TRUE(basKartta::TallennaKohteenTiedot(polku, lohkot, "F0000001", uusi));
    ASSERT_TRUE(basKartta::LueKohteenTiedot(polku, lohkot, "F0000001", tiedot));
    EXPECT_EQ(tiedot.ECOLOR.trimmed(), "3");
    EXPECT_EQ(tiedot.DESCR.trimmed(), "POLYGON   7");

    // Both records of the line take its new format.
    ASSERT_TRUE(basKartta::TallennaViivanMuotoilu(polku, viivat, "F0000003", "4", "-2"));
    MapDatabase kartta = MapDatabase::open(polku);
    // Counted so that the checks in the loop cannot pass merely because no record was found.
    int kirjoitettuja = 0;
    for (bool lisaa = kartta.moveFirst(); lisaa; lisaa = kartta.skip()) {
        if (kartta.getField("ID").trimmed() == "F0000003") {
            EXPECT_EQ(kartta.getField("ECOLOR").trimmed(), "4");
            EXPECT_EQ(kartta.getField("ELINE").trimmed(), "-2");
            ++kirjoitettuja;
        }
    }
    EXPECT_EQ(kirjoitettuja, 2);
    EXPECT_EQ(
        basKartta::LueKohteenTeksti(kartta, basKartta::HaeKerroksenAvain(kartta, "LOHKOT_TXT"), "F0000004").trimmed(),
        "Pelto");
}

TEST_F(KarttakohteetTest, ABlinkIsRedOrCyanForRedAndNoneForANegativeColour)
{
    struct Case {
        const char* nimi;
        QString ecolor;
        QStringList kutsut;
    };
    // Each blink is two colour changes with a pause after each: first the blink colour, then the
    // entity's own. An entity coloured by layer gets the layer's colour back, so 256 ends as 5 and
    // not as 256.
    const QList<Case> tapaukset{
        {"red blinks cyan",
         "1",
         {"setEntityColour F0000001 4", "pause 100", "setEntityColour F0000001 1", "pause 100"}},
        {"another blinks red",
         "9",
         {"setEntityColour F0000001 1", "pause 100", "setEntityColour F0000001 9", "pause 100"}},
        // The parcel layer of a new map is blue (5).
        {"by layer takes the layer's",
         "256",
         {"setEntityColour F0000001 1", "pause 100", "setEntityColour F0000001 5", "pause 100"}},
        {"negative does not blink", "-3", {}},
    };
    for (const Case& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        basKartta::Kohteentiedot vari;
        vari.ECOLOR = c.ecolor;
        ASSERT_TRUE(basKartta::TallennaKohteenTiedot(polku, lohkot, "F0000001", vari));
        RecordingMapControl ohjain;
        MapDatabase kartta = MapDatabase::open(polku);
        bool loytyi = false;
        basKartta::VilkutaKohdetta(kartta, ohjain, 1, "F0000001", &loytyi);
        // An entity with a negative colour is reported as found although no call is made for it.
        EXPECT_TRUE(loytyi);
        EXPECT_EQ(ohjain.calls, c.kutsut);
    }
    RecordingMapControl ohjain;
    MapDatabase kartta = MapDatabase::open(polku);
    // Starts as true to show that the flag is written also when the ID is not found.
    bool loytyi = true;
    basKartta::VilkutaKohdetta(kartta, ohjain, 2, "F9999999", &loytyi);
    EXPECT_FALSE(loytyi);
    EXPECT_TRUE(ohjain.calls.isEmpty());
}

TEST_F(KarttakohteetTest, LayersAreEmptiedWithTheirVerticesAndCounted)
{
    // A layer without entities and a layer that does not exist both give 0, without a box.
    EXPECT_EQ(basKartta::PoistaKerroksenKohteet(polku, {"VAPAA_TXT"}), 0);
    EXPECT_EQ(basKartta::PoistaKerroksenKohteet(polku, {"EI_OLE"}), 0);
    // Records are counted here, not entities: two texts and the two records of one line make 4.
    // The next call counts the two polygons as 2, whatever the number of their corners.
    EXPECT_EQ(basKartta::PoistaKerroksenKohteet(polku, {"LOHKOT_TXT", "VIIVAT"}), 4);
    EXPECT_EQ(basKartta::PoistaKerroksenKuviot(polku, {"LOHKOT", "ESTEET"}), 2);
    EXPECT_EQ(tietueita(polku, "E"), 0);
    EXPECT_EQ(tietueita(polku, "P"), 0);
    // The records of section L are still there: emptying a layer leaves the layers themselves, and
    // LOHKOT is drawn on again below.
    EXPECT_EQ(tietueita(polku, "L"), 10);
    EXPECT_EQ(basKartta::PoistaKerroksenKuviot(polku, {"LOHKOT"}), 0);
    EXPECT_TRUE(esitys.messages.isEmpty());

    MapDatabase kartta = MapDatabase::open(polku);
    nelio(kartta, "LOHKOT", "F0000009", 0, 0, 10);
    EXPECT_TRUE(basKartta::PoistaKohde(kartta, "F0000009"));
    // The key is P followed by the ID. Finding nothing shows that the corners went with the
    // polygon.
    EXPECT_EQ(kartta.seek("PF0000009"), false);
}

TEST(PalautaVari, IsTheCanvasTableByTheRemainderOf14)
{
    using platform::mapcad::Rgb;
    // 14 leaves 0, which is white; 256 = 18 * 14 + 4 leaves 4, which is cyan; 1 is red. A negative
    // number has no colour, so the result is empty.
    EXPECT_EQ(basKartta::PalautaVari(14), (Rgb{255, 255, 255}));
    EXPECT_EQ(basKartta::PalautaVari(256), (Rgb{0, 255, 255}));
    EXPECT_EQ(basKartta::PalautaVari(1), (Rgb{255, 0, 0}));
    EXPECT_FALSE(basKartta::PalautaVari(-1));
}

} // namespace
