/*
 * Drives the map canvas and the parts it works with (painter, background reader, print and
 * cursors) through real Qt events and small files written to a test folder, then checks the
 * outcome in pixels, recorded strokes or rendered PDF pages. Most canvas tests share a fixture
 * that loads one small map and sets a view of one metre a pixel, so expected positions can be
 * worked out by hand as (x, 400 - y). Blocking point inputs are answered by an action queued
 * before the call, which runs inside the input's own event loop. Large backgrounds are read on
 * another thread, and tests that depend on them wait for the reader and then let the event loop
 * deliver its result.
 */
#include "platform/mapcad/ui/MapCanvas.h"
#include "RecordingPaintDevice.h"
#include "platform/mapcad/MapDatabase.h"
#include "platform/mapcad/MapFormat.h"
#include "platform/mapcad/ui/BackgroundImage.h"
#include "platform/mapcad/ui/BackgroundLoader.h"
#include "platform/mapcad/ui/MapCursors.h"
#include "platform/mapcad/ui/MapPainter.h"
#include "platform/mapcad/ui/MapPrint.h"
#include "support/FileSizeLimit.h"
#include "support/PdfPage.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinterInfo>
#include <QSemaphore>
#include <QThreadPool>
#include <QTimer>
#include <QWheelEvent>
#include <QtEndian>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

namespace {

using namespace platform::mapcad;
using platform::mapcad::ui::MapCanvas;
using testing_support::RecordingPaintDevice;
using testing_support::TestFolder;

// Waits until the background reader has ended every read it was given, and the
// event loop has passed on what they told: a read handed over late would be in.
void waitForReaders()
{
    // The reader pools are found as children of the application object, so the helper needs no
    // access to the loader that owns the read. A failed ASSERT here leaves this helper only, and
    // the calling test goes on.
    for (QThreadPool* readers : qApp->findChildren<QThreadPool*>())
        ASSERT_TRUE(readers->waitForDone(60000));
    // Results queued by a reader are delivered here. Without this step a finished read would still
    // be unknown to the canvas or loader when the test looks at it.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// A map with a layer LOHKOT (colour 5) and VIIVAT (colour 1), a 100 m square
// parcel at (100, 100) and a line along north 200 from east 0 to 400.
QString writeMap(const TestFolder& folder)
{
    // The map object goes out of scope on return, and only the path is handed back. Tests open the
    // file again through that path.
    const QString path = folder.path("kartta");
    MapDatabase map = MapDatabase::create(path, MapTextWidth);
    map.addLayer("0", 7, 1);
    map.addLayer("LOHKOT", 5, 5);
    map.addLayer("VIIVAT", 1, 5);
    map.createTextStyle("STANDARD", "Arial", 400, 0, 1.0);
    // New items go to the current layer, so the parcel takes colour 5 from LOHKOT and the line
    // below takes colour 1 from VIIVAT.
    map.setCurrentLayer("LOHKOT");
    map.beginPolygon("F0000001", 7, {});
    // The four corners go anticlockwise with north up, and the first is not repeated: closePolygon
    // ends the outline.
    for (auto [x, y] : {std::pair{100.0, 100.0}, {200.0, 100.0}, {200.0, 200.0}, {100.0, 200.0}})
        map.addVertex(x, y);
    map.closePolygon("F0000001");
    map.setCurrentLayer("VIIVAT");
    // The line runs from (0, 300) to (400, 300), which is screen row 400 - 300 = 100 in the view
    // the fixture sets.
    map.addLine("F0000002", 0, 300, 400, 300);
    return path;
}

// Gives each test its own folder, map file and shown canvas. The order of the fields matters:
// writeMap needs the folder to exist, and since members are destroyed in reverse, the canvas goes
// before the folder holding its files.
class Canvas : public ::testing::Test {
protected:
    TestFolder folder;
    QString mapPath = writeMap(folder);
    MapCanvas canvas;

    // Shows the canvas at 400 x 400, so that 400 m across gives exactly one pixel a metre. An
    // ASSERT that fails here keeps the test body from running.
    void SetUp() override
    {
        canvas.resize(400, 400);
        canvas.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
        // The slot is open only while the picture is built. After closeSlot the canvas goes on
        // showing and picking from that picture, so the database may go out of scope at the end of
        // SetUp.
        MapDatabase map = MapDatabase::open(mapPath);
        canvas.openSlot(1, map);
        canvas.regenerate(1);
        canvas.closeSlot(1);
        // One metre a pixel: map (x, y) is screen (x, 400 - y).
        canvas.setViewWindow(0, 0, 400, 400);
    }

    // Runs the action once the input below it waits.
    static void whenWaiting(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }
};

TEST_F(Canvas, TheWheelZoomsAboutThePointer)
{
    // The pointer is well off the centre (200, 200), so a zoom about the middle of the view would
    // shift the map point under it and be caught below.
    const QPointF pointer(300, 120);
    const QPointF under = canvas.viewport().screenToMap(pointer);
    const double before = canvas.viewport().pixelsPerMetre();
    // A wheel notch is 120 units, so 240 is two notches forward, which zooms in.
    QWheelEvent wheel(pointer, canvas.mapToGlobal(pointer), {}, {0, 240}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&canvas, &wheel);
    EXPECT_GT(canvas.viewport().pixelsPerMetre(), before);
    const QPointF now = canvas.viewport().screenToMap(pointer);
    EXPECT_NEAR(now.x(), under.x(), 1e-6);
    EXPECT_NEAR(now.y(), under.y(), 1e-6);

    // Home shows the whole map again, the middle button drags it.
    QTest::keyClick(&canvas, Qt::Key_Home);
    // The rectangle runs from the parcel's south-west corner (100, 100) to the line's east end
    // (400, 300), so it holds all that writeMap drew.
    EXPECT_TRUE(canvas.viewExtents().contains(QRectF(100, 100, 300, 200)));
    const QPointF centre = canvas.viewExtents().center();
    QTest::mousePress(&canvas, Qt::MiddleButton, {}, QPoint(200, 200));
    // In a move event the button that changed is none and the middle button is among those held.
    // That second value is what marks the move as a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(230, 200), canvas.mapToGlobal(QPointF(230, 200)), Qt::NoButton,
                     Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &move);
    QTest::mouseRelease(&canvas, Qt::MiddleButton, {}, QPoint(230, 200));
    // Dragging 30 pixels to the right pulls the map along, so the centre of the view moves west by
    // what 30 pixels measure at the present scale.
    EXPECT_NEAR(canvas.viewExtents().center().x(), centre.x() - 30 * canvas.viewport().metresPerPixel(), 1e-6);
}

// A map opened before its window is shown at its size is fitted again once the
// canvas has that size, and whenever it changes, until the user moves the view.
TEST(CanvasFit, TheWholeMapFillsTheCanvasShownAtItsSizeUntilTheUserZooms)
{
    TestFolder folder;
    const QString path = writeMap(folder);
    QWidget window;
    // The window is the parent and deletes the canvas, so the test must not delete it.
    auto* canvas = new MapCanvas(&window);
    {
        MapDatabase map = MapDatabase::open(path);
        canvas->openSlot(1, map);
        canvas->regenerate(1);
        canvas->closeSlot(1);
    }
    // A bitmap of 1000 x 750 pixels laid over 1000 x 750 m makes the whole map that rectangle,
    // larger than the figures in it. It is set before the window is shown, while the canvas does
    // not yet have its final size.
    ASSERT_TRUE(canvas->calibrate(1000, 750, 1000, 750));
    window.resize(1600, 1200);
    canvas->setGeometry(0, 0, 1600, 1200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Containing the whole map is not enough, since a view zoomed far out would pass as well. One
    // side must also match within a metre. At 1600 x 1200 the map and canvas are both 4:3, so a
    // fitted view has 1.6 pixels a metre.
    const auto fitsWhole = [&] {
        const QRectF shown = canvas->viewExtents();
        const QRectF whole(0, 0, 1000, 750);
        // The whole map is in view and fills it one way or the other.
        return shown.contains(whole) &&
               (std::abs(shown.width() - whole.width()) < 1 || std::abs(shown.height() - whole.height()) < 1);
    };
    EXPECT_TRUE(fitsWhole()) << canvas->viewExtents().width() << " m wide";
    canvas->resize(1024, 768);
    EXPECT_TRUE(fitsWhole()) << canvas->viewExtents().width() << " m wide";

    // One notch over the middle of the 1024 x 768 canvas is the user's move that ends the
    // automatic fitting.
    QWheelEvent notch(QPointF(512, 384), canvas->mapToGlobal(QPointF(512, 384)), {}, QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &notch);
    const double zoomed = canvas->viewport().pixelsPerMetre();
    // A new fit at 800 x 600 would give 0.8 pixels a metre. The zoomed scale is above the 1.024 of
    // the earlier fit, so keeping it leaves less than the map's 1000 m in view, and fitsWhole must
    // fail.
    canvas->resize(800, 600);
    EXPECT_EQ(canvas->viewport().pixelsPerMetre(), zoomed) << "the user's zoom stays";
    EXPECT_FALSE(fitsWhole());
}

TEST_F(Canvas, PickingUsesTheToleranceInPixelsAtThePresentZoom)
{
    // The line lies at screen y 100; the click 5 pixels below it.
    QPointF clicked;
    // The signal carries map coordinates, not pixels, and the values are used as they come for the
    // hit tests below.
    QObject::connect(&canvas, &MapCanvas::mouseButton, [&](int, double x, double y) { clicked = QPointF(x, y); });
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(50, 105));
    // Screen row 105 is north 295, 5 m south of the line at 300 and so 5 pixels from it at one
    // pixel a metre.
    ASSERT_EQ(clicked, QPointF(50, 295));

    struct Case {
        int pixels;
        bool hit;
    };
    // With the click 5 pixels away, 6 reaches the line and 4 does not. A tolerance of 0 also hits
    // at this distance, so it must not be taken to ask for an exact pick.
    for (const Case c : {Case{6, true}, Case{4, false}, Case{0, true}}) {
        canvas.setPickTolerance(c.pixels);
        const auto hit = canvas.hitTest(1, clicked.x(), clicked.y(), 0);
        EXPECT_EQ(hit.has_value(), c.hit) << c.pixels;
        if (hit) {
            EXPECT_EQ(hit->id, "F0000002");
        }
    }
    canvas.setPickTolerance(6);
    // The window is given as west, south, east, north. 200 m over 400 pixels makes two pixels a
    // metre, so the same 5 m is now 10 pixels, beyond the tolerance of 6.
    canvas.setViewWindow(0, 100, 200, 300);
    EXPECT_DOUBLE_EQ(canvas.viewport().pixelsPerMetre(), 2);
    EXPECT_FALSE(canvas.hitTest(1, clicked.x(), clicked.y(), 0)) << "5 m is 10 pixels now";

    // A hidden layer cannot be picked even with the point exactly on its line. Hiding a layer the
    // map does not have must change nothing, and showing VIIVAT again brings the pick back.
    canvas.hideLayer("VIIVAT");
    EXPECT_FALSE(canvas.hitTest(1, 50, 300, 0));
    canvas.hideLayer("EI_TAMMOISTA");
    canvas.showLayer("VIIVAT");
    EXPECT_TRUE(canvas.hitTest(1, 50, 300, 0));
}

// getPoint does not return until something answers it, so each case queues its action first and
// then calls it. The action runs from the event loop inside the call.
TEST_F(Canvas, PointInputAnswersTheButtonsEscAndSendKey)
{
    struct Case {
        const char* name;
        std::function<void(MapCanvas&)> act;
        int key;
        QPointF point;
    };
    // The left button answers with key code 13, the right button, Esc and sendKey with 27. Screen
    // (10, 390) is map (10, 10), and (40, 300) is (40, 100).
    const Case cases[] = {
        {"left", [](MapCanvas& c) { QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(10, 390)); }, 13, {10, 10}},
        {"right", [](MapCanvas& c) { QTest::mouseClick(&c, Qt::RightButton, {}, QPoint(40, 300)); }, 27, {40, 100}},
        {"Esc", [](MapCanvas& c) { QTest::keyClick(&c, Qt::Key_Escape); }, 27, {}},
        {"SendKey", [](MapCanvas& c) { c.sendKey(27); }, 27, {}},
    };
    for (const Case& c : cases) {
        // Capturing the loop's case by reference holds because getPoint returns within the same
        // round, after the action has run.
        whenWaiting([&] { c.act(canvas); });
        const auto input = canvas.getPoint("Osoita");
        ASSERT_TRUE(input) << c.name;
        EXPECT_EQ(input->keyCode, c.key) << c.name;
        // The point is compared for the two mouse answers only. A key press has no clicked
        // position, so the empty points in the table are not expectations.
        if (c.key == 13 || std::string(c.name) == "right") {
            EXPECT_EQ(QPointF(input->x, input->y), c.point) << c.name;
        }
        EXPECT_FALSE(canvas.isWaitingForPoint()) << c.name;
    }
    // Nothing waits: SendKey does nothing.
    canvas.sendKey(27);
    // A key sent with no input waiting must not be kept as an answer for a later one, nor start a
    // wait.
    EXPECT_FALSE(canvas.isWaitingForPoint());
}

