/*
 * Checks the small domain lookups and stock rules on literal input. Soil, fertility and month
 * names go through tables that pair a text with its expected number, including texts that miss and
 * take the fallback value. The stock list and the check on fertilisers in use run on small
 * hand-filled arrays whose entry 0 is a placeholder, so real entries start at 1. A recording
 * presenter catches the box the second check shows.
 */
#include "common/Kuukaudet.h"
#include "common/Viljavuusluokat.h"
#include "fertilisers/Varastot.h"
#include "support/RecordingPresenter.h"

#include <gtest/gtest.h>

namespace {

using namespace PERUS;

TEST(DomainHelpers, SoilGroups)
{
    struct Case {
        QString soil;
        qint16 group;
    };
    // Blanks around the text are ignored, but letter case counts: "HtS, hietasavi" gives 0 while
    // "hts, hietasavi" falls to 1. Group 1 is both a real group and the fallback for a text that
    // is not recognised, such as "-".
    const Case cases[] = {
        {"HtS, hietasavi", 0},    {"  AS, aitosavi ", 0},
        {"LjS, liejusavi", 0},    {"SMr, savimoreeni", 1},
        {"HHk, hieno hiekka", 1}, {"Hs, hiesu", 1},
        {"Mt, muta", 2},          {"St, rahkaturve", 2},
        {"Lj, lieju", 2},         {"", 1},
        {"hts, hietasavi", 1},    {"-", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MaalajinRyhma(c.soil), c.group) << c.soil.toStdString();
}

TEST(DomainHelpers, FertilityClasses)
{
    struct Case {
        QString name;
        qint16 number;
        int icon;
    };
    // In these rows the icon index is 7 minus the class number, so "Korkea" is 6 and 1, and an
    // unknown name is 0 and 7. Case counts here too: " Hyvä " is trimmed and found, "hyvä" is not.
    const Case cases[] = {
        {"Arv. korkea", 7, 0},  {"Korkea", 6, 1}, {" Hyvä ", 5, 2}, {"Tyydyttävä", 4, 3}, {"Välttävä", 3, 4},
        {"Huononlainen", 2, 5}, {"Huono", 1, 6},  {"-", 0, 7},      {"", 0, 7},           {"hyvä", 0, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ViljavuusluokanNumero(c.name), c.number) << c.name.toStdString();
        EXPECT_EQ(ViljavuusluokanKuvanIndeksi(c.name), c.icon) << c.name.toStdString();
    }
}

TEST(DomainHelpers, MonthsAndNumberWords)
{
    struct Month {
        QString text;
        int number;
    };
    // A month matches in any case, with or without its "kuu" ending, but only as a whole: "kes"
    // and "toukokuuta" both give 0.
    const Month months[] = {{"touko", 5}, {"Toukokuu", 5},  {"KESÄKUU", 6}, {"kes", 0},
                            {"tammi", 1}, {"joulukuu", 12}, {"", 0},        {"toukokuuta", 0}};
    for (const Month& m : months)
        EXPECT_EQ(KuukaudenNumero(m.text), m.number) << m.text.toStdString();
    EXPECT_EQ(Kuukaudet().size(), 12);
    EXPECT_EQ(LukuSanana(1), "Yhden");
    EXPECT_EQ(LukuSanana(7), "Seitsemän");
    EXPECT_EQ(LukuSanana(10), "Kymmenen");
    // Numbers outside the range that has words come back as digits instead of failing.
    EXPECT_EQ(LukuSanana(0), "0");
    EXPECT_EQ(LukuSanana(11), "11");
    EXPECT_EQ(LukuSanana(-3), "-3");
}

TEST(DomainHelpers, StockListAndTheLastAllowedFertiliser)
{
    LannoiteTaulukkoTyyppi fertilisers(4);
    fertilisers[0].varasto = 99; // the placeholder is never listed
    fertilisers[1] = {};
    fertilisers[1].nimi = "Y-lannos 1   ";
    fertilisers[1].NPK = "20-2-12  ";
    // 1250.6 has no exact single; widened to a double it is about 1250.59998. The list below must
    // still say 1250,6.
    fertilisers[1].varasto = 1250.6f;
    fertilisers[2].nimi = "Tyhjä";
    fertilisers[3].nimi = "Urea";
    fertilisers[3].NPK = "46-0-0";
    fertilisers[3].varasto = 10;
    LantalajiTaulukkoTyyppi manures(3);
    manures[0].nimi = "-"; // the next-key row is never listed
    manures[0].varastoM3 = 5;
    manures[1].nimi = "Naudan lietelanta";
    manures[1].varastoM3 = 300;
    manures[2].nimi = "Kuivalanta";
    // What is left as every other list of the stocks shows it, decimals and all.
    EXPECT_EQ(Varastolista(fertilisers, manures, {}),
              QStringList({"Y-lannos 1 (20-2-12) : 1250,6 kg", "Urea (46-0-0) : 10 kg", "Naudan lietelanta : 300 m3"}));
    EXPECT_TRUE(Varastolista({LannoiteTietue{}}, {}, {}).isEmpty());

    testing_support::RecordingPresenter boxes;
    fertilisers[1].sallittuLohkolla = -1;
    fertilisers[3].sallittuLohkolla = -1;
    // With entries 1 and 3 both at -1 the check returns false. Setting entry 3 back to 0 leaves
    // entry 1 alone, and the check returns true. Across both calls just one box appears.
    EXPECT_FALSE(TarkistaLannoitteidenKaytto(fertilisers));
    fertilisers[3].sallittuLohkolla = 0;
    EXPECT_TRUE(TarkistaLannoitteidenKaytto(fertilisers));
    EXPECT_EQ(boxes.texts(), QStringList{"Käytössä on oltava vähintään 1 lannoite"});
}

} // namespace
