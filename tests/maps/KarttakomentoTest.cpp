/*
 * Checks what happens before the map window opens: KartanAvauksenPolut goes through the links of a
 * plan and gives the paths of the maps to open, or no value when the window must stay closed. The
 * fixture stores a plan with links to two maps on disk and to two that are missing. The cases
 * answer the boxes through RecordingPresenter, then compare the returned paths, the questions
 * asked and the links left in the plan file.
 */
#include "maps/Karttakomento.h"
#include "common/Ohjelmakopiot.h"
#include "maps/KartanPolut.h"
#include "maps/Karttatietokanta.h"
#include "maps/TestiSuunnitelma.h"
#include "plandb/KartanAvaimet.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <gtest/gtest.h>

namespace {

using common::Answer;
using testing_support::RecordingPresenter;
using testing_support::TestFolder;

using testing_support::TestiSuunnitelma;

class Karttakomento : public ::testing::Test {
protected:
    // The two maps already exist here, as the members are made before the body. Of the five links,
    // two lead to those maps, one to poissa1 and two to poissa2.
    Karttakomento()
    {
        // The folder for marks of running copies is the case's own, so a program running on the
        // same machine does not affect the result.
        common::asetaKopioidenKansio(kansio.path("kopiot"));
        QDir().mkpath(kansio.path("kopiot"));
        Karttaliitokset& l = suunnitelma.mcolKarttojenLiitokset();
        l.LisaaLiitos(1, ensimmainen, "F0000001");
        l.LisaaLiitos(2, poissa1, "F0000001");
        l.LisaaLiitos(3, toinen, "F0000001");
        l.LisaaLiitos(4, poissa2, "F0000001");
        l.LisaaLiitos(5, poissa2, "F0000002");
        EXPECT_TRUE(suunnitelma.TallennaKartanAvaimet());
    }
    // Takes the setting back, as it outlives the fixture and the folder goes away with it.
    ~Karttakomento() override { common::asetaKopioidenKansio({}); }

    QString kysymys(const QString& polku) const
    {
        return "Seuraava liitettyä karttaa ei ole levyllä: \r" + polku + "\rOhjelma purkaa kartan liitokset.";
    }

    TestFolder kansio;
    RecordingPresenter esitys;
    TestiSuunnitelma suunnitelma{kansio.copyTemplate()};
    QString ensimmainen = basKartta::LuoUusiKartta("YKSI", kansio.path()) + ".dbf";
    QString toinen = basKartta::LuoUusiKartta("KAKSI", kansio.path()) + ".dbf";
    QString poissa1 = kansio.path("pois1.dbf");
    QString poissa2 = kansio.path("Pois2.dbf");
};

TEST_F(Karttakomento, EachMissingMapIsAskedAboutAndItsLinksGo)
{
    const std::optional<QStringList> polut = maps::KartanAvauksenPolut(suunnitelma);
    ASSERT_TRUE(polut);
    // The paths come in the order of the links. poissa2 has two links but is asked about once.
    EXPECT_EQ(*polut, (QStringList{ensimmainen, toinen}));
    EXPECT_EQ(esitys.texts(), (QStringList{kysymys(poissa1), kysymys(poissa2)}));
    EXPECT_EQ(esitys.messages.at(0).buttons, common::Buttons::OkCancel);
    // With nobody there to answer, the question counts as cancelled, so no links are dropped
    // unattended.
    EXPECT_EQ(esitys.messages.at(0).unattended, common::Answer::Cancel);
    EXPECT_EQ(esitys.messages.at(0).icon, common::Icon::Warning);
    // Five links less one to poissa1 and two to poissa2.
    EXPECT_EQ(suunnitelma.tallennetut().size(), 2);
}

// Links read while the maps lay under another home (a home copied, its old
// copy then deleted while the plan is open) lead to this home's maps when the
// map window opens: nothing is asked and no link of a map found goes.
TEST_F(Karttakomento, AMapOfAnotherHomeIsFoundInThisHomeWhenTheWindowOpens)
{
    const QString tila = basKartta::KarttojenKansionPolku() + "/tila";
    ASSERT_TRUE(QDir().mkpath(tila));
    const QString tassa = basKartta::LuoUusiKartta("PELLOT", tila) + ".dbf";
    const QString vanha = kansio.path("vanha-koti/a_kartat/tila/PELLOT.dbf");
    Karttaliitokset& l = suunnitelma.mcolKarttojenLiitokset();
    // The fixture's links to missing maps would bring up questions of their own.
    l.PoistaKaikkiLiitokset();
    ASSERT_TRUE(l.LisaaLiitos(1, vanha, "F0000001"));
    ASSERT_TRUE(l.LisaaLiitos(2, ensimmainen, "F0000001"));
    ASSERT_TRUE(suunnitelma.TallennaKartanAvaimet());

    EXPECT_EQ(maps::KartanAvauksenPolut(suunnitelma), (QStringList{tassa, ensimmainen}));
    EXPECT_TRUE(esitys.messages.isEmpty()) << esitys.texts().join('\n').toStdString();
    ASSERT_EQ(l.mcolKarttojenLiitokset().size(), 2);
    EXPECT_EQ(l.mcolKarttojenLiitokset().at(0).sKartanPolkunimi, tassa);
    EXPECT_EQ(suunnitelma.tallennetut().size(), 2) << "no link is dropped";
    // This farm was made under the map root and not in kansio, so the case removes it itself.
    EXPECT_TRUE(QDir(tila).removeRecursively());
}

TEST_F(Karttakomento, CancelOpensNothingAndStoresNothing)
{
    esitys.answer(Answer::Cancel);
    EXPECT_FALSE(maps::KartanAvauksenPolut(suunnitelma));
    // The first Cancel ends the round: poissa2 is not asked about, and all five links stay in the
    // file.
    EXPECT_EQ(esitys.texts(), QStringList{kysymys(poissa1)});
    EXPECT_EQ(suunnitelma.tallennetut().size(), 5);
}

TEST_F(Karttakomento, APlanWithoutLinksOpensTheWindowWithoutAMap)
{
    suunnitelma.mcolKarttojenLiitokset().PoistaKaikkiLiitokset();
    // An empty list is not the same as no value: the window opens, with no map in it.
    EXPECT_EQ(maps::KartanAvauksenPolut(suunnitelma), QStringList{});
    EXPECT_TRUE(esitys.messages.isEmpty());
}

TEST_F(Karttakomento, AnotherRunningCopyKeepsTheMapsClosed)
{
    // A lock held in the folder of copies stands for another running program.
    QLockFile toinenKopio(QDir(common::kopioidenKansio()).filePath("aravo-kopio-1.lock"));
    ASSERT_TRUE(toinenKopio.tryLock(0));
    // The copies are checked before the maps: the box about them is the only one, though two maps
    // are missing.
    EXPECT_FALSE(maps::KartanAvauksenPolut(suunnitelma));
    EXPECT_EQ(esitys.texts(), QStringList{maps::UseampiKopio});

    // A copy that has ended leaves no running copy behind.
    toinenKopio.unlock();
    // This program's own mark does not count as another copy, so the call gets as far as the
    // question about the first missing map.
    common::merkitseKopioKaynnissa();
    esitys.messages.clear();
    esitys.answer(Answer::Cancel);
    EXPECT_FALSE(maps::KartanAvauksenPolut(suunnitelma));
    EXPECT_EQ(esitys.texts(), QStringList{kysymys(poissa1)});
}

} // namespace
