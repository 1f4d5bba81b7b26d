#include "common/ui/ElidedLabel.h"

#include <QHBoxLayout>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using common::ui::ElidedLabel;

// The label in a window of a fixed width: a text that fits shows whole with no
// tooltip, a longer one is cut with "…" and its whole text becomes the tooltip,
// and neither asks the window for more room.
TEST(ElidedLabelTest, ALongTextIsCutWithTheWholeTextAsTooltip)
{
    QWidget ikkuna;
    auto* label = new ElidedLabel;
    auto* asettelu = new QHBoxLayout(&ikkuna);
    asettelu->addWidget(label);
    ikkuna.resize(200, 40);
    ikkuna.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ikkuna));
    const QSize tyhjana = ikkuna.minimumSizeHint();

    struct Tapaus {
        QString teksti;
        bool lyhennetty;
    };
    for (const Tapaus& t :
         {Tapaus{"Lannos 3", false},
          Tapaus{"Ammoniumnitraatti 27 (S, B, Se) ja hivenravinteet kevätviljoille ja nurmille", true},
          Tapaus{"Urea", false}}) {
        SCOPED_TRACE(t.teksti.toStdString());
        label->setText(t.teksti);
        label->repaint();
        EXPECT_EQ(label->text(), t.teksti);
        EXPECT_EQ(label->shownText() != t.teksti, t.lyhennetty);
        EXPECT_EQ(label->toolTip(), t.lyhennetty ? t.teksti : QString());
        if (t.lyhennetty) {
            EXPECT_TRUE(label->shownText().endsWith(QStringLiteral("…")));
        }
        EXPECT_EQ(ikkuna.minimumSizeHint(), tyhjana);
        EXPECT_EQ(ikkuna.size(), QSize(200, 40));
    }
}

} // namespace
