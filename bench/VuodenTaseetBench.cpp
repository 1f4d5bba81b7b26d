// The yearly balance printout's rows on the generated plan: one year's entries
// read, sorted and grouped per base parcel, and the print table rewritten with
// their rows in one transaction.
#include "Suunnitelmageneraattori.h"
#include "plandb/Tasetiedot.h"
#include "records/TaseTulostaMalli.h"
#include "records/VuodenTaserivit.h"

#include <benchmark/benchmark.h>

namespace {

constexpr qint16 Vuosi = bench::ViimeinenTasevuosi - 5;

void BM_MuodostaVuodenTaseet(benchmark::State& state)
{
    bench::Sisalto sisalto;
    sisalto.taseet = true;
    const QString& polku = bench::suunnitelma(int(state.range(0)), sisalto);
    TaseTulostaMalli malli;
    malli.Tulosta(polku, QString());
    for (auto _ : state) {
        if (!malli.MuodostaVuodenTaseet(Vuosi)) {
            state.SkipWithError("taseita ei muodostettu");
            return;
        }
    }
}
BENCHMARK(BM_MuodostaVuodenTaseet)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

// The rows alone, from the entries read once.
void BM_VuodenTaserivit(benchmark::State& state)
{
    bench::Sisalto sisalto;
    sisalto.taseet = true;
    const QString& polku = bench::suunnitelma(int(state.range(0)), sisalto);
    QList<clsTaseTulosalkio> tapahtumat;
    if (!basTaselaskenta::LueTasetiedot(polku, Vuosi, tapahtumat)) {
        state.SkipWithError("vuotta ei luettu");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(records::MuodostaVuodenTaserivit(tapahtumat));
    state.counters["taseita"] = double(tapahtumat.size());
}
BENCHMARK(BM_VuodenTaserivit)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

// One year's entries read.
void BM_LueVuodenTasetiedot(benchmark::State& state)
{
    bench::Sisalto sisalto;
    sisalto.taseet = true;
    const QString& polku = bench::suunnitelma(int(state.range(0)), sisalto);
    QList<clsTaseTulosalkio> tapahtumat;
    for (auto _ : state)
        benchmark::DoNotOptimize(basTaselaskenta::LueTasetiedot(polku, Vuosi, tapahtumat));
}
BENCHMARK(BM_LueVuodenTasetiedot)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
