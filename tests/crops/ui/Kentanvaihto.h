#pragma once

#include "common/ui/OtherWindow.h"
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

// Types the text into the box, goes over to another window before leaving the
// box, comes back to the form and leaves the box with Tab.
inline void kirjoitaToisenIkkunanKautta(QWidget& lomake, QLineEdit* kentta, const QString& teksti)
{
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

} // namespace crops_ui_tests
