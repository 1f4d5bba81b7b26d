// What a plan uses of its fertilisers and manure, and the stocks left, follow
// its stored crop plans from the moment it opens, whatever the file kept.
#include "common/NumberRules.h"
#include "crops/MarjaMalli.h"
#include "crops/MuutMalli.h"
#include "crops/NurmiMalli.h"
#include "crops/ViljaMalli.h"
#include "fertilisers/LannoitevarastotMalli.h"
#include "fertilisers/Varastolaskenta.h"
#include "fertilisers/Varastoluvut.h"
#include "fertilisers/Varastomaarat.h"
#include "manure/LantavarastoMalli.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Lohkot.h"
#include "plandb/PlanFixture.h"
#include "plandb/Suunnitelmanlukijat.h"
#include "plans/LannoitusMalli.h"
#include "plans/Suunnitelmanavaus.h"
#include "plans/Suunnittelu.h"
#include "platform/report/Report.h"
#include "platform/report/TextRendering.h"
#include "printing/Lannoitteidenkaytto.h"
#include "printing/Nakymataulut.h"
#include "printing/Raporttiajo.h"
#include "printing/Ravinnesummat.h"
#include "printing/Tilanyhteenveto.h"
#include "printing/Varastotaulut.h"
#include "state/basLANLOMAKE.h"
#include "support/FaultyDisk.h"
#include "support/Levitys.h"
#include "support/TestFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace basTIEDOSTOT;

// A barley parcel of 9,44 ha with 200 kg/ha of fertiliser 1 and cattle slurry, a
// grass of two cuts with fertiliser 2 in both and fertiliser 3 as the
// supplementary of the first, and strawberries with fertiliser 1.
class KaytetytMaaratTest : public testing_support::PlanFixture {
protected:
    KaytetytMaaratTest()
    {
        lisaa("Ohra", "VILJA", 9.44f, [](GLOBAL::State& s) {
            s.ViljaTietue.lanInd = 1;
            s.ViljaTietue.lanKg = 200;
            s.ViljaTietue.lannanKaytto = 1;
            s.colLohkonLannat = testing_support::levitykset({{}});
        });
        lisaa("Nurmi", "NURMI", 2, [](GLOBAL::State& s) {
            NurmiTietue& n = s.NurmiTietue;
            n.lan1Ind = n.lan2Ind = 2;
            n.lan1Kg = 300;
            n.lan2Kg = 250;
            n.lan1ruutu = n.lan2Ruutu = 1;
            n.lan4Ind = 3;
            n.lan4Kg = 100;
            n.lan4ruutu = 1;
            n.lan4Kerralle = 1;
        });
        lisaa("Mansikka", "MARJA", 0.5f, [](GLOBAL::State& s) {
            s.MarjaTietue.lan1Ind = 1;
            s.MarjaTietue.lan1Kg = 400;
            s.MarjaTietue.lan1ruutu = 1;
        });
        lisaa("Kesanto", "UUSI ", 3, [](GLOBAL::State&) {});
        // Start stocks: fertiliser 1 less than its use, fertiliser 2 more.
        auto d = db();
        d.execute("UPDATE LANNOITTEET SET aloitusvarasto = 1000 WHERE keyLannoitteet = 1");
        d.execute("UPDATE LANNOITTEET SET aloitusvarasto = 5000 WHERE keyLannoitteet = 2");
        d.execute("UPDATE lantalajit SET aloitusvarastoM3 = 500 WHERE keyLantalaji = 1");
    }

    void lisaa(const QString& nimi, const QString& kasvitaulu, float ala,
               const std::function<void(GLOBAL::State&)>& suunnitelma)
    {
        const qint32 avain = lisaaLohko(nimi.leftJustified(20), "", "", ala);
        avaimet.insert(nimi, avain);
        if (kasvitaulu == "UUSI ")
            return;
        GLOBAL::State& s = state();
        ASSERT_TRUE(LueLohko(plan, avain, s.LohkoTietue));
        s.ViljaTietue = {};
        s.NurmiTietue = {};
        s.MuutTietue = {};
        s.MarjaTietue = {};
        s.colLohkonLannat = {};
        suunnitelma(s);
        auto suunnitelmat = s.kasvisuunnitelmat();
        ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, kasvitaulu, avain, suunnitelmat));
    }

    // Every row of every table, the used and left amounts left out.
    QStringList muutRivit() const
    {
        QStringList rivit;
        auto d = db();
        auto taulut = d.prepare("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        while (taulut.next()) {
            const QString taulu = taulut.text("name");
            auto kysely = d.prepare("SELECT * FROM \"" + taulu + "\" ORDER BY rowid");
            while (kysely.next()) {
                QStringList arvot{taulu};
                for (int i = 0; i < kysely.columnCount(); ++i) {
                    const QString sarake = kysely.columnName(i);
                    if (sarake != "kaytetty" && sarake != "varasto" && sarake != "kaytettyM3" && sarake != "varastoM3")
                        arvot << sarake + "=" + kysely.valueAt(i).toString();
                }
                rivit << arvot.join('|');
            }
        }
        return rivit;
    }

    QByteArray tiiviste() const
    {
        QFile f(plan);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

    double tiedostossa(const QString& sql) const
    {
        auto kysely = db().prepare(sql);
        EXPECT_TRUE(kysely.next());
        return kysely.valueAt(0).toDouble();
    }

    // The parcels' keys by name.
    QHash<QString, qint32> avaimet;
};

// Stale, negative and wrong figures in the file: opened, the plan uses what its
// crop plans plan, in memory, in every list and summary read from it and in the
// file, whose other rows stay as they were; opened again, the file is not written.
TEST_F(KaytetytMaaratTest, AStalePlanIsCorrectedWhenOpened)
{
    auto d = db();
    d.execute("UPDATE LANNOITTEET SET kaytetty = 0, varasto = -5");
    d.execute("UPDATE LANNOITTEET SET kaytetty = 77, varasto = 3 WHERE keyLannoitteet = 4");
    d.execute("UPDATE lantalajit SET kaytettyM3 = 7, varastoM3 = -1");
    const QStringList ennen = muutRivit();

    ASSERT_TRUE(plans::AvaaSuunnitelma(plan, state()));
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
    const LannoiteTaulukkoTyyppi& t = state().LannoiteTaulukko;
    ASSERT_GT(t.size(), 4);
    struct Odotettu {
        qint16 lannoite;
        float kaytetty;
    };
    // 9,44 × 200 is 1888 kg, not the 1887 single precision gives, and the
    // strawberries' 200 kg with it; the grass' 2 × (300 + 250) and 2 × 100.
    const Odotettu odotetut[] = {{1, 2088}, {2, 1100}, {3, 200}, {4, 0}};
    for (const Odotettu& o : odotetut) {
        SCOPED_TRACE(o.lannoite);
        EXPECT_EQ(t[o.lannoite].kaytetty, o.kaytetty);
        EXPECT_EQ(t[o.lannoite].varasto, std::max(0.0f, t[o.lannoite].aloitusvarasto - o.kaytetty));
        EXPECT_EQ(tiedostossa(QString("SELECT kaytetty FROM LANNOITTEET WHERE keyLannoitteet = %1").arg(o.lannoite)),
                  o.kaytetty);
    }
    // 30 m3/ha on 9,44 ha.
    const LantalajiTaulukkoTyyppi& lannat = state().LantalajiTaulukko;
    const auto lanta = std::find_if(lannat.begin(), lannat.end(), [](const auto& l) { return l.keyLantalaji == 1; });
    ASSERT_NE(lanta, lannat.end());
    EXPECT_EQ(lanta->kaytettyM3, 283);
    EXPECT_EQ(lanta->varastoM3, 217);
    EXPECT_EQ(tiedostossa("SELECT kaytettyM3 FROM lantalajit WHERE keyLantalaji = 1"), 283);

    // "Käytetyt" → "Lannoitteet...".
    QStringList kaytetyt;
    for (const auto& rivi : LANNOITA::KaytetytLannoitteet(t).rivit)
        kaytetyt << rivi.maara;
    EXPECT_EQ(kaytetyt, (QStringList{" 2088 kg", " 1100 kg", " 200 kg"}));
    // The farm summary's need of each fertiliser, and the nutrient totals.
    const GLOBAL::State& s = state();
    const auto yhteenveto =
        basTULOSTE::TeeViljelyalaYhteenveto({s.ViljaYhteenveto, s.NurmiYhteenveto, s.MuutYhteenveto, s.MarjaYhteenveto},
                                            t, lannat, s.colKaytetytLannat, 14.94, 40);
    ASSERT_TRUE(yhteenveto);
    // The rows under "LANNOITTEIDEN KÄYTTÖ" up to the empty row: name, need, from stock, to order.
    QStringList tarpeet;
    bool kaytto = false;
    for (const Tulosterivi4& r : *yhteenveto) {
        if (r[0] == "LANNOITTEIDEN KÄYTTÖ") {
            kaytto = true;
            continue;
        }
        if (kaytto && r[0].isEmpty())
            break;
        if (kaytto)
            tarpeet << r[0].trimmed() + ": " + r[1] + " / " + r[3];
    }
    const auto nimike = [&t](qint16 j) { return t[j].nimi.trimmed() + "  " + t[j].NPK.trimmed(); };
    // Fertiliser 1 has 1000 kg in stock: 1088 kg to order in 40 kg lots.
    EXPECT_EQ(tarpeet, (QStringList{nimike(1) + ": 2088 / 1120", nimike(2) + ": 1100 / 0", nimike(3) + ": 200 / 200"}));
    const auto ravinteet = basTULOSTE::RavinnesummienRivit(t, lannat, s.colKaytetytLannat, 14.94);
    ASSERT_TRUE(ravinteet);
    // "Vain käytetyt nimikkeet" lists what the file holds as used.
    QList<qint64> kaytossa;
    auto kysely = db().prepare("SELECT keyLannoitteet FROM LANNOITTEET WHERE kaytetty > 0 ORDER BY keyLannoitteet");
    while (kysely.next())
        kaytossa << kysely.integer("keyLannoitteet");
    EXPECT_EQ(kaytossa, (QList<qint64>{1, 2, 3}));

    EXPECT_EQ(muutRivit(), ennen);
    const QByteArray korjattu = tiiviste();
    ASSERT_TRUE(plans::AvaaSuunnitelma(plan, state()));
    EXPECT_EQ(tiiviste(), korjattu);
}

