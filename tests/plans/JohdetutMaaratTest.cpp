// Every amount that is a rate times an area, a sum of parcels or a used total
// is worked out from its source whenever the source changes, by one arithmetic
// that every view, printout and stored row shares. Each expected figure is
// worked out here by hand from the rate and the area, never taken from another
// path of the program such as the next opening.
#include "common/NumberRules.h"
#include "common/Vapaatlista.h"
#include "fertilisers/Varastomaarat.h"
#include "fertilisers/YhteinenLannoiteMalli.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/PlanFixture.h"
#include "plandb/ReferenceDatabases.h"
#include "plandb/TableDescriptor.h"
#include "plans/LannoitusMalli.h"
#include "platform/db/RowCursor.h"
#include "printing/Ravinnesummat.h"
#include "printing/Tilanyhteenveto.h"
#include "records/KirjanpitosivutMalli.h"
#include "records/Kylvosiirto.h"
#include "records/TilanKeskisato.h"
#include "state/basLANLOMAKE.h"
#include "support/Levitys.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using namespace basTIEDOSTOT;

QStringList rivinTekstit(const Tulosterivi4& r)
{
    return QStringList(r.begin(), r.end());
}

// The rows of a printout whose first text, trimmed, is the given one.
QList<QStringList> rivitNimella(const QList<Tulosterivi4>& rivit, const QString& nimi)
{
    QList<QStringList> loydetyt;
    for (const Tulosterivi4& r : rivit) {
        if (r[0].trimmed() == nimi)
            loydetyt << rivinTekstit(r);
    }
    return loydetyt;
}

// A seed plan of one or two lines: name, kg/ha and the total for the parcel.
SiemenTietue kylvo(const QString& lajike0, float kgHa0, float yhteensa0, const QString& lajike1 = {}, float kgHa1 = 0,
                   float yhteensa1 = 0)
{
    SiemenTietue siemen;
    siemen.lajike0 = lajike0.leftJustified(40);
    siemen.kgHa0 = kgHa0;
    siemen.yhteensa0 = yhteensa0;
    siemen.lajike1 = lajike1.leftJustified(40);
    siemen.kgHa1 = kgHa1;
    siemen.yhteensa1 = yhteensa1;
    return siemen;
}

class JohdetutMaaratTest : public testing_support::PlanFixture {
protected:
    // A parcel planned in the group of the word: fertiliser 1 at the rate in
    // the group's first slot, the seed rows given, and for cereals a spreading
    // of manure type 1 at `m3Ha`.
    qint32 suunniteltu(const QString& nimi, float ala, const QString& sana, float kgHa, const SiemenTietue& siemen = {},
                       qint16 m3Ha = 0)
    {
        const qint32 avain = lisaaLohko(nimi.leftJustified(20), "", "", ala);
        clsColLohkonNaytteet naytteet = samples(1);
        EXPECT_TRUE(TallennaLohkonNaytteet(plan, avain, naytteet));
        GLOBAL::State& s = state();
        EXPECT_TRUE(LueLohko(plan, avain, s.LohkoTietue));
        s.ViljaTietue = {};
        s.NurmiTietue = {};
        s.MuutTietue = {};
        s.MarjaTietue = {};
        s.colLohkonLannat = {};
        s.SiemenTietue = siemen;
        const qint16 siementa = siemen.lajike0.trimmed().isEmpty() ? 0 : 1;
        if (sana == "VILJA") {
            s.ViljaTietue.txtKasvilaji = "Ohra";
            s.ViljaTietue.lanInd = 1;
            s.ViljaTietue.lanKg = kgHa;
            s.ViljaTietue.siemenenKaytto = siementa;
            if (m3Ha > 0) {
                s.ViljaTietue.lannanKaytto = 1;
                s.colLohkonLannat = testing_support::levitykset({{.maara = m3Ha}});
            }
        } else if (sana == "NURMI") {
            s.NurmiTietue.lan1Ind = 1;
            s.NurmiTietue.lan1Kg = kgHa;
            s.NurmiTietue.lan1ruutu = 1;
            s.NurmiTietue.siemenenKaytto = siementa;
        } else if (sana == "MUUT ") {
            s.MuutTietue.txtKasvilaji = "Peruna";
            s.MuutTietue.lanInd = 1;
            s.MuutTietue.lanKg = kgHa;
            s.MuutTietue.siemenenKaytto = siementa;
        } else {
            s.MarjaTietue.txtKasvinNimi = "Mansikka";
            s.MarjaTietue.lan1Ind = 1;
            s.MarjaTietue.lan1Kg = kgHa;
            s.MarjaTietue.lan1ruutu = 1;
            s.MarjaTietue.siemenenKaytto = siementa;
        }
        auto suunnitelmat = s.kasvisuunnitelmat();
        EXPECT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, sana, avain, suunnitelmat));
        return avain;
    }

    double tiedostossa(const QString& sql) const
    {
        auto kysely = db().prepare(sql);
        EXPECT_TRUE(kysely.next()) << sql.toStdString();
        return kysely.valueAt(0).toDouble();
    }

    std::optional<QList<Tulosterivi4>> tilanYhteenveto(const plans::LannoitusMalli& malli) const
    {
        const GLOBAL::State& s = GLOBAL::state();
        common::SumOfSingles pelto;
        for (const float ala : malli.colVapaatListanPAlat)
            pelto.add(ala);
        return basTULOSTE::TeeViljelyalaYhteenveto(
            {s.ViljaYhteenveto, s.NurmiYhteenveto, s.MuutYhteenveto, s.MarjaYhteenveto}, s.LannoiteTaulukko,
            s.LantalajiTaulukko, s.colKaytetytLannat, pelto.value(), 0);
    }
};

