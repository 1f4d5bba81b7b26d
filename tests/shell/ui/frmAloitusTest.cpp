/*
 * Drives the start window with real clicks, keys and direct handler calls, and checks what it
 * shows, which plan path it hands on and when it hides. Plans go into a registry in a test folder,
 * a separate read brings them into the shared state, and the window's list is filled from there.
 * The first group of tests puts the window in a bare main window and replaces the windows it opens
 * with recording callbacks. The second group starts the whole program, where the window appears at
 * the first activation. Messages are collected in boxes, so a test clears them before counting
 * anew.
 */
#include "shell/ui/frmAloitus.h"
#include "common/ui/Ikkunat.h"
#include "plandb/Suunnitelmalista.h"
#include "shell/ui/Ohjelma.h"
#include "support/GlobalStateFixture.h"
#include "support/Puuttuva.h"
#include "support/TestFolder.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using namespace shell::Aloitusikkuna;

// Both texts are compared whole. The first belongs to a list with no lines, the second to a list
// that has lines but none selected.
const QString EiSuunnitelmia = "Listassa ei ole entisiä suunnitelmia.";
const QString ValitseSuunnitelma = "Valitse suunnitelma listasta.";

// Gives the texts in row order, so comparing the result also checks the sorting of the list.
QStringList rivit(const QListWidget& lista)
{
    QStringList tekstit;
    for (int i = 0; i < lista.count(); ++i)
        tekstit << lista.item(i)->text();
    return tekstit;
}

// A program folder whose registry holds plans, some of whose files exist.
class AloitusFixture : public testing_support::GlobalStateFixture {
protected:
    // The databases must be copied before a test registers plans, because rekisteroi writes to the
    // copied yhta10.db. The version text set here comes back in the subwindow's title as "Aravo
    // 10.0.1", so it has to be in place before the window is made.
    AloitusFixture()
    {
        folder.copyReferenceDatabases();
        state().Asetukset.YhteinenTietokanta = folder.path("yhta10.db");
        state().Asetukset.Versioteksti = "10.0.1";
    }

    // Adds a plan to the registry on disk only; nothing reaches the state until lue is called.
    // With olemassa false the path is registered but no file is written, which gives a plan whose
    // file has gone.
    QString rekisteroi(const QString& nimi, const QString& tiedosto, bool olemassa = true)
    {
        const QString polku = olemassa ? folder.write(tiedosto, "suunnitelma") : folder.path(tiedosto);
        EXPECT_TRUE(basTIEDOSTOT::LisaaSuunnitelmalistaan(folder.path("yhta10.db"), nimi, polku));
        return polku;
    }

    // Reads the registry into the state's plan list and path collection together. A window that
    // already exists updates its lines from this, without a call of its own.
    bool lue()
    {
        return basTIEDOSTOT::LueSuunnitelmalista(folder.path("yhta10.db"), state().Suunnitelmalista,
                                                 state().colSuunnitelmienPolut);
    }

    testing_support::TestFolder folder;
};

// The start window alone in the work area of a plain main window.
class frmAloitusTest : public AloitusFixture {
protected:
    frmAloitusTest()
    {
        // The main window takes ownership of the work area here, so tyoalue must not be deleted
        // separately.
        paaikkuna.setCentralWidget(tyoalue);
        paaikkuna.resize(800, 600);
    }

    // A shown window with three plans: Haapala, Koivula and the missing Poissa.
    frmAloitus& kolmellaSuunnitelmalla()
    {
        // The list is sorted by name, so the rows are 0 Haapala, 1 Koivula and 2 Poissa. The tests
        // pick plans by these row numbers, and a new name that sorts earlier would shift them.
        haapala = rekisteroi("Haapala", "Haapala.s10");
        koivula = rekisteroi("Koivula", "Koivula.s10");
        rekisteroi("Poissa", "Poissa.s10", false);
        EXPECT_TRUE(lue());
        return naytetty();
    }

