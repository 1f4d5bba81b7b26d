// The P balance over the history of one base parcel on a plan whose rotation
// history spans many years: the history view's lines, and the search for the
// year the running P-equalisation period began (every year of the generated
// history is "Kesken", so the search walks all four years back).
#include "Suunnitelmageneraattori.h"
#include "Viestit.h"
#include "records/PTasehistoria.h"

#include <benchmark/benchmark.h>

namespace {

void BM_PTasehistorianRivit(benchmark::State& state)
{
    const int lohkoja = int(state.range(0));
    const QString& polku = bench::suunnitelma(lohkoja, bench::Sisalto::kiertohistorialla());
    const QString tunnus = bench::peruslohkonTunnus(lohkoja / 2);
    bench::Viestit viestit;
    qsizetype riveja = 0;
    for (auto _ : state) {
        PTasehistoria::Ylapalkki palkki;
        QStringList rivit;
        if (!PTasehistoria::LueTasetiedot(polku, tunnus, palkki, rivit))
            state.SkipWithError("historiaa ei luettu");
        riveja = rivit.size();
    }
    state.counters["riveja"] = double(riveja);
}
BENCHMARK(BM_PTasehistorianRivit)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_TasausjaksonAloitusvuosi(benchmark::State& state)
{
    const int lohkoja = int(state.range(0));
    const QString& polku = bench::suunnitelma(lohkoja, bench::Sisalto::kiertohistorialla());
    const QString tunnus = bench::peruslohkonTunnus(lohkoja / 2);
    bench::Viestit viestit;
    for (auto _ : state) {
        viestit.viesteja = 0;
        benchmark::DoNotOptimize(PTasehistoria::EtsiAloitusmerkinta(polku, tunnus, "A", 1.5, 2026, true, {}));
        // Four years in progress: the found marks and the offer of the history.
        if (viestit.viesteja != 2)
            state.SkipWithError("haku ei kulkenut neljää vuotta");
    }
}
BENCHMARK(BM_TasausjaksonAloitusvuosi)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