TEST_F(Canvas, OnlyOneInputWaitsAndEventsGoOutMeanwhile)
{
    // It starts with a value so that the check for an empty result can pass only if the inner call
    // ran and was refused.
    std::optional<PointInput> second{PointInput{}};
    QStringList heard;
    QObject::connect(&canvas, &MapCanvas::mouseButton, [&](int button, double x, double y) {
        heard << QString("button %1 %2 %3").arg(button).arg(x).arg(y);
    });
    QObject::connect(&canvas, &MapCanvas::mouseMoved,
                     [&](double x, double y) { heard << QString("moved %1 %2").arg(x).arg(y); });
    // This runs inside the first getPoint. The second call must return at once and leave the first
    // input waiting, because the click after it has to answer the first.
    whenWaiting([&] {
        EXPECT_EQ(canvas.prompt(), "1. piste");
        second = canvas.getPoint("again");
        // Screen (20, 380) is map (20, 20), the position both signals must report although an
        // input is waiting.
        QTest::mouseMove(&canvas, QPoint(20, 380));
        QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(20, 380));
    });
    const auto first = canvas.getPoint("1. piste");
    EXPECT_FALSE(second) << "a second input while one waits is refused";
    ASSERT_TRUE(first);
    EXPECT_EQ(first->keyCode, 13);
    EXPECT_TRUE(heard.contains("moved 20 20"));
    EXPECT_TRUE(heard.contains("button 1 20 20"));
    // The prompt belongs to the waiting input and is cleared when that input ends.
    EXPECT_EQ(canvas.prompt(), "");
}

TEST_F(Canvas, ClosingTheWindowOrTheCanvasEndsAWaitingInput)
{
    // Hiding the canvas leaves nobody able to click, so the wait must end as if cancelled, with
    // key code 27, or the caller would never get control back.
    whenWaiting([&] { canvas.hide(); });
    const auto hidden = canvas.getPoint("Osoita");
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->keyCode, 27);

    // Made on the heap so that it can be deleted while its own getPoint is running. The call must
    // then return without touching the members of the object that is gone.
    auto* gone = new MapCanvas;
    gone->resize(100, 100);
    gone->show();
    // The pointer is captured by value, and nothing after the call may use it.
    whenWaiting([gone] { delete gone; });
    const auto deleted = gone->getPoint("Osoita");
    ASSERT_TRUE(deleted);
    EXPECT_EQ(deleted->keyCode, 27);
}

// Looks through a square of 2 * radius + 1 pixels a side, so that rounding of a line's position
// does not decide the test. The whole square must lie within the image.
bool anyDarkNear(const QImage& image, QPoint at, int radius)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (qGray(image.pixel(at + QPoint(dx, dy))) < 128)
                return true;
    return false;
}

TEST_F(Canvas, TheRubberLineFollowsThePointer)
{
    // With both layers hidden the rubber line is the only dark thing in the view, and a dark pixel
    // can come from nothing else.
    canvas.hideLayer("LOHKOT");
    canvas.hideLayer("VIIVAT");
    QImage first;
    QImage second;
    whenWaiting([&] {
        // The base (200, 200) is also screen (200, 200). The midpoint to (390, 350) is (295, 275),
        // and to (50, 20) it is (125, 110). Each picture must be dark at its own midpoint and
        // light at the other, which shows that the old line is wiped.
        QTest::mouseMove(&canvas, QPoint(390, 350));
        first = canvas.grab().toImage();
        QTest::mouseMove(&canvas, QPoint(50, 20));
        second = canvas.grab().toImage();
        // Without an answer the wait would go on and getPointRubberBand would never return.
        canvas.sendKey(27);
    });
    canvas.getPointRubberBand("2. piste", 200, 200, RubberBand::Line);
    // Base (200, 200) is the screen's centre.
    EXPECT_TRUE(anyDarkNear(first, QPoint(295, 275), 3));
    EXPECT_FALSE(anyDarkNear(first, QPoint(125, 110), 3));
    EXPECT_TRUE(anyDarkNear(second, QPoint(125, 110), 3));
    EXPECT_FALSE(anyDarkNear(second, QPoint(295, 275), 3));
}