// The correction is the program's own work: on a disk where it cannot be
// written the plan opens all the same, with the right figures in memory, the
// file as it was and the user told which file kept its figures, in Finnish; the
// figures go to the file when the plan closes. A plan whose stored figures are
// right opens and closes without a word or a write, also
// when a figure is a decimal that the file keeps as a double (100,1) and the
// program as a single, and when a start with decimals and the stock left of it
// lie in different binary ranges (1197,1 less 1100 used is 97,1 as shown, the
// single 97,0999755859375, the file's double 97,1).
TEST_F(KaytetytMaaratTest, APlanOpensOnAFullDiskWithTheRightFiguresAndTheFileAsItWas)
{
    using File = testing_support::FaultyDisk::File;
    using Fault = testing_support::FaultyDisk::Fault;
    // Right as this program writes them, and a stock of a decimal start left unused.
    ASSERT_TRUE(plans::AvaaSuunnitelma(plan, state()));
    db().execute("UPDATE LANNOITTEET SET aloitusvarasto = 100.1, varasto = 100.1 WHERE keyLannoitteet = 5");
    db().execute("UPDATE LANNOITTEET SET aloitusvarasto = 1197.1, varasto = 97.1 WHERE keyLannoitteet = 2");
    platform::db::Database::closeIdle();
    const QString oikeat = folder.path("oikeat.s10");
    ASSERT_TRUE(QFile::copy(plan, oikeat));
    db().execute("UPDATE LANNOITTEET SET kaytetty = 0, varasto = -5");
    db().execute("UPDATE lantalajit SET kaytettyM3 = 7");
    platform::db::Database::closeIdle();
    const QString vanhentuneet = folder.path("vanhentuneet.s10");
    ASSERT_TRUE(QFile::copy(plan, vanhentuneet));

    const auto korjaamatta = [](const QString& polku, const QString& syy) {
        return syy +
               ". Lannoitteiden ja lannan käytettyjä määriä ei voitu korjata suunnitelman tiedostoon, ja "
               "suunnitelma jätettiin ennalleen. Ohjelma näyttää määrät oikein; ne korjataan tiedostoon, kun "
               "suunnitelma suljetaan tai avataan seuraavan kerran.\rTiedosto: " +
               QFileInfo(polku).fileName() + "\rKansio: " + QDir::toNativeSeparators(QFileInfo(polku).absolutePath());
    };
    const struct {
        const char* mika;
        QString pohja;
        File tiedosto;
        Fault vika;
        QString syy; // of the message, none for a plan whose figures are right
    } tapaukset[] = {
        {"stale, the journal finds the disk full", vanhentuneet, File::Journal, Fault::Full, "Levy on täynnä"},
        {"stale, the plan file finds the disk full", vanhentuneet, File::Database, Fault::Full, "Levy on täynnä"},
        {"right, a full disk", oikeat, File::Journal, Fault::Full, {}},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        boxes.messages.clear();
        GLOBAL::reset();
        const QString polku = folder.path("avattava.s10");
        QFile::remove(polku);
        ASSERT_TRUE(QFile::copy(t.pohja, polku));
        QFile tiedosto(polku);
        ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly));
        const QByteArray ennen = tiedosto.readAll();
        tiedosto.close();
        {
            testing_support::FaultyDisk levy;
            levy.failAt(t.tiedosto, 1, t.vika);
            plans::LannoitusMalli malli;
            ASSERT_TRUE(malli.avaa(polku)) << boxes.texts().join('|').toStdString();
            EXPECT_TRUE(malli.onLukittu());
            EXPECT_EQ(levy.failed(), !t.syy.isEmpty()) << "written only where a figure was stale";
            const LannoiteTaulukkoTyyppi& l = state().LannoiteTaulukko;
            EXPECT_EQ(l[1].kaytetty, 2088);
            EXPECT_EQ(l[1].varasto, 0);
            EXPECT_EQ(l[5].varasto, 100.1f);
            EXPECT_EQ(l[2].kaytetty, 1100);
            EXPECT_EQ(common::Int(l[2].varasto), 97);
            ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly));
            EXPECT_EQ(tiedosto.readAll(), ennen) << "the plan as it was";
            tiedosto.close();
            // Closed with room on the disk again: the figures go to the file then.
            malli.sulje(malli.tamanVuodenMemo, malli.edVuodenMemo);
        }
        platform::db::Database::closeIdle();
        EXPECT_EQ(boxes.texts(), t.syy.isEmpty() ? QStringList() : QStringList{korjaamatta(polku, t.syy)});
        if (t.syy.isEmpty()) {
            ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly));
            EXPECT_EQ(tiedosto.readAll(), ennen) << "a right plan is not written";
        } else {
            const auto d = platform::db::Database::open(polku);
            auto kysely = d.prepare("SELECT kaytetty FROM LANNOITTEET WHERE keyLannoitteet = 1");
            ASSERT_TRUE(kysely.next());
            EXPECT_EQ(kysely.valueAt(0).toDouble(), 2088) << "corrected at the close";
        }
    }
}

// The stocks as the file holds them, byte for byte: each fertiliser's key and
// the kind and exact double of its start, left and used.
QStringList tallennetutVarastot(const platform::db::Database& d)
{
    QStringList rivit;
    auto kysely = d.prepare("SELECT keyLannoitteet, aloitusvarasto, varasto, kaytetty, typeof(aloitusvarasto) AS a, "
                            "typeof(varasto) AS v, typeof(kaytetty) AS k FROM LANNOITTEET ORDER BY keyLannoitteet");
    while (kysely.next()) {
        QStringList rivi{kysely.valueAt(0).toString()};
        for (int i = 1; i <= 3; ++i)
            rivi << kysely.valueAt(i + 3).toString() + ":" + QString::number(kysely.valueAt(i).toDouble(), 'g', 17);
        rivit << rivi.join('|');
    }
    return rivit;
}

