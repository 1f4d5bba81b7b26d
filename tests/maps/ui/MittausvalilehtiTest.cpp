/*
 * Drives the measuring tab of a real map window with simulated mouse input and checks its
 * readouts, result windows, stored figures and printed file. A measuring command runs to its end
 * inside the click or trigger that starts it, so the clicks on the map and the handling of the
 * result window are queued first and the command is started last. The kept figures go to a map
 * file of their own, which the test opens directly and the fixture removes afterwards.
 */
#include "maps/ui/Mittausvalilehti.h"
#include "common/ScopedEnvironment.h"
#include "maps/KartanPolut.h"
#include "maps/Karttakansiot.h"
#include "maps/Karttakohteet.h"
#include "maps/Karttatietokanta.h"
#include "maps/Otsikkotietueet.h"
#include "maps/TestiSuunnitelma.h"
#include "maps/ui/Kartanohjaimet.h"
#include "maps/ui/KunOdottaa.h"
#include "maps/ui/Valmiskartta.h"
#include "maps/ui/frmKartta.h"
#include "maps/ui/frmKarttaPrint.h"
#include "maps/ui/frmTulos.h"
#include "platform/mapcad/MapDatabase.h"
#include "platform/mapcad/MapFormat.h"
#include "platform/mapcad/ui/MapCanvas.h"
#include "support/PdfText.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using platform::mapcad::MapDatabase;
using platform::mapcad::ui::MapCanvas;
using testing_support::RecordingPresenter;
using testing_support::TestFolder;

// Plays the user on the canvas: each step waits until the canvas waits for a point.
struct Osoitus {
    enum Laji { Vasen, Oikea, Liike };
    Laji laji;
    // In map coordinates. It is turned into a pixel only when its step runs, so it follows the
    // view of that moment.
    QPointF piste;
};

