/*
 * Runs the path and distance measurements against a temporary map database, with the user's clicks
 * queued beforehand in a recording map control. Each call takes its clicks from that queue, draws
 * lines and end circles into the database, and reports through the readout and guidance callbacks.
 * The tests then read the database back as text and compare it with the prompts, the texts and the
 * returned length. Clicks must be queued before the call, since it runs to its end before
 * returning.
 */
#include "maps/Mittaukset.h"
#include "maps/Karttatietokanta.h"
#include "maps/Kuviomitat.h"
#include "platform/mapcad/MapFormat.h"
#include "support/RecordingMapControl.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

namespace {

using maps::Matkalukema;
using platform::mapcad::leadingNumber;
using platform::mapcad::MapDatabase;
using testing_support::RecordingMapControl;
using testing_support::RecordingPresenter;
using testing_support::TestFolder;

// The entity records of the database in record order, as "LINE x1,y1>x2,y2" and
// "CIRCLE x,y r".
QStringList piirrokset(const QString& polku)
{
    QStringList rivit;
    MapDatabase kartta = MapDatabase::open(polku);
    // Reads from whichever record the cursor stands on at the moment of the call, so it is usable
    // only inside the loop below.
    const auto n = [&](const char* kentta) { return QString::number(leadingNumber(kartta.getField(kentta))); };
    // Stepping on happens in the loop header, so records skipped with `continue` still advance the
    // cursor. An empty database ends the loop at once and gives an empty list.
    for (bool lisaa = kartta.moveFirst(); lisaa; lisaa = kartta.skip()) {
        if (kartta.getField("SECTION").trimmed() != "E")
            continue;
        const QString laji = kartta.getField("DESCR").trimmed();
        if (laji == "LINE")
            rivit << "LINE " + n("VX1") + "," + n("VY1") + ">" + n("VX2") + "," + n("VY2");
        else
            rivit << laji + " " + n("VX1") + "," + n("VY1") + " " + n("RAD");
    }
    return rivit;
}

TEST(Matkalukema, ShowsTheFinishedSegmentsAndTheWayToThePointerWhileOnWithALabel)
{
    // The first move comes before `aloita` and writes nothing. After the finished segment of 30,
    // the pointer at (30,40) is 40 further on and at (70,0) also 40, so both readings are 70 while
    // the sum stays at 30. `lopeta` writes the empty text, and the move after it is ignored.
    QStringList nimio;
    Matkalukema lukema;
    lukema.MouseMoved(10, 0);
    lukema.aloita([&](const QString& t) { nimio << t; }, 0, 0);
    EXPECT_DOUBLE_EQ(lukema.jatka(30, 0), 30);
    lukema.MouseMoved(30, 40);
    lukema.MouseMoved(70, 0);
    EXPECT_TRUE(lukema.paalla());
    EXPECT_DOUBLE_EQ(lukema.summa(), 30);
    lukema.lopeta();
    lukema.MouseMoved(100, 0);
    EXPECT_EQ(nimio, (QStringList{"Matka: 70,0 m", "Matka: 70,0 m", ""}));

    // Without a label the readout writes nowhere.
    Matkalukema ilman;
    ilman.aloita({}, 0, 0);
    ilman.MouseMoved(5, 5);
    ilman.lopeta();
    EXPECT_FALSE(ilman.paalla());
}

// The temporary figures made anew, a recording canvas, the window's readout and guidance.
class Mittaukset : public ::testing::Test {
protected:
    // The member initializers have already run here, so `temp` has its path. A failed expectation
    // in a constructor is recorded but does not stop the test body.
    Mittaukset() { EXPECT_TRUE(basKartta::LuoTilapainenKartta(temp)); }

    // The result points at the fixture's own readout and its callbacks append to the fixture's
    // lists, so it must not outlive the fixture.
    basKartta::Mittausnaytto naytto()
    {
        return {&lukema, [this](const QString& t) { lukemat << t; }, [this](const QString& t) { opasteet << t; }};
    }

