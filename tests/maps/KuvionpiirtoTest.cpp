/*
 * Scripts a drawing session and then checks what it left behind. Clicks, cancels and dialog
 * answers are queued on ohjain and esitys first, and the drawing call then takes them in order.
 * The display callbacks write what they are told into loki, and the acceptance callback answers
 * with hyvaksy. After the call the map file is opened afresh to compare its records, and the
 * working folder is searched for leftover temp files. The queues, loki and the messages carry over
 * between runs within one test, so later counts include the earlier runs.
 */
#include "maps/Kuvionpiirto.h"
#include "maps/KartanPolut.h"
#include "maps/Karttakohteet.h"
#include "maps/Karttatietokanta.h"
#include "support/RecordingMapControl.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using common::Answer;
using platform::mapcad::MapDatabase;
using testing_support::RecordingMapControl;
using testing_support::RecordingPresenter;
using testing_support::TestFolder;

// The prompts are compared letter by letter, uneven spacing included. Aloitus opens both polygons
// and lines, Seis stands while fewer than three corners are given, and Valmis comes once a third
// corner makes a polygon possible.
const QString Aloitus = "Aloituspiste. Vasen=osoita, oikea=lopeta";
const QString Seis = "Vasen=uusi kulma, oikea=seis";
const QString Valmis = "Vasen= uusi kulma, oikea= valmis";

// The entity records of a section on the map: each as "ID DESCR" (trimmed).
QStringList kohteet(const QString& polku, const QString& laji = "E")
{
    // The map is opened anew on every call, so the list shows what reached the file and not what a
    // tool still holds in memory.
    MapDatabase kartta = MapDatabase::open(polku);
    QStringList tulos;
    for (bool lisaa = kartta.moveFirst(); lisaa; lisaa = kartta.skip()) {
        // Section "E" holds the entity heads and "P" one record per polygon corner. simplified()
        // also folds the padding inside DESCR, which lets a head compare as "POLYGON 7".
        if (kartta.getField("SECTION").trimmed() == laji)
            tulos << kartta.getField("ID").trimmed() + " " + kartta.getField("DESCR").simplified();
    }
    return tulos;
}

// True as soon as one of the four work files is present. The tests expect false after success,
// rejection and failure alike.
bool tyotiedostoja()
{
    const QDir kansio(basKartta::TyokarttojenKansio());
    for (const char* nimi : {"temp.dbf", "temp.ndx", "temp_B.dbf", "temp_B.ndx"}) {
        if (kansio.exists(nimi))
            return true;
    }
    return false;
}

// Member order matters here: polku creates its map inside kansio, so kansio has to be declared
// first. Both are ready before the constructor body hooks up the callbacks.
class KuvionpiirtoTest : public ::testing::Test {
protected:
    KuvionpiirtoTest()
    {
        naytto.ala = [this](const QString& t) { loki << "ala " + t; };
        naytto.keha = [this](const QString& t) { loki << "keha " + t; };
        naytto.opaste = [this](const QString& t) { loki << "opaste " + t; };
        // Area and perimeter are rounded before they are logged, so a test can match the entry as
        // plain text. The optional obstacle area is logged just as 0 or 1 for its presence.
        naytto.tulos.HyvaksyPintaAla = [this](double ala, double keha, std::optional<double> esteet,
                                              const QString& otsikko, bool laskin) {
            loki << QString("hyvaksy %1 %2 %3 '%4' %5")
                        .arg(std::round(ala))
                        .arg(std::round(keha))
                        .arg(esteet.has_value())
                        .arg(otsikko)
                        .arg(laskin);
            // The hook runs after the measures are logged and before the answer goes back, which
            // lets a test change the map between the end of drawing and the storing.
            if (hyvaksyttaessa)
                hyvaksyttaessa();
            return hyvaksy;
        };
    }

    QString kuvio(const QString& kerros = "LOHKOT")
    {
        return basKartta::PiirraKuvio(polku, kerros, ohjain, keskeytetty, naytto);
    }

    TestFolder kansio;
    RecordingPresenter esitys;
    RecordingMapControl ohjain;
    basKartta::Piirtonaytto naytto;
    QStringList loki;
    bool hyvaksy = true;
    std::function<void()> hyvaksyttaessa;
    // Set by the drawing call. It tells a cancel at the first corner, or a tool that could not
    // start, from the other runs that return an empty key, such as a rejected area.
    bool keskeytetty = false;
    QString polku = basKartta::LuoUusiKartta("PIIRTO", kansio.path());
};