// Start stocks with decimals from an older plan (2088,6 used down to 0,6, and
// 1197,1 whose 97,1 left an older program worked out in singles) and a whole
// one: opening the plan and "Hyväksy" in the stock window with nothing typed,
// or with a key the box refused, leave every stored stock byte for byte. A
// start set to another figure is stored as typed, with its left, and nothing else.
TEST_F(KaytetytMaaratTest, StoredStartStocksStayByteForByteUntilTheUserSetsAnother)
{
    // The file first holds the used amounts this program works out.
    ASSERT_TRUE(plans::AvaaSuunnitelma(plan, state()));
    db().execute("UPDATE LANNOITTEET SET aloitusvarasto = 2088.6, varasto = 0.6 WHERE keyLannoitteet = 1");
    db().execute("UPDATE LANNOITTEET SET aloitusvarasto = 1197.1, varasto = 97.0999755859375 WHERE keyLannoitteet = 2");
    db().execute("UPDATE LANNOITTEET SET aloitusvarasto = 1000, varasto = 1000 WHERE keyLannoitteet = 4");
    platform::db::Database::closeIdle();
    const QStringList ennen = tallennetutVarastot(db());

    ASSERT_TRUE(plans::AvaaSuunnitelma(plan, state()));
    EXPECT_EQ(tallennetutVarastot(db()), ennen) << "opened";
    const auto rivi = [](const LannoitevarastotMalli& m, qint16 j) { return m.rivit()[m.rivinPaikka(j)].sarakkeet; };
    const auto nimi = [this](qint16 j) { return state().LannoiteTaulukko[j].nimi.trimmed(); };
    {
        const LannoitevarastotMalli ikkuna(state());
        EXPECT_EQ(rivi(ikkuna, 1), (QStringList{nimi(1), "2088,6 kg", "2088 kg", "0,6 kg"}));
        EXPECT_EQ(rivi(ikkuna, 2), (QStringList{nimi(2), "1197,1 kg", "1100 kg", "97,1 kg"}));
    }
    for (const bool kirjoitettu : {false, true}) {
        SCOPED_TRACE(kirjoitettu ? "a key the box refused" : "nothing typed");
        LannoitevarastotMalli ikkuna(state());
        for (const qint16 j : {1, 2, 4}) {
            ikkuna.valitse(j);
            if (kirjoitettu)
                ikkuna.kirjoitettu();
            ASSERT_TRUE(ikkuna.aseta(j, ikkuna.luvut().aloitusvarasto));
        }
        ikkuna.valitse(1);
        if (kirjoitettu)
            ikkuna.kirjoitettu();
        ikkuna.hyvaksy(1, ikkuna.luvut().aloitusvarasto);
        ASSERT_TRUE(ikkuna.tallenna(state(), plan));
        EXPECT_EQ(tallennetutVarastot(db()), ennen);
        EXPECT_EQ(state().LannoiteTaulukko[1].aloitusvarasto, 2088.6f);
    }

    LannoitevarastotMalli ikkuna(state());
    ASSERT_TRUE(ikkuna.aseta(1, "2500"));
    ASSERT_TRUE(ikkuna.aseta(4, "1500,5"));
    ikkuna.hyvaksy(1, "2500");
    ASSERT_TRUE(ikkuna.tallenna(state(), plan));
    QStringList odotetut = ennen;
    odotetut[1] = "1|real:2500|real:412|real:2088";
    odotetut[4] = "4|real:1500.5|real:1500.5|real:0";
    EXPECT_EQ(tallennetutVarastot(db()), odotetut);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
}

// A plan without crop plans uses nothing, whatever the file said.
TEST_F(KaytetytMaaratTest, APlanWithoutCropPlansUsesNothing)
{
    auto d = db();
    d.execute("UPDATE LOHKOT SET tauluTamaVuosi = 'UUSI ', fKeyTamaVuosi = 0");
    d.execute("UPDATE LANNOITTEET SET kaytetty = 500");
    ASSERT_TRUE(plans::AvaaSuunnitelma(plan, state()));
    for (qsizetype j = 1; j < state().LannoiteTaulukko.size(); ++j) {
        EXPECT_EQ(state().LannoiteTaulukko[j].kaytetty, 0) << j;
        EXPECT_EQ(state().LannoiteTaulukko[j].varasto, std::max(0.0f, state().LannoiteTaulukko[j].aloitusvarasto));
    }
    EXPECT_EQ(tiedostossa("SELECT MAX(kaytetty) FROM LANNOITTEET WHERE keyLannoitteet > 0"), 0);
    const LANNOITA::Varastolistaus kaytetyt = LANNOITA::KaytetytLannoitteet(state().LannoiteTaulukko);
    EXPECT_TRUE(kaytetyt.rivit.isEmpty());
    EXPECT_EQ(kaytetyt.eiRiveja, "Lannoitteita ei ole käytetty.");
}

// The rows of a section of the farm summary, from its heading to the empty row
// after it, by their first column without its surrounding blanks.
QHash<QString, Tulosterivi4> yhteenvedonOsio(const QList<Tulosterivi4>& rivit, const QString& otsikko)
{
    QHash<QString, Tulosterivi4> osio;
    bool sisalla = false;
    for (const Tulosterivi4& r : rivit) {
        if (r[0] == otsikko) {
            sisalla = true;
        } else if (sisalla && r[0].isEmpty()) {
            break;
        } else if (sisalla) {
            osio.insert(r[0].trimmed(), r);
        }
    }
    return osio;
}

