#include "common/Ohjelmatiedot.h"
#include "crops/ui/Viljat.h"
#include "plandb/Kirjoitussuoja.h"
#include "plandb/Tila.h"
#include "plans/ui/frmLannoitus.h"
#include "shell/ui/Ohjelma.h"
#include "shell/ui/frmAloitus.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

class OhjelmaTest : public testing_support::GlobalStateFixture {
protected:
    OhjelmaTest() { folder.copyReferenceDatabases(); }
    testing_support::TestFolder folder;
};

TEST_F(OhjelmaTest, StartAndCloseWriteTheSamePlaceAndTheRecentPlans)
{
    folder.write("ARAVO2.INI", "12\n12\n7152\n9600\ntiedosto=" + folder.path("A & B.s10").toUtf8() + "\n");
    {
        Ohjelma ohjelma;
        ASSERT_EQ(ohjelma.kaynnista(folder.path()), shell::Kaynnistyminen::Valmis);
        ohjelma.show();
        EXPECT_EQ(ohjelma.windowTitle(), "Aravo- viljelysuunnittelu");
        EXPECT_TRUE(ohjelma.pubAvaaLista);
        ASSERT_NE(ohjelma.lomakeViljat(), nullptr);
        EXPECT_FALSE(ohjelma.lomakeViljat()->isVisible());

        // The recent plan is the last entry of the file menu, shown without the program folder.
        ASSERT_EQ(ohjelma.mnuTiedostonimet.size(), 2);
        EXPECT_TRUE(ohjelma.mnuTiedostonimet[0]->isVisible());
        EXPECT_EQ(ohjelma.mnuTiedostonimet[1]->text(), "1. A && B.s10");
        EXPECT_EQ(ohjelma.mnuTiedosto->actions().last(), ohjelma.mnuTiedostonimet[1]);
        EXPECT_TRUE(ohjelma.mnuTietoja->isEnabled());
        EXPECT_TRUE(ohjelma.mnuUusi->isEnabled());

        GLOBAL::state().ViimeisetTiedostot.LisaaViimeisiin("/tilat/Uusi.s10");
        EXPECT_EQ(ohjelma.mnuTiedostonimet.size(), 3);
        EXPECT_EQ(ohjelma.mnuTiedostonimet[1]->text(), "1. /tilat/Uusi.s10");
        EXPECT_TRUE(ohjelma.close());
    }
    EXPECT_EQ(folder.read("ARAVO2.INI"),
              "12\n12\n7152\n9600\ntiedosto=/tilat/Uusi.s10\ntiedosto=" + folder.path("A & B.s10").toUtf8() + "\n");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(OhjelmaTest, RecentPlanOpensInThePlanWindowUntilTheProgramCloses)
{
    const QString plan = folder.copyTemplate("Kotitila.s10");
    // With its farm data, so that opening asks nothing.
    ASSERT_TRUE(basTIEDOSTOT::TallennaTilatiedot(plan, "Kotitila", "", 0, 0, "2026"));
    folder.write("ARAVO2.INI", "12\n12\n7152\n9600\ntiedosto=" + plan.toUtf8() + "\n");
    Ohjelma ohjelma;
    ASSERT_EQ(ohjelma.kaynnista(folder.path()), shell::Kaynnistyminen::Valmis);
    ohjelma.show();
    EXPECT_TRUE(ohjelma.mnuAvaa->isEnabled());
    EXPECT_TRUE(bool(ohjelma.aloitusikkuna().kohteet().VanhaLannoituslomake));

    ohjelma.mnuTiedostonimet[1]->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(ohjelma.lannoitusikkuna(), nullptr);
    EXPECT_EQ(ohjelma.lannoitusikkuna()->pubDBPolku, plan);
    EXPECT_EQ(ohjelma.windowTitle(), common::ohjelmanNimi() + "   (" + plan + ")");
    EXPECT_EQ(plandb::PlanLock::take(plan, false), nullptr) << "the open plan is held";

    EXPECT_TRUE(ohjelma.close());
    EXPECT_NE(plandb::PlanLock::take(plan, false), nullptr) << "closing the program closed the plan";
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(OhjelmaTest, MovedWindowWritesItsNewPlace)
{
    folder.write("ARAVO2.INI", "12\n12\n7152\n9600\n");
    Ohjelma ohjelma;
    ASSERT_EQ(ohjelma.kaynnista(folder.path()), shell::Kaynnistyminen::Valmis);
    ohjelma.show();
    ohjelma.move(100, 50);
    EXPECT_TRUE(ohjelma.close());
    const QList<QByteArray> lines = folder.read("ARAVO2.INI").split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_NEAR(lines[0].toInt(), 50 * 15, 15);
    EXPECT_NEAR(lines[1].toInt(), 100 * 15, 15);
    EXPECT_EQ(lines[2], "7152");
    EXPECT_EQ(lines[3], "9600");
}

TEST_F(OhjelmaTest, FatalStartLeavesTheSettingsFileUntouched)
{
    QFile::remove(folder.path("suunA100.mdb"));
    folder.write("ARAVO2.INI", "12\n12\n7152\n9600\ntiedosto=/tilat/a.s10\n");
    {
        Ohjelma ohjelma;
        EXPECT_EQ(ohjelma.kaynnista(folder.path()), shell::Kaynnistyminen::Lopetettava);
    }
    EXPECT_EQ(folder.read("ARAVO2.INI"), "12\n12\n7152\n9600\ntiedosto=/tilat/a.s10\n");
    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_TRUE(boxes.messages[1].text.startsWith("Lannoitetiedostoa ei pystytä lukemaan ("));
}

TEST_F(OhjelmaTest, FertiliserMenuDisablesPriceUpdateWithoutAMasterList)
{
    folder.write("ARAVO2.INI", "12\n12\n7152\n9600\n");
    Ohjelma ohjelma;
    ASSERT_EQ(ohjelma.kaynnista(folder.path()), shell::Kaynnistyminen::Valmis);
    GLOBAL::state().LannoiteTaulukko.resize(1);
    emit ohjelma.mnuLannoitteet->aboutToShow();
    EXPECT_FALSE(ohjelma.mnuPaivitaHintoja->isEnabled());
}

} // namespace
