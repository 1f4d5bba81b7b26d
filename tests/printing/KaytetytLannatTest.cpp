/*
 * Checks the caption line built from a parcel's manure spreadings, and the collection that gathers
 * the manure used over several parcels. levitykset() builds the spreadings from short lists of
 * name, amount, tonnes or cubic metres, spreading method, type key and volume weight. The
 * collection multiplies amounts by the parcel's area, and its entries are numbered from 1.
 */
#include "state/clsColKaytetytLannat.h"
#include "support/Levitys.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using testing_support::levitykset;

TEST(LannanCaption, NamesAmountUnitAndTimeOfEachSpreading)
{
    EXPECT_EQ(clsColLanta().LannanCaption(), "");
    EXPECT_EQ(levitykset({{"Naudan lietelanta", 30, false, 1}, {"Sian kuivikelanta", 20, true, 3}}).LannanCaption(),
              "Naudan lietelanta 30 m3/ha (kev.): Sian kuivikelanta 20 t/ha (syys): ");
    // Four spreadings would not fit the line with their names.
    EXPECT_EQ(levitykset({{"A", 10, false, 2}, {"B", 11, false, 5}, {"C", 12, true, 9}, {"D", 13, false, 11}})
                  .LannanCaption(),
              " 10 m3/ha (kev.):  11 m3/ha (1.sato):  12 t/ha (2.sato):  13 m3/ha (syyskylv.): ");
}

TEST(LannanCaption, TimeOfYearBySpreadingMethod)
{
    // The index is the spreading method. The ends of the range, 0 and 12, have no time of year and
    // leave the brackets out.
    const QString ajankohdat[] = {"",          " (kev.)",      " (kev.)",   " (syys)",   " (syys)",
                                  " (1.sato)", " (2.sato)",    " (3.sato)", " (1.sato)", " (2.sato)",
                                  " (3.sato)", " (syyskylv.)", ""};
    for (qint16 tapa = 0; tapa <= 12; ++tapa)
        EXPECT_EQ(levitykset({{"Lanta", 5, false, tapa}}).LannanCaption(), "Lanta 5 m3/ha" + ajankohdat[tapa] + ": ")
            << tapa;
}

// A crop form shows each type's whole name from the manure types (the stored
// name is cut to its column), and a berry form its own words for the applications.
TEST(LannanCaption, AsACropFormShowsIt)
{
    const QString pitka = "Naudan lietelanta, laimea pesuvesi";
    const auto nimi = [&pitka](qint32 avain) { return avain == 4 ? pitka : QString(); };
    // The lookup knows key 4 only. The first spreading therefore shows the whole name in place of
    // its stored, cut one, and the second, with key 5, falls back to its stored name.
    clsColLanta lannat = levitykset({{pitka, 30, false, 6, 4}, {"Kuivike", 20, true, 10, 5}});
    EXPECT_EQ(lannat.HaeLanta(1)->lantanimi().trimmed(), pitka.left(clsLanta::LantanimenPituus).trimmed());
    EXPECT_EQ(lannat.LannanCaption(nimi, false), pitka + " 30 m3/ha (2.sato): Kuivike 20 t/ha (3.sato): ");
    EXPECT_EQ(lannat.LannanCaption(nimi, true), pitka + " 30 m3/ha (kesä): Kuivike 20 t/ha (3.kerta): ");
    // An empty lookup function is allowed and leaves the stored name in use.
    EXPECT_EQ(levitykset({{"Liete", 5, false, 8}}).LannanCaption(LantalajiTaulukkoTyyppi{}, true),
              "Liete 5 m3/ha (kev.): ");
}

TEST(KaytetytLannat, AddsCubicMetresOnTheParcelAndTheTimeOfUse)
{
    clsColKaytetytLannat kaytetyt;
    // On 2.5 hectares, 30 m3/ha makes 75 m3. 20 t/ha makes 50 t, which at 800 kg per cubic metre
    // is 62.5 m3.
    ASSERT_TRUE(kaytetyt.LisaaLohkonLannat(
        levitykset({{"Liete", 30, false, 1, 4}, {"Kuivike", 20, true, 3, 5, 800}, {"Kuivike", 20, true, 7, 5, 0}}), 12,
        2.5f));
    ASSERT_EQ(kaytetyt.Lukumaara(), 3);
    EXPECT_EQ(*kaytetyt.HaeLanta(1), (clsKaytettyLanta{12, 4, 75.0f, 0}));
    EXPECT_EQ(*kaytetyt.HaeLanta(2), (clsKaytettyLanta{12, 5, 62.5f, 2}));
    // Tonnes without a volume weight cannot be turned into cubic metres: they are kept in tonnes.
    EXPECT_EQ(*kaytetyt.HaeLanta(3), (clsKaytettyLanta{12, 5, 0.0f, 1, 50.0f}));
    EXPECT_FALSE(kaytetyt.HaeLanta(0));
    EXPECT_FALSE(kaytetyt.HaeLanta(4));

    // A parcel without spreadings adds nothing and still counts as a success.
    EXPECT_TRUE(kaytetyt.LisaaLohkonLannat(clsColLanta(), 13, 1));
    EXPECT_EQ(kaytetyt.Lukumaara(), 3);
}

TEST(KaytetytLannat, TimeOfUseBySpreadingMethod)
{
    // The index is again the spreading method: autumn spreading gives 2, the second and third
    // harvests give 1, and the rest give 0.
    const qint16 ajankohdat[] = {0, 0, 0, 2, 2, 0, 1, 1, 0, 1, 1, 0, 0};
    for (qint16 tapa = 0; tapa <= 12; ++tapa) {
        clsColKaytetytLannat kaytetyt;
        kaytetyt.LisaaLohkonLannat(levitykset({{"Lanta", 5, false, tapa}}), 1, 1);
        EXPECT_EQ(kaytetyt.HaeLanta(1)->levitysajankohta, ajankohdat[tapa]) << tapa;
    }
}

TEST(KaytetytLannat, RemovesOnlyTheParcelsEntries)
{
    clsColKaytetytLannat kaytetyt;
    const clsColLanta kaksi = levitykset({{"A", 10, false, 1, 1}, {"B", 10, false, 1, 2}});
    kaytetyt.LisaaLohkonLannat(kaksi, 1, 1);
    kaytetyt.LisaaLohkonLannat(kaksi, 2, 1);
    kaytetyt.LisaaLohkonLannat(kaksi, 1, 1);

    // Parcel 1 has entries on both sides of parcel 2's. After the removal the remaining two are
    // numbered 1 and 2 without a gap.
    kaytetyt.PoistaLohkonLannat(1);
    ASSERT_EQ(kaytetyt.Lukumaara(), 2);
    EXPECT_EQ(kaytetyt.HaeLanta(1)->keyLohko, 2);
    EXPECT_EQ(kaytetyt.HaeLanta(2)->keyLohko, 2);
    kaytetyt.PoistaLohkonLannat(3);
    EXPECT_EQ(kaytetyt.Lukumaara(), 2);
}

TEST(KaytetytLannat, AVolumeBeyondSinglePrecisionFails)
{
    clsColKaytetytLannat kaytetyt;
    // A float ends near 3.4e38. 10 times 3e34 is 3e35 and fits, but 30000 times 3e34 is 9e38 and
    // does not.
    EXPECT_FALSE(kaytetyt.LisaaLohkonLannat(levitykset({{"A", 10}, {"B", 30000}}), 1, 3e34f));
    // The entry before the failing one stays.
    EXPECT_EQ(kaytetyt.Lukumaara(), 1);
}

} // namespace
