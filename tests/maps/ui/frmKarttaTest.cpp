/*
 * Drives the map window as a user would, from the plan window's map button through its tabs,
 * dialogs, menus and canvas clicks, then checks what the window shows and what the map files and
 * the plan hold. A click that opens a dialog or starts a tool comes back only when that is over,
 * so each test first installs its dialog player, queues its answers in `boxes` and registers its
 * canvas clicks, and clicks last. The fixture's helpers make maps with or without a scale; a map's
 * path is kept without its ending, which is added for links and file checks.
 */
#include "maps/ui/frmKartta.h"
#include "calculators/ui/frmLaskin.h"
#include "common/NumberRules.h"
#include "common/ScopedEnvironment.h"
#include "common/ui/Ohje.h"
#include "common/ui/Tiedostodialogi.h"
#include "maps/Karttakansiot.h"
#include "maps/Karttakohteet.h"
#include "maps/Karttatietokanta.h"
#include "maps/Kerrosmuotoilut.h"
#include "maps/Kuviomitat.h"
#include "maps/Otsikkotietueet.h"
#include "maps/basJaaKuvio.h"
#include "maps/ui/Kartanohjaimet.h"
#include "maps/ui/KunOdottaa.h"
#include "maps/ui/frmMuutos.h"
#include "maps/ui/frmTulos.h"
#include "maps/ui/frmUusiKartta.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tila.h"
#include "plans/ui/frmLannoitus.h"
#include "platform/help/ui/HelpWindow.h"
#include "platform/mapcad/MapDatabase.h"
#include "platform/mapcad/MapSlots.h"
#include "platform/mapcad/ui/MapCanvas.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

using common::Answer;
using platform::mapcad::ui::MapCanvas;
using testing_support::kunOdottaa;

// A whole bitmap, as the canvas reads it.
QString bittikartta(const QString& polku)
{
    // QImage::save makes no folders, so the folder is made first; without it the save fails
    // wherever the caller names a new one, such as "levy".
    QDir().mkpath(QFileInfo(polku).absolutePath());
    // 40 by 20 pixels has the proportions of the 500 m by 250 m given in valmisKartta: 12.5 m to a
    // pixel both ways.
    QImage kuva(40, 20, QImage::Format_RGB32);
    kuva.fill(Qt::white);
    EXPECT_TRUE(kuva.save(polku, "BMP"));
    return polku;
}

// A main window with its work area, over a plan opened in the plan window; the
// maps root lies in a home of its own.
class frmKarttaTest : public testing_support::PlanFixture {
protected:
    frmKarttaTest()
    {
        // The member `home` is set up before this body runs, so HOME already names the test's own
        // folder when the maps folder is forgotten here. The destructor forgets it again while
        // HOME is still that folder, since members are destroyed after the destructor's body.
        basKartta::UnohdaKarttojenKansio();
        paa.setCentralWidget(alue);
        paa.resize(1000, 700);
        paa.show();
        EXPECT_TRUE(basTIEDOSTOT::TallennaTilatiedot(plan, "Mäkelä", "123", 1, 2, "2026"));
        // The parcel's key in the plan: the tests tie figures of a map to it through
        // mcolKarttojenLiitokset.
        avain = lisaaLohko("Pelto", "1", "1", 2);
        suunnitelma = new frmLannoitus(*alue);
        EXPECT_TRUE(suunnitelma->VanhaLannoituslomake(plan)) << boxes.texts().join("\n").toStdString();
    }
    ~frmKarttaTest() override
    {
        // The players and the runner are static and hold lambdas that refer to locals of the test
        // just ended. Left in place, they would be called with dangling references by the next
        // test that opens such a dialog.
        frmUusiKartta::Ajo = nullptr;
        frmMuutos::Ajo = nullptr;
        common::ui::setFileDialogRunner({});
        if (suunnitelma)
            suunnitelma->Unload();
        // A deleteLater takes effect only when an event loop delivers it, and none runs between
        // tests. Sending the deletions by hand destroys the closed windows while the main window
        // and its work area still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        basKartta::UnohdaKarttojenKansio();
    }

    // Looked up afresh on each call, so it gives null once the window is deleted. A window that is
    // closed but not yet deleted is still found, which is why the tests send the deferred
    // deletions before they ask again.
    frmKartta* kartta() const { return alue->findChild<frmKartta*>(); }
    QString juuri() const { return folder.path("koti") + "/a_kartat"; }

    // Links the map to the test's parcel and opens the map window from the plan
    // window; the window when it opened on that map, else none (told).
    frmKartta* avaaLiitettyKartta(const QString& polku)
    {
        // The link names the file with ".dbf" while msDBFTiedosto gives the path without it, hence
        // the two spellings here. The link is made in memory only; a test that reads links back
        // from the plan must call Tallenna itself. The figure F0000001 need not be on the map for
        // it to open.
        suunnitelma->mcolKarttojenLiitokset.LisaaLiitos(avain, polku + ".dbf", "F0000001");
        suunnitelma->cmdKartta->click();
        frmKartta* avattu = kartta();
        if (!avattu || avattu->malli().msDBFTiedosto() != polku) {
            ADD_FAILURE() << "the map window did not open on " << polku.toStdString() << ": "
                          << boxes.texts().join("\n").toStdString();
            // ADD_FAILURE records the failure but does not stop the test, and a fatal ASSERT
            // cannot be used in a function that returns a value. The caller must therefore check
            // for null before it uses the window.
            return nullptr;
        }
        return avattu;
    }

    // A map of the farm with a background and no scale.
    QString taustallinenKartta(const QString& tila, const QString& nimi)
    {
        QDir().mkpath(juuri() + "/" + tila);
        const QString polku = basKartta::LuoUusiKartta(nimi, juuri() + "/" + tila);
        const QString kuva = bittikartta(juuri() + "/" + tila + "/" + nimi.toLower() + ".bmp");
        EXPECT_TRUE(basKartta::TallennaTaustakartanNimi(polku, kuva));
        return polku;
    }

    // A map of the farm with a background and a scale.
    QString valmisKartta(const QString& tila, const QString& nimi)
    {
        const QString polku = taustallinenKartta(tila, nimi);
        // The database object lives to the end of this function, so the record is written and the
        // file let go before a window opens the same map.
        platform::mapcad::MapDatabase avattu = platform::mapcad::MapDatabase::open(polku);
        EXPECT_TRUE(basKartta::TallennaOtsikkotietue(avattu, "1", {"500", "250", {}, {}, {}, {}}));
        return polku;
    }

    // Runs the test tool: it waits for points while the repeat box is ticked.
    void ajaTyokalu(const std::function<void()>& odottaessa)
    {
        maps::KarttaMalli::Tyokalu tyokalu;
        // The widgets named here are those the tool keeps usable while it runs; cmdLopeta is not
        // among them, and the first tool test finds it disabled.
        tyokalu.pidettavat = {"lblOpaste", "picKehys", "picAlaosa", "tabToiminnot"};
        int kierroksia = 0;
        tyokalu.kierros = [&] {
            ++kierroksia;
            // Posted, not called: the callback runs when getPoint lets events through, that is,
            // while the tool is really waiting. Only the first round posts it, so a further round
            // would not repeat the checks.
            if (kierroksia == 1)
                QTimer::singleShot(0, odottaessa);
            const auto piste = kartta()->ocxKartta().getPoint("Osoita");
            return !piste || piste->keyCode != 13;
        };
        // The repeat box is played as ticked throughout, so nothing here but the stop button ends
        // the tool. The count of one round afterwards shows that the stop click wins over the
        // repeat.
        tyokalu.toista = [] { return true; };
        ASSERT_TRUE(kartta()->malli().AjaTyokalu(tyokalu));
        EXPECT_EQ(kierroksia, 1);
    }

