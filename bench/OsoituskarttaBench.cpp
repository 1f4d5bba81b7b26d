// The plan window's map pane on the generated 1,000-parcel map, over a plan of
// 2,000 planned parcels whose other half is linked to a second map: choosing
// the map (copy, plain format, first paint), a pick with its highlight and
// redraw, and the planned view.
#include "Karttageneraattori.h"
#include "Suunnitelmageneraattori.h"

#include "maps/KartanSuunnitelma.h"
#include "maps/Osoituskartta.h"
#include "maps/Otsikkotietueet.h"
#include "platform/mapcad/MapDatabase.h"
#include "platform/mapcad/MapFormat.h"
#include "platform/mapcad/ui/MapCanvas.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using platform::mapcad::MapDatabase;
using platform::mapcad::ui::MapCanvas;

// Twice the map's parcels: keys up to KartanLohkoja lie on the generated map, the rest on the
// other one.
constexpr int Lohkoja = 2 * bench::KartanLohkoja;

// The generated map copied into a farm folder of its own, with a background
// and its size in nature.
const QString& kartta()
{
    static QTemporaryDir kansio;
    // The lambda runs once, on the first call; later calls return the same path. The folder and
    // the map in it stay until the program ends.
    static const QString polku = [] {
        const QString lahde = bench::kartta(bench::suunnitelma(bench::KartanLohkoja, bench::Sisalto::kaikki()));
        const QString tila = kansio.path() + "/Tila";
        QDir().mkpath(tila);
        const QString kohde = tila + "/PELTO";
        QFile::copy(platform::mapcad::dataFile(lahde), kohde + ".dbf");
        QFile::copy(platform::mapcad::companionFile(lahde), kohde + ".ndx");
        const QString kuva = tila + "/pelto.bmp";
        QImage tausta(2100, 1400, QImage::Format_RGB888);
        tausta.fill(QColor(240, 235, 220));
        tausta.save(kuva, "BMP");
        basKartta::TallennaTaustakartanNimi(kohde, kuva);
        // The map is opened and given its background by the path without an extension, while the
        // returned path, which the links store, ends in .dbf.
        MapDatabase avattu = MapDatabase::open(kohde);
        basKartta::TallennaOtsikkotietue(avattu, "1", {"4200", "2800", "", "", "", ""});
        return kohde + ".dbf";
    }();
    return polku;
}

// Every parcel planned; the first half linked to the map, the rest to another.
class Suunnitelma : public KartanSuunnitelma {
public:
    Suunnitelma()
    {
        const QString toinen = QFileInfo(kartta()).absolutePath() + "/MUU.dbf";
        // The row is added before its link, so the callback held by liitokset_ already finds the
        // parcel. With 1,000 parcels on the map, key 1001 gets polygon F0000001 of the other map,
        // the same identifier as key 1 has on the first. No file is written for that other map.
        for (qint32 avain = 1; avain <= Lohkoja; ++avain) {
            rivit_.append({QString("Lohko %1; 1,00 ha [Ohra]").arg(avain), avain});
            const bool kartalla = avain <= bench::KartanLohkoja;
            liitokset_.LisaaLiitos(avain, kartalla ? kartta() : toinen,
                                   bench::polygoninTunnus(kartalla ? avain : avain - bench::KartanLohkoja));
        }
    }
    QString pubDBPolku() const override { return {}; }
    Karttaliitokset& mcolKarttojenLiitokset() override { return liitokset_; }
    QList<LohkolistanRivi> lohkolistanRivit() const override { return rivit_; }
    bool ValitseLohkoAvaimella(qint32) override { return true; }

private:
    QList<LohkolistanRivi> rivit_;
    // The callback captures this and reads rivit_, so rivit_ is declared first and the object must
    // stay where it was built.
    Karttaliitokset liitokset_{[this] { return rivit_; }};
};

// The members are built in order and malli uses the three above it, so it comes last and is
// destroyed first. The constructor body shows the canvas only after malli is attached to it.
struct Ruutu {
    Ruutu()
    {
        // The widget counts as visible, so repaint() really paints, but no window appears on the
        // screen.
        kangas.setAttribute(Qt::WA_DontShowOnScreen);
        kangas.resize(1920, 1080);
        kangas.show();
    }
    void naytaKaikki()
    {
        // The view runs from the centre of the first parcel to that of the last with a margin of
        // 50 around, so a repaint covers the whole map.
        kangas.setViewWindow(bench::lohkonKeskiX(1) - 50, bench::lohkonKeskiY(1) - 50,
                             bench::lohkonKeskiX(bench::KartanLohkoja) + 50,
                             bench::lohkonKeskiY(bench::KartanLohkoja) + 50);
    }

    QTemporaryDir tyo;
    MapCanvas kangas;
    Suunnitelma suunnitelma;
    maps::Osoituskartta malli{kangas, suunnitelma, {}, tyo.path()};
};

void OsoituskartanValinta(benchmark::State& state)
{
    Ruutu ruutu;
    ruutu.malli.TaytaOsoituskarttalista();
    // Each round times the choice of the list's first map and the paint after it. Setting the view
    // is left out of the time, but must come between the two so that the paint shows all parcels.
    for (auto _ : state) {
        ruutu.malli.cmbOsoituskartat_Click(0);
        state.PauseTiming();
        ruutu.naytaKaikki();
        state.ResumeTiming();
        ruutu.kangas.repaint();
    }
    state.counters["kopio"] = ruutu.malli.msOsoituskartanKopio().isEmpty() ? 0 : 1;
}
BENCHMARK(OsoituskartanValinta)->Unit(benchmark::kMillisecond)->UseRealTime();

void OsoituskartanPoiminta(benchmark::State& state)
{
    Ruutu ruutu;
    ruutu.malli.TaytaOsoituskarttalista();
    ruutu.malli.cmbOsoituskartat_Click(0);
    ruutu.naytaKaikki();
    // The first full paint is done before the loop, so that the rounds time only the pick and its
    // redraw.
    ruutu.kangas.repaint();
    int avain = 0;
    for (auto _ : state) {
        // The first rounds click parcels 7, 14 and 21; no two rounds in a row click the same one,
        // so the highlight has to move.
        avain = avain % bench::KartanLohkoja + 7;
        ruutu.malli.MouseButton(1, bench::lohkonKeskiX(avain), bench::lohkonKeskiY(avain));
        ruutu.kangas.repaint();
    }
}
BENCHMARK(OsoituskartanPoiminta)->Unit(benchmark::kMillisecond)->UseRealTime();

void SuunniteltujenNakyma(benchmark::State& state)
{
    Ruutu ruutu;
    ruutu.malli.TaytaOsoituskarttalista();
    ruutu.malli.cmbOsoituskartat_Click(0);
    ruutu.naytaKaikki();
    for (auto _ : state) {
        ruutu.malli.mnuNaytaMita_Click(1);
        ruutu.kangas.repaint();
    }
    state.counters["taytot"] = double(ruutu.malli.mcolOsoituskartanTaytot().size());
}
BENCHMARK(SuunniteltujenNakyma)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
