#pragma once

#include "platform/mapcad/MapGeometry.h"
#include "platform/mapcad/MapStyle.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <boost/geometry/index/rtree.hpp>
#include <optional>
#include <vector>

namespace platform::db {
class Database;
}

namespace platform::mapcad {

struct MapRecord;

// The picture of one map database: its layers, its text style and one display
// item per entity record, in record order, with what drawing and picking need.
// It is built from the database and then lives on its own, so it stays after the
// database is closed; records appended later are added one by one.
class MapPicture {
public:
    struct Layer {
        QString id;
        QString name;
        int colour = 7; // absolute value of the stored ECOLOR
        int line = 1;
    };

    struct TextStyle {
        QString font = "Arial";
        int weight = 400;
        bool italic = false;
        bool underline = false;
        bool strikeOut = false;
    };

    struct Item {
        enum class Kind { Polygon, Line, Circle, Text };
        Kind kind = Kind::Line;
        qint64 handle = 0;
        QString id;
        QString layerId;
        int colour = ByLayer; // as stored
        int line = ByLayer;
        int fill = 7;
        QString pattern;
        std::vector<geometry::RingCorners> rings; // Polygon
        geometry::Point from{0, 0}, to{0, 0};     // Line
        geometry::Point centre{0, 0};             // Circle; a Text's anchor
        double radius = 0;                        // Circle
        QString text;                             // Text
        double height = 0, angle = 0, widthFactor = 1;
        // What picking tests; a polygon's is made when it is first picked at.
        mutable geometry::Shape shape;
        mutable bool shaped = false;
        std::optional<int> shownColour; // the colour the picture shows instead, until rebuilt
    };

    struct Hit {
        qint64 handle = 0;
        QString id;
    };

    MapPicture() = default;
    // Reads every record of the database that is not marked deleted.
    explicit MapPicture(const platform::db::Database& database);

    // Adds an appended record: a layer, the text style, an entity or a vertex of a
    // polygon already in the picture.
    void add(const MapRecord& record);
    // Takes the new fields of a text, line or circle record already in the
    // picture, or the looks of a polygon's own record; false for any other
    // record, which needs the picture rebuilt.
    bool rewrite(const MapRecord& record);

    const std::vector<Item>& items() const { return items_; }
    const std::vector<Layer>& layers() const { return layers_; }
    const TextStyle& textStyle() const { return style_; }
    // The handle of the last record read or added.
    qint64 lastHandle() const { return lastHandle_; }

    const Layer* layer(const QString& layerId) const;
    // The colour the item is shown in (none draws nothing) and its line style.
    std::optional<Rgb> colour(const Item& item) const;
    int lineStyleNumber(const Item& item) const;

    // Shows the entity of the ID ("*" and the ID is the same) in the palette
    // colour, or as stored for 256 and -256. False when no entity has the ID.
    bool setEntityColour(const QString& id, int colour);

    // Positions in items() of the items whose boxes meet the box, in record order.
    std::vector<std::size_t> itemsIn(const geometry::Box& box) const;
    // The first entity after the start handle that the point hits within the
    // tolerance (metres), skipping the layers named.
    std::optional<Hit> hit(double x, double y, double tolerance, qint64 startHandle,
                           const QSet<QString>& hiddenLayers = {}) const;
    bool layerShown(const Item& item, const QSet<QString>& hiddenLayers) const;

    // The box of every item; empty when there are none.
    std::optional<geometry::Box> extent() const;

private:
    using Entry = std::pair<geometry::Box, std::size_t>;

    void addFields(qint64 handle, const std::array<QString, 12>& fields);
    // The display item of an entity record; false for a kind not drawn.
    static bool makeEntity(qint64 handle, const std::array<QString, 12>& fields, Item& item);
    void place(std::size_t position);
    void reshape(std::size_t position);
    static geometry::Box boxOf(const Item& item);
    static const geometry::Shape& shapeOf(const Item& item);

    std::vector<Item> items_;
    std::vector<Layer> layers_;
    TextStyle style_;
    QHash<QString, std::size_t> polygons_;
    QHash<QString, std::vector<std::size_t>> byId_;
    std::vector<geometry::Box> boxes_;
    boost::geometry::index::rtree<Entry, boost::geometry::index::quadratic<16>> tree_;
    qint64 lastHandle_ = 0;
};

} // namespace platform::mapcad
