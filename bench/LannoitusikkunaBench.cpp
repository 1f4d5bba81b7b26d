// Opening a planned plan into the plan window as the user's open does, on the
// offscreen platform: the window made in the main window's work area, the plan
// read, the parcel list filled and painted. Beside the model's own opening
// (aravo_bench), the difference is what the window adds.
#include "Suunnitelmageneraattori.h"
#include "Suunnitelmaikkunanpaikka.h"

#include "Viestit.h"
#include "plans/ui/frmLannoitus.h"
#include "state/GLOBAL.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <benchmark/benchmark.h>
#include <optional>

namespace {

void AvaaSuunnitelmaIkkunaan(benchmark::State& state)
{
    const int lohkoja = int(state.range(0));
    const QString& polku = bench::suunniteltuSuunnitelma(lohkoja);
    bench::Viestit viestit; // any box the opening shows means the run went wrong
    bench::Suunnitelmaikkunanpaikka paikka;
    QMdiArea* tyoalue = paikka.tyoalue;

    for (auto _ : state) {
        auto* ikkuna = new frmLannoitus(*tyoalue);
        const bool avattu = ikkuna->VanhaLannoituslomake(polku);
        // The list as the user sees it: laid out and painted.
        QCoreApplication::processEvents();
        state.PauseTiming();
        const int riveja = ikkuna->lstVapaat->count();
        ikkuna->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GLOBAL::reset();
        state.ResumeTiming();
        if (!avattu || riveja != lohkoja || !viestit.ensimmainen.isEmpty()) {
            state.SkipWithError(("avaus epäonnistui: " + viestit.ensimmainen).toUtf8().constData());
            break;
        }
    }
    state.counters["lohkoja"] = double(lohkoja);
}
BENCHMARK(AvaaSuunnitelmaIkkunaan)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

} // namespace
