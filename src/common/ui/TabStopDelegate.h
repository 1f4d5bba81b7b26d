#pragma once

#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QStyledItemDelegate>
#include <QTextOption>

// Draws a list's rows with their tab-separated columns lined up at the list's
// tab stops, and makes every row at least as wide as the list's horizontal
// extent so that the list scrolls sideways that far. A plain list expands a tab
// to a fixed distance, which breaks the columns as soon as one text is longer.
class TabStopDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Stops in dialog units (four to the font's average character), extent in pixels.
    void setTabStops(const QList<int>& stops, int horizontalExtent);
    const QList<int>& tabStops() const { return stops_; }
    int horizontalExtent() const { return extent_; }
    // The width of the list's longest line, in pixels: every row is at least
    // that wide too. A list whose rows are all of one size measures one row for
    // them all, and so scrolls sideways only as far as this lets it.
    void setLongestLine(int width) { longest_ = width; }
    int longestLine() const { return longest_; }

    // How a row's text is laid out in the given font: the stops in pixels.
    QTextOption textOption(const QFontMetrics& metrics) const;
    // The width of a text laid out at the stops of layoutOption, summed field
    // by field without laying the line out: within a pixel or two of the
    // layout's own, and quick for a long list. Fields measured before are
    // taken from measured.
    static qreal quickTextWidth(const QString& text, const QFontMetricsF& metrics, const QTextOption& layoutOption,
                                QHash<QString, qreal>& measured);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QList<int> stops_;
    int extent_ = 0;
    int longest_ = 0;
};
