/*
 * Checks the reads and stores of a plan's farm row in TILA: name, id, year, planning method, memos
 * and allowed fertilisers. TallennaTilatiedot makes the row, and the other stores only write into
 * one that is there, so a test starts either without the row or by calling it. Values go in
 * through one function and come back through another, and the fixture's collected message boxes
 * show which failures the user is told of.
 */
#include "plandb/Tila.h"
#include "PlanFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace basTIEDOSTOT;

class TilaTest : public testing_support::PlanFixture {};

TEST_F(TilaTest, APlanWithoutTheFarmRow)
{
    EXPECT_EQ(LueSuunnitteluvuosi(plan), "");
    QString allowed = "vanha";
    EXPECT_FALSE(LueSallitutLannoitteet(plan, allowed));
    EXPECT_EQ(allowed, "vanha");
    // The marker text tells an output left alone from one emptied: without a row the method
    // readers fail and leave it, while the memo reader succeeds and empties both of its texts.
    QString method = "ennallaan";
    bool livestock = true;
    qint16 reduced = 9, extensive = 9;
    EXPECT_FALSE(LueSuunnittelutapa(plan, method, livestock, reduced, extensive));
    EXPECT_FALSE(LueSuunnittelutapaLyhyt(plan, method, livestock));
    EXPECT_EQ(method, "ennallaan");
    QString memo = "x", lastMemo = "y";
    EXPECT_TRUE(LueTilanMuistiinpanot(plan, memo, lastMemo));
    EXPECT_EQ(memo, "");
    EXPECT_EQ(lastMemo, "");
    EXPECT_TRUE(boxes.messages.isEmpty());

    EXPECT_FALSE(TallennaSuunnitteluvuosi(plan, "2026"));
    EXPECT_FALSE(TallennaSuunnittelutapa(plan, "Perustaso", false, 1, 2));
    EXPECT_TRUE(TallennaTilanMuistiinpanot(plan, "a", "b"));
    TallennaSallitutLannoitteet(plan, "***");
    // Four stores but two boxes: the year and the method are refused with a message, while the
    // memo store returns true and the fertiliser store stays silent, though neither adds a row.
    EXPECT_EQ(boxes.texts(), QStringList({"Suunnitteluvuotta ei tallenneta. Tilan tiedot puuttuvat.",
                                          "Tilatiedot puuttuvat. Suunnittelutapaa ei voida tallentaa."}));
    EXPECT_EQ(count("SELECT count(*) AS n FROM TILA"), 0);

    ASSERT_TRUE(TallennaTilatiedot(plan, "Mäkelä", "123456789", 1, 2, "2026"));
    EXPECT_EQ(count("SELECT count(*) AS n FROM TILA"), 1);
}

