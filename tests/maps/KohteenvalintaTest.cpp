/*
 * Checks how a click on a map becomes one chosen figure, and what deleting that figure asks first.
 * A test queues a point or a cancel on the control `ohjain`. ValitseKohde then collects the hits
 * at that point into a list, and ValitsePieninKohde picks one index from the list by layer and
 * area. The fixture base supplies the shared map path, the control, the layer names and the
 * presenter `esitys`, whose messages pile up through a test, so exact comparisons also prove that
 * nothing else was said.
 */
#include "maps/Kohteenvalinta.h"
#include "maps/Kuviokartta.h"

#include <gtest/gtest.h>

namespace {

using basKartta::KohdeTietue;
using common::Answer;

class KohteenvalintaTest : public testing_support::Kuviokartta {
protected:
    // The kind word and ID picked at the point; empty when nothing.
    std::pair<QString, QString> valitse(double x, double y)
    {
        ohjain.point(x, y);
        QList<KohdeTietue> osumat;
        // Zero (no hit, or a map that did not open) and -1 (cancelled) both end here, so a caller
        // of this helper cannot tell them apart.
        if (basKartta::ValitseKohde(polku, ohjain, osumat) <= 0)
            return {};
        int i = -1;
        QString laji;
        if (!basKartta::ValitsePieninKohde(osumat, i, laji, viivat, esteet, lohkot))
            return {};
        // The index refers to the list as ValitseKohde filled it, so the list must not be
        // reordered or filtered between the two calls.
        return {laji, osumat.at(i).ID};
    }
};

TEST_F(KohteenvalintaTest, AClickTakesTheLineThenTheObstacleThenTheSmallerParcel)
{
    struct Tapaus {
        double x, y;
        QString laji, id;
    };
    const Tapaus tapaukset[] = {
        {150, 151, "viiva", "L0000001"}, // a line over a parcel
        {75, 75, "este", "F0000002"},    // an obstacle inside a parcel
        {275, 275, "lohko", "F0000001"}, // two nested parcels
        {20, 300, "lohko", "F0000000"},
    };
    for (const Tapaus& t : tapaukset) {
        EXPECT_EQ(valitse(t.x, t.y), std::pair(t.laji, t.id)) << t.x << "," << t.y;
    }
    EXPECT_TRUE(esitys.messages.isEmpty());
}

TEST_F(KohteenvalintaTest, TheHitsComeInTheCanvasOrderWithTheirAreas)
{
    ohjain.point(275, 275);
    QList<KohdeTietue> osumat;
    QStringList opasteet;
    EXPECT_EQ(basKartta::ValitseKohde(polku, ohjain, osumat, [&](const QString& t) { opasteet << t; }), 2);
    ASSERT_EQ(osumat.size(), 2);
    EXPECT_EQ(osumat.at(0).ID, "F0000000");
    EXPECT_EQ(osumat.at(0).SECTION, "E");
    EXPECT_EQ(osumat.at(0).LAYER, lohkot);
    // The larger parcel comes first, so the hits are not sorted by area; finding the smaller one
    // is left to ValitsePieninKohde.
    EXPECT_DOUBLE_EQ(osumat.at(0).VY2, 160000);
    EXPECT_DOUBLE_EQ(osumat.at(1).VY2, 22500);
    // The callback runs twice: once with the guide text, then with an empty one that clears it.
    EXPECT_EQ(opasteet, (QStringList{"Valitse kohde napsauttamalla vasemmalla painikkeella", ""}));
    EXPECT_EQ(ohjain.prompts, QStringList{"Vasen=valitse kohde, oikea=peruuta"});
    EXPECT_EQ(ohjain.pickPixels, 6);
    EXPECT_EQ(ohjain.calls.first(), "openSlot 1");
    EXPECT_EQ(ohjain.calls.last(), "closeSlot 1");
}

TEST_F(KohteenvalintaTest, TextsOnlyOrNothingPickNothingAndCancelGivesMinusOne)
{
    // The parcel name alone: hit, but no figure of the three layers.
    ohjain.point(502, 500);
    QList<KohdeTietue> osumat;
    EXPECT_EQ(basKartta::ValitseKohde(polku, ohjain, osumat), 1);
    int i = -1;
    QString laji;
    // A positive hit count does not promise a pick: the text is counted above, yet it belongs to
    // none of the three layers.
    EXPECT_FALSE(basKartta::ValitsePieninKohde(osumat, i, laji, viivat, esteet, lohkot));
    EXPECT_TRUE(esitys.messages.isEmpty());

    ohjain.point(900, 900);
    EXPECT_EQ(basKartta::ValitseKohde(polku, ohjain, osumat), 0);
    EXPECT_FALSE(basKartta::ValitsePieninKohde(osumat, i, laji, viivat, esteet, lohkot));
    EXPECT_EQ(esitys.texts(), QStringList{"Kartan kohdetta ei löydy"});
    EXPECT_EQ(esitys.messages.at(0).icon, common::Icon::Warning);

    ohjain.cancel();
    EXPECT_EQ(basKartta::ValitseKohde(polku, ohjain, osumat), -1);
}

TEST_F(KohteenvalintaTest, AMapThatDoesNotOpenCannotBeRead)
{
    QList<KohdeTietue> osumat;
    // The two functions report a failed opening differently: here 0, the same as no hit, but -1
    // from ValitseKerroksenKuvio, the same as a cancel.
    EXPECT_EQ(basKartta::ValitseKohde(polku + "_ei", ohjain, osumat), 0);
    EXPECT_EQ(esitys.texts().last(), "Tietoja ei voida hakea.");
    QList<basKartta::KuvioTietue> kuviot;
    EXPECT_EQ(basKartta::ValitseKerroksenKuvio(polku + "_ei", ohjain, kuviot, lohkot), -1);
    EXPECT_EQ(esitys.texts().last(), "Tietoja ei voida hakea.");
    EXPECT_TRUE(ohjain.prompts.isEmpty());
}

TEST_F(KohteenvalintaTest, OnlyTheEntitiesCountAndOfEqualAreasTheFirst)
{
    const QList<KohdeTietue> osumat{
        {"E", "A", "POLYGON", "L", 30}, {"E", "B", "POLYGON", "L", 20}, {"E", "C", "POLYGON", "L", 20},
        {"P", "D", "VERTEX", "E", 1},   {"E", "F", "POLYGON", "E", 5},  {"E", "G", "POLYGON", "E", 5},
        {"E", "H", "LINE", "V", 0},     {"E", "I", "LINE", "V", 0},
    };
    struct Tapaus {
        qsizetype kohteita;
        int indeksi;
        QString laji;
    };
    // Each case takes only the first rows. With three, areas 30, 20, 20 give index 1, the earlier
    // of the equals. The fourth row has area 1 on layer "E" but section "P", so it is passed over.
    // With six, the obstacles of area 5 win over the parcels, at index 4. With eight, a line wins,
    // and of the two lines it is the later one, index 7.
    const Tapaus tapaukset[] = {{3, 1, "lohko"}, {4, 1, "lohko"}, {6, 4, "este"}, {8, 7, "viiva"}};
    for (const Tapaus& t : tapaukset) {
        int i = -1;
        QString laji;
        EXPECT_TRUE(basKartta::ValitsePieninKohde(osumat.first(t.kohteita), i, laji, "V", "E", "L")) << t.kohteita;
        EXPECT_EQ(std::pair(i, laji), std::pair(t.indeksi, t.laji)) << t.kohteita;
    }
}

TEST_F(KohteenvalintaTest, OneLayersPolygonsAreKeptWithTheirMeasures)
{
    ohjain.point(75, 75);
    QList<basKartta::KuvioTietue> kuviot;
    // An obstacle also lies at this point, but the layer argument keeps it out of the list.
    EXPECT_EQ(basKartta::ValitseKerroksenKuvio(polku, ohjain, kuviot, lohkot), 1);
    ASSERT_EQ(kuviot.size(), 1);
    EXPECT_EQ(kuviot.at(0).ID, "F0000000");
    EXPECT_EQ(kuviot.at(0).VY2, "160000");
    EXPECT_EQ(kuviot.at(0).VX2, "1600");
    EXPECT_EQ(basKartta::PieninKuvio(kuviot), 0);
    EXPECT_EQ(basKartta::PieninKuvio({}), -1);
    // The measures are text in this record, and a tie again goes to the earlier entry.
    EXPECT_EQ(basKartta::PieninKuvio({{"A", "L", "30", ""}, {"B", "L", "20", ""}, {"C", "L", "20", ""}}), 1);

    ohjain.cancel();
    EXPECT_EQ(basKartta::ValitseKerroksenKuvio(polku, ohjain, kuviot, lohkot), -1);
}

TEST_F(KohteenvalintaTest, TheDeleteQuestionBlinksAndNoKeepsTheFigure)
{
    const QStringList alussa = kohteet();
    esitys.answer(Answer::No);
    EXPECT_EQ(basKartta::KysyJaPoistaKohde(polku, ohjain, "F0000002", "este"), "");
    ASSERT_EQ(esitys.messages.size(), 1);
    EXPECT_EQ(esitys.messages.at(0).text, "Poistetaanko tämä este?");
    EXPECT_EQ(esitys.messages.at(0).buttons, common::Buttons::YesNoDefaultNo);
    EXPECT_EQ(esitys.messages.at(0).unattended, common::Answer::No);
    EXPECT_EQ(esitys.messages.at(0).icon, common::Icon::Question);
    // The colour is set four times even though the answer is No.
    EXPECT_EQ(ohjain.calls.filter("setEntityColour F0000002").size(), 4);
    EXPECT_EQ(kohteet(), alussa);

    esitys.answer(Answer::Yes);
    EXPECT_EQ(basKartta::KysyJaPoistaKohde(polku, ohjain, "F0000002", "este"), "F0000002");
    EXPECT_FALSE(kohteet().contains("F0000002"));
    EXPECT_EQ(ohjain.calls.last(), "closeSlot 1");
}

} // namespace
