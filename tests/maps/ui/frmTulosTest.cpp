/*
 * Checks the result window that shows a measured area or length, both when it asks for acceptance
 * and when it just shows. The calls under test wait until the window closes, so each test first
 * queues its clicks with kunNakyy and then makes the call. The window and the calculator are
 * reached through static accessors and live on between calls, so choices and rows stay unless a
 * test clears them.
 */
#include "maps/ui/frmTulos.h"

#include "calculators/ui/frmLaskin.h"
#include "support/WhenReady.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs the work once the result window shows, while its caller waits.
void kunNakyy(std::function<void(frmTulos&)> tyo)
{
    // The condition tests for null first, since ladattu() can be empty until the window has been
    // made. tyo is copied into the lambda, as it runs later, inside the caller's wait.
    testing_support::whenReady(
        nullptr, [] { return frmTulos::ladattu() && frmTulos::ladattu()->isVisible(); },
        [tyo] { tyo(*frmTulos::ladattu()); }, "the result window");
}

// Gives an empty list when the calculator has not been loaded, so a test can ask without creating
// it.
QStringList laskimenRivit()
{
    frmLaskin* laskin = frmLaskin::ladattu();
    return laskin ? laskin->malli.lstAlat : QStringList();
}

class frmTulosTest : public ::testing::Test {
protected:
    // The calculator outlives the test, and rows left in it would be counted by the next one.
    ~frmTulosTest() override
    {
        if (frmLaskin* laskin = frmLaskin::ladattu())
            laskin->malli.tyhjenna();
    }
};

TEST_F(frmTulosTest, TheAreaIsAcceptedOrRejectedWhileTheCallerWaits)
{
    kunNakyy([](frmTulos& t) {
        EXPECT_EQ(t.windowTitle(), "Lohkon ala");
        EXPECT_TRUE(t.windowFlags() & Qt::WindowStaysOnTopHint);
        // The areas go in as square metres: 20000 - 3500 = 16500, shown as 1,65 ha.
        EXPECT_EQ(t.lblKokonaisala->text(), "2,00 ha");
        EXPECT_EQ(t.lblEsteidenALa->text(), "-0,35 ha");
        EXPECT_EQ(t.lblAla->text(), "1,65 ha");
        EXPECT_EQ(t.lblKeha->text(), "600 m");
        EXPECT_TRUE(t.fraLaskimeen->isVisible());
        EXPECT_FALSE(t.fraPituus->isVisible());
        EXPECT_TRUE(t.cmdHyvaksy->isVisible());
        EXPECT_FALSE(t.cmdSulje->isVisible());
        t.cmdHylkaa->click();
    });
    EXPECT_EQ(frmTulos::lomake().HyvaksyPintaAla(20000, 600, 3500, "Lohkon ala", true), 0);
    EXPECT_FALSE(frmTulos::lomake().isVisible());

    kunNakyy([](frmTulos& t) {
        EXPECT_EQ(t.lblEsteidenALa->text(), "-");
        EXPECT_FALSE(t.fraLaskimeen->isVisible());
        EXPECT_FALSE(t.chkSuljeLaskintaKaytettaessa->isVisible());
        t.cmdHyvaksy->click();
    });
    EXPECT_EQ(frmTulos::tulosikkuna().HyvaksyPintaAla(12500, 450, std::nullopt, "Piirretty kuvio ", false), true);
}

TEST_F(frmTulosTest, TheCalculatorGetsTheNetAreaAndMayCloseTheWindow)
{
    kunNakyy([](frmTulos& t) {
        t.chkLisaaMyosLaatu->setChecked(true);
        // This button hands the area over with its sign turned: 12345 square metres become the row
        // with -1,23. The closing box is still unticked, so the window stays.
        t.cmdLaskuri[1]->click();
        ASSERT_NE(frmLaskin::ladattu(), nullptr);
        EXPECT_TRUE(frmLaskin::ladattu()->isVisible());
        EXPECT_TRUE(t.isVisible());
        t.chkSuljeLaskintaKaytettaessa->setChecked(true);
        t.chkLisaaMyosLaatu->setChecked(false);
        t.cmdLaskuri[0]->click();
    });
    frmTulos::lomake().NaytaPintaAla(12345, 450, std::nullopt, "Viljelyesteen ala", true);
    EXPECT_FALSE(frmTulos::lomake().isVisible());
    const QStringList rivit = laskimenRivit();
    ASSERT_EQ(rivit.size(), 2);
    EXPECT_TRUE(rivit.at(0).contains("-1,23")) << rivit.at(0).toStdString();
    EXPECT_TRUE(rivit.at(0).contains("ha"));
    EXPECT_TRUE(rivit.at(1).contains("1,23"));
    EXPECT_FALSE(rivit.at(1).contains("-"));
    // The tick would otherwise stay on the shared window.
    frmTulos::lomake().chkSuljeLaskintaKaytettaessa->setChecked(false);
}

TEST_F(frmTulosTest, TheLengthTakesItsUnitAndOneDigitOfDecimals)
{
    kunNakyy([](frmTulos& t) {
        EXPECT_EQ(t.windowTitle(), "Viivan pituus");
        EXPECT_TRUE(t.fraPituus->isVisible());
        EXPECT_FALSE(t.fraPala->isVisible());
        EXPECT_EQ(t.lblPituus->text(), " 120 m");
        t.optLaatuluku[1]->click();
        QTest::keyClicks(t.txtTarkkuus, "2");
        EXPECT_EQ(t.txtTarkkuus->text(), "2");
        EXPECT_EQ(t.lblPituus->text(), " 0,12 km");
        // The letter is refused and the 3 replaces the 2, as the box holds one digit.
        QTest::keyClicks(t.txtTarkkuus, "x3");
        EXPECT_EQ(t.txtTarkkuus->text(), "3");
        QTest::keyClick(t.txtTarkkuus, Qt::Key_Backspace);
        EXPECT_EQ(t.lblPituus->text(), " ? ");
        // Nothing to hand over, and nothing said.
        t.cmdLaskuri[0]->click();
        EXPECT_TRUE(laskimenRivit().isEmpty());
        // Leaves km and one decimal behind, which turns the next 1500 m into 1,5 km.
        QTest::keyClicks(t.txtTarkkuus, "1");
        t.cmdSulje->click();
    });
    frmTulos::lomake().NaytaPituus(120, "Viivan pituus");
    // The unit and decimals stay for the next length.
    kunNakyy([](frmTulos& t) {
        EXPECT_EQ(t.lblPituus->text(), " 1,5 km");
        t.cmdSulje->click();
    });
    frmTulos::lomake().NaytaPituus(1500, "Viivan pituus");
}

} // namespace
