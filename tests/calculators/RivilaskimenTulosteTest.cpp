#include "calculators/RivilaskimenTuloste.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace calculators;

// Every character 0.2 cm wide, lines 0.5 cm apart.
double leveys(const QString& teksti)
{
    return teksti.size() * 0.2;
}

void odotaTeksti(const Tulosteteksti& t, int sivu, double x, double y, const QString& teksti)
{
    EXPECT_EQ(t.sivu, sivu) << t.teksti.toStdString();
    EXPECT_NEAR(t.x, x, 1e-9) << t.teksti.toStdString();
    EXPECT_NEAR(t.y, y, 1e-9) << t.teksti.toStdString();
    EXPECT_EQ(t.teksti, teksti);
}

TEST(RivilaskimenTuloste, NumbersLineUpOnTheirCommaWithTextsRightOfTheSum)
{
    const QStringList rivit = {" +12,5       [Pelto 1]", " -3          ", " +0,25       [ väli ]"};
    const RivilaskimenTuloste t = asetteleTuloste(rivit, "+9,75", leveys, 0.5, 21.0, 29.7);
    ASSERT_EQ(t.sivuja, 1);
    ASSERT_EQ(t.tekstit.size(), 6);
    // b = 2.5 + width("= +9") = 3.3; c = b + width("75") + 1 = 4.7.
    odotaTeksti(t.tekstit[0], 0, 3.3 - 0.6, 2.5, "+12,5");
    odotaTeksti(t.tekstit[1], 0, 4.7, 2.5, "Pelto 1");
    odotaTeksti(t.tekstit[2], 0, 3.3 - 0.4, 3.0, "-3");
    odotaTeksti(t.tekstit[3], 0, 3.3 - 0.4, 3.5, "+0,25");
    odotaTeksti(t.tekstit[4], 0, 4.7, 3.5, " väli ");
    // The sum one empty line below the line under the numbers.
    odotaTeksti(t.tekstit[5], 0, 2.5, 4.5, "= +9,75");
    ASSERT_EQ(t.viivat.size(), 1);
    // The line reaches the right end of the furthest number: +0,25 ends at 2.9 + 1.0.
    EXPECT_NEAR(t.viivat[0].x1, 2.5, 1e-9);
    EXPECT_NEAR(t.viivat[0].x2, 3.9, 1e-9);
    EXPECT_NEAR(t.viivat[0].y, 4.0, 1e-9);
}

TEST(RivilaskimenTuloste, WholeSumPutsTheTextsOneCentimetreRightOfIt)
{
    const RivilaskimenTuloste t =
        asetteleTuloste({" +10         [a]", " +5          "}, "+15", leveys, 0.5, 21.0, 29.7);
    // b = 2.5 + width("= +15") = 3.5; c = b + 1.
    odotaTeksti(t.tekstit[0], 0, 3.5 - 0.6, 2.5, "+10");
    odotaTeksti(t.tekstit[1], 0, 4.5, 2.5, "a");
    odotaTeksti(t.tekstit[2], 0, 3.5 - 0.4, 3.0, "+5");
}

TEST(RivilaskimenTuloste, RowsBeyondThePageGoOnTheNext)
{
    // 6 cm sheet: 2.5 top and bottom margins leave room for two lines of 0.5.
    const RivilaskimenTuloste t = asetteleTuloste({" +1", " +2", " +3"}, "+6", leveys, 0.5, 21.0, 6.0);
    ASSERT_EQ(t.sivuja, 3);
    odotaTeksti(t.tekstit[1], 0, 2.9, 3.0, "+2");
    odotaTeksti(t.tekstit[2], 1, 2.9, 2.5, "+3");
    EXPECT_EQ(t.viivat[0].sivu, 1);
    EXPECT_NEAR(t.viivat[0].y, 3.0, 1e-9);
    odotaTeksti(t.tekstit[3], 2, 2.5, 2.5, "= +6");
}

} // namespace

namespace {

// A text that would reach past the right margin goes on below, at blanks, or
// inside a word wider than the room; a row keeps its lines together on a page.
TEST(RivilaskimenTuloste, LongTextsGoOnBelowWithinTheMarginAndKeepTogether)
{
    // 10 cm sheet: the texts start at 4.5 and keep 2.5 free, so 15 characters a line.
    const RivilaskimenTuloste t = asetteleTuloste(
        {" +10         [a]", " +5          [Takaniemen niittymaa]", " +0          [Kalkkiammoniumnitraatti]"}, "+15",
        leveys, 0.5, 10.0, 29.7);
    ASSERT_EQ(t.tekstit.size(), 9);
    odotaTeksti(t.tekstit[2], 0, 3.1, 3.0, "+5");
    odotaTeksti(t.tekstit[3], 0, 4.5, 3.0, "Takaniemen");
    odotaTeksti(t.tekstit[4], 0, 4.5, 3.5, "niittymaa");
    odotaTeksti(t.tekstit[6], 0, 4.5, 4.0, "Kalkkiammoniumn");
    odotaTeksti(t.tekstit[7], 0, 4.5, 4.5, "itraatti");
    odotaTeksti(t.tekstit[8], 0, 2.5, 5.5, "= +15");
    for (const Tulosteteksti& teksti : t.tekstit)
        EXPECT_LE(teksti.x + leveys(teksti.teksti), 10.0 - TulosteenReunus + 1e-9) << teksti.teksti.toStdString();

    // A 6 cm sheet holds two lines: the two-line row starts the next page whole.
    const RivilaskimenTuloste s =
        asetteleTuloste({" +10         [a]", " +5          [Takaniemen niittymaa]"}, "+15", leveys, 0.5, 10.0, 6.0);
    ASSERT_EQ(s.sivuja, 3);
    odotaTeksti(s.tekstit[2], 1, 3.1, 2.5, "+5");
    odotaTeksti(s.tekstit[3], 1, 4.5, 2.5, "Takaniemen");
    odotaTeksti(s.tekstit[4], 1, 4.5, 3.0, "niittymaa");
    odotaTeksti(s.tekstit[5], 2, 2.5, 3.0, "= +15");
}

} // namespace
