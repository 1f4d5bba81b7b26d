#include "plans/Lahdesuunnitelma.h"
#include "SkriptatutSiirtoikkunat.h"
#include "Vanhasuunnitelma.h"
#include "plandb/KartanAvaimet.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tasetaulut.h"
#include "plandb/Tasetiedot.h"
#include "plandb/Tasevienti.h"
#include "plans/Lohkojensiirto.h"
#include "support/IlmanSarakkeita.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

class LahdesuunnitelmaTest : public testing_support::PlanFixture {};

TEST_F(LahdesuunnitelmaTest, ThisVersionReadsParcelsSamplesLedgerAndManureTypes)
{
    const qint32 first = lisaaLohko("Koti", "1234567890", "A", 2.5f, 10);
    const qint32 second = lisaaLohko("Niitty", "1234567890", "B", 1);
    auto set = samples(2);
    ASSERT_TRUE(basTIEDOSTOT::TallennaLohkonNaytteet(plan, second, set));
    db().prepare("UPDATE KIRJANPITO SET sTasauksenAlVuosi = '2024', siirtyvaK = '7,5' WHERE fKeyLohko = ?1")
        .bind(1, second)
        .execute();

    const plans::Lahdesuunnitelma10 lahde(plan);
    EXPECT_EQ(lahde.tasausvuosi(), Tasausvuosi::Mukana);
    EXPECT_TRUE(lahde.siirretaankoTaseet());

    QList<qint32> avaimet;
    ASSERT_TRUE(lahde.lueLohkoavaimet(avaimet));
    EXPECT_EQ(avaimet, (QList<qint32>{first, second}));

    LohkoTietue lohko;
    ASSERT_TRUE(lahde.lueLohko(second, lohko));
    EXPECT_EQ(lohko.Lohko.trimmed(), "Niitty");
    clsColLohkonNaytteet naytteet;
    ASSERT_TRUE(lahde.lueNaytteet(second, naytteet));
    EXPECT_EQ(naytteet.naytteidenLkm(), 2);

    KirjanpidonPerustiedot kirjanpito;
    bool onRivi = false;
    ASSERT_TRUE(lahde.lueKirjanpito(second, kirjanpito, onRivi));
    EXPECT_TRUE(onRivi);
    EXPECT_EQ(kirjanpito.sTasauksenAlVuosi, "2024");
    EXPECT_EQ(kirjanpito.siirtyvat[2], "7,5");

    LantalajiTaulukkoTyyppi lannat;
    ASSERT_TRUE(lahde.lueLantalajit(lannat));
    EXPECT_FALSE(lannat.isEmpty());
    EXPECT_TRUE(boxes.messages.isEmpty());

    // A key without a parcel is a reported failure, which the carry-over passes over.
    EXPECT_FALSE(lahde.lueLohko(second + 100, lohko));
    EXPECT_EQ(boxes.messages.size(), 1);
}

} // namespace

namespace {

using platform::db::Database;

// A source plan is read only as far as the carry-over reads it (the check of
// the ledger's levelling marks made before it among them). A plan lacking a
// table or a column it reads is refused before any of it is read, as the plan's
// own opening refuses it: one disk-error box naming the file and what it lacks,
// nothing returned, the file byte for byte as it was. A plan lacking only what
// the carry-over never reads still gives a new plan.
class LahteenRakenneTest : public testing_support::GlobalStateFixture {
protected:
    // What the carry-over reads of a table: every column of the file's table but
    // those listed, or only those listed; a table read only when the plan has it
    // is optional.
    struct Luettava {
        QString taulu;
        QStringList sarakkeet;
        bool kaikkiPaitsi = false;
        bool vainJosOn = false;
    };
    // A column read only beside another that older files may lack.
    struct Rinnakkain {
        QString taulu;
        QString sarake;
        QString ehto;
    };
    struct Tapaus {
        QString mika;
        QStringList muutokset;
        QString virhe; // empty: the carry-over runs through
    };

    LahteenRakenneTest()
    {
        ikkunat.liitokset = plans::MistaLannoiteLuetaan::LiitoksetJatetaan;
        ikkunat.historiasiirrot = {true, true, true, true, true};
    }