// One use is one figure wherever it shows. Each parcel spreads the same figure
// per hectare of a fertiliser, a trace fertiliser and a manure of its own, on
// an area whose single-precision product with it falls just under a whole
// number or has decimals: the fertiliser with a start stock below, equal to and
// above its use, manure in m3 and in tonnes with and without a volume weight.
// Through the farm summary, the used lists, the stock list, the stock window
// (after "Aseta" and after "Hyväksy"), the nutrient totals and the manure
// printout by parcel.
TEST_F(KaytetytMaaratTest, OneUseIsOneFigureInEveryListAndPrintout)
{
    struct Tapaus {
        const char* lohko;
        float ala;
        qint16 maara; // kg/ha, and m3/ha or t/ha of manure
        bool tonneina;
        qint16 tilPaino;
        int aloitusvarasto;
        // What every list shows: whole kg of the fertiliser and of the trace
        // fertiliser, the fertiliser's kg from stock and left, the manure's whole
        // m3 (empty: counts in no stock, and the lists show its whole tonnes) and
        // its amount on the parcel.
        QString kg;
        QString varastosta;
        QString jaljella;
        QString m3;
        QString lohkolle;
    };
    const Tapaus tapaukset[] = {
        {"A", 9.44f, 25, false, 0, 236, "236", "236", "0", "236", "236"},
        {"B", 9.44f, 200, false, 0, 1000, "1888", "1000", "0", "1888", "1888"},
        {"C", 18.28f, 60, false, 0, 1100, "1097", "1097", "3", "1097", "1097"},
        {"D", 9.44f, 25, true, 1000, 0, "236", "0", "0", "236", "236"},
        {"E", 9.44f, 25, true, 0, 300, "236", "236", "64", "", "236"},
        {"F", 18.28f, 60, true, 800, 2000, "1097", "1097", "903", "1371", "1097"},
    };
    const qint16 ensimmainenLannoite = 10;
    const qint16 ensimmainenLanta = 2;
    for (qint16 i = 0; i < qint16(std::size(tapaukset)); ++i) {
        const Tapaus& t = tapaukset[i];
        lisaa(t.lohko, "VILJA", t.ala, [&](GLOBAL::State& s) {
            s.ViljaTietue.lanInd = qint16(ensimmainenLannoite + i);
            s.ViljaTietue.lanKg = t.maara;
            s.ViljaTietue.BLanNimi = QString("Boori ") + t.lohko;
            s.ViljaTietue.BLanKg = t.maara;
            s.ViljaTietue.lannanKaytto = 1;
            s.colLohkonLannat = testing_support::levitykset(
                {{QString("Lanta ") + t.lohko, t.maara, t.tonneina, 1, qint16(ensimmainenLanta + i), t.tilPaino}});
        });
        db().prepare("UPDATE LANNOITTEET SET aloitusvarasto = ?1 WHERE keyLannoitteet = ?2")
            .bind(1, t.aloitusvarasto)
            .bind(2, ensimmainenLannoite + i)
            .execute();
    }
    ASSERT_TRUE(plans::AvaaSuunnitelma(plan, state()));
    GLOBAL::State& s = state();
    const LannoiteTaulukkoTyyppi& lannoitteet = s.LannoiteTaulukko;
    const auto lantalaji = [&s](qint32 avain) {
        for (const LantalajiTietue& l : s.LantalajiTaulukko)
            if (l.keyLantalaji == avain)
                return l.nimi.trimmed();
        return QString();
    };

    // The stock window: every figure as its row first shows it, again after
    // "Aseta" of the same start, and after "Hyväksy" in a window opened anew.
    LannoitevarastotMalli ikkuna(s);
    QHash<qint16, QStringList> ikkunanRivit;
    for (qint16 i = 0; i < qint16(std::size(tapaukset)); ++i) {
        const Tapaus& t = tapaukset[i];
        SCOPED_TRACE(t.lohko);
        const qint16 j = qint16(ensimmainenLannoite + i);
        const QStringList rivi{lannoitteet[j].nimi.trimmed(), QString::number(t.aloitusvarasto) + " kg", t.kg + " kg",
                               t.jaljella + " kg"};
        const QStringList luvut{QString::number(t.aloitusvarasto), t.kg, t.jaljella};
        const auto naytetyt = [](const LannoitevarastotMalli::Luvut& l) {
            return QStringList{l.aloitusvarasto, l.kaytetty, l.jaljella};
        };
        EXPECT_EQ(ikkuna.rivit()[ikkuna.rivinPaikka(j)].sarakkeet, rivi);
        EXPECT_EQ(naytetyt(ikkuna.valitse(j)), luvut);
        ikkuna.kirjoitettu();
        ASSERT_TRUE(ikkuna.aseta(j, QString::number(t.aloitusvarasto)));
        EXPECT_EQ(ikkuna.rivit()[ikkuna.rivinPaikka(j)].sarakkeet, rivi) << "after Aseta";
        EXPECT_EQ(naytetyt(ikkuna.luvut()), luvut) << "after Aseta";
        ikkunanRivit.insert(j, rivi);
    }
    ikkuna.hyvaksy(ensimmainenLannoite, QString::number(tapaukset[0].aloitusvarasto));
    ASSERT_TRUE(ikkuna.tallenna(s, plan));
    const LannoitevarastotMalli uusi(s);
    for (auto r = ikkunanRivit.cbegin(); r != ikkunanRivit.cend(); ++r)
        EXPECT_EQ(uusi.rivit()[uusi.rivinPaikka(r.key())].sarakkeet, r.value()) << "after Hyväksy " << r.key();

    const auto yhteenveto =
        basTULOSTE::TeeViljelyalaYhteenveto({s.ViljaYhteenveto, s.NurmiYhteenveto, s.MuutYhteenveto, s.MarjaYhteenveto},
                                            lannoitteet, s.LantalajiTaulukko, s.colKaytetytLannat, 100.00, 0);
    ASSERT_TRUE(yhteenveto);
    const auto kaytto = yhteenvedonOsio(*yhteenveto, "LANNOITTEIDEN KÄYTTÖ");
    const auto varastot = yhteenvedonOsio(*yhteenveto, "LANNOITEVARASTOT");
    const auto lanta = yhteenvedonOsio(*yhteenveto, "LANNAN KÄYTTÖ");
    const auto hivenet = yhteenvedonOsio(*yhteenveto, "HIVENLANNOITTEET");
    QHash<qint16, QString> kaytetyt;
    for (const auto& r : LANNOITA::KaytetytLannoitteet(lannoitteet).rivit)
        kaytetyt.insert(r.lannoite, r.maara);
    QHash<qint16, QString> varastolista;
    for (const auto& r : LANNOITA::Lannoitevarastot(lannoitteet).rivit)
        varastolista.insert(r.lannoite, r.maara);
    QHash<QString, QString> lannat;
    for (const auto& r : LANNOITA::KaytetytLannat(s.LantalajiTaulukko, s.colKaytetytLannat).rivit)
        lannat.insert(r.nimi, r.maara);
    const auto ravinnesummat =
        basTULOSTE::RavinnesummienRivit(lannoitteet, s.LantalajiTaulukko, s.colKaytetytLannat, 100.00);
    ASSERT_TRUE(ravinnesummat);
    // The manure's row of the nutrient totals: its name, ", " and its m3.
    const auto ravinteet = [&](const QString& laji) {
        for (const Tulosterivi4& r : *ravinnesummat)
            if (r[0].startsWith(laji + ", "))
                return r[0].mid(laji.size() + 2).trimmed();
        return QString();
    };
    platform::report::Report raportti;
    raportti.reportFile = testing_support::programFolder() + "raportitA10/lannankaytto_lohkoittain_a10.rpt";
    raportti.dataFile = plan;
    raportti.derivedTables = printing::Johdetuttaulut();
    const platform::report::ReportModel tuloste = raportti.prepare();
    QHash<QString, QStringList> tulosteenRivit;
    for (qsizetype r = 0; r < tuloste.rows.size(); ++r)
        if (tuloste.kind(r) == platform::report::RowKind::Detail)
            tulosteenRivit.insert(tuloste.rows[r].value(0).trimmed(), tuloste.rows[r]);

    for (qint16 i = 0; i < qint16(std::size(tapaukset)); ++i) {
        const Tapaus& t = tapaukset[i];
        SCOPED_TRACE(t.lohko);
        const qint16 j = qint16(ensimmainenLannoite + i);
        const LannoiteTietue& l = lannoitteet[j];
        const QString nimike = l.nimi.trimmed() + "  " + l.NPK.trimmed();
        EXPECT_EQ(kaytetyt.value(j), " " + t.kg + " kg");
        EXPECT_EQ(kaytto.value(nimike)[1], t.kg) << "need";
        EXPECT_EQ(kaytto.value(nimike)[2], t.varastosta) << "from stock";
        if (t.aloitusvarasto != 0) {
            EXPECT_EQ(varastot.value(nimike),
                      (Tulosterivi4{varastot.value(nimike)[0], QString::number(t.aloitusvarasto), t.kg, t.jaljella}));
        }
        const QString valikossa = l.nimi.trimmed() + " (" + l.NPK.trimmed() + ") : " + t.jaljella + " kg";
        EXPECT_EQ(s.Varastolista.contains(valikossa), t.jaljella != "0") << "the plan window's stock menu";
        EXPECT_EQ(varastolista.value(j), t.jaljella == "0" ? QString() : " " + t.jaljella + " kg");
        EXPECT_EQ(hivenet.value(QString("Boori ") + t.lohko)[1], t.kg) << "trace";

        const QString laji = lantalaji(ensimmainenLanta + i);
        const QString tonnit = t.lohkolle.section(',', 0, 0) + " t";
        EXPECT_EQ(lannat.value(laji), t.m3.isEmpty() ? tonnit : t.m3 + " m3");
        EXPECT_EQ(lanta.value(laji)[3], " " + (t.m3.isEmpty() ? tonnit : t.m3));
        EXPECT_EQ(ravinteet(laji), t.m3.isEmpty() ? tonnit : t.m3 + " m3");
        const QStringList rivi = tulosteenRivit.value(QString("Lanta ") + t.lohko);
        ASSERT_EQ(rivi.size(), 9);
        EXPECT_EQ(rivi[3], QString::number(t.maara) + (t.tonneina ? " t" : " m3"));
        EXPECT_EQ(rivi[4], t.tonneina ? QString() : t.lohkolle) << "m3 on the parcel";
        EXPECT_EQ(rivi[5], t.tonneina ? t.lohkolle : QString()) << "t on the parcel";
    }
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
}

