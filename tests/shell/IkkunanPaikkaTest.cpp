/*
 * Checks that a stored window place is kept where it suits the screen and replaced by default
 * values where it does not. Each row holds top, left, height and width; each value is judged by
 * itself, so one bad value leaves the other three alone.
 */
#include "shell/IkkunanPaikka.h"

#include <gtest/gtest.h>

namespace {

TEST(IkkunanPaikka, StoredPlaceIsBroughtWithinTheScreen)
{
    // A screen of 19200 x 14400 twips (1280 x 960 pixels at 96 dpi).
    constexpr int W = 19200;
    constexpr int H = 14400;
    struct Case {
        IkkunanPaikka stored;
        IkkunanPaikka expected;
    };
    // A width below 7000 or above W becomes 9600, and a height below 4000 or above H becomes 7152.
    // Top and left become 12 when negative or when less than 1000 twips would remain to the
    // screen's edge: H - 1000 stays, H - 999 does not.
    const Case cases[] = {
        {{500, 600, 5000, 8000}, {500, 600, 5000, 8000}},
        {{500, 600, 5000, 6999}, {500, 600, 5000, 9600}},
        {{500, 600, 5000, 7000}, {500, 600, 5000, 7000}},
        {{500, 600, 5000, W}, {500, 600, 5000, W}},
        {{500, 600, 5000, W + 1}, {500, 600, 5000, 9600}},
        {{500, 600, 3999, 8000}, {500, 600, 7152, 8000}},
        {{500, 600, 4000, 8000}, {500, 600, 4000, 8000}},
        {{500, 600, H + 1, 8000}, {500, 600, 7152, 8000}},
        {{H - 1000, 600, 5000, 8000}, {H - 1000, 600, 5000, 8000}},
        {{H - 999, 600, 5000, 8000}, {12, 600, 5000, 8000}},
        {{-1, 600, 5000, 8000}, {12, 600, 5000, 8000}},
        {{500, W - 1000, 5000, 8000}, {500, W - 1000, 5000, 8000}},
        {{500, W - 999, 5000, 8000}, {500, 12, 5000, 8000}},
        {{500, -30, 5000, 8000}, {500, 12, 5000, 8000}},
        {{-1000000000, 1000000000, -1000000000, 1000000000}, {12, 12, 7152, 9600}},
    };
    for (const Case& c : cases) {
        const IkkunanPaikka result = shell::RajaaIkkunanPaikka(c.stored, W, H);
        EXPECT_EQ(result.Yla, c.expected.Yla) << c.stored.Yla;
        EXPECT_EQ(result.Vasen, c.expected.Vasen) << c.stored.Vasen;
        EXPECT_EQ(result.Korkeus, c.expected.Korkeus) << c.stored.Korkeus;
        EXPECT_EQ(result.Leveys, c.expected.Leveys) << c.stored.Leveys;
    }
}

} // namespace
