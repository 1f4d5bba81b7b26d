/*
 * Runs each small dialog through the static function that programs call, and checks both what it
 * shows and what it hands back. Those functions block until their dialog closes, so the user's
 * part is armed beforehand with whenShownModally and runs from a timer inside the dialog's own
 * event loop. Accepting delivers the answer; cancelling has to leave the caller's variable or text
 * as it was.
 */
#include "common/ui/frmIlmoita.h"
#include "common/ui/frmInputBox.h"
#include "common/ui/frmKalenteri.h"
#include "common/ui/frmMuistio.h"
#include "common/ui/frmOptionBtns.h"
#include "support/RecordingPresenter.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs the action on the dialog once it is shown modally.
template <class Dialog> void whenShownModally(std::function<void(Dialog&)> action)
{
    // The timer has no parent and frees itself after its one run. It has to be started before the
    // blocking call, since nothing after that call runs until the dialog is closed.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        // Another type of modal widget, or none yet, fails the cast, and the timer tries again 10
        // ms later.
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            // Stopped before the action, because an action that processes events would otherwise
            // let the timer fire and run it again.
            timer->stop();
            timer->deleteLater();
            action(*dialog);
        }
    });
    timer->start();
}

TEST(SmallDialogs, OptionButtons)
{
    // No button has the index -1, so the 2 found later can only have come from the dialog.
    qint16 chosen = -1;
    whenShownModally<frmOptionBtns>([](frmOptionBtns& d) {
        EXPECT_EQ(d.fraKehys->title(), "Mikä kasvi?");
        EXPECT_EQ(d.optOptionBtn[1]->text(), " Nurmi");
        EXPECT_GE(d.fraKehys->width(), d.fontMetrics().horizontalAdvance("Mikä kasvi?"));
        d.optOptionBtn[2]->setChecked(true);
        d.cmdHyvaksy->click();
    });
    // The answer is the zero-based index of the button that is on: "Muu" is third in the list and
    // gives 2.
    EXPECT_TRUE(frmOptionBtns::ValittuPainike("Mikä kasvi?", {"Vilja", "Nurmi", "Muu"}, chosen));
    EXPECT_EQ(chosen, 2);

    // Accepted with no option on is like cancel; the answer stays.
    whenShownModally<frmOptionBtns>([](frmOptionBtns& d) { d.cmdHyvaksy->click(); });
    EXPECT_FALSE(frmOptionBtns::ValittuPainike("?", {"A", "B"}, chosen));
    // Button 0 is on when the dialog is cancelled, so a 0 in chosen would show that the choice
    // leaked out. It keeps the 2 from the first round.
    whenShownModally<frmOptionBtns>([](frmOptionBtns& d) {
        d.optOptionBtn[0]->setChecked(true);
        d.cmdPeruuta->click();
    });
    EXPECT_FALSE(frmOptionBtns::ValittuPainike("?", {"A", "B"}, chosen));
    EXPECT_EQ(chosen, 2);
}

TEST(SmallDialogs, NoticeWithItsCheckBox)
{
    bool again = false;
    // The first argument decides whether there is a cancel button: false here hides it, true below
    // shows it. Each text in the list gets a label of its own.
    whenShownModally<frmIlmoita>([](frmIlmoita& d) {
        EXPECT_EQ(d.lblTeksti.size(), 2);
        EXPECT_FALSE(d.cmdPeruuta->isVisible());
        d.chkAlaVaroita->setChecked(true);
        d.cmdOK->click();
    });
    EXPECT_TRUE(frmIlmoita::Ilmoita(false, again, {"Rivi yksi", "Rivi kaksi"}));
    EXPECT_TRUE(again);

    // Reset so that the tick made below, followed by a cancel, can be seen not to reach the
    // variable.
    again = false;
    whenShownModally<frmIlmoita>([](frmIlmoita& d) {
        EXPECT_TRUE(d.cmdPeruuta->isVisible());
        d.chkAlaVaroita->setChecked(true);
        d.close(); // the close box is cancel
    });
    EXPECT_FALSE(frmIlmoita::Ilmoita(true, again, {"Rivi"}));
    EXPECT_FALSE(again);
}

TEST(SmallDialogs, InputBoxAndCalendar)
{
    whenShownModally<frmInputBox>([](frmInputBox& d) {
        EXPECT_EQ(d.windowTitle(), "Otsikko");
        d.txtVastaus->setText("Ylä-Mäkelä");
        d.cmdHyvaksy->click();
    });
    EXPECT_EQ(frmInputBox::Vastaus("Anna nimi", "Otsikko"), "Ylä-Mäkelä");
    // Without a title argument the window carries the default title, and a cancel gives the empty
    // text even though something was typed.
    whenShownModally<frmInputBox>([](frmInputBox& d) {
        EXPECT_EQ(d.windowTitle(), "Aravo 10");
        d.txtVastaus->setText("ei käy");
        d.cmdPeruuta->click();
    });
    EXPECT_EQ(frmInputBox::Vastaus("Anna nimi"), "");

    // A date far from today shows that the calendar opens on the current day and not on the value
    // passed in.
    QDate date(2000, 1, 1);
    whenShownModally<frmKalenteri>([](frmKalenteri& d) {
        EXPECT_EQ(d.MonthView->selectedDate(), QDate::currentDate());
        d.MonthView->setSelectedDate(QDate(2026, 5, 14));
        // The signal is emitted by hand, and no button is clicked afterwards, so the dialog has to
        // close itself on it.
        emit d.MonthView->activated(QDate(2026, 5, 14)); // a double click accepts at once
    });
    EXPECT_TRUE(frmKalenteri::NaytaKalenteri(date));
    EXPECT_EQ(date, QDate(2026, 5, 14));
    whenShownModally<frmKalenteri>([](frmKalenteri& d) { d.cmdHylkaa->click(); });
    EXPECT_FALSE(frmKalenteri::NaytaKalenteri(date));
    EXPECT_EQ(date, QDate(2026, 5, 14));
}

TEST(SmallDialogs, MemoEditingAndItsLimit)
{
    testing_support::RecordingPresenter boxes;
    // A cancelled edit gives back the text the dialog was opened with, not the changed one.
    whenShownModally<frmMuistio>([](frmMuistio& d) {
        d.txtText->setPlainText("muutettu");
        d.cmdPeruuta->click();
    });
    EXPECT_EQ(frmMuistio::MuokkaaMuistilappua("vanha"), "vanha");

    whenShownModally<frmMuistio>([](frmMuistio& d) {
        d.txtText->setPlainText(QString(250, u'x'));
        d.txtText->moveCursor(QTextCursor::End);
        // The box is full at 250, so the "a" is undone with a message and the backspace takes an
        // "x", leaving 249. Had the "a" stayed, the backspace would have removed it and left 250.
        QTest::keyClick(d.txtText, Qt::Key_A);
        QTest::keyClick(d.txtText, Qt::Key_Backspace);
        d.cmdOK->click();
    });
    EXPECT_EQ(frmMuistio::MuokkaaMuistilappua("vanha"), QString(249, u'x'));
    EXPECT_EQ(boxes.texts(), QStringList{"Muistioon mahtuu enintään 250 merkkiä."});
    EXPECT_EQ(boxes.beeps, 1);

    whenShownModally<frmMuistio>([](frmMuistio& d) {
        EXPECT_TRUE(d.txtText->isReadOnly());
        EXPECT_FALSE(d.cmdPeruuta->isVisible());
        d.cmdOK->click();
    });
    // The read-only view gives nothing back, so its checks are all made inside the action.
    frmMuistio::NaytaMuistilappu("luettava");
}

} // namespace
