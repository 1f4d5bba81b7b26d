/*
 * Draws the map slots over a calibrated background and turns mouse, wheel and keys into view
 * changes, signals and answers to point requests. A point request holds its caller in a nested
 * event loop; finishInput() stores the answer and stops that loop. View changes go to viewport_
 * and end in afterViewChange(), which schedules a paint and tells listeners such as the overview.
 * The background comes separately: setBackground() starts the read and backgroundLoaded() takes
 * the pixels. Since events run during the nested loop, the canvas may be destroyed there, which
 * waitForPoint() allows for.
 */
#include "platform/mapcad/ui/MapCanvas.h"

#include "platform/mapcad/MapDatabase.h"
#include "platform/mapcad/ui/MapCursors.h"
#include "platform/mapcad/ui/MapOverview.h"
#include "platform/mapcad/ui/MapPainter.h"
#include "platform/mapcad/ui/MapPrint.h"
#include "platform/session/EndSignals.h"
#include "platform/ui/Printers.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace platform::mapcad::ui {

namespace {

constexpr int DefaultPickPixels = 6;
// Zoom factor for one wheel notch; several notches multiply.
constexpr double WheelStep = 1.25;

} // namespace

// The one point input that may wait: its loop, its rubber line and its answer.
struct MapCanvas::Waiting {
    QEventLoop loop;
    // In map coordinates; without it no rubber line is drawn.
    std::optional<QPointF> base;
    RubberBand kind = RubberBand::Line;
    PointInput answer;
    // Cleared when the canvas goes while the input waits.
    std::shared_ptr<bool> alive;
};

MapCanvas::MapCanvas(QWidget* parent) : QWidget(parent)
{
    MapPainter::addFontSubstitutes();
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not erase the widget before a paint, so paintMap() has to fill the whole area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(mapCursor(1));
    slots_.onChanged([this] { update(); });
    viewport_.setSize(size());
}

// The waiting input's loop runs further down the call stack and returns only after this object is
// gone. Clearing the shared flag tells waitForPoint() to leave without touching a member.
MapCanvas::~MapCanvas()
{
    if (waiting_) {
        *waiting_->alive = false;
        waiting_->answer = PointInput{27, 0, 0};
        waiting_->loop.quit();
    }
    // The overview has no parent to delete it and holds a reference to this canvas, so it must go
    // first. The pointer is null when none was opened.
    delete overview_.data();
}

void MapCanvas::openSlot(int slot, MapDatabase& database)
{
    slots_.open(slot, database);
}

void MapCanvas::closeSlot(int slot)
{
    slots_.close(slot);
}

// The first regeneration of slot 1 also fits the view, unless the whole map was shown before or a
// calibration has set the extent. Later ones leave the user's view alone.
void MapCanvas::regenerate(int slot)
{
    slots_.regenerate(slot);
    if (!homeShown_ && slot == 1 && !viewport_.calibration())
        showWholeMap();
}

void MapCanvas::redraw()
{
    slots_.redraw();
    // Paints before returning, where update() would only schedule it.
    repaint();
    emit viewMoved();
}

void MapCanvas::clearSlot(int slot)
{
    slots_.clear(slot);
}

void MapCanvas::showLayer(const QString& name)
{
    slots_.showLayer(name);
}

void MapCanvas::hideLayer(const QString& name)
{
    slots_.hideLayer(name);
}

void MapCanvas::setEntityColour(const QString& id, int colour)
{
    slots_.setEntityColour(id, colour);
}

std::optional<PointInput> MapCanvas::getPoint(const QString& prompt)
{
    return waitForPoint(prompt, std::nullopt, RubberBand::Line);
}

std::optional<PointInput> MapCanvas::getPointRubberBand(const QString& prompt, double baseX, double baseY,
                                                        RubberBand kind)
{
    return waitForPoint(prompt, QPointF(baseX, baseY), kind);
}

