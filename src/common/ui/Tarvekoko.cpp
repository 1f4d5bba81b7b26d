#include "common/ui/Tarvekoko.h"

#include "common/ui/Ikkunat.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace common::ui {

Tarvekoko::Tarvekoko(QObject* vanhempi) : QObject(vanhempi)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool Tarvekoko::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    if (tapahtuma->type() != QEvent::Show || tapahtuma->spontaneous() || !kohde->isWidgetType())
        return false;
    auto& lomake = static_cast<QWidget&>(*kohde);
    // Qt's own fitting at the showing leaves the window marked as not resized.
    if (!lomake.isWindow() || lomake.testAttribute(Qt::WA_Resized))
        return false;
    const Qt::WindowType tyyppi = lomake.windowType();
    if (tyyppi != Qt::Window && tyyppi != Qt::Dialog && tyyppi != Qt::Tool)
        return false;
    if (lomake.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return false;
    const QSize koko = lomake.size().expandedTo(tarvittavaKoko(lomake));
    if (koko != lomake.size()) {
        lomake.resize(koko);
        // Still the window's fitting, not the program's: shown again, it is fitted again.
        lomake.setAttribute(Qt::WA_Resized, false);
        // Laid out at that size once shown, the window gets what its scrolled
        // controls still miss. Qt places a dialog over its owner as the showing
        // goes on, by a frame it guesses: the window as wide or high as the
        // area is put back inside once that is over.
        QTimer::singleShot(0, &lomake, [ikkuna = QPointer<QWidget>(&lomake)] {
            if (!ikkuna || !ikkuna->isVisible())
                return;
            taydennaKoko(*ikkuna);
            PidaTyoalueella(*ikkuna);
        });
    }
    return false;
}

} // namespace common::ui
