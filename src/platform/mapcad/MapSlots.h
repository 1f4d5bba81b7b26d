#pragma once

#include "platform/mapcad/MapPicture.h"

#include <QSet>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace platform::mapcad {

class MapDatabase;

// The three stacked pictures of a canvas (slot 1 the map, 2 and 3 working
// databases over it), the databases open in them and the layers hidden. A
// picture follows what is written through its open database at once; it is
// rebuilt only when its map changed some other way.
class MapSlots {
public:
    static constexpr int Count = 3;

    MapSlots() = default;
    ~MapSlots();
    MapSlots(const MapSlots&) = delete;
    MapSlots& operator=(const MapSlots&) = delete;

    // Called after any change of what the pictures show.
    void onChanged(std::function<void()> changed) { changed_ = std::move(changed); }

    // Slots are 1 to 3; any other number is ignored.
    void open(int slot, MapDatabase& database);
    void close(int slot);
    bool isOpen(int slot) const;
    // Brings the slot's picture up to date with its open database and shows the
    // entities as stored; slot 1 also drops the pictures of slots 2 and 3.
    void regenerate(int slot);
    // Regenerates every working slot whose database is open.
    void redraw();
    void clear(int slot);
    // Rebuilds the pictures of open databases written to in ways that are not
    // simply appended records, and drops those of working databases deleted
    // since: what the canvas does before it paints.
    void refresh();

    void showLayer(const QString& name);
    void hideLayer(const QString& name);
    const QSet<QString>& hiddenLayers() const { return hidden_; }
    // In every picture that has the entity; false when none has it.
    bool setEntityColour(const QString& id, int colour);

    // The slot's picture, none before its first regenerate.
    const MapPicture* picture(int slot) const;
    // The first shown entity under the point after the start handle, of the
    // database open in the slot, else of the slot's picture.
    std::optional<MapPicture::Hit> hit(int slot, double x, double y, double tolerance, qint64 startHandle) const;
    // The box of every picture.
    std::optional<geometry::Box> extent() const;

private:
    struct Slot {
        MapDatabase* database = nullptr;
        std::optional<MapPicture> picture;
        QString source;       // the map the picture shows
        bool inStep = false;  // the picture holds everything written to its map
        bool pending = false; // written through the open database since
        quint32 fileCounter = 0;
        qint64 dataVersion = 0;
    };

    Slot* slotAt(int slot);
    const Slot* slotAt(int slot) const;
    void listen(Slot& slot);
    void detach(Slot& slot);
    void rebuild(Slot& slot);
    void changed() const;

    std::array<Slot, Count> slots_;
    QSet<QString> hidden_;
    std::function<void()> changed_;
};

} // namespace platform::mapcad