    // `folder` belongs to the base class and is therefore ready when this member is set up. The
    // members below must stay after it, so that HOME is in place before any widget is made and is
    // restored only after they are gone.
    common_tests::ScopedEnvironment home{"HOME", QFile::encodeName(folder.path("koti"))};
    QMainWindow paa;
    // The main window owns the area once setCentralWidget has taken it, so it is not deleted here.
    QMdiArea* alue = new QMdiArea;
    QPointer<frmLannoitus> suunnitelma;
    qint32 avain = 0;
};

// One long session in which each step needs the files of the step before: the farm and map made
// first are then opened, backed up and given a neighbour, and that neighbour is deleted. A failure
// early on can therefore show up again in later checks.
TEST_F(frmKarttaTest, FromThePlanWindowAFarmAndAMapAreMadeOpenedReadBackedUpAndDeleted)
{
    // Only the empty maps root exists at the start, so the farm made below is the only one and the
    // dialogs can take row 0 of the farm list.
    QDir().mkpath(juuri());
    const QString levy = bittikartta(folder.path("levy/Kuva.bmp"));
    suunnitelma->cmdKartta->click();
    ASSERT_NE(kartta(), nullptr);
    frmKartta& k = *kartta();
    Kartanohjaimet& o = k.ohjaimet();
    EXPECT_FALSE(suunnitelma->aliIkkuna()->isVisible());
    EXPECT_TRUE(k.malli().msDBFTiedosto().isEmpty());

    // The farm "Mäki" and the map "Pelto" on a bitmap from a disk folder.
    common::ui::setFileDialogRunner([&](QFileDialog& dialogi) {
        dialogi.selectFile(levy);
        return int(QDialog::Accepted);
    });
    frmUusiKartta::Ajo = [](frmUusiKartta& d) {
        d.txtNimi->setText("Mäki");
        d.cmdLuoUusi[0]->click();
        d.txtNimi->setText("Pelto");
        d.optTaustakartta[2]->setChecked(true);
        d.cmdLuoUusi[1]->click();
    };
    // Answers are taken in the order they are queued, one for each question, so a question added,
    // dropped or moved in the dialog shifts all that follow.
    boxes.answer(Answer::Yes); // a new farm folder
    boxes.answer(Answer::No);  // not from a diskette
    boxes.answer(Answer::Yes); // the new map
    o.cmdUusiKartta[1]->click();
    // The spelling differs from name to name: the farm "Mäki" becomes the folder "mäki", the map
    // keeps "Pelto", and Kuva.bmp is copied under the map's name in lower case. The dialog's
    // labels show both names in upper case, so they cannot be used as paths.
    ASSERT_TRUE(QFile::exists(juuri() + "/mäki/Pelto.dbf")) << boxes.texts().join("\n").toStdString();
    EXPECT_TRUE(QFile::exists(juuri() + "/mäki/pelto.bmp"));

    // "Avaa..." chooses it: the one farm and its one map are selected already.
    frmUusiKartta::Ajo = [](frmUusiKartta& d) {
        EXPECT_EQ(d.lblTila->text(), "Tila: MÄKI");
        EXPECT_EQ(d.lblKartta->text(), "Kartta: PELTO");
        d.cmdAvaa->click();
    };
    o.cmdVaihdaKartta->click();
    const QString pelto = juuri() + "/mäki/Pelto";
    EXPECT_EQ(k.malli().msDBFTiedosto(), pelto);
    EXPECT_EQ(k.malli().msTaustakartta(), juuri() + "/mäki/pelto.bmp");

    // The recorded messages are cleared before each step whose texts are compared whole, or the
    // boxes of earlier steps would be counted too.
    boxes.messages.clear();
    o.cmdNykyinenKartta->click();
    // Paths as they are spelled: upper-cased they would name no file here.
    EXPECT_EQ(boxes.texts(), QStringList{"Kartta: " + juuri() + "/mäki/Pelto.dbf\nTaustakartta: " + juuri() +
                                         "/mäki/pelto.bmp\nMittakaavaa ei ole asetettu."});

    // Zoom and pan.
    MapCanvas& canvas = k.ocxKartta();
    const QRectF ennen = canvas.viewExtents();
    canvas.setZoom(200);
    canvas.centreOn(10, 10);
    EXPECT_NE(canvas.viewExtents(), ennen);

    // The parcels' box: the map is not scaled yet, so the click is refused and kept.
    boxes.messages.clear();
    EXPECT_TRUE(o.chkNaytaKerrokset[0]->isChecked());
    o.chkNaytaKerrokset[0]->click();
    EXPECT_FALSE(o.chkNaytaKerrokset[0]->isChecked());
    EXPECT_FALSE(k.malli().nakyvyys().kerrokset[0]);
    EXPECT_EQ(boxes.texts(), QStringList{"Kartan mittakaavaa ei ole annettu. Anna mittakaava välilehdeltä \"Kartta\""});

    // A backup into a disk folder.
    const QString kopio = folder.path("levy/PELTO.dbf");
    common::ui::setFileDialogRunner([&](QFileDialog& dialogi) {
        dialogi.selectFile(kopio);
        return int(QDialog::Accepted);
    });
    frmUusiKartta::Ajo = [](frmUusiKartta& d) {
        d.lstTilat->setCurrentRow(0);
        d.cmdKopioi->click();
        d.cmdPeruuta->click();
    };
    boxes.messages.clear();
    o.cmdUusiKartta[1]->click();
    EXPECT_TRUE(QFile::exists(kopio));
    // The file dialog was given the .dbf name only; the index must come along beside it under the
    // same name.
    EXPECT_TRUE(QFile::exists(folder.path("levy/PELTO.ndx")));

    // A second map of the farm, linked to the parcel, is deleted with its link.
    const QString toinen = valmisKartta("mäki", "TOINEN");
    suunnitelma->mcolKarttojenLiitokset.LisaaLiitos(avain, toinen + ".dbf", "F0000001");
    // Saved to the plan as well, so the link of the map to be deleted exists both in memory and in
    // the file.
    ASSERT_TRUE(suunnitelma->mcolKarttojenLiitokset.Tallenna(plan));
    frmUusiKartta::Ajo = [](frmUusiKartta& d) {
        d.lstTilat->setCurrentRow(0);
        // The farm has two maps by now, so the row is found by name and does not depend on the
        // order of the list.
        d.lstKartat->setCurrentRow(d.malli().kartat().indexOf("TOINEN"));
        d.cmdPoista[1]->click();
        d.cmdPeruuta->click();
    };
    boxes.messages.clear();
    boxes.answer(Answer::Yes); // delete the map
    boxes.answer(Answer::Yes); // into the trash
    o.cmdUusiKartta[1]->click();
    EXPECT_FALSE(QFile::exists(toinen + ".dbf")) << boxes.texts().join("\n").toStdString();
    EXPECT_TRUE(suunnitelma->mcolKarttojenLiitokset.mcolKarttojenLiitokset().isEmpty());

    // "Sulje" brings the plan window back.
    o.cmdLopeta->click();
    // The closed window is only marked for deletion; without this line kartta() would still find
    // it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(kartta(), nullptr);
    EXPECT_TRUE(suunnitelma->aliIkkuna()->isVisible());
}

