// The spreadings of a parcel (clsColLanta) and the manure used over the plan
// (clsColKaytetytLannat).
#include "plandb/clsColLanta.h"
#include "state/clsColKaytetytLannat.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

// A spreading with what the sums read.
struct Levitys {
    // The tests use 1 for spring, 2 for the second cut and -1 for autumn; 0 appears only in
    // queries, where the counts and sums take it as every occasion. Designated initializers must
    // follow the declaration order, so moving a field can break the test cases.
    qint16 kerta = 1; // milleLevityskerralle
    float n = 0, p = 0, k = 0;
    qint16 euN = 0, euP = 0, seurN = 0, seurEuN = 0;
    qint16 maara = 0;
    bool tonneina = false;
    // Kilograms per cubic metre. With 0 there is no weight to convert by, and the amount then
    // counts only in its own unit.
    qint16 tilPaino = 0;
    qint16 laji = 1;
    float kokonaisN = 0;
};

clsColLanta::Lanta lanta(const Levitys& l)
{
    auto uusi = std::make_shared<clsLanta>();
    uusi->milleLevityskerralle = l.kerta;
    uusi->saantiN = l.n;
    uusi->saantiP = l.p;
    uusi->saantiK = l.k;
    uusi->saantiEuN = l.euN;
    uusi->saantiEuP = l.euP;
    uusi->seurVuodenN = l.seurN;
    uusi->seurVuodenEuN = l.seurEuN;
    uusi->maara = l.maara;
    // The unit travels as a flag: -1 marks maara as tonnes, 0 as cubic metres.
    uusi->maaranIlmoitustapa = l.tonneina ? -1 : 0;
    uusi->tilPaino = l.tilPaino;
    uusi->keyLantalaji = l.laji;
    uusi->saantiKokonaisN = l.kokonaisN;
    return uusi;
}

// Positions follow the order of the list, starting from 1. A refused spreading is reported with
// EXPECT, because ASSERT needs a function returning void.
clsColLanta joukko(std::initializer_list<Levitys> levitykset)
{
    clsColLanta lannat;
    for (const Levitys& l : levitykset)
        EXPECT_GT(lannat.LisaaLanta(lanta(l)), 0);
    return lannat;
}

TEST(clsLanta, TheNameIsAlwaysTwentyCharactersAndACopyStandsAlone)
{
    clsLanta l;
    EXPECT_EQ(l.lantanimi(), QString(20, ' '));
    // These 17 characters are filled up with three spaces, while the 33-character name below is
    // cut after the twentieth.
    l.setLantanimi("Naudan lietelanta");
    EXPECT_EQ(l.lantanimi(), "Naudan lietelanta   ");
    l.setLantanimi("Sian kuivalanta (virtsa erikseen)");
    EXPECT_EQ(l.lantanimi(), "Sian kuivalanta (vir");

    l.maara = 30;
    l.saantiKokonaisN = 12.5f;
    const auto kopio = clsLanta::LuoKopioiLannasta(l);
    // Compares contents, not identity; the changes made through kopio afterwards must not reach l.
    EXPECT_EQ(*kopio, l);
    kopio->maara = 40;
    kopio->setLantanimi("Muu");
    EXPECT_EQ(l.maara, 30);
    EXPECT_EQ(l.lantanimi(), "Sian kuivalanta (vir");
}

