#include "plans/Vapaatlista.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(VapaatlistaTest, LineShowsNumberNameIdAndArea)
{
    const struct {
        QString numero, nimi, tunnus;
        float pala;
        QString rivi;
    } cases[] = {
        {"01", "Kotipelto           ", "12", 2.35f, "01 Kotipelto (12); 2.35ha  "},
        {"  ", "Kotipelto", "", 2.0f, "Kotipelto; 2ha  "},
        {"", " Niitty ", " 7 ", 0.5f, "Niitty (7); 0.5ha  "},
        {"3", "Aho", "", 1.23456f, "3 Aho; 1.2346ha  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rivi.toStdString());
        EXPECT_EQ(plans::VapaatListanRivi(c.numero, c.nimi, c.tunnus, c.pala), c.rivi);
    }
}

TEST(VapaatlistaTest, CropLabelComesFromThePlanText)
{
    const struct {
        QString teksti, nimike;
    } cases[] = {
        {"Ohra Saana. |Y 22-3-10 400 kg/ha", "Ohra Saana"},
        {"Timotei, | NK 300", "Timotei"},
        {"A|b c", "A|b"}, // "|" at the second character: the text up to the first blank
        {"Kesanto", ""},  // no "|" and no blank
        {"Peruna. lisää", "Peruna"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.teksti.toStdString());
        EXPECT_EQ(plans::Kasvinimike(c.teksti), c.nimike);
    }
}

TEST(VapaatlistaTest, ReplanningReplacesTheLabel)
{
    const QString rivi = plans::SuunnitellunRivi("Aho; 1ha  ", "Ohra");
    EXPECT_EQ(rivi, "Aho; 1ha  [Ohra]");
    EXPECT_EQ(plans::SuunnitellunRivi(rivi, "Kaura"), "Aho; 1ha  [Kaura]");
}

} // namespace
