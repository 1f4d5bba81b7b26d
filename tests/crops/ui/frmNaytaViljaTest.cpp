/*
 * Checks the cereal plan view, whose layout depends on whether the plan is for a winter cereal.
 * The fixture fills the shared name lists and the fertiliser catalogue, because the cereal record
 * holds only indexes into them, and adds the parcel that the record is stored under. One test
 * shows a reloaded winter plan and the other an empty record, which gets the spring layout. Both
 * hand their checks to whenShown before Nayta opens the view.
 */
#include "crops/ui/frmNaytaVilja.h"
#include "Tallennettu.h"
#include "common/ui/WhenShown.h"
#include "plandb/PlanFixture.h"
#include "plandb/Vilja.h"
#include "support/Levitys.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;

// A plan file with one parcel; the view shows what the plan reader gives back.
class frmNaytaViljaTest : public testing_support::PlanFixture {
protected:
    frmNaytaViljaTest()
    {
        // The record refers to a crop by its position here, so the order matters: 0 is "-" and 6
        // is "Syysvehnä".
        state().Viljakasvit = {"-", "Ohra", "Kaura", "Mallasohra", "Ohra/kaura seosvilja", "Kevätvehnä", "Syysvehnä"};
        state().Esikasvit = {"-", "Vilja, oljet korjattu"};
        LannoiteTietue y1;
        y1.nimi = "Pellon Y 1";
        y1.NPK = "23-3-8";
        state().LannoiteTaulukko = {LannoiteTietue{}, y1};
        lohko.keyLohko = lisaaLohko("Kotipelto", "1234567890", "1", 2.5f);
        lohko.Lohko = QString("Kotipelto").leftJustified(20);
        lohko.Pala = 2.5f;
        // Set on this copy of the parcel, which goes to Nayta directly and is not read back from
        // the plan.
        lohko.p = "Hyvä";
    }

    // Stores the plan and reads it back as the plan window does before showing it.
    ViljaTietue tallennettu(const ViljaTietue& vilja, clsColLanta lannat)
    {
        return crops_ui_tests::tallennettu(plan, lohko.keyLohko, vilja, std::move(lannat), &basTIEDOSTOT::TallennaVilja,
                                           &basTIEDOSTOT::LueVilja);
    }

    LohkoTietue lohko;
};

TEST_F(frmNaytaViljaTest, AStoredWinterPlanWithAMemoShowsAndClosesWithOk)
{
    ViljaTietue vilja;
    vilja.KasviList = 6;
    // Any plan without this mark gets the spring layout; with -1 the second fertiliser's heading
    // becomes "Kevätlannoite:".
    vilja.syysvilja = -1;
    vilja.lanInd = 1;
    vilja.lanKg = 250;
    // The spring nitrogen need of a winter cereal has its own cell, the fourth in lblTarve.
    vilja.tarveNsvKevat = 90;
    // Shown in the third lblEuTarve cell, which is hidden in the spring layout.
    vilja.tarveEuNsvKevat = 80;
    // Two spreadings in lblLanta and two in the memo make four, the number of entries in
    // levitykset.
    vilja.lannanKaytto = 4;
    vilja.lblLanta = "30 t/ha Naudan lietelanta. 20 t/ha Sian lietelanta+muistilappu";
    vilja.txtMuistilappu = "10 t/ha Kuivalanta\r\n5 t/ha Kuivalanta\r\n»oma muistiinpano";
    const ViljaTietue luettu = tallennettu(vilja, testing_support::levitykset({{}, {}, {}, {}}));

    bool muistioNaytetty = false;
    whenShown<frmNaytaVilja>([&](frmNaytaVilja& d) {
        EXPECT_EQ(d.windowTitle(), "Lannoitussuunnitelma");
        EXPECT_FALSE(d.windowIcon().isNull());
        EXPECT_FALSE(d.cmdMuistilappu->icon().isNull());
        EXPECT_EQ(d.lblLohko->text(), "Kotipelto;  2,5 ha");
        EXPECT_EQ(d.lblKasvi->text(), "Syysvehnä");
        EXPECT_EQ(d.lblLannoite1->text(), "Pellon Y 1 23-3-8,  250 kg/ha");
        EXPECT_EQ(d.lblSyysOtsikko->text(), "Kevätlannoite:");
        // The second fertiliser was left unset, and the view says so rather than leaving the line
        // blank.
        EXPECT_EQ(d.lblLannoite2->text(), "Ei väkilannoitetta");
        EXPECT_EQ(d.lblLanta->text(), vilja.lblLanta + " +muistilappu.");
        EXPECT_EQ(d.lblTarve[3]->text(), "90");
        EXPECT_TRUE(d.lblEuTarve[2]->isVisible());
        EXPECT_EQ(d.lblEuTarve[2]->text(), "80");
        EXPECT_TRUE(d.txtMuistilappuOn->isVisible());
        EXPECT_FALSE(d.imgKuvake[0]->pixmap().isNull());

        // The memo is compared with the text set before saving, so its line breaks and the "»"
        // mark must survive the file.
        crops_ui_tests::muistioNaytetaanLukuun(d, vilja.txtMuistilappu);
        muistioNaytetty = true;
        d.cmdOk->click();
    });
    frmNaytaVilja::Nayta(lohko, luettu, SiemenTietue{});
    EXPECT_TRUE(muistioNaytetty);
}

TEST_F(frmNaytaViljaTest, AnEmptyRecordShowsASpringLayoutWithoutMemoAndTheCloseBoxCloses)
{
    whenShown<frmNaytaVilja>([](frmNaytaVilja& d) {
        EXPECT_EQ(d.lblKasvi->text(), "-");
        // The same label as in the winter test, now with the heading for an ordinary second
        // fertiliser.
        EXPECT_EQ(d.lblSyysOtsikko->text(), "Lannoite 2:");
        EXPECT_EQ(d.lblLannoite1->text(), "Ei väkilannoitetta");
        EXPECT_EQ(d.lblLannoite2->text(), "Ei väkilannoitetta");
        // The window is on screen during the callback, so false means that the cell itself is
        // hidden.
        EXPECT_FALSE(d.lblEuTarve[2]->isVisible());
        EXPECT_FALSE(d.lblEusaanti[2]->isVisible());
        // The fourth supply cell is only blanked here, whereas the third aid cells above are
        // hidden.
        EXPECT_EQ(d.lblSaanti[3]->text(), "");
        EXPECT_FALSE(d.txtMuistilappuOn->isVisible());
        d.close();
    });
    frmNaytaVilja::Nayta(lohko, ViljaTietue{}, SiemenTietue{});
}

} // namespace
