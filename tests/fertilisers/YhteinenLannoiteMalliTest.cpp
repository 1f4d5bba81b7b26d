#include "fertilisers/YhteinenLannoiteMalli.h"
#include "fertilisers/FosforiJaKaliumrajat.h"
#include "fertilisers/Kertajono.h"
#include "fertilisers/LANNOITA.h"
#include "fertilisers/LannoitteenValintaMalli.h"
#include "fertilisers/Maalajiryhma.h"
#include "fertilisers/Pikasuunnitelma.h"
#include "fertilisers/Ravinnetaulukot.h"
#include "fertilisers/Varastolaskenta.h"
#include "fertilisers/Varastomaarat.h"
#include "fertilisers/Viisitoistalannoitetta.h"
#include "plandb/PlanFixture.h"
#include "platform/report/Report.h"
#include "platform/report/TextRendering.h"
#include "support/RecordingPresenter.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using common::Answer;
using YhteinenMalli = YhteinenLannoiteMalli;

clsViljavuusnayte nayte(const QString& pLuokka, const QString& kLuokka = "Hyvä",
                        const QString& maalaji = "HtS, hietasavi")
{
    clsViljavuusnayte n;
    n.naytP = pLuokka;
    n.naytK = kLuokka;
    n.naytMaalaji = maalaji;
    return n;
}

LohkoTietue pikalohko(const QString& numero, const QString& nimi, const QString& tunnus, float ala)
{
    LohkoTietue lohko;
    lohko.sNumeroListassa = numero;
    lohko.Lohko = nimi.leftJustified(20);
    lohko.kasvuLohTunnus = tunnus;
    lohko.Pala = ala;
    return lohko;
}

// The quick plan over a plan window of four parcels and samples kept in memory;
// the choice dialog is a stub that records the request and accepts `vastaus`.
class YhteinenLannoiteMalliTest : public testing_support::PlanFixture {
protected:
    YhteinenLannoiteMalliTest()
    {
        state().LannoiteTaulukko = fertilisers_tests::viisitoistaLannoitetta();
        naytteet[1] = {nayte("Hyvä")};
        naytteet[2] = {nayte("Tyydyttävä"), nayte("Välttävä")};
        naytteet[3] = {nayte("Hyvä")};
    }

    YhteinenMalli::Ymparisto ymparisto()
    {
        YhteinenMalli::Ymparisto y;
        y.polku = plan;
        y.lohkorivit = [this] { return lohkorivit; };
        y.onkoSuunnitelmia = [this](qint32 avain) { return suunnitellut.contains(avain); };
        y.kohdistaLohkoon = [this](qint32 avain) { kohdistetut << avain; };
        y.valittuLohko = [this] { return suunnitelmaikkunanLohko; };
        y.avaaKierto = [this] { ++kiertoikkunoita; };
        y.valitseLannoite = [this] {
            pyynnot << state().LannoitustarveTietue;
            valinnanLohkot << state().LohkoTietue;
            valinnanKaytetyt << LANNOITA::KaytetytLannoitteet(state().LannoiteTaulukko);
            valinnanVarastot << LANNOITA::Lannoitevarastot(state().LannoiteTaulukko);
            if (vastaus) {
                state().LannoitustarveTietue.tarveN = float(vastaus->first);
                state().LannoitustarveTietue.tarveP = float(vastaus->second);
                state().LomakeHyvaksytty = -1;
            }
        };
        y.lueLohko = [this](qint32 avain, LohkoTietue& lohko) {
            if (!lohkot.contains(avain))
                return false;
            lohko = lohkot.value(avain);
            return true;
        };
        y.lueNaytteet = [this](qint32 avain, clsColLohkonNaytteet& joukko) {
            if (!naytteet.contains(avain))
                return false;
            for (const clsViljavuusnayte& n : naytteet[avain])
                joukko.LisaaNayteArvoina(n);
            return true;
        };
        return y;
    }

    // Groups the parcels at the rows, gives the crop and the N need and fetches.
    void hae(const QList<int>& rivit, int kasvilaji, const QString& n)
    {
        malli.Lisaa(rivit);
        malli.ValitseKasvilaji(kasvilaji);
        malli.txtNTarve = n;
        malli.HaeLannoite();
    }

    // The plan window's lines, and the parcels' records behind them, which
    // alone give the quick plan its names and areas.
    QList<LohkolistanRivi> lohkorivit{
        {"1 Mäki; 2ha  ", 1}, {"2 Alho (77); 4ha  ", 2}, {"Suo; 2.25ha  [Ohra]", 3}, {"Ranta; 1.5ha  [Kaura]", 4}};
    QMap<qint32, LohkoTietue> lohkot{{1, pikalohko("1", "Mäki", "", 2)},
                                     {2, pikalohko("2", "Alho", "77", 4)},
                                     {3, pikalohko("", "Suo", "", 2.25f)},
                                     {4, pikalohko("", "Ranta", "", 1.5f)}};
    QList<qint32> suunnitellut;
    QMap<qint32, QList<clsViljavuusnayte>> naytteet;
    QList<qint32> kohdistetut;
    qint32 suunnitelmaikkunanLohko = 0; // the parcel chosen in the plan window's list
    int kiertoikkunoita = 0;
    QList<LannoitustarveTietue> pyynnot;
    // The current parcel's record as the choice dialog reads it, at each request.
    QList<LohkoTietue> valinnanLohkot;
    // The choice dialog's "Käytetyt *K*" and "Varastot *V*" lists at each request.
    QList<LANNOITA::Varastolistaus> valinnanKaytetyt;
    QList<LANNOITA::Varastolistaus> valinnanVarastot;
    std::optional<std::pair<int, int>> vastaus = std::make_pair(3, 300);
    YhteinenMalli malli{state().LannoiteTaulukko, state().LannoitustarveTietue, state().LomakeHyvaksytty, ymparisto()};
};

