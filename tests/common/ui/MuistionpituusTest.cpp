/*
 * Drives a text box with simulated typing and pasting to pin down how the limit set by
 * rajoitaMuistio treats each kind of change. Each block builds a box of its own, while one
 * presenter, created before them, collects the messages and beeps. The messages are cleared
 * between blocks, so a block sees just the ones it caused.
 */
#include "common/ui/Muistionpituus.h"
#include "support/RecordingPresenter.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testing_support::RecordingPresenter;

const QString Viesti = "Muistioon mahtuu enintään 10 merkkiä.";

// A memo box of ten characters, shown and focused, holding the text given.
struct Muistio {
    explicit Muistio(const QString& teksti)
    {
        // The limit is in force before the text is set, which is what lets the last block check
        // that a text set by the program may exceed it.
        common::ui::rajoitaMuistio(ruutu, 10);
        ruutu.setPlainText(teksti);
        ruutu.show();
        ruutu.setFocus();
        ruutu.moveCursor(QTextCursor::End);
    }
    QPlainTextEdit ruutu;
};

// Typing and pasting stop at the limit, told; what fits, a shortening and a
// text the program puts in the box stand.
TEST(Muistionpituus, AnEditPastTheLimitIsUndoneAndTold)
{
    RecordingPresenter boxes;
    {
        Muistio m("123456789");
        // Nine characters are there: "a" makes ten and stays, "b" would make eleven and is undone
        // with one message and one beep.
        QTest::keyClicks(&m.ruutu, "ab");
        EXPECT_EQ(m.ruutu.toPlainText(), "123456789a");
        EXPECT_EQ(boxes.texts(), QStringList{Viesti});
        EXPECT_EQ(boxes.beeps, 1);
        QTest::keyClick(&m.ruutu, Qt::Key_Backspace);
        QTest::keyClicks(&m.ruutu, "c");
        EXPECT_EQ(m.ruutu.toPlainText(), "123456789c");
    }
    boxes.messages.clear();
    {
        Muistio m("12345");
        // Pasting six characters before five would give eleven, so the whole paste is refused, not
        // cut to fit. Five and five make exactly ten, which is allowed.
        m.ruutu.moveCursor(QTextCursor::Start);
        QGuiApplication::clipboard()->setText("abcdef");
        QTest::keyClick(&m.ruutu, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(m.ruutu.toPlainText(), "12345");
        EXPECT_EQ(m.ruutu.textCursor().position(), 0) << "the cursor stays where the paste was";
        EXPECT_EQ(boxes.texts(), QStringList{Viesti});
        QGuiApplication::clipboard()->setText("abcde");
        QTest::keyClick(&m.ruutu, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(m.ruutu.toPlainText(), "abcde12345");
    }
    boxes.messages.clear();
    {
        Muistio m(QString(12, u'x'));
        EXPECT_EQ(m.ruutu.toPlainText(), QString(12, u'x')) << "a text put in the box is shown whole";
        EXPECT_TRUE(boxes.messages.isEmpty());
    }
}

} // namespace