// "Ylä-Ruuhi 6" of 9,63 ha sown with a variety at 220 kg/ha (2120 kg in all)
// and timothy at 12 kg/ha (120 kg), in each crop group with a seed row, its
// area changed to 12 ha with "Muuta": the seed totals follow the area at once,
// as the seed dialog works them out for 12 ha, in the stored row, the farm
// summary's "SIEMENEN TARVE" and the ledger's copy, beside the fertiliser and
// the manure, which follow it too.
TEST_F(JohdetutMaaratTest, EveryAmountOfAnAreaFollowsAChangedAreaInEveryView)
{
    const SiemenTietue siemen = kylvo("Kaski", 220, 2120, "Timotei", 12, 120);
    const struct {
        const char* sana;
        qint16 m3Ha;
    } ryhmat[] = {{"VILJA", 20}, {"NURMI", 0}, {"MUUT ", 0}, {"MARJA", 0}};
    for (const auto& ryhma : ryhmat) {
        SCOPED_TRACE(ryhma.sana);
        db().execute("DELETE FROM LOHKOT; DELETE FROM VILJA; DELETE FROM NURMI; DELETE FROM MUUT; DELETE FROM MARJA; "
                     "DELETE FROM SIEMEN; DELETE FROM LANTA; DELETE FROM KIRJANPITO; DELETE FROM KIRJANPITO_2");
        GLOBAL::reset();
        const qint32 avain = suunniteltu("Ylä-Ruuhi 6", 9.63f, ryhma.sana, 200, siemen, ryhma.m3Ha);

        plans::LannoitusMalli malli;
        ASSERT_TRUE(malli.avaa(plan));
        ASSERT_TRUE(malli.valitseLohko(avain));
        state().LohkoTietue.Pala = 12;
        ASSERT_TRUE(malli.muutaLohko());

        // 220 × 12 = 2640 kg; 12 × 12 = 144 kg, in tens from 100 kg: 140.
        EXPECT_EQ(tiedostossa("SELECT yhteensa0 FROM SIEMEN"), 2640);
        EXPECT_EQ(tiedostossa("SELECT yhteensa1 FROM SIEMEN"), 140);
        EXPECT_EQ(tiedostossa("SELECT kgHa0 FROM SIEMEN"), 220) << "the rate stays";
        EXPECT_EQ(state().SiemenTietue.yhteensa0, 2640) << "the current parcel's seed in memory";
        // 200 kg/ha × 12 ha; 20 m3/ha × 12 ha.
        EXPECT_EQ(tiedostossa("SELECT kaytetty FROM LANNOITTEET WHERE keyLannoitteet = 1"), 2400);
        if (ryhma.m3Ha > 0) {
            EXPECT_EQ(tiedostossa("SELECT kaytettyM3 FROM lantalajit WHERE keyLantalaji = 1"), 240);
        }

        const auto yhteenveto = tilanYhteenveto(malli);
        ASSERT_TRUE(yhteenveto);
        // kg, area, and the average, 2640 / 12 = 220 and 140 / 12 = 11,7 shown whole.
        EXPECT_EQ(rivitNimella(*yhteenveto, "Kaski"), (QList<QStringList>{{"    Kaski", "2640", "12,00", "220"}}));
        EXPECT_EQ(rivitNimella(*yhteenveto, "Timotei"), (QList<QStringList>{{"    Timotei", "140", "12,00", "12"}}));
        EXPECT_EQ(basLANLOMAKE::LaskeSuunniteltujenLohkojenAla(state()), "12.00");

        // The ledger's "Kylvö" → "Suunnitelmasta" reads the plan as the window does.
        Kasvisuunnitelmat suunnitelmat = state().kasvisuunnitelmat();
        LohkoTietue lohko;
        ASSERT_TRUE(LueLohkoJaSuunnitelma("UUSI ", plan, avain, lohko, suunnitelmat));
        platform::db::RowCursor kirjanpito{plan, "KIRJANPITO"};
        platform::db::RowCursor kirjanpito_2{plan, "KIRJANPITO_2"};
        ASSERT_TRUE(kirjanpito.seek("fKeyLohko", avain));
        ASSERT_TRUE(kirjanpito_2.seek("fKeyLohko", avain));
        records::KirjanpitosivutMalli sivut{kirjanpito, kirjanpito_2};
        const basSUUNNITELMA::Siirtolahde lahde{lohko, suunnitelmat, state().LannoiteTaulukko, QString(), {}};
        ASSERT_TRUE(basSUUNNITELMA::SiirraKylvotiedotKirjanpitoon(sivut, lahde, true, {}, true));
        ASSERT_TRUE(sivut.kirjoita());
        auto rivi = db().prepare("SELECT lajike1Yht, lajike2Yht FROM KIRJANPITO WHERE fKeyLohko = ?1");
        rivi.bind(1, avain);
        ASSERT_TRUE(rivi.next());
        EXPECT_EQ(rivi.text("lajike1Yht"), "2640");
        EXPECT_EQ(rivi.text("lajike2Yht"), "140");
        malli.sulje(malli.tamanVuodenMemo, malli.edVuodenMemo);
    }
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
}

