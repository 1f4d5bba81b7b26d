#pragma once

#include <QString>
#include <boost/geometry.hpp>
#include <vector>

// The geometry of map entities: measures of polygons, and the shapes that the
// finding queries test. Nothing here throws, hangs or crashes on an outline that
// crosses itself, repeats corners, has fewer than three distinct corners or no area.
namespace platform::mapcad::geometry {

namespace bg = boost::geometry;

using Point = bg::model::d2::point_xy<double>;
using Polygon = bg::model::polygon<Point>;
using MultiPolygon = bg::model::multi_polygon<Polygon>;
using Path = bg::model::linestring<Point>;
using MultiPath = bg::model::multi_linestring<Path>;
using Box = bg::model::box<Point>;

// One ring of a polygon's vertex records: the first is the outline; a further
// ring is a hole or an island.
struct RingCorners {
    std::vector<Point> corners;
    bool hole = false;
    QString mark;
};

// Adds a vertex record's corner to the rings: a further ring starts where the
// ring mark (the vertex record's trimmed LAYER: "HOLE" or "POLYGON") changes,
// or where the numbering starts again at 1.
void addCorner(std::vector<RingCorners>& rings, const QString& mark, double number, Point corner);

struct Measures {
    double perimeter = 0; // m
    double area = 0;      // m2, never negative
};

// Perimeter: every ring's length, closed. Area: the outline's and the islands'
// areas less the holes', each taken positive whichever way round it was drawn.
Measures measure(const std::vector<RingCorners>& rings);

// What a finding query tests of an entity.
struct Shape {
    enum class Kind { Area, Text, Path, Circle };
    Kind kind = Kind::Path;
    MultiPolygon area; // Area and Text
    MultiPath path;    // Path
    Point centre{0, 0};
    double radius = 0;

    Box box() const;
};

// A polygon's shape: an area when its rings enclose any, else the path of its
// outline (fewer than three distinct corners, or no area).
Shape polygonShape(const std::vector<RingCorners>& rings);
Shape lineShape(Point from, Point to);
Shape circleShape(Point centre, double radius);
// A text's box: height high, 0.6 x height wide per character (times the width
// factor), from the left end of its middle line, turned by the angle in degrees.
Shape textShape(Point anchor, double height, double widthFactor, double angleDegrees, qsizetype characters);

// Whether a point hits the shape: inside an area or within the tolerance of its
// outline; within the tolerance of a path or a circle; inside a text's box.
bool hits(const Shape& shape, Point point, double tolerance);
// Covered by the query area (touching its edge from inside counts as inside).
bool inside(const Shape& shape, const MultiPolygon& query);
// Meets the query area without being covered by it.
bool crosses(const Shape& shape, const MultiPolygon& query);

} // namespace platform::mapcad::geometry
