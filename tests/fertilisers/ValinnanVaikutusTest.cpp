/*
 * Pins down how much fertiliser a choice takes from stock on one parcel and the two-part sentence
 * that reports it. The tests pass a main choice, an optional spring choice, the parcel's area and
 * a small catalogue, then compare the returned rows.
 */
#include "fertilisers/ValinnanVaikutus.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace LANNOITA;

LannoiteTaulukkoTyyppi kaksiLannoitetta()
{
    // Element 0 stays a blank placeholder, so valid fertiliser indexes here are 1 and 2.
    LannoiteTaulukkoTyyppi lannoitteet(3);
    lannoitteet[1].nimi = "Y-lannos 1  ";
    lannoitteet[1].varasto = 1000.7f;
    lannoitteet[2].nimi = "Kevätlannos";
    lannoitteet[2].varasto = 100;
    return lannoitteet;
}

TEST(ValinnanVaikutus, MainRateRoundedToTens)
{
    const QList<ValinnanVaikutusRivi> rivit = ValinnanVaikutus({1, 125}, std::nullopt, 2.3f, kaksiLannoitetta());
    ASSERT_EQ(rivit.size(), 1);
    // 125 kg/ha over 2.3 ha is 287.5 kg, counted as 290; 1000.7 less 290 is shown as 710.
    EXPECT_EQ(rivit[0], (ValinnanVaikutusRivi{1, 290, "Y-lannos 1 :  lohkolle kuluu  290 kg. Valin-",
                                              "nan jälkeen varastoa olisi jäljellä  710 kg."}));
}

TEST(ValinnanVaikutus, SameSpringFertiliserGivesOneSummedPair)
{
    const QList<ValinnanVaikutusRivi> rivit =
        ValinnanVaikutus({1, 125}, Lannoitevalinta{1, 100}, 2.3f, kaksiLannoitetta());
    ASSERT_EQ(rivit.size(), 1);
    EXPECT_EQ(rivit[0].maara, 290 + 230);
    EXPECT_EQ(rivit[0].selite1, "nan jälkeen varastoa olisi jäljellä  480 kg.");
}

TEST(ValinnanVaikutus, SpringFertiliserOfItsOwnAndChoicesWithoutFertiliser)
{
    const LannoiteTaulukkoTyyppi l = kaksiLannoitetta();
    const QList<ValinnanVaikutusRivi> kaksi = ValinnanVaikutus({1, 125}, Lannoitevalinta{2, 100}, 2.3f, l);
    ASSERT_EQ(kaksi.size(), 2);
    EXPECT_EQ(kaksi[0].lannoite, 1);
    // The remainder may go negative: 100 - 230 = -130.
    EXPECT_EQ(kaksi[1], (ValinnanVaikutusRivi{2, 230, "Kevätlannos :  lohkolle kuluu  230 kg. Valin-",
                                              "nan jälkeen varastoa olisi jäljellä -130 kg."}));

    // The main row without a catalogue fertiliser or a rate: the spring fertiliser comes first.
    for (const Lannoitevalinta paa : {Lannoitevalinta{0, 125}, Lannoitevalinta{3, 125}, Lannoitevalinta{1, 0}}) {
        // Index 0, index 3 just past the catalogue and a zero rate each yield no main row.
        const QList<ValinnanVaikutusRivi> rivit = ValinnanVaikutus(paa, Lannoitevalinta{2, 100}, 2.3f, l);
        ASSERT_EQ(rivit.size(), 1);
        EXPECT_EQ(rivit[0].lannoite, 2);
    }
    EXPECT_TRUE(ValinnanVaikutus({0, 0}, std::nullopt, 2.3f, l).isEmpty());
}

} // namespace
