/*
 * Checks how the numbers stored in a map turn into colours, line styles and fills. Each test runs
 * a table of numbers through one function, with values at the edges of the accepted range and
 * beyond it.
 */
#include "platform/mapcad/MapStyle.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::mapcad;

TEST(MapStyle, ColourNumbersWrapTheTableAndNegativesDrawNothing)
{
    struct Case {
        int number;
        std::optional<Rgb> colour;
    };
    // The table has 14 colours, so 14 gives colour 0 again, 256 gives 256 - 252 = 4 and 1000 gives
    // 1000 - 994 = 6. Negative numbers do not wrap.
    const Case cases[] = {
        {0, Rgb{255, 255, 255}},  {1, Rgb{255, 0, 0}},  {7, Rgb{0, 0, 0}},       {13, Rgb{128, 0, 128}},
        {14, Rgb{255, 255, 255}}, {15, Rgb{255, 0, 0}}, {256, Rgb{0, 255, 255}}, {1000, Rgb{255, 0, 255}},
        {-1, std::nullopt},       {-5, std::nullopt},   {-256, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paletteColour(c.number), c.colour) << c.number;
}

TEST(MapStyle, LineStylesAreWidthsOrDashPatternsInPixels)
{
    struct Case {
        int number;
        LineStyle style;
    };
    // Patterns alternate drawn and empty pixels: {8, 4, 1, 4} is a dash, a gap, a dot and a gap.
    // Numbers outside both ranges fall back to a solid line one pixel wide.
    const Case cases[] = {
        {1, {1, {}}},
        {4, {4, {}}},
        {7, {7, {}}},
        {-1, {1, {8, 4}}},
        {-2, {1, {1, 4}}},
        {-3, {1, {8, 4, 1, 4}}},
        {-4, {1, {8, 4, 1, 4, 1, 4}}},
        {0, {1, {}}},
        {9, {1, {}}},
        {-7, {1, {}}},
        {256, {1, {}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lineStyle(c.number), c.style) << c.number;
}

TEST(MapStyle, FillCodesGiveHatchingsNonePatternsOrSolid)
{
    using Kind = FillStyle::Kind;
    struct Case {
        int code;
        const char* pattern;
        Kind kind;
        int hatch;
    };
    // The text with a plus sign has the right 16 characters but is not all hexadecimal, so it
    // falls back to solid.
    const Case cases[] = {
        {1, "", Kind::Hatch, 1},
        {6, "", Kind::Hatch, 6},
        {7, "", Kind::None, 0},
        {0, "", Kind::Solid, 0},
        {99, "", Kind::Solid, 0},
        {-1, "XYZ", Kind::Solid, 0},
        {-1, "+1234567890ABCDE", Kind::Solid, 0},
        {-2, "00FF00FF00FF00FF", Kind::Pattern, 0},
    };
    for (const Case& c : cases) {
        const FillStyle fill = fillStyle(c.code, c.pattern);
        EXPECT_EQ(fill.kind, c.kind) << c.code << " " << c.pattern;
        EXPECT_EQ(fill.hatch, c.hatch) << c.code;
    }
    // Surrounding spaces are ignored, and each pair of digits is one row of eight pixels, from 81
    // to 0x81 onwards.
    const FillStyle pattern = fillStyle(-1, " 8142241818244281 ");
    ASSERT_EQ(pattern.kind, Kind::Pattern);
    const std::array<quint8, 8> rows{0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};
    EXPECT_EQ(pattern.rows, rows);
}

} // namespace