// A list's lines as "name | amount | index", so that a failure shows them.
QStringList teksteina(const QList<LANNOITA::VarastolistanRivi>& rivit)
{
    QStringList tekstit;
    for (const LANNOITA::VarastolistanRivi& r : rivit)
        tekstit << r.nimi + " | " + r.maara + " | " + QString::number(r.lannoite);
    return tekstit;
}

TEST(PikasuunnitelmaTest, EverySampleWeighsItsParcelsWholeArea)
{
    Pikasuunnitelma::Painotus painotus;
    painotus.Lisaa(2, {10, 0});
    painotus.Lisaa(4, {20, 0});
    painotus.Lisaa(4, {14, 0});
    EXPECT_EQ(painotus.S(), 10);
    EXPECT_EQ(painotus.SP(), 156);
    EXPECT_EQ(painotus.P(), 16);
    EXPECT_EQ(painotus.K(), 0);
}

// A grass item takes its round's value of the grass rules for an established
// ley of "Monivuotinen nurmi": the cuts, production form, age 2 and the sample's
// soil group, neither re-established nor newly sown.
TEST(PikasuunnitelmaTest, GrassItemsTakeTheirRoundOfTheGrassRules)
{
    struct Tapaus {
        const char* kasvilaji;
        qint16 korjuut;
        qint16 muoto;
        int kerta;
    };
    const Tapaus tapaukset[] = {
        {"3x laidun 2.lannoite", 3, 1, 2},
        {"2x s.rehu 1.lannoite", 2, 0, 1},
        {"3x s.rehu 3.lannoite", 3, 0, 3},
        {"2x niittonurmi 2.lannoite", 2, 2, 2},
    };
    const auto osa = [](const QString& jono, int kerta) {
        const auto o = Kertajono::FRMPilkoJono(jono);
        return (kerta == 1 ? o.tulos1 : kerta == 2 ? o.tulos2 : o.tulos3).toInt();
    };
    for (const Tapaus& t : tapaukset) {
        const int indeksi = int(Pikasuunnitelma::Kasvilajit().indexOf(QString::fromUtf8(t.kasvilaji)));
        ASSERT_GE(indeksi, 5) << t.kasvilaji;
        for (const char* luokka : {"Huono", "Tyydyttävä", "Hyvä", "Korkea"}) {
            for (const char* maalaji : {"HtS, hietasavi", "Mm, moreeni", "Tvs, saraturve"}) {
                const auto n = nayte(luokka, luokka, maalaji);
                const auto p = lannoita2007::HaeNurmenPRajat(luokka, "Monivuotinen nurmi", t.korjuut, t.muoto, false);
                const QString k = LANNOITA::HaeNurmenPKTarve(luokka, t.korjuut, 2, LANNOITA::HaeMaalajiryhma(maalaji),
                                                             t.muoto, false);
                const Pikasuunnitelma::Tarpeet odotettu{osa(p.kertajono(), t.kerta), osa(k, t.kerta)};
                EXPECT_EQ(Pikasuunnitelma::NaytteenTarpeet(indeksi, n), odotettu)
                    << t.kasvilaji << " " << luokka << " " << maalaji;
            }
        }
    }
    // The pasture rounds differ from the silage ones somewhere, or the form would not matter.
    const auto laidun = Pikasuunnitelma::Kasvilajit().indexOf("3x laidun 2.lannoite");
    const auto rehu = Pikasuunnitelma::Kasvilajit().indexOf("3x s.rehu 2.lannoite");
    bool eroaa = false;
    for (const char* luokka : {"Huono", "Huononlainen", "Välttävä", "Tyydyttävä", "Hyvä"})
        eroaa |= Pikasuunnitelma::NaytteenTarpeet(int(laidun), nayte(luokka, luokka, "Mm, moreeni")) !=
                 Pikasuunnitelma::NaytteenTarpeet(int(rehu), nayte(luokka, luokka, "Mm, moreeni"));
    EXPECT_TRUE(eroaa);
}

