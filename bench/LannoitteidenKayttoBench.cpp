// The fertiliser-use window's lines from a planned plan: the plan's use read
// per parcel and fertiliser, grouped by fertiliser and written as lines.
#include "Suunnitelmageneraattori.h"

#include "plandb/Lannoitteet.h"
#include "printing/LannoitteenKayttoMalli.h"

#include <benchmark/benchmark.h>

namespace {

void LannoitteidenKayttolista(benchmark::State& state)
{
    const QString& polku = bench::suunniteltuSuunnitelma(int(state.range(0)));
    LannoiteTaulukkoTyyppi luettelo;
    if (!basTIEDOSTOT::LueLannoitteet(polku, luettelo))
        state.SkipWithError("luettelo puuttuu");
    for (auto _ : state) {
        printing::LannoitteenKayttoMalli malli;
        if (!malli.MuodostaLista(polku, luettelo))
            state.SkipWithError("lista epäonnistui");
        benchmark::DoNotOptimize(malli.rivit().size());
    }
    state.SetComplexityN(state.range(0));
    state.counters["lohkoja"] = double(state.range(0));
}
BENCHMARK(LannoitteidenKayttolista)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
