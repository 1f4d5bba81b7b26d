/*
 * Checks the nitrogen and phosphorus limits of the reduced fertilisation scheme, table by table:
 * cereals and oilseeds, grass, other crops, then phosphorus. A lookup takes region, soil group and
 * crop and returns amounts together with an explaining text, and both are compared because the
 * text also shows how far a failed lookup came. The grass cases share one record type and one
 * checking function, since their result has more parts and depends on cuts, production form,
 * re-establishment and soil analysis. The last tests cover the names of the production forms and
 * the message about an unanswered farm question.
 */
#include "fertilisers/VahennetytRajat.h"
#include "fertilisers/NRajojenTulostimet.h"
#include "fertilisers/Rajatapaukset.h"
#include "support/QtPrinters.h"
#include "support/RecordingPresenter.h"

#include <gtest/gtest.h>

namespace {

using namespace fertilisers_tests;
using LANNOITA::Maalajiryhma;
using lannoita2007::MuunKasvinNRaja;
using lannoita2007::ViljanNRaja;
namespace vahennetty = lannoita2007_vahennetty;

// The two middle numbers are equal in every row that has a limit, so the limit is the need itself.
// The last number is 20 for the autumn-sown crops (Syysruis, Spelttivehnä, Syysrapsi) and -1,
// meaning none, for the others.
TEST(ViljanNRajaVahennetty, LimitIsTheNeedAndTheTextNamesTheRow)
{
    struct Tapaus {
        const char* kasvi;
        qint16 alue;
        Maalajiryhma ryhma;
        ViljanNRaja rajat;
        const char* selite;
    };
    // An empty limit has two forms. Kevätruis in region 2 is a known crop without an amount there,
    // so its text remains; an unknown crop, region or soil group leaves the text empty too. The
    // crop must match exactly: " Ohra" with its leading space finds nothing.
    const Tapaus tapaukset[] = {
        {"Mallasohra", 0, savi, {true, 90, 90, -1}, "ohra tai kaura"},
        {"Ohra", 0, savi, {true, 90, 90, -1}, "ohra tai kaura"},
        {"Mallasohra", 1, karkea, {true, 80, 80, -1}, "ohra tai kaura"},
        {"Ohra/kaura seosvilja", 0, savi, {true, 80, 80, -1}, "muut viljat"},
        {"Muu vilja", 2, karkea, {true, 60, 60, -1}, "muut viljat"},
        {"Kevätruis", 2, savi, {}, "kevätruis"},
        {"Kevätruis", 2, eloperainen, {}, "kevätruis"},
        {"Kevätruis", 1, eloperainen, {true, 40, 40, -1}, "kevätruis"},
        {"Kevätvehnä", 2, savi, {true, 90, 90, -1}, "kevätvehnä"},
        {"Syysruis", 2, karkea, {true, 50, 50, 20}, "syysruis"},
        {"Spelttivehnä", 0, eloperainen, {true, 40, 40, 20}, "s.vehnä, ruisvehnä tai spelttivehnä"},
        {"Syysrapsi", 2, eloperainen, {true, 70, 70, 20}, "syysrypsi tai syysrapsi"},
        {"Ruistankio", 1, karkea, {true, 90, 90, -1}, "kevätrypsi, kevätrapsi, ruistankio"},
        // Names as they stand.
        {" Ohra", 0, savi, {}, ""},
        {"Herne", 0, savi, {}, ""},
        {"Ohra", 3, savi, {}, ""},
        {"Ohra", -1, savi, {}, ""},
        {"Ohra", 0, Maalajiryhma(3), {}, ""},
        {"Ohra", 0, Maalajiryhma(-1), {}, ""},
    };
    for (const Tapaus& t : tapaukset) {
        // The lookup takes region and soil group before the crop, while the table rows start with
        // the crop.
        const vahennetty::ViljanNRajaVahennetty r = vahennetty::HaeViljanNRajaVahennetty(t.alue, t.ryhma, t.kasvi);
        EXPECT_EQ(r.rajat, t.rajat) << t.kasvi << " " << t.alue << " " << int(t.ryhma);
        EXPECT_EQ(r.selite, t.selite) << t.kasvi << " " << t.alue << " " << int(t.ryhma);
    }
}

// Start of every grass text once region and soil group are accepted. A result of just this prefix
// means that the lookup stopped before it added a production form.
const QString v = "Vähennetty lannoitus: ";

// One grass lookup: the inputs from the crop to the analysis, then the three expected parts of the
// result.
struct Nurmi {
    const char* kuvaus;
    const char* kasvi;
    qint16 alue;
    Maalajiryhma ryhma;
    // A plain number, so that rows can also pass 3, which is no production form and is named "?".
    qint16 tuotantomuoto;
    qint16 kerrat;
    // One value for what the lookup takes as two flags, so a row cannot ask for summer and autumn
    // re-establishment at once.
    Perustaminen perustaminen;
    // Kind of nitrogen analysis: 0 for none, 1 to 3 for the kinds that can lower an amount; 7
    // stands for an unknown kind, which must change nothing.
    qint16 tarkennus;
    double analyysi;
    // The three amounts joined by slashes. -1 means that there is no such amount, which is not the
    // same as an amount of 0.
    const char* kertajono;
    // Checked on its own because it need not be the sum of the amounts: 80/50/-1 goes with 100 on
    // coarse soil and with 150 for three cuts on organic soil. -1 when no row was found.
    qint16 yhteensa;
    QString selite;
};

// The three parts are compared with EXPECT, so a wrong amount does not hide a wrong total or text,
// and the description tells which row failed.
void tarkista(const Nurmi& t)
{
    const lannoita2007::NurmenNRajat r = vahennetty::HaeNurmenNRajatVahennetty(
        t.alue, t.ryhma, t.kasvi, t.tuotantomuoto, t.kerrat, t.perustaminen == Kesalla, t.perustaminen == Syksylla,
        t.tarkennus, t.analyysi);
    EXPECT_EQ(r.kertajono(), t.kertajono) << t.kuvaus;
    EXPECT_EQ(r.maarat.yhteensa, t.yhteensa) << t.kuvaus;
    EXPECT_EQ(r.selite, t.selite) << t.kuvaus;
}

TEST(NurmenNRajatVahennetty, SilagePastureAndHay)
{
    // For clover leys on silage the number of cuts changes the total, not the amounts. Hay takes
    // any crop, even Ohra, which finds nothing on silage or pasture; its second amount is given
    // only with two cuts, and the text then gains "+odelma".
    const Nurmi tapaukset[] = {
        {"silage, one cut", "Monivuotinen nurmi", 0, savi, Sailorehu, 1, Ei, 0, 0, "100/0/0", 100, v + "säilörehu"},
        {"whole crop silage, three cuts, organic", "Kokovilja", 2, eloperainen, Sailorehu, 3, Ei, 0, 0, "80/40/30", 150,
         v + "säilörehu"},
        {"silage, two cuts, coarse", "1 v. raiheinä", 1, karkea, Sailorehu, 2, Ei, 0, 0, "100/80/0", 180,
         v + "säilörehu"},
        // The third amount is "none" as for the clover-rich ley, not -2.
        {"clover ley silage, one cut", "Apilapitoinen nurmi", 0, karkea, Sailorehu, 1, Ei, 0, 0, "80/50/-1", 100,
         v + "säilörehu"},
        {"clover ley silage, three cuts, organic", "Apilapitoinen nurmi", 1, eloperainen, Sailorehu, 3, Ei, 0, 0,
         "80/50/-1", 150, v + "säilörehu"},
        {"clover-rich ley silage", "Apilavaltainen nurmi", 0, savi, Sailorehu, 2, Ei, 0, 0, "60/40/-1", 180,
         v + "säilörehu"},
        {"pasture, two cuts, south", "Monivuotinen nurmi", 1, savi, Laidun, 2, Ei, 0, 0, "80/70/0", 150, v + "laidun"},
        {"pasture, two cuts, north", "Vihantavilja+raiheinä", 2, karkea, Laidun, 2, Ei, 0, 0, "80/60/0", 140,
         v + "laidun"},
        {"green fodder on pasture", "Vihantavilja", 0, savi, Laidun, 1, Ei, 0, 0, "80/0/0", 100, v + "laidun"},
        {"clover ley pasture, organic", "Apilapitoinen nurmi", 0, eloperainen, Laidun, 3, Ei, 0, 0, "50/30/20", 100,
         v + "laidun"},
        {"clover-rich ley pasture, north", "Apilavaltainen nurmi", 2, karkea, Laidun, 3, Ei, 0, 0, "50/30/20", 140,
         v + "laidun"},
        {"clover-rich ley pasture, organic", "Apilavaltainen nurmi", 2, eloperainen, Laidun, 3, Ei, 0, 0, "40/20/0",
         100, v + "laidun"},
        {"hay and aftermath", "Monivuotinen nurmi", 0, savi, Kuivaheina, 2, Ei, 0, 0, "90/60/-1", 150,
         v + "kuivaheinä+odelma"},
        {"hay of any crop", "Ohra", 2, eloperainen, Kuivaheina, 1, Ei, 0, 0, "60/0/-1", 60, v + "kuivaheinä"},
        {"clover ley hay", "Apilapitoinen nurmi", 0, karkea, Kuivaheina, 1, Ei, 0, 0, "80/0/-1", 90, v + "kuivaheinä"},
        {"clover-rich ley hay, organic", "Apilavaltainen nurmi", 1, eloperainen, Kuivaheina, 2, Ei, 0, 0, "40/30/-1",
         100, v + "kuivaheinä+odelma"},
    };
    for (const Nurmi& t : tapaukset)
        tarkista(t);
}

// Here the crop name picks the table. In spring the soil sets the amounts, while form and cuts set
// the total: on organic soil 70/30/-1 goes with 60 for one cut of hay, 70 for one cut of silage
// and 100, the sum, for three cuts. Summer establishment ignores an unknown production form apart
// from the "?" in its text, and the autumn and other grass texts name no form at all.
TEST(NurmenNRajatVahennetty, EstablishmentAndOtherGrass)
{
    // The production form's name is appended after the colon, so these two must end in a space.
    const QString kevat = v + "perustaminen keväällä ilman suojaviljaa, tuotantomuoto: ";
    const QString kesa = v + "perustaminen kesällä ilman suojaviljaa, tuotantomuoto: ";
    const Nurmi tapaukset[] = {
        {"spring, one cut of hay, organic", "Perust. ilman suojaviljaa (kevät)", 0, eloperainen, Kuivaheina, 1, Ei, 0,
         0, "70/30/-1", 60, kevat + "kuivaheinä"},
        {"spring, one cut of silage, organic", "Perust. ilman suojaviljaa (kevät)", 0, eloperainen, Sailorehu, 1, Ei, 0,
         0, "70/30/-1", 70, kevat + "säilörehu"},
        {"spring, one cut of hay, clay", "Perust. ilman suojaviljaa (kevät)", 2, savi, Kuivaheina, 1, Ei, 0, 0,
         "80/30/-1", 80, kevat + "kuivaheinä"},
        {"spring, two cuts", "Perust. ilman suojaviljaa (kevät)", 1, karkea, Laidun, 2, Ei, 0, 0, "80/30/-1", 110,
         kevat + "laidun"},
        {"spring, three cuts: the amounts' sum", "Perust. ilman suojaviljaa (kevät)", 1, eloperainen, Sailorehu, 3, Ei,
         0, 0, "70/30/-1", 100, kevat + "säilörehu"},
        {"summer, organic, north", "Perustaminen kesällä", 2, eloperainen, 3, 1, Ei, 0, 0, "40/-1/-1", 40, kesa + "?"},
        {"summer, organic, south", "Perustaminen kesällä", 1, eloperainen, Sailorehu, 1, Ei, 0, 0, "50/-1/-1", 50,
         kesa + "säilörehu"},
        {"autumn", "Perustaminen syksyllä", 2, savi, Laidun, 2, Ei, 0, 0, "30/-1/-1", 30, v + "perustaminen syksyllä"},
        {"other grass, two cuts", "Muut nurmikasvustot", 0, savi, Sailorehu, 2, Ei, 0, 0, "70/40/-1", 110,
         v + "muut nurmikasvustot"},
        {"other grass, three cuts, north", "Muut nurmikasvustot", 2, eloperainen, Laidun, 3, Ei, 0, 0, "40/15/15", 70,
         v + "muut nurmikasvustot"},
        {"other grass, one cut, north", "Muut nurmikasvustot", 2, karkea, Kuivaheina, 1, Ei, 0, 0, "80/-1/-1", 80,
         v + "muut nurmikasvustot"},
    };
    for (const Nurmi& t : tapaukset)
        tarkista(t);
}

// Re-establishment puts its amount in the place after the last cut and adds it to the total: 60 in
// summer turns one cut's 100/0/0 into 100/60/0 with 160, and 30 in autumn turns 100/80/0 into
// 100/80/30 with 210. After three cuts no place is left, so all the amounts become -1 while the
// total of 240 remains.
TEST(NurmenNRajatVahennetty, ReEstablishmentAndRefinement)
{
    const QString sailorehu = v + "säilörehu";
    // The analysis rows start from 100/80/0 with 180, and the total falls with the amount. Kind 1
    // lowers the first amount, by 8 at 27.5 and by nothing at 19.9. Kind 2, with the analysis
    // still awaited, takes 20 off the first without a figure. Kind 3 lowers the second amount, by
    // 10 at 30.
    const Nurmi tapaukset[] = {
        {"summer after one cut", "Monivuotinen nurmi", 0, savi, Sailorehu, 1, Kesalla, 0, 0, "100/60/0", 160,
         sailorehu + " +perustaminen kesällä"},
        {"autumn after two cuts", "Monivuotinen nurmi", 0, savi, Sailorehu, 2, Syksylla, 0, 0, "100/80/30", 210,
         sailorehu + " +perustaminen syksyllä"},
        {"summer after three cuts", "Monivuotinen nurmi", 0, savi, Sailorehu, 3, Kesalla, 0, 0, "-1/-1/-1", 240,
         sailorehu + " +perustaminen kesällä"},
        {"summer on organic soil in the north", "Muut nurmikasvustot", 2, eloperainen, Sailorehu, 1, Kesalla, 0, 0,
         "70/40/-1", 110, v + "muut nurmikasvustot +perustaminen kesällä"},
        {"normal 27.5", "Monivuotinen nurmi", 0, savi, Sailorehu, 2, Ei, 1, 27.5, "92/80/0", 172, sailorehu},
        {"normal 19.9", "Monivuotinen nurmi", 0, savi, Sailorehu, 2, Ei, 1, 19.9, "100/80/0", 180, sailorehu},
        {"analysis awaited", "Monivuotinen nurmi", 0, savi, Sailorehu, 2, Ei, 2, 0, "80/80/0", 160, sailorehu},
        {"late analysis 30", "Monivuotinen nurmi", 0, savi, Sailorehu, 2, Ei, 3, 30, "100/70/0", 170, sailorehu},
        {"unknown type 7 changes nothing", "Monivuotinen nurmi", 0, savi, Sailorehu, 2, Ei, 7, 30, "100/80/0", 180,
         sailorehu},
        {"unknown type 7 after re-establishment", "Monivuotinen nurmi", 0, savi, Sailorehu, 1, Kesalla, 7, 30,
         "100/60/0", 160, sailorehu + " +perustaminen kesällä"},
    };
    for (const Nurmi& t : tapaukset)
        tarkista(t);
}

// The text tells where the lookup stopped. A bad region or soil group ends it before any text. On
// silage the form is named only once the crop is known, so Ohra leaves the bare prefix, while
// pasture is named before the crop is checked. A wrong number of cuts is found out last, with the
// form already in the text.
TEST(NurmenNRajatVahennetty, NoRowGivesNothingWithTheTextSoFar)
{
    // The two rows that ask for re-establishment expect no "+perustaminen" in the text: without a
    // row there is nothing to add it to.
    const Nurmi tapaukset[] = {
        {"region 3", "Monivuotinen nurmi", 3, savi, Sailorehu, 2, Ei, 0, 0, "-1/-1/-1", -1, ""},
        {"region -1", "Monivuotinen nurmi", -1, savi, Sailorehu, 2, Ei, 0, 0, "-1/-1/-1", -1, ""},
        {"soil group 3", "Monivuotinen nurmi", 0, Maalajiryhma(3), Sailorehu, 2, Ei, 0, 0, "-1/-1/-1", -1, ""},
        {"soil group -1", "Monivuotinen nurmi", 0, Maalajiryhma(-1), Sailorehu, 2, Ei, 0, 0, "-1/-1/-1", -1, ""},
        {"unknown crop on silage, re-established", "Ohra", 0, savi, Sailorehu, 2, Kesalla, 0, 0, "-1/-1/-1", -1, v},
        {"untrimmed crop", " Monivuotinen nurmi", 0, savi, Sailorehu, 2, Ei, 0, 0, "-1/-1/-1", -1, v},
        {"unknown crop on pasture", "Ohra", 0, savi, Laidun, 2, Syksylla, 0, 0, "-1/-1/-1", -1, v + "laidun"},
        {"hay with three cuts", "Monivuotinen nurmi", 0, savi, Kuivaheina, 3, Ei, 0, 0, "-1/-1/-1", -1,
         v + "kuivaheinä"},
        {"production form 3", "Monivuotinen nurmi", 0, savi, 3, 2, Ei, 0, 0, "-1/-1/-1", -1, v},
        {"no cuts on silage", "Monivuotinen nurmi", 0, savi, Sailorehu, 0, Ei, 0, 0, "-1/-1/-1", -1, v + "säilörehu"},
        {"four cuts on pasture", "Apilapitoinen nurmi", 0, savi, Laidun, 4, Ei, 0, 0, "-1/-1/-1", -1, v + "laidun"},
        {"four cuts of other grass", "Muut nurmikasvustot", 0, savi, Sailorehu, 4, Ei, 0, 0, "-1/-1/-1", -1,
         v + "muut nurmikasvustot"},
    };
    for (const Nurmi& t : tapaukset)
        tarkista(t);
}

// The two numbers differ in three rows, such as 100 and 90 for Siemennurmi nurminata, so they must
// not be swapped or merged. Unlike the cereal lookup, this one trims the crop and ignores case: "
// RUOKAperuna " is found.
TEST(MuidenKasvienNRajaVahennetty, LimitNeedAndText)
{
    // Takes the place of the crop's name where the basic limit is the lower one and is therefore
    // used.
    const QString perusraja = "käyt. perusrajaa, joka on alempi kuin vähennetty lannoitus ryhmässä \"muut kasvit\"";
    struct Tapaus {
        const char* kasvi;
        qint16 alue;
        Maalajiryhma ryhma;
        MuunKasvinNRaja rajat;
        QString selite;
    };
    // {true, 0, 0} is a found limit of zero, whereas {} means no limit. The text does not tell
    // them apart: "-" and both Kumina rows have a limit but no text, and Sokerijuurikas in region
    // 2 has a text but no limit. Callers must go by the flag.
    const Tapaus tapaukset[] = {
        {"Tärkkelysperuna", 0, savi, {true, 80, 80}, "tärkkelysperuna"},
        {"Tärkkelysperuna", 2, eloperainen, {true, 65, 65}, "tärkkelysperuna"},
        {" RUOKAperuna ", 1, karkea, {true, 60, 60}, "muu peruna"},
        {"Varhaisperuna+kerääjäkasvi", 2, eloperainen, {true, 50, 50}, "varhaisperuna+kerääjäkasvi"},
        {"Sokerijuurikas", 1, eloperainen, {true, 100, 100}, "sokerijuurikas"},
        {"Sokerijuurikas", 2, savi, {}, "sokerijuurikas"},
        {"-", 2, savi, {true, 0, 0}, ""},
        {"VAPAA...", 0, karkea, {true, 0, 0}, ""},
        {"Kesanto", 0, savi, {true, 0, 0}, "kesanto"},
        {"LHP, riista", 2, eloperainen, {true, 0, 0}, "lhp, riista"},
        {"Viherlannoitusnurmen perustaminen", 0, eloperainen, {true, 40, 40}, perusraja},
        {"Herne", 0, eloperainen, {true, 25, 25}, "herne"},
        {"Siemennurmi nurminata", 0, karkea, {true, 100, 90}, "siemennurmet"},
        {"Siemennurmi timotei", 2, karkea, {true, 70, 70}, "siemennurmet"},
        {"Ruokohelpi perustamisvuonna", 2, karkea, {true, 50, 50}, perusraja},
        {"Ruokohelpi satovuosina", 0, karkea, {true, 70, 70}, "käyt. ohjetta \"alennettu lannoitus, muut kasvit\""},
        {"Kumina, perustettava", 1, eloperainen, {true, 50, 30}, ""},
        {"Kumina, satovuodet", 2, savi, {true, 90, 80}, ""},
        {"Muut peltokasvit", 2, savi, {true, 70, 70}, "käyt. ohjetta \"vähennetty lannoitus, muut kasvit\""},
        {"Kaura", 0, savi, {}, ""},
        {"Herne", 3, savi, {}, ""},
        {"Herne", 0, Maalajiryhma(-1), {}, ""},
    };
    for (const Tapaus& t : tapaukset) {
        // The same yield level, 35, serves every row; the comparison after the loop shows that 0
        // and 40 give equal results.
        const vahennetty::MuunKasvinNRajaVahennetty r =
            vahennetty::HaeMuidenKasvienNRajaVahennetty(t.alue, t.ryhma, t.kasvi, 35);
        EXPECT_EQ(r.rajat, t.rajat) << t.kasvi << " " << t.alue << " " << int(t.ryhma);
        EXPECT_EQ(r.selite, t.selite) << t.kasvi << " " << t.alue << " " << int(t.ryhma);
    }
    // The yield level does not matter.
    EXPECT_EQ(vahennetty::HaeMuidenKasvienNRajaVahennetty(0, savi, "Ruokaperuna", 0),
              vahennetty::HaeMuidenKasvienNRajaVahennetty(0, savi, "Ruokaperuna", 40));
}

// The class is trimmed but its case counts: " Huono " gives 15 and "huono" gives 0, the same as an
// unknown class. The crop is not trimmed, so " Sokerijuurikas" falls back to the general 15
// instead of its own 30.
TEST(PRajaVahennetty, ByClassAndCrop)
{
    struct Tapaus {
        const char* luokka;
        const char* kasvi;
        qint16 p;
    };
    // The crop can override the class both ways. In "Tyydyttävä" Kaura gets 10, potatoes 20, sugar
    // beet 15 and the establishment of Luonnonhoitopelto 8, while Kesanto and Vapaa... stay at 0
    // even in "Huono".
    const Tapaus tapaukset[] = {
        {"Tyydyttävä", "Kaura", 10},
        {"Hyvä", "Kaura", 0},
        {"Arv. korkea", "Kaura", 0},
        {" Huono ", "Monivuotinen nurmi", 15},
        {"Välttävä", "Mustaherukka", 15},
        {"-", "Kaura", 0},
        {"", "Kaura", 0},
        {"huono", "Kaura", 0},
        {"Tyydyttävä", "Ruokaperuna", 20},
        {"Huononlainen", "Varhaisperuna+kerääjäkasvi", 35},
        {"Huononlainen", "Sokerijuurikas", 30},
        {"Tyydyttävä", "Sokerijuurikas", 15},
        {"Huononlainen", " Sokerijuurikas", 15},
        {"Huono", "Kesanto", 0},
        {"Huono", "Vapaa...", 0},
        {"Tyydyttävä", "Luonnonhoitopelto, perustaminen", 8},
        {"Huono", "Viherkesannon perustaminen (nurmisiemen)", 15},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(vahennetty::HaePRajaVahennetty(t.luokka, t.kasvi), t.p) << t.luokka << " " << t.kasvi;
}

// Numbers outside 0 to 2, negative ones included, give "?" and not an empty text, so a text built
// with the name shows that the form was unknown.
TEST(TuotantomuodonNimi, NamesTheThreeForms)
{
    EXPECT_EQ(vahennetty::TuotantomuodonNimi(0), "säilörehu");
    EXPECT_EQ(vahennetty::TuotantomuodonNimi(1), "laidun");
    EXPECT_EQ(vahennetty::TuotantomuodonNimi(2), "kuivaheinä");
    EXPECT_EQ(vahennetty::TuotantomuodonNimi(3), "?");
    EXPECT_EQ(vahennetty::TuotantomuodonNimi(-1), "?");
}

// An answer of 0 means not yet given; any other value tried here, -1, 1 or 2, counts as an answer.
// With both missing, only the first question is reported, so the user gets one message at a time.
TEST(IlmoitaPuuttuvaLisatoimenpide, TellsOfTheFirstMissingAnswer)
{
    // The whole message is compared, and the two texts differ only in the quoted name of the
    // measure.
    const QString vahennettyPuuttuu =
        "Ohjelmasta puuttuu tieto siitä, onko tilalle valittu lisätoimenpide \"vähennetty lannoitus\". Ennen "
        "suunnittelun aloittamista Sinun on määritettävä se suunnitteluikkunan valikosta PERUSTIEDOT (-TILATIEDOT).";
    const QString laajaperainenPuuttuu =
        "Ohjelmasta puuttuu tieto siitä, onko tilalle valittu lisätoimenpide \"laajaperäinen nurmituotanto\". Ennen "
        "suunnittelun aloittamista Sinun on määritettävä se suunnitteluikkunan valikosta PERUSTIEDOT (-TILATIEDOT).";
    struct Tapaus {
        qint16 vahennetty;
        qint16 laajaperainen;
        QStringList viestit;
    };
    const Tapaus tapaukset[] = {
        {0, 0, {vahennettyPuuttuu}},
        {0, -1, {vahennettyPuuttuu}},
        {-1, 0, {laajaperainenPuuttuu}},
        {2, 0, {laajaperainenPuuttuu}},
        {-1, -1, {}},
        {1, 2, {}},
    };
    for (const Tapaus& t : tapaukset) {
        // Not passed to the function under test, so it has to exist before the call to catch the
        // message. A new one for each row keeps messages from adding up across rows.
        testing_support::RecordingPresenter boxes;
        vahennetty::IlmoitaPuuttuvaLisatoimenpide(t.vahennetty, t.laajaperainen);
        // Compares the whole list, so a second message, or one where both answers are given, fails
        // here; the icon loop below does nothing when the list is empty.
        EXPECT_EQ(boxes.texts(), t.viestit) << t.vahennetty << " " << t.laajaperainen;
        for (const common::Message& m : boxes.messages)
            EXPECT_EQ(m.icon, common::Icon::Information);
    }
}

} // namespace
