#include "common/ui/Ohje.h"

#include "common/Ohjelmatiedot.h"
#include "common/Presenter.h"
#include "platform/help/ui/HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QByteArrayView>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QUrl>
#include <QWindow>

namespace PERUS {

namespace {

// The forms are matched by their own class name; a namespace around the class
// does not count.
QByteArrayView omaLuokanNimi(const QWidget& ikkuna)
{
    const QByteArrayView nimi(ikkuna.metaObject()->className());
    const qsizetype erotin = nimi.lastIndexOf(QByteArrayView("::"));
    return erotin < 0 ? nimi : nimi.sliced(erotin + 2);
}

std::optional<qint32> lomakkeenAihe(QByteArrayView luokka)
{
    for (const LomakkeenOhjeaihe& rivi : LomakkeidenOhjeaiheet()) {
        if (luokka == QByteArrayView(rivi.lomake))
            return rivi.aihe;
    }
    return std::nullopt;
}

struct Kokoelma {
    QString nimi;
    qint32 oletus = 0;
};

// A window with help of its own names its collection ("ohjeKokoelma") and its
// topic ("ohjeTunnus", the default of the windows under it).
std::optional<Kokoelma> omaKokoelma(const QWidget* kutsuja)
{
    for (const QWidget* ikkuna = kutsuja; ikkuna; ikkuna = ikkuna->parentWidget()) {
        const QVariant nimi = ikkuna->property("ohjeKokoelma");
        if (nimi.isValid())
            return Kokoelma{nimi.toString(), ikkuna->property("ohjeTunnus").toInt()};
        if (ikkuna->isWindow())
            break;
    }
    return std::nullopt;
}

constexpr const char* ikkunanAltaOminaisuus = "ohjeIkkunanAlta";

// True when a widget from the caller up to its window names a topic.
bool nimeaaAiheen(const QWidget* kutsuja)
{
    for (const QWidget* ohjain = kutsuja; ohjain; ohjain = ohjain->parentWidget()) {
        if (ohjain->property("ohjeTunnus").isValid())
            return true;
        if (ohjain->isWindow())
            break;
    }
    return false;
}

} // namespace

void OhjeIkkunanAlta(QWidget& ikkuna)
{
    ikkuna.setProperty(ikkunanAltaOminaisuus, true);
}

QWidget* OhjeenLahde(QWidget* kutsuja)
{
    while (kutsuja && !nimeaaAiheen(kutsuja)) {
        QWidget* ikkuna = kutsuja->window();
        const bool lainaa = qobject_cast<QMessageBox*>(ikkuna) || ikkuna->property(ikkunanAltaOminaisuus).toBool();
        if (!lainaa || !ikkuna->parentWidget())
            break;
        kutsuja = ikkuna->parentWidget();
    }
    return kutsuja;
}

const QList<LomakkeenOhjeaihe>& LomakkeidenOhjeaiheet()
{
    static const QList<LomakkeenOhjeaihe> aiheet = {
        {"Ohjelma", YleinenOhjeaihe}, {"frmLannoitus", 3020}, {"Viljat", 3700},
        {"frmNurmet", 3500},          {"frmMuut", 3600},      {"frmAloitus", 8000},
        {"frmTilaJaVyohyke", 9500},   {"frmMarjat", 11120},   {"frmMuutaLanta", 9350},
        {"frmTulostus", 8200},
    };
    return aiheet;
}

qint32 OletusOhjeaihe(const QWidget* kutsuja)
{
    for (const QWidget* ikkuna = kutsuja; ikkuna; ikkuna = ikkuna->parentWidget()) {
        const QVariant oma = ikkuna->property("ohjeTunnus");
        if (oma.isValid())
            return oma.toInt();
        if (const auto aihe = lomakkeenAihe(omaLuokanNimi(*ikkuna)))
            return *aihe;
        if (ikkuna->isWindow())
            break;
    }
    return YleinenOhjeaihe;
}

void NaytaOhje(QWidget* kutsuja, std::optional<qint32> konteksti)
{
    // A message box is gone once answered: the help belongs to the window under it.
    QWidget* omistaja = kutsuja;
    if (kutsuja && qobject_cast<QMessageBox*>(kutsuja->window()))
        omistaja = kutsuja->window()->parentWidget();
    kutsuja = OhjeenLahde(kutsuja);
    if (const auto kokoelma = omaKokoelma(kutsuja)) {
        platform::help::HelpWindow::showTopic(kokoelma->nimi, konteksti.value_or(kokoelma->oletus), {kokoelma->oletus},
                                              omistaja);
        return;
    }
    const qint32 oletus = OletusOhjeaihe(kutsuja);
    platform::help::HelpWindow::showTopic(OhjelmanOhje, konteksti.value_or(oletus), {oletus, YleinenOhjeaihe},
                                          omistaja);
}

void SuljeOhje()
{
    platform::help::HelpWindow::quit();
}

void AvaaKotisivu(QWidget* lomake)
{
    Q_UNUSED(lomake); // the desktop places the browser's window itself
    const QString osoite = common::kotisivu();
    if (osoite.isEmpty() || !QDesktopServices::openUrl(QUrl::fromUserInput(osoite)))
        common::show("Selaimen avaaminen ei onnistu.", common::Icon::Warning);
}

} // namespace PERUS