// A seed line without a rate has only the total typed for it: no area gives
// that total, so it is kept; a parcel whose plan sows nothing changes no seed
// row of another parcel.
TEST_F(JohdetutMaaratTest, ASeedTotalWithoutARateIsKept)
{
    const qint32 oma = suunniteltu("Mäki", 2.5f, "VILJA", 100, kylvo("Oma siemen", 0, 75));
    const qint32 ilman = suunniteltu("Alho", 3, "VILJA", 100);
    plans::LannoitusMalli malli;
    ASSERT_TRUE(malli.avaa(plan));
    for (const qint32 avain : {oma, ilman}) {
        ASSERT_TRUE(malli.valitseLohko(avain));
        state().LohkoTietue.Pala = 5;
        ASSERT_TRUE(malli.muutaLohko());
    }
    EXPECT_EQ(tiedostossa("SELECT yhteensa0 FROM SIEMEN"), 75);
    EXPECT_EQ(count("SELECT count(*) AS n FROM SIEMEN"), 1);
    malli.sulje(malli.tamanVuodenMemo, malli.edVuodenMemo);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
}

// The parcel's row and its seed totals are stored together: when the seed row
// cannot be written, the area stays as it was in the file too, and the box
// names the plan.
TEST_F(JohdetutMaaratTest, AnAreaWhoseSeedCannotFollowIsNotStored)
{
    const qint32 avain = suunniteltu("Ylä-Ruuhi 6", 9.63f, "VILJA", 200, kylvo("Kaski", 220, 2120));
    plans::LannoitusMalli malli;
    ASSERT_TRUE(malli.avaa(plan));
    ASSERT_TRUE(malli.valitseLohko(avain));
    db().execute("CREATE TRIGGER estaSiemen BEFORE UPDATE ON SIEMEN BEGIN SELECT RAISE(ABORT, 'levy täynnä'); END");
    state().LohkoTietue.Pala = 12;
    EXPECT_FALSE(malli.muutaLohko());
    EXPECT_FLOAT_EQ(float(tiedostossa("SELECT Pala FROM LOHKOT")), 9.63f);
    EXPECT_EQ(tiedostossa("SELECT yhteensa0 FROM SIEMEN"), 2120);
    ASSERT_EQ(boxes.messages.size(), 1) << boxes.texts().join('|').toStdString();
    EXPECT_TRUE(boxes.messages[0].text.contains(plan)) << boxes.messages[0].text.toStdString();
    db().execute("DROP TRIGGER estaSiemen");
    malli.sulje(malli.tamanVuodenMemo, malli.edVuodenMemo);
}

