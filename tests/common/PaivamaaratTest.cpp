// A date typed into a free date field.
#include "common/Paivamaarat.h"

#include "common/Clock.h"

#include <gtest/gtest.h>

namespace {

TEST(PaivamaaratTest, RealCalendarDatesWithATwoOrFourDigitYearOrNone)
{
    common::setClock([] { return QDate(2026, 5, 14); });
    struct Tapaus {
        const char* teksti;
        QDate paiva;
    };
    const Tapaus tapaukset[] = {
        {"05.08.26", QDate(2026, 8, 5)}, // as the calendar writes it
        {"5.8.2026", QDate(2026, 8, 5)},
        {" 29.2.24 ", QDate(2024, 2, 29)}, // blanks around it
        {"29.02.00", QDate(2000, 2, 29)},  // a two-digit year is of this century
        {"1.6", QDate(2026, 6, 1)},        // day.month: this year
        {"1.6.", QDate(2026, 6, 1)},
        {"31.02.24", QDate()},
        {"29.2.2025", QDate()},
        {"", QDate()},
        {"   ", QDate()},
        {"1.8.202", QDate()},
        {"1/8/2026", QDate()},
        {"2026-08-01", QDate()},
        {"huomenna", QDate()},
    };
    for (const Tapaus& t : tapaukset) {
        const std::optional<QDate> paiva = common::Paivamaara(t.teksti);
        EXPECT_EQ(paiva.value_or(QDate()), t.paiva) << t.teksti;
        EXPECT_EQ(common::OnkoPaivamaara(t.teksti), t.paiva.isValid()) << t.teksti;
    }
    common::setClock({});
}

} // namespace
