/*
 * Checks the drawable pictures built from map databases and the numbered slots that hold them. A
 * MapPicture gathers records into items with their geometry and look, while MapSlots ties a
 * picture to a database that may be opened, changed and closed around it. A picture outlives the
 * closing of its database, refresh brings in later changes, and regenerate builds it anew. In
 * these tests slot 1 carries the main map and slot 2 the working database, and the two follow
 * different rules when a picture is dropped.
 */
#include "platform/mapcad/MapPicture.h"
#include "platform/db/Transaction.h"
#include "platform/mapcad/MapDatabase.h"
#include "platform/mapcad/MapFormat.h"
#include "platform/mapcad/MapSlots.h"
#include "support/TestFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace platform::mapcad;
using Kind = MapPicture::Item::Kind;
using testing_support::TestFolder;

// A small map: layer "0", LOHKOT stored with a negative colour, VIIVAT with
// line style -2, the text style, a parcel, a patterned polygon, a line and a text
// far away, turned by the angle.
MapDatabase smallMap(const QString& path, double textAngle = 45)
{
    MapDatabase map = MapDatabase::create(path, MapTextWidth);
    map.addLayer("0", 7, 1);
    map.addLayer("LOHKOT", -5, 5);
    map.addLayer("VIIVAT", 9, 5);
    // Makes the layer's own record current, so that the line style is written to the layer and its
    // entities take it over.
    map.seek("LVIIVAT");
    map.setField("ELINE", "-2");
    map.createTextStyle("STANDARD", "Times New Roman", 700, 2 + 8, 1.0);
    map.setCurrentLayer("LOHKOT");
    map.beginPolygon("F0000001", 3, {});
    for (auto [x, y] : {std::pair{0.0, 0.0}, {100.0, 0.0}, {100.0, 100.0}, {0.0, 100.0}})
        map.addVertex(x, y);
    map.closePolygon("F0000001");
    map.beginPolygon("F0000002", -1, "8142241818244281");
    for (auto [x, y] : {std::pair{200.0, 0.0}, {300.0, 0.0}, {300.0, 50.0}})
        map.addVertex(x, y);
    map.closePolygon("F0000002");
    map.setCurrentLayer("VIIVAT");
    map.addLine("F0000003", 0, 200, 100, 200);
    map.seek("EF0000003");
    // The line gets a colour of its own, which must win over the layer's 9, while its line style
    // still comes from the layer.
    map.setField("ECOLOR", "3");
    map.setCurrentLayer("0");
    map.addText("F0000004", 10000, 10000, 1000, 1, textAngle, "Pelto");
    return map;
}

const MapPicture::Item& item(const MapPicture& picture, const QString& id)
{
    for (const auto& it : picture.items())
        if (it.id == id)
            return it;
    // Throwing ends the test at a missing item. The reference returned points into the picture, so
    // it must be fetched again once the picture's items may have changed.
    throw std::runtime_error("no item " + id.toStdString());
}

TEST(MapPicture, ReadsEntitiesWithTheirLookAndTheStyle)
{
    TestFolder folder;
    // A map with a text turned that far is refused when opened; an open one can hold it.
    MapDatabase map = smallMap(folder.path("kartta"), 1e9);
    const MapPicture picture(map.database());

    // The map has many more records than this: layers and the text style are no items, and
    // vertices are gathered into their polygon's rings.
    ASSERT_EQ(picture.items().size(), 4u);
    const auto& parcel = item(picture, "F0000001");
    EXPECT_EQ(parcel.kind, Kind::Polygon);
    ASSERT_EQ(parcel.rings.size(), 1u);
    EXPECT_EQ(parcel.rings[0].corners.size(), 4u);
    EXPECT_EQ(parcel.fill, 3);
    EXPECT_EQ(picture.colour(parcel), paletteColour(5)) << "the layer's colour, stored negative";
    EXPECT_EQ(picture.lineStyleNumber(parcel), 1);

    const auto& patterned = item(picture, "F0000002");
    EXPECT_EQ(patterned.fill, -1);
    EXPECT_EQ(patterned.pattern, "8142241818244281");

    const auto& line = item(picture, "F0000003");
    EXPECT_EQ(line.kind, Kind::Line);
    EXPECT_EQ(picture.colour(line), paletteColour(3));
    // The line has no style of its own, so this is the -2 stored in the VIIVAT layer.
    EXPECT_EQ(picture.lineStyleNumber(line), -2);

    const auto& text = item(picture, "F0000004");
    EXPECT_EQ(text.kind, Kind::Text);
    EXPECT_EQ(text.text, "Pelto");
    EXPECT_DOUBLE_EQ(text.height, 1000);
    EXPECT_GT(text.angle, -360);
    EXPECT_LT(text.angle, 360);

    EXPECT_EQ(picture.textStyle().font, "Times New Roman");
    EXPECT_EQ(picture.textStyle().weight, 700);
    // The style number 2 + 8 switches on italic and strike-out and leaves underline off.
    EXPECT_TRUE(picture.textStyle().italic);
    EXPECT_TRUE(picture.textStyle().strikeOut);
    EXPECT_FALSE(picture.textStyle().underline);
}

