/*
 * Checks the phosphorus and potassium limits looked up by class text, crop and, for grass, cuts
 * and production form. The column choice of LuokanMaara is tested first on a row of its own, then
 * the lookups for cereals, cover crop, grass and other crops. Grass cases go through tarkista,
 * which compares the amounts per application, their total and the label of the row that applied.
 * Class texts are trimmed but crop names are not, and a missing value is 0 in some lookups and -1
 * in others, so the rows for odd input matter as much as the ordinary ones.
 */
#include "fertilisers/FosforiJaKaliumrajat.h"
#include "fertilisers/Rajatapaukset.h"

#include <gtest/gtest.h>

namespace {

using namespace fertilisers_tests;
using namespace lannoita2007;

// One expected number per class and crop. Whether a missing value shows as 0 or -1 depends on the
// function under test, so rows can't be moved from one table to another unchecked.
struct Tapaus {
    const char* luokka;
    const char* kasvi;
    qint16 maara;
};

TEST(FosforiJaKaliumrajat, ClassTextsFallIntoTheirColumns)
{
    // Each value is its column's number, so a mixed-up column shows at once in the failure. "-"
    // has the first column to itself; a text that is no class, such as "hyvä", "" or "--", falls
    // into the ninth.
    const Luokittain rivi{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::pair<const char*, qint16> tapaukset[] = {
        {"-", 1},      {" - ", 1},        {"Arv. korkea", 2}, {"Korkea", 3},       {"Hyvä", 4},
        {" Hyvä ", 4}, {"Tyydyttävä", 5}, {"Välttävä", 6},    {"Huononlainen", 7}, {"Huono", 8},
        {"hyvä", 9},   {"", 9},           {"--", 9},
    };
    for (const auto& [luokka, maara] : tapaukset)
        EXPECT_EQ(LuokanMaara(rivi, luokka), maara) << luokka;
}

// The pair "Kaura" and " Kaura" in class "Hyvä" shows the correction by itself: 8 without it, 4
// with it. "Muu vilja" has a value of its own, 5, so it isn't the same as a name the lookup
// doesn't know. Without a class the limit is 0, and no correction is added to that.
TEST(FosforiJaKaliumrajat, CerealsTakeTheBaseAndTheCropCorrection)
{
    const Tapaus tapaukset[] = {
        {"Hyvä", "Kaura", 4},
        {"Huono", "Ohra", 34},
        {"Korkea", "Kaura", 0}, // a base of 0 is not corrected below it
        {"Tyydyttävä", "Ohra/kaura seosvilja", 11},
        {"Välttävä", "Mallasohra", 22},
        {"Huononlainen", "Kevätvehnä", 24},
        {"Hyvä", "Muu vilja", 5},
        {"Huono", "Muu vilja", 30},
        {"Hyvä", " Kaura", 8}, // untrimmed: another cereal
        {" Hyvä ", "Kaura", 4},
        {"hyvä", "Ohra", 0},
        {"", "Ohra", 0},
        {"-", "Ohra", 0},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(HaeViljanFosforiraja(t.luokka, t.kasvi), t.maara) << t.kasvi << " " << t.luokka;
}

TEST(FosforiJaKaliumrajat, CoverCrop)
{
    EXPECT_EQ(HaeSuojaviljanFosforiraja("Hyvä"), 20);
    // The same 52 comes back through the grass lookup for a cover crop in class "Huono", so the
    // two expectations change together.
    EXPECT_EQ(HaeSuojaviljanFosforiraja("Huono"), 52);
    EXPECT_EQ(HaeSuojaviljanFosforiraja("Korkea"), 0);
    EXPECT_EQ(HaeSuojaviljanFosforiraja(""), 0);
}

// Names the flag in the case rows, where a bare true among the other values would say nothing.
constexpr bool uudelleen = true;

// The label expected in each re-establishment case. Labels are compared letter for letter, so a
// change of wording in the lookup fails these cases. The bool field of NurmiTapaus has the same
// name, but the rows' last column means this text.
const char* const uudelleenperustaminen = "Nurmi keväällä ennen kesäperustamista+nurmen perustaminen kesällä/syksyllä";
const char* const perustaminen = "Nurmen perustaminen kesällä/syksyllä. Ei edeltävää satoa";

// Rows are filled by position, and kerrat and tuotantomuoto have the same type, so swapping those
// two would still compile and test another case. The description only goes into the failure
// messages.
struct NurmiTapaus {
    const char* kuvaus;
    const char* luokka;
    const char* kasvi;
    qint16 kerrat;
    qint16 tuotantomuoto;
    bool uudelleenperustaminen;
    // First, second and third application: 0 is one without phosphorus, -1 a place with no amount.
    const char* kertajono;
    // The sum of the applications with -1 left out: "8/0/28" gives 36 and "-1/0/0" gives 0.
    qint16 yhteensa;
    const char* selite;
};

// Looks the case up once and compares all three parts with EXPECT, so one failure doesn't hide the
// others.
void tarkista(const NurmiTapaus& t)
{
    const NurmenPRajat r = HaeNurmenPRajat(t.luokka, t.kasvi, t.kerrat, t.tuotantomuoto, t.uudelleenperustaminen);
    EXPECT_EQ(r.kertajono().toStdString(), t.kertajono) << t.kuvaus;
    EXPECT_EQ(r.yhteensa, t.yhteensa) << t.kuvaus;
    EXPECT_EQ(r.selite.toStdString(), t.selite) << t.kuvaus;
}

// The rows fix which rule wins. Establishment and cover crops keep their own row even on pasture;
// otherwise pasture comes before the crop, even for "Ohra", which has no grass row. In "Huono"
// pasture gives 32 where the perennial row gives 40. The label names the row and not the crop, so
// a clover ley answers "Monivuotinen nurmi".
TEST(FosforiJaKaliumrajat, GrassFirstApplicationByTheRowThatAppliesFirst)
{
    const NurmiTapaus tapaukset[] = {
        {"perennial, two cuts", "Välttävä", "Monivuotinen nurmi", 2, Sailorehu, false, "24/0/-1", 24,
         "Monivuotinen nurmi"},
        {"clover ley, three cuts of hay", "Huono", "Apilapitoinen nurmi", 3, Kuivaheina, false, "40/0/0", 40,
         "Monivuotinen nurmi"},
        {"other grass", "Hyvä", "Muut nurmikasvustot", 2, Sailorehu, false, "8/0/-1", 8, "Muu nurmi"},
        {"one-year grass", "Huononlainen", "1 v. raiheinä", 3, Kuivaheina, false, "32/0/0", 32,
         "Yksivuotiset rehunurmet"},
        {"whole crop", "Hyvä", "Kokovilja", 1, Sailorehu, false, "12/-1/-1", 12, "Kokoviljasäilörehu"},
        {"pasture wins over the crop row", "Hyvä", "Apilavaltainen nurmi", 2, Laidun, false, "0/0/-1", 0,
         "Laitumen fosforilannoitus"},
        {"pasture wins over whole crop", "Huono", "Kokovilja", 1, Laidun, false, "32/-1/-1", 32,
         "Laitumen fosforilannoitus"},
        {"pasture of a crop without a row", "Välttävä", "Ohra", 2, Laidun, false, "16/0/-1", 16,
         "Laitumen fosforilannoitus"},
        {"spring establishment keeps its row on pasture, three cuts", "Tyydyttävä", "Perust. ilman suojaviljaa (kevät)",
         3, Laidun, false, "24/0/0", 24, perustaminen},
        {"autumn establishment", "Huono", "Perustaminen syksyllä", 1, Kuivaheina, false, "36/-1/-1", 36, perustaminen},
        {"cover crop keeps its row on pasture", "Huono", "Kokovilja suojakasvina (perustaminen)", 1, Laidun, false,
         "52/-1/-1", 52, "Nurmen perustaminen suojaviljaan. Ei edeltävää satoa"},
        {"production form 3 is no pasture", "Hyvä", "Monivuotinen nurmi", 2, 3, false, "8/0/-1", 8,
         "Monivuotinen nurmi"},
    };
    for (const NurmiTapaus& t : tapaukset)
        tarkista(t);
}

// The summer amount goes into the place right after the last cut. In class "Välttävä" the amounts
// are 8 and 28: one cut gives "8/28/-1", two give "8/0/28", both 36 in all. Three cuts fill the
// three places, so the 28 drops out and the total is 8. The crop isn't consulted, as "-" shows,
// and a text that is no class still gets the label.
TEST(FosforiJaKaliumrajat, GrassReEstablishmentWinsAndFillsTheApplicationAfterTheLastCut)
{
    const NurmiTapaus tapaukset[] = {
        {"two cuts", "Välttävä", "Monivuotinen nurmi", 2, Sailorehu, uudelleen, "8/0/28", 36, uudelleenperustaminen},
        {"one cut", "Välttävä", "Monivuotinen nurmi", 1, Sailorehu, uudelleen, "8/28/-1", 36, uudelleenperustaminen},
        {"three cuts leave no application", "Välttävä", "Monivuotinen nurmi", 3, Sailorehu, uudelleen, "8/0/0", 8,
         uudelleenperustaminen},
        {"wins over pasture", "Huono", "Apilavaltainen nurmi", 2, Laidun, uudelleen, "16/0/36", 52,
         uudelleenperustaminen},
        {"wins over an establishment crop", "Hyvä", "Perustaminen kesällä", 1, Sailorehu, uudelleen, "0/15/-1", 15,
         uudelleenperustaminen},
        {"whatever the crop", "Tyydyttävä", "-", 2, Sailorehu, uudelleen, "4/0/24", 28, uudelleenperustaminen},
        {"four cuts: the first only", "Huono", "Monivuotinen nurmi", 4, Sailorehu, uudelleen, "16/-1/-1", 16,
         uudelleenperustaminen},
        {"not a class", "hyvä", "Monivuotinen nurmi", 1, Sailorehu, uudelleen, "-1/-1/-1", 0, uudelleenperustaminen},
    };
    for (const NurmiTapaus& t : tapaukset)
        tarkista(t);
}

// Crop and class fail in different ways. Without a crop row the first amount is -1 and the label
// empty, but the later cuts keep their 0. With a row but no valid class the label stays. The class
// "-" counts as known and gives 0, while "" gives -1. Cuts of 0 or 4 lose only the later places:
// the first amount and the total remain.
TEST(FosforiJaKaliumrajat, GrassWithoutAValue)
{
    const NurmiTapaus tapaukset[] = {
        {"crop without a row", "Hyvä", "Ohra", 2, Sailorehu, false, "-1/0/-1", 0, ""},
        {"untrimmed crop", "Hyvä", " Monivuotinen nurmi", 3, Kuivaheina, false, "-1/0/0", 0, ""},
        {"no crop", "Hyvä", "-", 1, Sailorehu, false, "-1/-1/-1", 0, ""},
        {"no class", "-", "Monivuotinen nurmi", 2, Sailorehu, false, "0/0/-1", 0, "Monivuotinen nurmi"},
        {"empty class", "", "Monivuotinen nurmi", 2, Sailorehu, false, "-1/0/-1", 0, "Monivuotinen nurmi"},
        {"other case", "HYVÄ", "Kokovilja", 1, Laidun, false, "-1/-1/-1", 0, "Laitumen fosforilannoitus"},
        {"no cuts", "Hyvä", "Monivuotinen nurmi", 0, Sailorehu, false, "8/-1/-1", 8, "Monivuotinen nurmi"},
        {"four cuts", "Huono", "Perust. ilman suojaviljaa (kevät)", 4, Sailorehu, false, "36/-1/-1", 36, perustaminen},
    };
    for (const NurmiTapaus& t : tapaukset)
        tarkista(t);
}

// Here 0 and -1 mean different things. 0 is the answer for a crop of this table that gets nothing
// ("Kesanto") or has no class; -1 says the crop isn't in the table, whatever the class, as for
// "Kaura" or a name with a blank before it.
TEST(FosforiJaKaliumrajat, OtherFieldCrops)
{
    const Tapaus tapaukset[] = {
        {"Korkea", "Tärkkelysperuna", 20},
        {"Huono", "Varhaisperuna+kerääjäkasvi", 70},
        {"Huononlainen", "Sokerijuurikas", 63},
        {"Tyydyttävä", "Härkäpapu", 12},
        {"Välttävä", "Siemennurmi w.raiheinä", 16},
        {"Huono", "Ruokohelpi perustamisvuonna", 50},
        {"Huono", "Ruokohelpi satovuosina", 30},
        {"Hyvä", "Kumina, satovuodet", 8},
        {"Huono", "Kesanto", 0},
        {"Tyydyttävä", "Luonnonhoitopelto, perustaminen", 8},
        {"Huono", "LHP, riista", 0},
        {"Huononlainen", "Muut peltokasvit", 20},
        {"Huono", "Vapaa...", 0},
        {"", "Ruokaperuna", 0},
        {"-", "Sokerijuurikas", 0},
        {"Hyvä", "Kaura", -1},
        {"Hyvä", " Herne", -1},
        {"", "-", -1},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(HaeMuidenKasvienFosforiraja(t.luokka, t.kasvi), t.maara) << t.kasvi << " " << t.luokka;
}

// The first function knows only the class. The second also needs the exact crop name, and unlike
// the phosphorus lookup of the other crops it answers 0, not -1, for one it doesn't hold: a blank
// after the name is enough to turn 90 or 70 into 0.
TEST(FosforiJaKaliumrajat, PotassiumOfSeedGrassesAndReedCanaryGrass)
{
    EXPECT_EQ(HaeMuidenKasvienKaliraja("Hyvä"), 10);
    EXPECT_EQ(HaeMuidenKasvienKaliraja("Huono"), 70);
    EXPECT_EQ(HaeMuidenKasvienKaliraja("Korkea"), 0);
    EXPECT_EQ(HaeMuidenKasvienKaliraja("x"), 0);

    const Tapaus ruokohelvet[] = {
        {"Korkea", "Ruokohelpi perustamisvuonna", 10}, {"Huono", "Ruokohelpi perustamisvuonna", 90},
        {"Välttävä", "Ruokohelpi satovuosina", 40},    {"", "Ruokohelpi satovuosina", 0},
        {"Huono", "Ruokohelpi satovuosina ", 0},       {"Huono", "Herne", 0},
    };
    for (const Tapaus& t : ruokohelvet)
        EXPECT_EQ(HaeRuokohelvenKaliraja(t.luokka, t.kasvi), t.maara) << t.kasvi << " " << t.luokka;
}

// 0 means no group, and it is given for the cereal "Ohra" and for names that don't match exactly.
// Group 7 holds crops whose phosphorus limit is 0 in the cases above, so a limit of 0 mustn't be
// read as having no group.
TEST(FosforiJaKaliumrajat, GroupsOfTheOtherCropsForm)
{
    const std::pair<const char*, qint16> tapaukset[] = {
        {"Varhaisperuna+kerääjäkasvi", 1},
        {"Sokerijuurikas", 2},
        {"Luonnonhoitopelto, perustaminen", 3},
        {"Muut peltokasvit", 3},
        {"Siemennurmi koiranheinä", 4},
        {"Kumina, perustettava", 5},
        {"Ruokohelpi satovuosina", 6},
        {"Vapaa...", 7},
        {"LHP, riista", 7},
        {"-", 0},
        {" Herne", 0},
        {"herne", 0},
        {"Ohra", 0},
    };
    for (const auto& [kasvi, ryhma] : tapaukset)
        EXPECT_EQ(HaeMuunKasvinRyhma(kasvi), ryhma) << kasvi;
}

} // namespace
