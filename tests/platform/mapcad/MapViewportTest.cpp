/*
 * Checks the conversions between bitmap pixels, map coordinates and the screen. Calibration ties a
 * bitmap to a map extent, while the view tests set a screen size and then a view window before
 * they zoom or convert. Map y grows northwards and pixel y downwards, so both conversions turn the
 * axis over.
 */
#include "platform/mapcad/MapViewport.h"

#include <gtest/gtest.h>

namespace {

using platform::mapcad::MapViewport;

TEST(MapViewport, CalibrationBindsTheBitmapCornersToTheMapExtent)
{
    MapViewport view;
    ASSERT_TRUE(view.calibrate(2000, 1000, 500, 250));
    struct Case {
        QPointF pixel;
        QPointF map;
    };
    // One pixel is 500 / 2000 = 0.25 map units, so pixel (1000, 500) lies at x = 250 and y = (1000
    // - 500) * 0.25 = 125.
    const Case cases[] = {{{0, 1000}, {0, 0}}, {{2000, 0}, {500, 250}}, {{0, 0}, {0, 250}}, {{1000, 500}, {250, 125}}};
    for (const Case& c : cases) {
        const QPointF map = view.bitmapToMap(c.pixel);
        EXPECT_NEAR(map.x(), c.map.x(), 1e-9);
        EXPECT_NEAR(map.y(), c.map.y(), 1e-9);
        const QPointF back = view.mapToBitmap(c.map);
        EXPECT_NEAR(back.x(), c.pixel.x(), 1e-9);
        EXPECT_NEAR(back.y(), c.pixel.y(), 1e-9);
    }
}

TEST(MapViewport, AnExtentNotAboveZeroIsRefusedAndKeepsTheLastCalibration)
{
    MapViewport view;
    ASSERT_TRUE(view.calibrate(2000, 1000, 500, 250));
    // Each row has one measure at or below zero, in the map's extent first and then in the
    // bitmap's size.
    const double refused[][4] = {{2000, 1000, 0, 500}, {2000, 1000, 100, -1}, {0, 1000, 100, 200}, {2000, 0, 1, 1}};
    for (const auto& c : refused)
        EXPECT_FALSE(view.calibrate(c[0], c[1], c[2], c[3])) << c[2] << " x " << c[3];
    EXPECT_EQ(view.mapExtent({}), QRectF(0, 0, 500, 250));
}

TEST(MapViewport, ZoomKeepsThePointUnderThePointerAndScreenRoundTrips)
{
    MapViewport view;
    view.setSize({800, 600});
    view.setViewWindow({0, 0, 500, 250});
    const QPointF pointer(613, 97);
    // Taken once before the loop, so drift adding up over the zooms would show.
    const QPointF under = view.screenToMap(pointer);
    for (double factor : {1.25, 0.8, 4.0}) {
        view.zoomAbout(pointer, factor);
        const QPointF now = view.screenToMap(pointer);
        EXPECT_NEAR(now.x(), under.x(), 1e-9) << factor;
        EXPECT_NEAR(now.y(), under.y(), 1e-9) << factor;
    }
    const QPointF screen = view.mapToScreen({123.5, 77.25});
    const QPointF back = view.screenToMap(screen);
    EXPECT_NEAR(back.x(), 123.5, 1e-9);
    EXPECT_NEAR(back.y(), 77.25, 1e-9);
}

TEST(MapViewport, NorthIsUpAndTheViewWindowShowsTheWholeRectangle)
{
    MapViewport view;
    view.setSize({800, 400});
    view.setViewWindow({0, 0, 100, 100});
    const QRectF shown = view.viewExtents();
    EXPECT_TRUE(shown.contains(QRectF(0, 0, 100, 100)));
    // The height decides the scale: 400 / 100 = 4 pixels per unit against 800 / 100 = 8 across, so
    // the view is 200 wide and 100 high.
    EXPECT_NEAR(shown.height(), 100, 1e-9);
    EXPECT_LT(view.mapToScreen({50, 90}).y(), view.mapToScreen({50, 10}).y());
    // The zoom is a percentage of the fitted view: 200 halves the visible height to 50.
    view.setZoom(200, {0, 0, 100, 100});
    EXPECT_NEAR(view.viewExtents().height(), 50, 1e-9);
    view.centreOn({10, 20});
    EXPECT_EQ(view.viewExtents().center(), QPointF(10, 20));
}

} // namespace
