// Every window and dialog of the program under a real desktop: an X server with
// openbox, whose frames the offscreen screen has not. Opened as the program
// opens it, and again once it has grown (a download, a long name, or simply more
// than the screen holds), a window keeps its whole frame, title bar included,
// inside the work area, and one larger than the area is made as small as it;
// it has the room its controls ask for as far as the area holds it, and every
// button of it can be reached, in sight or scrolled to. A window kept over the
// main window stays over it when the main window is clicked.
#include "Ikkunataulukko.h"
#include "fertilisers/ui/Lannoitekortti.h"
#include "plans/ui/Kayttoikkuna.h"
#include "plans/ui/Kirjanpitoruutu.h"
#include "plans/ui/Varastovalikot.h"
#include "plans/ui/frmLannoitus.h"
#include "platform/help/ui/HelpWindow.h"
#include "printing/Esikatselu.h"
#include "records/ui/Lannoitussivu.h"
#include "support/WindowManager.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace {

using namespace ui_windows_tests;

template <class T> using Vastaus = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t* yhteys()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// What the X server holds of the window: where its inside is in the root's
// coordinates, and the window manager's frame round it (the child of the root
// that holds the window); no frame while the window is not framed.
struct Palvelimella {
    QRect sisus;
    std::optional<QRect> kehys;
};

std::optional<Palvelimella> palvelimella(const QWidget& w)
{
    xcb_connection_t* c = yhteys();
    if (!c)
        return std::nullopt;
    const auto ikkuna = static_cast<xcb_window_t>(w.winId());
    Vastaus<xcb_get_geometry_reply_t> koko(xcb_get_geometry_reply(c, xcb_get_geometry(c, ikkuna), nullptr), &std::free);
    if (!koko)
        return std::nullopt;
    Vastaus<xcb_translate_coordinates_reply_t> paikka(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, ikkuna, koko->root, 0, 0), nullptr),
        &std::free);
    if (!paikka)
        return std::nullopt;
    Palvelimella tulos{QRect(paikka->dst_x, paikka->dst_y, koko->width, koko->height), std::nullopt};
    for (xcb_window_t ylin = ikkuna;;) {
        Vastaus<xcb_query_tree_reply_t> puu(xcb_query_tree_reply(c, xcb_query_tree(c, ylin), nullptr), &std::free);
        if (!puu)
            return std::nullopt;
        if (puu->parent == puu->root) {
            Vastaus<xcb_get_geometry_reply_t> kehys(xcb_get_geometry_reply(c, xcb_get_geometry(c, ylin), nullptr),
                                                    &std::free);
            if (ylin != ikkuna && kehys) {
                const int reuna = 2 * kehys->border_width;
                tulos.kehys = QRect(kehys->x, kehys->y, kehys->width + reuna, kehys->height + reuna);
            }
            return tulos;
        }
        ylin = puu->parent;
    }
}

// The window's frame once the X server has done what the program last asked of
// the window: none while the window is not framed, not exposed, or its place or
// size on the server is not yet the one the program gave it.
std::optional<QRect> asettunutKehys(const QWidget& w)
{
    if (!w.windowHandle() || !w.windowHandle()->isExposed())
        return std::nullopt;
    const std::optional<Palvelimella> x = palvelimella(w);
    if (!x || x->sisus != w.geometry())
        return std::nullopt;
    // A window without decorations is its own frame.
    return x->kehys ? x->kehys : std::optional<QRect>(x->sisus);
}

