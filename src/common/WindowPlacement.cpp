#include "common/WindowPlacement.h"

#include <algorithm>
#include <limits>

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

std::optional<QPoint> placeClearOf(const QRect& area, const QRect& form, const QList<QRect>& keepInSight)
{
    const int w = form.width();
    const int h = form.height();
    if (w > area.width() || h > area.height())
        return std::nullopt;
    // The nearest free place lies, along each axis, where the window is now,
    // against an edge of the area, or against an edge of a place kept in sight.
    QList<int> xs{form.left(), area.left(), area.right() + 1 - w};
    QList<int> ys{form.top(), area.top(), area.bottom() + 1 - h};
    for (const QRect& r : keepInSight) {
        xs << r.left() - w << r.right() + 1;
        ys << r.top() - h << r.bottom() + 1;
    }
    std::optional<QPoint> best;
    qint64 nearest = std::numeric_limits<qint64>::max();
    for (const int x : std::as_const(xs)) {
        if (x < area.left() || x + w - 1 > area.right())
            continue;
        for (const int y : std::as_const(ys)) {
            if (y < area.top() || y + h - 1 > area.bottom())
                continue;
            const QRect place(x, y, w, h);
            if (std::any_of(keepInSight.begin(), keepInSight.end(),
                            [&](const QRect& r) { return r.intersects(place); }))
                continue;
            const qint64 dx = x - form.left();
            const qint64 dy = y - form.top();
            if (dx * dx + dy * dy < nearest) {
                nearest = dx * dx + dy * dy;
                best = QPoint(x, y);
            }
        }
    }
    return best;
}

QRect verticalScrollBarPlace(QSize formInner, const QRect& frame, int barWidth)
{
    // QRect::right() is inclusive; the frame's edge here is its left plus its width.
    const int frameEdge = frame.x() + frame.width();
    const int x = std::max(formInner.width() - barWidth, frameEdge);
    return {x, 0, barWidth, formInner.height()};
}

} // namespace common
