/*
 * Runs SiirraTilanTiedot from an old plan file to a new one and checks what the new file then
 * holds and which messages were shown. The fixture's plan is the old side and uusi, a fresh copy
 * of a template, is the new one; ikkunat stands in for the windows and supplies the answer about
 * the year. Each test first stores what the old plan should have, then calls siirra and reads the
 * new file back with the plandb functions.
 */
#include "plans/Tilansiirto.h"
#include "SkriptatutSiirtoikkunat.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tila.h"
#include "plans/Lahdesuunnitelma.h"

#include <gtest/gtest.h>

namespace {

using namespace basTIEDOSTOT;

// These four texts are beginnings of messages, to be compared through alut.
const QString MenetelmaVaroitus = "Edellisen version suunnittelutapa on \"Perustuen mukainen\".";
const QString PuuttuvaValinta = "Ohjelmasta puuttuu tieto siitä, onko tilalle valittu lisätoimenpide \"vähennetty "
                                "lannoitus\".";
const QString EiTilaa = "Tilatiedot puuttuvat. Suunnittelutapaa ei voida tallentaa.";
const QString EiTallennettu = "Koko tilan suunnittelutapaa ei voitu tallentaa. Korjaa se tilatiedoista.";

class TilansiirtoTest : public testing_support::PlanFixture {
protected:
    TilansiirtoTest() : uusi(folder.copyTemplate("uusi.s10")) {}

    // Gives the old plan a farm row for 2026 and the stored method. In the two measures 1 and 2
    // are both known answers, while 0 leads to the message that the information is missing.
    void vanhaTila(const QString& tapa, qint16 vahennetty, qint16 laaja)
    {
        ASSERT_TRUE(TallennaTilatiedot(plan, "Mäkelä", "123456789", 2, 3, "2026"));
        ASSERT_TRUE(TallennaSuunnittelutapa(plan, tapa, true, vahennetty, laaja));
    }

    bool siirra() { return plans::SiirraTilanTiedot(plans::Lahdesuunnitelma10(plan), uusi, ikkunat); }

    // The messages shown, each cut to the length of the one expected in its place.
    QStringList alut(const QStringList& odotetut) const
    {
        // Messages beyond the expected ones are left whole and missing ones are not filled in, so
        // a wrong number of messages still fails the comparison.
        QStringList tekstit = boxes.texts();
        for (int i = 0; i < tekstit.size() && i < odotetut.size(); ++i)
            tekstit[i] = tekstit[i].left(odotetut[i].size());
        return tekstit;
    }

    QString uusi;
    testing_support::SkriptatutSiirtoikkunat ikkunat;
};

TEST_F(TilansiirtoTest, CompleteFarmGoesOverWithTheNewYearAndNoMessage)
{
    vanhaTila("Tarkennettu", 1, 2);
    ASSERT_TRUE(siirra());
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
    EXPECT_EQ(ikkunat.vuosikysymyksia, 1);

    TilanTiedot tila;
    bool onRivi = false;
    ASSERT_TRUE(LueTilatiedot(uusi, tila, onRivi));
    ASSERT_TRUE(onRivi);
    EXPECT_EQ(tila.nimi, "Mäkelä");
    EXPECT_EQ(tila.tiltu, "123456789");
    EXPECT_EQ(tila.viljelyvyohyke, 2);
    EXPECT_EQ(tila.laidunvyohyke, 3);
    EXPECT_EQ(tila.suunnitteluvuosi, "2027");
    QString tapa;
    bool kotielain = false;
    qint16 vahennetty = 0, laaja = 0;
    ASSERT_TRUE(LueSuunnittelutapa(uusi, tapa, kotielain, vahennetty, laaja));
    EXPECT_EQ(tapa, "Tarkennettu");
    EXPECT_TRUE(kotielain);
    EXPECT_EQ(vahennetty, 1);
    EXPECT_EQ(laaja, 2);
}

TEST_F(TilansiirtoTest, OtherMethodIsWarnedAndStoredAsTarkennettu)
{
    // Two things are off at once: the method is not "Tarkennettu", and laaja is 0. The method
    // warning comes first.
    vanhaTila("Perustaso", 1, 0);
    ASSERT_TRUE(siirra());
    const QStringList odotetut{MenetelmaVaroitus, "Ohjelmasta puuttuu tieto siitä, onko tilalle valittu "
                                                  "lisätoimenpide \"laajaperäinen nurmituotanto\"."};
    EXPECT_EQ(alut(odotetut), odotetut);
    EXPECT_EQ(boxes.messages.first().icon, common::Icon::Warning);
    QString tapa;
    bool kotielain = false;
    qint16 vahennetty = 0, laaja = 0;
    ASSERT_TRUE(LueSuunnittelutapa(uusi, tapa, kotielain, vahennetty, laaja));
    EXPECT_EQ(tapa, "Tarkennettu");
}

TEST_F(TilansiirtoTest, OldPlanWithoutFarmRowGivesNewPlanWithoutOneAndGoesOn)
{
    // vanhaTila is not called, so the old plan has no farm row. The transfer still returns true,
    // after four messages in this order.
    ASSERT_TRUE(siirra());
    const QStringList odotetut{MenetelmaVaroitus, PuuttuvaValinta, EiTilaa, EiTallennettu};
    EXPECT_EQ(alut(odotetut), odotetut);
    EXPECT_FALSE(LueAinoaSuunnitteluvuosi(uusi).has_value());
    EXPECT_EQ(boxes.messages.size(), 4);
}

TEST_F(TilansiirtoTest, NewPlanWithFarmRowKeepsItAndRefusedYearStops)
{
    vanhaTila("Tarkennettu", 1, 2);
    // The new plan gets its own farm row first; the transfer succeeds but must leave its name and
    // year alone.
    ASSERT_TRUE(TallennaTilatiedot(uusi, "Oma", "", 1, 1, "2020"));
    ASSERT_TRUE(siirra());
    TilanTiedot tila;
    bool onRivi = false;
    ASSERT_TRUE(LueTilatiedot(uusi, tila, onRivi));
    EXPECT_EQ(tila.nimi, "Oma");
    EXPECT_EQ(tila.suunnitteluvuosi, "2020");

    // The content is captured after the successful transfer. Emptying vuosi makes the year
    // question go unanswered, and the second run must then return false, stay silent and change
    // nothing in the file.
    const QString ennen = testing_support::databaseContent(uusi);
    ikkunat.vuosi.reset();
    boxes.messages.clear();
    EXPECT_FALSE(siirra());
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_EQ(testing_support::databaseContent(uusi), ennen);
}

} // namespace
