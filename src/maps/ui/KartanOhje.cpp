/*
 * Opens one topic of the map help, with the application's cursor set to waiting until the call
 * returns.
 */
#include "maps/ui/KartanOhje.h"

#include "platform/help/ui/HelpWindow.h"

#include <QApplication>

namespace maps {

void NaytaKartanOhje(QWidget* kutsuja, qint32 konteksti)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    platform::help::HelpWindow::showTopic(KartanOhjeKokoelma, konteksti, {800}, kutsuja);
    QApplication::restoreOverrideCursor();
}

} // namespace maps
