/*
 * Takes a parcel name through the text tab of a map window opened from a plan: added, changed,
 * moved, turned and deleted, with the limits on the text's length tried separately. A command runs
 * inside the click on its button, so the map clicks are queued with kunOdottaa, and the dialog's
 * hook and the message answers are set, before that click. Results are read back from the map file
 * itself, some of them while the command is still running.
 */
#include "common/ScopedEnvironment.h"
#include "maps/Karttakansiot.h"
#include "maps/Karttakohteet.h"
#include "maps/Karttatietokanta.h"
#include "maps/Otsikkotietueet.h"
#include "maps/ui/Kartanohjaimet.h"
#include "maps/ui/KunOdottaa.h"
#include "maps/ui/Valmiskartta.h"
#include "maps/ui/frmKartta.h"
#include "maps/ui/frmTeksti.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tila.h"
#include "plans/ui/frmLannoitus.h"
#include "platform/mapcad/ui/MapCanvas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using common::Answer;
using platform::mapcad::MapDatabase;
using platform::mapcad::ui::MapCanvas;
using testing_support::kunOdottaa;

// Clicks at once, at the pixel nearest to the map point, so while a command runs it is called from
// a kunOdottaa step.
void napauta(MapCanvas& kangas, double x, double y, Qt::MouseButton nappi = Qt::LeftButton)
{
    const QPointF ruutu = kangas.viewport().mapToScreen(QPointF(x, y));
    QTest::mouseClick(&kangas, nappi, {}, ruutu.toPoint());
}

// The one text of the layer: its text, place and angle as stored.
struct Teksti {
    QString teksti;
    double x = 0, y = 0, kulma = 0;
    // How many texts were found; at 0 the other fields keep their defaults and mean nothing.
    int maara = 0;
};

// Opens the map file anew on each call, so it sees what has been stored so far. It goes through
// all records and keeps the "E" ones on the layer's key; VX1 and VY1 give the place and VX2 the
// angle. With several texts the last one wins, and maara tells that there was more than one.
Teksti lohkonNimi(const QString& polku)
{
    MapDatabase kartta = MapDatabase::open(polku);
    const QString avain = basKartta::HaeKerroksenAvain(kartta, "LOHKOT_TXT");
    Teksti t;
    // An empty file skips the loop, since moveFirst() then has no record to stand on.
    for (bool lisaa = kartta.moveFirst(); lisaa; lisaa = kartta.skip()) {
        if (kartta.getField("SECTION").trimmed() == "E" && kartta.getField("LAYER").trimmed() == avain) {
            ++t.maara;
            t.teksti = kartta.getField("TEXT").trimmed();
            t.x = kartta.getField("VX1").toDouble();
            t.y = kartta.getField("VY1").toDouble();
            t.kulma = kartta.getField("VX2").toDouble();
        }
    }
    return t;
}

// A plan linked to a ready map of its farm, the map window open on the tab "Tekstit".
class TekstivalilehtiTest : public testing_support::PlanFixture {
protected:
    // The base fixture and the HOME override are in place before this body runs. The plan window
    // comes first, then the ready map and its link to the parcel, and only then the click that
    // opens the map window, which needs that link to find its map.
    TekstivalilehtiTest()
    {
        basKartta::UnohdaKarttojenKansio();
        paa.setCentralWidget(alue);
        paa.resize(1000, 700);
        paa.show();
        EXPECT_TRUE(basTIEDOSTOT::TallennaTilatiedot(plan, "Mäkelä", "123", 1, 2, "2026"));
        const qint32 avain = lisaaLohko("Pelto", "1", "1", 2);
        suunnitelma = new frmLannoitus(*alue);
        EXPECT_TRUE(suunnitelma->VanhaLannoituslomake(plan));

        const QString kansio = folder.path("koti") + "/a_kartat/maki";
        QDir().mkpath(kansio);
        polku = testing_support::luoValmisKartta(kansio, {400, 200});
        suunnitelma->mcolKarttojenLiitokset.LisaaLiitos(avain, polku + ".dbf", "F0000001");
        suunnitelma->cmdKartta->click();
        // The plan window creates the map window, so the test has to look it up under the MDI
        // area.
        k = alue->findChild<frmKartta*>();
        EXPECT_NE(k, nullptr);
        k->ohjaimet().tabToiminnot->setCurrentIndex(2);
        boxes.messages.clear();
    }
    ~TekstivalilehtiTest() override
    {
        // A test's hook may hold references to its local variables, so it must not outlive the
        // test.
        frmTeksti::Ajo = nullptr;
        if (suunnitelma)
            suunnitelma->Unload();
        // Carries out pending deletions now, while the main window and the MDI area still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        basKartta::UnohdaKarttojenKansio();
    }

    common_tests::ScopedEnvironment home{"HOME", QFile::encodeName(folder.path("koti"))};
    QMainWindow paa;
    QMdiArea* alue = new QMdiArea;
    QPointer<frmLannoitus> suunnitelma;
    QString polku;
    frmKartta* k = nullptr;
};

