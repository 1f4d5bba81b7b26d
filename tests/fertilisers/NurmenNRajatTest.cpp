/*
 * Checks the nitrogen limits of grass crops: amounts per cut, the yearly total and the text
 * explaining which rule was used. Most tests are tables whose rows go through tarkista into one
 * lookup, which starts from crop, region, soil, production form and cuts. Re-establishment,
 * extensive grassland and analysis refinement then adjust that result in this order. The last two
 * tests call the extensive-grassland functions directly, so their arithmetic and their choice of
 * crops can be checked apart from the lookup.
 */
#include "fertilisers/NurmenNRajat.h"
#include "fertilisers/NRajojenTulostimet.h"
#include "fertilisers/Rajatapaukset.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace fertilisers_tests;
using LANNOITA::Maalajiryhma;
using lannoita2007::NMaarat;

// Expected tail of the explanation when a ley is cut once. Depending on the crop it follows a
// comma or a plain blank, so the tables write the separator themselves.
const QString yksiKerta = "(vain 1 levityskerta, maksimi ohjeesta \"muut nurmikasvustot\")";

// One call and its expected result. In kertajono the three amounts are joined by slashes, and -1
// marks a place with no amount. The total is stated separately because it is often not the sum of
// those places.
struct Tapaus {
    const char* kuvaus;
    const char* kasvi;
    qint16 alue;
    Maalajiryhma ryhma;
    qint16 tuotantomuoto;
    qint16 kerrat;
    Perustaminen perustaminen;
    qint16 tarkennus;
    double analyysi;
    bool laajaperainen;
    const char* kertajono;
    qint16 yhteensa;
    QString selite;
};

void tarkista(const Tapaus& t)
{
    // The single establishment value is split into the two flags the lookup takes, so a row can
    // ask for summer or autumn but never both at once.
    const lannoita2007::NurmenNRajat r =
        lannoita2007::HaeNurmenNRajat(t.alue, t.ryhma, t.kasvi, t.tuotantomuoto, t.kerrat, t.perustaminen == Kesalla,
                                      t.perustaminen == Syksylla, t.tarkennus, t.analyysi, t.laajaperainen);
    EXPECT_EQ(r.kertajono(), t.kertajono) << t.kuvaus;
    EXPECT_EQ(r.maarat.yhteensa, t.yhteensa) << t.kuvaus;
    EXPECT_EQ(r.selite, t.selite) << t.kuvaus;
}

TEST(NurmenNRajat, SilageAndHayOfTheLeys)
{
    // The number of cuts selects the total but does not blank the unused amounts. On clay in
    // region 0, two cuts give 100 + 100 = 200, while one cut still shows 100/100/40 with a total
    // of 120. Clover-rich ley shows that the total has its own source: 60/40/0 sums to 100, yet
    // the expected total is 190.
    const Tapaus tapaukset[] = {
        {"two cuts", "Monivuotinen nurmi", 0, savi, Sailorehu, 2, Ei, 0, 0, false, "100/100/40", 200,
         "Monivuotinen nurmi"},
        {"one cut keeps the amounts", "Monivuotinen nurmi", 0, savi, Sailorehu, 1, Ei, 0, 0, false, "100/100/40", 120,
         "Monivuotinen nurmi, " + yksiKerta},
        {"three cuts on coarse soil", "1 v. raiheinä", 1, karkea, Kuivaheina, 3, Ei, 0, 0, false, "100/100/30", 230,
         "1 v. raiheinä"},
        {"organic soil in the north", "Vihantavilja+raiheinä", 2, eloperainen, Sailorehu, 2, Ei, 0, 0, false,
         "90/70/30", 160, "Vihantavilja+raiheinä"},
        {"clay in the north", "Monivuotinen nurmi", 2, savi, Sailorehu, 1, Ei, 0, 0, false, "100/100/30", 100,
         "Monivuotinen nurmi, " + yksiKerta},
        {"clover ley, one cut", "Apilapitoinen nurmi", 0, savi, Sailorehu, 1, Ei, 0, 0, false, "80/50/20", 120,
         "Monivuotiset nurmet " + yksiKerta},
        {"clover-rich ley", "Apilavaltainen nurmi", 2, eloperainen, Kuivaheina, 3, Ei, 0, 0, false, "60/40/0", 190,
         "Monivuotiset nurmet"},
    };
    for (const Tapaus& t : tapaukset)
        tarkista(t);
}

