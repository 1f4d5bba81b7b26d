#include "common/ui/ElidedCheckBox.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace common::ui {

QString elideKeepingRate(const QString& text, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    static const QRegularExpression rate(QStringLiteral("\\s*[-+]?\\d+(?:[.,]\\d+)?\\s*kg(?:/ha)?\\s*$"));
    const QRegularExpressionMatch match = rate.match(text);
    if (!match.hasMatch())
        return metrics.elidedText(text, Qt::ElideMiddle, width);
    const QString tail = match.captured(0);
    const QString name = text.left(match.capturedStart(0));
    const int room = width - metrics.horizontalAdvance(tail);
    const QString shortName = metrics.elidedText(name, Qt::ElideMiddle, std::max(room, 0));
    return (shortName.isEmpty() ? QStringLiteral("…") : shortName) + tail;
}

ElidedCheckBox::ElidedCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent), fullText_(text)
{
}

void ElidedCheckBox::setFullText(const QString& text)
{
    fullText_ = text;
    setToolTip(text.trimmed());
    showFitting();
}

void ElidedCheckBox::resizeEvent(QResizeEvent* event)
{
    QCheckBox::resizeEvent(event);
    showFitting();
}

void ElidedCheckBox::showFitting()
{
    // The room beside the box and its spacing.
    QStyleOptionButton option;
    initStyleOption(&option);
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this) +
                          style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
    const QString shown = elideKeepingRate(fullText_, fontMetrics(), width() - indicator - 4);
    if (text() != shown)
        setText(shown);
}

} // namespace common::ui
