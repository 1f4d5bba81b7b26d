// The plan window's commands on its model, without a window.
#include "plans/LannoitusMalli.h"

#include "common/NumberRules.h"
#include "plandb/KartanAvaimet.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Kirjoitussuoja.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/PlanFixture.h"
#include "plandb/ReferenceDatabases.h"
#include "plandb/Tila.h"
#include "platform/db/RowCursor.h"

#include "support/AnotherProgram.h"
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace {

using namespace basTIEDOSTOT;

class LannoitusMalliTest : public testing_support::PlanFixture {
protected:
    LannoitusMalliTest()
    {
        ahde = lisaa("Ahde");
        pelto = lisaa("Pelto");
        EXPECT_TRUE(TallennaTilatiedot(plan, "Mäkelä", "123", 1, 2, "2026"));
        GLOBAL::reset();
    }

    qint32 lisaa(const QString& nimi)
    {
        LohkoTietue l;
        l.tauluTamaVuosi = "UUSI ";
        l.Lohko = nimi.leftJustified(20);
        l.Pala = 2;
        qint32 avain = 0;
        EXPECT_TRUE(LisaaLohko(plan, l, avain));
        clsColLohkonNaytteet naytteet = samples(1);
        EXPECT_TRUE(TallennaLohkonNaytteet(plan, avain, naytteet));
        return avain;
    }

    // A parcel of a base parcel, with its main sample.
    qint32 lisaaPeruslohkolle(const QString& nimi, const QString& peruslohko)
    {
        const qint32 avain = lisaaLohko(nimi, peruslohko, "A", 2.5f);
        clsColLohkonNaytteet naytteet = samples(1);
        EXPECT_TRUE(TallennaLohkonNaytteet(plan, avain, naytteet));
        return avain;
    }

    plans::LannoitusMalli malli;
    qint32 ahde = 0;
    qint32 pelto = 0;
};

TEST_F(LannoitusMalliTest, OpensChoosesAndClosesAPlan)
{
    QList<qint32> luetut;
    ASSERT_TRUE(malli.avaa(plan, [&](const plans::AvattuLohko& l) {
        luetut << l.keyLohko;
        return true;
    }));
    EXPECT_TRUE(malli.onLukittu());
    EXPECT_EQ(luetut, (QList<qint32>{ahde, pelto}));
    // Each parcel has its line, in text order, and its area in the totals.
    ASSERT_EQ(malli.lohkorivit().size(), 2);
    EXPECT_EQ(malli.lohkorivit()[0].teksti, "Ahde; 2ha  ");
    EXPECT_EQ(malli.lohkorivit()[1].keyLohko, pelto);
    EXPECT_EQ(malli.colVapaatListanPAlat.size(), 2);
    EXPECT_EQ(malli.pubDBPolku, plan);
    EXPECT_TRUE(malli.memotLuettu);
    bool onRivi = false;
    ASSERT_TRUE(malli.lueTilatiedot(onRivi));
    EXPECT_TRUE(onRivi);
    EXPECT_EQ(malli.pubTilanNimi, "Mäkelä");
    EXPECT_EQ(malli.pubSuunnitteluvuosi, "2026");

    // A parcel chosen: its row and samples in the program state, the ledger pages on its rows.
    ASSERT_TRUE(malli.valitseLohko(pelto));
    EXPECT_EQ(state().LohkoTietue.keyLohko, pelto);
    EXPECT_EQ(state().colLohkonNaytteet.naytteidenLkm(), 1);
    ASSERT_TRUE(malli.kirjanpito()->hasRow());
    EXPECT_EQ(malli.kirjanpito()->value("fKeyLohko").toInt(), pelto);
    // A key with no parcel leaves no current parcel and says the ledger does not match.
    EXPECT_FALSE(malli.valitseLohko(999));
    EXPECT_EQ(state().LohkoTietue.keyLohko, 0);
    EXPECT_TRUE(boxes.texts().contains("Virhe ohjelman toiminnassa. Kirjanpito ei täsmää lohkon tietoihin."));

    malli.sulje("muistio", "");
    EXPECT_FALSE(malli.onLukittu());
    EXPECT_TRUE(malli.pubDBPolku.isEmpty());
    QString tamaVuosi, edVuosi;
    ASSERT_TRUE(LueTilanMuistiinpanot(plan, tamaVuosi, edVuosi));
    EXPECT_EQ(tamaVuosi, "muistio");
    EXPECT_NE(plandb::PlanLock::take(plan, false), nullptr) << "the lock went with the close";
}

// The ledger page's row is written back on request, or dropped for what the file holds.
TEST_F(LannoitusMalliTest, TheLedgerPageIsWrittenOrReadAgain)
{
    ASSERT_TRUE(malli.avaa(plan));
    ASSERT_TRUE(malli.valitseLohko(ahde));
    platform::db::RowCursor& sivu = *malli.kirjanpito();
    sivu.setValue("txtMuistilappu", "kirjoitettu");
    ASSERT_TRUE(malli.tallennaKirjanpito());
    sivu.setValue("txtMuistilappu", "hylätty");
    ASSERT_TRUE(malli.lueKirjanpitoUudelleen(true));
    EXPECT_EQ(sivu.value("txtMuistilappu").toString(), "kirjoitettu");
    EXPECT_EQ(sivu.value("fKeyLohko").toInt(), ahde);
    EXPECT_TRUE(boxes.texts().isEmpty());
    malli.sulje("", "");
}

// Both ledger rows land together or not at all, and a failed write keeps the
// changes for the next one: on choosing another parcel and on request.
TEST_F(LannoitusMalliTest, BothLedgerRowsAreWrittenInOneTransaction)
{
    ASSERT_TRUE(malli.avaa(plan));
    ASSERT_TRUE(malli.valitseLohko(ahde));
    db().execute("CREATE TRIGGER esta BEFORE UPDATE ON KIRJANPITO_2 BEGIN SELECT RAISE(ABORT, 'levy täynnä'); END");
    const QString ennen = testing_support::databaseContent(plan);
    malli.kirjanpito()->setValue("kasvilaji", "Ohra");
    malli.kirjanpito_2()->setValue("txtLanta3Pvm", "1.5.2026");
    EXPECT_FALSE(malli.tallennaKirjanpito());
    EXPECT_FALSE(malli.valitseLohko(pelto));
    EXPECT_EQ(testing_support::databaseContent(plan), ennen) << "neither row changed";
    EXPECT_FALSE(boxes.texts().isEmpty());

    db().execute("DROP TRIGGER esta");
    // The changes kept from the failed write land with the next one.
    ASSERT_TRUE(malli.valitseLohko(pelto));
    const auto arvo = [&](const QString& sql) {
        auto kysely = db().prepare(sql);
        kysely.bind(1, ahde);
        return kysely.next() ? kysely.value("a").toString() : QString();
    };
    EXPECT_EQ(arvo("SELECT kasvilaji AS a FROM KIRJANPITO WHERE fKeyLohko = ?1"), "Ohra");
    EXPECT_EQ(arvo("SELECT txtLanta3Pvm AS a FROM KIRJANPITO_2 WHERE fKeyLohko = ?1"), "1.5.2026");
    EXPECT_EQ(arvo("SELECT txtLanta2Pvm AS a FROM KIRJANPITO_2 WHERE fKeyLohko = ?1"), "");
    malli.sulje("", "");
}

TEST_F(LannoitusMalliTest, APlanThatCannotBeReadIsClosedAgainUnchanged)
{
    db().execute("UPDATE LOHKOT SET tauluTamaVuosi = 'VILJA', fKeyTamaVuosi = 77");
    platform::db::Database::closeIdle();
    const QString ennen = testing_support::databaseContent(plan);
    EXPECT_FALSE(malli.avaa(plan));
    EXPECT_FALSE(malli.onLukittu());
    EXPECT_TRUE(malli.pubDBPolku.isEmpty());
    EXPECT_EQ(testing_support::databaseContent(plan), ennen);
}

// A plan opens whole or not at all. Without a table or a column of the layout
// it is refused with the one disk-error box naming the file and what it lacks,
// and left byte for byte; only the tables made when first needed may be
// missing, and only the columns this version adds to older plans are added.
class PlanLayoutTest : public LannoitusMalliTest {
protected:
    PlanLayoutTest()
    {
        // Of an older version: the berry plans' own columns are missing too, and
        // a refused plan does not get them.
        for (const char* sarake : {"lantaN", "txtEdVuodenKorjausP"})
            db().execute(QString("ALTER TABLE MARJA DROP COLUMN %1").arg(sarake));
        platform::db::Database::closeIdle();
        pohja = folder.path("pohja.s10");
        EXPECT_TRUE(QFile::copy(plan, pohja));
    }

    // The plan as the copy left it, changed by the statements.
    QByteArray muutettu(const QStringList& muutokset)
    {
        QFile::remove(plan);
        EXPECT_TRUE(QFile::copy(pohja, plan));
        for (const QString& muutos : muutokset)
            db().execute(muutos);
        platform::db::Database::closeIdle();
        return folder.read(QFileInfo(plan).fileName());
    }

    QString levyvirhe(const QString& teksti) const
    {
        return "Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.\rTiedosto: " + plan + "\rVirhe nro.  " +
               teksti + ".\" ";
    }

    static const QList<plandb::ReferenceTable>& asettelu() { return plandb::referenceDatabases().first().tables; }

    // The columns this version adds to plans of version 9 and of another program.
    static QStringList myohemmat(const QString& taulu)
    {
        static const QStringList kasvit{"dPeltotaseN", "dPeltotaseP", "sKasvinsuojelu2"};
        static const QHash<QString, QStringList> sarakkeet{
            {"LOHKOT", {"SPit", "s", "txtNaytteenPvm"}},
            {"NAYTTEET", {"SPit", "s", "txtNaytteenPvm"}},
            {"VILJA", kasvit},
            {"NURMI", kasvit},
            {"MUUT", kasvit},
            {"MARJA", {"sKasvinsuojelu2", "lantaN", "lantaP", "txtEdVuodenKorjausN", "txtEdVuodenKorjausP"}},
            {"KIRJANPITO", {"txtVuodenTaseN", "txtVuodenTaseP", "txtVuodenTaseK"}},
            {"KIRJOITUSSUOJA", {"sVaraus"}},
            {"VERSIONUMERO", {"bOnkoMuunnettu9sta"}},
            {"LANNOITTEET", {"txtMyyja", "S", "Ca", "Se", "Cd", "txtLannoitetietojenPvm"}},
            {"lantalajit", {"txtPaivamaara"}},
        };
        return sarakkeet.value(taulu);
    }

    static bool tehdaanTarvittaessa(const QString& taulu)
    {
        return QStringList{"tb102b", "KIRJAUKSET", "tbTaseet", "tbTaseNimikkeet", "tbTaseTuloste", "TARKENNETUT"}
            .contains(taulu);
    }

    QString pohja;
};

TEST_F(PlanLayoutTest, APlanLackingATableOrAColumnIsRefusedNamingItAndLeftAsItWas)
{
    struct Tapaus {
        QString mika;
        QStringList muutokset;
        QString virhe; // empty: the plan opens
    };
    QList<Tapaus> tapaukset{
        {"both ledger tables",
         {"DROP TABLE KIRJANPITO", "DROP TABLE KIRJANPITO_2"},
         "3078. \"Taulua ei löydy: KIRJANPITO"},
    };
    for (const plandb::ReferenceTable& t : asettelu()) {
        const QString taulu = t.table->name;
        tapaukset << Tapaus{taulu + " dropped",
                            {"DROP TABLE \"" + taulu + '"'},
                            tehdaanTarvittaessa(taulu) ? QString() : "3078. \"Taulua ei löydy: " + taulu};
        // The first column is the key or the link of most tables; the last is a plain one.
        QStringList sarakkeet;
        for (const plandb::ColumnDescriptor& c : t.table->columns) {
            if (!myohemmat(taulu).contains(c.name))
                sarakkeet << c.name;
        }
        if (sarakkeet.isEmpty())
            continue;
        for (const QString& sarake : {sarakkeet.first(), sarakkeet.last()}) {
            tapaukset << Tapaus{taulu + '.' + sarake + " missing",
                                {QString("ALTER TABLE \"%1\" RENAME COLUMN \"%2\" TO \"%2_\"").arg(taulu, sarake)},
                                "3265. \"Saraketta ei löydy: " + taulu + '.' + sarake};
        }
        // Every plan has at least the fertiliser row of no fertiliser; the
        // parcels go only with their ledger rows, which would name no parcel.
        QString ilmanRiveja;
        if (taulu == "LANNOITTEET")
            ilmanRiveja = "3021. \"Taulussa LANNOITTEET ei ole yhtään riviä";
        else if (taulu == "LOHKOT")
            ilmanRiveja = "3021. \"Taulun KIRJANPITO sarakkeessa fKeyLohko on avain 1, jota taulun LOHKOT sarakkeessa "
                          "keyLohko ei ole";
        tapaukset << Tapaus{taulu + " without rows", {"DELETE FROM \"" + taulu + '"'}, ilmanRiveja};
    }
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.mika.toStdString());
        boxes.messages.clear();
        const QByteArray ennen = muutettu(t.muutokset);
        if (t.virhe.isEmpty()) {
            EXPECT_TRUE(malli.avaa(plan)) << boxes.texts().join('\n').toStdString();
            EXPECT_TRUE(malli.onLukittu());
            malli.sulje("", "");
            continue;
        }
        EXPECT_FALSE(malli.avaa(plan));
        EXPECT_EQ(boxes.texts(), QStringList{levyvirhe(t.virhe)});
        EXPECT_FALSE(malli.onLukittu());
        EXPECT_TRUE(malli.pubDBPolku.isEmpty());
        platform::db::Database::closeIdle();
        EXPECT_EQ(folder.read(QFileInfo(plan).fileName()), ennen);
    }
}