// Blocks the caller while events go on being handled, and returns the answer finishInput() left.
// An empty result means refused; a cancelled input is an answer with key 27.
std::optional<PointInput> MapCanvas::waitForPoint(const QString& prompt, std::optional<QPointF> base, RubberBand kind)
{
    // One input at a time: a second one asked for meanwhile (through a menu) is refused.
    if (waiting_)
        return std::nullopt;
    // No one will point while the program ends: the input ends as Esc ends it.
    if (session::EndSignals::ending())
        return PointInput{27, 0, 0};
    Waiting waiting;
    waiting.base = base;
    waiting.kind = kind;
    waiting.alive = std::make_shared<bool>(true);
    // A copy on the stack, since the flag must be readable after the loop even when the canvas and
    // its waiting_ are gone.
    const std::shared_ptr<bool> alive = waiting.alive;
    // Set before the prompt is announced, so that a listener asking for a point in turn is
    // refused.
    waiting_ = &waiting;
    prompt_ = prompt;
    emit promptChanged(prompt_);
    update();
    session::EndSignals::whenEnding(&waiting.loop, [this] { sendKey(27); });
    waiting.loop.exec();
    if (!*alive)
        return PointInput{27, 0, 0};
    // Cleared before the empty prompt is announced: listeners then see no input waiting. The
    // answer is still held in the local variable.
    waiting_ = nullptr;
    prompt_.clear();
    emit promptChanged(prompt_);
    update();
    return waiting.answer;
}

// Does nothing when no input waits, so event handlers call it unconditionally. The loop returns
// only once the present event handler has finished.
void MapCanvas::finishInput(int keyCode, QPointF point, bool rightButton)
{
    if (!waiting_)
        return;
    waiting_->answer = PointInput{keyCode, point.x(), point.y(), rightButton};
    waiting_->loop.quit();
}

// Only 27 has an effect; it cancels at the pointer's last known place.
void MapCanvas::sendKey(int keyCode)
{
    if (keyCode == 27)
        finishInput(27, viewport_.screenToMap(pointer_));
}

void MapCanvas::setCursorKind(int kind)
{
    cursorKind_ = kind;
    setCursor(mapCursor(kind));
}

