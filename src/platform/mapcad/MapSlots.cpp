#include "platform/mapcad/MapSlots.h"

#include "platform/db/Database.h"
#include "platform/mapcad/MapDatabase.h"
#include "platform/mapcad/MapFormat.h"

#include <QFile>
#include <QFileInfo>

namespace platform::mapcad {

namespace {

// The database file's change counter (bytes 24 to 27 of its header, big-endian):
// every commit by any connection moves it on while the file keeps its rollback journal.
quint32 fileCounter(const QString& path)
{
    QFile file(dataFile(path));
    if (!file.open(QIODevice::ReadOnly) || !file.seek(24))
        return 0;
    const QByteArray bytes = file.read(4);
    if (bytes.size() != 4)
        return 0;
    return (quint32(quint8(bytes[0])) << 24) | (quint32(quint8(bytes[1])) << 16) | (quint32(quint8(bytes[2])) << 8) |
           quint32(quint8(bytes[3]));
}

// Moves on when another connection has written to the file since we last looked.
qint64 dataVersion(const MapDatabase& database)
{
    auto version = database.database().prepare("PRAGMA data_version");
    return version.next() ? version.integerAt(0, "data_version") : 0;
}

} // namespace

MapSlots::~MapSlots()
{
    for (Slot& slot : slots_)
        detach(slot);
}

MapSlots::Slot* MapSlots::slotAt(int slot)
{
    return slot >= 1 && slot <= Count ? &slots_[std::size_t(slot - 1)] : nullptr;
}

const MapSlots::Slot* MapSlots::slotAt(int slot) const
{
    return slot >= 1 && slot <= Count ? &slots_[std::size_t(slot - 1)] : nullptr;
}

void MapSlots::changed() const
{
    if (changed_)
        changed_();
}

void MapSlots::open(int number, MapDatabase& database)
{
    Slot* slot = slotAt(number);
    if (!slot)
        return;
    detach(*slot);
    slot->database = &database;
    // The picture keeps following its map only if nobody wrote to the map while
    // it was closed.
    slot->inStep = slot->inStep && slot->picture && slot->source == database.path() &&
                   slot->fileCounter == fileCounter(database.path());
    slot->pending = false;
    slot->dataVersion = dataVersion(database);
    listen(*slot);
}

void MapSlots::listen(Slot& slot)
{
    slot.database->listen([this, &slot](MapChanges::Kind kind, const MapRecord* record) {
        switch (kind) {
        case MapChanges::Kind::Appended:
            // A picture of another map, or none yet, is built anew at once,
            // so that the record shows and can be coloured straight away.
            if (slot.inStep && !slot.pending)
                slot.picture->add(*record);
            else
                rebuild(slot);
            break;
        case MapChanges::Kind::Rewritten:
            // A text, line or circle written in place is redrawn alone (a text
            // turned as its scroll bar moves); anything else waits for a rebuild.
            if (!slot.inStep || slot.pending || !slot.picture || !slot.picture->rewrite(*record))
                slot.pending = true;
            break;
        case MapChanges::Kind::Changed:
            slot.pending = true;
            break;
        case MapChanges::Kind::Closed:
            // Closed without closing the slot: keep the picture as the map now stands.
            if (slot.pending)
                rebuild(slot);
            slot.inStep = false;
            slot.database = nullptr;
            break;
        }
        changed();
    });
}

void MapSlots::detach(Slot& slot)
{
    if (!slot.database)
        return;
    MapDatabase* database = slot.database;
    database->listen({});
    slot.database = nullptr;
    if (slot.inStep)
        slot.fileCounter = fileCounter(database->path());
}

void MapSlots::close(int number)
{
    Slot* slot = slotAt(number);
    if (!slot || !slot->database)
        return;
    // What was written shows until the slot is regenerated again.
    if (slot->pending)
        rebuild(*slot);
    detach(*slot);
    changed();
}

bool MapSlots::isOpen(int number) const
{
    const Slot* slot = slotAt(number);
    return slot && slot->database;
}

void MapSlots::rebuild(Slot& slot)
{
    slot.picture.emplace(slot.database->database());
    slot.source = slot.database->path();
    slot.inStep = true;
    slot.pending = false;
    slot.dataVersion = dataVersion(*slot.database);
}

void MapSlots::refresh()
{
    bool any = false;
    // A working database deleted at the end of a tool takes its picture with it.
    for (int working = 2; working <= Count; ++working) {
        Slot& slot = *slotAt(working);
        if (!slot.database && slot.picture && !QFileInfo::exists(dataFile(slot.source))) {
            slot.picture.reset();
            slot.inStep = false;
            any = true;
        }
    }
    for (Slot& slot : slots_) {
        if (slot.database && slot.pending) {
            rebuild(slot);
            any = true;
        }
    }
    if (any)
        changed();
}

void MapSlots::regenerate(int number)
{
    Slot* slot = slotAt(number);
    if (!slot)
        return;
    if (number == 1) {
        for (int working = 2; working <= Count; ++working) {
            slotAt(working)->picture.reset();
            slotAt(working)->inStep = false;
            slotAt(working)->pending = false;
        }
    }
    if (slot->database) {
        if (slot->inStep && !slot->pending && slot->source == slot->database->path() &&
            slot->dataVersion == dataVersion(*slot->database)) {
            // Up to date already: only show every entity as stored again.
            for (const MapPicture::Item& item : slot->picture->items())
                if (item.shownColour)
                    slot->picture->setEntityColour(item.id, ByLayer);
        } else {
            rebuild(*slot);
        }
    }
    changed();
}

void MapSlots::redraw()
{
    for (int working = 2; working <= Count; ++working)
        if (slotAt(working)->database)
            rebuild(*slotAt(working));
    changed();
}

void MapSlots::clear(int number)
{
    if (Slot* slot = slotAt(number)) {
        slot->picture.reset();
        slot->inStep = false;
        slot->pending = false;
        changed();
    }
}

void MapSlots::showLayer(const QString& name)
{
    hidden_.remove(name.trimmed());
    changed();
}

void MapSlots::hideLayer(const QString& name)
{
    hidden_.insert(name.trimmed());
    changed();
}

bool MapSlots::setEntityColour(const QString& id, int colour)
{
    refresh();
    bool any = false;
    for (Slot& slot : slots_)
        if (slot.picture && slot.picture->setEntityColour(id, colour))
            any = true;
    if (any)
        changed();
    return any;
}

const MapPicture* MapSlots::picture(int number) const
{
    const Slot* slot = slotAt(number);
    return slot && slot->picture ? &*slot->picture : nullptr;
}

std::optional<MapPicture::Hit> MapSlots::hit(int number, double x, double y, double tolerance, qint64 startHandle) const
{
    // A database opened over another map's picture is hit as it stands: the
    // handles found are its own.
    const Slot* slot = slotAt(number);
    if (slot && slot->database && (!slot->picture || slot->source != slot->database->path()))
        return MapPicture(slot->database->database()).hit(x, y, tolerance, startHandle, hidden_);
    const MapPicture* shown = picture(number);
    if (!shown)
        return std::nullopt;
    return shown->hit(x, y, tolerance, startHandle, hidden_);
}

std::optional<geometry::Box> MapSlots::extent() const
{
    std::optional<geometry::Box> all;
    for (const Slot& slot : slots_) {
        const auto box = slot.picture ? slot.picture->extent() : std::nullopt;
        if (!box)
            continue;
        if (!all)
            all = box;
        else
            boost::geometry::expand(*all, *box);
    }
    return all;
}

} // namespace platform::mapcad
