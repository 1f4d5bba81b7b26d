/*
 * Runs the split and merge commands on a small map whose parcels are linked to a plan, with clicks
 * and answers queued beforehand. The fixture writes the map and the links, opens the map in the
 * model and builds the tools over it. Each test then compares the prompts and questions, the
 * polygons in the file and the links stored in the plan. The parameterised tests at the end run
 * drawing, splitting and merging after keys have been lost in three ways, and check that each new
 * polygon gets a key the map has not used before.
 */
#include "maps/Kuviotyokalut.h"
#include "maps/Kartantyhjennys.h"
#include "maps/KarttaMalli.h"
#include "maps/Karttakohteet.h"
#include "maps/Karttatietokanta.h"
#include "maps/Kulmakuviot.h"
#include "maps/Kuvioavain.h"
#include "maps/Kuvionpiirto.h"
#include "maps/Otsikkotietueet.h"
#include "maps/TestiSuunnitelma.h"
#include "platform/mapcad/MapFormat.h"
#include "support/Bitmaps.h"
#include "support/RecordingMapControl.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

namespace {

using basJaaKuvio::Kulmat;
using basJaaKuvio::PisteTietue;
using basJaaKuvio::Sivut;
using common::Answer;
using platform::mapcad::MapDatabase;
using testing_support::ala;
using testing_support::kuvio;
using testing_support::RecordingMapControl;
using testing_support::RecordingPresenter;
using testing_support::TestFolder;

// The corners of the polygon as its ring of sides gives them.
Kulmat kulmat(const QString& polku, const QString& id)
{
    MapDatabase kartta = MapDatabase::open(polku);
    Sivut sivut;
    Kulmat tulos;
    // Fewer than three sides means there is no usable polygon, and the caller gets an empty list.
    if (basJaaKuvio::MuunnaKuvioPisteiksi(kartta, id, sivut, false) < 3)
        return tulos;
    // Counting starts at 1, so sivut[0] is left out. Each side gives its start point, which turns
    // a closed ring of four sides into four corners without repeating the first.
    for (std::size_t i = 1; i < sivut.size(); ++i)
        tulos.push_back({sivut[i].x1, sivut[i].y1});
    return tulos;
}

// The polygons of the map: their IDs in record order.
QStringList kuviot(const QString& polku)
{
    MapDatabase kartta = MapDatabase::open(polku);
    QStringList ids;
    for (bool lisaa = kartta.moveFirst(); lisaa; lisaa = kartta.skip()) {
        // The description is tested by its beginning, because more text follows the word POLYGON
        // in the field.
        if (kartta.getField("SECTION").trimmed() == "E" && kartta.getField("DESCR").startsWith("POLYGON"))
            ids << kartta.getField("ID").trimmed();
    }
    return ids;
}

// A map with a background and a scale: parcels A (0, 0)-(100, 100) and B
// (100, 0)-(200, 100) side by side, both linked, and an obstacle inside B.
class KuviotyokalutTest : public ::testing::Test {
protected:
    // The background and the scale are stored before the model opens the map, since the model must
    // find a scale there, as the check after opening confirms.
    KuviotyokalutTest()
    {
        const QString kuva = kansio.write("pelto.bmp", testing_support::bmpTiedosto());
        EXPECT_TRUE(basKartta::TallennaTaustakartanNimi(polku, kuva));
        {
            MapDatabase kartta = MapDatabase::open(polku);
            EXPECT_TRUE(basKartta::TallennaOtsikkotietue(kartta, "1", {"500", "250", {}, {}, {}, {}}));
            kuvio(kartta, "LOHKOT", "F0000000", A);
            kuvio(kartta, "LOHKOT", "F0000001", B);
            kuvio(kartta, "ESTEET", "F0000002", {{140, 40}, {160, 40}, {160, 60}, {140, 60}});
            // setField writes to the record that seek has just found, so the colour goes to the
            // head of A. The split test looks for this 3 on a new part.
            kartta.seek("EF0000000");
            kartta.setField("ECOLOR", "3");
        }
        auto& liitokset = suunnitelma.mcolKarttojenLiitokset();
        // The links are made in memory first, and TallennaKartanAvaimet then writes them out.
        // linkitetyt() reads the stored ones, so without that step a removed link could not be
        // told from one never saved.
        EXPECT_TRUE(liitokset.LisaaLiitos(1, polku + ".dbf", "F0000000"));
        EXPECT_TRUE(liitokset.LisaaLiitos(2, polku + ".dbf", "F0000001"));
        EXPECT_TRUE(suunnitelma.TallennaKartanAvaimet());
        malli = std::make_unique<maps::KarttaMalli>(ohjain, maps::KarttaMalli::Ikkuna{}, &suunnitelma);
        malli->AvaaMaarattyKartta(polku);
        EXPECT_TRUE(malli->mbOnkoMittakaavaAnnettu());
        ohjain.showLayer("ESTEET");
        // Drops whatever opening the map may have said, so each test counts its own messages from
        // zero.
        esitys.messages.clear();
        maps::Kuviotyokalut::Ikkuna ikkuna;
        ikkuna.opaste = [this](const QString& teksti) { opasteet << teksti; };
        ikkuna.toista = [this] { return toista; };
        // The reset of the measures goes into the same list as the guidance texts, which makes the
        // order between them visible.
        ikkuna.palautaMitat = [this] { opasteet << "mitat"; };
        tyokalut = std::make_unique<maps::Kuviotyokalut>(*malli, ohjain, &suunnitelma, ikkuna);
        // The tolerance is set to 10 just long enough to learn its length in metres on this view,
        // and then goes back to 0. A tolerance in force during a command is therefore not left
        // over from here.
        ohjain.setPickTolerance(10);
        toleranssi = ohjain.pickToleranceMetres();
        ohjain.setPickTolerance(0);
    }