TEST(PikasuunnitelmaTest, TotalsRoundEachSumAndShowTens)
{
    clsYhteinenLannoite a;
    a.sLannoite = "Lannos 3 27-3-5";
    a.lLannoitteenIndeksi = 3;
    a.dLannoitettaKgHa = 300;
    a.dLohkonAla = 2.25;
    clsYhteinenLannoite b = a;
    b.dLohkonAla = 1.5;
    clsYhteinenLannoite c = a;
    c.lLannoitteenIndeksi = 5;
    c.sLannoite = "Lannos 5 20-2-10";
    c.dLannoitettaKgHa = 101;
    c.dLohkonAla = 2.5; // 252.5, a half to the even 252
    const auto summat = Pikasuunnitelma::Lannoitesummat({a, c, b});
    ASSERT_EQ(summat.size(), 2);
    EXPECT_EQ(summat[0].dLannoitettaKgHa, 1125);
    EXPECT_EQ(summat[1].dLannoitettaKgHa, 252);
    EXPECT_EQ(Pikasuunnitelma::SummanRivi(summat[0]), "Lannos 3 27-3-5, 1130 kg");
    EXPECT_EQ(Pikasuunnitelma::SummanRivi(summat[1]), "Lannos 5 20-2-10, 250 kg");
    a.dLannoitettaKgHa = 1124;
    EXPECT_EQ(Pikasuunnitelma::SummanRivi(a), "Lannos 3 27-3-5, 1120 kg");
}

TEST_F(YhteinenLannoiteMalliTest, FetchAsksForTheAreaWeightedNeedsOfTheSamples)
{
    malli.Avaa();
    // Ohra: "Hyvä" 10, "Tyydyttävä" 14, "Välttävä" 22: (2*10 + 4*14 + 4*22) / 10 = 16.4.
    hae({0, 1}, 0, "60");
    ASSERT_EQ(pyynnot.size(), 1);
    EXPECT_EQ(pyynnot[0].kasvityyppi.trimmed(), "vilja");
    EXPECT_EQ(pyynnot[0].tarveN, 60);
    EXPECT_EQ(pyynnot[0].tarveP, 16);
    EXPECT_EQ(pyynnot[0].tarveK, LANNOITA::HaeKaliumtarve("Hyvä"));
    EXPECT_EQ(malli.lblLannoite(), "Lannos 3  27-3-5, 300 kg/ha");
    EXPECT_EQ(malli.lblLannoitenimi(), "Lannos 3 27-3-5");
    EXPECT_EQ(malli.lblLannoitteenIndeksi(), "3");
    EXPECT_EQ(malli.lblKgHa(), "300");
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
}

// From the quick plan the choice dialog is titled with the parcels being
// planned and prices them over their whole area, whichever parcel the plan
// window has current; that parcel is as it was afterwards.
TEST_F(YhteinenLannoiteMalliTest, TheChoiceDialogNamesAndPricesTheParcelsBeingPlanned)
{
    state().LohkoTietue.Lohko = QString("Isoniitty 1").leftJustified(20);
    state().LohkoTietue.Pala = 9.44f;
    for (LannoiteTietue& l : state().LannoiteTaulukko) {
        l.hinta = 0.35f;
        l.sallittuLohkolla = -1;
    }
    struct Tapaus {
        QList<int> rivit;
        QString otsikko;
        float ala;
    };
    const Tapaus tapaukset[] = {
        {{1}, "Lannoitteen valinta (2 Alho (77) 4,00 ha)", 4},
        {{0, 1}, "Lannoitteen valinta (2 lohkoa 6,00 ha)", 6},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.otsikko.toStdString());
        malli.Avaa();
        valinnanLohkot.clear();
        hae(t.rivit, 0, "60");
        ASSERT_EQ(valinnanLohkot.size(), 1);
        EXPECT_EQ(valinnanLohkot[0].Pala, t.ala);
        // The dialog as it opened: the request, over the parcels' record.
        LannoitustarveTietue pyynto = pyynnot.last();
        LannoitteenValintaMalli valinta(state().LannoiteTaulukko, pyynto, valinnanLohkot[0], state().LomakeHyvaksytty);
        valinta.Avaa(-1, -1, -1);
        EXPECT_EQ(valinta.otsikko(), t.otsikko);
        int hinnoiteltuja = 0;
        for (int i = 0; i < LannoitteenValintaMalli::Paarivit; ++i) {
            const LannoitteenValintaMalli::Rivi& r = valinta.rivi(i);
            if (r.tag.isEmpty())
                continue;
            ++hinnoiteltuja;
            const double hinta = state().LannoiteTaulukko[r.tag.toInt()].hinta;
            EXPECT_NEAR(r.mkLohko.trimmed().toDouble(), r.kgHa.trimmed().toDouble() * hinta * t.ala, 0.5) << i;
        }
        EXPECT_GT(hinnoiteltuja, 0);
        EXPECT_EQ(state().LohkoTietue.Lohko.trimmed(), "Isoniitty 1");
        EXPECT_EQ(state().LohkoTietue.Pala, 9.44f);
    }
}

