/*
 * Drives the window with simulated clicks and keys, then reads the table back from the database
 * file, so that what the window shows and what it stored are checked apart. Each test gets a
 * fixture object of its own, and with it a fresh copy of the reference databases. The message
 * boxes add up in boxes through a test, so a later count includes the earlier boxes.
 */
#include "soil/ui/frmKalkinMuutos.h"
#include "plandb/Kalkkilajit.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class frmKalkinMuutosTest : public testing_support::GlobalStateFixture {
protected:
    frmKalkinMuutosTest()
    {
        kansio.copyReferenceDatabases();
        polku = kansio.path("yhta10.db");
    }

    // Reads the rows from the file again at each call, so an expectation sees what was stored and
    // not what the window holds.
    QList<KalkkilajiTietue> taulu() const
    {
        QList<KalkkilajiTietue> lajit;
        basKALKKI::LueKalkkilajit(polku, lajit);
        return lajit;
    }

    testing_support::TestFolder kansio;
    QString polku;
};

TEST_F(frmKalkinMuutosTest, AddingATypeThroughTheWindowRoundTrips)
{
    frmKalkinMuutos lomake;
    ASSERT_TRUE(lomake.Valmistele(polku, true));
    lomake.show();
    const int ennen = lomake.lstKalkki->count();
    EXPECT_TRUE(lomake.txtNimi->isReadOnly());
    EXPECT_FALSE(lomake.cmdHyvaksy->isEnabled());
    EXPECT_EQ(lomake.lstKalkki->currentRow(), 0);
    EXPECT_EQ(lomake.txtNimi->text(), lomake.lstKalkki->item(0)->text());

    QTest::mouseClick(lomake.cmdLisaa, Qt::LeftButton);
    EXPECT_FALSE(lomake.txtNimi->isReadOnly());
    EXPECT_FALSE(lomake.lstKalkki->isEnabled());
    EXPECT_EQ(lomake.txtKorjauskerroin->text(), "100");
    QTest::keyClicks(lomake.txtNimi, "Oma kalkki");
    // Selected first, so that the typed digits replace the default 100 instead of joining it.
    lomake.txtKorjauskerroin->selectAll();
    QTest::keyClicks(lomake.txtKorjauskerroin, "1250"); // three digits at most
    EXPECT_EQ(lomake.txtKorjauskerroin->text(), "125");
    QTest::mouseClick(lomake.cmdHyvaksy, Qt::LeftButton);

    EXPECT_TRUE(lomake.lstKalkki->isEnabled());
    EXPECT_EQ(lomake.lstKalkki->count(), ennen + 1);
    // The added row is expected last in the table, under the same key 101 that another test gives
    // to a type of the user's.
    EXPECT_EQ(taulu().last().keyKalkkilaji, 101);
    EXPECT_EQ(taulu().last().nimi, "Oma kalkki");
    // The field takes a percentage and the table keeps a factor: 125 typed is 1.25 stored.
    EXPECT_FLOAT_EQ(taulu().last().kerroin, 1.25f);
    EXPECT_TRUE(boxes.messages.isEmpty());

    // Choosing the new type shows it again from the table.
    lomake.lstKalkki->setCurrentRow(lomake.lstKalkki->count() - 1);
    EXPECT_EQ(lomake.txtNimi->text(), "Oma kalkki");
    // A value loaded from the table has a space in front, unlike the 100 an addition starts with.
    EXPECT_EQ(lomake.txtKorjauskerroin->text(), " 125");
}

