/*
 * Covers the correction of one faulty catalogue entry and the notice listing parcels whose plans
 * or ledger pages still name it. Each test prepares a plan database and a catalogue in memory,
 * runs the check, and then looks at the catalogue, the stored copy, the recorded notices and the
 * message boxes. The notice goes through a replaceable function, which the fixture sets to a
 * recorder and clears again at the end.
 */
#include "fertilisers/basVirheellinenLannoite.h"
#include "plandb/Lannoitteet.h"
#include "plandb/Lohkot.h"
#include "plandb/PlanFixture.h"

#include <gtest/gtest.h>

namespace {

// A plan with three parcels; the notice is replaced by a recorder.
class VirheellinenLannoiteTest : public testing_support::PlanFixture {
protected:
    VirheellinenLannoiteTest()
    {
        basVirheellinenLannoite::NaytaKorjattavatLohkot = [this](const QStringList& rivit, const QString& polku) {
            shown << rivit;
            EXPECT_EQ(polku, plan);
        };
        a = parcel("Ylä-Mäki", "1", "12-345");
        // The stray spaces are deliberate. The notice is expected to show this parcel as "Alapelto
        // 2 (12-346 )": the name and the growing parcel's id are trimmed, the base parcel's id is
        // not.
        b = parcel("Alapelto ", " 2", "12-346 ");
        c = parcel("Kotipelto", "3", "12-347");
        // The catalogue starts as the plan's own, so that the entries a test appends come after
        // those already stored.
        EXPECT_TRUE(basTIEDOSTOT::LueLannoitteet(plan, catalogue));
    }
    // The recorder captures this fixture and the function variable outlives it, so leaving it set
    // would let a later call reach a destroyed object.
    ~VirheellinenLannoiteTest() override { basVirheellinenLannoite::NaytaKorjattavatLohkot = nullptr; }

    // Stores a parcel in the plan and returns the key it was given, which the tests use to tie
    // plan and ledger rows to it.
    qint32 parcel(const QString& nimi, const QString& kasvulohko, const QString& peruslohko)
    {
        LohkoTietue l;
        l.tauluTamaVuosi = "UUSI ";
        l.Lohko = nimi;
        l.kasvuLohTunnus = kasvulohko;
        l.perLohTunnus = peruslohko;
        qint32 avain = 0;
        EXPECT_TRUE(basTIEDOSTOT::LisaaLohko(plan, l, avain));
        return avain;
    }

    // The statement must have ?1 where the parcel key belongs. The key does not have to exist,
    // which one test uses for a row without a parcel.
    void insert(const QString& sql, qint32 avain) const { db().prepare(sql).bind(1, avain).execute(); }

    void check() { basVirheellinenLannoite::TarkistaVirheellisetLannoitteet(plan, catalogue); }

    static LannoiteTietue entry(const QString& nimi, const QString& npk, float n)
    {
        LannoiteTietue l;
        l.nimi = nimi;
        l.NPK = npk;
        l.n = n;
        l.k = 7;
        return l;
    }