// One fertiliser used on several parcels, each use with a decimal part below,
// at and above a half (1096,8; 433,35; 878,5), and one manure spread in spring
// and autumn: every list, window and printout counts each use as the same
// whole number, a fertiliser's or manure's total is the sum of its uses so
// counted, and every table's rows add up to the total printed beside or under
// them. With 2408 kg in stock the farm orders the 1 kg the printouts spread.
TEST_F(KaytetytMaaratTest, SeveralUsesOfOneFertiliserAddUpToOneTotalEverywhere)
{
    const qint16 lannoite = 10;
    const qint16 lantalaji = 2;
    struct Kaytto {
        const char* lohko;
        const char* taulu;
        float ala;
        qint16 kgHa;
        qint16 m3Ha;
        qint16 levitystapa; // 1 spring, 3 autumn
        QString kg;         // the use's whole kilograms
        QString m3;         // the spreading's whole m3
    };
    const Kaytto kaytot[] = {
        {"Vilja", "VILJA", 18.28f, 60, 25, 1, "1097", "457"},
        {"Nurmi", "NURMI", 9.63f, 45, 0, 1, "433", ""},
        {"Marja", "MARJA", 12.55f, 70, 0, 1, "879", ""},
        {"Syys", "VILJA", 9.45f, 0, 15, 3, "", "142"},
    };
    for (const Kaytto& k : kaytot) {
        lisaa(k.lohko, k.taulu, k.ala, [&](GLOBAL::State& s) {
            if (QString(k.taulu) == "VILJA" && k.kgHa > 0) {
                s.ViljaTietue.lanInd = lannoite;
                s.ViljaTietue.lanKg = k.kgHa;
            } else if (QString(k.taulu) == "NURMI") {
                // The second cut's fertiliser.
                s.NurmiTietue.lan2Ind = lannoite;
                s.NurmiTietue.lan2Kg = k.kgHa;
                s.NurmiTietue.lan2Ruutu = 1;
            } else if (QString(k.taulu) == "MARJA") {
                s.MarjaTietue.lan1Ind = lannoite;
                s.MarjaTietue.lan1Kg = k.kgHa;
                s.MarjaTietue.lan1ruutu = 1;
            }
            if (k.m3Ha > 0) {
                s.ViljaTietue.lannanKaytto = 1;
                s.colLohkonLannat =
                    testing_support::levitykset({{"Sian lietelanta", k.m3Ha, false, k.levitystapa, lantalaji, 0}});
            }
        });
    }
    db().prepare("UPDATE LANNOITTEET SET aloitusvarasto = 2408 WHERE keyLannoitteet = ?1").bind(1, lannoite).execute();
    // The crop form stores the autumn spreading's time, as the manure window chose it.
    db().execute("UPDATE LANTA SET milleLevityskerralle = -1 WHERE maara = 15");
    ASSERT_TRUE(plans::AvaaSuunnitelma(plan, state()));
    GLOBAL::State& s = state();
    const LannoiteTaulukkoTyyppi& lannoitteet = s.LannoiteTaulukko;
    const LannoiteTietue& l = lannoitteet[lannoite];
    const QString nimike = l.nimi.trimmed() + "  " + l.NPK.trimmed();
    const QString yhteensa = "2409";

    // The stores behind every list: used and left.
    EXPECT_FLOAT_EQ(l.kaytetty, 2409);
    EXPECT_FLOAT_EQ(l.varasto, 0);
    QHash<qint16, QString> kaytetyt;
    for (const auto& r : LANNOITA::KaytetytLannoitteet(lannoitteet).rivit)
        kaytetyt.insert(r.lannoite, r.maara);
    EXPECT_EQ(kaytetyt.value(lannoite), " " + yhteensa + " kg");

    // The farm summary: need, from stock, to order; by application; manure.
    const auto yhteenveto =
        basTULOSTE::TeeViljelyalaYhteenveto({s.ViljaYhteenveto, s.NurmiYhteenveto, s.MuutYhteenveto, s.MarjaYhteenveto},
                                            lannoitteet, s.LantalajiTaulukko, s.colKaytetytLannat, 100.00, 0);
    ASSERT_TRUE(yhteenveto);
    EXPECT_EQ(
        yhteenvedonOsio(*yhteenveto, "LANNOITTEIDEN KÄYTTÖ").value(nimike),
        (Tulosterivi4{yhteenvedonOsio(*yhteenveto, "LANNOITTEIDEN KÄYTTÖ").value(nimike)[0], yhteensa, "2408", "1"}));
    const Tulosterivi4 kerroittain =
        yhteenvedonOsio(*yhteenveto, "NURMET, MARJAT, VIHANNEKSET LEV.KERROITTAIN").value(nimike);
    EXPECT_EQ(QStringList({kerroittain[1], kerroittain[2], kerroittain[3]}), (QStringList{"879", "433", "0"}));
    QString lannanNimi;
    for (const LantalajiTietue& laji : s.LantalajiTaulukko)
        if (laji.keyLantalaji == lantalaji)
            lannanNimi = laji.nimi.trimmed();
    const Tulosterivi4 lanta = yhteenvedonOsio(*yhteenveto, "LANNAN KÄYTTÖ").value(lannanNimi);
    EXPECT_EQ(lanta[1].simplified(), "457/ 0");
    EXPECT_EQ(lanta[2].trimmed(), "142");
    EXPECT_EQ(lanta[3].trimmed(), "599") << "the parts add up";

    // The fertiliser-use window and "Lannoitteet levityskerroittain": the
    // fertiliser's row is the sum of its parcels' rows, column by column, and
    // the grand total the sum of the fertilisers' rows.
    QList<clsLannoitteenKaytto> lohkoittain;
    ASSERT_TRUE(basTIEDOSTOT::LueLannoitteidenKaytto(plan, lohkoittain));
    const QList<printing::Lannoitteenkaytto> ryhmat = printing::RyhmitteleLannoittain(lohkoittain);
    const QList<Tulosterivi5> rivit = printing::Levityskertarivit(ryhmat, lannoitteet);
    std::array<int, 4> lohkot{};
    std::array<int, 4> lannoitteittain{};
    bool loytyi = false;
    for (const Tulosterivi5& r : rivit) {
        const bool lohkorivi = r[0].startsWith("       - ");
        const bool kaikki = r[0].contains("KAIKKI");
        for (int c = 0; c < 4; ++c) {
            if (lohkorivi)
                lohkot[c] += r[c + 1].toInt();
            else if (kaikki)
                EXPECT_EQ(r[c + 1].toInt(), lannoitteittain[c]) << "KAIKKI, column " << c;
            else if (!r[0].trimmed().isEmpty())
                lannoitteittain[c] += r[c + 1].toInt();
        }
        if (r[0].startsWith(l.nimi.trimmed())) {
            loytyi = true;
            EXPECT_EQ(r[1], yhteensa);
            EXPECT_EQ(QStringList({r[2], r[3], r[4]}), (QStringList{"1976", "433", "0"}));
        }
    }
    EXPECT_TRUE(loytyi);
    EXPECT_EQ(lohkot, lannoitteittain) << "the parcels' rows add up to their fertilisers'";
    const QList<printing::Kayttorivi> ikkuna = printing::Kayttolistanrivit(ryhmat, lannoitteet);
    QStringList ikkunanRivit;
    for (const printing::Kayttorivi& r : ikkuna)
        ikkunanRivit << r.teksti;
    const QString kaikkiRivit = ikkunanRivit.join('\n');
    for (const Kaytto& k : kaytot) {
        SCOPED_TRACE(k.lohko);
        if (!k.kg.isEmpty()) {
            EXPECT_TRUE(kaikkiRivit.contains('\t' + k.kg + " kg")) << kaikkiRivit.toStdString();
        }
    }
    EXPECT_TRUE(kaikkiRivit.contains('\t' + yhteensa + " kg")) << kaikkiRivit.toStdString();

    // The crop printouts and the notes print each use's own figure.
    const auto tuloste = [&](const QString& tiedosto) {
        platform::report::Report raportti;
        raportti.reportFile = testing_support::programFolder() + "raportitA10/" + tiedosto;
        raportti.dataFile = plan;
        raportti.derivedTables = printing::Johdetuttaulut();
        raportti.computedTables = printing::Nakymataulut({s.Viljakasvit, s.Esikasvit});
        return platform::report::renderText(raportti.prepare());
    };
    const struct {
        const char* tiedosto;
        QStringList luvut;
    } tulosteet[] = {
        {"lannoitteet_viljat_a10.rpt", {"1097 kg", "457 m3"}},
        {"lannoitteet_marjat_a10.rpt", {"879 kg"}},
        // The barley of the fixture spreads 283 m3 beside these: 283 + 142 + 457.
        {"lannankaytto_lohkoittain_a10.rpt", {"457", "142", "882", "syksy"}},
    };
    for (const auto& t : tulosteet) {
        SCOPED_TRACE(t.tiedosto);
        const QString teksti = tuloste(t.tiedosto);
        for (const QString& luku : t.luvut)
            EXPECT_TRUE(teksti.contains(luku)) << luku.toStdString() << "\n" << teksti.toStdString();
        for (const QString vanha : {"1096", "1096,8", "878,5", "433,4", "-1 "})
            EXPECT_FALSE(teksti.contains(vanha)) << vanha.toStdString() << "\n" << teksti.toStdString();
    }
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
}

