// A harvest entry written into slot 1 of every parcel of the generated plans,
// through the core with no window: the count and the write, the whole entry
// (count, overwrite answered Yes, write, totals answered Yes, totals pass), and
// as the floor a plain UPDATE of the same rows in one transaction. Slot 1 of
// every parcel holds an earlier entry, so the question comes up.
#include "Suunnitelmageneraattori.h"

#include "common/Presenter.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "records/Useidenmerkinnat.h"
#include "records/bas8_2versio.h"

#include "Viestit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

// Each run on a fresh copy of the plan with an earlier harvest 1 on every parcel.
void aja(benchmark::State& state, const std::function<bool(const QString&, const QList<qint32>&)>& tyo)
{
    const int lohkoja = int(state.range(0));
    const QString& lahde = bench::suunniteltuSuunnitelma(lohkoja);
    QTemporaryDir kansio;
    const QString polku = QDir(kansio.path()).filePath("sadot.s10");
    bench::Viestit vastaaja(bench::Viestit::Vastaus::AinaKylla);
    QList<qint32> avaimet;
    for (qint32 avain = 1; avain <= lohkoja; ++avain)
        avaimet << avain;
    for (auto _ : state) {
        state.PauseTiming();
        platform::db::Database::closeIdle();
        QFile::remove(polku);
        QFile::copy(lahde, polku);
        QFile(polku).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        platform::db::Database::open(polku).execute(
            "UPDATE KIRJANPITO SET sato1 = 'Puinti', sato1KgHa = '3000', sato1KgYht = '9000'");
        state.ResumeTiming();
        if (!tyo(polku, avaimet)) {
            state.SkipWithError(("merkintä epäonnistui: " + vastaaja.viimeinen).toStdString().c_str());
            break;
        }
    }
    state.counters["lohkoja"] = double(lohkoja);
}

void SatomerkintaLaskuJaKirjoitus(benchmark::State& state)
{
    aja(state, [](const QString& polku, const QList<qint32>& avaimet) {
        return bas8_2versio::LaskeSatomerkinnat(polku, 1, avaimet) == avaimet.size() &&
               bas8_2versio::TeeSatomerkintaUseille(polku, 1, "Säilörehun korjuu", "05.08.26", "4500", avaimet);
    });
}

void SatomerkintaKokonaissatoineen(benchmark::State& state)
{
    aja(state, [](const QString& polku, const QList<qint32>& avaimet) {
        records::Useidenmerkinnat::Ikkuna ikkuna;
        ikkuna.valittujenLkm = [&] { return int(avaimet.size()); };
        records::Useidenmerkinnat merkinnat(polku, ikkuna);
        return merkinnat.MerkitseSato({"Puinti", "1", "05.08.26", "4500"}, avaimet).kirjoitettu;
    });
}

// The floor: the same rows updated by key in one transaction, nothing counted or checked.
void SatomerkintaPelkkaUpdate(benchmark::State& state)
{
    aja(state, [](const QString& polku, const QList<qint32>& avaimet) {
        const auto tietokanta = platform::db::Database::open(polku);
        platform::db::Transaction kirjoitus(tietokanta);
        auto paivitys = tietokanta.prepare("UPDATE KIRJANPITO SET sato1 = ?1, sato1KgHa = ?2, sato1KgYht = '', "
                                           "sato1Pvm = ?3 WHERE fKeyLohko = ?4");
        for (const qint32 avain : avaimet) {
            paivitys.reset();
            paivitys.bind(1, "Puinti").bind(2, "4500").bind(3, "05.08.26").bind(4, avain);
            paivitys.execute();
        }
        kirjoitus.commit();
        return true;
    });
}

BENCHMARK(SatomerkintaLaskuJaKirjoitus)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(SatomerkintaKokonaissatoineen)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(SatomerkintaPelkkaUpdate)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
