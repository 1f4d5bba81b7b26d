/*
 * Paints a report model onto a paged device, one layout page per device page. A model with a form
 * goes through FormLayout and paintFormPage, any other through a PagePainter holding its own
 * PageLayout. Both paths place things in tenths of a millimetre, turn them into device pixels by
 * the device's resolution, and shrink the page when the device's printable area is smaller than
 * the layout. One QPainter stays open over all the pages. The page has to be set before painting
 * starts, since the shrinking is worked out once, from the device's size at that moment.
 */
#include "platform/report/ui/ReportPages.h"

#include "platform/report/PageLayout.h"
#include "platform/report/ui/FormPainting.h"
#include "platform/report/ui/QtAlignment.h"
#include "platform/report/ui/TextPainting.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>

namespace platform::report::ui {

namespace {

// Paints one report's pages on one device, in the places the report's PageLayout
// gives them, converted from tenths of a millimetre to device pixels: the very
// lines the layout broke the texts into, line for line.
class PagePainter {
public:
    // An inch is 254 tenths of a millimetre, so at 1200 dpi one unit is about 4.72 pixels. The
    // scale is worked out in the body because units() needs pixelsPerUnit_ to be set.
    PagePainter(const ReportModel& model, const QPagedPaintDevice& device)
        : model_(model), layout_(model), pixelsPerUnit_(device.logicalDpiX() / 254.0), bodyFont_("Sans", 10),
          titleFont_("Sans", 14, QFont::Bold), headingFont_("Sans", 10, QFont::Bold)
    {
        // A printer that keeps wider margins than the layout's gets the page scaled
        // down rather than its last rows or columns cut off.
        scale_ = std::min({1.0, device.width() / units(layout_.width()), device.height() / units(layout_.height())});
    }

    qsizetype pages() const { return layout_.pages(); }

