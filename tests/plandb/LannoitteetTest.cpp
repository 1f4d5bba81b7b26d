/*
 * Runs the reading and storing of the LANNOITTEET and lantalajit tables through basTIEDOSTOT
 * against real database files. A test builds or copies a file in its own folder, sometimes alters
 * it with plain SQL to get a state the storing would not write itself, then reads it into an
 * array, changes the array, stores it and looks at the result either by reading again or by SQL.
 * The array index is the key for fertilisers, while manure types carry their own key and come
 * newest first. Failures are seen as a false return together with the message boxes a presenter
 * recorded, so tests of success also check that no box was shown.
 */
#include "plandb/Lannoitteet.h"
#include "Levyvirhe.h"
#include "plandb/ReferenceDatabases.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"
#include "support/GlobalStateFixture.h"
#include "support/OlderTable.h"
#include "support/TestFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <functional>

#include <gtest/gtest.h>

namespace {

using testing_support::Levyvirhe;

// The folder is a member, and googletest makes a new fixture object for each test, so files
// written by one test are not seen by the next. The boxes that tests look at outside the case
// loops come from the base fixture.
class LannoitteetTest : public testing_support::GlobalStateFixture {
protected:
    // A catalogue holding only the given CSV rows (header of the descriptor's columns).
    QString catalogue(const QString& rows, const QString& name = "lannoitteet.s10")
    {
        // Rows go in as the text gives them, so their order there is their physical order in the
        // table, whatever their keys say. Tests that count rows or shuffle keys depend on this. A
        // test that needs several catalogues at once must give each its own file name.
        const QString path = folder.path(name);
        auto db = platform::db::Database::create(path);
        plandb::createTable(db, plandb::tables::LANNOITTEET());
        const QString header = plandb::tables::LANNOITTEET().columnNames().join(',');
        plandb::insertRows(db, plandb::tables::LANNOITTEET(), plandb::parseCsv(header + "\n" + rows));
        return path;
    }

    // Builds one CSV line in the descriptor's column order, so a column added to LANNOITTEET or
    // moved there needs the same change here. Nothing is quoted: a comma in the name or the seller
    // would shift the columns after it.
    static QString row(int key, const QString& name, const QString& seller = "")
    {
        // The key fills %1 first; name and seller are then put in by one two-argument call, so a
        // percent sign and digit inside the name is not taken for the seller's place.
        return QString("%1,-1,0,%2,LY,1-2-3,%3,0.5,1.1.2026,,1,2,3,0,0,0,0,0,,,,,0,0,0,0,0,0,0\n")
            .arg(key)
            .arg(name, seller);
    }

