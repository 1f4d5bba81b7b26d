#pragma once

// The table of every window and dialog of the program, opened as the program
// opens it, for the tests that look at all of them: on the offscreen screen of
// 1024 x 768 (IkkunoidenMitatTest) and under a window manager
// (IkkunatTyoalueellaTest).
#include "common/ScopedEnvironment.h"
#include "fertilisers/Viisitoistalannoitetta.h"
#include "plandb/clsViljavuusnayte.h"
#include "shell/Nimiluettelot.h"
#include "shell/ui/Ohjelma.h"
#include "state/GLOBAL.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QGuiApplication>
#include <QList>
#include <QListWidget>
#include <QMainWindow>
#include <QScreen>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

class QWidget;

namespace ui_windows_tests {

// What the table's windows are opened over: a program state with the name lists,
// the fifteen fertilisers of the tests and one parcel with two samples, the
// reference databases and a plan in a folder of the test's own, and a main window
// filling the work area, which owns them as the program's does.
class Ymparisto : public testing_support::GlobalStateFixture {
public:
    Ymparisto()
    {
        folder.copyReferenceDatabases();
        GLOBAL::State& tila = state();
        shell::TaytaNimiluettelot(tila);
        shell::AsetaTaulukot(tila);
        tila.Asetukset.YhteinenTietokanta = folder.path("yhta10.db");
        tila.Asetukset.LajikeTietokanta = folder.path("lajike.mdb");
        tila.Asetukset.Ohjelmakansio = folder.path();
        tila.LannoiteTaulukko = fertilisers_tests::viisitoistaLannoitetta();
        for (int i = 1; i <= 3; ++i)
            tila.LannoiteTaulukko[i].aloitusvarasto = tila.LannoiteTaulukko[i].varasto = 1000;
        LohkoTietue& lohko = tila.LohkoTietue;
        lohko.keyLohko = 7;
        lohko.Lohko = "Kotipelto";
        lohko.kasvuLohTunnus = "12";
        lohko.perLohTunnus = "123";
        lohko.Pala = 2.5f;
        lohko.Maalaji = "HtS, hietasavi";
        lohko.Multavuus = "m, multava";
        lohko.pH = "Välttävä";
        lohko.pHarvo = "5.8";
        tila.TilanPerustiedot = {LohkoTietue{}};
        for (const char* p : {"Tyydyttävä", "Välttävä"}) {
            clsViljavuusnayte n;
            n.naytMaalaji = "HtS, hietasavi";
            n.naytP = p;
            n.naytK = "Hyvä";
            n.naytpH = "Välttävä";
            n.naytpHarvo = "5.8";
            tila.colLohkonNaytteet.LisaaNayteArvoina(n);
        }
        paaikkuna.setWindowTitle("Aravo");
        paaikkuna.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        paaikkuna.show();
    }

    ~Ymparisto() override;
    Ymparisto(const Ymparisto&) = delete;
    Ymparisto& operator=(const Ymparisto&) = delete;

    QWidget* omistaja() { return &paaikkuna; }
    // What the windows said, and the answers they get to their questions.
    testing_support::RecordingPresenter& laatikot() { return boxes; }

    testing_support::TestFolder folder;
    QString plan = folder.copyTemplate("Kotitila.s10");
    // The plan window's parcel list, for the windows that read it.
    QListWidget lohkolista;
    QMainWindow paaikkuna;
    // The program's own main window, for the windows that live in its work area
    // (the start window, the plan window, the map window): started as the
    // program's main starts it.
    std::unique_ptr<Ohjelma> ohjelma;
    // A home of the test's own, whose maps root the map windows use.
    std::optional<common_tests::ScopedEnvironment> koti;
};

struct Ikkuna {
    const char* nimi;
    // Opens the window as the program does; a modal window is looked at while it
    // is shown, a modeless one once this returns.
    std::function<void(Ymparisto&)> avaa;
    // What else the window must show whole, for a window whose lists or
    // scrolled controls are to fit too.
    std::function<QStringList(const QWidget&)> lisaksi = {};
    // The window looked at, by the start of its title, where the one opened first
    // opens it and closes (the printout's dialog and its preview), or where the
    // program's main window comes first (the start, plan and map windows in it):
    // looked at once `avaa` has returned.
    const char* otsikko = nullptr;
    // The window looked at, by the start of its title, while `avaa` runs: a
    // dialog of a window in the program's main window, which waits for it.
    const char* otsikkoAvattaessa = nullptr;
    // Looked at only under a window manager: a window whose place only the
    // work-area watcher mends (one from a saved place past the screen) or whose
    // work area scrolls by design (the plan window in a small main window).
    bool vainTyoalueella = false;
    // How the shown window grows as it is used (a download, a long name, a page
    // turned); where none is given, it is made larger than the screen, as a
    // window laying itself out anew for more content is.
    std::function<void(QWidget&, Ymparisto&)> kasvata = {};
};

// The test's name says which window; GoogleTest prints no bytes for it.
void PrintTo(const Ikkuna& ikkuna, std::ostream* out);

// Every window of the program, as the table's cases.
const std::vector<Ikkuna>& ikkunat();

// A window that appeared since `ennen` (one whose title starts with `otsikko`
// where given), the modal one first.
QWidget* uusiIkkuna(const QList<QWidget*>& ennen, const char* otsikko = nullptr);

// The window's scroll areas that do not show all they hold: a window the
// screen has room for shows its controls without scrolling.
QStringList vierittyvat(const QWidget& w);

// Closes the window without its own questions.
void sulje(QWidget& w);

// Opens the table's window as the program does and hands it to `katso` while
// it is shown: a modal one while it waits for the user, one opened through
// another or in the program's main window once `avaa` has returned. The window
// is closed after, unless `katso` closed it. False when no window showed.
bool avaaJaKatso(Ymparisto& y, const Ikkuna& ikkuna, const std::function<void(QWidget&)>& katso);

// The case's name for GoogleTest.
std::string ikkunanNimi(const ::testing::TestParamInfo<Ikkuna>& rivi);

} // namespace ui_windows_tests
