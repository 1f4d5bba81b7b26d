/*
 * Checks what the berry plan view shows for a record that has gone through a plan file and for a
 * default one. The fixture creates the parcel in the plan and fills the shared fertiliser
 * catalogue, from which the view's fertiliser names come by index. A test stores and reloads its
 * record, registers a callback with whenShown and then calls Nayta; the checks run in that
 * callback while the view is open.
 */
#include "crops/ui/frmNaytaMarja.h"
#include "Tallennettu.h"
#include "common/ui/WhenShown.h"
#include "plandb/Marja.h"
#include "plandb/PlanFixture.h"
#include "support/Levitys.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;

// A plan file with one parcel; the view shows what the plan reader gives back.
class frmNaytaMarjaTest : public testing_support::PlanFixture {
protected:
    frmNaytaMarjaTest()
    {
        LannoiteTietue y1;
        y1.nimi = "Puutarhan Y 1";
        y1.NPK = "11-5-18";
        // Index 0 is an empty entry, so y1 is fertiliser 1 and any index from 2 up has no
        // catalogue entry.
        state().LannoiteTaulukko = {LannoiteTietue{}, y1};
        // The returned key ties the stored record to this parcel, so the parcel must exist before
        // tallennettu is called.
        lohko.keyLohko = lisaaLohko("Marjamaa", "1234567890", "1", 0.625f);
        // Padded to 20 characters; the view is expected to show "Marjamaa;" without the padding.
        lohko.Lohko = QString("Marjamaa").leftJustified(20);
        lohko.Pala = 0.625f;
        lohko.p = "Hyvä";
    }

    // Stores the plan and reads it back as the plan window does before showing it.
    MarjaTietue tallennettu(const MarjaTietue& marja, clsColLanta lannat)
    {
        return crops_ui_tests::tallennettu(plan, lohko.keyLohko, marja, std::move(lannat), &basTIEDOSTOT::TallennaMarja,
                                           &basTIEDOSTOT::LueMarja);
    }

    LohkoTietue lohko;
};

TEST_F(frmNaytaMarjaTest, AStoredPlanWithAMemoShowsAndClosesWithOk)
{
    MarjaTietue marja;
    marja.cmbKasvitIndeksi = 1;
    marja.txtKasvinNimi = "Mansikka (niukka N)";
    marja.txtLajike = "Polka";
    marja.lan1Ind = 1, marja.lan1Kg = 400, marja.lan1ruutu = 1;
    // Ticked while the index stays 0: a decision to use no fertiliser, shown as "Ei
    // väkilannoitetta".
    marja.lan2Ruutu = 1;
    // Index 9 is outside the two-entry catalogue, so the name stored in the record has to be shown
    // instead.
    marja.lan3Ind = 9, marja.lan3Kg = 150, marja.lan3ruutu = 1, marja.lan3Nimi = "Poistettu  15-0-0";
    marja.lan4Ind = 1, marja.lan4Kg = 100, marja.lan4ruutu = 1, marja.lan4Kerralle = 2;
    marja.lblSaantiYhtN = 95, marja.lblTarveYhtN = 90;
    // The view turns the sign round: 5 is shown as "-5", while 0 stays "0" without a sign.
    marja.txtSeurVuodenP = 5, marja.txtSeurVuodenK = 0;
    // Agrees with the four entries given to levitykset below: two spreadings in lblLanta and two
    // in the memo.
    marja.lannanKaytto = 4;
    marja.lblLanta = "30 t/ha Naudan lietelanta. 20 t/ha Naudan lietelanta+muistilappu";
    marja.txtMuistilappu = "10 t/ha Kuivalanta\r\n»10 t/ha Kuivalanta\r\n»oma muistiinpano";
    marja.siemenenKaytto = 1;
    const MarjaTietue luettu = tallennettu(marja, testing_support::levitykset({{}, {}, {}, {}}));
    SiemenTietue siemen;
    siemen.lajike0 = QString("Rondo").leftJustified(40);
    siemen.kgHa0 = 2.5f;

    bool muistioNaytetty = false;
    whenShown<frmNaytaMarja>([&](frmNaytaMarja& d) {
        EXPECT_EQ(d.windowTitle(), "Lannoitussuunnitelma");
        EXPECT_FALSE(d.windowIcon().isNull());
        EXPECT_FALSE(d.cmdMuistilappu->icon().isNull());
        EXPECT_EQ(d.lblLohko->text(), "Marjamaa;  0,625 ha");
        EXPECT_EQ(d.lblKasvi->text(), "Mansikka (niukka N)");
        EXPECT_EQ(d.lblLajike->text(), "Polka");
        // The stored text already ends in "+muistilappu" and is kept whole; the view adds its own
        // marker after it.
        EXPECT_EQ(d.lblLanta->text(), marja.lblLanta + " +muistilappu.");
        EXPECT_EQ(d.lblLannoite1->text(), "Puutarhan Y 1 11-5-18 400 kg/ha");
        EXPECT_EQ(d.lblLannoite2->text(), "Ei väkilannoitetta");
        EXPECT_EQ(d.lblLannoite3->text(), "Poistettu  15-0-0 150 kg/ha");
        EXPECT_EQ(d.lblTaydennyslannoite->text(), "2:lle Puutarhan Y 1 11-5-18 100 kg/ha");
        EXPECT_EQ(d.lblHivenet->text(), "Ei valittu");
        EXPECT_EQ(d.lblSiemen->text(), "Rondo, 2,5kg/ha ");
        EXPECT_EQ(d.lblSaanti[0]->text(), "95");
        EXPECT_EQ(d.lblTarve[0]->text(), "90");
        EXPECT_EQ(d.lblSeurVuodelle[1]->text(), "-5");
        EXPECT_EQ(d.lblSeurVuodelle[2]->text(), "0");
        // The record sets no figures for these, and the view shows "?" for them rather than 0.
        for (QLabel* eiLaskettu : {d.lblEuTarve[0], d.lblEuTarve[1], d.lblEusaanti[0], d.lblEusaanti[1]})
            EXPECT_EQ(eiLaskettu->text(), "?");
        // isVisible is true only while the window itself is on screen, so this has to come before
        // the click on cmdOk.
        EXPECT_TRUE(d.txtMuistilappuOn->isVisible());
        EXPECT_FALSE(d.imgKuvake[0]->pixmap().isNull());

        crops_ui_tests::muistioNaytetaanLukuun(d, marja.txtMuistilappu);
        muistioNaytetty = true;
        d.cmdOk->click();
        EXPECT_FALSE(d.isVisible());
    });
    frmNaytaMarja::Nayta(lohko, luettu, siemen);
    EXPECT_TRUE(muistioNaytetty);
}

TEST_F(frmNaytaMarjaTest, AnEmptyRecordShowsNoMarkerAndTheCloseBoxCloses)
{
    whenShown<frmNaytaMarja>([](frmNaytaMarja& d) {
        // Nothing is ticked here, so a dash stands where a ticked box without a fertiliser gives
        // "Ei väkilannoitetta".
        EXPECT_EQ(d.lblLannoite1->text(), "-");
        EXPECT_EQ(d.lblTaydennyslannoite->text(), "-");
        EXPECT_EQ(d.lblSiemen->text(), "Ei käytetä");
        EXPECT_EQ(d.lblTarve[0]->text(), "0");
        EXPECT_EQ(d.lblEusaanti[1]->text(), "?");
        EXPECT_FALSE(d.txtMuistilappuOn->isVisible());
        d.close();
    });
    frmNaytaMarja::Nayta(lohko, MarjaTietue{}, SiemenTietue{});
}

} // namespace