// The window's place in the stack of the root's windows, counted from the
// bottom: that of the frame the window manager holds it in. None when the
// server does not tell it.
std::optional<int> pinossa(const QWidget& w)
{
    xcb_connection_t* c = yhteys();
    if (!c)
        return std::nullopt;
    for (auto ylin = static_cast<xcb_window_t>(w.winId());;) {
        Vastaus<xcb_query_tree_reply_t> puu(xcb_query_tree_reply(c, xcb_query_tree(c, ylin), nullptr), &std::free);
        if (!puu)
            return std::nullopt;
        if (puu->parent != puu->root) {
            ylin = puu->parent;
            continue;
        }
        Vastaus<xcb_query_tree_reply_t> juuri(xcb_query_tree_reply(c, xcb_query_tree(c, puu->root), nullptr),
                                              &std::free);
        if (!juuri)
            return std::nullopt;
        const xcb_window_t* lapset = xcb_query_tree_children(juuri.get());
        const int lkm = xcb_query_tree_children_length(juuri.get());
        const auto paikka = std::find(lapset, lapset + lkm, ylin);
        return paikka == lapset + lkm ? std::nullopt : std::optional<int>(int(paikka - lapset));
    }
}

std::string kuvaa(const QRect& r)
{
    return QString("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
}

// Waits until the window's frame is settled inside the area, and tells where it
// is when it does not get there.
void odotaAlueella(QWidget& w, const QRect& alue, const char* milloin)
{
    std::optional<QRect> kehys;
    const bool sisalla = QTest::qWaitFor(
        [&] {
            kehys = asettunutKehys(w);
            return kehys && alue.contains(*kehys);
        },
        10000);
    if (sisalla)
        return;
    const std::optional<Palvelimella> x = palvelimella(w);
    ADD_FAILURE() << milloin << ": the frame " << (kehys ? kuvaa(*kehys) : "not settled") << ", the window "
                  << kuvaa(w.geometry()) << (w.windowHandle()->isExposed() ? "" : " not exposed") << ", on the server "
                  << (x ? kuvaa(x->sisus) : "none") << " in " << (x && x->kehys ? kuvaa(*x->kehys) : "no frame")
                  << ", the work area " << kuvaa(alue);
}

// The ways in which the window's scrolled frames of controls do not show all
// they hold. The windows in the main window's work area are left out: the
// main window's size is the user's.
Qt::Orientations vierittyy(const QWidget& w)
{
    const auto tyoalueella = [&w](const QWidget* ohjain) {
        for (const QWidget* y = ohjain; y && y != &w; y = y->parentWidget()) {
            if (qobject_cast<const QMdiSubWindow*>(y))
                return true;
        }
        return false;
    };
    Qt::Orientations suunnat;
    for (const QScrollArea* alue : w.findChildren<QScrollArea*>()) {
        if (alue->window() != &w || !alue->isVisibleTo(&w) || tyoalueella(alue))
            continue;
        if (alue->horizontalScrollBar()->maximum() > 0)
            suunnat |= Qt::Horizontal;
        if (alue->verticalScrollBar()->maximum() > 0)
            suunnat |= Qt::Vertical;
    }
    return suunnat;
}

// Waits until a window whose controls need more room than it has takes the
// room the work area has: scrolled sideways, it is as wide as the area holds
// with its frame round it, scrolled up and down, as high; never the two thirds
// of the screen Qt gives a window by itself. Tells what it has when it does
// not get there.
void odotaTarvittavaKoko(QWidget& w, const QRect& alue, const char* milloin)
{
    QSize tila;
    Qt::Orientations suunnat;
    const bool tilaa = QTest::qWaitFor(
        [&] {
            const std::optional<QRect> kehys = asettunutKehys(w);
            if (!kehys)
                return false;
            tila = alue.size() - (kehys->size() - w.size());
            suunnat = vierittyy(w);
            return (!(suunnat & Qt::Horizontal) || w.width() >= tila.width()) &&
                   (!(suunnat & Qt::Vertical) || w.height() >= tila.height());
        },
        10000);
    if (!tilaa)
        ADD_FAILURE() << milloin << ": the window " << kuvaa(w.geometry()) << " scrolls"
                      << (suunnat & Qt::Horizontal ? " sideways" : "") << (suunnat & Qt::Vertical ? " up and down" : "")
                      << " with room for " << tila.width() << "x" << tila.height() << " in the work area "
                      << kuvaa(alue) << "; its controls ask for " << w.sizeHint().width() << "x"
                      << w.sizeHint().height() << ", " << vierittyvat(w).join("; ").toStdString();
}

// Scrolls the frame so that the part of its contents is in sight, as far as
// its scroll bars reach.
void tuoNakyviin(QAbstractScrollArea& alue, const QRect& osa)
{
    const QRect nakyma = alue.viewport()->rect();
    const auto siirra = [](QScrollBar* palkki, int alku, int loppu, int pituus) {
        if (loppu > pituus)
            palkki->setValue(palkki->value() + loppu - pituus);
        else if (alku < 0)
            palkki->setValue(palkki->value() + alku);
    };
    siirra(alue.horizontalScrollBar(), osa.left(), osa.right() + 1, nakyma.width());
    siirra(alue.verticalScrollBar(), osa.top(), osa.bottom() + 1, nakyma.height());
}

// The buttons of the window the user cannot reach: not in sight inside the
// window and every control round them once the scrolled frames round them have
// scrolled to them, the innermost first. The part of a button that must be in
// sight is as large as the button needs, and no larger than the frame shows:
// a check box stretched across a form is used by its box and text at its left.
// The buttons of a tab bar, a text box or a list are those controls' own.
QStringList tavoittamattomat(QWidget& w)
{
    QStringList poissa;
    for (QAbstractButton* painike : w.findChildren<QAbstractButton*>()) {
        if (painike->window() != &w || !painike->isVisibleTo(&w))
            continue;
        QList<QWidget*> ymparilla;
        for (QWidget* y = painike->parentWidget(); y && y != &w; y = y->parentWidget())
            ymparilla << y;
        const auto oma = [](QWidget* y) {
            return qobject_cast<QTabBar*>(y) || qobject_cast<QLineEdit*>(y) || qobject_cast<QAbstractItemView*>(y);
        };
        if (std::any_of(ymparilla.begin(), ymparilla.end(), oma))
            continue;
        QSize tarve = painike->size().boundedTo(painike->sizeHint());
        for (QWidget* y : std::as_const(ymparilla)) {
            auto* alue = qobject_cast<QAbstractScrollArea*>(y);
            if (!alue)
                continue;
            tarve = tarve.boundedTo(alue->viewport()->size());
            tuoNakyviin(*alue, QRect(painike->mapTo(alue->viewport(), QPoint(0, 0)), tarve));
        }
        QRect nakyva = w.rect();
        for (QWidget* y : std::as_const(ymparilla))
            nakyva &= QRect(y->mapTo(&w, QPoint(0, 0)), y->size());
        const QRect paikka(painike->mapTo(&w, QPoint(0, 0)), tarve);
        if (!nakyva.contains(paikka))
            poissa << QString("\"%1\" %2 in sight %3")
                          .arg(painike->text(), QString::fromStdString(kuvaa(paikka)),
                               QString::fromStdString(kuvaa(nakyva)));
    }
    return poissa;
}

// Waits until every button of the window can be reached, and tells which cannot
// when they do not get there.
void odotaPainikkeet(QWidget& w, const char* milloin)
{
    QStringList poissa;
    if (!QTest::qWaitFor([&] { return (poissa = tavoittamattomat(w)).isEmpty(); }, 3000))
        ADD_FAILURE() << milloin << ": buttons out of reach in the window " << kuvaa(w.geometry()) << ": "
                      << poissa.join("; ").toStdString();
}

class IkkunatTyoalueella : public Ymparisto, public ::testing::WithParamInterface<Ikkuna> {
protected:
    void SetUp() override
    {
        if (!WindowManager::missing().empty())
            GTEST_SKIP() << WindowManager::missing();
        // The main window on the screen in its frame, as the program's is before
        // any of these windows opens.
        ASSERT_TRUE(QTest::qWaitFor([this] { return asettunutKehys(paaikkuna).has_value(); }, 10000));
    }
};

TEST_P(IkkunatTyoalueella, KeepsItsFrameInsideTheWorkAreaWithTheRoomItNeedsOpenedAndGrown)
{
    const QRect alue = QGuiApplication::primaryScreen()->availableGeometry();
    const bool nahty = avaaJaKatso(*this, GetParam(), [&](QWidget& w) {
        QPointer<QWidget> ikkuna(&w);
        SCOPED_TRACE(QString("%1 \"%2\"").arg(w.metaObject()->className(), w.windowTitle()).toStdString());
        odotaAlueella(w, alue, "opened");
        odotaTarvittavaKoko(w, alue, "opened");
        odotaPainikkeet(w, "opened");
        if (GetParam().kasvata)
            GetParam().kasvata(w, *this);
        else
            w.resize(alue.size() + QSize(300, 200));
        if (!ikkuna)
            return ADD_FAILURE() << "the window closed as it grew";
        odotaAlueella(w, alue, "grown");
        odotaTarvittavaKoko(w, alue, "grown");
        odotaPainikkeet(w, "grown");
    });
    ASSERT_TRUE(nahty) << "no window showed; said: " << boxes.texts().join(" / ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ikkunat, IkkunatTyoalueella, ::testing::ValuesIn(ikkunat()), ikkunanNimi);

// The part of the control that shows in the window: clipped by every control
// round it, the scrolled frames' views included.
QRect nakyvillaan(const QWidget& w, const QWidget& ohjain)
{
    QRect nakyva(ohjain.mapTo(&w, QPoint(0, 0)), ohjain.size());
    for (const QWidget* y = ohjain.parentWidget(); y && y != &w; y = y->parentWidget())
        nakyva &= QRect(y->mapTo(&w, QPoint(0, 0)), y->size());
    return nakyva & w.rect();
}

// The cards that download a catalogue: the master list's ("Muuta
// valikoimaa...") and the plan's ("Lisää lannoite...").
std::vector<Ikkuna> lataavatKortit()
{
    std::vector<Ikkuna> kortit;
    for (const Ikkuna& ikkuna : ikkunat()) {
        if (QString(ikkuna.nimi).startsWith("Lannoitekortti") && QString(ikkuna.nimi).endsWith("Lataus"))
            kortit.push_back(ikkuna);
    }
    return kortit;
}

class KortinSelite : public IkkunatTyoalueella {};

// "Hae Internetistä" → "Hae" → a pick: the downloaded catalogue's description
// stands beside the card in its whole width, its first lines in sight as the
// card opens for the pick, with no sideways scroll hiding it; the lists give
// it the room the screen lacks.
TEST_P(KortinSelite, TheCataloguesDescriptionIsInSightAfterADownload)
{
    const QRect alue = QGuiApplication::primaryScreen()->availableGeometry();
    const bool nahty = avaaJaKatso(*this, GetParam(), [&](QWidget& w) {
        auto* kortti = qobject_cast<Lannoitekortti*>(&w);
        ASSERT_NE(kortti, nullptr);
        odotaAlueella(w, alue, "opened");
        GetParam().kasvata(w, *this);
        const QPlainTextEdit& selite = *kortti->txtSelite;
        const int rivit = 3 * selite.fontMetrics().lineSpacing();
        QRect nakyva;
        Qt::Orientations suunnat;
        const bool nakyvissa = QTest::qWaitFor(
            [&] {
                if (!asettunutKehys(w))
                    return false;
                suunnat = vierittyy(w);
                nakyva = nakyvillaan(w, selite);
                return selite.isVisible() && !(suunnat & Qt::Horizontal) && nakyva.width() == selite.width() &&
                       nakyva.height() >= std::min(rivit, selite.height());
            },
            10000);
        EXPECT_TRUE(nakyvissa) << "the description " << kuvaa(QRect(selite.mapTo(&w, QPoint(0, 0)), selite.size()))
                               << " shows " << kuvaa(nakyva) << " in the window " << kuvaa(w.geometry())
                               << (suunnat & Qt::Horizontal ? ", which scrolls sideways" : "") << ", the work area "
                               << kuvaa(alue);
        odotaAlueella(w, alue, "grown");
        odotaPainikkeet(w, "grown");
    });
    ASSERT_TRUE(nahty) << "no card showed; said: " << boxes.texts().join(" / ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kortit, KortinSelite, ::testing::ValuesIn(lataavatKortit()), ikkunanNimi);

class OmistajanVaihto : public Ymparisto {
protected:
    void SetUp() override
    {
        if (!WindowManager::missing().empty())
            GTEST_SKIP() << WindowManager::missing();
        ASSERT_TRUE(QTest::qWaitFor([this] { return asettunutKehys(paaikkuna).has_value(); }, 10000));
    }

    // Waits until the window is maximised or not, as asked, with its frame
    // settled: the whole work area when maximised, inside it when not.
    static void odotaTilassa(QWidget& w, bool suurennettu, const char* milloin)
    {
        const QRect alue = QGuiApplication::primaryScreen()->availableGeometry();
        std::optional<QRect> kehys;
        const bool asettui = QTest::qWaitFor(
            [&] {
                kehys = asettunutKehys(w);
                return kehys && w.isMaximized() == suurennettu &&
                       (suurennettu ? *kehys == alue : alue.contains(*kehys));
            },
            10000);
        EXPECT_TRUE(asettui) << milloin << ": " << (w.isMaximized() ? "maximised" : "not maximised") << ", the frame "
                             << (kehys ? kuvaa(*kehys) : "not settled") << ", the work area " << kuvaa(alue);
    }
};

// A window handed to another owner while it is on the screen keeps its state:
// a printout's preview, maximised on a screen narrower than 1,200 pixels, when
// the print dialog closes and hands it to the window that asked for the
// printout (on a wider screen it keeps the place it was given); the help
// window the user maximised, when help is asked from another window.
TEST_F(OmistajanVaihto, AWindowHandedToAnotherOwnerKeepsItsState)
{
    {
        SCOPED_TRACE("the preview");
        const bool suurennettu = printing::Esikatselualue(QGuiApplication::primaryScreen()->size()).suurennettu;
        const QList<QWidget*> ennen = QApplication::topLevelWidgets();
        for (const Ikkuna& ikkuna : ikkunat()) {
            if (QString(ikkuna.nimi) == "Esikatselu")
                ikkuna.avaa(*this);
        }
        QWidget* esikatselu = uusiIkkuna(ennen, "Aravo - esikatselu");
        ASSERT_NE(esikatselu, nullptr);
        odotaTilassa(*esikatselu, suurennettu, "the print dialog closed");
        sulje(*esikatselu);
    }
    {
        SCOPED_TRACE("the help window");
        ASSERT_TRUE(platform::help::HelpWindow::showTopic("aravo10.chm", 2000, {}, omistaja()));
        QWidget* ohje = platform::help::HelpWindow::current();
        ASSERT_NE(ohje, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return asettunutKehys(*ohje).has_value(); }, 10000));
        ohje->showMaximized();
        odotaTilassa(*ohje, true, "maximised by the user");
        QWidget toinen;
        toinen.setWindowTitle("Toinen");
        toinen.resize(300, 200);
        toinen.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return asettunutKehys(toinen).has_value(); }, 10000));
        ASSERT_TRUE(platform::help::HelpWindow::showTopic("aravo10.chm", 3020, {}, &toinen));
        ASSERT_EQ(ohje->parentWidget(), &toinen);
        odotaTilassa(*ohje, true, "asked from another window");
        platform::help::HelpWindow::quit();
    }
}

