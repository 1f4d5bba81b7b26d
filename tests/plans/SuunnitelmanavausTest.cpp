/*
 * Opens plans through LueSuunnitelma, which reads a plan into the shared state and hands its
 * parcels to a callback, and through AvaaSuunnitelma, which also refuses damaged files and takes
 * back its own changes when the read fails. The tests damage a plan with SQL, open it, then check
 * the parcels handed over, the state left behind, the boxes and in places the bytes of the file.
 * Idle connections are closed around the byte checks. The last fixture reads one plan both in bulk
 * and parcel by parcel, and compares the two results field by field.
 */
#include "plans/Suunnitelmanavaus.h"
#include "common/ErrorBoxes.h"
#include "fertilisers/LANNOITA.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Lohkot.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tila.h"
#include "platform/db/Error.h"
#include "support/Levitys.h"

#include <QFile>
#include <QFileInfo>

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace basTIEDOSTOT;

// A plan with a parcel of every crop group, one without a plan and one with a
// liming plan, added in an order that is not the name order.
class SuunnitelmanavausTest : public testing_support::PlanFixture {
protected:
    // The lowercase "aitta" is there for the sort: by character code it would come last, after
    // "Uusi pelto", while the opening must list it first.
    SuunnitelmanavausTest()
    {
        lisaa("Ohra", "VILJA", 2.5f);
        lisaa("aitta", "NURMI", 1.0f);
        lisaa("Peruna", "MUUT ", 0.5f);
        lisaa("Uusi pelto", "UUSI ", 3.0f, 7);
        lisaa("Mansikka", "MARJA", 0.25f);
    }

    // The parcel is stored first without a plan, because writing the crop plan needs the key that
    // LisaaLohko gives. For "UUSI " the work ends there. A failed ASSERT only leaves this helper,
    // so the test itself still runs, with fewer parcels.
    void lisaa(const QString& nimi, const QString& kasvitaulu, float ala, qint32 kalkitus = 0)
    {
        LohkoTietue l;
        l.tauluTamaVuosi = "UUSI ";
        // The name is padded to 20 characters as a fixed-width field, which is why the readers
        // below trim it before comparing.
        l.Lohko = nimi.leftJustified(20);
        l.Pala = ala;
        l.fKeyKalSu = kalkitus;
        qint32 avain = 0;
        ASSERT_TRUE(LisaaLohko(plan, l, avain));
        if (kasvitaulu == "UUSI ")
            return;
        testing_support::suunnitteleLohko(plan, l, avain, kasvitaulu);
    }

    // The part of an opened parcel that these tests compare. The plan text is reduced to whether
    // there is one, so its wording can change without breaking them; the stream operator makes a
    // failed comparison readable.
    struct Luettu {
        QString nimi;
        QString kasvitaulu;
        bool suunniteltu;
        bool kalkitus;
        bool operator==(const Luettu&) const = default;
        friend std::ostream& operator<<(std::ostream& os, const Luettu& l)
        {
            return os << l.nimi.toStdString() << "/" << l.kasvitaulu.toStdString() << "/" << l.suunniteltu << "/"
                      << l.kalkitus;
        }
    };

    // Adds to the list without clearing it, so a caller that compares whole lists must pass an
    // empty one. When the opening fails, the parcels handed over before the failure stay in the
    // list.
    bool lue(QList<Luettu>& luetut)
    {
        return plans::LueSuunnitelma(plan, state(), [&](const plans::AvattuLohko& l) {
            luetut << Luettu{l.Lohko.trimmed(), l.kasvitaulu, !l.suunnitelmateksti.isEmpty(), l.kalkitussuunnitelma};
            return true;
        });
    }
};

