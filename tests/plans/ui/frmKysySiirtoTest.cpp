/*
 * Drives the dialog that asks which ledger data go over to the history and checks its answer as
 * five flags in the order of the boxes. One test reads a dialog built directly; the other opens it
 * through its static question, with the clicks arranged before the call because the call does not
 * return until the dialog closes.
 */
#include "plans/ui/frmKysySiirto.h"
#include "common/ui/WhenShown.h"
#include "support/GlobalStateFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;
using records::Historiasiirrot;

class frmKysySiirtoTest : public testing_support::GlobalStateFixture {};

TEST_F(frmKysySiirtoTest, OpensWithEveryBoxTicked)
{
    frmKysySiirto d;
    EXPECT_EQ(d.windowTitle(), "Siirrä viljelyhistoria");
    EXPECT_EQ(d.lblOhje->text(), "Siirrä seuraavat kirjanpitotiedot historiatietoihin");
    QStringList otsikot;
    // The boxes are walked in the order in which their flags stand in the answer, so the texts pin
    // down which flag is which.
    for (QCheckBox* valinta : d.chkValinta) {
        otsikot << valinta->text();
        EXPECT_TRUE(valinta->isChecked());
    }
    EXPECT_EQ(otsikot,
              QStringList({" Lajiketiedot", " Lannoitetiedot", " Lannan käyttö", " Hivenlannoitus", " Kalkitus"}));
    EXPECT_EQ(d.valinnat(), Historiasiirrot({true, true, true, true, true}));
}

TEST_F(frmKysySiirtoTest, TheBoxesTickedAtJatkaAreTheAnswersAndClosingAnswersNothing)
{
    const struct {
        const char* nimi;
        std::function<void(frmKysySiirto&)> vastaa;
        Historiasiirrot odotettu;
    } cases[] = {
        {"Jatka", [](frmKysySiirto& d) { d.cmdSiirra->click(); }, {true, true, true, true, true}},
        {"Ei mitään, Jatka",
         [](frmKysySiirto& d) {
             // This button unticks the boxes and leaves the dialog open; the answer is given by
             // the other button.
             d.cmdPeruuta->click();
             EXPECT_TRUE(d.isVisible());
             d.cmdSiirra->click();
         },
         {}},
        {"Ei mitään, Hivenlannoitus, Jatka",
         [](frmKysySiirto& d) {
             d.cmdPeruuta->click();
             d.chkValinta[3]->click();
             d.cmdSiirra->click();
         },
         {false, false, false, true, false}},
        {"Ei mitään, Kaikki, Jatka",
         [](frmKysySiirto& d) {
             d.cmdPeruuta->click();
             d.cmdKaikki->click();
             EXPECT_TRUE(d.isVisible());
             d.cmdSiirra->click();
         },
         {true, true, true, true, true}},
        {"close box", [](frmKysySiirto& d) { d.reject(); }, {}},
    };
    for (const auto& c : cases) {
        // Arranged first, since the question on the next line blocks until the dialog is answered.
        whenShown<frmKysySiirto>(c.vastaa);
        EXPECT_EQ(frmKysySiirto::KysyHistoriasiirrot(), c.odotettu) << c.nimi;
    }
}

} // namespace
