#include "common/ui/LineEditFilters.h"
#include "common/KeyFilters.h"
#include "support/RecordingPresenter.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(LineEditFilters, TypedKeysGoThroughTheFilter)
{
    testing_support::RecordingPresenter boxes;
    QLineEdit box;
    common::ui::asennaSuodatin(&box, [](const Tekstikentta&, int key) { return PERUS::SalliDesimaalinappain(key); });
    QTest::keyClicks(&box, "1,5a2");
    EXPECT_EQ(box.text(), QString("1.52"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QString("1.5"));

    QLineEdit whole;
    common::ui::asennaSuodatin(&whole, [](const Tekstikentta& kentta, int key) {
        return PERUS::TarkistaKokonaislukuNappain(kentta, 3, key, 500);
    });
    QTest::keyClicks(&whole, "4x99");
    EXPECT_EQ(whole.text(), QString("499"));
    QTest::keyClicks(&whole, "9");
    EXPECT_EQ(whole.text(), QString("499"));
    EXPECT_EQ(boxes.texts(), QStringList{"Kentässä sallitaan enintään  3 merkkiä"});
    whole.selectAll();
    QTest::keyClicks(&whole, "7");
    EXPECT_EQ(whole.text(), QString("7")); // a selection is replaced whatever the length
}

TEST(LineEditFilters, FocusSelectsOrClearsThePlaceholder)
{
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* dash = new QLineEdit("-", &window);
    auto* number = new QLineEdit("12,5", &window);
    common::ui::TyhjennaViiva(dash);
    common::ui::TyhjennaViiva(number);
    window.show();
    QApplication::setActiveWindow(&window);
    other->setFocus();

    dash->setFocus();
    EXPECT_EQ(dash->text(), QString());
    number->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(number->selectedText(), QString("12,5"));
}

} // namespace
