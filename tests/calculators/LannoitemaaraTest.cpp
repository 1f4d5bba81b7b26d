/*
 * Checks the arithmetic that turns a total amount and a field area, both typed as text, into a
 * whole rate per hectare. laske() yields the rate as text or nothing, hyvaksy() turns such a text
 * into the number handed on, and pintaAlaTekstina() writes an area for display. Refusals are read
 * from a RecordingPresenter, which has to exist before the call that raises the box.
 */
#include "calculators/Lannoitemaara.h"
#include "support/RecordingPresenter.h"

#include <gtest/gtest.h>

namespace {

namespace Lannoitemaara = calculators::Lannoitemaara;

TEST(Lannoitemaara, TotalOverAreaIsRoundedToAWholeRate)
{
    struct Tapaus {
        QString kokonaismaara;
        QString pintaAla;
        QString kgHa;
    };
    // 250 over 0.7 is 357.14 and gives 357. Exact halves go up: 0.5 gives 1, and 12.5 gives 13
    // rather than the even 12. The last rate is too large for a 32-bit integer.
    const QList<Tapaus> tapaukset = {
        {"250", "0,7", "357"}, {"250", "0.7", "357"}, {"1000", "2,5", "400"}, {" 35 ", "0,1", "350"},
        {"1", "2", "1"},       {"0", "3", "0"},       {"12,5", "1", "13"},    {"99999999", "0,001", "99999999000"},
    };
    testing_support::RecordingPresenter boxes;
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(Lannoitemaara::laske(t.kokonaismaara, t.pintaAla), t.kgHa) << t.kokonaismaara.toStdString();
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST(Lannoitemaara, TotalAndAreaThatMakeNoRateAreRefused)
{
    const QList<QPair<QString, QString>> tapaukset = {
        {"", "0,7"}, {"250", "0"}, {"250", ""}, {"abc", "1"}, {"250", "1,2,3"}, {"-100", "1"}, {"100", "-2"},
    };
    for (const auto& [maara, ala] : tapaukset) {
        // A recorder for each pair keeps the boxes apart, so every refusal has to raise exactly
        // one.
        testing_support::RecordingPresenter boxes;
        EXPECT_FALSE(Lannoitemaara::laske(maara, ala)) << maara.toStdString() << " / " << ala.toStdString();
        EXPECT_EQ(boxes.texts(),
                  QStringList{"Ei voida laskea. Anna kelvolliset arvot kokonaismääräksi ja pinta-alaksi."});
    }
}

TEST(Lannoitemaara, AcceptingNeedsAComputedRate)
{
    testing_support::RecordingPresenter boxes;
    EXPECT_FALSE(Lannoitemaara::hyvaksy(""));
    EXPECT_EQ(boxes.texts(), QStringList{"Et ole laskenut lannoitemäärää."});
    EXPECT_EQ(Lannoitemaara::hyvaksy("357"), 357.0);
    EXPECT_EQ(Lannoitemaara::hyvaksy("12,5"), 12.5);
}

TEST(Lannoitemaara, AreaIsShownWithADecimalComma)
{
    EXPECT_EQ(Lannoitemaara::pintaAlaTekstina(0.7), "0,7");
    EXPECT_EQ(Lannoitemaara::pintaAlaTekstina(12.345), "12,345");
    EXPECT_EQ(Lannoitemaara::pintaAlaTekstina(3), "3");
    EXPECT_EQ(Lannoitemaara::pintaAlaTekstina(0), "0");
}

} // namespace
