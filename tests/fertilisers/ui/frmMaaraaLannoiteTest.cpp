/*
 * Drives the fertiliser choice dialog with mouse clicks and key presses and checks what it shows,
 * what it asks and what it hands back. The opening call blocks until the dialog closes, so a test
 * that opens it first registers its steps with whenShown and looks at the return value and the
 * result afterwards: -1 after acceptance, 0 after cancelling or closing. The fixture's boxes
 * object records the messages and supplies the replies, so a particular reply has to be queued
 * before the step that raises its question.
 */
#include "fertilisers/ui/frmMaaraaLannoite.h"
#include "calculators/ui/Calculator.h"
#include "common/ui/WhenShown.h"
#include "fertilisers/Viisitoistalannoitetta.h"
#include "support/GlobalStateFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Malli = MaaraaLannoiteMalli;
using common_ui_tests::whenShown;

// The fertiliser table is global state and is filled when gtest builds the fixture, one object per
// test, so a dialog made inside the test body finds its fertilisers.
class frmMaaraaLannoiteTest : public testing_support::GlobalStateFixture {
protected:
    // Fifteen fertilisers after the placeholder; fertiliser 3 is 27/3/5,
    // fertiliser 14 is 20/2/10.
    frmMaaraaLannoiteTest() { state().LannoiteTaulukko = fertilisers_tests::viisitoistaLannoitetta(); }

    // The figures are compared as shown, leading blank included, in the order N, P, K.
    static QStringList saanti(const std::array<QLabel*, 3>& labels)
    {
        return {labels[0]->text(), labels[1]->text(), labels[2]->text()};
    }

    // Types into a rate box as the user does after entering it.
    static void kirjoita(QLineEdit* kentta, const QString& teksti)
    {
        // Selecting the old text makes the first key replace it. Sending real keys lets the box
        // refuse some of them, which setting the text directly would not show.
        kentta->setFocus();
        kentta->selectAll();
        QTest::keyClicks(kentta, teksti);
    }
};

