#include "platform/report/ui/ReportPages.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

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

// The measures of one report on one device, in device pixels.
class PageLayout {
public:
    PageLayout(const ReportModel& model, QPagedPaintDevice& device)
        : model_(model), pixelsPerCm_(device.logicalDpiX() / 2.54), width_(device.width()), height_(device.height()),
          bodyFont_("Sans", 10), titleFont_("Sans", 14, QFont::Bold), headingFont_("Sans", 10, QFont::Bold)
    {
        rowHeight_ = QFontMetricsF(bodyFont_, &device).height() * 1.3;
        titleHeight_ = model.title.isEmpty() ? 0 : QFontMetricsF(titleFont_, &device).height() * 1.6;
        const bool headings = std::any_of(model.columns.begin(), model.columns.end(),
                                          [](const ReportColumn& c) { return !c.heading.isEmpty(); });
        headingHeight_ = headings ? rowHeight_ * 1.3 : 0;
        const double body = height_ - titleHeight_ - headingHeight_ - 2 * rowHeight_;
        rowsPerPage_ = std::max(1, int(std::floor(body / rowHeight_)));
        pages_ = std::max<qsizetype>(1, (model.rows.size() + rowsPerPage_ - 1) / rowsPerPage_);
    }

    qsizetype pages() const { return pages_; }

    void paintPage(QPainter& painter, qsizetype page) const
    {
        double y = 0;
        if (titleHeight_ > 0) {
            painter.setFont(titleFont_);
            painter.drawText(QRectF(0, y, width_, titleHeight_), Qt::AlignLeft | Qt::AlignTop, model_.title);
            y += titleHeight_;
        }
        if (headingHeight_ > 0) {
            painter.setFont(headingFont_);
            QStringList headings;
            for (const ReportColumn& column : model_.columns)
                headings << column.heading;
            paintRow(painter, headings, y);
            y += headingHeight_;
            painter.drawLine(QPointF(0, y - rowHeight_ * 0.15), QPointF(width_, y - rowHeight_ * 0.15));
        }
        painter.setFont(bodyFont_);
        const qsizetype first = page * rowsPerPage_;
        const qsizetype last = std::min(model_.rows.size(), first + rowsPerPage_);
        for (qsizetype r = first; r < last; ++r, y += rowHeight_)
            paintRow(painter, model_.rows[r], y);
        painter.drawText(QRectF(0, height_ - rowHeight_, width_, rowHeight_), Qt::AlignRight | Qt::AlignBottom,
                         QString("Sivu %1/%2").arg(page + 1).arg(pages_));
    }

private:
    void paintRow(QPainter& painter, const QStringList& texts, double y) const
    {
        const double padding = pixelsPerCm_ * 0.1;
        double x = 0;
        for (qsizetype c = 0; c < model_.columns.size() && x < width_; ++c) {
            const double width = std::min(model_.columns[c].widthCm * pixelsPerCm_, width_ - x);
            const QRectF cell(x + padding, y, width - 2 * padding, rowHeight_);
            const QString text = painter.fontMetrics().elidedText(texts.value(c), Qt::ElideRight, int(cell.width()));
            painter.drawText(cell, alignmentOf(model_.columns[c].alignment) | Qt::AlignVCenter, text);
            x += width;
        }
    }

    const ReportModel& model_;
    double pixelsPerCm_;
    double width_;
    double height_;
    QFont bodyFont_;
    QFont titleFont_;
    QFont headingFont_;
    double rowHeight_ = 0;
    double titleHeight_ = 0;
    double headingHeight_ = 0;
    int rowsPerPage_ = 1;
    qsizetype pages_ = 1;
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
    const PageLayout layout(model, device);
    for (qsizetype page = 0; page < layout.pages(); ++page) {
        if (page > 0)
            device.newPage();
        layout.paintPage(painter, page);
    }
    return painter.end();
}

} // namespace platform::report::ui
