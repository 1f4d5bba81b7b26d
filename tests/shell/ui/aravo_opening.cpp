// The program as its main starts it, opening the plan named on its command line
// once its main window is on screen, so that a test can end its session while
// the plan opens. At the chosen moment of the opening it prints "hetki" and
// waits there for a line on its standard input, in which time the test sends it
// a signal. Usage: aravo_opening <plan> <moment>, the moment being
//   alku       the first step of the opening's progress window,
//   puolivali  its step halfway,
//   loppu      its last step (the last parcel),
//   kysymys    the planning-year question on screen.
// Prints "avattu" or "ei avattu" when the opening returns, and each message the
// program shows as "viesti: <text>" (answered with its default).
#include "common/Ohjelmakopiot.h"
#include "common/Presenter.h"
#include "common/ui/Edistyminen.h"
#include "maps/Tyotiedostot.h"
#include "plans/ui/frmSuunnitteluvuosi.h"
#include "platform/session/EndSignals.h"
#include "shell/Kansiot.h"
#include "shell/ui/EndFromOutside.h"
#include "shell/ui/Ohjelma.h"
#include "shell/ui/Ovet.h"

#include <QApplication>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTimer>
#include <cstdio>
#include <cstring>

namespace {

class Tulostaja : public common::Presenter {
public:
    common::Answer show(const common::Message& message) override
    {
        std::printf("viesti: %s\n", message.text.toUtf8().constData());
        std::fflush(stdout);
        return common::Answer::Ok;
    }
};

// Tells that the moment has come and waits there, inside the opening, for the go.
void odotaHetkella()
{
    std::puts("hetki");
    std::fflush(stdout);
    for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar()) {
    }
}

// Watches the opening's progress window for the step of the moment.
class Edistymisenseuraaja : public QObject {
public:
    explicit Edistymisenseuraaja(const char* hetki) : hetki_(hetki) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override
    {
        auto* ikkuna = qobject_cast<QProgressDialog*>(kohde);
        auto* palkki = ikkuna ? ikkuna->findChild<QProgressBar*>() : nullptr;
        if (!palkki || tapahtuma->type() != QEvent::Show || seurattu_)
            return false;
        seurattu_ = true;
        connect(palkki, &QProgressBar::valueChanged, this, [this, palkki](int arvo) {
            const int askel = std::strcmp(hetki_, "alku") == 0        ? 1
                              : std::strcmp(hetki_, "puolivali") == 0 ? palkki->maximum() / 2
                                                                      : palkki->maximum();
            if (!tehty_ && arvo >= askel && arvo > 0) {
                tehty_ = true;
                odotaHetkella();
            }
        });
        return false;
    }

private:
    const char* hetki_;
    bool seurattu_ = false;
    bool tehty_ = false;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fputs("usage: aravo_opening <plan> alku|puolivali|loppu|kysymys\n", stderr);
        return 2;
    }
    QApplication::setApplicationName("Aravo");
    QApplication sovellus(argc, argv);
    const QString suunnitelma = QString::fromLocal8Bit(argv[1]);
    const char* hetki = argv[2];
    Tulostaja tulostaja;
    common::setPresenter(&tulostaja);
    // Shown from the first step, however fast this machine reads.
    common::ui::Edistyminen::Viive = std::chrono::milliseconds(0);

    platform::session::EndSignals lopetuspyynnot;
    shell::ui::asennaOvet();
    Ohjelma ohjelma;
    const shell::ui::EndFromOutside ulkoaLopetus(ohjelma, lopetuspyynnot);
    Edistymisenseuraaja seuraaja(hetki);
    QTimer kysymyksenOdotus;
    if (std::strcmp(hetki, "kysymys") == 0) {
        kysymyksenOdotus.setInterval(10);
        QObject::connect(&kysymyksenOdotus, &QTimer::timeout, [&] {
            if (qobject_cast<frmSuunnitteluvuosi*>(QApplication::activeModalWidget())) {
                kysymyksenOdotus.stop();
                odotaHetkella();
            }
        });
        kysymyksenOdotus.start();
    }
    QObject::connect(&ohjelma, &Ohjelma::naytetty, [&] {
        common::merkitseKopioKaynnissa();
        basKartta::PoistaPaattyneidenTyotiedostot();
        QTimer::singleShot(0, &ohjelma, [&] {
            const bool avattu = ohjelma.avaaSuunnitelma(suunnitelma);
            std::puts(avattu ? "avattu" : "ei avattu");
            std::fflush(stdout);
        });
    });
    if (ohjelma.kaynnista(shell::KayttajanKansiot(QCoreApplication::applicationDirPath())) ==
        shell::Kaynnistyminen::Lopetettava)
        return 1;
    ohjelma.show();
    const int tulos = QApplication::exec();
    basKartta::PoistaOmatTyokartat();
    return tulos;
}