TEST_F(frmKarttaTest, WhileTheToolWaitsTheWindowKeepsItsTabAndRefusesMenusAndEveryClose)
{
    const QString pelto = valmisKartta("maki", "PELTO");
    frmKartta* avattu = avaaLiitettyKartta(pelto);
    ASSERT_NE(avattu, nullptr);
    frmKartta& k = *avattu;
    QTabWidget* tab = k.ohjaimet().tabToiminnot;
    // The tab is chosen before the tool starts, because the tool holds the window to the tab it
    // began on: the attempt to go to 0 below has to end back at 2.
    tab->setCurrentIndex(2);
    boxes.messages.clear();

    ajaTyokalu([&] {
        EXPECT_TRUE(k.cmdPiirrosSeis()->isVisible());
        EXPECT_FALSE(k.ohjaimet().cmdLopeta->isEnabled());
        EXPECT_TRUE(tab->isEnabled());
        tab->setCurrentIndex(0);
        EXPECT_EQ(tab->currentIndex(), 2);
        // While the tool runs, the right button belongs to the drawing, so the model names no menu
        // to open. The same button opens the menu of tab 2 once the tool is over.
        EXPECT_EQ(k.malli().MouseButton(2), std::nullopt);
        EXPECT_FALSE(k.aliIkkuna()->close());
        // The main window closes every window of its work area first.
        alue->closeAllSubWindows();
        EXPECT_EQ(alue->subWindowList().size(), 2);
        EXPECT_FALSE(suunnitelma->close());
        k.cmdPiirrosSeis()->click();
    });
    const QString viesti = "Karttaikkunaa ei voida sulkea. Kartan toiminto on kesken.";
    // Four refusals: one for closing the map window, one for each of the two windows in the work
    // area when all are closed, and one for closing the plan window, 1 + 2 + 1.
    EXPECT_EQ(boxes.texts(), (QStringList{viesti, viesti, viesti, viesti}));
    EXPECT_FALSE(k.cmdPiirrosSeis()->isVisible());
    EXPECT_TRUE(k.ohjaimet().cmdLopeta->isEnabled());
    // Measuring, locked by the tool, is usable again.
    EXPECT_TRUE(k.ohjaimet().cmdArvioi[0]->isEnabled());
    EXPECT_EQ(k.ohjaimet().cmdArvioi[0]->toolTip(), "Mittaa pinta-ala ja kuvion kehä");
    EXPECT_TRUE(k.ohjaimet().cmdLiitaLohkoihin->isEnabled());
    EXPECT_TRUE(k.ohjaimet().cmdTulosta->isEnabled());
    EXPECT_TRUE(k.ohjaimet().cmdAsetaMitat->isEnabled());
    EXPECT_TRUE(suunnitelma);
    EXPECT_NE(kartta(), nullptr);

    // The right button now shows the tab's menu.
    QTest::mouseClick(&k.ocxKartta(), Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_TRUE(k.ponnahdusvalikot()[2]->isVisible());
    k.ponnahdusvalikot()[2]->hide();
}

// A map whose stored background is a bitmap with its pixels said to start
// inside its own headers shows without the background, each time it is shown,
// and neither the map nor the bitmap changes.
TEST_F(frmKarttaTest, AMapWhoseBackgroundPixelsStartInItsHeadersShowsWithoutIt)
{
    const QString pelto = valmisKartta("maki", "PELTO");
    // A bitmap of one pixel with sizes that add up: 14 bytes of file header, 40 of info header, 8
    // for two palette colours and 4 for the one padded row make 66. The only wrong field is the
    // start of the pixels at offset 10, which says 1 where anything under 54 falls inside the
    // headers. The fields are little-endian on every machine, hence the conversions.
    QByteArray vaurioitunut(66, '\0');
    vaurioitunut[0] = 'B';
    vaurioitunut[1] = 'M';
    qToLittleEndian<quint32>(66, vaurioitunut.data() + 2);
    qToLittleEndian<quint32>(1, vaurioitunut.data() + 10);
    qToLittleEndian<quint32>(40, vaurioitunut.data() + 14);
    qToLittleEndian<qint32>(1, vaurioitunut.data() + 18);
    qToLittleEndian<qint32>(1, vaurioitunut.data() + 22);
    qToLittleEndian<quint16>(1, vaurioitunut.data() + 26);
    qToLittleEndian<quint16>(1, vaurioitunut.data() + 28);
    const auto sisalto = [](const QString& polku) {
        QFile f(polku);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The file is overwritten under the name already stored in the map's record, so the map still
    // finds its background and the refusal comes from the content.
    const QString kuva = juuri() + "/maki/pelto.bmp";
    {
        QFile f(kuva);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(vaurioitunut);
    }
    // Read before the first opening, so that any write to the map made by showing it shows up in
    // the comparison at the end.
    const QByteArray tietueet = sisalto(pelto + ".dbf");
    suunnitelma->mcolKarttojenLiitokset.LisaaLiitos(avain, pelto + ".dbf", "F0000001");
    for (int kerta = 0; kerta < 2; ++kerta) {
        SCOPED_TRACE(kerta);
        suunnitelma->cmdKartta->click();
        ASSERT_NE(kartta(), nullptr);
        EXPECT_EQ(kartta()->malli().msDBFTiedosto(), pelto) << boxes.texts().join("\n").toStdString();
        EXPECT_TRUE(kartta()->ocxKartta().background().isNull());
        ASSERT_TRUE(kartta()->aliIkkuna()->close());
        // Without this the second round would find the closed window of the first and check that
        // one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(sisalto(pelto + ".dbf") == tietueet) << "the map's records stay byte for byte";
    EXPECT_TRUE(sisalto(kuva) == vaurioitunut);
}

// Another map opened in the window shows its own figures only: one without a
// background shows none until it has one, and never the map before.
TEST_F(frmKarttaTest, AMapOpenedInPlaceOfAnotherShowsNothingOfTheFormer)
{
    const QString pelto = valmisKartta("maki", "PELTO");
    {
        // One figure on each of three layers: a triangle of a parcel, a line and a text, so that a
        // leftover of whichever kind would be noticed. The block closes the database before the
        // window opens the map.
        platform::mapcad::MapDatabase kartta = platform::mapcad::MapDatabase::open(pelto);
        kartta.setCurrentLayer("LOHKOT");
        kartta.beginPolygon("F0000001", 1, {});
        kartta.addVertex(50, 50);
        kartta.addVertex(450, 50);
        kartta.addVertex(450, 200);
        kartta.closePolygon("F0000001");
        kartta.setCurrentLayer("VIIVAT");
        kartta.addLine("F0000002", 0, 0, 500, 250);
        kartta.setCurrentLayer("LOHKOT_TXT");
        kartta.addText({}, 100, 100, 20, 1, 0, "Pelto");
    }
    // Made without a background or a scale, so nothing of its own can cover up what the former map
    // might leave on the canvas.
    const QString oja = basKartta::LuoUusiKartta("OJA", juuri() + "/maki");
    frmKartta* avattu = avaaLiitettyKartta(pelto);
    ASSERT_NE(avattu, nullptr);
    frmKartta& k = *avattu;
    MapCanvas& kangas = k.ocxKartta();
    ASSERT_NE(kangas.mapSlots().picture(1), nullptr);
    ASSERT_FALSE(kangas.mapSlots().picture(1)->items().empty());

    // The figures each picture of the canvas holds, and whether the canvas
    // shows anything but one colour.
    const auto kuvioita = [&] {
        // Slots are numbered from 1 to Count, and an empty one gives null. The items of every slot
        // are added up, since a leftover may sit in another slot than the first.
        std::size_t n = 0;
        for (int paikka = 1; paikka <= platform::mapcad::MapSlots::Count; ++paikka) {
            if (const auto* kuva = kangas.mapSlots().picture(paikka))
                n += kuva->items().size();
        }
        return n;
    };
    const auto yksivarinen = [&] {
        // Compares every pixel of what is really painted with the top left one, so it also notices
        // a background or figure that is in no slot.
        const QImage kuva = kangas.grab().toImage();
        for (int y = 0; y < kuva.height(); ++y) {
            for (int x = 0; x < kuva.width(); ++x) {
                if (kuva.pixel(x, y) != kuva.pixel(0, 0))
                    return false;
            }
        }
        return true;
    };
    // The background may still be on its way from the worker. Waiting for it and then requiring
    // more than one colour proves that this canvas does draw the map; otherwise the check after
    // the switch could pass on a canvas that never painted.
    kangas.waitForBackground();
    ASSERT_FALSE(yksivarinen()) << "the former map's figures show before the switch";

    frmUusiKartta::Ajo = [](frmUusiKartta& d) {
        d.lstTilat->setCurrentRow(0);
        d.lstKartat->setCurrentRow(d.malli().kartat().indexOf("OJA"));
        d.cmdAvaa->click();
    };
    boxes.messages.clear();
    k.ohjaimet().cmdVaihdaKartta->click();
    ASSERT_EQ(k.malli().msDBFTiedosto(), oja) << boxes.texts().join("\n").toStdString();
    EXPECT_EQ(kuvioita(), 0u);
    EXPECT_TRUE(yksivarinen());

    // A background given to it shows with the new map's (no) figures.
    const QString kuva = bittikartta(juuri() + "/maki/oja.bmp");
    common::ui::setFileDialogRunner([&](QFileDialog& dialogi) {
        dialogi.selectFile(kuva);
        return int(QDialog::Accepted);
    });
    k.ohjaimet().cmdUusiKartta[0]->click();
    ASSERT_EQ(k.malli().msTaustakartta(), kuva) << boxes.texts().join("\n").toStdString();
    EXPECT_EQ(kuvioita(), 0u);
}

// A background the canvas cannot show, and a damaged map chosen with "Avaa...",
// are refused before anything changes: the open map keeps its records, its
// background and its scale, and stays the window's map.
TEST_F(frmKarttaTest, ARefusedBackgroundOrMapLeavesTheOpenMapAsItWas)
{
    const QString pelto = valmisKartta("maki", "PELTO");
    frmKartta* avattu = avaaLiitettyKartta(pelto);
    ASSERT_NE(avattu, nullptr);
    frmKartta& k = *avattu;
    Kartanohjaimet& o = k.ohjaimet();
    const QString tausta = k.malli().msTaustakartta();
    ASSERT_TRUE(k.malli().mbOnkoMittakaavaAnnettu());
    // The records and the description of the map are taken now as the state to compare with; the
    // file is closed again so that the commands below can use it.
    QFile tiedosto(pelto + ".dbf");
    ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly));
    const QByteArray tietueet = tiedosto.readAll();
    tiedosto.close();
    const QString tiedot = k.malli().kartanTiedot();

    // A bitmap whose header claims 60000 x 60000 pixels.
    QImage pieni(4, 4, QImage::Format_RGB32);
    pieni.fill(Qt::white);
    const QString suuri = folder.path("levy/suuri.bmp");
    QDir().mkpath(folder.path("levy"));
    ASSERT_TRUE(pieni.save(suuri, "BMP"));
    {
        QFile f(suuri);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray b = f.readAll();
        // The pixel data still fits 4 by 4, but width and height at offsets 18 and 22 now claim
        // 60000 each. That is 3,600,000,000 pixels, more than a signed 32-bit number holds, so a
        // reader that trusts the header would overflow or ask for gigabytes.
        qToLittleEndian<qint32>(60000, b.data() + 18);
        qToLittleEndian<qint32>(60000, b.data() + 22);
        // Reading left the position at the end of the file; without going back, the changed copy
        // would be added after the old bytes and the old header would still be the one read.
        f.seek(0);
        f.write(b);
    }
    common::ui::setFileDialogRunner([&](QFileDialog& dialogi) {
        dialogi.selectFile(suuri);
        return int(QDialog::Accepted);
    });
    boxes.messages.clear();
    o.cmdUusiKartta[0]->click();
    // Two boxes come up, and the refusal is the second; the count is asserted first because at(1)
    // needs it.
    ASSERT_EQ(boxes.texts().size(), 2) << boxes.texts().join("\n").toStdString();
    EXPECT_EQ(boxes.texts().at(1), "Taustakarttaa ei voida käyttää. Kuvatiedosto on vajaa, liian suuri tai sitä ei "
                                   "voida lukea.\nTiedosto on: " +
                                       suuri);
    ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly));
    EXPECT_TRUE(tiedosto.readAll() == tietueet) << "the map's records stay byte for byte";
    tiedosto.close();
    EXPECT_EQ(k.malli().msTaustakartta(), tausta);
    EXPECT_TRUE(k.malli().mbOnkoMittakaavaAnnettu());

    // A map of the farm whose file is damaged, chosen with "Avaa...".
    const QString oja = valmisKartta("maki", "OJA");
    {
        QFile f(oja + ".dbf");
        // ReadWrite keeps what is there, unlike WriteOnly with Truncate: the first 100 bytes stay
        // as they were and 4000 bytes after them are overwritten, so the file still begins like a
        // map and is damaged further in.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(100);
        f.write(QByteArray(4000, '\x5a'));
    }
    frmUusiKartta::Ajo = [](frmUusiKartta& d) {
        d.lstTilat->setCurrentRow(0);
        d.lstKartat->setCurrentRow(d.malli().kartat().indexOf("OJA"));
        d.cmdAvaa->click();
    };
    boxes.messages.clear();
    o.cmdVaihdaKartta->click();
    ASSERT_EQ(boxes.texts().size(), 1) << boxes.texts().join("\n").toStdString();
    EXPECT_TRUE(boxes.texts().at(0).contains("OJA", Qt::CaseInsensitive)) << boxes.texts().at(0).toStdString();
    EXPECT_EQ(k.malli().msDBFTiedosto(), pelto);
    EXPECT_EQ(k.malli().msTaustakartta(), tausta);
    EXPECT_EQ(k.malli().kartanTiedot(), tiedot);
    // The background is read on a worker, so a null picture is accepted while the reading goes on.
    // It fails only when there is no picture and none is coming.
    EXPECT_FALSE(k.ocxKartta().background().isNull() && !k.ocxKartta().isBackgroundLoading());
}

