// The net area of a parcel holding many figures, and the storing of a drawn
// polygon, on the generated map.
#include "Karttageneraattori.h"
#include "Suunnitelmageneraattori.h"

#include "maps/Karttakohteet.h"
#include "maps/Kuvioavain.h"
#include "maps/Kuviomitat.h"
#include "maps/Kuvionpiirto.h"
#include "platform/db/Transaction.h"
#include "platform/mapcad/MapDatabase.h"
#include "platform/mapcad/MapFormat.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using platform::mapcad::MapDatabase;

constexpr double X0 = 3'300'000;
constexpr double Y0 = 6'800'000;

void nelio(MapDatabase& kartta, const QString& id, double x, double y, double sivu)
{
    kartta.beginPolygon(id, 7, {});
    for (auto [dx, dy] : {std::pair{0.0, 0.0}, {sivu, 0.0}, {sivu, sivu}, {0.0, sivu}})
        kartta.addVertex(x + dx, y + dy);
    kartta.closePolygon(id);
}

// A copy of the generated map with a parcel of 2 km by 2 km beside its parcels
// holding 20 parcels and 200 obstacles, half of them inside those parcels.
const QString& isoLohkoKartta()
{
    static QTemporaryDir kansio;
    static const QString polku = [] {
        const QString lahde = bench::kartta(bench::suunnitelma(bench::KartanLohkoja, bench::Sisalto::kaikki()));
        const QString kopio = kansio.filePath("iso");
        QFile::copy(platform::mapcad::dataFile(lahde), platform::mapcad::dataFile(kopio));
        QFile::copy(platform::mapcad::companionFile(lahde), platform::mapcad::companionFile(kopio));
        MapDatabase kartta = MapDatabase::open(kopio);
        platform::db::Transaction muutos(kartta.database());
        kartta.setCurrentLayer("LOHKOT");
        nelio(kartta, "ISO", X0, Y0, 2000);
        for (int i = 0; i < 20; ++i)
            nelio(kartta, QString("SISA%1").arg(i), X0 + 50 + 150 * (i % 10), Y0 + 50 + 300 * (i / 10), 100);
        kartta.setCurrentLayer("ESTEET");
        for (int i = 0; i < 100; ++i) {
            const int lohko = i / 5;
            nelio(kartta, QString("ESTE%1").arg(i), X0 + 60 + 150 * (lohko % 10) + 15 * (i % 5),
                  Y0 + 60 + 300 * (lohko / 10), 10);
        }
        for (int i = 0; i < 100; ++i)
            nelio(kartta, QString("ESTEB%1").arg(i), X0 + 50 + 19 * (i % 100), Y0 + 1000, 10);
        muutos.commit();
        return kopio;
    }();
    return polku;
}

// The net area of the parcel on the open map whose queries are set up: the
// parcel's 220 figures and each contained parcel's own.
void LaskeLohkonAla(benchmark::State& state)
{
    MapDatabase kartta = MapDatabase::open(isoLohkoKartta());
    const QString lohkot = basKartta::HaeKerroksenAvain(kartta, "LOHKOT");
    const QString esteet = basKartta::HaeKerroksenAvain(kartta, "ESTEET");
    basKartta::Lohkonala ala;
    for (auto _ : state) {
        if (!basKartta::LaskeLohkonAla(kartta, lohkot, esteet, "ISO", ala))
            state.SkipWithError("ei laskettu");
    }
    state.counters["netto_m2"] = ala.netto;
}
BENCHMARK(LaskeLohkonAla)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same as "Tiedot" pays for it: the map opened and its queries set up first.
void LaskeLohkonAlaAvaten(benchmark::State& state)
{
    const QString& polku = isoLohkoKartta();
    const QString lohkot = basKartta::HaeKerroksenAvain(polku, "LOHKOT");
    const QString esteet = basKartta::HaeKerroksenAvain(polku, "ESTEET");
    basKartta::Lohkonala ala;
    for (auto _ : state) {
        if (!basKartta::LaskeLohkonAla(polku, lohkot, esteet, "ISO", ala))
            state.SkipWithError("ei laskettu");
    }
    state.counters["netto_m2"] = ala.netto;
}
BENCHMARK(LaskeLohkonAlaAvaten)->Unit(benchmark::kMillisecond)->UseRealTime();

// A drawn polygon of 20 corners stored in the open map: its key, one above the
// highest the map has given (read down the key index past the generated
// parcels' keys), marked as given, and the writes.
void TallennaPiirrettyKuvio(benchmark::State& state)
{
    MapDatabase kartta = MapDatabase::open(isoLohkoKartta());
    kartta.setCurrentLayer("LOHKOT");
    QString tunnus;
    for (auto _ : state) {
        platform::db::Transaction muutos(kartta.database());
        tunnus = basKartta::UusiKuvioavain(kartta).value_or(QString());
        kartta.beginPolygon(tunnus, 7, {});
        for (int k = 0; k < 20; ++k)
            kartta.addVertex(X0 - 1000 + 10 * (k % 10), Y0 + (k < 10 ? 0 : 50));
        kartta.closePolygon(tunnus);
        muutos.commit();
        state.PauseTiming();
        kartta.deleteEntity("E", tunnus);
        state.ResumeTiming();
    }
    state.SetLabel(tunnus.toStdString());
}
BENCHMARK(TallennaPiirrettyKuvio)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

namespace {

// The highest key the map has given alone.
void SuurinAnnettuTunnus(benchmark::State& state)
{
    MapDatabase kartta = MapDatabase::open(isoLohkoKartta());
    int numero = 0;
    for (auto _ : state)
        numero = basKartta::SuurinKuvionumero(kartta).value_or(-1);
    state.SetLabel(basKartta::KuvionTunnus(numero).toStdString());
}
BENCHMARK(SuurinAnnettuTunnus)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
