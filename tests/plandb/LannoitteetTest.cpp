#include "plandb/Lannoitteet.h"
#include "plandb/ReferenceDatabases.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

namespace {

const QString diskError = "Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.";

class LannoitteetTest : public testing_support::GlobalStateFixture {
protected:
    // A catalogue holding only the given CSV rows (header of the descriptor's columns).
    QString catalogue(const QString& rows)
    {
        const QString path = folder.path("lannoitteet.s10");
        auto db = platform::db::Database::create(path);
        plandb::createTable(db, plandb::tables::LANNOITTEET());
        const QString header = plandb::tables::LANNOITTEET().columnNames().join(',');
        plandb::insertRows(db, plandb::tables::LANNOITTEET(), plandb::parseCsv(header + "\n" + rows));
        return path;
    }

    static QString row(int key, const QString& name, const QString& seller = "")
    {
        return QString("%1,-1,0,%2,LY,1-2-3,%3,0.5,1.1.2026,,1,2,3,0,0,0,0,0,,,,,0,0,0,0,0,0,0\n")
            .arg(key)
            .arg(name, seller);
    }

    testing_support::TestFolder folder;
};

TEST_F(LannoitteetTest, TemplateMasterListReadsEveryFertiliserAtItsKey)
{
    LannoiteTaulukkoTyyppi taulukko;
    ASSERT_TRUE(basTIEDOSTOT::LueLannoitteet(testing_support::programFolder() + "suunA100.mdb", taulukko));
    ASSERT_EQ(taulukko.size(), 28);
    EXPECT_EQ(taulukko[0].nimi, "-");
    EXPECT_EQ(taulukko[1].nimi, "Ammoniumnitraatti 27 (S, B, Se)");
    EXPECT_EQ(taulukko[1].NPK, "27-0-1");
    EXPECT_FLOAT_EQ(taulukko[1].n, 27);
    EXPECT_FLOAT_EQ(taulukko[1].Se, 0.0015f);
    EXPECT_FLOAT_EQ(taulukko[1].Cd, 0); // Null in the delivered rows
    EXPECT_EQ(taulukko[1].txtMyyja, "?"); // named but no seller
    EXPECT_EQ(taulukko[0].txtMyyja, "?");
    EXPECT_EQ(taulukko[1].sallittuTilalla, -1);
    EXPECT_EQ(taulukko[1].pvm, "12.12.2026");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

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

TEST_F(LannoitteetTest, FailuresShowTheDiskErrorBoxAndLeaveTheArray)
{
    struct Case {
        const char* what;
        QString path;
    };
    const Case cases[] = {
        {"key outside 0..n-1", catalogue(row(0, "-") + row(1, "Yksi") + row(3, "Kolme"))},
        {"missing file", folder.path("eiole.s10")},
        {"not a database", folder.write("roska.s10", QByteArray(2048, 'z'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::RecordingPresenter caseBoxes;
        LannoiteTaulukkoTyyppi taulukko(1);
        taulukko[0].nimi = "ennallaan";
        EXPECT_FALSE(basTIEDOSTOT::LueLannoitteet(c.path, taulukko));
        ASSERT_EQ(caseBoxes.messages.size(), 1);
        EXPECT_TRUE(caseBoxes.messages[0].text.startsWith(diskError));
        EXPECT_EQ(taulukko.size(), 1);
        EXPECT_EQ(taulukko[0].nimi, "ennallaan");
    }
}

TEST_F(LannoitteetTest, EmptyCatalogueIsAFailure)
{
    const QString path = catalogue("");
    LannoiteTaulukkoTyyppi taulukko;
    EXPECT_FALSE(basTIEDOSTOT::LueLannoitteet(path, taulukko));
    EXPECT_EQ(boxes.texts(), QStringList{diskError});
}

} // namespace
