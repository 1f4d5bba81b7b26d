/*
 * Pairs a viewport event filter, which marks the press, with the selection model's currentChanged
 * signal, which records a move made during it.
 */
#include "common/ui/RivinPainallus.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QItemSelectionModel>
#include <QTimer>

namespace common::ui {

RivinPainallus::RivinPainallus(QAbstractItemView& nakyma, QObject* konteksti) : QObject(konteksti)
{
    nakyma.viewport()->installEventFilter(this);
    // Follows the selection model the view has now, so the view's model must be set first; setting
    // another later leaves this unheard.
    connect(nakyma.selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { siirsi_ = painetaan_; });
}

bool RivinPainallus::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    if (tapahtuma->type() == QEvent::MouseButtonPress) {
        painetaan_ = true;
        siirsi_ = false;
    } else if (tapahtuma->type() == QEvent::MouseButtonRelease) {
        // The click is told while the view handles the release: forgotten after it.
        QTimer::singleShot(0, this, [this] { painetaan_ = siirsi_ = false; });
    }
    return QObject::eventFilter(kohde, tapahtuma);
}

} // namespace common::ui