// The map opened from the plan window is shown whole once its window has its
// size, beside a side panel whose tabs show their whole captions.
TEST_F(frmKarttaTest, TheMapOpenedFromThePlanWindowIsShownWhole)
{
    const QString pelto = valmisKartta("maki", "PELTO");
    suunnitelma->mcolKarttojenLiitokset.LisaaLiitos(avain, pelto + ".dbf", "F0000001");
    suunnitelma->cmdKartta->click();
    ASSERT_NE(kartta(), nullptr);
    MapCanvas& canvas = kartta()->ocxKartta();
    // The layout gives the canvas its size only as events are handled; measured at once, the view
    // could belong to a window not yet laid out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas.isVisible() && canvas.width() > 200; }));
    // The hundredth of a metre allowed below takes up rounding in the view. A canvas of 800 by 600
    // pixels, for example, would fit the map at 1.6 pixels to a metre and show 500 m by 375 m,
    // touching the limit across but not up.
    const QRectF nakyva = canvas.viewExtents();
    EXPECT_TRUE(nakyva.adjusted(-0.01, -0.01, 0.01, 0.01).contains(QRectF(0, 0, 500, 250)));
    // The map fills the canvas one way: 500 m across or 250 m up.
    EXPECT_TRUE(std::abs(nakyva.width() - 500) < 1 || std::abs(nakyva.height() - 250) < 1)
        << nakyva.width() << " x " << nakyva.height() << " m in a canvas of " << canvas.width() << " x "
        << canvas.height();

    QTabBar* valilehdet = kartta()->ohjaimet().tabToiminnot->tabBar();
    for (int t = 0; t < valilehdet->count(); ++t) {
        SCOPED_TRACE(valilehdet->tabText(t).toStdString());
        EXPECT_GE(valilehdet->tabRect(t).width(), valilehdet->fontMetrics().horizontalAdvance(valilehdet->tabText(t)));
        // A tab can be wide enough for its caption and still lie partly beyond the bar, so its
        // right edge is checked as well as its width.
        EXPECT_LE(valilehdet->tabRect(t).right(), valilehdet->width());
    }
}

