#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

// What the early splash decides before it touches the display, apart from the
// display so that each rule can be checked on its own.
namespace common::ui::early_splash {

// The environment the program was started in, as far as the early splash cares.
struct Environment {
    bool display = false;      // DISPLAY is set
    QByteArray platform;       // QT_QPA_PLATFORM
    bool wayland = false;      // WAYLAND_DISPLAY set or XDG_SESSION_TYPE "wayland"
    bool scalingAsked = false; // QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI, ...
    static Environment current();
};

// Whether Qt will show its windows on this X display at its own resolution: the
// platform is xcb (asked for, or the default outside a Wayland session) and no
// scaling is asked for.
bool allowed(const Environment& environment);

// The Xft.dpi of the X resources (the root window's RESOURCE_MANAGER text), when set.
std::optional<int> xftDpi(const QByteArray& resources);

// Where a window of the given size goes centred in the work area of the screen
// (both in pixels), as the program places its splash.
QPoint centred(const QRect& workArea, QSize window);

} // namespace common::ui::early_splash
