#pragma once

#include "platform/mapcad/BitmapHeader.h"
#include "platform/mapcad/MapPicture.h"

#include <QRectF>
#include <QString>
#include <optional>

namespace platform::mapcad {

class MapDatabase;

// A point given by the user: key 13 with the point, 27 when the input was
// cancelled (right button, Esc or SendKey). `rightButton` tells a cancel by the
// right button, whose point is then where it was pressed.
struct PointInput {
    int keyCode = 27;
    double x = 0;
    double y = 0;
    bool rightButton = false;
};

enum class RubberBand { Line = 1, Rectangle = 2 };

// What a printout shows: slot 1's map at 1:scale, centred on the middle of the
// present view, with an optional title line, over the background as the canvas
// shows it unless `background` is false.
struct PrintJob {
    double scale = 1000;
    QString title;
    bool background = true;
};

// The map canvas as the map tools see it. Three pictures are stacked: slot 1 is
// the map, slots 2 and 3 working databases drawn over it. A slot's picture is
// built from the database open in it and stays after that database is closed.
// The canvas implements this; core tests use a recording one with scripted points.
class MapControl {
public:
    virtual ~MapControl() = default;

    // Slots. The database stays where it is while it is open in the slot; what is
    // appended to it shows at once.
    virtual void openSlot(int slot, MapDatabase& database) = 0;
    // Closes the slot's database; its picture stays.
    virtual void closeSlot(int slot) = 0;
    // Rebuilds the slot's picture from its open database; slot 1 alone also
    // drops the pictures of slots 2 and 3.
    virtual void regenerate(int slot) = 0;
    // Rebuilds the picture of each working slot whose database is open, and paints.
    virtual void redraw() = 0;
    // Drops a slot's picture: its working database was deleted.
    virtual void clearSlot(int slot) = 0;

    // Layers, by name: a hidden layer is neither drawn nor hit.
    virtual void showLayer(const QString& name) = 0;
    virtual void hideLayer(const QString& name) = 0;
    // How the entity of the ID ("*" and the ID alike) is shown, until its slot is
    // regenerated; 256 and -256 show it as stored. Never written to the map.
    virtual void setEntityColour(const QString& id, int colour) = 0;

    // Point input: waits while the program's other events run. Empty when another
    // input is already waiting (no nesting).
    virtual std::optional<PointInput> getPoint(const QString& prompt) = 0;
    virtual std::optional<PointInput> getPointRubberBand(const QString& prompt, double baseX, double baseY,
                                                         RubberBand kind) = 0;
    // Key 27 ends a waiting input as cancelled; nothing when none waits.
    virtual void sendKey(int keyCode) = 0;
    // The pointer over the canvas: kinds 0 to 8 (1 is the canvas's own).
    virtual void setCursorKind(int kind) = 0;
    // The hourglass while the map is drawn.
    virtual void setBusy(bool busy) = 0;
    // The short pause of a blink, letting events run.
    virtual void pause(int milliseconds) = 0;

    // Finding: the tolerance in pixels (0 resets it), as metres at the present zoom.
    virtual void setPickTolerance(int pixels) = 0;
    virtual double pickToleranceMetres() const = 0;
    // The first shown entity after the start handle under the point, of the
    // database open in the slot (of the slot's picture when none is open).
    virtual std::optional<MapPicture::Hit> hitTest(int slot, double x, double y, qint64 startHandle) const = 0;

    // Background. Empty, and nothing drawn, for a bitmap that cannot be read.
    virtual std::optional<BitmapSize> openBitmap(const QString& path) = 0;
    virtual bool setBackground(const QString& path) = 0;
    // Keeps the size of a hidden background: coordinates without a bitmap.
    virtual void setBackgroundSize(int width, int height) = 0;
    // False for an extent that is not above 0.
    virtual bool calibrate(double pixelWidth, double pixelHeight, double width, double height) = 0;

    // View.
    virtual void setZoom(double percent) = 0;
    virtual QRectF viewExtents() const = 0;
    virtual void setViewWindow(double xMin, double yMin, double xMax, double yMax) = 0;
    virtual void centreOn(double x, double y) = 0;
    virtual void showOverview() = 0;

    // Print: false when no printer could be used; the caller tells the user.
    virtual bool print(const PrintJob& job) = 0;
    // Whether print() has a printer to go to.
    virtual bool printerAvailable() const = 0;
    // Writes what print() would print into a PDF file: false when it cannot be written.
    virtual bool printToPdf(const PrintJob& job, const QString& pdfFile) = 0;
};

} // namespace platform::mapcad
