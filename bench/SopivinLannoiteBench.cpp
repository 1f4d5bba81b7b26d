// Ranking the seven alternatives of the fertiliser choice dialog for one need.
// A real catalogue holds at most 100 fertilisers; this one has 500, all allowed,
// none of them an N fertiliser without P and K, so the N-only choice runs all its
// scans every time.
#include "fertilisers/SopivinLannoite.h"

#include <benchmark/benchmark.h>

namespace {

LannoiteTaulukkoTyyppi generoituLuettelo(int lannoitteita)
{
    LannoiteTaulukkoTyyppi luettelo(1);
    for (int i = 1; i <= lannoitteita; ++i) {
        LannoiteTietue l;
        l.nimi = QStringLiteral("Lannoite %1").arg(i);
        l.sallittuLohkolla = -1;
        l.n = float(5 + (i * 7) % 26) + (i % 2 ? 0.5f : 0.0f); // 5-30.5 %
        l.p = float(1 + (i * 3) % 9);                          // 1-9 %
        l.k = float(1 + (i * 11) % 20);                        // 1-20 %
        luettelo.append(l);
    }
    return luettelo;
}

void ValitseSeitsemanVaihtoehtoa(benchmark::State& state, const char* pLuokka, const char* kLuokka, float N, float P,
                                 float K)
{
    LannoiteTaulukkoTyyppi luettelo = generoituLuettelo(500);
    const QString p = QString::fromUtf8(pLuokka);
    const QString k = QString::fromUtf8(kLuokka);
    const QList<int> ensimmaiset = LANNOITA::ValitseVaihtoehdot(luettelo, p, k, N, P, K, 7);
    if (ensimmaiset.size() != 7 || ensimmaiset.contains(-1)) {
        state.SkipWithError("the generated catalogue does not give seven alternatives");
        return;
    }
    for (auto _ : state) {
        QList<int> vaihtoehdot = LANNOITA::ValitseVaihtoehdot(luettelo, p, k, N, P, K, 7);
        benchmark::DoNotOptimize(vaihtoehdot.data());
    }
}

} // namespace

BENCHMARK_CAPTURE(ValitseSeitsemanVaihtoehtoa, N, "", "", 100.0f, 0.0f, 0.0f);
BENCHMARK_CAPTURE(ValitseSeitsemanVaihtoehtoa, NPK_luokilla, "Hyvä", "Tyydyttävä", 100.0f, 20.0f, 40.0f);
BENCHMARK_CAPTURE(ValitseSeitsemanVaihtoehtoa, PK, "", "", 0.0f, 20.0f, 40.0f);