// "Liitä lohko Aravoun" waits for the parcels to be pointed on the map: the
// dialog leaves at least half of the map canvas beside it in sight, to the
// canvas's full height, for the pointing.
TEST_F(OmistajanVaihto, TheLinkDialogLeavesTheMapInReach)
{
    const auto rivi = std::find_if(ikkunat().begin(), ikkunat().end(),
                                   [](const Ikkuna& ikkuna) { return QString(ikkuna.nimi) == "Liita"; });
    ASSERT_NE(rivi, ikkunat().end());
    const bool nahty = avaaJaKatso(*this, *rivi, [&](QWidget& w) {
        QWidget* kartta = nullptr;
        for (QWidget* ohjain : QApplication::allWidgets()) {
            if (ohjain->objectName() == "ocxKartta" && ohjain->isVisible())
                kartta = ohjain;
        }
        ASSERT_NE(kartta, nullptr);
        const QRect kangas(kartta->mapToGlobal(QPoint(0, 0)), kartta->size());
        std::optional<QRect> kehys;
        int vapaana = 0;
        const bool ulottuvilla = QTest::qWaitFor(
            [&] {
                kehys = asettunutKehys(w);
                if (!kehys)
                    return false;
                // The widest strip of the canvas left or right of the dialog.
                vapaana = std::max(kehys->left() - kangas.left(), kangas.right() - kehys->right());
                if (!kehys->intersects(kangas))
                    vapaana = kangas.width();
                return 2 * vapaana >= kangas.width();
            },
            10000);
        EXPECT_TRUE(ulottuvilla) << "the dialog's frame " << (kehys ? kuvaa(*kehys) : "not settled") << " leaves "
                                 << vapaana << " pixels of the map " << kuvaa(kangas) << " in sight";
    });
    ASSERT_TRUE(nahty) << "no dialog showed; said: " << boxes.texts().join(" / ").toStdString();
}