// Waits for the first step only, and queues the rest from inside that step, so a later click
// cannot be spent on an earlier wait. The list is held by value and shrinks by one on each round,
// while the canvas is held by reference and must outlive the steps. With an empty list, lopuksi
// runs at once, without waiting for the canvas.
void osoita(MapCanvas& kangas, QList<Osoitus> askeleet, std::function<void()> lopuksi = {})
{
    if (askeleet.isEmpty()) {
        if (lopuksi)
            lopuksi();
        return;
    }
    testing_support::kunOdottaa(kangas, [&kangas, askeleet, lopuksi]() mutable {
        const Osoitus askel = askeleet.takeFirst();
        // Rounding to a whole pixel moves the point slightly, so lengths measured from it need a
        // tolerance.
        const QPoint ruutu = kangas.viewport().mapToScreen(askel.piste).toPoint();
        if (askel.laji == Osoitus::Liike) {
            QMouseEvent liike(QEvent::MouseMove, ruutu, kangas.mapToGlobal(ruutu), Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(&kangas, &liike);
        } else {
            QTest::mouseClick(&kangas, askel.laji == Osoitus::Vasen ? Qt::LeftButton : Qt::RightButton, {}, ruutu);
        }
        osoita(kangas, askeleet, lopuksi);
    });
}

// Closes (or accepts) the result window once it shows, after looking at it.
void tuloksessa(std::function<void(frmTulos&)> kayttaja)
{
    // The window may exist while still hidden, so both conditions are needed, the null check
    // first. The callback is copied because it runs only after this function has returned.
    testing_support::whenReady(
        nullptr, [] { return frmTulos::ladattu() && frmTulos::ladattu()->isVisible(); },
        [kayttaja] { kayttaja(*frmTulos::ladattu()); }, "the result window");
}

// Reads the layer from the file of kept figures rather than from the window, so it counts what was
// really stored.
QStringList kerroksella(const QString& kerros)
{
    MapDatabase kartta = MapDatabase::open(basKartta::TilapaisetKuviot());
    return kartta.layerEntityIds({basKartta::HaeKerroksenAvain(kartta, kerros)});
}

// A map window over a ready map, 500 m by 250 m, its whole map in view, on the tab "Mittaus".
class MittausvalilehtiTest : public ::testing::Test {
protected:
    // The members are ready before this body runs, so HOME already points into the test folder
    // when the maps folder is forgotten and the map is made and opened.
    MittausvalilehtiTest()
    {
        basKartta::UnohdaKarttojenKansio();
        paa.setCentralWidget(alue);
        paa.resize(1000, 700);
        paa.show();
        const QString tila = kansio.path("koti") + "/a_kartat/maki";
        QDir().mkpath(tila);
        polku = testing_support::luoValmisKartta(tila, {400, 200});
        ikkuna = new frmKartta(*alue, suunnitelma);
        ikkuna->AvaaMaarattyKartta(polku);
        EXPECT_TRUE(ikkuna->malli().mbOnkoMittakaavaAnnettu()) << esitys.texts().join("\n").toStdString();
        // The clicks are given as map points, which have to fall inside the visible canvas.
        ikkuna->ocxKartta().showWholeMap();
        ikkuna->ValitseValilehti("Mittaus");
        // Messages from opening the map are dropped, so the test can compare the whole list with
        // what its own steps caused.
        esitys.messages.clear();
    }
    ~MittausvalilehtiTest() override
    {
        // The hook is static and would otherwise stay set for the next test.
        frmKarttaPrint::Ajo = nullptr;
        if (frmTulos* t = frmTulos::ladattu())
            t->hide();
        if (ikkuna)
            ikkuna->aliIkkuna()->close();
        // No event loop runs here to carry out deferred deletions, so they are flushed by hand
        // while the plan and the main window still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The test may already have deleted these files through the tab; QFile::remove then just
        // returns false.
        QFile::remove(platform::mapcad::dataFile(basKartta::TilapaisetKuviot()));
        QFile::remove(platform::mapcad::companionFile(basKartta::TilapaisetKuviot()));
        basKartta::UnohdaKarttojenKansio();
    }

    // Declared first because the members below take their paths from it. Destruction runs in
    // reverse, so the folder also goes last.
    TestFolder kansio;
    common_tests::ScopedEnvironment koti{"HOME", QFile::encodeName(kansio.path("koti"))};
    RecordingPresenter esitys;
    testing_support::TestiSuunnitelma suunnitelma{kansio.path("suunnitelma.s10")};
    QMainWindow paa;
    // Owned by the main window once it is set as the central widget.
    QMdiArea* alue = new QMdiArea;
    QString polku;
    QPointer<frmKartta> ikkuna;
};

TEST_F(MittausvalilehtiTest, ATriangleAPathAndADistanceAreMeasuredKeptShownDeletedAndTheMapPrinted)
{
    Kartanohjaimet& o = ikkuna->ohjaimet();
    MapCanvas& kangas = ikkuna->ocxKartta();
    for (QPushButton* b : o.cmdArvioi)
        EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(o.lblMitta[0]->isVisible());
    o.chkTallennaTilapaiset->setChecked(true);
    o.chkEsitaMitat->setChecked(true);

    // The triangle: its running area in lblMitta(0), accepted in the result window.
    const auto vasen = [](double x, double y) { return Osoitus{Osoitus::Vasen, {x, y}}; };
    const auto oikea = [](double x, double y) { return Osoitus{Osoitus::Oikea, {x, y}}; };
    // The two legs are 100 m each, so the area is 100 * 100 / 2 = 5000 m², shown as 0,50 ha. The
    // right click only ends the figure: if its point (0, 0) became a corner, the area would be
    // 1,00 ha.
    osoita(kangas, {vasen(100, 50), vasen(200, 50), vasen(100, 150), oikea(0, 0)});
    // Shows that the callback really ran; without it, the checks inside could be skipped
    // unnoticed.
    bool hyvaksytty = false;
    tuloksessa([&](frmTulos& t) {
        EXPECT_EQ(o.lblMitta[0]->text(), "Ala: 0,50 ha");
        EXPECT_TRUE(o.lblMitta[0]->isVisible());
        EXPECT_TRUE(o.lblMitta[1]->text().startsWith("Kehä: "));
        // The command is still running while its result window is open, so the button is off here
        // and on again after the click returns.
        EXPECT_FALSE(o.cmdLopeta->isEnabled());
        EXPECT_TRUE(o.chkTilapaisetPaalla->isEnabled());
        hyvaksytty = true;
        t.cmdHyvaksy->click();
    });
    o.cmdArvioi[0]->click();
    EXPECT_TRUE(hyvaksytty);
    EXPECT_FALSE(o.lblMitta[0]->isVisible());
    EXPECT_TRUE(o.cmdLopeta->isEnabled());
    EXPECT_EQ(kerroksella("TEMP_POLYG").size(), 1);

    // A path of three points from the pop-up menu, the readout running as the pointer moves.
    QString lukema;
    osoita(kangas, {vasen(300, 50), vasen(330, 50), {Osoitus::Liike, {330, 90}}, oikea(330, 90)});
    testing_support::whenReady(
        &kangas, [&] { return kangas.prompt() == "Vasen=seuraava piste, oikea=lopeta" && o.lblMitta[0]->text() != ""; },
        [&] { lukema = o.lblMitta[0]->text(); }, "the readout of the path");
    tuloksessa([](frmTulos& t) {
        EXPECT_EQ(t.windowTitle(), "Matkan pituus");
        t.cmdSulje->click();
    });
    QAction* matka = ikkuna->ponnahdusvalikot()[3]->findChild<QAction*>("mnuMittaa(1)");
    ASSERT_NE(matka, nullptr);
    ASSERT_TRUE(matka->isEnabled());
    matka->trigger();
    // 30 m done and 40 m on to the pointer, to the canvas's pixel.
    ASSERT_TRUE(lukema.startsWith("Matka: ") && lukema.endsWith(" m")) << lukema.toStdString();
    EXPECT_NEAR(lukema.mid(7).chopped(2).replace(',', '.').toDouble(), 70, 2) << lukema.toStdString();
    EXPECT_TRUE(o.lblMitta[0]->text().isEmpty());

    // The distance.
    osoita(kangas, {vasen(300, 200), vasen(400, 200)});
    tuloksessa([](frmTulos& t) {
        EXPECT_EQ(t.windowTitle(), "Pisteiden etäisyys");
        t.cmdSulje->click();
    });
    o.cmdArvioi[2]->click();
    // The path is stored as one line and so is the distance, which makes 2 + 4 circles = 6. Drawn,
    // the path splits into two segments, so with the triangle the picture below has 8 items, not
    // 7.
    EXPECT_EQ(kerroksella("TEMP_LINES").size(), 6) << "a path and a distance, each with two circles";
    EXPECT_TRUE(esitys.messages.isEmpty()) << esitys.texts().join("\n").toStdString();

    // Kept figures shown over the map, then deleted with the map drawn alone.
    ikkuna->malli().PaivitaKerrokset();
    // Storing figures does not show them: slot 2 stays empty until the box is ticked.
    EXPECT_EQ(kangas.mapSlots().picture(2), nullptr);
    o.chkTilapaisetPaalla->click();
    ASSERT_NE(kangas.mapSlots().picture(2), nullptr);
    // The triangle; the path's two circles and two segments; the distance's three.
    EXPECT_EQ(kangas.mapSlots().picture(2)->items().size(), 8u);
    o.cmdPoistaTilapaiset->click();
    EXPECT_EQ(kangas.mapSlots().picture(2), nullptr);
    EXPECT_FALSE(QFileInfo::exists(platform::mapcad::dataFile(basKartta::TilapaisetKuviot())));
    EXPECT_FALSE(QFileInfo::exists(platform::mapcad::companionFile(basKartta::TilapaisetKuviot())));

    // Printed through the canvas's printer that makes files.
    const QString pdf = kansio.path("kartta.pdf");
    kangas.setPrintFile(pdf);
    // Set before the button is clicked, because the print dialog is handled within that click.
    frmKarttaPrint::Ajo = [](frmKarttaPrint& d) { d.cmdTulosta->click(); };
    o.cmdTulosta->click();
    EXPECT_TRUE(QFileInfo::exists(pdf));
    // Compares the whole list, so this must be the only message of the entire test.
    EXPECT_EQ(esitys.texts(), QStringList{"Tarkista että kirjoitin on kytketty."});
}

} // namespace