TEST_F(frmKalkinMuutosTest, APercentageOutOfRangeKeepsTheFocusAndIsNotStored)
{
    frmKalkinMuutos lomake;
    ASSERT_TRUE(lomake.Valmistele(polku, true));
    lomake.show();
    // Qt gives keyboard focus only within the active window; without this, hasFocus() below could
    // not become true.
    QApplication::setActiveWindow(&lomake);
    const auto rivit = taulu().size();
    QTest::mouseClick(lomake.cmdLisaa, Qt::LeftButton);
    QTest::keyClicks(lomake.txtNimi, "Liian laimea");
    lomake.txtKorjauskerroin->setFocus();
    lomake.txtKorjauskerroin->selectAll();
    // One below the lowest percentage the message allows, 70.
    QTest::keyClicks(lomake.txtKorjauskerroin, "69");
    lomake.txtNimi->setFocus(); // leaving the field checks it
    // Lets events still queued by the focus change run before the box and the focus are looked at.
    QApplication::processEvents();
    EXPECT_EQ(boxes.texts(), QStringList{"Lukuarvon on oltava väliltä 70- 400."});
    EXPECT_TRUE(lomake.txtKorjauskerroin->hasFocus());

    // "Hyväksy" checks it too and keeps the addition open.
    QTest::mouseClick(lomake.cmdHyvaksy, Qt::LeftButton);
    // Two in all: one from leaving the field and one from this click.
    EXPECT_EQ(boxes.messages.size(), 2);
    EXPECT_TRUE(lomake.cmdHyvaksy->isEnabled());
    EXPECT_EQ(taulu().size(), rivit);

    // "Hylkää" throws the addition away without a word.
    QTest::mouseClick(lomake.cmdHylkaa, Qt::LeftButton);
    EXPECT_EQ(boxes.messages.size(), 2);
    EXPECT_TRUE(lomake.lstKalkki->isEnabled());
    EXPECT_EQ(taulu().size(), rivit);
}

TEST_F(frmKalkinMuutosTest, TypingIntoALockedFieldAsksToChangeTheType)
{
    frmKalkinMuutos lomake;
    ASSERT_TRUE(lomake.Valmistele(polku, true));
    lomake.show();
    // Row 0 is one of the original types, so the key brings a refusal and the field keeps its lock
    // and its text.
    QTest::keyClicks(lomake.txtNimi, "x");
    EXPECT_EQ(boxes.texts(), QStringList{"Alkuperäisiä kalkkilajeja ei voi muuttaa."});
    EXPECT_TRUE(lomake.txtNimi->isReadOnly());
    EXPECT_EQ(lomake.txtNimi->text(), lomake.lstKalkki->item(0)->text());

    // A user type opens for editing the same way, also from a click on the details.
    ASSERT_TRUE(basKALKKI::LisaaKalkkilaji(polku, {"Oma", 1.2f, 101}));
    // The row was added straight to the file, so the window is prepared again to list it; it then
    // comes last.
    ASSERT_TRUE(lomake.Valmistele(polku, true));
    lomake.lstKalkki->setCurrentRow(lomake.lstKalkki->count() - 1);
    QTest::mouseClick(lomake.fraTiedot, Qt::LeftButton, Qt::KeyboardModifiers(), QPoint(2, 2));
    EXPECT_FALSE(lomake.txtNimi->isReadOnly());
    EXPECT_TRUE(lomake.cmdHyvaksy->isEnabled());
    // Still the one box from the original type: opening a user type asks nothing.
    EXPECT_EQ(boxes.messages.size(), 1);
}

TEST_F(frmKalkinMuutosTest, WithoutDeletingTheDeleteButtonIsHidden)
{
    frmKalkinMuutos lomake;
    ASSERT_TRUE(lomake.Valmistele(polku, false));
    // A child of a window that is not shown is never visible, so without this the next expectation
    // would hold for any button.
    lomake.show();
    EXPECT_FALSE(lomake.cmdPoista->isVisible());
    EXPECT_EQ(lomake.cmdLisaa->width(), lomake.cmdMuuta->sizeHint().width());
}

TEST_F(frmKalkinMuutosTest, OpensModallyAndCloses)
{
    bool nahtiin = false;
    // The call that opens the window returns only when the window closes. The look at it is
    // therefore queued beforehand and runs inside the modal event loop, where the click on cmdOK
    // ends the wait.
    QTimer::singleShot(0, [&] {
        auto* lomake = qobject_cast<frmKalkinMuutos*>(QApplication::activeModalWidget());
        ASSERT_NE(lomake, nullptr);
        nahtiin = lomake->lstKalkki->count() > 0;
        QTest::mouseClick(lomake->cmdOK, Qt::LeftButton);
    });
    frmKalkinMuutos::AvaaKalkkinimet(polku, true);
    // Stays false if the queued step found no window or an empty list.
    EXPECT_TRUE(nahtiin);

    // A database without the table: the disk-error box and no window.
    frmKalkinMuutos::AvaaKalkkinimet(kansio.path("ei_ole.db"), true);
    // One box in all also shows that the first, successful opening raised none.
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Levyvirhe."));
}

} // namespace
