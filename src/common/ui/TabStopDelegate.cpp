/*
 * Paints item rows whose tabs jump to set stops, and reports how wide a row must be. The stops are
 * kept in dialog units and turned into pixels for the row's font at each paint or measurement, so
 * a change of font needs no new stops. Painting and sizeHint share the same text options and
 * margin, which keeps the reported width in step with what is drawn. quickTextWidth repeats the
 * tab arithmetic without a layout, for measuring many lines.
 */
#include "common/ui/TabStopDelegate.h"

#include "common/ListTabStops.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

// The margin the style keeps between a row's edge and its text.
int textMargin(const QStyleOptionViewItem& option)
{
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

// Lays the text out as one line with no width set, so the result includes the jumps at its tabs;
// an invalid line counts as 0.
qreal textWidth(const QString& text, const QFont& font, const QTextOption& layoutOption)
{
    QTextLayout layout(text, font);
    layout.setTextOption(layoutOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return line.isValid() ? line.naturalTextWidth() : 0;
}

} // namespace

void TabStopDelegate::setTabStops(const QList<int>& stops, int horizontalExtent)
{
    stops_ = stops;
    extent_ = horizontalExtent;
}

QTextOption TabStopDelegate::textOption(const QFontMetrics& metrics) const
{
    QTextOption layoutOption(Qt::AlignLeft | Qt::AlignVCenter);
    layoutOption.setWrapMode(QTextOption::NoWrap);
    QList<qreal> pixels;
    for (int stop : stops_)
        pixels << common::dialogUnitsToPixels(stop, metrics.averageCharWidth());
    layoutOption.setTabArray(pixels);
    return layoutOption;
}

// The cache is keyed by the field's text alone, so one hash must serve one font only. With stops
// at 60 and 120, a 45 px field tabs to 60; a 70 px field then ends at 130, past both stops, and
// with a distance of 80 the next tab goes to 160.
qreal TabStopDelegate::quickTextWidth(const QString& text, const QFontMetricsF& metrics,
                                      const QTextOption& layoutOption, QHash<QString, qreal>& measured)
{
    const QList<qreal> stops = layoutOption.tabArray();
    const qreal distance = layoutOption.tabStopDistance() > 0 ? layoutOption.tabStopDistance() : 80;
    qreal x = 0;
    qsizetype start = 0;
    for (;;) {
        const qsizetype tab = text.indexOf('\t', start);
        const QString field = text.mid(start, tab < 0 ? -1 : tab - start);
        auto width = measured.constFind(field);
        if (width == measured.cend())
            width = measured.insert(field, metrics.horizontalAdvance(field));
        x += *width;
        if (tab < 0)
            return x;
        // A tab goes on to the first stop past the text; past the last stop,
        // to the next multiple of the default distance.
        const auto stop = std::find_if(stops.cbegin(), stops.cend(), [x](qreal s) { return s > x; });
        // The search is strict, so a field ending exactly on a stop goes on to the next one; it
        // takes the first match, so the stops must ascend.
        x = stop != stops.cend() ? *stop : (std::floor(x / distance) + 1) * distance;
        start = tab + 1;
    }
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();

    // The style draws the row without its text (background, selection, focus,
    // icon); the text follows with the stops.
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    // The rectangle is asked for while opt still holds its text, because the style measures that
    // text to place it.
    const QString text = opt.text;
    opt.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const bool selected = opt.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (opt.state & QStyle::State_Active) ? QPalette::Normal
                                                                            : QPalette::Inactive;
    const int margin = textMargin(opt);
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    // Unwrapped text may be wider than its rectangle; the clip keeps it out of the neighbouring
    // cells.
    painter->setClipRect(textRect);
    painter->drawText(QRectF(textRect.adjusted(margin, 0, -margin, 0)), text, textOption(opt.fontMetrics));
    painter->restore();
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    int width = int(std::ceil(textWidth(opt.text, opt.font, textOption(opt.fontMetrics)))) + 2 * textMargin(opt);
    // With 200 px of text, a margin of 3 and a 16 px icon the row needs 206 + 19 = 225; an extent
    // of 300 would raise that to 300.
    if (opt.features & QStyleOptionViewItem::HasDecoration)
        width += opt.decorationSize.width() + textMargin(opt);
    size.setWidth(std::max({width, extent_, longest_}));
    return size;
}