TEST_F(SuunnitelmanavausTest, ParcelsComeInNameOrderWithTheirPlansInTheSummaries)
{
    QList<Luettu> luetut;
    ASSERT_TRUE(lue(luetut));
    const QList<Luettu> odotetut{{"aitta", "NURMI", true, false},
                                 {"Mansikka", "MARJA", true, false},
                                 {"Ohra", "VILJA", true, false},
                                 {"Peruna", "MUUT ", true, false},
                                 {"Uusi pelto", "UUSI ", false, true}};
    EXPECT_EQ(luetut, odotetut);

    const auto& s = state();
    // Element 0 of a summary stands for no parcel, so one parcel in each crop group gives size 2,
    // and the area 2.5 of "Ohra" is found at index 1.
    EXPECT_EQ(s.ViljaYhteenveto.size(), 2);
    EXPECT_EQ(s.NurmiYhteenveto.size(), 2);
    EXPECT_EQ(s.MuutYhteenveto.size(), 2);
    EXPECT_EQ(s.MarjaYhteenveto.size(), 2);
    EXPECT_EQ(s.ViljaYhteenveto[1].Pala, 2.5f);
    ASSERT_EQ(s.SuunnitelmaHakemisto.size(), 5) << "element 0 and the four planned parcels";
    EXPECT_GT(s.LannoiteTaulukko.size(), 1);
    EXPECT_GT(s.LantalajiTaulukko.size(), 1);
    EXPECT_TRUE(boxes.messages.isEmpty());

    // Opening again starts the summaries afresh instead of adding to them.
    ASSERT_TRUE(lue(luetut));
    // The list luetut holds ten entries by now, five from each opening; it is the sizes in the
    // state that must not have grown.
    EXPECT_EQ(state().SuunnitelmaHakemisto.size(), 5);
    EXPECT_EQ(state().ViljaYhteenveto.size(), 2);
}

TEST_F(SuunnitelmanavausTest, AllowedStringIsFittedToTheCatalogue)
{
    ASSERT_TRUE(TallennaTilatiedot(plan, "Tila", "123", 1, 0, "2026"));
    // The stored string is made to fit 27 fertilisers. "* *" has 3 flags and gets 24 more, all
    // allowed. Two blanks and 30 stars make 32 and are cut to 27, leaving 25 stars. In the last
    // case the cut leaves 27 blanks, so nothing would be allowed, and the result is that
    // everything is.
    const struct {
        QString stored;
        QString flags; // '*' allowed, ' ' not, for the 27 fertilisers of the template
    } cases[] = {
        {"* *", "* *" + QString(24, '*')},
        {"  " + QString(30, '*'), "  " + QString(25, '*')},
        {QString(27, ' ') + "**", QString(27, '*')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        TallennaSallitutLannoitteet(plan, c.stored);
        QList<Luettu> luetut;
        ASSERT_TRUE(lue(luetut));
        // The flags are built back from the catalogue in the state, so this checks what the
        // opening marked on the fertilisers and not merely the string it read.
        EXPECT_EQ(LANNOITA::MuodostaLannoitevalintajono(state().LannoiteTaulukko), c.flags);
    }
}

TEST_F(SuunnitelmanavausTest, AMissingCropPlanRowOrFileFailsTheOpening)
{
    // "Peruna" is the one parcel in this group and comes fourth by name, so "aitta", "Mansikka"
    // and "Ohra" are handed over before its missing crop row stops the reading.
    db().execute("DELETE FROM MUUT");
    QList<Luettu> luetut;
    EXPECT_FALSE(lue(luetut));
    EXPECT_EQ(luetut.size(), 3) << "the parcels before the broken one were listed";
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.contains("3021")) << boxes.messages[0].text.toStdString();

    boxes.messages.clear();
    // The callback may be left out. A path with no file must fail with a box as well.
    EXPECT_FALSE(plans::LueSuunnitelma(folder.path("puuttuu.s10"), state()));
    EXPECT_FALSE(boxes.messages.isEmpty());
}

TEST_F(SuunnitelmanavausTest, ACatalogueRowOfTheWrongKindFailsTheOpeningAndLeavesThePlan)
{
    // The message names the row by its place in the table, not by its key, so the place is worked
    // out by counting the rows up to and including the one with key 3.
    const qint64 rivi =
        count("SELECT count(*) AS n FROM LANNOITTEET WHERE rowid <= (SELECT rowid FROM LANNOITTEET WHERE "
              "keyLannoitteet = 3)");
    // SQLite keeps a text that cannot be turned into a number even in a numeric column, so this
    // update succeeds and the fault first shows when the catalogue is read.
    db().execute("UPDATE LANNOITTEET SET hinta = 'halpa' WHERE keyLannoitteet = 3");
    // Pooled connections to the plan are let go before its bytes are taken, so that the copy in
    // memory is of a file at rest. The same is done before the second reading.
    platform::db::Database::closeIdle(plan);
    const QByteArray tavut = folder.read(QFileInfo(plan).fileName());

    QList<Luettu> luetut;
    EXPECT_FALSE(plans::AvaaSuunnitelma(plan, state(), [&](const plans::AvattuLohko& l) {
        luetut << Luettu{l.Lohko.trimmed(), l.kasvitaulu, !l.suunnitelmateksti.isEmpty(), l.kalkitussuunnitelma};
        return true;
    }));
    // No parcel may have been handed over: the catalogue has to be found usable before the parcels
    // are listed.
    EXPECT_TRUE(luetut.isEmpty());
    EXPECT_EQ(boxes.texts(), QStringList{QString("Tiedoston %1 lannoiteluettelon rivi %2 on virheellinen: sarakkeessa "
                                                 "\"hinta\" pitää olla luku, mutta siinä on teksti \"halpa\". "
                                                 "Lannoiteluetteloa ei voida käyttää.")
                                             .arg(plan)
                                             .arg(rivi)});
    platform::db::Database::closeIdle(plan);
    EXPECT_EQ(folder.read(QFileInfo(plan).fileName()), tavut);
}