    qint32 a = 0, b = 0, c = 0;
    LannoiteTaulukkoTyyppi catalogue;
    QList<QStringList> shown;
};

TEST_F(VirheellinenLannoiteTest, OnlyTheFaultyEntryIsCorrectedAndStored)
{
    // Position of the first appended entry; what stands before it came from the plan and is
    // expected to stay unchanged.
    const qsizetype first = catalogue.size();
    // Only the first entry matches in name, N-P-K text and nitrogen, once the spaces around its
    // texts are ignored. The second differs in the text, the third in nitrogen (21), and the
    // fourth already has the new name and 22.
    catalogue << entry(" YM Nurmen NK1 (2009) ", "22-0-7 ", 20) << entry("YM Nurmen NK1 (2009)", "20-0-7", 20)
              << entry("YM Nurmen NK1 (2009)", "22-0-7", 21) << entry("YM Nurmen NK1 (2010)", "22-0-7", 22);
    LannoiteTaulukkoTyyppi expected = catalogue;
    expected[first].nimi = "YM Nurmen NK1 (2010)";
    expected[first].n = 22;

    check();

    EXPECT_EQ(catalogue, expected);
    // Read back from the plan to prove that the correction was saved and not just made in memory.
    // Names and N-P-K texts are compared trimmed, so padding in storage does not matter.
    LannoiteTaulukkoTyyppi stored;
    ASSERT_TRUE(basTIEDOSTOT::LueLannoitteet(plan, stored));
    ASSERT_EQ(stored.size(), expected.size());
    for (qsizetype i = first; i < stored.size(); ++i) {
        EXPECT_EQ(stored[i].nimi.trimmed(), expected[i].nimi.trimmed()) << i;
        EXPECT_EQ(stored[i].NPK.trimmed(), expected[i].NPK.trimmed()) << i;
        EXPECT_EQ(stored[i].n, expected[i].n) << i;
    }
    // No plan or ledger row names the old entry, so no notice may appear.
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(VirheellinenLannoiteTest, ParcelsStillNamingTheOldEntryAreListed)
{
    insert("INSERT INTO NURMI (fKeyLohko, lan1Nimi, lan2Nimi, lan3Nimi) "
           "VALUES (?1, 'YM Nurmen NK1 (2009)', 'Urea', 'YM Nurmen NK1 (2009)')",
           a);                                                                                       // twice
    insert("INSERT INTO VILJA (fKeyLohko, lanNimi1) VALUES (?1, 'YM Nurmen NK1 (2009) 400 kg')", b); // a part
    insert("INSERT INTO MUUT (fKeyLohko, lanNimi) VALUES (?1, 'ym nurmen nk1 (2009)')", c);          // other case
    insert("INSERT INTO MARJA (fKeyLohko, lan1Nimi) VALUES (?1, 'YM Nurmen NK1 (2009)')", 999);      // no parcel
    insert("INSERT INTO KIRJANPITO_2 (fKeyLohko, txtLannoite2Nimi, txtLannoite9Nimi) "
           "VALUES (?1, 'YM Nurmen NK1 (2009)', 'YM Nurmen NK1 (2009)')",
           c); // once a row
    insert("INSERT INTO KIRJANPITO_2 (fKeyLohko, txtLannoite1Nimi) VALUES (?1, 'YM Nurmen NK1 (2010)')", a);

    check();

    ASSERT_EQ(shown.size(), 1);
    // The grass row names the entry in two slots and gives two lines, while the ledger row with
    // two matches gives one. A longer text containing the name counts; one in other letter case
    // does not, nor does a row whose parcel is missing.
    EXPECT_EQ(shown[0], (QStringList{"KORJATTAVAT SUUNNITELMAT", "Alapelto 2 (12-346 )", "Ylä-Mäki 1 (12-345)",
                                     "Ylä-Mäki 1 (12-345)", "  ", "KORJATTAVAT KIRJANPIDOT", "Kotipelto 3 (12-347)"}));
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(VirheellinenLannoiteTest, TheFourthApplicationOfABerryPlanIsSearchedToo)
{
    // Covers the last application slot, which a search of the first three would miss.
    insert("INSERT INTO MARJA (fKeyLohko, lan4Nimi) VALUES (?1, 'YM Nurmen NK1 (2009)')", c);
    check();
    EXPECT_EQ(shown, (QList<QStringList>{{"KORJATTAVAT SUUNNITELMAT", "Kotipelto 3 (12-347)"}}));
}

TEST_F(VirheellinenLannoiteTest, OnlyLedgerPagesGiveTheirPartAlone)
{
    insert("INSERT INTO KIRJANPITO_2 (fKeyLohko, txtLannoite1Nimi) VALUES (?1, 'YM Nurmen NK1 (2009)')", b);
    check();
    // The blank line belongs to the ledger part and comes even when no plan part stands before it.
    EXPECT_EQ(shown, (QList<QStringList>{{"  ", "KORJATTAVAT KIRJANPIDOT", "Alapelto 2 (12-346 )"}}));
}

// A table that cannot be read is reported with its search's context; the other
// search still lists what it found.
TEST_F(VirheellinenLannoiteTest, UnreadableTableIsReportedAndTheOtherPartStillShown)
{
    struct Case {
        const char* dropped;
        const char* context;
        QStringList lines;
    };
    // Losing the ledger table leaves just the plan part. Losing MARJA still leaves the match from
    // VILJA, so a failure in one table does not discard what the same search found in another.
    const Case cases[] = {
        {"KIRJANPITO_2",
         "Tarkista kirjanpidosta NK1:n N-pitoisuus",
         {"KORJATTAVAT SUUNNITELMAT", "Ylä-Mäki 1 (12-345)"}},
        {"MARJA",
         "Tarkista suunnitelmista NK1:n N-pitoisuus",
         {"KORJATTAVAT SUUNNITELMAT", "Ylä-Mäki 1 (12-345)", "  ", "KORJATTAVAT KIRJANPIDOT", "Alapelto 2 (12-346 )"}},
    };
    insert("INSERT INTO VILJA (fKeyLohko, lanNimi0) VALUES (?1, 'YM Nurmen NK1 (2009)')", a);
    insert("INSERT INTO KIRJANPITO_2 (fKeyLohko, txtLannoite1Nimi) VALUES (?1, 'YM Nurmen NK1 (2009)')", b);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dropped);
        // Each case drops its table from a copy, so the next one starts again from a plan with its
        // tables intact.
        const QString copy = folder.path(QString(c.dropped) + ".s10");
        ASSERT_TRUE(QFile::copy(plan, copy));
        platform::db::Database::open(copy).execute(QString("DROP TABLE ") + c.dropped);
        platform::db::Database::closeIdle(copy);
        shown.clear();
        boxes.messages.clear();
        // The fixture's recorder expects the path of the original plan, so one that ignores the
        // path takes its place while the copy is checked.
        basVirheellinenLannoite::NaytaKorjattavatLohkot = [&](const QStringList& rivit, const QString&) {
            shown << rivit;
        };

        basVirheellinenLannoite::TarkistaVirheellisetLannoitteet(copy, catalogue);

        // Stops the test here if the count is wrong, because the next check reads the first
        // message.
        ASSERT_EQ(boxes.messages.size(), 1);
        EXPECT_TRUE(
            boxes.messages[0].text.startsWith(QString("Virhe ohjelman toiminnassa lomakkeella '") + c.context + "'."))
            << boxes.messages[0].text.toStdString();
        EXPECT_EQ(shown, QList<QStringList>{c.lines});
    }
}

} // namespace
