// "Tyhjennä" of the parcels, their names and the obstacles of the generated map,
// with the plan's links to it: one change of the map, one pack and the links stored.
#include "Karttageneraattori.h"
#include "Suunnitelmageneraattori.h"
#include "Viestit.h"

#include "maps/KartanSuunnitelma.h"
#include "maps/Kartantyhjennys.h"
#include "platform/mapcad/MapFormat.h"
#include "support/RecordingMapControl.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

class Suunnitelma : public KartanSuunnitelma {
public:
    explicit Suunnitelma(QString polku) : polku_(std::move(polku)) {}
    QString pubDBPolku() const override { return polku_; }
    Karttaliitokset& mcolKarttojenLiitokset() override { return liitokset_; }
    QList<LohkolistanRivi> lohkolistanRivit() const override { return {}; }

private:
    QString polku_;
    Karttaliitokset liitokset_;
};

void kopioi(const QString& mista, const QString& mihin)
{
    // QFile::copy refuses to overwrite, so each target is removed first. Both files must be
    // replaced together, because the companion belongs to its data file.
    for (const auto& tiedosto : {&platform::mapcad::dataFile, &platform::mapcad::companionFile}) {
        QFile::remove(tiedosto(mihin));
        QFile::copy(tiedosto(mista), tiedosto(mihin));
    }
}

void TyhjennaKartanLohkot(benchmark::State& state)
{
    const QString& suunnitelma = bench::suunnitelma(bench::KartanLohkoja, bench::Sisalto::kaikki());
    const QString& kartta = bench::kartta(suunnitelma);
    const QString kopio = kartta + "_tyhjennys";
    const QString suunnitelmanKopio = suunnitelma + ".tyhjennys";
    // A copy left by an earlier run would make the next copy fail, since QFile::copy does not
    // overwrite.
    QFile::remove(suunnitelmanKopio);
    QFile::copy(suunnitelma, suunnitelmanKopio);
    bench::Viestit viestit(bench::Viestit::Vastaus::AinaKylla);
    testing_support::RecordingMapControl ohjain;
    std::array<bool, 7> valitut{};
    // Only the first of the seven choices is set; the others stay false from the value
    // initialisation.
    valitut[0] = true;
    bool tyhjennetty = false;
    for (auto _ : state) {
        // Clearing uses up the map and the links, so each pass restores both with the clock
        // stopped.
        state.PauseTiming();
        kopioi(kartta, kopio);
        Suunnitelma liitetty(suunnitelmanKopio);
        // Links keys 1 to 1000 to the polygons the generator drew under the same polygoninTunnus
        // IDs.
        for (qint32 avain = 1; avain <= bench::KartanLohkoja; ++avain)
            liitetty.mcolKarttojenLiitokset().LisaaLiitos(avain, kopio + ".dbf", bench::polygoninTunnus(avain));
        state.ResumeTiming();
        tyhjennetty = maps::TyhjennaKartta(ohjain, kopio, valitut, &liitetty);
        state.PauseTiming();
        // A true return alone is not enough: a link still in the collection also counts as
        // failure.
        if (!liitetty.mcolKarttojenLiitokset().mcolKarttojenLiitokset().isEmpty())
            tyhjennetty = false;
        state.ResumeTiming();
    }
    if (!tyhjennetty)
        state.SkipWithError(viestit.viimeinen.toStdString().c_str());
    state.counters["viesteja"] = double(viestit.viesteja);
}
BENCHMARK(TyhjennaKartanLohkot)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
