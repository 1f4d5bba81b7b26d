#include "common/ui/FertiliserCaption.h"

#include <QApplication>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

using common::ui::elideFertiliserCaption;
using common::ui::fertiliserCaptionMinimumWidth;
using common::ui::splitFertiliserCaption;

// The captions of every crop form: the name is what comes before the N-P-K
// figures that the rate follows, also where the name has figures of its own.
TEST(FertiliserCaptionTest, TheNameEndsWhereItsFiguresBegin)
{
    struct Tapaus {
        QString teksti, nimi, luvut;
    };
    const Tapaus tapaukset[] = {
        // A grass or berry application's box.
        {"Y-lannos, 20-2-12, 100 kg", "Y-lannos", ", 20-2-12, 100 kg"},
        {"NPK 20-2-12 (S, Se) nurmelle, 20-2-12, 1000.5 kg", "NPK 20-2-12 (S, Se) nurmelle", ", 20-2-12, 1000.5 kg"},
        {"Monoammoniumfosfaatti 12-52-0, 12-23-0, 100 kg", "Monoammoniumfosfaatti 12-52-0", ", 12-23-0, 100 kg"},
        {"Kalsiumnitraatti 15,5, 15,5-0-0, 200 kg", "Kalsiumnitraatti 15,5", ", 15,5-0-0, 200 kg"},
        // The supplementary fertiliser, and a stored one read back into the form.
        {"Y-lannos 20-3-9 40 kg", "Y-lannos", " 20-3-9 40 kg"},
        {"NPK 20-2-12 (S, Se) nurmelle  20-2-12 100.5 kg/ha", "NPK 20-2-12 (S, Se) nurmelle", "  20-2-12 100.5 kg/ha"},
        // The cereal and other crops' fertilisers, a winter crop's two on one line.
        {"Y-lannos 20-3-9 300 kg/ha", "Y-lannos", " 20-3-9 300 kg/ha"},
        {"Y-lannos 20-3-9, 300 /  20-3-9 100 kg/ha", "Y-lannos", " 20-3-9, 300 /  20-3-9 100 kg/ha"},
        {"Kaliumsulfaatti 50  0-0-41,5 300 / Ei väkil.", "Kaliumsulfaatti 50", "  0-0-41,5 300 / Ei väkil."},
        // Without N-P-K figures the rate alone; without a rate the caption is all name.
        {"Kieseriitti, , 150 kg", "Kieseriitti", ", , 150 kg"},
        {"Ei väkilannoitetta", "Ei väkilannoitetta", ""},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.teksti.toStdString());
        const auto osat = splitFertiliserCaption(t.teksti);
        EXPECT_EQ(osat.name, t.nimi);
        EXPECT_EQ(osat.figures, t.luvut);
    }
}

// Too little room shortens the name in the middle and keeps its figures whole;
// a caption that fits stays as it is.
TEST(FertiliserCaptionTest, TooLittleRoomShortensOnlyTheName)
{
    const QFontMetrics mitat(QApplication::font());
    const QString pisinNimi = QString("Typpilannos ").repeated(5).left(50);
    const QStringList tekstit{
        pisinNimi + ", 20-2-12, 1000.5 kg",
        "NPK 20-2-12 (S, Se) nurmelle, 20-2-12, 1000.5 kg",
        "NPK 20-2-12 (S, Se) nurmelle  20-2-12 1000.5 kg/ha",
        pisinNimi + " 15,5-0-0, 1000.5 /  CN15 1000.5 kg/ha",
    };
    for (const QString& teksti : tekstit) {
        SCOPED_TRACE(teksti.toStdString());
        const auto osat = splitFertiliserCaption(teksti);
        EXPECT_EQ(elideFertiliserCaption(teksti, mitat, mitat.horizontalAdvance(teksti)), teksti);
        for (const int leveys : {mitat.horizontalAdvance(teksti) - 1, mitat.horizontalAdvance(teksti) / 2,
                                 fertiliserCaptionMinimumWidth(teksti, mitat)}) {
            SCOPED_TRACE(leveys);
            const QString lyhyt = elideFertiliserCaption(teksti, mitat, leveys);
            EXPECT_LE(mitat.horizontalAdvance(lyhyt), leveys);
            EXPECT_TRUE(lyhyt.endsWith(osat.figures)) << lyhyt.toStdString();
            EXPECT_TRUE(lyhyt.contains(u'…')) << lyhyt.toStdString();
            if (leveys > fertiliserCaptionMinimumWidth(teksti, mitat) + mitat.horizontalAdvance("NPK…e")) {
                EXPECT_TRUE(lyhyt.startsWith(osat.name.left(2))) << lyhyt.toStdString();
            }
        }
    }
    // A caption without figures is shortened in the middle as it is.
    const QString eiLukuja = "Ei väkilannoitetta tällä levityskerralla lainkaan";
    const QString lyhyt = elideFertiliserCaption(eiLukuja, mitat, mitat.horizontalAdvance(eiLukuja) / 2);
    EXPECT_TRUE(lyhyt.startsWith("Ei")) << lyhyt.toStdString();
    EXPECT_TRUE(lyhyt.endsWith("kaan")) << lyhyt.toStdString();
}

} // namespace
