/*
 * Checks the user's own NPK recommendations kept in a table of a database file: adding, listing,
 * fetching by key and deleting. Each test opens its own copy of the delivered file, so the tests
 * share no rows. Opening is where a missing file or table is refused with an Error, and the object
 * can be used after that without creating anything itself. A need that was not given is held as a
 * marker value in memory and as distinct from zero.
 */
#include "plandb/OmatSuositukset.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "support/TestFolder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using plandb::OmaNPKRivi;
using plandb::OmatSuositukset;
using platform::db::Database;

OmaNPKRivi rivi(const QString& kuvaus, std::array<qint16, 9> tarpeet)
{
    OmaNPKRivi r;
    r.fdtxtKuvaus = kuvaus;
    r.tarpeet = tarpeet;
    return r;
}

constexpr qint16 E = OmaNPKRivi::EiAnnettu;

// A copy of the delivered lajike.mdb, as the user's folder holds it.
class OmatSuosituksetTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, in the order they are declared: folder
    // first, because tiedosto takes its path from it.
    OmatSuosituksetTest()
    {
        if (!QFile::copy(testing_support::programFolder() + "lajike.mdb", tiedosto))
            throw std::runtime_error("cannot copy lajike.mdb");
        // A copy takes over the permissions of its source, so a read-only delivered file would
        // otherwise give a copy that cannot be written.
        QFile::setPermissions(tiedosto, QFile::ReadOwner | QFile::WriteOwner);
    }

    testing_support::TestFolder folder;
    QString tiedosto = folder.path("lajike.mdb");
};

TEST_F(OmatSuosituksetTest, SetsComeBackInKeyOrderAfterReopeningAndGoByKey)
{
    const std::array<qint16, 9> mansikka{60, E, E, E, E, E, E, E, E};
    // Holds both a 0 and an E, so the test fails if a need of zero and a need not given are mixed
    // up on the way to the file and back.
    const std::array<qint16, 9> kaikki{120, 30, 150, 0, 5, 999, 40, E, 7};
    qint32 a = 0;
    qint32 b = 0;
    qint32 c = 0;
    {
        const OmatSuositukset kanta(tiedosto);
        EXPECT_TRUE(kanta.lue().isEmpty());
        a = kanta.lisaa(rivi("  Mansikka oma  ", mansikka));
        b = kanta.lisaa(rivi("Kaikki", kaikki));
        c = kanta.lisaa(rivi("Mansikka oma", mansikka)); // the same description again is a row of its own
        EXPECT_LT(a, b);
        EXPECT_LT(b, c);
    }
    const OmatSuositukset kanta(tiedosto);
    const QList<OmaNPKRivi> rivit = kanta.lue();
    ASSERT_EQ(rivit.size(), 3);
    EXPECT_EQ(rivit[0].fdlAvain, a);
    EXPECT_EQ(rivit[0].fdtxtKuvaus, "Mansikka oma"); // stored trimmed
    EXPECT_EQ(rivit[0].tarpeet, mansikka);
    EXPECT_EQ(rivit[1].fdlAvain, b);
    EXPECT_EQ(rivit[1].tarpeet, kaikki);
    EXPECT_EQ(rivit[2].fdlAvain, c);

    const std::optional<OmaNPKRivi> haettu = kanta.hae(b);
    ASSERT_TRUE(haettu.has_value());
    EXPECT_EQ(haettu->fdtxtKuvaus, "Kaikki");
    EXPECT_EQ(haettu->tarpeet, kaikki);
    EXPECT_FALSE(kanta.hae(c + 100).has_value());

    EXPECT_TRUE(kanta.poista(b));
    EXPECT_FALSE(kanta.poista(b)); // already gone: nothing happens
    const QList<OmaNPKRivi> jaljella = kanta.lue();
    ASSERT_EQ(jaljella.size(), 2);
    EXPECT_EQ(jaljella[0].fdlAvain, a);
    EXPECT_EQ(jaljella[1].fdlAvain, c);

    // A key is never given again, so the key order stays the order of adding.
    EXPECT_GT(kanta.lisaa(rivi("Uusi", mansikka)), c);
}

TEST_F(OmatSuosituksetTest, DescriptionIsCutToTheColumnWidthAndANullNeedReadsAsNotGiven)
{
    const OmatSuositukset kanta(tiedosto);
    const qint32 avain = kanta.lisaa(rivi(QString(101, u'x'), {1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The column is the sixth of the nine needs, so the 6 at place 5 becomes E and its neighbours
    // stay as they were. The statement has no condition, as the row just added is the one in the
    // table.
    Database::open(tiedosto).execute("UPDATE tbOmatSuositukset SET fdiKTarve2 = NULL");
    const std::optional<OmaNPKRivi> haettu = kanta.hae(avain);
    ASSERT_TRUE(haettu.has_value());
    EXPECT_EQ(haettu->fdtxtKuvaus, QString(100, u'x'));
    EXPECT_EQ(haettu->tarpeet, (std::array<qint16, 9>{1, 2, 3, 4, 5, E, 7, 8, 9}));
}

TEST_F(OmatSuosituksetTest, AFileWithoutTheTableOrNoFileRefusesTheOpeningAndNothingIsCreated)
{
    Database::open(tiedosto).execute("DROP TABLE tbOmatSuositukset");
    // Written out instead of EXPECT_THROW because the error's number matters: the missing table
    // must be named as the cause.
    try {
        OmatSuositukset kanta(tiedosto);
        FAIL() << "opened without the table";
    } catch (const platform::db::Error& virhe) {
        EXPECT_EQ(virhe.number(), int(platform::db::ErrorNumber::TableNotFound));
    }
    // The refused opening must not have made the table on its way.
    EXPECT_FALSE(Database::open(tiedosto).hasTable("tbOmatSuositukset"));

    const QString puuttuva = folder.path("ei.mdb");
    EXPECT_THROW(OmatSuositukset{puuttuva}, platform::db::Error);
    EXPECT_FALSE(QFile::exists(puuttuva));
}

} // namespace
