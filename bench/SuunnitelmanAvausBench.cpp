// Opening a planned plan as the plan window does, beside a plain read of the
// same tables in the same process: the opening's cost over the bare engine, and
// how it grows with the plan.
#include "Suunnitelmageneraattori.h"

#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Suunnitelmanluku.h"
#include "plans/LannoitusMalli.h"
#include "plans/Suunnitelmanavaus.h"
#include "platform/db/Database.h"
#include "state/GLOBAL.h"

#include <benchmark/benchmark.h>
#include <ctime>
#include <sqlite3.h>

namespace {

// The plan window's model opens and closes the plan: lock, added columns,
// catalogue, every parcel with its plan in the summaries and the index, the
// parcel list's lines, the map links and the ledger pages.
bool avaaMallilla(const QString& polku)
{
    GLOBAL::reset();
    plans::LannoitusMalli malli;
    int lohkoja = 0;
    if (!malli.avaa(polku, [&](const plans::AvattuLohko&) { return ++lohkoja > 0; }))
        return false;
    benchmark::DoNotOptimize(lohkoja);
    malli.sulje(malli.tamanVuodenMemo, malli.edVuodenMemo);
    return true;
}

// Every row and column the opening reads, with the engine's own calls and
// nothing else.
void lueSuoraan(const QString& polku)
{
    platform::db::Database::closeIdle();
    const auto tietokanta = platform::db::Database::open(polku, platform::db::Database::Mode::ReadOnly);
    sqlite3* kanta = tietokanta.handle();
    qint64 summa = 0;
    for (const char* sql : bench::AvauksenKyselyt) {
        sqlite3_stmt* lause = nullptr;
        sqlite3_prepare_v2(kanta, sql, -1, &lause, nullptr);
        const int sarakkeita = sqlite3_column_count(lause);
        while (sqlite3_step(lause) == SQLITE_ROW) {
            for (int i = 0; i < sarakkeita; ++i) {
                switch (sqlite3_column_type(lause, i)) {
                case SQLITE_INTEGER:
                    summa += sqlite3_column_int64(lause, i);
                    break;
                case SQLITE_FLOAT:
                    summa += qint64(sqlite3_column_double(lause, i));
                    break;
                case SQLITE_TEXT:
                    summa += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(lause, i)),
                                               sqlite3_column_bytes(lause, i))
                                 .size();
                    break;
                default:
                    break;
                }
            }
        }
        sqlite3_finalize(lause);
    }
    benchmark::DoNotOptimize(summa);
}

void AvaaSuunnitelmaIkkunanMallilla(benchmark::State& state)
{
    const QString& polku = bench::suunniteltuSuunnitelma(int(state.range(0)));
    for (auto _ : state)
        if (!avaaMallilla(polku))
            state.SkipWithError("avaus epäonnistui");
    state.counters["lohkoja"] = double(state.range(0));
}
BENCHMARK(AvaaSuunnitelmaIkkunanMallilla)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

void LueTaulutSuoraan(benchmark::State& state)
{
    const QString& polku = bench::suunniteltuSuunnitelma(int(state.range(0)));
    for (auto _ : state)
        lueSuoraan(polku);
    state.counters["lohkoja"] = double(state.range(0));
}
BENCHMARK(LueTaulutSuoraan)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

// Only the opening's reading of the rows into records: the parcels in name
// order, the crop plans with their children, nothing built from them.
void lueTietueiksi(const QString& polku)
{
    platform::db::Database::closeIdle();
    const auto tietokanta = platform::db::Database::open(polku, platform::db::Database::Mode::ReadOnly);
    const plandb::Suunnitelmanluku luku(tietokanta);
    benchmark::DoNotOptimize(luku.lohkot().size());
}

void LueTietueiksi(benchmark::State& state)
{
    const QString& polku = bench::suunniteltuSuunnitelma(int(state.range(0)));
    for (auto _ : state)
        lueTietueiksi(polku);
    state.counters["lohkoja"] = double(state.range(0));
}
BENCHMARK(LueTietueiksi)->Arg(2000)->Unit(benchmark::kMillisecond);

