/*
 * Checks the dialog that lists the fertiliser and manure entries of one parcel and weighs their
 * nutrients against the need. The fixture saves two entries, and the dialog reads them back, sorts
 * them and works out sums and balances. One test goes through KirjaaLannoitteita, which takes the
 * parcel from global state and runs modally, so its checks sit in a whenShown callback. The other
 * calls avaa with the parcel and then show, and checks the open window directly.
 */
#include "records/ui/frmKirjaa.h"

#include "common/ui/WhenShown.h"
#include "plandb/Kirjanpito.h"
#include "plandb/PlanFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::clickLine;
using common_ui_tests::whenShown;
using records::KirjaaMalli;

class frmKirjaaTest : public testing_support::PlanFixture {
protected:
    // The parcel is made in the initialiser list because lohko is const and the body needs its key
    // to save the entries.
    frmKirjaaTest() : lohko(lisaaLohko("Kotipelto", "111", "1", 2.0f))
    {
        // Gives 200 kg at 27 % = 54 of N and 200 kg at 5 % = 10 of P per hectare.
        clsKirjausAlkio lannoite;
        lannoite.bOnkoLannoite = true;
        lannoite.sPaivamaara = "10.5.2009";
        lannoite.sNimi = "Y-lannos";
        lannoite.dKayttomaara = 200;
        lannoite.dNpitoisuus = 27;
        lannoite.dPpitoisuus = 5;
        // Gives 30 m3 at 3 kg = 90 of N, of which 60 % is usable: 54. It is saved after the
        // fertiliser but has the earlier date, so the list must turn the order round.
        clsKirjausAlkio lanta;
        lanta.sPaivamaara = "20.4.2009";
        lanta.sNimi = "Sian kuivikelanta";
        lanta.dKayttomaara = 30;
        lanta.dLantaaTonniaHa = 24;
        lanta.sLevitystapa = "Kevät, Multaus";
        lanta.dNpitoisuus = 3;
        lanta.iNHyvaksikaytto = 60;
        EXPECT_TRUE(basTIEDOSTOT::TallennaKirjaukset(plan, lohko, {lannoite, lanta}));
    }

    static QStringList tekstit(const std::array<QLabel*, 3>& kentat)
    {
        return {kentat[0]->text(), kentat[1]->text(), kentat[2]->text()};
    }

    // Each need comes as a number and as a text. The need label shows the text, so K reads "ei
    // rajaa" while its balance is still counted from 40.
    const records::KirjaaLahtotiedot tiedot{2.0, true, 1, 120, "120", 15, "15", 40, "ei rajaa"};
    const qint32 lohko;
};

TEST_F(frmKirjaaTest, ShowsTheCurrentParcelsEntriesAndFollowsTheUser)
{
    // KirjaaLannoitteita is given no parcel, so the current one has to be set before the call.
    state().LohkoTietue.keyLohko = lohko;
    whenShown<frmKirjaa>([&](frmKirjaa& d) {
        EXPECT_EQ(d.windowTitle(), "Lannan ja lannoitteiden kirjaaminen");
        QStringList rivit;
        for (int i = 0; i < d.lstKaytetyt->count(); ++i)
            rivit << d.lstKaytetyt->item(i)->text();
        EXPECT_EQ(rivit, (QStringList{"20.4.2009\tSian kuivikelanta\t30 m3/ha (24 t/ha ), kevät, multaus",
                                      "10.5.2009\tY-lannos\t200 kg/ha"}));
        // Y-lannos was saved first but is listed second. Its row carries "1", and valitut() gives
        // 1 when it is clicked.
        EXPECT_EQ(d.lstKaytetyt->item(1)->data(Qt::UserRole).toString(), "1");
        EXPECT_EQ(tekstit(d.lblLanta), (QStringList{"54", "0", "0"}));
        EXPECT_EQ(tekstit(d.lblLannoite), (QStringList{"54", "10", "0"}));
        EXPECT_EQ(tekstit(d.lblSumma), (QStringList{"108", "10", "0"}));
        EXPECT_EQ(tekstit(d.lblTarve), (QStringList{"120", "15", "ei rajaa"}));
        // Basic aid covers the P sum of 10 under the limit of 15.
        EXPECT_EQ(tekstit(d.lblTase), (QStringList{"0", "0 *)", "-40"}));
        EXPECT_EQ(d.lblTase[KirjaaMalli::P]->palette().color(QPalette::WindowText), QColor(Qt::blue));
        EXPECT_EQ(d.lblHuomautus->text(), "*) Perustaso-> P:n alitusta ei lasketa taseeseen");
        EXPECT_TRUE(d.lblHuomautus->isVisible());
        // The row read last is selected.
        EXPECT_EQ(tekstit(d.lblSaanti), (QStringList{"54", "0", "0"}));

        clickLine(*d.lstKaytetyt, d.lstKaytetyt->item(1));
        // Both entries give 54 of N, so P tells which row is counted: 10 for the fertiliser, 0 for
        // the manure.
        EXPECT_EQ(tekstit(d.lblSaanti), (QStringList{"54", "10", "0"}));
        EXPECT_EQ(d.malli().valitut(), QList<int>{1});
        d.lstKaytetyt->selectAll();
        EXPECT_EQ(tekstit(d.lblSaanti), (QStringList{"108", "10", "0"}));

        // Pig deep litter at 24 t/ha leaves 10 kg of N to next year once counted.
        d.chkJaannosN->click();
        EXPECT_EQ(d.lblTase[KirjaaMalli::N]->text(), "+10");

        for (QPushButton* myohemmin : {d.cmdLisaa, d.cmdPoista, d.cmdMuuta, d.cmdHaeSuunnitelmasta, d.cmdTallenna,
                                       d.cmdSiirraKirjanpitoon, d.cmdOhje})
            EXPECT_FALSE(myohemmin->isEnabled()) << myohemmin->text().toStdString();
        QTest::mouseClick(d.cmdSulje, Qt::LeftButton);
    });
    frmKirjaa::KirjaaLannoitteita(plan, tiedot);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(frmKirjaaTest, WithoutBasicAidTheNoteIsHiddenAndThePBalanceBlack)
{
    frmKirjaa d;
    records::KirjaaLahtotiedot ilman = tiedot;
    ilman.vbPerustukiKaytossa = false;
    d.avaa(plan, lohko, ilman);
    // A child of a hidden window is never visible, so without show the check on the note would
    // pass whatever the dialog did.
    d.show();
    EXPECT_FALSE(d.lblHuomautus->isVisible());
    // Without the aid the shortfall counts as it is: 10 - 15 = -5.
    EXPECT_EQ(d.lblTase[KirjaaMalli::P]->text(), "-5");
    EXPECT_EQ(d.lblTase[KirjaaMalli::P]->palette().color(QPalette::WindowText), QColor(Qt::black));
}

} // namespace
