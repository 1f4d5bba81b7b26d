/*
 * Checks the grass plan view with a record that has been saved to a plan file and read back, and
 * with a default record. The fixture adds the parcel and puts one grass fertiliser into the shared
 * catalogue; the test's record refers to it by index. Nayta opens the view, and the checks passed
 * to whenShown beforehand read its labels and then close it.
 */
#include "crops/ui/frmNaytaNurmi.h"
#include "Tallennettu.h"
#include "common/ui/WhenShown.h"
#include "plandb/Nurmi.h"
#include "plandb/PlanFixture.h"
#include "support/Levitys.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;

// A plan file with one parcel; the view shows what the plan reader gives back.
class frmNaytaNurmiTest : public testing_support::PlanFixture {
protected:
    frmNaytaNurmiTest()
    {
        LannoiteTietue y2;
        y2.nimi = "Nurmen Y 2";
        y2.NPK = "20-2-12";
        // The first entry is a blank for index 0, so "Nurmen Y 2" is index 1.
        state().LannoiteTaulukko = {LannoiteTietue{}, y2};
        lohko.keyLohko = lisaaLohko("Rantaniitty", "1234567890", "1", 3.25f);
        lohko.Lohko = QString("Rantaniitty").leftJustified(20);
        lohko.Pala = 3.25f;
        lohko.p = "Hyvä";
    }

    // Stores the plan and reads it back as the plan window does before showing it.
    NurmiTietue tallennettu(const NurmiTietue& nurmi, clsColLanta lannat)
    {
        // Saving and loading use the same parcel key, so the record read back is the one just
        // written.
        return crops_ui_tests::tallennettu(plan, lohko.keyLohko, nurmi, std::move(lannat), &basTIEDOSTOT::TallennaNurmi,
                                           &basTIEDOSTOT::LueNurmi);
    }

    LohkoTietue lohko;
};

TEST_F(frmNaytaNurmiTest, AStoredPlanWithAMemoShowsAndClosesWithOk)
{
    NurmiTietue nurmi;
    nurmi.txtKasvilaji = "Monivuotinen nurmi";
    // The value is a position counted from 0: 2 gives "Kuivaheinä", and the default 0 gives
    // "Säilörehu" in the second test.
    nurmi.optTuotantomuoto = 2;
    // Also counted from 0, so 1 is shown as "2 korjuukertaa".
    nurmi.korjuukerrat = 1;
    nurmi.lan1Ind = 1, nurmi.lan1Kg = 300, nurmi.lan1ruutu = 1;
    // The tick without an index records that this application gets no fertiliser; without the tick
    // the view would show "-".
    nurmi.lan2Ruutu = 1;
    // No catalogue entry has index 9, so the view must fall back on this stored name.
    nurmi.lan3Ind = 9, nurmi.lan3Kg = 150, nurmi.lan3ruutu = 1, nurmi.lan3Nimi = "Poistettu  22-2-10";
    // The supplementary fertiliser names its application: lan4Kerralle = 2 puts "2:lle" before the
    // name.
    nurmi.lan4Ind = 1, nurmi.lan4Kg = 100, nurmi.lan4ruutu = 1, nurmi.lan4Kerralle = 2;
    nurmi.txtSeurVuodenK = 0;
    // A positive 5 is shown as "-5" for the next year.
    nurmi.txtSeurVuodenP = 5;
    // Equals the three entries in levitykset: two spreadings in lblLanta and one in the memo.
    nurmi.lannanKaytto = 3;
    nurmi.lblLanta = "30 t/ha Naudan lietelanta. 20 t/ha Naudan lietelanta+muistilappu";
    nurmi.txtMuistilappu = "10 t/ha Kuivalanta\r\n»oma muistiinpano";
    const NurmiTietue luettu = tallennettu(nurmi, testing_support::levitykset({{}, {}, {}}));

    bool muistioNaytetty = false;
    whenShown<frmNaytaNurmi>([&](frmNaytaNurmi& d) {
        EXPECT_EQ(d.windowTitle(), "Lannoitussuunnitelma");
        EXPECT_FALSE(d.windowIcon().isNull());
        EXPECT_FALSE(d.cmdMuistilappu->icon().isNull());
        EXPECT_EQ(d.lblLohko->text(), "Rantaniitty;  3,25 ha");
        EXPECT_EQ(d.lblKasvi->text(), "Monivuotinen nurmi");
        EXPECT_EQ(d.lblTuotantomuoto->text(), "Kuivaheinä, 2 korjuukertaa");
        // Compared with the text set before saving, so this also shows that the manure text
        // survived the file unchanged.
        EXPECT_EQ(d.lblLanta->text(), nurmi.lblLanta + " +muistilappu.");
        EXPECT_EQ(d.lblLannoite1->text(), "Nurmen Y 2 20-2-12 300 kg/ha");
        EXPECT_EQ(d.lblLannoite2->text(), "Ei väkilannoitetta");
        EXPECT_EQ(d.lblLannoite3->text(), "Poistettu  22-2-10 150 kg/ha");
        EXPECT_EQ(d.lblTaydennyslannoite->text(), "2:lle Nurmen Y 2 20-2-12 100 kg/ha");
        EXPECT_EQ(d.lblHivenet->text(), "Ei valittu");
        EXPECT_EQ(d.lblSiemen->text(), "Ei käytetä");
        EXPECT_EQ(d.lblSeurVuodelle[1]->text(), "-5");
        EXPECT_EQ(d.lblSeurVuodelle[2]->text(), "0");
        EXPECT_TRUE(d.txtMuistilappuOn->isVisible());
        EXPECT_FALSE(d.imgKuvake[0]->pixmap().isNull());

        // Has to run before the click on cmdOk, while the view is still open.
        crops_ui_tests::muistioNaytetaanLukuun(d, nurmi.txtMuistilappu);
        muistioNaytetty = true;
        d.cmdOk->click();
    });
    frmNaytaNurmi::Nayta(lohko, luettu, SiemenTietue{});
    EXPECT_TRUE(muistioNaytetty);
}

TEST_F(frmNaytaNurmiTest, AnEmptyRecordShowsNoMarkerAndTheCloseBoxCloses)
{
    whenShown<frmNaytaNurmi>([](frmNaytaNurmi& d) {
        // Both fields are 0 in an empty record, which means the first production form and one cut.
        EXPECT_EQ(d.lblTuotantomuoto->text(), "Säilörehu, 1 korjuukertaa");
        EXPECT_EQ(d.lblLannoite1->text(), "-");
        EXPECT_EQ(d.lblTaydennyslannoite->text(), "-");
        EXPECT_EQ(d.lblTarve[0]->text(), "0");
        EXPECT_FALSE(d.txtMuistilappuOn->isVisible());
        d.close();
    });
    frmNaytaNurmi::Nayta(lohko, NurmiTietue{}, SiemenTietue{});
}

} // namespace