// A large livestock farm spreads more of one manure type than 16 bits hold:
// 20 m3/ha over 1700 ha is 34000 m3 in the stored row, in "Käytetyt" →
// "Karjanlanta…", in "Ravinteet yhteensä" with the nitrogen of all of it, and
// in the farm summary.
TEST_F(JohdetutMaaratTest, AManureUseBeyondSixteenBitsIsKeptWhole)
{
    db().execute("UPDATE lantalajit SET nimi = 'Naudan lietelanta', pitOnKgPerTonni = 0, NPit = 1.8, PPit = 0.5, "
                 "KPit = 3, kgM3 = 1000, aloitusvarastoM3 = 9000 WHERE keyLantalaji = 1");
    suunniteltu("Iso", 1700, "VILJA", 0, {}, 20);
    plans::LannoitusMalli malli;
    ASSERT_TRUE(malli.avaa(plan));
    // 20 m3/ha × 1700 ha.
    const qint32 m3 = 34000;
    EXPECT_EQ(tiedostossa("SELECT kaytettyM3 FROM lantalajit WHERE keyLantalaji = 1"), m3);
    EXPECT_EQ(tiedostossa("SELECT varastoM3 FROM lantalajit WHERE keyLantalaji = 1"), 0)
        << "9000 − 34000, never below 0";
    const GLOBAL::State& s = state();
    const LANNOITA::Varastolistaus kaytetyt = LANNOITA::KaytetytLannat(s.LantalajiTaulukko, s.colKaytetytLannat);
    ASSERT_EQ(kaytetyt.rivit.size(), 1);
    EXPECT_EQ(kaytetyt.rivit[0].maara, "34000 m3");

    const auto ravinteet = basTULOSTE::RavinnesummienRivit(s.LannoiteTaulukko, s.LantalajiTaulukko, s.colKaytetytLannat,
                                                           basLANLOMAKE::SuunniteltujenLohkojenAla(s));
    ASSERT_TRUE(ravinteet);
    // N 1,8 × 34000 = 61200 kg, P 0,5 × 34000 = 17000 kg, K 3 × 34000 = 102000 kg.
    QStringList lanta;
    for (const Tulosterivi4& r : *ravinteet) {
        if (r[0].startsWith("Naudan lietelanta,")) {
            for (const QString& teksti : r)
                lanta << teksti.simplified();
        }
    }
    EXPECT_EQ(lanta, (QStringList{"Naudan lietelanta, 34000 m3", "61200", "17000", "102000"}));

    const auto yhteenveto = tilanYhteenveto(malli);
    ASSERT_TRUE(yhteenveto);
    const auto kaytto = rivitNimella(*yhteenveto, "Naudan lietelanta");
    ASSERT_EQ(kaytto.size(), 1);
    EXPECT_EQ(kaytto[0].last().trimmed(), "34000");
    malli.sulje(malli.tamanVuodenMemo, malli.edVuodenMemo);
}

