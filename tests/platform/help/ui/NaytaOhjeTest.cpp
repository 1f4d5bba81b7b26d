/*
 * Checks which help topic opens for the widget that asks for it, and which window the help then
 * belongs to. OletusOhjeaihe picks a default by the class of the nearest form, going up no further
 * than the widget's own window; NaytaOhje opens a given context number or falls back to that
 * default. The tests read the result from the shared help window through naytettyAihe. The first
 * fixture needs only single forms, while the one derived from it starts the whole Ohjelma in a
 * test folder, so that F1, menus and closing can be tried for real.
 */
#include "common/ui/Ohje.h"
#include "crops/ui/Viljat.h"
#include "crops/ui/frmMarjat.h"
#include "crops/ui/frmMuut.h"
#include "crops/ui/frmNurmet.h"
#include "platform/help/HelpCollection.h"
#include "platform/help/ui/HelpWindow.h"
#include "shell/ui/Ohjelma.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Stand-ins for forms that have a default topic of their own; only their class
// name matters, and the namespace keeps them apart from the real forms.
namespace lomakkeet {
// Q_OBJECT gives the class a meta-object with its own name; without it className() would return
// that of the base class. As the classes are declared in a .cpp file, the .moc file has to be
// included at the end.
class frmLannoitus : public QWidget {
    Q_OBJECT
};
class frmAloitus : public QWidget {
    Q_OBJECT
};
class frmTilaJaVyohyke : public QDialog {
    Q_OBJECT
};
// Has no topic of its own, so it gets the general one, 2000.
class frmLaskin : public QWidget {
    Q_OBJECT
};
} // namespace lomakkeet

using platform::help::HelpWindow;

namespace {

// Gives nothing both when no help window is visible and when the visible page has no number, as
// the contents page has not.
std::optional<qint32> naytettyAihe()
{
    const HelpWindow* ikkuna = HelpWindow::current();
    return ikkuna && ikkuna->isVisible() ? ikkuna->currentTopic() : std::nullopt;
}

// A field two levels down inside the form, where the user's focus would be.
QLineEdit* kentta(QWidget& lomake)
{
    // Each widget is a child of the one above it, so the form deletes both and the caller must
    // not.
    auto* kehys = new QWidget(&lomake);
    auto* kentta = new QLineEdit(kehys);
    (new QVBoxLayout(kehys))->addWidget(kentta);
    return kentta;
}

class NaytaOhjeTest : public testing_support::GlobalStateFixture {
protected:
    // Closes the help before the base fixture is torn down, so no window carries over into the
    // next test.
    ~NaytaOhjeTest() override { HelpWindow::quit(); }
};

TEST_F(NaytaOhjeTest, DefaultTopicComesFromTheCallersFormClass)
{
    struct Tapaus {
        const char* nimi;
        // A function and not a ready form: each form is created when its turn comes and destroyed
        // at the end of that round.
        std::function<std::unique_ptr<QWidget>()> luo;
        qint32 aihe;
    };
    const Tapaus tapaukset[] = {
        {"Viljat", [] { return std::make_unique<Viljat>(); }, 3700},
        {"frmNurmet", [] { return std::make_unique<frmNurmet>(); }, 3500},
        {"frmMuut", [] { return std::make_unique<frmMuut>(); }, 3600},
        {"frmMarjat", [] { return std::make_unique<frmMarjat>(); }, 11120},
        {"Ohjelma", [] { return std::make_unique<Ohjelma>(); }, 2000},
        {"frmLannoitus", [] { return std::make_unique<lomakkeet::frmLannoitus>(); }, 3020},
        {"frmAloitus", [] { return std::make_unique<lomakkeet::frmAloitus>(); }, 8000},
        {"frmTilaJaVyohyke", [] { return std::make_unique<lomakkeet::frmTilaJaVyohyke>(); }, 9500},
        {"another form", [] { return std::make_unique<lomakkeet::frmLaskin>(); }, 2000},
        {"a plain window", [] { return std::make_unique<QDialog>(); }, 2000},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const std::unique_ptr<QWidget> lomake = t.luo();
        QLineEdit* syotto = kentta(*lomake);
        EXPECT_EQ(PERUS::OletusOhjeaihe(lomake.get()), t.aihe);
        // The field two levels down must give the same topic as the form itself.
        EXPECT_EQ(PERUS::OletusOhjeaihe(syotto), t.aihe);
        PERUS::NaytaOhje(syotto);
        EXPECT_EQ(naytettyAihe(), t.aihe);
    }
    // Without a widget the general topic is given.
    EXPECT_EQ(PERUS::OletusOhjeaihe(nullptr), PERUS::YleinenOhjeaihe);
}

TEST_F(NaytaOhjeTest, NearestFormDecidesAndTheWalkStopsAtTheWindow)
{
    // A plan window in the main window's work area: the plan window's topic.
    lomakkeet::frmLannoitus* suunnitelma = nullptr;
    QWidget paaikkuna;
    auto* tyoalue = new QMdiArea(&paaikkuna);
    // The area wraps the plan in a subwindow, which is not a window of its own in Qt's sense, and
    // takes ownership of it.
    suunnitelma = new lomakkeet::frmLannoitus;
    tyoalue->addSubWindow(suunnitelma);
    EXPECT_EQ(PERUS::OletusOhjeaihe(kentta(*suunnitelma)), 3020);

    // A dialog of a crop form is a window of its own and has the general topic.
    Viljat viljat;
    // The parent chain leads on to Viljat, whose topic is 3700, but a dialog is a window, so the
    // search ends there.
    QDialog kysymys(&viljat);
    EXPECT_EQ(PERUS::OletusOhjeaihe(kentta(kysymys)), PERUS::YleinenOhjeaihe);
}

TEST_F(NaytaOhjeTest, GivenContextOpensOrFallsBackToTheCallersTopic)
{
    frmNurmet nurmet;
    lomakkeet::frmLaskin laskin;
    struct Tapaus {
        QWidget* kutsuja;
        qint32 konteksti;
        qint32 aihe;
    };
    // 4730 has a page and opens whoever asks. 99999 has none, so the caller decides: 3500 for
    // frmNurmet, 2000 for frmLaskin. A null caller with 0 ends at the general topic.
    for (const Tapaus& t : {Tapaus{&nurmet, 4730, 4730}, Tapaus{&nurmet, 99999, 3500}, Tapaus{&laskin, 6055, 6055},
                            Tapaus{&laskin, 99999, 2000}, Tapaus{nullptr, 8100, 8100}, Tapaus{nullptr, 0, 2000}}) {
        SCOPED_TRACE(t.konteksti);
        PERUS::NaytaOhje(t.kutsuja, t.konteksti);
        EXPECT_EQ(naytettyAihe(), t.aihe);
    }
}

class PaaikkunanOhjeTest : public NaytaOhjeTest {
protected:
    PaaikkunanOhjeTest()
    {
        // The databases and the settings file have to be in the folder before kaynnista is given
        // its folders.
        folder.copyReferenceDatabases();
        folder.write("ARAVO2.INI", "12\n12\n7152\n9600\n");
        ohjelma = std::make_unique<Ohjelma>();
        // EXPECT is used because ASSERT, which returns from the function, does not compile in a
        // constructor.
        EXPECT_EQ(ohjelma->kaynnista(folder.runFolders()), shell::Kaynnistyminen::Valmis);
        ohjelma->show();
    }

