/*
 * Drives a TilaJaVyohykeMalli directly, with no window, and compares its fields, the
 * Tilanasetukset it hands back and the messages and beeps recorded in the fixture's boxes. Tayta
 * loads stored settings into the model, the click handlers and the valitse methods change it, and
 * Hyvaksy either fills a Tilanasetukset or returns the reason for refusing. The click handlers
 * enforce which choices may stand together, while Tayta and direct writes to the fields bypass
 * that check. The last test covers counting plans and locking the model by that count.
 */
#include "plans/TilaJaVyohyke.h"
#include "state/Yhteenvedot.h"
#include "support/GlobalStateFixture.h"

#include <gtest/gtest.h>

namespace {

using plans::TilaJaVyohykeMalli;
using plans::Tilanasetukset;

// The wording depends on the box that was clicked. This one answers a tick on reduced
// fertilisation while the manure exception is on; LantaJaVahennetty answers the same conflict met
// from the manure box.
const QString VahennettyJaLanta =
    "Lisätoimenpidettä \"vähennetty lannoitus\" ja poikkeusta \"lannan 15kg P\" ei voida valita samanaikaisesti.";
const QString LaajaperainenJaVahennetty =
    "Lisätoimenpidettä \"laajaperäinen nurmituotanto\" ja \"vähennetty lannoitus\" ei voida valita samanaikaisesti.";
const QString LantaJaVahennetty =
    "Jos lisätoimenpide \"vähennetty lannoitus\" on valittu, niin poikkeusta lannan 15kg P ei voida käyttää.";
// Compared as a whole, so the line break and the space at the end belong to the expected text.
const QString Muistutus = "Jos tilalla on lisätoimenpide \"vähennetty lannoitus\", on lannan ravinteina käytettävä "
                          "ravinnetaulukkojen arvoja.\n TARKASTA LANNAN RAVINTEET. ";

class TilaJaVyohykeTest : public testing_support::GlobalStateFixture {
protected:
    // The three boxes as (manure exception, reduced fertilisation, extensive grass).
    static std::tuple<bool, bool, bool> ruudut(const TilaJaVyohykeMalli& m)
    {
        // The order must match the std::tie that loads each case and the triples in the tables,
        // since three bools in the wrong order would still compile.
        return {m.kotielaintila, m.vahennettyLannoitus, m.laajaperainenNurmituotanto};
    }
};

TEST_F(TilaJaVyohykeTest, ChoicesThatCannotStandTogetherAreRefusedWithTheirMessage)
{
    enum Ruutu { Lanta, Vahennetty, Laaja };
    // An empty viesti marks a click that is accepted. In a refused case jalkeen equals ennen: with
    // manure on, ticking reduced fertilisation leaves {true, false, false}.
    const struct {
        std::tuple<bool, bool, bool> ennen;
        Ruutu klikattu;
        bool rasti;
        std::tuple<bool, bool, bool> jalkeen;
        QString viesti;
    } cases[] = {
        {{true, false, false}, Vahennetty, true, {true, false, false}, VahennettyJaLanta},
        {{true, false, true}, Vahennetty, true, {true, false, true}, VahennettyJaLanta}, // the first rule wins
        {{false, false, true}, Vahennetty, true, {false, false, true}, LaajaperainenJaVahennetty},
        {{false, true, false}, Laaja, true, {false, true, false}, LaajaperainenJaVahennetty},
        {{false, true, false}, Lanta, true, {false, true, false}, LantaJaVahennetty},
        {{false, false, false}, Vahennetty, true, {false, true, false}, {}},
        {{true, false, false}, Laaja, true, {true, false, true}, {}}, // these two may go together
        {{false, false, true}, Lanta, true, {true, false, true}, {}},
        {{true, true, true}, Vahennetty, false, {true, false, true}, {}}, // unticking is always allowed
        {{true, true, false}, Lanta, false, {false, true, false}, {}},
    };
    for (const auto& c : cases) {
        // The pointer difference gives the index of the row from 0, so a failure in the "first
        // rule wins" row is traced as 1.
        SCOPED_TRACE(int(&c - cases));
        boxes.messages.clear();
        TilaJaVyohykeMalli m;
        // The fields are written straight, past the handlers, which makes it possible to start
        // from all three ticked, a state that the clicks refuse to build.
        std::tie(m.kotielaintila, m.vahennettyLannoitus, m.laajaperainenNurmituotanto) = c.ennen;
        switch (c.klikattu) {
        case Lanta:
            m.chkKotielaintila_Click(c.rasti);
            break;
        case Vahennetty:
            m.chkVahennettyLannoitus_Click(c.rasti);
            break;
        case Laaja:
            m.chkLaajaperainenNurmituotanto_Click(c.rasti);
            break;
        }
        EXPECT_EQ(ruudut(m), c.jalkeen);
        // The whole list is compared, so a refusal must give exactly one message even when two
        // rules are broken at once.
        EXPECT_EQ(boxes.texts(), c.viesti.isEmpty() ? QStringList() : QStringList{c.viesti});
        if (!c.viesti.isEmpty()) {
            EXPECT_EQ(boxes.messages[0].icon, common::Icon::Information);
        }
    }
}

TEST_F(TilaJaVyohykeTest, FillingShowsTheStoredChoicesWithoutMessagesAndAcceptingGivesTheRefinedMethod)
{
    TilaJaVyohykeMalli m;
    // In the stored settings 1 means ticked for the two measures. Both 0 and 2 come out unticked,
    // as the later fillings show.
    m.Tayta({"Mäkelä", "123", 1, 2, "Perustaso", true, 1, 1});
    EXPECT_TRUE(boxes.messages.isEmpty()) << "filling runs no interlock";
    EXPECT_EQ(ruudut(m), std::make_tuple(true, true, true));
    EXPECT_EQ(m.tapa, TilaJaVyohykeMalli::Perustaso);
    EXPECT_EQ(m.vyohyke, 1);
    EXPECT_EQ(m.laidunvyohyke, 1) << "any stored pasture zone but 0 is the north";

    // Reduced fertilisation and extensive grass are still both on here, and Hyvaksy accepts them:
    // it does not repeat the check made by the click handlers.
    m.kotielaintila = false;
    Tilanasetukset tulos;
    ASSERT_EQ(m.Hyvaksy(tulos), TilaJaVyohykeMalli::Hylkays::Ei);
    // The method comes back as "Tarkennettu" although Perustaso was chosen, and the model's
    // pasture zone 1 comes back as 2.
    EXPECT_EQ(tulos, (Tilanasetukset{"Mäkelä", "123", 1, 2, "Tarkennettu", false, 1, 1}));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, Muistutus);
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Warning);

    // Methods are matched exactly; a zone out of range chooses none.
    m.Tayta({"Aho", "", 3, 0, "tarkennettu", false, 0, 2});
    // The stored text begins with a small letter, so it matches no method.
    EXPECT_EQ(m.tapa, TilaJaVyohykeMalli::EiValittu);
    EXPECT_EQ(m.vyohyke, TilaJaVyohykeMalli::EiValittu);
    EXPECT_EQ(m.laidunvyohyke, 0);
    EXPECT_EQ(ruudut(m), std::make_tuple(false, false, false));
    m.Tayta({"Aho", "", 0, 0, "Osin tarkennettu", false, 0, 0});
    EXPECT_TRUE(m.lohkotKaytossa) << "parcel-by-parcel method offers the parcels button";
    m.valitseTapa(TilaJaVyohykeMalli::TapaTarkennettu);
    EXPECT_FALSE(m.lohkotKaytossa);
}