// A plan file damaged on the disk is refused as one lacking a table is, however
// it was damaged: the one disk-error box names the file, and the file stays byte
// for byte.
TEST_F(LannoitusMalliTest, ADamagedPlanFileIsRefusedNamingIt)
{
    platform::db::Database::closeIdle();
    const QString ehja = folder.path("ehja.s10");
    ASSERT_TRUE(QFile::copy(plan, ehja));
    qint64 sivunPaikka = 0;
    {
        // The first page of the parcels' table, which every opening reads.
        auto sivu = db().prepare("SELECT rootpage AS n FROM sqlite_master WHERE name = 'LOHKOT'");
        ASSERT_TRUE(sivu.next());
        sivunPaikka = (sivu.integer("n") - 1) * count("SELECT page_size AS n FROM pragma_page_size");
        platform::db::Database::closeIdle();
    }
    const struct {
        const char* mika;
        std::function<void(QFile&)> vahingoita;
        QString kuvaus;
    } tapaukset[] = {
        {"cut short", [](QFile& f) { f.resize(f.size() / 2); }, "3343. \"Tietokanta on vioittunut"},
        {"its header written over", [](QFile& f) { f.write(QByteArray(100, '\x5a')); },
         "3343. \"Tiedosto ei ole tietokanta"},
        {"random bytes",
         [](QFile& f) {
             QByteArray tavut(f.size(), Qt::Uninitialized);
             QRandomGenerator(195).fillRange(reinterpret_cast<quint32*>(tavut.data()), tavut.size() / 4);
             f.write(tavut);
         },
         "3343. \"Tiedosto ei ole tietokanta"},
        {"an inner page written over",
         [&](QFile& f) {
             f.seek(sivunPaikka);
             f.write(QByteArray(512, '\x5a'));
         },
         "3343. \"Tietokanta on vioittunut"},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        boxes.messages.clear();
        QFile::remove(plan);
        ASSERT_TRUE(QFile::copy(ehja, plan));
        {
            QFile tiedosto(plan);
            ASSERT_TRUE(tiedosto.open(QIODevice::ReadWrite));
            t.vahingoita(tiedosto);
        }
        const QByteArray ennen = folder.read(QFileInfo(plan).fileName());
        EXPECT_FALSE(malli.avaa(plan));
        EXPECT_EQ(boxes.texts(), QStringList{"Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.\rTiedosto: " +
                                             plan + "\rVirhe nro.  " + t.kuvaus + ".\" "});
        EXPECT_FALSE(malli.onLukittu());
        EXPECT_FALSE(QFile::exists(plandb::PlanLock::lockFilePath(plan)));
        platform::db::Database::closeIdle();
        EXPECT_EQ(folder.read(QFileInfo(plan).fileName()), ennen);
    }
}

