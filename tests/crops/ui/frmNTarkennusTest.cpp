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
    EXPECT_EQ(t, (Tarkennus{1, -1, 20.6}));
}

TEST_F(frmNTarkennusTest, BerriesCannotChooseTheLastTwoAndCancelKeepsTheValues)
{
    Tarkennus t{1, -15, 35};
    whenShown<frmNTarkennus>([](frmNTarkennus& d) {
        EXPECT_FALSE(d.optTarkennus[2]->isEnabled());
        EXPECT_FALSE(d.optTarkennus[3]->isEnabled());
        EXPECT_EQ(d.txtNvahennys->text(), "-15");
        EXPECT_EQ(d.txtAnalyysi->text(), "35");
        QTest::mouseClick(d.optTarkennus[0], Qt::LeftButton, {}, QPoint(6, d.optTarkennus[0]->height() / 2));
        d.close();
    });
    EXPECT_FALSE(frmNTarkennus::HaeTarkennusPuutarhakasveille(t));
    EXPECT_EQ(t, (Tarkennus{1, -15, 35}));
}

} // namespace
