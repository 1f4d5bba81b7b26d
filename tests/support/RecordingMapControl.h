#pragma once

#include "platform/mapcad/MapControl.h"
#include "platform/mapcad/MapSlots.h"
#include "platform/mapcad/MapViewport.h"

#include <QQueue>
#include <QStringList>

namespace testing_support {

// A map canvas without a screen: the real slots and view, points answered from
// a script (a point input beyond the script is cancelled at (0, 0)), and a log
// of every call that shows something.
class RecordingMapControl : public platform::mapcad::MapControl {
public:
    using PointInput = platform::mapcad::PointInput;

    // The next point input answers the point with key 13; the right button 27
    // at the point; Esc 27 without one.
    void point(double x, double y) { script_.enqueue({13, x, y}); }
    void cancel(double x = 0, double y = 0) { script_.enqueue({27, x, y, true}); }
    void escape() { script_.enqueue({27, 0, 0, false}); }

    void openSlot(int slot, platform::mapcad::MapDatabase& database) override;
    void closeSlot(int slot) override;
    void regenerate(int slot) override;
    void redraw() override;
    void clearSlot(int slot) override;
    void showLayer(const QString& name) override;
    void hideLayer(const QString& name) override;
    void setEntityColour(const QString& id, int colour) override;
    std::optional<PointInput> getPoint(const QString& prompt) override;
    std::optional<PointInput> getPointRubberBand(const QString& prompt, double baseX, double baseY,
                                                 platform::mapcad::RubberBand kind) override;
    void sendKey(int keyCode) override;
    void setCursorKind(int kind) override;
    void setBusy(bool busy) override;
    void pause(int milliseconds) override;
    void setPickTolerance(int pixels) override;
    double pickToleranceMetres() const override;
    std::optional<platform::mapcad::MapPicture::Hit> hitTest(int slot, double x, double y,
                                                             qint64 startHandle) const override;
    std::optional<platform::mapcad::BitmapSize> openBitmap(const QString& path) override;
    bool setBackground(const QString& path) override;
    void setBackgroundSize(int width, int height) override;
    bool calibrate(double pixelWidth, double pixelHeight, double width, double height) override;
    void setZoom(double percent) override;
    QRectF viewExtents() const override;
    void setViewWindow(double xMin, double yMin, double xMax, double yMax) override;
    void centreOn(double x, double y) override;
    void showOverview() override;
    bool print(const platform::mapcad::PrintJob& job) override;
    bool printerAvailable() const override { return hasPrinter; }
    bool printToPdf(const platform::mapcad::PrintJob& job, const QString& pdfFile) override;

    // The picture of a slot as the canvas would paint it now.
    const platform::mapcad::MapPicture* picture(int slot);

    platform::mapcad::MapSlots mapSlots;
    platform::mapcad::MapViewport viewport;
    // Whether the machine has a printer, and what print() answers: false plays a
    // printer that cannot be used.
    bool hasPrinter = true;
    bool printWorks = true;
    // What printToPdf() answers: false plays a file that cannot be written.
    bool pdfWritable = true;
    QStringList calls;
    QStringList prompts;
    // Rubber lines asked for: their base points.
    QList<QPointF> rubberBases;
    QString background;
    int cursor = 1;
    int busy = 0;
    int pickPixels = 6;

private:
    PointInput next();

    QQueue<PointInput> script_;
};

} // namespace testing_support
