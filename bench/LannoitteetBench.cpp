// Reading the master fertiliser list, which every start and every plan opening does.
#include "common/Presenter.h"
#include "plandb/Lannoitteet.h"

#include <benchmark/benchmark.h>

static void LueLannoitteet(benchmark::State& state)
{
    const QString template_ = QStringLiteral(ARAVO_BENCH_PROGRAM_DIR) + "/suunA100.mdb";
    LannoiteTaulukkoTyyppi taulukko;
    for (auto _ : state) {
        if (!basTIEDOSTOT::LueLannoitteet(template_, taulukko))
            state.SkipWithError("the template database cannot be read");
        benchmark::DoNotOptimize(taulukko.data());
    }
}
BENCHMARK(LueLannoitteet);