TEST(NurmenNRajat, PastureAndTheCropsThatIgnoreTheProductionForm)
{
    // Pasture has a total of 170 whether one or three cuts are given. Spring establishment with
    // three cuts falls back to the sum of its amounts, where -1 must not be counted: 80/30/-1
    // gives 110, not 109. The whole-crop row has production form -1 and no cuts, and is still
    // found because that crop ignores both.
    const Tapaus tapaukset[] = {
        {"pasture, organic soil", "Monivuotinen nurmi", 1, eloperainen, Laidun, 3, Ei, 0, 0, false, "70/60/40", 170,
         "Moni- tai yksivuotiset laidunnurmet"},
        {"pasture total ignores the cuts", "Apilavaltainen nurmi", 2, savi, Laidun, 1, Ei, 0, 0, false, "50/30/0", 170,
         "Moni- tai yksivuotiset laidunnurmet"},
        {"spring establishment, one cut", "Perust. ilman suojaviljaa (kevät)", 2, savi, Sailorehu, 1, Ei, 0, 0, false,
         "80/30/-1", 80, "Perustaminen ilman suojakasvia"},
        {"spring establishment, two cuts", "Perust. ilman suojaviljaa (kevät)", 0, eloperainen, Laidun, 2, Ei, 0, 0,
         false, "70/30/-1", 100, "Perustaminen ilman suojakasvia"},
        {"spring establishment, three cuts: the amounts' sum", "Perust. ilman suojaviljaa (kevät)", 0, karkea,
         Sailorehu, 3, Ei, 0, 0, false, "80/30/-1", 110, "Perustaminen ilman suojakasvia"},
        {"spring establishment, three cuts, organic", "Perust. ilman suojaviljaa (kevät)", 1, eloperainen, Sailorehu, 3,
         Ei, 0, 0, false, "70/30/-1", 100, "Perustaminen ilman suojakasvia"},
        {"summer establishment, north, organic", "Perustaminen kesällä", 2, eloperainen, Sailorehu, 1, Ei, 0, 0, false,
         "40/-1/-1", 40, "Perustaminen kesällä"},
        {"summer establishment, south, organic", "Perustaminen kesällä", 0, eloperainen, Sailorehu, 1, Ei, 0, 0, false,
         "50/-1/-1", 50, "Perustaminen kesällä"},
        {"autumn establishment", "Perustaminen syksyllä", 2, savi, Kuivaheina, 2, Ei, 0, 0, false, "30/-1/-1", 30,
         "Perustaminen syksyllä"},
        {"other grass, three cuts", "Muut nurmikasvustot", 0, eloperainen, Sailorehu, 3, Ei, 0, 0, false, "60/15/15",
         90, "Muut nurmikasvustot"},
        {"other grass, two cuts, north", "Muut nurmikasvustot", 2, savi, Laidun, 2, Ei, 0, 0, false, "70/30/-1", 100,
         "Muut nurmikasvustot"},
        {"green fodder", "Vihantavilja", 2, karkea, Laidun, 1, Ei, 0, 0, false, "90/-1/-1", 90,
         "Vihantavilja, kokovilja"},
        {"whole-crop cover crop", "Kokovilja suojakasvina (perustaminen)", 0, savi, -1, 0, Ei, 0, 0, false, "120/-1/-1",
         120, "Vihantavilja, kokovilja"},
    };
    for (const Tapaus& t : tapaukset)
        tarkista(t);
}

