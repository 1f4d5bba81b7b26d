// The several-parcel fertilisation run of UseanLohkonLannoitus (aravo_bench)
// started from the plan window's dialog on the offscreen platform: every parcel
// selected, the plan copied and a fertiliser date stamped on the first
// spreading. The window follows each parcel in its list and draws its pages
// once, after the run; the difference from the core run is what it adds.
#include "Suunnitelmageneraattori.h"
#include "Suunnitelmaikkunanpaikka.h"

#include "Viestit.h"
#include "plans/ui/Kirjanpitoruutu.h"
#include "plans/ui/frmLannoitus.h"
#include "plans/ui/frmTuoLannoitteetSuunnitelmastaUseita.h"
#include "platform/db/Database.h"
#include "records/ui/Lannoitussivu.h"
#include "state/GLOBAL.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <optional>

namespace {

using Dialogi = records::ui::frmTuoLannoitteetSuunnitelmastaUseita;

void UseanLohkonLannoitusIkkunassa(benchmark::State& state)
{
    const int lohkoja = int(state.range(0));
    bench::Sisalto sisalto;
    sisalto.lannoitteet = true;
    const QString& lahde = bench::suunnitelma(lohkoja, sisalto);
    QTemporaryDir kansio;
    const QString polku = QDir(kansio.path()).filePath("ajo.s10");
    bench::Suunnitelmaikkunanpaikka paikka;
    QMdiArea* tyoalue = paikka.tyoalue;
    const QString odotettu = "Käsiteltiin " + QString::number(lohkoja) + " lohkoa.";

    for (auto _ : state) {
        state.PauseTiming();
        platform::db::Database::closeIdle();
        QFile::remove(polku);
        QFile::copy(lahde, polku);
        GLOBAL::reset();
        GLOBAL::state().Asetukset.YhteinenTietokanta = QStringLiteral(ARAVO_BENCH_PROGRAM_DIR) + "/yhta10.db";
        bench::Viestit viestit;
        auto* ikkuna = new frmLannoitus(*tyoalue);
        const bool avattu = ikkuna->VanhaLannoituslomake(polku);
        QCoreApplication::processEvents();
        bool ajettu = false;
        Dialogi::nayta = [&](Dialogi& d) {
            d.cmdValitseKaikki->click();
            d.chkHaeLannoitus->setChecked(true);
            d.txtPvm[0]->setText("15.05.26");
            d.lstMilleLannoituskerralle[0]->item(0)->setSelected(true);
            ajettu = d.lstLohkot->selectedItems().size() == lohkoja;
            state.ResumeTiming();
            d.cmdSiirra->click();
            // The pages as the user sees them after the run.
            QCoreApplication::processEvents();
            state.PauseTiming();
        };
        if (avattu && viestit.viesteja == 0)
            ikkuna->kirjanpitosivut()->lannoitussivu->cmdLannoitteetUseita->click();
        Dialogi::nayta = {};
        const QString viesti = viestit.ensimmainen;
        const int viesteja = viestit.viesteja;
        ikkuna->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GLOBAL::reset();
        state.ResumeTiming();
        if (!ajettu || viesteja != 1 || viesti != odotettu) {
            state.SkipWithError(("ajo epäonnistui: " + viesti).toUtf8().constData());
            break;
        }
    }
    state.counters["lohkoja"] = double(lohkoja);
    state.counters["lohkolta"] = benchmark::Counter(double(lohkoja), benchmark::Counter::kIsIterationInvariantRate |
                                                                         benchmark::Counter::kInvert);
}
BENCHMARK(UseanLohkonLannoitusIkkunassa)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
