#pragma once

#include "platform/mapcad/MapGeometry.h"

#include <QHash>
#include <QString>
#include <boost/geometry/index/rtree.hpp>
#include <optional>
#include <utility>
#include <vector>

namespace platform::db {
class Database;
}

namespace platform::mapcad {

// The entities of a map as shapes, with an rtree of their boxes, for the
// finding queries. Made from the map as it is; remade after a change.
class MapFinder {
public:
    struct Hit {
        qint64 handle = 0;
        QString id;
    };

    explicit MapFinder(const platform::db::Database& database);

    // The first entity after the start handle, in handle order, that the point hits.
    std::optional<Hit> hit(double x, double y, double tolerance, qint64 startHandle) const;
    // Every entity covered by (mode 1) or crossing the edge of (mode 2) the
    // polygon of the ID, in handle order; none when no polygon has the ID.
    const std::vector<Hit>& query(const QString& polygonId, int mode);

private:
    struct Entity {
        qint64 handle = 0;
        QString id;
        geometry::Shape shape;
    };
    using Entry = std::pair<geometry::Box, std::size_t>;

    std::vector<Entity> entities_;
    QHash<QString, std::size_t> polygons_;
    boost::geometry::index::rtree<Entry, boost::geometry::index::quadratic<16>> tree_;
    QString cachedId_;
    int cachedMode_ = 0;
    std::vector<Hit> cached_;
};

} // namespace platform::mapcad
