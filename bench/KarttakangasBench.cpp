// The map canvas: painting, regenerating after a write, picking and opening, on
// the generated map over a 6000 x 4000 background, in a 1920 x 1080 view.
#include "Karttageneraattori.h"
#include "Suunnitelmageneraattori.h"

#include "platform/mapcad/MapDatabase.h"
#include "platform/mapcad/MapPicture.h"
#include "platform/mapcad/ui/MapCanvas.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using platform::mapcad::MapDatabase;
using platform::mapcad::ui::MapCanvas;

const QString& generoituKartta()
{
    return bench::kartta(bench::suunnitelma(bench::KartanLohkoja, bench::Sisalto::kaikki()));
}

// The background: a 6000 x 4000 picture with a grid, made once beside the map.
const QString& tausta()
{
    static const QString polku = [] {
        const QString tiedosto = QDir::tempPath() + "/aravo_bench_tausta_6000x4000.bmp";
        if (!QFile::exists(tiedosto)) {
            QImage kuva(6000, 4000, QImage::Format_RGB888);
            kuva.fill(QColor(240, 235, 220));
            QPainter piirtaja(&kuva);
            piirtaja.setPen(QColor(150, 150, 150));
            for (int x = 0; x < 6000; x += 50)
                piirtaja.drawLine(x, 0, x, 3999);
            for (int y = 0; y < 4000; y += 50)
                piirtaja.drawLine(0, y, 5999, y);
            piirtaja.end();
            kuva.save(tiedosto, "BMP");
        }
        return tiedosto;
    }();
    return polku;
}

// The background's extent: a bitmap is always calibrated from (0, 0), and the
// generated map lies in national grid coordinates far from it, so the map and
// the whole background are timed in views of their own; a frame costs at most
// the two together.
constexpr double KartanLeveys = 4200;
constexpr double KartanKorkeus = 2800;

void nayta(MapCanvas& kangas)
{
    kangas.setAttribute(Qt::WA_DontShowOnScreen);
    kangas.resize(1920, 1080);
    kangas.show();
}

std::unique_ptr<MapCanvas> avattuKangas()
{
    auto kangas = std::make_unique<MapCanvas>();
    nayta(*kangas);
    kangas->setBackground(tausta());
    kangas->calibrate(6000, 4000, KartanLeveys, KartanKorkeus);
    MapDatabase kartta = MapDatabase::open(generoituKartta());
    kangas->openSlot(1, kartta);
    kangas->regenerate(1);
    kangas->closeSlot(1);
    kangas->showWholeMap();
    // The painting benchmarks draw the background as it is once read.
    kangas->waitForBackground();
    return kangas;
}

// The view of the generated map: all of its parcels.
void naytaKartta(MapCanvas& kangas)
{
    kangas.setViewWindow(bench::lohkonKeskiX(1) - 50, bench::lohkonKeskiY(1) - 50,
                         bench::lohkonKeskiX(bench::KartanLohkoja) + 50,
                         bench::lohkonKeskiY(bench::KartanLohkoja) + 50);
}

void piirra(const MapCanvas& kangas, QImage& kuva)
{
    QPainter piirtaja(&kuva);
    kangas.paintMap(piirtaja, kuva.rect(), kangas.viewport());
}

