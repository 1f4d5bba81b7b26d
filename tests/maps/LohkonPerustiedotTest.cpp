/*
 * Pins down the rules for a parcel's basic data: which missing entry is reported, what counts as a
 * change, and how an area passes between its number and the text of its box. Most tests run a
 * table of rows through free functions, so a new rule usually means a new row. Only the key test
 * needs the fixture's shared state, where refusals arrive as messages in `boxes`.
 */
#include "maps/LohkonPerustiedot.h"
#include "support/GlobalStateFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace frmMuutaLohkoSaannot;

class LohkonPerustiedotTest : public testing_support::GlobalStateFixture {};

TEST_F(LohkonPerustiedotTest, AcceptanceNeedsEveryTextAndAnArea)
{
    // The texts are judged before the area: the fourth row lacks both and still expects the
    // message about the texts.
    const struct {
        LohkonPerustiedot tiedot;
        QString puute;
    } cases[] = {
        {{"Kotipelto", "123", "1", 2.5f}, ""},
        {{"   ", "123", "1", 2.5f}, "Anna tiedot kaikkiin tekstikenttiin"},
        {{"Kotipelto", "", "1", 2.5f}, "Anna tiedot kaikkiin tekstikenttiin"},
        {{"Kotipelto", "123", " ", 0.0f}, "Anna tiedot kaikkiin tekstikenttiin"},
        {{"Kotipelto", "123", "1", 0.0f}, "Anna pinta-ala."},
        {{"Kotipelto", "123", "1", AlaTekstista("0.000")}, "Anna pinta-ala."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Puute(c.tiedot), c.puute) << c.tiedot.nimi.toStdString();
}

TEST_F(LohkonPerustiedotTest, OnlyARealChangeCounts)
{
    const LohkonPerustiedot annetut{"Kotipelto ", "123", "1", 2.5f};
    EXPECT_FALSE(Muuttunut(annetut, {" Kotipelto", "123 ", "1", 2.5f})) << "blanks around a text are no change";
    EXPECT_TRUE(Muuttunut(annetut, {"Kotipelto", "124", "1", 2.5f}));
    EXPECT_TRUE(Muuttunut(annetut, {"Kotipelto", "123", "1", AlaTekstista("2.51")}));
    EXPECT_EQ(AlaTekstina(2.5f), "2.5");
    EXPECT_EQ(AlaTekstina(2.0f), "2");
    EXPECT_EQ(AlaTekstina(0.125f), "0.125");
}

// The box shows an area to three decimals; left as it was filled, it gives
// back the area with all its digits, so that the rounding alone is no change
// and is never stored. What is typed is read as it stands.
TEST_F(LohkonPerustiedotTest, AnAreaBoxLeftAsFilledGivesBackTheAreaItWasFilledWith)
{
    // The match is made on the text, not on its value. With 2.34567 as the filled area, "2.346"
    // gives back 2.34567, while "2.3460" is read as typed and gives 2.346.
    const float ala = 2.34567f;
    ASSERT_EQ(AlaTekstina(ala), "2.346");
    const struct {
        QString teksti;
        float luettu;
    } cases[] = {
        {"2.346", ala}, {"2.35", 2.35f}, {"2.3460", 2.346f}, {"", 0.0f}, {"12", 12.0f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AlaTekstista(c.teksti, ala), c.luettu) << c.teksti.toStdString();
    const LohkonPerustiedot annetut{"Kotipelto", "123", "1", ala};
    EXPECT_FALSE(Muuttunut(annetut, {"Kotipelto", "123", "1", AlaTekstista(AlaTekstina(ala), ala)}));
    EXPECT_EQ(AlaTekstista("2.346", 2.5f), 2.346f) << "another area's text is read as typed";
}

TEST_F(LohkonPerustiedotTest, AreaBoxTakesSevenCharacters)
{
    // A result of 0 swallows the key. The comma turns into a point, and in a box already holding
    // seven characters a digit passes only when a selection is there to be replaced; backspace (8)
    // passes regardless.
    const struct {
        QString teksti;
        bool valintaa;
        int nappain, tulos;
        bool viesti;
    } cases[] = {
        {"12", false, ',', '.', false},     {"12", false, 'a', 0, false},    {"1234.56", false, '7', 0, true},
        {"1234.56", true, '7', '7', false}, {"1234.56", false, 8, 8, false},
    };
    for (const auto& c : cases) {
        // The message list outlives a row, so it is emptied before each key.
        boxes.messages.clear();
        EXPECT_EQ(AlanNappain({c.teksti, c.valintaa}, c.nappain), c.tulos) << c.teksti.toStdString() << c.nappain;
        EXPECT_EQ(boxes.texts(), c.viesti ? QStringList{"Kentässä sallitaan enintään 7 merkkiä"} : QStringList{});
    }
}

} // namespace
