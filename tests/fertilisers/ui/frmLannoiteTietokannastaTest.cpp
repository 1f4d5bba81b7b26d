/*
 * Tests follow a fertiliser from a catalogue into a fertiliser card. The card opens the pick list
 * either on the program folder's catalogue or, by way of the download window, on one fetched from
 * the test server. The windows are nested, so each callback registers the next one before the
 * click or return that opens it, and the checks on the card run once the inner windows have gone.
 */
#include "fertilisers/ui/frmLannoiteTietokannasta.h"

#include "common/ui/WhenShown.h"
#include "fertilisers/ui/Lannoitekortti.h"
#include "fertilisers/ui/LatausFixture.h"
#include "fertilisers/ui/frmLannoitteetNetista.h"
#include "plandb/Lannoitteet.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;

class frmLannoiteTietokannastaTest : public fertilisers_ui_tests::LatausFixture {
protected:
    // The program folder's catalogue is read here as well, so the tests compare the pick list with
    // the file's real content instead of fixed names.
    frmLannoiteTietokannastaTest() : plan(kansio.copyTemplate("Tila 2025.s10"))
    {
        EXPECT_TRUE(basTIEDOSTOT::LueLannoitteet(ohjelmanLuettelo, luettelo));
    }

    QString plan;
    LannoiteTaulukkoTyyppi luettelo;
};

TEST_F(frmLannoiteTietokannastaTest, APickFromTheProgramFolderFillsANewCardAndCancelChangesNothing)
{
    ASSERT_TRUE(basTIEDOSTOT::LueLannoitteet(plan, state().LannoiteTaulukko));
    whenShown<Lannoitekortti>([&](Lannoitekortti& d) {
        ASSERT_TRUE(d.cmdHaeLannoite[0]->isEnabled());
        whenShown<frmLannoiteTietokannasta>([&](frmLannoiteTietokannasta& p) {
            EXPECT_EQ(p.windowTitle(), "Tietokannan lannoitteet");
            EXPECT_FALSE(p.txtSelite->isVisible());
            // Entry 0 of the table is a placeholder and has no row, so list row 1 stands for
            // luettelo[2].
            EXPECT_EQ(p.lstLannoitteet->count(), luettelo.size() - 1);
            // With nothing chosen, OK must ask for a choice and leave the list open.
            QTest::mouseClick(p.cmdOK, Qt::LeftButton);
            EXPECT_TRUE(p.isVisible());
            common_ui_tests::clickLine(*p.lstLannoitteet, p.lstLannoitteet->item(1));
            EXPECT_EQ(p.txtNimi->text(), luettelo[2].nimi);
            // A name longer than its box shows from its start.
            EXPECT_EQ(p.txtNimi->cursorPosition(), 0);
            QTest::mouseClick(p.cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(d.cmdHaeLannoite[0], Qt::LeftButton);
        EXPECT_EQ(boxes.texts(), QStringList{LannoiteTietokannastaMalli::ValitseEnsin});
        EXPECT_EQ(d.txtNimi->text(), luettelo[2].nimi);
        EXPECT_TRUE(d.chkSallittu->isChecked());
        EXPECT_TRUE(d.cmdHyvaksy->isEnabled());
        EXPECT_FALSE(d.cmdHaeLannoite[0]->isEnabled());
        EXPECT_FALSE(d.txtSelite->isVisible());
        // Rejecting the pick empties the way for another one while the card itself stays open, so
        // the same card is used again below.
        QTest::mouseClick(d.cmdHylkaa, Qt::LeftButton);

        const LannoiteTaulukkoTyyppi poimittu = state().TietokannanLannoitteet;
        EXPECT_EQ(poimittu.size(), luettelo.size());
        whenShown<frmLannoiteTietokannasta>([&](frmLannoiteTietokannasta& p) {
            // Another row is selected before cancelling, so the check shows that a mere selection
            // does not reach the shared table.
            common_ui_tests::clickLine(*p.lstLannoitteet, p.lstLannoitteet->item(3));
            QTest::mouseClick(p.cmdPeruuta, Qt::LeftButton);
        });
        QTest::mouseClick(d.cmdHaeLannoite[0], Qt::LeftButton);
        EXPECT_EQ(state().TietokannanLannoitteet, poimittu);
        EXPECT_FALSE(d.cmdHyvaksy->isEnabled());
        d.close();
    });
    Lannoitekortti kortti;
    kortti.NaytaKortti(LannoitekorttiMalli::Paivitys, "KÄSIN", "", plan);
}

TEST_F(frmLannoiteTietokannastaTest, TheInternetCatalogueIsDownloadedOnceAndItsDescriptionShown)
{
    selite("Kevät");
    whenShown<Lannoitekortti>([&](Lannoitekortti& d) {
        // The queued No answers the question whether to replace, which the card asks before the
        // download window opens.
        boxes.answer(common::Answer::No);
        whenShown<frmLannoitteetNetista>([&](frmLannoitteetNetista& n) {
            QTest::mouseClick(n.cmdHae, Qt::LeftButton);
            // The download window hides by itself when the transfer is complete. The wait keeps
            // events running, for at most 20 seconds.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !n.isVisible(); }, 20000));
            whenShown<frmLannoiteTietokannasta>([&](frmLannoiteTietokannasta& p) {
                EXPECT_EQ(p.windowTitle(), "Internetistä haetut lannoitteet");
                EXPECT_TRUE(p.txtSelite->isVisible());
                EXPECT_EQ(p.txtSelite->toPlainText(), "Kevät");
                // The seller and name come from the row the fixture changed, which proves that the
                // list shows the downloaded file and not the program's own.
                EXPECT_TRUE(p.lstLannoitteet->item(0)->text().startsWith("Verkko: Netistä  ("));
                common_ui_tests::clickLine(*p.lstLannoitteet, p.lstLannoitteet->item(0));
                QTest::mouseClick(p.cmdOK, Qt::LeftButton);
            });
        });
        QTest::mouseClick(d.cmdHaeLannoite[1], Qt::LeftButton);
        EXPECT_EQ(d.txtNimi->text(), "Netistä");
        EXPECT_TRUE(d.txtSelite->isVisible());
        EXPECT_EQ(d.txtSelite->toPlainText(), "Kevät");
        QTest::mouseClick(d.cmdHylkaa, Qt::LeftButton);

        // The choice and the catalogue are kept: no question, no download.
        whenShown<frmLannoiteTietokannasta>(
            [&](frmLannoiteTietokannasta& p) { QTest::mouseClick(p.cmdPeruuta, Qt::LeftButton); });
        QTest::mouseClick(d.cmdHaeLannoite[1], Qt::LeftButton);
        d.close();
    });
    Lannoitekortti kortti;
    kortti.NaytaKortti(LannoitekorttiMalli::Perus, "", plan, plan);
    // The internet button was clicked twice, yet there is one question and one request, so the
    // second pick used the kept catalogue.
    EXPECT_EQ(boxes.texts(), QStringList{LannoitekorttiMalli::Korvataanko});
    EXPECT_EQ(palvelin.requests("/lannoiteDB/suuna100.mdb"), 1);
}

TEST_F(frmLannoiteTietokannastaTest, HelpPagesOfTheDownloadAndThePickExist)
{
    // The cast gives all the values in the braces one type, which the loop needs to deduce its
    // list.
    for (qint32 aihe : {9430, 9440, int(frmLannoitteetNetista::Ohjeaihe)}) {
        QFile sivu(QString(":/help/aravo10.chm/%1.html").arg(aihe));
        EXPECT_TRUE(sivu.exists()) << aihe;
    }
}

} // namespace
