/*
 * Drives the fertiliser card, the price window and the window of usable fertilisers with simulated
 * keys and clicks, then checks what reached the plan file or the shared state. A test that opens a
 * window first hands whenShown a callback and only then makes the opening call; the callback works
 * the widgets and closes the window. Questions to the user go through boxes, so an answer is set
 * before the click that asks. Index 0 of a fertiliser table is no listed fertiliser: row 0 of the
 * price and usability lists is table index 1, while on the card's own list row 1 is index 1.
 */
#include "fertilisers/ui/Lannoitekortti.h"
#include "common/ui/WhenShown.h"
#include "fertilisers/ui/RajoitaLan.h"
#include "fertilisers/ui/frmLannoitehinnat.h"
#include "plandb/Lannoitteet.h"
#include "plans/ui/frmLannoitus.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;
using KorttiMalli = LannoitekorttiMalli;

// Gives each test its own copy of the template plan, so that a saved change cannot leak into the
// next test.
class LannoitekorttiTest : public testing_support::GlobalStateFixture {
protected:
    LannoitekorttiTest() : plan(folder.copyTemplate("Kotitila Vuosi.s10")) {}

    // Reads the table afresh from disk, which shows what was saved and not what a window holds in
    // memory. The check is EXPECT because a gtest ASSERT returns without a value and would not
    // compile here.
    static LannoiteTaulukkoTyyppi lue(const QString& polku)
    {
        LannoiteTaulukkoTyyppi t;
        EXPECT_TRUE(basTIEDOSTOT::LueLannoitteet(polku, t));
        return t;
    }

    // Fills the card of a new fertiliser as the user types it.
    static void tayta(Lannoitekortti& d, const QString& nimi)
    {
        QTest::keyClicks(d.txtNimi, nimi);
        QTest::keyClicks(d.txtLyhenne, "OMA");
        QTest::keyClicks(d.txtNPK, "20-2-10");
        // Selecting first makes the typed figure replace whatever the box holds; otherwise "20"
        // would be added to it.
        d.txtRavinne[0]->selectAll();
        QTest::keyClicks(d.txtRavinne[0], "20");
        // A click toggles the box, so it is made only when the box is unticked. The point near the
        // left edge hits the tick mark; the middle of a wide check box can lie outside its
        // clickable part.
        if (!d.chkSallittu->isChecked())
            QTest::mouseClick(d.chkSallittu, Qt::LeftButton, {}, QPoint(5, d.chkSallittu->height() / 2));
    }

    // Must stay declared before plan: members are initialised in this order, and plan's
    // initialiser calls folder.
    testing_support::TestFolder folder;
    QString plan;
};

