#include "common/ui/ElidedCheckBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

using common::ui::ElidedCheckBox;
using common::ui::elideKeepingRate;

// A fertiliser's caption too long for its room keeps its rate whole and the
// start and end of its name; one that fits, or one without a rate, is as usual.
TEST(ElidedCheckBoxTest, ALongCaptionKeepsItsRate)
{
    const QFontMetrics mitat(QApplication::font());
    struct Tapaus {
        QString teksti;
        QString loppu; // what the shortened text ends with
    };
    const Tapaus tapaukset[] = {
        {"Kalkkiammoniumnitraatti 27  27-0-0, 200 kg/ha", " 200 kg/ha"},
        {"NPK 20-2-12 (S, Se) nurmen Y-lannos, 312.5 kg", " 312.5 kg"},
        {"Ei väkilannoitetta tällä levityskerralla lainkaan", "kaan"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.teksti.toStdString());
        const int leveys = mitat.horizontalAdvance(t.teksti) / 2;
        const QString lyhyt = elideKeepingRate(t.teksti, mitat, leveys);
        EXPECT_LE(mitat.horizontalAdvance(lyhyt), leveys);
        EXPECT_TRUE(lyhyt.endsWith(t.loppu)) << lyhyt.toStdString();
        EXPECT_TRUE(lyhyt.contains(u'…'));
        EXPECT_TRUE(lyhyt.startsWith(t.teksti.left(2)));
        EXPECT_EQ(elideKeepingRate(t.teksti, mitat, mitat.horizontalAdvance(t.teksti)), t.teksti);
    }
}

TEST(ElidedCheckBoxTest, TheBoxShowsWhatFitsAndTellsTheWholeCaption)
{
    ElidedCheckBox ruutu(" -");
    const QString koko = "Kalkkiammoniumnitraatti 27  27-0-0, 200 kg/ha";
    ruutu.setFullText(koko);
    ruutu.show();
    ruutu.resize(ruutu.fontMetrics().horizontalAdvance(koko) / 2, ruutu.sizeHint().height());
    EXPECT_TRUE(ruutu.text().endsWith("200 kg/ha")) << ruutu.text().toStdString();
    EXPECT_NE(ruutu.text(), koko);
    EXPECT_EQ(ruutu.fullText(), koko);
    EXPECT_EQ(ruutu.toolTip(), koko);
    ruutu.resize(ruutu.fontMetrics().horizontalAdvance(koko) + 100, ruutu.height());
    EXPECT_EQ(ruutu.text(), koko);
}

} // namespace
