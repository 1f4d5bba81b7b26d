/*
 * Tests drive the fertiliser choice window through LANNOITA::NaytaLannoitteenValinta, which
 * returns after the window has been left. The need goes in through the shared
 * LannoitustarveTietue, and an accepted choice comes back in the same record. So each test calls
 * pyyda first, registers its clicks and checks with whenShown, then opens the window and reads the
 * shared state. The window object is kept between uses, which makes leftovers from an earlier
 * choice something to test for.
 */
#include "fertilisers/ui/LannoitteenValinta.h"
#include "common/ui/WhenShown.h"
#include "fertilisers/ui/frmMaaraaLannoite.h"
#include "support/GlobalStateFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;
using ValintaMalli = LannoitteenValintaMalli;

const QColor Tummanpunainen(128, 0, 0);

// The NPK text is built from the same numbers as the nutrient fields, so 20, 2, 10 gives "20-2-10"
// and the two cannot disagree. A stock above zero gives the row its "*V*" mark.
LannoiteTietue lannoite(const char* nimi, float n, float p, float k, float varasto = 0)
{
    LannoiteTietue l;
    l.nimi = QString::fromUtf8(nimi);
    l.NPK = QString("%1-%2-%3").arg(n).arg(p).arg(k);
    l.n = n;
    l.p = p;
    l.k = k;
    l.varasto = varasto;
    l.sallittuLohkolla = -1;
    return l;
}

QColor tekstinVari(const QWidget* w)
{
    return w->palette().color(QPalette::WindowText);
}

// Both signs must hold: the line is 3 pixels high and dark red. A line with just one of them
// counts as not highlighted.
bool korostettu(const QFrame* viiva)
{
    return viiva->height() == 3 && viiva->palette().color(QPalette::Window) == Tummanpunainen;
}

class LannoitteenValintaTest : public testing_support::GlobalStateFixture {
protected:
    // Entry 0 is an empty record, so the table index handed back for a choice starts from 1: Typpi
    // is 1 and Y is 2. The parcel name is padded with spaces, which must not show in the window
    // title.
    LannoitteenValintaTest()
    {
        state().LohkoTietue.Lohko = "Kotipelto           ";
        state().LohkoTietue.Pala = 2.5f;
        state().LannoiteTaulukko = {LannoiteTietue{}, lannoite("Typpi", 27, 0, 0, 100), lannoite("Y", 20, 2, 10)};
    }
    // Runs before the base fixture is destroyed, so the kept window is dealt with while the shared
    // state still exists.
    ~LannoitteenValintaTest() override { LannoitteenValinta::Pura(); }

    // The crop type is padded to 12 characters, the form in which the record is compared later.
    // LomakeHyvaksytty is zeroed so that a -1 seen afterwards comes from this use of the window.
    void pyyda(float N, float P, float K, const char* kasvityyppi = "vilja", float kevatN = 0)
    {
        state().LannoitustarveTietue = {QString(kasvityyppi).leftJustified(12), N, P, K, kevatN, 0};
        state().LomakeHyvaksytty = 0;
    }
};

