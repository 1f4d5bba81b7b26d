/*
 * Converts a small plan of the earlier format into a new file and checks the result down to
 * columns, indexes and single ledger cells. Each conversion goes through muunna, which reads vanha
 * and writes uusiPolku; the tests then query the new file with sarake and sarakkeet, or open it as
 * the program does. Messages to the user collect in boxes, so a test that expects silence or
 * exactly one message must clear those of earlier steps first. Further tests cover refused input,
 * the table of entries, the seller rule and the search for an earlier program's folder.
 */
#include "plans/Versio9muunnos.h"
#include "plandb/Lohkot.h"
#include "plandb/Tables.h"
#include "plans/LannoitusMalli.h"
#include "plans/Suunnitelmanavaus.h"
#include "plans/UusiSuunnitelmatiedosto.h"
#include "plans/basSIIRTO.h"
#include "platform/db/Database.h"
#include "platform/db/RowCursor.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using platform::db::Database;

// Gives each test its own folder with a fresh old plan. Tests may point vanha and uusiPolku
// elsewhere before calling muunna, which reads both at the time of the call.
class Versio9muunnosTest : public testing_support::GlobalStateFixture {
protected:
    Versio9muunnosTest() : vanha(folder.createVersion9Plan()), uusiPolku(folder.path("uusi.s10")) {}

    // Runs one conversion and returns whether it succeeded. The new file is kept only on success;
    // after a failure the tests expect nothing at uusiPolku.
    bool muunna(plans::Muunnoksentulos& tulos)
    {
        plans::UusiSuunnitelmatiedosto uusi(uusiPolku);
        const bool onnistui = plans::MuunnaVersio9(vanha, uusi, tulos);
        if (onnistui)
            uusi.pida();
        // Done after success and failure alike, before the tests compare the bytes of the old file
        // or look for leftovers beside the new one.
        Database::closeIdle();
        return onnistui;
    }

    // One column of every row of a table of the new plan, in table order.
    QStringList sarake(const QString& taulu, const QString& sarake) const
    {
        QStringList arvot;
        // Ordering by rowid makes the lists comparable position by position; without it SQL
        // promises no order. Both names are filled in by one arg call, so the column goes to %1
        // and the table to %2.
        auto rivi = Database::open(uusiPolku).prepare(
            QString("SELECT \"%1\" AS a FROM \"%2\" ORDER BY rowid").arg(sarake, taulu));
        while (rivi.next())
            arvot << (rivi.isNull("a") ? QStringLiteral("<Null>") : rivi.text("a"));
        return arvot;
    }

    static QStringList sarakkeet(const QString& polku, const QString& taulu)
    {
        return Database::open(polku).columns(taulu);
    }

    // Changes the old plan before a conversion. The SQL may hold several statements separated by
    // semicolons.
    void muutaVanhaa(const QString& sql) const
    {
        Database::open(vanha).execute(sql);
        Database::closeIdle();
    }

    // Must stay declared before the two paths: members are initialised in order of declaration,
    // and the constructor makes both paths from the folder.
    testing_support::TestFolder folder;
    QString vanha;
    QString uusiPolku;
};

