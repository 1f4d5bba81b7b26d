/*
 * Drives the nitrogen refinement dialog with mouse clicks and key presses, as a user would. Each
 * test first hands whenShown a callback that works the open dialog, then makes the static call
 * that opens it. That call answers true when the dialog was accepted with OK and writes the choice
 * into the caller's record; a dialog closed otherwise gives false and leaves the record alone.
 */
#include "crops/ui/frmNTarkennus.h"
#include "common/ui/WhenShown.h"
#include "support/GlobalStateFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;
using Tarkennus = NTarkennusMalli::Tarkennus;

class frmNTarkennusTest : public testing_support::GlobalStateFixture {};

TEST_F(frmNTarkennusTest, TheUserTypesAnAnalysisComputesAndAccepts)
{
    Tarkennus t;
    whenShown<frmNTarkennus>([this](frmNTarkennus& d) {
        // Typed keys go to the box with the focus, and a box gets the keyboard focus only in an
        // active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_TRUE(d.optTarkennus[0]->isChecked());
        EXPECT_TRUE(d.optTarkennus[3]->isEnabled());
        // On the option's round button.
        QTest::mouseClick(d.optTarkennus[1], Qt::LeftButton, {}, QPoint(6, d.optTarkennus[1]->height() / 2));
        EXPECT_EQ(d.malli().vaihtoehto(), 1);
        d.txtAnalyysi->setFocus();
        d.txtAnalyysi->selectAll();
        // A minus or a letter does not get in; the comma comes in as a point.
        QTest::keyClicks(d.txtAnalyysi, "-a20,6");
        EXPECT_EQ(d.txtAnalyysi->text(), "20.6");
        QTest::mouseClick(d.cmdLaske, Qt::LeftButton);
        EXPECT_EQ(d.txtNvahennys->text(), "-1");
        QTest::mouseClick(d.OK, Qt::LeftButton);
        EXPECT_TRUE(boxes.messages.isEmpty());
    });
    EXPECT_TRUE(frmNTarkennus::HaeTarkennus(t));
    // The fields are type, reduction and analysis: option 1, the computed -1 and the typed 20.6.
    EXPECT_EQ(t, (Tarkennus{1, -1, 20.6}));
}

// The program writes the reduction as a minus figure and the check at
// "Hyväksy" asks for one: the user can type it too, the sign first only.
TEST_F(frmNTarkennusTest, TheReductionBoxTakesTheMinusFigureTheProgramWritesIntoIt)
{
    Tarkennus t;
    whenShown<frmNTarkennus>([this](frmNTarkennus& d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QTest::mouseClick(d.optTarkennus[2], Qt::LeftButton, {}, QPoint(6, d.optTarkennus[2]->height() / 2));
        // Choosing this option fills in the reduction without "Laske".
        EXPECT_EQ(d.txtNvahennys->text(), "-20");
        d.txtNvahennys->setFocus();
        // In "2-0" the minus comes after a digit and is dropped, which leaves "20"; in "-20" it
        // comes first and stays. The valid figure must be the last pair, because OK accepts what
        // the box then holds.
        for (const auto& [kirjoitettu, naytetty] : {std::pair{"2-0", "20"}, std::pair{"-20", "-20"}}) {
            d.txtNvahennys->selectAll();
            QTest::keyClick(d.txtNvahennys, Qt::Key_Delete);
            QTest::keyClicks(d.txtNvahennys, kirjoitettu);
            EXPECT_EQ(d.txtNvahennys->text(), naytetty);
        }
        QTest::mouseClick(d.OK, Qt::LeftButton);
        EXPECT_TRUE(boxes.messages.isEmpty());
    });
    EXPECT_TRUE(frmNTarkennus::HaeTarkennus(t));
    EXPECT_EQ(t.tyyppi, 2);
    EXPECT_EQ(t.vahennys, -20);
}

TEST_F(frmNTarkennusTest, BerriesCannotChooseTheLastTwoAndCancelKeepsTheValues)
{
    Tarkennus t{1, -15, 35};
    whenShown<frmNTarkennus>([](frmNTarkennus& d) {
        EXPECT_FALSE(d.optTarkennus[2]->isEnabled());
        EXPECT_FALSE(d.optTarkennus[3]->isEnabled());
        EXPECT_EQ(d.txtNvahennys->text(), "-15");
        EXPECT_EQ(d.txtAnalyysi->text(), "35");
        // Changes the choice before closing, so that the unchanged record at the end shows that a
        // cancelled edit is dropped.
        QTest::mouseClick(d.optTarkennus[0], Qt::LeftButton, {}, QPoint(6, d.optTarkennus[0]->height() / 2));
        d.close();
    });
    EXPECT_FALSE(frmNTarkennus::HaeTarkennusPuutarhakasveille(t));
    EXPECT_EQ(t, (Tarkennus{1, -15, 35}));
}

} // namespace
