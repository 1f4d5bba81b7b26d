/*
 * Checks both conversions between an optional choice and its stored word, with one table of cases
 * for each direction.
 */
#include "plans/Lannoitustaso.h"

#include <gtest/gtest.h>

namespace {

TEST(Lannoitustaso, TheOptionsAndTheStoredWordMirrorEachOther)
{
    const std::pair<std::optional<int>, QString> napsautukset[] = {
        {0, "perustaso"}, {1, "tarkennettu"}, {std::nullopt, "ei määritelty"}};
    for (const auto& [valinta, sana] : napsautukset)
        EXPECT_EQ(plans::LannoitustasonSana(valinta), sana);

    // The match is exact: a capital letter or a trailing space makes the word unknown, and an
    // unknown word gives nullopt, not an error. The round trip still holds for nullopt, because
    // "ei määritelty" comes back as nullopt just as "x" does.
    const std::pair<QString, std::optional<int>> sanat[] = {{"perustaso", 0},
                                                            {"tarkennettu", 1},
                                                            {"Tarkennettu", std::nullopt},
                                                            {"", std::nullopt},
                                                            {QString(), std::nullopt},
                                                            {"x", std::nullopt},
                                                            {"tarkennettu ", std::nullopt},
                                                            {"ei määritelty", std::nullopt}};
    for (const auto& [sana, valinta] : sanat)
        EXPECT_EQ(plans::LannoitustasonValinta(sana), valinta) << sana.toStdString();
}

} // namespace
