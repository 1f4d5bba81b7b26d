#include "common/ui/Ohjainalue.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace common::ui {

QSize Ohjainalue::sizeHint() const
{
    const QWidget* ohjaimet = widget();
    if (!ohjaimet)
        return QScrollArea::sizeHint();
    const QSize tarve = ohjaimet->sizeHint();
    const int reunat = 2 * frameWidth();
    return {tarve.width() + reunat + verticalScrollBar()->sizeHint().width(), tarve.height() + reunat};
}

QVBoxLayout* vieritettavaAsettelu(QWidget& ikkuna, QWidget* sisalto)
{
    auto* alue = new Ohjainalue(&ikkuna);
    alue->setFrameShape(QFrame::NoFrame);
    alue->setWidgetResizable(true);
    alue->setWidget(sisalto);
    auto* asettelu = new QVBoxLayout(&ikkuna);
    asettelu->addWidget(alue, 1);
    return asettelu;
}

namespace {

// True for an item of a layout that holds buttons and nothing else but room.
bool vainPainikkeita(QLayoutItem& kohta)
{
    if (const QWidget* w = kohta.widget())
        return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QDialogButtonBox*>(w);
    QLayout* asettelu = kohta.layout();
    if (!asettelu)
        return false;
    bool painikkeita = false;
    for (int i = 0; i < asettelu->count(); ++i) {
        QLayoutItem& osa = *asettelu->itemAt(i);
        if (osa.spacerItem())
            continue;
        if (!vainPainikkeita(osa))
            return false;
        painikkeita = true;
    }
    return painikkeita;
}

// The row of buttons at the bottom of a window laid out from the top down, taken
// out of its layout so that it can stay in sight; none when the window has no
// such row or the row alone is wider than the room.
QLayoutItem* otaPainikerivi(QLayout& asettelu, int leveys)
{
    auto* laatikko = qobject_cast<QBoxLayout*>(&asettelu);
    if (!laatikko || laatikko->direction() != QBoxLayout::TopToBottom || laatikko->count() < 2)
        return nullptr;
    const int viimeinen = laatikko->count() - 1;
    QLayoutItem& rivi = *laatikko->itemAt(viimeinen);
    const QMargins reunat = laatikko->contentsMargins();
    if (!vainPainikkeita(rivi) || rivi.minimumSize().width() + reunat.left() + reunat.right() > leveys)
        return nullptr;
    return laatikko->takeAt(viimeinen);
}

// True when the window's controls already lie in a scrolled frame of their own.
bool vierittyyJo(const QLayout& asettelu)
{
    for (int i = 0; i < asettelu.count(); ++i) {
        if (qobject_cast<const Ohjainalue*>(asettelu.itemAt(i)->widget()))
            return true;
    }
    return false;
}

} // namespace

bool vieritaAhtaat(QWidget& ikkuna, QSize pienin, QSize tila)
{
    QLayout* asettelu = ikkuna.layout();
    if ((pienin.width() <= tila.width() && pienin.height() <= tila.height()) || !asettelu || vierittyyJo(*asettelu))
        return false;
    const QMargins reunat = asettelu->contentsMargins();
    QLayoutItem* painikkeet = otaPainikerivi(*asettelu, tila.width());
    // The layout moves with its controls into a widget of the same window, so
    // that they keep their order for the Tab key, and that widget into the frame.
    auto* sisalto = new QWidget(&ikkuna);
    sisalto->setLayout(asettelu);
    // The sizes the layout bound the window to bind the frame's contents now.
    ikkuna.setMinimumSize(0, 0);
    ikkuna.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QVBoxLayout* uusi = vieritettavaAsettelu(ikkuna, sisalto);
    uusi->setContentsMargins(0, 0, 0, 0);
    uusi->setSpacing(0);
    auto* alue = static_cast<Ohjainalue*>(uusi->itemAt(0)->widget());
    // The controls in it take the focus, not the frame: Tab goes round them as before.
    alue->setFocusPolicy(Qt::NoFocus);
    if (painikkeet) {
        auto* rivi = new QVBoxLayout;
        rivi->setContentsMargins(reunat.left(), 0, reunat.right(), reunat.bottom());
        if (QLayout* osa = painikkeet->layout()) {
            rivi->addLayout(osa);
        } else {
            rivi->addWidget(painikkeet->widget());
            delete painikkeet;
        }
        uusi->addLayout(rivi);
    }
    alue->show();
    uusi->activate();
    return true;
}

int ohjaintenPieninLeveys(QWidget& ikkuna)
{
    QLayout* asettelu = ikkuna.layout();
    if (asettelu)
        asettelu->activate();
    int leveys = ikkuna.minimumSizeHint().width();
    if (!asettelu)
        return leveys;
    const QMargins reunat = asettelu->contentsMargins();
    for (int i = 0; i < asettelu->count(); ++i) {
        const auto* alue = qobject_cast<const Ohjainalue*>(asettelu->itemAt(i)->widget());
        QWidget* ohjaimet = alue ? alue->widget() : nullptr;
        if (!ohjaimet)
            continue;
        // Nested layouts see a changed minimum of a control only once laid out afresh.
        if (QLayout* sisempi = ohjaimet->layout())
            sisempi->activate();
        const int tarve = ohjaimet->minimumSizeHint().expandedTo(ohjaimet->minimumSize()).width();
        leveys = std::max(leveys, reunat.left() + reunat.right() + tarve + 2 * alue->frameWidth() +
                                      alue->verticalScrollBar()->sizeHint().width());
    }
    return leveys;
}

} // namespace common::ui