// Manure given in tonnes whose spreading has no volume weight (an older or a
// foreign plan's) has no m3, but it was spread. Beside manure in m3 and in
// tonnes with a volume weight: its nutrients count in the farm's nutrient
// totals from its tonnes, as the crop printouts count them (18,28 ha × 30 t/ha
// is 548 t, and 548 t × 1,3 kg/t is 712 kg of N); the summary and the used list
// show it in tonnes; its stock left is not known; and the user is told which
// type it is when the plan opens and when a farm total is printed.
TEST_F(KaytetytMaaratTest, TonnesWithoutAVolumeWeightCountInTheFarmTotalsAndAreNamed)
{
    struct Tapaus {
        const char* lohko;
        float ala;
        qint16 laji;
        qint16 maara; // m3/ha or t/ha
        bool tonneina;
        qint16 tilPaino;
        // What the farm totals show: the summary's total, the used list's amount,
        // the nutrient totals' row with its N, and the stock left.
        QString yhteenveto;
        QString kaytetty;
        QString ravinnerivi;
        QString n;
        QString jaljella;
    };
    const Tapaus tapaukset[] = {
        {"Liete", 10, 8, 30, false, 0, " 300", "300 m3", "Naudan lietelanta, laimea,  300 m3", " 360", "0"},
        {"Sika", 10, 7, 20, true, 800, " 250", "250 m3", "Sian kuivikelanta,  250 m3", " 400", "0"},
        {"Peruna", 18.28f, 9, 30, true, 0, " 548 t", "548 t", "Naudan kuivikelanta,  548 t", " 712", " ?  "},
    };
    // The type lost its volume weight too: the card no longer takes a 0, an older plan has one.
    db().execute("UPDATE lantalajit SET kgM3 = 0 WHERE keyLantalaji = 9");
    for (const Tapaus& t : tapaukset) {
        lisaa(t.lohko, "VILJA", t.ala, [&](GLOBAL::State& s) {
            s.ViljaTietue.lannanKaytto = 1;
            s.colLohkonLannat = testing_support::levitykset(
                {{QString("Lanta ") + t.lohko, t.maara, t.tonneina, 1, t.laji, t.tilPaino}});
        });
    }
    const QString viesti = "Lantalajilta \"Naudan kuivikelanta\" puuttuu tilavuuspaino, joten sen tonneina annettuja "
                           "levityksiä ei voida muuttaa kuutiometreiksi eikä vähentää lantavarastosta. Anna "
                           "lantalajille tilavuuspaino valikon Karjanlanta lantalajien muutoksessa ja levitykset "
                           "lohkoille uudelleen.";

    plans::LannoitusMalli malli;
    ASSERT_TRUE(malli.avaa(plan));
    EXPECT_EQ(boxes.texts(), QStringList{viesti}) << "at opening";
    GLOBAL::State& s = state();

    const auto yhteenveto =
        basTULOSTE::TeeViljelyalaYhteenveto({s.ViljaYhteenveto, s.NurmiYhteenveto, s.MuutYhteenveto, s.MarjaYhteenveto},
                                            s.LannoiteTaulukko, s.LantalajiTaulukko, s.colKaytetytLannat, 60.00, 0);
    ASSERT_TRUE(yhteenveto);
    const auto lanta = yhteenvedonOsio(*yhteenveto, "LANNAN KÄYTTÖ");
    const LANNOITA::Varastolistaus kaytetyt = LANNOITA::KaytetytLannat(s.LantalajiTaulukko, s.colKaytetytLannat);
    const auto ravinnesummat =
        basTULOSTE::RavinnesummienRivit(s.LannoiteTaulukko, s.LantalajiTaulukko, s.colKaytetytLannat, 57.72);
    ASSERT_TRUE(ravinnesummat);
    const LantavarastoMalli varasto(s);
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.lohko);
        const auto laji = std::find_if(s.LantalajiTaulukko.begin(), s.LantalajiTaulukko.end(),
                                       [&](const LantalajiTietue& l) { return l.keyLantalaji == t.laji; });
        ASSERT_NE(laji, s.LantalajiTaulukko.end());
        const QString nimi = laji->nimi.trimmed();
        EXPECT_EQ(lanta.value(nimi)[3], t.yhteenveto) << "the summary";
        EXPECT_TRUE(kaytetyt.rivit.contains(LANNOITA::VarastolistanRivi{nimi, t.kaytetty})) << "the used list";
        const auto rivi = std::find_if(ravinnesummat->begin(), ravinnesummat->end(),
                                       [&](const Tulosterivi4& r) { return r[0] == t.ravinnerivi; });
        ASSERT_NE(rivi, ravinnesummat->end()) << "the nutrient totals";
        EXPECT_EQ((*rivi)[1], t.n);
        EXPECT_EQ(varasto.rivi(int(laji - s.LantalajiTaulukko.begin())).jaljella, t.jaljella) << "the stock";
    }
    // The parcel of the constructor spreads 283 m3 of its own.
    EXPECT_EQ(kaytetyt.yhteensa, (LANNOITA::VarastolistanRivi{"Yhteensä: ", "833 m3 ja 548 t"}));
    EXPECT_EQ(lanta.value("Naudan kuivikelanta"),
              (Tulosterivi4{"    Naudan kuivikelanta", " 548/ 0 t", " 0 t", " 548 t"}));

    boxes.messages.clear();
    EXPECT_TRUE(basTULOSTE::TeeTilanYhteenveto(plan, s, 60.00, 0));
    EXPECT_TRUE(basTULOSTE::TeeRavinnesummat(plan, s));
    EXPECT_EQ(boxes.texts(), (QStringList{viesti, viesti})) << "at printing the summary and the nutrient totals";
    malli.sulje(malli.tamanVuodenMemo, malli.edVuodenMemo);
}