TEST(MapPicture, EntityColourChangesOnlyTheShownLook)
{
    TestFolder folder;
    MapDatabase map = smallMap(folder.path("kartta"));
    MapPicture picture(map.database());
    const auto& line = item(picture, "F0000003");

    struct Case {
        const char* id;
        int colour;
        std::optional<Rgb> shown;
    };
    // The rows build on each other, since the picture keeps the shown colour between them. An ID
    // may carry a leading asterisk. Both 256 and -256 drop the shown colour and bring back the
    // stored 3, while -1 leaves the line with no colour.
    const Case cases[] = {
        {"F0000003", 1, paletteColour(1)},    {"*F0000003", 4, paletteColour(4)}, {"", 6, paletteColour(4)},
        {"F0000003", -256, paletteColour(3)}, {"*F0000003", 7, paletteColour(7)}, {"F0000003", 256, paletteColour(3)},
        {"F0000003", -1, std::nullopt},
    };
    for (const Case& c : cases) {
        picture.setEntityColour(c.id, c.colour);
        EXPECT_EQ(picture.colour(line), c.shown) << c.id << " " << c.colour;
    }
    map.seek("EF0000003");
    EXPECT_EQ(map.getField("ECOLOR").trimmed(), "3") << "the map keeps its stored colour";
}

TEST(MapPicture, HiddenLayersAreNotHitAndTheToleranceCounts)
{
    TestFolder folder;
    MapDatabase map = smallMap(folder.path("kartta"));
    const MapPicture picture(map.database());
    // The line runs along y = 200; a point 5 m below it.
    EXPECT_EQ(picture.hit(50, 195, 6, 0).value_or(MapPicture::Hit{}).id, "F0000003");
    EXPECT_FALSE(picture.hit(50, 195, 4, 0));
    EXPECT_FALSE(picture.hit(50, 195, 6, 0, {"VIIVAT"}));
    // The point is 50 m from the nearest side, so a polygon is hit by its inside and not just by
    // its outline.
    EXPECT_EQ(picture.hit(50, 50, 1, 0).value_or(MapPicture::Hit{}).id, "F0000001");
    EXPECT_FALSE(picture.hit(50, 50, 1, 0, {"LOHKOT"}));
}

class Slots : public ::testing::Test {
protected:
    TestFolder folder;
    QString mapPath = folder.path("kartta");
    QString tempPath = folder.path("temp1");
    MapSlots mapSlots;

    void SetUp() override
    {
        // The map returned is dropped at the end of this statement, which closes it. The working
        // database closes when SetUp ends, so each test starts from closed files.
        smallMap(mapPath);
        MapDatabase temp = MapDatabase::create(tempPath, TemporaryTextWidth);
        temp.addLayer("0", 1, 1);
        temp.addLayer("TEMP_LINES", 6, 1);
    }

    std::size_t shown(int slot)
    {
        // Changes reach a picture at a refresh, so it comes before the count. A slot without a
        // picture counts as 0.
        mapSlots.refresh();
        return mapSlots.picture(slot) ? mapSlots.picture(slot)->items().size() : 0;
    }
};

TEST_F(Slots, APictureStaysAfterItsDatabaseIsClosed)
{
    {
        MapDatabase map = MapDatabase::open(mapPath);
        mapSlots.open(1, map);
        mapSlots.regenerate(1);
        mapSlots.close(1);
    }
    EXPECT_EQ(shown(1), 4u);
    {
        // Closed by going out of scope without closing the slot: the same.
        MapDatabase map = MapDatabase::open(mapPath);
        mapSlots.open(1, map);
    }
    // The slot notices by itself that the database is gone, although close was not called, and
    // still keeps the picture.
    EXPECT_FALSE(mapSlots.isOpen(1));
    EXPECT_EQ(shown(1), 4u);
}

