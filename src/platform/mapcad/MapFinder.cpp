/*
 * Reads the undeleted records of a map once into shapes and answers point and polygon searches
 * from memory. The constructor gathers polygon corners first, then builds a shape for each entity
 * and loads their boxes into the tree. Both searches take candidates from the tree by box, sort
 * them back into handle order and then test the exact shape. Nothing here follows later changes to
 * the database, so a changed map needs a new object.
 */
#include "platform/mapcad/MapFinder.h"

#include "platform/db/Database.h"
#include "platform/mapcad/MapFormat.h"

#include <algorithm>

namespace platform::mapcad {

namespace bgi = boost::geometry::index;
using geometry::Point;

MapFinder::MapFinder(const platform::db::Database& database)
{
    // Filled before the entities are read, because a polygon's own record does not hold its
    // corners; trimmed IDs join the two.
    QHash<QString, std::vector<geometry::RingCorners>> rings;
    {
        auto vertices = database.prepare(
            "SELECT ID, LAYER, DESCR, VX1, VY1 FROM RECORDS WHERE SECTION = 'P' AND DELETED = 0 ORDER BY HANDLE");
        while (vertices.next()) {
            const QString descr = vertices.textAt(2, "DESCR");
            // The number passed on starts at the seventh character of DESCR: six characters
            // followed by 12 give 12.
            geometry::addCorner(
                rings[vertices.textAt(0, "ID").trimmed()], vertices.textAt(1, "LAYER").trimmed(),
                leadingNumber(descr.mid(6)),
                Point(leadingNumber(vertices.textAt(3, "VX1")), leadingNumber(vertices.textAt(4, "VY1"))));
        }
    }
    auto records = database.prepare("SELECT HANDLE, ID, DESCR, TEXT, VX1, VY1, VX2, VY2, RAD FROM RECORDS "
                                    "WHERE SECTION = 'E' AND DELETED = 0 ORDER BY HANDLE");
    std::vector<Entry> entries;
    while (records.next()) {
        Entity entity;
        entity.handle = records.integerAt(0, "HANDLE");
        entity.id = records.textAt(1, "ID").trimmed();
        const QString kind = records.textAt(2, "DESCR").trimmed();
        const auto number = [&](int position) { return leadingNumber(records.textAt(position, "")); };
        if (kind.startsWith("POLYGON")) {
            entity.shape = geometry::polygonShape(rings.value(entity.id));
            // The size before the push below is this entity's index. When two polygons share an
            // ID, the later one replaces the earlier here.
            polygons_.insert(entity.id, entities_.size());
        } else if (kind == "LINE") {
            entity.shape = geometry::lineShape(Point(number(4), number(5)), Point(number(6), number(7)));
        } else if (kind == "CIRCLE") {
            entity.shape = geometry::circleShape(Point(number(4), number(5)), number(8));
        } else if (kind == "TEXT") {
            const QString text = records.textAt(3, "TEXT").trimmed();
            entity.shape =
                geometry::textShape(Point(number(4), number(5)), number(8), number(7), number(6), text.size());
        } else {
            // Other kinds get neither a shape nor a tree entry, so no search finds them.
            continue;
        }
        entries.emplace_back(entity.shape.box(), entities_.size());
        entities_.push_back(std::move(entity));
    }
    tree_ = decltype(tree_)(entries.begin(), entries.end());
}

std::optional<MapFinder::Hit> MapFinder::hit(double x, double y, double tolerance, qint64 startHandle) const
{
    const Point point(x, y);
    // A point at x 10 with tolerance 2 searches from 8 to 12.
    const geometry::Box near(Point(x - tolerance, y - tolerance), Point(x + tolerance, y + tolerance));
    std::vector<Entry> candidates;
    tree_.query(bgi::intersects(near), std::back_inserter(candidates));
    // Entities were added in handle order, so their positions sort as their handles.
    std::sort(candidates.begin(), candidates.end(), [](const Entry& a, const Entry& b) { return a.second < b.second; });
    for (const Entry& candidate : candidates) {
        const Entity& entity = entities_[candidate.second];
        // Strictly greater, so passing the handle of the last hit continues with the next entity.
        if (entity.handle > startHandle && geometry::hits(entity.shape, point, tolerance))
            return Hit{entity.handle, entity.id};
    }
    return std::nullopt;
}

const std::vector<MapFinder::Hit>& MapFinder::query(const QString& polygonId, int mode)
{
    // The result is kept for one ID and mode, so stepping through it does not repeat the search.
    // The returned reference shows new content after a call with other arguments.
    if (polygonId == cachedId_ && mode == cachedMode_)
        return cached_;
    cachedId_ = polygonId;
    cachedMode_ = mode;
    cached_.clear();
    const auto polygon = polygons_.constFind(polygonId.trimmed());
    if (polygon == polygons_.cend())
        return cached_;
    const geometry::Shape& area = entities_[*polygon].shape;
    if (area.kind != geometry::Shape::Kind::Area)
        return cached_;
    std::vector<Entry> candidates;
    tree_.query(bgi::intersects(area.box()), std::back_inserter(candidates));
    // The tree promises no order, and callers step through the result by handle.
    std::sort(candidates.begin(), candidates.end(), [](const Entry& a, const Entry& b) { return a.second < b.second; });
    for (const Entry& candidate : candidates) {
        const Entity& entity = entities_[candidate.second];
        // Any mode other than 1 tests for crossing.
        const bool match =
            mode == 1 ? geometry::inside(entity.shape, area.area) : geometry::crosses(entity.shape, area.area);
        if (match)
            cached_.push_back({entity.handle, entity.id});
    }
    return cached_;
}

} // namespace platform::mapcad