    TestFolder kansio;
    // Built from `kansio`, which therefore has to be declared before it.
    QString temp = kansio.path("temp1");
    RecordingPresenter esitys;
    RecordingMapControl ohjain;
    Matkalukema lukema;
    QStringList lukemat;
    QStringList opasteet;
};

TEST_F(Mittaukset, APathOfTwoClicksAndARightClickIsOneLineOfThreePointsWithACircleAtEachEnd)
{
    // The ending right click carries a position and becomes the third point, so the length is 30 +
    // 40 = 70. Each segment is stored from its new point back to the previous one, which is why
    // the first line reads 30,0>0,0.
    ohjain.point(0, 0);
    ohjain.point(30, 0);
    ohjain.cancel(30, 40);
    const QString viiva = basKartta::MittaaMatka(temp, "TEMP_LINES", ohjain, naytto(), 2);
    ASSERT_FALSE(viiva.isEmpty());
    EXPECT_EQ(piirrokset(temp), (QStringList{"CIRCLE 0,0 2", "LINE 30,0>0,0", "LINE 30,40>30,0", "CIRCLE 30,40 2"}));
    double pituus = 0;
    ASSERT_TRUE(basKartta::HaeViivanPituus(temp, viiva, pituus));
    EXPECT_DOUBLE_EQ(pituus, 70);
    // The right button's meaning changes in the third prompt: once a segment exists it ends the
    // path instead of cancelling it.
    EXPECT_EQ(ohjain.prompts,
              (QStringList{"1. piste. Vasen=osoita, oikea=peruuta", "Vasen=seuraava piste, oikea=peruuta",
                           "Vasen=seuraava piste, oikea=lopeta"}));
    EXPECT_EQ(ohjain.rubberBases, (QList<QPointF>{{0, 0}, {30, 0}}));
    EXPECT_EQ(opasteet, (QStringList{"Mittaa matka. Osoita  reitin taitepisteet vasemmalla näppäimellä.", ""}));
    // The readout ran from the first point and is off with its label emptied.
    EXPECT_FALSE(lukema.paalla());
    EXPECT_EQ(lukemat, QStringList{""});
    EXPECT_TRUE(esitys.messages.isEmpty());
}

TEST_F(Mittaukset, EscAfterASegmentEndsThePathWithoutAPointOfItsOwn)
{
    // Esc brings no position, unlike the right click above. The path stays at its single segment,
    // and no circle is drawn at its far end.
    ohjain.point(0, 0);
    ohjain.point(30, 0);
    ohjain.escape();
    EXPECT_FALSE(basKartta::MittaaMatka(temp, "TEMP_LINES", ohjain, naytto(), 2).isEmpty());
    EXPECT_EQ(piirrokset(temp), (QStringList{"CIRCLE 0,0 2", "LINE 30,0>0,0"}));
}

TEST_F(Mittaukset, ARightClickAtTheFirstPointGivesNoResultAndNoFigure)
{
    ohjain.cancel(10, 10);
    EXPECT_TRUE(basKartta::MittaaMatka(temp, "TEMP_LINES", ohjain, naytto(), 2).isEmpty());
    ohjain.cancel(10, 10);
    // A value no measurement can give, which shows that a cancelled call leaves the caller's
    // length untouched.
    double pituus = -1;
    EXPECT_TRUE(basKartta::MittaaEtaisyys(ohjain, naytto(), pituus, true, temp, "TEMP_LINES", 2).isEmpty());
    EXPECT_EQ(pituus, -1);
    EXPECT_TRUE(piirrokset(temp).isEmpty());
    // The second point cancelled is no distance either.
    ohjain.point(0, 0);
    // The position of this right click is not taken as the second point, although a path would
    // take it as its last. The first point leaves no circle behind either.
    ohjain.cancel(30, 40);
    EXPECT_TRUE(basKartta::MittaaEtaisyys(ohjain, naytto(), pituus, true, temp, "TEMP_LINES", 2).isEmpty());
    EXPECT_TRUE(piirrokset(temp).isEmpty());
    EXPECT_FALSE(lukema.paalla());
    EXPECT_TRUE(esitys.messages.isEmpty());
}

TEST_F(Mittaukset, TheDistanceIsDrawnFromTheSecondPointToTheFirstWithACircleAtEachEnd)
{
    ohjain.point(0, 0);
    ohjain.point(30, 40);
    double pituus = 0;
    const QString tunnus = basKartta::MittaaEtaisyys(ohjain, naytto(), pituus, true, temp, "TEMP_LINES", 1.5);
    EXPECT_DOUBLE_EQ(pituus, 50);
    EXPECT_EQ(piirrokset(temp), (QStringList{"CIRCLE 0,0 1.5", "LINE 30,40>0,0", "CIRCLE 30,40 1.5"}));
    MapDatabase kartta = MapDatabase::open(temp);
    // The returned identifier belongs to one of the circles, not to the line, so it can't be used
    // to look up the line's length.
    ASSERT_TRUE(kartta.seek("E" + tunnus));
    EXPECT_EQ(kartta.getField("DESCR").trimmed(), "CIRCLE");
    EXPECT_EQ(ohjain.prompts,
              (QStringList{"1. piste. Vasen=osoita, oikea=peruuta", "2. piste. Vasen=mittaa, oikea=peruuta"}));
    EXPECT_EQ(opasteet, (QStringList{"Mittaa kahden pisteen etäisyys", ""}));
    EXPECT_EQ(lukemat, QStringList{""});

    // Without drawing: the distance as text, nothing added.
    ohjain.point(0, 0);
    ohjain.point(0, 12.5);
    EXPECT_EQ(basKartta::MittaaEtaisyys(ohjain, naytto(), pituus), " 12.5");
    // The count is still that of the first measurement: two circles and a line.
    EXPECT_EQ(piirrokset(temp).size(), 3);
}

TEST_F(Mittaukset, ADatabaseThatDoesNotOpenStopsAPathWithTheNoticeAndADistanceQuietly)
{
    // The folder is never created, so no database can be opened there.
    const QString puuttuu = kansio.path("puuttuu/temp1");
    ohjain.point(0, 0);
    EXPECT_TRUE(basKartta::MittaaMatka(puuttuu, "TEMP_LINES", ohjain, naytto(), 2).isEmpty());
    EXPECT_EQ(esitys.texts(), QStringList{"Piirtämista ei voida suorittaa."});
    // A path opens its database before it asks for the first point, so the user is not prompted in
    // vain.
    EXPECT_TRUE(ohjain.prompts.isEmpty());
    esitys.messages.clear();
    double pituus = 0;
    ohjain.point(0, 0);
    ohjain.point(3, 4);
    EXPECT_TRUE(basKartta::MittaaEtaisyys(ohjain, naytto(), pituus, true, puuttuu, "TEMP_LINES", 2).isEmpty());
    EXPECT_TRUE(esitys.messages.isEmpty());
}

} // namespace
