/*
 * Drives the program's main window through whole user sessions in a temporary folder and checks
 * what is on the screen and what is left on the disk. Each test writes a settings file, starts an
 * Ohjelma on the folder with kaynnista and then works its menus, buttons and dialogs. A dialog is
 * answered by a handler given to whenShown, so handlers have to be registered before the click or
 * trigger that opens the dialog. Message boxes are collected in boxes, and the results are read
 * from the windows, the shared GLOBAL state, the plan files and the settings file written when the
 * program closes.
 */
#include "shell/ui/Ohjelma.h"
#include "calculators/ui/Calculator.h"
#include "common/Clock.h"
#include "common/NumberRules.h"
#include "common/Ohjelmatiedot.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/WhenShown.h"
#include "crops/ui/Viljat.h"
#include "crops/ui/frmMarjat.h"
#include "crops/ui/frmMuut.h"
#include "crops/ui/frmNurmet.h"
#include "fertilisers/ui/frmLannoitehinnat.h"
#include "plandb/Kirjoitussuoja.h"
#include "plandb/Lannoitteet.h"
#include "plandb/Suunnitelmalista.h"
#include "plandb/Tila.h"
#include "plans/Vanhasuunnitelma.h"
#include "plans/ui/frmEdVuodenMuistiinpano.h"
#include "plans/ui/frmKysySiirto.h"
#include "plans/ui/frmLannoitus.h"
#include "plans/ui/frmSuunMuutos.h"
#include "plans/ui/frmSuunnitelmanVersio.h"
#include "plans/ui/frmSuunnitteluvuosi.h"
#include "plans/ui/frmTiedostot.h"
#include "plans/ui/frmTilaJaVyohyke.h"
#include "plans/ui/frmUusiSuunnitelma.h"
#include "platform/db/Database.h"
#include "records/ui/frmTase.h"
#include "shell/ui/frmAloitus.h"
#include "support/ClippedWidgets.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Answers the next file chooser with the name and "OK".
void vastaaTiedostolla(const QString& nimi)
{
    // The name is captured by value because the handler runs later, when the chooser opens, long
    // after this function has returned.
    common_ui_tests::whenShown<frmTiedostot>([nimi](frmTiedostot& t) {
        t.txtTiedosto->setText(nimi);
        t.OK->click();
    });
}

// One way of opening a plan from the main window.
struct Avaustapa {
    // Goes into SCOPED_TRACE, so that a failed check inside a loop tells which way of opening it
    // came from.
    const char* tapa;
    // Expects a program already started. It registers the dialog answers it needs and only then
    // triggers the opening, so a caller has nothing more to do than look at the result.
    std::function<void(Ohjelma&)> avaa;
};

// The ways a plan already on the disk is opened: "Avaa..." answered with its
// file name, its entry among the recent plans (from 1), and the start window's
// list with the plan first in it, by double-click, Enter and the window's Avaa.
std::vector<Avaustapa> olemassaOlevanAvaustavat(const QString& tiedosto, int viimeinen)
{
    // Shows the start window anew and picks row 0. The plan must therefore be in the plan registry
    // and first in the list; with an empty list there would be nothing to open.
    const auto listalla = [](Ohjelma& o) -> frmAloitus& {
        frmAloitus& aloitus = o.aloitusikkuna();
        aloitus.NaytaFrmAloitus();
        aloitus.lstSuunnitelmat->setCurrentRow(0);
        return aloitus;
    };
    // The lambdas capture copies, listalla included, because the returned vector is used after
    // this function's parameters and locals are gone.
    return {
        {"Avaa...",
         [tiedosto](Ohjelma& o) {
             // The answer comes before the trigger: the chooser opens inside trigger(), and
             // without a waiting handler nobody would close it.
             vastaaTiedostolla(tiedosto);
             o.mnuAvaa->trigger();
         }},
        {"recent plans",
         [viimeinen](Ohjelma& o) {
             // Entry 0 of mnuTiedostonimet is no plan. With one recent plan the list has two
             // entries and the plan is at 1, with two plans the second is at 2.
             o.mnuTiedostonimet[viimeinen]->trigger();
             // Gives the event loop a turn, so that an opening which is queued and not done within
             // trigger() is also finished before the caller looks at the plan window.
             QCoreApplication::processEvents();
         }},
        {"start window's list, double-click",
         [listalla](Ohjelma& o) {
             QListWidget& lista = *listalla(o).lstSuunnitelmat;
             common_ui_tests::clickLine(lista, lista.item(0), true);
         }},
        {"start window's list, Enter",
         [listalla](Ohjelma& o) { QTest::keyClick(listalla(o).lstSuunnitelmat, Qt::Key_Return); }},
        {"start window's Avaa",
         [listalla](Ohjelma& o) { listalla(o).imgPainike[shell::Aloitusikkuna::Avaa]->click(); }},
    };
}

// Every test gets a fixture of its own and thus a folder of its own, so files changed or removed
// by one test are not seen by the next. The collected message boxes come from the base class.
class OhjelmaTest : public testing_support::GlobalStateFixture {
protected:
    // The databases have to be in place before kaynnista. The tests that remove suunA100.mdb get
    // Lopetettava from it.
    OhjelmaTest() { folder.copyReferenceDatabases(); }
    // The settings file the run wrote, and a file of the user's plan folder.
    QByteArray userSettings() const { return folder.read("kayttaja/asetukset/ARAVO2.INI"); }
    // A plain concatenation, so the folder's path has to end in a separator. With an empty name it
    // gives the folder itself, which is how the tests create it with mkpath.
    QString userFile(const QString& name) const { return folder.runFolders().suunnitelmakansio + name; }
    // A sound plan of the farm "Kotitila", and one like it that lacks its samples' table.
    void teeEhjaJaVaurioitunut(const QString& ehja, const QString& vaurioitunut)
    {
        // QFile::copy creates no folders, and the program that might create this one has not been
        // started yet. A failed ASSERT returns from this helper only, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(QDir().mkpath(userFile("")));
        for (const QString& polku : {ehja, vaurioitunut}) {
            // The template is first made in the test folder under the plan's bare file name and
            // then copied to the plan folder. QFile::copy does not overwrite, so the target must
            // not exist yet.
            ASSERT_TRUE(QFile::copy(folder.copyTemplate(QFileInfo(polku).fileName()), polku));
            // The farm's name and year are filled in so that opening asks no questions, and the
            // two plans differ in nothing but the table dropped below.
            ASSERT_TRUE(basTIEDOSTOT::TallennaTilatiedot(polku, "Kotitila", "", 0, 0, "2026"));
        }
        platform::db::Database::open(vaurioitunut).execute("DROP TABLE NAYTTEET");
        // Lets go of the connection used for the change, so that the program under test does not
        // meet the plan with this helper still holding it.
        platform::db::Database::closeIdle(vaurioitunut);
    }
    // The program started with the settings file `ini` and shown, its start
    // window with the first plan of its list chosen.
    frmAloitus& aloitukseen(Ohjelma& ohjelma, const QByteArray& ini)
    {
        // The settings are read during kaynnista, so they have to be written first.
        folder.write("ARAVO2.INI", ini);
        // EXPECT and not ASSERT, because ASSERT can only be used in a function returning void and
        // this one returns a reference.
        EXPECT_EQ(ohjelma.kaynnista(folder.runFolders()), shell::Kaynnistyminen::Valmis);
        ohjelma.show();
        frmAloitus& aloitus = ohjelma.aloitusikkuna();
        // The start window is shown explicitly, so the tests need not wait for the program to
        // offer it by itself.
        aloitus.NaytaFrmAloitus();
        aloitus.lstSuunnitelmat->setCurrentRow(0);
        return aloitus;
    }
    // Outlives the Ohjelma objects, which are locals of the test bodies; a program that writes its
    // settings while closing still finds the folder there.
    testing_support::TestFolder folder;
};