TEST(NurmenNRajat, ReEstablishmentExtensiveGrasslandAndRefinement)
{
    // Re-establishment adds its amount to the total and puts it in the place after the last cut:
    // 100/100 with two cuts becomes 100/100/60 and 200 + 60 = 260. With three cuts no place is
    // left, so the amounts become -1 while the total still grows from 240 to 300. The last row
    // fixes the order: 200 + 30 = 230, three quarters cut to 172, then minus 10 is 162. Refining
    // before the factor would give 165 instead.
    const Tapaus tapaukset[] = {
        {"summer, two cuts", "Monivuotinen nurmi", 0, savi, Sailorehu, 2, Kesalla, 0, 0, false, "100/100/60", 260,
         "Monivuotinen nurmi +perustaminen kesällä"},
        {"summer, three cuts", "Monivuotinen nurmi", 0, savi, Sailorehu, 3, Kesalla, 0, 0, false, "-1/-1/-1", 300,
         "Monivuotinen nurmi +perustaminen kesällä"},
        {"autumn, one cut", "Monivuotinen nurmi", 0, savi, Sailorehu, 1, Syksylla, 0, 0, false, "100/30/40", 150,
         "Monivuotinen nurmi, " + yksiKerta + " +perustaminen syksyllä"},
        {"summer on organic soil in the north", "Muut nurmikasvustot", 2, eloperainen, Sailorehu, 1, Kesalla, 0, 0,
         false, "80/40/-1", 120, "Muut nurmikasvustot +perustaminen kesällä"},
        {"summer on organic soil in the south", "Vihantavilja", 1, eloperainen, Sailorehu, 2, Kesalla, 0, 0, false,
         "90/-1/50", 140, "Vihantavilja, kokovilja +perustaminen kesällä"},
        {"extensive grassland", "Monivuotinen nurmi", 0, savi, Sailorehu, 2, Ei, 0, 0, true, "75/75/40", 150,
         "Monivuotinen nurmi"},
        {"extensive grassland does not cover the crop", "Perustaminen syksyllä", 0, savi, Sailorehu, 1, Ei, 0, 0, true,
         "30/-1/-1", 30, "Perustaminen syksyllä"},
        {"refinement 27.5", "Monivuotinen nurmi", 0, savi, Sailorehu, 2, Ei, 1, 27.5, false, "92/100/40", 192,
         "Monivuotinen nurmi"},
        {"refinement 19.9", "Monivuotinen nurmi", 0, savi, Sailorehu, 2, Ei, 1, 19.9, false, "100/100/40", 200,
         "Monivuotinen nurmi"},
        {"late analysis 10", "Monivuotinen nurmi", 0, savi, Sailorehu, 2, Ei, 3, 10, false, "80/100/40", 200,
         "Monivuotinen nurmi"},
        {"late analysis 30", "Monivuotinen nurmi", 0, savi, Sailorehu, 2, Ei, 3, 30, false, "100/90/40", 190,
         "Monivuotinen nurmi"},
        {"unknown refinement type", "Monivuotinen nurmi", 0, savi, Sailorehu, 2, Ei, 7, 30, false, "-1/-1/-1", -1,
         "Monivuotinen nurmi"},
        {"all three, in order", "Monivuotinen nurmi", 0, savi, Sailorehu, 2, Syksylla, 1, 30, true, "65/75/30", 162,
         "Monivuotinen nurmi +perustaminen syksyllä"},
    };
    for (const Tapaus& t : tapaukset)
        tarkista(t);
}

TEST(NurmenNRajat, NothingFoundGivesNoLimitAndNoTotal)
{
    // Unknown or out-of-range input must give -1 throughout and an empty explanation. Some rows
    // also ask for summer or autumn establishment, which proves that neither its amount nor its
    // text is added to a limit that was not found. The casts build soil groups outside the named
    // values, so the lookup has to check the range itself.
    const Tapaus tapaukset[] = {
        {"no crop", "-", 0, savi, Sailorehu, 2, Kesalla, 0, 0, false, "-1/-1/-1", -1, ""},
        {"unknown crop on pasture", "Ohra", 0, savi, Laidun, 2, Syksylla, 0, 0, false, "-1/-1/-1", -1, ""},
        {"production form 3", "Monivuotinen nurmi", 0, savi, 3, 2, Kesalla, 0, 0, false, "-1/-1/-1", -1, ""},
        {"no production form", "Apilapitoinen nurmi", 0, savi, -1, 2, Ei, 0, 0, false, "-1/-1/-1", -1, ""},
        {"no cuts on silage", "Monivuotinen nurmi", 0, savi, Sailorehu, 0, Ei, 0, 0, false, "-1/-1/-1", -1, ""},
        {"four cuts on silage", "Monivuotinen nurmi", 0, savi, Sailorehu, 4, Ei, 0, 0, false, "-1/-1/-1", -1, ""},
        {"four cuts of other grass", "Muut nurmikasvustot", 0, savi, Sailorehu, 4, Ei, 0, 0, false, "-1/-1/-1", -1, ""},
        {"region 3", "Monivuotinen nurmi", 3, savi, Sailorehu, 2, Ei, 0, 0, false, "-1/-1/-1", -1, ""},
        {"region -1", "Monivuotinen nurmi", -1, savi, Sailorehu, 2, Ei, 0, 0, false, "-1/-1/-1", -1, ""},
        {"soil group 3", "Monivuotinen nurmi", 0, Maalajiryhma(3), Sailorehu, 2, Ei, 0, 0, false, "-1/-1/-1", -1, ""},
        {"soil group -1", "Monivuotinen nurmi", 0, Maalajiryhma(-1), Sailorehu, 2, Ei, 0, 0, false, "-1/-1/-1", -1, ""},
    };
    for (const Tapaus& t : tapaukset)
        tarkista(t);
}