TEST_F(YhteinenLannoiteMalliTest, FetchRefusesWhatItCannotAskFor)
{
    struct Tapaus {
        QList<int> rivit;
        int kasvilaji;
        QString n;
        QString viesti;
    };
    const QList<Tapaus> tapaukset{
        {{}, 0, "60", "Listassa ei ole suunniteltavia lohkoja"},
        {{0}, -1, "60", "Valitse ensin pudotuslistasta suunniteltavien lohkojen viljelykasvi."},
        {{0}, 0, "", "Anna ensin keskimääräinen typen tarve."},
        {{0}, 0, "00", "Anna ensin keskimääräinen typen tarve."},
    };
    for (const Tapaus& t : tapaukset) {
        YhteinenMalli m{state().LannoiteTaulukko, state().LannoitustarveTietue, state().LomakeHyvaksytty, ymparisto()};
        m.Avaa();
        boxes.messages.clear();
        if (!t.rivit.isEmpty())
            m.Lisaa(t.rivit);
        m.ValitseKasvilaji(t.kasvilaji);
        m.txtNTarve = t.n;
        m.HaeLannoite();
        EXPECT_EQ(boxes.texts(), QStringList{t.viesti}) << t.n.toStdString();
    }
    EXPECT_TRUE(pyynnot.isEmpty());

    // "0" is a need: the choice is asked without N.
    malli.Avaa();
    hae({0}, 0, "0");
    ASSERT_EQ(pyynnot.size(), 1);
    EXPECT_EQ(pyynnot[0].tarveN, 0);
}

// The choice dialog's "Käytetyt" is headed "Muilla lohkoilla käytetyt
// lannoitteet": from the quick plan it counts, as from a crop form, the other
// parcels only, and its "Varastot" what they leave. The plan's own figures are
// back once the dialog has closed, accepted or not.
TEST_F(YhteinenLannoiteMalliTest, TheChoiceDialogsStocksLeaveOutTheParcelsBeingPlanned)
{
    // Lannos 3 on three parcels, 600 + 1000 + 450 kg of a start of 2500; Lannos 5
    // only on the first.
    const auto ohra = [](float ala, qint16 lannoite, float kgHa) {
        ViljaYhteenvetoRivi r;
        r.Pala = ala;
        r.lanInd = lannoite;
        r.lanKg = kgHa;
        return r;
    };
    ViljaYhteenvetoRivi kaksi = ohra(2, 3, 300);
    kaksi.syysvilInd = 5;
    kaksi.syysvilKg = 100;
    state().ViljaYhteenveto = {{}, kaksi, ohra(4, 3, 250), ohra(2.25f, 3, 200)};
    state().SuunnitelmaHakemisto = {{},
                                    {1, plandb::Kasviryhma::Vilja, 1, ""},
                                    {2, plandb::Kasviryhma::Vilja, 2, ""},
                                    {3, plandb::Kasviryhma::Vilja, 3, ""}};
    LannoiteTaulukkoTyyppi& lannoitteet = state().LannoiteTaulukko;
    lannoitteet[3].aloitusvarasto = 2500;
    LANNOITA::PaivitaLannoitevarasto(
        lannoitteet, state().SuunnitelmaHakemisto,
        {state().ViljaYhteenveto, state().NurmiYhteenveto, state().MuutYhteenveto, state().MarjaYhteenveto});
    const LannoiteTaulukkoTyyppi suunnitelmanLuvut = lannoitteet;
    ASSERT_EQ(lannoitteet[3].kaytetty, 2050);
    naytteet[4] = {nayte("Hyvä")};

    const struct {
        QList<int> rivit;
        bool hyvaksytaan;
        QList<LANNOITA::VarastolistanRivi> kaytetyt;
        QList<LANNOITA::VarastolistanRivi> varastot;
    } tapaukset[] = {
        // Parcels 1 and 2 planned here: parcel 3's 450 kg are used elsewhere.
        {{0, 1}, true, {{"Lannos 3,  27-3-5    ", " 450 kg", 3}}, {{"Lannos 3, 27-3-5", " 2050 kg", 3}}},
        {{2},
         false,
         {{"Lannos 3,  27-3-5    ", " 1600 kg", 3}, {"Lannos 5,  20-2-10    ", " 200 kg", 5}},
         {{"Lannos 3, 27-3-5", " 900 kg", 3}}},
        // Parcel 4 has no plan: every parcel's use is another's.
        {{3},
         true,
         {{"Lannos 3,  27-3-5    ", " 2050 kg", 3}, {"Lannos 5,  20-2-10    ", " 200 kg", 5}},
         {{"Lannos 3, 27-3-5", " 450 kg", 3}}},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.rivit.size() == 1 ? t.rivit[0] : -1);
        valinnanKaytetyt.clear();
        valinnanVarastot.clear();
        if (!t.hyvaksytaan)
            vastaus.reset();
        else
            vastaus = std::make_pair(3, 300);
        YhteinenMalli m{lannoitteet, state().LannoitustarveTietue, state().LomakeHyvaksytty, ymparisto()};
        m.Avaa();
        m.Lisaa(t.rivit);
        m.ValitseKasvilaji(0);
        m.txtNTarve = "60";
        m.HaeLannoite();
        ASSERT_EQ(valinnanKaytetyt.size(), 1) << boxes.texts().join("|").toStdString();
        EXPECT_EQ(teksteina(valinnanKaytetyt[0].rivit), teksteina(t.kaytetyt));
        EXPECT_EQ(teksteina(valinnanVarastot[0].rivit), teksteina(t.varastot));
        EXPECT_EQ(lannoitteet, suunnitelmanLuvut) << "the plan's figures once the dialog is closed";
        m.Sulje();
    }
}

