#include "common/WindowPlacement.h"

#include <algorithm>

namespace common {

namespace {

// The start of a length placed on a line from `from` to `to` (exclusive): as
// asked where it fits, at the line's end where it runs over, never before `from`.
int keepOnLine(int start, int length, int from, int to)
{
    return std::max(std::min(start, to - length), from);
}

} // namespace

QPoint centreInWorkArea(int left, int top, int right, int bottom, QSize form)
{
    const int x = (right - form.width() + left) / 2;
    const int y = (bottom - form.height() + top) / 2;
    return {std::max(x, left), std::max(y, top)};
}

QPoint centreOver(QSize owner, QSize form)
{
    return {std::max((owner.width() - form.width()) / 2, 0), std::max((owner.height() - form.height()) / 2, 0)};
}

QSize fitInWorkArea(QSize area, QSize form, QSize smallest)
{
    return form.boundedTo(area).expandedTo(smallest);
}

QPoint keepInWorkArea(const QRect& area, const QRect& form)
{
    // QRect::right() is inclusive; the area's edge here is its left plus its width.
    return {keepOnLine(form.x(), form.width(), area.x(), area.x() + area.width()),
            keepOnLine(form.y(), form.height(), area.y(), area.y() + area.height())};
}

QRect verticalScrollBarPlace(QSize formInner, const QRect& frame, int barWidth)
{
    // QRect::right() is inclusive; the frame's edge here is its left plus its width.
    const int frameEdge = frame.x() + frame.width();
    const int x = std::max(formInner.width() - barWidth, frameEdge);
    return {x, 0, barWidth, formInner.height()};
}

} // namespace common