    // `y` runs down the page: each part that is present moves it on by its own height, and the
    // rows start where it stands. The font is set before each part because paintCondensed measures
    // the text in the painter's current font.
    void paintPage(QPainter& painter, qsizetype page) const
    {
        // The scale multiplies into the painter's transform, so without the restore at the end a
        // page at 0.9 would be followed by one at 0.81.
        painter.save();
        painter.scale(scale_, scale_);
        const double width = units(layout_.width());
        const double lineHeight = units(PageLayout::RowHeight);
        double y = 0;
        if (layout_.hasHead()) {
            painter.setFont(bodyFont_);
            // The date's box is measured back from the right edge and the farm's text gets what is
            // left, so the two cannot overlap.
            const double dateLeft =
                units((layout_.characters() - PageLayout::HeadDateCharacters) * PageLayout::CharacterWidth);
            for (int h = 0; h < layout_.headLines(); ++h, y += lineHeight) {
                paintCondensed(painter, QRectF(0, y, dateLeft, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                               layout_.headFarm(h));
                paintCondensed(painter, QRectF(dateLeft, y, width - dateLeft, lineHeight),
                               Qt::AlignRight | Qt::AlignVCenter, layout_.headDate(h));
            }
            // One empty line parts the head from what follows.
            y += lineHeight;
        }
        if (layout_.hasTitle()) {
            painter.setFont(titleFont_);
            paintCondensed(painter, QRectF(0, y, width, units(PageLayout::TitleHeight)), Qt::AlignLeft | Qt::AlignTop,
                           model_.title);
            y += units(PageLayout::TitleHeight);
        }
        if (layout_.hasHeadings()) {
            painter.setFont(headingFont_);
            // `y` stays put in this loop and then moves by the whole heading height, which may
            // differ from the sum of the lines.
            for (int h = 0; h < layout_.headingLines(); ++h)
                paintLine(painter, y + h * lineHeight, [&](qsizetype c) { return layout_.heading(h, c); });
            y += units(layout_.headingHeight());
            // The rule is drawn 15 % of a row's height above the first row, inside the headings'
            // own height, so it takes no room from the rows.
            const double rule = y - lineHeight * 0.15;
            painter.drawLine(QPointF(0, rule), QPointF(width, rule));
        }
        // The line numbers run through the whole report, and endLine is one past the page's last.
        for (qsizetype i = layout_.firstLine(page); i < layout_.endLine(page); ++i, y += lineHeight) {
            const auto& line = layout_.line(i);
            // Headers, footers and totals stand out from the rows they head and sum.
            const RowKind kind = layout_.kind(line);
            const bool plain = kind == RowKind::Detail || kind == RowKind::Across || kind == RowKind::Note;
            painter.setFont(plain ? bodyFont_ : headingFont_);
            if (layout_.acrossPage(line))
                paintCondensed(
                    painter,
                    QRectF(units(PageLayout::CellPadding), y, width - 2 * units(PageLayout::CellPadding), lineHeight),
                    Qt::AlignLeft | Qt::AlignVCenter, layout_.text(line, 0));
            else {
                paintLine(painter, y, [&](qsizetype c) { return layout_.text(line, c); });
                paintWritingRules(painter, y);
            }
        }
        painter.setFont(bodyFont_);
        // Placed from the layout's height and not from `y`, so the number stays at the foot of a
        // page with few rows.
        paintCondensed(painter, QRectF(0, units(layout_.height()) - lineHeight, width, lineHeight),
                       Qt::AlignRight | Qt::AlignBottom, layout_.pageNumber(page));
        painter.restore();
    }

private:
    double units(int tenthsOfMm) const { return tenthsOfMm * pixelsPerUnit_; }

    // `textOf` gives the text for a column's index, which lets headings and rows share the same
    // cells. With a padding of 10, a span from 200 to 500 holds text from 210 to 490.
    template <typename TextOf> void paintLine(QPainter& painter, double y, TextOf textOf) const
    {
        const double padding = units(PageLayout::CellPadding);
        // The spans and the model's columns go by the same index.
        for (qsizetype c = 0; c < layout_.spans().size(); ++c) {
            const auto& span = layout_.spans()[c];
            const QRectF cell(units(span.left) + padding, y, units(span.right - span.left) - 2 * padding,
                              units(PageLayout::RowHeight));
            paintCondensed(painter, cell, alignmentOf(model_.columns[c].alignment) | Qt::AlignVCenter, textOf(c));
        }
    }

    // A column that leaves room to write gets a thin rule under each of a row's lines.
    void paintWritingRules(QPainter& painter, double y) const
    {
        const double padding = units(PageLayout::CellPadding);
        // Half a padding above the row's lower edge, so the rule stays clear of the next row.
        const double bottom = y + units(PageLayout::RowHeight) - units(PageLayout::CellPadding) / 2;
        painter.save();
        // A pen of width 0 is one device pixel wide whatever the painter's scale.
        painter.setPen(QPen(Qt::gray, 0));
        for (qsizetype c = 0; c < layout_.spans().size(); ++c) {
            if (!model_.columns[c].keepEmptyLines)
                continue;
            const auto& span = layout_.spans()[c];
            painter.drawLine(QPointF(units(span.left) + padding, bottom), QPointF(units(span.right) - padding, bottom));
        }
        painter.restore();
    }

    // Held by reference: the model must outlive the painter. It is declared before layout_, which
    // is built from it.
    const ReportModel& model_;
    const PageLayout layout_;
    double pixelsPerUnit_;
    double scale_ = 1;
    QFont bodyFont_;
    QFont titleFont_;
    QFont headingFont_;
};

} // namespace

// On portrait A4 the margins leave 180 by 267 mm to paint on.
void setReportPage(QPagedPaintDevice& device, bool landscape)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}

bool paintReport(const ReportModel& model, QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    if (model.form) {
        const FormLayout layout(model);
        // The 1.0 below keeps a roomier device from enlarging the page. At 254 dpi a unit is one
        // pixel, so a frame 1800 wide on a device 1710 wide gives 0.95, used both ways to keep the
        // proportions.
        const double pixelsPerUnit = device.logicalDpiX() / 254.0;
        // A printer that keeps wider margins than the layout's gets the page scaled down.
        const double scale = std::min({1.0, device.width() / (layout.frame().width() * pixelsPerUnit),
                                       device.height() / (layout.frame().height() * pixelsPerUnit)});
        for (qsizetype page = 0; page < layout.pages(); ++page) {
            // The painter begins on the first page already; a new page before it would leave an
            // empty sheet in front.
            if (page > 0)
                device.newPage();
            painter.save();
            painter.scale(scale, scale);
            paintFormPage(painter, model, layout, page, pixelsPerUnit);
            painter.restore();
        }
        return painter.end();
    }
    const PagePainter pages(model, device);
    for (qsizetype page = 0; page < pages.pages(); ++page) {
        if (page > 0)
            device.newPage();
        pages.paintPage(painter, page);
    }
    return painter.end();
}

} // namespace platform::report::ui