TEST_F(YhteinenLannoiteMalliTest, ParcelsWithoutReadableSamplesAreLeftOut)
{
    naytteet.remove(1);
    malli.Avaa();
    hae({0, 1}, 0, "60");
    ASSERT_EQ(pyynnot.size(), 1);
    EXPECT_EQ(pyynnot[0].tarveP, 18) << "only the 4 ha parcel: (14 + 22) / 2";

    // A group in which no parcel has a sample cannot be averaged.
    naytteet.clear();
    pyynnot.clear();
    boxes.messages.clear();
    malli.HaeLannoite();
    EXPECT_TRUE(pyynnot.isEmpty());
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.contains("Hae lannoite")) << boxes.messages[0].text.toStdString();
}

TEST_F(YhteinenLannoiteMalliTest, ACancelledChoiceLeavesTheFertiliserAsItWas)
{
    malli.Avaa();
    vastaus.reset();
    hae({0}, 0, "60");
    EXPECT_EQ(pyynnot.size(), 1);
    EXPECT_TRUE(malli.lblLannoite().isEmpty());
    malli.SiirraValmiisiin(false);
    EXPECT_EQ(boxes.texts(), QStringList{"Hae ensin lannoite."});
    EXPECT_TRUE(malli.suunnitelma().isEmpty());
}

TEST_F(YhteinenLannoiteMalliTest, ReadingSkipsPlannedParcelsOnRequest)
{
    suunnitellut = {2, 4};
    malli.Avaa();
    EXPECT_EQ(malli.lstKaikkiLohkot().size(), 4);
    malli.chkVainSuunnittelemattomat = true;
    malli.LueLista();
    ASSERT_EQ(malli.lstKaikkiLohkot().size(), 2);
    EXPECT_EQ(malli.lstKaikkiLohkot()[1].keyLohko, 3);
    EXPECT_TRUE(boxes.texts().isEmpty());

    suunnitellut = {1, 2, 3, 4};
    malli.LueLista();
    EXPECT_TRUE(malli.lstKaikkiLohkot().isEmpty());
    EXPECT_EQ(boxes.texts(), QStringList{"Lista on tyhjä. Muuta ruudun \"Lue vain suunnittelemattomat\" arvoa."});

    // Choosing a line makes its parcel the plan window's current one.
    malli.chkVainSuunnittelemattomat = false;
    malli.LueLista();
    malli.ValitseLohko(2);
    EXPECT_EQ(kohdistetut, QList<qint32>{3});
}

TEST_F(YhteinenLannoiteMalliTest, KiertoChoosesThePlanWindowsParcelHereAndOpensItsRotation)
{
    suunnitellut = {2};
    malli.Avaa();
    malli.chkVainSuunnittelemattomat = true;
    malli.LueLista();
    // No parcel chosen there, or one not listed here.
    for (qint32 lohko : {0, 2}) {
        boxes.messages.clear();
        suunnitelmaikkunanLohko = lohko;
        malli.Kierto();
        EXPECT_EQ(boxes.texts(), QStringList{"Valitse lohko listasta"});
    }
    EXPECT_EQ(kiertoikkunoita, 0);
    EXPECT_TRUE(kohdistetut.isEmpty());

    suunnitelmaikkunanLohko = 3;
    malli.Kierto();
    EXPECT_EQ(malli.kaikkiValittu(), 1);
    EXPECT_EQ(kohdistetut, QList<qint32>{3});
    EXPECT_EQ(kiertoikkunoita, 1);
}

TEST_F(YhteinenLannoiteMalliTest, MovingParcelsToTheGroupAndBack)
{
    malli.Avaa();
    malli.Lisaa({});
    EXPECT_EQ(boxes.texts(), QStringList{"Valitse lohkolistasta lohko(t)"});

    malli.Lisaa({3, 1});
    ASSERT_EQ(malli.lstSuunniteltavatLohkot().size(), 2);
    EXPECT_EQ(malli.lstSuunniteltavatLohkot()[0].keyLohko, 2);
    EXPECT_EQ(malli.lstSuunniteltavatLohkot()[1].keyLohko, 4);
    ASSERT_EQ(malli.lstKaikkiLohkot().size(), 2);
    EXPECT_EQ(malli.kaikkiValittu(), 1) << "the last line stands where the last moved one was";

    // "<" with two lines needs a choice; the parcel goes back once.
    boxes.messages.clear();
    malli.Poista(-1);
    EXPECT_EQ(boxes.texts(), QStringList{"Valitse haluamasi rivi listasta"});
    malli.Poista(0);
    EXPECT_EQ(malli.lstSuunniteltavatLohkot().size(), 1);
    EXPECT_EQ(malli.lstKaikkiLohkot().size(), 3);
    EXPECT_EQ(malli.lstKaikkiLohkot().last().keyLohko, 2);

    // "X" asks, and No keeps the group.
    boxes.answer(Answer::No);
    malli.TyhjennaSuunniteltavat();
    EXPECT_EQ(malli.lstSuunniteltavatLohkot().size(), 1);
    boxes.answer(Answer::Yes);
    malli.TyhjennaSuunniteltavat();
    EXPECT_TRUE(malli.lstSuunniteltavatLohkot().isEmpty());
    EXPECT_EQ(boxes.messages.last().text, "Tyhjennetäänkö suunniteltavien lista?");
}

