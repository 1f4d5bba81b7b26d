#pragma once

#include "platform/mapcad/MapControl.h"
#include "platform/mapcad/MapSlots.h"
#include "platform/mapcad/MapViewport.h"
#include "platform/mapcad/ui/BackgroundImage.h"
#include "platform/mapcad/ui/BackgroundLoader.h"
#include "platform/mapcad/ui/MapPrint.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QEventLoop;

namespace platform::mapcad::ui {

class MapOverview;

// The map canvas: the map and its working databases drawn over the calibrated
// background, panned with the middle button, zoomed with the wheel about the
// pointer, the whole map on Home. Tools point and pick through MapControl; the
// window hears every press and move through the two signals.
class MapCanvas : public QWidget, public MapControl {
    Q_OBJECT

public:
    explicit MapCanvas(QWidget* parent = nullptr);
    ~MapCanvas() override;

    // MapControl
    void openSlot(int slot, MapDatabase& database) override;
    void closeSlot(int slot) override;
    void regenerate(int slot) override;
    void redraw() override;
    void clearSlot(int slot) override;
    void showLayer(const QString& name) override;
    void hideLayer(const QString& name) override;
    void setEntityColour(const QString& id, int colour) override;
    std::optional<PointInput> getPoint(const QString& prompt) override;
    std::optional<PointInput> getPointRubberBand(const QString& prompt, double baseX, double baseY,
                                                 RubberBand kind) override;
    void sendKey(int keyCode) override;
    void setCursorKind(int kind) override;
    void setBusy(bool busy) override;
    void pause(int milliseconds) override;
    void setPickTolerance(int pixels) override;
    double pickToleranceMetres() const override;
    std::optional<MapPicture::Hit> hitTest(int slot, double x, double y, qint64 startHandle) const override;
    std::optional<BitmapSize> openBitmap(const QString& path) override;
    bool setBackground(const QString& path) override;
    void setBackgroundSize(int width, int height) override;
    bool calibrate(double pixelWidth, double pixelHeight, double width, double height) override;
    void setZoom(double percent) override;
    QRectF viewExtents() const override;
    void setViewWindow(double xMin, double yMin, double xMax, double yMax) override;
    void centreOn(double x, double y) override;
    void showOverview() override;
    bool print(const PrintJob& job) override;
    // The default printer, or the file set by setPrintFile.
    bool printerAvailable() const override;
    bool printToPdf(const PrintJob& job, const QString& pdfFile) override;
    // Options, start and stop of the former control: nothing of their own here.
    void setDisplayOption(int) {}
    void start() {}
    void stop() {}

    // Shows the whole map.
    void showWholeMap();
    // The map's whole extent: calibrated, else what the pictures hold.
    QRectF wholeExtent() const;
    const MapViewport& viewport() const { return viewport_; }
    const MapSlots& mapSlots() const { return slots_; }
    // The background as far as it is read: a large one is read while the map
    // shows, and drawn from the first paint after it is read.
    const BackgroundImage& background() const { return background_; }
    bool isBackgroundLoading() const { return loader_.isLoading(); }
    void waitForBackground() { loader_.wait(); }
    bool isWaitingForPoint() const { return waiting_ != nullptr; }
    // The prompt of the waiting input; empty when none waits.
    const QString& prompt() const { return prompt_; }
    // Paints the map as it is on screen into the painter (the overview, tests).
    void paintMap(QPainter& painter, const QRect& area, const MapViewport& view) const;
    // While a file is given, print() writes the printout there as PDF in place of
    // the default printer: a printer that makes files. Empty: the default printer.
    void setPrintFile(const QString& pdfFile) { printFile_ = pdfFile; }

signals:
    // 1 left, 2 right, 4 middle; map coordinates in metres.
    void mouseButton(int button, double x, double y);
    void mouseMoved(double x, double y);
    void promptChanged(const QString& prompt);
    // The view or what it shows has changed.
    void viewMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Waiting;

    std::optional<PointInput> waitForPoint(const QString& prompt, std::optional<QPointF> base, RubberBand kind);
    void finishInput(int keyCode, QPointF point, bool rightButton = false);
    void backgroundLoaded(BackgroundImage image);
    // What print() and printToPdf() draw, the background once it is read.
    PrintSource printSource() const;
    void afterViewChange();

    MapSlots slots_;
    MapViewport viewport_;
    BackgroundImage background_;
    BackgroundLoader loader_{[this](BackgroundImage image) { backgroundLoaded(std::move(image)); }};
    bool backgroundShown_ = false;
    int pickPixels_ = 6;
    int cursorKind_ = 1;
    int busy_ = 0;
    Waiting* waiting_ = nullptr;
    QString prompt_;
    QString printFile_;
    QPointF pointer_;
    std::optional<QPointF> dragFrom_;
    bool homeShown_ = false;
    // The view shows the whole map and follows the canvas's size: set by
    // showWholeMap(), cleared by any other move of the view.
    bool fitsWhole_ = false;
    QPointer<QWidget> overview_;
};

} // namespace platform::mapcad::ui