// The old ledger has rows for parcels 3, 5, 7 and 9. The first three have entries and give the
// five lines of tulos.lohkot; parcel 9 has none, so it gets a row in the new table but no line in
// the list.
TEST_F(Versio9muunnosTest, MovesTheOldLedgerEntriesAndListsTheirParcels)
{
    const QByteArray ennen = folder.read("vanha.s90");
    plans::Muunnoksentulos tulos;
    ASSERT_TRUE(muunna(tulos)) << boxes.texts().join('|').toStdString();
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
    EXPECT_EQ(folder.read("vanha.s90"), ennen) << "the old plan is only read";
    EXPECT_EQ(tulos.tilanNimi, "Vanha tila");
    EXPECT_EQ(tulos.vuosi, "2024") << "the plan keeps its year";

    // Fertilisers before manure within a row, rows in the old order; names and ids trimmed.
    EXPECT_EQ(tulos.lohkot, (QStringList{"Lannoitus: Kotipelto 1", "Lannan levitys: Kotipelto 1", "Lannoitus: Alho 2",
                                         "Lannoitus: Rantapelto 1", "Lannan levitys: Rantapelto 1"}));

    // One new row per old row, the row without entries too.
    EXPECT_EQ(sarake("KIRJANPITO_2", "fKeyLohko"), (QStringList{"3", "5", "7", "9"}));
    // The column ending in LanMtrIndeksiTaiHivKey tells a used slot from an unused one, as the
    // name may be empty in both. Parcel 5 has only a date in slot 2 and parcel 7 only blanks in
    // slot 3; both get "0" there, while an unused slot keeps an empty string.
    const struct {
        const char* sarake;
        QStringList arvot; // parcels 3, 5, 7, 9
    } tapaukset[] = {
        {"txtLannoite1Nimi", {"Y-lannos", "", "", ""}},
        {"txtLannoite1KgHa", {"400", "", "", ""}},
        {"txtLannoite1Pvm", {"2024-05-10", "", "", ""}},
        {"txtLannoite1LanMtrIndeksiTaiHivKey", {"0", "", "", ""}},
        // Only a date in slot 2: the date trimmed and the mark.
        {"txtLannoite2Pvm", {"", "2024-06-01", "", ""}},
        {"txtLannoite2LanMtrIndeksiTaiHivKey", {"", "0", "", ""}},
        {"txtLannoite2Nimi", {"", "", "", ""}},
        // Blanks are an entry, copied trimmed.
        {"txtLannoite3Nimi", {"", "", "", ""}},
        {"txtLannoite3LanMtrIndeksiTaiHivKey", {"", "", "0", ""}},
        {"txtLannoite4LanMtrIndeksiTaiHivKey", {"", "", "", ""}},
        // The manure's date and amount unchanged, its unit only with an amount.
        {"txtLanta1Nimi", {"Naudan liete", "", "", ""}},
        {"txtLanta1Pvm", {" 2024-05-01", "", "", ""}},
        {"txtLanta1MaaraHa", {"25 ", "", "", ""}},
        {"txtLanta1MaaranYksikko", {"m3/ha", "", "", ""}},
        {"txtLannoite5Nimi", {"", "", "", ""}},
        {"txtLanta2Nimi", {"", "", "", ""}},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(sarake("KIRJANPITO_2", t.sarake), t.arvot) << t.sarake;

    // The old figures are gone, the old entries stay.
    for (const char* luku :
         {"yhtN", "yhtP", "yhtK", "siirtyvaN", "siirtyvaYmpN", "siirtyvaP", "siirtyvaYmpP", "siirtyvaK"})
        EXPECT_EQ(sarake("KIRJANPITO", luku), (QStringList{"", "", "", ""})) << luku;
    // The old columns keep their text untrimmed; only the copy in KIRJANPITO_2 is trimmed. NULL
    // for parcels 5 and 7 and the empty string for parcel 9 both count as no entry in slot 1.
    EXPECT_EQ(sarake("KIRJANPITO", "lannoite1"), (QStringList{" Y-lannos ", "<Null>", "<Null>", ""}));
    EXPECT_EQ(sarake("KIRJANPITO", "sPTasaus"), (QStringList{"Kesken", "Ei tasausta", "Ei tasausta", "Ei tasausta"}));

    // The starting values of the new columns.
    EXPECT_EQ(sarake("VERSIONUMERO", "versionumero"), QStringList{"10.0"});
    EXPECT_EQ(sarake("VERSIONUMERO", "bOnkoMuunnettu9sta"), QStringList{"-1"});
    // Joining the rows gives an empty text only if each value is an empty string, since NULL would
    // show as "<Null>". LOHKOT has the column as "s", which "S" finds too because SQLite ignores
    // case in column names.
    for (const char* taulu : {"NAYTTEET", "LOHKOT"}) {
        for (const char* uusiSarake : {"SPit", "S", "txtNaytteenPvm"})
            EXPECT_FALSE(sarake(taulu, uusiSarake).join("").size()) << taulu << uusiSarake;
    }
    EXPECT_EQ(sarake("lantalajit", "txtPaivamaara"), (QStringList{"", "", ""}));
    EXPECT_EQ(sarake("LANNOITTEET", "txtMyyja"), (QStringList{"Sarja 1", "Sarja 2", "Sarja 1", "", ""}));
    // The new nutrient columns start as the number zero, unlike the new text columns, which start
    // empty.
    for (const char* aine : {"S", "Ca", "Se", "Cd"})
        EXPECT_EQ(sarake("LANNOITTEET", aine), (QStringList{"0.0", "0.0", "0.0", "0.0", "0.0"})) << aine;
    EXPECT_EQ(sarake("LANNOITTEET", "txtLannoitetietojenPvm"), (QStringList{"", "", "", "", ""}));
    EXPECT_TRUE(sarake("tbKASVINSUOJELU", "fd_lAvain").isEmpty());
    const auto tiedosto = Database::open(uusiPolku);
    for (const char* tase : {"tbTaseet", "tbTaseNimikkeet", "tbTaseTuloste"})
        EXPECT_TRUE(tiedosto.hasTable(tase)) << tase;

    // The converted plan reads as a plan of this version.
    LohkoTietue lohko;
    EXPECT_TRUE(basTIEDOSTOT::LueLohko(uusiPolku, 3, lohko));
    EXPECT_EQ(lohko.Lohko.trimmed(), "Kotipelto");
}

// Opening through LannoitusMalli shows that the converted tables satisfy the plan window's own
// reading, which direct queries on the file cannot show.
TEST_F(Versio9muunnosTest, TheConvertedPlanOpensInThePlanWindowWithItsLedgerPages)
{
    plans::Muunnoksentulos tulos;
    ASSERT_TRUE(muunna(tulos));
    plans::LannoitusMalli malli;
    QList<qint32> luetut;
    ASSERT_TRUE(malli.avaa(uusiPolku, [&](const plans::AvattuLohko& l) {
        luetut << l.keyLohko;
        return true;
    })) << boxes.texts().join('|').toStdString();
    // The test is about which parcels are read, not in what order, so the keys are sorted before
    // the comparison.
    std::sort(luetut.begin(), luetut.end());
    EXPECT_EQ(luetut, (QList<qint32>{3, 5, 7, 9}));
    // The ledger pages follow the chosen parcel, so a parcel has to be chosen before its values
    // are read. After the switch to parcel 5 the same page gives that parcel's date.
    ASSERT_TRUE(malli.valitseLohko(3)) << boxes.texts().join('|').toStdString();
    EXPECT_EQ(malli.kirjanpito()->value("kasvilaji").toString(), "Kevätvehnä");
    EXPECT_EQ(malli.kirjanpito_2()->value("txtLannoite1Nimi").toString(), "Y-lannos");
    EXPECT_EQ(malli.kirjanpito_2()->value("txtLanta1MaaranYksikko").toString(), "m3/ha");
    ASSERT_TRUE(malli.valitseLohko(5)) << boxes.texts().join('|').toStdString();
    EXPECT_EQ(malli.kirjanpito_2()->value("txtLannoite2Pvm").toString(), "2024-06-01");
    // Closed before the messages are checked, so that anything reported on closing fails the test
    // as well.
    malli.sulje(QString(), QString());
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
}

// New columns have to come after the old ones, in a fixed order. The old columns serve as the
// expected start of each table, and what remains is compared with the list of additions.
TEST_F(Versio9muunnosTest, AddsExactlyTheColumnsAndTablesOfTheConversion)
{
    // Must hold every table listed in lisatyt. A missing one would give an empty list there, which
    // makes the check of the old columns pass for nothing and counts all columns as new.
    QMap<QString, QStringList> ennen;
    for (const char* taulu : {"KIRJANPITO", "LANNOITTEET", "NAYTTEET", "LOHKOT", "VERSIONUMERO", "lantalajit", "VILJA",
                              "MUUT", "NURMI", "MARJA"})
        ennen[taulu] = sarakkeet(vanha, taulu);
    // Reading the columns opened the old plan; its idle connections are closed before the
    // conversion starts.
    Database::closeIdle();
    plans::Muunnoksentulos tulos;
    ASSERT_TRUE(muunna(tulos));

    const QStringList kasvi{"dPeltotaseN", "dPeltotaseP", "sKasvinsuojelu2"};
    const QMap<QString, QStringList> lisatyt{
        {"KIRJANPITO", {"txtVuodenTaseN", "txtVuodenTaseP", "txtVuodenTaseK"}},
        {"LANNOITTEET", {"txtMyyja", "S", "Ca", "Se", "Cd", "txtLannoitetietojenPvm"}},
        {"NAYTTEET", {"SPit", "S", "txtNaytteenPvm"}},
        {"LOHKOT", {"SPit", "s", "txtNaytteenPvm"}},
        {"VERSIONUMERO", {"bOnkoMuunnettu9sta"}},
        {"lantalajit", {"txtPaivamaara"}},
        {"VILJA", kasvi},
        {"MUUT", kasvi},
        {"NURMI", kasvi},
        {"MARJA", {"sKasvinsuojelu2"}},
    };
    for (auto i = lisatyt.begin(); i != lisatyt.end(); ++i) {
        const QStringList jalkeen = sarakkeet(uusiPolku, i.key());
        EXPECT_EQ(jalkeen.mid(0, ennen[i.key()].size()), ennen[i.key()]) << i.key().toStdString();
        QStringList uudet = jalkeen.mid(ennen[i.key()].size());
        // Compared in lower case because the case of a column name makes no difference to SQLite;
        // the order still counts.
        EXPECT_EQ(uudet.join(',').toLower(), i.value().join(',').toLower()) << i.key().toStdString();
    }

    // Two keys, nine fertiliser slots of 8 columns and six manure slots of 12 give 2 + 72 + 72 =
    // 146 columns. The list is compared in order, so a slot's columns must stay together and its
    // suffixes in this sequence.
    QStringList kirjanpito2{"keyKirjanpito_2", "fKeyLohko"};
    for (int i = 1; i <= 9; ++i) {
        for (const char* loppu :
             {"Nimi", "Pvm", "KgHa", "LanMtrIndeksiTaiHivKey", "KgHaN", "KgHaP", "KgHaK", "LohkolleKg"})
            kirjanpito2 << QString("txtLannoite%1%2").arg(i).arg(loppu);
    }
    for (int i = 1; i <= 6; ++i) {
        for (const char* loppu : {"Nimi", "Pvm", "MaaraHa", "MaaranYksikko", "Levitysajankohta", "Nhyvaksikaytto",
                                  "Phyvaksikaytto", "AvainLevylla", "KgHaN", "KgHaP", "KgHaK", "M3Lohkolle"})
            kirjanpito2 << QString("txtLanta%1%2").arg(i).arg(loppu);
    }
    EXPECT_EQ(sarakkeet(uusiPolku, "KIRJANPITO_2"), kirjanpito2);
    EXPECT_EQ(sarakkeet(uusiPolku, "tbKASVINSUOJELU"),
              (QStringList{"fd_lAvain", "fd_lSuunnitelmanViiteavain", "fd_sSuunnitelmanViitetaulu",
                           "fd_dKayttomaaraPerHa", "fd_sMaaranYksikko", "fd_sAineenNimi", "fd_lLohkonViiteavain"}));

    // The keys count by themselves; the other indexes keep their names.
    QStringList indeksit;
    // SQLite makes indexes of its own for some key constraints and stores no SQL for them, so this
    // condition leaves just the ones created by a statement. The names sort with capitals before
    // small letters.
    auto rivi = Database::open(uusiPolku).prepare(
        "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name IN ('KIRJANPITO_2', 'tbKASVINSUOJELU') "
        "AND sql IS NOT NULL ORDER BY name");
    while (rivi.next())
        indeksit << rivi.text("name");
    EXPECT_EQ(indeksit, (QStringList{"KIRJANPITO_2.fKeyLohkoInd", "ix_Lohko", "ix_Suunnitelma"}));
    // The row is added without a key. The conversion made rows 1 to 4, so the table must give this
    // one 5 by itself.
    auto lisays = Database::open(uusiPolku);
    lisays.execute("INSERT INTO KIRJANPITO_2 (fKeyLohko) VALUES (3)");
    EXPECT_EQ(sarake("KIRJANPITO_2", "keyKirjanpito_2"), (QStringList{"1", "2", "3", "4", "5"}));
}

TEST_F(Versio9muunnosTest, AnEmptyLedgerAndAnEmptyVersionTable)
{
    muutaVanhaa("DELETE FROM KIRJANPITO; DELETE FROM VERSIONUMERO");
    plans::Muunnoksentulos tulos;
    ASSERT_TRUE(muunna(tulos)) << boxes.texts().join('|').toStdString();
    EXPECT_TRUE(tulos.lohkot.isEmpty());
    EXPECT_TRUE(sarake("KIRJANPITO_2", "fKeyLohko").isEmpty());
    EXPECT_EQ(sarake("VERSIONUMERO", "versionumero"), QStringList{"10.0"});
    EXPECT_EQ(sarake("VERSIONUMERO", "bOnkoMuunnettu9sta"), QStringList{"-1"});
}

// Follows the table of entries through its life: absent, created, filled, emptied for one parcel
// and refused a second time. The steps build on each other, so their order matters.
TEST_F(Versio9muunnosTest, TheEntriesTableIsProbedMadeAndEmptiedWithItsParcel)
{
    plans::Muunnoksentulos tulos;
    ASSERT_TRUE(muunna(tulos));
    // A plan without the table: the probe says so and the delete cascade passes it by.
    EXPECT_FALSE(basSIIRTO::OnkoKirjauksetTaulu(uusiPolku));
    EXPECT_FALSE(basSIIRTO::OnkoKirjauksetTaulu(folder.path("puuttuu.s10")));
    // Deleting a parcel must work while the table is still absent, so this comes before the table
    // is created.
    EXPECT_TRUE(basTIEDOSTOT::PoistaLohko(uusiPolku, 9));

    ASSERT_TRUE(basSIIRTO::LuoKirjauksetTaulu(uusiPolku));
    EXPECT_TRUE(basSIIRTO::OnkoKirjauksetTaulu(uusiPolku));
    EXPECT_EQ(sarakkeet(uusiPolku, "KIRJAUKSET"),
              (QStringList{"lFKeyLohko", "lKeyKirjaus", "dNpitoisuus", "dPpitoisuus", "dKpitoisuus", "sNimi",
                           "sLevitystapa", "dKayttomaara", "dLantaaTonniaHa", "sPaivamaara", "bAlkioOnLannoite",
                           "iNHyvaksikaytto", "iPHyvaksikaytto"}));
    // The keys count up in the order of insertion: parcel 7 gets 1 and parcel 3 gets 2. After
    // parcel 7 is deleted, key 2 must remain, which shows that only the deleted parcel's entry
    // went.
    Database::open(uusiPolku).execute(
        "INSERT INTO KIRJAUKSET (lFKeyLohko, sNimi) VALUES (7, 'Y-lannos'), (3, 'Liete')");
    EXPECT_TRUE(basTIEDOSTOT::PoistaLohko(uusiPolku, 7));
    EXPECT_EQ(sarake("KIRJAUKSET", "lFKeyLohko"), QStringList{"3"});
    EXPECT_EQ(sarake("KIRJAUKSET", "lKeyKirjaus"), QStringList{"2"});
    // Nothing so far may have shown a message, not even the probe of a file that does not exist.
    // The count of one below depends on this.
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();

    // Made again, the engine refuses and the step says which.
    EXPECT_FALSE(basSIIRTO::LuoKirjauksetTaulu(uusiPolku));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.contains("Luo kirjausten taulu")) << boxes.messages[0].text.toStdString();
}

