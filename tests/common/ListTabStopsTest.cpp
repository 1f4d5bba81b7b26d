/*
 * Checks how column widths in twips become tab stops in dialog units and a total width in pixels,
 * and how dialog units turn back into pixels. A width is rounded to pixels, cut down to whole
 * characters, and those are summed.
 */
#include "common/ListTabStops.h"

#include <gtest/gtest.h>

namespace {

TEST(ListTabStops, StopsAndExtentFromColumnWidths)
{
    struct Case {
        const char* what;
        QList<int> widths; // twips
        int charWidth;
        double dpi;
        QList<int> stops;
        int extent;
    };
    const Case cases[] = {
        // 1500, 900 and 1200 twips are 100, 60 and 80 pixels: 14, 8 and 11 characters of 7.
        {"three columns", {1500, 900, 1200}, 7, 96, {56, 88}, 231},
        {"two columns", {1500, 1500}, 7, 96, {56}, 196},
        {"a column narrower than a character", {60, 1500}, 7, 96, {0}, 98},
        {"a larger dpi makes more pixels", {1440, 720}, 7, 120, {68}, 175},
        // At 120 dpi 30 twips are 2.5 pixels and 42 twips 3.5: halves go to the even pixel.
        {"halves to even", {30, 42}, 1, 120, {8}, 6},
        {"one column sets only the extent", {1500}, 7, 96, {}, 98},
        {"no columns", {}, 7, 96, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const common::ListTabStops result = common::listTabStops(c.widths, c.charWidth, c.dpi);
        EXPECT_EQ(result.stops, c.stops);
        EXPECT_EQ(result.horizontalExtent, c.extent);
    }
}

TEST(ListTabStops, DialogUnitsAreQuartersOfTheAverageCharacter)
{
    struct Case {
        int units;
        int averageCharWidth;
        int pixels;
    };
    // Results are rounded, not cut: 1 × 6 / 4 is 1.5 and gives 2, while 3 × 7 / 4 is 5.25 and
    // gives 5.
    const Case cases[] = {
        {56, 6, 84}, {88, 6, 132}, {0, 6, 0}, {3, 7, 5}, {1, 6, 2}, {4, 9, 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(common::dialogUnitsToPixels(c.units, c.averageCharWidth), c.pixels) << c.units << " units";
}

} // namespace