TEST_F(Canvas, WhatIsAddedToAnOpenWorkingSlotIsPaintedAtOnce)
{
    MapDatabase temp = MapDatabase::create(folder.path("temp1"), TemporaryTextWidth);
    temp.addLayer("TEMP_LINES", 6, 1);
    temp.setCurrentLayer("TEMP_LINES");
    // The slot is opened before the line is added, so the line can appear only if the canvas
    // follows additions to an open slot. No regenerate is called for slot 2.
    canvas.openSlot(2, temp);
    EXPECT_EQ(canvas.grab().toImage().pixel(200, 350), qRgb(255, 255, 255));
    // The line at north 50 is screen row 350. It crosses the probed pixel (200, 350) and takes
    // colour 6, magenta, from its layer.
    temp.addLine({}, 0, 50, 400, 50);
    EXPECT_EQ(canvas.grab().toImage().pixel(200, 350), qRgb(255, 0, 255));
    canvas.closeSlot(2);
    EXPECT_EQ(canvas.grab().toImage().pixel(200, 350), qRgb(255, 0, 255)) << "the picture stays";
    // Building the picture from slot 1 starts afresh, so what came from slot 2 disappears.
    canvas.regenerate(1);
    EXPECT_EQ(canvas.grab().toImage().pixel(200, 350), qRgb(255, 255, 255)) << "the map alone wipes it";
}

TEST_F(Canvas, ItemsArePaintedWithTheirPensBrushesAndTransforms)
{
    {
        MapDatabase map = MapDatabase::open(mapPath);
        map.setCurrentLayer("0");
        map.addText("F0000003", 100, 50, 20, 1, 90, "Pelto");
        // The key is the letter E before the item's id. It makes the line the current record, and
        // setField then changes that record.
        map.seek("EF0000002");
        // Line style -3 is the dash pattern 8, 4, 1, 4 that the recorded pen is checked for below.
        map.setField("ELINE", "-3");
        map.setCurrentLayer("LOHKOT");
        // Fill -1 means that the pattern string gives the brush: 16 hexadecimal digits, one byte
        // for each of 8 rows.
        map.beginPolygon("F0000004", -1, "AA55AA55AA55AA55");
        for (auto [x, y] : {std::pair{300.0, 0.0}, {350.0, 0.0}, {350.0, 50.0}})
            map.addVertex(x, y);
        canvas.openSlot(1, map);
        canvas.regenerate(1);
        canvas.closeSlot(1);
    }
    canvas.setViewWindow(0, 0, 400, 400);
    // The device keeps the strokes as painted, with their pens, brushes and transforms, so they
    // can be checked exactly and not guessed from pixels.
    RecordingPaintDevice device({400, 400}, 96);
    {
        QPainter painter(&device);
        canvas.paintMap(painter, QRect(0, 0, 400, 400), canvas.viewport());
    }
    // Paths are copied, but the text and the line are pointers into the device's list. They stay
    // valid because painting has ended and nothing is added to the list after this.
    std::vector<RecordingPaintDevice::Stroke> paths;
    const RecordingPaintDevice::Stroke* text = nullptr;
    const RecordingPaintDevice::Stroke* line = nullptr;
    for (const auto& stroke : device.strokes) {
        if (stroke.kind == RecordingPaintDevice::Stroke::Kind::Path)
            paths.push_back(stroke);
        if (stroke.kind == RecordingPaintDevice::Stroke::Kind::Text)
            text = &stroke;
        if (stroke.kind == RecordingPaintDevice::Stroke::Kind::Line)
            line = &stroke;
    }
    // The paths come in the order they were added to the map: the parcel first, the patterned
    // polygon second. The parcel's north edge, 200, is screen row 400 - 200 = 200, the top of its
    // box.
    ASSERT_EQ(paths.size(), 2u);
    // The parcel: its corners in screen pixels, blue, no fill.
    EXPECT_EQ(paths[0].path.boundingRect(), QRectF(100, 200, 100, 100));
    // Colour 5 of the layer is blue. A cosmetic pen keeps its width in pixels whatever the zoom.
    EXPECT_EQ(paths[0].pen.color(), QColor(0, 0, 255));
    EXPECT_TRUE(paths[0].pen.isCosmetic());
    EXPECT_EQ(paths[0].brush.style(), Qt::NoBrush);
    // The patterned polygon.
    EXPECT_EQ(paths[1].brush.style(), Qt::TexturePattern);
    EXPECT_EQ(paths[1].brush.color(), QColor(0, 0, 255));
    // The line with the layer's colour and its own dash pattern.
    ASSERT_NE(line, nullptr);
    // The start (0, 300) on the map is (0, 100) on the screen, and the colour is the layer's 1,
    // red.
    EXPECT_EQ(QPointF(line->path.elementAt(0)), QPointF(0, 100));
    EXPECT_EQ(line->pen.color(), QColor(255, 0, 0));
    EXPECT_EQ(line->pen.dashPattern(), (QList<qreal>{8, 4, 1, 4}));
    // The text turned a quarter anticlockwise about its anchor, 20 pixels high.
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "Pelto");
    // The origin of the text's own coordinates must land on its anchor: map (100, 50) is screen
    // (100, 350).
    EXPECT_NEAR(text->transform.map(QPointF(0, 0)).x(), 100, 1e-6);
    EXPECT_NEAR(text->transform.map(QPointF(0, 0)).y(), 350, 1e-6);
    // Ten units along the text give its direction on the screen. Screen y grows downwards, so a
    // text turned 90 degrees has no x part and a negative y part.
    const QPointF along = text->transform.map(QPointF(10, 0)) - text->transform.map(QPointF(0, 0));
    EXPECT_NEAR(along.x(), 0, 1e-6);
    EXPECT_LT(along.y(), 0) << "reads upwards";
    // The font's own height depends on the font chosen, so it is measured through the transform:
    // 20 m at one pixel a metre must come to 20 pixels.
    const double height = text->transform.map(QLineF(0, 0, 0, QFontMetricsF(text->font).height())).length();
    EXPECT_NEAR(height, 20, 1e-6);
}

// Pixels of a picture painted in colour on white, as set or not.
struct Pixels {
    QImage image;
    // Half grey is the limit. It tells drawn from blank for dark colours on white, which is all
    // the callers paint.
    bool set(int x, int y) const { return qGray(image.pixel(x, y)) < 128; }
};

// Fills a white 40 x 40 image with the brush for one fill number and no outline, so each dark
// pixel belongs to the fill. Colour 7 comes out dark on white, which Pixels::set relies on.
Pixels paintFill(int fill, const QString& pattern = {})
{
    MapPicture::Item item;
    item.kind = MapPicture::Item::Kind::Polygon;
    item.colour = 7;
    item.fill = fill;
    item.pattern = pattern;
    MapPicture picture;
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::MapPainter::brush(picture, item));
    painter.drawRect(QRect(0, 0, 40, 40));
    return {image};
}

