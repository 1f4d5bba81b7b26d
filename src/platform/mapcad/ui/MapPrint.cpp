/*
 * Draws a map print of one A4 page for a printer or a PDF file. printMap and printMapToPdf each
 * start a painter on their own device, then hand paintPrint the printable area in device pixels
 * and the resolution, so both outputs share one drawing path. paintPrint takes the title's strip
 * off the page, derives the transform from metres to pixels for what remains, and lets MapPainter
 * draw the background first and the map over it.
 */
#include "platform/mapcad/ui/MapPrint.h"

#include "platform/files/WholeFile.h"
#include "platform/mapcad/MapSlots.h"
#include "platform/mapcad/ui/MapPainter.h"
#include "platform/ui/Printers.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

namespace platform::mapcad::ui {

namespace {

constexpr double MillimetresPerInch = 25.4;

QPageLayout a4Layout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

} // namespace

void paintPrint(QPainter& painter, const QRectF& page, double dotsPerInch, const PrintSource& source,
                const PrintJob& job, QPointF centre)
{
    QRectF area = page;
    if (!job.title.isEmpty()) {
        QFont title("Arial");
        title.setPointSizeF(14);
        painter.setFont(title);
        painter.setPen(Qt::black);
        const QRectF line(page.left(), page.top(), page.width(), painter.fontMetrics().height() * 1.5);
        painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop, job.title);
        area.setTop(line.bottom());
    }
    // The title is already drawn here, so a scale of zero or less leaves a page with the title
    // alone.
    if (!(job.scale > 0) || area.isEmpty())
        return;
    // 1 m on the ground is 1000 / scale mm on paper.
    const double pixelsPerMetre = dotsPerInch / MillimetresPerInch * 1000.0 / job.scale;
    // The calls apply to a point in reverse order: centre moves to the origin, metres become
    // pixels with north turned upwards, and the origin moves to the middle of the area. At 600 dpi
    // and 1:2000 a metre is 600 / 25.4 * 0.5, about 11.8 pixels.
    QTransform toDevice;
    toDevice.translate(area.center().x(), area.center().y());
    toDevice.scale(pixelsPerMetre, -pixelsPerMetre);
    toDevice.translate(-centre.x(), -centre.y());
    const QRectF visible = toDevice.inverted().mapRect(area);

    painter.save();
    painter.setClipRect(area);
    MapPainter painterOnPage(painter, toDevice, visible);
    if (job.background && source.background)
        painterOnPage.paintBackground(*source.background, source.viewport);
    if (const MapPicture* map = source.pictures.picture(1))
        painterOnPage.paint(*map, source.pictures.hiddenLayers());
    painter.restore();
}

bool printMap(const PrintSource& source, const PrintJob& job, QPointF centre)
{
    if (!platform::ui::printerAvailable())
        return false;
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    printer.setPageLayout(a4Layout());
    printer.setDocName(job.title.isEmpty() ? QString("Kartta") : job.title);
    QPainter painter;
    if (!printer.isValid() || !painter.begin(&printer))
        return false;
    // The painter's origin is the corner of the printable area, so only the size is taken and the
    // margins are not added twice.
    paintPrint(painter, QRectF(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size()),
               printer.resolution(), source, job, centre);
    return painter.end();
}

bool printMapToPdf(const PrintSource& source, const PrintJob& job, QPointF centre, const QString& pdfFile)
{
    // Written beside its name and put there whole: a full disk leaves an older
    // file of the name as it was, never a map cut short in its place.
    platform::files::WholeFile file(pdfFile);
    if (!file.open())
        return false;
    {
        // The block ends the painter and the writer before commit, so the PDF's closing bytes are
        // in the file by then.
        QPdfWriter writer(&file.device());
        writer.setPageLayout(a4Layout());
        writer.setResolution(600);
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        paintPrint(painter, QRectF(QPointF(0, 0), writer.pageLayout().paintRectPixels(writer.resolution()).size()),
                   writer.resolution(), source, job, centre);
        if (!painter.end())
            return false;
    }
    return file.commit();
}

} // namespace platform::mapcad::ui
