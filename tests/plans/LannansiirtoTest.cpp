/*
 * Checks plans::SiirraLannat, which carries the manure types of an old plan into a new one. The
 * fixture's plan is the source and a second template the target: vanhatLannat stores known values
 * in the source, siirra runs the step, and uudetLannat reads the result back from the target file.
 * The tests cover both answers to the question about 75 % utilisation, and a source holding only
 * its reserved row. An answer has to be scripted before siirra is called.
 */
#include "plans/Lannansiirto.h"
#include "SkriptatutSiirtoikkunat.h"
#include "plandb/Lannoitteet.h"
#include "plandb/PlanFixture.h"
#include "plans/Lahdesuunnitelma.h"

#include <gtest/gtest.h>

namespace {

using namespace basTIEDOSTOT;

class LannansiirtoTest : public testing_support::PlanFixture {
protected:
    LannansiirtoTest() : uusi(folder.copyTemplate("uusi.s10")) {}

    // The old plan's types: the "-" row and the next two at 75 %, every type with stocks.
    LantalajiTaulukkoTyyppi vanhatLannat()
    {
        LantalajiTaulukkoTyyppi lannat;
        EXPECT_TRUE(LueLantalajit(plan, lannat));
        // Four rows at least: the "-" row, the two to be corrected, and one that has to keep its
        // own value.
        EXPECT_GE(lannat.size(), 4);
        EXPECT_EQ(lannat[0].nimi.trimmed(), "-");
        for (int i = 0; i < lannat.size(); ++i) {
            // Rows 0 to 2 get 75, and a later row already at 75 is moved to 80. The question then
            // counts exactly 2, as the "-" row is left out of it.
            if (i < 3)
                lannat[i].PnHyvaksikayttoPros = 75;
            else if (lannat[i].PnHyvaksikayttoPros == 75)
                lannat[i].PnHyvaksikayttoPros = 80;
            // Stocks are non-zero here so that the zeros expected in the new plan can only come
            // from the step itself.
            lannat[i].aloitusvarastoM3 = 10;
            lannat[i].varastoM3 = 7;
            lannat[i].kaytettyM3 = 3;
        }
        EXPECT_TRUE(TallennaLantalajit(plan, lannat));
        return lannat;
    }

    LantalajiTaulukkoTyyppi uudetLannat()
    {
        LantalajiTaulukkoTyyppi lannat;
        EXPECT_TRUE(LueLantalajit(uusi, lannat));
        return lannat;
    }

    bool siirra() { return plans::SiirraLannat(plans::Lahdesuunnitelma10(plan), uusi, ikkunat); }

    QString uusi;
    testing_support::SkriptatutSiirtoikkunat ikkunat;
};

TEST_F(LannansiirtoTest, UtilisationOf75IsCountedWithoutTheDashRowAndYesPutsAllRight)
{
    const LantalajiTaulukkoTyyppi vanhat = vanhatLannat();
    // A single row, against the four or more transferred, so a size still 1 at the end shows the
    // step did not store its types here.
    state().LantalajiTaulukko = {LantalajiTietue{}};
    boxes.answer(common::Answer::Yes);
    ASSERT_TRUE(siirra());

    ASSERT_EQ(boxes.messages.size(), 1);
    const common::Message& kysymys = boxes.messages.first();
    EXPECT_EQ(kysymys.buttons, common::Buttons::YesNo);
    EXPECT_EQ(kysymys.unattended, common::Answer::No);
    EXPECT_EQ(kysymys.text, "Luettelosta löytyi 2 lantanimikettä, joissa P:n hyväksikäyttö on 75%. Pitäisi olla "
                            "85%. Korjataanko nämä luvut oikeiksi?\n\n" +
                                vanhat[1].nimi + ", P:n hyväksikäyttö 75%\n" + vanhat[2].nimi +
                                ", P:n hyväksikäyttö 75%\n");
    EXPECT_EQ(ikkunat.lantavaroituksia, 1);

    const LantalajiTaulukkoTyyppi uudet = uudetLannat();
    ASSERT_EQ(uudet.size(), vanhat.size());
    for (int i = 0; i < uudet.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(uudet[i].nimi, vanhat[i].nimi);
        // Yes corrects the "-" row as well, though the question counts only 2: rows 0 to 2 go from
        // 75 to 85, while a row at 80 stays 80.
        EXPECT_EQ(uudet[i].PnHyvaksikayttoPros, i < 3 ? 85 : vanhat[i].PnHyvaksikayttoPros);
        EXPECT_EQ(uudet[i].aloitusvarastoM3, 0);
        EXPECT_EQ(uudet[i].varastoM3, 0);
        EXPECT_EQ(uudet[i].kaytettyM3, 0);
    }
    // The open plan's types are not the step's working array.
    EXPECT_EQ(state().LantalajiTaulukko.size(), 1);
}

// No declines only the correction: the transfer still runs and returns true.
TEST_F(LannansiirtoTest, NoKeepsTheUtilisation)
{
    vanhatLannat();
    boxes.answer(common::Answer::No);
    ASSERT_TRUE(siirra());
    const LantalajiTaulukkoTyyppi uudet = uudetLannat();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(uudet[i].PnHyvaksikayttoPros, 75);
}

TEST_F(LannansiirtoTest, OnlyTheReservedRowGivesTheBoxThenTheWindowThenFalse)
{
    // Key 0 is the reserved row, so this leaves it alone in the source and there is nothing to
    // carry over.
    db().execute("DELETE FROM lantalajit WHERE keyLantalaji <> 0");
    const QString ennen = testing_support::databaseContent(uusi);
    EXPECT_FALSE(siirra());
    EXPECT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(ikkunat.lantavaroituksia, 1);
    EXPECT_EQ(testing_support::databaseContent(uusi), ennen);
}

} // namespace