TEST(clsColLanta, PositionsCloseUpWhenASpreadingIsRemoved)
{
    clsColLanta lannat;
    const auto eka = lanta({.kerta = 1});
    const auto toka = lanta({.kerta = 2});
    const auto kolmas = lanta({.kerta = -1});
    EXPECT_EQ(lannat.LisaaLanta(eka), 1);
    EXPECT_EQ(lannat.LisaaLanta(toka), 2);
    EXPECT_EQ(lannat.LisaaLanta(kolmas), 3);
    EXPECT_EQ(lannat.LisaaLanta(nullptr), 0);
    EXPECT_EQ(lannat.HaeLanta(1), eka); // the stored object itself

    // Positions 0 and n + 1 hold nothing and remove nothing.
    EXPECT_FALSE(lannat.HaeLanta(0));
    EXPECT_FALSE(lannat.HaeLanta(4));
    EXPECT_FALSE(lannat.PoistaLanta(0));
    EXPECT_FALSE(lannat.PoistaLanta(4));
    EXPECT_EQ(lannat.LevityskertojenLkm(), 3);

    ASSERT_TRUE(lannat.PoistaLanta(2));
    // The third spreading has moved down, so a position remembered from before a removal may now
    // name another spreading or none.
    EXPECT_EQ(lannat.HaeLanta(2), kolmas);
    EXPECT_FALSE(lannat.HaeLanta(3));
    EXPECT_EQ(lannat.LevityskertojenLkm(), 2);
    EXPECT_EQ(lannat.LevityskertojenLkm(0), 2);
    EXPECT_EQ(lannat.LevityskertojenLkm(-1), 1);
    EXPECT_EQ(lannat.LevityskertojenLkm(2), 0);
}

TEST(clsColLanta, TheCounterStartsAgainOnlyWhenTheSetIsEmptied)
{
    clsColLanta lannat;
    // Uses up all 32767 positive values of a qint16. ASSERT ends the test at the first refusal
    // instead of reporting every later round.
    for (int i = 0; i < std::numeric_limits<qint16>::max(); ++i)
        ASSERT_GT(lannat.LisaaLanta(lanta({})), 0) << i;
    EXPECT_EQ(lannat.LisaaLanta(lanta({})), 0);
    // Removing one does not give its key back.
    ASSERT_TRUE(lannat.PoistaLanta(1));
    // The set now holds 32766 spreadings and still refuses: the limit follows the additions made,
    // not the current count.
    EXPECT_EQ(lannat.LisaaLanta(lanta({})), 0);
    lannat.PoistaKaikkiLannat();
    EXPECT_EQ(lannat.LevityskertojenLkm(), 0);
    EXPECT_EQ(lannat.LisaaLanta(lanta({})), 1);
}

