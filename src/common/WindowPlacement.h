#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

// The arithmetic of placing windows, apart from the widgets so that it can be
// checked case by case. Every value is in twips unless the name says otherwise.
namespace common {

// Where a window of the given outer size goes so that it is centred in the
// desktop work area (left, top, right, bottom as the platform gives them, right
// and bottom exclusive). A window larger than the work area keeps its top left
// corner in the area, so that its title bar shows below a panel too.
QPoint centreInWorkArea(int left, int top, int right, int bottom, QSize form);

// Where a window goes so that it is centred over its owner, counted from the
// owner's client area in whole twips; never negative.
QPoint centreOver(QSize owner, QSize form);

// The outer size a window takes in the work area: its own where it fits, as
// much of the area as it can where it does not, never below its smallest outer
// size (a window whose smallest size does not fit is left larger than the area).
QSize fitInWorkArea(QSize area, QSize form, QSize smallest);

// Moves a window's outer place into the work area as far as it fits, the top
// left corner first: a window larger than the area starts at the area's corner.
QPoint keepInWorkArea(const QRect& area, const QRect& form);

// Where a window's outer place goes, inside the work area, so that it covers
// none of the places to keep in sight (controls of the window under it): the
// nearest such place to where it is. None where the area has no room for it
// beside them. In pixels.
std::optional<QPoint> placeClearOf(const QRect& area, const QRect& form, const QList<QRect>& keepInSight);

// The place of a form's vertical scroll bar: at the form's right edge, but never
// over the frame that holds the controls, from the top to the bottom of the form.
// The values are in the form's own unit.
QRect verticalScrollBarPlace(QSize formInner, const QRect& frame, int barWidth);

} // namespace common
