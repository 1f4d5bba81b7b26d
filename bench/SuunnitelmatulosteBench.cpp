// The four full crop-plan printouts of a generated plan (a quarter of the parcels
// in each crop group, every crop row filled as the forms fill it) read, laid
// out and written to PDF, as the print dialog's "Tulosta" to a PDF printer does.
#include "Suunnitelmageneraattori.h"
#include "platform/report/ui/ReportRunner.h"
#include "printing/Nakymataulut.h"
#include "printing/Raporttiajo.h"
#include "state/GLOBAL.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_Suunnitelmatulosteet(benchmark::State& state)
{
    const QString& suunnitelma = bench::suunnitelma(int(state.range(0)), bench::Sisalto::kasvirivein());
    QTemporaryDir kansio;
    qint64 tavuja = 0;
    for (auto _ : state) {
        tavuja = 0;
        for (const char* sana : {"viljat", "nurmet", "muut", "marjat"}) {
            platform::report::Report raportti;
            raportti.reportFile =
                QStringLiteral(ARAVO_BENCH_PROGRAM_DIR) + "/raportitA10/suunnitelma_" + sana + "_a10.rpt";
            raportti.dataFile = suunnitelma;
            raportti.derivedTables = printing::Johdetuttaulut();
            raportti.computedTables = printing::Nakymataulut({GLOBAL::state().Viljakasvit, GLOBAL::state().Esikasvit});
            raportti.formulas << QString("mLappu=//");
            const QString pdf = kansio.filePath(QString(sana) + ".pdf");
            platform::report::ui::renderToPdf(raportti, pdf);
            tavuja += QFileInfo(pdf).size();
        }
    }
    state.counters["pdf_kt"] = double(tavuja) / 1024;
}
BENCHMARK(BM_Suunnitelmatulosteet)->Arg(300)->Arg(1200)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