// The flags are tried in order, so a fertiliser with both gets "Sarja 1". In these cases the name
// alone gives no seller, and an empty name does not stop a flag from giving one.
TEST_F(Versio9muunnosTest, SellerIsTheFirstRuleThatHolds)
{
    const struct {
        bool sarja1, sarja2;
        const char* nimi;
        const char* myyja;
    } tapaukset[] = {
        {true, false, "Y-lannos", "Sarja 1"},
        {false, true, "Kevätsato", "Sarja 2"},
        {true, true, "Molemmat", "Sarja 1"},
        {true, false, "", "Sarja 1"},
        {false, false, "  ", ""},
        {false, false, "Oma seos", ""},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(basSIIRTO::LannoitteenMyyja(t.sarja1, t.sarja2, t.nimi), t.myyja) << t.nimi;
}

// Each case damages the old plan or the target in one way, then expects a failed conversion with
// one message, no new file, no change to the old one and no parcels in the result.
TEST_F(Versio9muunnosTest, BadInputLeavesNoFileAndTheOldPlanAsItWas)
{
    // The preparations capture by reference and run inside the loop, so they act on the paths as
    // reset for their own case.
    const struct {
        const char* tapaus;
        std::function<void()> valmistele;
        QString odotettu; // a part of the one box shown
    } tapaukset[] = {
        {"a plan of this version",
         [&] {
             // The old file goes first because QFile::copy does not overwrite. The copy takes over
             // the permissions of its source, so it is made writable afterwards.
             QFile::remove(vanha);
             QFile::copy(testing_support::programFolder() + "suunA100.mdb", vanha);
             QFile::setPermissions(vanha, QFile::ReadOwner | QFile::WriteOwner);
         },
         plans::JoMuunnettu},
        {"no version table", [&] { muutaVanhaa("DROP TABLE VERSIONUMERO"); }, "Päivitä versiotaulu"},
        {"a parcel whose crop plan row is gone",
         [&] { muutaVanhaa("UPDATE LOHKOT SET tauluTamaVuosi = 'VILJA', fKeyTamaVuosi = 999 WHERE keyLohko = 7"); },
         "Taulun LOHKOT sarakkeessa fKeyTamaVuosi on avain 999, jota taulun VILJA sarakkeessa keyVilja ei ole (3021)"},
        {"a failure in the last step", [&] { muutaVanhaa("DROP TABLE MARJA"); }, "MARJA"},
        {"no database", [&] { folder.write("vanha.s90", "Tämä ei ole tietokanta.\n"); }, plans::EiSuunnitelmaa},
        {"another database format",
         [&] { folder.write("vanha.s90", QByteArray("\0\1\0\0Standard Jet DB\0", 20) + QByteArray(2000, '\0')); },
         plans::EiSuunnitelmaa},
        // A file where the folder should be refuses files even to the superuser:
        // the disk's fault, told naming the new plan.
        {"a new name in a folder that refuses files",
         [&] {
             folder.write("suljettu", "x");
             uusiPolku = folder.path("suljettu/uusi.s10");
         },
         "Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.\rVirhe nro.  3051. \"Tiedostoa '" +
             folder.path("suljettu/uusi.s10") + "' ei voi luoda"},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.tapaus);
        // The pointer difference is the index of the case, which gives each plan its own name:
        // vanha0.s90, vanha1.s90 and so on. It is then renamed to vanha.s90, the name the cases
        // write to; the previous file is removed first because QFile::rename does not overwrite
        // either.
        vanha = folder.createVersion9Plan(QString("vanha%1.s90").arg(&t - tapaukset));
        QFile::remove(folder.path("vanha.s90"));
        QFile::rename(vanha, folder.path("vanha.s90"));
        vanha = folder.path("vanha.s90");
        // Set anew for each case, since a case may have pointed it into a folder that refuses
        // files.
        uusiPolku = folder.path("uusi.s10");
        t.valmistele();
        // Read after the preparation, which changes the file itself; only the conversion must
        // leave it alone.
        const QByteArray ennen = folder.read("vanha.s90");
        boxes.messages.clear();
        plans::Muunnoksentulos tulos;
        EXPECT_FALSE(muunna(tulos));
        EXPECT_FALSE(QFileInfo::exists(uusiPolku));
        // SQLite's rollback journal lies beside the database under this name, and one left behind
        // would show a transaction that was not finished.
        EXPECT_FALSE(QFileInfo::exists(uusiPolku + "-journal"));
        EXPECT_EQ(folder.read("vanha.s90"), ennen);
        // Holds also when the failure comes in the last step, so a caller never lists parcels from
        // a conversion that did not go through.
        EXPECT_TRUE(tulos.lohkot.isEmpty());
        ASSERT_EQ(boxes.messages.size(), 1) << boxes.texts().join('|').toStdString();
        EXPECT_TRUE(boxes.messages[0].text.contains(t.odotettu)) << boxes.messages[0].text.toStdString();
    }
}