// Two parcels' areas whose exact sum ends in a half of the second decimal:
// every view that sums them shows the same figure, the half rounded up, as
// the areas written out add up (by hand), in whatever order and precision
// the view kept them.
TEST_F(JohdetutMaaratTest, EveryAreaTotalIsOneSumWithOneRounding)
{
    const struct {
        QList<float> alat;
        const char* summa; // the areas added by hand, to two decimals, the half up
    } tapaukset[] = {
        {{20.555f, 11.26f, 71.71f}, "103.53"}, // 103,525
        {{20.555f, 3.3f}, "23.86"},            // 23,855
        {{3.125f, 3.3f}, "6.43"},              // 6,425
        {{20.555f, 101.1f}, "121.66"},         // 121,655
        {{1.015f, 10}, "11.02"},               // 11,015
        {{10.105f, 82.97f}, "93.08"},          // 93,075
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.summa);
        db().execute("DELETE FROM LOHKOT; DELETE FROM VILJA; DELETE FROM KIRJANPITO; DELETE FROM KIRJANPITO_2");
        GLOBAL::reset();
        QList<LohkolistanRivi> rivit;
        for (const float ala : t.alat) {
            const QString nimi = QString("Ala %1").arg(rivit.size() + 1);
            rivit << LohkolistanRivi::tee(nimi, ala, suunniteltu(nimi, ala, "VILJA", 100), QString("Ohra"));
        }
        plans::LannoitusMalli malli;
        ASSERT_TRUE(malli.avaa(plan));
        const QString pilkulla = QString(t.summa).replace('.', ',');
        EXPECT_EQ(basLANLOMAKE::LaskeVapaatListanAla(malli.colVapaatListanPAlat), t.summa) << "Yhteensä ha:";
        EXPECT_EQ(basLANLOMAKE::LaskeSuunniteltujenLohkojenAla(state()), t.summa) << "Suunniteltu:";
        const auto yhteenveto = tilanYhteenveto(malli);
        ASSERT_TRUE(yhteenveto);
        EXPECT_EQ(rivitNimella(*yhteenveto, "Ohra").value(0).value(1), pilkulla) << "the crop's row";
        EXPECT_EQ(rivitNimella(*yhteenveto, "** Viljat ja rypsi yhteensä:").value(0).value(1), "*" + pilkulla);
        EXPECT_EQ(rivitNimella(*yhteenveto, "Kaikki suunnitellut lohkot").value(0).value(1), pilkulla);
        // The ledger's farm average of the crop over the parcels.
        records::TilanKeskisato::Laskelma laskelma;
        ASSERT_TRUE(records::TilanKeskisato::Laske(plan, rivit, "ohra", 1, false, 1000, laskelma));
        EXPECT_EQ(laskelma.ala, "p-ala: " + pilkulla + " ha");
        malli.sulje(malli.tamanVuodenMemo, malli.edVuodenMemo);
    }
}

