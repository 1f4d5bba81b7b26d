/*
 * Checks the measuring of items on a map: net and gross areas, perimeters, line lengths, the
 * queries for what lies inside a parcel, and the details shown for an item. The fixture writes
 * rectangles and one line, with sizes easy to work out by hand, into a new map and looks up the
 * layer keys that the measuring functions take. Those functions get the map by its path, so the
 * tests hand over no open map. Details go through mitat() into a window of recording callbacks,
 * and messages are read from the recording presenter.
 */
#include "maps/Kuviomitat.h"
#include "maps/Karttakohteet.h"
#include "maps/Karttatietokanta.h"
#include "support/RecordingMapControl.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using platform::mapcad::MapDatabase;
using testing_support::RecordingMapControl;
using testing_support::RecordingPresenter;
using testing_support::TestFolder;

// Adds one axis-aligned rectangle with (x, y) as its lowest corner. The layer is chosen first
// because the polygon goes to the current one, and the first corner is not repeated, since
// closePolygon() joins the ends.
void suorakulmio(MapDatabase& kartta, const QString& kerros, const QString& id, double x, double y, double leveys,
                 double korkeus)
{
    kartta.setCurrentLayer(kerros);
    kartta.beginPolygon(id, 7, {});
    kartta.addVertex(x, y);
    kartta.addVertex(x + leveys, y);
    kartta.addVertex(x + leveys, y + korkeus);
    kartta.addVertex(x, y + korkeus);
    kartta.closePolygon(id);
}

// What the result window was asked to show.
struct Tulokset {
    QStringList naytetyt;
    // The callbacks point back at this object, so it must outlive the window it returns. A missing
    // obstacle area is written as "-", which tells it from an area of 0, and a bool as 1 or 0.
    maps::Tulosikkuna ikkuna()
    {
        maps::Tulosikkuna t;
        t.NaytaPintaAla = [this](double ala, double keha, std::optional<double> esteet, const QString& otsikko,
                                 bool laskin) {
            naytetyt << QString("ala %1 %2 %3 '%4' %5")
                            .arg(ala)
                            .arg(keha)
                            .arg(esteet ? QString::number(*esteet) : "-")
                            .arg(otsikko)
                            .arg(laskin);
        };
        t.NaytaPituus = [this](double pituus, const QString& otsikko) {
            naytetyt << QString("pituus %1 '%2'").arg(pituus).arg(otsikko);
        };
        return t;
    }
};

// Parcels with obstacles and parcels inside them, one crossed by an obstacle,
// two of one outline, three nested, and a line of three segments.
class KuviomitatTest : public ::testing::Test {
protected:
    KuviomitatTest()
    {
        MapDatabase kartta = MapDatabase::open(polku);
        // 20 000 m2 holding an obstacle of 500 m2 and a parcel of 3 000 m2 with an obstacle of 200 m2.
        suorakulmio(kartta, "LOHKOT", "L1", 0, 0, 200, 100);
        suorakulmio(kartta, "ESTEET", "E1", 10, 10, 25, 20);
        suorakulmio(kartta, "LOHKOT", "L2", 100, 20, 60, 50);
        suorakulmio(kartta, "ESTEET", "E2", 110, 30, 20, 10);
        suorakulmio(kartta, "LOHKOT", "TYHJA", 1000, 0, 50, 50);
        suorakulmio(kartta, "LOHKOT", "LEIKATTU", 2000, 0, 100, 100);
        // Spans x from 2090 to 2110 and so crosses the parcel's edge at 2100.
        suorakulmio(kartta, "ESTEET", "REUNALLA", 2090, 50, 20, 20);
        suorakulmio(kartta, "LOHKOT", "SAMA1", 3000, 0, 50, 50);
        suorakulmio(kartta, "LOHKOT", "SAMA2", 3000, 0, 50, 50);
        suorakulmio(kartta, "LOHKOT", "A", 4000, 0, 300, 300);
        suorakulmio(kartta, "LOHKOT", "B", 4010, 10, 200, 200);
        suorakulmio(kartta, "LOHKOT", "C", 4020, 20, 100, 100);
        suorakulmio(kartta, "ESTEET", "D", 4030, 30, 10, 10);
        kartta.setCurrentLayer("VIIVAT");
        // Three records share one ID and are measured as one line: 30 + 40 + 50 = 120, the last
        // segment going 30 across and 40 up.
        kartta.addLine("OJA", 5000, 0, 5030, 0);
        kartta.addLine("OJA", 5030, 0, 5030, 40);
        kartta.addLine("OJA", 5030, 40, 5060, 80);
        lohkot = basKartta::HaeKerroksenAvain(kartta, "LOHKOT");
        esteet = basKartta::HaeKerroksenAvain(kartta, "ESTEET");
        viivat = basKartta::HaeKerroksenAvain(kartta, "VIIVAT");
        tekstit = basKartta::HaeKerroksenAvain(kartta, "LOHKOT_TXT");
    }