// An earlier program deleted a parcel and left its ledger row behind: the row
// belongs to no page, so it is left out of the converted plan and the user told
// which parcel key it had; the other rows move as ever, and the plan opens.
TEST_F(Versio9muunnosTest, ALedgerRowOfADeletedParcelIsLeftOutAndTold)
{
    // Only the parcel goes; its ledger row stays and now points to nothing.
    muutaVanhaa("DELETE FROM LOHKOT WHERE keyLohko = 7");
    const QByteArray ennen = folder.read("vanha.s90");
    plans::Muunnoksentulos tulos;
    ASSERT_TRUE(muunna(tulos)) << boxes.texts().join('|').toStdString();
    EXPECT_EQ(boxes.texts(), QStringList{plans::KirjanpitorivitJatetty({7})});
    EXPECT_EQ(tulos.jatetytKirjanpitorivit, QList<qint32>{7});
    EXPECT_EQ(folder.read("vanha.s90"), ennen);
    // The two lines of Rantapelto, the name of parcel 7, are missing from the list, so it tells
    // only of entries that reached the new plan.
    EXPECT_EQ(tulos.lohkot,
              (QStringList{"Lannoitus: Kotipelto 1", "Lannan levitys: Kotipelto 1", "Lannoitus: Alho 2"}));
    // The row is left out of both ledger tables, which keeps one new row for each old one in the
    // converted plan.
    EXPECT_EQ(sarake("KIRJANPITO", "fKeyLohko"), (QStringList{"3", "5", "9"}));
    EXPECT_EQ(sarake("KIRJANPITO_2", "fKeyLohko"), (QStringList{"3", "5", "9"}));
    // The notice about the left-out row is dropped here, so the last check sees only what opening
    // the plan reports.
    boxes.messages.clear();
    EXPECT_TRUE(plans::AvaaSuunnitelma(uusiPolku, GLOBAL::state())) << boxes.texts().join('|').toStdString();
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
}

