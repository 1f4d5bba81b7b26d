/*
 * Pins down, row by row, what the nitrogen limit lookup returns for berries, fruit and vegetables,
 * and which names count as vegetables. Each row pairs one call with its expected result: whether a
 * rule was found, the limit, two doses and the explanatory text. The rows also fix how the inputs
 * are read: blanks around the crop and the organic matter class are ignored, while letter case
 * matters. A failing row is reported with its description and the loop goes on, because the checks
 * are EXPECT and not ASSERT.
 */
#include "crops/MarjojenNRaja.h"
#include "Hakuavaimet.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using crops_tests::eloperainen;
using crops_tests::karkea;
using crops_tests::perustaminen;
using crops_tests::savi;
using crops_tests::vuotuinen;
using LANNOITA::Maalajiryhma;

TEST(MarjojenNRaja, BerriesFruitAndVegetables)
{
    struct Tapaus {
        const char* kuvaus;
        const char* kasvi;
        Maalajiryhma ryhma;
        const char* multavuus;
        bool vaihe;
        // Tells a limit of 0 from a missing rule: "-" on coarse soil is found with 0, while
        // "Omena" is not found and gives -1 for the limit and the first dose.
        bool loytyi;
        qint16 raja;
        qint16 ensimmainen;
        // Does not turn to -1 when nothing is found: blackcurrant without organic matter still
        // gives 15. In the rows that are found, the two doses together stay within raja, as with
        // Chinese cabbage, 85 + 45 = 130.
        qint16 toinen;
        const char* selite;
    };
    // The text of berries, fruit and nursery plants joins group, phase and organic matter; that of
    // vegetables is the group name alone. On organic soil an empty or unknown class such as "x"
    // still finds a limit, whereas "-" on clay does not. A soil group outside the three named ones
    // is refused even for the crop "-".
    const Tapaus tapaukset[] = {
        {"strawberry whose dose equals the limit", "Mansikka, voimakas N", karkea, "vm, vähämultainen", perustaminen,
         true, 35, 35, 0, "Mansikka, perustamisvaihe, vm, vähämultainen"},
        {"strawberry, annual", "Mansikka, niukka N", savi, " m, multava ", vuotuinen, true, 70, 25, 0,
         "Mansikka, vuotuislannoitus, m, multava"},
        {"strawberry on organic soil", "Mansikka, voimakas N", eloperainen, "", perustaminen, true, 15, 15, 0,
         "Mansikka, perustamisvaihe, "},
        {"capitalised organic matter finds nothing", "Mansikka, voimakas N", savi, "M, multava", vuotuinen, false, -1,
         -1, 0, "Mansikka, vuotuislannoitus, m, multava"},
        {"blackcurrant", "Mustaherukka", savi, "rm, runsasmultainen", vuotuinen, true, 60, 25, 15,
         "Mustaherukka, vuotuislannoitus, rm, runsasmultainen"},
        {"blackcurrant without organic matter", "Mustaherukka", savi, "-", vuotuinen, false, -1, -1, 15,
         "Mustaherukka, vuotuislannoitus, -"},
        {"raspberry, organic soil", " Vadelma ", eloperainen, "erm, erit.runsasm.", perustaminen, true, 15, 10, 0,
         "Vadelma, perustamisvaihe, erm, erit.runsasm."},
        {"gooseberry", "Karviainen", karkea, "erm, erit.runsasm.", vuotuinen, true, 50, 20, 20,
         "Muut marjat, vuotuislannoitus, erm, erit.runsasm."},
        {"red currant without organic matter", "Puna- ja valkoherukka", savi, "", vuotuinen, false, -1, -1, 25,
         "Muut marjat, vuotuislannoitus, "},
        {"other berries", "Muut marjat", karkea, "m, multava", perustaminen, true, 40, 40, 0,
         "Muut marjat, perustamisvaihe, m, multava"},
        {"fruit", "Hedelmät", savi, "vm, vähämultainen", vuotuinen, true, 125, 125, 0,
         "Hedelmät, vuotuislannoitus, vm, vähämultainen"},
        {"nursery, organic soil", "Taimitarhakasvit", eloperainen, "x", vuotuinen, true, 90, 90, 0,
         "Taimitarhakasvit, vuotuislannoitus, x"},
        {"nursery, clay", "Taimitarhakasvit", savi, "rm, runsasmultainen", perustaminen, true, 120, 120, 0,
         "Taimitarhakasvit, perustamisvaihe, rm, runsasmultainen"},
        {"cabbage", "Keräkaali", karkea, "", vuotuinen, true, 230, 80, 40, "Keräkaali"},
        {"leek with blanks", " Purjo ", eloperainen, "", vuotuinen, true, 230, 60, 30, "Purjo"},
        {"Chinese cabbage up to its limit", "Kiinankaali", eloperainen, "", perustaminen, true, 130, 85, 45,
         "Muut kaalit"},
        {"beetroot", "Punajuuri", savi, "", vuotuinen, true, 180, 110, 0, "Muut juurekset"},
        {"storage carrot", "Varastoporkkana", karkea, "", vuotuinen, true, 170, 55, 30, "Porkkana"},
        {"onion", "Sipuli", savi, "", vuotuinen, true, 120, 65, 30, "Muut sipulikasvit"},
        {"garden pea up to its limit", "Tarhaherne", eloperainen, "", vuotuinen, true, 40, 40, 0, "Palkokasvit"},
        {"lettuce", "Lehtisalaatti", karkea, "", vuotuinen, true, 120, 100, 0, "Kerä- ja lehtisalaatit"},
        {"herbs", "Yrtit", eloperainen, "", vuotuinen, true, 125, 125, 0, "Muut vihannekset ja yrtit"},
        {"other crops", "Muut kasvit", savi, "", vuotuinen, true, 90, 90, 0, "Siemenmausteet ja muut kasvit"},
        {"no crop", "-", karkea, "", vuotuinen, true, 0, 0, 0, ""},
        {"a vegetable group name is no crop", "Muut juurekset", savi, "", vuotuinen, false, -1, -1, 0, ""},
        {"unknown crop", "Omena", savi, "m, multava", vuotuinen, false, -1, -1, 0, ""},
        {"soil group 3", "Keräkaali", Maalajiryhma(3), "", vuotuinen, false, -1, -1, 0, ""},
        {"soil group -1", "-", Maalajiryhma(-1), "", vuotuinen, false, -1, -1, 0, ""},
    };
    for (const Tapaus& t : tapaukset) {
        // The call takes the soil group first, while the rows start with the crop.
        const lannoita2007::MarjojenNRaja r = lannoita2007::HaeMarjojenNRaja(t.ryhma, t.multavuus, t.kasvi, t.vaihe);
        EXPECT_EQ(r.loytyi, t.loytyi) << t.kuvaus;
        EXPECT_EQ(r.raja, t.raja) << t.kuvaus;
        EXPECT_EQ(r.ensimmainen, t.ensimmainen) << t.kuvaus;
        EXPECT_EQ(r.toinen, t.toinen) << t.kuvaus;
        EXPECT_EQ(r.selite, t.selite) << t.kuvaus;
        // The class comes back trimmed but with its case kept, even when nothing is found: "M,
        // multava" keeps its capital here although selite shows it in lower case.
        EXPECT_EQ(r.multavuus, QString(t.multavuus).trimmed()) << t.kuvaus;
    }
}

TEST(MarjojenNRaja, VegetablesThatMayBeRefined)
{
    // Group names such as "Muut juurekset" pass here, although the limit lookup above finds no
    // crop under that name.
    for (const char* kasvi : {"Keräkaali", "Muut juurekset", "Palkokasvit", "Yrtit", "Siemenmausteet"})
        EXPECT_TRUE(lannoita2007::OnkoVihannes(kasvi)) << kasvi;
    // "Muut kasvit" is refused even though its limit text mentions spices, and "keräkaali" fails
    // on its small first letter.
    for (const char* kasvi : {"Muut kasvit", "Vadelma", "-", "Hedelmät", "keräkaali"})
        EXPECT_FALSE(lannoita2007::OnkoVihannes(kasvi)) << kasvi;
}

} // namespace