TEST_F(YhteinenLannoiteMalliTest, NoToTheDuplicateQuestionStopsButTheMovedOnesLeave)
{
    malli.Avaa();
    malli.Lisaa({1});
    malli.LueLista(); // parcel 2 is offered again
    boxes.messages.clear();
    boxes.answer(Answer::No);
    malli.Lisaa({0, 1, 2});
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Lohko 2 Alho (77); 4ha   on jo ennestään listassa. Siirrätkö sen silti?");
    EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNoDefaultNo);
    EXPECT_EQ(boxes.messages[0].unattended, Answer::No);
    // Parcel 2 is not moved a second time, parcel 3 not at all; parcel 1 moved
    // before the question and is no longer offered.
    QList<qint32> ryhma, tarjolla;
    for (const auto& r : malli.lstSuunniteltavatLohkot())
        ryhma << r.keyLohko;
    for (const auto& r : malli.lstKaikkiLohkot())
        tarjolla << r.keyLohko;
    EXPECT_EQ(ryhma, (QList<qint32>{2, 1}));
    EXPECT_EQ(tarjolla, (QList<qint32>{2, 3, 4}));

    // Yes moves the parcel again.
    boxes.answer(Answer::Yes);
    malli.Lisaa({0});
    EXPECT_EQ(malli.lstSuunniteltavatLohkot().size(), 3);
}

TEST_F(YhteinenLannoiteMalliTest, PlannedLinesTotalsAndTheWayBack)
{
    malli.Avaa();
    malli.txtKasvi = "oma";
    malli.ValitseKasvilaji(1);
    EXPECT_EQ(malli.txtKasvi, "oma") << "a typed label survives choosing a crop";
    malli.Lisaa({2, 3});
    EXPECT_TRUE(malli.txtKasvi.isEmpty()) << "\">\" empties the label";
    malli.ValitseKasvilaji(0);
    malli.txtNTarve = "90";
    malli.HaeLannoite();
    malli.ValitseKasvilaji(2);
    EXPECT_EQ(malli.txtKasvi, "Vehnä");
    malli.txtKasvi = "Kevätvehnä";
    malli.SiirraValmiisiin(false);
    EXPECT_EQ(malli.lstSuunniteltavatLohkot().size(), 2) << "\"> ei  X\" keeps the group";

    ASSERT_EQ(malli.lstSuunnitellutLohkot().size(), 2);
    EXPECT_EQ(malli.lstSuunnitellutLohkot()[0].teksti, "Suo; 2.25ha [Kevätvehnä]");
    EXPECT_EQ(malli.lstSuunnitellutLohkot()[1].teksti, "Ranta; 1.5ha [Kevätvehnä]");
    EXPECT_EQ(malli.suunnitelma()[1].sAvainJoukossa, "2a");
    EXPECT_EQ(malli.lstLannoitteet(), QStringList{"Lannos 3 27-3-5, 1130 kg"});

    // The second fertiliser for the same group, which is then emptied.
    vastaus = std::make_pair(7, 250);
    malli.txtKasvi.clear();
    malli.HaeLannoite();
    malli.SiirraValmiisiin(true);
    EXPECT_TRUE(malli.lstSuunniteltavatLohkot().isEmpty());
    ASSERT_EQ(malli.lstSuunnitellutLohkot().size(), 4);
    EXPECT_EQ(malli.lstSuunnitellutLohkot()[3].teksti, "Ranta; 1.5ha [Vehnä]");
    EXPECT_EQ(malli.lstLannoitteet(), (QStringList{"Lannos 3 27-3-5, 1130 kg", "Lannos 7 20-2-10, 940 kg"}));

    malli.ValitseSuunniteltu(2);
    EXPECT_EQ(malli.lblLannoitus(), "Lannos 7 20-2-10 250 kg/ha");

    // "<" returns exactly the chosen parcel; the numbers are not reused.
    malli.PoistaSuunnitelluista(1);
    ASSERT_EQ(malli.lstSuunniteltavatLohkot().size(), 1);
    EXPECT_EQ(malli.lstSuunniteltavatLohkot()[0].teksti, "Ranta; 1.5ha");
    EXPECT_EQ(malli.lstSuunniteltavatLohkot()[0].keyLohko, 4);
    ASSERT_EQ(malli.lstSuunnitellutLohkot().size(), 3);
    EXPECT_EQ(malli.lstSuunnitellutLohkot()[1].keyLohko, 3);
    EXPECT_EQ(malli.lstLannoitteet(), (QStringList{"Lannos 3 27-3-5, 680 kg", "Lannos 7 20-2-10, 940 kg"}));
    EXPECT_TRUE(malli.lblLannoitus().isEmpty());
    malli.SiirraValmiisiin(false);
    EXPECT_EQ(malli.suunnitelma().last().sAvainJoukossa, "5a");
    EXPECT_DOUBLE_EQ(malli.suunnitelma().last().dLohkonAla, 1.5);
}

