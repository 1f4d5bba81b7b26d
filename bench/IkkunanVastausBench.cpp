// The plan window answering the user after the open command, under an X server
// (the application's Xvfb, see x_bench_main.cpp): a planned plan opened into
// the plan window as the user's open does, and right after the open command has
// returned a click on another line of the parcel list, sent through the X
// server as the user's click comes. Timed from the open command until the click
// has made that line the current one and the window has been painted after it:
// whatever the opening left queued or deferred (layouts, resizes, repaints,
// work of the panes) runs before the click is answered, as the user waits for it.
#include "Suunnitelmageneraattori.h"
#include "Suunnitelmaikkunanpaikka.h"

#include "Viestit.h"
#include "XDisplay.h"
#include "XInput.h"
#include "plans/ui/frmLannoitus.h"
#include "state/GLOBAL.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QStyleHints>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <optional>
#include <vector>

namespace {

using Kello = std::chrono::steady_clock;

double millisekunteina(Kello::duration kesto)
{
    return std::chrono::duration<double, std::milli>(kesto).count();
}

double mediaani(std::vector<double> arvot)
{
    std::ranges::sort(arvot);
    const std::size_t keski = arvot.size() / 2;
    return arvot.size() % 2 ? arvot[keski] : (arvot[keski - 1] + arvot[keski]) / 2;
}

// Watches the parcel list for the answer to the click: when the press reaches
// the list, and when the list is painted with the clicked line current.
class Vastauksenvahti : public QObject {
public:
    Vastauksenvahti(QListWidget& lista, int rivi) : lista_(lista), rivi_(rivi)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~Vastauksenvahti() override { QCoreApplication::instance()->removeEventFilter(this); }
    Vastauksenvahti(const Vastauksenvahti&) = delete;
    Vastauksenvahti& operator=(const Vastauksenvahti&) = delete;

    bool maalattu() const { return maalattu_; }
    std::optional<Kello::time_point> painallus;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override
    {
        if (kohde != lista_.viewport())
            return false;
        if (tapahtuma->type() == QEvent::MouseButtonPress && !painallus)
            painallus = Kello::now();
        else if (tapahtuma->type() == QEvent::Paint && lista_.currentRow() == rivi_)
            maalattu_ = true;
        return false;
    }

private:
    QListWidget& lista_;
    int rivi_;
    bool maalattu_ = false;
};

// Lets the application handle what is queued, until a double-click's time has
// passed since the last click: the next window's click is a click of its own.
void odotaRauhoittumista(Kello::time_point edellinenKlikkaus)
{
    const auto tauko = std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    do {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QThread::msleep(10);
    } while (Kello::now() - edellinenKlikkaus < tauko);
}

void AvattuIkkunaVastaa(benchmark::State& state)
{
    const bench::XDisplay& naytto = bench::xDisplay();
    if (naytto.display.empty()) {
        state.SkipWithError(naytto.error.c_str());
        return;
    }
    XInput hiiri(naytto.display);
    if (!hiiri.ok()) {
        state.SkipWithError("Xvfb:n näytölle ei saada yhteyttä");
        return;
    }
    const int lohkoja = int(state.range(0));
    const QString& polku = bench::suunniteltuSuunnitelma(lohkoja);
    bench::Viestit viestit; // any box the opening shows means the run went wrong
    bench::Suunnitelmaikkunanpaikka paikka;
    QMainWindow& paaikkuna = paikka.paaikkuna;
    QMdiArea* tyoalue = paikka.tyoalue;
    Kello::time_point klikattu = Kello::now();
    odotaRauhoittumista(klikattu);

    std::vector<double> avaukset;
    std::vector<double> jonossa;
    std::vector<double> vastaukset;
    for (auto _ : state) {
        const Kello::time_point alku = Kello::now();
        auto* ikkuna = new frmLannoitus(*tyoalue);
        const bool avattu = ikkuna->VanhaLannoituslomake(polku);
        const Kello::time_point avattuna = Kello::now();
        QListWidget& lista = *ikkuna->lstVapaat;
        // The line below the current one (which the list has scrolled to), where the list shows it now.
        const int rivi = lista.currentRow() + 1 < lista.count() ? lista.currentRow() + 1 : lista.currentRow() - 1;
        QString virhe;
        if (!avattu || lista.count() != lohkoja || !viestit.ensimmainen.isEmpty()) {
            virhe = "avaus epäonnistui: " + viestit.ensimmainen;
        } else {
            Vastauksenvahti vahti(lista, rivi);
            const QPoint kohta = lista.visualItemRect(lista.item(rivi)).center();
            const QPoint ikkunassa = lista.viewport()->mapTo(&paaikkuna, kohta);
            const QPoint ruudulla = lista.viewport()->mapToGlobal(kohta);
            hiiri.click(std::uint32_t(paaikkuna.winId()), ikkunassa.x(), ikkunassa.y(), ruudulla.x(), ruudulla.y());
            klikattu = Kello::now();
            // Sleeps until the next event (a tick wakes it to look at the deadline), never polls.
            const QDeadlineTimer raja(std::chrono::seconds(60));
            QTimer herate;
            herate.start(100);
            QEventLoop silmukka;
            while (!vahti.maalattu() && !raja.hasExpired())
                silmukka.processEvents(QEventLoop::WaitForMoreEvents);
            const Kello::time_point vastattu = Kello::now();
            if (!vahti.maalattu() || lista.currentRow() != rivi) {
                virhe = "ikkuna ei vastannut klikkaukseen";
            } else {
                state.SetIterationTime(std::chrono::duration<double>(vastattu - alku).count());
                avaukset.push_back(millisekunteina(avattuna - alku));
                jonossa.push_back(millisekunteina(*vahti.painallus - avattuna));
                vastaukset.push_back(millisekunteina(vastattu - alku));
            }
        }
        state.PauseTiming();
        ikkuna->Unload();
        odotaRauhoittumista(klikattu);
        GLOBAL::reset();
        state.ResumeTiming();
        if (!virhe.isEmpty()) {
            state.SkipWithError(virhe.toUtf8().constData());
            break;
        }
    }
    if (vastaukset.empty())
        return;
    state.counters["lohkoja"] = double(lohkoja);
    // The open command's own call, the wait of the click behind what it left
    // queued, and the whole: open, queued work, the click and the repaint.
    state.counters["avaus_ms"] = mediaani(avaukset);
    state.counters["jonossa_ms"] = mediaani(jonossa);
    state.counters["vastaus_ms"] = mediaani(vastaukset);
    // The limit: a fifth of a second of the user's time, for 2,000 parcels.
    state.counters["raja_ms"] = 200;
}
BENCHMARK(AvattuIkkunaVastaa)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->UseManualTime()
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

} // namespace
