#include "common/ui/ElidedCheckBox.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

using common::ui::ElidedCheckBox;

// Narrower than its caption the box shortens the fertiliser's name and keeps
// its N-P-K figures and rate; the tip tells the whole caption.
TEST(ElidedCheckBoxTest, TheBoxShowsWhatFitsAndTellsTheWholeCaption)
{
    ElidedCheckBox ruutu(" -");
    const QString koko = "Kalkkiammoniumnitraatti 27  27-0-0, 200 kg/ha";
    ruutu.setFullText(koko);
    ruutu.show();
    ruutu.resize(ruutu.fontMetrics().horizontalAdvance(koko) * 3 / 4, ruutu.sizeHint().height());
    EXPECT_TRUE(ruutu.text().endsWith("  27-0-0, 200 kg/ha")) << ruutu.text().toStdString();
    EXPECT_TRUE(ruutu.text().startsWith("Ka")) << ruutu.text().toStdString();
    EXPECT_NE(ruutu.text(), koko);
    EXPECT_EQ(ruutu.fullText(), koko);
    EXPECT_EQ(ruutu.toolTip(), koko);
    ruutu.resize(ruutu.fontMetrics().horizontalAdvance(koko) + 100, ruutu.height());
    EXPECT_EQ(ruutu.text(), koko);
}

} // namespace
