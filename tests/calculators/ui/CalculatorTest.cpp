/*
 * Works the calculator dialog through its real widgets, by clicks and key presses, in both of its
 * views: the four functions and the fertiliser rate. The fertiliser view draws on the table in the
 * global state, so that table is filled before the dialog is created. A finished rate goes to
 * whatever receiver Calculator::pubMaaraaLannoite points to, and is refused when there is none.
 * The chosen view outlasts a dialog, but the figures in it do not.
 */
#include "calculators/ui/Calculator.h"
#include "calculators/MaaraaLannoiteKohde.h"
#include "support/GlobalStateFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

class CalculatorTest : public testing_support::GlobalStateFixture {
protected:
    // Fills the table with a blank record at index 0 and one real fertiliser at index 1. The
    // dialog lists only the real one, so row 0 of the list is index 1 of the table.
    void taulukko()
    {
        LannoiteTietue y;
        y.nimi = "Y-lannos 27";
        y.n = 27;
        y.p = 3;
        y.hinta = 0.35f;
        state().LannoiteTaulukko = {LannoiteTietue{}, y};
    }
};

TEST_F(CalculatorTest, WithoutFertilisersOnlyTheFourFunctionViewIsOffered)
{
    // The blank record alone does not count as a fertiliser, so the other view stays closed.
    state().LannoiteTaulukko = {LannoiteTietue{}};
    Calculator laskin;
    laskin.show();
    EXPECT_EQ(laskin.windowTitle(), "Nelilaskin");
    EXPECT_FALSE(laskin.cmdLannoitelaskin->isEnabled());
    EXPECT_TRUE(laskin.fraNeli->isVisible());
    EXPECT_FALSE(laskin.fraLannoite->isVisible());
    EXPECT_EQ(laskin.Readout->text(), "0.");
}

