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

// A fertiliser's caption gives up its name and keeps its figures, and the label
// asks for room for them after an ellipsis, never for the whole caption.
TEST(ElidedLabelTest, AFertiliserCaptionKeepsItsFigures)
{
    QWidget ikkuna;
    auto* label = new ElidedLabel(nullptr, ElidedLabel::Shortening::FertiliserName);
    auto* asettelu = new QHBoxLayout(&ikkuna);
    asettelu->addWidget(label);
    const QString teksti = "NPK 20-2-12 (S, Se) nurmelle 20-2-12, 1000.5 kg/ha";
    label->setText(teksti);
    const int luvut = label->fontMetrics().horizontalAdvance(QStringLiteral("… 20-2-12, 1000.5 kg/ha"));
    EXPECT_GE(label->minimumSizeHint().width(), luvut);
    EXPECT_LT(label->minimumSizeHint().width(), label->sizeHint().width());
    ikkuna.resize(label->sizeHint().width() / 2 + luvut / 2, 40);
    ikkuna.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ikkuna));
    label->repaint();
    EXPECT_EQ(label->text(), teksti);
    EXPECT_TRUE(label->shownText().startsWith("NPK")) << label->shownText().toStdString();
    EXPECT_TRUE(label->shownText().endsWith(" 20-2-12, 1000.5 kg/ha")) << label->shownText().toStdString();
    EXPECT_TRUE(label->shownText().contains(u'…')) << label->shownText().toStdString();
    EXPECT_NE(label->shownText(), teksti);
    EXPECT_EQ(label->toolTip(), teksti);
}

} // namespace