    QStringList linkitetyt()
    {
        QStringList ids;
        for (const clsKartanAvaimet& liitos : suunnitelma.tallennetut())
            ids << liitos.sFKeyPolygon;
        return ids;
    }

    const Kulmat A{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const Kulmat B{{100, 0}, {200, 0}, {200, 100}, {100, 100}};
    TestFolder kansio;
    RecordingPresenter esitys;
    RecordingMapControl ohjain;
    QString polku = basKartta::LuoUusiKartta("PELTO", kansio.path());
    testing_support::TestiSuunnitelma suunnitelma{kansio.copyTemplate()};
    // tyokalut is built from *malli, so it is declared after it. Destruction runs in reverse and
    // takes the tools first.
    std::unique_ptr<maps::KarttaMalli> malli;
    std::unique_ptr<maps::Kuviotyokalut> tyokalut;
    QStringList opasteet;
    bool toista = false;
    double toleranssi = 0;
};

TEST_F(KuviotyokalutTest, ASplitStoresBothPartsWithTheLookAndRemovesTheLink)
{
    // The bounds make the clicks below mean what they should: 0.01 m from a side is a hit, while
    // (30, 30), at least 30 m from every side of A, is a miss.
    ASSERT_GT(toleranssi, 0.01);
    ASSERT_LT(toleranssi, 10);
    ohjain.point(10, 10);   // the parcel
    ohjain.point(30, 30);   // no side: asked again
    ohjain.point(50, 0.01); // node 1 on side 1
    ohjain.point(50, 99.99);
    esitys.answer(Answer::Yes);
    ASSERT_TRUE(tyokalut->cmdJaa_Click());

    // Four prompts for four clicks. The miss brings the first node's prompt a second time instead
    // of ending the command.
    EXPECT_EQ(ohjain.prompts, (QStringList{"Vasen=osoita kuvio, oikea=peruuta", "Vasen=tee solmu, oikea=peruuta",
                                           "Vasen=tee solmu, oikea=peruuta", "Vasen=piste tai solmu, oikea=keskeytä"}));
    ASSERT_EQ(esitys.messages.size(), 1);
    // The line at x = 50 cuts 100 by 100 m into two halves of 5 000 m2, shown as 0,500 ha.
    EXPECT_EQ(esitys.messages[0].text,
              "Punaisen kuvion ala: 0,500 ha\nSinisen kuvion ala: 0,500 ha\r\rOnko kuvio oikein?");
    EXPECT_EQ(esitys.messages[0].buttons, common::Buttons::YesNoCancel);
    EXPECT_EQ(esitys.messages[0].unattended, common::Answer::Cancel);
    EXPECT_EQ(opasteet, (QStringList{"Osoita kartalta haluamasi kuvio.", "",
                                     "Tee solmu 1. sivulle, piirrä murtoviiva, tee solmu 2.", "", "", "mitat"}));

    // The split parcel F0000000 is gone and its parts take the two keys after the highest one,
    // F0000002.
    EXPECT_EQ(kuviot(polku), (QStringList{"F0000001", "F0000002", "F0000003", "F0000004"}));
    // Clicks 0.01 m off the sides are stored on them, at y = 0 and y = 100. Both parts begin with
    // the first node and the second, then go round opposite ways back to the start.
    EXPECT_EQ(kulmat(polku, "F0000003"), (Kulmat{{50, 0}, {50, 100}, {100, 100}, {100, 0}}));
    EXPECT_EQ(kulmat(polku, "F0000004"), (Kulmat{{50, 0}, {50, 100}, {0, 100}, {0, 0}}));
    basKartta::Kohteentiedot tiedot;
    ASSERT_TRUE(basKartta::LueKohteenTiedot(polku, basKartta::HaeKerroksenAvain(polku, "LOHKOT"), "F0000004", tiedot));
    EXPECT_EQ(tiedot.ECOLOR.trimmed(), "3");
    // The link of the split parcel is removed and neither part inherits it. B was not touched and
    // keeps its own.
    EXPECT_EQ(linkitetyt(), QStringList{"F0000001"});
    EXPECT_FALSE(malli->mbToimintoKesken());
    // The temporary map must not remain on disk once the command has ended.
    EXPECT_FALSE(QFile::exists(maps::Kuviotyokalut::tilapainen() + ".dbf"));
}

TEST_F(KuviotyokalutTest, NoAsksForANewLineOnTheSamePolygonAndCancelKeepsIt)
{
    ohjain.point(10, 10);
    ohjain.point(50, 99.99); // drawn from side 3 to side 1
    ohjain.point(50, 0.01);
    // After No the command keeps the picked polygon, so the next three clicks all belong to the
    // new line.
    esitys.answer(Answer::No);
    ohjain.point(70, 0); // a bite: both nodes on side 1, the later nearer its start
    ohjain.point(50, 20);
    ohjain.point(30, 0);
    esitys.answer(Answer::Cancel);
    ASSERT_TRUE(tyokalut->cmdJaa_Click());
    ASSERT_EQ(esitys.messages.size(), 2);
    EXPECT_EQ(esitys.messages[0].text,
              "Punaisen kuvion ala: 0,500 ha\nSinisen kuvion ala: 0,500 ha\r\rOnko kuvio oikein?");
    // The bite is a triangle with a base of 40 m and a height of 20 m, so 400 m2 or 0,040 ha, and
    // the 9 600 m2 left over is 0,960 ha.
    EXPECT_EQ(esitys.messages[1].text,
              "Punaisen kuvion ala: 0,040 ha\nSinisen kuvion ala: 0,960 ha\r\rOnko kuvio oikein?");
    // The first three prompts belong to the first line. The fourth asks for a node again and not
    // for a polygon, and the word for the right button changes once a free corner has been given.
    EXPECT_EQ(ohjain.prompts.mid(3),
              (QStringList{"Vasen=tee solmu, oikea=peruuta", "Vasen=piste tai solmu, oikea=keskeytä",
                           "Vasen=piste tai solmu, oikea=peruuta"}));
    // Neither No nor Cancel leaves a trace: the same three polygons, and both links still stored.
    EXPECT_EQ(kuviot(polku), (QStringList{"F0000000", "F0000001", "F0000002"}));
    EXPECT_EQ(linkitetyt(), (QStringList{"F0000000", "F0000001"}));
}

TEST_F(KuviotyokalutTest, AClickBesideASidesEndPutsTheNodeBeyondTheCorner)
{
    toista = true;
    ohjain.point(10, 10);
    // Half the tolerance past the corner still counts as a click on side 1. The node stays at that
    // x on the line of the side and is not pulled back to (100, 0).
    ohjain.point(100 + toleranssi / 2, 0); // side 1, beyond (100, 0)
    ohjain.point(50, 99.99);
    esitys.answer(Answer::Yes);
    // With toista on, the command asks for another polygon after storing. This cancel ends it, and
    // the result is still true because of the split already made.
    ohjain.cancel(); // Toista: the next polygon is not picked
    ASSERT_TRUE(tyokalut->cmdJaa_Click());
    const Kulmat osa = kulmat(polku, "F0000003");
    ASSERT_EQ(osa.size(), 4u);
    EXPECT_DOUBLE_EQ(osa[0].x, 100 + toleranssi / 2);
    EXPECT_DOUBLE_EQ(osa[0].y, 0);
    EXPECT_EQ(ohjain.prompts.last(), "Vasen=osoita kuvio, oikea=peruuta");
}

TEST_F(KuviotyokalutTest, TheSmallestPolygonUnderTheClickIsSplit)
{
    // The point lies in B, 10 000 m2, and in the obstacle, 20 by 20 m or 400 m2. The smaller one
    // is taken, so the node clicks lie 0.01 m inside its sides at y = 40 and y = 60.
    ohjain.point(150, 50); // the obstacle inside B
    ohjain.point(150, 40.01);
    ohjain.point(150, 59.99);
    esitys.answer(Answer::Yes);
    ASSERT_TRUE(tyokalut->cmdJaa_Click());
    EXPECT_EQ(kuviot(polku), (QStringList{"F0000000", "F0000001", "F0000003", "F0000004"}));
    EXPECT_EQ(linkitetyt(), (QStringList{"F0000000", "F0000001"}));
    const QString esteet = basKartta::HaeKerroksenAvain(polku, "ESTEET");
    basKartta::Kohteentiedot tiedot;
    // The part is looked up under the key of the obstacle layer, which shows that the parts stay
    // on the layer of the polygon they came from.
    EXPECT_TRUE(basKartta::LueKohteenTiedot(polku, esteet, "F0000004", tiedot));
}

TEST_F(KuviotyokalutTest, AMergePassesOverTheObstacleAndRemovesBothLinks)
{
    ohjain.point(10, 10);
    // Unlike the split, the merge does not take the smaller polygon here: it looks past the
    // obstacle and finds the parcel below.
    ohjain.point(150, 50); // the obstacle lies over B here
    esitys.answer(Answer::Yes);
    ASSERT_TRUE(tyokalut->cmdYhdista_Click());
    ASSERT_EQ(esitys.messages.size(), 1);
    EXPECT_EQ(esitys.messages[0].text, "Uuden kuvion ala: 2,000 ha\nOnko kuvio oikein?");
    EXPECT_EQ(opasteet.mid(0, 4), (QStringList{"Osoita kartalta 1. kuvio", "", "Osoita kartalta 2. kuvio", ""}));
    EXPECT_EQ(kuviot(polku), (QStringList{"F0000002", "F0000003"}));
    // The ends of the shared side, (100, 0) and (100, 100), stay as corners although they now lie
    // in the middle of straight sides.
    EXPECT_EQ(kulmat(polku, "F0000003"), (Kulmat{{0, 0}, {100, 0}, {200, 0}, {200, 100}, {100, 100}, {0, 100}}));
    EXPECT_TRUE(linkitetyt().isEmpty());
}

TEST_F(KuviotyokalutTest, TheSamePolygonTwiceIsRefusedAndToistaPicksAgain)
{
    // The first two clicks both hit A and bring the warning. With toista on, the command begins
    // again from the first polygon, and the last two clicks pick A and B.
    toista = true;
    ohjain.point(10, 10);
    ohjain.point(20, 20);
    ohjain.point(10, 10);
    ohjain.point(150, 10);
    esitys.answer(Answer::Ok);
    esitys.answer(Answer::Cancel);
    ASSERT_TRUE(tyokalut->cmdYhdista_Click());
    ASSERT_EQ(esitys.messages.size(), 2);
    EXPECT_EQ(esitys.messages[0].text, "Valitsit uudelleen ensiksi osoittamasi kuvion.");
    EXPECT_EQ(esitys.messages[0].icon, common::Icon::Warning);
    EXPECT_EQ(esitys.messages[1].text, "Uuden kuvion ala: 2,000 ha\nOnko kuvio oikein?");
    EXPECT_EQ(kuviot(polku), (QStringList{"F0000000", "F0000001", "F0000002"}));
}

TEST_F(KuviotyokalutTest, AMergeWithoutAMapEndsWithoutTheChecksMessage)
{
    // A second model on the same control, without a map opened in it. The command returns false
    // before any prompt and leaves no operation marked as running.
    maps::KarttaMalli tyhja(ohjain, maps::KarttaMalli::Ikkuna{}, &suunnitelma);
    maps::Kuviotyokalut ilman(tyhja, ohjain, &suunnitelma, {});
    EXPECT_FALSE(ilman.cmdYhdista_Click());
    for (const auto& viesti : esitys.messages)
        EXPECT_FALSE(viesti.text.contains("Ohjelmalla ei ole käsiteltävää karttaa")) << viesti.text.toStdString();
    EXPECT_TRUE(ohjain.prompts.isEmpty());
    EXPECT_FALSE(tyhja.mbToimintoKesken());
}

TEST_F(KuviotyokalutTest, ASplitReopenedAndMergedKeepsTheAreaAndTheNodes)
{
    // A parcel whose corners need all 17 digits, in place of A.
    const Kulmat vino{{1.0 / 3, 1.0 / 7}, {100.0 / 3, 2.0 / 7}, {97.0 / 3, 600.0 / 7}, {2.0 / 3, 599.0 / 7}};
    {
        MapDatabase kartta = MapDatabase::open(polku);
        kartta.deleteEntity("E", "F0000000");
        kuvio(kartta, "LOHKOT", "F0000000", vino);
    }
    // The file was changed past the model, so the map has to be opened again before anything is
    // clicked.
    malli->AvaaMaarattyKartta(polku);
    ohjain.point(10, 40);
    // At x = 17 the lower side runs at about y = 0.2150 and the upper one at about 85.645. The
    // clicks are some 0.001 m and 0.065 m off and still count as hits.
    ohjain.point(17, 0.2143);
    ohjain.point(17, 85.71);
    esitys.answer(Answer::Yes);
    ASSERT_TRUE(tyokalut->cmdJaa_Click());
    ASSERT_EQ(kuviot(polku), (QStringList{"F0000001", "F0000002", "F0000003", "F0000004"}));
    const Kulmat osa1 = kulmat(polku, "F0000003");
    ASSERT_EQ(osa1.size(), 4u);

    // Opening the map again makes the merge work on coordinates read back from the file. Digits
    // lost in storing would show up in the comparisons below.
    malli->AvaaMaarattyKartta(polku);
    ohjain.point(25, 40);
    ohjain.point(5, 40);
    esitys.answer(Answer::Yes);
    ASSERT_TRUE(tyokalut->cmdYhdista_Click());
    // The key of the parcel split is not given again.
    ASSERT_EQ(kuviot(polku), (QStringList{"F0000001", "F0000002", "F0000005"}));
    const Kulmat yhdistetty = kulmat(polku, "F0000005");
    EXPECT_NEAR(ala(yhdistetty), ala(vino), 1e-9 * ala(vino));
    // The four original corners and the two nodes of the split. The merge does not drop the nodes,
    // though they lie along the lower and upper sides.
    EXPECT_EQ(yhdistetty.size(), 6u);
    // The part begins with its two nodes, as in the first split test. They are searched for with
    // plain equality and no tolerance given, so the coordinates must survive both commands
    // unchanged.
    EXPECT_NE(std::find(yhdistetty.begin(), yhdistetty.end(), osa1[0]), yhdistetty.end());
    EXPECT_NE(std::find(yhdistetty.begin(), yhdistetty.end(), osa1[1]), yhdistetty.end());
}

// Every command that makes a polygon, on a map that has lost keys, as a map
// made by an earlier version (no mark of the keys given) that this one deletes
// from: the new polygon takes a key the map never had, so that a plan's link
// to a deleted polygon never names the new one.
enum class AvaimenPoisto { Suurin, Keskimmainen, Tyhjennys };
enum class KuvionTekija { Piirra, Jaa, Yhdista };

class UusiKuvioavainTest : public KuviotyokalutTest,
                           public ::testing::WithParamInterface<std::tuple<AvaimenPoisto, KuvionTekija>> {
protected:
    // A polygon stored under the key the map gives, as drawing stores it.
    void lisaa(const Kulmat& kulmat)
    {
        // A missing key becomes an empty string, which the assertion catches. That assertion
        // leaves just this helper, and the test goes on.
        MapDatabase kartta = MapDatabase::open(polku);
        const QString id = basKartta::UusiKuvioavain(kartta).value_or(QString());
        ASSERT_FALSE(id.isEmpty());
        kuvio(kartta, "LOHKOT", id, kulmat);
        // Keys are added in rising order, so the last entry stays the highest one used. The test
        // works out its expectation from it.
        kaytetyt << id;
    }

    // F0000000 to F0000002 of the fixture and C, F0000003, beside B.
    QStringList kaytetyt{"F0000000", "F0000001", "F0000002", "F0000003"};
};

TEST_P(UusiKuvioavainTest, TheNewPolygonTakesAKeyTheMapNeverHad)
{
    const auto [poisto, komento] = GetParam();
    {
        // C goes in under a fixed key, past the key-giving function, so the file holds F0000003
        // without that function having been asked for it.
        MapDatabase kartta = MapDatabase::open(polku);
        kuvio(kartta, "LOHKOT", "F0000003", {{300, 0}, {400, 0}, {400, 100}, {300, 100}});
    }
    switch (poisto) {
    case AvaimenPoisto::Suurin:
        ASSERT_TRUE(basKartta::PoistaKohde(polku, "F0000003"));
        break;
    case AvaimenPoisto::Keskimmainen:
        // The middle key belongs to the obstacle, so both parcels remain for the split and merge
        // clicks.
        ASSERT_TRUE(basKartta::PoistaKohde(polku, "F0000002"));
        break;
    case AvaimenPoisto::Tyhjennys:
        esitys.answer(Answer::Yes); // "Poistetaanko kaikki seuraavat kartan merkinnät: ..."
        esitys.answer(Answer::Yes); // "Poistamista ei voi peruuttaa. Jatketaanko?"
        ASSERT_TRUE(
            maps::TyhjennaKartta(ohjain, polku, {true, false, false, false, false, false, false}, &suunnitelma));
        ASSERT_TRUE(kuviot(polku).isEmpty());
        // Drops answers that the clearing did not use. One left over would answer the question of
        // the command under test.
        esitys.clearAnswers();
        // Splitting and merging need parcels under (10, 10) and (150, 50), so A and B are put
        // back. They must take F0000004 and F0000005 and not start again from zero.
        lisaa(A);
        lisaa(B);
        break;
    }
    // Deleting and clearing went past the model, so the map is opened again to let it see the
    // present polygons.
    malli->AvaaMaarattyKartta(polku);
    esitys.messages.clear();
    const QStringList ennen = kuviot(polku);

    switch (komento) {
    case KuvionTekija::Piirra: {
        for (auto [x, y] : {std::pair{300.0, 150.0}, {400.0, 150.0}, {400.0, 200.0}})
            ohjain.point(x, y);
        ohjain.cancel();
        basKartta::Piirtonaytto naytto;
        // Accepts any area at once. The queued answers are meant for the questions of the split
        // and the merge.
        naytto.tulos.HyvaksyPintaAla = [](double, double, std::optional<double>, const QString&, bool) { return true; };
        bool keskeytetty = false;
        EXPECT_FALSE(basKartta::PiirraKuvio(polku, "LOHKOT", ohjain, keskeytetty, naytto).isEmpty());
        break;
    }
    case KuvionTekija::Jaa:
        ohjain.point(10, 10);
        ohjain.point(50, 0.01);
        ohjain.point(50, 99.99);
        esitys.answer(Answer::Yes);
        ASSERT_TRUE(tyokalut->cmdJaa_Click());
        break;
    case KuvionTekija::Yhdista:
        ohjain.point(10, 10);
        ohjain.point(150, 50);
        esitys.answer(Answer::Yes);
        ASSERT_TRUE(tyokalut->cmdYhdista_Click());
        break;
    }

    QStringList uudet;
    for (const QString& id : kuviot(polku)) {
        // The new polygons are found by comparing with the list taken before the command, so the
        // check does not depend on a key returned by it.
        if (!ennen.contains(id))
            uudet << id;
    }
    const qsizetype odotettu = komento == KuvionTekija::Jaa ? 2 : 1;
    ASSERT_EQ(uudet.size(), odotettu) << esitys.texts().join("\n").toStdString();
    // One above the highest key the map ever had, each new one after the other.
    int seuraava = kaytetyt.last().mid(1).toInt() + 1;
    // mid(1) cut off the letter above: F0000003 gives 3 and so F0000004 is expected, or F0000006
    // after a clearing. A split must take two numbers in a row, in record order.
    for (const QString& id : uudet) {
        EXPECT_FALSE(kaytetyt.contains(id)) << id.toStdString();
        EXPECT_EQ(id, basKartta::KuvionTunnus(seuraava++));
    }
}

std::string uudenAvaimenTapaus(const ::testing::TestParamInfo<std::tuple<AvaimenPoisto, KuvionTekija>>& tapaus)
{
    // Both tables are indexed by the enum values, so their order has to follow the declarations.
    // The texts become part of the test names, where just letters, digits and underscores are
    // allowed.
    static const char* const poistot[] = {"DeletedHighestKey", "DeletedMiddleKey", "ClearedMap"};
    static const char* const komennot[] = {"Draw", "Split", "Merge"};
    return std::string(poistot[int(std::get<0>(tapaus.param))]) + "_" + komennot[int(std::get<1>(tapaus.param))];
}

// Three ways of losing a key times three commands gives nine tests, each on a fresh fixture.
INSTANTIATE_TEST_SUITE_P(
    Poistot, UusiKuvioavainTest,
    ::testing::Combine(::testing::Values(AvaimenPoisto::Suurin, AvaimenPoisto::Keskimmainen, AvaimenPoisto::Tyhjennys),
                       ::testing::Values(KuvionTekija::Piirra, KuvionTekija::Jaa, KuvionTekija::Yhdista)),
    uudenAvaimenTapaus);

} // namespace