TEST_F(CalculatorTest, KeysAndButtonsWorkTheFourFunctionCalculator)
{
    Calculator laskin;
    laskin.show();
    // QApplication::focusWidget() is null unless a window of the program is active, so the key
    // presses below depend on this.
    QApplication::setActiveWindow(&laskin);
    laskin.Number[5]->setFocus();
    // The target is looked up once, so all three characters go to the digit button although the
    // focus moves on after the first.
    QTest::keyClicks(QApplication::focusWidget(), "5+3");
    // After a key the focus is on "=", so that Enter presses it.
    EXPECT_EQ(QApplication::focusWidget(), laskin.Operator[4]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(laskin.Readout->text(), "8.");

    laskin.Cancel->click();
    laskin.Number[2]->click();
    laskin.Number[0]->click();
    laskin.Number[0]->click();
    laskin.Operator[1]->click();
    laskin.Number[1]->click();
    laskin.Number[0]->click();
    // 10 percent of 200 is 20, and the "=" that follows leaves it on the display.
    laskin.Percent->click();
    laskin.Operator[4]->click();
    EXPECT_EQ(laskin.Readout->text(), "20.");

    // Enter on a digit only beeps.
    laskin.Number[7]->setFocus();
    QTest::keyClick(laskin.Number[7], Qt::Key_Return);
    EXPECT_EQ(boxes.beeps, 1);
    EXPECT_EQ(laskin.Readout->text(), "20.");

    QTest::keyClicks(laskin.Operator[4], "8/0=");
    EXPECT_EQ(boxes.texts(), QStringList{"Nollalla ei voi jakaa."});
    EXPECT_EQ(laskin.Readout->text(), "8.");
}

TEST_F(CalculatorTest, FertiliserViewWorksTheRateOutAndIsRememberedForTheRun)
{
    taulukko();
    {
        Calculator laskin;
        laskin.show();
        ASSERT_TRUE(laskin.cmdLannoitelaskin->isEnabled());
        laskin.cmdLannoitelaskin->click();
        EXPECT_EQ(laskin.windowTitle(), "Lannoitelaskin");
        EXPECT_TRUE(laskin.fraLannoite->isVisible());
        EXPECT_FALSE(laskin.fraNeli->isVisible());
        ASSERT_EQ(laskin.lstLannoite->count(), 1);

        // A need typed before a fertiliser is chosen.
        laskin.txtTarve[0]->selectAll();
        QTest::keyClicks(laskin.txtTarve[0], "5");
        EXPECT_EQ(boxes.texts(), QStringList{"Valitse lannoite."});
        EXPECT_EQ(laskin.txtTarve[0]->text(), "0");

        laskin.lstLannoite->setCurrentRow(0);
        EXPECT_EQ(laskin.lblPros[0]->text(), "27");
        EXPECT_EQ(laskin.txtHinta->text(), "0.35");
        laskin.txtTarve[0]->selectAll();
        QTest::keyClicks(laskin.txtTarve[0], "110");
        // 110 / 0.27 is 407.4, shown as 407. The supply is worked back from it: 407 * 0.27 is
        // 109.89, shown as 110.
        EXPECT_EQ(laskin.txtMaara->text(), "407");
        EXPECT_EQ(laskin.lblSaanti[0]->text(), "110");
        // The need box takes three digits at most.
        QTest::keyClicks(laskin.txtTarve[0], "1");
        EXPECT_EQ(laskin.txtTarve[0]->text(), "110");

        laskin.txtPala->selectAll();
        QTest::keyClicks(laskin.txtPala, "2,5");
        EXPECT_EQ(laskin.txtPala->text(), "2.5");
        // 407 * 2.5 is 1017.5, shown as 1018. Starting from the unrounded 407.407 would give
        // 1018.52, which rounds to 1019.
        EXPECT_EQ(laskin.txtKgYht->text(), "1018");
        laskin.cmdLisaaMuistiin->click();
        EXPECT_EQ(laskin.lblMaaranMuisti->text(), "407");

        // Without the amount window there is nowhere to hand the rate.
        laskin.cmdSiirra->click();
        EXPECT_EQ(boxes.texts().last(), "Siirtäminen voidaan suorittaa vain Määrää-lomakkeen ollessa ruudulla.");
        EXPECT_TRUE(laskin.isVisible());
    }
    // A second dialog, made after the first was destroyed at the end of the block above.
    Calculator uusi;
    EXPECT_EQ(uusi.windowTitle(), "Lannoitelaskin");
    // Loaded afresh: every figure starts at zero.
    EXPECT_EQ(uusi.txtMaara->text(), "0");
    EXPECT_EQ(uusi.lblMaaranMuisti->text(), "0");
    uusi.cmdNelilaskin->click();
    EXPECT_EQ(uusi.windowTitle(), "Nelilaskin");
}

// A receiver that is on screen, offers two fertilisers and notes what it is given. It ignores the
// flag passed to its methods, so the test says nothing about which of the two kinds was asked for.
class Maaraa : public calculators::MaaraaLannoiteKohde {
public:
    bool nakyvissa() const override { return true; }
    bool syysvilja() const override { return false; }
    int valittuLannoite(bool) const override { return indeksi; }
    int lannoitteita(bool) const override { return 2; }
    void valitseLannoite(bool, int i) override { indeksi = i; }
    void asetaMaara(bool, const QString& m) override { maara = m; }
    int indeksi = 0;
    QString maara;
};

TEST_F(CalculatorTest, HandOverClosesTheCalculator)
{
    taulukko();
    Maaraa maaraa;
    Calculator::pubMaaraaLannoite = &maaraa;
    bool suljettu = false;
    // Nayta() returns only when the dialog closes, so the work is queued beforehand and runs
    // inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* laskin = qobject_cast<Calculator*>(QApplication::activeModalWidget());
        ASSERT_NE(laskin, nullptr);
        laskin->NaytaLannoitelaskin();
        laskin->lstLannoite->setCurrentRow(0);
        laskin->txtMaara->selectAll();
        QTest::keyClicks(laskin->txtMaara, "250");
        laskin->cmdSiirra->click();
        suljettu = !laskin->isVisible();
        // If the hand-over did not close the dialog, it is closed here; otherwise Nayta() would
        // never return and the test would hang instead of failing.
        if (!suljettu)
            laskin->reject();
    });
    Calculator::Nayta();
    // The pointer is static and maaraa is local, so it must not be left pointing there after the
    // test.
    Calculator::pubMaaraaLannoite = nullptr;
    EXPECT_TRUE(suljettu);
    // List row 0 is handed over as table index 1, past the blank record.
    EXPECT_EQ(maaraa.indeksi, 1);
    EXPECT_EQ(maaraa.maara, "250");
}

} // namespace
