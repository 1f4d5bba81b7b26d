/*
 * These tests drive the dialog model for entering one or two fertiliser lines, spring and autumn,
 * without a window. A test opens the model on a catalogue, picks fertilisers and types rates, then
 * reads the lines, supplies and results back or asks the model to accept. Questions and warnings
 * go to a recording presenter, which also supplies the answers, so a test can check both what was
 * said and which control gets the focus next. The model outlives a single table case, so the cases
 * also rely on opening it to clear what the previous case left.
 */
#include "fertilisers/MaaraaLannoiteMalli.h"
#include "fertilisers/Viisitoistalannoitetta.h"
#include "support/QtPrinters.h"
#include "support/RecordingPresenter.h"

#include <gtest/gtest.h>

namespace {

using Malli = MaaraaLannoiteMalli;
using Ohjain = Malli::Ohjain;
using Jatko = Malli::Jatko;
using common::Answer;

// A catalogue of fifteen fertilisers after the empty placeholder of element 0.
// Fertiliser 3 is 27/3/5, fertiliser 14 is 22.5/2/9.5; the rest 20/2/10.
LannoiteTaulukkoTyyppi luettelo()
{
    LannoiteTaulukkoTyyppi taulukko = fertilisers_tests::viisitoistaLannoitetta();
    // Names as stored, blank-padded.
    for (qsizetype i = 1; i < taulukko.size(); ++i)
        taulukko[i].nimi = "  " + taulukko[i].nimi + "  ";
    // The fractional contents make the supplies come out uneven: 350 kg/ha at 22.5 % is 78.75,
    // shown as 79, and at 9.5 % it is 33.25, shown as 33.
    taulukko[14].n = 22.5f;
    taulukko[14].k = 9.5f;
    return taulukko;
}

// One line of the dialog as a single value, so that a table row can state the choice, rate and
// supplies together. The members are filled by position, so their order must match the braces in
// linja() and in the tables.
struct Linja {
    int valittu;
    QString maara;
    std::array<QString, 3> saanti;

    // Compares all three members; the supplies are compared as text, so " 0" and "0" differ.
    bool operator==(const Linja&) const = default;
};

Linja linja(const Malli& malli, Malli::Rivi rivi)
{
    return {malli.valittu(rivi), malli.maara(rivi), malli.saanti(rivi)};
}

class MaaraaLannoiteMalliTest : public ::testing::Test {
protected:
    // Opens with the lines chosen and their rates typed as the user would.
    void avaa(bool syysvilja, int kevat, const QString& kevatMaara, int syys = 0, const QString& syysMaara = {})
    {
        // Opening comes first because it resets both lines. Within a line the fertiliser must
        // precede the rate, since choosing one sets the rate back to "0" and would wipe a rate
        // typed earlier.
        malli.Avaa(taulukko, syysvilja);
        malli.ValitseLannoite(Malli::Kevat, kevat);
        malli.MuutaMaaraa(Malli::Kevat, kevatMaara);
        malli.ValitseLannoite(Malli::Syys, syys);
        malli.MuutaMaaraa(Malli::Syys, syysMaara);
    }

