/*
 * Holds a map's live records in memory as items for drawing and finding, with a spatial index over
 * their boxes. The constructor reads layers, styles and entities first, then the corners, and
 * builds the index last; add() and rewrite() afterwards keep it in step with single records. An
 * item's position in items_ is what byId_, polygons_, boxes_ and tree_ all refer to, so items are
 * appended or replaced in place and keep their positions. Finding takes candidates from the tree
 * by box and then tests their exact shapes, which for polygons are built only when first needed.
 */
#include "platform/mapcad/MapPicture.h"

#include "platform/db/Database.h"
#include "platform/mapcad/MapDatabase.h"
#include "platform/mapcad/MapFormat.h"

#include <algorithm>
#include <cmath>

namespace platform::mapcad {

namespace {

namespace bgi = boost::geometry::index;
using geometry::Point;

using namespace record;

// Cuts the fraction off rather than rounding: "12.9" gives 12 and "-3.7" gives -3. Values beyond
// 1e9 read as 0, which keeps the conversion within int's range.
int wholeNumber(const QString& text)
{
    const double value = leadingNumber(text);
    if (!std::isfinite(value) || std::fabs(value) > 1e9)
        return 0;
    return int(std::trunc(value));
}

// An ID may come with a leading star, which is dropped together with the spaces around it: " * 12
// " becomes "12", the form byId_ is keyed by.
QString key(const QString& id)
{
    const QString trimmed = id.trimmed();
    return trimmed.startsWith('*') ? trimmed.mid(1).trimmed() : trimmed;
}

} // namespace

MapPicture::MapPicture(const platform::db::Database& database)
{
    std::array<QString, 12> fields;
    {
        // Corners are left for a second pass because each looks up its polygon in polygons_, which
        // has to be filled first. The enclosing block ends this query before the next one is
        // prepared.
        auto rows = database.prepare("SELECT HANDLE, SECTION, ID, LAYER, DESCR, TEXT, VX1, VY1, VX2, VY2, RAD, ECOLOR, "
                                     "ELINE FROM RECORDS WHERE DELETED = 0 AND SECTION <> 'P' ORDER BY HANDLE");
        while (rows.next()) {
            // Column 0 is the handle, so field i lies in column i + 1.
            for (int i = 0; i < 12; ++i)
                fields[std::size_t(i)] = rows.textAt(i + 1, fieldNames()[i]);
            addFields(rows.integerAt(0, "HANDLE"), fields);
        }
    }
    // Corners by their polygon, in record order: only the fields a corner has.
    auto corners = database.prepare(
        "SELECT HANDLE, ID, LAYER, DESCR, VX1, VY1 FROM RECORDS WHERE DELETED = 0 AND SECTION = 'P' ORDER BY HANDLE");
    while (corners.next()) {
        // Taken before the polygon is looked up, so that a corner without a polygon still counts
        // towards the highest handle.
        lastHandle_ = std::max(lastHandle_, corners.integerAt(0, "HANDLE"));
        const auto polygon = polygons_.constFind(corners.textAt(1, "ID").trimmed());
        if (polygon == polygons_.cend())
            continue;
        // The corner's number follows the six letters of "VERTEX"; leadingNumber() skips the
        // padding, so "VERTEX         3" gives 3.
        geometry::addCorner(items_[*polygon].rings, corners.textAt(2, "LAYER").trimmed(),
                            leadingNumber(corners.textAt(3, "DESCR").mid(6)),
                            Point(leadingNumber(corners.textAt(4, "VX1")), leadingNumber(corners.textAt(5, "VY1"))));
    }
    std::vector<Entry> entries;
    entries.reserve(items_.size());
    boxes_.resize(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) {
        boxes_[i] = boxOf(items_[i]);
        entries.emplace_back(boxes_[i], i);
    }
    // The tree is made from all entries at once, after every corner is in, so no box has to be
    // corrected later.
    tree_ = decltype(tree_)(entries.begin(), entries.end());
}

geometry::Box MapPicture::boxOf(const Item& item)
{
    if (item.kind != Item::Kind::Polygon)
        return item.shape.box();
    // The box comes straight from the corners, which spares building the polygon's shape; the
    // shape uses no other points, so it fits within. A polygon without corners gets a point at the
    // origin.
    std::optional<geometry::Box> box;
    for (const auto& ring : item.rings) {
        for (const Point& corner : ring.corners) {
            if (!box)
                box = geometry::Box(corner, corner);
            else
                boost::geometry::expand(*box, corner);
        }
    }
    return box.value_or(geometry::Box(Point(0, 0), Point(0, 0)));
}

const geometry::Shape& MapPicture::shapeOf(const Item& item)
{
    // Fills in the shape through a const item, so even a query such as hit() changes the picture's
    // stored state, and calls from several threads need a lock around them. place() clears the
    // flag when the corners have changed.
    if (item.kind == Item::Kind::Polygon && !item.shaped) {
        item.shape = geometry::polygonShape(item.rings);
        item.shaped = true;
    }
    return item.shape;
}

// A polygon's record has to be added before its corners, since a corner whose ID is not yet known
// is dropped.
void MapPicture::add(const MapRecord& record)
{
    const std::size_t before = items_.size();
    const QString section = record.fields[Section].trimmed();
    addFields(record.handle, record.fields);
    // A grown item list is the sign that the record became an entity, which now needs its box and
    // tree entry. A corner adds no item but changes its polygon's box. Layers and styles need
    // neither.
    if (items_.size() > before) {
        place(before);
    } else if (section == "P") {
        const auto polygon = polygons_.constFind(record.fields[Id].trimmed());
        if (polygon != polygons_.cend())
            reshape(*polygon);
    }
}

// Sorts one record into layers, style, corners or items. Boxes and the tree are left alone: the
// constructor builds them at the end, and add() updates them itself.
void MapPicture::addFields(qint64 handle, const std::array<QString, 12>& fields)
{
    lastHandle_ = std::max(lastHandle_, handle);
    const QString section = fields[Section].trimmed();
    const auto number = [&](int field) { return leadingNumber(fields[std::size_t(field)]); };
    if (section == "L") {
        // The colour is kept without its sign, so a layer stored with -5 is drawn in 5.
        layers_.push_back({fields[Id].trimmed(), fields[Descr].trimmed(), std::abs(wholeNumber(fields[Ecolor])),
                           wholeNumber(fields[Eline])});
        return;
    }
    if (section == "S") {
        // Only the style named STANDARD is kept; if several records carry that name, the last one
        // read holds.
        if (fields[Descr].trimmed() == "STANDARD") {
            const int flags = wholeNumber(fields[Ecolor]);
            style_.font = fields[Text].trimmed().isEmpty() ? QString("Arial") : fields[Text].trimmed();
            style_.weight = wholeNumber(fields[Eline]);
            // The flags are bits of one sum: 10 is 8 + 2, strike-out and italic without underline.
            style_.strikeOut = flags & 8;
            style_.underline = flags & 4;
            style_.italic = flags & 2;
        }
        return;
    }
    if (section == "P") {
        const auto polygon = polygons_.constFind(fields[Id].trimmed());
        if (polygon != polygons_.cend())
            geometry::addCorner(items_[*polygon].rings, fields[LayerField].trimmed(),
                                leadingNumber(fields[Descr].mid(6)), Point(number(Vx1), number(Vy1)));
        return;
    }
    if (section != "E")
        return;
    Item item;
    if (!makeEntity(handle, fields, item))
        return;
    // The size before push_back is the position the new item will get, so both lookups must be
    // filled first. byId_ keeps a list because the pieces of one line share an ID, while polygons_
    // leads to the latest polygon of an ID.
    if (item.kind == Item::Kind::Polygon)
        polygons_.insert(item.id, items_.size());
    byId_[item.id].push_back(items_.size());
    items_.push_back(std::move(item));
}

// Answers false for an unknown DESCR, when the item is already partly filled and must be thrown
// away. A polygon gets only its looks here, as its corners are separate records.
bool MapPicture::makeEntity(qint64 handle, const std::array<QString, 12>& fields, Item& item)
{
    const auto number = [&](int field) { return leadingNumber(fields[std::size_t(field)]); };
    item.handle = handle;
    item.id = fields[Id].trimmed();
    item.layerId = fields[LayerField].trimmed();
    item.colour = wholeNumber(fields[Ecolor]);
    item.line = wholeNumber(fields[Eline]);
    const QString kind = fields[Descr].trimmed();
    if (kind.startsWith("POLYGON")) {
        item.kind = Item::Kind::Polygon;
        // The fill code starts after the ten characters of the padded name: "POLYGON   -3" gives
        // -3.
        item.fill = wholeNumber(fields[Descr].mid(10));
        item.pattern = fields[Text].trimmed();
    } else if (kind == "LINE") {
        // The kind is not set for a line; it stays at the item's default.
        item.from = Point(number(Vx1), number(Vy1));
        item.to = Point(number(Vx2), number(Vy2));
        item.shape = geometry::lineShape(item.from, item.to);
    } else if (kind == "CIRCLE") {
        item.kind = Item::Kind::Circle;
        item.centre = Point(number(Vx1), number(Vy1));
        item.radius = std::fabs(number(Rad));
        item.shape = geometry::circleShape(item.centre, item.radius);
    } else if (kind == "TEXT") {
        item.kind = Item::Kind::Text;
        item.centre = Point(number(Vx1), number(Vy1));
        item.text = fields[Text].trimmed();
        item.height = std::fabs(number(Rad));
        // Whole turns are removed and the sign is kept: 450 becomes 90, and -90 stays -90.
        item.angle = std::fmod(number(Vx2), 360.0);
        item.widthFactor = number(Vy2) > 0 ? number(Vy2) : 1.0;
        item.shape = geometry::textShape(item.centre, item.height, item.widthFactor, item.angle, item.text.size());
    } else {
        return false;
    }
    return true;
}

// Takes a changed entity record into the picture in place. Every refusal comes before the first
// change, so after false the picture is as it was.
bool MapPicture::rewrite(const MapRecord& record)
{
    if (record.fields[Section].trimmed() != "E")
        return false;
    const auto ids = byId_.constFind(record.fields[Id].trimmed());
    if (ids == byId_.cend())
        return false;
    // Several items can share the ID, so the handle picks out the one meant.
    const auto position =
        std::find_if(ids->begin(), ids->end(), [&](std::size_t i) { return items_[i].handle == record.handle; });
    if (position == ids->end())
        return false;
    if (items_[*position].kind == Item::Kind::Polygon) {
        // A polygon's own record holds its looks; its corners are records of their own.
        Item looks;
        if (!makeEntity(record.handle, record.fields, looks) || looks.kind != Item::Kind::Polygon ||
            looks.id != items_[*position].id)
            return false;
        // Only looks change, so the rings, the box and the tree entry stay valid, as does a colour
        // set by setEntityColour().
        Item& item = items_[*position];
        item.layerId = looks.layerId;
        item.colour = looks.colour;
        item.line = looks.line;
        item.fill = looks.fill;
        item.pattern = looks.pattern;
        return true;
    }
    Item item;
    // Its ID and kind stay, so the lookups by ID hold.
    if (!makeEntity(record.handle, record.fields, item) || item.kind == Item::Kind::Polygon ||
        item.id != items_[*position].id)
        return false;
    // The new item knows only its record, so a colour set for display has to be carried over.
    item.shownColour = items_[*position].shownColour;
    // The tree finds an entry by its box and position together, so the old one must go while
    // boxes_ still holds the old box.
    tree_.remove(Entry(boxes_[*position], *position));
    items_[*position] = std::move(item);
    place(*position);
    return true;
}

// Gives the item a fresh box and tree entry. An entry already in the tree has to be removed first,
// or the position would be found twice.
void MapPicture::place(std::size_t position)
{
    boxes_.resize(items_.size());
    items_[position].shaped = false;
    boxes_[position] = boxOf(items_[position]);
    tree_.insert(Entry(boxes_[position], position));
}

void MapPicture::reshape(std::size_t position)
{
    tree_.remove(Entry(boxes_[position], position));
    place(position);
}

// Returns the first layer with the ID. The pointer leads into layers_, so it should not be kept
// across an add().
const MapPicture::Layer* MapPicture::layer(const QString& layerId) const
{
    const auto found =
        std::find_if(layers_.begin(), layers_.end(), [&](const Layer& layer) { return layer.id == layerId; });
    return found == layers_.end() ? nullptr : &*found;
}

std::optional<Rgb> MapPicture::colour(const Item& item) const
{
    // A colour set for display wins over the recorded one. An item that follows its layer takes
    // the layer's colour, or 7 when the layer is unknown.
    int number = item.shownColour.value_or(item.colour);
    if (number == ByLayer) {
        const Layer* own = layer(item.layerId);
        number = own ? own->colour : 7;
    }
    return paletteColour(number);
}

int MapPicture::lineStyleNumber(const Item& item) const
{
    if (item.line != ByLayer)
        return item.line;
    const Layer* own = layer(item.layerId);
    // Style 1 stands in when the item's layer is unknown.
    return own ? own->line : 1;
}

bool MapPicture::setEntityColour(const QString& id, int colour)
{
    // An empty ID is refused, so entities stored without one are not all coloured together.
    const QString wanted = key(id);
    if (wanted.isEmpty())
        return false;
    const auto found = byId_.constFind(wanted);
    if (found == byId_.cend())
        return false;
    // A line of four points is three items with one ID, and all of them change. The by-layer
    // number or its negative drops the set colour and brings back the recorded one. The record's
    // own colour is untouched either way.
    for (std::size_t position : *found) {
        if (colour == ByLayer || colour == -ByLayer)
            items_[position].shownColour.reset();
        else
            items_[position].shownColour = colour;
    }
    return true;
}

std::vector<std::size_t> MapPicture::itemsIn(const geometry::Box& box) const
{
    std::vector<Entry> found;
    tree_.query(bgi::intersects(box), std::back_inserter(found));
    std::vector<std::size_t> positions;
    positions.reserve(found.size());
    for (const Entry& entry : found)
        positions.push_back(entry.second);
    // The tree returns its finds in no set order; sorting restores the order in which the items
    // were added, and hit() takes the first match from it.
    std::sort(positions.begin(), positions.end());
    return positions;
}

bool MapPicture::layerShown(const Item& item, const QSet<QString>& hiddenLayers) const
{
    if (hiddenLayers.isEmpty())
        return true;
    // Items know their layer by ID, but hidden layers are given by name. An item whose layer is
    // unknown stays visible.
    const Layer* own = layer(item.layerId);
    return !own || !hiddenLayers.contains(own->name);
}

std::optional<MapPicture::Hit> MapPicture::hit(double x, double y, double tolerance, qint64 startHandle,
                                               const QSet<QString>& hiddenLayers) const
{
    const Point point(x, y);
    // Widened by the tolerance on each side, so that an outline passing just beside the point is
    // still among the candidates.
    const geometry::Box near(Point(x - tolerance, y - tolerance), Point(x + tolerance, y + tolerance));
    for (std::size_t position : itemsIn(near)) {
        const Item& item = items_[position];
        // Passing the last hit's handle finds the next one: with hits on 4 and 9, a start of 0
        // gives 4, a start of 4 gives 9 and a start of 9 none. The cheap tests come first, so a
        // polygon's shape is not built for an item that is skipped anyway.
        if (item.handle > startHandle && layerShown(item, hiddenLayers) &&
            geometry::hits(shapeOf(item), point, tolerance))
            return Hit{item.handle, item.id};
    }
    return std::nullopt;
}

std::optional<geometry::Box> MapPicture::extent() const
{
    if (tree_.empty())
        return std::nullopt;
    namespace bg = boost::geometry;
    // The tree keeps its overall bounds, so no item is visited. They are copied coordinate by
    // coordinate because the tree's box type need not be geometry::Box.
    const auto bounds = tree_.bounds();
    return geometry::Box(Point(bg::get<bg::min_corner, 0>(bounds), bg::get<bg::min_corner, 1>(bounds)),
                         Point(bg::get<bg::max_corner, 0>(bounds), bg::get<bg::max_corner, 1>(bounds)));
}

} // namespace platform::mapcad
