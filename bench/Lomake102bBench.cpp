// "Täytä suunnitelmasta" of the 102B editor on a generated planned plan: every
// parcel read with its cereal or berry plan, the old rows deleted and one row a
// parcel added, in one transaction with each statement prepared once.
#include "Suunnitelmageneraattori.h"
#include "Viestit.h"

#include "printing/Lomake102bMalli.h"
#include "state/GLOBAL.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void TaytaLomake102bSuunnitelmasta(benchmark::State& state)
{
    const int lohkoja = int(state.range(0));
    QTemporaryDir kansio;
    const QString polku = kansio.filePath("suunnitelma.s10");
    QFile::copy(bench::suunniteltuSuunnitelma(lohkoja), polku);
    QFile::setPermissions(polku, QFile::ReadOwner | QFile::WriteOwner);
    const bench::Viestit viestit(bench::Viestit::Vastaus::AinaKylla);
    GLOBAL::reset();
    printing::Lomake102bMalli malli(polku, kansio.path(), {});
    for (auto _ : state) {
        if (!malli.TaytaSuunnitelmasta() || malli.rivit().size() != lohkoja)
            state.SkipWithError("täyttö epäonnistui");
    }
    state.counters["lohkoja"] = double(lohkoja);
}
BENCHMARK(TaytaLomake102bSuunnitelmasta)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
