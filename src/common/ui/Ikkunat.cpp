#include "common/ui/Ikkunat.h"

#include "common/ListTabStops.h"
#include "common/Presenter.h"
#include "common/Twips.h"
#include "common/WindowPlacement.h"
#include "common/ui/Ohjainalue.h"
#include "common/ui/Syotteensulku.h"
#include "common/ui/TabStopDelegate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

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

void tuoEsiinJaKohdista(QWidget* ohjain)
{
    if (!ohjain)
        return;
    for (QWidget* w = ohjain; w && !w->isWindow(); w = w->parentWidget()) {
        // A tab page's parent is the tab widget's stack of pages.
        QWidget* pino = w->parentWidget();
        auto* valilehdet = pino ? qobject_cast<QTabWidget*>(pino->parentWidget()) : nullptr;
        if (valilehdet && qobject_cast<QStackedWidget*>(pino))
            valilehdet->setCurrentWidget(w);
    }
    for (QWidget* w = ohjain->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        if (auto* alue = qobject_cast<QScrollArea*>(w)) {
            if (alue->widget() && alue->widget()->isAncestorOf(ohjain))
                alue->ensureWidgetVisible(ohjain);
        }
    }
    kohdista(ohjain);
}

void asetaTeksti(QLineEdit* kentta, const QString& teksti)
{
    if (kentta->text() != teksti)
        kentta->setText(teksti);
}

QPushButton* suljettuPainike(const QString& teksti, QWidget* vanhempi)
{
    auto* p = new QPushButton(teksti, vanhempi);
    p->setEnabled(false);
    return p;
}

void sivutNappaimin(QTabWidget* sivut)
{
    const auto kaanna = [sivut](int suunta) {
        const int sivuja = sivut->count();
        for (int askel = 1; askel < sivuja; ++askel) {
            const int sivu = ((sivut->currentIndex() + suunta * askel) % sivuja + sivuja) % sivuja;
            if (sivut->isTabEnabled(sivu)) {
                sivut->setCurrentIndex(sivu);
                return;
            }
        }
    };
    for (const auto& [nappain, suunta] : {std::pair{Qt::Key_PageDown, 1}, std::pair{Qt::Key_PageUp, -1}}) {
        auto* pikanappain = new QShortcut(QKeySequence(Qt::ControlModifier | nappain), sivut);
        pikanappain->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(pikanappain, &QShortcut::activated, sivut, [kaanna, suunta = suunta] { kaanna(suunta); });
    }
}

bool kentanVaihto(const QEvent& tapahtuma)
{
    const QEvent::Type tyyppi = tapahtuma.type();
    if (tyyppi != QEvent::FocusIn && tyyppi != QEvent::FocusOut)
        return false;
    const Qt::FocusReason syy = static_cast<const QFocusEvent&>(tapahtuma).reason();
    return syy != Qt::PopupFocusReason && (tyyppi == QEvent::FocusIn || syy != Qt::ActiveWindowFocusReason);
}

bool kayttajaSaapui(QObject* kentta, const QEvent& tapahtuma)
{
    // Set while the box's window is away with the user still in the box.
    static constexpr const char* IkkunaPoissa = "aravoIkkunaPoissa";
    const QEvent::Type tyyppi = tapahtuma.type();
    auto* ohjain = qobject_cast<QWidget*>(kentta);
    if (!ohjain || (tyyppi != QEvent::FocusIn && tyyppi != QEvent::FocusOut))
        return false;
    const Qt::FocusReason syy = static_cast<const QFocusEvent&>(tapahtuma).reason();
    if (tyyppi == QEvent::FocusOut) {
        // A window that hides is no window going away for a while: shown
        // again, it is entered afresh.
        ohjain->setProperty(IkkunaPoissa, syy == Qt::ActiveWindowFocusReason && ohjain->window()->isVisible());
        return false;
    }
    const bool palaa = syy == Qt::ActiveWindowFocusReason && ohjain->property(IkkunaPoissa).toBool();
    ohjain->setProperty(IkkunaPoissa, false);
    return !palaa && syy != Qt::PopupFocusReason;
}

