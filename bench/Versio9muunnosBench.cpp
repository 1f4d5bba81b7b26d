// Converting a plan of the previous version: the copy of the old plan, the eight
// steps in one transaction with every ledger row moved, and the balance tables.
#include "Suunnitelmageneraattori.h"

#include "plandb/TableDescriptor.h"
#include "plans/UusiSuunnitelmatiedosto.h"
#include "plans/Versio9muunnos.h"
#include "plans/basSIIRTO.h"
#include "platform/db/Database.h"

#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

using platform::db::Database;

// A plan of the previous version made from a generated plan of this version: the
// tables and columns the conversion adds are dropped, and every ledger row gets
// a fertiliser and a manure entry of the old format to move.
QString vanhaSuunnitelma(int lohkoja)
{
    const QString& malli = bench::suunnitelma(lohkoja, bench::Sisalto::kaikki());
    const QString vanha = QFileInfo(malli).absolutePath() + QString("/vanha%1.s90").arg(lohkoja);
    if (QFileInfo::exists(vanha))
        return vanha;
    QFile::copy(malli, vanha);
    QFile::setPermissions(vanha, QFile::ReadOwner | QFile::WriteOwner);
    const auto tietokanta = Database::open(vanha);
    for (const plandb::TableDescriptor* taulu : basSIIRTO::LuotavatTaulut())
        tietokanta.execute("DROP TABLE \"" + taulu->name + "\"");
    for (const char* taulu : {"tbTaseet", "tbTaseNimikkeet", "tbTaseTuloste"})
        tietokanta.execute(QString("DROP TABLE IF EXISTS \"%1\"").arg(taulu));
    for (const basSIIRTO::Lisays& lisays : basSIIRTO::LisattavatSarakkeet()) {
        for (const QString& sarake : lisays.sarakkeet)
            tietokanta.execute(QString("ALTER TABLE \"%1\" DROP COLUMN \"%2\"").arg(lisays.taulu().name, sarake));
    }
    tietokanta.execute("UPDATE KIRJANPITO SET lannoite1 = 'Y-lannos', lannoite1kgHa = '400', lan1pvm = '10.5.2025', "
                       "lanta = 'Naudan liete', lantaPvm = '2.5.2025', lantaM3Ha = '25'");
    tietokanta.execute("VACUUM");
    Database::closeIdle();
    return vanha;
}

void MuunnaVersio9(benchmark::State& state)
{
    const int lohkoja = int(state.range(0));
    const QString vanha = vanhaSuunnitelma(lohkoja);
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