TEST_F(TilaTest, FarmDataRoundTripCutToTheirWidths)
{
    // The texts are longer than their fields: 20 characters of the name survive, 30 of the id, 250
    // of the memo and 100 of the allowed string. The cut raises no message.
    ASSERT_TRUE(TallennaTilatiedot(plan, "Ylä-Mäkelän \"iso\" tila ja pellot", QString(40, u'7'), 1, 2, "2026"));
    // The x is character 26, after 11 letters and 14 blanks. A field of 25 drops it, and the
    // blanks before it are gone when the method is read back.
    ASSERT_TRUE(TallennaSuunnittelutapa(plan, "Tarkennettu" + QString(14, u' ') + "x", true, 1, 2));
    ASSERT_TRUE(TallennaTilanMuistiinpanot(plan, QString(300, u'm'), "Viime 'vuosi'"));
    TallennaSallitutLannoitteet(plan, QString(120, u'*'));

    QString name, year, id;
    LueTilanNimi(plan, name, year, &id);
    EXPECT_EQ(name, "Ylä-Mäkelän \"iso\" ti");
    EXPECT_EQ(year, "2026");
    EXPECT_EQ(id, QString(30, u'7'));
    QString method;
    bool livestock = false;
    qint16 reduced = 0, extensive = 0;
    ASSERT_TRUE(LueSuunnittelutapa(plan, method, livestock, reduced, extensive));
    EXPECT_EQ(method, "Tarkennettu");
    EXPECT_TRUE(livestock);
    EXPECT_EQ(reduced, 1);
    EXPECT_EQ(extensive, 2);
    QString memo, lastMemo;
    ASSERT_TRUE(LueTilanMuistiinpanot(plan, memo, lastMemo));
    EXPECT_EQ(memo, QString(250, u'm'));
    EXPECT_EQ(lastMemo, "Viime 'vuosi'");
    QString allowed;
    ASSERT_TRUE(LueSallitutLannoitteet(plan, allowed));
    EXPECT_EQ(allowed, QString(100, u'*'));
    ASSERT_TRUE(TallennaSuunnitteluvuosi(plan, "2027"));
    EXPECT_EQ(LueSuunnitteluvuosi(plan), "2027");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(TilaTest, BlankAllowedStringAndMissingMeasures)
{
    ASSERT_TRUE(TallennaTilatiedot(plan, "Tila", "", 0, 0, "2026"));
    TallennaSallitutLannoitteet(plan, "     ");
    QString allowed = "ennallaan";
    EXPECT_FALSE(LueSallitutLannoitteet(plan, allowed));
    EXPECT_EQ(allowed, "ennallaan");

    // With a Null measure in the row the short reader still succeeds, as it returns just the
    // method and the livestock flag, while the full reader fails with a disk error.
    db().execute("UPDATE TILA SET sSuunnittelutapa = 'Perustaso', bKotElTilanP = 0, iVahennettyLannoitus = NULL");
    QString method;
    bool livestock = true;
    qint16 reduced = 0, extensive = 0;
    EXPECT_TRUE(LueSuunnittelutapaLyhyt(plan, method, livestock));
    EXPECT_EQ(method, "Perustaso");
    EXPECT_FALSE(livestock);
    EXPECT_FALSE(LueSuunnittelutapa(plan, method, livestock, reduced, extensive));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Levyvirhe."));
}

TEST_F(TilaTest, CopyingFarmDataIntoANewPlan)
{
    ASSERT_TRUE(TallennaTilatiedot(plan, "Lähde", "999", 2, 2, "2025"));
    ASSERT_TRUE(TallennaTilanMuistiinpanot(plan, "ei kopioidu", ""));
    const QString target = folder.copyTemplate("uusi.s10");
    {
        const auto source = platform::db::Database::open(plan);
        const auto newPlan = platform::db::Database::open(target);
        ASSERT_TRUE(KopioiTilatiedot(source, newPlan, "2026"));
        // The source changes between the two copies, so a second copy that overwrote the target
        // would show as "Muuttunut" and 2027. It returns true yet keeps the first: "Lähde", id 999
        // and the year 2026 from the argument, not the source's 2025.
        ASSERT_TRUE(TallennaTilatiedot(plan, "Muuttunut", "1", 0, 0, "2025"));
        ASSERT_TRUE(KopioiTilatiedot(source, newPlan, "2027")); // the target already has its row
    }
    QString name, year, id;
    LueTilanNimi(target, name, year, &id);
    EXPECT_EQ(name, "Lähde");
    EXPECT_EQ(year, "2026");
    EXPECT_EQ(id, "999");
    QString memo, lastMemo;
    ASSERT_TRUE(LueTilanMuistiinpanot(target, memo, lastMemo));
    EXPECT_EQ(memo, "");

    // An older source without the farm id gives an empty id.
    const QString older = folder.copyTemplate("vanha.s10");
    ASSERT_TRUE(TallennaTilatiedot(older, "Vanha", "x", 0, 0, "2020"));
    platform::db::Database::open(older).execute("ALTER TABLE TILA DROP COLUMN fdtxtTiltu");
    const QString third = folder.copyTemplate("kolmas.s10");
    ASSERT_TRUE(KopioiTilatiedot(platform::db::Database::open(older), platform::db::Database::open(third), "2021"));
    LueTilanNimi(third, name, year, &id);
    EXPECT_EQ(id, "");
    LueTilanNimi(older, name, year, &id);
    EXPECT_EQ(name, "Vanha");
    EXPECT_EQ(id, "");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

} // namespace