// A plan holding a value the opening cannot use, or that will not take the
// program's own rows, is a damaged plan: refused before anything of it is read
// or written, in one disk-error box naming the file, the table and the column
// (or the trigger), and left byte for byte.
TEST_F(SuunnitelmanavausTest, AValueTheOpeningCannotUseRefusesThePlanByName)
{
    // A table with a column this program does not write, that takes no row without it.
    using platform::db::Database;
    const auto lisaSarake = [](const Database& d, const QString& taulu) {
        QString luonti;
        {
            // The inner block ends the life of this statement before the table is changed. SQLite
            // refuses to drop a table while a SELECT is still open on the connection.
            auto sql = d.prepare("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?1");
            sql.bind(1, taulu);
            ASSERT_TRUE(sql.next());
            luonti = sql.text("sql").trimmed();
        }
        // The column goes in before the last closing bracket, so "CREATE TABLE t (a, b)" becomes
        // "CREATE TABLE t (a, b, uusi INTEGER NOT NULL)". The table is rebuilt because ALTER TABLE
        // cannot add a NOT NULL column that has no default.
        luonti.insert(luonti.lastIndexOf(')'), ", uusi INTEGER NOT NULL");
        // Renaming the old table frees its name, which the creation text still carries.
        d.execute("ALTER TABLE " + taulu + " RENAME TO vanha");
        d.execute(luonti);
        // The new column is the last one, so the 1 after the star fills it for the rows that
        // already exist.
        d.execute("INSERT INTO " + taulu + " SELECT *, 1 FROM vanha");
        d.execute("DROP TABLE vanha");
    };
    // Each case gives the damage, the number and the description expected in the box. A Null where
    // a value is needed gives 94, a text or a blob where a number belongs gives 13, and a table
    // that would not take the program's rows gives 3022.
    const struct {
        const char* mika;
        std::function<void(const Database&)> muuta;
        int numero;
        QString kuvaus;
    } tapaukset[] = {
        {"a parcel's plan key Null",
         [](const Database& d) { d.execute("UPDATE LOHKOT SET fKeyTamaVuosi = NULL WHERE rowid = 2"); }, 94,
         "Taulun LOHKOT sarakkeessa fKeyTamaVuosi ei ole arvoa (Null)"},
        {"a parcel's area Null", [](const Database& d) { d.execute("UPDATE LOHKOT SET Pala = NULL"); }, 94,
         "Taulun LOHKOT sarakkeessa Pala ei ole arvoa (Null)"},
        {"a parcel's name Null", [](const Database& d) { d.execute("UPDATE LOHKOT SET Lohko = NULL WHERE rowid = 3"); },
         94, "Taulun LOHKOT sarakkeessa Lohko ei ole arvoa (Null)"},
        {"a text for an area", [](const Database& d) { d.execute("UPDATE LOHKOT SET Pala = 'iso' WHERE rowid = 1"); },
         13, "Taulun LOHKOT sarakkeessa Pala on arvo, joka ei ole luku"},
        {"a blob for an area", [](const Database& d) { d.execute("UPDATE LOHKOT SET Pala = x'01' WHERE rowid = 1"); },
         13, "Taulun LOHKOT sarakkeessa Pala on arvo, joka ei ole luku"},
        {"a manure type's key Null",
         [](const Database& d) { d.execute("UPDATE lantalajit SET keyLantalaji = NULL WHERE rowid = 2"); }, 94,
         "Taulun lantalajit sarakkeessa keyLantalaji ei ole arvoa (Null)"},
        {"a ledger's parcel key Null",
         [](const Database& d) { d.execute("UPDATE KIRJANPITO SET fKeyLohko = NULL WHERE rowid = 1"); }, 94,
         "Taulun KIRJANPITO sarakkeessa fKeyLohko ei ole arvoa (Null)"},
        {"a ledger's parcel keys as blobs",
         [](const Database& d) { d.execute("UPDATE KIRJANPITO_2 SET fKeyLohko = CAST(fKeyLohko AS BLOB)"); }, 13,
         "Taulun KIRJANPITO_2 sarakkeessa fKeyLohko on arvo, joka ei ole luku"},
        {"an extra column that needs a value", [&](const Database& d) { lisaSarake(d, "KIRJANPITO"); }, 3022,
         "Taulun KIRJANPITO sarake uusi vaatii arvon, jota ohjelma ei kirjoita"},
        {"a trigger that stops the writes",
         [](const Database& d) {
             // The box must name the trigger, "esto", and not the text "ei" that the trigger
             // raises.
             d.execute("CREATE TRIGGER esto BEFORE INSERT ON KIRJANPITO BEGIN SELECT RAISE(ABORT, 'ei'); END");
         },
         3022, "Taulun KIRJANPITO liipaisin esto estää ohjelman kirjoitukset"},
    };
    Database::closeIdle(plan);
    int n = 0;
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        boxes.messages.clear();
        const QString nimi = QString("tapaus%1.s10").arg(++n);
        const QString polku = folder.path(nimi);
        // Each case damages its own copy, so the faults do not add up and the fixture's plan stays
        // whole for the opening at the end of the test.
        ASSERT_TRUE(QFile::copy(plan, polku));
        t.muuta(Database::open(polku));
        Database::closeIdle(polku);
        // The bytes are taken after the damage is done, so a difference later can only come from
        // the opening.
        const QByteArray tavut = folder.read(nimi);
        bool luettiin = false;
        // The callback notes that it was called and returns true by the same assignment. It must
        // not run at all, since the plan is to be refused before a parcel is read.
        EXPECT_FALSE(
            plans::AvaaSuunnitelma(polku, state(), [&](const plans::AvattuLohko&) { return luettiin = true; }));
        EXPECT_FALSE(luettiin);
        // Comparing the whole list also proves that there was exactly one box.
        EXPECT_EQ(boxes.texts(),
                  QStringList{"Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.\rTiedosto: " + polku +
                              "\rVirhe nro.  " + QString::number(t.numero) + ". \"" + t.kuvaus + ".\" "});
        Database::closeIdle(polku);
        EXPECT_EQ(folder.read(nimi), tavut) << "byte for byte";
    }
    // The plan as it was opens without a word.
    boxes.messages.clear();
    EXPECT_TRUE(plans::AvaaSuunnitelma(plan, state()));
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
}

