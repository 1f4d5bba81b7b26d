/*
 * Drives the variety list dialog with real key presses and mouse clicks, then compares what it
 * left in its boxes, in the global state and in the database file. The fixture copies the variety
 * database to a temporary folder, points the settings at it and stores three known varieties in
 * both memory and file. A dialog's steps are handed to whenShown first and run only inside the
 * later call that opens it, so the code reads in the opposite order to its running. Message boxes
 * go to the fixture's recorder, where answers are queued beforehand.
 */
#include "crops/ui/Lajikkeet.h"
#include "common/ui/WhenShown.h"
#include "crops/Lajikerivi.h"
#include "plandb/Lajikkeet.h"
#include "plans/ui/frmLannoitus.h"
#include "platform/help/ui/HelpWindow.h"
#include "shell/ui/Ohjelma.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using common_ui_tests::clickLine;
using common_ui_tests::whenShown;
using crops_tests::lajike;

QStringList rivit(const QListWidget& lista)
{
    QStringList r;
    for (int i = 0; i < lista.count(); ++i)
        r << lista.item(i)->text();
    return r;
}

QStringList nimet(const LajikeTaulukkoTyyppi& taulukko)
{
    QStringList n;
    for (const LajikeTietue& l : taulukko)
        n << l.fdtxtLajike.trimmed();
    return n;
}

// Replaces a box's text as the user does: all of it selected, then typed over.
void kirjoita(QLineEdit* kentta, const QString& teksti)
{
    kentta->setFocus();
    kentta->selectAll();
    // keyClicks with an empty string sends no key and would leave the selected text in place, so
    // clearing takes a Backspace.
    if (teksti.isEmpty())
        QTest::keyClick(kentta, Qt::Key_Backspace);
    else
        QTest::keyClicks(kentta, teksti);
}

// The run's variety list, read from the user's variety database of the test.
class LajikkeetTest : public testing_support::GlobalStateFixture {
protected:
    LajikkeetTest()
    {
        if (!QFile::copy(testing_support::programFolder() + "lajike.mdb", tiedosto))
            throw std::runtime_error("cannot copy lajike.mdb");
        // QFile::copy carries the source's permissions over, so a read-only original would give a
        // copy that TallennaLajikkeet could not write.
        QFile::setPermissions(tiedosto, QFile::ReadOwner | QFile::WriteOwner);
        state().Asetukset.LajikeTietokanta = tiedosto;
        // The order fixes the row numbers used below: "-" is row 0, Annabell 1, Harbinger 2.
        state().LajikeTaulukko = {lajike("-", 0, 0, 0, 0, 0), lajike("Annabell", 500, 45.5f, 98, 223.25f, 2025),
                                  lajike("Harbinger", 550, 40, 95, 230, 0)};
        if (!basTIEDOSTOT::TallennaLajikkeet(tiedosto, state().LajikeTaulukko))
            throw std::runtime_error("cannot store the varieties");
    }

    // Reads the file afresh rather than the list in memory, so a change that was never stored
    // shows up as a difference.
    QStringList levylla() const
    {
        LajikeTaulukkoTyyppi luettu;
        basTIEDOSTOT::LueLajikkeet(tiedosto, luettu);
        return nimet(luettu);
    }

    // folder must stand before tiedosto: members are initialised in this order, and the path is
    // taken from folder.
    testing_support::TestFolder folder;
    QString tiedosto = folder.path("lajike.mdb");
};

