/*
 * Measures a line in the painter's font on its own device, then draws it as aligned when it fits
 * and squeezed across when it does not.
 */
#include "platform/report/ui/TextPainting.h"

#include <QFontMetricsF>
#include <QPainter>

namespace platform::report::ui {

void paintCondensed(QPainter& painter, const QRectF& box, Qt::Alignment alignment, const QString& text)
{
    if (text.isEmpty())
        return;
    const double width = QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(text);
    const int flags = int(alignment) | Qt::TextSingleLine | Qt::TextDontClip;
    if (width <= box.width()) {
        painter.drawText(box, flags, text);
        return;
    }
    painter.save();
    painter.translate(box.left(), 0);
    // Text 120 wide in a box of 100 is scaled by about 0.83 and fills the box exactly.
    painter.scale(box.width() / width, 1);
    painter.drawText(QRectF(0, box.top(), width, box.height()),
                     (flags & ~int(Qt::AlignHorizontal_Mask)) | Qt::AlignLeft, text);
    painter.restore();
}

} // namespace platform::report::ui
