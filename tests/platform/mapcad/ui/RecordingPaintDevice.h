#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>
#include <memory>
#include <vector>

namespace testing_support {

// A paint device that keeps what is painted on it as geometry in device pixels:
// every path, polygon, line, rectangle and text with the pen, brush and
// transform it was painted with.
class RecordingPaintDevice : public QPaintDevice {
public:
    struct Stroke {
        enum class Kind { Path, Polygon, Line, Rect, Ellipse, Text, Image };
        Kind kind = Kind::Path;
        QPainterPath path; // in device pixels, the transform applied
        QString text;
        QPen pen;
        QBrush brush;
        QTransform transform;
        QFont font;
    };

    RecordingPaintDevice(QSize size, int dotsPerInch);
    ~RecordingPaintDevice() override;

    QPaintEngine* paintEngine() const override;
    std::vector<Stroke> strokes;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    QSize size_;
    int dotsPerInch_;
    std::unique_ptr<Engine> engine_;
};

} // namespace testing_support