    static QList<QAction*> kaikkiToiminnot(const QList<QAction*>& toiminnot)
    {
        QList<QAction*> kaikki;
        for (QAction* toiminto : toiminnot) {
            kaikki << toiminto;
            // Goes into submenus and keeps the action that opens each one, since a menu can carry
            // a topic as well as its items.
            if (toiminto->menu())
                kaikki << kaikkiToiminnot(toiminto->menu()->actions());
        }
        return kaikki;
    }

    // Declared before ohjelma and so destroyed after it: the program is gone before its folder
    // object is.
    testing_support::TestFolder folder;
    std::unique_ptr<Ohjelma> ohjelma;
};

// Every topic that the program can name has its page: the forms' defaults, the
// general topic and every menu item's.
TEST_F(PaaikkunanOhjeTest, EveryTopicTheProgramNamesHasAPage)
{
    const platform::help::HelpCollection ohje(PERUS::OhjelmanOhje);
    EXPECT_TRUE(ohje.hasTopic(PERUS::YleinenOhjeaihe));
    for (const PERUS::LomakkeenOhjeaihe& rivi : PERUS::LomakkeidenOhjeaiheet())
        EXPECT_TRUE(ohje.hasTopic(rivi.aihe)) << rivi.lomake;

    int valikonAiheita = 0;
    for (const QAction* toiminto : kaikkiToiminnot(ohjelma->menuBar()->actions())) {
        // property() returns an invalid QVariant when the action carries no topic; such items are
        // skipped here and not counted.
        const QVariant tunnus = toiminto->property("ohjeTunnus");
        if (!tunnus.isValid())
            continue;
        ++valikonAiheita;
        EXPECT_TRUE(ohje.hasTopic(tunnus.toInt())) << toiminto->text().toStdString() << " " << tunnus.toInt();
    }
    // Without a lower bound the loop would pass even if it found no topics at all, for instance
    // after the property was renamed.
    EXPECT_GE(valikonAiheita, 13); // the menus and items of the main menu that carry one
}

TEST_F(PaaikkunanOhjeTest, HelpMenuItemOpensTheMainWindowsTopic)
{
    ASSERT_TRUE(ohjelma->mnuOhjeOhje->isEnabled());
    ohjelma->mnuOhjeOhje->trigger();
    EXPECT_EQ(naytettyAihe(), 2000);
    EXPECT_EQ(HelpWindow::current()->parentWidget(), ohjelma.get());
}

TEST_F(PaaikkunanOhjeTest, F1OpensTheTopicOfTheWindowWorkedIn)
{
    lomakkeet::frmLannoitus* suunnitelma = new lomakkeet::frmLannoitus;
    QLineEdit* suunnitelmanKentta = kentta(*suunnitelma);
    ohjelma->tyoalue()->addSubWindow(suunnitelma)->show();
    QDialog omaAihe(ohjelma.get());
    // A topic set on the window itself wins over its class: a plain QDialog would otherwise give
    // 2000.
    omaAihe.setProperty("ohjeTunnus", 8100);
    QLineEdit* omanAiheenKentta = kentta(omaAihe);

    struct Tapaus {
        const char* missa;
        QWidget* kohde;
        qint32 aihe;
    };
    const Tapaus tapaukset[] = {
        {"main window", ohjelma.get(), 2000},
        {"cereal form", ohjelma->lomakeViljat()->KasviList, 3700},
        {"grass form", ohjelma->lomakeNurmet(), 3500},
        {"other crops", ohjelma->lomakeMuut(), 3600},
        {"berries", ohjelma->lomakeMarjat(), 11120},
        {"plan window in the work area", suunnitelmanKentta, 3020},
        {"window with a topic of its own", omanAiheenKentta, 8100},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.missa);
        // Shows the top-level window around the target; for the plan's field this is the main
        // window, not the plan.
        t.kohde->window()->show();
        QTest::keyClick(t.kohde, Qt::Key_F1);
        EXPECT_EQ(naytettyAihe(), t.aihe);
        // The key goes to the inner widget, but the help has to belong to the window around it.
        EXPECT_EQ(HelpWindow::current()->parentWidget(), t.kohde->window());
    }
}

