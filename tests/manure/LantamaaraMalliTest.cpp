// The manure amount estimate and its printout rows.
#include "manure/LantamaaraMalli.h"
#include "plandb/PlanFixture.h"
#include "platform/report/Report.h"
#include "platform/report/TextRendering.h"
#include "support/RecordingPresenter.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString VaaraKausi = "Anna oikea sisäruokintakauden pituus (0..12 kuukautta).";

class LantamaaraMalliTest : public testing_support::PlanFixture {
protected:
    // Declared before malli, so it is built first and still exists when the model is destroyed.
    testing_support::RecordingPresenter boxes;
    LantamaaraMalli malli;
};

// One calculation: the texts as typed, the row index shared by txtElainmaara and lblYhteensa, and
// the expected text.
struct Arvio {
    const char* kuukaudet;
    int rivi;
    int lantalaji;
    const char* elaimia;
    const char* tulos;
};

TEST_F(LantamaaraMalliTest, RowResultIsMonthsShareOfAnimalsTimesFigure)
{
    // A result is months / 12 * animals * the yearly figure of the row. In row 0, 30 animals at 24
    // m3 give 720, and half a year gives 360. Empty or non-numeric text counts as zero without a
    // message.
    const Arvio tapaukset[] = {
        {"12", 0, LantamaaraMalli::Lietelanta, "30", "720"},
        {"6", 0, LantamaaraMalli::Lietelanta, "30", "360"},
        {"12", 3, LantamaaraMalli::KuivikelantaJaVirtsa, "3", "25"}, // 24.9 rounds up
        {"12", 7, LantamaaraMalli::Kuivikelanta, "100", "2"},        // 1.5 rounds up
        {"12", 0, LantamaaraMalli::Lietelanta, "abc", "0"},
        {"12", 0, LantamaaraMalli::Lietelanta, "", "0"},
        {"", 0, LantamaaraMalli::Lietelanta, "30", "0"},
    };
    for (const Arvio& t : tapaukset) {
        LantamaaraMalli m;
        // The kind is chosen before calculating, because changing it clears the results. A new
        // model for each case keeps earlier rows out of txtSumma.
        m.ValitseLantalaji(t.lantalaji);
        m.txtSisaruokintakausi = t.kuukaudet;
        m.txtElainmaara[t.rivi] = t.elaimia;
        m.PoistuElainmaarasta(t.rivi);
        EXPECT_EQ(m.lblYhteensa[t.rivi], t.tulos) << t.kuukaudet << " " << t.elaimia;
        EXPECT_EQ(m.txtSumma, t.tulos);
    }
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(LantamaaraMalliTest, SheepGiveNoSlurryAndBeep)
{
    // The kind is left as the model starts with it. Under KuivikelantaJaVirtsa the same ten
    // animals give 15 m3.
    malli.txtElainmaara[5] = "10";
    malli.PoistuElainmaarasta(5);
    EXPECT_EQ(malli.lblYhteensa[5], "0");
    EXPECT_EQ(boxes.beeps, 1);
}

TEST_F(LantamaaraMalliTest, MonthsOutsideTheSeasonAreRefused)
{
    for (const char* kuukaudet : {"13", "-1"}) {
        // An old total is put in place so that its clearing can be seen.
        malli.txtSumma = "5";
        malli.txtSisaruokintakausi = kuukaudet;
        malli.txtElainmaara[0] = "30";
        malli.PoistuSisaruokintakaudesta();
        EXPECT_EQ(malli.txtSumma, "");
        EXPECT_EQ(malli.lblSelite, "");
    }
    EXPECT_EQ(boxes.texts(), QStringList({VaaraKausi, VaaraKausi}));
    malli.txtSisaruokintakausi = "6";
    // Leaving the months field recalculates the rows already filled in: 30 * 24 * 6 / 12 = 360.
    malli.PoistuSisaruokintakaudesta();
    EXPECT_EQ(malli.lblSelite, "Eläinten tuottama lantamäärä (m3) 6 kuukaudessa: ");
    EXPECT_EQ(malli.txtSumma, "360");
}

TEST_F(LantamaaraMalliTest, KindChangeClearsAndSiirraHandsOverTheTotal)
{
    malli.txtElainmaara[0] = "30";
    malli.txtElainmaara[1] = "10";
    // Row 0 gives 30 * 24 = 720 and row 1 gives 10 * 15 = 150, for the 12 months the model starts
    // with.
    malli.Laske();
    EXPECT_EQ(malli.txtSumma, "870");
    malli.Siirra();
    EXPECT_EQ(malli.pubKumpiPainike, -1);
    EXPECT_EQ(malli.pubLannanMaara, 870);
    // The change does not recalculate: the row results go to "0", but the total becomes an empty
    // text.
    malli.ValitseLantalaji(LantamaaraMalli::Virtsa);
    EXPECT_EQ(malli.lblYhteensa[0], "0");
    EXPECT_EQ(malli.lblYhteensa[1], "0");
    EXPECT_EQ(malli.txtSumma, "");
    // Cancelling must also wipe the 870 left by Siirra, so that a caller reading pubLannanMaara
    // gets no old amount.
    malli.Peruuta();
    EXPECT_EQ(malli.pubKumpiPainike, 0);
    EXPECT_EQ(malli.pubLannanMaara, 0);
}

TEST_F(LantamaaraMalliTest, AnOverflowingCountIsToldAndTheTotalIsZero)
{
    // Eleven digits pass the largest 32-bit integer, 2147483647. Unlike "abc", which quietly
    // counts as zero, this count brings a message.
    malli.txtElainmaara[0] = "99999999999";
    malli.PoistuElainmaarasta(0);
    EXPECT_EQ(malli.txtSumma, "0");
    // Fatal on purpose, since the next check reads messages[0].
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.contains("Lannan määrä")) << boxes.messages[0].text.toStdString();
}