TEST(MapPainterPixels, FillsHatchTheWayTheirNumbersSay)
{
    // Positions 8 to 30 leave room for the neighbour one pixel away on each side that the rules
    // look at.
    const auto everywhere = [](const Pixels& p, auto rule) {
        for (int y = 8; y < 31; ++y)
            for (int x = 8; x < 31; ++x)
                if (!rule(p, x, y))
                    return false;
        return true;
    };
    // The counted square is 24 x 24 = 576 pixels, three whole repeats of an 8-pixel pattern each
    // way.
    const auto count = [](const Pixels& p) {
        int n = 0;
        for (int y = 8; y < 32; ++y)
            for (int x = 8; x < 32; ++x)
                n += p.set(x, y);
        return n;
    };
    // Each rule asks whether a pixel equals its neighbour in one direction. If that holds
    // everywhere, the hatch consists of unbroken lines in that direction.
    const auto rowsWhole = [](const Pixels& p, int x, int y) { return p.set(x, y) == p.set(x + 1, y); };
    const auto columnsWhole = [](const Pixels& p, int x, int y) { return p.set(x, y) == p.set(x, y + 1); };
    const auto downward = [](const Pixels& p, int x, int y) { return p.set(x, y) == p.set(x + 1, y + 1); };
    const auto upward = [](const Pixels& p, int x, int y) { return p.set(x, y) == p.set(x + 1, y - 1); };

    struct Case {
        int fill;
        bool rows, columns, down, up;
    };
    // Fills 5 and 6 run along rows and columns, 1 and 4 along the two diagonals. The crosses 2 and
    // 3 hold lines in two directions, so no single direction is uniform and all four rules fail.
    const Case hatches[] = {
        {1, false, false, true, false}, {2, false, false, false, false}, {3, false, false, false, false},
        {4, false, false, false, true}, {5, true, false, false, false},  {6, false, true, false, false},
    };
    for (const Case& c : hatches) {
        const Pixels p = paintFill(c.fill);
        // At least one pixel is set but fewer than 288, half of the square. That rules out an
        // empty and a solid brush, which would satisfy all four rules.
        EXPECT_GT(count(p), 0) << c.fill;
        EXPECT_LT(count(p), 24 * 24 / 2) << c.fill;
        EXPECT_EQ(everywhere(p, rowsWhole), c.rows) << c.fill;
        EXPECT_EQ(everywhere(p, columnsWhole), c.columns) << c.fill;
        EXPECT_EQ(everywhere(p, downward), c.down) << c.fill;
        EXPECT_EQ(everywhere(p, upward), c.up) << c.fill;
    }
    // Cross hatching is the horizontal and the vertical lines together; the
    // diagonal cross the two diagonals.
    const Pixels cross = paintFill(2);
    const Pixels diagonalCross = paintFill(3);
    const Pixels down = paintFill(1);
    const Pixels up = paintFill(4);
    bool crossWhole = true;
    for (int y = 8; y < 32; ++y)
        for (int x = 8; x < 32; ++x) {
            // A pixel of the cross must be set exactly where fill 5 or fill 6 sets it. This also
            // requires the hatches to share one phase, or the lines would not coincide.
            crossWhole = crossWhole && cross.set(x, y) == (paintFill(5).set(x, y) || paintFill(6).set(x, y));
            EXPECT_EQ(diagonalCross.set(x, y), down.set(x, y) || up.set(x, y)) << x << "," << y;
        }
    EXPECT_TRUE(crossWhole);

    // Fill 7 leaves the area unpainted, while 0 and 99 cover it wholly.
    EXPECT_EQ(count(paintFill(7)), 0);
    for (int solid : {0, 99})
        EXPECT_EQ(count(paintFill(solid)), 24 * 24) << solid;
    // The pattern: one byte a row, the highest bit leftmost, repeated every 8 pixels.
    const Pixels checks = paintFill(-1, "F000000000000000");
    for (int y = 8; y < 32; ++y)
        for (int x = 8; x < 32; ++x)
            EXPECT_EQ(checks.set(x, y), y % 8 == 0 && x % 8 < 4) << x << "," << y;
    // A pattern that is not hexadecimal digits gives a solid fill, so the polygon still shows.
    EXPECT_EQ(count(paintFill(-1, "XYZ")), 24 * 24);
}

TEST(MapPainterPixels, LineStylesAreWidthsAndDashesInPixels)
{
    struct Case {
        int style;
        int width;
        QList<int> runs; // set, clear, set ... from the line's start
    };
    // Positive styles are widths in pixels and solid. Negative ones are one pixel wide and dashed,
    // with the lengths listed from the start of the line.
    const Case cases[] = {
        {1, 1, {}},
        {2, 2, {}},
        {3, 3, {}},
        {4, 4, {}},
        {5, 5, {}},
        {6, 6, {}},
        {7, 7, {}},
        {-1, 1, {8, 4, 8, 4}},
        {-2, 1, {1, 4, 1, 4}},
        {-3, 1, {8, 4, 1, 4, 8}},
        {-4, 1, {8, 4, 1, 4, 1, 4, 8}},
    };
    for (const Case& c : cases) {
        MapPicture::Item item;
        item.colour = 7;
        item.line = c.style;
        const MapPicture picture;
        QImage image(80, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setPen(ui::MapPainter::pen(picture, item));
            painter.drawLine(QPointF(0, 10), QPointF(80, 10));
        }
        int rows = 0;
        // Two columns are looked at because one may fall in a gap. Style -4 repeats every 22
        // pixels, so column 40 is place 18, inside a gap, while column 0 is always in the first
        // dash.
        for (int y = 0; y < 20; ++y)
            rows += qGray(image.pixel(40, y)) < 128 || qGray(image.pixel(0, y)) < 128;
        EXPECT_EQ(rows, c.width) << c.style;
        QList<int> runs;
        int row = 0;
        for (int y = 0; y < 20; ++y)
            if (qGray(image.pixel(0, y)) < 128)
                row = y;
        bool on = true;
        int length = 0;
        // A run is stored only when the colour changes, so the last one expected must end before
        // column 80. The longest list, style -4, ends at 30. For solid styles the expected list is
        // empty and the loop does not run.
        for (int x = 0; x < 80 && runs.size() < c.runs.size(); ++x) {
            const bool set = qGray(image.pixel(x, row)) < 128;
            if (set == on) {
                ++length;
            } else {
                runs << length;
                on = set;
                length = 1;
            }
        }
        EXPECT_EQ(runs, c.runs) << c.style;
    }
}

// Lets Qt write the file, so these bytes are a sound bitmap that tests can use whole, cut short or
// alter in the header.
QByteArray bmp(int width, int height, QColor colour = Qt::green)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// A BMP of the oldest layout (a 12-byte header), 24 bits a pixel, all black.
QByteArray oldLayoutBmp(int width, int height)
{
    // Rows of a BMP are padded to a multiple of 4 bytes. A width of 2 takes 6 bytes and is padded
    // to 8; a width of 300 takes 900 and needs no padding.
    const int row = (width * 3 + 3) / 4 * 4;
    // The pixels start after 14 bytes of file header and 12 of information header, hence 26. In
    // this layout width and height are 16-bit fields.
    QByteArray b(26 + row * height, '\0');
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(quint32(b.size()), b.data() + 2);
    qToLittleEndian<quint32>(26, b.data() + 10);
    qToLittleEndian<quint32>(12, b.data() + 14);
    qToLittleEndian<quint16>(quint16(width), b.data() + 18);
    qToLittleEndian<quint16>(quint16(height), b.data() + 20);
    qToLittleEndian<quint16>(1, b.data() + 22);
    qToLittleEndian<quint16>(24, b.data() + 24);
    return b;
}

// An 8-bit BMP of two colours, its rows as runs of colour 1, each row ended and
// the bitmap ended by their marks. `colours` is the count the header gives.
QByteArray runLengthBmp(int width, int height, quint32 colours = 2)
{
    QByteArray pixels;
    for (int y = 0; y < height; ++y) {
        // A run holds at most 255 pixels, so a row of 600 becomes runs of 255, 255 and 90. With
        // the two-byte end mark that is 8 bytes a row, the figure used where the file is cut in
        // half.
        for (int left = width; left > 0; left -= 255)
            pixels.append(char(std::min(left, 255))).append(char(1));
        pixels.append(char(0)).append(char(0));
    }
    pixels.append(char(0)).append(char(1));
    // 14 + 40 bytes of headers and two colours of 4 bytes each make 62, where the pixels start.
    QByteArray b(54 + 8, '\0');
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(quint32(b.size() + pixels.size()), b.data() + 2);
    qToLittleEndian<quint32>(quint32(b.size()), b.data() + 10);
    qToLittleEndian<quint32>(40, b.data() + 14);
    qToLittleEndian<qint32>(width, b.data() + 18);
    qToLittleEndian<qint32>(height, b.data() + 22);
    qToLittleEndian<quint16>(1, b.data() + 26);
    qToLittleEndian<quint16>(8, b.data() + 28);
    qToLittleEndian<quint32>(1, b.data() + 30); // run lengths of 8 bits
    qToLittleEndian<quint32>(quint32(pixels.size()), b.data() + 34);
    qToLittleEndian<quint32>(colours, b.data() + 46);
    // Colour 1 starts at 54 + 4 = 58, and colours are stored blue first.
    b[58] = char(255); // colour 1 is blue
    return b + pixels;
}

