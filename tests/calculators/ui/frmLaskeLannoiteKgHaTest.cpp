/*
 * Runs the dialog that works out a rate per hectare from a total and an area, through its static
 * entry points LaskeKgHa() and LaskeLantaM3Ha(). Each of them opens the dialog modally with the
 * given area, returns whether the result was accepted, and writes it to the caller's variable only
 * then. The action that works the widgets is therefore registered before the call and has to close
 * the dialog itself.
 */
#include "calculators/ui/frmLaskeLannoiteKgHa.h"
#include "common/ui/WhenShown.h"
#include "support/RecordingPresenter.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Binds the shared helper to this dialog type, so that the actions can name its widgets directly.
void whenShown(std::function<void(frmLaskeLannoiteKgHa&)> action)
{
    common_ui_tests::whenShown<frmLaskeLannoiteKgHa>(std::move(action));
}

TEST(frmLaskeLannoiteKgHa, ComputedRateIsHandedBackWhenAccepted)
{
    testing_support::RecordingPresenter boxes;
    whenShown([](frmLaskeLannoiteKgHa& d) {
        EXPECT_EQ(d.windowTitle(), "Laske lannoitemäärä kg/ha");
        EXPECT_EQ(d.txtPintaAla->text(), "0,7");
        // Accepting before computing is refused and the dialog stays.
        d.cmdHyvaksy->click();
        EXPECT_TRUE(d.isVisible());
        QTest::keyClicks(d.txtKokonaismaara, "250");
        d.cmdLaske->click();
        EXPECT_EQ(d.txtKgHa->text(), "357");
        d.cmdHyvaksy->click();
    });
    double kgHa = 0;
    EXPECT_TRUE(frmLaskeLannoiteKgHa::LaskeKgHa(0.7, kgHa));
    EXPECT_EQ(kgHa, 357.0);
    EXPECT_EQ(boxes.texts(), QStringList{"Et ole laskenut lannoitemäärää."});
}

TEST(frmLaskeLannoiteKgHa, ChangedAreaIsUsedAndBadValuesComputeNothing)
{
    testing_support::RecordingPresenter boxes;
    whenShown([](frmLaskeLannoiteKgHa& d) {
        // The total is still empty, so this raises the first of the two refusals counted below.
        d.cmdLaske->click();
        EXPECT_EQ(d.txtKgHa->text(), "");
        QTest::keyClicks(d.txtKokonaismaara, "1000");
        d.txtPintaAla->setText("2.5");
        d.cmdLaske->click();
        EXPECT_EQ(d.txtKgHa->text(), "400");
        // A refused calculation leaves the earlier 400 in its box, and accepting then hands that
        // 400 back.
        d.txtPintaAla->setText("0");
        d.cmdLaske->click();
        EXPECT_EQ(d.txtKgHa->text(), "400");
        d.cmdHyvaksy->click();
    });
    double kgHa = 0;
    // The area of 3 passed in plays no part, as the user replaced it: 1000 / 2.5 is 400.
    EXPECT_TRUE(frmLaskeLannoiteKgHa::LaskeKgHa(3, kgHa));
    EXPECT_EQ(kgHa, 400.0);
    const QString viesti = "Ei voida laskea. Anna kelvolliset arvot kokonaismääräksi ja pinta-alaksi.";
    // The extra parentheses keep the preprocessor from splitting the braced list at its comma.
    EXPECT_EQ(boxes.texts(), (QStringList{viesti, viesti}));
}

TEST(frmLaskeLannoiteKgHa, ManureCaptionsLastOneCallAndCancelHandsNothingBack)
{
    testing_support::RecordingPresenter boxes;
    whenShown([](frmLaskeLannoiteKgHa& d) {
        EXPECT_EQ(d.windowTitle(), "Laske lannan määrä m3/ha");
        EXPECT_EQ(d.lblSelite1->text(), "Lannan kokonaismäärä lohkolla m3");
        EXPECT_EQ(d.lblSelite2->text(), "Lantamäärä m3/ha");
        // 60 over the area of 3 gives 20.
        QTest::keyClicks(d.txtKokonaismaara, "60");
        d.cmdLaske->click();
        EXPECT_EQ(d.txtKgHa->text(), "20");
        d.cmdPeruuta->click();
    });
    // A value no calculation here yields, so a write on cancel would show.
    double m3Ha = -1;
    EXPECT_FALSE(frmLaskeLannoiteKgHa::LaskeLantaM3Ha(3, m3Ha));
    EXPECT_EQ(m3Ha, -1);

    // Opened right after the manure variant, to prove that its captions do not linger.
    whenShown([](frmLaskeLannoiteKgHa& d) {
        EXPECT_EQ(d.windowTitle(), "Laske lannoitemäärä kg/ha");
        EXPECT_EQ(d.lblSelite2->text(), "Lannoitemäärä kg/ha");
        d.close(); // the close box is "Hylkää"
    });
    double kgHa = -1;
    EXPECT_FALSE(frmLaskeLannoiteKgHa::LaskeKgHa(3, kgHa));
    EXPECT_EQ(kgHa, -1);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

} // namespace
