/*
 * Turns painting into a list of strokes that a test can inspect. The device hands its engine to
 * the painter, which reports state changes and shapes to it separately. The engine remembers the
 * last pen, brush, transform and font, maps each shape through the transform and appends it to the
 * device's strokes with that state. Strokes therefore stand in painting order, and nothing here
 * clears them between paintings.
 */
#include "RecordingPaintDevice.h"

namespace testing_support {

class RecordingPaintDevice::Engine : public QPaintEngine {
public:
    // Claiming all features makes QPainter pass shapes on in untransformed coordinates instead of
    // emulating what is lacking, which is why each draw call maps its path itself.
    explicit Engine(RecordingPaintDevice& device) : QPaintEngine(QPaintEngine::AllFeatures), device_(device) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override
    {
        // Only the parts flagged as dirty are copied; the others keep their earlier value.
        if (state.state() & DirtyPen)
            pen_ = state.pen();
        if (state.state() & DirtyBrush)
            brush_ = state.brush();
        if (state.state() & DirtyTransform)
            transform_ = state.transform();
        if (state.state() & DirtyFont)
            font_ = state.font();
    }
    void drawPath(const QPainterPath& path) override { add(Stroke::Kind::Path, transform_.map(path)); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
    {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        add(Stroke::Kind::Polygon, transform_.map(path));
    }
    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            QPainterPath path(lines[i].p1());
            path.lineTo(lines[i].p2());
            add(Stroke::Kind::Line, transform_.map(path));
        }
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            QPainterPath path;
            path.addRect(rects[i]);
            add(Stroke::Kind::Rect, transform_.map(path));
        }
    }
    void drawEllipse(const QRectF& rect) override
    {
        QPainterPath path;
        path.addEllipse(rect);
        add(Stroke::Kind::Ellipse, transform_.map(path));
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        // The path holds just the text's position, not the outlines of its letters.
        QPainterPath path(p);
        add(Stroke::Kind::Text, transform_.map(path));
        // add() has just appended this text's stroke, so back() is the one to complete.
        device_.strokes.back().text = item.text();
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override
    {
        QPainterPath path;
        path.addRect(r);
        add(Stroke::Kind::Image, transform_.map(path));
    }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
        QPainterPath path;
        path.addRect(r);
        add(Stroke::Kind::Image, transform_.map(path));
    }

private:
    void add(Stroke::Kind kind, const QPainterPath& path)
    {
        device_.strokes.push_back({kind, path, {}, pen_, brush_, transform_, font_});
    }

    RecordingPaintDevice& device_;
    QPen pen_;
    QBrush brush_;
    QTransform transform_;
    QFont font_;
};

RecordingPaintDevice::RecordingPaintDevice(QSize size, int dotsPerInch)
    : size_(size), dotsPerInch_(dotsPerInch), engine_(std::make_unique<Engine>(*this))
{
}

// Defined here because unique_ptr needs the complete Engine to delete it, and the header only
// declares that class.
RecordingPaintDevice::~RecordingPaintDevice() = default;

QPaintEngine* RecordingPaintDevice::paintEngine() const
{
    return engine_.get();
}

int RecordingPaintDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return size_.width();
    case PdmHeight:
        return size_.height();
    case PdmWidthMM:
        // Cut down to whole millimetres: 300 pixels at 100 dots per inch are 76.2 mm and give 76.
        // The resolution must not be zero.
        return int(size_.width() * 25.4 / dotsPerInch_);
    case PdmHeightMM:
        return int(size_.height() * 25.4 / dotsPerInch_);
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return dotsPerInch_;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    default:
        return 0;
    }
}

} // namespace testing_support