TEST_F(KuvionpiirtoTest, AnAcceptedPolygonIsStoredUnderTheFirstKeyWithItsRunningMeasuresShown)
{
    naytto.nayta = true;
    // 12 500 m2 and 480 m once the fourth corner is given.
    const double a = 120 + std::sqrt(1900.0);
    // The sides are chosen so that a + b = 240 and a * b = 120² - 1900 = 12 500, about 163.6 by
    // 76.4 m. That gives the perimeter of 480 and an area that is not a product of round sides.
    const double b = 120 - std::sqrt(1900.0);
    for (auto [x, y] : {std::pair{0.0, 0.0}, {a, 0.0}, {a, b}, {0.0, b}})
        ohjain.point(x, y);
    ohjain.cancel();
    EXPECT_EQ(kuvio(), "F0000000");
    EXPECT_FALSE(keskeytetty);
    // Five prompts for four clicks and the closing cancel. The wording changes at the fourth, when
    // three corners exist.
    EXPECT_EQ(ohjain.prompts, (QStringList{Aloitus, Seis, Seis, Valmis, Valmis}));
    EXPECT_EQ(ohjain.rubberBases.size(), 4);
    EXPECT_EQ(ohjain.rubberBases.back(), QPointF(0, b));
    const QStringList nakyvat = loki.filter(QRegularExpression("^(ala|keha) "));
    // Three pairs of area and perimeter captions for four corners. mid(4) below takes the last
    // pair, where 12 500 m2 reads as 1,25 ha.
    ASSERT_EQ(nakyvat.size(), 6);
    EXPECT_EQ(nakyvat.mid(4), (QStringList{"ala Ala: 1,25 ha", "keha Kehä: 480 m"}));
    EXPECT_TRUE(loki.contains("hyvaksy 12500 480 0 'Piirretty kuvio ' 1"));
    EXPECT_EQ(loki.first(), "opaste Osoita piirrettävän alueen kulmapisteet vasemmalla painikkeella");
    // An empty guidance text comes last, so the instruction does not stay on the display after the
    // tool ends.
    EXPECT_EQ(loki.last(), "opaste ");
    // A rubber line from each corner to the next.
    EXPECT_EQ(ohjain.calls.filter("setEntityColour TMP 1").size(), 3);
    EXPECT_EQ(kohteet(polku), QStringList{"F0000000 POLYGON 7"});
    EXPECT_EQ(kohteet(polku, "P").size(), 4);
    double ala = 0;
    {
        // The inner block lets go of the map before the work files are looked for. The seek key is
        // the section letter followed by the ID, and VY2 of the head record holds the area in
        // square metres, unrounded.
        MapDatabase kartta = MapDatabase::open(polku);
        ASSERT_TRUE(kartta.seek("EF0000000"));
        ala = kartta.getField("VY2").toDouble();
        EXPECT_EQ(kartta.getField("ECOLOR").trimmed(), "256");
    }
    EXPECT_NEAR(ala, 12500, 1e-6);
    EXPECT_FALSE(tyotiedostoja());
    EXPECT_TRUE(esitys.messages.isEmpty());
}

TEST_F(KuvionpiirtoTest, ACancelAtTheFirstCornerEndsAndARejectedAreaStoresNothing)
{
    ohjain.cancel();
    EXPECT_EQ(kuvio(), QString());
    EXPECT_TRUE(keskeytetty);
    EXPECT_TRUE(loki.filter("hyvaksy").isEmpty());

    hyvaksy = false;
    // The corners are (0, 0), (10, 10) and (20, 40). The square in y keeps them off one line, so
    // the triangle has an area of 100 m2.
    for (int i = 0; i < 3; ++i)
        ohjain.point(i * 10, i * i * 10);
    ohjain.cancel();
    EXPECT_EQ(kuvio("ESTEET"), QString());
    // The first run left the flag true, so false here also shows that a new run resets it.
    // Rejecting an area does not count as a cancel.
    EXPECT_FALSE(keskeytetty);
    EXPECT_EQ(loki.filter("hyvaksy").size(), 1);
    EXPECT_TRUE(kohteet(polku).isEmpty());
    // Without the show flag the captions stay as they were.
    EXPECT_TRUE(loki.filter(QRegularExpression("^(ala|keha) ")).isEmpty());
    EXPECT_FALSE(tyotiedostoja());

    // Accepted, but the map is gone meanwhile: nothing is stored, nothing said.
    hyvaksy = true;
    // polku has no extension, so ".dbf" is added to reach the table itself. The outline is
    // complete and measured by the time the table goes.
    hyvaksyttaessa = [this] { QFile::remove(polku + ".dbf"); };
    for (int i = 0; i < 3; ++i)
        ohjain.point(i * 10, i * i * 10);
    ohjain.cancel();
    EXPECT_EQ(kuvio(), QString());
    EXPECT_EQ(loki.filter("hyvaksy").size(), 2);
    EXPECT_TRUE(esitys.messages.isEmpty());
    EXPECT_FALSE(tyotiedostoja());
}

