// The balance summary printout's rows over a 2,000-parcel plan, from the plans
// (basis 1, every fifth parcel unplanned) and from the ledger's balance of the
// year (basis 4), collected and written into the plan's report table.
#include "Suunnitelmageneraattori.h"
#include "printing/Taseyhteenveto.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Taseyhteenveto(benchmark::State& state)
{
    bench::Sisalto sisalto;
    sisalto.suunnittelemattomia = true;
    sisalto.kirjanpito = true;
    const int lohkoja = 2000;
    const QString& polku = bench::suunnitelma(lohkoja, sisalto);
    printing::Lohkolista lista;
    lista.rivit = [&] {
        QList<printing::Lohkolista::Rivi> rivit;
        for (qint32 avain = 1; avain <= lohkoja; ++avain)
            rivit << printing::Lohkolista::Rivi{avain, 1.0f};
        return rivit;
    };
    for (auto _ : state) {
        if (!basTULOSTE::TeeTaseyhteenveto(polku, lista, qint16(state.range(0))))
            state.SkipWithError("riveja ei kirjoitettu");
    }
    // The limit: half a second of the user's time.
    state.counters["raja_ms"] = 500;
}
BENCHMARK(BM_Taseyhteenveto)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
