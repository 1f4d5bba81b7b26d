/*
 * Drives the windows for choosing and editing the nitrogen values of crop varieties with real
 * clicks and key presses, on the database set up by the fixture's base class. Each window's steps
 * are handed to whenShown before the call that opens it, because that call returns only once the
 * window has closed. Answers to message boxes are likewise queued in boxes before the click that
 * raises them, and the recorded texts are compared afterwards. What the editor stores is then read
 * back through the chooser or by listing the names in the database.
 */
#include "common/ui/WhenShown.h"
#include "crops/LajikeNKanta.h"
#include "crops/ui/frmAsetaN.h"
#include "crops/ui/frmLajikeN.h"
#include "shell/ui/Ohjelma.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using common::Answer;
using common_ui_tests::whenShown;

// Index of KAURA among the editor's type buttons; index 0 is OHRA.
constexpr int Kaura = 1;

// The helpers are static so that handlers that capture nothing can call them too.
class LajikeNIkkunatTest : public crops_tests::LajikeNKanta {
protected:
    // A parcel in K-S on coarse mineral soil, the form set the same: cell 4.
    static LajikeNValinta pyynto(const QString& tyyppi)
    {
        LajikeNValinta p;
        p.tyyppi = tyyppi;
        // With the zone kept at 1, lowering the soil group from 1 to 0 moves the cell from 4 to 1,
        // which the chooser test relies on.
        p.tilanVyohyke = p.lomakkeenVyohyke = 1;
        p.lohkonMaalajiryhma = p.lomakkeenMaalajiryhma = 1;
        return p;
    }

    static void kirjoita(QLineEdit* kentta, const QString& teksti)
    {
        kentta->setFocus();
        // Selecting first makes the typing replace the old value: 110 typed over 120 gives 110,
        // not the two run together.
        kentta->selectAll();
        QTest::keyClicks(kentta, teksti);
    }

    // Keeps the order on screen, so comparing with a list also checks the sorting.
    static QStringList rivit(const QListWidget* lista)
    {
        QStringList tulos;
        for (int i = 0; i < lista->count(); ++i)
            tulos << lista->item(i)->text();
        return tulos;
    }

    static bool sininen(const QRadioButton* optio)
    {
        return optio->palette().color(QPalette::WindowText) == QColor(Qt::blue);
    }
};

