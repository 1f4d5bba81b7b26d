#pragma once

#include "platform/mapcad/MapPicture.h"

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QRectF>
#include <QSet>
#include <QTransform>

class QPainter;

namespace platform::mapcad {
class MapViewport;
} // namespace platform::mapcad

namespace platform::mapcad::ui {

class BackgroundImage;

// Paints map pictures on any paint device: the screen, a printer page, a PDF.
// Every shape is mapped to device pixels first and painted without a world
// transform, so line widths, dash patterns and hatchings keep their size in
// pixels at every zoom.
class MapPainter {
public:
    // `toDevice` maps metres (east, north) to device pixels; `visible` is the
    // map rectangle to paint.
    MapPainter(QPainter& painter, const QTransform& toDevice, const QRectF& visible);

    void paint(const MapPicture& picture, const QSet<QString>& hiddenLayers);
    // Paints the background bitmap where the viewport's calibration lays it, as
    // much of it as lies in the visible rectangle; nothing without a calibration.
    // The one drawing of the background for the screen and for paper.
    void paintBackground(const BackgroundImage& background, const MapViewport& viewport);

    // The pen, the brush and the font of an item as painted.
    static QPen pen(const MapPicture& picture, const MapPicture::Item& item);
    static QBrush brush(const MapPicture& picture, const MapPicture::Item& item);
    // The pen of a line style number and the brush of a fill code in a colour,
    // as the map paints them.
    static QPen linePen(const QColor& colour, int lineStyleNumber);
    static QBrush fillBrush(const QColor& colour, int fill, const QString& pattern = {});
    static QFont font(const MapPicture::TextStyle& style);
    // The font families the map's fonts fall back to where they are missing.
    static void addFontSubstitutes();

private:
    void paintItem(const MapPicture& picture, const MapPicture::Item& item);
    void paintText(const MapPicture::Item& item, const QColor& colour);

    QPainter& painter_;
    QTransform toDevice_;
    QRectF visible_;
    double deviceHeight_ = 0;
    double pixelsPerMetre_ = 1;
    // The picture's text font and its measures, made once a picture.
    QFont font_;
    double fontHeight_ = 1;
    double middle_ = 0;
};

} // namespace platform::mapcad::ui
