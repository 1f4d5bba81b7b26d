/*
 * Checks the storing, reading, changing and deleting of crop varieties with their recommendation
 * values in the shared database. Most tests work on a fresh copy of the reference databases,
 * insert rows through the module or by plain SQL, and read them back by name or in table order.
 * Types are stored padded to ten characters but found by their trimmed text, and deleting a row
 * renumbers the rest of its type. The last test follows a write from the path settings to the
 * user's own copy.
 */
#include "plandb/LajikeN.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "shell/Kansiot.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using platform::db::Database;
using testing_support::TestFolder;

// All values get the same text, so a test can change one cell and see that its neighbours stay.
// The row key is left for the insert to give.
LajikeNTietue lajike(const QString& nimi, const QString& tyyppi, qint16 index, const QString& arvo = "100")
{
    LajikeNTietue l;
    l.Nimi = nimi;
    l.Tyyppi = tyyppi;
    l.Index = index;
    l.suositus.fill(arvo);
    return l;
}

// Keeps the order of the list, so one comparison checks both which rows came and how they were
// sorted.
QStringList nimet(const QList<LajikeNTietue>& lajikkeet)
{
    QStringList tulos;
    for (const LajikeNTietue& l : lajikkeet)
        tulos << l.Nimi;
    return tulos;
}

QList<qint16> indeksit(const QList<LajikeNTietue>& lajikkeet)
{
    QList<qint16> tulos;
    for (const LajikeNTietue& l : lajikkeet)
        tulos << l.Index;
    return tulos;
}

class LajikeNTest : public testing_support::GlobalStateFixture {
protected:
    LajikeNTest()
    {
        // Each test gets its own copies, so the rows one test adds are not seen by another.
        folder.copyReferenceDatabases();
        polku = folder.path("yhta10.db");
    }

    qint64 lisaa(const QString& nimi, const QString& tyyppi, qint16 index)
    {
        return LajikeN::LisaaLajike(polku, lajike(nimi, tyyppi, index));
    }

    TestFolder folder;
    QString polku;
};

TEST_F(LajikeNTest, TheDeliveredTableIsEmptyAndATypeWithoutRowsReadsEmpty)
{
    EXPECT_TRUE(LajikeN::LueTyypinLajikkeet(polku, "OHRA", LajikeN::Jarjestys::Nimi).isEmpty());
}

TEST_F(LajikeNTest, ATypesRowsComeByNameOrInTableOrderWithTheirValues)
{
    lisaa("sampo", "OHRA", 0);
    lisaa("O'Neill", "OHRA", 1);
    lisaa("Aino", "OHRA", 2);
    lisaa("Belinda", "KAURA", 0);
    LajikeNTietue arvoin = lajike("Kalle", "OHRA", 3);
    // Nine different values, 100 to 108, make two swapped columns show in the comparison; equal
    // ones would hide it.
    for (int solu = 0; solu < 9; ++solu)
        arvoin.suositus[solu] = QString::number(100 + solu);
    // The key from the insert goes into the expected record, as the whole records are compared
    // below.
    arvoin.rivi = LajikeN::LisaaLajike(polku, arvoin);

    // Small and capital letters sort alike; an apostrophe is just a character.
    EXPECT_EQ(nimet(LajikeN::LueTyypinLajikkeet(polku, "OHRA", LajikeN::Jarjestys::Nimi)),
              (QStringList{"Aino", "Kalle", "O'Neill", "sampo"}));
    // Blanks around the wanted type do not matter, and the KAURA row stays out although it has the
    // same index as "sampo".
    const auto taulukossa = LajikeN::LueTyypinLajikkeet(polku, " OHRA ", LajikeN::Jarjestys::Taulukko);
    EXPECT_EQ(nimet(taulukossa), (QStringList{"sampo", "O'Neill", "Aino", "Kalle"}));
    EXPECT_EQ(indeksit(taulukossa), (QList<qint16>{0, 1, 2, 3}));
    // The type comes back as stored, "OHRA" and six blanks, so the expected record needs the
    // padding too.
    arvoin.Tyyppi = "OHRA      ";
    EXPECT_EQ(taulukossa.last(), arvoin);
    EXPECT_EQ(LajikeN::LueLajike(polku, arvoin.rivi), arvoin);
}

TEST_F(LajikeNTest, TheTypeIsStoredPaddedToTenAndComparedTrimmed)
{
    // "MALLASOHRA" fills the ten characters without padding. It also ends in "OHRA", so its
    // absence from that type's list shows that whole types are compared.
    lisaa("Iso", "MALLASOHRA", 0);
    lisaa("Pieni", "OHRA", 0);
    // A row another program stored without the padding is found all the same.
    Database::open(polku).execute("INSERT INTO Lajike (Nimi, Tyyppi, \"Index\") VALUES ('Vieras', 'OHRA', 1)");

    auto tyypit = Database::open(polku).prepare("SELECT Tyyppi FROM Lajike ORDER BY rowid");
    QStringList tallennetut;
    while (tyypit.next())
        tallennetut << tyypit.text("Tyyppi");
    EXPECT_EQ(tallennetut, (QStringList{"MALLASOHRA", "OHRA      ", "OHRA"}));
    EXPECT_EQ(nimet(LajikeN::LueTyypinLajikkeet(polku, "OHRA", LajikeN::Jarjestys::Taulukko)),
              (QStringList{"Pieni", "Vieras"}));
    // The blanks at both ends go first and the padding is added after: four letters and six
    // blanks.
    EXPECT_EQ(LajikeN::tallennettuTyyppi(" RUIS "), "RUIS      ");
}