// The inner block ends the program before the settings file is read, since the file is written at
// the close.
TEST_F(OhjelmaTest, StartAndCloseWriteTheSamePlaceAndTheRecentPlans)
{
    // The first four lines are the window's top, left, height and width in twips, 15 to a pixel: a
    // width of 9600 is 640 pixels. The tiedosto= lines after them are the recent plans, newest
    // first.
    folder.write("ARAVO2.INI", "12\n12\n7152\n9600\ntiedosto=" + userFile("A & B.s10").toUtf8() + "\n");
    {
        Ohjelma ohjelma;
        ASSERT_EQ(ohjelma.kaynnista(folder.runFolders()), shell::Kaynnistyminen::Valmis);
        ohjelma.show();
        EXPECT_EQ(ohjelma.windowTitle(), "Aravo- viljelysuunnittelu");
        // While this is true the program offers the start window by itself once it is active.
        // Tests that need to decide on the start window themselves set it to false before show().
        EXPECT_TRUE(ohjelma.pubAvaaLista);
        ASSERT_NE(ohjelma.lomakeViljat(), nullptr);
        EXPECT_FALSE(ohjelma.lomakeViljat()->isVisible());

        // The recent plan is the last entry of the file menu, shown without the user's plan folder.
        ASSERT_EQ(ohjelma.mnuTiedostonimet.size(), 2);
        EXPECT_TRUE(ohjelma.mnuTiedostonimet[0]->isVisible());
        // The ampersand is doubled because a single one in a menu text would mark the next
        // character as the shortcut key. The user sees "A & B.s10".
        EXPECT_EQ(ohjelma.mnuTiedostonimet[1]->text(), "1. A && B.s10");
        EXPECT_EQ(ohjelma.mnuTiedosto->actions().last(), ohjelma.mnuTiedostonimet[1]);
        EXPECT_TRUE(ohjelma.mnuTietoja->isEnabled());
        // The delivered seller texts keep no home page to open.
        EXPECT_FALSE(ohjelma.mnuKotisivut->isVisible());
        EXPECT_TRUE(ohjelma.mnuUusi->isEnabled());

        // The menu has to follow a change in the recent plans while the program runs. The new plan
        // takes place 1 and the earlier one moves to 2. Its path is shown whole, as it is not in
        // the user's plan folder.
        GLOBAL::state().ViimeisetTiedostot.LisaaViimeisiin("/tilat/Uusi.s10");
        EXPECT_EQ(ohjelma.mnuTiedostonimet.size(), 3);
        EXPECT_EQ(ohjelma.mnuTiedostonimet[1]->text(), "1. /tilat/Uusi.s10");
        EXPECT_TRUE(ohjelma.close());
    }
    // The window was not moved, so its four figures must come back exactly. Neither 12 nor 7152 is
    // divisible by 15, so figures worked out again from whole pixels would differ: 477 pixels
    // would give 7155.
    EXPECT_EQ(userSettings(),
              "12\n12\n7152\n9600\ntiedosto=/tilat/Uusi.s10\ntiedosto=" + userFile("A & B.s10").toUtf8() + "\n");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

// Opens the same plan twice with a close in between, which shows that the menu bar changes both
// ways each time and that the close leaves the plan free to be opened again.
TEST_F(OhjelmaTest, RecentPlanOpensInThePlanWindowUntilTheProgramCloses)
{
    const QString plan = folder.copyTemplate("Kotitila.s10");
    // With its farm data, so that opening asks nothing.
    ASSERT_TRUE(basTIEDOSTOT::TallennaTilatiedot(plan, "Kotitila", "", 0, 0, "2026"));
    folder.write("ARAVO2.INI", "12\n12\n7152\n9600\ntiedosto=" + plan.toUtf8() + "\n");
    Ohjelma ohjelma;
    ASSERT_EQ(ohjelma.kaynnista(folder.runFolders()), shell::Kaynnistyminen::Valmis);
    ohjelma.show();
    EXPECT_TRUE(ohjelma.mnuAvaa->isEnabled());
    EXPECT_TRUE(bool(ohjelma.aloitusikkuna().kohteet().VanhaLannoituslomake));

    ohjelma.mnuTiedostonimet[1]->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(ohjelma.lannoitusikkuna(), nullptr);
    EXPECT_EQ(ohjelma.lannoitusikkuna()->pubDBPolku, plan);
    EXPECT_EQ(ohjelma.windowTitle(), common::ohjelmanNimi() + "   (" + plan + ")");
    // A null result means that the plan's lock is already taken, here by the open plan window. The
    // same call near the end of the test must succeed, once the program has closed.
    EXPECT_EQ(plandb::PlanLock::take(plan, false), nullptr) << "the open plan is held";

    // The menu bar holds the plan window's menus while the plan is open.
    const auto naytetytValikot = [&] {
        // Hidden menus stay among the bar's actions, so only the visible ones are collected. The
        // lambda refers to the live program and can be called again after each change.
        QStringList otsikot;
        for (QAction* valikko : ohjelma.menuBar()->actions())
            if (valikko->isVisible())
                otsikot << valikko->text();
        return otsikot;
    };
    const QStringList suunnitelmanValikot{"&Tiedosto",  "&Lannoitteet", "&Karjanlanta", "&Varastot", "K&äytetyt",
                                          "L&ajikkeet", "&Perustiedot", "La&skin",      "&Ohje",     "Näyttökartta"};
    EXPECT_EQ(naytetytValikot(), suunnitelmanValikot);
    ohjelma.lannoitusikkuna()->cmdSulje->click();
    // The closed window is destroyed by a deferred delete, which waits for an event loop that the
    // test does not run. It is sent by hand so that lannoitusikkuna() is null below and the
    // program's own menus are back.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ohjelma.lannoitusikkuna(), nullptr);
    const QStringList omatValikot{"&Tiedosto", "&Lannoitteet", "Kalkk&i", "L&ajikkeet",
                                  "Lajike-&N", "La&skin",      "&Ohje"};
    EXPECT_EQ(naytetytValikot(), omatValikot);
    // The plan is still recent entry 1, as opening it again does not add a second line above it.
    ohjelma.mnuTiedostonimet[1]->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(ohjelma.lannoitusikkuna(), nullptr);
    EXPECT_EQ(naytetytValikot(), suunnitelmanValikot);

    EXPECT_TRUE(ohjelma.close());
    EXPECT_NE(plandb::PlanLock::take(plan, false), nullptr) << "closing the program closed the plan";
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(OhjelmaTest, ANewEmptyPlanIsRegisteredOpenedAndGivenItsFarmData)
{
    using common_ui_tests::whenShown;
    // Fixes today to 1 August 2026, so that the year the dialog suggests, 2027, does not depend on
    // the day the test is run.
    common::setClock([] { return QDate(2026, 8, 1); });
    folder.write("ARAVO2.INI", "12\n12\n7152\n9600\n");
    Ohjelma ohjelma;
    ASSERT_EQ(ohjelma.kaynnista(folder.runFolders()), shell::Kaynnistyminen::Valmis);
    ohjelma.show();
    frmAloitus& aloitus = ohjelma.aloitusikkuna();
    aloitus.NaytaFrmAloitus();

    // The name chooser is opened by the Jatka button, so its answer is registered here, just
    // before the click.
    whenShown<frmUusiSuunnitelma>([](frmUusiSuunnitelma& d) {
        vastaaTiedostolla("Uusi Tila");
        d.cmdJatka->click();
    });
    whenShown<frmTilaJaVyohyke>([](frmTilaJaVyohyke& d) {
        // A plan made from nothing has no farm name yet. The name typed here must end up both in
        // the window's pubTilanNimi and in the plan file.
        EXPECT_TRUE(d.txtTilanNimi->text().isEmpty());
        d.txtTilanNimi->setText("Mäkelä");
        d.txtTiltu->setText("123");
        // The button's index is the value stored: 1 is read back below as viljelyvyohyke, while
        // laidunvyohyke, which nobody touched, stays 0.
        d.btnVyohyke[1]->click();
        d.OK->click();
    });
    whenShown<frmSuunnitteluvuosi>([](frmSuunnitteluvuosi& d) {
        EXPECT_EQ(d.txtVuosi->text(), "2027");
        d.cmdOK->click();
    });
    // Runs the whole wizard: the three handlers above are used up inside this call, and the plan
    // is open when it returns.
    aloitus.imgPainike_Click(shell::Aloitusikkuna::Uusi);
    // The pinned date is dropped as soon as the wizard is done, ahead of the checks, so that a
    // failing ASSERT below does not leave it in force.
    common::setClock({});

    // The chooser was given only "Uusi Tila"; the plan folder and the ending .s10 are added by the
    // program.
    const QString polku = userFile("Uusi Tila.s10");
    EXPECT_EQ(boxes.texts(), QStringList{"Anna seuraavaksi uuden suunnitelman nimi"});
    ASSERT_NE(ohjelma.lannoitusikkuna(), nullptr);
    EXPECT_EQ(ohjelma.lannoitusikkuna()->pubDBPolku, polku);
    EXPECT_EQ(ohjelma.lannoitusikkuna()->pubTilanNimi, "Mäkelä");
    EXPECT_EQ(ohjelma.lannoitusikkuna()->msSuunnittelutapa, "Tarkennettu");
    EXPECT_EQ(GLOBAL::state().colSuunnitelmienPolut.values(), QStringList{polku});
    ASSERT_EQ(aloitus.lstSuunnitelmat->count(), 1);
    // The new plan is listed under the placeholder "Korjaa nimi", not under its farm's name
    // "Mäkelä", and the start window shows it without being reopened.
    EXPECT_EQ(aloitus.lstSuunnitelmat->item(0)->text(), "Korjaa nimi") << "the list follows the registry";

    basTIEDOSTOT::TilanTiedot tila;
    bool onRivi = false;
    // Two separate answers: the return value tells whether the reading worked, onRivi whether the
    // plan has a farm row at all. The fields mean something only when both are true.
    ASSERT_TRUE(basTIEDOSTOT::LueTilatiedot(polku, tila, onRivi));
    ASSERT_TRUE(onRivi);
    EXPECT_EQ(tila.nimi, "Mäkelä");
    EXPECT_EQ(tila.tiltu, "123");
    EXPECT_EQ(tila.viljelyvyohyke, 1);
    EXPECT_EQ(tila.laidunvyohyke, 0);
    EXPECT_EQ(tila.suunnitteluvuosi, "2027");
    QString tapa;
    // The starting values are the opposite of what is expected (true against false, 0 against 2),
    // so the checks below fail if the reading leaves them untouched.
    bool lanta = true;
    qint16 vahennetty = 0, laaja = 0;
    ASSERT_TRUE(basTIEDOSTOT::LueSuunnittelutapa(polku, tapa, lanta, vahennetty, laaja));
    EXPECT_EQ(tapa, "Tarkennettu");
    EXPECT_FALSE(lanta);
    EXPECT_EQ(vahennetty, 2);
    EXPECT_EQ(laaja, 2);

    EXPECT_TRUE(ohjelma.close());
}

TEST_F(OhjelmaTest, APlanFromAnEarlierOneIsRegisteredAndOpensWithItsParcelsSamplesAndHistory)
{
    using common_ui_tests::whenShown;
    folder.write("ARAVO2.INI", "12\n12\n7152\n9600\n");
    Ohjelma ohjelma;
    ASSERT_EQ(ohjelma.kaynnista(folder.runFolders()), shell::Kaynnistyminen::Valmis);
    ohjelma.show();
    // copyTemplate takes a name relative to the test folder, so the full path in the plan folder
    // is turned back into a relative one. The earlier plan has to lie there, because the chooser
    // is answered with the bare name "Vanha".
    testing_support::taytaVanhaSuunnitelma(
        folder.copyTemplate(QDir(folder.path()).relativeFilePath(userFile("Vanha.s10"))));

    // The dialogs come in a fixed order: kind of plan, earlier plan, new plan's name, year,
    // history. Each handler registers the answer to the next dialog just before the click that
    // opens it. Two of the steps use the same chooser class, so registering them one inside the
    // other keeps the answers from being mixed up.
    whenShown<frmUusiSuunnitelma>([](frmUusiSuunnitelma& d) {
        d.optValinta[frmUusiSuunnitelma::Versiosta10]->click();
        whenShown<frmTiedostot>([](frmTiedostot& vanha) {
            vanha.txtTiedosto->setText("Vanha");
            whenShown<frmTiedostot>([](frmTiedostot& uusi) {
                uusi.txtTiedosto->setText("Uusi vuosi");
                whenShown<frmSuunnitteluvuosi>([](frmSuunnitteluvuosi& vuosi) {
                    vuosi.txtVuosi->setText("2027");
                    whenShown<frmKysySiirto>([](frmKysySiirto& historia) {
                        // This button does not close the dialog; only cmdSiirra lets the wizard go
                        // on. A handler that ended here would leave the dialog open.
                        historia.cmdPeruuta->click();
                        EXPECT_TRUE(historia.isVisible()) << "\"Ei mitään\" only clears the boxes";
                        historia.cmdSiirra->click();
                    });
                    vuosi.cmdOK->click();
                });
                uusi.OK->click();
            });
            vanha.OK->click();
        });
        d.cmdJatka->click();
    });
    ohjelma.aloitusikkuna().imgPainike_Click(shell::Aloitusikkuna::Uusi);

    const QString polku = userFile("Uusi vuosi.s10");
    EXPECT_EQ(boxes.texts(), QStringList({"Osoita ensin sen vanhan suunnitelman nimi, josta lohkojen tiedot haetaan.",
                                          "Anna seuraavaksi uuden suunnitelman nimi"}));
    frmLannoitus* ikkuna = ohjelma.lannoitusikkuna();
    ASSERT_NE(ikkuna, nullptr);
    EXPECT_EQ(ikkuna->pubDBPolku, polku);
    EXPECT_EQ(ikkuna->pubTilanNimi, "Mäkelä");
    // The earlier plan was only a file in the folder and was never registered; reading from it
    // must not add it to the list.
    EXPECT_EQ(GLOBAL::state().colSuunnitelmienPolut.values(), QStringList{polku});
    ASSERT_EQ(ikkuna->lstVapaat->count(), 1) << "the parcel is listed without its crop";
    EXPECT_TRUE(ikkuna->lstVapaat->item(0)->text().contains("Kotipelto"));
    EXPECT_EQ(ikkuna->lblpH->text(), "6.1") << "the header shows the parcel's sample";
    ikkuna->AvaaMuistiinpanoikkuna(true);
    ASSERT_NE(ikkuna->EdVuodenMuistiinpano(), nullptr);
    // The note is expected even though the history's boxes were cleared in the wizard above.
    EXPECT_EQ(ikkuna->EdVuodenMuistiinpano()->txtSyyslanta->toPlainText(), "Naudan liete, 30 m3/ha")
        << "the old year's autumn manure from the history";

    EXPECT_TRUE(ohjelma.close());
}

TEST_F(OhjelmaTest, TheStartWindowCopiesAndVersionsARegisteredPlan)
{
    using common_ui_tests::whenShown;
    using shell::Aloitusikkuna::Kopioi;
    using shell::Aloitusikkuna::Versio;
    const QString plan = folder.copyTemplate("Kotitila.s10");
    // The start window's list comes from the registry in yhta10.db, so the plan is entered there
    // before the program starts. A file that merely exists in the folder would not be listed.
    ASSERT_TRUE(basTIEDOSTOT::LisaaSuunnitelmalistaan(folder.path("yhta10.db"), "Kotitila", plan));
    Ohjelma ohjelma;
    frmAloitus& aloitus = aloitukseen(ohjelma, "12\n12\n7152\n9600\n");
    ASSERT_EQ(aloitus.lstSuunnitelmat->count(), 1);
    EXPECT_TRUE(aloitus.imgPainike[Kopioi]->isEnabled());
    EXPECT_TRUE(aloitus.imgPainike[Versio]->isEnabled());

    // "Kopioi": save-as in the plan's folder; the copy is not registered.
    vastaaTiedostolla("Kopio");
    // Only "Kopio" was given. The copy is looked for beside the original, which lies in the test
    // folder itself and not in the user's plan folder.
    aloitus.imgPainike_Click(Kopioi);
    EXPECT_TRUE(QFile::exists(folder.path("Kopio.s10")));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Suunnitelmaan mahdollisesti kuuluvien karttojen"));
    EXPECT_EQ(aloitus.lstSuunnitelmat->count(), 1);

    // "Versio": a lettered copy, registered under its own name and listed at once.
    whenShown<frmSuunnitelmanVersio>([](frmSuunnitelmanVersio& v) {
        // The suggestion is made from the list name and the next letter: "Kotitila" becomes
        // "Kotitila Versio A", and the file gets the letter in front, A_Kotitila.s10.
        v.cmdEhdota->click();
        EXPECT_EQ(v.txtUusiListanimi->text(), "Kotitila Versio A");
        v.cmdHyvaksy->click();
    });
    // The row is picked again so that the version does not depend on what the copying left
    // selected.
    aloitus.lstSuunnitelmat->setCurrentRow(0);
    aloitus.imgPainike_Click(Versio);
    EXPECT_TRUE(QFile::exists(folder.path("A_Kotitila.s10")));
    EXPECT_EQ(aloitus.lstSuunnitelmat->count(), 2);
    // Still the one box from the copying: making a version shows none.
    EXPECT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(ohjelma.close());
}

// "Tase" opens the balance window on the selected plan.
TEST_F(OhjelmaTest, TheStartWindowsTaseOpensTheBalancesOfTheSelectedPlan)
{
    using common_ui_tests::whenShown;
    using shell::Aloitusikkuna::Tase;
    const QString plan = folder.copyTemplate("Kotitila.s10");
    ASSERT_TRUE(basTIEDOSTOT::LisaaSuunnitelmalistaan(folder.path("yhta10.db"), "Kotitila", plan));
    Ohjelma ohjelma;
    frmAloitus& aloitus = aloitukseen(ohjelma, "12\n12\n7152\n9600\n");
    ASSERT_TRUE(aloitus.imgPainike[Tase]->isEnabled());

    // The checks inside a handler never run if the dialog does not open, and the test would then
    // pass unnoticed. The flag makes that a failure.
    bool nahty = false;
    whenShown<frmTase>([&](frmTase& t) {
        nahty = true;
        EXPECT_EQ(t.lblKohdeTiedosto->text(), plan);
        // The window opens with the plan as the target only. This button takes the same plan as
        // the source too, and that is what brings up the box about missing parcels checked below.
        t.cmdAvaaSuunnitelma[2]->click();
        EXPECT_EQ(t.lblLahdeTiedosto->text(), plan);
        t.cmdSulje->click();
    });
    aloitus.imgPainike_Click(Tase);
    EXPECT_TRUE(nahty);
    // The template has no parcels to take entries from.
    EXPECT_EQ(boxes.texts(), QStringList{"Suunnitelmassa ei ole yhtään lohkoa"});
    EXPECT_TRUE(ohjelma.close());
}

// "Korjaa" opens the plan-list upkeep on the selected plan; a corrected name
// shows in the list at once.
TEST_F(OhjelmaTest, TheStartWindowsKorjaaRenamesTheSelectedPlanInTheList)
{
    using common_ui_tests::whenShown;
    using shell::Aloitusikkuna::Korjaa;
    // Two plans are registered, and the second one is renamed. With a single plan, a change made
    // to the wrong row would not show.
    const QString aho = folder.copyTemplate("Aho.s10");
    const QString plan = folder.copyTemplate("Kotitila.s10");
    ASSERT_TRUE(basTIEDOSTOT::LisaaSuunnitelmalistaan(folder.path("yhta10.db"), "Aho", aho));
    ASSERT_TRUE(basTIEDOSTOT::LisaaSuunnitelmalistaan(folder.path("yhta10.db"), "Kotitila", plan));
    folder.write("ARAVO2.INI", "12\n12\n7152\n9600\n");
    Ohjelma ohjelma;
    ASSERT_EQ(ohjelma.kaynnista(folder.runFolders()), shell::Kaynnistyminen::Valmis);
    ohjelma.show();
    frmAloitus& aloitus = ohjelma.aloitusikkuna();
    aloitus.NaytaFrmAloitus();
    ASSERT_TRUE(aloitus.imgPainike[Korjaa]->isEnabled());
    aloitus.lstSuunnitelmat->setCurrentRow(1);

    whenShown<frmSuunMuutos>([&](frmSuunMuutos& d) {
        EXPECT_EQ(d.windowTitle(), "Suunnitelman tiedot");
        EXPECT_EQ(d.txtNimi[0]->text(), "Kotitila");
        EXPECT_EQ(d.txtNimi[1]->text(), plan);
        EXPECT_TRUE(d.txtNimi[0]->isReadOnly());
        // The name is locked until the kind of change is chosen. Choosing this option must release
        // it, or the typing below would have no effect.
        QTest::mouseClick(d.optToiminto[0], Qt::LeftButton);
        EXPECT_FALSE(d.txtNimi[0]->isReadOnly());
        // The old name is selected so that the typed text replaces it; otherwise the new letters
        // would be added to "Kotitila".
        d.txtNimi[0]->selectAll();
        QTest::keyClicks(d.txtNimi[0], "Koti 2026");
        d.cmdOK->click();
    });
    aloitus.imgPainike_Click(Korjaa);
    QStringList rivit;
    for (int i = 0; i < aloitus.lstSuunnitelmat->count(); ++i)
        rivit << aloitus.lstSuunnitelmat->item(i)->text();
    // The order is checked as well: the renamed plan keeps its place after "Aho".
    EXPECT_EQ(rivit, QStringList({"Aho", "Koti 2026"}));
    EXPECT_EQ(GLOBAL::state().colSuunnitelmienPolut.values(), QStringList({aho, plan})) << "the file stays";
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_TRUE(ohjelma.close());
}

// The place a first start takes, from the delivered settings file, fits a screen
// of 1024 x 768 and holds the plan window whole, with every menu on the bar.
TEST_F(OhjelmaTest, TheDefaultPlaceFitsASmallScreenAndHoldsThePlanWindow)
{
    // Read from the delivered file itself, so that a change in its default place is tested here
    // and not a copy of its figures.
    QFile oletus(QStringLiteral(ARAVO_TEST_DATA_DIR) + "/ARAVO2.INI");
    ASSERT_TRUE(oletus.open(QIODevice::ReadOnly));
    const QByteArray asetukset = oletus.readAll();
    const QList<QByteArray> rivit = asetukset.split('\n');
    ASSERT_GE(rivit.size(), 4);
    // The file gives the height on its third line and the width on its fourth, whereas QSize takes
    // the width first; hence the index 3 before 2.
    const QSize koko(common::ui::twipseistaPikseleiksi(rivit[3].toInt()),
                     common::ui::twipseistaPikseleiksi(rivit[2].toInt()));
    // Room for the window frame and a desktop panel.
    EXPECT_LE(koko.width(), 1024 - 20);
    // With the frame and the panel taken off, the window may be at most 1004 pixels wide and 698
    // high.
    EXPECT_LE(koko.height(), 768 - 70);

    const QString plan = folder.copyTemplate("Kotitila.s10");
    ASSERT_TRUE(basTIEDOSTOT::TallennaTilatiedot(plan, "Kotitila", "", 0, 0, "2026"));
    // The plan's line is simply appended, so the delivered file has to end in a line break. It
    // must also name no recent plan of its own, because the plan is opened below as entry 1.
    folder.write("ARAVO2.INI", asetukset + "tiedosto=" + plan.toUtf8() + "\n");
    Ohjelma ohjelma;
    ASSERT_EQ(ohjelma.kaynnista(folder.runFolders()), shell::Kaynnistyminen::Valmis);
    ohjelma.show();
    // The test screen may be smaller than the place: set it as a screen of 1024 x 768 keeps it.
    ohjelma.resize(koko);
    ohjelma.mnuTiedostonimet[1]->trigger();
    QCoreApplication::processEvents();
    frmLannoitus* lannoitus = ohjelma.lannoitusikkuna();
    ASSERT_NE(lannoitus, nullptr);
    EXPECT_EQ(testing_support::clippedWidgets(*lannoitus), QStringList());
    EXPECT_EQ(testing_support::foldedMenus(*ohjelma.menuBar()), QStringList());
    // The plan window sits in its sub-window, and the parent of that is the area it moves in. The
    // sub-window's geometry is in its parent's coordinates, so it can be compared directly with
    // the area's rect().
    const QWidget* alue = lannoitus->parentWidget()->parentWidget();
    ASSERT_NE(alue, nullptr);
    EXPECT_TRUE(alue->rect().contains(lannoitus->parentWidget()->geometry()))
        << "the plan window fits the work area without scrolling";
    EXPECT_TRUE(ohjelma.close());
}

TEST_F(OhjelmaTest, TheNewPlanMenuRunsTheWizard)
{
    using common_ui_tests::whenShown;
    folder.write("ARAVO2.INI", "12\n12\n7152\n9600\n");
    Ohjelma ohjelma;
    ASSERT_EQ(ohjelma.kaynnista(folder.runFolders()), shell::Kaynnistyminen::Valmis);
    // Shows that the wizard really came up; a menu entry that did nothing would also leave
    // lannoitusikkuna() null and satisfy the check after it.
    bool naytetty = false;
    whenShown<frmUusiSuunnitelma>([&](frmUusiSuunnitelma& d) {
        naytetty = true;
        d.cmdPeruuta->click();
    });
    ohjelma.mnuUusi->trigger();
    EXPECT_TRUE(naytetty);
    EXPECT_EQ(ohjelma.lannoitusikkuna(), nullptr);
    EXPECT_TRUE(ohjelma.close());
}

// "Avaa..." and "Uusi..." take the start window out of sight while they run; it
// comes back when it was on screen and no plan was opened.
TEST_F(OhjelmaTest, OpenAndNewTakeTheStartWindowAwayUntilAPlanIsOpen)
{
    using common_ui_tests::whenShown;
    folder.write("ARAVO2.INI", "12\n12\n7152\n9600\n");
    ASSERT_TRUE(QDir().mkpath(userFile("")));
    // The plan lies in the user's plan folder because the chooser is answered below with the bare
    // file name.
    const QString plan = userFile("Kotitila.s10");
    ASSERT_TRUE(QFile::copy(folder.copyTemplate("pohja.s10"), plan));
    ASSERT_TRUE(basTIEDOSTOT::TallennaTilatiedot(plan, "Kotitila", "", 0, 0, "2026"));
    // The last column is true just where the start window was shown and no plan was chosen. Shown
    // and cancelled gives true, hidden and cancelled false, shown and chosen false.
    const struct {
        const char* command;
        bool startShown;
        bool choose;
        bool startShownAfter;
    } cases[] = {
        {"Avaa...", true, false, true}, {"Avaa...", false, false, false}, {"Avaa...", true, true, false},
        {"Uusi...", true, false, true}, {"Uusi...", false, false, false},
    };
    // Every case starts a program of its own, so the start window's state does not carry over from
    // the case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + (c.startShown ? " shown" : " hidden") + (c.choose ? " chosen" : ""));
        Ohjelma ohjelma;
        ASSERT_EQ(ohjelma.kaynnista(folder.runFolders()), shell::Kaynnistyminen::Valmis);
        // The list is not offered by itself once the window is active: the case says whether it is shown.
        ohjelma.pubAvaaLista = false;
        ohjelma.show();
        if (c.startShown)
            ohjelma.aloitusikkuna().NaytaFrmAloitus();
        ASSERT_EQ(ohjelma.aloitusikkuna().Visible(), c.startShown);
        // Starts as false and is set only inside the dialog's handler, so the check also fails if
        // the dialog never opens.
        bool hiddenMeanwhile = false;
        if (QString(c.command) == "Uusi...") {
            whenShown<frmUusiSuunnitelma>([&](frmUusiSuunnitelma& d) {
                hiddenMeanwhile = !ohjelma.aloitusikkuna().Visible();
                d.cmdPeruuta->click();
            });
            ohjelma.mnuUusi->trigger();
        } else {
            whenShown<frmTiedostot>([&](frmTiedostot& d) {
                hiddenMeanwhile = !ohjelma.aloitusikkuna().Visible();
                if (!c.choose) {
                    d.Peruuta->click();
                    return;
                }
                // Whatever the field already holds is selected first, so that the typed name
                // replaces it.
                d.txtTiedosto->selectAll();
                QTest::keyClicks(d.txtTiedosto, "Kotitila.s10");
                d.OK->click();
            });
            ohjelma.mnuAvaa->trigger();
        }
        EXPECT_TRUE(hiddenMeanwhile);
        EXPECT_EQ(ohjelma.aloitusikkuna().Visible(), c.startShownAfter);
        // A plan window alone does not mean an open plan: after a failed opening the window may
        // exist with an empty path. Both the window and its path are therefore looked at.
        EXPECT_EQ(ohjelma.lannoitusikkuna() != nullptr && !ohjelma.lannoitusikkuna()->pubDBPolku.isEmpty(), c.choose);
        EXPECT_TRUE(ohjelma.close());
        EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
    }
}

// However a plan opens, the start window is out of sight while the plan is
// open, and comes back when the plan is closed with "Sulje".
TEST_F(OhjelmaTest, EveryWayAPlanOpensTakesTheStartWindowAwayUntilTheClose)
{
    using common_ui_tests::whenShown;
    using shell::Aloitusikkuna::Uusi;
    ASSERT_TRUE(QDir().mkpath(userFile("")));
    const QString plan = userFile("Kotitila.s10");
    ASSERT_TRUE(QFile::copy(folder.copyTemplate("pohja.s10"), plan));
    ASSERT_TRUE(basTIEDOSTOT::TallennaTilatiedot(plan, "Kotitila", "", 0, 0, "2026"));
    ASSERT_TRUE(basTIEDOSTOT::LisaaSuunnitelmalistaan(folder.path("yhta10.db"), "Kotitila", plan));
    // The new-plan wizard's steps up to the open plan, which asks its farm data.
    const auto uusi = [](const QString& nimi) {
        // The three dialogs are of different classes, so all the answers can be registered at
        // once; each waits for its own kind. Only the file chooser's answer is registered inside,
        // just before the click that opens it.
        whenShown<frmUusiSuunnitelma>([nimi](frmUusiSuunnitelma& d) {
            vastaaTiedostolla(nimi);
            d.cmdJatka->click();
        });
        whenShown<frmTilaJaVyohyke>([](frmTilaJaVyohyke& d) {
            d.txtTilanNimi->setText("Mäkelä");
            d.btnVyohyke[1]->click();
            d.OK->click();
        });
        whenShown<frmSuunnitteluvuosi>([](frmSuunnitteluvuosi& d) { d.cmdOK->click(); });
    };
    // These ways come before the new-plan ones: three of them take the first row of the start
    // window's list, and each new plan adds a line to that list.
    std::vector<Avaustapa> tavat = olemassaOlevanAvaustavat("Kotitila.s10", 1);
    // The two new-plan ways use different names, because the files of both stay in the same plan
    // folder for the whole test.
    tavat.push_back({"Uusi...", [&](Ohjelma& o) {
                         uusi("Valikosta");
                         o.mnuUusi->trigger();
                     }});
    tavat.push_back({"start window's Uusi", [&](Ohjelma& o) {
                         uusi("Aloituksesta");
                         o.aloitusikkuna().imgPainike[Uusi]->click();
                     }});
    for (const auto& t : tavat) {
        SCOPED_TRACE(t.tapa);
        Ohjelma ohjelma;
        frmAloitus& aloitus = aloitukseen(ohjelma, "12\n12\n7152\n9600\ntiedosto=" + plan.toUtf8() + "\n");

        t.avaa(ohjelma);
        ASSERT_NE(ohjelma.lannoitusikkuna(), nullptr);
        ASSERT_FALSE(ohjelma.lannoitusikkuna()->pubDBPolku.isEmpty());
        EXPECT_FALSE(aloitus.Visible()) << "out of sight while the plan is open";
        // Checked again after the queued events, which must not bring the start window back on top
        // of the open plan.
        QCoreApplication::processEvents();
        EXPECT_FALSE(aloitus.Visible());

        ohjelma.lannoitusikkuna()->cmdSulje->click();
        EXPECT_TRUE(aloitus.Visible()) << "back after the close";
        EXPECT_TRUE(ohjelma.close());
    }
    // The boxes are not cleared between the rounds. Each of the two new-plan ways asks for a name
    // once, which makes two, and the total of two shows that the other ways show no box.
    EXPECT_EQ(boxes.texts().filter("Anna seuraavaksi uuden suunnitelman nimi").size(), 2);
    EXPECT_EQ(boxes.texts().size(), 2) << boxes.texts().join("\n").toStdString();
}

// However a plan closes, the start window that was on the screen comes back,
// unless another plan took its place or the program ended.
TEST_F(OhjelmaTest, TheStartWindowComesBackHoweverAPlanCloses)
{
    ASSERT_TRUE(QDir().mkpath(userFile("")));
    const QString plan = userFile("Kotitila.s10");
    const QString toinen = userFile("Toinen.s10");
    const QString pohja = folder.copyTemplate("pohja.s10");
    for (const QString& p : {plan, toinen}) {
        ASSERT_TRUE(QFile::copy(pohja, p));
        ASSERT_TRUE(basTIEDOSTOT::TallennaTilatiedot(p, "Kotitila", "", 0, 0, "2026"));
    }
    // The menu entry has no member to reach it by, so it is searched for by its text among the
    // plan window's actions. The first match is triggered and ends the search; a renamed entry is
    // reported as a failure instead of being passed over.
    const auto tiedostonSulje = [](Ohjelma& o) {
        for (QAction* a : o.lannoitusikkuna()->findChildren<QAction*>())
            if (a->text() == "&Sulje")
                return a->trigger();
        ADD_FAILURE() << "no Tiedosto → Sulje";
    };
    const struct {
        const char* tapa;
        std::function<void(Ohjelma&)> sulje;
        bool aloitusNakyy;
    } tavat[] = {
        {"Sulje", [](Ohjelma& o) { o.lannoitusikkuna()->cmdSulje->click(); }, true},
        {"the window's close box", [](Ohjelma& o) { o.lannoitusikkuna()->aliIkkuna()->close(); }, true},
        {"Tiedosto → Sulje", tiedostonSulje, true},
        {"another plan opened", [&](Ohjelma& o) { o.avaaSuunnitelma(toinen); }, false},
        {"Lopeta",
         [this](Ohjelma& o) {
             // "Lopeta" asks for confirmation, so the answer has to be waiting before the click.
             boxes.answer(common::Answer::Yes);
             o.lannoitusikkuna()->cmdLopeta->click();
         },
         false},
    };
    for (const auto& t : tavat) {
        SCOPED_TRACE(t.tapa);
        boxes.messages.clear();
        folder.write("ARAVO2.INI",
                     "12\n12\n7152\n9600\ntiedosto=" + plan.toUtf8() + "\ntiedosto=" + toinen.toUtf8() + "\n");
        Ohjelma ohjelma;
        ASSERT_EQ(ohjelma.kaynnista(folder.runFolders()), shell::Kaynnistyminen::Valmis);
        // With the automatic offer off, a visible start window after the close can only be the one
        // shown here coming back.
        ohjelma.pubAvaaLista = false;
        ohjelma.show();
        frmAloitus& aloitus = ohjelma.aloitusikkuna();
        aloitus.NaytaFrmAloitus();
        ASSERT_TRUE(ohjelma.avaaSuunnitelma(plan));
        QCoreApplication::processEvents();
        ASSERT_NE(ohjelma.lannoitusikkuna(), nullptr);
        ASSERT_EQ(ohjelma.lannoitusikkuna()->pubDBPolku, plan);
        ASSERT_FALSE(aloitus.Visible());
        t.sulje(ohjelma);
        // Lets queued work finish first, so that both outcomes are checked in their final state: a
        // window that comes back late, and one that must not come back at all.
        QCoreApplication::processEvents();
        EXPECT_EQ(aloitus.Visible(), t.aloitusNakyy);
        // Two of the ways expect no start window. The main window tells them apart: after "Lopeta"
        // it is gone, and otherwise the second plan must be the open one.
        if (!t.aloitusNakyy && ohjelma.isVisible()) {
            ASSERT_NE(ohjelma.lannoitusikkuna(), nullptr);
            EXPECT_EQ(ohjelma.lannoitusikkuna()->pubDBPolku, toinen);
        }
        // Only error boxes are ruled out and not all boxes, because "Lopeta" asks its question in
        // one.
        EXPECT_TRUE(boxes.texts().filter("Virhe").isEmpty()) << boxes.texts().join("\n").toStdString();
        ohjelma.close();
    }
}

// A failure thrown while a plan opens (here by the farm's questions, the window
// filled), however the plan is opened, leaves the program as a refused plan
// does: the failure told, the start window back, no plan held and no lock file
// left; another plan opens, and the close box or "Lopeta" ends the program.
TEST_F(OhjelmaTest, AFailureWhileAPlanOpensLeavesTheProgramAsARefusedPlanDoes)
{
    using common_ui_tests::whenShown;
    using shell::Aloitusikkuna::Uusi;
    ASSERT_TRUE(QDir().mkpath(userFile("")));
    // A plan without its planning year, which the opening asks.
    const QString plan = userFile("Kotitila.s10");
    const QString toinen = userFile("Toinen.s10");
    const QString pohja = folder.copyTemplate("pohja.s10");
    ASSERT_TRUE(QFile::copy(pohja, plan));
    ASSERT_TRUE(QFile::copy(pohja, toinen));
    // The empty year makes the opening ask for it, and the question is replaced below by one that
    // throws. The second plan has its year, so it opens without asking anything.
    ASSERT_TRUE(basTIEDOSTOT::TallennaTilatiedot(plan, "Kotitila", "", 0, 0, ""));
    ASSERT_TRUE(basTIEDOSTOT::TallennaTilatiedot(toinen, "Toinen", "", 0, 0, "2026"));
    ASSERT_TRUE(basTIEDOSTOT::LisaaSuunnitelmalistaan(folder.path("yhta10.db"), "Kotitila", plan));
    // The questions are static members shared by the whole process. The originals are kept and put
    // back by the guard even when an ASSERT leaves the test early; otherwise later tests would get
    // the throwing ones.
    const auto kysyTila = frmLannoitus::KysyTilaJaVyohyke;
    const auto kysyVuosi = frmLannoitus::KysyVuosi;
    const auto palauta = qScopeGuard([&] {
        frmLannoitus::KysyTilaJaVyohyke = kysyTila;
        frmLannoitus::KysyVuosi = kysyVuosi;
    });
    // Both questions throw, because the two kinds of opening ask different things: a new plan its
    // farm data, the existing plan only its missing year.
    frmLannoitus::KysyTilaJaVyohyke = [](const auto&, QWidget*) -> std::optional<frmLannoitus::TilaJaVyohyke> {
        throw common::NumberOverflow();
    };
    frmLannoitus::KysyVuosi = [](const auto&, QWidget*) -> std::optional<QString> { throw common::NumberOverflow(); };

    // A new plan from the wizard, a name of its own each time, asks its farm data.
    int uusia = 0;
    const auto uusi = [&uusia] {
        // The name is made when uusi() is called, not when the dialog opens, so the counter goes
        // up once for each round: Uusi1, Uusi2 and so on. A name used before would meet the file
        // left by the earlier round.
        whenShown<frmUusiSuunnitelma>([nimi = "Uusi" + QString::number(++uusia)](frmUusiSuunnitelma& d) {
            vastaaTiedostolla(nimi);
            d.cmdJatka->click();
        });
    };
    std::vector<Avaustapa> tavat = olemassaOlevanAvaustavat("Kotitila.s10", 1);
    tavat.push_back({"Uusi...", [&](Ohjelma& o) {
                         uusi();
                         o.mnuUusi->trigger();
                     }});
    tavat.push_back({"start window's Uusi", [&](Ohjelma& o) {
                         uusi();
                         o.aloitusikkuna().imgPainike[Uusi]->click();
                     }});
    const struct {
        const char* tapa;
        std::function<void(Ohjelma&)> lopeta;
    } lopetukset[] = {
        {"the close box", [](Ohjelma& o) { o.close(); }},
        {"Lopeta", [](Ohjelma& o) { o.mnuLopeta->trigger(); }},
    };
    for (const auto& t : tavat) {
        for (const auto& l : lopetukset) {
            SCOPED_TRACE(std::string(t.tapa) + ", ended by " + l.tapa);
            boxes.messages.clear();
            // The recent plans as given, not as the run before left them.
            QFile::remove(folder.path("kayttaja/asetukset/ARAVO2.INI"));
            Ohjelma ohjelma;
            frmAloitus& aloitus = aloitukseen(ohjelma, "12\n12\n7152\n9600\ntiedosto=" + plan.toUtf8() + "\n");

            t.avaa(ohjelma);
            QCoreApplication::processEvents();
            // Counted with a filter, since the new-plan ways also show their ordinary prompt for a
            // name. The failure itself must be told exactly once.
            EXPECT_EQ(boxes.texts().filter("Kuvaus: Ylivuoto").size(), 1) << boxes.texts().join("\n").toStdString();
            EXPECT_TRUE(aloitus.Visible()) << "the start window is back";
            EXPECT_TRUE(ohjelma.lannoitusikkuna() == nullptr || ohjelma.lannoitusikkuna()->pubDBPolku.isEmpty());
            // Hidden files are included, as entryList would otherwise leave out a lock file whose
            // name begins with a dot.
            EXPECT_EQ(QDir(userFile("")).entryList({"*.lock"}, QDir::Files | QDir::Hidden), QStringList());
            EXPECT_FALSE(ohjelma.windowTitle().contains(".s10")) << ohjelma.windowTitle().toStdString();

            // Another plan opens and closes, and the program ends as asked.
            ASSERT_TRUE(ohjelma.avaaSuunnitelma(toinen)) << boxes.texts().join("\n").toStdString();
            ASSERT_NE(ohjelma.lannoitusikkuna(), nullptr);
            ohjelma.lannoitusikkuna()->cmdSulje->click();
            QCoreApplication::processEvents();
            EXPECT_TRUE(aloitus.Visible());
            l.lopeta(ohjelma);
            EXPECT_FALSE(ohjelma.isVisible()) << "the program ended";
        }
    }
    // Two new-plan ways, each run with two endings, make four calls.
    EXPECT_EQ(uusia, 4);
}

// A plan that lacks a table is refused however it is opened: the one disk-error
// box names the file and the table, the plan is not put first among the
// recent plans, and the file stays as it was.
TEST_F(OhjelmaTest, ADamagedPlanIsRefusedHoweverItIsOpened)
{
    using common_ui_tests::whenShown;
    const QString ehja = userFile("Ehja.s10");
    const QString vaurioitunut = userFile("Vaurioitunut.s10");
    ASSERT_NO_FATAL_FAILURE(teeEhjaJaVaurioitunut(ehja, vaurioitunut));
    ASSERT_TRUE(basTIEDOSTOT::LisaaSuunnitelmalistaan(folder.path("yhta10.db"), "Vaurioitunut", vaurioitunut));
    // Taken before the first opening and compared after every way, so even a small write to the
    // refused plan is noticed.
    const QByteArray tavut = folder.read("kayttaja/Suunnitelmat/Vaurioitunut.s10");
    // The damaged plan is given as the second of two. Were it put first when its opening is tried,
    // the order would change, both in memory and in the saved settings.
    const QByteArray viimeiset = "tiedosto=" + ehja.toUtf8() + "\ntiedosto=" + vaurioitunut.toUtf8() + "\n";
    const QString levyvirhe = "Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.\rTiedosto: " + vaurioitunut +
                              "\rVirhe nro.  3078. \"Taulua ei löydy: NAYTTEET.\" ";

    // The 2 is the damaged plan's place in the recent plans; the sound one is at 1.
    const std::vector<Avaustapa> tavat = olemassaOlevanAvaustavat("Vaurioitunut.s10", 2);
    for (const auto& t : tavat) {
        SCOPED_TRACE(t.tapa);
        folder.write("ARAVO2.INI", "12\n12\n7152\n9600\n" + viimeiset);
        boxes.messages.clear();
        {
            Ohjelma ohjelma;
            ASSERT_EQ(ohjelma.kaynnista(folder.runFolders()), shell::Kaynnistyminen::Valmis);
            ohjelma.pubAvaaLista = false;
            ohjelma.show();
            // Nothing of the refused plan is on the screen behind its box.
            bool ikkunaNakyi = false;
            QString otsikko;
            // Called while a message box is up. The state is caught at that moment, because checks
            // made after the opening could not tell whether the plan window had been visible
            // behind the box.
            boxes.whileShown = [&] {
                ikkunaNakyi = ohjelma.lannoitusikkuna() && ohjelma.lannoitusikkuna()->isVisible();
                otsikko = ohjelma.windowTitle();
            };
            t.avaa(ohjelma);
            // The callback refers to locals of this block, so it is taken off before they go out
            // of scope and before another box can appear.
            boxes.whileShown = nullptr;
            EXPECT_FALSE(ikkunaNakyi);
            EXPECT_FALSE(otsikko.contains(vaurioitunut)) << otsikko.toStdString();
            // The whole list is compared, so a second box about the same failure would also be an
            // error.
            EXPECT_EQ(boxes.texts(), QStringList{levyvirhe});
            EXPECT_TRUE(ohjelma.lannoitusikkuna() == nullptr || ohjelma.lannoitusikkuna()->pubDBPolku.isEmpty());
            EXPECT_EQ(GLOBAL::state().ViimeisetTiedostot.polut(), (QStringList{ehja, vaurioitunut}));
            EXPECT_TRUE(ohjelma.close());
        }
        EXPECT_EQ(userSettings(), "12\n12\n7152\n9600\n" + viimeiset);
        EXPECT_EQ(folder.read("kayttaja/Suunnitelmat/Vaurioitunut.s10"), tavut);
    }
}

TEST_F(OhjelmaTest, MovedWindowWritesItsNewPlace)
{
    folder.write("ARAVO2.INI", "12\n12\n7152\n9600\n");
    Ohjelma ohjelma;
    ASSERT_EQ(ohjelma.kaynnista(folder.runFolders()), shell::Kaynnistyminen::Valmis);
    ohjelma.show();
    ohjelma.move(100, 50);
    EXPECT_TRUE(ohjelma.close());
    const QList<QByteArray> lines = userSettings().split('\n');
    ASSERT_GE(lines.size(), 4);
    // The top comes first in the file: y 50 gives 750 on the first line and x 100 gives 1500 on
    // the second. One pixel, 15 twips, is allowed either way, while the size was not touched and
    // must stay exact.
    EXPECT_NEAR(lines[0].toInt(), 50 * 15, 15);
    EXPECT_NEAR(lines[1].toInt(), 100 * 15, 15);
    EXPECT_EQ(lines[2], "7152");
    EXPECT_EQ(lines[3], "9600");
}

TEST_F(OhjelmaTest, FatalStartLeavesTheSettingsFileUntouched)
{
    // A delivered database is missing, so the start has to stop. The two boxes are expected in
    // this order: first the missing file, then the end of the program.
    QFile::remove(folder.path("suunA100.mdb"));
    folder.write("ARAVO2.INI", "12\n12\n7152\n9600\ntiedosto=/tilat/a.s10\n");
    {
        // The program is destroyed at the end of the block without having been shown. Not even
        // that may write a window place or drop the recent plan.
        Ohjelma ohjelma;
        EXPECT_EQ(ohjelma.kaynnista(folder.runFolders()), shell::Kaynnistyminen::Lopetettava);
    }
    EXPECT_EQ(folder.read("ARAVO2.INI"), "12\n12\n7152\n9600\ntiedosto=/tilat/a.s10\n");
    // The user's copy exists although the start failed, and it has the same contents as the
    // delivered file.
    EXPECT_EQ(userSettings(), "12\n12\n7152\n9600\ntiedosto=/tilat/a.s10\n");
    EXPECT_EQ(boxes.texts(), QStringList({"Ohjelman mukana toimitettu tiedosto puuttuu: " +
                                              folder.path("suunA100.mdb") + ". Asenna ohjelma uudelleen.",
                                          "Ohjelman suoritus loppuu virheeseen."}));
}

// The crop forms and the start window are made once the main window has been
// painted, or as soon as a plan opens before that; a start-up that ended
// before the forms makes none.
TEST_F(OhjelmaTest, CropFormsAreThereOnceTheWindowIsPaintedOrAPlanOpens)
{
    const QString plan = folder.copyTemplate("Kotitila.s10");
    ASSERT_TRUE(basTIEDOSTOT::TallennaTilatiedot(plan, "Kotitila", "", 0, 0, "2026"));
    folder.write("ARAVO2.INI", "12\n12\n7152\n9600\n");
    // How many of each form the main window holds, without asking for them.
    const auto lomakkeita = [](const Ohjelma& o) {
        // Only direct children are counted, so a form of the same class held deeper in another
        // window does not disturb the figures.
        const auto omat = Qt::FindDirectChildrenOnly;
        return QList<qsizetype>{
            o.findChildren<Viljat*>(QString(), omat).size(), o.findChildren<frmNurmet*>(QString(), omat).size(),
            o.findChildren<frmMuut*>(QString(), omat).size(), o.findChildren<frmMarjat*>(QString(), omat).size()};
    };
    const QList<qsizetype> yksiKutakin{1, 1, 1, 1};
    {
        SCOPED_TRACE("painted");
        Ohjelma ohjelma;
        ASSERT_EQ(ohjelma.kaynnista(folder.runFolders()), shell::Kaynnistyminen::Valmis);
        ohjelma.show();
        // The forms are made after the first paint and not inside show(), so the test runs the
        // event loop until they appear or the wait times out.
        EXPECT_TRUE(QTest::qWaitFor([&] { return lomakkeita(ohjelma) == yksiKutakin; }));
        EXPECT_NE(ohjelma.findChild<frmAloitus*>(), nullptr);
        EXPECT_FALSE(ohjelma.lomakeViljat()->isVisible());
        // One more turn of the event loop, to show that a later event does not make a second set.
        QCoreApplication::processEvents();
        EXPECT_EQ(lomakkeita(ohjelma), yksiKutakin) << "made once";
        EXPECT_TRUE(ohjelma.close());
    }
    {
        SCOPED_TRACE("a plan opened before the first paint");
        Ohjelma ohjelma;
        ASSERT_EQ(ohjelma.kaynnista(folder.runFolders()), shell::Kaynnistyminen::Valmis);
        // show() is not called, so no paint has made the forms. Opening the plan has to make them,
        // as the plan window asks for them by crop group.
        ASSERT_TRUE(ohjelma.avaaSuunnitelma(plan));
        EXPECT_NE(frmLannoitus::Kasvilomakkeet(plandb::Kasviryhma::Vilja, &ohjelma), nullptr);
        EXPECT_NE(frmLannoitus::Kasvilomakkeet(plandb::Kasviryhma::Marja, &ohjelma), nullptr);
        EXPECT_EQ(lomakkeita(ohjelma), yksiKutakin);
        EXPECT_TRUE(ohjelma.close());
    }
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
    {
        SCOPED_TRACE("start-up ended before the forms");
        // The earlier blocks have already started the program in this folder, so the database is
        // removed from the data folder as well as from the delivered files.
        QFile::remove(folder.path("suunA100.mdb"));
        QFile::remove(folder.runFolders().tietokansio + "suunA100.mdb");
        Ohjelma ohjelma;
        ASSERT_EQ(ohjelma.kaynnista(folder.runFolders()), shell::Kaynnistyminen::Lopetettava);
        // Asking for the form must give null here and must not make it on demand; the count after
        // it confirms that none appeared.
        EXPECT_EQ(ohjelma.lomakeViljat(), nullptr);
        EXPECT_EQ(lomakkeita(ohjelma), (QList<qsizetype>{0, 0, 0, 0}));
    }
}

// "Päivitä hintoja..." works on the master list: offered whenever that can be
// read, after a plan was opened and closed too, and not while it cannot.
TEST_F(OhjelmaTest, PriceUpdateIsOfferedWheneverTheMasterListCanBeRead)
{
    folder.write("ARAVO2.INI", "12\n12\n7152\n9600\n");
    Ohjelma ohjelma;
    ASSERT_EQ(ohjelma.kaynnista(folder.runFolders()), shell::Kaynnistyminen::Valmis);
    // Read after kaynnista, which fills in the settings; before it there is no path to the master
    // list.
    const QString pohja = GLOBAL::state().Asetukset.PohjaTietokanta;
    const QString varalla = folder.path("pohja-varalla.mdb");
    ASSERT_TRUE(QFile::copy(pohja, varalla));
    const auto tarjolla = [&] {
        // The entry is enabled or disabled when its menu is about to open. The signal is sent by
        // hand to get the same update without showing the menu.
        emit ohjelma.mnuLannoitteet->aboutToShow();
        return ohjelma.mnuPaivitaHintoja->isEnabled();
    };
    EXPECT_TRUE(tarjolla()) << "at the start";
    const QString plan = folder.copyTemplate("Kotitila.s10");
    ASSERT_TRUE(basTIEDOSTOT::TallennaTilatiedot(plan, "Kotitila", "", 0, 0, "2026"));
    ASSERT_TRUE(ohjelma.avaaSuunnitelma(plan));
    ohjelma.lannoitusikkuna()->Unload();
    EXPECT_TRUE(tarjolla()) << "after a plan was closed";
    // Removes the fertilisers but leaves the table, so the list can still be opened and is merely
    // empty. The entry must be disabled in this case as well as when the file is missing.
    platform::db::Database::open(pohja).execute("DELETE FROM LANNOITTEET WHERE keyLannoitteet > 0");
    // The connections are closed so that nothing keeps the file open when it is removed and put
    // back below.
    platform::db::Database::closeIdle();
    EXPECT_FALSE(tarjolla()) << "a master list without fertilisers";
    QFile::remove(pohja);
    EXPECT_FALSE(tarjolla()) << "no master list";
    // QFile::copy does not overwrite, so this works only because the file was removed just above.
    ASSERT_TRUE(QFile::copy(varalla, pohja));
    EXPECT_TRUE(tarjolla()) << "the master list back";
}

// The program's own "Päivitä hintoja..." opens the master list's prices, and
// its calculator's fertiliser view takes the master list, whatever a plan
// opened meanwhile left in memory: never a plan, a plan opened and closed, a
// plan refused at its opening. While a plan is open the plan's own menu stands
// in place of the program's.
TEST_F(OhjelmaTest, PriceUpdateAndCalculatorWorkOnTheMasterListWhateverPlanWasOpenedBefore)
{
    using common_ui_tests::whenShown;
    folder.write("ARAVO2.INI", "12\n12\n7152\n9600\n");
    const QString ehja = userFile("Ehja.s10");
    const QString vaurioitunut = userFile("Vaurioitunut.s10");
    ASSERT_NO_FATAL_FAILURE(teeEhjaJaVaurioitunut(ehja, vaurioitunut));

    const struct {
        const char* ennen;
        std::function<void(Ohjelma&)> tee;
    } tapaukset[] = {
        {"never a plan", [](Ohjelma&) {}},
        {"a plan opened and closed",
         [&](Ohjelma& o) {
             // A failed ASSERT in here leaves only the lambda; the loop below would still go on
             // with its checks.
             ASSERT_TRUE(o.avaaSuunnitelma(ehja));
             EXPECT_FALSE(o.mnuLannoitteet->menuAction()->isVisible()) << "the plan's own menus stand there";
             o.lannoitusikkuna()->cmdSulje->click();
             // The closed plan window is really destroyed before the program's own menus are
             // tried, as it would be in normal use.
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         }},
        {"a plan refused", [&](Ohjelma& o) { EXPECT_FALSE(o.avaaSuunnitelma(vaurioitunut)); }},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.ennen);
        Ohjelma ohjelma;
        ASSERT_EQ(ohjelma.kaynnista(folder.runFolders()), shell::Kaynnistyminen::Valmis);
        ohjelma.pubAvaaLista = false;
        ohjelma.show();
        // The master list differs from the plans' catalogues by its first name.
        const QString pohja = GLOBAL::state().Asetukset.PohjaTietokanta;
        // Gives the master list a name that the plans' catalogues lack. Without it the lists could
        // be alike, and the test would pass even if the prices came from a plan.
        platform::db::Database::open(pohja).execute(
            "UPDATE LANNOITTEET SET nimi = 'Perusluettelon oma' WHERE keyLannoitteet = 1");
        platform::db::Database::closeIdle(pohja);
        LannoiteTaulukkoTyyppi perus;
        // The expected names are read straight from the master file and not from the program's
        // memory, which is what an opened plan might have changed.
        ASSERT_TRUE(basTIEDOSTOT::LueLannoitteet(pohja, perus));
        ASSERT_GT(perus.size(), 2);
        QStringList nimet;
        // Starts from 1, because element 0 is not among the fertilisers shown. The size check
        // above therefore ensures at least two names to compare.
        for (qsizetype i = 1; i < perus.size(); ++i)
            nimet << perus[i].nimi;

        t.tee(ohjelma);
        // The refused plan has left its error box, which would otherwise fail the check for no
        // messages at the end of the round.
        boxes.messages.clear();
        emit ohjelma.mnuLannoitteet->aboutToShow();
        ASSERT_TRUE(ohjelma.mnuPaivitaHintoja->isEnabled());
        QString otsikko;
        QStringList hinnoissa;
        whenShown<frmLannoitehinnat>([&](frmLannoitehinnat& d) {
            otsikko = d.windowTitle();
            for (int r = 0; r < d.lstLannoitteet->rowCount(); ++r)
                hinnoissa << d.lstLannoitteet->item(r, 0)->text();
            d.cmdPeruuta->click();
        });
        ohjelma.mnuPaivitaHintoja->trigger();
        EXPECT_EQ(otsikko, "Peruslannoitteiden hinnat");
        // ASSERT, because the loop below uses the same index in both lists.
        ASSERT_EQ(hinnoissa.size(), nimet.size());
        for (qsizetype i = 0; i < nimet.size(); ++i) {
            // The row has more text after the name, so only its beginning is compared. The
            // calculator's rows are bare names and are compared whole, in order.
            EXPECT_TRUE(hinnoissa[i].startsWith(nimet[i].trimmed())) << hinnoissa[i].toStdString();
        }

        QStringList laskimessa;
        whenShown<Calculator>([&](Calculator& d) {
            for (int r = 0; r < d.lstLannoite->count(); ++r)
                laskimessa << d.lstLannoite->item(r)->text();
            d.reject();
        });
        ohjelma.mnuNelilaskin->trigger();
        EXPECT_EQ(laskimessa, nimet);
        EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
        EXPECT_TRUE(ohjelma.close());
    }
}

} // namespace