TEST_F(TekstivalilehtiTest, AParcelNameIsAddedChangedMovedTurnedAndDeleted)
{
    ASSERT_NE(k, nullptr);
    ASSERT_TRUE(k->malli().mbOnkoMittakaavaAnnettu()) << boxes.texts().join("\n").toStdString();
    Kartanohjaimet& o = k->ohjaimet();
    MapCanvas& kangas = k->ocxKartta();
    EXPECT_FALSE(o.hsbKierra->isVisible());
    EXPECT_EQ(o.cmbLisattavanAihe->currentIndex(), -1);

    // "Lisää" with the typed text, on the parcel names.
    o.cmbLisattavanAihe->setCurrentIndex(0);
    // Unticked first, so that the tick found after the command shows that adding a text turns its
    // display on.
    o.chkNaytaTeksti[0]->setChecked(false);
    QTest::keyClicks(o.txtLisattava, "Pelto 1");
    // Runs inside the click on cmdLisaaTeksti below, so these checks see the tab in the middle of
    // the command. Capturing locals by reference works because that click returns only when the
    // command is over.
    kunOdottaa(kangas, [&] {
        EXPECT_EQ(k->lblOpaste()->text(), "Osoita lisättävän tekstin paikka.");
        EXPECT_TRUE(o.txtLisattava->isEnabled());
        EXPECT_FALSE(o.cmdEditoiTekstia[1]->isEnabled());
        napauta(kangas, 100, 100);
    });
    o.cmdLisaaTeksti->click();
    EXPECT_EQ(lohkonNimi(polku).teksti, "Pelto 1");
    EXPECT_TRUE(o.chkNaytaTeksti[0]->isChecked());
    EXPECT_EQ(o.txtLisattava->text(), "");
    EXPECT_TRUE(o.cmdEditoiTekstia[1]->isEnabled());
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();

    // "Muuta teksti" through the dialog, which shows the old text.
    frmTeksti::Ajo = [](frmTeksti& d) {
        EXPECT_EQ(d.txtTeksti->text(), "Pelto 1");
        EXPECT_EQ(d.lblOpaste->text(), "Anna muutettava teksti (enintään 40 merkkiä)");
        d.txtTeksti->setText("Pelto 2");
        d.cmdHyvaksy->click();
    };
    // The text runs to the right from its insertion point at (100, 100), so a click 2 m along
    // lands on it.
    kunOdottaa(kangas, [&] { napauta(kangas, 102, 100); });
    o.cmdEditoiTekstia[1]->click();
    EXPECT_EQ(lohkonNimi(polku).teksti, "Pelto 2");

    // "Siirrä".
    kunOdottaa(kangas, [&] {
        napauta(kangas, 102, 100);
        // Queued from inside the first step: the first click picks the text and the second gives
        // the place. Queued side by side, both steps could fire on the first wait.
        kunOdottaa(kangas, [&] {
            EXPECT_EQ(k->lblOpaste()->text(), "Osoita hiirellä tekstin uusi paikka.");
            napauta(kangas, 200, 150);
        });
    });
    o.cmdEditoiTekstia[3]->click();
    // The point clicked, as its pixel gives it.
    const QPointF paikka = kangas.viewport().screenToMap(kangas.viewport().mapToScreen(QPointF(200, 150)).toPoint());
    Teksti nimi = lohkonNimi(polku);
    // The expected place went through the same rounding to a pixel as the click, so the tolerance
    // can be far smaller than a pixel.
    EXPECT_NEAR(nimi.x, paikka.x(), 1e-6);
    EXPECT_NEAR(nimi.y, paikka.y(), 1e-6);

    // "Kierrä" with the scroll bar and the angle box, ended by the next click.
    kunOdottaa(kangas, [&] {
        napauta(kangas, nimi.x + 2, nimi.y);
        kunOdottaa(kangas, [&] {
            EXPECT_EQ(kangas.prompt(), "Napsautus=lopeta");
            EXPECT_TRUE(o.hsbKierra->isVisible());
            EXPECT_TRUE(o.hsbKierra->isEnabled());
            o.hsbKierra->setValue(45);
            // The angle is stored as the bar moves, before the tool is ended.
            EXPECT_EQ(lohkonNimi(polku).kulma, 45);
            EXPECT_EQ(o.txtAstetta->text(), "45");
            // One step below zero wraps round: -1 + 360 = 359.
            o.hsbKierra->setValue(-1);
            EXPECT_EQ(o.hsbKierra->value(), 359);
            EXPECT_EQ(lohkonNimi(polku).kulma, 359);
            o.txtAstetta->setFocus();
            o.txtAstetta->selectAll();
            // The x is not taken, so the box holds 370, and Return turns that into 370 - 360 = 10.
            QTest::keyClicks(o.txtAstetta, "37x0");
            QTest::keyClick(o.txtAstetta, Qt::Key_Return);
            EXPECT_EQ(o.hsbKierra->value(), 10);
            EXPECT_EQ(lohkonNimi(polku).kulma, 10);
            napauta(kangas, 400, 200);
        });
    });
    o.cmdEditoiTekstia[4]->click();
    // The bar goes back to 0 when the tool ends, but that must not count as a turn: the stored
    // angle stays 10.
    EXPECT_EQ(o.hsbKierra->value(), 0);
    EXPECT_EQ(lohkonNimi(polku).kulma, 10);
    // The bar and the angle box go with the tool.
    EXPECT_FALSE(o.hsbKierra->isVisible());
    EXPECT_FALSE(o.txtAstetta->isVisible());
    EXPECT_FALSE(o.lblAste->isVisible());
    EXPECT_EQ(o.txtAstetta->text(), "");
    EXPECT_TRUE(o.txtAstetta->isReadOnly());

    // "Poista" with "Toista ": the deleted text stands in the box until the command ends.
    o.chkToistaTeksti->setChecked(true);
    // Given before the command starts, because the question comes up during it.
    boxes.answer(Answer::Yes);
    kunOdottaa(kangas, [&] {
        // The text is now turned by 10 degrees, so 2 m along its baseline has risen about 2 * tan
        // 10° = 0.35 m; the click at the old height must still pick it.
        napauta(kangas, nimi.x + 2, nimi.y);
        // With repeating on, the command waits for another text after the deletion, and the right
        // click ends it.
        kunOdottaa(kangas, [&] {
            EXPECT_EQ(o.txtLisattava->text(), "Poistettiin: Pelto 2");
            napauta(kangas, 10, 10, Qt::RightButton);
        });
    });
    o.cmdEditoiTekstia[5]->click();
    EXPECT_EQ(boxes.texts(), QStringList{"Poistetaanko valittu teksti:\r\"Pelto 2\""});
    EXPECT_EQ(lohkonNimi(polku).maara, 0);
    EXPECT_EQ(o.txtLisattava->text(), "");
    EXPECT_FALSE(k->malli().mbToimintoKesken());
}

