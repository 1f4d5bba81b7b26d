#include "common/WindowPlacement.h"

#include <algorithm>

namespace common {

QPoint centreInWorkArea(int left, int top, int right, int bottom, QSize form)
{
    const int x = (right - form.width() + left) / 2;
    const int y = (bottom - form.height() + top) / 2;
    return {std::max(x, 0), std::max(y, 0)};
}

QPoint centreOver(QSize owner, QSize form)
{
    return {std::max((owner.width() - form.width()) / 2, 0), std::max((owner.height() - form.height()) / 2, 0)};
}

QRect verticalScrollBarPlace(QSize formInner, const QRect& frame, int barWidth)
{
    // QRect::right() is inclusive; the frame's edge here is its left plus its width.
    const int frameEdge = frame.x() + frame.width();
    const int x = std::max(formInner.width() - barWidth, frameEdge);
    return {x, 0, barWidth, formInner.height()};
}

} // namespace common
