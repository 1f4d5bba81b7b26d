// The balance window's reading on a plan with 20 years of field balances: one
// year's entries and the list of years, each beside a plain SELECT of the same
// rows; the source plan's parcels beside a plain read of LOHKOT and KIRJANPITO;
// and the balance list of one year.
#include "Suunnitelmageneraattori.h"
#include "plandb/Lahdelohkot.h"
#include "plandb/Tasetiedot.h"
#include "platform/db/Database.h"
#include "records/Taselistat.h"

#include <benchmark/benchmark.h>

namespace {

using platform::db::Database;

// Every benchmark here asks for this same content, so those of one size share a single generated
// plan, made before their timed loops start.
bench::Sisalto taseilla()
{
    bench::Sisalto sisalto;
    sisalto.taseet = true;
    return sisalto;
}

// Runs the query to its end and counts the rows whose first column is not null. The plan is opened
// inside the call, so each timed round carries the opening and the preparing as well as the
// stepping.
qint64 askella(const QString& polku, const QString& sql, const QVariant& arvo = {})
{
    auto rivit = Database::open(polku).prepare(sql);
    // A default QVariant is invalid, which marks a query without a parameter; a valid value goes
    // to ?1.
    if (arvo.isValid())
        rivit.bind(1, arvo);
    qint64 lkm = 0;
    while (rivit.next())
        lkm += rivit.isNull(rivit.columnName(0)) ? 0 : 1;
    return lkm;
}

void BM_TasevuodenLuku(benchmark::State& state)
{
    const QString& polku = bench::suunnitelma(int(state.range(0)), taseilla());
    QList<clsTaseTulosalkio> tapahtumat;
    for (auto _ : state) {
        // The year is 2020, in the middle of 2006 to 2025. With 2,500 parcels it has about 3,333
        // entries: one a parcel and a second on every third.
        if (!basTaselaskenta::LueTasetiedot(polku, bench::KeskimmainenTasevuosi, tapahtumat))
            state.SkipWithError("vuotta ei luettu");
    }
    state.counters["taseita"] = double(tapahtumat.size());
}
BENCHMARK(BM_TasevuodenLuku)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_TasevuodenSelect(benchmark::State& state)
{
    const QString& polku = bench::suunnitelma(int(state.range(0)), taseilla());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            askella(polku, "SELECT * FROM tbTaseet WHERE fd_iVuosi = ?1", bench::KeskimmainenTasevuosi));
}
BENCHMARK(BM_TasevuodenSelect)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_Tasevuodet(benchmark::State& state)
{
    const QString& polku = bench::suunnitelma(int(state.range(0)), taseilla());
    QList<qint16> vuodet;
    for (auto _ : state)
        basTaselaskenta::LueTasetaulunVuodet(polku, vuodet);
    // Checked once after the loop, on the last round's list, so that the check adds nothing to the
    // measured time.
    if (vuodet.size() != bench::Tasevuosia)
        state.SkipWithError("vuosia ei luettu");
}
BENCHMARK(BM_Tasevuodet)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_TasevuodetDistinct(benchmark::State& state)
{
    const QString& polku = bench::suunnitelma(int(state.range(0)), taseilla());
    for (auto _ : state)
        benchmark::DoNotOptimize(askella(polku, "SELECT DISTINCT fd_iVuosi FROM tbTaseet"));
}
BENCHMARK(BM_TasevuodetDistinct)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_Lahdelohkot(benchmark::State& state)
{
    const QString& polku = bench::suunnitelma(int(state.range(0)), taseilla());
    for (auto _ : state) {
        QList<clsTaseSuunnitelmanLohko> lohkot;
        // A fresh list each round, which must hold exactly one entry a parcel: 2,500 for the
        // argument 2500.
        if (!basTaselaskenta::LueSuunnitelmanLohkot(polku, lohkot) || lohkot.size() != state.range(0))
            state.SkipWithError("lohkoja ei luettu");
    }
}
BENCHMARK(BM_Lahdelohkot)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_LohkotJaKirjanpitoSelect(benchmark::State& state)
{
    const QString& polku = bench::suunnitelma(int(state.range(0)), taseilla());
    for (auto _ : state) {
        benchmark::DoNotOptimize(askella(polku, "SELECT * FROM LOHKOT"));
        benchmark::DoNotOptimize(askella(polku, "SELECT * FROM KIRJANPITO"));
    }
}
BENCHMARK(BM_LohkotJaKirjanpitoSelect)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_Taselista(benchmark::State& state)
{
    const QString& polku = bench::suunnitelma(int(state.range(0)), taseilla());
    QList<clsTaseTulosalkio> tapahtumat;
    // Read once outside the loop, so that only the forming of the list from entries already in
    // memory is timed.
    basTaselaskenta::LueTasetiedot(polku, bench::KeskimmainenTasevuosi, tapahtumat);
    qsizetype riveja = 0;
    for (auto _ : state)
        riveja = records::MuodostaTaselista(tapahtumat, records::Tasejarjestys::Peruslohko).size();
    // Entries in and list rows out, to relate the time to both sizes.
    state.counters["taseita"] = double(tapahtumat.size());
    state.counters["riveja"] = double(riveja);
}
BENCHMARK(BM_Taselista)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
