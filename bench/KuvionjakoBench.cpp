// Storing one split and one merge of polygons of the generated 1,000-polygon
// map: the new polygons under keys the map has not given before and the old
// ones deleted, as one change of the map.
#include "Karttageneraattori.h"
#include "Suunnitelmageneraattori.h"
#include "Viestit.h"

#include "maps/basJaaKuvio.h"
#include "platform/mapcad/MapFormat.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

using namespace basJaaKuvio;
using platform::mapcad::MapDatabase;

// A map is a data file and a companion file, and both are replaced together so that they stay a
// matching pair. The old ones are removed first because QFile::copy does not overwrite an existing
// file.
void kopioi(const QString& mista, const QString& mihin)
{
    for (const auto& tiedosto : {&platform::mapcad::dataFile, &platform::mapcad::companionFile}) {
        QFile::remove(tiedosto(mihin));
        QFile::copy(tiedosto(mista), tiedosto(mihin));
    }
}

// Parcel 1's polygon split through its centre from its first side to the side
// halfway round.
struct Jako {
    // The description and drawing attributes read from the original polygon, given to the polygons
    // that replace it.
    Kuvionmuoto muoto;
    Kulmat osa1, osa2;
};

// Runs once per benchmark, before the timed loop, and only reads the source map.
Jako jaa(const QString& kartta)
{
    MapDatabase avattu = MapDatabase::open(kartta);
    Sivut sivut;
    const QString id = bench::polygoninTunnus(1);
    const int n = MuunnaKuvioPisteiksi(avattu, id, sivut, false);
    const int p = 1;
    // Sides are counted from 1, as element 0 holds only the starting point. With n = 4 the cut
    // runs from the middle of side 1 to the middle of side 3.
    const int q = n / 2 + 1;
    const auto keski = [](const SivuTietue& s) { return PisteTietue{(s.x1 + s.x2) / 2, (s.y1 + s.y2) / 2}; };
    Jako jako;
    MuodostaOsalohkot(sivut, {keski(sivut[std::size_t(p)]), keski(sivut[std::size_t(q)])}, jako.osa1, jako.osa2, p, q);
    basKartta::Kohteentiedot tiedot;
    // The seek must come first, since getField reads from the record it has found.
    avattu.seek("E" + id);
    tiedot.DESCR = avattu.getField("DESCR");
    tiedot.ECOLOR = avattu.getField("ECOLOR");
    tiedot.ELINE = avattu.getField("ELINE");
    jako.muoto = KuvionMuoto(tiedot, "LOHKOT");
    return jako;
}

// Runs one kind of store, given as tallenna, on a fresh copy each round, because storing changes
// the map. The name keeps the copies of the two benchmarks apart. Success is judged from the last
// round, with the last message shown as the error.
template <typename Tallennus> void aja(benchmark::State& state, const char* nimi, Tallennus tallenna)
{
    const QString& kartta = bench::kartta(bench::suunnitelma(bench::KartanLohkoja, bench::Sisalto::kaikki()));
    const QString kopio = kartta + "_" + nimi;
    const Jako jako = jaa(kartta);
    bench::Viestit viestit(bench::Viestit::Vastaus::AinaKylla);
    bool tallennettu = false;
    for (auto _ : state) {
        state.PauseTiming();
        kopioi(kartta, kopio);
        std::optional<MapDatabase> avattu = MapDatabase::open(kopio);
        state.ResumeTiming();
        tallennettu = tallenna(*avattu, jako);
        state.PauseTiming();
        // The optional lets the map be closed here, while the timer is paused, and before the next
        // round replaces its files.
        avattu.reset();
        state.ResumeTiming();
    }
    if (!tallennettu)
        state.SkipWithError(viestit.viimeinen.toStdString().c_str());
}

void TallennaJako(benchmark::State& state)
{
    aja(state, "jako", [](MapDatabase& kartta, const Jako& jako) {
        return KorvaaKuviot(kartta, {jako.osa1, jako.osa2}, jako.muoto, {bench::polygoninTunnus(1)}).size() == 2;
    });
}
BENCHMARK(TallennaJako)->Unit(benchmark::kMillisecond)->UseRealTime();

void TallennaYhdistaminen(benchmark::State& state)
{
    aja(state, "yhdistaminen", [](MapDatabase& kartta, const Jako& jako) {
        // The split's two parts merged again: the polygon's outline with its two nodes.
        Kulmat yhdistetty;
        Sivut a, b;
        // Turns each part's corner list into the side list YhdistaKuviot takes. Corners A, B, C, D
        // give five elements: a start entry ending at A, then AB, BC, CD and DA, where the modulo
        // closes the ring.
        for (const auto& [osa, sivut] : {std::pair{&jako.osa1, &a}, std::pair{&jako.osa2, &b}}) {
            for (std::size_t i = 0; i < osa->size(); ++i) {
                const PisteTietue& alku = (*osa)[i];
                const PisteTietue& loppu = (*osa)[(i + 1) % osa->size()];
                if (i == 0)
                    sivut->push_back({0, 0, alku.x, alku.y});
                sivut->push_back({alku.x, alku.y, loppu.x, loppu.y});
            }
        }
        // The conversion above and this merging are inside the timing together with the store.
        if (!YhdistaKuviot(yhdistetty, a, b, false))
            return false;
        // Polygon 2 is deleted as well, although the outline comes from polygon 1 alone, so the
        // store does a merge's work of putting one polygon in place of two.
        return KorvaaKuviot(kartta, {yhdistetty}, jako.muoto, {bench::polygoninTunnus(1), bench::polygoninTunnus(2)})
                   .size() == 1;
    });
}
BENCHMARK(TallennaYhdistaminen)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
