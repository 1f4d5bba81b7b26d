/*
 * Tests making a version of a plan: the file is copied beside the original under a letter prefix
 * and the copy is entered in the plan registry under a name the user gives. Each test hands its
 * actions to whenShown and then calls TeeVersio, which runs them while the window is open. Results
 * are read back from the disk and the registry, and a counter shows whether the caller's refresh
 * callback ran.
 */
#include "plans/ui/frmSuunnitelmanVersio.h"
#include "common/ui/WhenShown.h"
#include "plandb/Suunnitelmalista.h"
#include "state/GLOBAL.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using common_ui_tests::whenShown;

namespace {

// A program folder with the delivered registry and one plan, "Tila.s10", listed as "Tila 2026".
class frmSuunnitelmanVersioTest : public testing_support::GlobalStateFixture {
protected:
    frmSuunnitelmanVersioTest()
    {
        folder.copyReferenceDatabases();
        state().Asetukset.YhteinenTietokanta = folder.path("yhta10.db");
        plan = folder.copyTemplate("Tila.s10");
    }

    // Reads the registry file anew on each call, so it shows what was really saved. Paths come in
    // a separate map keyed by the plan's number as text, and each line joins the two as "name =
    // path".
    QStringList registeredNames() const
    {
        Suunnitelmalista lista;
        QMap<QString, QString> polut;
        EXPECT_TRUE(basTIEDOSTOT::LueSuunnitelmalista(folder.path("yhta10.db"), lista, polut));
        QStringList nimet;
        for (const auto& rivi : lista.rivit())
            nimet << rivi.SuunTunnus + " = " + polut.value(QString::number(rivi.keySuunnitelmat));
        return nimet;
    }

    testing_support::TestFolder folder;
    QString plan;
    int refreshes = 0;
};

TEST_F(frmSuunnitelmanVersioTest, ProposedNameIsAcceptedAndTheCopyRegistered)
{
    whenShown<frmSuunnitelmanVersio>([](frmSuunnitelmanVersio& d) {
        // The new file goes to the folder of the old one, with "A_" before its name.
        EXPECT_EQ(d.lblUusiTiedostonimi->text(),
                  QFileInfo(d.lblEntinenTiedostonimi->text()).dir().filePath("A_Tila.s10"));
        d.cmdEhdota->click();
        EXPECT_EQ(d.txtUusiListanimi->text(), "Tila 2026 Versio A");
        d.cmdHyvaksy->click();
    });
    frmSuunnitelmanVersio::TeeVersio(plan, "Tila 2026", [this] { ++refreshes; });

    const QString versio = folder.path("A_Tila.s10");
    EXPECT_EQ(testing_support::databaseContent(folder.path("A_Tila.s10")), testing_support::databaseContent(plan));
    // The registry starts without plans, so the copy is the one line in it; the original is not
    // added along with it.
    EXPECT_EQ(registeredNames(), QStringList{"Tila 2026 Versio A = " + versio});
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(frmSuunnitelmanVersioTest, EmptyNameIsRefusedAndCancelLeavesNoCopy)
{
    whenShown<frmSuunnitelmanVersio>([this](frmSuunnitelmanVersio& d) {
        // Three blanks count as no name, so the window refuses them and stays open until it is
        // cancelled.
        QTest::keyClicks(d.txtUusiListanimi, "   ");
        d.cmdHyvaksy->click();
        ASSERT_EQ(boxes.messages.size(), 1);
        EXPECT_EQ(boxes.messages[0].text, "Anna suunnitelmaversiolle nimi.");
        EXPECT_TRUE(d.isVisible());
        d.cmdPeruuta->click();
    });
    frmSuunnitelmanVersio::TeeVersio(plan, "Tila 2026", [this] { ++refreshes; });

    EXPECT_FALSE(QFile::exists(folder.path("A_Tila.s10")));
    EXPECT_TRUE(registeredNames().isEmpty());
    EXPECT_EQ(refreshes, 0);
}

TEST_F(frmSuunnitelmanVersioTest, NextFreeLetterAndDateAppended)
{
    // The lower-case a_tila.s10 also blocks the letter A, so the search ignores case. With B taken
    // as well, the copy becomes C_Tila.s10.
    folder.write("a_tila.s10", "taken");
    folder.write("B_Tila.s10", "taken");
    whenShown<frmSuunnitelmanVersio>([](frmSuunnitelmanVersio& d) {
        d.txtUusiListanimi->setText("Kevät");
        d.cmdTanaan->click();
        EXPECT_EQ(d.txtUusiListanimi->text(), "Kevät " + QDate::currentDate().toString("dd.MM.yy"));
        d.cmdHyvaksy->click();
    });
    frmSuunnitelmanVersio::TeeVersio(plan, "Tila 2026", [this] { ++refreshes; });

    EXPECT_EQ(testing_support::databaseContent(folder.path("C_Tila.s10")), testing_support::databaseContent(plan));
    // The file that held the letter B must keep its content, not be overwritten by the copy.
    EXPECT_EQ(folder.read("B_Tila.s10"), "taken");
    EXPECT_EQ(refreshes, 1);
}

} // namespace
