/*
 * Drives two plan dialogs through their widgets: one moves parcels between a free list and a
 * numbered list over a shared ListanJarjestysMalli, the other picks crops. The first test is one
 * long sequence in which each step starts from the lists and number the step before left behind,
 * so its steps cannot be reordered. The last test ties each dialog's help number to a help page
 * whose title must match.
 */
#include "plans/ui/frmListanJarjestys.h"
#include "plans/ui/frmValitseLohkot.h"
#include "support/GlobalStateFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

namespace {

using plans::ListanJarjestysMalli;

class frmListanJarjestysTest : public testing_support::GlobalStateFixture {};

TEST_F(frmListanJarjestysTest, TheNumberBoxLimitsTypingOnlyAndTakesTheFocusBackWhenRefused)
{
    ListanJarjestysMalli malli;
    // Only Suo has a number ("04"), so it starts in lstValmiit while Ahde and Mäki start in
    // lstVapaat.
    malli.tayta({{1, "Ahde", "A1", "", ""}, {2, "Mäki", "M1", "", ""}, {3, "Suo", "S1", "", "04"}});
    frmListanJarjestys d(malli);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(d.lstValmiit->item(0)->text(), "04. Suo (S1)");

    QTest::keyClicks(d.txtNumero, "123");
    EXPECT_EQ(d.txtNumero->text(), "12");
    d.txtNumero->setText("99");
    d.chkPlus->setChecked(true);
    // Row 1 is Mäki. It takes 99, chkPlus then raises the box to 100, and the selection passes to
    // Ahde, the one line left.
    d.lstVapaat->item(1)->setSelected(true);
    d.cmdValmiisiin->click();
    EXPECT_EQ(d.txtNumero->text(), "100") << "the number the program puts there is shown whole";
    EXPECT_EQ(d.lstVapaat->count(), 1);
    EXPECT_TRUE(d.lstVapaat->item(0)->isSelected());
    ASSERT_EQ(d.lstValmiit->count(), 2);
    EXPECT_EQ(d.lstValmiit->item(1)->text(), "99. Mäki (M1)");
    EXPECT_TRUE(d.lstValmiit->item(1)->isSelected());

    // Focus is moved away first, so the later focus check can only pass if the refusal of 100
    // brings it back.
    d.cmdOK->setFocus();
    d.cmdValmiisiin->click();
    EXPECT_EQ(boxes.texts(), QStringList{"Järjestysnumeron on oltava välillä 1..99"});
    EXPECT_EQ(d.lstVapaat->count(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.txtNumero->hasFocus(); }, 10000));

    // "Juoksevasti" and "<<" through the window: the lists show the model's lines.
    d.cmdNumeroi->click();
    // Numbering runs on from Suo's 04, so Mäki goes from 99 to 05.
    EXPECT_EQ(d.lstValmiit->item(1)->text(), "05. Mäki (M1)");
    d.lstValmiit->clearSelection();
    d.lstValmiit->item(0)->setSelected(true);
    d.cmdVapaisiin->click();
    EXPECT_EQ(d.lstVapaat->count(), 2);
    // Record 2 is Suo, filled in with "04"; moving it back to the free list empties its number.
    EXPECT_EQ(malli.tietueet()[2].sNumeroListassa, "");
}

TEST_F(frmListanJarjestysTest, TheCropPickersButtonsSelectAllNoneAndTheInverse)
{
    frmValitseLohkot d({"ei suunniteltu", "ohra", "kaura"});
    EXPECT_EQ(d.windowTitle(), "Valitse lohkot");
    const auto valitut = [&d] { return d.valitutKasvit(); };
    d.lstKasvilajit->item(1)->setSelected(true);
    d.cmdKaanteisesti->click();
    EXPECT_EQ(valitut(), (QStringList{"ei suunniteltu", "kaura"}));
    d.cmdValitseKaikki->click();
    EXPECT_EQ(valitut(), (QStringList{"ei suunniteltu", "ohra", "kaura"}));
    d.cmdPoistaValinnat->click();
    EXPECT_TRUE(valitut().isEmpty());
    EXPECT_TRUE(d.cmdValitseKaikki->text().isEmpty());
    EXPECT_FALSE(d.cmdValitseKaikki->icon().isNull());
}

TEST_F(frmListanJarjestysTest, EachDialogsHelpIsItsOwnPage)
{
    ListanJarjestysMalli malli;
    const frmListanJarjestys jarjestys(malli);
    const frmValitseLohkot valinta({"ohra"});
    for (const auto& [ikkuna, aihe, otsikko] :
         {std::tuple<const QWidget*, qint32, QString>{&jarjestys, frmListanJarjestys::Ohjeaihe, "Listausjärjestys"},
          {&valinta, frmValitseLohkot::Ohjeaihe, "Valitse lohkot"}}) {
        EXPECT_EQ(ikkuna->property("ohjeTunnus").toInt(), aihe);
        QFile sivu(QString(":/help/aravo10.chm/%1.html").arg(aihe));
        ASSERT_TRUE(sivu.open(QIODevice::ReadOnly)) << aihe;
        EXPECT_TRUE(QString::fromUtf8(sivu.readAll()).contains("<title>" + otsikko + "</title>"));
    }
}

} // namespace
