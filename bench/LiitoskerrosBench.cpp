// Marking every linked polygon of the generated 1,000-parcel map on the
// linking overlay, as the linking dialog does when a run starts: the copies
// are pasted onto a new overlay shown over the map on the canvas, and painted.
#include "Karttageneraattori.h"
#include "Suunnitelmageneraattori.h"

#include "maps/Liitoskuviot.h"
#include "platform/mapcad/ui/MapCanvas.h"

#include <benchmark/benchmark.h>

namespace {

using platform::mapcad::ui::MapCanvas;

void LiitettyjenMerkinta(benchmark::State& state)
{
    const QString& suunnitelma = bench::suunnitelma(bench::KartanLohkoja, bench::Sisalto::kaikki());
    const QString& kartta = bench::kartta(suunnitelma);
    QStringList idt;
    for (qint32 avain = 1; avain <= bench::KartanLohkoja; ++avain)
        idt << bench::polygoninTunnus(avain);
    MapCanvas kangas;
    kangas.setAttribute(Qt::WA_DontShowOnScreen);
    kangas.resize(1920, 1080);
    kangas.show();
    int merkitty = 0;
    for (auto _ : state) {
        std::unique_ptr<basKartta::Liitoskerros> kerros = basKartta::Liitoskerros::luo(kangas);
        merkitty = kerros ? kerros->MerkitseLiitetyt(kartta, idt) : 0;
        kangas.repaint();
        state.PauseTiming();
        kerros.reset();
        state.ResumeTiming();
    }
    state.counters["merkitty"] = merkitty;
}
BENCHMARK(LiitettyjenMerkinta)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