TEST_F(LajikkeetTest, TheUserComputesStoresAndDeletesAndTheChangeIsTold)
{
    whenShown<Lajikkeet>([this](Lajikkeet& l) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&l));
        EXPECT_EQ(l.windowTitle(), "Lajikkeet");
        EXPECT_EQ(rivit(*l.lstLajikkeet),
                  QStringList({QString("-").leftJustified(40), QString("Annabell").leftJustified(40),
                               QString("Harbinger").leftJustified(40)}));
        EXPECT_EQ(l.lstLajikkeet->currentRow(), 0);
        EXPECT_FALSE(l.cmdPoista->isEnabled());
        EXPECT_FALSE(l.cmdLisaa->isEnabled());

        clickLine(*l.lstLajikkeet, l.lstLajikkeet->item(1));
        // The list shows names padded to 40 characters, the box the bare name.
        EXPECT_EQ(l.txtUusiLajike->text(), "Annabell");
        EXPECT_EQ(l.txtTsp->text(), "45.5");
        EXPECT_EQ(l.txtVuosi->text(), "2025");
        EXPECT_TRUE(l.cmdPoista->isEnabled());

        // A new batch from the shown one: without germination "Laske" gives 0.
        kirjoita(l.txtUusiLajike, "Oma ohra");
        EXPECT_TRUE(l.cmdLisaa->isEnabled());
        kirjoita(l.txtKylvotiheys, "400");
        kirjoita(l.txtTsp, "4");
        kirjoita(l.txtItavyys, "");
        QTest::mouseClick(l.cmdLaske, Qt::LeftButton);
        EXPECT_EQ(l.txtKgHa->text(), "0");
        EXPECT_EQ(boxes.texts(), QStringList{"Anna kylvötiheys, tsp ja itävyys"});
        kirjoita(l.txtItavyys, "90");
        QTest::mouseClick(l.cmdLaske, Qt::LeftButton);
        // 400 * 4 / 90 = 17.8, which is shown as the whole number 18.
        EXPECT_EQ(l.txtKgHa->text(), "18");
        kirjoita(l.txtVuosi, "");
        QTest::mouseClick(l.cmdLisaa, Qt::LeftButton);
        ASSERT_EQ(l.lstLajikkeet->count(), 4);
        // The new variety goes after the three existing ones and becomes the current row; its
        // emptied year is read back as 0.
        EXPECT_EQ(l.lstLajikkeet->currentRow(), 3);
        EXPECT_EQ(l.txtVuosi->text(), "0");

        clickLine(*l.lstLajikkeet, l.lstLajikkeet->item(2));
        // The answer must be queued before the click, because the question is asked and answered
        // inside it.
        boxes.answer(common::Answer::Yes);
        QTest::mouseClick(l.cmdPoista, Qt::LeftButton);
        EXPECT_EQ(boxes.texts().constLast(), "Haluatko poistaa lajikkeen 'Harbinger'.");
        EXPECT_EQ(l.lstLajikkeet->count(), 3);
        QTest::mouseClick(l.Peruuta, Qt::LeftButton);
    });
    // -1 tells the caller that the list changed, 0 that it did not; LomakeHyvaksytty carries the
    // same -1. Peruuta closes the dialog but does not undo the addition and the deletion.
    EXPECT_EQ(Lajikkeet::PaivitaLajikelista(), -1);
    EXPECT_EQ(state().LomakeHyvaksytty, -1);
    EXPECT_EQ(nimet(state().LajikeTaulukko), QStringList({"-", "Annabell", "Oma ohra"}));
    EXPECT_EQ(state().LajikeTaulukko[2].fdsgKgHa, 18);
    EXPECT_EQ(state().LajikeTaulukko[2].fdiMinkaVuodenSiementa, 0);
    EXPECT_EQ(levylla(), nimet(state().LajikeTaulukko));
}

TEST_F(LajikkeetTest, AShowingWithoutChangesToldNone)
{
    // The Peruuta button and the closing of the window must give the same result.
    const std::function<void(Lajikkeet&)> sulkijat[] = {
        [](Lajikkeet& l) { QTest::mouseClick(l.Peruuta, Qt::LeftButton); },
        [](Lajikkeet& l) { l.close(); },
    };
    for (const auto& sulje : sulkijat) {
        whenShown<Lajikkeet>([&sulje](Lajikkeet& l) {
            // The 41st character of a name does not get in, nor is anything stored by typing.
            QTest::keyClicks(l.txtUusiLajike, QString(41, u'x'));
            EXPECT_EQ(l.txtUusiLajike->text(), QString(40, u'x'));
            sulje(l);
        });
        EXPECT_EQ(Lajikkeet::PaivitaLajikelista(), 0);
    }
    EXPECT_EQ(boxes.texts(), QStringList(2, "Kentässä sallitaan vain 40 merkkiä"));
    EXPECT_EQ(state().LajikeTaulukko.size(), 3);
}

TEST_F(LajikkeetTest, TheMainWindowAndThePlanWindowOpenIt)
{
    const auto avaa = [](QAction* toiminto) {
        // A failed ASSERT leaves only this lambda, so the test goes on with the next window.
        ASSERT_NE(toiminto, nullptr);
        EXPECT_TRUE(toiminto->isEnabled());
        bool naytetty = false;
        whenShown<Lajikkeet>([&naytetty](Lajikkeet& l) {
            naytetty = true;
            QTest::mouseClick(l.Peruuta, Qt::LeftButton);
        });
        toiminto->trigger();
        EXPECT_TRUE(naytetty);
    };
    {
        SCOPED_TRACE("main window");
        Ohjelma ohjelma;
        avaa(ohjelma.mnuLajikkeet);
    }
    {
        SCOPED_TRACE("plan window");
        QMdiArea alue;
        auto* ikkuna = new frmLannoitus(alue);
        QAction* lajikkeet = nullptr;
        // The menu action is matched by its exact text, ampersand included; with no match the null
        // pointer stops avaa at its first check.
        for (QAction* valikko : ikkuna->valikot())
            if (valikko->text() == "L&ajikkeet")
                lajikkeet = valikko;
        avaa(lajikkeet);
        ikkuna->Unload();
        // No event loop runs here, so pending deferred deletions are carried out by hand while
        // alue still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(LajikkeetTest, TheHelpButtonsOpenTheirTopics)
{
    using platform::help::HelpWindow;
    Lajikkeet l;
    const std::pair<QPushButton*, qint32> napit[] = {
        {l.imgHelp[0], 3930}, {l.imgHelp[1], 3910}, {l.imgHelp[2], 3920}, {l.cmdOhje, 2000}};
    for (const auto& [nappi, aihe] : napit) {
        SCOPED_TRACE(aihe);
        nappi->click();
        ASSERT_NE(HelpWindow::current(), nullptr);
        EXPECT_EQ(HelpWindow::current()->currentTopic(), aihe);
    }
    HelpWindow::quit();
}

} // namespace