// A plan file another program replaces (renaming its own file over it),
// removes, pours another plan over in place (as `cp` does, the file keeping its
// inode) or writes into while the plan is open is no longer the plan: the next
// read, store and the close tell so, naming the file, in the disk-error box,
// and nothing is written into what stands under its name, nor a file made there.
TEST_F(LannoitusMalliTest, APlanReplacedChangedOrRemovedWhileOpenIsToldAtTheReadTheStoreAndTheClose)
{
    platform::db::Database::closeIdle();
    const QString ehja = folder.path("ehja.s10");
    ASSERT_TRUE(QFile::copy(plan, ehja));
    // Another farm's plan, its parcel of the same key named otherwise.
    const QString muu = folder.path("muu.s10");
    ASSERT_TRUE(QFile::copy(plan, muu));
    ASSERT_EQ(testing_support::writeAsAnotherProgram(
                  muu, QString("UPDATE LOHKOT SET Lohko = 'Järvenranta 3' WHERE keyLohko = %1").arg(pelto)),
              SQLITE_OK);
    const QString vaihdettu = "' ei ole enää se, jonka ohjelma avasi: toinen ohjelma on pannut sen tilalle toisen "
                              "tiedoston. Siihen ei tallenneta mitään";
    const QString muutettu =
        "' ei ole enää se, jonka ohjelma avasi: toinen ohjelma on muuttanut sitä. Siihen ei tallenneta mitään";
    const struct {
        const char* mika;
        std::function<void()> tee;
        QString kuvaus;
    } tapaukset[] = {
        {"replaced",
         [&] {
             const QByteArray pdf = "%PDF-1.4\n% toisen ohjelman tuloste\n";
             ASSERT_EQ(std::rename(QFile::encodeName(folder.write("tuloste.pdf", pdf)), QFile::encodeName(plan)), 0);
         },
         "Tiedosto '" + plan + vaihdettu},
        {"removed", [&] { ASSERT_TRUE(QFile::remove(plan)); },
         "Tiedostoa '" + plan +
             "' ei ole enää: toinen ohjelma on poistanut tai siirtänyt sen. Sen tilalle ei tallenneta mitään"},
        {"another plan poured over it in place",
         [&] { ASSERT_TRUE(testing_support::pourOver(plan, folder.read("muu.s10"))); }, "Tiedosto '" + plan + muutettu},
        {"a key changed by another program",
         [&] {
             ASSERT_EQ(testing_support::writeAsAnotherProgram(
                           plan, QString("UPDATE LOHKOT SET keyLohko = 7 WHERE keyLohko = %1").arg(pelto)),
                       SQLITE_OK);
         },
         "Tiedosto '" + plan + muutettu},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        boxes.messages.clear();
        QFile::remove(plan);
        ASSERT_TRUE(QFile::copy(ehja, plan));
        ASSERT_TRUE(malli.avaa(plan)) << boxes.texts().join('|').toStdString();
        ASSERT_TRUE(malli.valitseLohko(ahde));
        ASSERT_NO_FATAL_FAILURE(t.tee());
        const std::optional<QByteArray> jalkeen =
            QFile::exists(plan) ? std::optional(folder.read(QFileInfo(plan).fileName())) : std::nullopt;
        const QString levyvirhe =
            "Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.\rVirhe nro.  3044. \"" + t.kuvaus + ".\" ";

        EXPECT_FALSE(malli.valitseLohko(pelto));
        EXPECT_EQ(boxes.texts(), QStringList{levyvirhe}) << "the read tells it, and only it";
        boxes.messages.clear();
        state().LohkoTietue.Lohko = "Muutettu";
        EXPECT_FALSE(malli.muutaLohko());
        EXPECT_EQ(boxes.texts(), QStringList{levyvirhe});
        malli.sulje("uusi muistio", "");
        EXPECT_EQ(boxes.texts(), (QStringList{levyvirhe, levyvirhe})) << "the close tells it once, and nothing else";
        EXPECT_FALSE(malli.onLukittu());
        EXPECT_FALSE(QFile::exists(plandb::PlanLock::lockFilePath(plan)));
        platform::db::Database::closeIdle();
        if (jalkeen) {
            EXPECT_EQ(folder.read(QFileInfo(plan).fileName()), *jalkeen) << "nothing is written into it";
        } else {
            EXPECT_FALSE(QFile::exists(plan));
        }
    }
}

