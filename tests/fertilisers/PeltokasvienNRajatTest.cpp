/*
 * Checks the nitrogen lookups for cereals and for other field crops. Each takes region, soil group
 * and crop name, and the second also a yield level. Both return a record with a found flag, a
 * limit and the crop's need, to which cereals add autumn nitrogen. The need may be lower than the
 * limit, and a failed lookup must equal a default-built record. The two differ in how strictly
 * they match names.
 */
#include "fertilisers/PeltokasvienNRajat.h"
#include "fertilisers/NRajojenTulostimet.h"
#include "fertilisers/Rajatapaukset.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace fertilisers_tests;
using LANNOITA::Maalajiryhma;
using lannoita2007::MuunKasvinNRaja;
using lannoita2007::ViljanNRaja;

TEST(ViljanNRaja, LimitNeedAndAutumnNitrogen)
{
    struct Tapaus {
        const char* kasvi;
        qint16 alue;
        Maalajiryhma ryhma;
        ViljanNRaja tulos;
    };
    // Malting barley shares the limit of barley but needs less: on coarse soil in region 1 both
    // have 90, with needs of 70 and 90. An autumn figure of -1 means the crop has none, as for the
    // spring-sown cereals. A known crop can also lack a limit in one region, as spring rye does in
    // region 2.
    const Tapaus tapaukset[] = {
        {"Mallasohra", 1, karkea, {true, 90, 70, -1}},
        {"Ohra", 1, karkea, {true, 90, 90, -1}},
        {"Mallasohra", 0, karkea, {true, 90, 80, -1}},
        {"Mallasohra", 2, eloperainen, {true, 60, 40, -1}},
        {"Mallasohra", 2, savi, {true, 90, 80, -1}},
        {"Kevätvehnä", 0, savi, {true, 120, 120, -1}},
        {"Kevätruis", 0, savi, {true, 90, 90, -1}},
        {"Kevätruis", 2, savi, {}},
        {"Kevätruis", 2, karkea, {}},
        {"Kevätruis", 2, eloperainen, {}},
        {"Syysruis", 0, savi, {true, 100, 100, 30}},
        {"Syysruis", 2, karkea, {true, 60, 60, 30}},
        {"Syysvehnä", 2, eloperainen, {true, 50, 50, 20}},
        {"Spelttivehnä", 1, savi, {true, 120, 120, 30}},
        {"Syysrapsi", 2, karkea, {true, 90, 90, 30}},
        {"Ruistankio", 1, eloperainen, {true, 60, 60, -1}},
        {"Muu vilja", 2, savi, {true, 80, 80, -1}},
        // Names as they stand.
        {" Ohra", 0, savi, {}},
        {"Herne", 0, savi, {}},
        {"Ohra", 3, savi, {}},
        {"Ohra", -1, savi, {}},
        {"Ohra", 0, Maalajiryhma(3), {}},
        {"Ohra", 0, Maalajiryhma(-1), {}},
    };
    for (const Tapaus& t : tapaukset) {
        // The soil group is a scoped enumeration, which a stream does not print by itself, hence
        // the cast to int.
        EXPECT_EQ(lannoita2007::HaeViljanNRaja(t.alue, t.ryhma, t.kasvi), t.tulos)
            << t.kasvi << " " << t.alue << " " << int(t.ryhma);
    }
}

TEST(MuidenKasvienNRaja, LimitAndNeedOfTheOtherFieldCrops)
{
    struct Tapaus {
        const char* kasvi;
        qint16 alue;
        Maalajiryhma ryhma;
        qint16 satotaso;
        MuunKasvinNRaja tulos;
    };
    // Here a lower-case name with a trailing blank is still found, unlike in the cereal lookup.
    // The rows for no crop are found with a limit of 0, which is not the same as an empty record.
    // The yield level matters for some crops: starch potato is not found at level 0, while early
    // potato is.
    const Tapaus tapaukset[] = {
        {"ruokaperuna ", 0, savi, 35, {true, 85, 60}},
        {"Ruokaperuna", 2, eloperainen, 40, {true, 70, 60}},
        {"Siemenperuna", 1, karkea, 30, {}},
        {"Tärkkelysperuna", 1, eloperainen, 40, {true, 80, 80}},
        {"Tärkkelysperuna", 0, savi, 0, {}},
        {"Varhaisperuna", 2, eloperainen, 0, {true, 60, 60}},
        {"Sokerijuurikas", 1, eloperainen, 35, {true, 120, 120}},
        {"Sokerijuurikas", 2, savi, 35, {}},
        {"Sokerijuurikas", 2, eloperainen, 35, {}},
        {"-", 2, savi, 35, {true, 0, 0}},
        {"VAPAA...", 0, karkea, 35, {true, 0, 0}},
        {"Luonnonhoitopelto, perustaminen", 0, eloperainen, 35, {true, 40, 40}},
        {"Herne", 2, eloperainen, 35, {true, 30, 30}},
        {"Siemennurmi timotei", 1, karkea, 35, {true, 110, 90}},
        {"Siemennurmi koiranheinä", 2, karkea, 35, {true, 80, 80}},
        {"Siemennurmi w.raiheinä", 0, karkea, 35, {true, 110, 100}},
        {"Ruokohelpi perustamisvuonna", 2, karkea, 35, {true, 50, 50}},
        {"Kumina, perustettava", 2, eloperainen, 35, {true, 50, 30}},
        {"Kumina, satovuodet", 0, savi, 35, {true, 90, 80}},
        {"Muut peltokasvit", 2, savi, 35, {true, 100, 100}},
        {"Kaura", 0, savi, 35, {}},
        {"Herne", 3, savi, 35, {}},
        {"Herne", 0, Maalajiryhma(3), 35, {}},
    };
    for (const Tapaus& t : tapaukset) {
        EXPECT_EQ(lannoita2007::HaeMuidenKasvienNRaja(t.alue, t.ryhma, t.kasvi, t.satotaso), t.tulos)
            << t.kasvi << " " << t.alue << " " << int(t.ryhma) << " " << t.satotaso;
    }
}

} // namespace