// One fertiliser on a cereal (18,28 ha × 60 kg/ha, 1096,8 kg), a grass's second
// cut (433,35), strawberries (878,5) and potatoes (1096,8): 3506 kg used, whole.
// Every window, list and printout that shows its stock shows the stock
// window's figure, the start less the whole kilograms used, never below 0: the
// plan's own (an overdraw of 3100, and a start of 4000,5 with decimals), and
// what each crop form gives the choice dialog, which leaves its own parcel out.
// Tonnes of manure spread without a volume weight, once on a type that has one
// and once on a type without one, leave the stock unknown in every view, and
// the notice says which is missing.
TEST_F(KaytetytMaaratTest, EveryViewOfAStockShowsTheStockWindowsFigure)
{
    const qint16 lannoite = 10;
    lisaa("Vilja", "VILJA", 18.28f, [&](GLOBAL::State& s) {
        s.ViljaTietue.lanInd = lannoite;
        s.ViljaTietue.lanKg = 60;
        s.ViljaTietue.lannanKaytto = 1;
        s.colLohkonLannat =
            testing_support::levitykset({{"Kuivikelanta", 30, true, 1, 9, 0}, {"Sian lanta", 30, true, 1, 7, 0}});
    });
    lisaa("Nurmi", "NURMI", 9.63f, [&](GLOBAL::State& s) {
        s.NurmiTietue.lan2Ind = lannoite;
        s.NurmiTietue.lan2Kg = 45;
        s.NurmiTietue.lan2Ruutu = 1;
    });
    lisaa("Marja", "MARJA", 12.55f, [&](GLOBAL::State& s) {
        s.MarjaTietue.lan1Ind = lannoite;
        s.MarjaTietue.lan1Kg = 70;
        s.MarjaTietue.lan1ruutu = 1;
    });
    lisaa("Peruna", "MUUT ", 18.28f, [&](GLOBAL::State& s) {
        s.MuutTietue.lanInd = lannoite;
        s.MuutTietue.lanKg = 60;
    });
    auto d = db();
    d.execute("UPDATE lantalajit SET aloitusvarastoM3 = 700 WHERE keyLantalaji IN (7, 9)");
    d.execute("UPDATE lantalajit SET kgM3 = 0 WHERE keyLantalaji = 7");
    d.execute("UPDATE lantalajit SET kgM3 = 600 WHERE keyLantalaji = 9");

    struct Lomake {
        const char* nimi;
        std::function<std::unique_ptr<KasvilomakeMalli>()> malli;
        double muilla; // the other parcels' whole kilograms
    };
    const Lomake lomakkeet[] = {
        {"Vilja", [] { return std::make_unique<ViljaMalli>(); }, 433 + 879 + 1097},
        {"Nurmi", [] { return std::make_unique<NurmiMalli>(); }, 1097 + 879 + 1097},
        {"Marja", [] { return std::make_unique<MarjaMalli>(); }, 1097 + 433 + 1097},
        {"Peruna", [] { return std::make_unique<MuutMalli>(); }, 1097 + 433 + 879},
    };
    const QString kaytetty = "3506";
    for (const float aloitus : {3100.0f, 4000.5f}) {
        SCOPED_TRACE(aloitus);
        GLOBAL::reset();
        boxes.messages.clear();
        db().prepare("UPDATE LANNOITTEET SET aloitusvarasto = ?1 WHERE keyLannoitteet = ?2")
            .bind(1, double(aloitus))
            .bind(2, lannoite)
            .execute();
        plans::LannoitusMalli malli;
        ASSERT_TRUE(malli.avaa(plan));
        GLOBAL::State& s = state();
        const LannoiteTietue& l = s.LannoiteTaulukko[lannoite];
        // The stock window's rule, on the plan's use and on the other parcels'.
        const QString jaljella = LANNOITA::LaskeVarastoluvut(aloitus, 3506).jaljella;
        const auto nakyma = [&](double kaytto) { return LANNOITA::LaskeVarastoluvut(aloitus, float(kaytto)).jaljella; };
        // A list's amount of the fertiliser, empty when it has no line.
        const auto listassa = [&](const LANNOITA::Varastolistaus& lista) {
            for (const auto& r : lista.rivit)
                if (r.lannoite == lannoite)
                    return r.maara.trimmed().chopped(3);
            return QString();
        };
        const auto jaljellaListassa = [](const QString& luku) { return luku == "0" ? QString() : luku; };

        struct Nakyma {
            QString mika;
            QString luku;
            QString odotettu;
        };
        QList<Nakyma> nakymat;
        // The choice dialog's "Varastot *V*" and "Käytetyt *K*" from each crop form.
        for (const Lomake& f : lomakkeet) {
            ASSERT_TRUE(basTIEDOSTOT::LueLohko(plan, avaimet.value(f.nimi), s.LohkoTietue));
            s.SuunnitelmaaKorjataan = 1;
            const std::unique_ptr<KasvilomakeMalli> lomake = f.malli();
            lomake->PaivitaLannoitteenKaytto();
            nakymat << Nakyma{QString(f.nimi) + ": Varastot", listassa(LANNOITA::Lannoitevarastot(s.LannoiteTaulukko)),
                              jaljellaListassa(nakyma(f.muilla))};
            nakymat << Nakyma{QString(f.nimi) + ": Käytetyt",
                              listassa(LANNOITA::KaytetytLannoitteet(s.LannoiteTaulukko)), QString::number(f.muilla)};
            lomake->Peruuta();
        }
        // The plan's own figures once the forms are closed.
        const LannoitevarastotMalli ikkuna(s);
        const QStringList rivi = ikkuna.rivit()[ikkuna.rivinPaikka(lannoite)].sarakkeet;
        nakymat << Nakyma{"Lannoitevarastot: käytetty", rivi.value(2), kaytetty + " kg"};
        nakymat << Nakyma{"Lannoitevarastot: jäljellä", rivi.value(3), jaljella + " kg"};
        nakymat << Nakyma{"the quick plan's Varastot", listassa(LANNOITA::Lannoitevarastot(s.LannoiteTaulukko)),
                          jaljellaListassa(jaljella)};
        nakymat << Nakyma{"Käytetyt → Lannoitteet", listassa(LANNOITA::KaytetytLannoitteet(s.LannoiteTaulukko)),
                          kaytetty};
        QString valikossa;
        for (const QString& r : s.Varastolista)
            if (r.startsWith(l.nimi.trimmed() + " ("))
                valikossa = r.section(" : ", 1).chopped(3);
        nakymat << Nakyma{"the stock list and menu", valikossa, jaljellaListassa(jaljella)};
        const auto yhteenveto = basTULOSTE::TeeViljelyalaYhteenveto(
            {s.ViljaYhteenveto, s.NurmiYhteenveto, s.MuutYhteenveto, s.MarjaYhteenveto}, s.LannoiteTaulukko,
            s.LantalajiTaulukko, s.colKaytetytLannat, 100.00, 0);
        ASSERT_TRUE(yhteenveto);
        const QString nimike = l.nimi.trimmed() + "  " + l.NPK.trimmed();
        nakymat << Nakyma{"the farm summary: left", yhteenvedonOsio(*yhteenveto, "LANNOITEVARASTOT").value(nimike)[3],
                          jaljella};
        nakymat << Nakyma{"the farm summary: used",
                          yhteenvedonOsio(*yhteenveto, "LANNOITTEIDEN KÄYTTÖ").value(nimike)[1], kaytetty};
        // The catalogue printouts.
        const auto tulosteenRivi = [&](const QString& tiedosto, const QString& nimi) {
            platform::report::Report raportti;
            raportti.reportFile = testing_support::programFolder() + "raportitA10/" + tiedosto;
            raportti.dataFile = plan;
            raportti.computedTables =
                printing::Varastotaulut(s.LannoiteTaulukko, s.LantalajiTaulukko, s.colKaytetytLannat);
            const platform::report::ReportModel tuloste = raportti.prepare();
            for (const QStringList& r : tuloste.rows)
                if (r.value(0).trimmed() == nimi)
                    return r;
            return QStringList();
        };
        const QStringList valikoima = tulosteenRivi("ylannoitteet_a10.rpt", l.nimi.trimmed());
        nakymat << Nakyma{"Lannoitevalikoima: Varasto", valikoima.value(7), jaljella};
        nakymat << Nakyma{"Lannoitevalikoima: Käytetty", valikoima.value(8), kaytetty};

        // Manure: 18,28 ha × 30 t/ha is 548 t of each type, with no m3.
        const LantavarastoMalli lantaikkuna(s);
        for (const qint32 laji : {7, 9}) {
            qsizetype j = 1;
            while (j < s.LantalajiTaulukko.size() && s.LantalajiTaulukko[j].keyLantalaji != laji)
                ++j;
            ASSERT_LT(j, s.LantalajiTaulukko.size());
            const QString nimi = s.LantalajiTaulukko[j].nimi.trimmed();
            nakymat << Nakyma{nimi + ": Varasto", lantaikkuna.rivi(int(j)).jaljella.trimmed(), "?"};
            nakymat << Nakyma{nimi + ": the stock list", s.Varastolista.filter(nimi + " : ").join('|'),
                              s.LantalajiTaulukko[j].nimi + " : ? m3"};
            QString kaytettyLanta;
            for (const auto& r : LANNOITA::KaytetytLannat(s.LantalajiTaulukko, s.colKaytetytLannat).rivit)
                if (r.nimi == nimi)
                    kaytettyLanta = r.maara;
            nakymat << Nakyma{nimi + ": Käytetyt → Karjanlanta", kaytettyLanta, "548 t"};
            nakymat << Nakyma{nimi + ": the farm summary", yhteenvedonOsio(*yhteenveto, "LANNAN KÄYTTÖ").value(nimi)[3],
                              " 548 t"};
            const QStringList lantarivi = tulosteenRivi("karjanlantavalikoima_a10.rpt", nimi);
            nakymat << Nakyma{nimi + ": Karjanlantavalikoima", lantarivi.mid(7).join(" / "), "? / 548 t"};
        }
        for (const Nakyma& n : nakymat)
            EXPECT_EQ(n.luku, n.odotettu) << n.mika.toStdString();
        malli.sulje(malli.tamanVuodenMemo, malli.edVuodenMemo);
    }
    // The notice at opening names what is missing, and what to do, for each.
    EXPECT_EQ(
        boxes.texts(),
        QStringList{"Lantalajilta \"Sian kuivikelanta\" puuttuu tilavuuspaino, joten sen tonneina annettuja "
                    "levityksiä ei voida muuttaa kuutiometreiksi eikä vähentää lantavarastosta. Anna lantalajille "
                    "tilavuuspaino valikon Karjanlanta lantalajien muutoksessa ja levitykset lohkoille uudelleen.\n\n"
                    "Lantalajin \"Naudan kuivikelanta\" tonneina annetulta levitykseltä puuttuu tilavuuspaino, vaikka "
                    "lantalajilla se on, joten sen määrää ei voida muuttaa kuutiometreiksi eikä vähentää "
                    "lantavarastosta. Anna levitys lohkolle uudelleen, niin se saa lantalajin tilavuuspainon."});
}