// The columns this version adds to older plans are added, and the 102B form's
// table is made, when the plan opens whole.
TEST_F(PlanLayoutTest, AnOlderPlanGetsTheLaterColumnsAndTheFormTable)
{
    // As another program has it, the lock table has a column of its own.
    QStringList muutokset{"DROP TABLE tb102b", "DROP TABLE KIRJOITUSSUOJA",
                          "CREATE TABLE KIRJOITUSSUOJA (avain INTEGER)"};
    for (const plandb::ReferenceTable& t : asettelu()) {
        for (const QString& sarake : myohemmat(t.table->name)) {
            if (t.table->name != "KIRJOITUSSUOJA" && db().hasColumn(t.table->name, sarake))
                muutokset << QString("ALTER TABLE \"%1\" DROP COLUMN \"%2\"").arg(t.table->name, sarake);
        }
    }
    muutettu(muutokset);
    ASSERT_TRUE(malli.avaa(plan)) << boxes.texts().join('\n').toStdString();
    malli.sulje("", "");
    const auto tiedosto = db();
    for (const plandb::ReferenceTable& t : asettelu()) {
        for (const QString& sarake : myohemmat(t.table->name))
            EXPECT_TRUE(tiedosto.hasColumn(t.table->name, sarake)) << (t.table->name + '.' + sarake).toStdString();
    }
    EXPECT_TRUE(tiedosto.hasTable("tb102b"));
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
}

