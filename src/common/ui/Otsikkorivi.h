#pragma once

class QWidget;

namespace common::ui {

// The width a window needs for its title bar to show its caption whole: the
// caption in the title-bar font, with room for the window icon and the title
// bar's buttons. The desktop draws the bar, so this is an estimate on the safe
// side.
int otsikkorivinLeveys(const QWidget& ikkuna);

} // namespace common::ui
