// The yield tools of the harvest page over generated plans, through the core
// without a window: the summary of every parcel (the ledger read, the sums and
// the four rankings) and the farm average written on the parcels of the crop
// the plan has most. Each plan is a copy with harvests typed on every parcel.
#include "Suunnitelmageneraattori.h"

#include "common/NumberRules.h"
#include "plans/LannoitusMalli.h"
#include "plans/ValitseLohkot.h"
#include "platform/db/Database.h"
#include "records/Keskisadot.h"
#include "records/TilanKeskisato.h"
#include "state/GLOBAL.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

namespace {

struct Satosuunnitelma {
    QString polku;
    QList<LohkolistanRivi> rivit; // the parcel list's lines as the plan window makes them
};

const Satosuunnitelma& satosuunnitelma(int lohkoja)
{
    static QTemporaryDir kansio;
    static std::map<int, Satosuunnitelma> tehdyt;
    const auto loytyi = tehdyt.find(lohkoja);
    if (loytyi != tehdyt.end())
        return loytyi->second;
    Satosuunnitelma s;
    s.polku = kansio.filePath(QString("sadot%1.s10").arg(lohkoja));
    QFile::copy(bench::suunniteltuSuunnitelma(lohkoja), s.polku);
    QFile(s.polku).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // Harvests 1 and 2 as kg/ha with many equal yields, 3 as the parcel's figure on every other parcel.
    platform::db::Database::open(s.polku).execute(
        "UPDATE KIRJANPITO SET sato1KgHa = CAST(3000 + (rowid % 40) * 50 AS TEXT), "
        "sato2KgHa = CAST(1000 + (rowid % 7) * 100 AS TEXT), "
        "sato3KgYht = CASE WHEN rowid % 2 = 0 THEN CAST(rowid * 10 AS TEXT) ELSE '' END");
    GLOBAL::reset();
    plans::LannoitusMalli malli;
    if (malli.avaa(s.polku))
        s.rivit = malli.lohkorivit();
    malli.sulje(malli.tamanVuodenMemo, malli.edVuodenMemo);
    return tehdyt.emplace(lohkoja, s).first->second;
}

void KeskisatoKaikistaLohkoista(benchmark::State& state)
{
    const Satosuunnitelma& s = satosuunnitelma(int(state.range(0)));
    if (s.rivit.size() != state.range(0))
        state.SkipWithError("suunnitelman avaus epäonnistui");
    for (auto _ : state) {
        QList<SatotietoRivi> rivit;
        rivit.reserve(s.rivit.size());
        for (const LohkolistanRivi& r : s.rivit)
            rivit << records::Keskisadot::Alkurivi(r.keyLohko, r.nimi, common::SingleAsShown(r.ala));
        records::Keskisadot::Yhteenveto y;
        if (!records::Keskisadot::Lue(s.polku, rivit, int(rivit.size()), y))
            state.SkipWithError("luku epäonnistui");
        benchmark::DoNotOptimize(y.korjuut[0].jarjestys.size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(KeskisatoKaikistaLohkoista)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity();

void TaytaYleisimmanKasvinKeskisato(benchmark::State& state)
{
    const Satosuunnitelma& s = satosuunnitelma(int(state.range(0)));
    QHash<QString, int> kasvienLohkot;
    for (const LohkolistanRivi& r : s.rivit) {
        const plans::ValitseLohkot::Kasvi kasvi = r.kasvi();
        if (kasvi.laji == plans::ValitseLohkot::Kasvi::On)
            ++kasvienLohkot[kasvi.nimi.trimmed()];
    }
    QString yleisin;
    for (auto k = kasvienLohkot.cbegin(); k != kasvienLohkot.cend(); ++k) {
        if (yleisin.isEmpty() || k.value() > kasvienLohkot.value(yleisin))
            yleisin = k.key();
    }
    if (yleisin.isEmpty())
        state.SkipWithError("suunnitelmassa ei ole kasveja");
    int taytetty = 0;
    for (auto _ : state) {
        const auto lkm = records::TilanKeskisato::Tayta(s.polku, s.rivit, yleisin, 1, "4500", "Tilan keskisato", false);
        taytetty = lkm.value_or(-1);
    }
    state.counters["taytetty"] = taytetty;
}
BENCHMARK(TaytaYleisimmanKasvinKeskisato)->Arg(8000)->Unit(benchmark::kMillisecond);

} // namespace