namespace {

// Whether the box is still where the user can come back to it: in its shown
// window, and hidden at most because another tab page is in front. A box the
// form has hidden, or one whose window has gone, is no longer worked in.
bool sivullaanNakyvissa(const QWidget* kentta)
{
    for (const QWidget* w = kentta; w && !w->isWindow(); w = w->parentWidget()) {
        if (w->isHidden() && !qobject_cast<const QStackedWidget*>(w->parentWidget()))
            return false;
    }
    return kentta->window()->isVisible();
}

// Kept by a button that a box may be left for without its check: the box
// waiting for it, until the focus goes on from the button.
class OdottavaTarkistus : public QObject {
public:
    static constexpr const char* Nimi = "OdottavaTarkistus";

    explicit OdottavaTarkistus(QAbstractButton* painike) : QObject(painike), painike_(painike)
    {
        setObjectName(Nimi);
        painike->installEventFilter(this);
    }

    static OdottavaTarkistus* painikkeen(const QObject* painike)
    {
        return painike ? painike->findChild<OdottavaTarkistus*>(Nimi, Qt::FindDirectChildrenOnly) : nullptr;
    }

    QPointer<QWidget> odottava;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override
    {
        if (kohde != painike_)
            return false;
        // A window that hides ends its boxes' waiting: the next showing starts afresh.
        if (tapahtuma->type() == QEvent::Hide) {
            odottava.clear();
            return false;
        }
        if (tapahtuma->type() != QEvent::FocusOut || !kentanVaihto(*tapahtuma) || !odottava)
            return false;
        QWidget* kentta = odottava;
        odottava.clear();
        QWidget* uusi = QApplication::focusWidget();
        // Back in the box it was left from: the box is still being worked in.
        // A box whose tab page went behind (the focus passed the button on
        // the way to the page in front) is left all the same.
        if (uusi == kentta || !sivullaanNakyvissa(kentta))
            return false;
        if (auto* seuraava = painikkeen(uusi)) {
            seuraava->odottava = kentta;
            return false;
        }
        QFocusEvent poistuminen(QEvent::FocusOut, static_cast<QFocusEvent*>(tapahtuma)->reason());
        QCoreApplication::sendEvent(kentta, &poistuminen);
        return false;
    }

private:
    QAbstractButton* painike_;
};

} // namespace

void eiTarkistustaPoistuttaessa(QAbstractButton* painike)
{
    if (!OdottavaTarkistus::painikkeen(painike))
        new OdottavaTarkistus(painike);
}

bool tarkistetaanPoistuttaessa(QWidget* kentta, const QEvent& tapahtuma)
{
    if (tapahtuma.type() != QEvent::FocusOut || !kentanVaihto(tapahtuma))
        return false;
    if (auto* painike = OdottavaTarkistus::painikkeen(QApplication::focusWidget())) {
        painike->odottava = kentta;
        return false;
    }
    return true;
}

QWidget* odottavaKentta(const QAbstractButton* painike)
{
    const OdottavaTarkistus* odottaa = OdottavaTarkistus::painikkeen(painike);
    return odottaa ? odottaa->odottava.data() : nullptr;
}

namespace {

// Kept by a window while one of its boxes holds a value refused on leaving:
// the user's input reaches only that box, the buttons that leave it without
// its check, and other windows (the message box that says what is wrong).
class HylattyKentta : public QObject {
public:
    static constexpr const char* Nimi = "HylattyKentta";

    static HylattyKentta* ikkunan(const QWidget* kentta)
    {
        return kentta->window()->findChild<HylattyKentta*>(Nimi, Qt::FindDirectChildrenOnly);
    }

    explicit HylattyKentta(QWidget* kentta) : QObject(kentta->window()), kentta(kentta), ikkuna_(kentta->window())
    {
        setObjectName(Nimi);
        QCoreApplication::instance()->installEventFilter(this);
    }

    ~HylattyKentta() override { QCoreApplication::instance()->removeEventFilter(this); }

    QPointer<QWidget> kentta;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override
    {
        // A window that hides ends the refusal: shown again, the form starts afresh.
        if (kohde == ikkuna_ && tapahtuma->type() == QEvent::Hide) {
            deleteLater();
            return false;
        }
        if (!kentta) {
            deleteLater();
            return false;
        }
        if (!kohde->isWidgetType() || !Syotteensulku::onSyote(*tapahtuma) || tapahtuma->type() == QEvent::Close)
            return false;
        auto* ohjain = static_cast<QWidget*>(kohde);
        if (ohjain->window() != ikkuna_ || ohjain == kentta || kentta->isAncestorOf(ohjain) ||
            OdottavaTarkistus::painikkeen(ohjain) || kentanNappain(*tapahtuma))
            return false;
        // Taken here, so that no parent of the control gets it in its place.
        tapahtuma->accept();
        return true;
    }

private:
    // A key typed in the box goes on to the form when the box has no use for
    // it: Enter to "Hyväksy", Escape to "Hylkää".
    bool kentanNappain(const QEvent& tapahtuma) const
    {
        switch (tapahtuma.type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            return QApplication::focusWidget() == kentta;
        default:
            return false;
        }
    }

    QWidget* ikkuna_;
};

} // namespace

void poistumisenTulos(QWidget* kentta, bool kelpaa)
{
    if (!kentta)
        return;
    HylattyKentta* hylatty = HylattyKentta::ikkunan(kentta);
    if (kelpaa) {
        // Leaving another box while the refused one gets the focus back ends nothing.
        if (hylatty && hylatty->kentta == kentta)
            delete hylatty;
        return;
    }
    if (!hylatty)
        hylatty = new HylattyKentta(kentta);
    hylatty->kentta = kentta;
    // Once the focus change that left the box is over, the box's page forward
    // and the focus back in it; a window that a message box has just left gives
    // the box the focus when it is active again.
    QTimer::singleShot(0, kentta, [kentta] { tuoEsiinJaKohdista(kentta); });
}

namespace {

QRect tyoalue(const QWidget& lomake)
{
    const QScreen* naytto = lomake.screen() ? lomake.screen() : QGuiApplication::primaryScreen();
    if (!naytto)
        return {};
    // The work area leaves out the panels; a screen that tells none has the whole screen.
    const QRect alue = naytto->availableGeometry();
    return alue.isEmpty() ? QRect(QPoint(0, 0), naytto->geometry().size()) : alue;
}

// The frame the desktop puts round the window, and whether the desktop has told
// it. A window the window manager has not framed yet has none: until its own is
// known, it gets the one its owner has, or the main window, or another window
// of the program on the screen.
struct Kehys {
    QMargins reunat;
    bool tunnettu;
};

QMargins nakyvanKehys(const QWidget* w)
{
    return w && w->isVisible() && w->windowHandle() ? w->windowHandle()->frameMargins() : QMargins();
}

Kehys ikkunanKehys(const QWidget& lomake)
{
    const QWindow* ikkuna = lomake.windowHandle();
    // Asked anew each time: the window manager tells it once it has framed the window.
    const QMargins oma = ikkuna ? ikkuna->frameMargins() : QMargins();
    if (!oma.isNull() || lomake.windowFlags().testFlag(Qt::FramelessWindowHint))
        return {oma, true};
    QList<const QWidget*> mallit{lomake.parentWidget() ? lomake.parentWidget()->window() : nullptr,
                                 ohjelmanPaaikkuna()};
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog)
            mallit << w;
    }
    for (const QWidget* w : std::as_const(mallit)) {
        if (w && w != &lomake && !w->windowFlags().testFlag(Qt::FramelessWindowHint) && !nakyvanKehys(w).isNull())
            return {nakyvanKehys(w), false};
    }
    return {oma, false};
}

QSize reunat(const QMargins& m)
{
    return {m.left() + m.right(), m.top() + m.bottom()};
}

