/*
 * Runs the removal of whole layers from an open map against a real map in a temporary home, and
 * checks its chain of questions. The fixture writes the map, opens it in a KarttaMalli and keeps
 * its records in alussa. A test queues its answers before the call, in the order the questions
 * come, then runs the command with the ticked boxes and reads the recorded messages. A refusal or
 * a failure must leave the records equal to alussa, and a completed run must take the parcels,
 * their names and the plan's links.
 */
#include "common/ScopedEnvironment.h"
#include "maps/KartanPolut.h"
#include "maps/KarttaMalli.h"
#include "maps/Karttakohteet.h"
#include "maps/Karttatietokanta.h"
#include "maps/Karttatietueet.h"
#include "maps/Otsikkotietueet.h"
#include "maps/TestiSuunnitelma.h"
#include "platform/db/Error.h"
#include "platform/mapcad/MapFormat.h"
#include "support/Bitmaps.h"
#include "support/RecordingMapControl.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using common::Answer;
using platform::mapcad::MapDatabase;
using testing_support::RecordingMapControl;
using testing_support::RecordingPresenter;
using testing_support::TestFolder;
using testing_support::tietueet;

const QString Eiole = "Kartalla ei ollut poistettavia kohteita.";

// A farm "TILA" under the maps root with a ready map of three parcels with
// names, an obstacle and a line; the plan links two of the parcels.
class KartantyhjennysTest : public ::testing::Test {
protected:
    // The order of the steps counts: the map and its background are complete before malli opens
    // them, the messages of that opening are cleared so that tests count just the command's own,
    // and alussa is read last, so it holds the records as the command will find them.
    KartantyhjennysTest()
    {
        QDir().mkpath(tila);
        polku = basKartta::LuoUusiKartta("PELTO", tila);
        const QString kuva = juuri.write("tausta.bmp", testing_support::bmpTiedosto());
        EXPECT_TRUE(basKartta::TallennaTaustakartanNimi(polku, kuva));
        {
            // The block ends this handle before malli opens the same map. Inside it the name
            // kartta hides the member kartta, the recording control that malli gets below.
            MapDatabase kartta = MapDatabase::open(polku);
            EXPECT_TRUE(basKartta::TallennaOtsikkotietue(kartta, "1", {"500", "250", {}, {}, {}, {}}));
            for (int i = 1; i <= 3; ++i) {
                // The number is padded to seven digits: i = 2 gives "F0000002", with corners
                // (20,0), (25,0) and (25,5) and its name at (20,2).
                const QString id = QString("F%1").arg(i, 7, 10, QChar('0'));
                kartta.setCurrentLayer("LOHKOT");
                kartta.beginPolygon(id, 7, {});
                kartta.addVertex(i * 10, 0);
                kartta.addVertex(i * 10 + 5, 0);
                kartta.addVertex(i * 10 + 5, 5);
                kartta.closePolygon(id);
                kartta.setCurrentLayer("LOHKOT_TXT");
                kartta.addText({}, i * 10, 2, 2, 1, 0, "Lohko");
            }
            kartta.setCurrentLayer("ESTEET");
            kartta.beginPolygon("F0000004", 3, {});
            kartta.addVertex(100, 100);
            kartta.addVertex(110, 100);
            kartta.addVertex(110, 110);
            kartta.closePolygon("F0000004");
            kartta.setCurrentLayer("VIIVAT");
            kartta.addLine("F0000005", 0, 0, 50, 50);
        }
        malli = std::make_unique<maps::KarttaMalli>(kartta, maps::KarttaMalli::Ikkuna{}, &suunnitelma);
        malli->AvaaMaarattyKartta(polku);
        esitys.messages.clear();
        alussa = tietueet(polku);
    }

    // Links parcels 1 and 2 to the given map, this test's or another farm's, and stores them, so
    // that a test can check both the links in memory and the stored ones. No links exist until a
    // test calls this. A failed assertion here ends the helper, not the test.
    void liita(const QString& kartanPolku)
    {
        auto& liitokset = suunnitelma.mcolKarttojenLiitokset();
        ASSERT_TRUE(liitokset.LisaaLiitos(1, kartanPolku + ".dbf", "F0000001"));
        ASSERT_TRUE(liitokset.LisaaLiitos(2, kartanPolku + ".dbf", "F0000002"));
        ASSERT_TRUE(suunnitelma.TallennaKartanAvaimet());
    }