// The plan window's open: a plan of another program's layout gets our columns,
// a failed read takes back everything the open did.
class AvausTest : public testing_support::GlobalStateFixture {
protected:
    // The plan here comes from createForeignPlan, so only a folder and the global state are
    // needed, not the ready-made plan of PlanFixture.
    testing_support::TestFolder folder;
};

TEST_F(AvausTest, AddsTheMissingColumnsOnlyWhenTheWholePlanReads)
{
    const QString foreign = folder.createForeignPlan();
    // Asks the database anew at each call, so it tells whether the column is there after an
    // opening has failed or succeeded. One column of one table stands for all those the opening
    // adds.
    const auto hasColumn = [&] { return platform::db::Database::open(foreign).hasColumn("MARJA", "lantaN"); };
    // The catalogue and the manure types every plan has, and a parcel whose crop plan is gone.
    const auto plan = platform::db::Database::open(foreign);
    auto attach = plan.prepare("ATTACH ?1 AS pohja");
    // The path is bound as a value, so a quote character in the folder name cannot break the
    // statement.
    attach.bind(1, testing_support::programFolder() + "suunA100.mdb");
    attach.execute();
    plan.execute("INSERT INTO LANNOITTEET SELECT * FROM pohja.LANNOITTEET");
    // Manure types the plan already has are passed over, so that no key ends up in the table
    // twice.
    plan.execute("INSERT INTO lantalajit SELECT * FROM pohja.lantalajit WHERE keyLantalaji NOT IN "
                 "(SELECT keyLantalaji FROM lantalajit)");
    plan.execute("DETACH pohja");
    plan.execute("INSERT INTO LOHKOT (keyLohko, fKeyTamaVuosi, tauluTamaVuosi, Lohko) VALUES (1, 5, 'VILJA', 'Rikki')");

    EXPECT_FALSE(plans::AvaaSuunnitelma(foreign, GLOBAL::state()));
    EXPECT_FALSE(boxes.messages.isEmpty());
    // The column must be gone again: the failure at the parcel comes from the read, and what the
    // opening added has to be undone with it.
    EXPECT_FALSE(hasColumn());

    // The plan's own parcels keep their ledger rows.
    plan.execute("DELETE FROM LOHKOT WHERE keyLohko = 1");
    boxes.messages.clear();
    EXPECT_TRUE(plans::AvaaSuunnitelma(foreign, GLOBAL::state())) << boxes.texts().join("\n").toStdString();
    // Removing the one broken parcel is enough for the same file to open, and this time the added
    // column stays.
    EXPECT_TRUE(hasColumn());
}

} // namespace