// An 8-bit uncompressed BMP whose header is sound but whose colour table
// claims more colours than 8 bits can have.
QByteArray tooManyColoursBmp()
{
    QImage image(16, 8, QImage::Format_Indexed8);
    image.setColorCount(2);
    image.setColor(0, qRgb(0, 0, 0));
    image.setColor(1, qRgb(255, 255, 255));
    image.fill(1);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    // Only the count of colours at offset 46 is changed. The rest of the file is as Qt wrote it,
    // so a refusal can come from nothing but that count.
    qToLittleEndian<quint32>(70000, bytes.data() + 46);
    return bytes;
}

TEST(BackgroundImageTest, OnlyWholeBitmapsWithinTheLimitsAreRead)
{
    TestFolder folder;
    QByteArray huge = bmp(4, 4);
    // Width and height are at offsets 18 and 22. The file holds 4 x 4 pixels but claims 60000 x
    // 60000, so reading it must not start by making an image of the claimed size.
    qToLittleEndian<qint32>(60000, huge.data() + 18);
    qToLittleEndian<qint32>(60000, huge.data() + 22);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage(8, 8, QImage::Format_RGB32).save(&buffer, "PNG");
    }
    QDir(folder.path()).mkdir("kansio.bmp");
    const QString pipe = folder.path("putki.bmp");
    // Opening a pipe for reading waits until somebody writes to it, and nobody does here. The
    // reader has to tell that it is not a regular file before an ordinary open, or the test would
    // hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    struct Case {
        const char* name;
        QString path;
    };
    // The two cut files keep sound headers and lose only pixels. The old layout keeps 60026 of
    // 180026 bytes, and the run lengths 1662 of 3264, so only a check of the pixel data can refuse
    // them.
    const Case refused[] = {
        {"folder", folder.path("kansio.bmp")},
        {"device", "/dev/zero"},
        {"pipe", pipe},
        {"empty", folder.write("tyhja.bmp", {})},
        {"60000 x 60000", folder.write("suuri.bmp", huge)},
        {"cut short", folder.write("lyhyt.bmp", bmp(200, 100).left(2000))},
        {"png named bmp", folder.write("kuva.bmp", png)},
        {"missing", folder.path("puuttuu.bmp")},
        {"old layout cut to a third", folder.write("vanha.bmp", oldLayoutBmp(300, 200).left(26 + 900 * 200 / 3))},
        {"run lengths cut in half", folder.write("rle.bmp", runLengthBmp(600, 400).left(62 + 8 * 400 / 2))},
        {"too many colours", folder.write("varit.bmp", tooManyColoursBmp())},
    };
    MapCanvas canvas;
    // All three ways in must refuse the same files. The canvas is shared between the cases, so a
    // background left by one of them would show in the next.
    for (const Case& c : refused) {
        EXPECT_FALSE(ui::BackgroundImage::read(c.path)) << c.name;
        EXPECT_FALSE(canvas.openBitmap(c.path)) << c.name;
        EXPECT_FALSE(canvas.setBackground(c.path)) << c.name;
        EXPECT_TRUE(canvas.background().isNull()) << c.name;
    }
    struct Whole {
        const char* name;
        QByteArray bytes;
        QSize size;
    };
    // The 2 x 1 bitmap is only 26 + 8 = 34 bytes long, less than the 54 bytes of headers in the
    // newer layout. A least size taken from that layout would wrongly refuse it.
    const Whole whole[] = {
        {"small old layout", oldLayoutBmp(2, 1), {2, 1}},
        {"old layout", oldLayoutBmp(300, 200), {300, 200}},
        {"run lengths", runLengthBmp(600, 400), {600, 400}},
    };
    for (const Whole& w : whole) {
        SCOPED_TRACE(w.name);
        const QString path = folder.write(QString(w.name).replace(' ', '_') + ".bmp", w.bytes);
        const auto read = ui::BackgroundImage::read(path);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->size(), w.size);
        const auto size = canvas.openBitmap(path);
        ASSERT_TRUE(size);
        EXPECT_EQ(QSize(size->width, size->height), w.size);
    }
    const QString good = folder.write("hyva.bmp", bmp(200, 100));
    const auto size = canvas.openBitmap(good);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 200);
    EXPECT_EQ(size->height, 100);
    EXPECT_TRUE(canvas.setBackground(good));
    EXPECT_EQ(canvas.background().size(), QSize(200, 100));
    // Setting only a size drops the picture itself.
    canvas.setBackgroundSize(200, 100);
    EXPECT_TRUE(canvas.background().isNull()) << "a hidden background keeps only its size";
}

// A small BMP whose header says its pixels start at `offset`: one pixel of
// `bits` bits, after a header of `header` bytes (40 or the oldest 12).
QByteArray offsetBmp(quint32 offset, quint32 header, quint16 bits = 1, quint32 colours = 0)
{
    // 66 bytes hold 54 of headers, two colours of 4 bytes and one row of 4, the smallest padded
    // row. The same length serves the oldest layout, which needs less.
    QByteArray b(66, '\0');
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(quint32(b.size()), b.data() + 2);
    qToLittleEndian<quint32>(offset, b.data() + 10);
    qToLittleEndian<quint32>(header, b.data() + 14);
    // The oldest header has 16-bit width and height and no count of colours, so the fields after
    // offset 18 lie elsewhere and `colours` is not used.
    if (header == 12) {
        qToLittleEndian<quint16>(1, b.data() + 18);
        qToLittleEndian<quint16>(1, b.data() + 20);
        qToLittleEndian<quint16>(1, b.data() + 22);
        qToLittleEndian<quint16>(bits, b.data() + 24);
    } else {
        qToLittleEndian<qint32>(1, b.data() + 18);
        qToLittleEndian<qint32>(1, b.data() + 22);
        qToLittleEndian<quint16>(1, b.data() + 26);
        qToLittleEndian<quint16>(bits, b.data() + 28);
        qToLittleEndian<quint32>(colours, b.data() + 46);
    }
    return b;
}

// Pixels said to start inside the file header, the information header or the
// colour table: the bitmap is refused, and nothing is read or written past
// what the file holds.
TEST(BackgroundImageTest, PixelsStartingInsideTheHeadersAreRefused)
{
    TestFolder folder;
    struct Case {
        const char* name;
        QByteArray bytes;
        bool whole;
    };
    // The cases lie on both sides of each limit. One-bit pixels need two colours even when the
    // header gives a count of 0: 54 + 2 * 4 = 62, or 26 + 2 * 3 = 32 in the old layout. With 24
    // bits there is no table unless the header gives one, so 54 is enough, but a count of 2 moves
    // the limit to 62 again.
    const Case cases[] = {
        {"offset 1", offsetBmp(1, 40), false},
        {"offset 2", offsetBmp(2, 40), false},
        {"offset 10", offsetBmp(10, 40), false},
        {"old layout, offset 1", offsetBmp(1, 12), false},
        {"old layout, offset 10", offsetBmp(10, 12), false},
        {"inside the information header", offsetBmp(40, 40, 24), false},
        {"inside two colours", offsetBmp(58, 40), false},
        {"inside the old layout's two colours", offsetBmp(28, 12), false},
        {"inside a table the header gives", offsetBmp(58, 40, 24, 2), false},
        {"after two colours", offsetBmp(62, 40), true},
        {"after the old layout's two colours", offsetBmp(32, 12), true},
        {"after the header of 24 bits", offsetBmp(54, 40, 24), true},
    };
    MapCanvas canvas;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.write("kuva.bmp", c.bytes);
        // The probe reads less than a full read does, yet both must agree, as must the two canvas
        // calls. Otherwise a file could be accepted by its header and fail later.
        EXPECT_EQ(ui::BackgroundImage::probe(path).has_value(), c.whole);
        EXPECT_EQ(ui::BackgroundImage::read(path).has_value(), c.whole);
        EXPECT_EQ(canvas.openBitmap(path).has_value(), c.whole);
        EXPECT_EQ(canvas.setBackground(path), c.whole);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.bytes) << "the file stays as it was";
    }
}

