/*
 * Paints map pictures and the calibrated background with a QPainter, for whatever device the given
 * transform leads to. paint() first prepares the font measures that paintText() relies on, then
 * sends each shown item to paintItem(). Lines, circles and polygons are mapped to device
 * coordinates here and drawn with cosmetic pens, while texts move, turn and scale the painter
 * itself for a moment. Colour, line and fill numbers become Qt pens and brushes in the helpers.
 */
#include "platform/mapcad/ui/MapPainter.h"

#include "platform/mapcad/MapViewport.h"
#include "platform/mapcad/ui/BackgroundImage.h"

#include <QBitmap>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace platform::mapcad::ui {

namespace {

using Item = MapPicture::Item;

// Texts are laid out at this pixel size and scaled to their height.
constexpr int LayoutPixels = 100;

// Device pixels per bitmap pixel from which a background is kept lossless.
constexpr double LosslessEnlargement = 2;

QColor colourOf(const Rgb& rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QPointF point(const geometry::Point& p)
{
    return {p.x(), p.y()};
}

Qt::BrushStyle hatchStyle(int hatch)
{
    switch (hatch) {
    case 1:
        return Qt::FDiagPattern;
    case 2:
        return Qt::CrossPattern;
    case 3:
        return Qt::DiagCrossPattern;
    case 4:
        return Qt::BDiagPattern;
    case 5:
        return Qt::HorPattern;
    default:
        return Qt::VerPattern;
    }
}

} // namespace

MapPainter::MapPainter(QPainter& painter, const QTransform& toDevice, const QRectF& visible)
    : painter_(painter), toDevice_(toDevice), visible_(visible)
{
    deviceHeight_ = painter.device() ? painter.device()->height() : 1000;
    // The length of the transformed x unit, so neither a turn nor the flipped y changes it. One
    // number serves both axes, which takes equal scales for granted.
    pixelsPerMetre_ = std::hypot(toDevice.m11(), toDevice.m12());
}

// Qt turns to the substitute when the named family is not installed.
void MapPainter::addFontSubstitutes()
{
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
}

QPen MapPainter::pen(const MapPicture& picture, const Item& item)
{
    const auto rgb = picture.colour(item);
    if (!rgb)
        return Qt::NoPen;
    return linePen(colourOf(*rgb), picture.lineStyleNumber(item));
}

QPen MapPainter::linePen(const QColor& colour, int lineStyleNumber)
{
    const LineStyle style = lineStyle(lineStyleNumber);
    QPen pen(colour, style.width);
    // Cosmetic keeps the width in device pixels at any scale. Dash lengths count in pen widths,
    // and flat caps keep the gaps from being filled.
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap);
    if (!style.dashes.empty()) {
        QList<qreal> dashes;
        for (int length : style.dashes)
            dashes << length;
        pen.setDashPattern(dashes);
    }
    return pen;
}

QBrush MapPainter::brush(const MapPicture& picture, const Item& item)
{
    const auto rgb = picture.colour(item);
    if (!rgb || item.kind != Item::Kind::Polygon)
        return Qt::NoBrush;
    return fillBrush(colourOf(*rgb), item.fill, item.pattern);
}

QBrush MapPainter::fillBrush(const QColor& colour, int fillCode, const QString& pattern)
{
    const FillStyle fill = fillStyle(fillCode, pattern);
    switch (fill.kind) {
    case FillStyle::Kind::None:
        return Qt::NoBrush;
    case FillStyle::Kind::Hatch:
        return QBrush(colour, hatchStyle(fill.hatch));
    // The highest bit of a row is its leftmost pixel: a row of 0x81 sets columns 0 and 7. Set bits
    // take the fill colour and the others stay transparent.
    case FillStyle::Kind::Pattern: {
        QImage bits(8, 8, QImage::Format_MonoLSB);
        bits.setColorCount(2);
        bits.setColor(0, qRgb(255, 255, 255));
        bits.setColor(1, qRgb(0, 0, 0));
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 8; ++column)
                bits.setPixel(column, row, (fill.rows[std::size_t(row)] >> (7 - column)) & 1);
        return QBrush(colour, QBitmap::fromImage(bits));
    }
    case FillStyle::Kind::Solid:
        break;
    }
    return QBrush(colour);
}

QFont MapPainter::font(const MapPicture::TextStyle& style)
{
    QFont font(style.font);
    font.setPixelSize(LayoutPixels);
    // Two weights only: 600 is drawn normal, 700 bold.
    font.setWeight(style.weight >= 700 ? QFont::Bold : QFont::Normal);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStrikeOut(style.strikeOut);
    return font;
}