TEST(LaajaperainenNurmi, TotalToThreeQuartersAndTheAmountsUnderIt)
{
    struct Korjaus {
        const char* kuvaus;
        qint16 kerrat;
        NMaarat ennen;
        NMaarat jalkeen;
    };
    // The total is cut to three quarters with the fraction dropped, so 90 gives 67. The amounts of
    // the cuts in use must then fit under it. In the row starting at 100 with two cuts, 80/60
    // becomes 60/45, which exceeds 75, so the first amount drops to 30. If even a first amount of
    // 0 is not enough, the total becomes 0 and the used amounts -1, as when 20 leaves 15 for a
    // second cut of 45. Places beyond the number of cuts keep their values.
    const Korjaus korjaukset[] = {
        {"one cut over the total", 1, {120, 100, 100, 40}, {90, 75, 100, 40}},
        {"one cut under the total", 1, {200, 80, -1, -1}, {150, 80, -1, -1}},
        {"one cut still over after the factor", 1, {100, 200, -1, -1}, {75, 75, -1, -1}},
        {"two cuts, the second by the factor too", 2, {200, 100, 100, 40}, {150, 75, 75, 40}},
        {"two cuts, the first stepped down", 2, {100, 80, 60, -1}, {75, 30, 45, -1}},
        {"two cuts that cannot fit", 2, {20, 30, 60, 7}, {0, -1, -1, 7}},
        {"three cuts by the factor", 3, {240, 100, 100, 40}, {180, 75, 75, 30}},
        {"three cuts of other grass", 3, {90, 60, 15, 15}, {67, 45, 11, 11}},
        {"three cuts, the first stepped down to 0", 3, {100, 80, 60, 40}, {75, 0, 45, 30}},
        {"three cuts that cannot fit", 3, {10, 20, 20, 20}, {0, -1, -1, -1}},
        {"no cuts: only the total", 0, {200, 100, 100, 40}, {150, 100, 100, 40}},
    };
    for (const Korjaus& k : korjaukset) {
        NMaarat m = k.ennen;
        // The crop named here is one the contract covers, so the correction runs for every row
        // whatever the production form.
        lannoita2007::KorjaaLaajaperaisenNurmenNRajat("Muut nurmikasvustot", Sailorehu, k.kerrat, m);
        EXPECT_EQ(m, k.jalkeen) << k.kuvaus;
    }

    // The same record serves both calls. The first must leave it untouched, since hay of this crop
    // is not covered, and so the second starts again from 200 and shows that pasture alone is
    // enough.
    NMaarat m{200, 100, 100, 40};
    lannoita2007::KorjaaLaajaperaisenNurmenNRajat("Perustaminen kesällä", Kuivaheina, 2, m);
    EXPECT_EQ(m, (NMaarat{200, 100, 100, 40})) << "a crop outside the contract";
    lannoita2007::KorjaaLaajaperaisenNurmenNRajat("Perustaminen kesällä", Laidun, 2, m);
    EXPECT_EQ(m, (NMaarat{150, 75, 75, 40})) << "pasture covers every crop";
}

TEST(LaajaperainenNurmi, CropOrPastureIsCovered)
{
    const QString kasvilaji = "Laajap. nurmituotannon sopimuksessa mainittu kasvilaji. ";
    const QString laidun = "Laajap. nurmituotannon sopimuksessa mainittu tuotantomuoto \"laidun\". ";
    // A match returns the reason as text, and no match returns an empty optional. Whole-crop
    // cereal on pasture meets both conditions and must give the pasture reason, so that test takes
    // precedence. The lower-case name in the last check is refused, because crop names are
    // compared with their case.
    EXPECT_EQ(lannoita2007::OnkoLaajaperaisenNurmenKasvi("Kokovilja", Sailorehu), kasvilaji);
    EXPECT_EQ(lannoita2007::OnkoLaajaperaisenNurmenKasvi("Vihantavilja suojakasvina (perustaminen)", Kuivaheina),
              kasvilaji);
    EXPECT_EQ(lannoita2007::OnkoLaajaperaisenNurmenKasvi("Kokovilja", Laidun), laidun);
    EXPECT_EQ(lannoita2007::OnkoLaajaperaisenNurmenKasvi("Perustaminen kesällä", Laidun), laidun);
    EXPECT_EQ(lannoita2007::OnkoLaajaperaisenNurmenKasvi("Perustaminen kesällä", Sailorehu), std::nullopt);
    EXPECT_EQ(lannoita2007::OnkoLaajaperaisenNurmenKasvi("monivuotinen nurmi", Sailorehu), std::nullopt);
}

} // namespace