TEST_F(LannoitekorttiTest, LisaaLannoiteOfThePlanWindowAddsOneFertiliserToThePlan)
{
    const auto kysyTila = frmLannoitus::KysyTilaJaVyohyke;
    const auto kysyVuosi = frmLannoitus::KysyVuosi;
    QMdiArea alue;
    frmLannoitus::KysyTilaJaVyohyke = [](const auto&, QWidget*) {
        return std::optional<frmLannoitus::TilaJaVyohyke>();
    };
    frmLannoitus::KysyVuosi = [](const auto&, QWidget*) { return std::optional<QString>(); };
    QPointer<frmLannoitus> ikkuna = new frmLannoitus(alue);
    ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan));
    // Counts index 0 as well, so a plan with one fertiliser gives 2; hence the check for more than
    // 1.
    const qsizetype ennen = state().LannoiteTaulukko.size();
    ASSERT_GT(ennen, 1);

    // The action is looked up by its visible menu text, ampersand included, so renaming the menu
    // or the entry ends the test at the null check.
    QAction* lisaa = nullptr;
    for (QAction* valikko : ikkuna->valikot()) {
        if (valikko->text() == "&Lannoitteet") {
            for (QAction* kohta : valikko->menu()->actions()) {
                if (kohta->text() == "&Lisää lannoite...")
                    lisaa = kohta;
            }
        }
    }
    ASSERT_NE(lisaa, nullptr);
    ASSERT_TRUE(lisaa->isEnabled());

    whenShown<Lannoitekortti>([&](Lannoitekortti& d) {
        EXPECT_TRUE(d.lstEntisetLannoitteet->isVisible());
        // The plan's fertilisers are listed without index 0, hence one fewer than the table size.
        EXPECT_EQ(d.lstEntisetLannoitteet->count(), ennen - 1);
        EXPECT_EQ(d.lstLannoitteet->count(), 1);
        EXPECT_FALSE(d.cmdHyvaksy->isEnabled());
        EXPECT_TRUE(d.cmdHaeLannoite[0]->isEnabled());
        QTest::mouseClick(d.cmdUusi, Qt::LeftButton);
        // While the new card is open it can be accepted, but neither fetching another fertiliser
        // nor OK is possible until that is done.
        EXPECT_TRUE(d.cmdHyvaksy->isEnabled());
        EXPECT_FALSE(d.cmdHaeLannoite[0]->isEnabled());
        EXPECT_FALSE(d.cmdOK->isEnabled());
        tayta(d, "Oma lannos");
        QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
        ASSERT_EQ(d.lstLannoitteet->count(), 2);
        EXPECT_EQ(d.lstLannoitteet->item(1)->text(), "+ Oma lannos  (OMA 20-2-10)   pvm. ");
        EXPECT_TRUE(d.cmdOK->isEnabled());
        // Set before the click, because OK asks whether to save before the click returns.
        boxes.answer(common::Answer::Yes);
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    lisaa->trigger();
    EXPECT_EQ(boxes.texts(), QStringList{KorttiMalli::Tallennetaanko});
    ASSERT_EQ(state().LannoiteTaulukko.size(), ennen + 1);
    const LannoiteTaulukkoTyyppi tiedostossa = lue(plan);
    ASSERT_EQ(tiedostossa.size(), ennen + 1);
    EXPECT_EQ(tiedostossa.last().nimi, "Oma lannos");
    EXPECT_FLOAT_EQ(tiedostossa.last().n, 20.f);
    // A ticked box is stored as -1, not 1.
    EXPECT_EQ(tiedostossa.last().sallittuLohkolla, -1);

    // With 99 fertilisers the plan takes no more.
    state().LannoiteTaulukko.resize(100);
    boxes.messages.clear();
    lisaa->trigger();
    EXPECT_EQ(boxes.texts(), QStringList{"Ohjelmaan ei voi lisätä enempää lannoitteita."});
    // Drops the padding entries again: 100 entries are index 0 plus 99 fertilisers, and the table
    // goes back to the size it had after the addition.
    state().LannoiteTaulukko.resize(ennen + 1);
    ikkuna->Unload();
    // Deletions posted with deleteLater wait for an event loop, and none runs here; this carries
    // them out while the MDI area still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmLannoitus::KysyTilaJaVyohyke = kysyTila;
    frmLannoitus::KysyVuosi = kysyVuosi;
}

TEST_F(LannoitekorttiTest, PerusEditsTheMasterListAndTheCloseBoxAsksAboutChanges)
{
    const LannoiteTaulukkoTyyppi alussa = lue(plan);
    Lannoitekortti kortti;
    whenShown<Lannoitekortti>([&](Lannoitekortti& d) {
        EXPECT_FALSE(d.lstEntisetLannoitteet->isVisible());
        EXPECT_FALSE(d.cmdHaeLannoite[0]->isVisible());
        EXPECT_EQ(d.lstLannoitteet->currentRow(), 1);
        EXPECT_EQ(d.txtNimi->text(), alussa[1].nimi);
        // A typed price opens the edit and empties the date under it.
        d.txtHinta->setFocus();
        d.txtHinta->selectAll();
        QTest::keyClicks(d.txtHinta, "0,75");
        EXPECT_EQ(d.txtHinta->text(), "0.75");
        EXPECT_TRUE(d.cmdHyvaksy->isEnabled());
        EXPECT_FALSE(d.lstLannoitteet->isEnabled());
        EXPECT_EQ(d.lblPvm->text(), "");
        QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
        EXPECT_TRUE(d.lstLannoitteet->isEnabled());
        EXPECT_TRUE(d.lstLannoitteet->item(1)->text().startsWith("* "));
        // The same question is answered twice: Cancel must leave the card open, No must close it
        // without saving.
        boxes.answer(common::Answer::Cancel);
        d.close();
        EXPECT_TRUE(d.isVisible());
        boxes.answer(common::Answer::No);
        d.close();
    });
    kortti.NaytaKortti(KorttiMalli::Perus, "", plan, plan);
    EXPECT_EQ(boxes.texts(), (QStringList{KorttiMalli::TallennaSuljettaessa, KorttiMalli::TallennaSuljettaessa}));
    // The accepted price was only in the card's list, marked "* "; answering No leaves the file as
    // it was.
    EXPECT_EQ(lue(plan), alussa);
}

// Pasted figures take the rule of typed ones, and "Hyväksy" refuses a box
// holding what no rule takes, naming it; what is stored is what was taken.
TEST_F(LannoitekorttiTest, PastedFiguresFollowTheTypedRuleAndHyvaksyNamesABadBox)
{
    const LannoiteTaulukkoTyyppi alussa = lue(plan);
    Lannoitekortti kortti;
    whenShown<Lannoitekortti>([&](Lannoitekortti& d) {
        // Pastes with Ctrl+V over the whole content, so the text passes through the box's own
        // paste handling, which setText would bypass.
        const auto liita = [](QLineEdit* ruutu, const QString& teksti) {
            ruutu->selectAll();
            QGuiApplication::clipboard()->setText(teksti);
            QTest::keyClick(ruutu, Qt::Key_V, Qt::ControlModifier);
        };
        const QString hinta = d.txtHinta->text();
        const QString n = d.txtRavinne[0]->text();
        const QString p = d.txtRavinne[1]->text();
        const QString k = d.txtRavinne[2]->text();
        liita(d.txtHinta, "Kemira");
        liita(d.txtRavinne[0], "Kemira");
        EXPECT_EQ(boxes.beeps, 2);
        liita(d.txtHinta, "99");
        liita(d.txtRavinne[2], "99");
        liita(d.txtRavinne[2], "1,255");
        // Two pastes of 99 exceed the limit of 50, and "1,255" has five characters where four fit.
        // The two pastes of a word only beeped.
        EXPECT_EQ(boxes.texts(), (QStringList{"Suurin sallittu lukuarvo on  50", "Suurin sallittu lukuarvo on  50",
                                              "Kentässä sallitaan enintään  4 merkkiä"}));
        EXPECT_EQ(d.txtHinta->text(), hinta);
        EXPECT_EQ(d.txtRavinne[0]->text(), n);
        EXPECT_EQ(d.txtRavinne[2]->text(), k);
        // A refused paste changes nothing, so it must not open an edit either.
        EXPECT_FALSE(d.cmdHyvaksy->isEnabled());

        liita(d.txtHinta, "0,8");
        EXPECT_EQ(d.txtHinta->text(), "0.8");
        ASSERT_TRUE(d.cmdHyvaksy->isEnabled());
        // A text put in past the filters.
        d.txtRavinne[1]->setText("Kemira");
        boxes.messages.clear();
        QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
        EXPECT_EQ(boxes.texts(), QStringList{"Ruudun \"P %\" arvo \"Kemira\" ei kelpaa: se ei ole luku."});
        // The refusal keeps the edit open, so the bad box can be corrected and accepted again.
        EXPECT_TRUE(d.cmdHyvaksy->isEnabled());
        EXPECT_FALSE(d.lstLannoitteet->item(1)->text().startsWith("* "));

        d.txtRavinne[1]->setText(p);
        QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
        EXPECT_TRUE(d.lstLannoitteet->item(1)->text().startsWith("* "));
        // Accepting rewrites the price with four decimals: "0.8" becomes "0.8000".
        EXPECT_EQ(d.txtHinta->text(), "0.8000");
        boxes.answer(common::Answer::Yes);
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    kortti.NaytaKortti(KorttiMalli::Perus, "", plan, plan);
    const LannoiteTaulukkoTyyppi tiedostossa = lue(plan);
    ASSERT_EQ(tiedostossa.size(), alussa.size());
    EXPECT_FLOAT_EQ(tiedostossa[1].hinta, 0.8f);
    EXPECT_FLOAT_EQ(tiedostossa[1].n, alussa[1].n);
    EXPECT_FLOAT_EQ(tiedostossa[1].p, alussa[1].p);
    EXPECT_FLOAT_EQ(tiedostossa[1].k, alussa[1].k);
}

// The first keystroke in a new card shows "Muokkaus kesken" in room kept for
// it: the window does not grow, so the next click lands where the user aims.
TEST_F(LannoitekorttiTest, TheCardKeepsItsSizeWhenAnEditStarts)
{
    Lannoitekortti kortti;
    whenShown<Lannoitekortti>([&](Lannoitekortti& d) {
        // The size is taken only once the window is on screen, as the layout may still change it
        // before that.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        const QSize ennen = d.size();
        QTest::mouseClick(d.cmdUusi, Qt::LeftButton);
        QTest::keyClicks(d.txtNimi, "O");
        // Lets a pending layout change take effect; without it the size could be compared too
        // early.
        QCoreApplication::processEvents();
        EXPECT_TRUE(d.lblTausta->isVisible());
        EXPECT_EQ(d.size(), ennen);
        QTest::mouseClick(d.cmdHylkaa, Qt::LeftButton);
        EXPECT_FALSE(d.lblTausta->isVisible());
        EXPECT_EQ(d.size(), ennen);
        d.close();
    });
    kortti.NaytaKortti(KorttiMalli::Perus, "", plan, plan);
}

// A price takes a point or a comma as its decimal mark, and stops at its
// limit as it is typed.
TEST_F(LannoitekorttiTest, PricesAreTypedIntoTheTableAndSaved)
{
    state().LannoiteTaulukko = lue(plan);
    frmLannoitehinnat hinnat;
    whenShown<frmLannoitehinnat>([&](frmLannoitehinnat& d) {
        EXPECT_EQ(d.windowTitle(), "Suunnitelman lannoitteiden hinnat");
        EXPECT_EQ(d.lstLannoitteet->currentRow(), 0);
        EXPECT_EQ(d.lstLannoitteet->horizontalHeaderItem(3)->text(), "uusi E/kg");
        d.txtUusiHinta->setFocus();
        // The first three digits make 999; the fourth would make 9999, so it is refused with a
        // single message.
        QTest::keyClicks(d.txtUusiHinta, "9999");
        EXPECT_EQ(boxes.texts(), QStringList{"Suurin sallittu lukuarvo on  999"});
        EXPECT_EQ(d.txtUusiHinta->text(), "999");
        // Typing alone does not touch the table; the price moves there on Return.
        EXPECT_EQ(d.lstLannoitteet->item(0, 3)->text(), "");
        d.txtUusiHinta->selectAll();
        // The letter is dropped, and the table shows 1.5 with three decimals as "1.500".
        QTest::keyClicks(d.txtUusiHinta, "1.5x");
        QTest::keyClick(d.txtUusiHinta, Qt::Key_Return);
        EXPECT_EQ(d.lstLannoitteet->item(0, 3)->text(), "1.500");
        d.lstLannoitteet->setCurrentCell(1, 0);
        d.txtUusiHinta->selectAll();
        QTest::keyClicks(d.txtUusiHinta, "0,777");
        QTest::keyClick(d.txtUusiHinta, Qt::Key_Return);
        EXPECT_EQ(d.lstLannoitteet->item(1, 3)->text(), "0.777");
        boxes.answer(common::Answer::Ok);
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    EXPECT_TRUE(hinnat.MuutaHintoja(plan, "Suunnitelman lannoitteiden hinnat"));
    EXPECT_EQ(hinnat.pubKumpiPainike, -1);
    // Table row 0 was priced 1.5 and row 1 0.777; in the file they are indexes 1 and 2.
    EXPECT_FLOAT_EQ(lue(plan)[1].hinta, 1.5f);
    EXPECT_FLOAT_EQ(lue(plan)[2].hinta, 0.777f);
}

TEST_F(LannoitekorttiTest, RajoitaLanWritesTheSignsOnlyOnHyvaksy)
{
    state().LannoiteTaulukko = lue(plan);
    const qsizetype n = state().LannoiteTaulukko.size() - 1;
    {
        RajoitaLan rajoita;
        whenShown<RajoitaLan>([&](RajoitaLan& d) {
            EXPECT_EQ(d.windowTitle(), "Käytettävät lannoitteet");
            ASSERT_EQ(d.lstLannoitteet->count(), n);
            d.lstLannoitteet->selectAll();
            QTest::mouseClick(d.cmdMuuta, Qt::LeftButton);
            EXPECT_TRUE(d.lstLannoitteet->item(0)->text().startsWith("- "));
            // With every fertiliser barred, OK is refused with a message and the window stays open
            // for the steps below.
            QTest::mouseClick(d.OK, Qt::LeftButton);
            EXPECT_EQ(boxes.texts(), QStringList{RajoitaLanMalli::VahintaanYksi});
            d.lstLannoitteet->clearSelection();
            // Only the second row is switched back, so the final state differs between rows 0 and
            // 1.
            d.lstLannoitteet->item(1)->setSelected(true);
            QTest::mouseClick(d.cmdMuuta, Qt::LeftButton);
            QTest::mouseClick(d.OK, Qt::LeftButton);
        });
        rajoita.exec();
    }
    EXPECT_EQ(state().LomakeHyvaksytty, -1);
    // List row 1 is table index 2, allowed again as -1; row 0 is index 1 and stays barred as 0.
    EXPECT_EQ(state().LannoiteTaulukko[2].sallittuLohkolla, -1);
    EXPECT_EQ(state().LannoiteTaulukko[1].sallittuLohkolla, 0);
}

TEST_F(LannoitekorttiTest, HelpPagesOfTheThreeWindowsExist)
{
    // The pages are looked up among the Qt resources built into the program; a failure prints the
    // topic number.
    for (qint32 aihe : {Lannoitekortti::Ohjeaihe, frmLannoitehinnat::Ohjeaihe, RajoitaLan::Ohjeaihe}) {
        QFile sivu(QString(":/help/aravo10.chm/%1.html").arg(aihe));
        EXPECT_TRUE(sivu.exists()) << aihe;
    }
}

} // namespace