    // Sets aloitus, which avaaKirjaten and rivinKeskikohta use without a check, so it must run
    // before them. The wait for exposure comes last, so that simulated mouse events meet a window
    // that is really on screen.
    frmAloitus& naytetty()
    {
        aloitus = new frmAloitus(paaikkuna, *tyoalue);
        paaikkuna.show();
        aloitus->NaytaFrmAloitus();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&paaikkuna));
        return *aloitus;
    }

    // The plan window stands in for itself: it records the paths and answers as told.
    void avaaKirjaten(bool avautuu = true)
    {
        frmAloitus::Kohteet kohteet;
        // The answer is captured by value because the window keeps the callback after this
        // function has returned. Setting the targets replaces the whole set, so just the opening
        // of a plan is connected afterwards.
        kohteet.VanhaLannoituslomake = [this, avautuu](const QString& polku) {
            avatut << polku;
            return avautuu;
        };
        aloitus->asetaKohteet(kohteet);
    }

    // The point is in the coordinates of the list's viewport, so clicks using it must be sent to
    // the viewport and not to the list itself.
    QPoint rivinKeskikohta(int rivi) const
    {
        return aloitus->lstSuunnitelmat->visualItemRect(aloitus->lstSuunnitelmat->item(rivi)).center();
    }

    QMainWindow paaikkuna;
    QMdiArea* tyoalue = new QMdiArea;
    frmAloitus* aloitus = nullptr;
    QString haapala, koivula;
    // Paths handed to the opening callback, in order, including those it answered with false.
    QStringList avatut;
};

