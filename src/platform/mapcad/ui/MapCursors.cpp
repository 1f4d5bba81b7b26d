/*
 * Turns a cursor kind into a Qt cursor: mapCursor() settles the standard shapes itself and asks
 * cursorPicture() for the rest, with the arrow as fallback.
 */
#include "platform/mapcad/ui/MapCursors.h"

#include <QHash>
#include <QPixmap>

namespace platform::mapcad::ui {

namespace {

struct Picture {
    const char* name;
    int hotX;
    int hotY;
};

// The pictures of kinds 0 and 3 to 8; 1 and 2 are no pictures.
constexpr Picture Pictures[9] = {
    {"h_point", 15, 15},  {nullptr, 0, 0},      {nullptr, 0, 0},         {"pen", 0, 0},           {"ku_point", 15, 15},
    {"te_point", 15, 15}, {"vi_point", 15, 15}, {"te_vi_point", 15, 15}, {"te_ku_point", 15, 15},
};

} // namespace

// Only the pixmap is remembered, by name; the hot spot is applied anew at each call.
std::optional<QCursor> cursorPicture(const QString& name, int hotX, int hotY)
{
    // Each picture is looked for once and remembered, found or not.
    static QHash<QString, std::optional<QPixmap>> found;
    auto known = found.find(name);
    if (known == found.end()) {
        QPixmap pixmap(":/kursorit/" + name + ".xpm");
        known = found.insert(name, pixmap.isNull() ? std::nullopt : std::optional<QPixmap>(pixmap));
    }
    if (!*known)
        return std::nullopt;
    return QCursor(**known, hotX, hotY);
}

QCursor mapCursor(int kind)
{
    if (kind == 2)
        return Qt::ArrowCursor;
    // Must come before the table is read: it keeps the index within 0 to 8 and off the nameless
    // entry 1. Kind 4 then gives "ku_point" with hot spot (15, 15).
    if (kind < 0 || kind > 8 || kind == 1)
        return Qt::CrossCursor;
    const Picture& picture = Pictures[kind];
    return cursorPicture(picture.name, picture.hotX, picture.hotY).value_or(QCursor(Qt::ArrowCursor));
}

} // namespace platform::mapcad::ui
