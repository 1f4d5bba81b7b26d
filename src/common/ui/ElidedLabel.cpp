/*
 * Leaves text() whole and shortens only what is painted. shownText() cuts the text to the present
 * contents width, and both painting and the tooltip compare its result with text() to learn
 * whether anything is cut.
 */
#include "common/ui/ElidedLabel.h"

#include "common/ui/FertiliserCaption.h"

#include <QPainter>
#include <QStyle>

namespace common::ui {

ElidedLabel::ElidedLabel(QWidget* parent, Shortening shortening) : QLabel(parent), shortening_(shortening)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

QString ElidedLabel::shownText() const
{
    const int leveys = contentsRect().width();
    if (shortening_ == Shortening::FertiliserName)
        return elideFertiliserCaption(text(), fontMetrics(), leveys);
    return fontMetrics().elidedText(text(), Qt::ElideRight, leveys);
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QMargins reuna = contentsMargins();
    const int vahintaan = shortening_ == Shortening::FertiliserName
                              ? fertiliserCaptionMinimumWidth(text(), fontMetrics())
                              : fontMetrics().horizontalAdvance(QStringLiteral("…"));
    // shownText() measures inside the margins, so they are added back here; the height stays
    // QLabel's own.
    return {vahintaan + reuna.left() + reuna.right(), QLabel::minimumSizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    // A new text need not bring a resize, so the tooltip is brought up to date here too.
    updateToolTip();
    const QString shown = shownText();
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    // QLabel would draw the whole text(), so the frame and the shortened text are drawn here
    // instead.
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, contentsRect(), int(QStyle::visualAlignment(layoutDirection(), alignment())),
                          palette(), isEnabled(), shown, foregroundRole());
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    updateToolTip();
}

void ElidedLabel::updateToolTip()
{
    const QString whole = shownText() == text() ? QString() : text();
    if (toolTip() != whole)
        setToolTip(whole);
}

} // namespace common::ui