// "Varastotilanne" with "Pidä ohjelmaikkunan päällä" ticked stays over the main
// window when the main window is clicked (raised and activated, as a click on
// it has the window manager do), and goes behind it when the box is cleared;
// ticked again, it is over the main window once more.
class PaallaPysyva : public OmistajanVaihto {};

TEST_F(PaallaPysyva, TheStockWindowStaysOverTheMainWindowWhileTicked)
{
    const QList<QWidget*> ennen = QApplication::topLevelWidgets();
    for (const Ikkuna& ikkuna : ikkunat()) {
        if (QString(ikkuna.nimi) == "Varastoikkuna")
            ikkuna.avaa(*this);
    }
    QPointer<QWidget> varasto = uusiIkkuna(ennen, "Varastotilanne");
    ASSERT_NE(varasto, nullptr);
    QCheckBox* paalla = nullptr;
    for (QCheckBox* ruutu : varasto->findChildren<QCheckBox*>()) {
        if (ruutu->text() == "Pidä ohjelmaikkunan päällä")
            paalla = ruutu;
    }
    ASSERT_NE(paalla, nullptr);
    ASSERT_TRUE(paalla->isChecked()) << "ticked as it opens";
    for (const bool rastittu : {true, false, true}) {
        SCOPED_TRACE(rastittu ? "ticked" : "cleared");
        if (paalla->isChecked() != rastittu)
            QTest::mouseClick(paalla, Qt::LeftButton, {}, QPoint(4, paalla->height() / 2));
        ASSERT_TRUE(varasto);
        ASSERT_EQ(paalla->isChecked(), rastittu);
        ASSERT_TRUE(QTest::qWaitFor([&] { return asettunutKehys(*varasto).has_value(); }, 10000))
            << "the stock window on the screen";
        // The stock window first, as where the user works in it before the click.
        varasto->raise();
        varasto->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(varasto));
        paaikkuna.raise();
        paaikkuna.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&paaikkuna)) << "the main window clicked";
        std::optional<int> ylla;
        std::optional<int> alla;
        const bool oikein = QTest::qWaitFor(
            [&] {
                ylla = pinossa(*varasto);
                alla = pinossa(paaikkuna);
                return ylla && alla && (*ylla > *alla) == rastittu;
            },
            10000);
        EXPECT_TRUE(oikein) << "the stock window at " << ylla.value_or(-1) << " in the stack, the main window at "
                            << alla.value_or(-1);
        EXPECT_TRUE(varasto->isVisible());
    }
    sulje(*varasto);
}

