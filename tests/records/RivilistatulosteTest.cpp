/*
 * Checks how asetteleRivilista places a list of lines on printed pages, given a heading, a number
 * of lines per page and a line height. The result is one flat series of texts with page and
 * position, the heading first when there is one. The tests look at page breaks, vertical positions
 * and a list without a heading.
 */
#include "records/Rivilistatuloste.h"

#include <gtest/gtest.h>

namespace {

using records::asetteleRivilista;

constexpr double Korkeus = 4.5;

// Numbering starts from 1, so with the heading at index 0 the text at index i is "Rivi i".
QStringList rivit(int n)
{
    QStringList tulos;
    for (int i = 1; i <= n; ++i)
        tulos << QString("Rivi %1").arg(i);
    return tulos;
}

TEST(Rivilistatuloste, LinesGoOnPagesOfTheirCountWithTheHeadingOnTheFirstOnly)
{
    struct Tapaus {
        int riveja;
        QList<int> sivuilla;
    };
    // An empty list still gives one page for its heading. The heading does not use up a line: 48
    // lines fit on the first page, and the 49th opens the second.
    const QList<Tapaus> tapaukset{{0, {0}}, {48, {48}}, {49, {48, 1}}, {97, {48, 48, 1}}, {100, {48, 48, 4}}};
    for (const Tapaus& tapaus : tapaukset) {
        SCOPED_TRACE(tapaus.riveja);
        const common::Tulostesivut sivut = asetteleRivilista(rivit(tapaus.riveja), "Otsikko", 48, Korkeus);
        // Must hold before the lines are counted, since the page numbers index a list of this
        // size.
        ASSERT_EQ(sivut.sivuja, tapaus.sivuilla.size());
        EXPECT_TRUE(sivut.viivat.isEmpty());
        ASSERT_EQ(sivut.tekstit.size(), tapaus.riveja + 1);
        EXPECT_EQ(sivut.tekstit[0], (common::Tulosteteksti{0, 15, 15, "Otsikko"}));

        QList<int> sivuilla(sivut.sivuja, 0);
        for (qsizetype i = 1; i < sivut.tekstit.size(); ++i) {
            const common::Tulosteteksti& t = sivut.tekstit[i];
            EXPECT_EQ(t.teksti, QString("Rivi %1").arg(i));
            EXPECT_EQ(t.x, 15);
            ++sivuilla[t.sivu];
        }
        EXPECT_EQ(sivuilla, tapaus.sivuilla);
    }
}

TEST(Rivilistatuloste, EachLineStandsOneMillimetreBelowThePrevious)
{
    const common::Tulostesivut sivut = asetteleRivilista(rivit(50), "Otsikko", 48, Korkeus);
    const auto y = [&](int rivi) { return sivut.tekstit[rivi].y; };
    // Below the heading, then below each line.
    EXPECT_DOUBLE_EQ(y(1), 15 + Korkeus + 1);
    EXPECT_DOUBLE_EQ(y(2), 15 + 2 * (Korkeus + 1));
    EXPECT_DOUBLE_EQ(y(48), 15 + 48 * (Korkeus + 1));
    // A new page starts from its top margin without the heading.
    EXPECT_EQ(sivut.tekstit[49].sivu, 1);
    EXPECT_DOUBLE_EQ(y(49), 15 + 1);
    EXPECT_DOUBLE_EQ(y(50), 15 + 1 + Korkeus + 1);
}

TEST(Rivilistatuloste, ListWithoutAHeadingStartsItsFirstPageAsTheOthers)
{
    const common::Tulostesivut sivut = asetteleRivilista(rivit(51), "", 50, Korkeus);
    ASSERT_EQ(sivut.sivuja, 2);
    // An empty heading adds no text at all, so indexes shift by one and "Rivi 51" is at index 50.
    ASSERT_EQ(sivut.tekstit.size(), 51);
    EXPECT_EQ(sivut.tekstit[0], (common::Tulosteteksti{0, 15, 16, "Rivi 1"}));
    EXPECT_EQ(sivut.tekstit[49].sivu, 0);
    EXPECT_EQ(sivut.tekstit[50], (common::Tulosteteksti{1, 15, 16, "Rivi 51"}));
}

} // namespace
