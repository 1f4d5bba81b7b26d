// The manure stock window driven as the user drives it: ticking, typing, the
// estimate window and the buttons.
#include "manure/ui/frmVarasto.h"
#include "common/ui/WhenShown.h"
#include "manure/ui/frmLantamaara.h"
#include "plandb/Lannoitteet.h"
#include "plandb/PlanFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;

// The template's 14 manure types in the open plan; the newest, at element 1,
// has a start stock of 100 m3.
class frmVarastoTest : public testing_support::PlanFixture {
protected:
    frmVarastoTest()
    {
        EXPECT_TRUE(basTIEDOSTOT::LueLantalajit(plan, state().LantalajiTaulukko));
        state().LantalajiTaulukko[1].aloitusvarastoM3 = 100;
    }

    LantalajiTaulukkoTyyppi luetut() const
    {
        LantalajiTaulukkoTyyppi lajit;
        EXPECT_TRUE(basTIEDOSTOT::LueLantalajit(plan, lajit));
        return lajit;
    }

    // A click on the box of the check box: the column is as wide as its longest
    // name, so the middle of a short name's check box is empty space.
    static void klikkaa(QCheckBox* valinta)
    {
        QStyleOptionButton asetukset;
        asetukset.initFrom(valinta);
        const QRect ruutu = valinta->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &asetukset, valinta);
        QTest::mouseClick(valinta, Qt::LeftButton, {}, ruutu.center());
    }

    // Ticks the row as the user does; the focus goes to its box, whose text is
    // then selected whole.
    static void valitse(frmVarasto& d, int rivi)
    {
        klikkaa(d.chkLannoite[rivi]);
        EXPECT_TRUE(d.txtVarasto[rivi]->isEnabled());
        EXPECT_TRUE(d.txtVarasto[rivi]->hasFocus());
        QApplication::processEvents();
    }
};

TEST_F(frmVarastoTest, TickedAndTypedStocksAreWrittenOnHyvaksy)
{
    bool nahty = false;
    whenShown<frmVarasto>([&](frmVarasto& d) {
        nahty = true;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_EQ(d.windowTitle(), "Varasto");
        ASSERT_EQ(d.chkLannoite.size(), 15);
        EXPECT_EQ(d.chkLannoite[1]->text(), "Naudan lietelanta");
        EXPECT_TRUE(d.chkLannoite[1]->isChecked());
        EXPECT_EQ(d.txtVarasto[1]->text(), "100");
        EXPECT_FALSE(d.chkLannoite[2]->isChecked());
        EXPECT_FALSE(d.txtVarasto[2]->isEnabled());
        int otsikot = 0;
        for (const QLabel* l : d.findChildren<QLabel*>())
            otsikot += l->text() == "Jäljellä, m3";
        EXPECT_EQ(otsikot, 2) << "14 types make two columns";

        valitse(d, 2);
        QTest::keyClicks(d.txtVarasto[2], "40");
        EXPECT_EQ(d.txtVarasto[2]->text(), "40");
        EXPECT_EQ(d.lblJaljella[2]->text(), " ?  ");

        valitse(d, 3);
        QTest::keyClicks(d.txtVarasto[3], "10000");
        EXPECT_EQ(d.txtVarasto[3]->text(), "1000") << "the fifth key goes over the limit";
        EXPECT_EQ(boxes.texts(), QStringList{"Suurin sallittu lukuarvo on  9999"});

        klikkaa(d.chkLannoite[1]);
        EXPECT_FALSE(d.txtVarasto[1]->isEnabled());
        EXPECT_EQ(d.txtVarasto[1]->text(), "0");
        EXPECT_EQ(d.lblJaljella[1]->text(), "0");
        QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
    });
    frmVarasto lomake;
    EXPECT_TRUE(lomake.MuutaLantavarasto(plan));
    EXPECT_TRUE(nahty);

    const LantalajiTaulukkoTyyppi lajit = luetut();
    EXPECT_EQ(lajit[1].aloitusvarastoM3, 0);
    EXPECT_EQ(lajit[2].aloitusvarastoM3, 40);
    EXPECT_EQ(lajit[2].varastoM3, 40);
    EXPECT_EQ(lajit[3].aloitusvarastoM3, 1000);
    EXPECT_EQ(boxes.messages.size(), 1);
}

TEST_F(frmVarastoTest, ArvioiPutsTheEstimateIntoTheFirstTickedEmptyRow)
{
    whenShown<frmVarasto>([&](frmVarasto& d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        valitse(d, 4);
        valitse(d, 2);

        // 30 dairy cows over 12 months give 720 m3 of slurry.
        whenShown<frmLantamaara>([](frmLantamaara& arvio) {
            QTest::keyClicks(arvio.txtElainmaara[0], "30");
            QTest::mouseClick(arvio.cmdLaske, Qt::LeftButton);
            EXPECT_EQ(arvio.txtSumma->text(), "720");
            QTest::mouseClick(arvio.cmdSiirra, Qt::LeftButton);
        });
        QTest::mouseClick(d.cmdArvioi, Qt::LeftButton);
        EXPECT_EQ(d.txtVarasto[1]->text(), "100");
        EXPECT_EQ(d.txtVarasto[2]->text(), "720");
        EXPECT_EQ(d.txtVarasto[4]->text(), "0");
        EXPECT_TRUE(boxes.messages.isEmpty());

        // Opened again the window has no total until it is worked out.
        d.txtVarasto[4]->selectAll();
        QTest::keyClicks(d.txtVarasto[4], "5");
        ASSERT_EQ(d.txtVarasto[4]->text(), "5");
        whenShown<frmLantamaara>([](frmLantamaara& arvio) {
            EXPECT_TRUE(arvio.txtSumma->text().isEmpty());
            QTest::mouseClick(arvio.cmdLaske, Qt::LeftButton);
            QTest::mouseClick(arvio.cmdSiirra, Qt::LeftButton);
        });
        QTest::mouseClick(d.cmdArvioi, Qt::LeftButton);
        EXPECT_EQ(boxes.texts(), QStringList{"Ohjelma ei osaa sijoittaa lannan määrää oikeaan kenttään. Tee se "
                                             "käsin.\n\nArvioitu määrä on 720 m3"});
        EXPECT_EQ(d.findChildren<frmLantamaara*>().size(), 1) << "the estimate window goes with this one";
        QTest::mouseClick(d.cmdHylkaa, Qt::LeftButton);
    });
    frmVarasto lomake;
    EXPECT_FALSE(lomake.MuutaLantavarasto(plan));
    EXPECT_EQ(luetut()[2].aloitusvarastoM3, 0) << "Hylkää writes nothing";
}

} // namespace
