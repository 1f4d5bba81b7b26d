// The manure stock rows: what they show, the estimate placed into them and the
// start stocks written to the plan.
#include "manure/LantavarastoMalli.h"
#include "plandb/Lannoitteet.h"
#include "plandb/PlanFixture.h"
#include "support/Levitys.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>

// A row in a failure message as the window shows it.
static void PrintTo(const LantavarastoMalli::Rivi& r, std::ostream* os)
{
    *os << '{' << r.nimi.toStdString() << ", " << (r.valittu ? "ticked" : "not ticked") << ", \""
        << r.varasto.toStdString() << "\", \"" << r.jaljella.toStdString() << "\", column " << r.sarake << " row "
        << r.paikka << '}';
}

namespace {

using Rivi = LantavarastoMalli::Rivi;

// The template's 14 manure types; the newest, "Naudan lietelanta" (key 14), at
// element 1 has a start stock of 100 m3 of which a 3 ha parcel uses 30.
class LantavarastoMalliTest : public testing_support::PlanFixture {
protected:
    // A gtest ASSERT macro cannot be used in a constructor because it returns from the function,
    // so the setup reports its failures with EXPECT and then goes on into the test.
    LantavarastoMalliTest()
    {
        EXPECT_TRUE(basTIEDOSTOT::LueLantalajit(plan, lajit()));
        lajit()[1].aloitusvarastoM3 = 100;
        testing_support::LevityksenTiedot levitys;
        levitys.keyLantalaji = 14;
        levitys.maara = 10;
        // The spreading of 10 over 3 ha gives the 30 m3 that the tests expect as used of type 14.
        EXPECT_TRUE(state().colKaytetytLannat.LisaaLohkonLannat(testing_support::levitykset({levitys}), 1, 3));
    }

    // Returns a reference into the plan state, so what a test sets here is seen by a model built
    // afterwards.
    LantalajiTaulukkoTyyppi& lajit() { return state().LantalajiTaulukko; }