// Processor time of this process so far, in seconds.
double suorittimella()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The three in turn in each round, so that all meet the same load on the
// machine: the opening's processor time as a multiple of the plain read's
// ("suhde"), and, to tell the reading from what the opening builds of it, the
// reading into records alone as a multiple of the plain read's ("suhde_luku").
void AvausSuoraanLukuunVerrattuna(benchmark::State& state)
{
    const QString& polku = bench::suunniteltuSuunnitelma(int(state.range(0)));
    double avaukset = 0;
    double luvut = 0;
    double tietueiksi = 0;
    for (auto _ : state) {
        const double alku = suorittimella();
        if (!avaaMallilla(polku))
            state.SkipWithError("avaus epäonnistui");
        const double avattu = suorittimella();
        lueSuoraan(polku);
        const double luettu = suorittimella();
        lueTietueiksi(polku);
        const double tietueina = suorittimella();
        avaukset += avattu - alku;
        luvut += luettu - avattu;
        tietueiksi += tietueina - luettu;
        state.SetIterationTime(avattu - alku);
    }
    state.counters["lohkoja"] = double(state.range(0));
    state.counters["suhde"] = luvut > 0 ? avaukset / luvut : 0;
    state.counters["suhde_luku"] = luvut > 0 ? tietueiksi / luvut : 0;
    state.counters["raja"] = 1.1;
}
BENCHMARK(AvausSuoraanLukuunVerrattuna)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The core opening of a plan held for writing (the layout checked, the later
// columns completed, the plan read, the stored used amounts corrected) beside
// the read of the same plan alone, in turn in each round: the opening's
// processor time as a multiple of the read's ("suhde"), to stay within "raja".
void AvausTarkistuksineenLukuunVerrattuna(benchmark::State& state)
{
    const QString& polku = bench::suunniteltuSuunnitelma(int(state.range(0)));
    double avaukset = 0;
    double luvut = 0;
    for (auto _ : state) {
        GLOBAL::reset();
        const double alku = suorittimella();
        if (!plans::AvaaSuunnitelma(polku, GLOBAL::state()))
            state.SkipWithError("avaus epäonnistui");
        const double avattu = suorittimella();
        GLOBAL::reset();
        const double luvunAlku = suorittimella();
        if (!plans::LueSuunnitelma(polku, GLOBAL::state()))
            state.SkipWithError("luku epäonnistui");
        const double luettu = suorittimella();
        avaukset += avattu - alku;
        luvut += luettu - luvunAlku;
        state.SetIterationTime(avattu - alku);
    }
    state.counters["lohkoja"] = double(state.range(0));
    state.counters["suhde"] = luvut > 0 ? avaukset / luvut : 0;
    state.counters["raja"] = 1.1;
}
BENCHMARK(AvausTarkistuksineenLukuunVerrattuna)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Storing one parcel's crop plan in a 2,000-parcel plan, as a crop form's OK
// does: the new row with its manure, seed and crop-protection rows, the old
// plan removed and the parcel repointed, in one commit. A grass row is the
// widest of the crop tables.
void TallennaYksiSuunnitelma(benchmark::State& state, const char* taulu)
{
    const QString& polku = bench::suunniteltuSuunnitelma(2000);
    ViljaTietue vilja;
    NurmiTietue nurmi;
    MuutTietue muut;
    MarjaTietue marja;
    clsColLanta lannat;
    lannat.LisaaLanta(std::make_shared<clsLanta>());
    SiemenTietue siemen;
    Kasvinsuojelurivit suojaus{std::make_shared<clsKasvinsuojelutietue>()};
    vilja.lannanKaytto = nurmi.lannanKaytto = muut.lannanKaytto = marja.lannanKaytto = 1;
    vilja.siemenenKaytto = nurmi.siemenenKaytto = muut.siemenenKaytto = marja.siemenenKaytto = 1;
    nurmi.txtKasvilaji = "Monivuotinen nurmi";
    nurmi.korjuukerrat = 1;
    nurmi.lan1Ind = nurmi.lan2Ind = 1;
    nurmi.lan1ruutu = nurmi.lan2Ruutu = 1;
    nurmi.lan1Kg = nurmi.lan2Kg = 300;
    muut.txtKasvilaji = "Ruokaperuna";
    muut.lanInd = muut.lan2Ind = 1;
    muut.lanKg = muut.lan2Kg = 300;
    marja.txtKasvinNimi = "Mansikka (voimakas N)";
    marja.lan1Ind = marja.lan2Ind = marja.lan4Ind = 1;
    marja.lan1ruutu = marja.lan2Ruutu = marja.lan4ruutu = 1;
    marja.lan1Kg = marja.lan2Kg = 300;
    marja.lan4Kg = 100;
    marja.lan4Kerralle = 2;
    Kasvisuunnitelmat suunnitelmat{vilja, nurmi, muut, marja, {lannat, siemen, suojaus}};
    qint32 avain = 0;
    for (auto _ : state) {
        avain = avain % 2000 + 1;
        if (!basTIEDOSTOT::TallennaLohkonSuunnitelma("UUSI ", polku, taulu, avain, suunnitelmat))
            state.SkipWithError("tallennus epäonnistui");
    }
}
BENCHMARK_CAPTURE(TallennaYksiSuunnitelma, VILJA, "VILJA")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TallennaYksiSuunnitelma, NURMI, "NURMI")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TallennaYksiSuunnitelma, MUUT, "MUUT ")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TallennaYksiSuunnitelma, MARJA, "MARJA")->Unit(benchmark::kMillisecond);

} // namespace