// From the main menu: a new type's first variety, a second one, a changed
// value and a deletion land in the user's copy of the shared database, and
// the chooser lists what is left.
TEST_F(LajikeNIkkunatTest, TheMenusEditorWritesTheUsersCopyAndTheChooserListsIt)
{
    kansio.write("ARAVO2.INI", "12\n12\n7152\n9600\n");
    // Read before the program starts, so that the last comparison can show the editing left the
    // delivered file unchanged byte for byte.
    const QByteArray toimitettu = kansio.read("yhta10.db");
    Ohjelma ohjelma;
    ASSERT_EQ(ohjelma.kaynnista(kansio.runFolders()), shell::Kaynnistyminen::Valmis);
    const QString kayttajan = state().Asetukset.YhteinenTietokanta;
    ASSERT_NE(kayttajan, polku);
    ASSERT_TRUE(ohjelma.mnuLajikeN->isEnabled());

    whenShown<frmAsetaN>([this](frmAsetaN& d) {
        // Focus given in an inactive window takes effect only once it is activated, and the steps
        // below depend on which box has it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_EQ(d.windowTitle(), "Lajikkeiden typentarve");
        EXPECT_FALSE(d.frame3D1->isEnabled());
        for (QRadioButton* optio : d.optLaji)
            EXPECT_TRUE(optio->isEnabled());

        // A type without varieties starts the first one at once.
        QTest::mouseClick(d.optLaji[Kaura], Qt::LeftButton);
        EXPECT_EQ(d.lblKasvilaji->text(), "KAURA");
        EXPECT_EQ(d.focusWidget(), d.txtNimi);
        EXPECT_FALSE(d.cmdPoista->isEnabled());
        EXPECT_TRUE(d.cmdHyvaksy->isEnabled());
        QTest::keyClicks(d.txtNimi, "Oma kaura");
        kirjoita(d.txtSuositus[4], "120");
        EXPECT_EQ(d.txtSuositus[4]->text(), "120");
        // Only box 4 has been filled, so accepting asks whether the empty ones become 0. The Yes
        // has to be waiting before the click, and box 0 reads 0 afterwards.
        boxes.answer(Answer::Yes);
        QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
        EXPECT_EQ(rivit(d.lstLajike), QStringList{"Oma kaura"});
        EXPECT_EQ(d.txtSuositus[0]->text(), "0");
        EXPECT_TRUE(d.lstLajike->isEnabled());
        EXPECT_FALSE(d.cmdHyvaksy->isEnabled());

        // Insert in the list adds the second.
        d.lstLajike->setFocus();
        QTest::keyClick(d.lstLajike, Qt::Key_Insert);
        EXPECT_EQ(d.txtNimi->text(), "");
        QTest::keyClicks(d.txtNimi, "Toinen");
        kirjoita(d.txtSuositus[0], "80");
        boxes.answer(Answer::Yes);
        QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
        EXPECT_EQ(rivit(d.lstLajike), (QStringList{"Oma kaura", "Toinen"}));

        // Typing into a value box starts editing the chosen variety.
        d.lstLajike->setCurrentRow(0);
        EXPECT_EQ(d.txtSuositus[4]->text(), "120");
        kirjoita(d.txtSuositus[4], "110");
        EXPECT_FALSE(d.lstLajike->isEnabled());
        // No answer is queued: the earlier Yes filled the other boxes with 0, so there is nothing
        // empty to ask about.
        QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);

        // Delete in the list deletes the other one.
        d.lstLajike->setCurrentRow(1);
        // The key press is meant for the list, while the last typing left the focus in a value
        // box.
        d.lstLajike->setFocus();
        boxes.answer(Answer::Yes);
        QTest::keyClick(d.lstLajike, Qt::Key_Delete);
        EXPECT_EQ(rivit(d.lstLajike), QStringList{"Oma kaura"});
        EXPECT_EQ(d.txtNimi->text(), "Oma kaura");
        QTest::mouseClick(d.OK, Qt::LeftButton);
    });
    ohjelma.mnuLajikeN->trigger();
    // Two questions come from the two additions and one from the deletion; changing 120 to 110
    // raised none.
    EXPECT_EQ(boxes.texts(), (QStringList{"Korvataanko tyhjät kentät 0:lla", "Korvataanko tyhjät kentät 0:lla",
                                          "Haluatko poistaa lajikkeen Toinen"}));
    EXPECT_EQ(kansio.read("yhta10.db"), toimitettu);

    frmLajikeN valitsin;
    whenShown<frmLajikeN>([](frmLajikeN& d) {
        EXPECT_EQ(d.windowTitle(), "Lajikkeen N- suositus");
        EXPECT_EQ(rivit(d.lstLajike), QStringList{"Oma kaura"});
        EXPECT_EQ(d.lblNimi->text(), " Oma kaura");
        EXPECT_EQ(d.optSuositus[4]->text(), "110");
        EXPECT_TRUE(d.optSuositus[4]->isChecked());
        EXPECT_TRUE(sininen(d.optSuositus[4]));
        QTest::mouseClick(d.OK, Qt::LeftButton);
    });
    LajikeNValinta valinta = pyynto("KAURA");
    // The request carries the result back as well: -1 means accepted, with the value and name
    // filled in. The name keeps the leading space shown in the label.
    EXPECT_EQ(valitsin.NaytaLajikkeenN(valinta), -1);
    EXPECT_EQ(valitsin.pubVirheLadattaessa(), 0);
    EXPECT_EQ(valinta.lajikeN, 110);
    EXPECT_EQ(valinta.nimi, " Oma kaura");
    EXPECT_EQ(valitsin.msValitunMaalajiryhma(), "Kark.kiv. maat");
    EXPECT_EQ(valitsin.msValitunAlue(), "K-Suomi");
}