TEST_F(frmKarttaTest, FullScreenTwiceComesBackToThePartScreen)
{
    // No map is linked here, so the window opens without one; the change of size does not depend
    // on a map.
    suunnitelma->cmdKartta->click();
    ASSERT_NE(kartta(), nullptr);
    frmKartta& k = *kartta();
    EXPECT_FALSE(k.kokonaytto());
    k.MuutaNaytonKoko();
    EXPECT_TRUE(k.kokonaytto());
    k.MuutaNaytonKoko();
    EXPECT_FALSE(k.kokonaytto());
    // Called without a word it switches over each time, but "suuri" asks for the full screen
    // itself, so a second call must not switch back.
    k.MuutaNaytonKoko("suuri");
    k.MuutaNaytonKoko("suuri");
    EXPECT_TRUE(k.kokonaytto());
}

TEST_F(frmKarttaTest, F1AndOhjeOpenTheMapHelpAtTheTabsTopic)
{
    // The F1 key is handled for the main window as a whole, so this is done before the key is
    // pressed on a widget of the map window inside it.
    common::ui::asennaOhjenappain(paa);
    suunnitelma->cmdKartta->click();
    ASSERT_NE(kartta(), nullptr);
    frmKartta& k = *kartta();
    k.ohjaimet().tabToiminnot->setCurrentIndex(2);
    k.ohjaimet().chkVainYksiAihe->setFocus();
    QTest::keyClick(k.ohjaimet().chkVainYksiAihe, Qt::Key_F1);
    auto* ohje = platform::help::HelpWindow::current();
    ASSERT_NE(ohje, nullptr);
    EXPECT_EQ(ohje->collection().name(), "kartta.chm");
    EXPECT_EQ(ohje->currentTopic(), 890);
    k.ohjaimet().tabToiminnot->setCurrentIndex(3);
    k.ohjaimet().cmdOhje->click();
    EXPECT_EQ(platform::help::HelpWindow::current()->currentTopic(), 930);
    // The help window is reached through a static call and does not belong to the fixture, so the
    // test closes it itself.
    PERUS::SuljeOhje();
}

TEST_F(frmKarttaTest, ASizeOutsideTheLimitsIsRefusedInTheDialogAtItsBox)
{
    // No scale yet, so both sizes read 0 from the file until one is accepted; the refused rows
    // rely on that.
    const QString pelto = taustallinenKartta("maki", "PELTO");
    frmKartta* avattu = avaaLiitettyKartta(pelto);
    ASSERT_NE(avattu, nullptr);
    frmKartta& k = *avattu;

    const QString rajat = "Kartan leveyden ja korkeuden on oltava 1 - 100000000 metriä.";
    // What the user types into the width and the height, and whether the
    // dialog refuses it and keeps the box to correct.
    const struct {
        const char* leveys;
        const char* korkeus;
        bool hylataan;
        // The box of txtMitat that must get the keyboard back after a refusal: 0 for the width, 1
        // for the height. Not read for the accepted row.
        int korjattava;
    } tapaukset[] = {
        {"100000001", "500", true, 0},
        {"500", "999999999999", true, 1},
        // A map under a metre either way would be drawn as nothing.
        {"0.000001", "500", true, 0},
        {"500", "0,999", true, 1},
        {"100000000", "100000000", false, 0},
    };
    // The accepted row has to come last. It stores 100000000 in the map, and a refused row after
    // it would no longer find the sizes at 0.
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(std::string(t.leveys) + " x " + t.korkeus);
        boxes.messages.clear();
        // Set by the player itself: if the command never opened the dialog, none of the checks
        // inside would run and the row would pass without having tested anything.
        bool naytetty = false;
        frmMuutos::Ajo = [&](frmMuutos& d) {
            naytetty = true;
            for (int i = 0; i < 2; ++i) {
                d.txtMitat[i]->setFocus(Qt::TabFocusReason);
                ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == d.txtMitat[i]; }));
                // Selects what the box holds, so the typed number replaces it. Otherwise the
                // digits would join the old value and "500" could be read as another size.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(QApplication::focusWidget(), i == 0 ? t.leveys : t.korkeus);
            }
            d.cmdHyvaksy->click();
            EXPECT_EQ(d.isVisible(), t.hylataan);
            if (!t.hylataan)
                return;
            EXPECT_EQ(boxes.texts(), QStringList{rajat});
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == d.txtMitat[t.korjattava]; }));
            // After a refusal the dialog is still open, and the click that opened it comes back
            // only when it closes.
            d.cmdHylkaa->click();
        };
        k.ohjaimet().cmdAsetaMitat->click();
        ASSERT_TRUE(naytetty);
        double korkeus = 0;
        double leveys = 0;
        // Read from the map's file, not from the window. Mind the order of the arguments: height
        // first, then width.
        ASSERT_TRUE(basKartta::LueKartanMitat(pelto, korkeus, leveys));
        if (t.hylataan) {
            EXPECT_EQ(leveys, 0);
            EXPECT_EQ(korkeus, 0);
        } else {
            EXPECT_EQ(leveys, 100000000);
            EXPECT_EQ(korkeus, 100000000);
            EXPECT_TRUE(k.malli().mbOnkoMittakaavaAnnettu()) << boxes.texts().join("\n").toStdString();
        }
    }
    frmMuutos::Ajo = {};
}

