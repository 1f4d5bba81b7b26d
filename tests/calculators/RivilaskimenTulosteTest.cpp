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
    const RivilaskimenTuloste t = asetteleTuloste(rivit, "+9,75", leveys, 0.5, 29.7);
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
    const RivilaskimenTuloste t = asetteleTuloste({" +10         [a]", " +5          "}, "+15", leveys, 0.5, 29.7);
    // b = 2.5 + width("= +15") = 3.5; c = b + 1.
    odotaTeksti(t.tekstit[0], 0, 3.5 - 0.6, 2.5, "+10");
    odotaTeksti(t.tekstit[1], 0, 4.5, 2.5, "a");
    odotaTeksti(t.tekstit[2], 0, 3.5 - 0.4, 3.0, "+5");
}

TEST(RivilaskimenTuloste, RowsBeyondThePageGoOnTheNext)
{
    // 6 cm sheet: 2.5 top and bottom margins leave room for two lines of 0.5.
    const RivilaskimenTuloste t = asetteleTuloste({" +1", " +2", " +3"}, "+6", leveys, 0.5, 6.0);
    ASSERT_EQ(t.sivuja, 3);
    odotaTeksti(t.tekstit[1], 0, 2.9, 3.0, "+2");
    odotaTeksti(t.tekstit[2], 1, 2.9, 2.5, "+3");
    EXPECT_EQ(t.viivat[0].sivu, 1);
    EXPECT_NEAR(t.viivat[0].y, 3.0, 1e-9);
    odotaTeksti(t.tekstit[3], 2, 2.5, 2.5, "= +6");
}

} // namespace
