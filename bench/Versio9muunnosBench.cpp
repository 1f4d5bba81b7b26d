// Converting a plan of the previous version: the copy of the old plan, the eight
// steps in one transaction with every ledger row moved, and the balance tables.
#include "Versio9Suunnitelma.h"

#include "plans/UusiSuunnitelmatiedosto.h"
#include "plans/Versio9muunnos.h"
#include "platform/db/Database.h"

#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

using platform::db::Database;

void MuunnaVersio9(benchmark::State& state)
{
    const int lohkoja = int(state.range(0));
    const QString vanha = bench::versio9Suunnitelma(lohkoja);
    const QString uusi = QFileInfo(vanha).absolutePath() + "/muunnettu.s10";
    qsizetype listalla = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(uusi);
        state.ResumeTiming();

        plans::UusiSuunnitelmatiedosto tiedosto(uusi);
        plans::Muunnoksentulos tulos;
        const bool tehty = plans::MuunnaVersio9(vanha, tiedosto, tulos);
        if (tehty)
            tiedosto.pida();

        state.PauseTiming();
        listalla = tulos.lohkot.size();
        if (!tehty || listalla == 0)
            state.SkipWithError("suunnitelmaa ei muunnettu");
        Database::closeIdle();
        state.ResumeTiming();
    }
    state.counters["lohkoja"] = lohkoja;
    state.counters["listalla"] = double(listalla);
    QFile::remove(uusi);
}
BENCHMARK(MuunnaVersio9)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