namespace {

// The opening reads each table once; it must give what reading parcel by
// parcel gave: every parcel as listed, its plan text, the summaries, the plan
// index, the manure used and the records it leaves current, and the same
// failure at the same parcel.
using namespace basTIEDOSTOT;

class KerrallaLuettuTest : public testing_support::PlanFixture {
protected:
    // Parcels in the groups named ("UUSI " for none), each plan with two manure
    // spreadings, a seed row and two crop-protection rows.
    void rakenna(const QStringList& ryhmat)
    {
        int n = 0;
        for (const QString& ryhma : ryhmat) {
            // Names count down while parcels are added, so name order is the reverse of adding
            // order. With three groups the parcels are "Lohko 3", "Lohko 2" and "Lohko 1", with
            // areas 1.5, 2.5 and 3.5. This holds up to nine parcels; "Lohko 10" would sort before
            // "Lohko 2".
            const qint32 avain =
                lisaaLohko(QString("Lohko %1").arg(ryhmat.size() - n), "", QString::number(n), 1.5f + float(n));
            ++n;
            if (ryhma == "UUSI ")
                continue;
            auto& s = state();
            // The new parcel is made the current one in the state before its plan is filled in, in
            // place of the parcel of the round before.
            ASSERT_TRUE(LueLohko(plan, avain, s.LohkoTietue));
            // All four crop records are emptied and filled whatever the group is; the group given
            // to the save decides which is stored. Emptying them keeps values of the previous
            // parcel out of this one.
            s.ViljaTietue = {};
            s.NurmiTietue = {};
            s.MuutTietue = {};
            s.MarjaTietue = {};
            s.ViljaTietue.txtKasvilaji = "Ohra";
            s.ViljaTietue.lanInd = 2;
            s.ViljaTietue.lanKg = 400;
            s.NurmiTietue.lan1Ind = 3;
            s.NurmiTietue.lan1Kg = 250;
            s.MuutTietue.txtKasvilaji = "Peruna";
            s.MarjaTietue.txtKasvinNimi = "Mansikka";
            // These counts must agree with the rows set below: two spreadings and one seed row.
            // The grass record gets no seed count.
            s.ViljaTietue.lannanKaytto = s.NurmiTietue.lannanKaytto = s.MuutTietue.lannanKaytto =
                s.MarjaTietue.lannanKaytto = 2;
            s.ViljaTietue.siemenenKaytto = s.MuutTietue.siemenenKaytto = 1;
            // The first spreading is blank and the second has an amount that grows with the
            // parcel. As n is already raised, the first parcel gets 21 and the next 22, so rows
            // credited to the wrong parcel show up in the comparison.
            s.colLohkonLannat = testing_support::levitykset({{}, {"Sian lietelanta", qint16(20 + n)}});
            s.SiemenTietue = {};
            s.SiemenTietue.lajike0 = QString("Lajike %1").arg(n).leftJustified(40);
            auto suoja = std::make_shared<clsKasvinsuojelutietue>();
            suoja->sAineenNimi = QString("Aine %1").arg(n);
            // One named row and one blank row, so that the blank one is covered too.
            s.colKasvinsuojelurivit = {suoja, std::make_shared<clsKasvinsuojelutietue>()};
            auto suunnitelmat = s.kasvisuunnitelmat();
            ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, ryhma, avain, suunnitelmat));
        }
    }

    // All that one opening produced: its answer, the parcels handed over, the boxes, and copies of
    // two parts of the state. They have to be copies because both ways of opening use the same
    // global state and reset it first.
    struct Avaus {
        bool onnistui = false;
        QList<plans::AvattuLohko> lohkot;
        QStringList viestit;
        GLOBAL::AvoinSuunnitelma avoin;
        GLOBAL::NykyinenLohko lohko;
    };

    // The opening parcel by parcel, with the catalogue and the manure types the
    // bulk opening read, the types read after the arrays are cut back as there.
    Avaus lohkoittain(const GLOBAL::AvoinSuunnitelma& luettu)
    {
        GLOBAL::reset();
        auto& tila = state();
        tila.LannoiteTaulukko = luettu.LannoiteTaulukko;
        plans::TyhjennaYhteenvedot(tila);
        tila.LantalajiTaulukko = luettu.LantalajiTaulukko;
        boxes.messages.clear();
        Avaus a;
        // The reading is a lambda called on the spot, so a failure can return early and the boxes
        // and the state are still collected below.
        a.onnistui = [&] {
            QList<qint32> avaimet;
            if (!LueLohkotNimijarjestyksessa(plan, avaimet))
                return false;
            for (int i = 0; i < avaimet.size(); ++i) {
                if (!LueLohko(plan, avaimet[i], tila.LohkoTietue))
                    return false;
                const LohkoTietue& l = tila.LohkoTietue;
                // The values go in by position and must follow the order of the members of
                // AvattuLohko. The plan text is left empty until the plan has been read, and i + 1
                // is the parcel's running number among all of them.
                plans::AvattuLohko rivi{l.keyLohko,
                                        l.sNumeroListassa,
                                        l.Lohko,
                                        l.kasvuLohTunnus,
                                        l.Pala,
                                        l.fKeyKalSu != 0,
                                        l.tauluTamaVuosi,
                                        {},
                                        i + 1,
                                        int(avaimet.size()),
                                        {}};
                // A parcel whose table word names no crop group, such as "UUSI ", is listed
                // without a plan text and adds nothing to the summaries.
                if (plandb::kasviryhmaSanasta(rivi.kasvitaulu)) {
                    auto suunnitelmat = tila.kasvisuunnitelmat();
                    if (!LueKasvinSuunnitelma(plan, rivi.kasvitaulu, l.fKeyTamaVuosi, suunnitelmat))
                        return NaytaLevyvirhe(
                            {platform::db::NoCurrentRecord,
                             QString("Lohkon '%1' suunnitelmaa ei voi lukea").arg(rivi.Lohko.trimmed())});
                    // This call both records the plan in the state and gives its text, so it must
                    // come after the crop plan has been read there.
                    rivi.suunnitelmateksti = plans::KirjaaLohkonSuunnitelma(rivi.kasvitaulu, rivi.keyLohko, tila);
                }
                a.lohkot << rivi;
            }
            return true;
        }();
        a.viestit = boxes.texts();
        a.avoin = tila;
        a.lohko = tila;
        return a;
    }

    Avaus kerralla()
    {
        // Starts from an empty state, so nothing left by rakenna or by an earlier case can pass
        // for something the opening read.
        GLOBAL::reset();
        boxes.messages.clear();
        Avaus a;
        a.onnistui = plans::LueSuunnitelma(plan, state(), [&](const plans::AvattuLohko& l) {
            a.lohkot << l;
            return true;
        });
        a.viestit = boxes.texts();
        a.avoin = state();
        a.lohko = state();
        return a;
    }

    // Sizes are checked with ASSERT before each loop, because the loops index both sides by the
    // size of the first.
    static void vertaa(const Avaus& kerralla, const Avaus& lohkoittain)
    {
        EXPECT_EQ(kerralla.onnistui, lohkoittain.onnistui);
        EXPECT_EQ(kerralla.viestit, lohkoittain.viestit);
        ASSERT_EQ(kerralla.lohkot.size(), lohkoittain.lohkot.size());
        for (qsizetype i = 0; i < kerralla.lohkot.size(); ++i) {
            const plans::AvattuLohko& a = kerralla.lohkot[i];
            const plans::AvattuLohko& b = lohkoittain.lohkot[i];
            SCOPED_TRACE(b.Lohko.toStdString());
            // Ten members are compared. The last one in the struct is left out, as the
            // parcel-by-parcel reading leaves it empty.
            EXPECT_EQ(std::tie(a.keyLohko, a.sNumeroListassa, a.Lohko, a.kasvuLohTunnus, a.Pala, a.kalkitussuunnitelma,
                               a.kasvitaulu, a.suunnitelmateksti, a.jarjestysnumero, a.lohkojaKaikkiaan),
                      std::tie(b.keyLohko, b.sNumeroListassa, b.Lohko, b.kasvuLohTunnus, b.Pala, b.kalkitussuunnitelma,
                               b.kasvitaulu, b.suunnitelmateksti, b.jarjestysnumero, b.lohkojaKaikkiaan));
        }
        const GLOBAL::AvoinSuunnitelma& x = kerralla.avoin;
        const GLOBAL::AvoinSuunnitelma& y = lohkoittain.avoin;
        EXPECT_EQ(x.ViljaYhteenveto, y.ViljaYhteenveto);
        EXPECT_EQ(x.NurmiYhteenveto, y.NurmiYhteenveto);
        EXPECT_EQ(x.MuutYhteenveto, y.MuutYhteenveto);
        EXPECT_EQ(x.MarjaYhteenveto, y.MarjaYhteenveto);
        EXPECT_EQ(x.SuunnitelmaHakemisto, y.SuunnitelmaHakemisto);
        ASSERT_EQ(x.colKaytetytLannat.Lukumaara(), y.colKaytetytLannat.Lukumaara());
        // These collections count from 1, unlike the lists and the crop-protection rows.
        for (int i = 1; i <= x.colKaytetytLannat.Lukumaara(); ++i)
            EXPECT_EQ(x.colKaytetytLannat.HaeLanta(i), y.colKaytetytLannat.HaeLanta(i));
        // What the last parcel left current.
        const GLOBAL::NykyinenLohko& v = kerralla.lohko;
        const GLOBAL::NykyinenLohko& w = lohkoittain.lohko;
        EXPECT_EQ(v.LohkoTietue.keyLohko, w.LohkoTietue.keyLohko);
        EXPECT_EQ(v.ViljaTietue, w.ViljaTietue);
        EXPECT_EQ(v.NurmiTietue, w.NurmiTietue);
        EXPECT_EQ(v.MuutTietue, w.MuutTietue);
        EXPECT_EQ(v.MarjaTietue, w.MarjaTietue);
        EXPECT_EQ(v.SiemenTietue, w.SiemenTietue);
        ASSERT_EQ(v.colLohkonLannat.LevityskertojenLkm(), w.colLohkonLannat.LevityskertojenLkm());
        // Here and for the crop-protection rows the pointers are followed, so the contents are
        // compared; the two openings hold objects of their own.
        for (int i = 1; i <= v.colLohkonLannat.LevityskertojenLkm(); ++i)
            EXPECT_EQ(*v.colLohkonLannat.HaeLanta(i), *w.colLohkonLannat.HaeLanta(i));
        ASSERT_EQ(v.colKasvinsuojelurivit.size(), w.colKasvinsuojelurivit.size());
        for (qsizetype i = 0; i < v.colKasvinsuojelurivit.size(); ++i)
            EXPECT_EQ(*v.colKasvinsuojelurivit[i], *w.colKasvinsuojelurivit[i]);
    }
};

