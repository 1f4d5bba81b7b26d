/*
 * Checks when a line counts as too steep to be horizontal, and how such a line is drawn with two
 * clicks. The steepness cases call OnkoLiianJyrkka directly. The drawing tests queue clicks and
 * cancels in a RecordingMapControl, run PiirraVaakaviiva on a temporary map, then read back the
 * length, prompts, messages and the picture in slot 2.
 */
#include "maps/Vaakaviiva.h"
#include "maps/Karttatietokanta.h"
#include "support/RecordingMapControl.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QtMath>
#include <gtest/gtest.h>

namespace {

using namespace basKartta;
using testing_support::RecordingMapControl;
using testing_support::RecordingPresenter;
using testing_support::TestFolder;

// Gives a point 100 units from the origin, so at(3.0) is about (99.86, 5.23).
QPointF at(double degrees)
{
    return {100 * std::cos(qDegreesToRadians(degrees)), 100 * std::sin(qDegreesToRadians(degrees))};
}

TEST(Vaakaviiva, TheLimitIsThreeDegreesWithPiAs314)
{
    struct Case {
        const char* name;
        QPointF end;
        bool steep;
    };
    // Exactly 3 degrees is already steep. Equal end points have no direction and count as steep
    // too, while falling and leftward lines are judged by their tilt alone.
    const Case cases[] = {
        {"2.99 degrees", at(2.99), false}, {"3 degrees", at(3.0), true},         {"vertical", {0, 50}, true},
        {"same point", {0, 0}, true},      {"falling 2 degrees", at(-2), false}, {"leftwards", -at(1), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OnkoLiianJyrkka(0, 0, c.end.x(), c.end.y()), c.steep) << c.name;
}

class PiirraVaakaviivaTest : public ::testing::Test {
protected:
    // Must stay above temp, whose initialiser calls folder.path.
    TestFolder folder;
    RecordingPresenter presenter;
    RecordingMapControl control;
    QString temp = folder.path("temp1");
    QStringList guide;

    void SetUp() override { ASSERT_TRUE(LuoTilapainenKartta(temp)); }

    bool draw(double& length)
    {
        return PiirraVaakaviiva(temp, control, "TEMP_LINES", length, [&](const QString& t) { guide << t; });
    }
};

TEST_F(PiirraVaakaviivaTest, ASteepLineIsRefusedAndTheSecondPointAskedAgainFromTheFirst)
{
    // The second click lies straight above the first and is refused; the third is accepted. The
    // length is 60 - 10 = 50, the horizontal distance, not the 50.01 along the slope.
    control.point(10, 20);
    control.point(10, 80);
    control.point(60, 21);
    double length = 0;
    ASSERT_TRUE(draw(length));
    EXPECT_DOUBLE_EQ(length, 50);
    EXPECT_EQ(control.prompts,
              (QStringList{"1. piste. Vasen=osoita, oikea=peruuta", "2. piste. Vasen=osoita, oikea=peruuta",
                           "2. piste. Vasen=osoita, oikea=peruuta"}));
    EXPECT_EQ(control.rubberBases, (QList<QPointF>{{10, 20}, {10, 20}}));
    ASSERT_EQ(presenter.messages.size(), 1);
    EXPECT_EQ(presenter.messages[0].text, "Viiva on liian jyrkkä. Piirrä uusi viiva.");
    EXPECT_TRUE(presenter.messages[0].systemModal);
    EXPECT_EQ(presenter.messages[0].icon, common::Icon::Information);
    EXPECT_EQ(guide, (QStringList{"Piirrä kartalle vaakasuora viiva (+/- 3 astetta)", ""}));

    // The line is in the map's layer, shown red, its stored colour untouched.
    const auto* picture = control.picture(2);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->items().size(), 1u);
    const auto& line = picture->items()[0];
    EXPECT_EQ(picture->colour(line), platform::mapcad::paletteColour(1));
    EXPECT_EQ(line.colour, 256);
    EXPECT_EQ(picture->layer(line.layerId)->name, "TEMP_LINES");
    EXPECT_FALSE(control.mapSlots.isOpen(2));
}

TEST_F(PiirraVaakaviivaTest, ACancelAtEitherPointEndsWithNothing)
{
    for (int cancelled = 0; cancelled < 2; ++cancelled) {
        RecordingMapControl fresh;
        if (cancelled == 1)
            fresh.point(0, 0);
        fresh.cancel(5, 5);
        // Starts at 7 to show that a cancel sets the length to 0.
        double length = 7;
        EXPECT_FALSE(PiirraVaakaviiva(temp, fresh, "TEMP_LINES", length)) << cancelled;
        EXPECT_EQ(length, 0);
        EXPECT_EQ(fresh.picture(2), nullptr);
    }
}

} // namespace
