/*
 * Checks the warning lamps of a grain plan and the questions asked before the plan is accepted.
 * ViljanLamput turns label texts into lamp states, ViljalampunSelitys turns one lamp into its
 * explanation, and TarkistaEnnenTallennusta asks about exceeded limits through the presenter and
 * returns true when the form is to stay open. Figures go in as the strings the labels hold, so
 * leading spaces and signs belong to the input, and manure is negative because it lowers what may
 * still be given.
 */
#include "crops/Viljalamput.h"
#include "support/RecordingPresenter.h"

#include <gtest/gtest.h>

namespace {

using namespace crops;
using common::Answer;

TEST(Viljalamput, EachLampWatchesItsFigure)
{
    struct Tapaus {
        const char* nimi;
        ViljanLamppuluvut luvut;
        bool kasvi;
        // The lamps as they were before the call. They matter in the rows without a crop: SyysN
        // keeps its earlier state there, while NsyysSaanti is still worked out anew.
        Viljalamput nyt;
        Viljalamput odotettu;
    };
    // lblEuN is what is left after manure, so supply is compared with the limit before manure: 10
    // + 40 = 50, and 51 lights NSaanti while 50 does not. Zero supply leaves NSaanti dark even at
    // -20, but NsyysSaanti has no such exception: a limit of -5 lights it with the supply left
    // empty.
    const Tapaus tapaukset[] = {
        {"nothing over", {}, true, {}, {}},
        {"spring limit below 0", {.lblEuN = "-1"}, true, {}, {.N = true}},
        {"autumn limit below 0 with a crop", {.lblEuSyysN = "-5"}, true, {}, {.SyysN = true, .NsyysSaanti = true}},
        {"autumn limit below 0 without a crop keeps the lamp",
         {.lblEuSyysN = "-5"},
         false,
         {.SyysN = true},
         {.SyysN = true, .NsyysSaanti = true}},
        {"... and keeps it out", {.lblEuSyysN = "-5"}, false, {}, {.NsyysSaanti = true}},
        {"supply over the limit before manure",
         {.lblEuN = "10", .lblEusaanti0 = " 51", .lblEuLanta0 = "-40"},
         true,
         {},
         {.NSaanti = true}},
        {"supply at the limit", {.lblEuN = "10", .lblEusaanti0 = " 50", .lblEuLanta0 = "-40"}, true, {}, {}},
        {"no supply never lights it", {.lblEuN = "-20", .lblEusaanti0 = " 0"}, true, {}, {.N = true}},
        {"next year's P 10", {.lblSeurVuodenEuP = "+10"}, true, {}, {}},
        {"next year's P 11", {.lblSeurVuodenEuP = "+11"}, true, {}, {.SeurVuodenP = true}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        EXPECT_EQ(ViljanLamput(t.luvut, t.kasvi, t.nyt), t.odotettu);
    }
}

TEST(Viljalamput, ClickedTheLampsExplain)
{
    // The fertiliser share in the texts is total supply less manure: 100 - 40 = 60 for spring and
    // 70 - 30 = 40 for autumn.
    const ViljanLamppuluvut l{
        .lblEusaanti0 = " 100", .lblEusaanti2 = " 70", .lblEuLanta0 = "-40", .lblEuLanta2 = "-30"};
    EXPECT_EQ(ViljalampunSelitys(Viljalamppu::N, l, 1, 0), "Lantaa on liikaa. Typen saanti lannasta on  40 kg.");
    EXPECT_EQ(ViljalampunSelitys(Viljalamppu::SyysN, l, 1, 0), "Lantaa on liikaa. Typen saanti on lannasta 30kg.");
    // With 0 as the third argument this lamp has nothing to explain, and the result is nullopt,
    // not an empty text.
    EXPECT_EQ(ViljalampunSelitys(Viljalamppu::SyysN, l, 0, 0), std::nullopt);
    EXPECT_EQ(ViljalampunSelitys(Viljalamppu::NSaanti, l, 1, 2),
              "Typen tarve ylittyy. N-saanti on lannasta 40kg ja lannoitteista+hivenistä 60kg, yhteensä 100 kg.\r"
              "Vähennä hiventen vuoksi typentarvetta 2kg ja suunnittele lannoitus uudelleen.");
    // The autumn dose's text never names the trace elements.
    EXPECT_EQ(ViljalampunSelitys(Viljalamppu::NsyysSaanti, l, 1, 2),
              "Typen tarve ylittyy. N-saanti on lannasta 30kg ja lannoitteista 40kg, yhteensä 70 kg.");
}

TEST(Viljalamput, AcceptingAsksOverEachLimitInTurn)
{
    testing_support::RecordingPresenter boxes;
    LannoiteTaulukkoTyyppi lannoitteet(2);
    // At n = 20 a slot of {1, 100} brings 20 kg of N; {0, 0} is an empty slot.
    lannoitteet[1].n = 20;
    const QString lantaa =
        "Typen saanti lohkolla ylittää ymp. tuen rajan. Karjanlantaa on liikaa. Korjaatko lannoitusta.";
    const QString lannoitetta =
        "Typen saanti lohkolla ylittää ymp. tuen rajan. Lannoitetta on liikaa. Korjaatko lannoitusta.";
    const QString fosforia = "Seuraavalle vuodelle siirtyy runsas fosforimäärä. Korjaatko lannoitusta?";
    struct Tapaus {
        const char* nimi;
        ViljanLamppuluvut luvut;
        bool syysvilja;
        // For a winter crop the first slot is the autumn dose and the second the spring dose.
        // Autumn 11 + 20 = 31 against 30 passes and 12 + 20 = 32 asks; spring 2 + 100 = 102
        // against 100 asks. A spring crop is judged by lblEusaanti0 without that kilo of slack:
        // 101 asks, 100 does not.
        std::array<std::pair<qint16, float>, 2> paikat;
        QStringList kysytyt;
    };
    // Limits kept by the sums: autumn 30, spring 100.
    const Tapaus tapaukset[] = {
        {"autumn 1 kg over passes", {.lblEuLanta2 = "-11"}, true, {{{1, 100}, {0, 0}}}, {}},
        {"autumn 2 kg over asks", {.lblEuLanta2 = "-12"}, true, {{{1, 100}, {0, 0}}}, {lannoitetta}},
        {"winter spring dose 2 kg over asks", {.lblEuLanta0 = "-2"}, true, {{{0, 0}, {1, 500}}}, {lannoitetta}},
        {"spring crop over its limit", {.lblEusaanti0 = " 101"}, false, {{{0, 0}, {1, 100}}}, {lannoitetta}},
        {"spring crop at its limit", {.lblEusaanti0 = " 100"}, false, {{{1, 100}, {0, 0}}}, {}},
        {"every limit, each No goes on",
         {.lblEuN = "-1", .lblEusaanti0 = " 101", .lblSeurVuodenEuP = "+11"},
         false,
         {{{1, 100}, {0, 0}}},
         {lantaa, lannoitetta, fosforia}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        boxes.messages.clear();
        // The answers are queued before the call, one for each expected question.
        for (int i = 0; i < t.kysytyt.size(); ++i)
            boxes.answer(Answer::No);
        const ViljanTallennuspohja pohja{lannoitteet, t.syysvilja, t.paikat, 30, 100};
        EXPECT_FALSE(TarkistaEnnenTallennusta(t.luvut, pohja));
        EXPECT_EQ(boxes.texts(), t.kysytyt);
        // With no one there the plan is corrected, never taken.
        for (const common::Message& m : boxes.messages)
            EXPECT_EQ(m.unattended, Answer::Yes);
    }
    // Yes keeps the form open at the first question.
    boxes.messages.clear();
    boxes.answer(Answer::Yes);
    // The P figure of +11 would bring a question of its own, but Yes to the manure question ends
    // the checks, so one text is recorded.
    EXPECT_TRUE(TarkistaEnnenTallennusta({.lblEuN = "-1", .lblSeurVuodenEuP = "+11"},
                                         ViljanTallennuspohja{lannoitteet, false, {}, 0, 0}));
    EXPECT_EQ(boxes.texts(), QStringList{lantaa});
}

} // namespace
