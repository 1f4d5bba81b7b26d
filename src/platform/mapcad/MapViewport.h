#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <optional>

// Where the map lies on the screen: the bitmap's calibration (pixels to metres)
// and the view (metres to the canvas's pixels), north up. Map points are
// QPointF(east, north) in metres; screen points are pixels from the top left.
namespace platform::mapcad {

struct Calibration {
    double pixelWidth = 0;
    double pixelHeight = 0;
    double width = 0;  // m
    double height = 0; // m
};

class MapViewport {
public:
    // Binds the bitmap's pixel (0, height) to (0, 0) and (width, 0) to (width m,
    // height m). False, changing nothing, for an extent that is not above 0.
    bool calibrate(double pixelWidth, double pixelHeight, double width, double height);
    const std::optional<Calibration>& calibration() const { return calibration_; }
    // A bitmap pixel (x right, y down from the top) as a map point, and back.
    QPointF bitmapToMap(QPointF pixel) const;
    QPointF mapToBitmap(QPointF point) const;
    // The map's own extent: the calibrated one, else the given fallback.
    QRectF mapExtent(const QRectF& fallback) const;

    void setSize(QSize size);
    QSize size() const { return size_; }

    QPointF screenToMap(QPointF screen) const;
    QPointF mapToScreen(QPointF point) const;
    double pixelsPerMetre() const { return scale_; }
    double metresPerPixel() const { return 1.0 / scale_; }

    // The map rectangle the view shows (x, y the south-west corner).
    QRectF viewExtents() const;
    // Shows at least the rectangle, centred.
    void setViewWindow(const QRectF& window);
    void centreOn(QPointF point);
    // Zooms by the factor keeping the screen point over the same map point.
    void zoomAbout(QPointF screen, double factor);
    // The view as a share of the whole extent: 100 shows it all, 200 half as wide.
    void setZoom(double percent, const QRectF& whole);
    // Moves the view by a screen distance (a drag of the map).
    void panBy(QPointF screenDelta);

private:
    std::optional<Calibration> calibration_;
    QSize size_{640, 480};
    QPointF centre_{50, 100};
    double scale_ = 2.0; // pixels per metre
};

} // namespace platform::mapcad