TEST_F(frmKarttaTest, TheScaleComesFromADrawnLineAndTheParcelsTakeANewFormat)
{
    const QString pelto = taustallinenKartta("maki", "PELTO");
    frmKartta* avattu = avaaLiitettyKartta(pelto);
    ASSERT_NE(avattu, nullptr);
    frmKartta& k = *avattu;
    ASSERT_FALSE(k.malli().mbOnkoMittakaavaAnnettu());
    MapCanvas& kangas = k.ocxKartta();
    boxes.messages.clear();

    double mitattu = 0;
    frmMuutos::Ajo = [&](frmMuutos& d) {
        EXPECT_EQ(d.windowTitle(), "Kartan mitat");
        EXPECT_EQ(d.txtMitat[0]->text(), "0");
        EXPECT_TRUE(d.isVisible());
        // Registered before cmdOsoita is clicked, because that click does not return until both
        // points are given. The second click is registered from inside the first, so it is made
        // only when the canvas waits again and cannot be lost between the two.
        kunOdottaa(kangas, [&] {
            EXPECT_FALSE(d.cmdHyvaksy->isEnabled());
            EXPECT_FALSE(d.cmdOsoita->isEnabled());
            QTest::mouseClick(&kangas, Qt::LeftButton, {}, QPoint(40, 100));
            kunOdottaa(kangas, [&] { QTest::mouseClick(&kangas, Qt::LeftButton, {}, QPoint(240, 100)); });
        });
        d.cmdOsoita->click();
        // The length of the drawn line in the units of the map without a scale. It depends on the
        // size of the canvas, so the expected width is worked out from it and not written as a
        // number.
        mitattu = d.malli().jasenet().mdMitattuW;
        EXPECT_GT(mitattu, 0);
        EXPECT_TRUE(d.cmdLaske[0]->isEnabled());
        EXPECT_TRUE(d.cmdHyvaksy->isEnabled());
        // The length box has the keyboard: what is typed next goes there.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == d.txtPituus; }));
        QTest::keyClicks(QApplication::focusWidget(), "250,5");
        EXPECT_EQ(d.txtPituus->text(), "250.5");
        d.cmdLaske[0]->click();
        d.cmdHyvaksy->click();
    };
    k.ohjaimet().cmdAsetaMitat->click();
    EXPECT_TRUE(k.malli().mbOnkoMittakaavaAnnettu()) << boxes.texts().join("\n").toStdString();
    double korkeus = 0;
    double leveys = 0;
    ASSERT_TRUE(basKartta::LueKartanMitat(pelto, korkeus, leveys));
    // The typed 250.5 m is spread over the width: a line of `mitattu` out of 100 units gives 100 *
    // 250.5 / mitattu metres, cut to whole hundredths. With a line of 70 units that is 357.857...,
    // stored as 357.85.
    EXPECT_EQ(leveys, common::Int(100 * 250.5 / mitattu * 100) / 100);
    EXPECT_GT(korkeus, 0);
    EXPECT_TRUE(k.ohjaimet().cmdLopeta->isEnabled());

    // The same dialog class serves the formats too, told apart by its title, so the player is
    // replaced before the other button is clicked.
    frmMuutos::Ajo = [](frmMuutos& d) {
        EXPECT_EQ(d.windowTitle(), "Muotoilut");
        EXPECT_FALSE(d.cmdHyvaksy->isEnabled());
        d.optKohde[1]->click();
        EXPECT_TRUE(d.cmdValinta[4]->property("merkitty").toBool());
        EXPECT_FALSE(d.cmbFontti->isEnabled());
        d.cmdValinta[2]->click();
        d.optAihe[2]->click();
        EXPECT_FALSE(d.cmdValinta[7]->isVisible());
        d.cmdValinta[1]->click();
        d.cmdHyvaksy->click();
    };
    boxes.messages.clear();
    k.ohjaimet().cmdAsetaMuotoilut->click();
    EXPECT_EQ(boxes.texts(),
              QStringList{"Taustakuvion muutokset koskevat vain uusia kuvioita.  \r\nVoit muuttaa jo "
                          "piirrettyjen kuvioiden taustaa välilehden \"Muuta\" painikkeella \"Muotoile\"."});
    int vari = 0;
    int viiva = 0;
    int taytto = 0;
    ASSERT_TRUE(basKartta::LueKerroksenMuotoilu(pelto, "LOHKOT", vari, viiva, taytto));
    // In the order colour, line, fill. Each stored number is one more than the index of the button
    // clicked: cmdValinta[2] gives colour 3 and, once optAihe[2] is chosen, cmdValinta[1] gives
    // fill 2. The line was not touched and reads 1.
    EXPECT_EQ(std::tuple(vari, viiva, taytto), std::tuple(3, 1, 2));
}

TEST_F(frmKarttaTest, PoistaDeletesTheLinkedParcelPolygonPointedAtWithItsLink)
{
    const QString pelto = valmisKartta("maki", "PELTO");
    {
        // A parcel over the whole map, so that the middle of the canvas hits it.
        platform::mapcad::MapDatabase kartta = platform::mapcad::MapDatabase::open(pelto);
        kartta.setCurrentLayer("LOHKOT");
        kartta.beginPolygon("F0000001", 7, {});
        for (const auto& [x, y] : {std::pair(0, 0), std::pair(500, 0), std::pair(500, 250), std::pair(0, 250)})
            kartta.addVertex(x, y);
        kartta.closePolygon("F0000001");
    }
    suunnitelma->mcolKarttojenLiitokset.LisaaLiitos(avain, pelto + ".dbf", "F0000001");
    ASSERT_TRUE(suunnitelma->mcolKarttojenLiitokset.Tallenna(plan));
    suunnitelma->cmdKartta->click();
    ASSERT_NE(kartta(), nullptr);
    frmKartta& k = *kartta();
    ASSERT_EQ(k.malli().msDBFTiedosto(), pelto) << boxes.texts().join("\n").toStdString();
    Kartanohjaimet& o = k.ohjaimet();
    MapCanvas& kangas = k.ocxKartta();
    k.ValitseValilehti("Lohkot");
    EXPECT_TRUE(o.cmdEditoi[1]->isEnabled());
    EXPECT_TRUE(o.cmdEditoi[2]->isEnabled());
    o.optPiirra[0]->setChecked(true);
    boxes.messages.clear();

    // The question comes after the point is given, in the middle of the click on cmdEditoi[1], so
    // its answer must be waiting already.
    boxes.answer(Answer::Yes);
    kunOdottaa(kangas, [&] {
        EXPECT_EQ(k.lblOpaste()->text(), "Valitse kohde napsauttamalla vasemmalla painikkeella");
        EXPECT_FALSE(o.cmdEditoi[0]->isEnabled());
        EXPECT_TRUE(k.cmdPiirrosSeis()->isVisible());
        QTest::mouseClick(&kangas, Qt::LeftButton, {}, kangas.rect().center());
    });
    o.cmdEditoi[1]->click();
    EXPECT_EQ(boxes.texts(), QStringList{"Poistetaanko tämä lohko?"});
    EXPECT_TRUE(suunnitelma->mcolKarttojenLiitokset.mcolKarttojenLiitokset().isEmpty());
    // The links are read back from the plan's file: removing the link in memory alone would leave
    // it to return at the next opening.
    QList<clsKartanAvaimet> tallennetut;
    ASSERT_TRUE(basTIEDOSTOT::LueKartanAvaimet(plan, tallennetut));
    EXPECT_TRUE(tallennetut.isEmpty());
    basKartta::Kohteentiedot tiedot;
    EXPECT_FALSE(basKartta::LueKohteenTiedot(pelto, "LOHKOT", "F0000001", tiedot));
    EXPECT_TRUE(o.cmdEditoi[0]->isEnabled());
    EXPECT_TRUE(o.cmdEditoi[2]->isEnabled());
    EXPECT_TRUE(k.lblOpaste()->text().isEmpty());

    // "Korjaa" of the pop-up menu chooses the obstacles; the stop button ends it.
    auto* esteet = k.ponnahdusvalikot()[1]->findChild<QAction*>("mnuPiirra_1(Viljelyesteet)");
    ASSERT_NE(esteet, nullptr);
    EXPECT_TRUE(esteet->isEnabled());
    // With this box ticked the readouts turn yellow while a tool runs; the style must be empty
    // again after the stop, with the plain captions back.
    o.chkEsitaPiirrettaessa->setChecked(true);
    kunOdottaa(kangas, [&] {
        EXPECT_EQ(k.lblOpaste()->text(), "Valitse hiirellä muutettava este.");
        EXPECT_TRUE(o.chkToistaLohkot->isEnabled());
        EXPECT_TRUE(o.lblMitta[3]->styleSheet().contains("ffff00"));
        k.cmdPiirrosSeis()->click();
    });
    esteet->trigger();
    EXPECT_TRUE(o.optPiirra[1]->isChecked());
    EXPECT_EQ(o.lblMitta[3]->text(), "Ala:");
    EXPECT_EQ(o.lblMitta[2]->text(), "Kehä:");
    EXPECT_TRUE(o.lblMitta[3]->styleSheet().isEmpty());
    EXPECT_TRUE(o.cmdKuvio[1]->isEnabled());
}