TEST_F(Slots, WhatIsAppendedToAnOpenWorkingSlotShowsWithoutARegenerate)
{
    MapDatabase temp = MapDatabase::open(tempPath);
    temp.setCurrentLayer("TEMP_LINES");
    mapSlots.open(2, temp);
    // The slot has the database open already, so the refresh has to pick up this line without a
    // regenerate.
    temp.addLine({}, 0, 0, 10, 10);
    EXPECT_EQ(shown(2), 1u);
    temp.addLine({}, 10, 10, 20, 0);
    EXPECT_EQ(shown(2), 2u);
    EXPECT_EQ(mapSlots.picture(2)->colour(mapSlots.picture(2)->items().back()), paletteColour(6))
        << "TEMP_LINES's colour";
    // A growing polygon shows its new corners at once too.
    temp.beginPolygon({}, 7, {});
    // The polygon is not closed yet: its item must grow with the corners as they are added, and it
    // is the last item because it was begun last.
    temp.addVertex(0, 0);
    temp.addVertex(5, 0);
    temp.addVertex(5, 5);
    mapSlots.refresh();
    EXPECT_EQ(mapSlots.picture(2)->items().back().rings.at(0).corners.size(), 3u);
}

TEST_F(Slots, AWorkingDatabaseOpenedOverTheMapsPictureIsHitAsItStands)
{
    {
        MapDatabase map = MapDatabase::open(mapPath);
        mapSlots.open(1, map);
        mapSlots.regenerate(1);
        mapSlots.close(1);
    }
    MapDatabase temp = MapDatabase::open(tempPath);
    temp.setCurrentLayer("TEMP_LINES");
    temp.addLine("K1", 0, 50, 100, 50);
    // There is no regenerate after this, so the slot shows one database while another is open in
    // it. Hits must follow the open one, as the handle they return is used in it.
    mapSlots.open(1, temp);
    // Over the parcel F0000001 of the map's picture, only the line is hit.
    const auto first = mapSlots.hit(1, 50, 50, 1, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id, "K1");
    EXPECT_TRUE(temp.gotoHandle(first->handle));
    // Starting from the handle of the first hit asks for the next one, and there is none.
    EXPECT_FALSE(mapSlots.hit(1, 50, 50, 1, first->handle));
    // This point lies in the parcel but 40 m from the line, so a hit here would have come from the
    // picture.
    EXPECT_FALSE(mapSlots.hit(1, 50, 10, 1, 0));
    // The picture shown is still the map's, and is hit again once the map is back.
    EXPECT_EQ(shown(1), 4u);
    mapSlots.close(1);
    MapDatabase map = MapDatabase::open(mapPath);
    mapSlots.open(1, map);
    EXPECT_EQ(mapSlots.hit(1, 50, 10, 1, 0).value_or(MapPicture::Hit{}).id, "F0000001");
}

TEST_F(Slots, RegeneratingTheMapDropsTheWorkingPicturesAndRedrawBuildsOpenOnes)
{
    {
        MapDatabase temp = MapDatabase::open(tempPath);
        temp.addLine({}, 0, 0, 10, 10);
        mapSlots.open(2, temp);
        mapSlots.regenerate(2);
        mapSlots.close(2);
    }
    MapDatabase map = MapDatabase::open(mapPath);
    mapSlots.open(1, map);
    // Slot 2 is closed at this point, and its picture is dropped all the same.
    mapSlots.regenerate(1);
    EXPECT_EQ(shown(2), 0u) << "the rubber lines are wiped";
    {
        MapDatabase temp = MapDatabase::open(tempPath);
        mapSlots.open(2, temp);
        // redraw builds the pictures of slots that are open, so slot 2 gets its line back from the
        // file. Slot 1 keeps its four items.
        mapSlots.redraw();
        mapSlots.close(2);
    }
    EXPECT_EQ(shown(2), 1u);
    EXPECT_EQ(shown(1), 4u);
    mapSlots.clear(2);
    EXPECT_EQ(mapSlots.picture(2), nullptr);
}