TEST_F(KerrallaLuettuTest, GivesWhatReadingParcelByParcelGave)
{
    // Damage is aimed at the first or last row built, through min(rowid) and max(rowid). In the
    // twin case the grass plan takes over the key and the parcel of the grain plan, so four
    // spreadings, two from each plan, answer to one pair of keys. In the half-parcel case a key
    // such as 1 becomes 1.5 and matches no parcel exactly.
    const struct {
        const char* nimi;
        QStringList ryhmat;
        QString rikotaan; // SQL run on the plan before the openings
        bool onnistuu;
        bool kerrotaan = false; // the opening tells of a failure
    } cases[] = {
        {"every group", {"VILJA", "NURMI", "MUUT ", "MARJA", "UUSI ", "VILJA", "MARJA", "NURMI", "MUUT "}, {}, true},
        {"groups without plans", {"NURMI", "UUSI ", "NURMI"}, {}, true},
        {"no plans at all", {"UUSI ", "UUSI "}, {}, true},
        {"an empty plan", {}, {}, true},
        {"a crop row missing",
         {"VILJA", "MUUT ", "NURMI", "MUUT "},
         "DELETE FROM MUUT WHERE rowid = (SELECT min(rowid) FROM MUUT)",
         false},
        {"no manure rows at all", {"UUSI ", "MARJA", "VILJA"}, "DELETE FROM LANTA", false},
        {"a seed row missing",
         {"VILJA", "VILJA"},
         "DELETE FROM SIEMEN WHERE rowid = (SELECT max(rowid) FROM SIEMEN)",
         false},
        {"a manure row beyond its field",
         {"NURMI", "VILJA"},
         "UPDATE LANTA SET maara = 100000 WHERE rowid = (SELECT max(rowid) FROM LANTA)",
         false},
        {"two parcels naming one plan",
         {"MUUT ", "VILJA", "MUUT "},
         "UPDATE LOHKOT SET fKeyTamaVuosi = (SELECT min(fKeyTamaVuosi) FROM LOHKOT WHERE tauluTamaVuosi LIKE 'MUUT%') "
         "WHERE tauluTamaVuosi LIKE 'MUUT%'",
         true},
        {"twin plans of one parcel under one key",
         {"VILJA", "NURMI"},
         "UPDATE LANTA SET fKeySuunnitelma = (SELECT keyVilja FROM VILJA), fKeyLohko = (SELECT fKeyLohko FROM VILJA) "
         "WHERE fKeySuunnitelma = (SELECT keyNurmi FROM NURMI); "
         "UPDATE NURMI SET keyNurmi = (SELECT keyVilja FROM VILJA), fKeyLohko = (SELECT fKeyLohko FROM VILJA); "
         "UPDATE LOHKOT SET tauluTamaVuosi = 'UUSI ', fKeyTamaVuosi = 0 WHERE tauluTamaVuosi = 'NURMI'",
         true},
        {"a text where a plan's last spreading is",
         {"VILJA", "NURMI"},
         "UPDATE LANTA SET fKeySuunnitelma = (SELECT keyVilja FROM VILJA), fKeyLohko = (SELECT fKeyLohko FROM VILJA) "
         "WHERE fKeySuunnitelma = (SELECT keyNurmi FROM NURMI); "
         "UPDATE NURMI SET keyNurmi = (SELECT keyVilja FROM VILJA), fKeyLohko = (SELECT fKeyLohko FROM VILJA), "
         "fKeyLanta = 'x'; "
         "UPDATE LOHKOT SET tauluTamaVuosi = 'UUSI ', fKeyTamaVuosi = 0 WHERE tauluTamaVuosi = 'NURMI'",
         true},
        {"a spreading under half a parcel",
         {"MARJA", "MUUT "},
         "UPDATE LANTA SET fKeyLohko = fKeyLohko + 0.5 WHERE rowid = (SELECT min(rowid) FROM LANTA)",
         true},
        {"a crop-protection row beyond its field",
         {"MUUT ", "MARJA", "VILJA"},
         "UPDATE tbKASVINSUOJELU SET fd_lAvain = 1e12 WHERE rowid = (SELECT min(rowid) FROM tbKASVINSUOJELU WHERE "
         "fd_sSuunnitelmanViitetaulu = 'MARJA')",
         true,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nimi);
        // The tables are emptied before each case, so the damage of the last one is gone and the
        // row numbers in the SQL pick from the rows just built.
        db().execute("DELETE FROM LOHKOT");
        for (const char* taulu : {"VILJA", "NURMI", "MUUT", "MARJA", "LANTA", "SIEMEN", "tbKASVINSUOJELU"})
            db().execute(QString("DELETE FROM %1").arg(taulu));
        rakenna(c.ryhmat);
        if (!c.rikotaan.isEmpty())
            db().execute(c.rikotaan);
        // The bulk opening must run first, because the other one borrows the catalogue and the
        // manure types it read.
        const Avaus a = kerralla();
        EXPECT_EQ(a.onnistui, c.onnistuu);
        // Boxes must be absent exactly when the opening succeeds and nothing is to be told. The
        // last case does both: it succeeds and still shows one.
        EXPECT_EQ(a.viestit.isEmpty(), c.onnistuu && !c.kerrotaan) << a.viestit.join('/').toStdString();
        vertaa(a, lohkoittain(a.avoin));
    }
}

} // namespace
