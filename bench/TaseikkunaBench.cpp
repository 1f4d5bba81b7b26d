// The balance window offscreen on a plan with 20 years of field balances: a
// year chosen and its balance list filled and painted, the plan itself
// opened as the source with its parcel list filled and painted, and the
// source parcels looked up among the year's entries.
#include "Suunnitelmageneraattori.h"

#include "Viestit.h"
#include "records/ui/frmTase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

bench::Sisalto taseilla()
{
    bench::Sisalto sisalto;
    sisalto.taseet = true;
    return sisalto;
}

void TasevuosiIkkunaan(benchmark::State& state)
{
    const QString& polku = bench::suunnitelma(int(state.range(0)), taseilla());
    bench::Viestit viestit;
    int riveja = 0;
    for (auto _ : state) {
        frmTase ikkuna;
        ikkuna.avaa(polku);
        ikkuna.show();
        const int vuosi = ikkuna.cmbTasevuodet->findText(QString::number(bench::ViimeinenTasevuosi - 5));
        ikkuna.cmbTasevuodet->setCurrentIndex(vuosi);
        emit ikkuna.cmbTasevuodet->activated(vuosi);
        QCoreApplication::processEvents();
        riveja = ikkuna.lstTaseet->count();
        if (riveja == 0 || !viestit.ensimmainen.isEmpty()) {
            state.SkipWithError("vuotta ei näytetty");
            break;
        }
    }
    state.counters["riveja"] = riveja;
}
BENCHMARK(TasevuosiIkkunaan)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

void LahdeIkkunaan(benchmark::State& state)
{
    const QString& polku = bench::suunnitelma(int(state.range(0)), taseilla());
    bench::Viestit viestit;
    frmTase ikkuna;
    ikkuna.avaa(polku);
    ikkuna.show();
    QCoreApplication::processEvents();
    int riveja = 0;
    for (auto _ : state) {
        ikkuna.cmdAvaaSuunnitelma[2]->click();
        QCoreApplication::processEvents();
        riveja = ikkuna.lstLohkot->count();
        if (riveja == 0 || !viestit.ensimmainen.isEmpty()) {
            state.SkipWithError("lähdettä ei näytetty");
            break;
        }
    }
    state.counters["riveja"] = riveja;
}
BENCHMARK(LahdeIkkunaan)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

// "Etsi lohko tasevienneistä": each click on a source line searches the year's
// entries and chooses the parcel's lines in the balance list.
void LohkoTasevienneista(benchmark::State& state)
{
    const QString& polku = bench::suunnitelma(int(state.range(0)), taseilla());
    bench::Viestit viestit;
    frmTase ikkuna;
    ikkuna.avaa(polku);
    ikkuna.show();
    ikkuna.cmdAvaaSuunnitelma[2]->click();
    const int vuosi = ikkuna.cmbTasevuodet->findText(QString::number(bench::ViimeinenTasevuosi - 5));
    ikkuna.cmbTasevuodet->setCurrentIndex(vuosi);
    emit ikkuna.cmbTasevuodet->activated(vuosi);
    ikkuna.chkEtsiTasevienneista->click();
    QCoreApplication::processEvents();
    const int lohkorivit = ikkuna.lstLohkot->count();
    if (lohkorivit == 0 || ikkuna.lstTaseet->count() == 0 || !viestit.ensimmainen.isEmpty()) {
        state.SkipWithError("listoja ei näytetty");
        return;
    }
    int rivi = 0;
    int valittuja = 0;
    for (auto _ : state) {
        rivi = (rivi + 7) % lohkorivit;
        ikkuna.lstLohkot->setCurrentRow(rivi);
        QCoreApplication::processEvents();
        valittuja += ikkuna.lstTaseet->currentRow() >= 0 ? 1 : 0;
    }
    state.counters["taserivit"] = ikkuna.lstTaseet->count();
    state.counters["osumia"] = benchmark::Counter(valittuja, benchmark::Counter::kAvgIterations);
}
BENCHMARK(LohkoTasevienneista)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
