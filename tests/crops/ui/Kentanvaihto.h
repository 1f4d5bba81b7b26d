#pragma once

#include "common/ui/OtherWindow.h"
#include "state/GLOBAL.h"
#include "support/RecordingPresenter.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

// How a user moves through a crop form's boxes while other windows come and go.
namespace crops_ui_tests {

// Clicks into the box and waits until it has selected what it holds, as the
// user sees it before typing.
inline void napsauta(QLineEdit* kentta)
{
    QTest::mouseClick(kentta, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), kentta);
    ASSERT_TRUE(QTest::qWaitFor([kentta] { return kentta->selectedText() == kentta->text(); }));
}

// Types the text into the box (clicked into unless it has the focus), goes
// over to another window before leaving the box, comes back to the form and
// leaves the box with Tab.
inline void kirjoitaToisenIkkunanKautta(QWidget& lomake, QLineEdit* kentta, const QString& teksti)
{
    if (QApplication::focusWidget() != kentta)
        napsauta(kentta);
    QTest::keyClicks(kentta, teksti);
    common_ui_tests::OtherWindow toinen;
    ASSERT_TRUE(toinen.activate());
    ASSERT_TRUE(common_ui_tests::OtherWindow::backTo(lomake));
    ASSERT_EQ(QApplication::focusWidget(), kentta);
    QTest::keyClick(kentta, Qt::Key_Tab);
}

// Every message the form shows comes up in a window of its own, which takes
// the activation from the form and, answered, leaves the form inactive until
// the desktop hands the activation back.
class Viestiikkunat {
public:
    explicit Viestiikkunat(testing_support::RecordingPresenter& viestit) : viestit_(viestit)
    {
        viestit_.whileShown = [this] {
            EXPECT_TRUE(ikkuna_.activate());
            ikkuna_.close();
        };
    }
    ~Viestiikkunat() { viestit_.whileShown = nullptr; }
    Viestiikkunat(const Viestiikkunat&) = delete;
    Viestiikkunat& operator=(const Viestiikkunat&) = delete;

private:
    testing_support::RecordingPresenter& viestit_;
    common_ui_tests::OtherWindow ikkuna_;
};

// Types the text into the box with the focus and presses the key (Tab leaves
// the box, Enter is "Hyväksy" with the focus still in it), with every message
// in a window of its own. The value is refused with the message: the form
// stays open and is not accepted, and once it is active again the box has the
// focus with the typed text in it, selected.
inline void hylataan(QWidget& lomake, QLineEdit* kentta, const QString& teksti, Qt::Key nappain,
                     testing_support::RecordingPresenter& viestit, const QString& viesti)
{
    ASSERT_EQ(QApplication::focusWidget(), kentta);
    Viestiikkunat viestiikkunat(viestit);
    viestit.messages.clear();
    QTest::keyClicks(kentta, teksti);
    QTest::keyClick(kentta, nappain);
    EXPECT_EQ(viestit.texts(), QStringList{viesti});
    ASSERT_TRUE(lomake.isVisible());
    EXPECT_FALSE(lomake.isActiveWindow());
    EXPECT_EQ(GLOBAL::state().LomakeHyvaksytty, 0);
    ASSERT_TRUE(common_ui_tests::OtherWindow::backTo(lomake));
    EXPECT_EQ(QApplication::focusWidget(), kentta);
    EXPECT_EQ(kentta->text(), teksti);
    EXPECT_EQ(kentta->selectedText(), teksti);
}

} // namespace crops_ui_tests
