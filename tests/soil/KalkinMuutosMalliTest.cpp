/*
 * Drives the model for editing lime types against a real database copied into a test folder. A
 * test opens the model, selects a row or starts an addition or a change, sets the name and
 * percentage as a user would type them, and then accepts or cancels. The outcome is checked in the
 * model's own list and state, and again by reading the table separately, so a change that stays in
 * memory is told from one that is stored. Message boxes are recorded by the base fixture, which
 * also gives the answers set beforehand.
 */
#include "soil/KalkinMuutosMalli.h"
#include "plandb/Kalkkilajit.h"
#include "platform/db/Database.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

namespace {

using Tila = KalkinMuutosMalli::Tila;

// GoogleTest builds a new fixture for each test, so rows added or tables dropped in one test do
// not reach the next.
class KalkinMuutosMalliTest : public testing_support::GlobalStateFixture {
protected:
    KalkinMuutosMalliTest()
    {
        kansio.copyReferenceDatabases();
        polku = kansio.path("yhta10.db");
    }

    // Writes past the model, so a test must call malli.Avaa afterwards to see the row. A failed
    // ASSERT here ends this helper but not the calling test.
    void lisaaRivi(qint32 avain, const QString& nimi, float kerroin)
    {
        ASSERT_TRUE(basKALKKI::LisaaKalkkilaji(polku, {nimi, kerroin, avain}));
    }

    // Reads the stored rows apart from the model. The result still has the "-" row, which
    // malli.lista() leaves out.
    QList<KalkkilajiTietue> taulu() const
    {
        QList<KalkkilajiTietue> lajit;
        basKALKKI::LueKalkkilajit(polku, lajit);
        return lajit;
    }

    // A name's index here is the row number that malli.Valitse takes.
    QStringList nimet() const
    {
        QStringList n;
        for (const KalkkilajiTietue& laji : malli.lista())
            n << laji.nimi;
        return n;
    }