TEST_F(TekstivalilehtiTest, TheTextBoxRefusesA41stCharacterAndAnEmptyAnswerCountsAsCancel)
{
    ASSERT_NE(k, nullptr);
    Kartanohjaimet& o = k->ohjaimet();
    o.txtLisattava->setText(QString(40, 'a'));
    o.txtLisattava->setFocus();
    // Puts the caret at the start with nothing selected, so the key would insert a 41st character
    // rather than replace one.
    o.txtLisattava->home(false);
    QTest::keyClick(o.txtLisattava, 'b');
    EXPECT_EQ(o.txtLisattava->text(), QString(40, 'a'));
    EXPECT_EQ(boxes.texts(), QStringList{"Kentässä sallitaan enintään 40 merkkiä"});
    // A key typed over the whole text takes its place.
    o.txtLisattava->selectAll();
    QTest::keyClick(o.txtLisattava, 'b');
    EXPECT_EQ(o.txtLisattava->text(), "b");
    QTest::keyClick(o.txtLisattava, Qt::Key_Backspace);
    EXPECT_EQ(o.txtLisattava->text(), "");
    // Inserted in one go rather than typed, the text is cut to 40 characters.
    o.txtLisattava->insert(QString(41, 'c'));
    EXPECT_EQ(o.txtLisattava->text().size(), 40);
    o.txtLisattava->clear();

    // No goes back to the dialog; Yes closes it as cancelled.
    boxes.messages.clear();
    // Counts the runs of the hook: 1 shows that the dialog did appear, and that answering No kept
    // the same dialog open instead of starting a new one.
    int kysymyksia = 0;
    frmTeksti::Ajo = [&](frmTeksti& d) {
        EXPECT_EQ(d.lblOpaste->text(), "Anna lisättävä teksti (enintään 40 merkkiä)");
        EXPECT_EQ(d.windowTitle(), "Aravo 10");
        // Two blanks, not an empty string: a text of blanks alone must count as no text.
        d.txtTeksti->setText("  ");
        boxes.answer(Answer::No);
        d.cmdHyvaksy->click();
        // After No the dialog has no outcome yet and stays on the screen, so the same button can
        // be tried again.
        EXPECT_EQ(d.result(), 0);
        EXPECT_TRUE(d.isVisible());
        boxes.answer(Answer::Yes);
        d.cmdHyvaksy->click();
        ++kysymyksia;
    };
    o.cmbLisattavanAihe->setCurrentIndex(5);
    o.cmdLisaaTeksti->click();
    EXPECT_EQ(kysymyksia, 1);
    // One question for each of the two clicks on cmdHyvaksy, the first answered No and the second
    // Yes.
    EXPECT_EQ(boxes.texts(), QStringList(2, "Tekstiä ei ole, onko oikein? "));
    // Unanswered, the box closes as Yes closes it: nothing is added.
    EXPECT_EQ(boxes.messages.at(0).unattended, common::Answer::Yes);
    // A cancelled text must not lead on to pointing out a place, nor leave the command running.
    EXPECT_FALSE(k->ocxKartta().isWaitingForPoint());
    EXPECT_FALSE(k->malli().mbToimintoKesken());
    EXPECT_TRUE(o.chkNaytaTeksti[5]->isChecked());
}

} // namespace