// Reading needs no right to write, so a protected old plan converts and stays protected. A plan
// already converted is refused by its contents, even under the name of an old one.
TEST_F(Versio9muunnosTest, AConvertedPlanIsRefusedAndAReadOnlyOldPlanConverts)
{
    QFile::setPermissions(vanha, QFile::ReadOwner);
    const QByteArray ennen = folder.read("vanha.s90");
    plans::Muunnoksentulos tulos;
    ASSERT_TRUE(muunna(tulos)) << boxes.texts().join('|').toStdString();
    EXPECT_EQ(folder.read("vanha.s90"), ennen);
    EXPECT_EQ(QFileInfo(vanha).permissions() & QFile::WriteOwner, 0);

    // The converted plan given again, as an old one.
    QFile::copy(uusiPolku, folder.path("uudelleen.s90"));
    vanha = folder.path("uudelleen.s90");
    // A new target is needed: the first conversion's file still exists, so its old path could not
    // show that the refused one left nothing.
    uusiPolku = folder.path("toinen.s10");
    EXPECT_FALSE(muunna(tulos));
    EXPECT_FALSE(QFileInfo::exists(uusiPolku));
    EXPECT_EQ(boxes.texts(), QStringList{plans::JoMuunnettu});
}

// The places are tried in the order given and the first that has both the folder and the program
// file wins. The result ends in a slash, and an empty text means that nothing was found.
TEST_F(Versio9muunnosTest, FolderSearchTakesTheFirstPlaceWithTheProgramFile)
{
    for (const char* kansio : {"koti/aravo91", "levy1/aravo80", "levy2/aravo80", "levy2/aravo91", "levy3"})
        QDir().mkpath(folder.path(kansio));
    const QString koti = folder.path("koti"), levy1 = folder.path("levy1"), levy2 = folder.path("levy2"),
                  levy3 = folder.path("levy3");
    folder.write("koti/aravo91/aravo91.exe", "x");
    folder.write("levy1/aravo80/aravo80.exe", "x");
    folder.write("levy2/aravo80/aravo80.exe", "x");
    folder.write("levy2/aravo91/aravo91.exe", "x");
    // Makes a folder with the name of the program file, which must not count as the file.
    QDir().mkpath(folder.path("levy1/aravo90/aravo90.exe"));
    // "aravo91" lies in koti and levy2, and koti is listed first; "aravo80" lies in levy1 and
    // levy2, so levy1 wins. "aravo100" is in none of them.
    const struct {
        const char* kansio;
        const char* tiedosto;
        QString odotettu;
    } tapaukset[] = {
        {"aravo91", "aravo91.exe", koti + "/aravo91/"},
        {"aravo80", "aravo80.exe", levy1 + "/aravo80/"},
        {"aravo90", "aravo90.exe", ""},
        {"aravo100", "aravo100.exe", ""},
    };
    for (const auto& t : tapaukset) {
        EXPECT_EQ(basSIIRTO::EtsiOhjelmakansio(t.kansio, t.tiedosto, {koti, levy1, levy2, levy3}), t.odotettu)
            << t.kansio;
    }
    // Found only on a disk.
    EXPECT_EQ(basSIIRTO::EtsiOhjelmakansio("aravo80", "aravo80.exe", {koti, levy3, levy2}), levy2 + "/aravo80/");
    // A search without a result is an ordinary answer and shows no message.
    EXPECT_TRUE(boxes.messages.isEmpty());
    // The user's home folder comes before all other places of the real search.
    EXPECT_EQ(basSIIRTO::Hakupaikat().value(0), QDir::homePath());
}

} // namespace