TEST_F(LantamaaraMalliTest, PrintRowsGoIntoTheSummaryTableWhole)
{
    malli.ValitseLantalaji(LantamaaraMalli::KuivikelantaJaVirtsa);
    malli.txtElainmaara[0] = "30";
    // The spaces around the count must not reach the table, where it reads "10".
    malli.txtElainmaara[5] = " 10 ";
    malli.Laske();
    ASSERT_TRUE(malli.TallennaTulosterivit(plan));
    auto rivi = db().prepare("SELECT * FROM YHTEENVETO ORDER BY rowid");
    QList<QStringList> rivit;
    while (rivi.next())
        rivit << QStringList{rivi.textOr("sarake1", ""), rivi.textOr("sarake2", ""), rivi.textOr("sarake3", ""),
                             rivi.textOr("sarake4", ""), rivi.textOr("sarake5", "")};
    // The kind comes first, then one row for each animal row with a count, and last the total 720
    // + 15 = 735.
    const QList<QStringList> odotetut{
        {"", "Kuivikelanta + virtsa", "", "", ""},
        {"Lypsylehmä", "24.0 m3/v", "12 kk", "30", "720 m3"},
        {"Lammas, uuhi karitsoineen   vuohi,kuttu kileineen", "1.5 m3/v", "12 kk", "10", "15 m3"},
        {"", "", "", "", "Kuivikelanta + virtsa 735m3"},
    };
    EXPECT_EQ(rivit, odotetut);
}

TEST_F(LantamaaraMalliTest, NothingToPrintWithoutAnimals)
{
    EXPECT_FALSE(malli.TallennaTulosterivit(plan));
    EXPECT_EQ(boxes.texts(), QStringList{"Tulostettavia rivejä ei ole."});
    // With an animal entered there is something to print, so the refusal below comes from the
    // path.
    malli.txtElainmaara[0] = "1";
    EXPECT_FALSE(malli.TallennaTulosterivit(folder.path("ei/ole.s10"))) << "an unwritable table prints nothing";
}

} // namespace

namespace {

// The printout through its report definition, against the reviewed rendering in
// the fixtures; a missing or differing rendering fails and is printed for review.
TEST_F(LantamaaraMalliTest, PrintoutMatchesTheReviewedRendering)
{
    malli.ValitseLantalaji(LantamaaraMalli::KuivikelantaJaVirtsa);
    malli.txtElainmaara[0] = "30";
    malli.txtElainmaara[5] = "10";
    malli.txtElainmaara[7] = "1000";
    malli.Laske();
    // The report takes its data from the plan file, so the rows must be stored before prepare()
    // runs.
    ASSERT_TRUE(malli.TallennaTulosterivit(plan));
    platform::report::Report report;
    report.reportFile = testing_support::programFolder() + "raportitA10/arviolanta_m3_A10.rpt";
    report.dataFile = plan;
    const QString rendering = platform::report::renderText(report.prepare());
    QFile golden(QStringLiteral(ARAVO_TEST_FIXTURES) + "/report/arviolanta_m3_A10_kuivikelanta.txt");
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << "review and keep:\n" << rendering.toStdString();
    // The file is opened without QIODevice::Text, so its line endings are compared as stored.
    EXPECT_EQ(QString::fromUtf8(golden.readAll()).toStdString(), rendering.toStdString());
}

} // namespace
