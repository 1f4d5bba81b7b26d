/*
 * Keeps the whole caption in fullText_ and gives the check box a shortened copy. A new caption and
 * a resize both lead to showFitting(), which cuts afresh from fullText_, so a box that grows again
 * gets back what it had lost.
 */
#include "common/ui/ElidedCheckBox.h"

#include "common/ui/FertiliserCaption.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

namespace common::ui {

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
    // The style measures for this widget's own state, so the option is filled before the metrics
    // are asked.
    initStyleOption(&option);
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this) +
                          style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
    const QString shown = elideFertiliserCaption(fullText_, fontMetrics(), width() - indicator - 4);
    if (text() != shown)
        setText(shown);
}

} // namespace common::ui