TEST_F(LajikeNTest, AChangeRewritesNameAndValuesOnly)
{
    LajikeNTietue l = lajike("Vanha", "RUIS", 0);
    l.rivi = LajikeN::LisaaLajike(polku, l);
    l.Nimi = "Uusi";
    l.suositus[4] = "120";
    l.Index = 7; // not the editor's to change
    LajikeN::MuutaLajike(polku, l);

    const auto luettu = LajikeN::LueLajike(polku, l.rivi);
    // The read gives an empty result for a missing row, so it is checked before its fields are
    // used.
    ASSERT_TRUE(luettu);
    EXPECT_EQ(luettu->Nimi, "Uusi");
    EXPECT_EQ(luettu->suositus[4], "120");
    EXPECT_EQ(luettu->suositus[3], "100");
    EXPECT_EQ(luettu->Index, 0);
}

TEST_F(LajikeNTest, DeletingNumbersTheTypesRemainingRowsFromZero)
{
    // The RYPSI row lies between the others and has index 5, to catch a renumbering that reaches
    // past the type. After the delete "Eka" keeps 0 and "Kolmas" moves from 2 to 1.
    lisaa("Eka", "RAPSI", 0);
    const qint64 toka = lisaa("Toka", "RAPSI", 1);
    lisaa("Muu", "RYPSI", 5);
    lisaa("Kolmas", "RAPSI", 2);
    LajikeN::PoistaLajike(polku, toka);

    const auto rapsit = LajikeN::LueTyypinLajikkeet(polku, "RAPSI", LajikeN::Jarjestys::Taulukko);
    EXPECT_EQ(nimet(rapsit), (QStringList{"Eka", "Kolmas"}));
    EXPECT_EQ(indeksit(rapsit), (QList<qint16>{0, 1}));
    // Another type keeps its numbers.
    EXPECT_EQ(indeksit(LajikeN::LueTyypinLajikkeet(polku, "RYPSI", LajikeN::Jarjestys::Taulukko)), (QList<qint16>{5}));
    EXPECT_FALSE(LajikeN::LueLajike(polku, toka));
}

TEST_F(LajikeNTest, ASharedDatabaseWithoutTheTableFails)
{
    // A missing table must reach the caller as an error, and not look like a type without
    // varieties.
    Database::open(polku).execute("DROP TABLE Lajike");
    EXPECT_THROW(LajikeN::LueTyypinLajikkeet(polku, "OHRA", LajikeN::Jarjestys::Nimi), platform::db::Error);
    EXPECT_THROW(lisaa("Uusi", "OHRA", 0), platform::db::Error);
}

// The varieties are the user's: a fresh data folder gets its own copy of the
// shared database, and writes land there, never in the delivered file.
TEST(LajikeNKansioTest, AWriteLandsInTheUsersCopyAndLeavesTheDeliveredFileAlone)
{
    // This test has no fixture, so it needs its own recorder to show that no box came up.
    testing_support::RecordingPresenter boxes;
    TestFolder folder;
    folder.copyReferenceDatabases();
    folder.write("ARAVO2.INI", "12\n12\n7152\n9600\n");
    const QString toimitettu = folder.path("yhta10.db");
    // The delivered file is made read-only, as in an installation where the user may not write to
    // it.
    QFile::setPermissions(toimitettu, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const QByteArray ennen = folder.read("yhta10.db");

    AsetuksetTietue asetukset;
    shell::AsetaPolut(folder.runFolders(), asetukset);
    // Setting the paths only names the user's copy; the file comes into being in the next call.
    ASSERT_FALSE(QFile::exists(asetukset.YhteinenTietokanta));
    ASSERT_TRUE(shell::TeeKayttajanKopiot(asetukset));
    ASSERT_TRUE(QFile::exists(asetukset.YhteinenTietokanta));

    LajikeN::LisaaLajike(asetukset.YhteinenTietokanta, lajike("Oma", "KAURA", 0));
    // Idle connections are closed before the delivered file's bytes are compared.
    Database::closeIdle();
    EXPECT_EQ(nimet(LajikeN::LueTyypinLajikkeet(asetukset.YhteinenTietokanta, "KAURA", LajikeN::Jarjestys::Nimi)),
              QStringList{"Oma"});
    EXPECT_EQ(folder.read("yhta10.db"), ennen);
    EXPECT_TRUE(LajikeN::LueTyypinLajikkeet(toimitettu, "KAURA", LajikeN::Jarjestys::Nimi).isEmpty());
    EXPECT_TRUE(boxes.messages.isEmpty());
}

} // namespace
