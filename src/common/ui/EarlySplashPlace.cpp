/*
 * Decides from the environment, the X resources and plain rectangles whether and where a splash
 * can show, without touching the display. current() takes a snapshot of the variables and
 * allowed() judges that snapshot alone; xftDpi() and centred() work purely on their arguments, so
 * no state is shared between calls.
 */
#include "common/ui/EarlySplashPlace.h"

#include "common/Twips.h"
#include "common/WindowPlacement.h"

#include <QList>
#include <QtGlobal>

namespace common::ui::early_splash {

Environment Environment::current()
{
    Environment environment;
    environment.display = !qEnvironmentVariableIsEmpty("DISPLAY");
    environment.platform = qgetenv("QT_QPA_PLATFORM");
    environment.wayland =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI",
                             "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_DEVICE_PIXEL_RATIO"})
        environment.scalingAsked = environment.scalingAsked || !qEnvironmentVariableIsEmpty(name);
    return environment;
}

bool allowed(const Environment& environment)
{
    // A named platform is judged before the Wayland flag: "xcb" passes even in a Wayland session,
    // while an unset platform passes only outside one.
    if (!environment.display || environment.scalingAsked)
        return false;
    if (environment.platform.isEmpty())
        return !environment.wayland;
    // "xcb" or "xcb:options"; a list of platforms ("wayland;xcb") is Qt's choice to make.
    return environment.platform == "xcb" || environment.platform.startsWith("xcb:");
}

std::optional<int> xftDpi(const QByteArray& resources)
{
    for (const QByteArray& line : resources.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0 || line.left(colon).trimmed() != "Xft.dpi")
            continue;
        bool ok = false;
        const double dpi = line.mid(colon + 1).trimmed().toDouble(&ok);
        // The first usable value wins: "Xft.dpi: 95.6" gives 96, while a value that is zero,
        // negative or not a number is passed over and the search goes on.
        if (ok && dpi > 0)
            return qRound(dpi);
    }
    return std::nullopt;
}

QPoint centred(const QRect& workArea, QSize window)
{
    // The same arithmetic, in twips at 96 dpi, as a form centred in the work area.
    constexpr double Dpi = 96.0;
    const auto twips = [](int pixels) { return common::pixelsToTwips(pixels, Dpi); };
    // The far edges are x + width and y + height, since QRect::right() and bottom() lie one pixel
    // short of them.
    const QPoint place = common::centreInWorkArea(
        twips(workArea.x()), twips(workArea.y()), twips(workArea.x() + workArea.width()),
        twips(workArea.y() + workArea.height()), QSize(twips(window.width()), twips(window.height())));
    const QPoint pixels(common::twipsToPixels(place.x(), Dpi), common::twipsToPixels(place.y(), Dpi));
    return common::keepInWorkArea(workArea, QRect(pixels, window));
}

} // namespace common::ui::early_splash