// "Varastotilanne" and "Lannoitteiden käyttö", kept over the main window, open
// where they leave the plan window's buttons below and beside them in sight: a
// click meant for "Sulje" must not go into the list of a window over it.
TEST_F(PaallaPysyva, AWindowKeptOnTopOpensClearOfThePlanWindowsButtons)
{
    const auto rivi = std::find_if(ikkunat().begin(), ikkunat().end(),
                                   [](const Ikkuna& ikkuna) { return QString(ikkuna.nimi) == "Lannoitus"; });
    ASSERT_NE(rivi, ikkunat().end());
    rivi->avaa(*this);
    ASSERT_TRUE(ohjelma && ohjelma->lannoitusikkuna()) << boxes.texts().join(" / ").toStdString();
    frmLannoitus& suunnitelma = *ohjelma->lannoitusikkuna();
    ASSERT_TRUE(QTest::qWaitFor([&] { return asettunutKehys(*ohjelma).has_value(); }, 10000));
    Kirjanpitoruutu& sivut = *suunnitelma.kirjanpitosivut();
    sivut.setCurrentWidget(sivut.lannoitussivu);
    const QStringList nakyvissa{"Useita kerralla", "Lan. käyttö", "Sulje", "Lopeta"};
    const auto painikkeet = [&] {
        QList<const QAbstractButton*> loydetyt;
        for (const QAbstractButton* p : suunnitelma.findChildren<QAbstractButton*>()) {
            if (p->isVisible() && nakyvissa.contains(p->text().trimmed()))
                loydetyt << p;
        }
        return loydetyt;
    };
    ASSERT_EQ(painikkeet().size(), nakyvissa.size());
    const struct {
        const char* otsikko;
        std::function<void()> avaa;
    } paalla[] = {
        {"Varastotilanne", [&] { suunnitelma.varastovalikot().mnuNaytaRuudulla_Click(); }},
        {"Lannoitteiden käyttö", [&] { suunnitelma.kayttoikkuna().NaytaKaytto(); }},
    };
    for (const auto& ikkuna : paalla) {
        SCOPED_TRACE(ikkuna.otsikko);
        const QList<QWidget*> ennen = QApplication::topLevelWidgets();
        ikkuna.avaa();
        QPointer<QWidget> w = uusiIkkuna(ennen, ikkuna.otsikko);
        ASSERT_NE(w, nullptr);
        std::optional<QRect> kehys;
        QStringList peitetyt;
        QStringList nahtavat;
        const bool ohi = QTest::qWaitFor(
            [&] {
                kehys = asettunutKehys(*w);
                if (!kehys)
                    return false;
                peitetyt.clear();
                nahtavat.clear();
                for (const QAbstractButton* p : painikkeet()) {
                    // As far as the main window shows it: a page scrolled away shows none of it.
                    const QRect paikka = nakyvillaan(*ohjelma, *p).translated(ohjelma->mapToGlobal(QPoint(0, 0)));
                    if (paikka.isEmpty())
                        continue;
                    nahtavat << p->text().trimmed();
                    if (kehys->intersects(paikka))
                        peitetyt
                            << QString("\"%1\" %2").arg(p->text().trimmed(), QString::fromStdString(kuvaa(paikka)));
                }
                return peitetyt.isEmpty();
            },
            10000);
        EXPECT_TRUE(ohi) << "the frame " << (kehys ? kuvaa(*kehys) : "not settled") << " covers "
                         << peitetyt.join(", ").toStdString() << " in the work area "
                         << kuvaa(QGuiApplication::primaryScreen()->availableGeometry());
        EXPECT_TRUE(nahtavat.contains("Sulje")) << "in sight: " << nahtavat.join(", ").toStdString();
        if (w)
            sulje(*w);
    }
}

} // namespace