// A shown window larger than the work area is made as small as the area, as far
// as its controls let it; controls that cannot be made that small scroll.
// Resizing a window before its first showing would keep it from taking the size
// of its controls then: its size is fitted when it shows.
void sovitaKoko(QWidget& lomake, const QRect& alue, QSize kehys)
{
    QSize ulko = lomake.size() + kehys;
    if (!lomake.isVisible() || (ulko.width() <= alue.width() && ulko.height() <= alue.height()))
        return;
    QSize pienin = lomake.minimumSize().expandedTo(lomake.minimumSizeHint());
    // Controls that need more room than the area has are scrolled to.
    const bool vieritetty = vieritaAhtaat(lomake, pienin, alue.size() - kehys);
    if (vieritetty) {
        pienin = lomake.minimumSize().expandedTo(lomake.minimumSizeHint());
        // The scroll bars beside and below them take no room of theirs: the
        // window grows for them as far as the area lets it.
        ulko = ulko.expandedTo(tarvittavaKoko(lomake) + kehys);
    }
    const QSize koko = common::fitInWorkArea(alue.size(), ulko, pienin + kehys) - kehys;
    if (koko != lomake.size())
        lomake.resize(koko);
    if (vieritetty)
        taydennaKoko(lomake);
}

// Whether the window is on the screen: mapped in its frame, its inside where
// the window system says it is.
bool naytolla(const QWidget& lomake)
{
    return lomake.isVisible() && lomake.windowHandle() && lomake.windowHandle()->isExposed();
}

// The place of the window's frame. A window on the screen is where its inside
// is, less the frame: the frame may be known only after the window manager has
// framed the window, and the toolkit's idea of the frame's place may be from
// before. A window not on the screen yet is placed by its frame (see siirraKehys).
QPoint kehyksenPaikka(const QWidget& lomake, const QMargins& m)
{
    return naytolla(lomake) ? lomake.geometry().topLeft() - QPoint(m.left(), m.top()) : lomake.pos();
}

// Puts the window's frame at the place. A window on the screen is moved by its
// inside, so that a frame told later than the move cannot push the title bar
// over the edge; a window not on the screen yet by its frame, where the window
// manager then puts the frame.
void siirraKehys(QWidget& lomake, QPoint paikka, const QMargins& m)
{
    if (naytolla(lomake)) {
        const QRect sisus(paikka + QPoint(m.left(), m.top()), lomake.size());
        if (sisus != lomake.geometry())
            lomake.setGeometry(sisus);
    } else if (paikka != lomake.pos()) {
        lomake.move(paikka);
    }
}

void keskitaNyt(QWidget& lomake)
{
    const QRect alue = tyoalue(lomake);
    if (alue.isEmpty())
        return;
    const QMargins m = ikkunanKehys(lomake).reunat;
    const QSize kehys = reunat(m);
    sovitaKoko(lomake, alue, kehys);
    const QSize ulko = lomake.size() + kehys;
    const QPoint keskella =
        pikseleina(common::centreInWorkArea(pikseleistaTwipseiksi(alue.x()), pikseleistaTwipseiksi(alue.y()),
                                            pikseleistaTwipseiksi(alue.x() + alue.width()),
                                            pikseleistaTwipseiksi(alue.y() + alue.height()), twipseina(ulko)));
    // Twips round to whole pixels: the last pixel is kept inside the area.
    siirraKehys(lomake, common::keepInWorkArea(alue, QRect(keskella, ulko)), m);
}

// True when the window's frame was known: the window needs no further look
// once it is inside.
bool pidaAlueellaNyt(QWidget& lomake)
{
    const QRect alue = tyoalue(lomake);
    if (alue.isEmpty())
        return true;
    const Kehys kehys = ikkunanKehys(lomake);
    const QSize ulko = reunat(kehys.reunat);
    sovitaKoko(lomake, alue, ulko);
    const QRect nyt(kehyksenPaikka(lomake, kehys.reunat), lomake.size() + ulko);
    siirraKehys(lomake, common::keepInWorkArea(alue, nyt), kehys.reunat);
    return kehys.tunnettu;
}

void pidaAlueella(QWidget& lomake)
{
    pidaAlueellaNyt(lomake);
}

