// What a plan uses of its fertilisers and manure, and the stocks left, follow
// its stored crop plans from the moment it opens, whatever the file kept.
#include "fertilisers/Varastomaarat.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Lohkot.h"
#include "plandb/PlanFixture.h"
#include "plans/LannoitusMalli.h"
#include "plans/Suunnitelmanavaus.h"
#include "printing/Ravinnesummat.h"
#include "printing/Tilanyhteenveto.h"
#include "support/FaultyDisk.h"
#include "support/Levitys.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <gtest/gtest.h>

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
                                            t, lannat, s.colKaytetytLannat, "14.94", 40);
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
    const auto ravinteet = basTULOSTE::RavinnesummienRivit(t, lannat, "14.94");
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
// file as it was and the user told which file kept its figures, in Finnish. A
// plan whose stored figures are right opens without a word or a write, also
// when a figure is a decimal that the file keeps as a double (100,1) and the
// program as a single.
TEST_F(KaytetytMaaratTest, APlanOpensOnAFullDiskWithTheRightFiguresAndTheFileAsItWas)
{
    using File = testing_support::FaultyDisk::File;
    using Fault = testing_support::FaultyDisk::Fault;
    // Right as this program writes them, and a stock of a decimal start left unused.
    ASSERT_TRUE(plans::AvaaSuunnitelma(plan, state()));
    db().execute("UPDATE LANNOITTEET SET aloitusvarasto = 100.1, varasto = 100.1 WHERE keyLannoitteet = 5");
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
               "suunnitelma seuraavan kerran avataan.\rTiedosto: " +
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
            malli.sulje(malli.tamanVuodenMemo, malli.edVuodenMemo);
        }
        platform::db::Database::closeIdle();
        EXPECT_EQ(boxes.texts(), t.syy.isEmpty() ? QStringList() : QStringList{korjaamatta(polku, t.syy)});
        ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly));
        EXPECT_EQ(tiedosto.readAll(), ennen) << "the plan as it was";
    }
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

} // namespace