    // The fixture is built anew for each test, so a test may change its catalogue freely.
    LannoiteTaulukkoTyyppi taulukko = luettelo();
    Malli malli;
    testing_support::RecordingPresenter boxes;
};

TEST_F(MaaraaLannoiteMalliTest, TheListsOfferEveryFertiliserAtItsIndex)
{
    malli.Avaa(taulukko, false);
    ASSERT_EQ(malli.lista().size(), 16);
    EXPECT_EQ(malli.lista()[0], "-");
    // The stored name has blanks around it, yet the entry shows it trimmed, followed by the three
    // contents.
    EXPECT_EQ(malli.lista()[3], "Lannos 3 27-3-5");
    EXPECT_EQ(malli.lista()[15], "Lannos 15 20-2-10");

    // A catalogue that grew since the lists were filled fills them again.
    taulukko << taulukko[3];
    // The added element is a copy of fertiliser 3, so only its name changes and the contents stay
    // 27-3-5.
    taulukko.last().nimi = "Uusi";
    malli.Avaa(taulukko, false);
    ASSERT_EQ(malli.lista().size(), 17);
    EXPECT_EQ(malli.lista()[16], "Uusi 27-3-5");

    // The placeholder alone, or nothing at all, leaves only "-"; "Hyväksy" asks for a fertiliser.
    for (const LannoiteTaulukkoTyyppi& tyhja : {LannoiteTaulukkoTyyppi(1), LannoiteTaulukkoTyyppi()}) {
        // Index 1 is already out of range for a catalogue of one or no elements, so the preset
        // must be dropped instead of being looked up.
        malli.Avaa(tyhja, false, Malli::Esivalinta{1, 100});
        EXPECT_EQ(malli.lista(), QStringList{"-"});
        EXPECT_EQ(malli.valittu(Malli::Kevat), 0);
    }
    EXPECT_EQ(malli.Hyvaksy(), Jatko{Ohjain::lstKevatlannoite});
    // A single text also proves that the two openings with an unusable preset reported nothing.
    EXPECT_EQ(boxes.texts(), QStringList{Malli::EiLannoitetta});
}

TEST_F(MaaraaLannoiteMalliTest, APresetChoiceSetsTheLinesOfItsMode)
{
    // Supplies that have not been worked out are a bare "0", while calculated ones carry a leading
    // blank, as in " 7". The expected strings keep that difference.
    const std::array<QString, 3> nolla{"0", "0", "0"};
    const std::array<QString, 3> lannos14at350{" 79", " 7", " 33"};
    // 200 kg/ha of a 20/2/10 fertiliser gives 40, 4 and 20.
    const std::array<QString, 3> lannos5at200{" 40", " 4", " 20"};
    struct Tapaus {
        const char* nimi;
        bool syysvilja;
        std::optional<Malli::Esivalinta> esivalinta;
        Linja kevat;
        Linja syys;
    };
    // With one fertiliser the first pair of the preset is the spring line; with a winter crop the
    // first pair is autumn and the second spring. An index outside 0 to 15 in either pair discards
    // the whole preset, so a valid autumn 5 is not kept beside a spring 99. A pair of zeros leaves
    // the rate "0" in the one-fertiliser case but empty on the spring line of a winter crop.
    const Tapaus tapaukset[] = {
        {"without a choice", false, std::nullopt, {0, "", nolla}, {0, "", nolla}},
        {"without a choice, winter", true, std::nullopt, {0, "", nolla}, {0, "", nolla}},
        {"one fertiliser", false, Malli::Esivalinta{14, 350}, {14, "350", lannos14at350}, {0, "", nolla}},
        {"one fertiliser, none chosen", false, Malli::Esivalinta{0, 0}, {0, "0", nolla}, {0, "", nolla}},
        {"winter: autumn first, spring second",
         true,
         Malli::Esivalinta{5, 200, 14, 350},
         {14, "350", lannos14at350},
         {5, "200", lannos5at200}},
        {"winter, autumn only", true, Malli::Esivalinta{5, 200, 0, 0}, {0, "", nolla}, {5, "200", lannos5at200}},
        {"beyond the list", false, Malli::Esivalinta{16, 350}, {0, "", nolla}, {0, "", nolla}},
        {"below the list", false, Malli::Esivalinta{-1, 350}, {0, "", nolla}, {0, "", nolla}},
        {"winter, spring beyond the list", true, Malli::Esivalinta{5, 200, 99, 350}, {0, "", nolla}, {0, "", nolla}},
        {"winter, autumn beyond the list", true, Malli::Esivalinta{99, 200, 5, 350}, {0, "", nolla}, {0, "", nolla}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        malli.Avaa(taulukko, t.syysvilja, t.esivalinta);
        EXPECT_EQ(linja(malli, Malli::Kevat), t.kevat);
        EXPECT_EQ(linja(malli, Malli::Syys), t.syys);
        EXPECT_EQ(malli.syysvilja(), t.syysvilja);
        // The crop mode is in the results as soon as the model is opened, before anything is
        // accepted.
        EXPECT_EQ(malli.tulos().pubSyysvilja, t.syysvilja);
        EXPECT_FALSE(malli.hyvaksytty());
    }
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(MaaraaLannoiteMalliTest, TheRateGivesTheSuppliesOfTheChosenFertiliser)
{
    struct Tapaus {
        int lannos;
        const char* maara;
        std::array<QString, 3> saanti;
    };
    // The 2.5 that becomes 3 is the telling value, as rounding halves to even would give 2. An
    // empty rate with a fertiliser chosen counts as zero but is still calculated, hence the padded
    // " 0", whereas "-" gives the bare "0".
    const Tapaus tapaukset[] = {
        {3, "45", {" 12", " 1", " 2"}}, // 12.15, 1.35 and 2.25 rounded
        {3, "50", {" 14", " 2", " 3"}}, // 13.5, 1.5 and 2.5: halves go up
        {14, "1", {" 0", " 0", " 0"}},  {3, "", {" 0", " 0", " 0"}}, {0, "45", {"0", "0", "0"}}, // "-" supplies nothing
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.maara);
        avaa(false, t.lannos, t.maara);
        EXPECT_EQ(malli.saanti(Malli::Kevat), t.saanti);
    }

    // A fertiliser chosen afresh starts again from a rate of "0"; "-" keeps the rate.
    avaa(true, 3, "45", 3, "100");
    malli.ValitseLannoite(Malli::Syys, 14);
    // The typed "100" is gone and the supplies are back to the bare zeros, while the spring line
    // checked next is untouched.
    EXPECT_EQ(linja(malli, Malli::Syys), (Linja{14, "0", {"0", "0", "0"}}));
    EXPECT_EQ(linja(malli, Malli::Kevat), (Linja{3, "45", {" 12", " 1", " 2"}}));
    malli.ValitseLannoite(Malli::Kevat, 0);
    EXPECT_EQ(linja(malli, Malli::Kevat), (Linja{0, "45", {"0", "0", "0"}}));
    // A position outside the list is not taken.
    malli.ValitseLannoite(Malli::Syys, 16);
    // The last index is 15, so 16 is the first one refused, and the earlier choice of 14 stands.
    EXPECT_EQ(malli.valittu(Malli::Syys), 14);
}

TEST_F(MaaraaLannoiteMalliTest, AcceptingChecksInOrderAndTellsWhereToGo)
{
    struct Tapaus {
        bool syysvilja;
        int kevat;
        const char* kevatMaara;
        int syys;
        const char* syysMaara;
        QString viesti;
        Ohjain kohdistus;
    };
    // The rows fix the order of the checks: spring fertiliser, autumn fertiliser, spring rate,
    // autumn rate. The autumn checks apply only to a winter crop, so in the second row a complete
    // autumn line does not help. The fourth row lacks both an autumn fertiliser and a spring rate,
    // and the fertiliser is reported. A rate is judged by its value, so "000" is as missing as "".
    const Tapaus tapaukset[] = {
        {false, 0, "", 0, "", Malli::EiLannoitetta, Ohjain::lstKevatlannoite},
        {false, 0, "100", 3, "100", Malli::EiLannoitetta, Ohjain::lstKevatlannoite},
        // Only the autumn line set: the spring fertiliser is asked for first.
        {true, 0, "", 3, "200", Malli::EiLannoitetta, Ohjain::lstKevatlannoite},
        {true, 3, "", 0, "", Malli::EiSyyslannoitetta, Ohjain::lstSyyslannoite},
        {false, 3, "", 0, "", Malli::EiMaaraa, Ohjain::txtKevatmaara},
        {false, 3, "0", 0, "", Malli::EiMaaraa, Ohjain::txtKevatmaara},
        {true, 3, "000", 3, "", Malli::EiMaaraa, Ohjain::txtKevatmaara},
        {true, 3, "100", 3, "", Malli::EiSyysmaaraa, Ohjain::txtSyysmaara},
        {true, 3, "100", 3, "0", Malli::EiSyysmaaraa, Ohjain::txtSyysmaara},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.viesti.toStdString() + " " + t.kevatMaara);
        // The presenter lasts for the whole test, so it is emptied to make the count of one hold
        // for this case alone.
        boxes.messages.clear();
        avaa(t.syysvilja, t.kevat, t.kevatMaara, t.syys, t.syysMaara);
        EXPECT_EQ(malli.Hyvaksy(), Jatko{t.kohdistus});
        ASSERT_EQ(boxes.messages.size(), 1);
        EXPECT_EQ(boxes.messages[0].text, t.viesti);
        EXPECT_EQ(boxes.messages[0].icon, common::Icon::Warning);
        EXPECT_FALSE(malli.hyvaksytty());
        // A refused acceptance leaves indices and rates at their defaults, although a fertiliser
        // or rate may have been entered.
        EXPECT_EQ(malli.tulos(), (Malli::Tulos{.pubSyysvilja = t.syysvilja}));
    }
}

TEST_F(MaaraaLannoiteMalliTest, AcceptingGivesTheIndicesAndWholeRates)
{
    avaa(true, 14, "350", 5, "1200");
    // No control to return to and true for accepted. The rate of 1200 raises no question here
    // because Hyvaksy() is called without naming the line being left.
    EXPECT_EQ(malli.Hyvaksy(), (Jatko{std::nullopt, true}));
    EXPECT_TRUE(malli.hyvaksytty());
    // The order is spring index, autumn index, spring rate, autumn rate, crop mode.
    EXPECT_EQ(malli.tulos(), (Malli::Tulos{14, 5, 350, 1200, true}));

    // One fertiliser: the autumn results stay 0.
    avaa(false, 3, "45");
    EXPECT_EQ(malli.Hyvaksy(), (Jatko{std::nullopt, true}));
    EXPECT_EQ(malli.tulos(), (Malli::Tulos{3, 0, 45, 0, false}));
    // A rate handed over with decimals is rounded to whole kilograms.
    avaa(false, 3, "120.5");
    malli.Hyvaksy();
    // Halves go to the even number here, 120.5 to 120 and 121.5 to 122, unlike the supplies, where
    // halves go up.
    EXPECT_EQ(malli.tulos().pubKevatKg, 120);
    avaa(false, 3, "121.5");
    malli.Hyvaksy();
    EXPECT_EQ(malli.tulos().pubKevatKg, 122);
    EXPECT_TRUE(boxes.messages.isEmpty());

    // The model is still accepted from the call above, so this shows that rejecting withdraws an
    // acceptance.
    malli.Hylkaa();
    EXPECT_FALSE(malli.hyvaksytty());
}

// The fertiliser choice hands over a rate worked out from the need: over a
// weak content it can pass what the rate box takes, and is told, not taken.
TEST_F(MaaraaLannoiteMalliTest, AHandedOverRatePastItsBoxIsToldAndNotTaken)
{
    struct Tapaus {
        bool syysvilja;
        Malli::Esivalinta esivalinta;
        QString viesti;
        Ohjain kohde;
    };
    // Both rates have five digits, which typing could not produce, and exceed 9999. The message
    // names the box of the offending line; in the second case that is autumn, the first pair of a
    // winter preset.
    const Tapaus tapaukset[] = {
        {false, Malli::Esivalinta{14, 12000},
         "Ruudun \"Kevätlannoite kg/ha\" arvo \"12000\" ei kelpaa: suurin sallittu lukuarvo on 9999.",
         Ohjain::txtKevatmaara},
        {true, Malli::Esivalinta{5, 10000, 14, 350},
         "Ruudun \"Syyslannoite kg/ha\" arvo \"10000\" ei kelpaa: suurin sallittu lukuarvo on 9999.",
         Ohjain::txtSyysmaara},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.viesti.toStdString());
        testing_support::RecordingPresenter ruudut;
        // A Yes is at hand, yet the limit message stays the only text and the rate is still
        // refused.
        ruudut.answer(Answer::Yes);
        malli.Avaa(taulukko, t.syysvilja, t.esivalinta);
        EXPECT_EQ(malli.Hyvaksy(), Jatko{t.kohde});
        EXPECT_EQ(ruudut.texts(), QStringList{t.viesti});
        EXPECT_FALSE(malli.hyvaksytty());
    }
}