// Until a window is first shown it has neither the size of its controls nor its
// frame: it is placed again when it shows, unless it was moved elsewhere since.
class SijoitaNaytettaessa : public QObject {
public:
    static constexpr const char* Nimi = "SijoitaNaytettaessa";

    static void muista(QWidget& lomake, void (*sijoita)(QWidget&))
    {
        auto* sijoittaja =
            dynamic_cast<SijoitaNaytettaessa*>(lomake.findChild<QObject*>(Nimi, Qt::FindDirectChildrenOnly));
        if (!sijoittaja)
            sijoittaja = new SijoitaNaytettaessa(lomake);
        sijoittaja->sijoita_ = sijoita;
        sijoittaja->paikka_ = lomake.pos();
    }

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override
    {
        if (kohde != parent() || tapahtuma->type() != QEvent::Show)
            return false;
        auto& lomake = static_cast<QWidget&>(*kohde);
        lomake.removeEventFilter(this);
        if (lomake.pos() == paikka_)
            sijoita_(lomake);
        deleteLater();
        return false;
    }

private:
    explicit SijoitaNaytettaessa(QWidget& lomake) : QObject(&lomake)
    {
        setObjectName(Nimi);
        lomake.installEventFilter(this);
    }

    void (*sijoita_)(QWidget&) = nullptr;
    QPoint paikka_;
};

} // namespace

QSize tyoalueenSisus(const QWidget& lomake)
{
    return tyoalue(lomake).size() - reunat(ikkunanKehys(lomake).reunat);
}

QSize tarvittavaKoko(QWidget& lomake)
{
    lomake.ensurePolished();
    // A frame of scrolled controls asks for what they ask for now: the window's
    // layout keeps the frame's earlier answer until the frame is told that its
    // controls changed (a text shown, a list narrowed).
    for (Ohjainalue* alue : lomake.findChildren<Ohjainalue*>()) {
        if (alue->window() != &lomake || !alue->widget())
            continue;
        if (QLayout* ohjaimet = alue->widget()->layout())
            ohjaimet->activate();
        alue->updateGeometry();
    }
    QLayout* asettelu = lomake.layout();
    if (asettelu)
        asettelu->activate();
    QSize koko = lomake.sizeHint();
    if (!koko.isValid())
        return lomake.size().expandedTo(lomake.minimumSize());
    // As Qt fits a window: one whose controls stretch is never a mere sliver.
    const Qt::Orientations laajenee =
        asettelu ? asettelu->expandingDirections() : lomake.sizePolicy().expandingDirections();
    if (laajenee & Qt::Horizontal)
        koko.setWidth(std::max(koko.width(), 200));
    if (laajenee & Qt::Vertical)
        koko.setHeight(std::max(koko.height(), 100));
    const QSize tila = tyoalueenSisus(lomake);
    if (!tila.isEmpty() && koko.width() > tila.width()) {
        koko.setWidth(tila.width());
        // Controls scrolled sideways have the scroll bar below them.
        koko.rheight() += lomake.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &lomake);
    }
    // Wrapped texts need the height of the width they get.
    if (asettelu && asettelu->hasHeightForWidth())
        koko.setHeight(std::max(koko.height(), asettelu->totalHeightForWidth(koko.width())));
    if (!tila.isEmpty())
        koko.setHeight(std::min(koko.height(), tila.height()));
    return koko.expandedTo(lomake.minimumSize());
}

void taydennaKoko(QWidget& lomake)
{
    if (!lomake.isWindow() || !lomake.isVisible())
        return;
    const QSize tila = tyoalueenSisus(lomake);
    QSize koko = lomake.size();
    const auto tyoalueella = [&lomake](const QWidget* ohjain) {
        for (const QWidget* w = ohjain; w && w != &lomake; w = w->parentWidget()) {
            if (qobject_cast<const QMdiSubWindow*>(w))
                return true;
        }
        return false;
    };
    for (const QScrollArea* alue : lomake.findChildren<QScrollArea*>()) {
        // The windows in the main window's work area have the size the user gave it.
        if (alue->window() != &lomake || !alue->isVisible() || !alue->widget() || tyoalueella(alue))
            continue;
        // What the frame's controls miss is what its scroll bars reach past.
        koko.rwidth() += alue->horizontalScrollBar()->maximum();
        koko.rheight() += alue->verticalScrollBar()->maximum();
    }
    koko = koko.boundedTo(tila).expandedTo(lomake.size());
    if (koko != lomake.size())
        lomake.resize(koko);
}