// Clicks the canvas at each point in turn as it waits for one; the right button
// ends the input.
void osoita(MapCanvas& kangas, QList<std::pair<Qt::MouseButton, QPoint>> napsautukset)
{
    if (napsautukset.isEmpty())
        return;
    // The lambda owns a copy of the list and is mutable, so each step takes its first point off
    // and hands on the rest until the list is empty. The call itself returns at once; the clicks
    // follow during the command started afterwards. The canvas is held by reference and must
    // outlive them.
    kunOdottaa(kangas, [&kangas, napsautukset]() mutable {
        const auto [nappi, kohta] = napsautukset.takeFirst();
        QTest::mouseClick(&kangas, nappi, {}, kohta);
        osoita(kangas, napsautukset);
    });
}

TEST_F(frmKarttaTest, AParcelIsDrawnAcceptedAndSentToTheCalculatorThenALine)
{
    const QString pelto = valmisKartta("maki", "PELTO");
    frmKartta* avattu = avaaLiitettyKartta(pelto);
    ASSERT_NE(avattu, nullptr);
    frmKartta& k = *avattu;
    Kartanohjaimet& o = k.ohjaimet();
    MapCanvas& kangas = k.ocxKartta();
    k.ValitseValilehti("Lohkot");
    EXPECT_EQ(o.lblMitta[3]->text(), "Ala : ");
    EXPECT_TRUE(o.cmdKuvio[1]->isEnabled());
    o.chkEsitaPiirrettaessa->click();
    EXPECT_TRUE(o.lblMitta[3]->isVisible());
    o.optPiirra[0]->click();
    boxes.messages.clear();

    const auto vasen = [](int x, int y) { return std::pair{Qt::LeftButton, QPoint(x, y)}; };
    // Four corners of a rectangle of 200 by 150 pixels; the outline is closed by the right button,
    // not by a click on the first corner.
    osoita(kangas, {vasen(100, 100), vasen(300, 100), vasen(300, 250), vasen(100, 250), {Qt::RightButton, {}}});
    bool naytetty = false;
    const auto nakyy = [] { return frmTulos::ladattu() && frmTulos::ladattu()->isVisible(); };
    const auto tuloksessa = [&] {
        frmTulos* t = frmTulos::ladattu();
        naytetty = true;
        EXPECT_EQ(t->windowTitle(), "Piirretty kuvio ");
        EXPECT_TRUE(o.lblMitta[3]->text().startsWith("Ala: ")) << o.lblMitta[3]->text().toStdString();
        EXPECT_TRUE(o.lblMitta[2]->text().endsWith(" m"));
        EXPECT_TRUE(o.lblMitta[3]->styleSheet().contains("ffff00"));
        // Black on yellow, though the tool has disabled the page around the readout.
        EXPECT_FALSE(o.lblMitta[3]->isEnabled());
        // Read from the painted pixels, as a style sheet can name black and the disabled look
        // still paint grey. The darkest pixel under 60 means that the digits are really dark.
        const QImage lukema = o.lblMitta[3]->grab().toImage();
        int tummin = 255;
        for (int y = 0; y < lukema.height(); ++y)
            for (int x = 0; x < lukema.width(); ++x)
                tummin = std::min(tummin, qGray(lukema.pixel(x, y)));
        EXPECT_LT(tummin, 60);
        EXPECT_FALSE(o.cmdLopeta->isEnabled());
        EXPECT_TRUE(o.chkToistaLohkot->isEnabled());
        // mid(5) drops the five characters of "Ala: " and leaves the area with its unit, which has
        // to be the very text in the result window.
        EXPECT_EQ(t->lblKokonaisala->text(), o.lblMitta[3]->text().mid(5));
        t->cmdLaskuri[0]->click();
        t->cmdHyvaksy->click();
    };
    // Registered before the drawing starts, as the click on cmdKuvio[0] returns only after the
    // result window is closed, which the player does with cmdHyvaksy.
    testing_support::whenReady(nullptr, nakyy, tuloksessa, "the result window");
    o.cmdKuvio[0]->click();
    EXPECT_TRUE(naytetty);
    EXPECT_EQ(o.lblMitta[3]->text(), "Ala:");
    EXPECT_EQ(o.lblMitta[2]->text(), "Kehä:");
    EXPECT_TRUE(o.cmdLopeta->isEnabled());
    EXPECT_TRUE(o.cmdKuvio[1]->isEnabled());
    EXPECT_TRUE(k.lblOpaste()->text().isEmpty());
    ASSERT_NE(frmLaskin::ladattu(), nullptr);
    EXPECT_EQ(frmLaskin::ladattu()->malli.lstAlat.size(), 1);
    {
        // The block closes this view of the map before the window writes the line to the same
        // file; the database is opened anew after that to see it.
        platform::mapcad::MapDatabase kartta_ = platform::mapcad::MapDatabase::open(pelto);
        EXPECT_EQ(kartta_.layerEntityIds({basKartta::HaeKerroksenAvain(kartta_, "LOHKOT")}), QStringList{"F0000000"});
    }

    // The tab's pop-up item chooses the figure and draws.
    QAction* mnuViivat = k.ponnahdusvalikot()[1]->findChild<QAction*>("mnuPiirra_0(Viivat)");
    ASSERT_NE(mnuViivat, nullptr);
    EXPECT_TRUE(mnuViivat->isEnabled());
    EXPECT_TRUE(k.ponnahdusvalikot()[1]->findChild<QAction*>("mnuPiirra_1(Lohkot)")->isEnabled());
    osoita(kangas, {vasen(100, 300), vasen(200, 300), vasen(200, 350), {Qt::RightButton, {}}});
    mnuViivat->trigger();
    EXPECT_TRUE(o.optPiirra[2]->isChecked());
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
    platform::mapcad::MapDatabase kartta_ = platform::mapcad::MapDatabase::open(pelto);
    const QStringList viivat = kartta_.layerEntityIds({basKartta::HaeKerroksenAvain(kartta_, "VIIVAT")});
    // Three points make two stretches, yet they are stored as one figure whose length covers both.
    ASSERT_EQ(viivat.size(), 1);
    double pituus = 0;
    ASSERT_TRUE(basKartta::HaeViivanPituus(pelto, viivat.at(0), pituus));
    EXPECT_GT(pituus, 0);
    EXPECT_TRUE(k.malli().nakyvyys().kerrokset[2]);
    // The calculator is a shared window reached by a static call, so the area sent to it would
    // otherwise still be in its list for later tests.
    frmLaskin::ladattu()->malli.tyhjenna();
}