TEST_F(Canvas, TheBackgroundLiesUnderItsCalibratedExtent)
{
    const QString picture = folder.write("tausta.bmp", bmp(2000, 1000));
    ASSERT_TRUE(canvas.setBackground(picture));
    // An extent with no width or a negative height would give a scale that cannot be used, so it
    // is refused.
    EXPECT_FALSE(canvas.calibrate(2000, 1000, 0, 500));
    EXPECT_FALSE(canvas.calibrate(2000, 1000, 500, -1));
    ASSERT_TRUE(canvas.calibrate(2000, 1000, 500, 250));
    // Bitmap rows count down from the top and north counts up, so the bitmap's lower left corner
    // (0, 1000) is the map's origin. 2000 pixels over 500 m make 0.25 m a pixel.
    EXPECT_EQ(canvas.viewport().bitmapToMap({0, 1000}), QPointF(0, 0));
    EXPECT_EQ(canvas.viewport().bitmapToMap({2000, 0}), QPointF(500, 250));
    canvas.setViewWindow(0, 0, 400, 400);
    canvas.hideLayer("LOHKOT");
    canvas.hideLayer("VIIVAT");
    // At one metre a pixel, (10, 390) is map (10, 10), inside the 250 m the bitmap reaches north.
    // (10, 100) is map (10, 300), beyond it, and stays white.
    const QImage shown = canvas.grab().toImage();
    EXPECT_EQ(shown.pixel(10, 390), qRgb(0, 255, 0)) << "inside the bitmap";
    EXPECT_EQ(shown.pixel(10, 100), qRgb(255, 255, 255)) << "north of it";
}

// The largest difference of a colour channel between two pictures of one size.
int largestDifference(const QImage& a, const QImage& b)
{
    // Walks the size of the first picture, so the second must be at least as large.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

TEST(BackgroundImageTest, ViewsOfTheWholeBitmapLookAsASmoothReductionOfIt)
{
    // Lines a pixel wide over a gradient: what a careless reduction gets wrong.
    QImage image(1200, 1040, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, x % 5 == 0 || y % 7 == 0 ? qRgb(40, 40, 40) : qRgb(x % 256, y % 256, 255 - x % 200));
    const ui::BackgroundImage background(image);
    // These reductions divide 1200 x 1040 evenly (at 4 it is 300 x 260), so both pictures have the
    // same whole size and can be compared pixel by pixel.
    for (const int shrink : {1, 2, 4}) {
        const QSize size = image.size() / shrink;
        QImage shown(size, QImage::Format_RGB32);
        {
            QPainter painter(&shown);
            background.draw(painter, QRectF(QPointF(0, 0), size), image.rect());
        }
        const QImage smooth = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Two steps of 255 leave room for rounding only. A reduction that skipped pixels would
        // lose or thicken the one-pixel lines and differ by far more.
        EXPECT_LE(largestDifference(shown, smooth), 2) << "1:" << shrink;
    }
}

TEST(BackgroundImageTest, OnePixelLinesStayVisibleAtEveryReduction)
{
    // Field edges and ditches as a scan holds them: one-pixel lines on white.
    QImage image(1200, 1040, QImage::Format_RGB32);
    image.fill(Qt::white);
    constexpr int Spacing = 10;
    for (int x = 3; x < image.width(); x += Spacing)
        for (int y = 0; y < image.height(); ++y)
            image.setPixel(x, y, qRgb(0, 0, 0));
    const ui::BackgroundImage background(image);
    // Between the copies kept and past them, where a view of a whole map falls.
    for (const double shrink : {1.3, 1.5, 1.9, 2.6, 3.5, 7.0}) {
        SCOPED_TRACE(shrink);
        // The image needs whole pixels but the target below keeps the exact size. At 1.3 the width
        // is 923.08, drawn into 923 pixels, so the scale stays exact and the columns worked out
        // below are right.
        const QSize size((image.size().toSizeF() / shrink).toSize());
        QImage shown(size, QImage::Format_RGB32);
        shown.fill(Qt::white);
        {
            QPainter painter(&shown);
            background.draw(painter, QRectF(QPointF(0, 0), QSizeF(image.size()) / shrink), image.rect());
        }
        const int row = size.height() / 2;
        int missing = 0;
        for (int x = 3; x < image.width() - Spacing; x += Spacing) {
            // The middle of the line is x + 0.5. The line at 13 reduced by 1.3 lies at 13.5 / 1.3
            // = 10.4, so in column 10. One column on each side is looked at too, as the line may
            // be shared between two.
            const int column = int((x + 0.5) / shrink);
            int darkest = 255;
            // At 2.6 an averaged line darkens one pixel by 255 / 2.6 = 98, or two by 49 each. The
            // limit below is 255 / 7.8 = 33, under both and well above nothing.
            for (int c = std::max(0, column - 1); c <= std::min(size.width() - 1, column + 1); ++c)
                darkest = std::min(darkest, qGray(shown.pixel(c, row)));
            // Averaged, a line darkens the device pixel it falls in by its
            // share of it, or half that in each of two; dropped, by nothing.
            if (255 - darkest < 255 / (3 * shrink))
                ++missing;
        }
        EXPECT_EQ(missing, 0);
    }
}

TEST(BackgroundImageTest, OnePixelLinesStayVisibleWhenWidthAndHeightAreReducedDifferently)
{
    // A map whose width and height in nature are not in its bitmap's proportion
    // (a new one is 100 x 200 m) shrinks the bitmap more one way than the other.
    // The lines lie at every phase of each reduction, apart by more than the
    // band looked at, so that no line is seen through its neighbour.
    constexpr int Spacing = 37;
    // Values below 1 enlarge that direction while the other is reduced. Each pair is also tried
    // the other way round, so neither axis can be favoured.
    const struct {
        double x;
        double y;
    } reductions[] = {{1, 2},     {2, 1}, {1, 3}, {3, 1},   {0.5, 2.6}, {2.6, 0.5}, {1.3, 3.5},
                      {3.5, 1.3}, {2, 7}, {7, 2}, {1.6, 5}, {4, 1.5},   {0.8, 8},   {8, 0.8}};
    for (const bool vertical : {true, false}) {
        QImage image(1200, 1040, QImage::Format_RGB32);
        image.fill(Qt::white);
        // Across is the direction in which the lines follow one another, along is the direction in
        // which they run. The same loops then serve vertical and horizontal lines.
        const int across = vertical ? image.width() : image.height();
        const int along = vertical ? image.height() : image.width();
        for (int at = 3; at < across; at += Spacing)
            for (int i = 0; i < along; ++i)
                image.setPixel(vertical ? at : i, vertical ? i : at, qRgb(0, 0, 0));
        const ui::BackgroundImage background(image);
        for (const auto& r : reductions) {
            SCOPED_TRACE(QString("%1 lines, 1:%2 across, 1:%3 down")
                             .arg(vertical ? "vertical" : "horizontal")
                             .arg(r.x)
                             .arg(r.y)
                             .toStdString());
            const QSizeF target(image.width() / r.x, image.height() / r.y);
            QImage shown(target.toSize(), QImage::Format_RGB32);
            shown.fill(Qt::white);
            {
                QPainter painter(&shown);
                background.draw(painter, QRectF(QPointF(0, 0), target), image.rect());
            }
            const double shrink = vertical ? r.x : r.y;
            const int size = vertical ? shown.width() : shown.height();
            const int middle = (vertical ? shown.height() : shown.width()) / 2;
            // The positions are gathered, not just counted, so a failure names the lines that were
            // lost.
            QList<int> missing;
            for (int at = 3; at < across - Spacing; at += Spacing) {
                const int centre = int((at + 0.5) / shrink);
                int darkest = 255;
                for (int c = std::max(0, centre - 1); c <= std::min(size - 1, centre + 1); ++c)
                    darkest = std::min(darkest, qGray(vertical ? shown.pixel(c, middle) : shown.pixel(middle, c)));
                // Averaged, a line darkens the device pixels it falls in by
                // its share of them; dropped, by nothing.
                if (255 - darkest < 255 / (3 * std::max(1.0, shrink)))
                    missing << at;
            }
            EXPECT_EQ(missing, QList<int>{});
        }
    }
}

TEST(BackgroundImageTest, OnlyTheReadAskedForLastIsHandedOver)
{
    TestFolder folder;
    const QSize size(2001, 2000);
    // A bitmap up to this many pixels would not go to the background reader. 2001 x 2000 is
    // 4002000 pixels and must be above the limit, or the test would not meet two reads at once.
    ASSERT_GT(qint64(size.width()) * size.height(), ui::BackgroundLoader::ReadAtOncePixels);
    const QString green = folder.write("vihrea.bmp", bmp(size.width(), size.height()));
    const QString red = folder.write("punainen.bmp", bmp(size.width(), size.height(), Qt::red));
    QList<QRgb> handed;
    // The callback is given only an image, so one corner pixel is drawn from it to tell the green
    // file from the red.
    ui::BackgroundLoader loader([&](const ui::BackgroundImage& image) {
        QImage corner(1, 1, QImage::Format_RGB32);
        QPainter painter(&corner);
        image.draw(painter, QRectF(0, 0, 1, 1), QRectF(0, 0, 1, 1));
        handed << corner.pixel(0, 0);
    });
    loader.load(green, size);
    // The second request replaces the first while that may still be running. Its picture must not
    // be handed over, whichever read ends first.
    loader.load(red, size);
    EXPECT_TRUE(loader.isLoading());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !loader.isLoading(); }, 60000));
    // isLoading ends with the wanted read, but the replaced one may end later. Waiting for it here
    // gives a late green the chance to arrive and spoil the list.
    waitForReaders();
    EXPECT_EQ(handed, QList<QRgb>{qRgb(255, 0, 0)});
}