    // What both versions read; the ledger and the farm row as the version has them.
    static QList<Luettava> luettavat(const QStringList& kirjanpito, const QStringList& tila)
    {
        QStringList kirjanpidosta{"fKeyLohko",      "siirtyvaN",    "siirtyvaP",         "siirtyvaK",
                                  "siirtyvaYmpN",   "siirtyvaYmpP", "txtKalkittuVuonna", "txtHivViimeksi",
                                  "txtSuojakaista", "chkPiennar",   "sMPanoTamaVuosi"};
        QStringList tilasta{
            "nimi",         "Viljelyvyohyke",       "laidunvyohyke",    "suunnitteluvuosi", "sSuunnittelutapa",
            "bKotElTilanP", "fdtxtTamanVuodenMemo", "fdtxtEdVuodenMemo"};
        return {
            {"LOHKOT",
             {"fKeyMarja", "sNumeroListassa", "SPit", "s", "txtNaytteenPvm", "tauluEdVuosi", "fKeyEdVuosi"},
             true},
            {"NAYTTEET", {"s", "SPit", "txtNaytteenPvm"}, true},
            {"lantalajit", {"txtPaivamaara", "dTaulukkoN", "dTaulukkoP"}, true},
            {"KARTANAVAIMET", {}, true},
            {"KIRJANPITO", kirjanpidosta + kirjanpito},
            {"TILA", tilasta + tila},
            {"NURMI", {"keyNurmi", "sPerustVuosi"}},
            {"KIERTOLOHKOT", {"lAvain", "sPeruslohkonTunnus", "sPeruslohkonNimi"}, false, true},
            {"KIERROT", {"lFKeyPeruslohko"}, false, true},
            {"tbTaseet", {"fd_txtMuistiinpano", "fd_txtVara", "fd_bTulosta"}, true, true},
            {"tbTaseNimikkeet", {"fd_txtMuistiinpano", "fd_txtVara"}, true, true},
        };
    }

    // A plan of this version with a row in every table the carry-over reads but
    // the grass plans.
    QString tamanVersionLahde()
    {
        const QString polku = folder.copyTemplate("pohja.s10");
        testing_support::taytaVanhaSuunnitelma(polku);
        lisaaTaseet(polku);
        EXPECT_TRUE(basTIEDOSTOT::TallennaKartanAvaimet(polku, {{0, "/kartat/Tila.map", 1, "F0001"}}));
        const Database tiedosto = Database::open(polku);
        tiedosto.execute("INSERT INTO KIERTOLOHKOT (sPeruslohkonTunnus, sPeruslohkonNimi) VALUES ('1234567890', "
                         "'Kotipelto')");
        tiedosto.execute("INSERT INTO KIERROT (lFKeyPeruslohko, sAlkionTyyppi, sVuosi, sKasvi) VALUES (1, 'T', "
                         "'2025', 'Ohra')");
        Database::closeIdle();
        return polku;
    }

    QString edellisenVersionLahde()
    {
        const QString polku = folder.createVersion9Plan("pohja.s90");
        EXPECT_TRUE(basTaselaskenta::LuoTasetaulu(polku));
        EXPECT_TRUE(basTaselaskenta::LuoSadonRavinnetaulu(polku));
        lisaaTaseet(polku);
        Database::closeIdle();
        return polku;
    }

    static void lisaaTaseet(const QString& polku)
    {
        qint32 avain = 0;
        EXPECT_TRUE(basTaselaskenta::TallennaTasetapahtuma(polku, avain, testing_support::tasevienti(2025, "1")));
        avain = 0;
        EXPECT_TRUE(
            basTaselaskenta::TallennaKasvinRavinnepitoisuus(polku, avain, testing_support::omaPitoisuus("Koeohra")));
    }