void sovitaTarpeeseen(QWidget& lomake)
{
    if (!lomake.isWindow()) {
        lomake.adjustSize();
        return;
    }
    const QSize koko = tarvittavaKoko(lomake);
    if (koko != lomake.size())
        lomake.resize(koko);
}

bool PidaKehysTyoalueella(QWidget& lomake)
{
    if (!lomake.isWindow() || !lomake.isVisible())
        return true;
    return pidaAlueellaNyt(lomake);
}

void KeskitaLomake(QWidget& lomake)
{
    keskitaNyt(lomake);
    if (!lomake.isVisible() && lomake.isWindow())
        SijoitaNaytettaessa::muista(lomake, &keskitaNyt);
}

void PidaTyoalueella(QWidget& lomake)
{
    if (!lomake.isWindow())
        return;
    pidaAlueellaNyt(lomake);
    if (!lomake.isVisible())
        SijoitaNaytettaessa::muista(lomake, &pidaAlueella);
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
    // A window of its own never hangs over the edge of the work area.
    common::ui::PidaTyoalueella(*siirrettava);
}

void AsetaOmistajaIkkuna(QWidget& lomake, QWidget& paaikkuna, bool aseta)
{
    // Set on a window made a tool window here, which goes back to an ordinary
    // one when its owner is taken away.
    static constexpr const char* Omistettu = "aravoOmistettuIkkuna";
    QWidget* omistaja = paaikkuna.window();
    if (!lomake.isWindow() || &lomake == omistaja)
        return;
    // The desktop keeps a window over its owner only when the window is one of
    // the owner's dialogs or tools, and reads that when the window is mapped:
    // an ordinary window becomes the owner's tool window, and one already on the
    // screen is shown again to be seen as such.
    const bool nakyvissa = lomake.isVisible();
    const Qt::WindowType tyyppi = lomake.windowType();
    Qt::WindowType uusiTyyppi = tyyppi;
    if (aseta && tyyppi == Qt::Window)
        uusiTyyppi = Qt::Tool;
    else if (!aseta && tyyppi == Qt::Tool && lomake.property(Omistettu).toBool())
        uusiTyyppi = Qt::Window;
    if (uusiTyyppi != tyyppi) {
        // A window in the midst of its showing changes once that is over.
        if (!lomake.isVisible() && !lomake.isHidden()) {
            QTimer::singleShot(0, &lomake,
                               [ikkuna = QPointer<QWidget>(&lomake), omistaja = QPointer<QWidget>(omistaja), aseta] {
                                   if (ikkuna && omistaja)
                                       AsetaOmistajaIkkuna(*ikkuna, *omistaja, aseta);
                               });
            return;
        }
        lomake.setProperty(Omistettu, aseta);
        const QRect paikka = lomake.geometry();
        lomake.setWindowFlags((lomake.windowFlags() & ~Qt::WindowType_Mask) | uusiTyyppi);
        lomake.setGeometry(paikka);
    }
    // Ownership belongs to the native windows, which exist once asked for.
    lomake.winId();
    QWindow* ikkuna = lomake.windowHandle();
    if (!ikkuna)
        return;
    QWindow* uusiOmistaja = nullptr;
    if (aseta) {
        omistaja->winId();
        uusiOmistaja = omistaja->windowHandle();
    }
    const bool vaihtui = uusiTyyppi != tyyppi || ikkuna->transientParent() != uusiOmistaja;
    ikkuna->setTransientParent(uusiOmistaja);
    if (nakyvissa && vaihtui) {
        lomake.hide();
        lomake.show();
    }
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
