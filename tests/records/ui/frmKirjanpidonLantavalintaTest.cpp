// The manure-row dialog as the user works it: refusals keep it open with the
// focus where the fault is, and only "Hyväksy" hands the rows back.
#include "records/ui/frmKirjanpidonLantavalinta.h"

#include "common/ui/WhenShown.h"
#include "support/GlobalStateFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;
using Dialogi = frmKirjanpidonLantavalinta;

// Gives each test one manure type, a parcel of 2 ha and a first row already filled by hand, enough
// for "Hyväksy" to accept that row as it stands.
class frmKirjanpidonLantavalintaTest : public testing_support::GlobalStateFixture {
protected:
    frmKirjanpidonLantavalintaTest()
    {
        LantalajiTietue liete;
        liete.keyLantalaji = 8;
        liete.nimi = "Liete";
        liete.NPit = 3;
        liete.PPit = 0.5f;
        liete.KPit = 3.5f;
        liete.PnHyvaksikayttoPros = 85;
        state().LantalajiTaulukko = {LantalajiTietue{}, liete};
        state().LohkoTietue.Pala = 2;
        rivit[0].nimi = "Oma";
        rivit[0].maaraHa = "20";
        rivit[0].n = "1";
        rivit[0].p = "2";
        rivit[0].k = "3";
    }

    records::Lantakirjaukset rivit{};
};

TEST_F(frmKirjanpidonLantavalintaTest, TheCloseBoxAndHylkaaHandNothingBack)
{
    const records::Lantakirjaukset alussa = rivit;
    // Leaving by the close box and by the button must come to the same: false, and the caller's
    // rows untouched.
    for (const bool ruksi : {true, false}) {
        whenShown<Dialogi>([&](Dialogi& d) {
            // Something has to be typed first, or unchanged rows would prove nothing.
            QTest::keyClicks(d.rivit[0].txtLantaM3Ha, "5");
            if (ruksi)
                d.close();
            else
                QTest::mouseClick(d.cmdPeruuta, Qt::LeftButton);
        });
        EXPECT_FALSE(Dialogi::ValitseLanta(rivit)) << ruksi;
        EXPECT_EQ(rivit, alussa) << ruksi;
    }
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
}

TEST_F(frmKirjanpidonLantavalintaTest, ARefusalKeepsTheDialogOpenAndTheRowsGoBackCut)
{
    whenShown<Dialogi>([&](Dialogi& d) {
        // Index 1 is the row the messages call "rivillä 2".
        Dialogi::Rivi& toinen = d.rivit[1];
        d.lstLanta->item(1)->setSelected(true);
        QTest::mouseClick(toinen.cmValitseLannoite, Qt::LeftButton);
        // Clicking this label shows the slurry's PnHyvaksikayttoPros, which is why "85" is the
        // first of the expected messages.
        QTest::mouseClick(toinen.lblPnHyvaksikaytto, Qt::LeftButton);
        // An amount of 0,5 is refused as if none had been given, and the focus moves to this box.
        QTest::keyClicks(toinen.txtLantaM3Ha, "0,5");
        QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.focusWidget(), toinen.txtLantaM3Ha);

        QTest::keyClicks(toinen.txtLantaM3Lohkolle, "+40");
        // Shares the parcel's amount over its area: 40 / 2 ha = 20 per hectare, which replaces the
        // 0,5.
        QTest::mouseClick(toinen.cmdHehtaarille, Qt::LeftButton);
        EXPECT_EQ(toinen.txtLantaM3Ha->text(), "20");
        QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible()) << "no spreading time: no figures for the amount";
        QTest::keyClicks(d.rivit[0].txtLannanNimi, QString(60, 'x'));
        // The first spreading time in the box is "Sadolle N=100%". Choosing it is what makes the
        // nutrient figures appear, so the same amount that was just refused now passes.
        QTest::keyClick(toinen.cmbLevitysajankohta, Qt::Key_Down);
        EXPECT_EQ(toinen.txtN->text(), "60,0");
        QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
    });
    EXPECT_TRUE(Dialogi::ValitseLanta(rivit));
    EXPECT_EQ(
        boxes.texts(),
        QStringList({"85", "Olet antanut lannan nimen mutta et sen määrää. Poista lannan tiedot tai anna lannan määrä.",
                     "Tiedoissa on virhe rivillä 2. Jos lannan määrä on annettu, niin rivillä on myös oltava N, "
                     "P ja K määrät. Korjaa."}));
    // The name comes back with 50 characters: the 3 of "Oma" and 47 of the 60 typed after it.
    EXPECT_EQ(rivit[0].nimi, "Oma" + QString(47, 'x'));
    // With 20 m3/ha, N is 20 x 3 at 100 % = 60, P is 20 x 0,5 at 85 % = 8,5 and K is 20 x 3,5 =
    // 70. The parcel's amount stays as typed, with its plus sign.
    const records::Lantakirjaus& r = rivit[1];
    EXPECT_EQ(QStringList({r.nimi, r.maaraHa, r.lohkolle, r.yksikko, r.levitysajankohta, r.nHyvaksikaytto,
                           r.pHyvaksikaytto, r.avain, r.n, r.p, r.k}),
              QStringList({"Liete (N=3 P=0,5kg/m3)", "20", "+40", "m3/ha", "Sadolle N=100%", "100", "85", "8", "60,0",
                           "8,5", "70,0"}));
}

// A date typed with commas reaches the ledger as its date fields keep dates,
// with points; the date box shows a whole date and the manure list its longest
// name.
TEST_F(frmKirjanpidonLantavalintaTest, DatesTakePointsAndTheBoxesShowWhatTheyHold)
{
    // The type with the long name must be in the table before the dialog opens, since the width of
    // the list is measured against its longest line.
    LantalajiTietue pitka;
    pitka.keyLantalaji = 9;
    pitka.nimi = "Naudan lietelanta, kuivikkeeton";
    state().LantalajiTaulukko << pitka;
    rivit[0].yksikko = "t/ha";
    whenShown<Dialogi>([](Dialogi& d) {
        QLineEdit* pvm = d.rivit[0].txtLannoitePvm;
        // The room left for text once the frame, the text margins and 4 more pixels are taken off.
        // It is compared with the date's width in the box's own font, so the check holds whatever
        // font is in use.
        const int tilaa = pvm->contentsRect().width() - pvm->textMargins().left() - pvm->textMargins().right() - 4;
        EXPECT_GE(tilaa, pvm->fontMetrics().horizontalAdvance("28.12.2026"));
        EXPECT_GE(d.lstLanta->viewport()->width(), d.lstLanta->sizeHintForColumn(0));

        pvm->setFocus();
        pvm->clear();
        QTest::keyClicks(pvm, "15,05,25");
        EXPECT_EQ(pvm->text(), "15.05.25");
        // A pasted date keeps its commas only until it is accepted.
        d.rivit[0].txtLannoitePvm->selectAll();
        // insert puts the text in without key presses, as pasting does, so the replacing of commas
        // during typing does not touch it. Accepting the dialog has to do it.
        pvm->insert("16,05,25");
        QTest::keyClick(pvm, Qt::Key_End);
        QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
    });
    ASSERT_TRUE(Dialogi::ValitseLanta(rivit)) << boxes.texts().join('\n').toStdString();
    EXPECT_EQ(rivit[0].pvm, "16.05.25");
}

} // namespace
