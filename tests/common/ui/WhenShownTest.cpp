#include "common/ui/WhenShown.h"

#include <QMessageBox>
#include <gtest/gtest.h>

namespace {

// An action whose dialog never came in its own test ends with that test: a
// dialog of the same kind shown by a later test meets only that test's action.
TEST(WhenShown, AnActionWhoseDialogNeverCameEndsWithItsTest)
{
    bool edellisen = false;
    common_ui_tests::whenShown<QMessageBox>([&edellisen](QMessageBox& box) {
        edellisen = true;
        box.reject();
    });
    // As the test's end does.
    common_ui_tests::detail::PendingTimersEndWithTheTest().OnTestEnd(
        *testing::UnitTest::GetInstance()->current_test_info());

    bool taman = false;
    common_ui_tests::whenShown<QMessageBox>([&taman](QMessageBox& box) {
        taman = true;
        box.reject();
    });
    QMessageBox box;
    box.exec();
    EXPECT_TRUE(taman);
    EXPECT_FALSE(edellisen);
}

} // namespace
