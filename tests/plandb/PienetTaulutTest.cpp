/*
 * Checks the plan's smaller tables: map links, summary rows, the version row and the landlords of
 * the aid form. The writers replace their table's whole content, and the readers differ in what
 * they do with a caller's list and with missing data, which is what the tests pin down. Rows are
 * put in or spoilt with SQL through db(), and the count of message boxes shows which failures are
 * told to the user.
 */
#include "PlanFixture.h"
#include "plandb/KartanAvaimet.h"
#include "plandb/Yhteenveto.h"

#include <gtest/gtest.h>

namespace {

using namespace basTIEDOSTOT;

class PienetTaulutTest : public testing_support::PlanFixture {};

TEST_F(PienetTaulutTest, MapLinksAreRewrittenWhole)
{
    // The second polygon identifier is 20 characters long and comes back as 15, the width kept for
    // it.
    const QList<clsKartanAvaimet> links{{0, "/home/a/a_kartat/Mäki/kartta.dbf", 3, "P-17"},
                                        {0, "/home/a/a_kartat/Mäki/kartta.dbf", 4, QString(20, u'9')}};
    ASSERT_TRUE(TallennaKartanAvaimet(plan, links));
    QList<clsKartanAvaimet> read{{99, "vanha", 1, "x"}};
    ASSERT_TRUE(LueKartanAvaimet(plan, read));
    ASSERT_EQ(read.size(), 3); // appended to what the caller had
    EXPECT_EQ(read[1].sKartanPolkunimi, links[0].sKartanPolkunimi);
    EXPECT_EQ(read[1].lFKeyLohko, 3);
    EXPECT_EQ(read[1].sFKeyPolygon, "P-17");
    EXPECT_EQ(read[2].sFKeyPolygon, QString(15, u'9'));
    EXPECT_GT(read[2].lKeyKartanAvaimet, read[1].lKeyKartanAvaimet);

    // Storing an empty list clears the table, since the old links go before the new ones are
    // written.
    ASSERT_TRUE(TallennaKartanAvaimet(plan, {}));
    EXPECT_EQ(count("SELECT count(*) AS n FROM KARTANAVAIMET"), 0);
}

// Texts longer than the columns' described widths stay whole: the report breaks
// them into lines, and a cut would lose what stands at their end.
TEST_F(PienetTaulutTest, SummaryRowsSkipThePlaceholderAndAreKeptWhole)
{
    // The first row of the list is a placeholder and is skipped, so three rows here give two in
    // the table.
    const QList<Tulosterivi5> rows{{"ei kirjoiteta", "", "", "", ""},
                                   {QString(50, u'a'), QString(30, u'b'), "c", "d", "e"},
                                   {"toinen", "", "", "", "viides"}};
    ASSERT_TRUE(TallennaYhteenveto5(plan, rows));
    // The four-column summary uses the same table and replaces what the five-column one wrote: two
    // rows become one, because its own first row is skipped too.
    ASSERT_TRUE(TallennaYhteenveto4(plan, {{"x", "", "", ""}, {"neljä", "1", "2", "3"}}));
    EXPECT_EQ(count("SELECT count(*) AS n FROM YHTEENVETO"), 1);
    ASSERT_TRUE(TallennaYhteenveto5(plan, rows));
    auto read = db().prepare("SELECT * FROM YHTEENVETO ORDER BY rowid");
    ASSERT_TRUE(read.next());
    EXPECT_EQ(read.text("sarake1"), QString(50, u'a'));
    EXPECT_EQ(read.text("sarake2"), QString(30, u'b'));
    ASSERT_TRUE(read.next());
    EXPECT_EQ(read.text("sarake5"), "viides");
    EXPECT_FALSE(read.next());
}

TEST_F(PienetTaulutTest, VersionOfThePlan)
{
    EXPECT_EQ(LueVersionumero(plan), "10.0");
    EXPECT_FALSE(LueOnkoMuunnettu9sta(plan));
    // The version is trimmed on reading, and -1 counts as true.
    db().execute("UPDATE VERSIONUMERO SET versionumero = '  10.0 ', bOnkoMuunnettu9sta = -1");
    EXPECT_EQ(LueVersionumero(plan), "10.0");
    EXPECT_TRUE(LueOnkoMuunnettu9sta(plan));
    // A table without its row gives an empty version and no box. A missing table gives "0"
    // instead, and the two failing calls below add a single box between them.
    db().execute("DELETE FROM VERSIONUMERO");
    EXPECT_EQ(LueVersionumero(plan), "");
    EXPECT_TRUE(boxes.messages.isEmpty());
    db().execute("DROP TABLE VERSIONUMERO");
    EXPECT_EQ(LueVersionumero(plan), "0");
    EXPECT_FALSE(LueOnkoMuunnettu9sta(plan));
    EXPECT_EQ(boxes.messages.size(), 1);
}

TEST_F(PienetTaulutTest, LandlordsOfTheAidFormRows)
{
    struct Row {
        QVariant base;
        QVariant landlord;
    };
    // Identifiers and landlords are trimmed, and a Null or empty identifier goes under "?". An
    // empty or Null landlord does not hide a real one: A-1 has three rows and ends up with
    // "Mäkelä". Under "?" there are two names, and "Laine", the later one, is kept.
    const Row rows[] = {{"  B-2 ", " Virtanen "},    {"A-1", ""},   {"A-1", QVariant()},
                        {QVariant(), "Ei tunnusta"}, {"", "Laine"}, {"A-1", "Mäkelä"}};
    qint32 key = 0;
    for (const Row& r : rows) {
        db().prepare("INSERT INTO tb102b (fdlAvain, fdsPeruslohkonTunnus, fdsVuokranantaja) VALUES (?1, ?2, ?3)")
            .bind(1, ++key)
            .bind(2, r.base)
            .bind(3, r.landlord)
            .execute();
    }
    QStringList ids{"vanha"}, landlords;
    ASSERT_TRUE(LueVuokranantajat(plan, ids, landlords));
    // The old entry is gone and each identifier appears once, at the same place as its landlord in
    // the other list.
    EXPECT_EQ(ids, QStringList({"?", "B-2", "A-1"}));
    EXPECT_EQ(landlords, QStringList({"Laine", "Virtanen", "Mäkelä"}));
}

// A plan older than the aid form has no landlords; a file that is no plan is the
// reader's failure.
TEST_F(PienetTaulutTest, LandlordsOfAnOlderPlanOrOfAFileThatIsNoPlan)
{
    QStringList ids{"vanha"}, landlords{"vanha"};
    EXPECT_TRUE(LueVuokranantajat(folder.createVersion9Plan(), ids, landlords));
    EXPECT_TRUE(ids.isEmpty());
    EXPECT_TRUE(landlords.isEmpty());
    EXPECT_TRUE(boxes.messages.isEmpty());

    const QString other = folder.copyTemplate("muu.s10");
    // Without tb102b alone the file would pass for an older plan and give empty lists. Dropping
    // LOHKOT as well is what makes it no plan, so the call must fail.
    platform::db::Database::open(other).execute("DROP TABLE tb102b");
    platform::db::Database::open(other).execute("DROP TABLE LOHKOT");
    platform::db::Database::closeIdle(other);
    EXPECT_FALSE(LueVuokranantajat(other, ids, landlords));
    EXPECT_FALSE(LueVuokranantajat(folder.write("teksti.s10", "ei suunnitelma\n"), ids, landlords));
    ASSERT_EQ(boxes.messages.size(), 2);
    for (const auto& box : boxes.messages)
        EXPECT_TRUE(box.text.contains("Lue edelliset vuokranantajat")) << box.text.toStdString();
}

} // namespace