TEST_F(LannoitteenValintaTest, OpensChoosesAndAcceptsAndIsOnlyHiddenBetweenUses)
{
    pyyda(95, 0, 30);
    whenShown<LannoitteenValinta>([this](LannoitteenValinta& d) {
        EXPECT_EQ(d.windowTitle(), "Lannoitteen valinta (Kotipelto 2,50 ha)");
        EXPECT_EQ(d.lblTarve[0]->text(), " 95");
        EXPECT_EQ(d.lblEuP->text(), "?");
        // The NPK fertiliser ranks first for this need.
        EXPECT_EQ(d.lbl_nimi[0]->text(), "Y, 20-2-10");
        // Rates are rounded down to full tens: 95 kg N from a 20 % fertiliser is 475, shown as
        // 470. For Typpi 95 / 0.27 is about 352, shown as 350.
        EXPECT_EQ(d.lbl_kgHa[0]->text(), "470");
        EXPECT_EQ(d.lbl_nimi[1]->text(), "Typpi, 27-0-0 *V*");
        EXPECT_TRUE(d.lbl_nimi[1]->font().italic());
        EXPECT_EQ(d.lbl_kgHa[1]->text(), "350");
        EXPECT_EQ(d.lbl_nimi[2]->text(), ValintaMalli::Tyhja);
        // 470 kg of Y holds 94 kg N, one short of the need, and the shortfall is dark red. Its 47
        // kg K exceeds the need of 30, and that surplus keeps the normal colour.
        EXPECT_EQ(tekstinVari(d.lbl_eroKgN[0]), Tummanpunainen);
        EXPECT_NE(tekstinVari(d.lbl_eroKgK[0]), Tummanpunainen);
        EXPECT_EQ(tekstinVari(d.lbl_eroProsK[1]), Tummanpunainen);
        EXPECT_EQ(tekstinVari(d.lbl_nimi[1]), Tummanpunainen); // 95 kg N within 120, no P
        EXPECT_EQ(tekstinVari(d.lbl_nimi[0]), QColor(Qt::black));
        EXPECT_TRUE(d.btn_valinta[1]->isVisible());
        // The table has two real fertilisers, so the third row is empty and must offer no button.
        EXPECT_FALSE(d.btn_valinta[2]->isVisible());
        EXPECT_FALSE(d.fraSyysviljanKehys->isVisible());
        EXPECT_FALSE(d.btnKevaanN[0]->isVisible());
        EXPECT_FALSE(d.fraLaskentaperuste->isVisible());
        EXPECT_TRUE(d.chkVarasto->isVisible());
        EXPECT_FALSE(d.chkKevatVarasto->isVisible());
        EXPECT_FALSE(d.cmdEntinenTase->isEnabled());

        // A click on a name chooses its row; another option moves the highlight.
        QTest::mouseClick(d.lbl_nimi[1], Qt::LeftButton);
        EXPECT_TRUE(d.btn_valinta[1]->isChecked());
        EXPECT_TRUE(korostettu(d.Line1[1]));
        d.btn_valinta[0]->click();
        EXPECT_FALSE(korostettu(d.Line1[1]));
        EXPECT_TRUE(korostettu(d.Line1[0]));

        // The answer is queued before the click, because OK asks for confirmation while the click
        // is being handled.
        boxes.answer(common::Answer::Ok);
        QTest::mouseClick(d.OK, Qt::LeftButton);
    });
    LANNOITA::NaytaLannoitteenValinta(120, -1, -1);
    // 470 kg of Y brings 9.4 kg P against a need of 0, hence +9, and 47 kg K against 30, hence
    // +17.
    EXPECT_EQ(boxes.texts(), QStringList{"Valittu lannoite:  Y, 20-2-10 470 kg /ha\nP:n poikkeama +9 kg /ha\n"
                                         "K:n poikkeama +17 kg /ha"});
    EXPECT_EQ(boxes.messages[0].title, "Valittu lannoite");
    EXPECT_EQ(state().LomakeHyvaksytty, -1);
    // On acceptance the need fields change meaning: tarveN now holds the table index of the
    // fertiliser and tarveP the rate in kg/ha. tarveK keeps the need that was asked.
    EXPECT_EQ(state().LannoitustarveTietue.tarveN, 2);
    EXPECT_EQ(state().LannoitustarveTietue.tarveP, 470);
    EXPECT_EQ(state().LannoitustarveTietue.tarveK, 30);

    // The address is remembered to prove that the second opening shows the same object and not a
    // new window.
    LannoitteenValinta* ensimmainen = &LannoitteenValinta::lomake();
    EXPECT_FALSE(ensimmainen->isVisible());
    pyyda(0, 20, 40);
    whenShown<LannoitteenValinta>([ensimmainen](LannoitteenValinta& d) {
        EXPECT_EQ(&d, ensimmainen);
        // Nothing of the earlier choice is left.
        EXPECT_FALSE(d.btn_valinta[0]->isChecked());
        EXPECT_FALSE(korostettu(d.Line1[0]));
        // Without an N need the rate must be based on another nutrient, so the choice of basis
        // appears, with its first option already selected.
        EXPECT_TRUE(d.fraLaskentaperuste->isVisible());
        EXPECT_TRUE(d.btnLaskentaperuste[0]->isChecked());
        QTest::mouseClick(d.Peruuta, Qt::LeftButton);
    });
    LANNOITA::NaytaLannoitteenValinta(120, 20, -1);
    EXPECT_EQ(state().LomakeHyvaksytty, 0);
    EXPECT_EQ(state().LannoitustarveTietue.tarveN, 0);
}

