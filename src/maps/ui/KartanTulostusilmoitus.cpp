/*
 * Makes the pair of callbacks that show the printing notice and remove it; they share its window
 * through one pointer, and each start needs its end to restore the cursor.
 */
#include "maps/ui/KartanTulostusilmoitus.h"

#include "common/ui/frmTulostusKesken.h"

#include <QApplication>
#include <QPointer>
#include <memory>

namespace maps {

Tulostusilmoitus KartanTulostusilmoitus(QWidget* omistaja)
{
    auto ilmoitus = std::make_shared<std::unique_ptr<frmTulostusKesken>>();
    // An owner destroyed before printing starts reads as null here.
    QPointer<QWidget> ikkuna(omistaja);
    return {[ilmoitus, ikkuna] {
                QApplication::setOverrideCursor(Qt::BusyCursor);
                *ilmoitus = std::make_unique<frmTulostusKesken>(ikkuna ? ikkuna->window() : nullptr);
                (*ilmoitus)->naytaPaalimmaisena();
            },
            [ilmoitus] {
                ilmoitus->reset();
                QApplication::restoreOverrideCursor();
            }};
}

} // namespace maps