    // Copies the rows for comparing as a whole. Rows are numbered from 1 but the list from 0, so
    // row 3 is element 2.
    static QList<Rivi> rivit(const LantavarastoMalli& malli)
    {
        QList<Rivi> kaikki;
        for (int i = 1; i <= malli.viimeinen(); ++i)
            kaikki << malli.rivi(i);
        return kaikki;
    }
};

TEST_F(LantavarastoMalliTest, RowsShowTheRecomputedStocksInColumnsOfThirteen)
{
    lajit()[2].aloitusvarastoM3 = 20;
    lajit()[2].varastoM3 = 20; // left from an earlier use: recomputed before it is shown
    // No parcel spreads this type, so the old 5 has to be dropped. Keeping it would show 15 left
    // instead of 20.
    lajit()[2].kaytettyM3 = 5;
    // A type without a start stock shows as not ticked, and the old 7 must not show as its left
    // stock.
    lajit()[3].aloitusvarastoM3 = 0;
    lajit()[3].varastoM3 = 7;
    const LantavarastoMalli malli(state());

    ASSERT_EQ(malli.viimeinen(), 14);
    // The recomputed use is written into the plan state's own table, not only into the rows.
    EXPECT_EQ(lajit()[1].kaytettyM3, 30);
    EXPECT_EQ(malli.rivi(1), (Rivi{"Naudan lietelanta", true, "100", "70", 0, 0}));
    EXPECT_EQ(malli.rivi(2), (Rivi{lajit()[2].nimi, true, "20", "20", 0, 1}));
    EXPECT_EQ(malli.rivi(3), (Rivi{lajit()[3].nimi, false, "0", "0", 0, 2}));
    // Thirteen rows fill a column, both numbers counting from 0: row 13 is column 0, place 12, and
    // row 14 is column 1, place 0.
    EXPECT_EQ(malli.rivi(13).sarake, 0);
    EXPECT_EQ(malli.rivi(13).paikka, 12);
    EXPECT_EQ(malli.rivi(14).sarake, 1) << "the fourteenth type opens a second column";
    EXPECT_EQ(malli.rivi(14).paikka, 0);
    EXPECT_EQ(malli.sarakkeita(), 2);

    // Element 0 is not shown as a row, so 14 elements leave thirteen rows.
    lajit().resize(14);
    EXPECT_EQ(LantavarastoMalli(state()).sarakkeita(), 1) << "thirteen types fit one column";
}

TEST_F(LantavarastoMalliTest, TypingMarksTheLeftStockUnknownAndUntickingZeroesTheRow)
{
    LantavarastoMalli malli(state());
    malli.kirjoitettu(1);
    // Setting the text does not work out the left stock again, so the question mark stays.
    malli.asetaVarasto(1, "150");
    EXPECT_EQ(malli.rivi(1).jaljella, " ?  ");
    EXPECT_EQ(malli.rivi(1).varasto, "150");

    malli.valitse(1, false);
    EXPECT_EQ(malli.rivi(1), (Rivi{"Naudan lietelanta", false, "0", "0", 0, 0}));
    // Ticking again does not bring back the 150 that was typed before.
    malli.valitse(1, true);
    EXPECT_TRUE(malli.rivi(1).valittu);
    EXPECT_EQ(malli.rivi(1).varasto, "0");
}

struct Varastoarvio {
    const char* kuvaus;
    bool tyhjaValittu; // rows 3 and 5 ticked with no stock
    qint32 maara;
    const char* viesti; // "" for none
    std::optional<int> rivi;
};

TEST_F(LantavarastoMalliTest, AnEstimateGoesIntoTheFirstTickedEmptyRowOrIsOnlyTold)
{
    const Varastoarvio tapaukset[] = {
        {"every ticked row filled", false, 250,
         "Ohjelma ei osaa sijoittaa lannan määrää oikeaan kenttään. Tee se käsin.\n\nArvioitu määrä on 250 m3",
         std::nullopt},
        {"above the limit", true, 10000, "Arvioitu lantamäärä on liian suuri. Luvun on oltava alle 9999", std::nullopt},
        {"the first ticked empty row", true, 250, "", 3},
        {"the limit itself", true, 9999, "", 3},
        {"nothing estimated", true, 0, "", std::nullopt},
    };
    for (const Varastoarvio& t : tapaukset) {
        SCOPED_TRACE(t.kuvaus);
        // The message list is shared by the cases, so it is emptied for the count below to concern
        // one case.
        boxes.messages.clear();
        LantavarastoMalli malli(state());
        if (t.tyhjaValittu) {
            // Row 5 is ticked before row 3, so an estimate in row 3 shows that the order of the
            // rows decides, not the order of ticking.
            malli.valitse(5, true);
            malli.valitse(3, true);
        }
        // Taken after the ticking, so that the only difference allowed later is the stock text of
        // the row that gets the estimate.
        QList<Rivi> odotetut = rivit(malli);
        if (t.rivi)
            odotetut[*t.rivi - 1].varasto = QString::number(t.maara);

        EXPECT_EQ(malli.arvioi(t.maara), t.rivi);
        EXPECT_EQ(rivit(malli), odotetut);
        if (*t.viesti) {
            ASSERT_EQ(boxes.messages.size(), 1);
            EXPECT_EQ(boxes.messages[0].text, t.viesti);
            EXPECT_EQ(boxes.messages[0].icon, common::Icon::Information);
        } else {
            EXPECT_TRUE(boxes.messages.isEmpty());
        }
    }
}

TEST_F(LantavarastoMalliTest, StoringWritesTheStartStocksAndWhatIsLeft)
{
    // Gives row 3 a stock to lose, so that the zeros read back at the end come from the unticking.
    lajit()[3].aloitusvarastoM3 = 20;
    LantavarastoMalli malli(state());
    malli.asetaVarasto(1, "150");
    malli.valitse(2, true);
    malli.asetaVarasto(2, "40");
    malli.valitse(3, false);

    ASSERT_TRUE(malli.tallenna(state(), plan));
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_TRUE(state().Varastolista.contains("Naudan lietelanta : 120 m3"))
        << state().Varastolista.join(" | ").toStdString();

    // Read into a separate table, so the checks see what the plan holds and not what the state
    // remembers.
    LantalajiTaulukkoTyyppi luetut;
    ASSERT_TRUE(basTIEDOSTOT::LueLantalajit(plan, luetut));
    ASSERT_EQ(luetut.size(), 15);
    EXPECT_EQ(luetut[1].aloitusvarastoM3, 150);
    EXPECT_EQ(luetut[1].kaytettyM3, 30);
    EXPECT_EQ(luetut[1].varastoM3, 120);
    // No parcel uses it: the whole start stock is left.
    EXPECT_EQ(luetut[2].aloitusvarastoM3, 40);
    EXPECT_EQ(luetut[2].varastoM3, 40);
    EXPECT_EQ(luetut[3].aloitusvarastoM3, 0);
    EXPECT_EQ(luetut[3].varastoM3, 0);
    EXPECT_EQ(luetut, lajit());
}

TEST_F(LantavarastoMalliTest, AFailedWriteIsToldOnceAndTheStocksStayInMemory)
{
    LantavarastoMalli malli(state());
    malli.asetaVarasto(1, "150");
    // Dropped only after the model is built, so it is the write that fails and not the reading.
    db().execute("DROP TABLE lantalajit");

    EXPECT_FALSE(malli.tallenna(state(), plan));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Levyvirhe.")) << boxes.messages[0].text.toStdString();
    EXPECT_EQ(lajit()[1].aloitusvarastoM3, 150);
    // The left stock is worked out even though the write fails: 150 - 30 = 120.
    EXPECT_EQ(lajit()[1].varastoM3, 120);
}

} // namespace