// The plan closed while it is being read (the end of the session, between two
// parcels): the reading stops without holding the plan, and the close wrote
// nothing of a plan that was never on screen.
TEST_F(LannoitusMalliTest, APlanClosedWhileItIsReadIsLeftUnheldAndUnchanged)
{
    ASSERT_TRUE(TallennaTilanMuistiinpanot(plan, "vanha", "edellinen"));
    platform::db::Database::closeIdle();
    const QString ennen = testing_support::databaseContent(plan);
    int luettuja = 0;
    EXPECT_FALSE(malli.avaa(plan, [&](const plans::AvattuLohko&) {
        if (++luettuja == 1)
            malli.sulje("", "", false);
        return true;
    }));
    EXPECT_EQ(luettuja, 2);
    EXPECT_FALSE(malli.onLukittu());
    EXPECT_TRUE(malli.pubDBPolku.isEmpty());
    platform::db::Database::closeIdle();
    EXPECT_EQ(testing_support::databaseContent(plan), ennen);
    // The plan opens afresh afterwards.
    ASSERT_TRUE(malli.avaa(plan));
    EXPECT_EQ(malli.tamanVuodenMemo, "vanha");
}

// The memos come back from their boxes with "\r\n" turned into "\n": a memo
// that differs only so keeps the file's text, a Null too, and a changed one
// alone is written.
TEST_F(LannoitusMalliTest, AMemoComingBackAsItWasKeepsTheFilesText)
{
    ASSERT_TRUE(TallennaTilanMuistiinpanot(plan, "vanha", "edellinen"));
    db().execute("UPDATE TILA SET fdtxtTamanVuodenMemo = 'Kalkitus' || char(13, 10) || 'syksyllä.', "
                 "fdtxtEdVuodenMemo = NULL");
    const auto muistiot = [this] {
        auto rivi = db().prepare("SELECT fdtxtTamanVuodenMemo AS t, fdtxtEdVuodenMemo AS e FROM TILA");
        rivi.next();
        return QVariantList{rivi.value("t"), rivi.value("e")};
    };
    const QVariantList ennen = muistiot();
    ASSERT_TRUE(malli.avaa(plan));
    malli.sulje("Kalkitus\nsyksyllä.", "");
    EXPECT_EQ(muistiot(), ennen);
    EXPECT_TRUE(muistiot()[1].isNull());

    ASSERT_TRUE(malli.avaa(plan));
    malli.sulje("Kalkitus\nsyksyllä.", "Ojat");
    EXPECT_EQ(muistiot(), (QVariantList{ennen[0], "Ojat"}));
}

// A failure thrown while the plan is read, past the readers that tell their own
// (here by the step told of each parcel), is told naming the file, and leaves
// the plan as a refused one: unheld, its lock file gone, the file unchanged, and
// open to the next opening.
TEST_F(LannoitusMalliTest, AFailureThrownWhileAPlanIsReadIsToldAndLeavesItUnheldAndUnchanged)
{
    platform::db::Database::closeIdle();
    const QString ennen = testing_support::databaseContent(plan);
    EXPECT_FALSE(malli.avaa(plan, [](const plans::AvattuLohko& lohko) {
        if (lohko.jarjestysnumero == 2)
            throw common::NumberOverflow();
        return true;
    }));
    EXPECT_EQ(boxes.texts(), QStringList{"Virhe ohjelman toiminnassa lomakkeella 'Suunnitelman avaaminen'. \n"
                                         "Kuvaus: Ylivuoto\nVirheen numero: 6\nTiedosto: " +
                                         plan});
    EXPECT_FALSE(malli.onLukittu());
    EXPECT_TRUE(malli.pubDBPolku.isEmpty());
    EXPECT_TRUE(malli.lohkorivit().isEmpty());
    EXPECT_EQ(GLOBAL::state().LannoiteTaulukko.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(plandb::PlanLock::lockFilePath(plan)));
    platform::db::Database::closeIdle();
    EXPECT_EQ(testing_support::databaseContent(plan), ennen);

    boxes.messages.clear();
    ASSERT_TRUE(malli.avaa(plan));
    EXPECT_EQ(malli.lohkorivit().size(), 2);
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("\n").toStdString();
}

