/*
 * Checks what the map computes from coordinates: the perimeter and area of polygons, and which
 * entities a search polygon or a picked point finds. Measures are read back from the entity record
 * that closePolygon fills, or taken directly from rings. Searches work as a chain: a call takes a
 * start handle, makes the next match after it current, and that match's handle starts the
 * following call, with 0 to begin.
 */
#include "platform/mapcad/MapGeometry.h"
#include "platform/mapcad/MapDatabase.h"
#include "platform/mapcad/MapFormat.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::mapcad;
using Corners = std::vector<std::pair<double, double>>;
using testing_support::TestFolder;

void addPolygon(MapDatabase& map, const QString& id, const Corners& corners)
{
    map.beginPolygon(id, 1, {});
    for (auto [x, y] : corners)
        map.addVertex(x, y);
    map.closePolygon(id);
}

std::pair<double, double> stored(MapDatabase& map, const QString& id)
{
    // The seek also moves the current record to the polygon's entity record, which matters to a
    // test that goes on adding corners afterwards.
    EXPECT_TRUE(map.seek("E" + id));
    return {leadingNumber(map.getField("VX2")), leadingNumber(map.getField("VY2"))};
}

TEST(MapGeometry, ClosingAPolygonStoresItsPerimeterAndArea)
{
    struct Case {
        const char* name;
        Corners corners;
        double perimeter;
        double area;
    };
    // The direction of the corners does not change the area, and repeated corners add nothing. In
    // the crossing outline the two halves have opposite signs and cancel to 0, while its sides
    // still add up: two of 10 and two of the square root of 200. Two corners count there and back,
    // 5 + 5 = 10, and three in a line give 1 + 1 + 2 = 4.
    const Case cases[] = {
        {"square clockwise", {{0, 0}, {0, 100}, {100, 100}, {100, 0}}, 400, 10'000},
        {"square anticlockwise", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 400, 10'000},
        {"right triangle", {{0, 0}, {30, 0}, {0, 40}}, 120, 600},
        {"closed by a repeat of the first corner", {{0, 0}, {30, 0}, {0, 40}, {0, 0}}, 120, 600},
        {"repeated corners", {{0, 0}, {30, 0}, {30, 0}, {0, 40}, {0, 40}}, 120, 600},
        {"far from the origin", {{7e6, 3e6}, {7e6 + 30, 3e6}, {7e6, 3e6 + 40}}, 120, 600},
        {"crossing itself", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, 20 + 2 * std::sqrt(200.0), 0},
        {"two corners", {{0, 0}, {3, 4}}, 10, 0},
        {"one corner", {{5, 5}}, 0, 0},
        {"in a line", {{0, 0}, {1, 0}, {2, 0}}, 4, 0},
    };
    TestFolder folder;
    MapDatabase map = MapDatabase::create(folder.path("mitat"), MapTextWidth);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The number is padded with zeros to seven digits, so the first case becomes F0000001.
        const QString id = QString("F%1").arg(++n, 7, 10, QChar('0'));
        addPolygon(map, id, c.corners);
        const auto [perimeter, area] = stored(map, id);
        EXPECT_NEAR(perimeter, c.perimeter, 1e-6);
        EXPECT_NEAR(area, c.area, 1e-6);
    }
    // The drawing tool closes its working polygon again after each new corner.
    map.beginPolygon("F0000100", 1, {});
    for (auto [x, y] : Corners{{0, 0}, {30, 0}, {30, 40}})
        map.addVertex(x, y);
    map.closePolygon("F0000100");
    EXPECT_NEAR(stored(map, "F0000100").second, 600, 1e-9);
    // The polygon is already closed and stored() has moved the current record, yet this corner
    // still joins it. Closing again measures afresh and does not add to the old figures: the
    // triangle of 30 x 40 / 2 = 600 becomes a rectangle of 30 x 40 = 1200, with a perimeter of
    // 140.
    map.addVertex(0, 40);
    map.closePolygon("F0000100");
    EXPECT_NEAR(stored(map, "F0000100").first, 140, 1e-9);
    EXPECT_NEAR(stored(map, "F0000100").second, 1200, 1e-9);
}

TEST(MapGeometry, HolesAndIslandsCountInTheArea)
{
    using geometry::Point;
    std::vector<geometry::RingCorners> rings;
    const auto ring = [&](const QString& mark, const Corners& corners) {
        double number = 0;
        for (auto [x, y] : corners)
            geometry::addCorner(rings, mark, ++number, Point(x, y));
    };
    ring("", {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    ring("HOLE", {{10, 10}, {50, 10}, {50, 50}, {10, 50}});
    ring("POLYGON", {{20, 20}, {30, 20}, {30, 30}, {20, 30}});
    ASSERT_EQ(rings.size(), 3u);
    const geometry::Measures m = geometry::measure(rings);
    // The hole of 40 x 40 is taken away and the island of 10 x 10 inside it is added back, which
    // gives 8,500. The perimeter is the sum of the three outlines whatever their role.
    EXPECT_NEAR(m.area, 10'000 - 1'600 + 100, 1e-9);
    EXPECT_NEAR(m.perimeter, 400 + 160 + 40, 1e-9);
}

// A parcel of 100 x 100 with entities in, against, across and away from it.
class Finding : public ::testing::Test {
protected:
    void SetUp() override
    {
        addPolygon(map, "F0000001", {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
        addPolygon(map, "F0000002", {{10, 10}, {20, 10}, {20, 20}, {10, 20}});   // within
        addPolygon(map, "F0000003", {{0, 40}, {10, 40}, {10, 50}, {0, 50}});     // against the edge
        addPolygon(map, "F0000004", {{95, 40}, {105, 40}, {105, 50}, {95, 50}}); // half out
        addPolygon(map, "F0000005", {{200, 0}, {210, 0}, {210, 10}, {200, 10}}); // apart
        addPolygon(map, "F0000006", {{0, 0}, {100, 0}, {100, 100}, {0, 100}});   // the same outline
        addPolygon(map, "F0000007", {{60, 60}, {70, 70}, {70, 60}, {60, 70}});   // crossing itself, inside
        addPolygon(map, "F0000008", {{30, 30}, {30, 30}});                       // no area, inside
        map.addLine("V1", 50, 50, 60, 50);                                       // within
        map.addLine("V2", 50, 90, 50, 110);                                      // across
        map.addCircle("Y1", 50, 20, 5);                                          // within
        map.addCircle("Y2", 50, 99, 5);                                          // across
        map.addText("T1", 40, 70, 2, 1, 0, "abc");                               // within
        map.addText("T2", 98, 80, 2, 1, 0, "abcd");                              // across
    }

    QStringList found(int mode)
    {
        QStringList ids;
        // The polygon must be selected before the loop, and endQuery ends the query after it. The
        // selected polygon is itself among the results of mode 1.
        EXPECT_TRUE(map.selectQueryPolygon("F0000001"));
        for (qint64 start = 0; map.queryPolygon(mode, start); start = map.currentHandle())
            ids << map.currentId();
        map.endQuery();
        return ids;
    }

    QStringList hits(double x, double y, double tolerance)
    {
        QStringList ids;
        for (qint64 start = 0; map.hitTest(x, y, tolerance, start); start = map.currentHandle())
            ids << map.currentId();
        return ids;
    }

    // The folder is declared before the map, so the map is destroyed first and its files are
    // closed before their folder goes.
    TestFolder folder;
    MapDatabase map = MapDatabase::create(folder.path("haku"), MapTextWidth);
};

TEST_F(Finding, InsideMeansCoveredAndCrossingMeansMeetingWithoutBeingCovered)
{
    // Touching or sharing the edge still counts as covered, so F0000003 and F0000006 are in the
    // first list. T2 starts at 98 and its four characters of 1.2 m reach 102.8, past the edge at
    // 100; Y2 reaches up to 104. F0000005 meets nothing and is in neither list.
    EXPECT_EQ(found(1),
              QStringList({"F0000001", "F0000002", "F0000003", "F0000006", "F0000007", "F0000008", "V1", "Y1", "T1"}));
    EXPECT_EQ(found(2), QStringList({"F0000004", "V2", "Y2", "T2"}));
    // A polygon of no area selects nothing.
    EXPECT_TRUE(map.selectQueryPolygon("F0000008"));
    EXPECT_FALSE(map.queryPolygon(1, 0));
    EXPECT_FALSE(map.selectQueryPolygon("F0000099"));
    EXPECT_FALSE(map.queryPolygon(1, 0));
}

TEST_F(Finding, HitsComeInHandleOrderFromTheStartHandle)
{
    struct Case {
        double x, y, tolerance;
        QStringList ids;
    };
    // A polygon is hit anywhere inside it, and outside it up to the tolerance from its outline:
    // 0.4 m away counts with 0.5, 0.6 m does not. T1 starts at 40 and is 3 x 1.2 = 3.6 m long, so
    // it ends at 43.6, between the last two text points.
    const Case cases[] = {
        {15, 15, 0.5, {"F0000001", "F0000002", "F0000006"}},
        // Just outside the parcel: only within the tolerance of its outline.
        {-0.4, 60, 0.5, {"F0000001", "F0000006"}},
        {-0.6, 60, 0.5, {}},
        {55, 50.4, 0.5, {"F0000001", "F0000006", "V1"}},
        // On the circle's outline, not at its centre.
        {55, 20, 0.1, {"F0000001", "F0000006", "Y1"}},
        {201, 5, 0, {"F0000005"}},
        // Inside a text's box (3 characters of 1.2 m), and just past it.
        {43.5, 70.9, 0, {"F0000001", "F0000006", "T1"}},
        {43.7, 70, 0, {"F0000001", "F0000006"}},
        {30, 30.2, 0.5, {"F0000001", "F0000006", "F0000008"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1, %2").arg(c.x).arg(c.y).toStdString());
        EXPECT_EQ(hits(c.x, c.y, c.tolerance), c.ids);
    }
    ASSERT_TRUE(map.hitTest(15, 15, 0, 0));
    // A hit leaves the entity's own record current, not one of its vertices, so its fields can be
    // read straight away.
    EXPECT_EQ(map.getField("SECTION"), "E");
    EXPECT_EQ(map.getField("ID").trimmed(), "F0000001");
}

TEST_F(Finding, AChangedMapIsSearchedAsItIsNow)
{
    // Searching once before the changes matters: whatever the map keeps from this search must not
    // bring back the deleted polygon or hide the new one.
    EXPECT_EQ(hits(205, 5, 0), QStringList({"F0000005"}));
    map.deleteEntity("E", "F0000005");
    EXPECT_EQ(hits(205, 5, 0), QStringList());
    addPolygon(map, "F0000009", {{200, 0}, {210, 0}, {210, 10}});
    EXPECT_EQ(hits(209, 1, 0), QStringList({"F0000009"}));
}

} // namespace
