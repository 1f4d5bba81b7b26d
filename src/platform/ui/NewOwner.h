#pragma once

class QWidget;

namespace platform::ui {

// Hands a window to another owner, as a window of its own over that owner. The
// toolkit hides a window it gives to another parent and forgets its place: a
// shown window is shown again where it was, as large as it was, and maximised
// or full screen as it was, that state asked of the window manager once more,
// since one that withdrew the hidden window may drop it as the window returns.
void giveToOwner(QWidget& window, QWidget* owner);

} // namespace platform::ui