// One commit for the ledger page, the parcel's rows and the map links: a
// failure at the last step leaves the file, the links and the windows as they were.
TEST_F(LannoitusMalliTest, DeletingAParcelIsOneCommitToldOnce)
{
    ASSERT_TRUE(malli.avaa(plan));
    ASSERT_TRUE(malli.mcolKarttojenLiitokset.LisaaLiitos(ahde, folder.path("kartta.dbf"), "P1"));
    ASSERT_TRUE(malli.mcolKarttojenLiitokset.Tallenna(plan));
    ASSERT_TRUE(malli.valitseLohko(ahde));
    malli.kirjanpito()->setValue("txtMuistilappu", "muistilappu");
    QSignalSpy poistettu(&malli.muutokset(), &GLOBAL::Muutokset::lohkoPoistettu);

    const QString ennen = testing_support::databaseContent(plan);
    malli.poistonViimeinenVaihe = [] { throw std::runtime_error("levy irtosi"); };
    EXPECT_FALSE(malli.poistaLohko(ahde));
    EXPECT_EQ(testing_support::databaseContent(plan), ennen) << "nothing of the delete landed";
    EXPECT_TRUE(malli.mcolKarttojenLiitokset.OnkoALohkoLiitetty(ahde));
    EXPECT_EQ(malli.lohkorivit().size(), 2);
    EXPECT_EQ(poistettu.count(), 0);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Levyvirhe."));

    malli.poistonViimeinenVaihe = {};
    ASSERT_TRUE(malli.poistaLohko(ahde));
    ASSERT_EQ(poistettu.count(), 1);
    EXPECT_EQ(poistettu[0][0].toInt(), ahde);
    EXPECT_EQ(count(QString("SELECT count(*) AS n FROM LOHKOT WHERE keyLohko = %1").arg(ahde)), 0);
    EXPECT_EQ(count(QString("SELECT count(*) AS n FROM KIRJANPITO WHERE fKeyLohko = %1").arg(ahde)), 0);
    EXPECT_EQ(count("SELECT count(*) AS n FROM KARTANAVAIMET"), 0);
    EXPECT_FALSE(malli.mcolKarttojenLiitokset.OnkoALohkoLiitetty(ahde));
    ASSERT_EQ(malli.lohkorivit().size(), 1) << "the line went with the parcel";
    EXPECT_EQ(malli.lohkorivit()[0].keyLohko, pelto);
    EXPECT_EQ(count(QString("SELECT count(*) AS n FROM LOHKOT WHERE keyLohko = %1").arg(pelto)), 1);
}

TEST_F(LannoitusMalliTest, AddingChangingAndFarmDataAreToldOncePerCommit)
{
    ASSERT_TRUE(malli.avaa(plan));
    QSignalSpy lisatty(&malli.muutokset(), &GLOBAL::Muutokset::lohkoLisatty);
    QSignalSpy muutettu(&malli.muutokset(), &GLOBAL::Muutokset::lohkoMuutettu);
    QSignalSpy tila(&malli.muutokset(), &GLOBAL::Muutokset::tilatiedotMuuttuivat);

    state().LohkoTietue = {};
    state().LohkoTietue.Lohko = QString("Uusi").leftJustified(20);
    state().LohkoTietue.fKeyKalSu = 5; // a new parcel has no plans, whatever the record held
    state().colLohkonNaytteet = samples(2);
    qint32 uusi = 0;
    ASSERT_TRUE(malli.lisaaLohko(uusi));
    ASSERT_EQ(lisatty.count(), 1);
    EXPECT_EQ(lisatty[0][0].toInt(), uusi);
    LohkoTietue luettu;
    ASSERT_TRUE(LueLohko(plan, uusi, luettu));
    EXPECT_EQ(luettu.tauluTamaVuosi, "UUSI ");
    EXPECT_EQ(luettu.fKeyKalSu, 0);

    state().LohkoTietue.Pala = 4.5f;
    ASSERT_TRUE(malli.muutaLohko());
    EXPECT_EQ(muutettu.count(), 1);
    ASSERT_TRUE(LueLohko(plan, uusi, luettu));
    EXPECT_FLOAT_EQ(luettu.Pala, 4.5f);

    ASSERT_TRUE(malli.tallennaTilatiedot({"Aho", "9", 2, 1, "Tarkennettu", false, 2, 2}, "2027"));
    ASSERT_TRUE(malli.tallennaSuunnitteluvuosi("2028"));
    EXPECT_EQ(tila.count(), 2);
    EXPECT_EQ(malli.pubSuunnitteluvuosi, "2028");
    EXPECT_EQ(LueSuunnitteluvuosi(plan), "2028");
    EXPECT_EQ(lisatty.count() + muutettu.count(), 2) << "nothing told twice";
}