// Clicks the map points one after the other, each when the canvas waits for it.
void klikkaa(MapCanvas& kangas, QList<QPointF> pisteet)
{
    if (pisteet.isEmpty())
        return;
    // Works as osoita does, but takes map points and turns them into pixels only at the moment of
    // the click, so a view changed in between does not make it miss.
    kunOdottaa(kangas, [&kangas, pisteet]() mutable {
        const QPointF ruutu = kangas.viewport().mapToScreen(pisteet.takeFirst());
        QTest::mouseClick(&kangas, Qt::LeftButton, {}, ruutu.toPoint());
        klikkaa(kangas, pisteet);
    });
}

TEST_F(frmKarttaTest, ALinkedParcelPolygonIsSplitAfterANoAndMergedBack)
{
    const QString pelto = valmisKartta("maki", "PELTO");
    {
        platform::mapcad::MapDatabase avattu = platform::mapcad::MapDatabase::open(pelto);
        avattu.setCurrentLayer("LOHKOT");
        // A square of 100 m by 100 m, exactly one hectare, which is what the merged figure must
        // come back to.
        avattu.beginPolygon("F0000000", 7, {});
        for (const QPointF& kulma : {QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)})
            avattu.addVertex(kulma.x(), kulma.y());
        avattu.closePolygon("F0000000");
    }
    ASSERT_TRUE(suunnitelma->mcolKarttojenLiitokset.LisaaLiitos(avain, pelto + ".dbf", "F0000000"));
    suunnitelma->cmdKartta->click();
    ASSERT_NE(kartta(), nullptr);
    frmKartta& k = *kartta();
    ASSERT_TRUE(k.malli().mbOnkoMittakaavaAnnettu()) << boxes.texts().join("\n").toStdString();
    MapCanvas& kangas = k.ocxKartta();
    // The view is set wider than the parcel so that its edges and corners can be clicked; the
    // check below stops the test if a corner would fall off the canvas.
    kangas.setViewWindow(-20, -20, 220, 120);
    ASSERT_TRUE(kangas.rect().contains(kangas.viewport().mapToScreen({100, 100}).toPoint()));
    Kartanohjaimet& o = k.ohjaimet();
    ASSERT_TRUE(o.cmdJaa->isEnabled());
    ASSERT_TRUE(o.cmdYhdista->isEnabled());
    boxes.messages.clear();

    // While the line is drawn, the calculators and the view stay usable.
    bool tarkastettu = false;
    // This callback only looks and gives no point, so the canvas goes on waiting and the clicks
    // registered after it still reach the same wait.
    kunOdottaa(kangas, [&] {
        for (QAction* valikko : k.valikot()) {
            const QString nimi = valikko->objectName();
            // The comparison covers both ways at once: the file menu must be locked, and every
            // other menu must be open.
            EXPECT_EQ(valikko->isEnabled(), nimi != "mnuTiedosto") << nimi.toStdString();
            if (nimi == "mnuLaskin" || nimi == "mnuNakyma") {
                for (QAction* kohta : valikko->menu()->actions())
                    EXPECT_TRUE(kohta->isEnabled()) << kohta->objectName().toStdString();
            }
        }
        EXPECT_FALSE(o.cmdYhdista->isEnabled());
        EXPECT_TRUE(k.cmdPiirrosSeis()->isVisible());
        tarkastettu = true;
    });
    // A line of three points: refused once, then taken.
    const QList<QPointF> viiva{{50, 0}, {70, 50}, {50, 100}};
    // Seven clicks: (20, 50) points at the parcel, then the line is given twice, since the No
    // makes the tool ask for it again. From (50, 0) by (70, 50) to (50, 100) it leaves 6000 square
    // metres on the left and 4000 on the right.
    klikkaa(kangas, QList<QPointF>{{20, 50}} + viiva + viiva);
    boxes.answer(Answer::No);
    boxes.answer(Answer::Yes);
    o.cmdJaa->click();
    ASSERT_EQ(boxes.messages.size(), 2) << boxes.texts().join("\n").toStdString();
    EXPECT_TRUE(tarkastettu);
    EXPECT_TRUE(boxes.messages[1].text.startsWith("Punaisen kuvion ala: "));
    // Neither half inherits the parcel: the link goes when the split is accepted, in memory and in
    // the saved plan alike.
    EXPECT_FALSE(suunnitelma->mcolKarttojenLiitokset.OnkoALohkoLiitetty(avain));
    QList<clsKartanAvaimet> tallennetut;
    ASSERT_TRUE(basTIEDOSTOT::LueKartanAvaimet(plan, tallennetut));
    EXPECT_TRUE(tallennetut.isEmpty());
    EXPECT_TRUE(o.cmdLopeta->isEnabled());
    EXPECT_TRUE(k.lblOpaste()->text().isEmpty());

    boxes.messages.clear();
    // One point in each half: at the height of 50 the dividing line runs at 70, so 90 lies to the
    // right of it and 10 to the left.
    klikkaa(kangas, {{90, 50}, {10, 50}});
    boxes.answer(Answer::Yes);
    o.cmdYhdista->click();
    EXPECT_EQ(boxes.texts(), QStringList{"Uuden kuvion ala: 1,000 ha\nOnko kuvio oikein?"});
    platform::mapcad::MapDatabase avattu = platform::mapcad::MapDatabase::open(pelto);
    // The merged outline has six points: the four corners and the two ends of the old dividing
    // line, (50, 0) and (50, 100), which stay on the edges. Its middle point (70, 50) was inside
    // and is gone.
    basJaaKuvio::Sivut sivut;
    // The parcel's key, whose link is gone, is not given to the merged one.
    EXPECT_EQ(basJaaKuvio::MuunnaKuvioPisteiksi(avattu, "F0000003", sivut, false), 6);
    // The records are sought by the figure's key with an "E" before it. The first figure and its
    // two halves, 0 to 2, must all be gone, leaving the merged figure with the next free number,
    // 3.
    EXPECT_FALSE(avattu.seek("EF0000000"));
    EXPECT_FALSE(avattu.seek("EF0000001"));
    EXPECT_FALSE(avattu.seek("EF0000002"));
}

} // namespace
