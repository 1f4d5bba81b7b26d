#pragma once

#include "platform/db/Database.h"
#include "platform/mapcad/MapChanges.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::mapcad {

class MapFinder;
class RecordRows;

// One record: its handle and its twelve fields as stored (see MapFormat.h).
struct MapRecord {
    qint64 handle = 0;
    std::array<QString, 12> fields;
};

// An entity taken out of a map with its vertices, to be put into another.
struct EntityCopy {
    std::vector<MapRecord> records;
};

// The fill a paste gives the polygons it copies instead of their stored one.
struct PolygonFill {
    QString code;    // written after the first ten characters of DESCR
    QString pattern; // TEXT
};

// An open map database: a record store with a cursor, layers, entities and the
// finding queries. It is open for as long as the object lives. Every change is
// written at once; a caller that writes several records as one change wraps
// them in a platform::db::Transaction over database().
// Failures throw platform::db::Error (MapFileError when a file is refused).
class MapDatabase {
public:
    // Makes the pair of files of a new map (path without extension, or with a
    // ".dbf" in any case): fails when the data file exists. TEXT is `textWidth` wide.
    static MapDatabase create(const QString& path, int textWidth);
    // Opens a map after probing its content (MapProbe): the file the path names
    // with its ".dbf" in any case, or the map's data file (dataFile).
    static MapDatabase open(const QString& path);

    MapDatabase(MapDatabase&&) noexcept;
    MapDatabase& operator=(MapDatabase&&) noexcept;
    ~MapDatabase();

    // The map's path without extension, and its data file as it lies on disk.
    const QString& path() const { return path_; }
    const QString& dataPath() const { return dataFile_; }
    // Which map this is: given when the map is made and copied with its file,
    // so that a backup tells the map it was taken of.
    const QString& identity() const { return identity_; }
    const platform::db::Database& database() const { return database_; }
    int fieldWidth(const QString& field) const;

    // Records, in record order; the cursor passes over records marked deleted.
    void appendRecord();
    bool moveFirst();
    // Moves n records on (back when negative).
    bool skip(int n = 1);
    bool isEof() const { return position_ == Position::After; }
    bool isBof() const { return position_ == Position::Before; }
    // The field of the current record, padded with blanks to its width; empty
    // when there is no current record.
    QString getField(const QString& field) const;
    // Writes the field of the current record, cut to its width.
    void setField(const QString& field, const QString& value);
    // The first record of the key, SECTION followed by ID, in record order.
    bool seek(const QString& key);
    bool found() const { return found_; }
    qint64 currentHandle() const;
    bool gotoHandle(qint64 handle);
    // The ID of the entity made or hit last.
    const QString& currentId() const { return currentId_; }
    // Removes the records of the kind with the ID, an entity's vertices with it;
    // the number removed.
    int deleteEntity(const QString& section, const QString& id);
    void markDeleted();
    // Marks deleted the records deleteEntity would remove; the number marked.
    int markEntityDeleted(const QString& section, const QString& id);
    // The IDs of the entities on the layers of the keys, in record order, each once.
    QStringList layerEntityIds(const QStringList& layerKeys) const;
    // The handles of the entity records on the layer of the key, in record
    // order; with a field, only those whose field, trimmed, is the value.
    std::vector<qint64> layerEntityHandles(const QString& layerKey, const QString& field = {},
                                           const QString& value = {}) const;
    // Marks deleted every entity record on the layers of the keys; the number marked.
    int markLayerEntitiesDeleted(const QStringList& layerKeys);
    // Removes the records marked deleted for good.
    void pack();
    EntityCopy copyEntity(const QString& id) const;
    // Appends the copied records, in their order.
    void pasteEntity(const EntityCopy& copy);
    // Appends copies of the entities of the IDs in another map, in the order of
    // the list, each as copyEntity and pasteEntity would copy it (an ID that
    // does not start with an entity record is passed over), in one transaction
    // and straight from file to file. `beforeEntity` is told each entity's layer
    // before its records go in; with `fill` a copied polygon is filled so
    // instead. The number of entities copied.
    int pasteEntities(const MapDatabase& source, const QStringList& ids,
                      const std::function<void(const QString& layer)>& beforeEntity = {},
                      const PolygonFill* fill = nullptr);

    // Layers and the text style.
    void addLayer(const QString& name, int colour, int kind);
    // The layer new entities go to; false when the map has no such layer.
    bool setCurrentLayer(const QString& name);
    const QString& currentLayer() const { return currentLayer_; }
    void createTextStyle(const QString& name, const QString& font, int weight, int flags, double widthFactor);

    // Entities. An empty ID takes a unique one of our own ("K" and a number).
    void beginPolygon(const QString& id, int fill, const QString& pattern);
    void addVertex(double x, double y);
    // Writes the perimeter to VX2 and the area to VY2; again after more vertices.
    bool closePolygon(const QString& id);
    void addLine(const QString& id, double x1, double y1, double x2, double y2);
    void addCircle(const QString& id, double x, double y, double radius);
    void addText(const QString& id, double x, double y, double height, double widthFactor, double angle,
                 const QString& text);

    // Finding: the first entity after the start handle, in handle order, which
    // then is the current record. The tolerance is in metres.
    bool hitTest(double x, double y, double tolerance, qint64 startHandle);
    bool selectQueryPolygon(const QString& id);
    // Mode 1: covered by the selected polygon; mode 2: crossing its edge.
    bool queryPolygon(int mode, qint64 startHandle);
    void endQuery();

    // The one listener told of every change while the map is open (the canvas
    // showing it); it is told of the closing too. An empty one stops it.
    void listen(MapChanges::Listener listener) { changes_.listen(std::move(listener)); }

private:
    enum class Position { Before, At, After };

    MapDatabase(platform::db::Database database, QString path, QString data, int textWidth, QString identity);
    qint64 insert(const std::array<QString, 12>& fields);
    bool load(const char* sql, qint64 handle);
    void readCurrent(const RecordRows& row);
    void changed();
    QString newId();
    QString field(const QString& value, int index) const;
    MapFinder& finder();

    platform::db::Database database_;
    QString path_;
    QString dataFile_;
    int textWidth_ = 0;
    QString identity_;
    Position position_ = Position::Before;
    // The current record, its fields padded to their widths as getField gives them.
    MapRecord current_;
    bool found_ = false;
    QString currentId_;
    QString currentLayer_ = "0";
    QString polygonId_;
    int vertexCount_ = 0;
    qint64 generatedIds_ = 0;
    std::unique_ptr<RecordRows> scan_;
    std::unique_ptr<MapFinder> finder_;
    QString queryId_;
    MapChanges changes_;
    // The engine's count of other connections' commits when the map was opened;
    // the data file's state as it was opened or as our last field written on its
    // own left it; whether the file has been only that since.
    qint64 othersCommits_ = 0;
    QByteArray knownStamp_;
    bool onlyOurs_ = true;
    bool fieldWritten_ = false;
    // Prepared once: copying and pasting many entities runs them thousands of times.
    std::unique_ptr<platform::db::Statement> append_;
    mutable std::unique_ptr<platform::db::Statement> copy_;
};

} // namespace platform::mapcad