TEST_F(KuvionpiirtoTest, TooFewCornersAskAndNoGoesOnPointing)
{
    // The cancel after two corners brings the question. Answering No keeps both corners, so one
    // more click is enough for a triangle and the second cancel closes it.
    ohjain.point(0, 0);
    ohjain.point(100, 0);
    ohjain.cancel();
    ohjain.point(100, 100);
    ohjain.cancel();
    esitys.answer(Answer::No);
    EXPECT_EQ(kuvio(), "F0000000");
    ASSERT_EQ(esitys.messages.size(), 1);
    EXPECT_EQ(esitys.messages.at(0).text, "Kulmia on osoitettu vasta 2 kappaletta. Osoita vähintään 3 kulmaa!\r\n"
                                          "Haluatko keskeyttää?");
    // The button default is No, which goes on pointing, while the unattended answer is Yes, the
    // one that ends the tool as the second half of the test shows.
    EXPECT_EQ(esitys.messages.at(0).buttons, common::Buttons::YesNoDefaultNo);
    EXPECT_EQ(esitys.messages.at(0).unattended, common::Answer::Yes);
    EXPECT_EQ(esitys.messages.at(0).icon, common::Icon::Question);

    // Yes ends the tool without storing; it was no cancel at the first corner.
    ohjain.point(0, 0);
    ohjain.cancel();
    esitys.answer(Answer::Yes);
    EXPECT_EQ(kuvio(), QString());
    EXPECT_FALSE(keskeytetty);
    EXPECT_TRUE(esitys.messages.at(1).text.startsWith("Kulmia on osoitettu vasta 1 kappaletta."));
    EXPECT_EQ(kohteet(polku).size(), 1);
}

TEST_F(KuvionpiirtoTest, ADeletedKeyIsNotGivenAgainAndNoneLeftIsAnError)
{
    // Writes a triangle straight through the database, past the drawing tool, so the test can
    // choose its key. The layer has to be set first, and the corners go between the begin and
    // close calls of the same ID.
    const auto kolmio = [](MapDatabase& kartta, const QString& id) {
        kartta.setCurrentLayer("LOHKOT");
        kartta.beginPolygon(id, 7, {});
        kartta.addVertex(0, 0);
        kartta.addVertex(50, 0);
        kartta.addVertex(0, 50);
        kartta.closePolygon(id);
    };
    {
        MapDatabase kartta = MapDatabase::open(polku);
        for (int i = 0; i <= 5; ++i)
            kolmio(kartta, QString("F000000%1").arg(i));
    }
    // Leaves a gap in the middle of F0000000 to F0000005. The next drawing must take F0000006 and
    // not fill the gap.
    ASSERT_TRUE(basKartta::PoistaKohde(polku, "F0000003"));
    for (int i = 0; i < 3; ++i)
        ohjain.point(i, i * i);
    ohjain.cancel();
    EXPECT_EQ(kuvio(), "F0000006");

    // F9999998 is the last key given; after it none is left.
    {
        MapDatabase kartta = MapDatabase::open(polku);
        kolmio(kartta, "F9999997");
    }
    for (int i = 0; i < 3; ++i)
        ohjain.point(i, i * i);
    ohjain.cancel();
    EXPECT_EQ(kuvio(), "F9999998");
    // Deleting the polygon with the last key does not free that key, so the next drawing fails
    // with a message instead of storing.
    ASSERT_TRUE(basKartta::PoistaKohde(polku, "F9999998"));
    for (int i = 0; i < 3; ++i)
        ohjain.point(i, i * i);
    ohjain.cancel();
    loki.clear();
    EXPECT_EQ(kuvio(), QString());
    ASSERT_EQ(esitys.messages.size(), 1);
    EXPECT_TRUE(esitys.messages.at(0).text.contains("Kartta")) << esitys.messages.at(0).text.toStdString();
    // Six triangles less F0000003, then F0000006 and F9999997, make seven. F9999998 was added and
    // removed again.
    EXPECT_EQ(kohteet(polku).size(), 7);
    EXPECT_FALSE(tyotiedostoja());
}

