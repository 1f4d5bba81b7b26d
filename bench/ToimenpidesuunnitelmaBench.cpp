// The action plan of an action year on the generated plan: the two balance
// years read once, then the plan built from their entries in the core (sums per
// base parcel, the rows of every base parcel, the list and its keys).
#include "Suunnitelmageneraattori.h"
#include "plandb/Tasetiedot.h"
#include "records/Toimenpidesuunnitelma.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Toimenpidesuunnitelma(benchmark::State& state)
{
    bench::Sisalto sisalto;
    sisalto.taseet = true;
    const QString& polku = bench::suunnitelma(int(state.range(0)), sisalto);
    QList<clsTaseTulosalkio> vuosi1;
    QList<clsTaseTulosalkio> vuosi2;
    if (!basTaselaskenta::LueTasetiedot(polku, qint16(bench::KeskimmainenTasevuosi - 2), vuosi1) ||
        !basTaselaskenta::LueTasetiedot(polku, qint16(bench::KeskimmainenTasevuosi - 1), vuosi2)) {
        state.SkipWithError("vuosia ei luettu");
        return;
    }
    qsizetype rivit = 0;
    for (auto _ : state) {
        const auto tarkastelu = records::toimenpide::MuodostaTasetarkastelu(
            records::toimenpide::Tila::Lista, bench::KeskimmainenTasevuosi, vuosi1, vuosi2);
        rivit = tarkastelu.rivit.size();
        benchmark::DoNotOptimize(rivit);
    }
    state.counters["taseita"] = double(vuosi1.size() + vuosi2.size());
    state.counters["riveja"] = double(rivit);
    // The limit: a tenth of a second for 5,000 parcels.
    state.counters["raja_ms"] = 100.0 * double(state.range(0)) / 5000;
}
BENCHMARK(BM_Toimenpidesuunnitelma)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

// The sums of one year alone: the sort and the grouping the balance list shares.
void BM_Tasematriisi(benchmark::State& state)
{
    bench::Sisalto sisalto;
    sisalto.taseet = true;
    const QString& polku = bench::suunnitelma(int(state.range(0)), sisalto);
    QList<clsTaseTulosalkio> tapahtumat;
    if (!basTaselaskenta::LueTasetiedot(polku, bench::KeskimmainenTasevuosi, tapahtumat)) {
        state.SkipWithError("vuotta ei luettu");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(records::toimenpide::LaskeTasematriisi(tapahtumat));
    state.counters["taseita"] = double(tapahtumat.size());
}
BENCHMARK(BM_Tasematriisi)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