// A crop plan accepted or deleted changes what the plan uses at once, in every
// view; the file's used and left amounts follow by the time the plan closes,
// without a question, and a plan whose figures did not change is not written.
TEST_F(KaytetytMaaratTest, TheStoredUsedAndLeftFollowThePlanWhenItCloses)
{
    // The parcels the commands read keep their main sample.
    for (const char* nimi : {"Mansikka", "Kesanto"}) {
        clsColLohkonNaytteet naytteet = samples(1);
        ASSERT_TRUE(TallennaLohkonNaytteet(plan, avaimet.value(nimi), naytteet));
    }
    const auto tallennettu = [this] {
        return QString("%1 / %2")
            .arg(tiedostossa("SELECT kaytetty FROM LANNOITTEET WHERE keyLannoitteet = 1"))
            .arg(tiedostossa("SELECT varasto FROM LANNOITTEET WHERE keyLannoitteet = 1"));
    };
    {
        plans::LannoitusMalli malli;
        ASSERT_TRUE(malli.avaa(plan));
        // 1888 on the barley and 200 on the strawberries, of a start of 1000.
        EXPECT_EQ(tallennettu(), "2088 / 0");
        plans::Suunnittelu::Ikkunat ikkunat;
        ikkunat.yksiValittu = [] { return true; };
        plans::Suunnittelu suunnittelu(malli, std::move(ikkunat));

        ASSERT_TRUE(LueLohko(plan, avaimet.value("Mansikka"), state().LohkoTietue));
        boxes.answer(common::Answer::Yes);
        ASSERT_TRUE(suunnittelu.Poista()) << boxes.texts().join(QChar(u'|')).toStdString();
        EXPECT_EQ(boxes.texts(), QStringList{plans::Suunnittelu::PoistonKysymys});
        boxes.messages.clear();
        EXPECT_EQ(state().LannoiteTaulukko[1].kaytetty, 1888);
        ASSERT_TRUE(LueLohko(plan, avaimet.value("Kesanto"), state().LohkoTietue));
        state().MuutTietue = {};
        state().MuutTietue.txtKasvilaji = "Peruna";
        state().MuutTietue.lanInd = 1;
        state().MuutTietue.lanKg = 100;
        ASSERT_TRUE(suunnittelu.FRMKasitteleValmistunutSuunnitelma("MUUT "));
        LANNOITA::PaivitaVarastot(state());
        EXPECT_EQ(state().LannoiteTaulukko[1].kaytetty, 2188);
        EXPECT_EQ(tallennettu(), "2088 / 0") << "in memory only while the plan is open";

        // A start above the use leaves some; the stock window writes the start alone.
        db().execute("UPDATE LANNOITTEET SET aloitusvarasto = 2500 WHERE keyLannoitteet = 1");
        state().LannoiteTaulukko[1].aloitusvarasto = 2500;
        malli.sulje(malli.tamanVuodenMemo, malli.edVuodenMemo);
    }
    EXPECT_EQ(tallennettu(), "2188 / 312");
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();

    platform::db::Database::closeIdle();
    const QByteArray suljettu = tiiviste();
    plans::LannoitusMalli malli;
    ASSERT_TRUE(malli.avaa(plan));
    malli.sulje(malli.tamanVuodenMemo, malli.edVuodenMemo);
    platform::db::Database::closeIdle();
    EXPECT_EQ(tiiviste(), suljettu) << "opened and closed without a change";
}

// A parcel's area changed with "Muuta" counts at once wherever the plan's
// amounts show, exactly as the next opening counts it: the plan window's
// totals, the farm summary, the stock windows and the stored used and left
// amounts. A planned parcel whose fertiliser grows (the 1125 kg that became
// 1350), one whose fertilisers are others, and one without a plan.
TEST_F(KaytetytMaaratTest, AnAreaChangedCountsAtOnceAsTheNextOpeningCountsIt)
{
    for (const auto& [nimi, avain] : avaimet.asKeyValueRange()) {
        clsColLohkonNaytteet naytteet = samples(1);
        ASSERT_TRUE(TallennaLohkonNaytteet(plan, avain, naytteet));
    }
    const auto nakymat = [this](plans::LannoitusMalli& malli) {
        GLOBAL::State& s = state();
        const QString ala = basLANLOMAKE::LaskeVapaatListanAla(malli.colVapaatListanPAlat);
        QStringList n{"Yhteensä ha: " + ala, "Suunniteltu: " + basLANLOMAKE::LaskeSuunniteltujenLohkojenAla(s),
                      "Kalkitus suunniteltu: " + basLANLOMAKE::LaskeKalkitussuunnitelmienAla(malli.colKalSuPAlat)};
        const auto yhteenveto = basTULOSTE::TeeViljelyalaYhteenveto(
            {s.ViljaYhteenveto, s.NurmiYhteenveto, s.MuutYhteenveto, s.MarjaYhteenveto}, s.LannoiteTaulukko,
            s.LantalajiTaulukko, s.colKaytetytLannat, common::Val(ala), 0);
        EXPECT_TRUE(yhteenveto);
        for (const Tulosterivi4& r : yhteenveto.value_or(QList<Tulosterivi4>()))
            n << "Tilan yhteenveto: " + QStringList(r.begin(), r.end()).join('|');
        const LannoitevarastotMalli ikkuna(s);
        for (const auto& r : ikkuna.rivit())
            n << "Lannoitevarastot: " + r.sarakkeet.join('|');
        const LantavarastoMalli lantaikkuna(s);
        for (int j = 1; j <= lantaikkuna.viimeinen(); ++j)
            n << "Lantavarastot: " + lantaikkuna.rivi(j).nimi + " " + lantaikkuna.rivi(j).jaljella;
        auto kysely = db().prepare("SELECT keyLannoitteet, kaytetty, varasto FROM LANNOITTEET ORDER BY 1");
        while (kysely.next())
            n << "LANNOITTEET: " + kysely.valueAt(0).toString() + " " + kysely.valueAt(1).toString() + " " +
                     kysely.valueAt(2).toString();
        auto lannat = db().prepare("SELECT keyLantalaji, kaytettyM3, varastoM3 FROM lantalajit ORDER BY 1");
        while (lannat.next())
            n << "lantalajit: " + lannat.valueAt(0).toString() + " " + lannat.valueAt(1).toString() + " " +
                     lannat.valueAt(2).toString();
        return n;
    };
    const struct {
        const char* lohko;
        float ala;
        float kaytetty1; // fertiliser 1 used, 200 on the strawberries among it
    } muutokset[] = {
        {"Ohra", 10, 2200},
        {"Nurmi", 2.5f, 2200},
        {"Kesanto", 4, 2200},
    };
    for (const auto& m : muutokset) {
        SCOPED_TRACE(m.lohko);
        GLOBAL::reset();
        std::optional<plans::LannoitusMalli> malli(std::in_place);
        ASSERT_TRUE(malli->avaa(plan));
        ASSERT_TRUE(malli->valitseLohko(avaimet.value(m.lohko)));
        state().LohkoTietue.Pala = m.ala;
        QSignalSpy varastot(&malli->muutokset(), &GLOBAL::Muutokset::varastotMuuttuivat);
        ASSERT_TRUE(malli->muutaLohko());
        EXPECT_EQ(varastot.count(), QString(m.lohko) == "Kesanto" ? 0 : 1);
        EXPECT_EQ(state().LannoiteTaulukko[1].kaytetty, m.kaytetty1);
        EXPECT_EQ(tiedostossa("SELECT kaytetty FROM LANNOITTEET WHERE keyLannoitteet = 1"), m.kaytetty1);
        EXPECT_FLOAT_EQ(state().LohkoTietue.Pala, m.ala) << "the current parcel stays as changed";
        const QStringList heti = nakymat(*malli);
        malli->sulje(malli->tamanVuodenMemo, malli->edVuodenMemo);
        malli.reset();

        GLOBAL::reset();
        plans::LannoitusMalli avattu;
        ASSERT_TRUE(avattu.avaa(plan));
        EXPECT_EQ(heti, nakymat(avattu));
        avattu.sulje(avattu.tamanVuodenMemo, avattu.edVuodenMemo);
    }
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
}

} // namespace
