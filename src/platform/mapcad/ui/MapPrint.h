#pragma once

#include "platform/mapcad/MapControl.h"

#include <QPointF>
#include <QRectF>

class QPainter;

namespace platform::mapcad {
class MapSlots;
class MapViewport;
} // namespace platform::mapcad

namespace platform::mapcad::ui {

class BackgroundImage;

// What a printout draws from: the pictures, the calibration, the background
// (none when it is not shown).
struct PrintSource {
    const MapSlots& pictures;
    const MapViewport& viewport;
    const BackgroundImage* background = nullptr;
};

// Draws slot 1's map, its shown layers only, over the source's background when
// the job asks for it, at 1:scale on the page (device pixels at the resolution
// in dots per inch), centred on the point, as much as fits below the title line
// (Arial 14) when there is one.
void paintPrint(QPainter& painter, const QRectF& page, double dotsPerInch, const PrintSource& source,
                const PrintJob& job, QPointF centre);

// Prints on the default printer, A4; false when there is none or it cannot be used.
bool printMap(const PrintSource& source, const PrintJob& job, QPointF centre);

// Renders the printout to a PDF file, A4, for a look without a printer. The file
// takes its name only when it is whole; false, with an older file of the name
// as it was, when it could not be written.
bool printMapToPdf(const PrintSource& source, const PrintJob& job, QPointF centre, const QString& pdfFile);

} // namespace platform::mapcad::ui
