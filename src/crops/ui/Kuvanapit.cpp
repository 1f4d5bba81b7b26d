/*
 * Makes flat tool buttons with a standard icon, and lets a hidden lamp hold or release its place
 * through its size policy.
 */
#include "crops/ui/Kuvanapit.h"

#include <QString>
#include <QToolButton>
#include <QWidget>

namespace Kuvanapit {

QToolButton* kuvanappi(QStyle::StandardPixmap kuva, const QString& vihje, QWidget* parent)
{
    auto* nappi = new QToolButton(parent);
    // The icon comes from the parent's style, so the parent must not be null.
    nappi->setIcon(parent->style()->standardIcon(kuva));
    nappi->setToolTip(vihje);
    nappi->setAutoRaise(true);
    return nappi;
}

QToolButton* rajalamppu(const QString& vihje, QWidget* parent)
{
    QToolButton* lamppu = kuvanappi(QStyle::SP_MessageBoxWarning, vihje, parent);
    varaaTila(lamppu, true);
    lamppu->hide();
    return lamppu;
}

void varaaTila(QToolButton* lamppu, bool varaa)
{
    QSizePolicy tapa = lamppu->sizePolicy();
    if (tapa.retainSizeWhenHidden() == varaa)
        return;
    tapa.setRetainSizeWhenHidden(varaa);
    lamppu->setSizePolicy(tapa);
}

} // namespace Kuvanapit