namespace common::ui {

namespace {

std::optional<qint32> ohjetunnus(const QObject* kohde)
{
    const QVariant tunnus = kohde ? kohde->property("ohjeTunnus") : QVariant();
    return tunnus.isValid() ? std::optional<qint32>(tunnus.toInt()) : std::nullopt;
}

// The highlighted item's topic, else its menu's, up through the submenus.
std::optional<qint32> valikonOhjetunnus(const QMenu& valikko)
{
    if (const auto tunnus = ohjetunnus(valikko.activeAction()))
        return tunnus;
    for (const QMenu* osa = &valikko; osa; osa = qobject_cast<const QMenu*>(osa->parentWidget())) {
        if (const auto tunnus = ohjetunnus(osa->menuAction()))
            return tunnus;
    }
    return std::nullopt;
}

// The window's own topic when a widget from the focus up to the window names one.
std::optional<qint32> ikkunanOhjetunnus(const QWidget& kohdistus)
{
    for (const QWidget* ohjain = &kohdistus; ohjain; ohjain = ohjain->parentWidget()) {
        if (const auto tunnus = ohjetunnus(ohjain))
            return tunnus;
        if (ohjain->isWindow())
            break;
    }
    return std::nullopt;
}

// Watches every key press of the program and answers F1 in the main window and
// the windows under it; a key press goes to the focus widget or an open menu.
class Ohjenappain : public QObject {
public:
    explicit Ohjenappain(QWidget& paaikkuna) : QObject(&paaikkuna), paaikkuna_(paaikkuna) {}

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override
    {
        if (tapahtuma->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(tapahtuma)->key() != Qt::Key_F1)
            return false;
        auto* ohjain = qobject_cast<QWidget*>(kohde);
        if (!ohjain || !kuuluuPaaikkunaan(*ohjain) || qobject_cast<platform::help::HelpWindow*>(ohjain->window()))
            return false;
        naytaOhje(*ohjain);
        return true;
    }

private:
    bool kuuluuPaaikkunaan(const QWidget& ohjain) const
    {
        for (const QWidget* ylempi = &ohjain; ylempi; ylempi = ylemmanIkkuna(*ylempi)) {
            if (ylempi == &paaikkuna_)
                return true;
        }
        return false;
    }

    // The widget above: its parent, or for a window kept over its owner by the
    // desktop alone (a note or stock window kept on top), that owner.
    static const QWidget* ylemmanIkkuna(const QWidget& ohjain)
    {
        if (ohjain.parentWidget())
            return ohjain.parentWidget();
        const QWindow* oma = ohjain.windowHandle();
        const QWindow* omistaja = oma ? oma->transientParent() : nullptr;
        if (!omistaja)
            return nullptr;
        for (const QWidget* ikkuna : QApplication::topLevelWidgets()) {
            if (ikkuna->windowHandle() == omistaja)
                return ikkuna;
        }
        return nullptr;
    }

    static void naytaOhje(QWidget& ohjain)
    {
        // An open menu is a window of its own; its help belongs to the window below it.
        QWidget* ikkunassa = &ohjain;
        std::optional<qint32> tunnus;
        if (const auto* valikko = qobject_cast<QMenu*>(&ohjain)) {
            tunnus = valikonOhjetunnus(*valikko);
            while (qobject_cast<QMenu*>(ikkunassa) && ikkunassa->parentWidget())
                ikkunassa = ikkunassa->parentWidget();
            suljeValikot();
        } else if (const auto* valikkorivi = qobject_cast<QMenuBar*>(&ohjain)) {
            tunnus = ohjetunnus(valikkorivi->activeAction());
        }
        // A message box or a small dialog without a topic asks the window under it.
        if (!tunnus)
            tunnus = ikkunanOhjetunnus(*PERUS::OhjeenLahde(ikkunassa));
        PERUS::NaytaOhje(ikkunassa, tunnus);
    }

    // The menus give way to the help window, which would otherwise open behind
    // their hold on the keyboard and mouse.
    static void suljeValikot()
    {
        while (QWidget* avoin = QApplication::activePopupWidget()) {
            avoin->close();
            if (QApplication::activePopupWidget() == avoin)
                break;
        }
    }

    QWidget& paaikkuna_;
};

} // namespace

void asennaOhjenappain(QWidget& paaikkuna)
{
    qApp->installEventFilter(new Ohjenappain(paaikkuna));
}

} // namespace common::ui
