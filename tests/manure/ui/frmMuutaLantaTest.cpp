/*
 * Tests the editor of manure types against a plan file that holds the template's types. The window
 * switches between browsing, where the list is active and the fields are locked, and editing,
 * where it is the other way round. Each test enters one of these states with a button, types as a
 * user would, and then reads the plan file to see what was really stored. Field checks run as the
 * focus leaves a field, so the window must be active and the focus moved on purpose.
 */
#include "manure/ui/frmMuutaLanta.h"
#include "common/ui/frmInputBox.h"
#include "plandb/Lannat.h"
#include "plandb/Lantalajit.h"
#include "plandb/PlanFixture.h"
#include "plandb/clsColLanta.h"
#include "platform/help/ui/HelpWindow.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The helpers separate the two sides of each test: typing goes through the window, while results
// are read from the plan file, past whatever the window shows.
class frmMuutaLantaTest : public testing_support::PlanFixture {
protected:
    LantalajiTietue luettu(qint32 avain) const
    {
        LantalajiTietue laji;
        // A type that cannot be read fails the test here, and the caller gets a record with
        // default values.
        EXPECT_TRUE(basTIEDOSTOT::LueLantalaji(plan, avain, laji));
        return laji;
    }

    // The window shown and active, so that the focus moves as a user moves it.
    void nayta(frmMuutaLanta& lomake)
    {
        ASSERT_TRUE(lomake.Valmistele(plan));
        lomake.show();
        QApplication::setActiveWindow(&lomake);
    }

    // Moving the focus here also makes the previous field run its check. Selecting the old text
    // lets the keys replace it, and key presses go through the field's input limits, which setting
    // the text directly would pass by.
    static void kirjoita(QLineEdit* kentta, const QString& teksti)
    {
        kentta->setFocus();
        kentta->selectAll();
        QTest::keyClicks(kentta, teksti);
    }
};

