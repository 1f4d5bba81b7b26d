// Opening a map through its probe, and the finding queries of the map tools.
#include "Karttageneraattori.h"
#include "Suunnitelmageneraattori.h"

#include "platform/mapcad/MapDatabase.h"
#include "platform/mapcad/MapFormat.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <utime.h>

namespace {

using platform::mapcad::MapDatabase;

const QString& generoituKartta()
{
    return bench::kartta(bench::suunnitelma(bench::KartanLohkoja, bench::Sisalto::kaikki()));
}

qint64 avaaJaLue(const QString& polku)
{
    MapDatabase kartta = MapDatabase::open(polku);
    qint64 tietueita = 0;
    for (bool lisaa = kartta.moveFirst(); lisaa; lisaa = kartta.skip()) {
        for (const QString& kentta : platform::mapcad::fieldNames())
            benchmark::DoNotOptimize(kartta.getField(kentta));
        ++tietueita;
    }
    return tietueita;
}

// The probe, then every field of every record from the first: the same map
// opened again, as the map window and the pane reopen it.
void AvaaJaLueKartta(benchmark::State& state)
{
    const QString& polku = generoituKartta();
    qint64 tietueita = 0;
    for (auto _ : state)
        tietueita = avaaJaLue(polku);
    state.counters["tietueita"] = double(tietueita);
}
BENCHMARK(AvaaJaLueKartta)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same when the file has changed since it was last opened (here only its
// time stamps), so that the probe checks all of its content.
void AvaaJaLueMuuttunutKartta(benchmark::State& state)
{
    const QString tiedosto = platform::mapcad::dataFile(generoituKartta());
    qint64 tietueita = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ::utime(QFile::encodeName(tiedosto).constData(), nullptr);
        state.ResumeTiming();
        tietueita = avaaJaLue(tiedosto);
    }
    state.counters["tietueita"] = double(tietueita);
}
BENCHMARK(AvaaJaLueMuuttunutKartta)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every entity under a point inside a parcel next to its text, walked as the
// tools walk it: from the start, then on from each hit.
void OsumatPisteessa(benchmark::State& state)
{
    MapDatabase kartta = MapDatabase::open(generoituKartta());
    kartta.hitTest(0, 0, 1, 0);
    int avain = 0;
    for (auto _ : state) {
        avain = avain % bench::KartanLohkoja + 1;
        const double x = bench::lohkonKeskiX(avain) - 8;
        const double y = bench::lohkonKeskiY(avain);
        int osumia = 0;
        for (qint64 alku = 0; kartta.hitTest(x, y, 0.5, alku); alku = kartta.currentHandle())
            ++osumia;
        benchmark::DoNotOptimize(osumia);
    }
}
BENCHMARK(OsumatPisteessa)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Everything inside one parcel (its obstacle, its text and itself).
void LohkonSisalto(benchmark::State& state)
{
    MapDatabase kartta = MapDatabase::open(generoituKartta());
    kartta.hitTest(0, 0, 1, 0);
    int avain = 0;
    for (auto _ : state) {
        avain = avain % bench::KartanLohkoja + 1;
        kartta.selectQueryPolygon(bench::polygoninTunnus(avain));
        int loydetty = 0;
        for (qint64 alku = 0; kartta.queryPolygon(1, alku); alku = kartta.currentHandle())
            ++loydetty;
        kartta.endQuery();
        benchmark::DoNotOptimize(loydetty);
    }
}
BENCHMARK(LohkonSisalto)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
