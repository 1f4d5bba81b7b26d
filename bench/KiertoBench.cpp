// The rotation window's model on a plan whose history spans many years: opening
// it with the current parcel's base parcel chosen, choosing another base parcel,
// which reads that one's entries and lists them, and deleting one year of every
// base parcel; and the rotation printouts' choice up to showing its dialog.
#include "Suunnitelmageneraattori.h"
#include "Viestit.h"
#include "platform/db/Database.h"
#include "records/KiertoMalli.h"
#include "records/TulostettavatKierrot.h"

#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

// Each round opens with a new KiertoMalli, so nothing an earlier round's model has read shortens
// the next opening. The run fails on a negative valittuPeruslohko(), because the time would then
// describe an opening with no base parcel chosen.
void BM_KiertoikkunanAvaus(benchmark::State& state)
{
    const int lohkoja = int(state.range(0));
    const QString& polku = bench::suunnitelma(lohkoja, bench::Sisalto::kiertohistorialla());
    const QString tunnus = bench::peruslohkonTunnus(lohkoja / 2);
    qsizetype rivejaListoissa = 0;
    for (auto _ : state) {
        KiertoMalli malli;
        malli.AvaaKiertoikkuna(polku, tunnus);
        rivejaListoissa = malli.rivit(KiertoMalli::Toteutunut).size() + malli.rivit(KiertoMalli::Suunniteltu).size();
        if (malli.valittuPeruslohko() < 0)
            state.SkipWithError("peruslohkoa ei valittu");
    }
    state.counters["peruslohkoja"] = lohkoja / 2;
    state.counters["riveja"] = double(rivejaListoissa);
}
BENCHMARK(BM_KiertoikkunanAvaus)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_PeruslohkonValinta(benchmark::State& state)
{
    const int lohkoja = int(state.range(0));
    const QString& polku = bench::suunnitelma(lohkoja, bench::Sisalto::kiertohistorialla());
    KiertoMalli malli;
    malli.AvaaKiertoikkuna(polku, bench::peruslohkonTunnus(0));
    malli.naytetty();
    const int peruslohkoja = int(malli.peruslohkot().size());
    int rivi = 0;
    for (auto _ : state) {
        // The step of 997 jumps far down the list instead of to the neighbouring row. With 2,500
        // base parcels the rows go 997, 1994, 491 and so on, and as the two numbers share no
        // factor, every row is chosen once before any repeats.
        rivi = (rivi + 997) % peruslohkoja;
        malli.valitsePeruslohko(rivi);
        if (malli.rivit(KiertoMalli::Toteutunut).size() != 2 * bench::Kiertovuosia)
            state.SkipWithError("peruslohkon tapahtumia ei luettu");
    }
    state.counters["peruslohkoja"] = peruslohkoja;
}
BENCHMARK(BM_PeruslohkonValinta)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_TulostettavienKiertojenValinta(benchmark::State& state)
{
    const int lohkoja = int(state.range(0));
    const QString& polku = bench::suunnitelma(lohkoja, bench::Sisalto::kiertohistorialla());
    bench::Viestit hiljainen;
    qsizetype tarjottuja = 0;
    for (auto _ : state) {
        QStringList avaimet;
        QStringList vuodet;
        // The user cancels at once: what is timed is the filling of the dialog.
        TulostettavatKierrot::ValitseTulostettavatKierrot(polku, "T", avaimet, vuodet,
                                                          [&](const TulostettavatKierrot::Nakyma& nakyma) {
                                                              // The size is taken inside the callback because the
                                                              // filled view is handed over only there.
                                                              tarjottuja = nakyma.lstLohkot.size();
                                                              return std::nullopt;
                                                          });
    }
    // The count stays 0 if the callback is never reached, so an early return fails here too. For
    // 5,000 parcels 2,500 base parcels must be offered.
    if (tarjottuja != lohkoja / 2)
        state.SkipWithError("peruslohkoja ei tarjottu");
    state.counters["peruslohkoja"] = double(tarjottuja);
    state.counters["viesteja"] = hiljainen.viesteja;
}
BENCHMARK(BM_TulostettavienKiertojenValinta)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

// A delete uses up its data, so each round works on a new copy of the plan. Copying, opening the
// window's model and checking the result happen while the timer is paused; only poistaVuosi is
// measured.
void BM_VuodenMerkintojenPoisto(benchmark::State& state)
{
    const int lohkoja = int(state.range(0));
    const QString& malli = bench::suunnitelma(lohkoja, bench::Sisalto::kiertohistorialla());
    const QString polku = QFileInfo(malli).absolutePath() + "/vuodenpoisto.s10";
    bench::Viestit hiljainen;
    for (auto _ : state) {
        state.PauseTiming();
        // Idle connections are closed before the file is removed, so that none left from the
        // previous round still holds the old copy.
        platform::db::Database::closeIdle();
        QFile::remove(polku);
        QFile::copy(malli, polku);
        // QFile::copy carries the source's permissions over, so write access is set explicitly for
        // the delete.
        QFile::setPermissions(polku, QFile::ReadOwner | QFile::WriteOwner);
        // The fresh copy's pages are put on disk here, so the delete's commit
        // syncs only what the delete itself writes.
        {
            QFile kopio(polku);
            if (kopio.open(QIODevice::ReadWrite))
                ::fsync(kopio.handle());
        }
        KiertoMalli ikkuna;
        ikkuna.AvaaKiertoikkuna(polku, bench::peruslohkonTunnus(0));
        ikkuna.naytetty();
        hiljainen.viesteja = 0;
        state.ResumeTiming();

        // The middle one of the offered years is picked. QStringList::value gives an empty string
        // for an empty list instead of reading out of range.
        ikkuna.poistaVuosi([](const QStringList& vuodet) { return vuodet.value(vuodet.size() / 2); });

        state.PauseTiming();
        // With 2,500 parcels there are 1,250 base parcels, and the message must report 5,000
        // entries, four for each. Two of those four belong to the Toteutunut list, which therefore
        // shrinks by exactly one year's two entries.
        if (hiljainen.ensimmainen != "Poistettiin " + QString::number(lohkoja * 2) + " merkintää." ||
            ikkuna.rivit(KiertoMalli::Toteutunut).size() != 2 * (bench::Kiertovuosia - 1)) {
            state.SkipWithError("vuoden merkintöjä ei poistettu");
            break;
        }
        // Emptied so that the next round cannot pass its check on this round's message.
        hiljainen.ensimmainen.clear();
        state.ResumeTiming();
    }
    state.counters["merkintoja"] = lohkoja * 2 * bench::Kiertovuosia;
    platform::db::Database::closeIdle();
    QFile::remove(polku);
}
// The round count is fixed because the untimed preparation, a full copy of the plan, is repeated
// for each round. Real time is used as waiting for the disk does not show in processor time.
BENCHMARK(BM_VuodenMerkintojenPoisto)
    ->Arg(2500)
    ->Arg(5000)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