TEST_F(Canvas, ALargeBackgroundFollowsTheMapOnceItIsRead)
{
    const QString picture = folder.write("suuri.bmp", bmp(2001, 2000));
    canvas.hideLayer("LOHKOT");
    canvas.hideLayer("VIIVAT");
    int moved = 0;
    QObject::connect(&canvas, &MapCanvas::viewMoved, [&] { ++moved; });
    ASSERT_TRUE(canvas.setBackground(picture));
    ASSERT_TRUE(canvas.calibrate(2001, 2000, 400, 400));
    canvas.setViewWindow(0, 0, 400, 400);
    // Calibrating and setting the view may move the view too, so the count starts after them and
    // holds only what the finished read causes.
    moved = 0;
    EXPECT_TRUE(canvas.isBackgroundLoading());
    // The event loop is not run between setBackground and this picture, so the result of the read
    // has not been passed on, however fast the reader was.
    EXPECT_EQ(canvas.grab().toImage().pixel(200, 200), qRgb(255, 255, 255)) << "the map shows before its background";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !canvas.isBackgroundLoading(); }, 60000));
    EXPECT_EQ(moved, 1) << "the view and the overview are told";
    EXPECT_EQ(canvas.background().size(), QSize(2001, 2000));
    EXPECT_EQ(canvas.grab().toImage().pixel(200, 200), qRgb(0, 255, 0));

    // A printout with the background waits for it; a hidden background never comes.
    ASSERT_TRUE(canvas.setBackground(picture));
    // The settings are the scale's divisor, the title and whether the background is printed. With
    // the last one true the call returns only after the pending read is done.
    ASSERT_TRUE(canvas.printToPdf({1000, "", true}, folder.path("kartta.pdf")));
    EXPECT_FALSE(canvas.isBackgroundLoading());
    EXPECT_FALSE(canvas.background().isNull());
    ASSERT_TRUE(canvas.setBackground(picture));
    // Switching to a size alone gives up the pending read. The reader may still finish it, so the
    // test lets it end and checks that the picture does not come back.
    canvas.setBackgroundSize(2001, 2000);
    EXPECT_FALSE(canvas.isBackgroundLoading());
    waitForReaders();
    EXPECT_TRUE(canvas.background().isNull());
}

TEST_F(Canvas, APrintoutAt1To1000ShowsA100MetreSquareAs100Millimetres)
{
    canvas.centreOn(150, 150);
    // 4960 x 7016 pixels at 600 dots an inch is an A4 page: 210 / 25.4 * 600 = 4961 and 297 / 25.4
    // * 600 = 7016.
    RecordingPaintDevice page({4960, 7016}, 600);
    {
        QPainter painter(&page);
        ui::paintPrint(painter, QRectF(0, 0, 4960, 7016), 600, {canvas.mapSlots(), canvas.viewport(), nullptr},
                       {1000, "Peltokartta", false}, canvas.viewExtents().center());
    }
    const RecordingPaintDevice::Stroke* square = nullptr;
    const RecordingPaintDevice::Stroke* title = nullptr;
    for (const auto& stroke : page.strokes) {
        // The first path is kept, because the parcel is the only polygon and later paths must not
        // replace it.
        if (stroke.kind == RecordingPaintDevice::Stroke::Kind::Path && !square)
            square = &stroke;
        if (stroke.kind == RecordingPaintDevice::Stroke::Kind::Text)
            title = &stroke;
    }
    ASSERT_NE(square, nullptr);
    // At 1:1000 the 100 m parcel is 100 mm, or 100 / 25.4 * 600 = 2362 pixels, whatever zoom the
    // canvas itself has.
    const double millimetresPerPixel = 25.4 / 600;
    EXPECT_NEAR(square->path.boundingRect().width() * millimetresPerPixel, 100, 0.01);
    EXPECT_NEAR(square->path.boundingRect().height() * millimetresPerPixel, 100, 0.01);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "Peltokartta");
    EXPECT_EQ(title->font.family(), "Arial");
    EXPECT_EQ(title->font.pointSizeF(), 14);
    // Page y grows downwards, so a smaller value means that the title stands above the parcel.
    EXPECT_LT(title->path.elementAt(0).y, square->path.boundingRect().top());

    const QString pdf = folder.path("kartta.pdf");
    ASSERT_TRUE(canvas.printToPdf({1000, "Peltokartta", true}, pdf));
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5).startsWith("%PDF"));
}

// A map's PDF file that fills the disk is refused, and the file of the name the
// user agreed to replace stays as it was, with nothing left beside it.
TEST_F(Canvas, AMapPdfThatFillsTheDiskKeepsTheOlderFile)
{
    ASSERT_TRUE(QDir().mkpath(folder.path("tulosteet")));
    const QByteArray older = "older map\n";
    const QString pdf = folder.write("tulosteet/kartta.pdf", older);
    {
        // The limit stops files from growing past 1024 bytes and lasts only for this block, so the
        // second printout below is written in full.
        const testing_support::FileSizeLimit fullDisk(1024);
        EXPECT_FALSE(canvas.printToPdf({1000, "Peltokartta", false}, pdf));
    }
    QFile kept(pdf);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll() == older);
    // Hidden files are listed as well, so a half-written temporary file left beside the target
    // would be found.
    EXPECT_EQ(QDir(folder.path("tulosteet")).entryList(QDir::Files | QDir::Hidden), QStringList{"kartta.pdf"});

    ASSERT_TRUE(canvas.printToPdf({1000, "Peltokartta", false}, pdf));
    // The same printout is larger than the limit, which proves that the refused one really ran
    // into it.
    EXPECT_GT(QFileInfo(pdf).size(), 1024);
}

TEST_F(Canvas, WithoutAPrinterNothingIsPrinted)
{
    // With a default printer the call below could put paper through it, so the test is left out on
    // such a machine.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    testing_support::RecordingPresenter presenter;
    EXPECT_FALSE(canvas.print({1000, "Kartta", true}));
    // The refusal is told by the return value alone. No message may be shown, so the caller
    // decides what the user hears.
    EXPECT_TRUE(presenter.texts().isEmpty());
}

TEST_F(Canvas, APrintFileTakesThePlaceOfThePrinter)
{
    const QString pdf = folder.path("tuloste.pdf");
    // With a file set, print() writes the PDF there, so this test gives the same result with or
    // without a printer.
    canvas.setPrintFile(pdf);
    ASSERT_TRUE(canvas.print({1000, "", false}));
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5).startsWith("%PDF"));
}

// A printout of the canvas at 1:1000 centred on (150, 150), as pdftoppm renders
// it at 100 dpi: map point (x, y) lies at 105 + (x - 150), 148.5 - (y - 150) mm
// from the page's top left, in the middle of the area within its margins.
class PrintedCanvas : public Canvas {
protected:
    QImage printed(bool background = true)
    {
        canvas.centreOn(150, 150);
        const QString pdf = folder.path("kartta.pdf");
        // The older page is removed first. If printing failed, a page left by an earlier call
        // could otherwise be read and pass the checks.
        QFile::remove(pdf);
        // The method returns a value, so ASSERT cannot be used here. Callers that need the page
        // check it for null themselves.
        EXPECT_TRUE(canvas.printToPdf({1000, "", background}, pdf));
        return testing_support::pdfPageImage(pdf, folder.path());
    }
    static QRgb at(const QImage& page, double x, double y)
    {
        // At 1:1000 a metre on the map is a millimetre on the page, so map (200, 150) lies at 155,
        // 148.5 mm. North is up, hence the minus before y.
        return page.pixel(testing_support::pagePixel(105 + (x - 150), 148.5 - (y - 150)));
    }
    static bool near(QRgb p, QRgb q)
    {
        // Each channel may differ by less than 30, which allows for rendering and resampling but
        // still tells the colours used in these tests apart.
        return std::abs(qRed(p) - qRed(q)) < 30 && std::abs(qGreen(p) - qGreen(q)) < 30 &&
               std::abs(qBlue(p) - qBlue(q)) < 30;
    }
    // The parcel's blue outline within half a millimetre of the map point.
    static bool outlineNear(const QImage& page, double x, double y)
    {
        // At 100 dpi a millimetre is about 3.9 pixels, so two pixels each way are the half
        // millimetre looked at.
        const QPoint centre = testing_support::pagePixel(105 + (x - 150), 148.5 - (y - 150));
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (qGray(page.pixel(centre + QPoint(dx, dy))) < 150)
                    return true;
        return false;
    }
};