// The farm data are asked only when the plan lacks them: the farm and the year
// for a plan without a farm row, the year alone for one without a year.
TEST_F(LannoitusMalliTest, FarmDataAreAskedOnlyWhenMissing)
{
    db().execute("DELETE FROM TILA");
    ASSERT_TRUE(malli.avaa(plan));
    QStringList kysytty;
    std::optional<plans::Tilanasetukset> tilaksi;
    std::optional<QString> vuodeksi;
    const plans::LannoitusMalli::Tilakysymykset kysy{[&](const std::optional<plans::Tilanasetukset>& t) {
                                                         kysytty << (t ? "tila " + t->nimi : "tila");
                                                         return tilaksi;
                                                     },
                                                     [&](const std::optional<QString>& v) {
                                                         kysytty << "vuosi " + v.value_or("-");
                                                         return vuodeksi;
                                                     },
                                                     {}};

    // Cancelled: nothing stored, asked again next time.
    EXPECT_FALSE(malli.haeTilatiedot(kysy));
    EXPECT_EQ(kysytty, QStringList{"tila"});
    tilaksi = plans::Tilanasetukset{"Aho", "9", 1, 0, "Tarkennettu", false, 2, 2};
    vuodeksi = "2027";
    ASSERT_TRUE(malli.haeTilatiedot(kysy));
    EXPECT_EQ(kysytty, QStringList({"tila", "tila", "vuosi -"}));
    EXPECT_EQ(malli.pubTilanNimi, "Aho");
    EXPECT_EQ(LueSuunnitteluvuosi(plan), "2027");

    // Held: nothing asked. The year menu offers the stored year.
    kysytty.clear();
    EXPECT_TRUE(malli.haeTilatiedot(kysy));
    EXPECT_TRUE(kysytty.isEmpty());
    vuodeksi = "20281";
    malli.muutaSuunnitteluvuotta(kysy);
    EXPECT_EQ(kysytty, QStringList{"vuosi 2027"});
    EXPECT_EQ(malli.pubSuunnitteluvuosi, "2028") << "four digits are kept";
    // The farm menu offers what is held.
    kysytty.clear();
    malli.muutaTilatietoja(kysy);
    EXPECT_EQ(kysytty, QStringList({"tila Aho", "vuosi 2028"}));
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

// The program ends while a question of the opening is up (each gives way as its
// Cancel does): whatever the farm dialog was answered before, nothing is stored.
TEST_F(LannoitusMalliTest, QuestionsCutShortByTheEndStoreNothing)
{
    const struct {
        const char* mika;
        bool tilaRivi;           // the plan has its farm row, without a year
        int lopetusKysymyksessa; // the end comes under the first question (1) or the second (2)
    } tapaukset[] = {
        {"the farm dialog of a plan without farm data", false, 1},
        {"the year question after the farm dialog", false, 2},
        {"the year question of a farm without its year", true, 1},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        db().execute("DELETE FROM TILA");
        if (t.tilaRivi) {
            ASSERT_TRUE(TallennaTilatiedot(plan, "Aho", "9", 1, 0, ""));
        }
        platform::db::Database::closeIdle();
        const QString ennen = testing_support::databaseContent(plan);
        plans::LannoitusMalli avattava;
        ASSERT_TRUE(avattava.avaa(plan));
        int kysymys = 0;
        bool lopetettu = false;
        const auto kysytty = [&] { lopetettu = lopetettu || ++kysymys == t.lopetusKysymyksessa; };
        const plans::LannoitusMalli::Tilakysymykset kysy{
            [&](const std::optional<plans::Tilanasetukset>&) {
                kysytty();
                return std::optional(plans::Tilanasetukset{"Aho", "9", 1, 0, "Tarkennettu", false, 2, 2});
            },
            [&](const std::optional<QString>&) {
                kysytty();
                return std::optional<QString>();
            },
            [&] { return lopetettu; }};
        EXPECT_FALSE(avattava.haeTilatiedot(kysy));
        EXPECT_EQ(kysymys, t.lopetusKysymyksessa) << "nothing asked after the end";
        avattava.sulje({}, {}, false);
        platform::db::Database::closeIdle();
        EXPECT_EQ(testing_support::databaseContent(plan), ennen);
    }
}

TEST_F(LannoitusMalliTest, TheFirstChoiceBuildsTheAutumnManureNotesOnceAndClosingDropsThem)
{
    // The base parcel's id is typed with blanks on the parcel, without them in the rotation.
    const qint32 ranta = lisaaPeruslohkolle("Rantapelto", "491 001 2345");
    auto d = db();
    d.execute("INSERT INTO KIERTOLOHKOT (lAvain, sPeruslohkonTunnus, sPeruslohkonNimi) VALUES "
              "(1, '4910012345', 'Rantapelto')");
    d.execute("INSERT INTO KIERROT (lFKeyPeruslohko, sAlkionTyyppi, sVuosi, sKasvulohkonTunnus, dKasvulohkonAla, "
              "sSyksynLantamerkinta) VALUES (1, 'T', '2024', 'A', 2.5, 'Vanha merkintä'), "
              "(1, 'T', '2025', 'A', 2.5, 'Naudan lietelanta, 30 m3/ha, 12.10.2025')");
    const QString ensimmainen = plan;

    // The plan window reads the farm data and the planning year before a parcel is chosen.
    bool onRivi = false;
    ASSERT_TRUE(malli.avaa(plan));
    ASSERT_TRUE(malli.lueTilatiedot(onRivi));
    EXPECT_FALSE(malli.syyslannat().OnkoSyyslantarivitLuettu()) << "opening alone reads no notes";
    ASSERT_TRUE(malli.valitseLohko(ahde));
    EXPECT_TRUE(malli.syyslannat().OnkoSyyslantarivitLuettu());
    EXPECT_EQ(malli.syyslannat().msSuunnitelluVuosi, "2026");
    EXPECT_EQ(malli.edVuodenSyyslanta(), "") << "a parcel without a base parcel";
    ASSERT_TRUE(malli.valitseLohko(ranta));
    EXPECT_EQ(malli.edVuodenSyyslanta(), "Naudan lietelanta, 30 m3/ha, 12.10.2025");

    // Built once per open plan: a later change of the history is seen only after reopening.
    d.execute("UPDATE KIERROT SET sSyksynLantamerkinta = 'Muutettu' WHERE sVuosi = '2025'");
    ASSERT_TRUE(malli.valitseLohko(ahde));
    ASSERT_TRUE(malli.valitseLohko(ranta));
    EXPECT_EQ(malli.edVuodenSyyslanta(), "Naudan lietelanta, 30 m3/ha, 12.10.2025");

    malli.sulje("", "");
    EXPECT_FALSE(malli.syyslannat().OnkoSyyslantarivitLuettu());
    EXPECT_TRUE(malli.syyslannat().rivit().isEmpty());
    EXPECT_EQ(malli.edVuodenSyyslanta(), "");

    // Another plan of the same year and base parcel, without a history, has no note.
    plan = folder.copyTemplate("toinen.s10");
    ASSERT_TRUE(TallennaTilatiedot(plan, "Mäkelä", "123", 1, 2, "2026"));
    const qint32 toinen = lisaaPeruslohkolle("Rantapelto", "4910012345");
    ASSERT_TRUE(malli.avaa(plan));
    ASSERT_TRUE(malli.lueTilatiedot(onRivi));
    ASSERT_TRUE(malli.valitseLohko(toinen));
    EXPECT_TRUE(malli.syyslannat().OnkoSyyslantarivitLuettu());
    EXPECT_EQ(malli.edVuodenSyyslanta(), "");
    malli.sulje("", "");

    ASSERT_TRUE(malli.avaa(ensimmainen));
    ASSERT_TRUE(malli.lueTilatiedot(onRivi));
    ASSERT_TRUE(malli.valitseLohko(ranta));
    EXPECT_EQ(malli.edVuodenSyyslanta(), "Muutettu");
    malli.sulje("", "");
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

// The crop-protection dialog offers the texts the plan's crop plans use, each
// once whatever its letter case and blanks, and a plan stored later adds its own.
TEST_F(LannoitusMalliTest, TheCropProtectionTextsOfThePlansAreGatheredOnce)
{
    const auto suunnittele = [this](qint32 avain, const QString& taulu, const QString& teksti) {
        auto& s = state();
        ASSERT_TRUE(LueLohko(plan, avain, s.LohkoTietue));
        s.ViljaTietue = {};
        s.ViljaTietue.txtKasvilaji = "Ohra";
        s.ViljaTietue.sKasvinsuojelu = teksti;
        s.NurmiTietue = {};
        s.NurmiTietue.txtKasvilaji = "Timotei";
        s.NurmiTietue.sKasvinsuojelu = teksti;
        auto suunnitelmat = s.kasvisuunnitelmat();
        ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, taulu, avain, suunnitelmat));
    };
    suunnittele(ahde, "VILJA", "Tilt 0,5 l/ha");
    suunnittele(pelto, "NURMI", " TILT 0,5 L/HA ");
    suunnittele(lisaa("Saari"), "VILJA", "Roundup 2 l/ha");
    GLOBAL::reset();

    ASSERT_TRUE(malli.avaa(plan));
    EXPECT_EQ(malli.kasvinsuojelutekstit(), (QStringList{"Tilt 0,5 l/ha", "Roundup 2 l/ha"}));
    malli.LisaaKasvinsuojeluaineListaan("roundup 2 l/ha");
    malli.LisaaKasvinsuojeluaineListaan("Karate 0,2 l/ha");
    EXPECT_EQ(malli.kasvinsuojelutekstit(), (QStringList{"Tilt 0,5 l/ha", "Roundup 2 l/ha", "Karate 0,2 l/ha"}));
    malli.sulje("", "");
    EXPECT_TRUE(malli.kasvinsuojelutekstit().isEmpty());
}

} // namespace

