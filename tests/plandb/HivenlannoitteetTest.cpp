/*
 * Checks the reading of the trace-fertiliser table from a copy of the delivered database, with
 * rows altered by SQL first. The reader empties the list it is given, adds the rows in table order
 * and tells of failures through message boxes, which the fixture records. A failure in the middle
 * returns false but leaves the rows already read.
 */
#include "plandb/bas10Versio.h"
#include "platform/db/Database.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

namespace {

class HivenlannoitteetTest : public testing_support::GlobalStateFixture {
protected:
    // Each test gets its own copy, so its updates and deletes do not reach the next.
    HivenlannoitteetTest()
    {
        kansio.copyReferenceDatabases();
        polku = kansio.path("yhta10.db");
    }

    testing_support::TestFolder kansio;
    QString polku;
};

TEST_F(HivenlannoitteetTest, ReadsTheDeliveredRowsInTableOrderWithTextsTrimmed)
{
    // Blanks around the texts, as a catalogue edited elsewhere may keep them.
    platform::db::Database::open(polku).execute(
        "UPDATE HIVLANNOITTEET SET nimi = '  ' || nimi || '  ', ravinne = ravinne || ' ', Ravinne2 = ' S ' "
        "WHERE keyHivLannoite = 4");
    // The list starts with one blank record: 11 rows afterwards, not 12, show that it is emptied
    // first.
    QList<clsHivenlannoite> lannoitteet{clsHivenlannoite{}};
    ASSERT_TRUE(bas10Versio::LueHivenlannoitteet(polku, lannoitteet));
    EXPECT_TRUE(boxes.messages.isEmpty());
    ASSERT_EQ(lannoitteet.size(), 11);

    // Fields not set here must equal the record's defaults, since the whole record is compared.
    clsHivenlannoite booraksi;
    booraksi.sNimi = "Booraksi B 11";
    booraksi.sRavinne = "B";
    booraksi.dRavinnePitoisuus = 11.3;
    booraksi.lAvainLevylla = 1;
    booraksi.iVaroitusrajaKgHa = 26;
    EXPECT_EQ(lannoitteet[0], booraksi);

    clsHivenlannoite kupari;
    kupari.sNimi = "Kuparisulfaatti Cu 25";
    kupari.sRavinne = "Cu";
    kupari.dRavinnePitoisuus = 25.4;
    kupari.sRavinne2 = "S";
    kupari.dRavinne2Pitoisuus = 12.8;
    kupari.lAvainLevylla = 4;
    kupari.iVaroitusrajaKgHa = 19;
    EXPECT_EQ(lannoitteet[3], kupari);

    EXPECT_EQ(lannoitteet[10].sNimi, "Kaliummagnesiumsulfaatti");
    EXPECT_DOUBLE_EQ(lannoitteet[10].dKpitoisuus, 24.9);
    EXPECT_EQ(lannoitteet[10].iVaroitusrajaKgHa, 400);
}

TEST_F(HivenlannoitteetTest, AFailureIsToldAndKeepsTheRowsReadBeforeIt)
{
    // A warning limit beyond the Integer range stops the reading at the third row.
    platform::db::Database::open(polku).execute(
        "UPDATE HIVLANNOITTEET SET varoitusrajaKg = 40000 WHERE keyHivLannoite = 3");
    // An Integer ends at 32767, so 40000 fails on row three and rows one and two remain.
    QList<clsHivenlannoite> lannoitteet;
    EXPECT_FALSE(bas10Versio::LueHivenlannoitteet(polku, lannoitteet));
    ASSERT_EQ(lannoitteet.size(), 2);
    EXPECT_EQ(lannoitteet[1].sNimi, "Natriumoktaboraatti B 21");
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(
        boxes.messages[0].text.startsWith("Virhe ohjelman toiminnassa lomakkeella 'Lue hivenlannoitteiden tiedot'"));

    boxes.messages.clear();
    EXPECT_FALSE(bas10Versio::LueHivenlannoitteet(kansio.path("puuttuu.db"), lannoitteet));
    // With no file to read, the list is still emptied of the two rows from before.
    EXPECT_TRUE(lannoitteet.isEmpty());
    EXPECT_EQ(boxes.messages.size(), 1);

    // An empty table has lost its rows: the box of a missing record, with its hint of the repair.
    platform::db::Database::open(polku).execute("DELETE FROM HIVLANNOITTEET");
    boxes.messages.clear();
    EXPECT_FALSE(bas10Versio::LueHivenlannoitteet(polku, lannoitteet));
    // Two boxes here, against one for the failures above.
    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_TRUE(boxes.messages[0].text.endsWith("Virheen numero: 3021")) << boxes.messages[0].text.toStdString();
}

} // namespace
