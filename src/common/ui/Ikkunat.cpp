#include "common/ui/Ikkunat.h"

#include "common/ListTabStops.h"
#include "common/Presenter.h"
#include "common/Twips.h"
#include "common/WindowPlacement.h"
#include "common/ui/TabStopDelegate.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace common::ui {

namespace {

QSize twipseina(QSize pikselit)
{
    return {pikseleistaTwipseiksi(pikselit.width()), pikseleistaTwipseiksi(pikselit.height())};
}

QPoint pikseleina(QPoint twips)
{
    return {twipseistaPikseleiksi(twips.x()), twipseistaPikseleiksi(twips.y())};
}

} // namespace

double naytonDpi()
{
    const QScreen* naytto = QGuiApplication::primaryScreen();
    return naytto ? naytto->logicalDotsPerInch() : 96.0;
}

int twipseistaPikseleiksi(int twips)
{
    return common::twipsToPixels(twips, naytonDpi());
}

int pikseleistaTwipseiksi(int pikselit)
{
    return common::pixelsToTwips(pikselit, naytonDpi());
}

QSize naytonKokoTwipseina()
{
    const QScreen* naytto = QGuiApplication::primaryScreen();
    const QSize koko = naytto ? naytto->geometry().size() : QSize(1024, 768);
    return twipseina(koko);
}

QWidget* ohjelmanPaaikkuna()
{
    for (QWidget* ikkuna : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(ikkuna))
            return ikkuna;
    }
    return nullptr;
}

void kohdista(QWidget* ohjain)
{
    if (!ohjain || !ohjain->isVisible())
        return;
    ohjain->setFocus();
    if (auto* kentta = qobject_cast<QLineEdit*>(ohjain))
        kentta->selectAll();
}

void KeskitaLomake(QWidget& lomake)
{
    const QScreen* naytto = lomake.screen() ? lomake.screen() : QGuiApplication::primaryScreen();
    if (!naytto)
        return;
    // The work area leaves out the panels; a screen that tells none has the whole screen.
    QRect alue = naytto->availableGeometry();
    if (alue.isEmpty())
        alue = QRect(QPoint(0, 0), naytto->geometry().size());
    const QPoint paikka = common::centreInWorkArea(pikseleistaTwipseiksi(alue.x()), pikseleistaTwipseiksi(alue.y()),
                                                   pikseleistaTwipseiksi(alue.x() + alue.width()),
                                                   pikseleistaTwipseiksi(alue.y() + alue.height()),
                                                   twipseina(lomake.frameGeometry().size()));
    lomake.move(pikseleina(paikka));
}

} // namespace common::ui

namespace PERUS {

using common::ui::pikseleistaTwipseiksi;

void KeskitaLomakkeenPaalle(const QWidget& omistaja, QWidget& lomake)
{
    // A form in the main window's work area lives in a subwindow: that is what moves.
    QWidget* siirrettava = &lomake;
    if (auto* ali = qobject_cast<QMdiSubWindow*>(lomake.parentWidget()); ali && ali->widget() == &lomake)
        siirrettava = ali;
    QPoint paikka =
        common::ui::pikseleina(common::centreOver(common::ui::twipseina(omistaja.frameGeometry().size()),
                                                  common::ui::twipseina(siirrettava->frameGeometry().size())));
    // A window of its own counts from the owner's client area on the screen.
    if (siirrettava->isWindow())
        paikka += omistaja.mapToGlobal(QPoint(0, 0));
    siirrettava->move(paikka);
}

void AsetaOmistajaIkkuna(QWidget& lomake, QWidget& paaikkuna, bool aseta)
{
    QWidget* omistaja = paaikkuna.window();
    if (!lomake.isWindow() || &lomake == omistaja)
        return;
    // Ownership belongs to the native windows, which exist once asked for.
    lomake.winId();
    QWindow* ikkuna = lomake.windowHandle();
    if (!ikkuna)
        return;
    if (!aseta) {
        ikkuna->setTransientParent(nullptr);
        return;
    }
    omistaja->winId();
    ikkuna->setTransientParent(omistaja->windowHandle());
}

namespace {

// Like the platform's own freeze, one control at a time for the whole program.
QPointer<QWidget>& jaadytetty()
{
    static QPointer<QWidget> ohjain;
    return ohjain;
}

} // namespace

void LukitseIkkunanPaivitys(QWidget& ohjain, bool lukitse)
{
    QPointer<QWidget>& lukittu = jaadytetty();
    if (lukitse) {
        if (lukittu)
            return;
        ohjain.setUpdatesEnabled(false);
        lukittu = &ohjain;
        return;
    }
    if (lukittu) {
        lukittu->setUpdatesEnabled(true);
        lukittu.clear();
    }
    ohjain.update();
}

void SijoitaPystyvieritys(const QWidget& lomake, const QWidget& kehys, QWidget& palkki)
{
    palkki.setGeometry(common::verticalScrollBarPlace(lomake.size(), kehys.geometry(), palkki.width()));
}

bool OnkoLomakeLadattu(const QWidget* lomake)
{
    // Compared by address first: a form that is gone must not be touched.
    if (!lomake || !QApplication::allWidgets().contains(lomake))
        return false;
    if (lomake->isWindow())
        return true;
    const auto* ali = qobject_cast<const QMdiSubWindow*>(lomake->parentWidget());
    return ali && ali->widget() == lomake;
}

void AsetaListanSarkaimet(QListWidget& lista, const QList<int>& leveydet)
{
    if (leveydet.size() == 1) {
        common::show("Suurenna taulukon kokoa.");
        return;
    }
    auto* piirtaja = qobject_cast<TabStopDelegate*>(lista.itemDelegate());
    if (!piirtaja) {
        piirtaja = new TabStopDelegate(&lista);
        lista.setItemDelegate(piirtaja);
    }
    const int merkinLeveys = MerkinKeskileveys(lista, Pikseli) + 1;
    const common::ListTabStops sarkaimet = common::listTabStops(leveydet, merkinLeveys, common::ui::naytonDpi());
    piirtaja->setTabStops(sarkaimet.stops, sarkaimet.horizontalExtent);
    lista.doItemsLayout();
    lista.viewport()->update();
}

int MerkinKeskileveys(const QWidget& ohjain, int yksikko)
{
    const int pikselit = ohjain.fontMetrics().averageCharWidth();
    return yksikko == Twips ? pikseleistaTwipseiksi(pikselit) : pikselit;
}

int TekstinKorkeus(double kirjasinkoko, const QWidget& ohjain, int yksikko)
{
    QFont kirjasin = ohjain.font();
    if (kirjasinkoko > 0)
        kirjasin.setPointSizeF(kirjasinkoko);
    const int pikselit = QFontMetrics(kirjasin, &ohjain).height();
    return yksikko == Twips ? pikseleistaTwipseiksi(pikselit) : pikselit;
}

} // namespace PERUS