TEST_F(PaaikkunanOhjeTest, F1OnAHighlightedMenuItemOpensItsTopic)
{
    struct Tapaus {
        QMenu* valikko;
        QAction* kohta; // none: the menu is open with nothing highlighted
        qint32 aihe;
    };
    Ohjelma& o = *ohjelma;
    const Tapaus tapaukset[] = {
        {o.mnuTiedosto, o.mnuLista, 8000},
        {o.mnuTiedosto, o.mnuUusi, 7100},
        {o.mnuTiedosto, o.mnuAvaa, 7200},
        {o.mnuTiedosto, o.mnuLopeta, 2000},
        {o.mnuLannoitteet, o.mnuPaivitaHintoja, 4730},
        {o.mnuLannoitteet, o.mnuMuutaValikoimaa, 9400}, // no topic of its own: its menu's
        {o.mnuLaskin, o.mnuNelilaskin, 2000},
        {o.mnuOhje, o.mnuOhjeOhje, 1000},
        {o.mnuOhje, o.mnuTietoja, 1000},
        {o.mnuOhje, nullptr, 1000},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.kohta ? t.kohta->text().toStdString() : t.valikko->title().toStdString());
        // Neighbouring rows expect the same topic, the last three 1000, so a window left open from
        // the row before could hide a key press that did nothing.
        HelpWindow::quit();
        // Most styles highlight only enabled items; some items still wait for their windows.
        if (t.kohta)
            t.kohta->setEnabled(true);
        // popup() returns at once, where exec() would block until the menu closed.
        t.valikko->popup(o.mapToGlobal(QPoint(10, 10)));
        t.valikko->setActiveAction(t.kohta);
        // Stops the test if the item did not become active, since F1 would then answer for the
        // menu instead of the item.
        ASSERT_EQ(t.valikko->activeAction(), t.kohta);
        QTest::keyClick(t.valikko, Qt::Key_F1);
        EXPECT_EQ(naytettyAihe(), t.aihe);
        // The menu gives way to the help, which belongs to the main window.
        EXPECT_FALSE(t.valikko->isVisible());
        EXPECT_EQ(HelpWindow::current()->parentWidget(), &o);
    }
}

TEST_F(PaaikkunanOhjeTest, F1OutsideTheProgramsWindowsIsLeftAlone)
{
    // The field belongs to the same QApplication but has no parent in Ohjelma, so F1 pressed in it
    // must open nothing.
    QLineEdit muualla;
    muualla.show();
    QTest::keyClick(&muualla, Qt::Key_F1);
    EXPECT_EQ(HelpWindow::current(), nullptr);

    // Nor does the help window answer F1 about itself.
    PERUS::NaytaOhje(ohjelma.get(), 3020);
    QTest::keyClick(HelpWindow::current()->browser, Qt::Key_F1);
    // 3020 is not the general topic, so an answer with the default page would show as a change.
    EXPECT_EQ(naytettyAihe(), 3020);
}

TEST_F(PaaikkunanOhjeTest, ClosingTheProgramClosesTheHelp)
{
    // The help is asked for from a crop form, not from the main window, yet closing the main
    // window has to end it too.
    PERUS::NaytaOhje(ohjelma->lomakeViljat());
    ASSERT_EQ(naytettyAihe(), 3700);
    EXPECT_TRUE(ohjelma->close());
    // No events are processed in between, so the help must be gone by the time close() returns.
    EXPECT_EQ(HelpWindow::current(), nullptr);
}

} // namespace

#include "NaytaOhjeTest.moc"