    // Holds the files the tests create; paths handed out by it are valid only as long as the
    // fixture lives.
    testing_support::TestFolder folder;
};

TEST_F(LannoitteetTest, TemplateMasterListReadsEveryFertiliserAtItsKey)
{
    // Expects the delivered list as it is: 28 rows with keys 0 to 27, key 0 being the "-" row. A
    // change to the fertilisers in the template file has to be followed here and in the
    // failed-store test, which counts the same 28.
    LannoiteTaulukkoTyyppi taulukko;
    ASSERT_TRUE(basTIEDOSTOT::LueLannoitteet(testing_support::programFolder() + "suunA100.mdb", taulukko));
    ASSERT_EQ(taulukko.size(), 28);
    EXPECT_EQ(taulukko[0].nimi, "-");
    EXPECT_EQ(taulukko[1].nimi, "Ammoniumnitraatti 27 (S, B, Se)");
    EXPECT_EQ(taulukko[1].NPK, "27-0-1");
    EXPECT_FLOAT_EQ(taulukko[1].n, 27);
    EXPECT_FLOAT_EQ(taulukko[1].Se, 0.0015f);
    EXPECT_FLOAT_EQ(taulukko[1].Cd, 0);   // Null in the delivered rows
    EXPECT_EQ(taulukko[1].txtMyyja, "?"); // named but no seller
    EXPECT_EQ(taulukko[0].txtMyyja, "?");
    EXPECT_EQ(taulukko[1].sallittuTilalla, -1);
    EXPECT_EQ(taulukko[1].pvm, "12.12.2026");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

// A fertiliser read from the catalogue keeps its own row's digits when the list
// is stored again, whatever was deleted, added or moved before it: its row is
// found by where it was read, never by its new place; a new one takes none.
TEST_F(LannoitteetTest, AKeptFertiliserKeepsItsOwnRowAfterADeleteAnInsertOrAReorder)
{
    const QString alku = catalogue(row(0, "-") + row(1, "Eka") + row(2, "Toka") + row(3, "Kolmas"));
    // The prices an older program wrote, with more digits than a single holds.
    {
        // The block ends the handle's life before closeIdle below, and both come before the file
        // is copied, so the copies are taken from a file that no idle connection still holds.
        auto db = platform::db::Database::open(alku);
        db.execute("UPDATE LANNOITTEET SET hinta = 0.4123456789012 WHERE nimi = 'Toka'");
        db.execute("UPDATE LANNOITTEET SET hinta = 0.7123456789012 WHERE nimi = 'Kolmas'");
    }
    platform::db::Database::closeIdle();
    // Gives the prices by name, not by key, because the cases below move fertilisers to other
    // keys. They are read as doubles straight from the table; going through the array would round
    // them to singles and hide the digits being tested.
    const auto hinnat = [](const QString& polku) {
        QHash<QString, double> h;
        auto r = platform::db::Database::open(polku).prepare("SELECT nimi, hinta FROM LANNOITTEET");
        while (r.next())
            h.insert(r.text("nimi"), r.valueAt(1).toDouble());
        platform::db::Database::closeIdle();
        return h;
    };
    // Its price is deliberately close to that of "Toka" (0.4123 against 0.4123456789012), but
    // still another single, so digits borrowed from that row would show.
    LannoiteTietue uusi;
    uusi.nimi = "Uusi";
    uusi.lyhenne = "UU";
    uusi.NPK = "1-1-1";
    uusi.hinta = 0.4123f;
    // With "-", Eka, Toka, Kolmas at 0 to 3, the delete moves Toka to 1 and Kolmas to 2, the
    // insert moves them to 3 and 4, and the swap exchanges them. In each case a lookup by the new
    // index would meet another fertiliser's row.
    const struct {
        const char* mika;
        std::function<void(LannoiteTaulukkoTyyppi&)> muuta;
    } tapaukset[] = {
        {"the first deleted", [](LannoiteTaulukkoTyyppi& t) { t.removeAt(1); }},
        {"a new one before them", [&](LannoiteTaulukkoTyyppi& t) { t.insert(1, uusi); }},
        {"two in the other order", [](LannoiteTaulukkoTyyppi& t) { t.swapItemsAt(2, 3); }},
    };
    int n = 0;
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        // Each case works on its own copy, so the places left by one change do not carry over to
        // the next.
        const QString polku = folder.path(QString("tapaus%1.s10").arg(++n));
        ASSERT_TRUE(QFile::copy(alku, polku));
        LannoiteTaulukkoTyyppi taulukko;
        ASSERT_TRUE(basTIEDOSTOT::LueLannoitteet(polku, taulukko));
        t.muuta(taulukko);
        ASSERT_TRUE(basTIEDOSTOT::TallennaLannoitteet(polku, taulukko));
        const auto h = hinnat(polku);
        // Exact comparison of doubles is intended: the value rounded to a single and written back
        // would differ from about the eighth digit on.
        EXPECT_EQ(h.value("Toka"), 0.4123456789012);
        EXPECT_EQ(h.value("Kolmas"), 0.7123456789012);
        if (h.contains("Uusi")) {
            EXPECT_EQ(h.value("Uusi"), 0.4123) << "its own price as shown, no other row's digits";
        }
        // Stored again as it stands, each finds its row at its new place.
        ASSERT_TRUE(basTIEDOSTOT::TallennaLannoitteet(polku, taulukko));
        // The array was not read again between the two stores, so this holds only if the first
        // store also brought up to date where each fertiliser's row is. Otherwise the second would
        // look in the places of the file as first read.
        EXPECT_EQ(hinnat(polku), h);
    }
}

// The file order here is 2, 0, 3, 1, so an array filled in reading order would have "Kaksi" at 0.
// The seller's surrounding blanks are there to show that they are trimmed on reading, while the
// date is instead filled up to ten characters.
TEST_F(LannoitteetTest, RowsInAnyPhysicalOrderLandAtTheirKeys)
{
    const QString path = catalogue(row(2, "Kaksi") + row(0, "-") + row(3, "Kolme", "  Myyjä Oy  ") + row(1, "Yksi"));
    LannoiteTaulukkoTyyppi taulukko;
    ASSERT_TRUE(basTIEDOSTOT::LueLannoitteet(path, taulukko));
    ASSERT_EQ(taulukko.size(), 4);
    EXPECT_EQ(taulukko[1].nimi, "Yksi");
    EXPECT_EQ(taulukko[2].nimi, "Kaksi");
    EXPECT_EQ(taulukko[3].nimi, "Kolme");
    EXPECT_EQ(taulukko[3].txtMyyja, "Myyjä Oy");
    EXPECT_EQ(taulukko[1].pvm, "1.1.2026  "); // padded to its fixed width
}

// The array goes in with one marked element, so a read that cleared it, resized it or filled part
// of it before failing would be noticed.
TEST_F(LannoitteetTest, FailuresShowTheDiskErrorBoxAndLeaveTheArray)
{
    struct Case {
        const char* what;
        QString path;
    };
    // Three rows allow keys 0, 1 and 2, so key 3 is both out of range and a sign that 2 is
    // missing. The second path is never created, and the third file is 2048 bytes of the letter z.
    const Case cases[] = {
        {"key outside 0..n-1", catalogue(row(0, "-") + row(1, "Yksi") + row(3, "Kolme"))},
        {"missing file", folder.path("eiole.s10")},
        {"not a database", folder.write("roska.s10", QByteArray(2048, 'z'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new presenter for each case makes the count of one box belong to that case alone.
        testing_support::RecordingPresenter caseBoxes;
        LannoiteTaulukkoTyyppi taulukko(1);
        taulukko[0].nimi = "ennallaan";
        EXPECT_FALSE(basTIEDOSTOT::LueLannoitteet(c.path, taulukko));
        ASSERT_EQ(caseBoxes.messages.size(), 1);
        EXPECT_TRUE(caseBoxes.messages[0].text.startsWith(Levyvirhe));
        EXPECT_EQ(taulukko.size(), 1);
        EXPECT_EQ(taulukko[0].nimi, "ennallaan");
    }
}

// A row the reading would change or lose refuses the whole catalogue, with the
// file and the row named; the file is left as it was.
TEST_F(LannoitteetTest, ARowOfTheWrongKindOrARepeatedKeyIsRefusedByFileAndRow)
{
    // Key 0 is row 1 and key 1 is row 2. The messages count rows from 1, so the row expected below
    // is one more than the key that the UPDATE names.
    const QString kaksi = row(0, "-") + row(1, "Yksi");
    // The change is SQL run after the catalogue is built, or empty for none; why is the last part
    // of the expected message. Plain SQL can put text in a number column because SQLite keeps text
    // that does not look like a number as it is.
    struct Case {
        const char* what;
        QString rows;
        QString change;
        int row; // 0: the catalogue reads
        QString why;
    };
    // For the repeated key the third row, "Toinen", has key 1 again; the message names row 3 as
    // faulty and row 2 as the first holder. In the last case hex(zeroblob(60)) is 120 zeros, and
    // replacing each pair with one x leaves a name of 60 characters. The fraction 0.5 is expected
    // with a decimal comma, as 0,5.
    const Case cases[] = {
        {"text in a number column", kaksi, "UPDATE LANNOITTEET SET n = 'paljon' WHERE keyLannoitteet = 1", 2,
         "sarakkeessa \"n\" pitää olla luku, mutta siinä on teksti \"paljon\""},
        {"text in a yes/no column", kaksi, "UPDATE LANNOITTEET SET sallittuTilalla = 'kyllä' WHERE keyLannoitteet = 0",
         1, "sarakkeessa \"sallittuTilalla\" pitää olla kokonaisluku, mutta siinä on teksti \"kyllä\""},
        {"text as the key", kaksi, "UPDATE LANNOITTEET SET keyLannoitteet = 'yksi' WHERE keyLannoitteet = 1", 2,
         "sarakkeessa \"keyLannoitteet\" pitää olla kokonaisluku, mutta siinä on teksti \"yksi\""},
        {"a fraction in a whole-number column", kaksi, "UPDATE LANNOITTEET SET kaytto = 0.5 WHERE keyLannoitteet = 1",
         2, "sarakkeessa \"kaytto\" pitää olla kokonaisluku, mutta siinä on desimaaliluku 0,5"},
        {"a repeated key", kaksi + row(1, "Toinen"), "", 3, "lannoitteen numero 1 on jo rivillä 2"},
        {"a sound catalogue", kaksi, "", 0, ""},
        // Read whole: only a download must fit the widths of the newest layout.
        {"a name wider than its column", kaksi,
         "UPDATE LANNOITTEET SET nimi = replace(hex(zeroblob(60)), '00', 'x') WHERE keyLannoitteet = 1", 0, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = catalogue(c.rows, QString("luettelo%1.s10").arg(++n));
        if (!c.change.isEmpty())
            platform::db::Database::open(path).execute(c.change);
        // The idle connection is closed before the bytes are taken, and again after the read, so
        // that both pictures of the file come from what is on disk and the comparison at the end
        // is a fair one.
        platform::db::Database::closeIdle(path);
        const QByteArray bytes = folder.read(QFileInfo(path).fileName());
        testing_support::RecordingPresenter caseBoxes;
        LannoiteTaulukkoTyyppi taulukko(1);
        taulukko[0].nimi = "ennallaan";

        const bool read = basTIEDOSTOT::LueLannoitteet(path, taulukko);
        platform::db::Database::closeIdle(path);
        if (c.row == 0) {
            EXPECT_TRUE(read);
            EXPECT_EQ(caseBoxes.texts(), QStringList{});
            ASSERT_EQ(taulukko.size(), 2);
            // The name is compared with what the table holds in its second row, which is key 1.
            // For the wide name this shows that the reading does not cut it.
            auto stored = platform::db::Database::open(path).prepare("SELECT nimi FROM LANNOITTEET WHERE rowid = 2");
            ASSERT_TRUE(stored.next());
            EXPECT_EQ(taulukko[1].nimi, stored.text("nimi"));
            continue;
        }
        EXPECT_FALSE(read);
        ASSERT_EQ(caseBoxes.messages.size(), 1);
        EXPECT_EQ(caseBoxes.messages[0].icon, common::Icon::Warning);
        // A faulty row gets this warning of its own, not the disk error text that a missing or
        // unreadable file gives.
        EXPECT_EQ(caseBoxes.messages[0].text, QString("Tiedoston %1 lannoiteluettelon rivi %2 on virheellinen: %3. "
                                                      "Lannoiteluetteloa ei voida käyttää.")
                                                  .arg(path)
                                                  .arg(c.row)
                                                  .arg(c.why));
        EXPECT_EQ(taulukko.size(), 1);
        EXPECT_EQ(taulukko[0].nimi, "ennallaan");
        EXPECT_EQ(folder.read(QFileInfo(path).fileName()), bytes);
    }
}

// The table exists with its columns but the CSV has only the header line, so the read fails for
// lack of rows, not for lack of a table.
TEST_F(LannoitteetTest, EmptyCatalogueIsAFailure)
{
    const QString path = catalogue("");
    LannoiteTaulukkoTyyppi taulukko;
    EXPECT_FALSE(basTIEDOSTOT::LueLannoitteet(path, taulukko));
    // The box names the file and what it lacks.
    EXPECT_EQ(boxes.texts(), QStringList{Levyvirhe + "\rTiedosto: " + path +
                                         "\rVirhe nro.  3021. \"Taulussa LANNOITTEET ei ole yhtään riviä.\" "});
}

TEST_F(LannoitteetTest, StoringRoundTripsEveryColumnUnderItsIndex)
{
    // Figures differ from column to column within a row, so two columns exchanged in the storing
    // or the reading would show. They are all quarters or halves, which a single holds exactly, so
    // whole records can be compared with ==. Dates of ten characters and named sellers avoid the
    // padding and the "?" that reading would otherwise add.
    LannoiteTaulukkoTyyppi written(3);
    for (int i = 0; i < 3; ++i) {
        LannoiteTietue& l = written[i];
        l.sallittuTilalla = qint16(-1 * (i % 2));
        l.sallittuLohkolla = qint16(-1 * ((i + 1) % 2));
        // The apostrophes check that a name reaches the database as data and does not end an SQL
        // string.
        l.nimi = QString("Y-lannos %1 'ä'").arg(i);
        l.lyhenne = QString("Y%1").arg(i);
        l.NPK = QString("%1-2-3").arg(i);
        l.txtLannoitetietojenPvm = "01.02.2026";
        l.txtMyyja = QString("Myyjä %1").arg(i);
        l.hinta = 0.25f + float(i);
        l.pvm = "03.04.2026";
        // Row i gets c + i + 0.5 in column c: for row 1, n is 1.5, p is 2.5 and Cd, the last, is
        // 12.5.
        float* contents[] = {&l.n, &l.p, &l.k, &l.b, &l.Cu, &l.Mn, &l.Zn, &l.Mg, &l.S, &l.Se, &l.Ca, &l.Cd};
        for (int c = 0; c < 12; ++c)
            *contents[c] = float(c + i) + 0.5f;
        l.kaytto = qint16(i);
        l.aloitusvarasto = 1000.0f + float(i);
        l.varasto = 500.0f;
        l.kaytetty = 250.5f;
        l.bTigoLannoite = i == 1;
        l.bLuomuLannoite = i == 2;
        l.bViipurinLannoite = i == 0;
    }
    const QString plan = folder.copyTemplate();
    // The template already holds 28 fertilisers; the comparison below also fails if any of them is
    // left behind the three stored.
    ASSERT_TRUE(basTIEDOSTOT::TallennaLannoitteet(plan, written));
    LannoiteTaulukkoTyyppi read;
    ASSERT_TRUE(basTIEDOSTOT::LueLannoitteet(plan, read));
    EXPECT_EQ(read, written);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

// The catalogue is stored whole, as the print dialog, the price window and the
// card store it. A figure nobody changed keeps the digits the file holds for it,
// those an older program wrote for a single (1888.59997558594, 0.349999994039536)
// and plain ones alike; a changed figure is written as the decimal it shows.
TEST_F(LannoitteetTest, StoringAgainKeepsTheDigitsOfEveryFigureNobodyChanged)
{
    const QString plan = catalogue(row(0, "Nollarivi") + row(1, "Y-lannos") + row(2, "Kali"));
    {
        // 1888.59997558594 in row 1 and 1888.6 in row 2 become the same single when read. The
        // array cannot tell them apart, so the store has to take the unchanged digits from the
        // file.
        auto db = platform::db::Database::open(plan);
        db.execute("UPDATE LANNOITTEET SET aloitusvarasto = 1888.59997558594, hinta = 0.349999994039536, "
                   "varasto = 0.5999755859375 WHERE keyLannoitteet = 1");
        db.execute("UPDATE LANNOITTEET SET aloitusvarasto = 1888.6, hinta = 0.35 WHERE keyLannoitteet = 2");
    }
    // Gives one line for each row in key order, so the index in the list is the key. The parts are
    // key, aloitusvarasto, hinta, varasto and n, parted by single spaces, which the section()
    // calls below count from 0. quote() gives the stored value as SQL text, so a change in the
    // digits shows as a change in the line.
    const auto tallessa = [&] {
        QStringList rivit;
        auto db = platform::db::Database::open(plan);
        auto kysely = db.prepare("SELECT keyLannoitteet, quote(aloitusvarasto), quote(hinta), quote(varasto), "
                                 "quote(n) FROM LANNOITTEET ORDER BY keyLannoitteet");
        while (kysely.next())
            rivit << QStringList{kysely.valueAt(0).toString(), kysely.valueAt(1).toString(),
                                 kysely.valueAt(2).toString(), kysely.valueAt(3).toString(),
                                 kysely.valueAt(4).toString()}
                         .join(' ');
        return rivit;
    };
    const QStringList alussa = tallessa();
    LannoiteTaulukkoTyyppi luettu;
    ASSERT_TRUE(basTIEDOSTOT::LueLannoitteet(plan, luettu));
    ASSERT_TRUE(basTIEDOSTOT::TallennaLannoitteet(plan, luettu));
    EXPECT_EQ(tallessa(), alussa);

    luettu[1].hinta = 0.45f;
    luettu[2].aloitusvarasto = 1500.1f;
    ASSERT_TRUE(basTIEDOSTOT::TallennaLannoitteet(plan, luettu));
    QStringList odotettu = alussa;
    // Only the third part changes in row 1 and only the second in row 2; the rest is taken from
    // the first picture, so a changed figure must not disturb its neighbours. 0.45f widened to a
    // double would be 0.449999988..., hence the check for plain 0.45.
    odotettu[1] = "1 " + alussa[1].section(' ', 1, 1) + " 0.45 " + alussa[1].section(' ', 3);
    odotettu[2] = "2 1500.1 " + alussa[2].section(' ', 2);
    EXPECT_EQ(tallessa(), odotettu);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(LannoitteetTest, NamesAreCutToTheWidthsOfTheFilesGeneration)
{
    // An older catalogue: name 20, abbreviation 5, N-P-K text 11 characters wide.
    const QString path = folder.path("vanha.s10");
    {
        auto db = platform::db::Database::create(path);
        plandb::createTable(db, testing_support::withWidths(plandb::tables::LANNOITTEET(),
                                                            {{"nimi", 20}, {"lyhenne", 5}, {"NPK", 11}}));
    }
    // Thirteen equal fertilisers are stored and the last, at index 12, is looked at, so the
    // cutting is seen to reach the end of the list. Of "20-2-12 (S, Se)" the first 11 characters
    // are "20-2-12 (S,".
    LannoiteTaulukkoTyyppi catalogue(13);
    for (LannoiteTietue& l : catalogue) {
        l.nimi = QString(30, u'N');
        l.lyhenne = "ABCDEFGH";
        l.NPK = "20-2-12 (S, Se)";
        l.pvm = "01.01.2026";
    }
    ASSERT_TRUE(basTIEDOSTOT::TallennaLannoitteet(path, catalogue));
    LannoiteTaulukkoTyyppi read;
    ASSERT_TRUE(basTIEDOSTOT::LueLannoitteet(path, read));
    ASSERT_EQ(read.size(), 13);
    EXPECT_EQ(read[12].nimi, QString(20, u'N'));
    EXPECT_EQ(read[12].lyhenne, "ABCDE");
    EXPECT_EQ(read[12].NPK, "20-2-12 (S,");

    // The newer generation keeps them whole.
    const QString plan = folder.copyTemplate();
    // The same array is stored again and comes back with 30 letters, so the store into the narrow
    // file cut only what it wrote, not the caller's records.
    ASSERT_TRUE(basTIEDOSTOT::TallennaLannoitteet(plan, catalogue));
    ASSERT_TRUE(basTIEDOSTOT::LueLannoitteet(plan, read));
    EXPECT_EQ(read[12].nimi, QString(30, u'N'));
    EXPECT_EQ(read[12].lyhenne, "ABCDEFGH");
}

TEST_F(LannoitteetTest, AFailedStoreLeavesTheOldCatalogue)
{
    const QString plan = folder.copyTemplate();
    // The trigger stops the insert of key 2, partway through an array with keys 0 to 3.
    // RAISE(ABORT) undoes only the statement that hit it, so the old 28 rows come back only if the
    // store does its deleting and inserting in one transaction and rolls that back.
    platform::db::Database::open(plan).execute(
        "CREATE TRIGGER vika BEFORE INSERT ON LANNOITTEET WHEN NEW.keyLannoitteet = 2 "
        "BEGIN SELECT RAISE(ABORT, 'kokeiltu vika'); END");
    LannoiteTaulukkoTyyppi catalogue(4);
    EXPECT_FALSE(basTIEDOSTOT::TallennaLannoitteet(plan, catalogue));
    ASSERT_EQ(boxes.messages.size(), 1);
    LannoiteTaulukkoTyyppi read;
    ASSERT_TRUE(basTIEDOSTOT::LueLannoitteet(plan, read));
    EXPECT_EQ(read.size(), 28);
}

TEST_F(LannoitteetTest, LaterColumnsMayBeNullInOlderRows)
{
    const QString path = catalogue(row(0, "-") + row(1, "Yksi"));
    // There is no WHERE, so both rows lose these values. Texts are then read as empty, figures as
    // 0 and the seller as "?", the same as for a blank seller.
    platform::db::Database::open(path).execute(
        "UPDATE LANNOITTEET SET NPK = NULL, txtLannoitetietojenPvm = NULL, txtMyyja = NULL, S = NULL, Ca = NULL");
    LannoiteTaulukkoTyyppi read;
    ASSERT_TRUE(basTIEDOSTOT::LueLannoitteet(path, read));
    EXPECT_EQ(read[1].NPK, "");
    EXPECT_EQ(read[1].txtLannoitetietojenPvm, "");
    EXPECT_EQ(read[1].txtMyyja, "?");
    EXPECT_EQ(read[1].S, 0);
    platform::db::Database::open(path).execute("UPDATE LANNOITTEET SET hinta = NULL");
    EXPECT_FALSE(basTIEDOSTOT::LueLannoitteet(path, read)); // an older column must hold a value
}

TEST_F(LannoitteetTest, ManureTypesNewestFirstAndTheReservedRow)
{
    // Newest first means by falling key: 101, then 14 down to 1.
    const QString plan = folder.copyTemplate();
    LantalajiTaulukkoTyyppi types;
    ASSERT_TRUE(basTIEDOSTOT::LueLantalajit(plan, types));
    // Element 0 is the "-" row, which holds the next free key; the newest type follows.
    ASSERT_EQ(types.size(), 15);
    EXPECT_EQ(types.first().keyLantalaji, 101);
    EXPECT_EQ(types.first().nimi, "-");
    EXPECT_EQ(types[1].keyLantalaji, 14);
    EXPECT_EQ(types[1].nimi, "Naudan lietelanta");
    EXPECT_EQ(types.last().keyLantalaji, 1);

    auto db = platform::db::Database::open(plan);
    // Leaves the reserved row 0 and three types. Row 0 is not handed out, so the read gives 7, 5,
    // 3 and types[1] below is key 5. The handle stays open through the stores and is used to look
    // at what they wrote.
    db.execute("DELETE FROM lantalajit WHERE keyLantalaji NOT IN (0, 3, 5, 7)");
    db.execute("UPDATE lantalajit SET dTaulukkoN = 4.5 WHERE keyLantalaji = 5");
    ASSERT_TRUE(basTIEDOSTOT::LueLantalajit(plan, types));
    ASSERT_EQ(types.size(), 3);
    EXPECT_EQ(types[0].keyLantalaji, 7);
    EXPECT_EQ(types[2].keyLantalaji, 3);

    types[1].nimi = "Muutettu 'laji'";
    // Longer than the date column's ten characters, so " klo 8" is expected to be cut in the file.
    // The array is set to the cut form further down before the two lists are compared whole.
    types[1].txtPaivamaara = "01.10.2026 klo 8";
    ASSERT_TRUE(basTIEDOSTOT::TallennaLantalajit(plan, types));
    QList<qint64> keys;
    // By rowid, to see the order of writing: the array runs 7, 5, 3, but the file must have the
    // reserved row first and the types by rising key.
    auto rows = db.prepare("SELECT keyLantalaji, dTaulukkoN FROM lantalajit ORDER BY rowid");
    while (rows.next()) {
        keys << rows.integer("keyLantalaji");
        if (keys.last() == 5) {
            EXPECT_DOUBLE_EQ(rows.real("dTaulukkoN"), 4.5); // kept across the rewrite
        }
    }
    EXPECT_EQ(keys, QList<qint64>({0, 3, 5, 7}));
    LantalajiTaulukkoTyyppi read;
    ASSERT_TRUE(basTIEDOSTOT::LueLantalajit(plan, read));
    EXPECT_EQ(read[1].nimi, "Muutettu 'laji'");
    EXPECT_EQ(read[1].txtPaivamaara, "01.10.2026");
    types[1].txtPaivamaara = "01.10.2026";
    EXPECT_EQ(read, types);

    // Only the reserved row left: no manure type to read.
    db.execute("DELETE FROM lantalajit WHERE keyLantalaji <> 0");
    EXPECT_FALSE(basTIEDOSTOT::LueLantalajit(plan, read));
    // The count covers the whole test, so it also shows that the reads and stores before this one
    // gave no box.
    EXPECT_EQ(boxes.messages.size(), 1);
    // Without the reserved row every row is a type.
    db.execute("DELETE FROM lantalajit");
    db.execute("INSERT INTO lantalajit (keyLantalaji, nimi, KokonaisN, NPit, PPit, KPit, kgM3, pitOnKgPerTonni, "
               "PnHyvaksikayttoPros, kaPros, aloitusvarastoM3, varastoM3, kaytettyM3) "
               "VALUES (2, 'Oma', 1, 1, 1, 1, 1000, 0, 85, 5, 0, 0, 0)");
    ASSERT_TRUE(basTIEDOSTOT::LueLantalajit(plan, read));
    EXPECT_EQ(read.size(), 1);
}

// The manure types are stored whole, as the stock window stores them: a figure
// nobody changed keeps the digits the file holds (an older program's single, a
// double of more digits than a single shows) and an empty sample date its Null;
// a changed figure is written as the decimal it shows.
TEST_F(LannoitteetTest, StoringTheManureTypesAgainKeepsWhatNobodyChanged)
{
    const QString plan = folder.copyTemplate();
    auto db = platform::db::Database::open(plan);
    // Keys 5 and 6 get the same values. Later only 6 is changed, and 5 shows that storing a change
    // in one type leaves another alone.
    db.execute("UPDATE lantalajit SET PPit = 0.60000002384185791, KokonaisN = 3.14159265358979, "
               "txtPaivamaara = NULL WHERE keyLantalaji IN (5, 6)");
    // Gives five texts for one key, in the order of the SELECT. A missing row is checked with
    // EXPECT_TRUE because googletest's ASSERT macros return without a value and cannot be used in
    // a lambda that returns a list.
    const auto tallessa = [&](qint64 avain) {
        auto kysely = db.prepare("SELECT quote(PPit), quote(KokonaisN), quote(txtPaivamaara), quote(NPit), "
                                 "aloitusvarastoM3 FROM lantalajit WHERE keyLantalaji = ?1");
        kysely.bind(1, avain);
        EXPECT_TRUE(kysely.next());
        QStringList arvot;
        for (int c = 0; c < kysely.columnCount(); ++c)
            arvot << kysely.valueAt(c).toString();
        return arvot;
    };
    const QStringList viides = tallessa(5);
    const QStringList kuudes = tallessa(6);
    // Checks the starting point before anything is stored. quote() writes out more digits where 15
    // would not give the same double back, hence the long form of the first figure; the second is
    // already exact in 15.
    ASSERT_EQ(viides.mid(0, 3), QStringList({"6.00000023841857910156e-01", "3.14159265358979", "NULL"}));

    LantalajiTaulukkoTyyppi types;
    ASSERT_TRUE(basTIEDOSTOT::LueLantalajit(plan, types));
    ASSERT_TRUE(basTIEDOSTOT::TallennaLantalajit(plan, types));
    EXPECT_EQ(tallessa(5), viides);
    EXPECT_EQ(tallessa(6), kuudes);

    // Looked up by key, since the array is ordered newest first and its index says nothing about
    // the key.
    const auto laji =
        std::find_if(types.begin(), types.end(), [](const LantalajiTietue& l) { return l.keyLantalaji == 6; });
    ASSERT_NE(laji, types.end());
    laji->NPit = 2.3f;
    laji->aloitusvarastoM3 = 120;
    ASSERT_TRUE(basTIEDOSTOT::TallennaLantalajit(plan, types));
    EXPECT_EQ(tallessa(5), viides);
    // The first three texts stay as they were before the change. 2.3f widened to a double would
    // read 2.29999995..., so "2.3" shows that the shown decimal was written.
    EXPECT_EQ(tallessa(6), (QStringList{kuudes[0], kuudes[1], kuudes[2], "2.3", "120"}));
}

} // namespace
