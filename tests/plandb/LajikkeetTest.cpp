/*
 * Checks the user's variety list as it is read from and stored into lajike.mdb, and the delivered
 * reference files in the program folder. A list in memory begins with a "-" element that is not
 * stored; the elements after it replace the table's rows in their order. The first fixture gives
 * each test a writable copy of the empty file, where rows are put in by SQL or by the storing
 * function and read back. The second reads the built files in place and compares them with their
 * CSV sources. Failures are judged by the return value, the list left behind and the boxes shown.
 */
#include "plandb/Lajikkeet.h"
#include "plandb/CsvRows.h"
#include "plandb/ReferenceDatabases.h"
#include "platform/db/Database.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QDate>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <tuple>

namespace {

using basTIEDOSTOT::LueLajikkeet;
using basTIEDOSTOT::TallennaLajikkeet;
using platform::db::Database;

LajikeTietue lajike(const QString& nimi, float tiheys, float tsp, float itavyys, float kgHa, qint16 vuosi)
{
    return {nimi, tiheys, tsp, itavyys, kgHa, vuosi};
}

using Arvot = std::tuple<QString, float, float, float, float, qint16>;

// Turns the records into tuples, so that whole lists compare field by field and in order. Singles
// are compared exactly, which suits figures such as 45.5 and 223.25 that a single holds without
// rounding.
QList<Arvot> arvot(const LajikeTaulukkoTyyppi& taulukko)
{
    QList<Arvot> kaikki;
    for (const LajikeTietue& l : taulukko)
        kaikki << Arvot{l.fdtxtLajike, l.fdsgKylvotiheys, l.fdsgTsp,
                        l.fdsgItavyys, l.fdsgKgHa,        l.fdiMinkaVuodenSiementa};
    return kaikki;
}

// Pads to the stored width of forty characters. A longer name is not cut here, so the test of long
// names cuts its own.
QString levea(const QString& nimi)
{
    return nimi.leftJustified(40);
}

// The element every read list begins with, even when the table is empty or cannot be read.
const Arvot eiLajiketta{levea("-"), 0, 0, 0, 0, 0};

// A program folder of its own with a copy of the delivered, empty lajike.mdb.
class LajikkeetTest : public testing_support::GlobalStateFixture {
protected:
    LajikkeetTest()
    {
        const QString kopio = folder.path("lajike.mdb");
        // A fatal gtest assertion cannot be used in a constructor, so a failed copy is thrown and
        // gtest reports it as the test's failure.
        if (!QFile::copy(testing_support::programFolder() + "lajike.mdb", kopio))
            throw std::runtime_error("cannot copy lajike.mdb");
        // QFile::copy takes the permissions along, so a write-protected original would give a copy
        // the tests cannot store into.
        QFile::setPermissions(kopio, QFile::ReadOwner | QFile::WriteOwner);
    }

    Database db() const { return Database::open(folder.path("lajike.mdb")); }

