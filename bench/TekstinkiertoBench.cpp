// Turning a map text with the scroll bar: every change of the bar opens the
// generated 1,000-parcel map, writes the text's angle, regenerates the map's
// picture and closes it, so the text turns as the bar moves. Range 0 times the
// change itself, on a canvas not shown; range 1 adds the repaint of the whole
// map in a 1920 x 1080 view.
#include "Karttageneraattori.h"
#include "Suunnitelmageneraattori.h"

#include "maps/Tekstikierto.h"
#include "platform/mapcad/MapDatabase.h"
#include "platform/mapcad/ui/MapCanvas.h"

#include <benchmark/benchmark.h>

namespace {

using platform::mapcad::MapDatabase;
using platform::mapcad::ui::MapCanvas;

// The ID of the generated map's first text.
QString ensimmainenTeksti(MapDatabase& kartta)
{
    for (bool lisaa = kartta.moveFirst(); lisaa; lisaa = kartta.skip()) {
        if (kartta.getField("SECTION").trimmed() == "E" && kartta.getField("DESCR").trimmed() == "TEXT")
            return kartta.getField("ID").trimmed();
    }
    return {};
}

void TekstinKiertoPalkilla(benchmark::State& state)
{
    const QString polku = bench::kartta(bench::suunnitelma(bench::KartanLohkoja, bench::Sisalto::kaikki()));
    MapCanvas kangas;
    kangas.setAttribute(Qt::WA_DontShowOnScreen);
    kangas.resize(1920, 1080);
    if (state.range(0) == 1)
        kangas.show();
    QString tunnus;
    {
        MapDatabase kartta = MapDatabase::open(polku);
        kangas.openSlot(1, kartta);
        kangas.regenerate(1);
        kangas.closeSlot(1);
        tunnus = ensimmainenTeksti(kartta);
    }
    kangas.showWholeMap();
    maps::Tekstikierto kierto(
        kangas, [&] { return polku; }, [] { return true; });
    kierto.Tag = tunnus;
    int kulma = 0;
    for (auto _ : state) {
        kulma = (kulma + 1) % 360;
        kierto.hsbKierra_Change(kulma);
    }
    // The text lies as it was made, for the next runs.
    kierto.hsbKierra_Change(0);
    state.counters["kirjoitettu"] = tunnus.isEmpty() ? 0 : 1;
}
BENCHMARK(TekstinKiertoPalkilla)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
