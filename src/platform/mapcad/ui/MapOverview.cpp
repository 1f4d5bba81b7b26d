/*
 * Paints the whole map through the canvas's own paintMap() and frames the canvas's present view in
 * red.
 */
#include "platform/mapcad/ui/MapOverview.h"

#include "platform/mapcad/ui/MapCanvas.h"

#include <QPainter>

namespace platform::mapcad::ui {

MapOverview::MapOverview(const MapCanvas& canvas) : QWidget(nullptr, Qt::Tool), canvas_(canvas)
{
    setWindowTitle("Yleisnäkymä");
    resize(240, 180);
}

void MapOverview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A copy, so fitting it to this small window leaves the canvas's view alone.
    MapViewport whole = canvas_.viewport();
    whole.setSize(size());
    whole.setViewWindow(canvas_.wholeExtent());
    canvas_.paintMap(painter, rect(), whole);
    const QRectF shown = canvas_.viewExtents();
    QPen frame(Qt::red, 2);
    frame.setCosmetic(true);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    // Map y runs upwards, so the mapped corners need normalizing.
    painter.drawRect(QRectF(whole.mapToScreen(shown.topLeft()), whole.mapToScreen(shown.bottomRight())).normalized());
}

} // namespace platform::mapcad::ui