    // Declared before malli, so the folder is destroyed after the model that works on a file in
    // it.
    testing_support::TestFolder kansio;
    QString polku;
    KalkinMuutosMalli malli;
};

TEST_F(KalkinMuutosMalliTest, OpensOnTheDeliveredTypesWithoutTheDash)
{
    ASSERT_TRUE(malli.Avaa(polku, true));
    ASSERT_FALSE(malli.lista().isEmpty());
    EXPECT_FALSE(nimet().contains("-"));
    EXPECT_EQ(malli.lista().size(), taulu().size() - 1);
    EXPECT_EQ(malli.valittu(), 0);
    EXPECT_EQ(malli.nimi, malli.lista()[0].nimi);
    // Without user types the numbering starts at 101.
    EXPECT_EQ(malli.seuraavaVapaaAvain(), 101);
    EXPECT_EQ(malli.tila(), Tila::Selaus);

    // With user types 101 and 105 the next one gets 106; 10000 and above count as delivered.
    lisaaRivi(101, "Oma 1", 1.2f);
    lisaaRivi(105, "Oma 2", 0.8f);
    // If this key counted as a user type, the next free one would be 10001 instead of 106.
    lisaaRivi(10000, "Toimitettu myöhemmin", 1);
    ASSERT_TRUE(malli.Avaa(polku, true));
    EXPECT_EQ(malli.seuraavaVapaaAvain(), 106);
}

TEST_F(KalkinMuutosMalliTest, ARowShowsItsFactorAsAPercentage)
{
    lisaaRivi(101, "Puolitoista", 1.5f);
    lisaaRivi(102, "Kymmenesosa yli", 1.1f);
    ASSERT_TRUE(malli.Avaa(polku, true));
    malli.Valitse(int(nimet().indexOf("Puolitoista")));
    // The model writes a blank before a figure it works out: 1.5 × 100 is shown as " 150".
    EXPECT_EQ(malli.prosentti, " 150");
    EXPECT_FLOAT_EQ(malli.kerroin, 1.5f);
    malli.Valitse(int(nimet().indexOf("Kymmenesosa yli")));
    // 1.1f is slightly more than 1.1, yet the text must come out as a whole 110.
    EXPECT_EQ(malli.prosentti, " 110");
}

TEST_F(KalkinMuutosMalliTest, AddingAUserTypeRoundTrips)
{
    ASSERT_TRUE(malli.Avaa(polku, true));
    const int ennen = malli.lista().size();
    malli.Lisaa();
    EXPECT_EQ(malli.tila(), Tila::Lisays);
    EXPECT_EQ(malli.prosentti, "100");
    EXPECT_TRUE(malli.nimi.isEmpty());
    malli.nimi = "Oma kalkki, jonka nimi on liian pitkä tähän";
    malli.prosentti = "150";
    ASSERT_TRUE(malli.Hyvaksy());
    EXPECT_EQ(malli.tila(), Tila::Selaus);
    EXPECT_EQ(malli.lista().size(), ennen + 1);
    // The selection goes back to the first row, not to the added one.
    EXPECT_EQ(malli.valittu(), 0);

    const auto rivit = taulu();
    ASSERT_EQ(rivit.last().keyKalkkilaji, 101);
    // The stored name is cut to its first 30 characters without a message.
    EXPECT_EQ(rivit.last().nimi, "Oma kalkki, jonka nimi on liia");
    EXPECT_FLOAT_EQ(rivit.last().kerroin, 1.5f);

    // Reopened, it shows as it was typed.
    KalkinMuutosMalli uudelleen;
    ASSERT_TRUE(uudelleen.Avaa(polku, true));
    // Key 101 is now taken, so the next is 102.
    EXPECT_EQ(uudelleen.seuraavaVapaaAvain(), 102);
    uudelleen.Valitse(uudelleen.lista().size() - 1);
    EXPECT_EQ(uudelleen.prosentti, " 150");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(KalkinMuutosMalliTest, PercentageLimits)
{
    ASSERT_TRUE(malli.Avaa(polku, true));
    malli.Lisaa();
    // Both limits are allowed values, and a leading plus sign is accepted.
    const struct {
        const char* teksti;
        bool kelpaa;
        float kerroin;
    } tapaukset[] = {{"70", true, 0.7f}, {"400", true, 4.0f}, {"69", false, 0},  {"401", false, 0},
                     {"", false, 0},     {"abc", false, 0},   {"-80", false, 0}, {"+75", true, 0.75f}};
    for (const auto& t : tapaukset) {
        // 9 lies outside the permitted factors 0.7 to 4.0, so it shows whether a refused text left
        // the factor alone.
        malli.kerroin = 9;
        malli.prosentti = t.teksti;
        EXPECT_EQ(malli.PoistuProsentista(), t.kelpaa) << t.teksti;
        EXPECT_FLOAT_EQ(malli.kerroin, t.kelpaa ? t.kerroin : 9) << t.teksti;
    }
    // One message for each of the five refused texts, the empty one included.
    EXPECT_EQ(boxes.texts(), QStringList(5, "Lukuarvon on oltava väliltä 70- 400."));

    // A refused percentage keeps the addition open and the table as it was.
    const auto ennen = taulu().size();
    malli.prosentti = "500";
    EXPECT_FALSE(malli.Hyvaksy());
    EXPECT_EQ(malli.tila(), Tila::Lisays);
    EXPECT_EQ(taulu().size(), ennen);
}

TEST_F(KalkinMuutosMalliTest, CancellingAnAdditionLeavesEverythingAsItWas)
{
    ASSERT_TRUE(malli.Avaa(polku, true));
    const QStringList ennen = nimet();
    const auto rivit = taulu().size();
    // A row other than the first is selected, so that the return to row 0 after cancelling can be
    // seen.
    malli.Valitse(2);
    malli.Lisaa();
    malli.nimi = "Ei tule";
    malli.Hylkaa();
    EXPECT_EQ(malli.tila(), Tila::Selaus);
    EXPECT_EQ(nimet(), ennen);
    EXPECT_EQ(taulu().size(), rivit);
    EXPECT_EQ(malli.valittu(), 0);
    EXPECT_EQ(malli.nimi, ennen[0]);
}

TEST_F(KalkinMuutosMalliTest, OnlyUserTypesCanBeChangedOrDeleted)
{
    lisaaRivi(101, "Oma", 1.2f);
    ASSERT_TRUE(malli.Avaa(polku, true));
    malli.Valitse(0);
    EXPECT_FALSE(malli.Muuta());
    EXPECT_EQ(malli.tila(), Tila::Selaus);
    // The refusal comes before any question: the only two messages are the refusals themselves.
    EXPECT_FALSE(malli.Poista());
    EXPECT_EQ(boxes.texts(), (QStringList{"Alkuperäisiä kalkkilajeja ei voi muuttaa.",
                                          "Listan alkuperäisiä kalkkilajeja ei voi poistaa."}));

    const int oma = int(nimet().indexOf("Oma"));
    malli.Valitse(oma);
    ASSERT_TRUE(malli.Muuta());
    malli.nimi = "Oma muutettu";
    malli.prosentti = "90";
    ASSERT_TRUE(malli.Hyvaksy());
    EXPECT_EQ(taulu().last().nimi, "Oma muutettu");
    EXPECT_FLOAT_EQ(taulu().last().kerroin, 0.9f);

    // Cancelling an edit shows the stored type again.
    malli.Valitse(int(nimet().indexOf("Oma muutettu")));
    ASSERT_TRUE(malli.Muuta());
    malli.nimi = "Ei tallennu";
    malli.prosentti = "300";
    malli.Hylkaa();
    EXPECT_EQ(malli.nimi, "Oma muutettu");
    EXPECT_EQ(malli.prosentti, " 90");

    // Deleting asks; No keeps the type, Yes deletes it.
    boxes.messages.clear();
    // The answer is set before the call because the question is asked inside Poista.
    boxes.answer(common::Answer::No);
    // Poista gives false both for a refused type and for a No, so the return value alone does not
    // tell them apart.
    EXPECT_FALSE(malli.Poista());
    EXPECT_TRUE(nimet().contains("Oma muutettu"));
    boxes.answer(common::Answer::Yes);
    EXPECT_TRUE(malli.Poista());
    EXPECT_FALSE(nimet().contains("Oma muutettu"));
    EXPECT_EQ(boxes.texts(), QStringList(2, "Haluakot poistaa listasta valitun kalkkilajin?"));
    // Enter must not delete: No is the default answer.
    EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNoDefaultNo);
    EXPECT_EQ(boxes.messages[0].unattended, common::Answer::No);
    EXPECT_EQ(malli.valittu(), 0);
}

TEST_F(KalkinMuutosMalliTest, AnUnreadableTableIsToldAndNothingOpens)
{
    platform::db::Database::open(polku).execute("DROP TABLE KALKKILAJIT");
    EXPECT_FALSE(malli.Avaa(polku, true));
    ASSERT_EQ(boxes.messages.size(), 1);
    // Only the beginning is compared, which leaves the rest of the text free.
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Levyvirhe."));
}

} // namespace