TEST_F(LajikeNIkkunatTest, TheChooserMarksTheFarmsCellAndTheEditorItOpensChangesItsList)
{
    // Vilde is added before Aukusti so that the order in the database differs from the chooser's
    // alphabetical one. The values go by cell from 0, which makes Aukusti's value in cell 1 zero.
    lisaa("OHRA", "Vilde", {"90", "100"});
    lisaa("OHRA", "Aukusti", {"70", "0"});
    LajikeNValinta valinta = pyynto("OHRA");
    valinta.lohkonMaalajiryhma = 0; // the farm's cell is 1, the form's 4

    frmLajikeN valitsin;
    whenShown<frmLajikeN>([this](frmLajikeN& d) {
        // The notice about the changed area has already been shown and answered by the time the
        // chooser is up.
        EXPECT_EQ(boxes.texts(), QStringList{LajikeNMalli::AlueMuutettu});
        EXPECT_EQ(d.lblKasvilaji->text(), "OHRA");
        EXPECT_EQ(rivit(d.lstLajike), (QStringList{"Aukusti", "Vilde"}));
        EXPECT_TRUE(d.optSuositus[1]->isChecked());
        EXPECT_TRUE(sininen(d.optSuositus[1]));
        EXPECT_FALSE(sininen(d.optSuositus[4]));
        // Aukusti's value there is 0.
        QTest::mouseClick(d.OK, Qt::LeftButton);
        // A zero value is refused with a message and the chooser stays open, so the same window
        // can go on to the editor.
        EXPECT_EQ(boxes.texts().last(), LajikeNMalli::NollaSuositus);
        EXPECT_TRUE(d.isVisible());

        // "Muuta luetteloa" opens the editor for this type only.
        whenShown<frmAsetaN>([](frmAsetaN& e) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
            EXPECT_TRUE(e.optLaji[0]->isChecked());
            EXPECT_FALSE(e.optLaji[Kaura]->isEnabled());
            QTest::mouseClick(e.cmdUusi, Qt::LeftButton);
            QTest::keyClicks(e.txtNimi, "Aamu");
            // Every box gets a value, so accepting raises no question and needs no queued answer.
            for (QLineEdit* kentta : e.txtSuositus)
                kirjoita(kentta, "50");
            QTest::mouseClick(e.cmdHyvaksy, Qt::LeftButton);
            QTest::mouseClick(e.OK, Qt::LeftButton);
        });
        QTest::mouseClick(d.cmdMuutaLuetteloa, Qt::LeftButton);
        // The click returned only after the editor closed, and the list has been reloaded by then.
        // Aamu sorts first and is the current row, so cell 1 now shows its 50.
        EXPECT_EQ(rivit(d.lstLajike), (QStringList{"Aamu", "Aukusti", "Vilde"}));
        EXPECT_EQ(d.lstLajike->currentRow(), 0);
        EXPECT_EQ(d.optSuositus[1]->text(), "50");
        // The close box counts as "Hylkää".
        d.close();
    });
    // The marked cell held an acceptable 50, so the 0 comes from closing the window. Nothing is
    // handed over, yet the variety added in the editor remains in the database.
    EXPECT_EQ(valitsin.NaytaLajikkeenN(valinta), 0);
    EXPECT_EQ(valinta.lajikeN, 0);
    EXPECT_EQ(nimet("OHRA"), (QStringList{"Vilde", "Aukusti", "Aamu"}));
}

// No window handler is registered, as both calls return 0 after a message. The chooser also
// reports -1 as its loading error, which sets this apart from a user's refusal.
TEST_F(LajikeNIkkunatTest, NothingIsShownForATypeWithoutVarietiesOrAnUnknownText)
{
    frmLajikeN valitsin;
    LajikeNValinta valinta = pyynto("RUIS");
    EXPECT_EQ(valitsin.NaytaLajikkeenN(valinta), 0);
    EXPECT_EQ(valitsin.pubVirheLadattaessa(), -1);
    EXPECT_FALSE(valitsin.isVisible());
    EXPECT_EQ(frmAsetaN::MuutaTiettyKasvilaji("vehnä"), 0);
    // Stops the test before the two texts are indexed if either message is absent.
    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_TRUE(boxes.texts()[0].contains("'Lajikekohtainen typen tarve'"));
    EXPECT_TRUE(boxes.texts()[1].startsWith("Ohjelma ei tunnista kasvilajia."));
}

TEST_F(LajikeNIkkunatTest, HelpOpensAtEachWindowsOwnPage)
{
    const frmLajikeN valitsin;
    const frmAsetaN muokkain;
    // The tuple type is spelled out because the two windows are of different classes and must
    // share one pointer type.
    for (const auto& [ikkuna, aihe, otsikko] :
         {std::tuple<const QWidget*, qint32, QString>{&valitsin, frmLajikeN::Ohjeaihe, "Lajikkeen N- suositus"},
          {&muokkain, frmAsetaN::Ohjeaihe, "Lajikkeiden typentarve"}}) {
        EXPECT_EQ(ikkuna->property("ohjeTunnus").toInt(), aihe);
        // The page is read from the compiled-in resources under the topic's number, and its title
        // must equal the window's caption.
        QFile sivu(QString(":/help/aravo10.chm/%1.html").arg(aihe));
        ASSERT_TRUE(sivu.open(QIODevice::ReadOnly)) << aihe;
        EXPECT_TRUE(QString::fromUtf8(sivu.readAll()).contains("<title>" + otsikko + "</title>"));
    }
}

} // namespace