TEST_F(MaaraaLannoiteMalliTest, ALargeRateIsAskedAboutWhenItsBoxIsLeft)
{
    struct Tapaus {
        const char* nimi;
        Malli::Rivi rivi;
        const char* maara;
        Ohjain kohde;
        bool aktiivinen;
        std::optional<Answer> vastaus; // none: not asked
        Jatko jatko;
    };
    // The question starts above 800: 801 is asked about, 800 is not. An inactive window silences
    // it for spring but not for autumn. Going to cmdOK with a Yes accepts within the same call,
    // but with 800 nothing is asked and so nothing is accepted on leaving.
    const Tapaus tapaukset[] = {
        {"yes stays", Malli::Kevat, "1200", Ohjain::Muu, true, Answer::Yes, {}},
        {"no goes back", Malli::Kevat, "1200", Ohjain::lstSyyslannoite, true, Answer::No, {Ohjain::txtKevatmaara}},
        {"autumn no goes back", Malli::Syys, "801", Ohjain::Muu, true, Answer::No, {Ohjain::txtSyysmaara}},
        {"800 is not asked", Malli::Kevat, "800", Ohjain::Muu, true, std::nullopt, {}},
        {"not when cancelling", Malli::Kevat, "1200", Ohjain::cmdPeruuta, true, std::nullopt, {}},
        {"spring not from an inactive window", Malli::Kevat, "1200", Ohjain::Muu, false, std::nullopt, {}},
        {"autumn from an inactive window", Malli::Syys, "1200", Ohjain::Muu, false, Answer::No, {Ohjain::txtSyysmaara}},
        {"no before accepting", Malli::Kevat, "1200", Ohjain::cmdOK, true, Answer::No, {Ohjain::txtKevatmaara}},
        {"yes accepts at once", Malli::Kevat, "1200", Ohjain::cmdOK, true, Answer::Yes, {std::nullopt, true}},
        {"800 to Hyväksy does not accept", Malli::Kevat, "800", Ohjain::cmdOK, true, std::nullopt, {}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        boxes.messages.clear();
        // Both lines start out valid, so the rate changed next is the only thing that can hold up
        // an acceptance.
        avaa(true, 3, "100", 14, "100");
        malli.MuutaMaaraa(t.rivi, t.maara);
        if (t.vastaus)
            boxes.answer(*t.vastaus);
        EXPECT_EQ(malli.PoistuMaarasta(t.rivi, t.kohde, t.aktiivinen), t.jatko);
        if (t.vastaus) {
            ASSERT_EQ(boxes.messages.size(), 1);
            EXPECT_EQ(boxes.messages[0].text, Malli::OnkoMaaraOikein);
            EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNo);
            // With nobody there to answer, the question counts as No, so a large rate is not
            // confirmed by default.
            EXPECT_EQ(boxes.messages[0].unattended, common::Answer::No);
        } else {
            EXPECT_TRUE(boxes.messages.isEmpty());
        }
        EXPECT_EQ(malli.hyvaksytty(), t.jatko.hyvaksytty);
    }
}

