/*
 * Converts between bitmap pixels, map metres and canvas pixels. The calibration serves only the
 * bitmap conversions and the map's extent; the view rests on size, centre and scale, which the
 * zooming and panning methods change. Scales computed here pass through bounded(), so the
 * divisions by the scale stay finite for ordinary points.
 */
#include "platform/mapcad/MapViewport.h"

#include <algorithm>
#include <cmath>

namespace platform::mapcad {

namespace {

// Beyond these a transform loses its precision or overflows a pixel coordinate.
constexpr double MinScale = 1e-9;
constexpr double MaxScale = 1e6;

double bounded(double scale)
{
    // Tested first because clamp would hand a NaN straight through.
    if (!std::isfinite(scale))
        return 1.0;
    return std::clamp(scale, MinScale, MaxScale);
}

} // namespace

bool MapViewport::calibrate(double pixelWidth, double pixelHeight, double width, double height)
{
    // All four must be finite and above 0, since both bitmap conversions divide by them.
    const bool sound = std::isfinite(pixelWidth) && std::isfinite(pixelHeight) && std::isfinite(width) &&
                       std::isfinite(height) && pixelWidth > 0 && pixelHeight > 0 && width > 0 && height > 0;
    if (!sound)
        return false;
    calibration_ = Calibration{pixelWidth, pixelHeight, width, height};
    return true;
}

QPointF MapViewport::bitmapToMap(QPointF pixel) const
{
    if (!calibration_)
        return pixel;
    const Calibration& c = *calibration_;
    // The y axis flips here: with 1000 x 500 pixels for 200 x 100 m, pixel (250, 100) becomes (50,
    // 80).
    return {pixel.x() * c.width / c.pixelWidth, (c.pixelHeight - pixel.y()) * c.height / c.pixelHeight};
}

QPointF MapViewport::mapToBitmap(QPointF point) const
{
    if (!calibration_)
        return point;
    const Calibration& c = *calibration_;
    return {point.x() * c.pixelWidth / c.width, c.pixelHeight - point.y() * c.pixelHeight / c.height};
}

QRectF MapViewport::mapExtent(const QRectF& fallback) const
{
    if (calibration_)
        return {0, 0, calibration_->width, calibration_->height};
    return fallback;
}

void MapViewport::setSize(QSize size)
{
    // At least one pixel each way, so that setViewWindow() never derives a zero scale from an
    // empty canvas.
    size_ = QSize(std::max(1, size.width()), std::max(1, size.height()));
}

QPointF MapViewport::screenToMap(QPointF screen) const
{
    // Offsets are taken from the canvas centre: at 640 x 480, centre (50, 100) and scale 2, screen
    // (0, 0) is map (-110, 220).
    return {centre_.x() + (screen.x() - size_.width() / 2.0) / scale_,
            centre_.y() - (screen.y() - size_.height() / 2.0) / scale_};
}

QPointF MapViewport::mapToScreen(QPointF point) const
{
    return {size_.width() / 2.0 + (point.x() - centre_.x()) * scale_,
            size_.height() / 2.0 - (point.y() - centre_.y()) * scale_};
}

QRectF MapViewport::viewExtents() const
{
    const double w = size_.width() / scale_;
    const double h = size_.height() / scale_;
    return {centre_.x() - w / 2, centre_.y() - h / 2, w, h};
}

void MapViewport::setViewWindow(const QRectF& window)
{
    const QRectF r = window.normalized();
    if (!std::isfinite(r.width()) || !std::isfinite(r.height()))
        return;
    centre_ = r.center();
    // A single point only recentres the view; the scale stays.
    if (r.width() <= 0 && r.height() <= 0)
        return;
    // A flat side offers MaxScale, leaving the other side to decide. A 100 x 100 m window on 640 x
    // 480 gives 6.4 and 4.8, and the smaller fits both.
    const double sx = r.width() > 0 ? size_.width() / r.width() : MaxScale;
    const double sy = r.height() > 0 ? size_.height() / r.height() : MaxScale;
    scale_ = bounded(std::min(sx, sy));
}

void MapViewport::centreOn(QPointF point)
{
    if (std::isfinite(point.x()) && std::isfinite(point.y()))
        centre_ = point;
}

void MapViewport::zoomAbout(QPointF screen, double factor)
{
    if (!std::isfinite(factor) || factor <= 0)
        return;
    const QPointF fixed = screenToMap(screen);
    // The scale may be clamped, so the shift below is worked out from the scale reached, not from
    // the factor.
    scale_ = bounded(scale_ * factor);
    // Put the fixed map point back under the same screen point.
    const QPointF now = mapToScreen(fixed);
    centre_ += QPointF((now.x() - screen.x()) / scale_, -(now.y() - screen.y()) / scale_);
}

void MapViewport::setZoom(double percent, const QRectF& whole)
{
    if (!std::isfinite(percent) || percent <= 0)
        return;
    const QPointF centre = centre_;
    // Called only for the scale that fits the whole extent; the centre it moves is put back below.
    // An extent without size leaves the scale alone, so the percentage then applies to the current
    // one.
    setViewWindow(whole);
    scale_ = bounded(scale_ * percent / 100.0);
    centre_ = centre;
}

void MapViewport::panBy(QPointF screenDelta)
{
    // The centre moves against the drag: 10 pixels right at scale 2 takes it 5 m west.
    centre_ += QPointF(-screenDelta.x() / scale_, screenDelta.y() / scale_);
}

} // namespace platform::mapcad
