// Merging two unplanned parcels of a large plan linked to a map, as the plan
// window does once its dialog is accepted: both parcels and their samples read,
// the merged parcel built, both links removed and the links stored, the other
// parcel deleted with its rows and the kept one rewritten, in one commit.
#include "Suunnitelmageneraattori.h"

#include "Viestit.h"
#include "plans/LannoitusMalli.h"
#include "plans/YhdistaLohkotMalli.h"
#include "state/GLOBAL.h"

#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

// Each round merges the next pair of unplanned parcels (every fifth is one), so
// a plan of n parcels has room for n / 10 rounds; the plan is opened once, on a
// copy, outside the timing.
void YhdistaKaksiLohkoa(benchmark::State& state)
{
    const int lohkoja = int(state.range(0));
    bench::Sisalto sisalto;
    sisalto.suunnittelemattomia = true;
    sisalto.kartanLiitokset = true;
    const QString& malli = bench::suunnitelma(lohkoja, sisalto);
    const QString kopio = QFileInfo(malli).absolutePath() + "/yhdistettava.s10";
    QFile::remove(kopio);
    QFile::copy(malli, kopio);
    bench::Viestit hiljainen;
    GLOBAL::reset();
    plans::LannoitusMalli lannoitus;
    if (!lannoitus.avaa(kopio)) {
        state.SkipWithError("avaus epäonnistui");
        return;
    }
    qint32 avain = 5;
    for (auto _ : state) {
        if (avain + 5 > lohkoja) {
            state.SkipWithError("suunnittelemattomat lohkot loppuivat");
            break;
        }
        plans::YhdistaLohkotMalli yhdistaminen;
        QList<int> kaikki;
        const bool onnistui = yhdistaminen.avaa(kopio, avain, avain + 5) && yhdistaminen.teePaanayte(0) && [&] {
            for (int i = 0; i < yhdistaminen.yhdistetyt().naytteidenLkm(); ++i)
                kaikki << i;
            return yhdistaminen.MuodostaYhdistettyLohko(kaikki);
        }() && lannoitus.yhdistaLohkot(yhdistaminen.pubJaava, yhdistaminen.pubPoistettava);
        if (!onnistui) {
            state.SkipWithError("yhdistäminen epäonnistui");
            break;
        }
        avain += 10;
    }
    lannoitus.sulje(lannoitus.tamanVuodenMemo, lannoitus.edVuodenMemo);
    QFile::remove(kopio);
    state.counters["lohkoja"] = double(lohkoja);
}
BENCHMARK(YhdistaKaksiLohkoa)->Arg(2000)->Arg(8000)->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace
