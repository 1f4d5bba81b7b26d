// Opening the listing-order dialog on a large plan: the parcels read from LOHKOT
// and both lists filled in the parcel list's text order. Every third parcel of
// the generated plans has a listing number.
#include "Suunnitelmageneraattori.h"

#include "plandb/Listausnumerot.h"
#include "plans/ListanJarjestys.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ListanJarjestyksenTaytto(benchmark::State& state)
{
    const QString& polku = bench::suunniteltuSuunnitelma(int(state.range(0)));
    for (auto _ : state) {
        QList<plandb::LohkonListausnumero> lohkot;
        plandb::LueListausnumerot(polku, lohkot);
        plans::ListanJarjestysMalli malli;
        malli.tayta(lohkot);
        benchmark::DoNotOptimize(malli.lstValmiit().size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ListanJarjestyksenTaytto)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
