/*
 * Checks the nitrogen corrections for previous crop and spreading method, which are free functions
 * without state between calls. Credits come back as negative amounts limited by a cap, and the
 * spreading method gives a percentage. A recording presenter is set up where a bad method number
 * may be reported, so that both the message and its absence can be checked.
 */
#include "fertilisers/NKorjaukset.h"
#include "support/RecordingPresenter.h"

#include <gtest/gtest.h>

namespace {

using LANNOITA::Maalajiryhma;

TEST(NKorjaukset, PreviousCropCredits)
{
    // The credit is the negated need, limited to 20: 25 gives -20 and 19 gives -19.
    EXPECT_EQ(LANNOITA::RajaaEsikasvinNHyvitys20(25), -20);
    EXPECT_EQ(LANNOITA::RajaaEsikasvinNHyvitys20(20), -20);
    EXPECT_EQ(LANNOITA::RajaaEsikasvinNHyvitys20(19), -19);
    EXPECT_EQ(LANNOITA::RajaaEsikasvinNHyvitys20(0), 0);

    struct Tapaus {
        Maalajiryhma ryhma;
        qint16 tarve;
        qint16 hyvitys;
    };
    // The cap depends on the soil group: a need of 200 is credited as 140 on Savimaat and 160 on
    // KarkeatKivennaismaat. Below the cap the whole need is credited, as with 159 on Eloperaiset.
    // Group values outside the list give no credit.
    const Tapaus tapaukset[] = {
        {Maalajiryhma::Savimaat, 100, -100},
        {Maalajiryhma::Savimaat, 140, -140},
        {Maalajiryhma::Savimaat, 200, -140},
        {Maalajiryhma::KarkeatKivennaismaat, 200, -160},
        {Maalajiryhma::Eloperaiset, 159, -159},
        {Maalajiryhma(3), 100, 0},
        {Maalajiryhma(-1), 100, 0},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(LANNOITA::RajaaEsikasvinNHyvitys140(t.ryhma, t.tarve), t.hyvitys) << int(t.ryhma) << " " << t.tarve;
}

TEST(NKorjaukset, AutumnSpreadingCountsThreeQuartersInModeZero)
{
    testing_support::RecordingPresenter boxes;
    struct Tapaus {
        qint16 levitystapa;
        qint16 tila;
        qint16 kerroin;
    };
    // Only methods 3 and 4 are reduced, and only when tila is exactly 0; both 1 and -1 give the
    // full 100.
    const Tapaus tapaukset[] = {
        {4, 0, 75},                // "Syksy, multaus"
        {4, 1, 100},               //
        {3, 0, 75},                // "Syksy, pintalevitys"
        {3, -1, 100}, {0, 0, 100}, // "-"
        {2, 0, 100},               // "Kevät, multaus"
        {10, 0, 100},              // "Nurmen 3.sato, mullattu"
        {11, 0, 100},              // "Syksyllä perustettaessa"
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(LANNOITA::HaeLevitystavanKerroin(t.levitystapa, t.tila), t.kerroin) << t.levitystapa << " " << t.tila;
    // Methods 0 and 11, the two ends of the list, are among the rows, so this also shows that the
    // bounds themselves are accepted.
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST(NKorjaukset, MethodOutsideTheListIsReportedAndCountsInFull)
{
    // The nearest values on either side of the valid range 0 to 11.
    for (qint16 levitystapa : {qint16(12), qint16(-1)}) {
        // A new presenter for each value keeps the expected count at one.
        testing_support::RecordingPresenter boxes;
        // After the warning the caller still gets a usable factor, 100, so the amount is not
        // reduced.
        EXPECT_EQ(LANNOITA::HaeLevitystavanKerroin(levitystapa, 0), 100);
        ASSERT_EQ(boxes.messages.size(), 1);
        EXPECT_EQ(boxes.messages[0].text,
                  "Virhe ohjelman toiminnassa lomakkeella '(aliohjelma: Lannan levitystapa) '. \n"
                  "Kuvaus: Indeksi alueen ulkopuolella\n"
                  "Virheen numero: 9");
        EXPECT_EQ(boxes.messages[0].icon, common::Icon::Warning);
    }
}

} // namespace