// The quick plan takes each parcel's name and area from its record, whatever
// the name holds: "Pelto;8" of 15,97 ha is priced and printed over 15,97 ha,
// and "Koti;pelto" over its own area.
TEST_F(JohdetutMaaratTest, TheQuickPlanTakesNamesAndAreasFromTheRecords)
{
    const qint32 pelto = lisaaLohko("Pelto;8", "", "", 15.97f);
    const qint32 koti = lisaaLohko("Koti;pelto", "", "", 2.5f);
    for (const qint32 avain : {pelto, koti}) {
        clsColLohkonNaytteet naytteet = samples(1);
        ASSERT_TRUE(TallennaLohkonNaytteet(plan, avain, naytteet));
    }
    state().LannoiteTaulukko.resize(2);
    state().LannoiteTaulukko[1].nimi = "Y-lannos";
    state().LannoiteTaulukko[1].NPK = "27-3-5";
    QList<LohkoTietue> valinnanLohkot;
    YhteinenLannoiteMalli::Ymparisto y;
    y.polku = plan;
    // The plan window's lines, as it makes them.
    y.lohkorivit = [&] {
        return QList<LohkolistanRivi>{{lohkolista::VapaatListanRivi("", "Pelto;8", "", 15.97f), pelto},
                                      {lohkolista::VapaatListanRivi("", "Koti;pelto", "", 2.5f), koti}};
    };
    y.onkoSuunnitelmia = [](qint32) { return false; };
    y.valitseLannoite = [&] {
        valinnanLohkot << state().LohkoTietue;
        state().LannoitustarveTietue.tarveN = 1;
        state().LannoitustarveTietue.tarveP = 500;
        state().LomakeHyvaksytty = -1;
    };
    const struct {
        int rivi;
        const char* nimi;
        float ala;
        const char* yhteensa; // 500 kg/ha × the area, in tens
    } tapaukset[] = {
        {0, "Pelto;8", 15.97f, "Y-lannos 27-3-5, 7990 kg"},  // 7985 kg
        {1, "Koti;pelto", 2.5f, "Y-lannos 27-3-5, 1250 kg"}, // 1250 kg
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        YhteinenLannoiteMalli malli(state().LannoiteTaulukko, state().LannoitustarveTietue, state().LomakeHyvaksytty,
                                    y);
        malli.Avaa();
        valinnanLohkot.clear();
        malli.Lisaa({t.rivi});
        malli.ValitseKasvilaji(0);
        malli.txtNTarve = "60";
        malli.HaeLannoite();
        ASSERT_EQ(valinnanLohkot.size(), 1);
        EXPECT_EQ(valinnanLohkot[0].Lohko, t.nimi) << "the choice dialog's title";
        EXPECT_EQ(valinnanLohkot[0].Pala, t.ala) << "the dialog's price per parcel";
        malli.SiirraValmiisiin(true);
        ASSERT_FALSE(malli.suunnitelma().isEmpty());
        EXPECT_EQ(malli.suunnitelma().last().dLohkonAla, common::SingleAsShown(t.ala));
        EXPECT_TRUE(malli.suunnitelma().last().sLohkonNimi.startsWith(QString(t.nimi) + ";"));
        EXPECT_EQ(malli.lstLannoitteet(), QStringList{t.yhteensa});
        malli.Sulje();
    }
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
}

