/*
 * Tests how the basis of a balance is settled for the selected parcels. KysyTaseenVuosi gets the
 * parcel keys, a callback telling whether a parcel is planned, and a callback that stands for the
 * balance-year window. The window is asked only when all are planned, and a question box is shown
 * only when some are.
 */
#include "plans/ValittujenTase.h"
#include "support/RecordingPresenter.h"

#include <gtest/gtest.h>

namespace {

using plans::ValittujenTase;

// The balance basis for the selected parcels: asked only when all or some are planned.
TEST(KysyTaseenVuosi, AsksOnlyWhenSomeArePlannedAndGivesTheBasis)
{
    struct Tapaus {
        const char* nimi;
        QList<bool> suunniteltu;    // per selected parcel
        int ikkunanVastaus;         // the balance-year window's answer
        common::Answer kyllaEi;     // the answer to the question for some planned
        std::optional<qint16> tapa; // the basis, none when cancelled
        int ikkunaKysyi;            // times the window asked
        int kysyttiin;              // boxes shown
    };
    // The window's answers 1, 0 and 2 become basis 1, basis 2 and no basis. Basis 0 comes without
    // the window, either directly or after a Yes.
    const Tapaus tapaukset[] = {
        {"none planned", {false, false}, 1, common::Answer::Yes, 0, 0, 0},
        {"all planned, this plan", {true, true}, 1, common::Answer::Yes, 1, 1, 0},
        {"all planned, the previous year", {true}, 0, common::Answer::Yes, 2, 1, 0},
        {"all planned, Hylkää or the close box", {true, true}, 2, common::Answer::Yes, std::nullopt, 1, 0},
        {"some planned, Yes", {true, false}, 1, common::Answer::Yes, 0, 0, 1},
        {"some planned, No", {false, true}, 1, common::Answer::No, std::nullopt, 0, 1},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        testing_support::RecordingPresenter boxes;
        boxes.answer(t.kyllaEi);
        QList<qint32> valitut;
        // Keys start from 10, so a key cannot pass for an index: key 11 is looked up at position
        // 1.
        for (int i = 0; i < t.suunniteltu.size(); ++i)
            valitut << 10 + i;
        int ikkunaKysyi = 0;
        const auto tapa = ValittujenTase::KysyTaseenVuosi(
            valitut, [&](qint32 avain) { return t.suunniteltu.at(avain - 10); },
            [&] {
                ++ikkunaKysyi;
                return t.ikkunanVastaus;
            });
        EXPECT_EQ(tapa, t.tapa);
        EXPECT_EQ(ikkunaKysyi, t.ikkunaKysyi);
        // Stops the test before messages[0] is read if the expected box is absent.
        ASSERT_EQ(boxes.messages.size(), t.kysyttiin);
        if (t.kysyttiin) {
            EXPECT_EQ(boxes.messages[0].text,
                      "Vain osalla valituista lohkoista on tämän vuoden suunnitelma. Siksi tämän vuoden tasetta ei "
                      "voida tulostaa. Tulostetaanko edellisvuoden tase?");
            EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNo);
            EXPECT_EQ(boxes.messages[0].unattended, common::Answer::No);
            EXPECT_EQ(boxes.messages[0].icon, common::Icon::Question);
        }
    }
}

} // namespace