TEST(clsColLanta, SumsOverAllSpreadingsOrOneOccasion)
{
    // The fractions tell rounding the sum from summing rounded values: N rounded one by one would
    // give 10 + 10 + 5 = 25, not 26.
    const clsColLanta lannat = joukko({
        {.kerta = 1, .n = 10.4f, .p = 2.2f, .k = 30.5f, .euN = 8, .euP = 2, .seurN = -3, .seurEuN = -2},
        {.kerta = 2, .n = 10.2f, .p = 1.2f, .k = 20, .euN = 7, .euP = 1, .seurN = -4, .seurEuN = -1},
        {.kerta = -1, .n = 5, .p = 0.4f, .k = 0.4f, .euN = 5, .euP = 3, .seurN = -10, .seurEuN = -9},
    });
    const struct {
        const char* mika;
        int kerta;
        // Nutrient index 0 is N, 1 is P and 2 is K. The muu column is the answer for an index
        // without a nutrient: 5 in LannanRavinteet, and 2 in LannanEuRavinteet, which gives no K.
        qint16 n, p, k, euN, euP, muu, seurN, seurEuN;
    } tapaukset[] = {
        // N 10.4 + 10.2 + 5 = 25.6, P 3.8, K 50.9; halves go up.
        {"all", 0, 26, 4, 51, 20, 6, 0, -17, -12},     {"spring", 1, 10, 2, 31, 8, 2, 0, -3, -2},
        {"second cut", 2, 10, 1, 20, 7, 1, 0, -4, -1}, {"autumn", -1, 5, 0, 0, 5, 3, 0, -10, -9},
        {"none", 3, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        EXPECT_EQ(lannat.LannanRavinteet(0, t.kerta), t.n);
        EXPECT_EQ(lannat.LannanRavinteet(1, t.kerta), t.p);
        EXPECT_EQ(lannat.LannanRavinteet(2, t.kerta), t.k);
        EXPECT_EQ(lannat.LannanRavinteet(5, t.kerta), t.muu);
        EXPECT_EQ(lannat.LannanEuRavinteet(0, t.kerta), t.euN);
        EXPECT_EQ(lannat.LannanEuRavinteet(1, t.kerta), t.euP);
        EXPECT_EQ(lannat.LannanEuRavinteet(2, t.kerta), t.muu);
        EXPECT_EQ(lannat.LannanSeurVuodenN(t.kerta), t.seurN);
        EXPECT_EQ(lannat.LannanSeurVuodenEuN(t.kerta), t.seurEuN);
    }
    EXPECT_EQ(joukko({{.n = 10.4f}, {.n = 10.2f}}).LannanRavinteet(0), 21);
    // A sum beyond 16 bits gives 0.
    EXPECT_EQ(joukko({{.n = 30000}, {.n = 3000}}).LannanRavinteet(0), 0);
    // Each term fits in a qint16, but 33000 passes 32767. A result of 0 can therefore mean either
    // no nutrient or a sum too large.
    EXPECT_EQ(joukko({{.euN = 30000}, {.euN = 3000}}).LannanEuRavinteet(0), 0);
}

TEST(clsColLanta, AmountsInTonnesAndCubicMetres)
{
    // Tonnes are m3 * tilPaino / 1000, and cubic metres are t * 1000 / tilPaino. In the row
    // "both", 30 m3 at 1000 weigh 30 t, and with 15 t that makes 45; 15 t at 600 take 25 m3, and
    // with 30 m3 that makes 55.
    const struct {
        const char* mika;
        std::vector<Levitys> levitykset;
        qint16 tonnia, m3;
    } tapaukset[] = {
        {"cubic metres", {{.maara = 45}}, 0, 45},
        {"cubic metres weigh", {{.maara = 45, .tilPaino = 900}}, 41, 45}, // 40.5 up
        {"tonnes", {{.maara = 20, .tonneina = true, .tilPaino = 800}}, 20, 25},
        {"tonnes without a volume weight", {{.maara = 20, .tonneina = true}, {.maara = 10}}, 20, 10},
        {"both", {{.maara = 30, .tilPaino = 1000}, {.maara = 15, .tonneina = true, .tilPaino = 600}}, 45, 55},
        {"beyond 16 bits", {{.maara = 30000}, {.maara = 30000}}, 0, 0},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        clsColLanta lannat;
        // A vector does not convert to the initializer_list that joukko takes, so the set is
        // filled here.
        for (const Levitys& l : t.levitykset)
            lannat.LisaaLanta(lanta(l));
        EXPECT_EQ(lannat.MaaraYhtTonnia(), t.tonnia);
        EXPECT_EQ(lannat.MaaraYhtM3(), t.m3);
    }
    // Filtered by occasion like the nutrients.
    const clsColLanta kaksi = joukko({{.kerta = 1, .maara = 30}, {.kerta = 2, .maara = 12}});
    EXPECT_EQ(kaksi.MaaraYhtM3(2), 12);
    EXPECT_EQ(kaksi.MaaraYhtTonnia(1), 0); // cubic metres without a volume weight weigh nothing
}

TEST(clsColLanta, CubicMetresPerHectareOfOneType)
{
    EXPECT_EQ(joukko({{.maara = 45, .laji = 3}}).KaytettyHehtaarilleM3(3), 45);
    EXPECT_EQ(joukko({{.maara = 20, .tonneina = true, .tilPaino = 800, .laji = 3}}).KaytettyHehtaarilleM3(3), 25);
    // The 7 t without a weight add nothing, the 3 t at 2000 add 1.5 m3, and the 40 m3 of type 4
    // stay out of the sum for type 3.
    const clsColLanta lannat = joukko({{.maara = 10, .laji = 3},
                                       {.maara = 7, .tonneina = true, .tilPaino = 0, .laji = 3},
                                       {.maara = 3, .tonneina = true, .tilPaino = 2000, .laji = 3},
                                       {.maara = 40, .laji = 4}});
    EXPECT_EQ(lannat.KaytettyHehtaarilleM3(3), 12); // 10 + 1.5, half up
    EXPECT_EQ(lannat.KaytettyHehtaarilleM3(4), 40);
    EXPECT_EQ(lannat.KaytettyHehtaarilleM3(5), 0);

    // Total nitrogen stays a float and is not rounded to a whole number like the nutrient sums.
    EXPECT_FLOAT_EQ(joukko({{.kokonaisN = 12.5f}, {.kokonaisN = 3.25f}}).KokonaisN(), 15.75f);
    EXPECT_FLOAT_EQ(clsColLanta().KokonaisN(), 0);
}

TEST(clsColLanta, RemovesTheSpreadingsOfOneOccasion)
{
    // Here maara works as a label that shows which spreadings are left. Occasion 1 stands at
    // positions 1, 3 and 5, so the other two must close up to 1 and 2 in their old order.
    clsColLanta lannat = joukko({{.kerta = 1, .maara = 1},
                                 {.kerta = 2, .maara = 2},
                                 {.kerta = 1, .maara = 3},
                                 {.kerta = -1, .maara = 4},
                                 {.kerta = 1, .maara = 5}});
    lannat.PoistaLantaLevityskerralta(1);
    ASSERT_EQ(lannat.LevityskertojenLkm(), 2);
    EXPECT_EQ(lannat.HaeLanta(1)->maara, 2);
    EXPECT_EQ(lannat.HaeLanta(2)->maara, 4);
    // An occasion without spreadings, 0 among them, removes nothing.
    lannat.PoistaLantaLevityskerralta(0);
    // For removal 0 is not a wildcard, unlike in the counts and sums.
    lannat.PoistaLantaLevityskerralta(3);
    EXPECT_EQ(lannat.LevityskertojenLkm(), 2);
}

TEST(clsColKaytetytLannat, KeysAndCubicMetresOfAParcelsType)
{
    clsColKaytetytLannat kaytetyt;
    EXPECT_EQ(kaytetyt.PalautaLantojenAvaimet(), "");
    // After the set come the parcel and a multiplier for its amounts. The key text repeats a type
    // for each spreading, in the order added, with a space after each key.
    ASSERT_TRUE(kaytetyt.LisaaLohkonLannat(joukko({{.maara = 30, .laji = 12}, {.maara = 10, .laji = 12}}), 7, 1.5f));
    EXPECT_EQ(kaytetyt.PalautaLantojenAvaimet(), "12 12 ");
    ASSERT_TRUE(kaytetyt.LisaaLohkonLannat(joukko({{.maara = 21, .laji = 4}, {.maara = 3, .laji = 12}}), 8, 0.5f));
    EXPECT_EQ(kaytetyt.PalautaLantojenAvaimet(), "12 12 4 12 ");

    // The type comes first and the parcel second. Amounts are multiplied before rounding: on
    // parcel 8, 21 * 0.5 = 10.5 and 3 * 0.5 = 1.5.
    EXPECT_EQ(kaytetyt.KaytettyLantaaM3(12, 7), 60); // 45 + 15
    EXPECT_EQ(kaytetyt.KaytettyLantaaM3(4, 8), 11);  // 10.5 up
    EXPECT_EQ(kaytetyt.KaytettyLantaaM3(12, 8), 2);  // 1.5 up
    EXPECT_EQ(kaytetyt.KaytettyLantaaM3(4, 7), 0);
}

} // namespace
