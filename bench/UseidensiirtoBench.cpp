// The several-parcel fertilisation run through the core, with no window: every
// planned parcel's plan copied into its ledger and a fertiliser date stamped on
// its first spreading. The ledger rows start empty, so nothing is asked.
#include "Suunnitelmageneraattori.h"

#include "common/Presenter.h"
#include "plans/LannoitusMalli.h"
#include "plans/Useidensiirto.h"
#include "platform/db/Database.h"
#include "state/GLOBAL.h"

#include "Viestit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void UseanLohkonLannoitus(benchmark::State& state)
{
    // Each pass runs on a fresh copy of the generated plan, so the ledger is empty again and the
    // source stays as it was. Only the opening of the run object and the transfer itself are on
    // the clock; the copying, the opening of the plan and the checks are paused out.
    const int lohkoja = int(state.range(0));
    bench::Sisalto sisalto;
    sisalto.lannoitteet = true;
    const QString& lahde = bench::suunnitelma(lohkoja, sisalto);
    QTemporaryDir kansio;
    const QString polku = QDir(kansio.path()).filePath("ajo.db");
    // Yes to everything lets the run go on even if something is asked; the count of messages then
    // tells that it was.
    bench::Viestit laskuri(bench::Viestit::Vastaus::AinaKylla);
    QList<qint32> avaimet;
    // The keys run from 1 to lohkoja, and the run must report that same number handled.
    for (qint32 avain = 1; avain <= lohkoja; ++avain)
        avaimet << avain;
    plans::Useidensiirto::Lannoitus lannoitus;
    lannoitus.haeSuunnitelmasta = true;
    lannoitus.lannoitteenPvm = "15.05.26";
    lannoitus.lannoitteenKerta = 1;
    for (auto _ : state) {
        state.PauseTiming();
        // Idle connections are closed before the file under them is removed and replaced.
        platform::db::Database::closeIdle();
        QFile::remove(polku);
        QFile::copy(lahde, polku);
        GLOBAL::reset();
        // Set after the reset, so that the reset can't undo it.
        GLOBAL::state().Asetukset.YhteinenTietokanta = QStringLiteral(ARAVO_BENCH_PROGRAM_DIR) + "/yhta10.db";
        laskuri.viesteja = 0;
        auto malli = std::make_unique<plans::LannoitusMalli>();
        if (!malli->avaa(polku)) {
            state.SkipWithError(("avaus epäonnistui: " + laskuri.viimeinen).toStdString().c_str());
            break;
        }
        state.ResumeTiming();
        plans::Useidensiirto ajo(*malli, {});
        const plans::Useidensiirto::Tulos tulos = ajo.SiirraLannoitus(avaimet, lannoitus);
        // Nothing but the count is told.
        if (tulos.tehty != lohkoja || laskuri.viesteja != 1) {
            state.SkipWithError(("ajo keskeytyi: " + laskuri.viimeinen).toStdString().c_str());
            break;
        }
        state.PauseTiming();
        // The result is read back from the database itself: the date must stand on exactly lohkoja
        // ledger rows, not just be reported as done.
        auto leimatut = platform::db::Database::open(polku).prepare(
            "SELECT count(*) AS n FROM KIRJANPITO_2 WHERE txtLannoite1Pvm = ?1");
        leimatut.bind(1, lannoitus.lannoitteenPvm);
        if (!leimatut.next() || leimatut.integer("n") != lohkoja) {
            state.SkipWithError("päivämäärä puuttuu riveiltä");
            break;
        }
        // The plan is closed and the model dropped off the clock, before the next pass would
        // replace the file.
        malli->sulje(malli->tamanVuodenMemo, malli->edVuodenMemo);
        malli.reset();
        state.ResumeTiming();
    }
    state.counters["lohkoja"] = double(lohkoja);
    // An inverted rate is the time per parcel: 2,000 parcels in one second show as 0.5 ms.
    state.counters["lohkolta"] = benchmark::Counter(double(lohkoja), benchmark::Counter::kIsIterationInvariantRate |
                                                                         benchmark::Counter::kInvert);
}
BENCHMARK(UseanLohkonLannoitus)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
