/*
 * Looks up the nitrogen need of vegetables by plant name and soil group and compares the whole
 * result, the found flag and both doses, with a table of expected values.
 */
#include "crops/basVihannekset.h"
#include "Hakuavaimet.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace basVihannekset {
// Stands in the type's own namespace because GoogleTest finds it by argument-dependent lookup; a
// failed comparison then prints the three fields.
inline void PrintTo(const VihanneksenNtarve& t, std::ostream* out)
{
    *out << "{" << t.loytyi << ", " << t.ensimmainen << ", " << t.toinen << "}";
}
} // namespace basVihannekset

namespace {

using basVihannekset::VihanneksenNtarve;
using crops_tests::eloperainen;
using crops_tests::karkea;
using crops_tests::savi;
using LANNOITA::Maalajiryhma;

TEST(basVihannekset, FirstAndSecondDose)
{
    struct Tapaus {
        const char* kasvi;
        Maalajiryhma ryhma;
        VihanneksenNtarve tarve;
    };
    // With group 3 or -1 the flag is false and the first dose -1, yet Keräkaali keeps its second
    // dose of 40. " Lanttu " is found with its spaces, while "lanttu" gives the default result,
    // {}.
    const Tapaus tapaukset[] = {
        {"Kesäporkkana", savi, {true, 100, 0}},
        {"Purjo", eloperainen, {true, 60, 30}},
        {"Purjo", savi, {true, 80, 50}},
        {"Purjo", karkea, {true, 70, 40}},
        {"Keräkaali", Maalajiryhma(3), {false, -1, 40}},
        {"Keräkaali", Maalajiryhma(-1), {false, -1, 40}},
        // Leek's second dose goes by the soil group, so it has none either.
        {"Purjo", Maalajiryhma(3), {false, -1, -1}},
        {"Kukkakaali", karkea, {true, 115, 45}},
        {"Muut kaalit", eloperainen, {true, 85, 45}},
        {"Tarhaherne", eloperainen, {true, 40, 0}},
        {" Lanttu ", karkea, {true, 80, 30}},
        {"lanttu", karkea, {}},
        {"Yrtit", savi, {}},
        {"Siemenmausteet", savi, {}},
        {"Muut kasvit", savi, {}},
        {"Mansikka, voimakas N", savi, {}},
    };
    for (const Tapaus& t : tapaukset) {
        // EXPECT lets the remaining rows run after a mismatch, so the message names the plant and
        // group.
        EXPECT_EQ(basVihannekset::HaeVihanneksenNtarve(t.kasvi, t.ryhma), t.tarve) << t.kasvi << " " << int(t.ryhma);
    }
}

} // namespace