TEST_F(YhteinenLannoiteMalliTest, ClosingAsksWhileUnprintedAndPutsTheAllowedFlagsBack)
{
    state().LannoiteTaulukko[4].sallittuLohkolla = -1;
    state().LannoiteTaulukko[9].sallittuLohkolla = -1;
    const QString ennen = LANNOITA::MuodostaLannoitevalintajono(state().LannoiteTaulukko);
    malli.Avaa();
    EXPECT_EQ(malli.KysySulkeminen(), YhteinenMalli::Sulkeminen::Suljetaan) << "nothing planned";
    EXPECT_TRUE(boxes.messages.isEmpty());

    hae({0}, 0, "60");
    malli.SiirraValmiisiin(true);
    for (auto [vastaus, odotettu] : {std::pair{Answer::Cancel, YhteinenMalli::Sulkeminen::Pysytaan},
                                     std::pair{Answer::Yes, YhteinenMalli::Sulkeminen::Tulostetaan},
                                     std::pair{Answer::No, YhteinenMalli::Sulkeminen::Suljetaan}}) {
        boxes.answer(vastaus);
        EXPECT_EQ(malli.KysySulkeminen(), odotettu);
    }
    ASSERT_EQ(boxes.messages.size(), 3);
    EXPECT_EQ(boxes.messages[0].text,
              "Pikasuunnitelmaa ei voida tallentaa, ja se on tulostamatta. Haluatko tulostaa suunnitelman?");
    EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNoCancel);
    // With no one there the window closes unprinted: nothing of the quick plan is kept anyway.
    EXPECT_EQ(boxes.messages[0].unattended, Answer::No);

    ASSERT_TRUE(malli.Tulosta());
    malli.Tulostettu();
    EXPECT_EQ(malli.KysySulkeminen(), YhteinenMalli::Sulkeminen::Suljetaan);
    EXPECT_EQ(boxes.messages.size(), 3);

    // A restriction made while the quick plan is open goes when it closes.
    for (auto& l : state().LannoiteTaulukko)
        l.sallittuLohkolla = 0;
    malli.Sulje();
    EXPECT_EQ(LANNOITA::MuodostaLannoitevalintajono(state().LannoiteTaulukko), ennen);
    EXPECT_TRUE(malli.suunnitelma().isEmpty());
}

TEST_F(YhteinenLannoiteMalliTest, NothingToPrintOrNowhereToWrite)
{
    malli.Avaa();
    EXPECT_FALSE(malli.Tulosta());
    EXPECT_EQ(boxes.texts(), QStringList{"Tulostettavia rivejä ei ole."});

    auto y = ymparisto();
    y.polku = folder.path("ei/ole.s10");
    YhteinenMalli m{state().LannoiteTaulukko, state().LannoitustarveTietue, state().LomakeHyvaksytty, y};
    m.Avaa();
    m.Lisaa({0});
    m.ValitseKasvilaji(0);
    m.txtNTarve = "60";
    m.HaeLannoite();
    m.SiirraValmiisiin(true);
    EXPECT_FALSE(m.Tulosta()) << "an unwritable summary table prints nothing";
    EXPECT_FALSE(m.tulostettu());
}

// The printout through its report definition, rendered as text.
QString tulosteTekstina(const QString& plan)
{
    platform::report::Report report;
    report.reportFile = testing_support::programFolder() + "raportitA10/" + YhteinenMalli::RaportinNimi;
    report.dataFile = plan;
    return platform::report::renderText(report.prepare());
}

// Compares a rendering with the reviewed one in the fixtures; a missing or
// differing rendering fails and is printed for review.
void vertaaTarkastettuun(const QString& tiedosto, const QString& tuloste)
{
    QFile tarkastettu(QStringLiteral(ARAVO_TEST_FIXTURES) + "/report/" + tiedosto);
    ASSERT_TRUE(tarkastettu.open(QIODevice::ReadOnly)) << "review and keep:\n" << tuloste.toStdString();
    EXPECT_EQ(QString::fromUtf8(tarkastettu.readAll()).toStdString(), tuloste.toStdString());
}

QList<QStringList> yhteenvedonRivit(const platform::db::Database& tietokanta)
{
    auto rivi = tietokanta.prepare("SELECT * FROM YHTEENVETO ORDER BY rowid");
    QList<QStringList> rivit;
    while (rivi.next())
        rivit << QStringList{rivi.textOr("sarake1", ""), rivi.textOr("sarake2", ""), rivi.textOr("sarake3", ""),
                             rivi.textOr("sarake4", "")};
    return rivit;
}