    bool mitat(const QString& id, const QString& kerros)
    {
        return basKartta::NaytaKohteenMitat(polku, ohjain, viivat, esteet, lohkot, id, kerros, tulokset.ikkuna());
    }

    TestFolder kansio;
    RecordingPresenter esitys;
    RecordingMapControl ohjain;
    Tulokset tulokset;
    QString polku = basKartta::LuoUusiKartta("MITAT", kansio.path());
    QString lohkot, esteet, viivat, tekstit;
};

TEST_F(KuviomitatTest, TheNetAreaTakesOffObstaclesAndContainedParcelsOnce)
{
    struct Case {
        const char* id;
        double netto;
        double ala;
        double esteet;
        double lohkot;
    };
    // Net is the gross area less the obstacles at any depth, less the net areas of the contained
    // parcels. For L1: 20 000 - (500 + 200) - 2 800 = 16 500, where L2 comes in net because its
    // obstacle is already among the 700. For A the parcels give 30 000 + 9 900 = 39 900, so 90 000
    // - 100 - 39 900 = 50 000.
    const Case tapaukset[] = {
        {"L2", 2800, 3000, 200, 0},
        {"L1", 16500, 20000, 700, 2800},
        {"TYHJA", 2500, 2500, 0, 0},
        {"C", 9900, 10000, 100, 0},
        {"B", 30000, 40000, 100, 9900},
        {"A", 50000, 90000, 100, 39900},
        // Each of two parcels of one outline lies inside the other: the way down ends.
        {"SAMA1", 0, 2500, 0, 2500},
        {"SAMA2", 0, 2500, 0, 2500},
    };
    for (const Case& c : tapaukset) {
        SCOPED_TRACE(c.id);
        basKartta::Lohkonala tulos;
        ASSERT_TRUE(basKartta::LaskeLohkonAla(polku, lohkot, esteet, c.id, tulos));
        EXPECT_NEAR(tulos.netto, c.netto, 1e-6);
        EXPECT_NEAR(tulos.ala, c.ala, 1e-6);
        EXPECT_NEAR(tulos.esteidenAla, c.esteet, 1e-6);
        EXPECT_NEAR(tulos.lohkojenAla, c.lohkot, 1e-6);
    }
    EXPECT_TRUE(esitys.messages.isEmpty());
}

TEST_F(KuviomitatTest, TheQueriesListWhatLiesInsideOrCrossesButNeverTheParcelItself)
{
    QStringList ids;
    EXPECT_EQ(basKartta::HaeLohkonEsteet(polku, esteet, true, "L1", ids), 2);
    EXPECT_EQ(ids, (QStringList{"E1", "E2"}));
    EXPECT_EQ(basKartta::HaeLohkonSisaltamatLohkot(polku, lohkot, true, "A", ids), 2);
    EXPECT_EQ(ids, (QStringList{"B", "C"}));
    // With false an obstacle that only crosses the edge is found too; with true it must lie wholly
    // inside, so the same parcel then gives 0.
    EXPECT_EQ(basKartta::HaeLohkonEsteet(polku, esteet, false, "LEIKATTU", ids), 1);
    EXPECT_EQ(ids, QStringList{"REUNALLA"});
    EXPECT_EQ(basKartta::HaeLohkonEsteet(polku, esteet, true, "LEIKATTU", ids), 0);
    EXPECT_TRUE(ids.isEmpty());
    EXPECT_EQ(basKartta::HaeLohkonSisaltamatLohkot(polku, lohkot, true, "SAMA1", ids), 1);
    EXPECT_EQ(ids, QStringList{"SAMA2"});
}