void MapPainter::paint(const MapPicture& picture, const QSet<QString>& hiddenLayers)
{
    // The smaller y is top() in a QRectF, so it goes into the box's minimum corner although map y
    // runs upwards.
    const geometry::Box box(geometry::Point(visible_.left(), visible_.top()),
                            geometry::Point(visible_.right(), visible_.bottom()));
    font_ = font(picture.textStyle());
    const QFontMetricsF metrics(font_);
    fontHeight_ = metrics.height() > 0 ? metrics.height() : LayoutPixels;
    // How far the baseline lies below the text's middle: ascent 90 and descent 21 give 34.5.
    middle_ = (metrics.ascent() - metrics.descent()) / 2;
    // Small pictures, up to 63 items, are painted whole without asking which items are in view.
    const bool all = picture.items().size() < 64;
    const auto paintOne = [&](const Item& item) {
        if (picture.layerShown(item, hiddenLayers))
            paintItem(picture, item);
    };
    if (all) {
        for (const Item& item : picture.items())
            paintOne(item);
        return;
    }
    // Overlapping items cover each other in the order itemsIn() returns them.
    for (std::size_t position : picture.itemsIn(box))
        paintOne(picture.items()[position]);
}

// Finds the part of the bitmap in view, cuts it to the bitmap's bounds and maps that part back to
// the device, so only visible pixels are drawn. Without a calibration the bitmap has no place on
// the map.
void MapPainter::paintBackground(const BackgroundImage& background, const MapViewport& viewport)
{
    if (background.isNull() || !viewport.calibration())
        return;
    const QRectF bitmap = QRectF(viewport.mapToBitmap(visible_.topLeft()), viewport.mapToBitmap(visible_.bottomRight()))
                              .normalized()
                              .intersected(QRectF(QPointF(0, 0), background.size()));
    // The view lies wholly beside the bitmap; going on would also divide by zero below.
    if (bitmap.isEmpty())
        return;
    const QRectF target = toDevice_.mapRect(
        QRectF(viewport.bitmapToMap(bitmap.topLeft()), viewport.bitmapToMap(bitmap.bottomRight())).normalized());
    painter_.save();
    // The bitmap is drawn in whole pixels, which may reach a little beyond the view.
    painter_.setClipRect(toDevice_.mapRect(visible_), Qt::IntersectClip);
    // A PDF keeps a bitmap as JPEG, whose blocks smear colours across a few of
    // its pixels: unseen where they are as small as the device's, but a bitmap
    // enlarged on paper would show its colours off its pixels' edges. That one
    // is kept as it is; it is small then, being enlarged.
    if (std::min(target.width() / bitmap.width(), target.height() / bitmap.height()) >= LosslessEnlargement)
        painter_.setRenderHint(QPainter::LosslessImageRendering);
    background.draw(painter_, target, bitmap);
    painter_.restore();
}

// An item without a colour is not drawn at all.
void MapPainter::paintItem(const MapPicture& picture, const Item& item)
{
    const auto rgb = picture.colour(item);
    if (!rgb)
        return;
    switch (item.kind) {
    case Item::Kind::Line:
        painter_.setPen(pen(picture, item));
        painter_.drawLine(toDevice_.map(point(item.from)), toDevice_.map(point(item.to)));
        return;
    case Item::Kind::Circle: {
        painter_.setPen(pen(picture, item));
        painter_.setBrush(Qt::NoBrush);
        const double radius = item.radius * pixelsPerMetre_;
        painter_.drawEllipse(toDevice_.map(point(item.centre)), radius, radius);
        return;
    }
    case Item::Kind::Polygon: {
        QPainterPath path;
        // All rings share one path, so a ring inside another becomes a hole.
        path.setFillRule(Qt::OddEvenFill);
        for (const auto& ring : item.rings) {
            if (ring.corners.empty())
                continue;
            QPolygonF corners;
            corners.reserve(qsizetype(ring.corners.size()));
            for (const auto& corner : ring.corners)
                corners << toDevice_.map(point(corner));
            path.addPolygon(corners);
            path.closeSubpath();
        }
        painter_.setPen(pen(picture, item));
        painter_.setBrush(brush(picture, item));
        painter_.drawPath(path);
        return;
    }
    case Item::Kind::Text:
        paintText(item, colourOf(*rgb));
        return;
    }
}

void MapPainter::paintText(const Item& item, const QColor& colour)
{
    // The height in device pixels: 5 metres at 4 pixels per metre make 20. On a device 1000 pixels
    // high, texts above 8000 are left out.
    const double pixels = item.height * pixelsPerMetre_;
    // Too small to read, or so tall that no letter of it fits the page: nothing.
    if (item.text.isEmpty() || pixels < 1 || pixels > 8 * std::max(deviceHeight_, 100.0))
        return;
    painter_.save();
    painter_.translate(toDevice_.map(point(item.centre)));
    // Qt turns clockwise for positive angles, hence the sign.
    painter_.rotate(-item.angle);
    const double scale = pixels / fontHeight_;
    // Scaled last, so that the width factor stretches along the text's own direction, however it
    // is turned. A 20 pixel text with a font height of 115 is scaled by about 0.17.
    painter_.scale(scale * item.widthFactor, scale);
    painter_.setFont(font_);
    painter_.setPen(colour);
    // Left end of the text's middle line at the anchor.
    painter_.drawText(QPointF(0, middle_), item.text);
    painter_.restore();
}

} // namespace platform::mapcad::ui
