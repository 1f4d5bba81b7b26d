// A grouped printout over many parcels: a parcel, then its soil samples, with the
// texts sorted in the parcel list's Finnish order, the groups kept together and a
// count under each; read from a database file as a printout reads the plan.
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/report/ReportModel.h"

#include <QMap>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using platform::db::Database;

// Makes one database for each parcel count and returns its path. The returned reference stays
// valid when other sizes are added, since the map keeps its values in place.
const QString& tiedosto(int lohkoja)
{
    static QTemporaryDir kansio;
    static QMap<int, QString> tehdyt;
    if (!tehdyt.contains(lohkoja)) {
        // The inner block ends the statements, the transaction and the connection before closeIdle
        // is called for the file.
        const QString polku = kansio.filePath(QString("raportti_%1.db").arg(lohkoja));
        {
            const auto tietokanta = Database::create(polku);
            tietokanta.execute("CREATE TABLE LOHKOT (keyLohko INTEGER PRIMARY KEY, nimi TEXT, jarjestys INTEGER)");
            tietokanta.execute("CREATE TABLE NAYTTEET (keyLohko INTEGER, pvm TEXT, ph REAL)");
            // Capitals, small letters and Å, Ä and Ö are mixed so that a plain byte order would
            // differ from the Finnish one.
            const QStringList alut{"Ylä", "ala", "Ämmä", "Örkki", "Åsa", "koti", "Takamaa", "niitty"};
            platform::db::Transaction kirjoitus(tietokanta);
            auto lohko = tietokanta.prepare("INSERT INTO LOHKOT VALUES (?1, ?2, ?3)");
            auto nayte = tietokanta.prepare("INSERT INTO NAYTTEET VALUES (?1, ?2, ?3)");
            for (int i = 1; i <= lohkoja; ++i) {
                // With 1,500 parcels, i = 1 gives "ala419", as 7919 % 1500 is 419. The multiplier
                // shares no factor with 1,500 or 5,000, so each number comes once and the names
                // are not stored in sorted order.
                lohko.bind(1, i).bind(2, alut[i % alut.size()] + QString::number(i * 7919 % lohkoja)).bind(3, i % 3);
                lohko.execute();
                lohko.reset();
                for (int n = 0; n < 3; ++n) {
                    // Parcel 5 gets the years 2025, 2020 and 2021 in this order, so the dates need
                    // sorting too.
                    nayte.bind(1, i).bind(2, QString("20%1-05-01").arg(20 + (i + n) % 6)).bind(3, 5.5 + n / 10.0);
                    nayte.execute();
                    nayte.reset();
                }
            }
            kirjoitus.commit();
        }
        Database::closeIdle(polku);
        tehdyt.insert(lohkoja, polku);
    }
    return tehdyt[lohkoja];
}

void BM_RyhmiteltyRaportti(benchmark::State& state)
{
    const QString& polku = tiedosto(int(state.range(0)));
    platform::report::ReportDefinition maarittely;
    maarittely.table = "LOHKOT";
    maarittely.columns = {
        {"NAYTTEET.pvm", "", 3.0, platform::report::Alignment::Left, {}, platform::report::ColumnTotal::Count},
        {"NAYTTEET.ph", "", 2.0}};
    // The parcels come in three blocks by jarjestys, by name within a block, and the samples by
    // date within a parcel.
    maarittely.order = {"jarjestys", "nimi", "NAYTTEET.pvm"};
    maarittely.joins = {{"NAYTTEET", "keyLohko", "keyLohko", platform::report::ReportJoin::Many}};
    maarittely.groups = {{"keyLohko", "", {"nimi"}, "Näytteitä"}};
    qsizetype riveja = 0;
    for (auto _ : state) {
        // Each round reads the whole report anew: 1,500 parcels bring 4,500 samples.
        riveja = platform::report::ReportModel::read(maarittely, polku).rows.size();
        benchmark::DoNotOptimize(riveja);
    }
    state.counters["riveja"] = double(riveja);
}
BENCHMARK(BM_RyhmiteltyRaportti)->Arg(1500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
