/*
 * Checks the string of allowed fertilisers, one character each: a stored string is fitted to the
 * catalogue's length, and flags set from a string build it back. The string's first character
 * belongs to catalogue element 1.
 */
#include "fertilisers/LANNOITA.h"

#include <gtest/gtest.h>

namespace {

TEST(Lannoitevalinnat, StoredStringIsFittedToTheCatalogue)
{
    struct Case {
        QString stored;
        int fertilisers;
        QString fitted;
    };
    // In "     **" both marks lie past the fifth place, so the cut leaves five spaces and the
    // result becomes "*****".
    const Case cases[] = {
        {"* *", 5, "* ***"},                              // new fertilisers at the end are allowed
        {"* * *", 5, "* * *"},   {"*  * **", 5, "*  * "}, // cut to the catalogue
        {"     **", 5, "*****"},                          // nothing allowed within the catalogue: all allowed
        {"", 3, "***"},          {"**", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plans::sovitaSallitutLannoitteet(c.stored, c.fertilisers), c.fitted)
            << c.stored.toStdString() << " / " << c.fertilisers;
    }
}

TEST(Lannoitevalinnat, FlagsFollowTheStringAndBuildItBack)
{
    LannoiteTaulukkoTyyppi catalogue(5);
    // Set beforehand to show that a string too short to reach a fertiliser doesn't clear its flag.
    catalogue[4].sallittuLohkolla = -1;
    LANNOITA::AsetaLannoitevalinnat("* x", catalogue); // fertiliser 4 is beyond the string
    EXPECT_EQ(catalogue[0].sallittuLohkolla, 0);
    EXPECT_EQ(catalogue[1].sallittuLohkolla, -1);
    EXPECT_EQ(catalogue[2].sallittuLohkolla, 0);
    EXPECT_EQ(catalogue[3].sallittuLohkolla, -1);
    EXPECT_EQ(catalogue[4].sallittuLohkolla, -1);
    // The x comes back as an asterisk, since only the flag of -1 is kept.
    EXPECT_EQ(LANNOITA::MuodostaLannoitevalintajono(catalogue), "* **");
    EXPECT_EQ(LANNOITA::MuodostaLannoitevalintajono({LannoiteTietue{}}), "");
}

} // namespace
