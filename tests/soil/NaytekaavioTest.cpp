/*
 * Checks the data behind a chart of soil classes: where a bar lies, which texts go beside it and
 * which sample browsing shows next. The functions get what they need as arguments, the current
 * date included, so no case depends on another or on the day it runs. Bars are counted from a zero
 * line, green to its right and red to its left.
 */
#include "soil/Naytekaavio.h"

#include <gtest/gtest.h>

using namespace Naytekaavio;

namespace {

// A class is 600 wide, and the zero line at 1800 leaves room for the three red classes.
constexpr int W = 600;
constexpr int X0 = 3 * W;
constexpr int Mn = 7; // classed by its value alone: 6, 12, 25, 75, 250, 1000

TEST(NaytekaavioTest, PlacesBarsAroundTheZeroLine)
{
    struct Tapaus {
        float arvo;
        Palkki palkki;
    };
    // A figure is placed linearly within its class: 162.5 is halfway from 75 to 250, so its bar is
    // 1.5 classes or 900 long. 24.9 would give less than 5 and is widened to 50.
    const Tapaus tapaukset[] = {
        {0, {}},                                      // not measured
        {-3, {}},                                     //
        {25, {true, X0, KapeinPalkki, Vari::Vihrea}}, // lower bound of "Tyydyttävä"
        {162.5f, {true, X0, 900, Vari::Vihrea}},      // middle of "Hyvä"
        {9, {true, X0 - 900, 900, Vari::Punainen}},   // middle of "Huononlainen"
        {3, {true, X0 - 1500, 1500, Vari::Punainen}}, // middle of "Huono"
        {24.9f, {true, X0 - 50, 50, Vari::Punainen}}, // top of "Välttävä": still ends at the zero line
        {5000, {true, X0, 2400, Vari::Vihrea}},       // "Arv. korkea", past its bound
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(SuureenPalkki(Mn, t.arvo, "", "", 0, W, X0), t.palkki) << t.arvo;
    EXPECT_EQ(PalkinPaikka(0, 0.5f, W, X0), Palkki{}) << "no class, no bar";
}

TEST(NaytekaavioTest, FillsTheTexts)
{
    const std::array<float, SuureidenLkm> arvot{6.4f, 1600, 12.5f, 0, 0, 0, 0, 0, 0, 0};
    // Eighteen months make 1,5 years. Organic matter keeps the text before its comma, so
    // "turvemaa" leaves nothing.
    const Tekstit t = AsetaNaytteenTiedot("Kotipelto", "-", " HtS, hietasavi ", "m, multava", arvot, "1.5.2005",
                                          std::nullopt, QDate(2006, 11, 1));
    EXPECT_EQ(t.lblLohkonNimi, "Kotipelto");
    EXPECT_EQ(t.lblNaytteenNro, "Nro.kartalla: -");
    EXPECT_EQ(t.lblMaalaji, "HtS, hietasavi");
    EXPECT_EQ(t.lblMultavuus, "m");
    EXPECT_EQ(t.lblPaivamaara, "Pvm: 1.5.2005");
    EXPECT_EQ(t.lblNaytteenIka, "Ikä nyt 1,5 vuotta");
    EXPECT_FALSE(t.lblPaanayte);
    EXPECT_EQ(t.lblPitoisuus[0], " 6.4");
    EXPECT_EQ(t.lblPitoisuus[2], " 12.5");
    EXPECT_EQ(t.lblPitoisuus[3], " 0");

    const Tekstit ilman = AsetaNaytteenTiedot("", "3", "", "turvemaa", arvot, "ei pvm", true, QDate(2006, 11, 1));
    EXPECT_EQ(ilman.lblPaivamaara, "");
    EXPECT_EQ(ilman.lblNaytteenIka, "");
    EXPECT_EQ(ilman.lblMultavuus, "");
    EXPECT_TRUE(ilman.lblPaanayte);
}

TEST(NaytekaavioTest, BrowsesRound)
{
    int paikka = 0;
    QStringList nahty;
    for (int i = 0; i < 4; ++i) {
        // Position 0 lies before the first sample, and 3 of 3 wraps to 1.
        paikka = SeuraavaPaikka(paikka, 3);
        nahty << MoneskoNayte(paikka, 3);
    }
    EXPECT_EQ(nahty, (QStringList{"näyte 1/3", "näyte 2/3", "näyte 3/3", "näyte 1/3"}));
}

} // namespace
