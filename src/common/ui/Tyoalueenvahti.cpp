#include "common/ui/Tyoalueenvahti.h"

#include "common/ui/Ikkunat.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace common::ui {

namespace {

// Set on a window once it has been seen inside the work area with its frame
// known: a move after that is the user's (or the window manager's), not one
// made before the frame was there.
constexpr const char* Asettunut = "aravoKehysAsettunut";
// The moves back made one after another without the frame found inside: a window
// manager that keeps a window elsewhere is not fought for ever.
constexpr const char* Siirtoja = "aravoKehysSiirtoja";
constexpr int EnintaanSiirtoja = 4;
// How long after moving a window its place is asked again.
constexpr int VahvistusMs = 250;

// The windows whose frames are kept: the program's windows, dialogs and start
// window, not its menus, tooltips or popups, nor a maximised window; and only
// once they are on the screen.
bool vahdittava(const QWidget& w)
{
    if (!w.isWindow() || !w.isVisible() || !w.windowHandle() || !w.windowHandle()->isExposed())
        return false;
    const Qt::WindowType tyyppi = w.windowType();
    if (tyyppi != Qt::Window && tyyppi != Qt::Dialog && tyyppi != Qt::Tool && tyyppi != Qt::SplashScreen)
        return false;
    return !(w.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

QWidget* ikkunanLomake(const QWindow* ikkuna)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowHandle() == ikkuna)
            return w;
    }
    return nullptr;
}

} // namespace

Tyoalueenvahti::Tyoalueenvahti()
{
    QCoreApplication::instance()->installEventFilter(this);
}

Tyoalueenvahti::~Tyoalueenvahti()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool Tyoalueenvahti::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    switch (tapahtuma->type()) {
    case QEvent::Show:
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
        break;
    case QEvent::Expose:
        // The window manager has mapped the window in its frame: the frame is known now.
        if (auto* ikkuna = qobject_cast<QWindow*>(kohde)) {
            if (QWidget* lomake = ikkunanLomake(ikkuna))
                katsoPian(*lomake, false);
        }
        return false;
    default:
        return false;
    }
    if (!kohde->isWidgetType())
        return false;
    auto& lomake = static_cast<QWidget&>(*kohde);
    // Placing the window sends it moves and resizes of its own.
    if (!lomake.isWindow() || katsotaan_)
        return false;
    switch (tapahtuma->type()) {
    case QEvent::Show:
    case QEvent::Hide:
        // Shown again, the window is placed afresh. It is looked at once it is
        // on the screen: until then it may hold its frame's place, not its own,
        // and one the program has not placed is the window manager's to place.
        for (const char* nimi : {Asettunut, Siirtoja}) {
            if (lomake.property(nimi).isValid())
                lomake.setProperty(nimi, QVariant());
        }
        break;
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        // A window that grows stays inside, whenever it grows; so does one the
        // window manager would not maximise as asked.
        katsoPian(lomake, true);
        break;
    default:
        katsoPian(lomake, false);
        break;
    }
    return false;
}

void Tyoalueenvahti::katsoPian(QWidget& ikkuna, bool aina)
{
    // Looked at once the change in hand is done: a resize tells the window
    // before it asks the window system for the size, and a place asked before
    // that would be overtaken by it.
    if (const auto odottaa = odottavat_.find(&ikkuna); odottaa != odottavat_.end()) {
        *odottaa = *odottaa || aina;
        return;
    }
    odottavat_.insert(&ikkuna, aina);
    QTimer::singleShot(0, this, [this, avain = &ikkuna, lomake = QPointer<QWidget>(&ikkuna)] {
        const bool kaikki = odottavat_.take(avain);
        if (lomake)
            katso(*lomake, kaikki);
    });
}

void Tyoalueenvahti::katso(QWidget& ikkuna, bool aina)
{
    if (!vahdittava(ikkuna))
        return;
    if (!aina && ikkuna.property(Asettunut).toBool())
        return;
    const int siirtoja = ikkuna.property(Siirtoja).toInt();
    if (siirtoja >= EnintaanSiirtoja)
        return;
    katsotaan_ = true;
    const QRect ennen = ikkuna.geometry();
    // Shown anew, a window whose scrolled controls miss room gets it first, as
    // far as the area holds it.
    if (!ikkuna.property(Asettunut).toBool())
        taydennaKoko(ikkuna);
    const bool tunnettu = PidaKehysTyoalueella(ikkuna);
    katsotaan_ = false;
    const bool siirretty = ikkuna.geometry() != ennen;
    // A property set anew tells the window so: set only when it changes.
    if (ikkuna.property(Asettunut).toBool() != (tunnettu && !siirretty))
        ikkuna.setProperty(Asettunut, tunnettu && !siirretty);
    if (siirtoja != (siirretty ? siirtoja + 1 : 0))
        ikkuna.setProperty(Siirtoja, siirretty ? siirtoja + 1 : 0);
    // A window manager busy with the window's own change (a resize asked just
    // before) may answer a size and keep a place of its own while the toolkit
    // believes the place it asked: the place is asked once more when that is done.
    if (siirretty)
        QTimer::singleShot(VahvistusMs, this, [this, lomake = QPointer<QWidget>(&ikkuna)] {
            if (lomake && vahdittava(*lomake))
                vahvista(*lomake);
        });
}

void Tyoalueenvahti::vahvista(QWidget& ikkuna)
{
    katsotaan_ = true;
    // A window manager that has since put the window a place of its own (one
    // over an edge) is no user moving it: the window goes back inside.
    PidaKehysTyoalueella(ikkuna);
    // The window system is told place and size in full: the same geometry
    // asked again would be taken as no change, so a pixel less first.
    QWindow* kahva = ikkuna.windowHandle();
    const QRect paikka = kahva->geometry();
    kahva->setGeometry(paikka.adjusted(0, 0, 0, -1));
    kahva->setGeometry(paikka);
    katsotaan_ = false;
}

} // namespace common::ui