// The window can be left through its own buttons but not by closing it: d.close() gives a beep and
// a message, and the window stays. An unfit choice must not end the use either.
TEST_F(LannoitteenValintaTest, CloseBoxIsRefusedAndAnUnfitRowSendsTheFocusToHylkaa)
{
    // A K need: the first fertiliser without N and P comes first even without K,
    // and no rate can be computed for it.
    state().LannoiteTaulukko = {LannoiteTietue{}, lannoite("Tyhjä", 0, 0, 0), lannoite("Kali", 0, 0, 50)};
    pyyda(0, 0, 40);
    whenShown<LannoitteenValinta>([this](LannoitteenValinta& d) {
        // QApplication::focusWidget() gives a widget only while the application has an active
        // window, so the focus check below depends on this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        d.close();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(boxes.beeps, 1);
        EXPECT_EQ(boxes.texts(), QStringList{LannoitteenValinta::EiSuljeta});
        EXPECT_EQ(LannoitteenValinta::EiSuljeta, "Lopeta Aravo ennen työpöydän sulkemista.");

        EXPECT_EQ(d.lbl_kgHa[0]->text(), "0");
        d.btn_valinta[0]->click();
        boxes.answer(common::Answer::Ok);
        QTest::mouseClick(d.OK, Qt::LeftButton);
        // The first row has no K to cover the need of 40, so its rate is 0 and OK refuses it. The
        // window stays open with the focus on Peruuta.
        EXPECT_EQ(boxes.texts().last(), ValintaMalli::Epakelpo);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), d.Peruuta);
        QTest::mouseClick(d.Peruuta, Qt::LeftButton);
    });
    LANNOITA::NaytaLannoitteenValinta(100, 20, 0);
    EXPECT_EQ(state().LomakeHyvaksytty, 0);
    EXPECT_EQ(state().LannoitustarveTietue.tarveK, 40);
}

TEST_F(LannoitteenValintaTest, WinterCerealShowsTheSpringRowsAndMaaraaHandsTheChoiceOver)
{
    // With no K need the pure N fertiliser ranks first, so Y moves to row 1 here, although it was
    // row 0 when 30 kg K was needed.
    pyyda(95, 0, 0, "syysvilja", 40);
    whenShown<LannoitteenValinta>([](LannoitteenValinta& d) {
        EXPECT_TRUE(d.fraSyysviljanKehys->isVisible());
        EXPECT_TRUE(d.lblSyysvilja[1]->isVisible());
        EXPECT_EQ(d.lblTarve[3]->text(), " 40");
        EXPECT_TRUE(d.lblEuNsyysvilja->isVisible());
        EXPECT_TRUE(d.chkKevatVarasto->isVisible());
        EXPECT_FALSE(d.lbl_nimi[5]->isVisible());
        EXPECT_EQ(d.lbl_nimi[7]->text(), "Typpi  27-0-0 *V*");
        // The spring need of 40 kg N divided by 0.27 is about 148, rounded down to 140.
        EXPECT_EQ(d.lbl_kgHa[7]->text(), "140");
        EXPECT_TRUE(d.btnKevaanN[1]->isVisible());

        d.btn_valinta[1]->click();
        d.btnKevaanN[0]->click();
        EXPECT_TRUE(korostettu(d.Line1[7]));
        EXPECT_TRUE(d.btn_valinta[1]->isChecked());
        // Registered inside the outer callback and before the click, since cmdMaaraa opens this
        // second window on top of the first.
        whenShown<frmMaaraaLannoite>([](frmMaaraaLannoite& m) {
            // The list positions equal the table indexes, 2 for Y and 1 for Typpi, because the
            // empty entry 0 has its place in these lists.
            EXPECT_EQ(m.lstSyyslannoite->currentIndex(), 2);
            EXPECT_EQ(m.txtSyysmaara->text(), "470");
            EXPECT_EQ(m.lstKevatlannoite->currentIndex(), 1);
            EXPECT_EQ(m.txtKevatmaara->text(), "140");
            QTest::mouseClick(m.cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(d.cmdMaaraa, Qt::LeftButton);
    });
    LANNOITA::NaytaLannoitteenValinta(120, 20, 50);
    EXPECT_EQ(state().LomakeHyvaksytty, -1);
    // Autumn choice 2 at 470 kg/ha replaces the N and P needs, and spring choice 1 at 140 kg/ha
    // fills the last two fields.
    EXPECT_EQ(state().LannoitustarveTietue, (LannoitustarveTietue{"syysvilja   ", 2, 470, 0, 1, 140}));
}

} // namespace