TEST_F(YhteinenLannoiteMalliTest, PrintoutMatchesTheReviewedRendering)
{
    malli.Avaa();
    hae({0, 2}, 0, "60");
    malli.SiirraValmiisiin(true);
    vastaus = std::make_pair(7, 250);
    malli.Lisaa({0});
    malli.ValitseKasvilaji(13);
    malli.HaeLannoite();
    malli.SiirraValmiisiin(true);
    ASSERT_TRUE(malli.Tulosta());

    const QList<QStringList> odotetut{
        {"", "", "", ""},
        {"1 Mäki; 2ha", "Ohra", "Lannos 3 27-3-5", "300 kg/ha"},
        {"Suo; 2.25ha", "Ohra", "Lannos 3 27-3-5", "300 kg/ha"},
        {"2 Alho (77); 4ha", "3x laidun 2.lannoite", "Lannos 7 20-2-10", "250 kg/ha"},
        {"", "", "", ""},
        {"*** Lannoitteita yhteensä ***", "", "", ""},
        {"Lannos 3 27-3-5, 1280 kg", "", "", ""},
        {"Lannos 7 20-2-10, 1000 kg", "", "", ""},
    };
    EXPECT_EQ(yhteenvedonRivit(db()), odotetut);
    vertaaTarkastettuun("pikasuunnitelma_a10.txt", tulosteTekstina(plan));
}

// The printout at the longest texts the fields allow: parcel lines of a
// two-character number, a name of 20 characters, a growing-parcel id of 10 and a
// large area; the longest item of the crop list; a fertiliser with a name of 50
// characters and an N-P-K text of 30, and "NPK 20-3-9 (S, B, Se)", whose total
// line once lost its amount. Every text is printed whole, the long ones over
// further lines of their rows, and each total line ends in its amount.
TEST_F(YhteinenLannoiteMalliTest, PrintoutOfTheLongestNamesKeepsEveryTextWhole)
{
    auto& lannoitteet = state().LannoiteTaulukko;
    lannoitteet[5].nimi = "NPK 20-3-9 (S, B, Se)";
    lannoitteet[5].NPK = "20-3-9";
    lannoitteet[6].nimi = "Kalkkiammoniumnitraatti rakeistettu, magnesiumilla";
    lannoitteet[6].NPK = "27-0-0 (Mg 2,5, S 4, B 0,1 Se)";
    ASSERT_EQ(lannoitteet[6].nimi.size(), 50);
    ASSERT_EQ(lannoitteet[6].NPK.size(), 30);
    lohkorivit = {{QString::fromUtf8("99 Ylä-Takamaan piennar (1234567890); 123.4567ha  "), 1},
                  {QString::fromUtf8("12 Kalliorinteen alaoja (4910012345); 99.99ha  "), 2}};
    lohkot = {{1, pikalohko("99", QString::fromUtf8("Ylä-Takamaan piennar"), "1234567890", 123.4567f)},
              {2, pikalohko("12", "Kalliorinteen alaoja", "4910012345", 99.99f)}};
    const int pisinKasvi = int(Pikasuunnitelma::Kasvilajit().indexOf("2x niittonurmi 1.lannoite"));
    ASSERT_GE(pisinKasvi, 0);

    malli.Avaa();
    vastaus = std::make_pair(5, 1000);
    hae({0}, pisinKasvi, "60");
    malli.SiirraValmiisiin(true);
    vastaus = std::make_pair(6, 950);
    hae({0}, pisinKasvi, "60");
    malli.SiirraValmiisiin(true);
    ASSERT_TRUE(malli.Tulosta());

    const QString npk = QString::fromUtf8("NPK 20-3-9 (S, B, Se) 20-3-9");
    const QString kalkki = lannoitteet[6].nimi + " " + lannoitteet[6].NPK;
    const QList<QStringList> rivit = yhteenvedonRivit(db());
    ASSERT_EQ(rivit.size(), 7);
    EXPECT_EQ(rivit[1], (QStringList{QString::fromUtf8("99 Ylä-Takamaan piennar (1234567890); 123.4567ha"),
                                     "2x niittonurmi 1.lannoite", npk, "1000 kg/ha"}));
    EXPECT_EQ(rivit[2], (QStringList{"12 Kalliorinteen alaoja (4910012345); 99.99ha", "2x niittonurmi 1.lannoite",
                                     kalkki, "950 kg/ha"}));
    EXPECT_TRUE(rivit[5][0].startsWith(npk + ", ") && rivit[5][0].endsWith(" kg")) << rivit[5][0].toStdString();
    EXPECT_TRUE(rivit[6][0].startsWith(kalkki + ", ") && rivit[6][0].endsWith(" kg")) << rivit[6][0].toStdString();

    const QString tuloste = tulosteTekstina(plan);
    vertaaTarkastettuun("pikasuunnitelma_a10_pisimmat.txt", tuloste);
    // Whatever the reviewed copy holds, each total's amount is printed whole.
    for (const QString& summa : {rivit[5][0], rivit[6][0]}) {
        const QString maara = summa.section(' ', -2, -2);
        EXPECT_TRUE(tuloste.contains(QRegularExpression("\\b" + maara + "\\b"))) << summa.toStdString();
    }
}

} // namespace
