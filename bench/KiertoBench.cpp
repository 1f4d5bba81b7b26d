// The rotation window's model on a plan whose history spans many years: opening
// it with the current parcel's base parcel chosen, and choosing another base
// parcel, which reads that one's entries and lists them.
#include "Suunnitelmageneraattori.h"
#include "platform/db/Database.h"
#include "records/KiertoMalli.h"

#include <benchmark/benchmark.h>

namespace {

bench::Sisalto historialla()
{
    bench::Sisalto sisalto;
    sisalto.kiertohistoria = true;
    return sisalto;
}

void BM_KiertoikkunanAvaus(benchmark::State& state)
{
    const int lohkoja = int(state.range(0));
    const QString& polku = bench::suunnitelma(lohkoja, historialla());
    const QString tunnus = bench::peruslohkonTunnus(lohkoja / 2);
    qsizetype rivejaListoissa = 0;
    for (auto _ : state) {
        KiertoMalli malli;
        malli.AvaaKiertoikkuna(polku, tunnus);
        rivejaListoissa = malli.rivit(KiertoMalli::Toteutunut).size() + malli.rivit(KiertoMalli::Suunniteltu).size();
        if (malli.valittuPeruslohko() < 0)
            state.SkipWithError("peruslohkoa ei valittu");
    }
    state.counters["peruslohkoja"] = lohkoja / 2;
    state.counters["riveja"] = double(rivejaListoissa);
}
BENCHMARK(BM_KiertoikkunanAvaus)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_PeruslohkonValinta(benchmark::State& state)
{
    const int lohkoja = int(state.range(0));
    const QString& polku = bench::suunnitelma(lohkoja, historialla());
    KiertoMalli malli;
    malli.AvaaKiertoikkuna(polku, bench::peruslohkonTunnus(0));
    malli.naytetty();
    const int peruslohkoja = int(malli.peruslohkot().size());
    int rivi = 0;
    for (auto _ : state) {
        rivi = (rivi + 997) % peruslohkoja;
        malli.valitsePeruslohko(rivi);
        if (malli.rivit(KiertoMalli::Toteutunut).size() != 2 * bench::Kiertovuosia)
            state.SkipWithError("peruslohkon tapahtumia ei luettu");
    }
    state.counters["peruslohkoja"] = peruslohkoja;
}
BENCHMARK(BM_PeruslohkonValinta)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