TEST_F(frmMaaraaLannoiteTest, APresetRowShowsItsRateAndSuppliesAtOnce)
{
    frmMaaraaLannoite lomake;
    whenShown<frmMaaraaLannoite>([](frmMaaraaLannoite& d) {
        EXPECT_EQ(d.windowTitle(), "Määrää lannoite");
        // Fifteen fertilisers and the placeholder in row 0, so a row's index equals the number of
        // its fertiliser.
        EXPECT_EQ(d.lstKevatlannoite->count(), 16);
        EXPECT_EQ(d.lstKevatlannoite->currentIndex(), 14);
        EXPECT_EQ(d.lstKevatlannoite->currentText(), "Lannos 14 20-2-10");
        EXPECT_EQ(d.txtKevatmaara->text(), "350");
        // 350 kg of 20-2-10: 350 × 0.20 = 70, 350 × 0.02 = 7 and 350 × 0.10 = 35.
        EXPECT_EQ(saanti(d.lblKevatsaanti), (QStringList{" 70", " 7", " 35"}));
        // One fertiliser: the autumn column is not shown.
        EXPECT_FALSE(d.fraSyys->isVisible());
        EXPECT_FALSE(d.lstSyyslannoite->isEnabled());
        // With a spring fertiliser chosen the focus waits in its rate.
        EXPECT_EQ(d.focusWidget(), d.txtKevatmaara);
        QTest::mouseClick(d.cmdPeruuta, Qt::LeftButton);
    });
    EXPECT_EQ(lomake.NaytaMaaraaLannoite(false, Malli::Esivalinta{14, 350}), 0);
    EXPECT_FALSE(lomake.malli().hyvaksytty());
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(frmMaaraaLannoiteTest, WithoutAChoiceHyvaksyAsksForAFertiliser)
{
    frmMaaraaLannoite lomake;
    whenShown<frmMaaraaLannoite>([this](frmMaaraaLannoite& d) {
        EXPECT_EQ(d.lstKevatlannoite->currentText(), "-");
        EXPECT_EQ(d.txtKevatmaara->text(), "");
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        // The refusal is told in a message and the window stays open, with the focus moved to the
        // list where the missing choice is made.
        EXPECT_EQ(boxes.texts(), QStringList{Malli::EiLannoitetta});
        EXPECT_EQ(d.focusWidget(), d.lstKevatlannoite);
        EXPECT_TRUE(d.isVisible());
        // The close box counts as "Hylkää".
        d.close();
    });
    EXPECT_EQ(lomake.NaytaMaaraaLannoite(false), 0);
}

TEST_F(frmMaaraaLannoiteTest, TypedRateGivesSuppliesAndALargeOneIsAskedAboutBeforeAccepting)
{
    frmMaaraaLannoite lomake;
    whenShown<frmMaaraaLannoite>([this](frmMaaraaLannoite& d) {
        // Leaving a box counts only while the window is the active one.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        d.lstKevatlannoite->setCurrentIndex(3);
        // Choosing a fertiliser turns the empty rate into 0.
        EXPECT_EQ(d.txtKevatmaara->text(), "0");
        kirjoita(d.txtKevatmaara, "45");
        // 45 × 27 % = 12.15, 45 × 3 % = 1.35 and 45 × 5 % = 2.25, shown as whole kilograms.
        EXPECT_EQ(saanti(d.lblKevatsaanti), (QStringList{" 12", " 1", " 2"}));

        // Letters are refused, and a fifth digit with a beep.
        kirjoita(d.txtKevatmaara, "12a005");
        // The letter is dropped, 1, 2, 0 and 0 fill the four places, and the final 5 is the key
        // that beeps.
        EXPECT_EQ(d.txtKevatmaara->text(), "1200");
        EXPECT_EQ(boxes.beeps, 1);
        EXPECT_EQ(saanti(d.lblKevatsaanti), (QStringList{" 324", " 36", " 60"}));

        // Leaving the box: No brings the focus back.
        boxes.answer(common::Answer::No);
        d.lstKevatlannoite->setFocus();
        // Pending events are run first, so that a focus change put in the queue has happened
        // before it is checked.
        QApplication::processEvents();
        EXPECT_EQ(boxes.texts(), QStringList{Malli::OnkoMaaraOikein});
        EXPECT_EQ(d.focusWidget(), d.txtKevatmaara);

        // "Hyväksy" asks the same first; Yes accepts.
        boxes.answer(common::Answer::Yes);
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        EXPECT_EQ(boxes.texts(), (QStringList{Malli::OnkoMaaraOikein, Malli::OnkoMaaraOikein}));
    });
    EXPECT_EQ(lomake.NaytaMaaraaLannoite(false), -1);
    // The order is spring fertiliser, autumn fertiliser, spring rate, autumn rate and the mode the
    // dialog was opened in.
    EXPECT_EQ(lomake.tulos(), (Malli::Tulos{3, 0, 1200, 0, false}));
}

TEST_F(frmMaaraaLannoiteTest, TabbingFromALargeRateToHyvaksyAcceptsOnYes)
{
    frmMaaraaLannoite lomake;
    whenShown<frmMaaraaLannoite>([](frmMaaraaLannoite& d) {
        // Leaving a box counts only while the window is the active one.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        ASSERT_EQ(d.focusWidget(), d.txtKevatmaara);
        kirjoita(d.txtKevatmaara, "900");
        // Tab leaves the box towards the accept button; no click follows, so the acceptance has to
        // come from the reply to the question.
        QTest::keyClick(d.txtKevatmaara, Qt::Key_Tab);
    });
    EXPECT_EQ(lomake.NaytaMaaraaLannoite(false, Malli::Esivalinta{3, 100}), -1);
    // The rate is asked about once: the reply given on leaving the box also serves the acceptance.
    EXPECT_EQ(boxes.texts(), QStringList{Malli::OnkoMaaraOikein});
    EXPECT_EQ(lomake.tulos().pubKevatKg, 900);
}

// In the two fertiliser mode a first pair with an empty second pair lands on the autumn line, and
// the spring line starts on the placeholder. Acceptance is refused until a spring fertiliser is
// chosen too.
TEST_F(frmMaaraaLannoiteTest, WinterWithOnlyTheAutumnLineAsksForTheSpringFertiliserFirst)
{
    frmMaaraaLannoite lomake;
    whenShown<frmMaaraaLannoite>([this](frmMaaraaLannoite& d) {
        EXPECT_TRUE(d.fraSyys->isVisible());
        EXPECT_TRUE(d.txtSyysmaara->isEnabled());
        EXPECT_EQ(d.lstSyyslannoite->currentIndex(), 3);
        EXPECT_EQ(d.txtSyysmaara->text(), "200");
        EXPECT_EQ(saanti(d.lblSyyssaanti), (QStringList{" 54", " 6", " 10"}));
        EXPECT_EQ(d.lstKevatlannoite->currentIndex(), 0);
        EXPECT_EQ(d.txtKevatmaara->text(), "");
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        EXPECT_EQ(boxes.texts(), QStringList{Malli::EiLannoitetta});

        d.lstKevatlannoite->setCurrentIndex(14);
        kirjoita(d.txtKevatmaara, "300");
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    EXPECT_EQ(lomake.NaytaMaaraaLannoite(true, Malli::Esivalinta{3, 200, 0, 0}), -1);
    EXPECT_EQ(lomake.tulos(), (Malli::Tulos{14, 3, 300, 200, true}));
}

// The autumn pair 3 and 200 is passed in on purpose: opened for one fertiliser, the dialog has to
// give 0 for both instead of passing them through.
TEST_F(frmMaaraaLannoiteTest, OneFertiliserModeGivesAutumnResultsZero)
{
    frmMaaraaLannoite lomake;
    whenShown<frmMaaraaLannoite>([](frmMaaraaLannoite& d) { QTest::mouseClick(d.cmdOK, Qt::LeftButton); });
    EXPECT_EQ(lomake.NaytaMaaraaLannoite(false, Malli::Esivalinta{14, 350, 3, 200}), -1);
    EXPECT_EQ(lomake.tulos(), (Malli::Tulos{14, 0, 350, 0, false}));
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(frmMaaraaLannoiteTest, TheCalculatorHandsItsRateOver)
{
    frmMaaraaLannoite lomake;
    // Constructing the dialog makes it the calculator's target, and the transfer below goes
    // through this pointer.
    EXPECT_EQ(Calculator::pubMaaraaLannoite, &lomake);
    whenShown<frmMaaraaLannoite>([](frmMaaraaLannoite& d) {
        // The calculator's steps are registered from inside the dialog's own, before the click
        // that opens it.
        whenShown<Calculator>([](Calculator& laskin) {
            laskin.NaytaLannoitelaskin();
            laskin.lstLannoite->setCurrentRow(2); // fertiliser 3
            laskin.txtMaara->selectAll();
            QTest::keyClicks(laskin.txtMaara, "45");
            laskin.cmdSiirra->click();
        });
        QTest::mouseClick(d.cmdLaskin, Qt::LeftButton);
        EXPECT_EQ(d.lstKevatlannoite->currentIndex(), 3);
        EXPECT_EQ(d.txtKevatmaara->text(), "45");
        EXPECT_EQ(saanti(d.lblKevatsaanti), (QStringList{" 12", " 1", " 2"}));
        EXPECT_EQ(d.focusWidget(), d.txtKevatmaara);
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    EXPECT_EQ(lomake.NaytaMaaraaLannoite(false), -1);
    EXPECT_EQ(lomake.tulos().pubKevatKg, 45);
}

TEST_F(frmMaaraaLannoiteTest, HelpOpensAtTheDialogsOwnPage)
{
    frmMaaraaLannoite lomake;
    EXPECT_EQ(lomake.property("ohjeTunnus").toInt(), frmMaaraaLannoite::Ohjeaihe);
    // The page comes from the program's built-in resources and is named by the same topic number
    // as the dialog carries, so a missing page fails here.
    QFile sivu(QString(":/help/aravo10.chm/%1.html").arg(frmMaaraaLannoite::Ohjeaihe));
    ASSERT_TRUE(sivu.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(sivu.readAll()).contains("<title>Määrää lannoite</title>"));
}

} // namespace
