/*
 * Checks the view of a plan for other crops, here potato, with a record reloaded from a plan file
 * and with a default one. The fixture prepares one parcel and a fertiliser catalogue in the shared
 * state, and both must be in place before the view opens. Each test registers its checks with
 * whenShown and then calls Nayta, so the labels are read while the window is up.
 */
#include "crops/ui/frmNaytaMuut.h"
#include "Tallennettu.h"
#include "common/ui/WhenShown.h"
#include "plandb/Muut.h"
#include "plandb/PlanFixture.h"
#include "support/Levitys.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;

// A plan file with one parcel; the view shows what the plan reader gives back.
class frmNaytaMuutTest : public testing_support::PlanFixture {
protected:
    frmNaytaMuutTest()
    {
        LannoiteTietue y1;
        y1.nimi = "Perunan Y 1";
        y1.NPK = "8-5-19";
        // The empty first entry makes y1 number 1, the index the potato record refers to.
        state().LannoiteTaulukko = {LannoiteTietue{}, y1};
        lohko.keyLohko = lisaaLohko("Perunamaa", "1234567890", "1", 1.75f);
        lohko.Lohko = QString("Perunamaa").leftJustified(20);
        lohko.Pala = 1.75f;
        lohko.p = "Hyvä";
    }

    // Stores the plan and reads it back as the plan window does before showing it.
    MuutTietue tallennettu(const MuutTietue& muut, clsColLanta lannat)
    {
        // The writer and reader passed here must belong to the same record type; lannat is taken
        // by value and moved on.
        return crops_ui_tests::tallennettu(plan, lohko.keyLohko, muut, std::move(lannat), &basTIEDOSTOT::TallennaMuut,
                                           &basTIEDOSTOT::LueMuut);
    }

    LohkoTietue lohko;
};

TEST_F(frmNaytaMuutTest, AStoredPotatoPlanWithAMemoShowsAndOkHidesIt)
{
    MuutTietue muut;
    muut.lstKasvi = 3;
    muut.txtKasvilaji = "Ruokaperuna";
    muut.optPerunanSatotaso = 35;
    // This caption is what appears in brackets after the crop: "Ruokaperuna (35 t/ha)".
    muut.captPerunanSatotaso = "35 t/ha";
    muut.lstEsikasvi = 1;
    muut.txtEsikasvi = "Vilja, oljet korjattu";
    // Index 1 is in the catalogue, so the catalogue's "Perunan Y 1" is shown and the differing
    // name stored here is not.
    muut.lanInd = 1, muut.lanKg = 1200, muut.lanNimi = "Vanha nimi  8-5-19";
    // Index 7 is not in the catalogue, so here the stored name is the one shown.
    muut.lan2Ind = 7, muut.lan2Kg = 100, muut.lan2Nimi = "Poistettu  27-0-0";
    // Three spreadings, as in levitykset below: two in lblLanta and one in the memo, whose last
    // line is the user's own note.
    muut.lannanKaytto = 3;
    muut.lblLanta = "30 t/ha Naudan lietelanta. 20 t/ha Sian lietelanta+muistilappu";
    muut.txtMuistilappu = "10 t/ha Kuivalanta\r\n»oma muistiinpano";
    // The supply shown is the sum of the two parts, 60 + 10 = 70, against a need of 40.
    muut.tarveP = 40, muut.saantiLanP = 60, muut.lblLantaP = 10;
    // Shown with the opposite sign: -30 becomes "+30", and 0 stays plain.
    muut.txtSeurVuodenP = -30, muut.txtSeurVuodenK = 0;
    muut.siemenenKaytto = 1;
    const MuutTietue luettu = tallennettu(muut, testing_support::levitykset({{}, {}, {}}));
    SiemenTietue siemen;
    siemen.lajike0 = QString("Van Gogh").leftJustified(40);
    siemen.kgHa0 = 2500;

    bool muistioNaytetty = false;
    whenShown<frmNaytaMuut>([&](frmNaytaMuut& d) {
        EXPECT_EQ(d.windowTitle(), "Lannoitussuunnitelma");
        EXPECT_FALSE(d.windowIcon().isNull());
        EXPECT_FALSE(d.cmdMuistilappu->icon().isNull());
        EXPECT_EQ(d.lblLohko->text(), "Perunamaa;  1,75 ha");
        EXPECT_EQ(d.lblKasvi->text(), "Ruokaperuna (35 t/ha)");
        EXPECT_EQ(d.lblEsikasvi->text(), "Vilja, oljet korjattu");
        EXPECT_EQ(d.lblLanta->text(), muut.lblLanta + " +muistilappu.");
        EXPECT_EQ(d.lblLannoite1->text(), "Perunan Y 1 8-5-19,  1200 kg/ha");
        EXPECT_EQ(d.lblLannoite2->text(), "Poistettu  27-0-0,  100 kg/ha");
        // The third fertiliser was never set and reads "Ei valittu", not the "Ei väkilannoitetta"
        // that an unset first one gives.
        EXPECT_EQ(d.lblLannoite3->text(), "Ei valittu");
        EXPECT_EQ(d.lblSiemen0->text(), "Van Gogh, 2500kg/ha");
        // Only the first seed is given, and the second line stays blank.
        EXPECT_EQ(d.lblSiemen1->text(), "");
        EXPECT_EQ(d.lblTarve[1]->text(), "40");
        EXPECT_EQ(d.lblSaanti[1]->text(), "70");
        EXPECT_EQ(d.lblSeurVuodelle[1]->text(), "+30");
        EXPECT_EQ(d.lblSeurVuodelle[2]->text(), "0");
        EXPECT_TRUE(d.txtMuistilappuOn->isVisible());
        EXPECT_FALSE(d.imgKuvake[0]->pixmap().isNull());

        crops_ui_tests::muistioNaytetaanLukuun(d, muut.txtMuistilappu);
        muistioNaytetty = true;
        d.cmdOk->click();
        EXPECT_FALSE(d.isVisible());
    });
    frmNaytaMuut::Nayta(lohko, luettu, siemen);
    // Fails if the callback did not run, since its checks would then have been skipped unnoticed.
    EXPECT_TRUE(muistioNaytetty);
}

TEST_F(frmNaytaMuutTest, AnEmptyRecordShowsNoMarkerAndTheCloseBoxCloses)
{
    whenShown<frmNaytaMuut>([](frmNaytaMuut& d) {
        EXPECT_EQ(d.lblLannoite1->text(), "Ei väkilannoitetta");
        // With no fertilisers at all the first line alone says so, and the second is blank.
        EXPECT_EQ(d.lblLannoite2->text(), "");
        EXPECT_EQ(d.lblLanta->text(), "Ei käytetä");
        EXPECT_EQ(d.lblSiemen0->text(), "Ei valittu");
        EXPECT_EQ(d.lblEuTarve[1]->text(), "0");
        EXPECT_FALSE(d.txtMuistilappuOn->isVisible());
        d.close();
    });
    frmNaytaMuut::Nayta(lohko, MuutTietue{}, SiemenTietue{});
}

} // namespace