// A full repaint of the map: range 0 the whole map, 1 zoomed in eight times
// about a parcel.
void KankaanPiirto(benchmark::State& state)
{
    auto kangas = avattuKangas();
    naytaKartta(*kangas);
    if (state.range(0) == 1) {
        kangas->centreOn(bench::lohkonKeskiX(500), bench::lohkonKeskiY(500));
        kangas->setZoom(800);
    }
    QImage kuva(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state)
        piirra(*kangas, kuva);
    const auto* kartta = kangas->mapSlots().picture(1);
    state.counters["kohteita"] = kartta ? double(kartta->items().size()) : 0;
    state.counters["tausta"] = kangas->background().isNull() ? 0 : 1;
}
BENCHMARK(KankaanPiirto)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A full repaint of the background: range 0 all of it, 1 zoomed in eight times,
// 2 zoomed in twice and moved a little before each frame, as while it is dragged
// (a view smaller than the background's copy is reduced anew for every new view).
void KankaanTaustanPiirto(benchmark::State& state)
{
    auto kangas = avattuKangas();
    if (state.range(0) == 1)
        kangas->setZoom(800);
    if (state.range(0) == 2)
        kangas->setZoom(200);
    const QRectF koko = kangas->viewExtents();
    QImage kuva(1920, 1080, QImage::Format_RGB32);
    int kuvia = 0;
    for (auto _ : state) {
        if (state.range(0) == 2)
            kangas->centreOn(koko.center().x() + (++kuvia % 20), koko.center().y());
        piirra(*kangas, kuva);
    }
}
BENCHMARK(KankaanTaustanPiirto)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// One entity written through the map open in slot 1, then the slot regenerated.
void KankaanPaivitysKirjoituksenJalkeen(benchmark::State& state)
{
    auto kangas = avattuKangas();
    MapDatabase kartta = MapDatabase::open(generoituKartta());
    kangas->openSlot(1, kartta);
    kangas->regenerate(1);
    kartta.setCurrentLayer("VIIVAT");
    double y = 0;
    QStringList kirjoitetut;
    for (auto _ : state) {
        state.PauseTiming();
        kartta.addLine({}, 0, y, 100, y);
        kirjoitetut << kartta.currentId();
        y += 1;
        state.ResumeTiming();
        kangas->regenerate(1);
    }
    kangas->closeSlot(1);
    // The lines written go again, for the next runs.
    for (const QString& tunnus : kirjoitetut)
        kartta.deleteEntity("E", tunnus);
}
BENCHMARK(KankaanPaivitysKirjoituksenJalkeen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

// A pick through the canvas, at a parcel's text.
void KankaanPoiminta(benchmark::State& state)
{
    auto kangas = avattuKangas();
    naytaKartta(*kangas);
    int avain = 0;
    for (auto _ : state) {
        avain = avain % bench::KartanLohkoja + 1;
        benchmark::DoNotOptimize(kangas->hitTest(1, bench::lohkonKeskiX(avain) - 8, bench::lohkonKeskiY(avain), 0));
    }
}
BENCHMARK(KankaanPoiminta)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Opening the map, regenerating and the first paint of the whole map; range 1
// reads the background too (the first paint does not wait for its pixels).
void KankaanAvaus(benchmark::State& state)
{
    generoituKartta();
    tausta();
    QImage kuva(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        auto kangas = std::make_unique<MapCanvas>();
        nayta(*kangas);
        if (state.range(0) == 1)
            kangas->setBackground(tausta());
        kangas->calibrate(6000, 4000, KartanLeveys, KartanKorkeus);
        {
            MapDatabase kartta = MapDatabase::open(generoituKartta());
            kangas->openSlot(1, kartta);
            kangas->regenerate(1);
            kangas->closeSlot(1);
        }
        naytaKartta(*kangas);
        piirra(*kangas, kuva);
        // A background still being read would run on into the next opening.
        state.PauseTiming();
        kangas->waitForBackground();
        kangas.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(KankaanAvaus)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// An opening the way the map window makes it, over the whole background: the
// bitmap's size asked for, the background set, the map calibrated, opened and
// regenerated, the first paint; then until the background is read and painted.
void KankaanAvausTaustaanAsti(benchmark::State& state)
{
    generoituKartta();
    tausta();
    QImage kuva(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        auto kangas = std::make_unique<MapCanvas>();
        nayta(*kangas);
        const auto koko = kangas->openBitmap(tausta());
        kangas->setBackground(tausta());
        kangas->calibrate(koko->width, koko->height, KartanLeveys, KartanKorkeus);
        {
            MapDatabase kartta = MapDatabase::open(generoituKartta());
            kangas->openSlot(1, kartta);
            kangas->regenerate(1);
            kangas->closeSlot(1);
        }
        kangas->showWholeMap();
        piirra(*kangas, kuva);
        kangas->waitForBackground();
        piirra(*kangas, kuva);
        state.PauseTiming();
        kangas.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(KankaanAvausTaustaanAsti)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

namespace {

// The parts of an opening: the probe alone, then the picture read from the map.
void KankaanAvauksenOsat(benchmark::State& state)
{
    const QString& polku = generoituKartta();
    for (auto _ : state) {
        MapDatabase kartta = MapDatabase::open(polku);
        if (state.range(0) == 1)
            benchmark::DoNotOptimize(platform::mapcad::MapPicture(kartta.database()).items().size());
    }
}
BENCHMARK(KankaanAvauksenOsat)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
