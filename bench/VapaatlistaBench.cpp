// Placing the lines of a 2,000-parcel plan in the parcel list one by one, in the
// order the plan opens them: each line is placed by the list's Finnish order.
#include "common/Vapaatlista.h"

#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

void BM_VapaatListanTaytto(benchmark::State& state)
{
    QStringList nimet;
    for (int i = 0; i < 2000; ++i)
        nimet << lohkolista::VapaatListanRivi("", QString("Lohko %1").arg(i, 4, 10, QChar('0')), "", 1.5f);
    for (auto _ : state) {
        QStringList lista;
        for (const QString& rivi : nimet)
            lista.insert(lohkolista::Lisayspaikka(lista, rivi), rivi);
        benchmark::DoNotOptimize(lista);
    }
}
BENCHMARK(BM_VapaatListanTaytto)->Unit(benchmark::kMillisecond);

} // namespace
