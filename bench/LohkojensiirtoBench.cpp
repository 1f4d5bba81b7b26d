// Making a new plan from an earlier one: every parcel with its samples and
// ledger values, the map links moved, the farm row and the manure types carried,
// with the questions answered from a script.
#include "Suunnitelmageneraattori.h"
#include "Versio9Suunnitelma.h"

#include "Viestit.h"
#include "plans/Lahdesuunnitelma.h"
#include "plans/Lohkojensiirto.h"
#include "plans/MistaLannoiteLuetaan.h"
#include "plans/Siirtoikkunat.h"
#include "platform/db/Database.h"

#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

using platform::db::Database;

// The year proposed, the links moved with the parcels, every ledger datum in the history.
class Ikkunat : public plans::Siirtoikkunat {
public:
    std::optional<QString> kysySuunnitteluvuosi() override { return QString("2027"); }
    int siirretaankoKartanLiitokset() override { return plans::MistaLannoiteLuetaan::LiitoksetSiirretaan; }
    void naytaLantavaroitus() override {}
    records::Historiasiirrot kysyHistoriasiirrot() override { return {true, true, true, true, true}; }
};

qint64 lohkojenMaara(const QString& polku)
{
    auto rivi = Database::open(polku).prepare("SELECT count(*) AS n FROM LOHKOT");
    rivi.next();
    return rivi.integer("n");
}

// The old plan loses its links each time, so each round starts from a fresh copy
// of it and of the template; the copies are made and removed outside the timing.
// The old plan's layout is probed within the timing, as the wizard does.
void teeSuunnitelma(benchmark::State& state, const QString& malli, const QString& vanhanNimi)
{
    const int lohkoja = int(state.range(0));
    const QString kansio = QFileInfo(malli).absolutePath();
    const QString vanha = kansio + "/" + vanhanNimi;
    const QString uusi = kansio + "/uusi.s10";
    bench::Viestit vastaaja;
    Ikkunat ikkunat;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(vanha);
        QFile::remove(uusi);
        QFile::copy(malli, vanha);
        QFile::copy(QStringLiteral(ARAVO_BENCH_PROGRAM_DIR) + "/suunA100.mdb", uusi);
        QFile::setPermissions(uusi, QFile::ReadOwner | QFile::WriteOwner);
        vastaaja.viesteja = 0;
        state.ResumeTiming();

        QString tilanNimi, vuosi;
        const auto lahde = plans::AvaaLahdesuunnitelma(vanha);
        const bool tehty = lahde && plans::SiirraLohkot(*lahde, uusi, true, ikkunat, tilanNimi, vuosi);

        state.PauseTiming();
        if (!tehty || lohkojenMaara(uusi) != lohkoja) {
            state.SkipWithError(("uutta suunnitelmaa ei tehty: " + vastaaja.viimeinen).toUtf8().constData());
            break;
        }
        Database::closeIdle();
        state.ResumeTiming();
    }
    state.counters["lohkoja"] = lohkoja;
    state.counters["viesteja"] = vastaaja.viesteja;
    // The limit: half a second for 2,000 parcels, and no more than in proportion beyond.
    state.counters["raja_ms"] = 500.0 * lohkoja / 2000;
    QFile::remove(vanha);
    QFile::remove(uusi);
}

void TeeSuunnitelmaEdellisesta(benchmark::State& state)
{
    teeSuunnitelma(state, bench::suunnitelma(int(state.range(0)), bench::Sisalto::kaikki()), "vanha.s10");
}
BENCHMARK(TeeSuunnitelmaEdellisesta)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same from a plan of the previous version, read by the older readers.
void TeeSuunnitelmaVersiosta9(benchmark::State& state)
{
    teeSuunnitelma(state, bench::versio9Suunnitelma(int(state.range(0))), "vanha.s90");
}
BENCHMARK(TeeSuunnitelmaVersiosta9)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