TEST_F(frmMuutaLantaTest, AddingATypeThroughTheWindow)
{
    frmMuutaLanta lomake;
    nayta(lomake);
    ASSERT_EQ(lomake.lstLanta->count(), 14);
    EXPECT_EQ(lomake.lstLanta->currentRow(), 0);
    EXPECT_EQ(lomake.txtNimi->text(), "Naudan lietelanta");
    // Contents are shown with a decimal comma.
    EXPECT_EQ(lomake.txtPitoisuus[0]->text(), "1,8");
    EXPECT_EQ(lomake.lblTaulukonN->text(), "1,8");
    // Browsing state: nothing can be edited or accepted, but the sample date can be corrected.
    EXPECT_FALSE(lomake.fraTiedot->isEnabled());
    EXPECT_FALSE(lomake.cmdHyvaksy->isEnabled());
    EXPECT_TRUE(lomake.cmdKorjaaPvm->isEnabled());

    QTest::mouseClick(lomake.cmdLisaa, Qt::LeftButton);
    EXPECT_TRUE(lomake.fraTiedot->isEnabled());
    // While a type is being added, the list and the closing button are locked, so the unfinished
    // entry can end only by accepting or rejecting it.
    EXPECT_FALSE(lomake.lstLanta->isEnabled());
    EXPECT_FALSE(lomake.cmdOK->isEnabled());
    // A new type starts from defaults: contents per cubic metre, volume weight 1000 and phosphorus
    // utilisation 85.
    EXPECT_TRUE(lomake.optPitoisuusKgM3->isChecked());
    EXPECT_EQ(lomake.txtTilPaino->text(), "1000");
    EXPECT_EQ(lomake.txtPnHyvaksikaytto->text(), "85");
    EXPECT_TRUE(lomake.txtNimi->hasFocus());

    // The name takes 25 characters; the contents only what keeps them a number.
    QTest::keyClicks(lomake.txtNimi, "Oma lietelanta, laimennettu");
    EXPECT_EQ(lomake.txtNimi->text(), "Oma lietelanta, laimennet");
    kirjoita(lomake.txtPitoisuus[0], "2,x5");
    // The letter is dropped and the rest of the typing goes on, so "2,x5" leaves "2,5".
    EXPECT_EQ(lomake.txtPitoisuus[0]->text(), "2,5");
    kirjoita(lomake.txtPitoisuus[1], "0.6");
    kirjoita(lomake.txtPitoisuus[2], "3");
    kirjoita(lomake.txtPitoisuus[3], "4");
    // The unit is changed before the dry matter is typed; the stored record must carry this
    // choice.
    lomake.optPitoisuusKgTn->click();
    kirjoita(lomake.txtKaPros, "30");
    lomake.txtPnHyvaksikaytto->setFocus(); // leaving the dry matter sets the volume weight
    // A dry matter of 30 replaces the default 1000 with 550.
    EXPECT_EQ(lomake.txtTilPaino->text(), "550");
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();

    QTest::mouseClick(lomake.cmdHyvaksy, Qt::LeftButton);
    EXPECT_TRUE(lomake.lstLanta->isEnabled());
    ASSERT_EQ(lomake.lstLanta->count(), 15);
    // The new type goes to the top of the list and becomes the chosen row.
    EXPECT_EQ(lomake.lstLanta->item(0)->text(), "Oma lietelanta, laimennet");
    // The list item carries the type's key, which is then used to read the stored record.
    EXPECT_EQ(lomake.lstLanta->item(0)->data(Qt::UserRole).toInt(), 101);
    EXPECT_EQ(lomake.lstLanta->currentRow(), 0);
    EXPECT_TRUE(lomake.cmdLisaa->hasFocus());
    const LantalajiTietue uusi = luettu(101);
    // Reading back from the file shows that the unit, the derived weight and the comma decimal
    // were all stored as intended.
    EXPECT_TRUE(uusi.pitOnKgPerTonni);
    EXPECT_FLOAT_EQ(uusi.kgM3, 550);
    EXPECT_FLOAT_EQ(uusi.NPit, 2.5f);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(frmMuutaLantaTest, ARefusedValueKeepsTheFocusUntilPutRightOrCancelled)
{
    frmMuutaLanta lomake;
    nayta(lomake);
    // Counted before adding, so that both the refusal and the rejection can be shown to leave the
    // table untouched.
    const qint64 rivit = count("SELECT count(*) AS n FROM lantalajit");
    QTest::mouseClick(lomake.cmdLisaa, Qt::LeftButton);
    QTest::keyClicks(lomake.txtNimi, "Oma");
    // All the other fields get acceptable values, so the volume weight is the only one that can be
    // refused.
    for (int i = 0; i < 4; ++i)
        kirjoita(lomake.txtPitoisuus[i], "2");
    kirjoita(lomake.txtKaPros, "8");
    // One below the lower limit of 300.
    kirjoita(lomake.txtTilPaino, "299");
    lomake.txtKaPros->setFocus();
    // Pending events are handled first, so that a return of the focus that was put in the queue
    // has happened before it is checked.
    QApplication::processEvents();
    EXPECT_EQ(boxes.texts(), QStringList{"Lannan tilavuuspainon on oltava välillä 300 - 1200 kg/m3."});
    EXPECT_TRUE(lomake.txtTilPaino->hasFocus());

    // "Hyväksy" checks the box as it is left, and stores nothing while it is wrong.
    QTest::mouseClick(lomake.cmdHyvaksy, Qt::LeftButton);
    QApplication::processEvents();
    // The second box is the same check run again as the focus leaves for the button.
    EXPECT_EQ(boxes.messages.size(), 2);
    EXPECT_TRUE(lomake.cmdHyvaksy->isEnabled());
    EXPECT_TRUE(lomake.txtTilPaino->hasFocus());
    EXPECT_EQ(count("SELECT count(*) AS n FROM lantalajit"), rivit);

    // "Hylkää" throws the addition away without a check.
    QTest::mouseClick(lomake.cmdHylkaa, Qt::LeftButton);
    QApplication::processEvents();
    // Still two boxes, although the wrong value was left once more. A check here would trap the
    // user in the field.
    EXPECT_EQ(boxes.messages.size(), 2);
    EXPECT_TRUE(lomake.lstLanta->isEnabled());
    // The window goes back to showing the type chosen before the addition.
    EXPECT_EQ(lomake.txtNimi->text(), "Naudan lietelanta");
    EXPECT_EQ(count("SELECT count(*) AS n FROM lantalajit"), rivit);
}

TEST_F(frmMuutaLantaTest, ChangingADeliveredTypeLocksItsName)
{
    frmMuutaLanta lomake;
    nayta(lomake);
    QTest::mouseClick(lomake.cmdMuuta, Qt::LeftButton);
    EXPECT_TRUE(lomake.fraTiedot->isEnabled());
    // A delivered type keeps its name but its values may change; with the name locked, the focus
    // starts from the dry matter.
    EXPECT_FALSE(lomake.txtNimi->isEnabled());
    EXPECT_TRUE(lomake.txtPnHyvaksikaytto->isEnabled());
    EXPECT_TRUE(lomake.txtKaPros->hasFocus());
    kirjoita(lomake.txtPitoisuus[1], "0,9");
    // Leaves the changed field before accepting, so its value has been checked by then.
    lomake.txtKaPros->setFocus();
    QTest::mouseClick(lomake.cmdHyvaksy, Qt::LeftButton);
    EXPECT_FALSE(lomake.fraTiedot->isEnabled());
    EXPECT_TRUE(lomake.cmdMuuta->hasFocus());
    // Key 14 is the type at the top of the template's list.
    EXPECT_FLOAT_EQ(luettu(14).PPit, 0.9f);
    EXPECT_EQ(luettu(14).nimi, "Naudan lietelanta");
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(frmMuutaLantaTest, TheDateOfAUsedTypeIsStoredWhenTheWindowCloses)
{
    clsColLanta lannat;
    auto lanta = std::make_shared<clsLanta>();
    // A spreading of type 14 stored on a parcel is what makes the type count as used in the plan.
    lanta->keyLantalaji = 14;
    lannat.LisaaLanta(lanta);
    qint32 viimeinen = 0;
    ASSERT_TRUE(basTIEDOSTOT::TallennaLohkonLannat(plan, lisaaLohko("Pelto", "1", "1", 2), 1, lannat, viimeinen));

    frmMuutaLanta lomake;
    nayta(lomake);
    QTest::mouseClick(lomake.cmdMuuta, Qt::LeftButton);
    // A used type cannot be opened for editing; the message is shown and the window stays in the
    // browsing state.
    EXPECT_FALSE(lomake.fraTiedot->isEnabled());
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.texts()[0].startsWith("Tätä lantanimikettä on käytetty suunnitelmassa."));

    QString kysymys;
    // The timer is set before the click, because the click does not return while the question is
    // open. It fires inside the question's own event loop and answers it from there.
    QTimer::singleShot(0, [&] {
        auto* kysely = qobject_cast<frmInputBox*>(QApplication::activeModalWidget());
        ASSERT_NE(kysely, nullptr);
        kysymys = kysely->windowTitle() + ": " + kysely->lblKehote->text();
        // Text after the date is typed on purpose: only "15.05.2026" may end up in the field.
        kysely->txtVastaus->setText("15.05.2026 näyte 2");
        QTest::mouseClick(kysely->cmdHyvaksy, Qt::LeftButton);
    });
    QTest::mouseClick(lomake.cmdKorjaaPvm, Qt::LeftButton);
    EXPECT_EQ(kysymys, "Näytteen päivämäärä: Anna näytteen päivämäärä:");
    EXPECT_EQ(lomake.txtNaytteenPvm->text(), "15.05.2026");
    // The field has changed but the file has not; the date is written only when the window is
    // closed with OK.
    EXPECT_EQ(luettu(14).txtPaivamaara, "");

    QTest::mouseClick(lomake.cmdOK, Qt::LeftButton);
    EXPECT_EQ(luettu(14).txtPaivamaara, "15.05.2026");
}

TEST_F(frmMuutaLantaTest, HelpOpensAtTheEditorsAndTheTableValuesTopics)
{
    using platform::help::HelpWindow;
    frmMuutaLanta lomake;
    nayta(lomake);
    // Gives the topic on show, or nothing when the help window is missing or hidden, so a topic
    // left in a hidden window does not count.
    const auto aihe = [] {
        const HelpWindow* ikkuna = HelpWindow::current();
        return ikkuna && ikkuna->isVisible() ? ikkuna->currentTopic() : std::nullopt;
    };
    QTest::mouseClick(lomake.cmdTaulukkoarvot, Qt::LeftButton);
    EXPECT_EQ(aihe(), std::optional<qint32>(9360));
    QTest::mouseClick(lomake.cmdOhje, Qt::LeftButton);
    EXPECT_EQ(aihe(), std::optional<qint32>(9350));
    // The help window is reached through a static call and not owned by the form, so it is closed
    // here separately.
    HelpWindow::quit();
}

TEST_F(frmMuutaLantaTest, OpensModallyAndCloses)
{
    bool nahtiin = false;
    // Checks the window from within its modal loop and then closes it; without the click the call
    // below would not return.
    QTimer::singleShot(0, [&] {
        auto* lomake = qobject_cast<frmMuutaLanta*>(QApplication::activeModalWidget());
        ASSERT_NE(lomake, nullptr);
        nahtiin = lomake->windowTitle() == "Lantalajien muutos" && lomake->lstLanta->count() == 14;
        QTest::mouseClick(lomake->cmdOK, Qt::LeftButton);
    });
    frmMuutaLanta::AvaaLantanimet(plan, false);
    EXPECT_TRUE(nahtiin);

    // A file without the table: the disk-error box and no window.
    frmMuutaLanta::AvaaLantanimet(folder.path("ei_ole.s10"));
    // No timer was set for this second opening, so the call returning at all shows that no modal
    // window waited for input. The single box also shows that the first opening went without
    // messages.
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Levyvirhe."));
}

} // namespace