TEST_F(KuvionpiirtoTest, OddOutlinesAreStoredAsDrawn)
{
    // Three clicks on one spot: no area, which the user may still accept.
    for (int i = 0; i < 3; ++i)
        ohjain.point(5, 5);
    ohjain.cancel();
    EXPECT_EQ(kuvio(), "F0000000");
    EXPECT_TRUE(loki.contains("hyvaksy 0 0 0 'Piirretty kuvio ' 1"));
    // A bow tie crossing itself, and 500 corners round a circle.
    for (auto [x, y] : {std::pair{0.0, 0.0}, {100.0, 100.0}, {100.0, 0.0}, {0.0, 100.0}})
        ohjain.point(x, y);
    // In the bow tie the two halves run in opposite directions and cancel out in a signed sum, so
    // the check is on the key and not on an area.
    ohjain.cancel();
    EXPECT_EQ(kuvio(), "F0000001");
    for (int i = 0; i < 500; ++i)
        ohjain.point(100 * std::cos(i * 2 * M_PI / 500), 100 * std::sin(i * 2 * M_PI / 500));
    ohjain.cancel();
    EXPECT_EQ(kuvio(), "F0000002");
    EXPECT_EQ(kohteet(polku, "P").size(), 3 + 4 + 500);
    // The second word of the log entry is the area. A regular 500-gon of radius 100 has 250 * 100²
    // * sin(2π / 500), about 31 415.1 m2, slightly less than the circle's 31 415.9.
    EXPECT_NEAR(loki.filter("hyvaksy").last().section(' ', 1, 1).toDouble(), 31415, 1);
}

TEST_F(KuvionpiirtoTest, AWorkingFolderThatCannotBeWrittenStopsTheTool)
{
    // A folder under the name of a work file keeps the tool from creating that file. The queued
    // click stays unused, as the empty prompt list shows: the check comes before pointing.
    QDir().mkpath(QDir(basKartta::TyokarttojenKansio()).filePath("temp_B.dbf"));
    ohjain.point(0, 0);
    EXPECT_EQ(kuvio(), QString());
    EXPECT_TRUE(keskeytetty);
    EXPECT_EQ(esitys.texts(), QStringList{basKartta::PiirtamistaEiVoida});
    EXPECT_TRUE(ohjain.prompts.isEmpty());
    // Removed before the second run, so the failure there comes from the unknown layer alone.
    QDir(QDir(basKartta::TyokarttojenKansio()).filePath("temp_B.dbf")).removeRecursively();
    // A map that does not open with the layer is the same.
    EXPECT_EQ(kuvio("EI_OLE"), QString());
    EXPECT_EQ(esitys.texts().size(), 2);
    EXPECT_FALSE(tyotiedostoja());
}

// Four points give three segments, each with a head record of its own under one shared ID. A
// single point followed by a cancel returns an empty key without the flag, and only a cancel
// before the first point sets it.
TEST_F(KuvionpiirtoTest, ALineIsOneEntityOfSegmentsAndOneEndedAtOnceStoresNothing)
{
    for (int i = 0; i < 4; ++i)
        ohjain.point(i * 10, 0);
    ohjain.cancel();
    const QString id = basKartta::PiirraViiva(polku, "VIIVAT", ohjain, keskeytetty, naytto);
    ASSERT_FALSE(id.isEmpty());
    EXPECT_FALSE(keskeytetty);
    EXPECT_EQ(kohteet(polku), QStringList(3, id + " LINE"));
    EXPECT_EQ(
        ohjain.prompts,
        (QStringList{Aloitus, "Seuraava piste. Vasen=osoita, oikea=lopeta", "Lopetuspiste. Vasen=osoita, oikea=lopeta",
                     "Lopetuspiste. Vasen=osoita, oikea=lopeta", "Lopetuspiste. Vasen=osoita, oikea=lopeta"}));
    EXPECT_EQ(loki.last(), "opaste ");

    ohjain.point(0, 0);
    ohjain.cancel();
    EXPECT_EQ(basKartta::PiirraViiva(polku, "VIIVAT", ohjain, keskeytetty, naytto), QString());
    EXPECT_FALSE(keskeytetty);
    ohjain.cancel();
    EXPECT_EQ(basKartta::PiirraViiva(polku, "VIIVAT", ohjain, keskeytetty, naytto), QString());
    EXPECT_TRUE(keskeytetty);
    EXPECT_EQ(kohteet(polku).size(), 3);
}

TEST(KuviontayttoTest, TheFillFollowsTheLayer)
{
    // The default fill is passed as a function. Of the fills checked here, the parcel layer takes
    // its 3, while the line layer has a fixed 7 and the temporary layer pairs its fill with a
    // pattern.
    const auto oletus = [] { return 3; };
    EXPECT_EQ(basKartta::KuvionTaytto("LOHKOT", oletus).taytto, 3);
    EXPECT_EQ(basKartta::KuvionTaytto("ESTEET", oletus).vari, 1);
    const basKartta::Kuviotaytto tilapainen = basKartta::KuvionTaytto("TEMP_POLYG", oletus);
    EXPECT_EQ(tilapainen.taytto, -1);
    EXPECT_EQ(tilapainen.kuvio, "0102040810204080");
    EXPECT_EQ(tilapainen.vari, 6);
    EXPECT_EQ(basKartta::KuvionTaytto("VIIVAT", oletus).taytto, 7);
    EXPECT_TRUE(basKartta::KuvionTaytto("VIIVAT", oletus).kuvio.isEmpty());
}

} // namespace