namespace {

// The planning models live with the plan: its close deletes those of every kind,
// and the next plan starts without any.
TEST_F(LannoitusMalliTest, ClosingThePlanDeletesThePlanningModelsOfEveryKind)
{
    ASSERT_TRUE(malli.avaa(plan));
    NurmenMallitietue nurmi;
    nurmi.lannat.LisaaLanta(std::make_shared<clsLanta>());
    const std::weak_ptr<clsLanta> nurmenLanta = nurmi.lannat.HaeLanta(1);
    state().ViljaMallit = {ViljanMallitietue{}, ViljanMallitietue{}};
    state().MuutMallit = {MuidenMallitietue{}};
    state().NurmiMallit = {nurmi};
    nurmi = {};
    malli.sulje("", "");
    EXPECT_TRUE(state().ViljaMallit.isEmpty());
    EXPECT_TRUE(state().MuutMallit.isEmpty());
    EXPECT_TRUE(state().NurmiMallit.isEmpty());
    EXPECT_TRUE(nurmenLanta.expired());
    ASSERT_TRUE(malli.avaa(plan));
    EXPECT_TRUE(state().ViljaMallit.isEmpty() && state().MuutMallit.isEmpty() && state().NurmiMallit.isEmpty());
    malli.sulje("", "");
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
}

} // namespace
