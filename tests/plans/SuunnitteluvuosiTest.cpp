/*
 * Checks two rules about the planning year: which year is proposed for a given date, and which
 * typed years are accepted, asked about or refused. Both functions take today's date as an
 * argument, so the cases choose their own day and do not depend on the clock. The acceptance test
 * queues an answer for the question where one is expected, then compares both the verdict and the
 * exact text shown.
 */
#include "plans/Suunnitteluvuosi.h"
#include "support/GlobalStateFixture.h"

#include <gtest/gtest.h>

namespace {

using common::Answer;

TEST(Suunnitteluvuosi, FromJuneOnTheProposedYearIsNextYear)
{
    // The switch falls between two neighbouring days: 31 May 2024 still gives 2024, while 1 June
    // 2024 gives 2025.
    const struct {
        QDate tanaan;
        QString vuosi;
    } cases[] = {
        {{2024, 1, 1}, "2024"},   {{2024, 5, 31}, "2024"}, {{2024, 6, 1}, "2025"},
        {{2024, 12, 31}, "2025"}, {{2049, 7, 1}, "2050"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plans::OletusSuunnitteluvuosi(c.tanaan), c.vuosi) << c.tanaan.toString(Qt::ISODate).toStdString();
}

class HyvaksyVuosiTest : public testing_support::GlobalStateFixture {};

TEST_F(HyvaksyVuosiTest, YearsOutsideThisAndNextAreConfirmedAndBadOnesRefused)
{
    const QString kysymys = "Onko antamasi suunnitteluvuosi oikein?";
    const QString eiLuku = "Suunnitteluvuosi annetaan numeroina.";
    const QString liianSuuri = "Suurin sallittu lukuarvo on  2050";
    // With today in March 2024, the years 2024 and 2025 pass silently, while 2023 and 2026 need a
    // Yes. The limit itself, 2050, is merely asked about; 2051 is refused with no question.
    const struct {
        QDate tanaan;
        QString teksti;
        std::optional<Answer> vastaus; // the answer to the question, when one is asked
        bool hyvaksytty;
        QString viesti; // the one message shown, or none
    } cases[] = {
        {{2024, 3, 15}, "2024", {}, true, {}},
        {{2024, 3, 15}, "2025", {}, true, {}},
        {{2024, 12, 31}, "2025", {}, true, {}},
        {{2024, 3, 15}, "2023", Answer::Yes, true, kysymys},
        {{2024, 3, 15}, "2023", Answer::No, false, kysymys},
        {{2024, 3, 15}, "2026", Answer::Yes, true, kysymys},
        {{2024, 3, 15}, "1999", Answer::No, false, kysymys},
        {{2024, 3, 15}, "2050", Answer::Yes, true, kysymys},
        {{2024, 3, 15}, "", Answer::No, false, kysymys}, // an empty box reads as 0
        {{2024, 3, 15}, "2051", {}, false, liianSuuri},
        {{2024, 3, 15}, "9999", {}, false, liianSuuri},
        {{2024, 3, 15}, "20x5", {}, false, eiLuku},
        {{2024, 3, 15}, "-2024", {}, false, eiLuku},
        {{2024, 3, 15}, "2024.5", {}, false, eiLuku},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.tanaan.toString(Qt::ISODate) + " '" + c.teksti + "'").toStdString());
        // Messages pile up across cases, so without this the text of one case would be counted in
        // the next.
        boxes.messages.clear();
        if (c.vastaus)
            boxes.answer(*c.vastaus);
        EXPECT_EQ(plans::HyvaksyVuosi(c.teksti, c.tanaan), c.hyvaksytty);
        EXPECT_EQ(boxes.texts(), c.viesti.isEmpty() ? QStringList() : QStringList{c.viesti});
        if (c.viesti == kysymys) {
            EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNoDefaultNo) << "No is the default";
            EXPECT_EQ(boxes.messages[0].unattended, common::Answer::No);
            EXPECT_EQ(boxes.messages[0].icon, common::Icon::Question);
        }
    }
}

} // namespace