TEST_F(frmAloitusTest, LoadsHiddenWithTheRegistryAndTheButtons)
{
    // Registered against the alphabet to tell two orders apart: Haapala comes second in the
    // registry but first in the list, so row 0 carries the number 2 and row 1 the number 1.
    rekisteroi("Koivula", "Koivula.s10");
    rekisteroi("Haapala", "Haapala.s10");
    ASSERT_TRUE(lue());
    frmAloitus ikkuna(paaikkuna, *tyoalue);
    paaikkuna.show();

    EXPECT_FALSE(ikkuna.Visible());
    EXPECT_FALSE(ikkuna.mbOnRuudulla);
    EXPECT_EQ(ikkuna.aliIkkuna()->windowTitle(), "Aravo 10.0.1");
    EXPECT_EQ(ikkuna.lblOtsikko->text(), "Aravo-viljelysuunnittelu");
    EXPECT_EQ(rivit(*ikkuna.lstSuunnitelmat), QStringList({"Haapala", "Koivula"}));
    EXPECT_EQ(ikkuna.lstSuunnitelmat->item(0)->data(Qt::UserRole).toInt(), 2);
    EXPECT_EQ(ikkuna.lstSuunnitelmat->item(1)->data(Qt::UserRole).toInt(), 1);
    EXPECT_TRUE(ikkuna.lstSuunnitelmat->item(0)->isSelected());

    // Stops the test on a wrong count, since the loops below index imgPainike directly.
    ASSERT_EQ(ikkuna.imgPainike.size(), PainikkeidenMaara);
    for (const Kuvapainike& kuvaus : kuvapainikkeet()) {
        const QToolButton* painike = ikkuna.imgPainike[kuvaus.indeksi];
        EXPECT_EQ(painike->text(), kuvaus.teksti);
        EXPECT_EQ(painike->toolTip(), kuvaus.vihje);
        EXPECT_FALSE(painike->icon().isNull()) << kuvaus.kuva.toStdString();
        // The buttons form one column: the left edge is shared and only the top comes from each
        // description, both converted from twips to pixels.
        EXPECT_EQ(painike->geometry().topLeft(), QPoint(common::ui::twipseistaPikseleiksi(PainikkeenVasen),
                                                        common::ui::twipseistaPikseleiksi(kuvaus.yla)));
    }
    // Until their windows are given, the buttons that open them stay disabled.
    const auto kaytettavat = [&] {
        // Walks the buttons by rising index and reads their state at each call, so the expected
        // lists must be in index order and the same lambda serves before and after asetaKohteet.
        QList<int> indeksit;
        for (int i = 0; i < PainikkeidenMaara; ++i) {
            if (ikkuna.imgPainike[i]->isEnabled())
                indeksit << i;
        }
        return indeksit;
    };
    EXPECT_EQ(kaytettavat(), QList<int>({Sulje, Lopeta, Ohje}));
    frmAloitus::Kohteet kohteet;
    kohteet.TeeUusiSuunnitelma = [] {};
    kohteet.NaytaSuunMuutos = [](const QString&, const QString&, std::optional<qint32>) {};
    ikkuna.asetaKohteet(kohteet);
    EXPECT_EQ(kaytettavat(), QList<int>({Uusi, Korjaa, Sulje, Lopeta, Ohje}));
    // Calling the handler directly passes by the disabled button. With no target for opening a
    // plan, the handler must then do nothing, and without a message.
    ikkuna.imgPainike_Click(Avaa);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(frmAloitusTest, ListFollowsTheRegistry)
{
    // The window is on screen before any plan is registered, so the lines can only come from the
    // later lue. The first line must also become current and selected, or the buttons would have
    // no plan to work on.
    frmAloitus& ikkuna = naytetty();
    EXPECT_EQ(ikkuna.lstSuunnitelmat->count(), 0);
    rekisteroi("Uusi tila", "uusi.s10");
    rekisteroi("Aho", "aho.s10");
    ASSERT_TRUE(lue());
    EXPECT_EQ(rivit(*ikkuna.lstSuunnitelmat), QStringList({"Aho", "Uusi tila"}));
    EXPECT_EQ(ikkuna.lstSuunnitelmat->currentRow(), 0);
    EXPECT_TRUE(ikkuna.lstSuunnitelmat->item(0)->isSelected());
}

TEST_F(frmAloitusTest, AvaaOpensTheSelectedPlanByButtonDoubleClickAndEnter)
{
    frmAloitus& ikkuna = kolmellaSuunnitelmalla();
    avaaKirjaten();
    QWidget* nakyma = ikkuna.lstSuunnitelmat->viewport();

    // Row 0 is selected from the start, so choosing row 1 proves that the click decides which plan
    // opens.
    QTest::mouseClick(nakyma, Qt::LeftButton, {}, rivinKeskikohta(1));
    ASSERT_TRUE(ikkuna.lstSuunnitelmat->item(1)->isSelected());
    QTest::mouseClick(ikkuna.imgPainike[Avaa], Qt::LeftButton);
    EXPECT_EQ(avatut, QStringList{koivula});
    // The plan window took over: the start window is hidden but still wanted on screen.
    EXPECT_FALSE(ikkuna.Visible());
    EXPECT_TRUE(ikkuna.mbOnRuudulla);

    // A double click on a line: its first press selects the line.
    ikkuna.NaytaFrmAloitus();
    QTest::mouseClick(nakyma, Qt::LeftButton, {}, rivinKeskikohta(0));
    QTest::mouseDClick(nakyma, Qt::LeftButton, {}, rivinKeskikohta(0));
    EXPECT_EQ(avatut, QStringList({koivula, haapala}));

    ikkuna.NaytaFrmAloitus();
    // Return and the keypad's Enter are different keys in Qt, so each is tried on a different row.
    // The window is shown again before each try because a successful opening hides it.
    ikkuna.lstSuunnitelmat->setCurrentRow(1);
    QTest::keyClick(ikkuna.lstSuunnitelmat, Qt::Key_Return);
    ikkuna.NaytaFrmAloitus();
    ikkuna.lstSuunnitelmat->setCurrentRow(0);
    QTest::keyClick(ikkuna.lstSuunnitelmat, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(avatut, QStringList({koivula, haapala, koivula, haapala}));
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(frmAloitusTest, APlanThatDoesNotOpenBringsTheWindowBack)
{
    frmAloitus& ikkuna = kolmellaSuunnitelmalla();
    avaaKirjaten(false);
    // No row is chosen here: the plan is Haapala because the first line is selected when the list
    // loads. The callback records the path and answers false, after which the window must be
    // visible again.
    ikkuna.imgPainike_Click(Avaa);
    EXPECT_EQ(avatut, QStringList{haapala});
    EXPECT_TRUE(ikkuna.Visible());
}

TEST_F(frmAloitusTest, ClicksTellWhatTheListLacks)
{
    frmAloitus& ikkuna = naytetty();
    avaaKirjaten();

    // An empty list: Enter does nothing, the button and a double click say so.
    QTest::keyClick(ikkuna.lstSuunnitelmat, Qt::Key_Return);
    // Must hold before the button is tried, so that the two texts below are known to come from the
    // button and the double click.
    EXPECT_TRUE(boxes.messages.isEmpty());
    QTest::mouseClick(ikkuna.imgPainike[Avaa], Qt::LeftButton);
    // There is no line to aim at, so the double click lands on the bare viewport.
    QTest::mouseDClick(ikkuna.lstSuunnitelmat->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(boxes.texts(), QStringList({EiSuunnitelmia, EiSuunnitelmia}));
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Warning);

    boxes.messages.clear();
    rekisteroi("Koivula", "Koivula.s10");
    rekisteroi("Poissa", "Poissa.s10", false);
    ASSERT_TRUE(lue());
    // Reading the registry selects the first line, so the selection is removed to reach the case
    // of lines without a choice. Enter does give a message here, unlike on an empty list.
    ikkuna.lstSuunnitelmat->clearSelection();
    QTest::mouseClick(ikkuna.imgPainike[Avaa], Qt::LeftButton);
    QTest::keyClick(ikkuna.lstSuunnitelmat, Qt::Key_Return);
    EXPECT_EQ(boxes.texts(), QStringList({ValitseSuunnitelma, ValitseSuunnitelma}));

    // The file of the line has gone.
    boxes.messages.clear();
    // Only two plans are registered in this test, so Poissa is row 1 and not row 2. The empty
    // avatut further down shows that the missing file is noticed before the opening callback is
    // called.
    ikkuna.lstSuunnitelmat->setCurrentRow(1);
    QTest::mouseClick(ikkuna.imgPainike[Avaa], Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList{testing_support::eiLoydy(folder.path("Poissa.s10"))});
    EXPECT_TRUE(avatut.isEmpty());
    EXPECT_TRUE(ikkuna.Visible());
}

TEST_F(frmAloitusTest, AFailureInTheClickShowsTheProgramErrorBox)
{
    frmAloitus& ikkuna = kolmellaSuunnitelmalla();
    frmAloitus::Kohteet kohteet;
    // The exception has to be caught inside the click handler and turned into a message; otherwise
    // it would leave imgPainike_Click and fail the test.
    kohteet.NaytaTaselaskenta = [](const QString&) { throw std::runtime_error("Taselaskenta kaatui"); };
    ikkuna.asetaKohteet(kohteet);
    ikkuna.imgPainike_Click(Tase);

    // A line whose path is not known.
    state().colSuunnitelmienPolut.clear();
    // The line is still in the list but its path can no longer be found, so this click fails
    // before the callback. Both failures must give the same opening text, while the cause is
    // checked for the first alone.
    ikkuna.imgPainike_Click(Tase);
    ASSERT_EQ(boxes.messages.size(), 2);
    for (const common::Message& m : boxes.messages)
        EXPECT_TRUE(m.text.startsWith("Virhe ohjelman toiminnassa lomakkeella 'Avaa'.")) << m.text.toStdString();
    EXPECT_TRUE(boxes.messages[0].text.contains("Taselaskenta kaatui"));
}

TEST_F(frmAloitusTest, ButtonsHandTheirPlanToTheirWindows)
{
    frmAloitus& ikkuna = kolmellaSuunnitelmalla();
    QStringList kutsut;
    QString kopio;
    frmAloitus::Kohteet kohteet;
    // kopio is captured by reference, so the test changes the answer between clicks: an empty path
    // for the first copy, a real one for the second.
    kohteet.TallennaNimella = [&](const QString& polku) {
        kutsut << "TallennaNimella " + polku;
        return kopio;
    };
    kohteet.TeeVersio = [&](const QString& polku, const QString& teksti) {
        kutsut << "TeeVersio " + polku + " " + teksti;
    };
    kohteet.NaytaTaselaskenta = [&](const QString& polku) { kutsut << "NaytaTaselaskenta " + polku; };
    kohteet.TeeUusiSuunnitelma = [&] { kutsut << "TeeUusiSuunnitelma"; };
    kohteet.NaytaSuunMuutos = [&](const QString& teksti, const QString& polku, std::optional<qint32> avain) {
        // The key is added only when there is one. Poissa gives its name, path and key, while a
        // call without a plan leaves just the name of the call and two spaces.
        kutsut << "NaytaSuunMuutos " + teksti + " " + polku + (avain ? " " + QString::number(*avain) : QString());
    };
    ikkuna.asetaKohteet(kohteet);

    ikkuna.lstSuunnitelmat->setCurrentRow(1);
    ikkuna.imgPainike_Click(Kopioi);
    EXPECT_TRUE(boxes.messages.isEmpty());
    kopio = folder.path("kopio.s10");
    ikkuna.imgPainike_Click(Kopioi);
    ikkuna.imgPainike_Click(Versio);
    ikkuna.imgPainike_Click(Tase);
    // Korjaa goes on with a plan whose file has gone: that is where it is taken off the list. The
    // registry's line goes with it by its key, so that a plan listed twice has the chosen line corrected.
    ikkuna.lstSuunnitelmat->setCurrentRow(2);
    // The key is taken from the third registry line, the same plan as row 2 of the list, because
    // the three were registered in alphabetical order.
    const QString poissanAvain = QString::number(state().Suunnitelmalista.rivit().value(2).keySuunnitelmat);
    ikkuna.imgPainike_Click(Korjaa);
    EXPECT_TRUE(ikkuna.Visible());
    ikkuna.imgPainike_Click(Uusi);
    EXPECT_FALSE(ikkuna.Visible());

    EXPECT_EQ(kutsut, QStringList({"TallennaNimella " + koivula, "TallennaNimella " + koivula,
                                   "TeeVersio " + koivula + " Koivula", "NaytaTaselaskenta " + koivula,
                                   "NaytaSuunMuutos Poissa " + folder.path("Poissa.s10") + " " + poissanAvain,
                                   "TeeUusiSuunnitelma"}));
    // Kopioi was clicked twice but its reminder comes once, after the copy that returned a path.
    // The second text is from Korjaa, which reports the missing file and still calls its target.
    EXPECT_EQ(boxes.texts(),
              QStringList({"Suunnitelmaan mahdollisesti kuuluvien karttojen varmuuskopiointi on suoritettava "
                           "erikseen kartta-ikkunasta käsin.",
                           testing_support::eiLoydy(folder.path("Poissa.s10"))}));
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Information);

    // Korjaa on an empty list hands over no plan.
    kutsut.clear();
    boxes.messages.clear();
    state().Suunnitelmalista.clear();
    ikkuna.imgPainike_Click(Korjaa);
    EXPECT_EQ(kutsut, QStringList{"NaytaSuunMuutos  "});
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(frmAloitusTest, SuljeAndTheSubwindowsCloseHideTheWindowAndLopetaEndsTheMainWindow)
{
    frmAloitus& ikkuna = naytetty();
    EXPECT_TRUE(ikkuna.Visible());
    EXPECT_TRUE(ikkuna.mbOnRuudulla);
    QTest::mouseClick(ikkuna.imgPainike[Sulje], Qt::LeftButton);
    EXPECT_FALSE(ikkuna.Visible());
    EXPECT_FALSE(ikkuna.mbOnRuudulla);

    ikkuna.NaytaFrmAloitus();
    EXPECT_TRUE(ikkuna.mbOnRuudulla);
    ikkuna.aliIkkuna()->close();
    EXPECT_FALSE(ikkuna.Visible());
    EXPECT_FALSE(ikkuna.mbOnRuudulla);
    // Closing the subwindow must hide it and not destroy it: the work area still holds the same
    // one, and the window is shown again through it just below.
    EXPECT_EQ(tyoalue->subWindowList(), QList<QMdiSubWindow*>{ikkuna.aliIkkuna()});

    ikkuna.NaytaFrmAloitus();
    QTest::mouseClick(ikkuna.imgPainike[Lopeta], Qt::LeftButton);
    EXPECT_FALSE(ikkuna.Visible());
    EXPECT_FALSE(paaikkuna.isVisible());
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(frmAloitusTest, ResizeKeepsTheListHeightOfALowWindow)
{
    frmAloitus& ikkuna = naytetty();
    const auto px = common::ui::twipseistaPikseleiksi;
    const auto oikea = [](const QWidget* w) { return w->x() + w->width(); };
    const auto ala = [](const QWidget* w) { return w->y() + w->height(); };
    // The subwindow is resized; its frame stays around the window's inside.
    const QSize kehys = ikkuna.aliIkkuna()->size() - ikkuna.size();
    // The height before any resizing is the least the list may have; the low window below must not
    // squeeze it.
    const int korkeus = ikkuna.lstSuunnitelmat->height();

    ikkuna.aliIkkuna()->resize(kehys + QSize(px(9000), px(4500)));
    ASSERT_NEAR(ikkuna.width(), px(9000), 1);
    EXPECT_EQ(ikkuna.lstSuunnitelmat->height(), korkeus);
    // Positions are allowed two pixels of difference, since each twip measure is rounded to whole
    // pixels on its own.
    EXPECT_NEAR(ikkuna.picPainikekehys->x(), oikea(ikkuna.lstSuunnitelmat) + px(50), 2);
    EXPECT_NEAR(oikea(ikkuna.picPainikekehys), ikkuna.width() - px(50), 2);
    EXPECT_NEAR(ikkuna.lblOtsikko->width(), ikkuna.width() - px(100), 2);

    ikkuna.aliIkkuna()->resize(kehys + QSize(px(9000), px(7000)));
    // At 7000 twips there is room to spare, so the list now grows to 50 twips from the bottom,
    // where at 4500 it kept its height.
    EXPECT_NEAR(ala(ikkuna.lstSuunnitelmat), ikkuna.height() - px(50), 2);
}

// The main window loads the start window at start-up and shows it.
class OhjelmanAloitusikkunaTest : public AloitusFixture {
protected:
    // The program reads its settings from the test folder; the last test expects these same four
    // lines to be written back when the program ends.
    OhjelmanAloitusikkunaTest() { folder.write("ARAVO2.INI", "12\n12\n7152\n9600\n"); }

    // The start window appears on activation and not on show, so the wait is needed before looking
    // at it. A failed ASSERT leaves only this helper, and the calling test goes on.
    void aktivoi(Ohjelma& ohjelma)
    {
        ohjelma.show();
        ohjelma.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ohjelma));
    }
};

TEST_F(OhjelmanAloitusikkunaTest, ShownAtTheFirstActivationWithTheRegistry)
{
    // lue is not called: the program itself must read the registry during kaynnista.
    rekisteroi("Koivula", "Koivula.s10");
    Ohjelma ohjelma;
    ASSERT_EQ(ohjelma.kaynnista(folder.runFolders()), shell::Kaynnistyminen::Valmis);
    frmAloitus& aloitus = ohjelma.aloitusikkuna();
    EXPECT_EQ(rivit(*aloitus.lstSuunnitelmat), QStringList{"Koivula"});
    EXPECT_EQ(aloitus.aliIkkuna()->mdiArea(), ohjelma.tyoalue());
    EXPECT_FALSE(aloitus.Visible());

    aktivoi(ohjelma);
    EXPECT_TRUE(aloitus.Visible());
    EXPECT_TRUE(aloitus.mbOnRuudulla);
    EXPECT_FALSE(ohjelma.pubAvaaLista);
    EXPECT_EQ(ohjelma.tyoalue()->activeSubWindow(), aloitus.aliIkkuna());

    // The main window closes with the start window on screen.
    EXPECT_TRUE(ohjelma.close());
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(OhjelmanAloitusikkunaTest, ListaShowsTheHiddenWindowAndCentresTheShownOne)
{
    Ohjelma ohjelma;
    ASSERT_EQ(ohjelma.kaynnista(folder.runFolders()), shell::Kaynnistyminen::Valmis);
    aktivoi(ohjelma);
    frmAloitus& aloitus = ohjelma.aloitusikkuna();
    ASSERT_TRUE(ohjelma.mnuLista->isEnabled());

    aloitus.imgPainike_Click(Sulje);
    ohjelma.mnuLista->trigger();
    EXPECT_TRUE(aloitus.Visible());
    EXPECT_TRUE(aloitus.mbOnRuudulla);

    QMdiSubWindow* ali = aloitus.aliIkkuna();
    // The place the menu has just given the window serves as the expected centre, so no size is
    // calculated here.
    const QPoint keskella = ali->pos();
    ali->move(0, 0);
    ohjelma.mnuLista->trigger();
    EXPECT_TRUE(aloitus.Visible());
    EXPECT_NEAR(ali->x(), keskella.x(), 1);
    EXPECT_NEAR(ali->y(), keskella.y(), 1);
    // Rules out a false pass in which the centre was itself at the left edge and the second
    // trigger moved nothing.
    EXPECT_GT(ali->x(), 0);
    EXPECT_EQ(ohjelma.tyoalue()->activeSubWindow(), ali);
}

TEST_F(OhjelmanAloitusikkunaTest, AnUnreadableRegistryKeepsTheWindowHiddenUntilAsked)
{
    // Without the registry the start still has to reach Valmis, with three messages and the flag
    // for opening the list turned off. Activation then leaves the window hidden, and the menu
    // shows it empty.
    ASSERT_TRUE(QFile::remove(folder.path("yhta10.db")));
    Ohjelma ohjelma;
    ASSERT_EQ(ohjelma.kaynnista(folder.runFolders()), shell::Kaynnistyminen::Valmis);
    EXPECT_FALSE(ohjelma.pubAvaaLista);
    ASSERT_EQ(boxes.messages.size(), 3);
    EXPECT_EQ(boxes.messages[0].text, "Ohjelman mukana toimitettu tiedosto puuttuu: " + folder.path("yhta10.db") +
                                          ". Asenna ohjelma uudelleen.");
    EXPECT_EQ(boxes.messages[2].text, "Valmiiden suunnitelmien listaa ei pystytä luomaa");

    aktivoi(ohjelma);
    EXPECT_FALSE(ohjelma.aloitusikkuna().Visible());
    ohjelma.mnuLista->trigger();
    EXPECT_TRUE(ohjelma.aloitusikkuna().Visible());
    EXPECT_EQ(ohjelma.aloitusikkuna().lstSuunnitelmat->count(), 0);
}

TEST_F(OhjelmanAloitusikkunaTest, LopetaEndsTheProgramWritingTheSettings)
{
    Ohjelma ohjelma;
    ASSERT_EQ(ohjelma.kaynnista(folder.runFolders()), shell::Kaynnistyminen::Valmis);
    aktivoi(ohjelma);
    const QString asetukset = "kayttaja/asetukset/ARAVO2.INI";
    // Clears away a settings file the start may have left, so the one read at the end must come
    // from Lopeta. The result is not checked, as the file need not exist yet.
    QFile::remove(folder.path(asetukset));
    ohjelma.aloitusikkuna().imgPainike_Click(Lopeta);
    EXPECT_FALSE(ohjelma.isVisible());
    EXPECT_EQ(folder.read(asetukset), "12\n12\n7152\n9600\n");
}

} // namespace