    // The cases of a source: each table it needs dropped and each column it
    // reads missing, one by one (of a table it reads whole, the first column and
    // the last: the key or the link, and a plain one); then all it never reads
    // missing at once, and the tables it reads only when the plan has them dropped.
    // A column read beside another is missing alone, and the other missing alone.
    static QList<Tapaus> tapaukset(const QString& pohja, const QList<Luettava>& luettavat,
                                   const QList<Rinnakkain>& rinnakkaiset)
    {
        const Database tiedosto = Database::open(pohja, Database::Mode::ReadOnly);
        QStringList taulut;
        auto kysely = tiedosto.prepare(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name");
        while (kysely.next())
            taulut << kysely.text("name");
        QList<Tapaus> tulos;
        QStringList muut, valinnaiset;
        for (const QString& taulu : std::as_const(taulut)) {
            const auto luettava =
                std::find_if(luettavat.begin(), luettavat.end(), [&](const Luettava& l) { return l.taulu == taulu; });
            const QString pudota = "DROP TABLE \"" + taulu + '"';
            if (luettava == luettavat.end()) {
                // The cereal plans' table is what tells a plan from any other database.
                if (taulu != "VILJA")
                    muut << pudota;
                continue;
            }
            if (luettava->vainJosOn)
                valinnaiset << pudota;
            else
                tulos << Tapaus{taulu + " dropped", {pudota}, "3078. \"Taulua ei löydy: " + taulu};
            QStringList luetut, lukematta;
            for (const QString& sarake : tiedosto.columns(taulu))
                (luettava->sarakkeet.contains(sarake) == luettava->kaikkiPaitsi ? lukematta : luetut) << sarake;
            if (luettava->kaikkiPaitsi && luetut.size() > 2)
                luetut = QStringList{luetut.first(), luetut.last()};
            for (const QString& sarake : std::as_const(luetut))
                tulos << Tapaus{taulu + '.' + sarake + " missing",
                                testing_support::ilmanSarakkeita(tiedosto, taulu, {sarake}),
                                "3265. \"Saraketta ei löydy: " + taulu + '.' + sarake};
            muut << testing_support::ilmanSarakkeita(tiedosto, taulu, lukematta);
        }
        tulos << Tapaus{"all it never reads missing", muut, {}}
              << Tapaus{"the optional tables dropped", valinnaiset, {}};
        for (const Rinnakkain& r : rinnakkaiset) {
            tulos << Tapaus{r.taulu + '.' + r.sarake + " missing beside " + r.ehto,
                            testing_support::ilmanSarakkeita(tiedosto, r.taulu, {r.sarake}),
                            "3265. \"Saraketta ei löydy: " + r.taulu + '.' + r.sarake}
                  << Tapaus{r.taulu + '.' + r.ehto + " missing",
                            testing_support::ilmanSarakkeita(tiedosto, r.taulu, {r.ehto}),
                            {}};
        }
        return tulos;
    }

    // The source as the copy left it, changed by the statements.
    QString muutettu(const QString& pohja, const QStringList& muutokset)
    {
        const QString polku = folder.path("lahde" + QFileInfo(pohja).suffix().prepend('.'));
        QFile::remove(polku);
        EXPECT_TRUE(QFile::copy(pohja, polku));
        const Database tiedosto = Database::open(polku);
        // A copy made for one case needs no flush to the disk.
        tiedosto.execute("PRAGMA synchronous = OFF");
        for (const QString& muutos : muutokset)
            tiedosto.execute(muutos);
        Database::closeIdle();
        return polku;
    }

    // Opens the source and, when it is taken, makes a new plan of it; the boxes shown.
    bool siirra(const QString& polku)
    {
        QFile::remove(folder.path("uusi.s10"));
        const QString uusi = folder.copyTemplate("uusi.s10");
        const auto lahde = plans::AvaaLahdesuunnitelma(polku);
        if (!lahde)
            return false;
        QString tilanNimi, vuosi;
        const bool siirretty = plans::SiirraLohkot(*lahde, uusi, true, ikkunat, tilanNimi, vuosi);
        Database::closeIdle();
        return siirretty;
    }

    static QString levyvirhe(const QString& polku, const QString& teksti)
    {
        return "Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.\rTiedosto: " + polku + "\rVirhe nro.  " +
               teksti + ".\" ";
    }

    testing_support::TestFolder folder;
    testing_support::SkriptatutSiirtoikkunat ikkunat;
};

TEST_F(LahteenRakenneTest, ASourceLackingWhatTheCarryOverReadsIsRefusedByName)
{
    // The fertiliser and manure slots of the ledger's second page go into the
    // history's memos. Without the page a plan is read as one of an earlier
    // version, whose ledger columns this one has kept.
    QStringList toinenSivu{"fKeyLohko"};
    for (int n = 1; n <= 9; ++n)
        toinenSivu << QString("txtLannoite%1Nimi").arg(n) << QString("txtLannoite%1KgHa").arg(n);
    for (int n = 1; n <= 6; ++n)
        toinenSivu << QString("txtLanta%1Nimi").arg(n) << QString("txtLanta%1MaaraHa").arg(n);
    const struct {
        const char* versio;
        QString pohja;
        QList<Luettava> luettavat;
        QList<Rinnakkain> rinnakkaiset;
    } lahteet[] = {
        {"this version",
         tamanVersionLahde(),
         luettavat({"sTasauksenAlVuosi"}, {"iVahennettyLannoitus", "iLaajaperainenNurmituotanto"}) +
             QList<Luettava>{{"KIRJANPITO_2", toinenSivu, false, true}},
         {}},
        // The levelling start year and the farm's two measures are read when the plan has them.
        {"version 9",
         edellisenVersionLahde(),
         luettavat({"lannoite1", "lannoite2", "lannoite3", "lannoite1kgHa", "lannoite2kgHa", "lannoite3kgHa", "lanta",
                    "lantaM3Ha"},
                   {}),
         {{"KIRJANPITO", "lannoite4kgHa", "lannoite4"}}},
    };
    for (const auto& lahde : lahteet) {
        for (const Tapaus& t : tapaukset(lahde.pohja, lahde.luettavat, lahde.rinnakkaiset)) {
            SCOPED_TRACE((lahde.versio + (", " + t.mika)).toStdString());
            const QString polku = muutettu(lahde.pohja, t.muutokset);
            const QByteArray ennen = folder.read(QFileInfo(polku).fileName());
            boxes.messages.clear();
            if (t.virhe.isEmpty()) {
                EXPECT_TRUE(siirra(polku)) << boxes.texts().join('\n').toStdString();
                for (const QString& teksti : boxes.texts()) {
                    EXPECT_FALSE(teksti.startsWith("Levyvirhe") || teksti.startsWith("Virhe ohjelman"))
                        << teksti.toStdString();
                }
            } else {
                EXPECT_EQ(plans::AvaaLahdesuunnitelma(polku), nullptr);
                EXPECT_EQ(boxes.texts(), QStringList{levyvirhe(polku, t.virhe)});
            }
            Database::closeIdle();
            EXPECT_EQ(folder.read(QFileInfo(polku).fileName()), ennen);
        }
    }
}

// A source whose parcel has no samples is refused by the one disk-error box,
// which names the file, the parcel and what it lacks; the source is left as it was.
TEST_F(LahteenRakenneTest, AParcelWithoutSamplesIsRefusedNamingTheFileAndTheParcel)
{
    const QStringList ilmanNaytteita{
        "UPDATE LOHKOT SET Lohko = 'Alho', kasvuLohTunnus = '7' WHERE keyLohko = (SELECT min(keyLohko) FROM LOHKOT)",
        "DELETE FROM NAYTTEET WHERE fKeyLohko = (SELECT min(keyLohko) FROM LOHKOT)"};
    const struct {
        const char* versio;
        QString pohja;
    } lahteet[] = {{"this version", tamanVersionLahde()}, {"version 9", edellisenVersionLahde()}};
    for (const auto& lahde : lahteet) {
        SCOPED_TRACE(lahde.versio);
        const QString polku = muutettu(lahde.pohja, ilmanNaytteita);
        const QByteArray ennen = folder.read(QFileInfo(polku).fileName());
        boxes.messages.clear();
        EXPECT_FALSE(siirra(polku));
        EXPECT_EQ(boxes.texts(),
                  QStringList{levyvirhe(polku, "3021. \"Lohkon näytteitä ei löydy: NAYTTEET, lohko Alho 7")});
        Database::closeIdle();
        EXPECT_EQ(folder.read(QFileInfo(polku).fileName()), ennen);
    }
}

} // namespace