    // Turns box numbers into the command's array: {1, 3} gives true at 1 and 3 and false
    // elsewhere. The numbers must be 0 to 6, as the index is not checked.
    static std::array<bool, 7> ruudut(std::initializer_list<int> valitut)
    {
        std::array<bool, 7> r{};
        for (int i : valitut)
            r[size_t(i)] = true;
        return r;
    }

    // Members are initialised in this order: HOME needs the folder of juuri, and tila needs HOME
    // set before the maps root is asked for. The plan and the control come before malli, which is
    // given both, so malli is destroyed first.
    TestFolder juuri;
    common_tests::ScopedEnvironment koti{"HOME", QFile::encodeName(juuri.path("koti"))};
    QString tila = basKartta::KarttojenKansionPolku() + "/TILA";
    QString polku;
    testing_support::TestiSuunnitelma suunnitelma{juuri.copyTemplate()};
    RecordingPresenter esitys;
    RecordingMapControl kartta;
    std::unique_ptr<maps::KarttaMalli> malli;
    QStringList alussa;
};

TEST_F(KartantyhjennysTest, NoBoxAsksNothingAndAnEmptyLayerSaysSo)
{
    EXPECT_FALSE(malli->cmdPoistaKerrokset_Click(ruudut({})));
    EXPECT_EQ(esitys.texts(), QStringList{"Yhtään poistettavaa kohdetta ei ole valittu."});

    esitys.messages.clear();
    // Nothing is queued, yet the expected texts run through both questions to the closing note. A
    // test that wants a No must therefore queue it.
    EXPECT_FALSE(malli->cmdPoistaKerrokset_Click(ruudut({6})));
    EXPECT_EQ(esitys.texts(), (QStringList{"Poistetaanko kaikki seuraavat kartan merkinnät: \r\n 1. Vapaa ...\r\n\r\n",
                                           "Poistamista ei voi peruuttaa. Jatketaanko?", Eiole}));
    EXPECT_EQ(esitys.messages.at(0).buttons, common::Buttons::YesNoDefaultNo);
    EXPECT_EQ(esitys.messages.at(0).unattended, common::Answer::No);
    EXPECT_EQ(tietueet(polku), alussa);
}

// The list is numbered by its own rows, not by box: boxes 1, 3 and 5 appear as 1, 2 and 3. The No
// goes to the second question, after which nothing more is said.
TEST_F(KartantyhjennysTest, TheListedQuestionNumbersTheTickedBoxesAndNoEndsIt)
{
    esitys.answer(Answer::Yes);
    esitys.answer(Answer::No);
    EXPECT_FALSE(malli->cmdPoistaKerrokset_Click(ruudut({1, 3, 5})));
    EXPECT_EQ(esitys.texts(), (QStringList{"Poistetaanko kaikki seuraavat kartan merkinnät: \r\n 1. Viivat\r\n 2. "
                                           "Lannankäyttömerkinnät\r\n 3. Sadonkojuumerkinnät\r\n\r\n",
                                           "Poistamista ei voi peruuttaa. Jatketaanko?"}));
    EXPECT_EQ(tietueet(polku), alussa);
}

// With no links the plan gives no farm to compare, so ticking box 0 brings a third question that
// names the map's folder, "TILA", and leaves the decision to the user.
TEST_F(KartantyhjennysTest, NoToTheFarmQuestionLeavesEveryRecord)
{
    esitys.answer(Answer::Yes);
    esitys.answer(Answer::Yes);
    esitys.answer(Answer::No);
    EXPECT_FALSE(malli->cmdPoistaKerrokset_Click(ruudut({0, 6})));
    // Stops the test here if the third message is missing, since at(2) below needs it.
    ASSERT_EQ(esitys.messages.size(), 3);
    const common::Message& kysymys = esitys.messages.at(2);
    EXPECT_EQ(kysymys.text, "Lohkoja ei saa poistaa kuin muista kuin sen tilan kartoista jolle suunnitelma on "
                            "tehty.\rTämä kartta kuuluu tilalle: \"TILA\"\rOnko tämä sama tila jolle suunnitelma on "
                            "tehty?\r\rOhje: paina F1");
    EXPECT_EQ(kysymys.helpContext, 887);
    EXPECT_EQ(kysymys.helpCollection, "kartta.chm");
    EXPECT_EQ(kysymys.unattended, common::Answer::No);
    EXPECT_EQ(tietueet(polku), alussa);
}