    // Rows go in as another program might have left them: names not padded.
    void lisaa(const QVariantList& rivi) const
    {
        auto lisays = db().prepare("INSERT INTO tbLajikkeet (fdtxtLajike, fdsgKylvotiheys, fdsgTsp, fdsgItavyys, "
                                   "fdsgKgHa, fdiMinkaVuodenSiementa) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
        // SQLite's parameters count from 1 and the list from 0. The values must come in the column
        // order of the statement.
        for (int i = 0; i < rivi.size(); ++i)
            lisays.bind(i + 1, rivi[i]);
        lisays.execute();
    }

    void lisaaKolme() const
    {
        // Two names are stored without padding and one with it; read back, all three must be forty
        // characters wide.
        lisaa({"Annabell", 500, 45.5, 98, 223.25, 2025});
        lisaa({"Harbinger", 550, 40, 95, 231.5, 0});
        lisaa({levea("Oma siemen 2024"), 600, 36.5, 90, 243.5, 2024});
    }

    // The stored rows in the table's order: name and year.
    QList<std::pair<QString, qint64>> tallennetut() const
    {
        QList<std::pair<QString, qint64>> rivit;
        // The rowid gives the order in which the rows were inserted, which is the order the list
        // must keep.
        auto kysely = db().prepare("SELECT * FROM tbLajikkeet ORDER BY rowid");
        while (kysely.next())
            rivit.append({kysely.text("fdtxtLajike"), kysely.integer("fdiMinkaVuodenSiementa")});
        return rivit;
    }

    testing_support::TestFolder folder;
    // Must stay declared after the folder: members are initialised in the order of their
    // declaration, and this path is made from it.
    QString tiedosto = folder.path("lajike.mdb");
    LajikeTaulukkoTyyppi taulukko;
};

TEST_F(LajikkeetTest, ReadsTheRowsAfterTheDashInTheTablesOrder)
{
    lisaaKolme();
    // Old elements are put in first, to show that the reading replaces the list and does not add
    // to it.
    taulukko = {lajike("vanha", 1, 1, 1, 1, 1), lajike("toinen", 2, 2, 2, 2, 2)};
    ASSERT_TRUE(LueLajikkeet(tiedosto, taulukko));
    EXPECT_EQ(arvot(taulukko), QList<Arvot>({eiLajiketta,
                                             {levea("Annabell"), 500, 45.5, 98, 223.25, 2025},
                                             {levea("Harbinger"), 550, 40, 95, 231.5, 0},
                                             {levea("Oma siemen 2024"), 600, 36.5, 90, 243.5, 2024}}));
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(LajikkeetTest, StoringLeavesExactlyElementsOneToNInTheirOrder)
{
    lisaaKolme();
    ASSERT_TRUE(LueLajikkeet(tiedosto, taulukko));
    taulukko.removeAt(2); // the user removed Harbinger
    // The dash's element gets a text that would stand out in the table if element 0 were stored.
    taulukko[0].fdtxtLajike = "ei tallenneta";
    ASSERT_TRUE(TallennaLajikkeet(tiedosto, taulukko));
    EXPECT_EQ(tallennetut(),
              (QList<std::pair<QString, qint64>>{{levea("Annabell"), 2025}, {levea("Oma siemen 2024"), 2024}}));

    LajikeTaulukkoTyyppi luettu;
    ASSERT_TRUE(LueLajikkeet(tiedosto, luettu));
    // The dash gets its own text back, because the reading makes that element anew and the changed
    // name was not stored.
    taulukko[0].fdtxtLajike = levea("-");
    EXPECT_EQ(arvot(luettu), arvot(taulukko));

    // Only the dash left: the table is emptied, and reading it again says so without a word.
    ASSERT_TRUE(TallennaLajikkeet(tiedosto, {luettu[0]}));
    EXPECT_TRUE(tallennetut().isEmpty());
    EXPECT_FALSE(LueLajikkeet(tiedosto, luettu));
    EXPECT_EQ(arvot(luettu), QList<Arvot>({eiLajiketta}));
    EXPECT_TRUE(boxes.messages.isEmpty());
}

// A single is written as the figure it shows: a file read by another tool, or
// a figure compared with the box's text, holds 45.5 and 0.6, not the single's
// 0.60000002384185791.
TEST_F(LajikkeetTest, SinglesAreWrittenAsTheirShortestDecimal)
{
    // 480.6 and 0.6 have no exact single, so simply widening them to a double would store other
    // figures. 45.5 and 223.25 are exact and come out the same either way.
    taulukko = {lajike("-", 0, 0, 0, 0, 0), lajike("Annabell", 480.6f, 45.5f, 0.6f, 223.25f, 2025)};
    ASSERT_TRUE(TallennaLajikkeet(tiedosto, taulukko));
    auto kysely = Database::open(tiedosto).prepare("SELECT fdsgKylvotiheys, fdsgTsp, fdsgItavyys, fdsgKgHa FROM "
                                                   "tbLajikkeet");
    ASSERT_TRUE(kysely.next());
    EXPECT_EQ(QVariantList({kysely.valueAt(0), kysely.valueAt(1), kysely.valueAt(2), kysely.valueAt(3)}),
              QVariantList({480.6, 45.5, 0.6, 223.25}));
}

TEST_F(LajikkeetTest, NamesAreStoredAsFortyCharacters)
{
    const QString pitka = "Lajike, jonka nimessä on neljäkymmentäviisi m";
    // Guards the test itself: the name must be longer than forty characters for the cut to be
    // seen.
    ASSERT_EQ(pitka.size(), 45);
    taulukko = {lajike("-", 0, 0, 0, 0, 0), lajike(pitka, 1, 2, 3, 4, 2026), lajike("Ä", 0, 0, 0, 0, 0),
                lajike("", 0, 0, 0, 0, 0)};
    ASSERT_TRUE(TallennaLajikkeet(tiedosto, taulukko));
    // Three rows are stored for the three elements after the dash: one cut from 45 to 40, one
    // padded by 39 blanks, and an empty name that is still a row, of forty blanks.
    EXPECT_EQ(tallennetut(),
              (QList<std::pair<QString, qint64>>{{pitka.left(40), 2026}, {levea("Ä"), 0}, {QString(40, u' '), 0}}));
}

TEST_F(LajikkeetTest, AMissingFileIsReportedByBoth)
{
    ASSERT_TRUE(QFile::remove(folder.path("lajike.mdb")));
    struct Reitti {
        const char* nimi;
        std::function<bool()> aja;
        qsizetype jaa; // elements of the list afterwards
    };
    // The calls capture by reference, so they work on the list as it is refilled in each round.
    // The reading leaves only the dash, and the storing leaves the caller's two elements alone.
    const Reitti reitit[] = {
        {"LueLajikkeet", [&] { return LueLajikkeet(tiedosto, taulukko); }, 1},
        {"TallennaLajikkeet", [&] { return TallennaLajikkeet(tiedosto, taulukko); }, 2},
    };
    for (const Reitti& r : reitit) {
        SCOPED_TRACE(r.nimi);
        // A recorder for each round begins without messages, so exactly one box can be expected
        // from either function.
        testing_support::RecordingPresenter ruudut;
        taulukko = {lajike("-", 0, 0, 0, 0, 0), lajike("Annabell", 1, 1, 1, 1, 1)};
        EXPECT_FALSE(r.aja());
        EXPECT_EQ(taulukko.size(), r.jaa);
        ASSERT_EQ(ruudut.messages.size(), 1);
        EXPECT_EQ(ruudut.messages[0].text, "Lajiketietokantaa LAJIKE.MDB ei löydy ohjelmakansiosta.");
        EXPECT_EQ(ruudut.messages[0].icon, common::Icon::Warning);
    }
    EXPECT_FALSE(QFile::exists(folder.path("lajike.mdb"))); // nothing creates it
}

TEST_F(LajikkeetTest, AnEmptyTableGivesFalseSilently)
{
    // An empty table resets the list to the dash and returns false, as a failure does; only the
    // missing boxes tell the two apart.
    taulukko = {lajike("vanha", 1, 1, 1, 1, 1)};
    EXPECT_FALSE(LueLajikkeet(tiedosto, taulukko));
    EXPECT_EQ(arvot(taulukko), QList<Arvot>({eiLajiketta}));
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(LajikkeetTest, AReadFailureKeepsWhatWasReadAndSaysSo)
{
    struct Tapaus {
        const char* nimi;
        std::function<void()> rikkoo;
        qsizetype jaa; // elements left, the dash included
    };
    // In the first case "Annabell" is read, the Null in the next row stops the reading, and
    // "Harbinger" is not reached: the dash and one variety make 2. In the other two no row can be
    // read, which leaves 1.
    const Tapaus tapaukset[] = {
        {"Null in a number",
         [&] {
             lisaa({"Annabell", 500, 45.5, 98, 223.25, 2025});
             lisaa({"Rikki", 500, QVariant(), 98, 223.25, 2025});
             lisaa({"Harbinger", 550, 40, 95, 231.5, 0});
         },
         2},
        {"no variety table", [&] { db().execute("DROP TABLE tbLajikkeet"); }, 1},
        {"not a database",
         [&] {
             QFile::remove(folder.path("lajike.mdb"));
             folder.write("lajike.mdb", "Tämä ei ole tietokanta.");
         },
         1},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // The previous case has spoiled the file, so each begins with a new copy. QFile::copy does
        // not overwrite, and therefore the old file is removed first.
        QFile::remove(folder.path("lajike.mdb"));
        ASSERT_TRUE(QFile::copy(testing_support::programFolder() + "lajike.mdb", folder.path("lajike.mdb")));
        QFile::setPermissions(folder.path("lajike.mdb"), QFile::ReadOwner | QFile::WriteOwner);
        t.rikkoo();
        testing_support::RecordingPresenter ruudut;
        EXPECT_FALSE(LueLajikkeet(tiedosto, taulukko));
        ASSERT_EQ(taulukko.size(), t.jaa);
        // The last element shows which row the reading got to: the dash alone, or the row before
        // the broken one.
        EXPECT_EQ(std::get<0>(arvot(taulukko).constLast()), t.jaa == 1 ? levea("-") : levea("Annabell"));
        // Two boxes in this order: the general program error, then the plain notice about the
        // variety file.
        ASSERT_EQ(ruudut.messages.size(), 2);
        EXPECT_TRUE(ruudut.messages[0].text.startsWith("Virhe ohjelman toiminnassa lomakkeella 'Lue lajikkeet'."))
            << ruudut.messages[0].text.toStdString();
        EXPECT_EQ(ruudut.messages[1].text, "Virhe luettaessa lajiketiedostoa");
        EXPECT_EQ(ruudut.messages[1].icon, common::Icon::Information);
    }
}

TEST_F(LajikkeetTest, AStoreFailureLeavesTheOldRows)
{
    lisaaKolme();
    const auto vanhat = tallennetut();
    // The disk gives up after the first new row.
    db().execute("CREATE TRIGGER levyTaynna BEFORE INSERT ON tbLajikkeet WHEN (SELECT count(*) FROM tbLajikkeet) > 0 "
                 "BEGIN SELECT RAISE(ABORT, 'levy täynnä'); END");
    // Once the old rows are cleared, "Uusi 1" meets an empty table and passes, while "Uusi 2"
    // finds one row and is aborted. The old rows are back only if clearing and inserting are
    // undone together.
    taulukko = {lajike("-", 0, 0, 0, 0, 0), lajike("Uusi 1", 1, 1, 1, 1, 1), lajike("Uusi 2", 2, 2, 2, 2, 2)};
    EXPECT_FALSE(TallennaLajikkeet(tiedosto, taulukko));
    EXPECT_EQ(tallennetut(), vanhat);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Virhe ohjelman toiminnassa lomakkeella 'Tallenna lajikkeet'."))
        << boxes.messages[0].text.toStdString();
    // SQLite reports an abort raised by a trigger as a broken constraint, hence the general text
    // about the table's conditions.
    EXPECT_TRUE(boxes.messages[0].text.contains("Kuvaus: Arvo rikkoo taulun ehtoja\n"))
        << boxes.messages[0].text.toStdString();
}

// What start-up finds in the program folder the build made.
class ProgramFolderTest : public testing_support::GlobalStateFixture {};

TEST_F(ProgramFolderTest, StartUpFindsNoVarietiesAndSaysNothing)
{
    LajikeTaulukkoTyyppi taulukko;
    // The delivered file is read in place. Its table has no rows, so the result is false with the
    // dash alone, and start-up must not trouble the user with a box.
    EXPECT_FALSE(LueLajikkeet(testing_support::programFolder() + "lajike.mdb", taulukko));
    EXPECT_EQ(arvot(taulukko), QList<Arvot>({eiLajiketta}));
    EXPECT_TRUE(boxes.messages.isEmpty());
}

// Every delivered row of the reference files, cell by cell, as its CSV gives it.
TEST_F(ProgramFolderTest, ReferenceFilesHoldTheDeliveredRows)
{
    const auto& tiedostot = plandb::referenceDatabases();
    for (qsizetype d = 1; d < tiedostot.size(); ++d) { // the template has its own tests
        const plandb::ReferenceDatabase& tiedosto = tiedostot[d];
        const auto tietokanta =
            Database::open(testing_support::programFolder() + tiedosto.fileName, Database::Mode::ReadOnly);
        for (const plandb::ReferenceTable& t : tiedosto.tables) {
            // A table without a CSV has no delivered rows to compare with.
            if (t.csvFile.isEmpty())
                continue;
            SCOPED_TRACE((tiedosto.fileName + ": " + t.table->name).toStdString());
            const auto csv = plandb::readCsvFile(QStringLiteral(ARAVO_TEST_DATA_DIR) + "/" + t.csvFile);
            // Rows are matched by position alone, so the table's rowid order must be the order of
            // the CSV's lines.
            auto rivi = tietokanta.prepare(QString("SELECT * FROM \"%1\" ORDER BY rowid").arg(t.table->name));
            for (const auto& odotettu : csv.rows) {
                ASSERT_TRUE(rivi.next());
                for (qsizetype c = 0; c < csv.header.size(); ++c) {
                    const QString& sarake = csv.header[c];
                    SCOPED_TRACE(sarake.toStdString());
                    // A cell without a value must be Null in the database, which is not the same
                    // as an empty text or 0.
                    if (!odotettu[c]) {
                        EXPECT_TRUE(rivi.isNull(sarake));
                        continue;
                    }
                    // The column's type decides how the cell's text is turned into a value for the
                    // comparison.
                    switch (t.table->column(sarake)->type) {
                    case plandb::ColumnType::Single:
                    case plandb::ColumnType::Double:
                        // Exact equality is meant here: a Single column too must hold the double
                        // nearest to the decimal in the CSV.
                        EXPECT_EQ(rivi.real(sarake), odotettu[c]->toDouble());
                        break;
                    case plandb::ColumnType::Text:
                    case plandb::ColumnType::Memo:
                        EXPECT_EQ(rivi.text(sarake), *odotettu[c]);
                        break;
                    case plandb::ColumnType::Date:
                        // The CSV writes the day first and the database holds ISO text: 31.12.2009
                        // must be stored as 2009-12-31.
                        EXPECT_EQ(rivi.text(sarake),
                                  QDate::fromString(*odotettu[c], "dd.MM.yyyy").toString(Qt::ISODate));
                        break;
                    default:
                        EXPECT_EQ(rivi.integer(sarake), odotettu[c]->toLongLong());
                    }
                }
            }
            // The loop only shows that the CSV's rows are there; this shows that the table has no
            // others after them.
            EXPECT_FALSE(rivi.next());
        }
    }
}

// The liming window proposes the first two types after "-": calcium, then magnesium lime.
TEST_F(ProgramFolderTest, LimeTypesBeginWithTheDashAndTheTwoCommonLimes)
{
    const auto tietokanta = Database::open(testing_support::programFolder() + "yhta10.db", Database::Mode::ReadOnly);
    // INDEXED BY makes the statement fail if that index is missing or cannot be used, so the test
    // covers the index along with the order of the keys.
    auto rivi = tietokanta.prepare("SELECT kalkkinimi FROM KALKKILAJIT INDEXED BY indKalkkilajit "
                                   "ORDER BY keyKalkkilaji LIMIT 3");
    QStringList nimet;
    while (rivi.next())
        nimet << rivi.text("kalkkinimi");
    EXPECT_EQ(nimet, QStringList({"-", "Kalkkikivijauhe", "Dolomiittikalkki (Mg)"}));
}

} // namespace
