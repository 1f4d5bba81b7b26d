// Splitting one unplanned parcel of an open plan in two, each parcel linked to a
// map: the core operation without its dialog, in one commit with the rewrite of
// the link table.
#include "Suunnitelmageneraattori.h"

#include "Viestit.h"
#include "plans/LannoitusMalli.h"
#include "platform/db/Database.h"
#include "state/GLOBAL.h"

#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

// The current parcel's first two samples to part 1, the third to part 2.
plans::Lohkonjako jako(const clsColLohkonNaytteet& naytteet)
{
    plans::Lohkonjako j{{1.0f, "Osa 1", "", "A", {}}, {0.5f, "Osa 2", "", "B", {}}};
    for (int i = 1; i <= naytteet.naytteidenLkm(); ++i) {
        clsColLohkonNaytteet& osa = i < 3 ? j.osa1.naytteet : j.osa2.naytteet;
        osa.LisaaNayte(std::make_shared<clsViljavuusnayte>(*naytteet.LueNayteIndeksilla(i)));
    }
    j.osa1.naytteet.NumeroiNaytteet();
    j.osa2.naytteet.NumeroiNaytteet();
    j.osa2.naytteet.TeePaanayteNayteestaNroX(1);
    return j;
}

// Every round splits the next unplanned parcel (every fifth) of one open copy of the plan.
void JaaLohko(benchmark::State& state)
{
    const int lohkoja = int(state.range(0));
    const QString& malli = bench::suunnitelma(lohkoja, bench::Sisalto::kaikki());
    const QString polku = QFileInfo(malli).absolutePath() + "/jako.s10";
    QFile::remove(polku);
    QFile::copy(malli, polku);
    QFile::setPermissions(polku, QFile::ReadOwner | QFile::WriteOwner);
    bench::Viestit hiljainen;
    GLOBAL::reset();
    plans::LannoitusMalli suunnitelma;
    if (!suunnitelma.avaa(polku)) {
        state.SkipWithError("suunnitelmaa ei avattu");
        return;
    }
    qint32 avain = 5;
    for (auto _ : state) {
        state.PauseTiming();
        if (avain > lohkoja || !suunnitelma.valitseLohko(avain)) {
            state.SkipWithError("jaettavaa lohkoa ei ole");
            break;
        }
        const plans::Lohkonjako osat = jako(GLOBAL::state().colLohkonNaytteet);
        state.ResumeTiming();

        const bool jaettu = suunnitelma.jaaLohko(osat).has_value();

        state.PauseTiming();
        if (!jaettu) {
            state.SkipWithError("lohkoa ei jaettu");
            break;
        }
        avain += 5;
        state.ResumeTiming();
    }
    state.counters["lohkoja"] = lohkoja;
    state.counters["viesteja"] = hiljainen.viesteja;
    suunnitelma.sulje(QString(), QString());
    platform::db::Database::closeIdle();
    QFile::remove(polku);
}
BENCHMARK(JaaLohko)->Arg(2000)->Arg(8000)->Iterations(40)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