TEST_F(TilaJaVyohykeTest, TheZoneSetsThePastureZone)
{
    TilaJaVyohykeMalli m;
    m.nimi = "Aho";
    // Indexed by zone: zones 0 and 1 give pasture zone 0, zone 2 gives 1. The loop goes 2, 0, 1, 2
    // to show that the value also falls back, and it ends in zone 2 for the acceptance below.
    const int laidun[] = {0, 0, 1};
    for (int vyohyke : {2, 0, 1, 2}) {
        m.valitseVyohyke(vyohyke);
        EXPECT_EQ(m.laidunvyohyke, laidun[vyohyke]) << vyohyke;
    }
    Tilanasetukset tulos;
    ASSERT_EQ(m.Hyvaksy(tulos), TilaJaVyohykeMalli::Hylkays::Ei);
    EXPECT_EQ(tulos.vyohyke, 2);
    EXPECT_EQ(tulos.laidunvyohyke, 2) << "the north is handed back as 2";
    // An unticked measure is handed back as 2, not 0.
    EXPECT_EQ(tulos.vahennettyLannoitus, 2);
    EXPECT_EQ(tulos.laajaperainenNurmituotanto, 2);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(TilaJaVyohykeTest, NameAndZoneAreRequired)
{
    // The name cases carry the valid zone 0, so only the name can stop them. The limit counts
    // characters and not bytes: twenty ä letters pass though they take 40 bytes in UTF-8, and
    // twenty-one are refused. Only the missing zone beeps.
    const struct {
        QString nimi;
        int vyohyke;
        TilaJaVyohykeMalli::Hylkays hylkays;
        QString viesti;
        int piippaukset;
    } cases[] = {
        {"", 0, TilaJaVyohykeMalli::Hylkays::Nimi, "Tilalla ei ole nimeä", 0},
        {"   ", 0, TilaJaVyohykeMalli::Hylkays::Nimi, "Tilalla ei ole nimeä", 0},
        {QString(21, u'ä'), 0, TilaJaVyohykeMalli::Hylkays::Nimi, "Tilan nimessä sallitaan enintään 20 merkkiä", 0},
        {"Aho", TilaJaVyohykeMalli::EiValittu, TilaJaVyohykeMalli::Hylkays::Vyohyke, "Valitse vyöhyke", 1},
        {QString(20, u'ä'), 0, TilaJaVyohykeMalli::Hylkays::Ei, {}, 0},
        {" Aho ", 0, TilaJaVyohykeMalli::Hylkays::Ei, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nimi.toStdString());
        boxes.messages.clear();
        boxes.beeps = 0;
        TilaJaVyohykeMalli m;
        m.nimi = c.nimi;
        m.valitseVyohyke(c.vyohyke);
        Tilanasetukset tulos;
        EXPECT_EQ(m.Hyvaksy(tulos), c.hylkays);
        EXPECT_EQ(boxes.texts(), c.viesti.isEmpty() ? QStringList() : QStringList{c.viesti});
        EXPECT_EQ(boxes.beeps, c.piippaukset);
        // An accepted name is trimmed, so " Aho " comes back as "Aho". After a refusal the result
        // must still equal a default-built one.
        if (c.hylkays == TilaJaVyohykeMalli::Hylkays::Ei)
            EXPECT_EQ(tulos.nimi, c.nimi.trimmed());
        else
            EXPECT_EQ(tulos, Tilanasetukset()) << "nothing is handed back";
    }
}

TEST_F(TilaJaVyohykeTest, PlannedParcelsLockTheChoices)
{
    // An empty list must give 0 and not -1, although element 0 is left out of the count: three
    // elements give 2.
    EXPECT_EQ(plans::SuunnitelmienLkm({}), 0);
    EXPECT_EQ(plans::SuunnitelmienLkm({SuunnitelmaHakemistoAlkio{}}), 0) << "element 0 is no plan";
    EXPECT_EQ(plans::SuunnitelmienLkm(QList<SuunnitelmaHakemistoAlkio>(3)), 2);
    TilaJaVyohykeMalli m;
    m.Lukitse(0);
    EXPECT_FALSE(m.lukittu);
    m.Lukitse(2);
    EXPECT_TRUE(m.lukittu);
}

} // namespace
