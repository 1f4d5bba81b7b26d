// Reading every parcel of a large plan with its samples, as opening a plan does,
// and storing the sample sets of every parcel.
#include "Suunnitelmageneraattori.h"

#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/clsColLohkonNaytteet.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include "plans/Suunnitelmalaskelmat.h"
#include "plans/Suunnitelmanavaus.h"
#include "records/Taseet.h"
#include "state/GLOBAL.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Lohkoja = 2000;

// A plan with 2,000 parcels of three samples each, made once.
const QString& suuriSuunnitelma()
{
    static QTemporaryDir kansio;
    static const QString polku = [] {
        const QString p = kansio.filePath("suuri.s10");
        QFile::copy(QStringLiteral(ARAVO_BENCH_PROGRAM_DIR) + "/suunA100.mdb", p);
        QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner);
        auto naytteet = bench::kolmeNaytetta();
        for (int i = 0; i < Lohkoja; ++i) {
            LohkoTietue lohko;
            lohko.Lohko = QString("Lohko %1").arg(i);
            lohko.tauluTamaVuosi = "UUSI ";
            lohko.Pala = 1.5f;
            qint32 avain = 0;
            basTIEDOSTOT::LisaaLohko(p, lohko, avain);
            basTIEDOSTOT::TallennaLohkonNaytteet(p, avain, naytteet);
        }
        return p;
    }();
    return polku;
}

void LueKaikkiLohkot(benchmark::State& state)
{
    const QString& polku = suuriSuunnitelma();
    for (auto _ : state) {
        for (qint32 avain = 1; avain <= Lohkoja; ++avain) {
            LohkoTietue lohko;
            clsColLohkonNaytteet naytteet;
            basTIEDOSTOT::LueLohko(polku, avain, lohko);
            basTIEDOSTOT::LueLohkonNaytteet(polku, avain, naytteet);
            benchmark::DoNotOptimize(naytteet.naytteidenLkm());
        }
    }
}
BENCHMARK(LueKaikkiLohkot)->Unit(benchmark::kMillisecond);

// The balance table of every parcel, as the balance printouts collect it.
void KeraaTaseyhteenveto(benchmark::State& state)
{
    const QString& polku = suuriSuunnitelma();
    QList<qint32> avaimet;
    for (qint32 avain = Lohkoja; avain >= 1; --avain)
        avaimet << avain;
    for (auto _ : state) {
        QList<basSUUNNITELMA::Taserivi> taulukko;
        int lohkoja = 0, puutteellisia = 0, pPuuttuu = 0;
        basSUUNNITELMA::KeraaTaseyhteenveto(polku, avaimet, basSUUNNITELMA::EdellisenVuodenSiirtyvat, taulukko, lohkoja,
                                            puutteellisia, pPuuttuu);
        benchmark::DoNotOptimize(taulukko.size());
    }
}
BENCHMARK(KeraaTaseyhteenveto)->Unit(benchmark::kMillisecond);

void TallennaKaikkiNaytteet(benchmark::State& state)
{
    const QString& polku = suuriSuunnitelma();
    auto naytteet = bench::kolmeNaytetta();
    for (auto _ : state) {
        for (qint32 avain = 1; avain <= Lohkoja; ++avain) {
            basTIEDOSTOT::PoistaLohkonNaytteet(polku, avain);
            basTIEDOSTOT::TallennaLohkonNaytteet(polku, avain, naytteet);
        }
    }
}
BENCHMARK(TallennaKaikkiNaytteet)->Unit(benchmark::kMillisecond);

// The same inside one transaction, as a carry-over of a whole plan does: the
// routines join it, and the file is synced once.
void TallennaKaikkiNaytteetYhdessa(benchmark::State& state)
{
    const QString& polku = suuriSuunnitelma();
    auto naytteet = bench::kolmeNaytetta();
    for (auto _ : state) {
        const auto tietokanta = platform::db::Database::open(polku);
        platform::db::Transaction tapahtuma(tietokanta);
        for (qint32 avain = 1; avain <= Lohkoja; ++avain) {
            basTIEDOSTOT::PoistaLohkonNaytteet(polku, avain);
            basTIEDOSTOT::TallennaLohkonNaytteet(polku, avain, naytteet);
        }
        tapahtuma.commit();
    }
}
BENCHMARK(TallennaKaikkiNaytteetYhdessa)->Unit(benchmark::kMillisecond);

void LueKaikkiSuunnitelmat(benchmark::State& state)
{
    const QString& polku = bench::suunniteltuSuunnitelma(Lohkoja);
    ViljaTietue vilja;
    NurmiTietue nurmi;
    MuutTietue muut;
    MarjaTietue marja;
    clsColLanta lannat;
    SiemenTietue siemen;
    Kasvinsuojelurivit suojaus;
    Kasvisuunnitelmat suunnitelmat{vilja, nurmi, muut, marja, {lannat, siemen, suojaus}};
    for (auto _ : state) {
        for (qint32 avain = 1; avain <= Lohkoja; ++avain) {
            LohkoTietue lohko;
            basTIEDOSTOT::LueLohkoJaSuunnitelma("UUSI ", polku, avain, lohko, suunnitelmat);
            benchmark::DoNotOptimize(lannat.LevityskertojenLkm());
        }
    }
}
BENCHMARK(LueKaikkiSuunnitelmat)->Unit(benchmark::kMillisecond);

// Opening the plan as the plan window does, without drawing: catalogue, manure
// types, every parcel in name order with its plan in the summaries and the index.
void AvaaSuunnitelma(benchmark::State& state)
{
    const QString& polku = bench::suunniteltuSuunnitelma(Lohkoja);
    for (auto _ : state) {
        int lohkoja = 0;
        plans::LueSuunnitelma(polku, GLOBAL::state(), [&](const plans::AvattuLohko&) { return ++lohkoja > 0; });
        benchmark::DoNotOptimize(lohkoja);
    }
}
BENCHMARK(AvaaSuunnitelma)->Unit(benchmark::kMillisecond);

} // namespace