TEST_F(KuviomitatTest, AreasPerimetersAndLengthsAreReadBack)
{
    double ala = 0;
    double keha = 0;
    ASSERT_TRUE(basKartta::HaeKuvionAlaJaKeha(polku, esteet, "E1", ala, keha));
    EXPECT_NEAR(ala, 500, 1e-6);
    EXPECT_NEAR(keha, 90, 1e-6);
    // Of another layer, or missing: not found, the outputs as they were.
    EXPECT_FALSE(basKartta::HaeKuvionAlaJaKeha(polku, lohkot, "E1", ala, keha));
    EXPECT_FALSE(basKartta::HaeKuvionAlaJaKeha(polku, esteet, "EI", ala, keha));
    EXPECT_NEAR(ala, 500, 1e-6);
    double pituus = 0;
    ASSERT_TRUE(basKartta::HaeViivanPituus(polku, "OJA", pituus));
    EXPECT_NEAR(pituus, 120, 1e-9);
    // L1 is a parcel, and the ID of a parcel gives no length. Not finding an item brings no
    // message either.
    EXPECT_FALSE(basKartta::HaeViivanPituus(polku, "L1", pituus));
    EXPECT_TRUE(esitys.messages.isEmpty());
}

TEST_F(KuviomitatTest, AMapThatDoesNotOpenIsToldAndGivesNothing)
{
    QFile::remove(polku + ".dbf");
    double ala = 0;
    double keha = 0;
    basKartta::Lohkonala tulos;
    tulos.netto = 7;
    QStringList ids{"x"};
    EXPECT_FALSE(basKartta::HaeKuvionAlaJaKeha(polku, esteet, "E1", ala, keha));
    EXPECT_FALSE(basKartta::HaeViivanPituus(polku, "OJA", ala));
    EXPECT_FALSE(basKartta::LaskeLohkonAla(polku, lohkot, esteet, "L1", tulos));
    // -1 tells a failed query from one that found nothing. The list is emptied all the same, while
    // a failed area calculation leaves tulos as it was.
    EXPECT_EQ(basKartta::HaeLohkonEsteet(polku, esteet, true, "L1", ids), -1);
    EXPECT_TRUE(ids.isEmpty());
    EXPECT_EQ(tulos.netto, 7);
    EXPECT_EQ(esitys.texts(), QStringList(4, basKartta::TietojaEiVoidaHakea));
}

TEST_F(KuviomitatTest, TheDetailsOfAnItemBlinkItAndShowItsMeasureByItsLayer)
{
    EXPECT_TRUE(mitat("L1", lohkot));
    EXPECT_EQ(ohjain.calls.filter("setEntityColour L1").size(), 4);
    // Blanks around the layer key do not keep it from matching.
    EXPECT_TRUE(mitat("E1", " " + esteet + " "));
    EXPECT_TRUE(mitat("OJA", viivat));
    // The third number joins both deductions: 700 of obstacles + 2 800 of net parcels = 3 500. An
    // obstacle has no deductions, hence the "-".
    EXPECT_EQ(tulokset.naytetyt, (QStringList{"ala 20000 600 3500 'Lohkon ala' 1", "ala 500 90 - 'Viljelyesteen ala' 1",
                                              "pituus 120 'Viivan pituus'"}));
    // The layer given decides what is measured: L1 exists, but the text layer has no measure to
    // show.
    EXPECT_FALSE(mitat("L1", tekstit));
    EXPECT_EQ(tulokset.naytetyt.size(), 3);
    EXPECT_TRUE(esitys.messages.isEmpty());
}

TEST_F(KuviomitatTest, AParcelCrossedByAnObstacleOrWithoutANetAreaShowsNoWindowAndEnds)
{
    EXPECT_FALSE(mitat("LEIKATTU", lohkot));
    // An ASSERT, because at(0) below needs a message to be there.
    ASSERT_EQ(esitys.texts(), QStringList{basKartta::LeikkaavaEste});
    EXPECT_EQ(esitys.messages.at(0).icon, common::Icon::Warning);
    // A parcel whose net area cannot be computed ends a repeated "Tiedot" too.
    EXPECT_FALSE(mitat("POISTETTU", lohkot));
    QFile::remove(polku + ".dbf");
    EXPECT_FALSE(mitat("L1", lohkot));
    EXPECT_TRUE(tulokset.naytetyt.isEmpty());
}

} // namespace
