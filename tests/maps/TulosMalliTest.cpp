/*
 * Checks how measured square metres and metres become the label texts of the result window and the
 * rows for its calculator. A call to NaytaPintaAla or NaytaPituus selects the frame and sets the
 * values, and the labels and laskinrivi then follow the latest one. The unit and decimals chosen
 * for lengths are kept in the model between calls.
 */
#include "maps/TulosMalli.h"

#include "common/Ohjelmatiedot.h"

#include <gtest/gtest.h>

namespace {

using maps::TulosMalli;

TEST(TulosMalliTest, TheAreaFrameShowsTotalObstaclesAndNetArea)
{
    TulosMalli malli;
    EXPECT_EQ(malli.otsikko(), "Kartta!");
    malli.NaytaPintaAla(20000, 600, 3500, "Lohkon ala", true);
    EXPECT_EQ(malli.kehys(), TulosMalli::Kehys::Pinta);
    EXPECT_EQ(malli.lblKokonaisala(), "2,00 ha");
    EXPECT_EQ(malli.lblEsteidenALa(), "-0,35 ha");
    EXPECT_EQ(malli.lblAla(), "1,65 ha");
    EXPECT_EQ(malli.lblKeha(), "600 m");
    // The calculator gets the net area in square metres, 20000 - 3500, and not the rounded
    // hectares of the label.
    EXPECT_EQ(malli.laskimenAla(), 16500);
    EXPECT_EQ(malli.otsikko(), "Lohkon ala");

    // A small obstacle: no area reads as zero, none as a negative zero.
    struct Pieni {
        double ala;
        double esteet;
        const char* kokonaisala;
        const char* esteidenAla;
        const char* netto;
    };
    // An area that would round to 0,00 ha is shown in square metres: 25 is 0.0025 ha, but 60 is
    // 0.006 ha and rounds to 0,01 ha. Obstacles of 0.4 round to 0 m² and lose the minus sign.
    for (const Pieni& p :
         {Pieni{25, 25, "25 m²", "-25 m²", "0,00 ha"}, Pieni{60, 0.4, "0,01 ha", "0 m²", "0,01 ha"},
          Pieni{0, 0, "0,00 ha", "0,00 ha", "0,00 ha"}, Pieni{20049.9, 49.9, "2,00 ha", "-50 m²", "2,00 ha"}}) {
        SCOPED_TRACE(p.ala);
        malli.NaytaPintaAla(p.ala, 10, p.esteet, {}, false);
        EXPECT_EQ(malli.lblKokonaisala(), p.kokonaisala);
        EXPECT_EQ(malli.lblEsteidenALa(), p.esteidenAla);
        EXPECT_EQ(malli.lblAla(), p.netto);
    }

    // An obstacle area that is not known differs from zero: it and the net area show a dash, and
    // the calculator takes the total, 12344.5 rounded up.
    malli.NaytaPintaAla(12344.5, 479.6, std::nullopt, {}, false);
    EXPECT_EQ(malli.lblEsteidenALa(), "-");
    EXPECT_EQ(malli.lblAla(), "-");
    EXPECT_EQ(malli.lblKeha(), "480 m");
    EXPECT_EQ(malli.laskimenAla(), 12345);
    EXPECT_EQ(malli.otsikko(), common::ohjelmanNimi());
    EXPECT_FALSE(malli.laskin());
}

TEST(TulosMalliTest, TheLengthTakesItsUnitAndDecimals)
{
    TulosMalli malli;
    malli.NaytaPituus(120, "Viivan pituus");
    EXPECT_EQ(malli.kehys(), TulosMalli::Kehys::Pituus);
    EXPECT_EQ(malli.lblPituus(), " 120 m");
    malli.optLaatuluku_Click(1);
    malli.txtTarkkuus_KeyPress('2');
    EXPECT_EQ(malli.lblPituus(), " 0,12 km");
    // Character 8 is backspace. Without a number of decimals the length cannot be written, so the
    // label shows a question mark and there is no calculator row.
    malli.txtTarkkuus_KeyPress(8);
    EXPECT_EQ(malli.txtTarkkuus(), "");
    EXPECT_EQ(malli.lblPituus(), " ? ");
    EXPECT_FALSE(malli.laskinrivi(false, true));
    // A digit replaces the text; letters are ignored.
    malli.txtTarkkuus_KeyPress('0');
    malli.txtTarkkuus_KeyPress('3');
    EXPECT_EQ(malli.txtTarkkuus(), "3");
    malli.txtTarkkuus_KeyPress('a');
    EXPECT_EQ(malli.txtTarkkuus(), "3");
    EXPECT_EQ(malli.lblPituus(), " 0,120 km");
    // The unit and decimals stay for the next length.
    malli.NaytaPituus(1500, "Viivan pituus");
    EXPECT_EQ(malli.lblPituus(), " 1,500 km");
}

TEST(TulosMalliTest, TheCalculatorRowsCarryTheSignAndOptionallyTheUnit)
{
    TulosMalli malli;
    malli.NaytaPintaAla(12345, 450, std::nullopt, "Piirretty kuvio ", true);
    struct Case {
        bool vahenna;
        bool laatu;
        const char* luku;
        const char* teksti;
    };
    for (const Case& c :
         {Case{false, false, "1,23", ""}, Case{true, false, "-1,23", ""}, Case{true, true, "-1,23", "ha"}}) {
        const auto rivi = malli.laskinrivi(c.vahenna, c.laatu);
        // Stops here if there is no row, since the lines below would read an empty optional.
        ASSERT_TRUE(rivi);
        EXPECT_EQ(rivi->luku, c.luku);
        EXPECT_EQ(rivi->teksti, c.teksti);
    }
    malli.NaytaPituus(120, "Viivan pituus");
    EXPECT_EQ(malli.laskinrivi(true, true)->luku, "-120");
    EXPECT_EQ(malli.laskinrivi(true, true)->teksti, " m");
    EXPECT_EQ(malli.laskinrivi(false, false)->teksti, "");
    // 0.2 m rounds to 0 without decimals, and a subtracted zero must not become -0.
    malli.NaytaPituus(0.2, "Viivan pituus");
    EXPECT_EQ(malli.laskinrivi(true, false)->luku, "0");
}

} // namespace
