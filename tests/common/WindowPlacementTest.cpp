/*
 * Checks the arithmetic that places and sizes windows, on tables of plain numbers and without
 * opening a window. The cases cover centring in a work area or over an owner, shrinking to fit,
 * pulling back inside, moving clear of controls and placing a scroll bar. Where a window is larger
 * than its room, most of the functions keep its top left corner in sight, while the search for a
 * clear place gives no result.
 */
#include "common/WindowPlacement.h"

#include <optional>

#include <gtest/gtest.h>

namespace {

TEST(WindowPlacement, CentreInWorkArea)
{
    // The area is given by its four edges, not by a size. With the panel at the top the room is
    // 14400 - 600 - 7200 = 6600, half of it is 3300, and the top edge is added back: 3900. Where
    // the form is larger than the area the room is negative, and the position stops at the area's
    // own left or top edge.
    struct Case {
        const char* what;
        int left, top, right, bottom;
        QSize form;
        QPoint expected;
    };
    // Twips: 19200 x 14400 is 1280 x 960 pixels at 96 dpi.
    const Case cases[] = {
        {"whole screen", 0, 0, 19200, 14400, {9600, 7200}, {4800, 3600}},
        {"panel at the top", 0, 600, 19200, 14400, {9600, 7200}, {4800, 3900}},
        {"panel at the left", 900, 0, 19200, 14400, {9000, 7200}, {5550, 3600}},
        {"odd room rounds down", 0, 0, 15361, 11521, {0, 0}, {7680, 5760}},
        {"larger than the area", 0, 0, 15360, 11520, {20000, 12000}, {0, 0}},
        {"taller than the area below a panel", 0, 600, 15360, 11520, {9600, 12000}, {2880, 600}},
        {"wider than the area right of a panel", 900, 0, 15360, 11520, {16000, 7200}, {900, 2160}},
        {"much larger", 0, 0, 100, 100, {30000, 30000}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(common::centreInWorkArea(c.left, c.top, c.right, c.bottom, c.form), c.expected);
    }
}

TEST(WindowPlacement, CentreOverOwner)
{
    struct Case {
        const char* what;
        QSize owner;
        QSize form;
        QPoint expected;
    };
    // The result is measured from the owner's corner: (9600 - 4800) / 2 = 2400. Each direction is
    // settled by itself, so a form that is too wide gets 0 across and is still centred down, (3000
    // - 2000) / 2 = 500.
    const Case cases[] = {
        {"smaller form", {9600, 7152}, {4800, 3000}, {2400, 2076}},
        {"odd room rounds down", {9601, 7153}, {4800, 3000}, {2400, 2076}},
        {"wider than the owner", {4000, 3000}, {5000, 2000}, {0, 500}},
        {"taller than the owner", {4000, 3000}, {3000, 4000}, {500, 0}},
        {"same size", {4000, 3000}, {4000, 3000}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(common::centreOver(c.owner, c.form), c.expected);
    }
}

TEST(WindowPlacement, FitInWorkArea)
{
    struct Case {
        const char* what;
        QSize form;
        QSize smallest;
        QSize expected;
    };
    const QSize area(15360, 11070);
    // The form is first cut to the area and then raised to its smallest size, so the smallest size
    // wins. In the last case 20000 is cut to 15360 and raised to 16000, wider than the area.
    const Case cases[] = {
        {"fits", {9000, 7000}, {3000, 2000}, {9000, 7000}},
        {"exactly the area", {15360, 11070}, {3000, 2000}, {15360, 11070}},
        {"too tall", {9000, 14000}, {3000, 2000}, {9000, 11070}},
        {"too wide and too tall", {20000, 14000}, {3000, 2000}, {15360, 11070}},
        {"its smallest does not fit either", {20000, 14000}, {16000, 2000}, {16000, 11070}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(common::fitInWorkArea(area, c.form, c.smallest), c.expected);
    }
}

TEST(WindowPlacement, KeepInWorkArea)
{
    struct Case {
        const char* what;
        QRect form;
        QPoint expected;
    };
    // A work area below a panel of 40 pixels, in pixels.
    const QRect area(0, 40, 1024, 728);
    // The area ends at 1024 across and at 40 + 728 = 768 down. A form 300 wide can therefore start
    // at 724 at the latest, and one 200 high at 568. A form larger than the area goes to its top
    // left corner, where its title can be reached.
    const Case cases[] = {
        {"inside", {100, 100, 300, 200}, {100, 100}},
        {"over the right edge", {900, 100, 300, 200}, {724, 100}},
        {"below the bottom", {100, 700, 300, 200}, {100, 568}},
        {"under the panel", {100, 10, 300, 200}, {100, 40}},
        {"left of the screen", {-50, 100, 300, 200}, {0, 100}},
        {"larger than the area", {-20, 500, 1100, 800}, {0, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(common::keepInWorkArea(area, c.form), c.expected);
    }
}

// A window kept over the plan window leaves the plan window's buttons in sight:
// moved from the centre as little as it takes, wherever the area has room.
TEST(WindowPlacement, PlaceClearOfControlsKeptInSight)
{
    struct Case {
        const char* what;
        QRect form;
        QList<QRect> keep;
        std::optional<QPoint> expected;
    };
    // A work area of 800 x 600 below a panel of 40 pixels, in pixels; the
    // plan window's bottom row 30 pixels high at the area's foot.
    const QRect area(0, 40, 800, 560);
    const QRect leftButtons(10, 560, 300, 30);
    const QRect rightButtons(600, 560, 190, 30);
    const QRect ledgerButton(480, 300, 140, 25);
    // Over the ledger button, moving up to 300 - 200 = 100 takes 50 pixels and moving left to 480
    // - 300 = 180 takes 70, so up wins. The form 540 high fits neither above the row, where there
    // are 560 - 40 = 520 pixels, nor in the 290 pixel gap between the buttons, and has no place.
    // Beside the column, left to 20 is 180 pixels away and right to 420 is 220.
    const Case cases[] = {
        {"clear where it is", {250, 150, 300, 200}, {leftButtons, rightButtons}, QPoint(250, 150)},
        {"nothing to keep in sight", {250, 200, 300, 400}, {}, QPoint(250, 200)},
        {"over the bottom row: up", {250, 300, 300, 280}, {leftButtons, rightButtons}, QPoint(250, 280)},
        {"narrow, over the gap in the row", {350, 400, 200, 180}, {leftButtons, rightButtons}, QPoint(350, 400)},
        {"over a ledger button: up, less than aside", {250, 150, 300, 200}, {ledgerButton}, QPoint(250, 100)},
        {"over a ledger button and the row: up and left",
         {300, 60, 200, 510},
         {leftButtons, ledgerButton, rightButtons},
         QPoint(280, 50)},
        {"too high for the room above the row", {200, 40, 300, 540}, {leftButtons, rightButtons}, std::nullopt},
        {"beside a column of buttons", {200, 40, 300, 540}, {QRect(320, 40, 100, 560)}, QPoint(20, 40)},
        {"larger than the area", {0, 40, 900, 200}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<QPoint> paikka = common::placeClearOf(area, c.form, c.keep);
        // Comparing the optionals themselves keeps "no place" apart from every real point, the
        // area's corner included.
        EXPECT_EQ(paikka, c.expected);
    }
}

TEST(WindowPlacement, VerticalScrollBarKeepsClearOfTheFrame)
{
    struct Case {
        const char* what;
        QRect frame;
        QRect expected;
    };
    const QSize form(6000, 4000);
    const int bar = 255;
    // The bar normally stands at the form's right edge, 6000 - 255 = 5745. A frame that reaches
    // further pushes it to the frame's own right edge: 300 + 5600 = 5900, and a wide enough frame
    // pushes it off the form. The bar starts at the top and is as high as the form, whatever the
    // frame's top and height are.
    const Case cases[] = {
        {"frame well inside", {0, 0, 5000, 8000}, {5745, 0, 255, 4000}},
        {"frame ends where the bar starts", {245, 100, 5500, 8000}, {5745, 0, 255, 4000}},
        {"frame reaches under the bar", {300, 0, 5600, 8000}, {5900, 0, 255, 4000}},
        {"frame wider than the form", {0, 0, 7000, 8000}, {7000, 0, 255, 4000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(common::verticalScrollBarPlace(form, c.frame, bar), c.expected);
    }
}

} // namespace