TEST_F(MaaraaLannoiteMalliTest, HyvaksyFromALargeRateAsksFirstAndStillChecks)
{
    // Yes runs the checks: here the autumn rate is missing.
    avaa(true, 3, "1200", 14, "");
    boxes.answer(Answer::Yes);
    // Naming the spring line makes Hyvaksy put the question for 1200 first; the Yes only lets the
    // ordinary checks begin, and these stop at the empty autumn rate.
    EXPECT_EQ(malli.Hyvaksy(Malli::Kevat), Jatko{Ohjain::txtSyysmaara});
    EXPECT_EQ(boxes.texts(), (QStringList{Malli::OnkoMaaraOikein, Malli::EiSyysmaaraa}));

    // No keeps the dialog open without a check.
    boxes.messages.clear();
    // The model is not reopened, so spring 1200 and autumn fertiliser 14 remain, and this rate
    // completes the entry. The No that follows is then the sole reason for staying open.
    malli.MuutaMaaraa(Malli::Syys, "100");
    boxes.answer(Answer::No);
    EXPECT_EQ(malli.Hyvaksy(Malli::Kevat), Jatko{Ohjain::txtKevatmaara});
    EXPECT_EQ(boxes.texts(), QStringList{Malli::OnkoMaaraOikein});
    EXPECT_FALSE(malli.hyvaksytty());

    boxes.messages.clear();
    boxes.answer(Answer::Yes);
    EXPECT_EQ(malli.Hyvaksy(Malli::Kevat), (Jatko{std::nullopt, true}));
    EXPECT_EQ(malli.tulos(), (Malli::Tulos{3, 14, 1200, 100, true}));
    EXPECT_EQ(boxes.texts(), QStringList{Malli::OnkoMaaraOikein});
}

TEST_F(MaaraaLannoiteMalliTest, TheRateBoxesTakeFourDigits)
{
    struct Tapaus {
        const char* teksti;
        bool valintaa;
        int nappain;
        int tulos;
        int piippauksia;
    };
    // A fifth digit is swallowed as 0 with a beep, unless a selection is there for it to replace.
    // Code 8 passes even when the box is full. Other characters, including the decimal comma and
    // the minus sign, are dropped silently.
    const Tapaus tapaukset[] = {
        {"", false, '7', '7', 0},    {"123", false, '4', '4', 0}, {"1234", false, '5', 0, 1},
        {"1234", true, '5', '5', 0}, {"1234", false, 8, 8, 0},    {"12", false, 'a', 0, 0},
        {"12", false, ',', 0, 0},    {"", false, '-', 0, 0},      {"12", false, ' ', 0, 0},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(std::string(t.teksti) + " + " + char(t.nappain));
        boxes.beeps = 0;
        // The key filter is called on the class and needs no opened model; it works from the text
        // and selection passed in.
        EXPECT_EQ(Malli::MaaranNappain({t.teksti, t.valintaa}, t.nappain), t.tulos);
        EXPECT_EQ(boxes.beeps, t.piippauksia);
    }
}

} // namespace
