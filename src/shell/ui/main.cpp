#include "common/Ohjelmakopiot.h"
#include "common/Presenter.h"
#include "common/ui/EarlySplash.h"
#include "common/ui/FontConfigAhead.h"
#include "common/ui/LazyStandardIconStyle.h"
#include "common/ui/MessageBoxPresenter.h"
#include "common/ui/Tyoalueenvahti.h"
#include "maps/Tyotiedostot.h"
#include "platform/session/EndSignals.h"
#include "platform/ui/SessionBusAhead.h"
#include "platform/ui/SessionBusAutolaunch.h"
#include "shell/ui/Avauskuva.h"
#include "shell/ui/EndFromOutside.h"
#include "shell/ui/Ohjelma.h"
#include "shell/ui/Ovet.h"

#include "common/ui/Sovellus.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QStyle>
#include <QTimer>
#include <QTranslator>
#include <utility>

namespace {

// Ends the program once the watched window has painted itself for the first time.
class LopetaKunPiirretty : public QObject {
protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override
    {
        if (tapahtuma->type() == QEvent::Paint) {
            kohde->removeEventFilter(this);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};

// Takes the early splash down at the end, whichever way the run ends, and waits
// for its thread.
struct AvauskuvaPois {
    ~AvauskuvaPois() { common::ui::EarlySplash::finish(); }
};

} // namespace

int main(int argc, char* argv[])
{
    // Up before the toolkit starts, where the display allows: the splash's picture
    // is the same that the splash window shows at 96 dpi.
    common::ui::EarlySplash::start(shell::Avauskuva::valmisKuva(96));
    const AvauskuvaPois avauskuvaPois;
    // The font configuration and the databases that start-up reads are read while
    // the toolkit starts. Without an application object yet, the executable's
    // folder is asked from the system.
    const common::ui::FontConfigAhead fontit;
    platform::ui::skipFutileAutolaunch();
    QApplication::setApplicationName("Aravo");
    auto avattavat = shell::AvaaLuettavatEtukateen(
        shell::KayttajanKansiot(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath()));
    common::ui::Sovellus sovellus(argc, argv);
    const platform::ui::SessionBusAhead vayla;
    QApplication::setStyle(new common::ui::LazyStandardIconStyle(QApplication::style()->name()));
    QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));

    // Qt's own texts (the file dialogs' and other standard dialogs' buttons and labels) in Finnish.
    QTranslator qtSuomeksi;
    if (qtSuomeksi.load(QLocale(QLocale::Finnish), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtSuomeksi);

    common::ui::MessageBoxPresenter viestit;
    common::setPresenter(&viestit);

    // Ctrl+C, a closed terminal and the end of the desktop session close the
    // program as its main window's close does.
    platform::session::EndSignals lopetuspyynnot;
    // Handled until the process is gone: the copy's lock is released after main.
    const auto loppuunAsti = qScopeGuard([] { platform::session::EndSignals::absorbUntilExit(); });
    shell::ui::asennaOvet();
    // Every window's frame inside the work area, as it shows and as it grows.
    const common::ui::Tyoalueenvahti tyoalueella;
    Ohjelma ohjelma;
    const shell::ui::EndFromOutside ulkoaLopetus(ohjelma, lopetuspyynnot);
    // Once the main window is on screen, before any command can open a map: the
    // maps are used only while this copy runs alone, and its lock tells the
    // others; what copies that ended without tidying left of their map work goes.
    QObject::connect(&ohjelma, &Ohjelma::naytetty, [] {
        common::merkitseKopioKaynnissa();
        basKartta::PoistaPaattyneidenTyotiedostot();
    });
    if (ohjelma.kaynnista(shell::KayttajanKansiot(QCoreApplication::applicationDirPath()), std::move(avattavat)) ==
        shell::Kaynnistyminen::Lopetettava)
        return 1;
    // Measuring hook of the start-up benchmark (bench/), not a user feature: with
    // ARAVO_LOPETA_KUN_NAKYVISSA set the program ends, as if closed, right after
    // its main window has first been painted.
    LopetaKunPiirretty lopetus;
    if (qEnvironmentVariableIsSet("ARAVO_LOPETA_KUN_NAKYVISSA"))
        ohjelma.installEventFilter(&lopetus);
    ohjelma.show();
    const int tulos = QApplication::exec();
    basKartta::PoistaOmatTyokartat();
    return tulos;
}