// Every stored column of a plan that holds an amount for a whole parcel or
// plan (a total, a use, a stock) has its rule for when its source changes,
// and none is narrower than the figures a farm reaches: a 16-bit column stops
// at 32767. A new such column fails here until it is given its rule.
TEST(JohdetutMaarat, EveryStoredTotalHasItsRuleAndRoomForAFarmsFigures)
{
    const QString seuraa = "follows its parcel's area in the store that changes it";
    const QString varasto = "worked out again from the crop plans at every change and opening";
    const QString alussa = "typed by the user";
    const QHash<QString, QString> saannot{
        {"SIEMEN.yhteensa0", seuraa},
        {"SIEMEN.yhteensa1", seuraa},
        {"LANNOITTEET.aloitusvarasto", alussa},
        {"LANNOITTEET.kaytetty", varasto},
        {"LANNOITTEET.varasto", varasto},
        {"lantalajit.aloitusvarastoM3", alussa},
        {"lantalajit.kaytettyM3", varasto},
        {"lantalajit.varastoM3", varasto},
        {"KALKKI.yhteensa", "stays as the liming plan made it; a changed area is told"},
        {"KIRJANPITO.lajike1Yht", "the ledger's record, copied from the plan on command"},
        {"KIRJANPITO.lajike2Yht", "the ledger's record, copied from the plan on command"},
        {"KIRJANPITO.sato1KgYht", "the ledger's record of the harvest"},
        {"KIRJANPITO.sato2KgYht", "the ledger's record of the harvest"},
        {"KIRJANPITO.sato3KgYht", "the ledger's record of the harvest"},
        {"KIRJANPITO.sato4KgYht", "the ledger's record of the harvest"},
    };
    // Sums per hectare of a crop form's column, with no area in them.
    const QRegularExpression hehtaarilta("^lbl(Eu)?(Saanti|Tarve)Yht[NPK]$");
    const QRegularExpression summa("(yhteensa\\d?|Yht|KgYht|kaytetty\\w*|varasto\\w*)$",
                                   QRegularExpression::CaseInsensitiveOption);
    QStringList ilmanSaantoa, kapeat;
    QSet<QString> nahdyt;
    for (const plandb::ReferenceTable& t : plandb::referenceDatabases().first().tables) {
        for (const plandb::ColumnDescriptor& c : t.table->columns) {
            if (!summa.match(c.name).hasMatch() || hehtaarilta.match(c.name).hasMatch())
                continue;
            const QString nimi = t.table->name + "." + c.name;
            nahdyt.insert(nimi);
            if (!saannot.contains(nimi))
                ilmanSaantoa << nimi;
            if (c.type == plandb::ColumnType::Integer || c.type == plandb::ColumnType::Boolean)
                kapeat << nimi;
        }
    }
    EXPECT_TRUE(ilmanSaantoa.isEmpty()) << "give each its rule: " << ilmanSaantoa.join(", ").toStdString();
    EXPECT_TRUE(kapeat.isEmpty()) << "16 bits stop at 32767: " << kapeat.join(", ").toStdString();
    for (auto s = saannot.cbegin(); s != saannot.cend(); ++s)
        EXPECT_TRUE(nahdyt.contains(s.key())) << s.key().toStdString() << " is no column of a plan";
}

// No reader of a parcel list takes a figure or a name back out of a line's
// text: it reads the parts the line was made of (LohkolistanRivi's name, area
// and crop label). A new site that parses a line fails here.
TEST(JohdetutMaarat, NoParcelLineIsReadBackOutOfItsText)
{
    const QRegularExpression lohkolista("LohkolistanRivi|lstVapaat");
    const QRegularExpression jasentaja(
        "(\\.teksti|->text\\(\\))\\s*\\.\\s*(section|indexOf|lastIndexOf|split|mid|left|right|contains|"
        "startsWith|endsWith|to(Double|Float|Int))\\s*\\(|(Val|toDouble|toFloat|toInt)\\s*\\([^;]*\\.teksti\\b");
    const QRegularExpression tekstinKutsu(
        "\\b(\\w+)\\(\\s*(?:[\\w>.\\[\\]-]*\\.teksti|(?:[\\w>.-]*item\\(\\w*\\)|rivi|kohta)->text\\(\\))\\s*[,)]");
    const QStringList naytot{"QListWidgetItem", "setText"};
    const QString juuri = QString(ARAVO_TEST_SOURCE_DIR) + "/src/";
    QStringList loydetyt;
    int lukijoita = 0;
    for (QDirIterator i(juuri, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories); i.hasNext();) {
        const QString polku = i.next();
        QFile tiedosto(polku);
        ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly)) << polku.toStdString();
        const QString sisalto = QString::fromUtf8(tiedosto.readAll());
        if (!lohkolista.match(sisalto).hasMatch())
            continue;
        ++lukijoita;
        for (auto osuma = jasentaja.globalMatch(sisalto); osuma.hasNext();)
            loydetyt << polku.mid(juuri.size()) + ": " + osuma.next().captured(0);
        // A line's text handed to a routine is parsed there, unless the routine only shows it.
        for (auto osuma = tekstinKutsu.globalMatch(sisalto); osuma.hasNext();) {
            const QRegularExpressionMatch m = osuma.next();
            if (!naytot.contains(m.captured(1)))
                loydetyt << polku.mid(juuri.size()) + ": " + m.captured(0);
        }
    }
    EXPECT_GT(lukijoita, 10) << "the walk found the parcel lists' readers";
    EXPECT_TRUE(loydetyt.isEmpty()) << "take the line's parts instead: " << loydetyt.join(", ").toStdString();
}

} // namespace
