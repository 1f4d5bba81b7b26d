/*
 * Gives a window a new parent and restores the visibility, place and state that this takes away.
 */
#include "platform/ui/NewOwner.h"

#include <QWidget>

namespace platform::ui {

void giveToOwner(QWidget& window, QWidget* owner)
{
    // All three are read first, because setParent hides the window.
    const bool shown = window.isVisible();
    const QRect place = window.geometry();
    const Qt::WindowStates state = window.windowState();
    // Without the Window flag it would become a child embedded in the owner.
    window.setParent(owner, window.windowFlags() | Qt::Window);
    if (!shown)
        return;
    window.setGeometry(place);
    window.setWindowState(state);
    window.show();
    constexpr Qt::WindowStates whole = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (state & whole) {
        // Qt ignores a request for the state already set, so it is cleared first.
        window.setWindowState(state & ~whole);
        window.setWindowState(state);
    }
}

} // namespace platform::ui
