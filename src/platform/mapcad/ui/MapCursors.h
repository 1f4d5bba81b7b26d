#pragma once

#include <QCursor>
#include <optional>

namespace platform::mapcad::ui {

// The canvas's pointers by kind: 0 h_point, 1 the canvas's own (the cross),
// 2 the standard arrow, 3 pen, 4 ku_point, 5 te_point, 6 vi_point, 7 te_vi_point,
// 8 te_ku_point. Any other kind gives the canvas's own; a kind whose picture is
// missing the standard arrow.
QCursor mapCursor(int kind);

// The picture of a kind in the program's resources, empty when it is missing.
std::optional<QCursor> cursorPicture(const QString& name, int hotX, int hotY);

} // namespace platform::mapcad::ui
