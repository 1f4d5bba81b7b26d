/*
 * Checks a three-part slash text both ways: Muodosta joins three numbers, and FRMPilkoJono cuts a
 * text into three strings. The cutting side hands back text and not numbers, so spaces survive and
 * a part that is not there comes back empty.
 */
#include "fertilisers/Kertajono.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(Kertajono, JoinsPlainNumbers)
{
    EXPECT_EQ(Kertajono::Muodosta(100, 100, 40), "100/100/40");
    EXPECT_EQ(Kertajono::Muodosta(60, -1, -1), "60/-1/-1");
    EXPECT_EQ(Kertajono::Muodosta(0, 0, 0), "0/0/0");
}

TEST(Kertajono, SplitsAtTheFirstTwoSlashes)
{
    struct Tapaus {
        const char* lahde;
        const char* tulos1;
        const char* tulos2;
        const char* tulos3;
    };
    // Only the first two slashes cut, so "1/2/3/4" leaves "3/4" whole in tulos3.
    const Tapaus tapaukset[] = {
        {"100/100/40", "100", "100", "40"},
        {"60/-1/-1", "60", "-1", "-1"},
        {" / / ", " ", " ", " "},
        {"//", "", "", ""},
        {"1/2/3/4", "1", "2", "3/4"},
        // Not a per-round text: the missing parts are empty, not numbers.
        {"12", "12", "", ""},
        {"12/5", "12", "5", ""},
        {"", "", "", ""},
    };
    for (const Tapaus& t : tapaukset) {
        const Kertajono::Osat osat = Kertajono::FRMPilkoJono(t.lahde);
        EXPECT_EQ(osat.tulos1, t.tulos1) << t.lahde;
        EXPECT_EQ(osat.tulos2, t.tulos2) << t.lahde;
        EXPECT_EQ(osat.tulos3, t.tulos3) << t.lahde;
    }
}

} // namespace