// The links point to this very map, so the third message is the notice about removed links instead
// of a farm question.
TEST_F(KartantyhjennysTest, ParcelsGoWithTheirNamesAndTheLinksToThisMap)
{
    liita(polku);
    esitys.answer(Answer::Yes);
    esitys.answer(Answer::Yes);
    // The same farm: no farm question.
    EXPECT_TRUE(malli->cmdPoistaKerrokset_Click(ruudut({0})));
    EXPECT_EQ(esitys.texts().last(), "Tämän kartan ja lannoitussuunnitelman liitokset on poistettu.");
    EXPECT_EQ(esitys.messages.size(), 3);
    // The links must be gone from memory and from what the plan has stored.
    EXPECT_TRUE(suunnitelma.mcolKarttojenLiitokset().mcolKarttojenLiitokset().isEmpty());
    EXPECT_TRUE(suunnitelma.tallennetut().isEmpty());
    MapDatabase jaljella = MapDatabase::open(polku);
    const QString lohkot = basKartta::HaeKerroksenAvain(jaljella, "LOHKOT");
    // Goes through the remaining records: none may be in section "P", and in section "E" just the
    // line F0000005 may be left. That leaves no place there for the obstacle F0000004 either,
    // though box 0 alone was ticked.
    for (bool lisaa = jaljella.moveFirst(); lisaa; lisaa = jaljella.skip()) {
        EXPECT_NE(jaljella.getField("SECTION").trimmed(), "P");
        if (jaljella.getField("SECTION").trimmed() == "E") {
            EXPECT_EQ(jaljella.getField("ID").trimmed(), "F0000005");
        }
    }
    EXPECT_TRUE(kartta.calls.contains("redraw"));
}

// The plan is linked to a map in the folder "MUU" while the open map lies in "TILA". The farms are
// then known to differ, and the third question is a warning with its own help page, 886 instead of
// 887.
TEST_F(KartantyhjennysTest, AnotherFarmsPlanIsAskedAboutWithItsHelp)
{
    const QString toinen = basKartta::KarttojenKansionPolku() + "/MUU";
    QDir().mkpath(toinen);
    liita(basKartta::LuoUusiKartta("MUU", toinen));
    esitys.answer(Answer::Yes);
    esitys.answer(Answer::Yes);
    esitys.answer(Answer::No);
    EXPECT_FALSE(malli->cmdPoistaKerrokset_Click(ruudut({0})));
    ASSERT_EQ(esitys.messages.size(), 3);
    EXPECT_EQ(esitys.messages.at(2).text, "Olet poistamassa lohkoja kartalta, joka kuuluu eri tilalle kuin "
                                          "suunnitelma. Tämä voi aiheuttaa virheen. Haluatko varmasti "
                                          "jatkaa?\r\rOhje: paina F1");
    EXPECT_EQ(esitys.messages.at(2).helpContext, 886);
    EXPECT_EQ(tietueet(polku), alussa);
}

TEST_F(KartantyhjennysTest, AFailureAtTheLastPolygonLeavesTheMapAndTheLinks)
{
    liita(polku);
    esitys.answer(Answer::Yes);
    esitys.answer(Answer::Yes);
    // The callback gets the id of a polygon during the removal. Throwing at F0000004, the obstacle
    // made after the three parcels, makes the failure come late, so unchanged records show that
    // the whole removal is undone, not just its last step.
    EXPECT_FALSE(malli->cmdPoistaKerrokset_Click(ruudut({0, 1}), [](const QString& id) {
        if (id == "F0000004")
            throw platform::db::Error(platform::db::GeneralFailure, "Levy täynnä");
    }));
    EXPECT_EQ(tietueet(polku), alussa);
    // Two links in memory and two stored: a failed removal may not touch either.
    EXPECT_EQ(suunnitelma.mcolKarttojenLiitokset().mcolKarttojenLiitokset().size(), 2);
    EXPECT_EQ(suunnitelma.tallennetut().size(), 2);
    ASSERT_EQ(esitys.messages.size(), 3);
    EXPECT_TRUE(esitys.messages.at(2).text.contains("Levy täynnä"));
    // The flag must be down again even when the command ends through an error.
    EXPECT_FALSE(malli->mbToimintoKesken());
}

} // namespace