// Calls nest: the wait cursor is set by the first true and taken away by the matching last false.
// After true, true, false it still shows. A false too many is ignored, so the application's cursor
// stack stays balanced.
void MapCanvas::setBusy(bool busy)
{
    if (busy) {
        if (busy_++ == 0)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (busy_ > 0 && --busy_ == 0) {
        QApplication::restoreOverrideCursor();
    }
}

void MapCanvas::pause(int milliseconds)
{
    QEventLoop loop;
    // Events are handled during the pause, so its length is bounded: -1 becomes 0 and 60000
    // becomes 5000.
    QTimer::singleShot(std::clamp(milliseconds, 0, 5000), &loop, &QEventLoop::quit);
    loop.exec();
}

// Zero or a negative number brings back the default.
void MapCanvas::setPickTolerance(int pixels)
{
    pickPixels_ = pixels > 0 ? pixels : DefaultPickPixels;
}

// Follows the zoom: 6 pixels at 0.5 metres per pixel reach 3 metres.
double MapCanvas::pickToleranceMetres() const
{
    return pickPixels_ * viewport_.metresPerPixel();
}

std::optional<MapPicture::Hit> MapCanvas::hitTest(int slot, double x, double y, qint64 startHandle) const
{
    return slots_.hit(slot, x, y, pickToleranceMetres(), startHandle);
}

std::optional<BitmapSize> MapCanvas::openBitmap(const QString& path)
{
    // Looked at anew each time: the file may have changed since. Its header and
    // length tell the size and that the pixels are there, without decoding them.
    const auto size = BackgroundImage::probe(path);
    if (!size)
        return std::nullopt;
    return BitmapSize{size->width(), size->height()};
}

// The result tells only that the probe succeeded; the pixels may still be on their way, and
// background_ stays null until they come.
bool MapCanvas::setBackground(const QString& path)
{
    // Emptied before load(), which may hand a small bitmap over at once; emptying it afterwards
    // would lose that bitmap.
    background_ = BackgroundImage();
    const auto size = BackgroundImage::probe(path);
    backgroundShown_ = size.has_value();
    if (size)
        loader_.load(path, *size);
    else
        loader_.cancel();
    update();
    return backgroundShown_;
}

// Announces a view change although the view stays, so that the overview paints the new background
// too.
void MapCanvas::backgroundLoaded(BackgroundImage image)
{
    background_ = std::move(image);
    afterViewChange();
}

void MapCanvas::setBackgroundSize(int, int)
{
    // A hidden background: the calibration keeps the coordinates, nothing is drawn.
    loader_.cancel();
    background_ = BackgroundImage();
    backgroundShown_ = false;
    update();
}

// The view is fitted anew only when the viewport accepts the values.
bool MapCanvas::calibrate(double pixelWidth, double pixelHeight, double width, double height)
{
    if (!viewport_.calibrate(pixelWidth, pixelHeight, width, height))
        return false;
    showWholeMap();
    return true;
}

QRectF MapCanvas::wholeExtent() const
{
    // Stands in while the slots hold nothing that has an extent.
    QRectF pictures(0, 0, 100, 200);
    if (const auto box = slots_.extent())
        pictures = QRectF(QPointF(box->min_corner().x(), box->min_corner().y()),
                          QPointF(box->max_corner().x(), box->max_corner().y()));
    return viewport_.mapExtent(pictures);
}

// Sets the view through viewport_ directly, because the canvas's own setViewWindow() would clear
// fitsWhole_ and end the refitting on resize.
void MapCanvas::showWholeMap()
{
    homeShown_ = true;
    fitsWhole_ = true;
    viewport_.setViewWindow(wholeExtent());
    afterViewChange();
}

void MapCanvas::setZoom(double percent)
{
    fitsWhole_ = false;
    viewport_.setZoom(percent, wholeExtent());
    afterViewChange();
}

QRectF MapCanvas::viewExtents() const
{
    return viewport_.viewExtents();
}

void MapCanvas::setViewWindow(double xMin, double yMin, double xMax, double yMax)
{
    fitsWhole_ = false;
    viewport_.setViewWindow(QRectF(QPointF(xMin, yMin), QPointF(xMax, yMax)));
    afterViewChange();
}

void MapCanvas::centreOn(double x, double y)
{
    fitsWhole_ = false;
    viewport_.centreOn({x, y});
    afterViewChange();
}

// The overview is made once and shown again later; should it have been deleted meanwhile, the
// guarded pointer is null and a new one is made.
void MapCanvas::showOverview()
{
    if (!overview_) {
        overview_ = new MapOverview(*this);
        connect(this, &MapCanvas::viewMoved, overview_.data(), qOverload<>(&QWidget::update));
    }
    overview_->show();
    overview_->raise();
}

// A print file takes precedence over the printer. The wait delivers a pending bitmap into
// background_ before the print source is drawn.
bool MapCanvas::print(const PrintJob& job)
{
    if (!printFile_.isEmpty())
        return printToPdf(job, printFile_);
    if (job.background)
        loader_.wait();
    return printMap(printSource(), job, viewport_.viewExtents().center());
}

bool MapCanvas::printerAvailable() const
{
    return !printFile_.isEmpty() || platform::ui::printerAvailable();
}

bool MapCanvas::printToPdf(const PrintJob& job, const QString& pdfFile)
{
    if (job.background)
        loader_.wait();
    return printMapToPdf(printSource(), job, viewport_.viewExtents().center(), pdfFile);
}

PrintSource MapCanvas::printSource() const
{
    // The background as the canvas shows it: none while it is hidden.
    return {slots_, viewport_, backgroundShown_ ? &background_ : nullptr};
}

void MapCanvas::afterViewChange()
{
    update();
    emit viewMoved();
}

// Draws with the view passed in, not viewport_, so that the overview can use it with its own.
// Higher slots are painted over lower ones.
void MapCanvas::paintMap(QPainter& painter, const QRect& area, const MapViewport& view) const
{
    painter.fillRect(area, Qt::white);
    const QRectF visible = view.viewExtents();
    QTransform toScreen;
    // The steps act on a point in reverse order: centre to origin, scale with y turned over,
    // origin to the middle of the widget. With 800 by 600 pixels, 2 pixels per metre and centre
    // (100, 50), the point (110, 60) lands at (420, 280).
    toScreen.translate(view.size().width() / 2.0, view.size().height() / 2.0);
    toScreen.scale(view.pixelsPerMetre(), -view.pixelsPerMetre());
    toScreen.translate(-visible.center().x(), -visible.center().y());
    MapPainter mapPainter(painter, toScreen, visible);
    if (backgroundShown_)
        mapPainter.paintBackground(background_, view);
    for (int slot = 1; slot <= MapSlots::Count; ++slot)
        if (const MapPicture* picture = slots_.picture(slot))
            mapPainter.paint(*picture, slots_.hiddenLayers());
}

void MapCanvas::paintEvent(QPaintEvent*)
{
    // Done here because paintMap() is const and draws the pictures as they stand.
    slots_.refresh();
    QPainter painter(this);
    paintMap(painter, rect(), viewport_);
    if (waiting_ && waiting_->base) {
        QPen rubber(Qt::black, 1, Qt::DashLine);
        rubber.setCosmetic(true);
        painter.setPen(rubber);
        painter.setBrush(Qt::NoBrush);
        // Converted at each paint, so the base stays on its map point when the view is panned or
        // zoomed during the input.
        const QPointF base = viewport_.mapToScreen(*waiting_->base);
        if (waiting_->kind == RubberBand::Rectangle)
            painter.drawRect(QRectF(base, pointer_).normalized());
        else
            painter.drawLine(base, pointer_);
    }
}

void MapCanvas::resizeEvent(QResizeEvent*)
{
    // A map fitted while the canvas was still small (before its window was shown
    // at its size) is fitted again, until the user moves the view himself.
    if (fitsWhole_) {
        viewport_.setSize(size());
        viewport_.setViewWindow(wholeExtent());
    } else {
        // Read before the new size is set, as the extents depend on the size.
        const QPointF centre = viewport_.viewExtents().center();
        viewport_.setSize(size());
        viewport_.centreOn(centre);
    }
    afterViewChange();
}

// The signal goes out before the input ends. The middle button only starts a drag and leaves a
// waiting input open.
void MapCanvas::mousePressEvent(QMouseEvent* event)
{
    pointer_ = event->position();
    const QPointF at = viewport_.screenToMap(pointer_);
    switch (event->button()) {
    case Qt::MiddleButton:
        dragFrom_ = pointer_;
        emit mouseButton(4, at.x(), at.y());
        return;
    case Qt::LeftButton:
        emit mouseButton(1, at.x(), at.y());
        finishInput(13, at);
        return;
    case Qt::RightButton:
        emit mouseButton(2, at.x(), at.y());
        finishInput(27, at, true);
        return;
    default:
        return;
    }
}

void MapCanvas::mouseMoveEvent(QMouseEvent* event)
{
    pointer_ = event->position();
    if (dragFrom_) {
        fitsWhole_ = false;
        viewport_.panBy(pointer_ - *dragFrom_);
        // Each move pans by the step since the last one: from 100 to 110 to 115 gives 10, then 5.
        dragFrom_ = pointer_;
        afterViewChange();
    } else if (waiting_ && waiting_->base) {
        update();
    }
    // Taken after panning, so the coordinates fit the view now shown.
    const QPointF at = viewport_.screenToMap(pointer_);
    emit mouseMoved(at.x(), at.y());
}

void MapCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton)
        dragFrom_.reset();
}

void MapCanvas::wheelEvent(QWheelEvent* event)
{
    // Qt counts 120 per notch. Two notches zoom by 1.5625, one notch back by 0.8, and fine wheels
    // give fractions.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0)
        return;
    fitsWhole_ = false;
    viewport_.zoomAbout(event->position(), std::pow(WheelStep, notches));
    afterViewChange();
    event->accept();
}

void MapCanvas::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        finishInput(27, viewport_.screenToMap(pointer_));
        return;
    case Qt::Key_Home:
        showWholeMap();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void MapCanvas::hideEvent(QHideEvent* event)
{
    // A window closed while an input waits ends the input as cancelled.
    finishInput(27, viewport_.screenToMap(pointer_));
    QWidget::hideEvent(event);
}

} // namespace platform::mapcad::ui
