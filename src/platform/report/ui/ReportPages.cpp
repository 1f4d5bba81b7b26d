#include "platform/report/ui/ReportPages.h"

#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace platform::report::ui {

namespace {

Qt::Alignment alignmentOf(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Left:
        return Qt::AlignLeft;
    case Alignment::Center:
        return Qt::AlignHCenter;
    case Alignment::Right:
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

// Paints one report's pages on one device, in the places the report's PageLayout
// gives them, converted from tenths of a millimetre to device pixels.
class PagePainter {
public:
    PagePainter(const ReportModel& model, const QPagedPaintDevice& device)
        : model_(model), layout_(model), pixelsPerUnit_(device.logicalDpiX() / 254.0), bodyFont_("Sans", 10),
          titleFont_("Sans", 14, QFont::Bold), headingFont_("Sans", 10, QFont::Bold)
    {
        // A printer that keeps wider margins than the layout's gets the page scaled
        // down rather than its last rows or columns cut off.
        scale_ =
            std::min({1.0, device.width() / units(PageLayout::Width), device.height() / units(PageLayout::Height)});
    }

    qsizetype pages() const { return layout_.pages(); }

    void paintPage(QPainter& painter, qsizetype page) const
    {
        painter.save();
        painter.scale(scale_, scale_);
        const double width = units(PageLayout::Width);
        double y = 0;
        if (layout_.hasTitle()) {
            painter.setFont(titleFont_);
            painter.drawText(QRectF(0, y, width, units(PageLayout::TitleHeight)), Qt::AlignLeft | Qt::AlignTop,
                             model_.title);
            y += units(PageLayout::TitleHeight);
        }
        if (layout_.hasHeadings()) {
            painter.setFont(headingFont_);
            QStringList headings;
            for (const ReportColumn& column : model_.columns)
                headings << column.heading;
            paintRow(painter, headings, y);
            y += units(PageLayout::HeadingHeight);
            const double rule = y - units(PageLayout::RowHeight) * 0.15;
            painter.drawLine(QPointF(0, rule), QPointF(width, rule));
        }
        painter.setFont(bodyFont_);
        for (qsizetype r = layout_.firstRow(page); r < layout_.endRow(page); ++r, y += units(PageLayout::RowHeight))
            paintRow(painter, model_.rows[r], y);
        const double rowHeight = units(PageLayout::RowHeight);
        painter.drawText(QRectF(0, units(PageLayout::Height) - rowHeight, width, rowHeight),
                         Qt::AlignRight | Qt::AlignBottom, layout_.pageNumber(page));
        painter.restore();
    }

private:
    double units(int tenthsOfMm) const { return tenthsOfMm * pixelsPerUnit_; }

    void paintRow(QPainter& painter, const QStringList& texts, double y) const
    {
        const double padding = units(PageLayout::CellPadding);
        for (qsizetype c = 0; c < layout_.spans().size(); ++c) {
            const auto& span = layout_.spans()[c];
            const QRectF cell(units(span.left) + padding, y, units(span.right - span.left) - 2 * padding,
                              units(PageLayout::RowHeight));
            const QString text = painter.fontMetrics().elidedText(texts.value(c), Qt::ElideRight, int(cell.width()));
            painter.drawText(cell, alignmentOf(model_.columns[c].alignment) | Qt::AlignVCenter, text);
        }
    }

    const ReportModel& model_;
    const PageLayout layout_;
    double pixelsPerUnit_;
    double scale_ = 1;
    QFont bodyFont_;
    QFont titleFont_;
    QFont headingFont_;
};

} // namespace

void setReportPage(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                     QPageLayout::Millimeter));
}

bool paintReport(const ReportModel& model, QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const PagePainter pages(model, device);
    for (qsizetype page = 0; page < pages.pages(); ++page) {
        if (page > 0)
            device.newPage();
        pages.paintPage(painter, page);
    }
    return painter.end();
}

} // namespace platform::report::ui
