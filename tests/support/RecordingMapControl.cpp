/*
 * Stands in for the map canvas in tests: slots and view do their real work in mapSlots and
 * viewport, while cursor, printer and user are reduced to fields that a test sets or reads. Point
 * inputs take their answers from script_ in the order queued, so the script must be filled before
 * the code that asks is run. Some calls, such as showLayer() and setZoom(), leave no entry in the
 * log and show only in the slots or the view.
 */
#include "support/RecordingMapControl.h"

namespace testing_support {

using namespace platform::mapcad;

void RecordingMapControl::openSlot(int slot, MapDatabase& database)
{
    calls << QString("openSlot %1").arg(slot);
    mapSlots.open(slot, database);
}

void RecordingMapControl::closeSlot(int slot)
{
    calls << QString("closeSlot %1").arg(slot);
    mapSlots.close(slot);
}

void RecordingMapControl::regenerate(int slot)
{
    calls << QString("regenerate %1").arg(slot);
    mapSlots.regenerate(slot);
}

void RecordingMapControl::redraw()
{
    calls << "redraw";
    mapSlots.redraw();
}

void RecordingMapControl::clearSlot(int slot)
{
    calls << QString("clearSlot %1").arg(slot);
    mapSlots.clear(slot);
}

void RecordingMapControl::showLayer(const QString& name)
{
    mapSlots.showLayer(name);
}

void RecordingMapControl::hideLayer(const QString& name)
{
    mapSlots.hideLayer(name);
}

void RecordingMapControl::setEntityColour(const QString& id, int colour)
{
    calls << QString("setEntityColour %1 %2").arg(id).arg(colour);
    mapSlots.setEntityColour(id, colour);
}

// Gives a point input even when the script is empty, so getPoint() and getPointRubberBand() never
// answer nullopt.
PointInput RecordingMapControl::next()
{
    return script_.isEmpty() ? PointInput{} : script_.dequeue();
}

std::optional<PointInput> RecordingMapControl::getPoint(const QString& prompt)
{
    prompts << prompt;
    return next();
}

std::optional<PointInput> RecordingMapControl::getPointRubberBand(const QString& prompt, double baseX, double baseY,
                                                                  RubberBand)
{
    prompts << prompt;
    // Only this input adds a base point, while both kinds add a prompt: the two lists do not share
    // their indexes.
    rubberBases << QPointF(baseX, baseY);
    return next();
}

void RecordingMapControl::sendKey(int keyCode)
{
    calls << QString("sendKey %1").arg(keyCode);
}

void RecordingMapControl::setCursorKind(int kind)
{
    cursor = kind;
}

void RecordingMapControl::setBusy(bool on)
{
    // A count rather than a flag, so that nested calls work: it is back at 0 when each true has
    // had its false, and an extra false shows as -1.
    busy += on ? 1 : -1;
    calls << (on ? "busy" : "idle");
}

void RecordingMapControl::pause(int milliseconds)
{
    calls << QString("pause %1").arg(milliseconds);
}

void RecordingMapControl::setPickTolerance(int pixels)
{
    // Zero or a negative number brings back the default tolerance.
    pickPixels = pixels > 0 ? pixels : 6;
}

double RecordingMapControl::pickToleranceMetres() const
{
    // Follows the zoom: 6 pixels at 0.5 metres a pixel make 3 metres, so the same point may hit in
    // one view and miss in another.
    return pickPixels * viewport.metresPerPixel();
}

std::optional<MapPicture::Hit> RecordingMapControl::hitTest(int slot, double x, double y, qint64 startHandle) const
{
    return mapSlots.hit(slot, x, y, pickToleranceMetres(), startHandle);
}

std::optional<BitmapSize> RecordingMapControl::openBitmap(const QString& path)
{
    return bitmapSize(path);
}

bool RecordingMapControl::setBackground(const QString& path)
{
    calls << "setBackground " + path;
    // A picture whose size cannot be read leaves the earlier background in place, though the
    // attempt is already in the log.
    if (!bitmapSize(path))
        return false;
    background = path;
    return true;
}

void RecordingMapControl::setBackgroundSize(int width, int height)
{
    calls << QString("setBackgroundSize %1 %2").arg(width).arg(height);
}

bool RecordingMapControl::calibrate(double pixelWidth, double pixelHeight, double width, double height)
{
    calls << QString("calibrate %1 %2 %3 %4").arg(pixelWidth).arg(pixelHeight).arg(width).arg(height);
    return viewport.calibrate(pixelWidth, pixelHeight, width, height);
}

void RecordingMapControl::setZoom(double percent)
{
    viewport.setZoom(percent, viewport.mapExtent({0, 0, 100, 200}));
}

QRectF RecordingMapControl::viewExtents() const
{
    return viewport.viewExtents();
}

void RecordingMapControl::setViewWindow(double xMin, double yMin, double xMax, double yMax)
{
    // Made from two corners, since QRectF's four numbers would be read as a position with a width
    // and a height.
    viewport.setViewWindow(QRectF(QPointF(xMin, yMin), QPointF(xMax, yMax)));
}

void RecordingMapControl::centreOn(double x, double y)
{
    viewport.centreOn({x, y});
}

void RecordingMapControl::showOverview()
{
    calls << "showOverview";
}

bool RecordingMapControl::print(const PrintJob& job)
{
    calls << QString("print 1:%1 %2").arg(job.scale).arg(job.title);
    return printWorks;
}

bool RecordingMapControl::printToPdf(const PrintJob& job, const QString& pdfFile)
{
    // Title and file go in through one arg() call, so a "%1" within the title is not taken for a
    // place to fill.
    calls << QString("printToPdf 1:%1 %2 %3").arg(job.scale).arg(job.title, pdfFile);
    return pdfWritable;
}

const MapPicture* RecordingMapControl::picture(int slot)
{
    // Comes before the lookup, so that the picture handed out takes in what has changed in the
    // slots.
    mapSlots.refresh();
    return mapSlots.picture(slot);
}

} // namespace testing_support
