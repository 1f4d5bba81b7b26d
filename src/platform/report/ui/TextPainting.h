#pragma once

#include <QRectF>
#include <QString>
#include <Qt>

class QPainter;

namespace platform::report::ui {

// Paints a line of text in a box, in the given alignment and the painter's font.
// The lines come broken to a layout's fixed measures, not the font's: a line of
// wide letters can still be wider in the real font than its box. Such a line is
// condensed across, exactly as much as it needs, rather than cut or shortened to
// an ellipsis; its height stays as it is, and every character is printed.
void paintCondensed(QPainter& painter, const QRectF& box, Qt::Alignment alignment, const QString& text);

} // namespace platform::report::ui
