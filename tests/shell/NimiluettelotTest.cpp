#include "shell/Nimiluettelot.h"
#include "support/GlobalStateFixture.h"

#include <gtest/gtest.h>

namespace {

class NimiluettelotTest : public testing_support::GlobalStateFixture {};

// The lists are part of the plan file format: a stored index must keep its text.
TEST_F(NimiluettelotTest, ListsHaveTheirBoundsAndFixedPositions)
{
    shell::TaytaNimiluettelot(state());
    shell::AsetaTaulukot(state());
    struct Case {
        const QStringList& list;
        int upperBound;
        int index;
        QString text;
    };
    const Case cases[] = {
        {state().Viljakasvit, 16, 16, "Muu vilja"},
        {state().Viljakasvit, 16, 0, "-"},
        {state().Esikasvit, 11, 3, "Runsas olkisato kynnetty"},
        {state().Nurmikasvit, 13, 8, "Vihantavilja suojakasvina (perustaminen)"},
        {state().Lannanlevitystavat, 11, 11, "Syksyllä perustettaessa"},
        {state().MuutKasvit, 32, 26, "Vapaa..."},
        {state().MuutKasvit, 32, 32, "LHP, riista"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.list.size() - 1, c.upperBound) << c.text.toStdString();
        EXPECT_EQ(c.list.value(c.index), c.text);
    }
    ASSERT_EQ(state().Kalkkilajit.size(), 6);
    EXPECT_EQ(state().Kalkkilajit[4].nimi, "Muu, määrä 1,5 * Caj");
    EXPECT_FLOAT_EQ(state().Kalkkilajit[4].kerroin, 1.5f);
    // Previous crop 3 gives +10, previous crop 11 gives -20 (element index - 3).
    EXPECT_EQ(state().EsikasvinNVaikutus[3 - 3], 10);
    EXPECT_EQ(state().EsikasvinNVaikutus[11 - 3], -20);
    EXPECT_EQ(state().MultavuudenNKorjaus, QList<qint16>{-10});
}

} // namespace