TEST_F(Slots, AWorkingDatabaseDeletedTakesItsPictureWithIt)
{
    {
        MapDatabase temp = MapDatabase::open(tempPath);
        temp.addLine({}, 0, 0, 10, 10);
        mapSlots.open(2, temp);
        mapSlots.regenerate(2);
        mapSlots.close(2);
        MapDatabase map = MapDatabase::open(mapPath);
        mapSlots.open(1, map);
        mapSlots.regenerate(1);
        mapSlots.close(1);
    }
    MapDatabase temp = MapDatabase::open(tempPath);
    // Regenerating slot 1 above dropped this slot's picture, so it has to be built again before
    // its removal can be tested.
    mapSlots.open(2, temp);
    mapSlots.redraw();
    mapSlots.close(2);
    EXPECT_EQ(shown(2), 1u);
    // The slot is closed, so the missing file is noticed at the next refresh, inside shown().
    ASSERT_TRUE(QFile::remove(dataFile(tempPath)));
    QFile::remove(companionFile(tempPath));
    EXPECT_EQ(shown(2), 0u);
    ASSERT_TRUE(QFile::remove(dataFile(mapPath)));
    EXPECT_EQ(shown(1), 4u) << "the map's picture stays";
}

TEST_F(Slots, RegenerateFollowsWritesOfOtherConnectionsAndResetsTheShownColours)
{
    {
        MapDatabase map = MapDatabase::open(mapPath);
        mapSlots.open(1, map);
        mapSlots.regenerate(1);
        mapSlots.close(1);
    }
    {
        // Written while no slot had it open.
        MapDatabase writer = MapDatabase::open(mapPath);
        // The slot's picture was built before this line existed, so the regenerate after the next
        // opening must read the file again and give five items.
        writer.addLine({}, 0, 0, 1, 1);
    }
    MapDatabase map = MapDatabase::open(mapPath);
    mapSlots.open(1, map);
    mapSlots.regenerate(1);
    EXPECT_EQ(shown(1), 5u);
    {
        // Written by another connection while the slot has it open.
        MapDatabase writer = MapDatabase::open(mapPath);
        writer.seek("EF0000003");
        writer.markDeleted();
    }
    // The deletion was made through another connection, and the regenerate must follow it through
    // the database the slot has open: five items become four.
    mapSlots.regenerate(1);
    EXPECT_EQ(shown(1), 4u);
    // Written through the open database: followed, and shown as stored after a regenerate.
    map.addLine("F0000009", 0, 0, 2, 2);
    // A shown colour lasts until the next regenerate. The line has no colour of its own, so
    // afterwards it has the 7 of layer "0" and not the 1 set here.
    mapSlots.setEntityColour("F0000009", 1);
    mapSlots.regenerate(1);
    ASSERT_EQ(shown(1), 5u);
    const MapPicture& picture = *mapSlots.picture(1);
    EXPECT_EQ(picture.colour(picture.items().back()), paletteColour(7));
}

} // namespace

namespace {

TEST_F(Slots, AFieldWrittenInPlaceThroughTheOpenMapShowsAtOnce)
{
    MapDatabase map = MapDatabase::open(mapPath);
    mapSlots.open(1, map);
    mapSlots.regenerate(1);
    // The address is kept to show that the refresh changes this same picture and does not replace
    // it with a new one.
    const MapPicture* before = mapSlots.picture(1);
    // A text turned and moved: the same picture, its item and its place for picking new.
    ASSERT_TRUE(map.seek("EF0000004"));
    // For a text, VX2 is the angle and VX1 the x of its place.
    map.setField("VX2", "90");
    map.setField("VX1", "20000");
    mapSlots.refresh();
    ASSERT_EQ(mapSlots.picture(1), before);
    const MapPicture::Item& text = item(*mapSlots.picture(1), "F0000004");
    EXPECT_EQ(text.angle, 90);
    EXPECT_EQ(text.centre.x(), 20000);
    EXPECT_TRUE(mapSlots.hit(1, 20000, 10000, 1, 0));
    // The old place must stop answering as well, so the item has to move in the search and not
    // just be added at its new place.
    EXPECT_FALSE(mapSlots.hit(1, 10000, 10000, 1, 0));
    // A polygon's own record gives its looks in place; its corners stay.
    const std::size_t rings = item(*mapSlots.picture(1), "F0000001").rings.size();
    ASSERT_TRUE(map.seek("EF0000001"));
    map.setField("DESCR", "POLYGON   5");
    map.setField("ECOLOR", "1");
    map.setField("ELINE", "2");
    mapSlots.refresh();
    const MapPicture::Item& polygon = item(*mapSlots.picture(1), "F0000001");
    EXPECT_EQ(polygon.fill, 5);
    EXPECT_EQ(polygon.colour, 1);
    EXPECT_EQ(polygon.line, 2);
    EXPECT_EQ(polygon.rings.size(), rings);
    EXPECT_GT(rings, 0u);
    // The second refresh must leave the text as the first one made it.
    EXPECT_EQ(item(*mapSlots.picture(1), "F0000004").angle, 90);
    mapSlots.close(1);
}

} // namespace
