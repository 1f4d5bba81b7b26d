/*
 * Turns the corners and numbers of map entities into measures and into shapes that the finding
 * queries can test. Corners come in one at a time through addCorner(), which sorts them into
 * rings; measure() and polygonShape() then each strip repeated corners from every ring before the
 * library sees it. Lines, circles and texts get their shape straight from their numbers. The three
 * queries switch on the shape's kind and run inside guarded(), and crosses() is built on inside(),
 * so the two never both say yes for one shape and area.
 */
#include "platform/mapcad/MapGeometry.h"

#include <cmath>
#include <numbers>

namespace platform::mapcad::geometry {

namespace {

// The ring's corners without repeats one after another, nor a last corner that
// repeats the first.
std::vector<Point> distinctCorners(const std::vector<Point>& corners)
{
    std::vector<Point> kept;
    kept.reserve(corners.size());
    for (const Point& p : corners) {
        if (kept.empty() || !bg::equals(kept.back(), p))
            kept.push_back(p);
    }
    // Corners A, A, B, A have become A, B, A by now and end as A, B. The size test keeps one
    // corner when all of them coincide, so a ring that had corners never comes out empty.
    while (kept.size() > 1 && bg::equals(kept.front(), kept.back()))
        kept.pop_back();
    return kept;
}

// An open ring: the library closes it itself. Its declared way round is
// clockwise, and corners clicked the other way give a negative area, so the
// sign is dropped.
using OpenRing = bg::model::ring<Point, true, false>;

double ringArea(const std::vector<Point>& corners)
{
    if (corners.size() < 3)
        return 0;
    return std::fabs(bg::area(OpenRing(corners.begin(), corners.end())));
}

double ringLength(const std::vector<Point>& corners)
{
    // Two corners are measured there and back: 3 m apart gives 6 m. A single corner has no length.
    if (corners.size() < 2)
        return 0;
    return bg::perimeter(OpenRing(corners.begin(), corners.end()));
}

// Polygon's rings are closed ones, unlike OpenRing, so the first corner is repeated at the end.
// The corners must not be empty, because front() is read.
template <typename Ring> void fillRing(Ring& ring, const std::vector<Point>& corners)
{
    ring.assign(corners.begin(), corners.end());
    ring.push_back(corners.front());
}

// Relations of invalid outlines may throw inside the library: such a test
// answers no rather than end the program.
template <typename Test> bool guarded(Test test)
{
    try {
        return test();
    } catch (const std::exception&) {
        return false;
    }
}

// Distance to an area is 0 anywhere within it, so finding how far an inner point lies from the
// edge needs the edges as lines. Holes' edges are included.
MultiPath boundary(const MultiPolygon& area)
{
    MultiPath rings;
    for (const Polygon& polygon : area) {
        rings.emplace_back(polygon.outer().begin(), polygon.outer().end());
        for (const auto& inner : polygon.inners())
            rings.emplace_back(inner.begin(), inner.end());
    }
    return rings;
}

} // namespace

void addCorner(std::vector<RingCorners>& rings, const QString& mark, double number, Point corner)
{
    // With one mark throughout, the numbers 1, 2, 3, 1, 2 give a ring of three corners and a ring
    // of two. Marks are compared exactly here, while the hole test below ignores case.
    if (rings.empty() || rings.back().mark != mark || (number == 1 && !rings.back().corners.empty())) {
        rings.emplace_back();
        rings.back().mark = mark;
        rings.back().hole = mark.compare("HOLE", Qt::CaseInsensitive) == 0;
    }
    rings.back().corners.push_back(corner);
}

Measures measure(const std::vector<RingCorners>& rings)
{
    Measures m;
    for (const RingCorners& ring : rings) {
        const std::vector<Point> corners = distinctCorners(ring.corners);
        m.perimeter += ringLength(corners);
        // An outline of 100 m2 with a hole of 20 m2 gives 80, but the hole's edge still adds to
        // the perimeter.
        m.area += (ring.hole ? -1 : 1) * ringArea(corners);
    }
    m.area = std::fabs(m.area);
    return m;
}

Shape polygonShape(const std::vector<RingCorners>& rings)
{
    Shape shape;
    shape.kind = Shape::Kind::Area;
    for (const RingCorners& ring : rings) {
        const std::vector<Point> corners = distinctCorners(ring.corners);
        // Rings without area are left out here; they matter again only if no ring at all encloses
        // anything.
        if (corners.size() < 3 || ringArea(corners) == 0)
            continue;
        // A hole belongs to the latest outline before it, so the order of the rings decides which
        // polygon it cuts.
        if (ring.hole && !shape.area.empty()) {
            shape.area.back().inners().emplace_back();
            fillRing(shape.area.back().inners().back(), corners);
        } else if (!ring.hole) {
            shape.area.emplace_back();
            fillRing(shape.area.back().outer(), corners);
        }
    }
    if (!shape.area.empty()) {
        // Corners may run either way round, while the library's tests expect outer and inner rings
        // in opposite directions; this turns them as needed.
        bg::correct(shape.area);
        return shape;
    }
    shape.kind = Shape::Kind::Path;
    for (const RingCorners& ring : rings) {
        const std::vector<Point> corners = distinctCorners(ring.corners);
        if (corners.empty())
            continue;
        // Closing the path gives even a single corner two points, so a polygon of one corner can
        // still be found by a click.
        shape.path.emplace_back(corners.begin(), corners.end());
        shape.path.back().push_back(corners.front());
    }
    return shape;
}

Shape lineShape(Point from, Point to)
{
    Shape shape;
    shape.kind = Shape::Kind::Path;
    shape.path.push_back(Path{from, to});
    return shape;
}

Shape circleShape(Point centre, double radius)
{
    Shape shape;
    shape.kind = Shape::Kind::Circle;
    shape.centre = centre;
    shape.radius = std::fabs(radius);
    return shape;
}

Shape textShape(Point anchor, double height, double widthFactor, double angleDegrees, qsizetype characters)
{
    const double h = std::fabs(height);
    // Five characters of height 2 with factor 1 are 0.6 * 2 * 5 = 6 wide. A factor of zero or less
    // counts as 1.
    const double w = 0.6 * h * double(characters) * (widthFactor > 0 ? widthFactor : 1.0);
    const double angle = angleDegrees * std::numbers::pi / 180;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // Turns an offset along and across the text about the anchor: at 90 degrees, 6 along lands 6
    // straight above it.
    const auto at = [&](double along, double across) {
        return Point(anchor.x() + along * c - across * s, anchor.y() + along * s + across * c);
    };
    Shape shape;
    shape.kind = Shape::Kind::Text;
    Polygon box;
    fillRing(box.outer(), {at(0, -h / 2), at(w, -h / 2), at(w, h / 2), at(0, h / 2)});
    bg::correct(box);
    shape.area.push_back(box);
    return shape;
}

Box Shape::box() const
{
    switch (kind) {
    case Kind::Area:
    case Kind::Text:
        // An empty shape gets a box of its centre alone, so callers always receive a usable box.
        return area.empty() ? Box(centre, centre) : bg::return_envelope<Box>(area);
    case Kind::Path:
        return path.empty() ? Box(centre, centre) : bg::return_envelope<Box>(path);
    case Kind::Circle:
        return Box(Point(centre.x() - radius, centre.y() - radius), Point(centre.x() + radius, centre.y() + radius));
    }
    return Box(centre, centre);
}

bool hits(const Shape& shape, Point point, double tolerance)
{
    return guarded([&] {
        switch (shape.kind) {
        case Shape::Kind::Area:
            // The distance is 0 inside the area, so one comparison covers both the interior and
            // the band around the outline.
            return !shape.area.empty() && bg::distance(point, shape.area) <= tolerance;
        case Shape::Kind::Text:
            return !shape.area.empty() && bg::covered_by(point, shape.area);
        case Shape::Kind::Path:
            return !shape.path.empty() && bg::distance(point, shape.path) <= tolerance;
        case Shape::Kind::Circle:
            // Only the circle's line counts: with radius 5 and tolerance 0.5, points 4.5 to 5.5
            // from the centre hit, and the centre does not.
            return std::fabs(bg::distance(point, shape.centre) - shape.radius) <= tolerance;
        }
        return false;
    });
}

bool inside(const Shape& shape, const MultiPolygon& query)
{
    if (query.empty())
        return false;
    return guarded([&] {
        switch (shape.kind) {
        case Shape::Kind::Area:
        case Shape::Kind::Text:
            return !shape.area.empty() && bg::covered_by(shape.area, query);
        case Shape::Kind::Path:
            return !shape.path.empty() && bg::covered_by(shape.path, query);
        case Shape::Kind::Circle:
            // The whole disc is covered when its centre is and no edge, a hole's included, comes
            // nearer than the radius. Touching an edge still counts as inside.
            return bg::covered_by(shape.centre, query) && bg::distance(shape.centre, boundary(query)) >= shape.radius;
        }
        return false;
    });
}

bool crosses(const Shape& shape, const MultiPolygon& query)
{
    if (query.empty())
        return false;
    const bool meets = guarded([&] {
        switch (shape.kind) {
        case Shape::Kind::Area:
        case Shape::Kind::Text:
            return !shape.area.empty() && bg::intersects(shape.area, query);
        case Shape::Kind::Path:
            return !shape.path.empty() && bg::intersects(shape.path, query);
        case Shape::Kind::Circle:
            // The circle is taken as a full disc here, so an area lying wholly within it is met
            // too.
            return bg::distance(shape.centre, query) <= shape.radius;
        }
        return false;
    });
    return meets && !inside(shape, query);
}

} // namespace platform::mapcad::geometry