// A coarse bitmap, 12.5 m a pixel, printed where the view's edge cuts its
// pixels: its colours still change where the window shows them, under the
// parcel's east side, whatever whole pixels the page takes.
TEST_F(PrintedCanvas, TheBackgroundLiesUnderTheFiguresAsOnScreen)
{
    QImage coarse(40, 20, QImage::Format_RGB32);
    const QRgb west = qRgb(255, 160, 0);
    const QRgb east = qRgb(60, 200, 60);
    // Column 16 starts at 16 * 12.5 = 200 m, exactly the parcel's east side, so a background
    // shifted against the figures shows at that edge.
    for (int x = 0; x < coarse.width(); ++x)
        for (int y = 0; y < coarse.height(); ++y)
            coarse.setPixel(x, y, x < 16 ? west : east); // east of 200 m
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(coarse.save(&buffer, "BMP"));
    ASSERT_TRUE(canvas.setBackground(folder.write("karkea.bmp", bytes)));
    ASSERT_TRUE(canvas.calibrate(40, 20, 500, 250));

    const QImage page = printed();
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(near(at(page, 150, 150), west)) << "inside the parcel";
    // 1.5 m is 1.5 mm on the page, about 6 pixels. That is clear of the outline itself, yet much
    // less than one bitmap pixel of 12.5 mm.
    EXPECT_TRUE(near(at(page, 198.5, 150), west)) << "just inside its east side";
    EXPECT_TRUE(near(at(page, 201.5, 150), east)) << "just outside it";
    EXPECT_TRUE(near(at(page, 230, 20), east));
    // The bitmap reaches north only to 250 m, so at 270 the paper stays white.
    EXPECT_TRUE(near(at(page, 150, 270), qRgb(255, 255, 255))) << "north of the bitmap";
    EXPECT_TRUE(outlineNear(page, 200, 150)) << "the parcel over its background";

    // A printout asked for without the background leaves it out.
    EXPECT_TRUE(near(at(printed(false), 150, 150), qRgb(255, 255, 255)));
}

// With no background, or one that cannot be read after all when the printout
// waits for it, the figures print alone on white: nothing is left waiting and
// nothing breaks.
TEST_F(PrintedCanvas, WithoutAReadableBackgroundTheFiguresPrintAlone)
{
    const QByteArray large = bmp(2001, 2000);
    const QString path = folder.write("suuri.bmp", large);
    // The reader thread, made by a first read.
    ASSERT_TRUE(canvas.setBackground(path));
    // The read must have ended before the pools are looked up, since the spoilt case blocks the
    // pools that exist at that time. The size set next drops the picture again.
    waitForReaders();
    canvas.setBackgroundSize(2001, 2000);

    struct Case {
        const char* name;
        std::function<void()> setUp;
    };
    const QList<Case> cases{
        {"no background", [] {}},
        {"a large one spoilt before it is read",
         [&] {
             // The reader is kept busy until the file is cut short under the pending read.
             const auto gate = std::make_shared<QSemaphore>();
             // Each pool gets a task that waits at the gate, so a read queued after it stays
             // pending. The tasks share ownership of the gate, because they may still be using it
             // when this function returns.
             const QList<QThreadPool*> pools = qApp->findChildren<QThreadPool*>();
             for (QThreadPool* readers : pools)
                 readers->start([gate] { gate->acquire(); });
             // The file is still whole here, so setBackground accepts it. Only then is it cut to
             // half, and the failure meets the pending read and not the first check.
             ASSERT_TRUE(canvas.setBackground(path));
             ASSERT_TRUE(canvas.calibrate(2001, 2000, 500, 250));
             folder.write("suuri.bmp", large.left(large.size() / 2));
             // One permit for each blocked task. With fewer, a pool would stay blocked and the
             // printout would wait for a read that never starts.
             gate->release(int(pools.size()));
             EXPECT_TRUE(canvas.isBackgroundLoading());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        // Printing waits for the pending read. When that fails the wait must end too, leaving no
        // background and nothing loading.
        const QImage page = printed();
        ASSERT_FALSE(page.isNull());
        EXPECT_FALSE(canvas.isBackgroundLoading());
        EXPECT_TRUE(canvas.background().isNull());
        EXPECT_TRUE(near(at(page, 150, 150), qRgb(255, 255, 255)));
        EXPECT_TRUE(near(at(page, 230, 20), qRgb(255, 255, 255)));
        EXPECT_TRUE(outlineNear(page, 100, 150)) << "the parcel's west side";
        EXPECT_TRUE(outlineNear(page, 200, 150)) << "its east side";
    }
    // Lets the reader finish before the fixture removes the folder with the file.
    waitForReaders();
}

TEST_F(Canvas, TextsTallerThanThePageAreNotDrawnAndOthersAre)
{
    {
        MapDatabase map = MapDatabase::open(mapPath);
        map.setCurrentLayer("0");
        // A text 1000 m high makes its height in pixels easy to follow: 1000 times the scale of
        // the view.
        map.addText({}, 0, 0, 1000, 1, 0, "Korkea");
        canvas.openSlot(1, map);
        canvas.regenerate(1);
        canvas.closeSlot(1);
    }
    // Counts the texts painted in a square view of the given width over 400 pixels. 40 m gives 10
    // pixels a metre, so the text would be 10000 pixels high and is left out; 40000 m gives 0.01,
    // so it is 10 high and is drawn.
    const auto texts = [&](double metres) {
        canvas.setViewWindow(0, 0, metres, metres);
        // A new device for each call keeps the strokes of one view out of the count of the next.
        RecordingPaintDevice device({400, 400}, 96);
        QPainter painter(&device);
        canvas.paintMap(painter, QRect(0, 0, 400, 400), canvas.viewport());
        painter.end();
        return std::count_if(device.strokes.begin(), device.strokes.end(), [](const auto& stroke) {
            return stroke.kind == RecordingPaintDevice::Stroke::Kind::Text;
        });
    };
    EXPECT_EQ(texts(40), 0) << "a kilometre high at ten pixels a metre";
    EXPECT_EQ(texts(40000), 1) << "ten pixels high";
}

TEST(MapCursorsTest, KindsGiveOurPicturesTheArrowOrTheCanvasCross)
{
    struct Case {
        int kind;
        Qt::CursorShape shape;
    };
    // Kind 1 is the cross and 2 the arrow, while 0 and 3 to 8 have pictures of their own. Numbers
    // outside that range, here 9 and -1, fall back to the cross.
    const Case cases[] = {
        {0, Qt::BitmapCursor}, {1, Qt::CrossCursor},  {2, Qt::ArrowCursor},  {3, Qt::BitmapCursor},
        {4, Qt::BitmapCursor}, {5, Qt::BitmapCursor}, {6, Qt::BitmapCursor}, {7, Qt::BitmapCursor},
        {8, Qt::BitmapCursor}, {9, Qt::CrossCursor},  {-1, Qt::CrossCursor},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::mapCursor(c.kind).shape(), c.shape) << c.kind;
    // An unknown picture name gives an empty result, which the caller must check before use.
    EXPECT_FALSE(ui::cursorPicture("ei_ole", 0, 0));
    MapCanvas canvas;
    canvas.setCursorKind(3);
    EXPECT_EQ(canvas.cursor().shape(), Qt::BitmapCursor);
}

TEST_F(Canvas, TheOverviewShowsTheWholeMapInItsOwnWindow)
{
    canvas.showOverview();
    // The overview is a window of its own and not a child of the canvas, so it is looked for among
    // the application's top-level windows by its exact title. Hidden windows are listed there too,
    // hence the check that it is visible.
    QWidget* overview = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->windowTitle() == "Yleisnäkymä" && window->isVisible())
            overview = window;
    ASSERT_NE(overview, nullptr);
    EXPECT_FALSE(overview->grab().isNull());
}

} // namespace
