/*
 * Checks the trace element fertilisers chosen for a field: their summary text, handing them from
 * the dialog to the form, clearing them, and adding a fertiliser's elements to running sums. The
 * first two tests work on Hivenlannoitteet, the last on a small catalogue and Hivensummat.
 */
#include "fertilisers/Hivenpalvelut.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace LANNOITA;

// Up to two fertilisers are written with their names, trimmed, and a unit each. From three on,
// short labels replace the names and the unit comes once at the end. The short form begins with a
// blank when B is missing, and the comparison is exact, so that blank belongs to the expected
// text.
TEST(Hivenlannoitteet, SummaryByHowManyAreChosen)
{
    Hivenlannoitteet ei;
    Hivenlannoitteet kaksi;
    kaksi.pubBLanNimi = "Boorilannoite  ";
    kaksi.pubBLanKg = 2;
    kaksi.pubMnLanNimi = "Mangaanisulfaatti";
    kaksi.pubMnLanKg = 5;
    Hivenlannoitteet yksiIlmanB;
    yksiIlmanB.pubZnLanNimi = "Sinkkisulfaatti";
    yksiIlmanB.pubZnLanKg = 3;
    Hivenlannoitteet nelja = kaksi;
    nelja.pubCuLanNimi = "Kuparisulfaatti";
    nelja.pubCuLanKg = 4;
    nelja.pubMgLanNimi = "Kieseriitti";
    nelja.pubMgLanKg = 50;
    Hivenlannoitteet kolmeIlmanB;
    kolmeIlmanB.pubCuLanNimi = "Kuparisulfaatti";
    kolmeIlmanB.pubCuLanKg = 4;
    kolmeIlmanB.pubZnLanNimi = "Sinkkisulfaatti";
    kolmeIlmanB.pubZnLanKg = 3;
    kolmeIlmanB.pubMgLanNimi = "Kieseriitti";
    kolmeIlmanB.pubMgLanKg = 50;

    const struct {
        const char* kuvaus;
        Hivenlannoitteet h;
        QString teksti;
    } tapaukset[] = {
        {"none", ei, "Ei hivenlannoitteita"},
        {"B and Mn", kaksi, "Boorilannoite 2 kg/ha, Mangaanisulfaatti 5 kg/ha"},
        {"one without B", yksiIlmanB, "Sinkkisulfaatti 3 kg/ha"},
        {"four", nelja, "B-lan 2,  Cu-lan. 4,  Mn-lan. 5,  Mg-lan. 50 kg/ha"},
        {"Cu, Zn, Mg", kolmeIlmanB, " Cu-lan. 4,  Zn-lan. 3,  Mg-lan. 50 kg/ha"},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(NaytaHivenlannoitteet(t.h), t.teksti) << t.kuvaus;
}

TEST(Hivenlannoitteet, ClearingAndTakingOverFromTheDialog)
{
    Hivenlannoitteet dialogi;
    dialogi.pubCuLanNimi = "Kuparisulfaatti";
    dialogi.pubCuLanKg = 4;
    dialogi.mdHiventenN = 1.5;
    dialogi.mdHiventenK = 2;
    Hivenlannoitteet lomake;
    lomake.pubBLanNimi = "Boorilannoite";
    lomake.pubBLanKg = 2;
    lomake.mdHiventenP = 3;

    // The form starts with a B fertiliser and a P amount the dialog lacks; equality afterwards
    // shows that they are replaced, not merged.
    SiirraHivenlannoitteetLomakkeelle(dialogi, lomake);
    EXPECT_EQ(lomake, dialogi);
    TyhjennaHivenlannoitteet(lomake);
    EXPECT_EQ(lomake, Hivenlannoitteet{});
    EXPECT_EQ(NaytaHivenlannoitteet(lomake), "Ei hivenlannoitteita");
}

TEST(Hivenlannoitteet, TraceElementsFromAFertiliser)
{
    LannoiteTietue l;
    l.b = 0.2f;
    l.Cu = 1;
    l.Mn = 2;
    l.Zn = 0.5f;
    l.Mg = 4;
    const LannoiteTaulukkoTyyppi lannoitteet{{}, l};

    // The sums start above 0 for B and Mg to show that amounts are added. The contents are
    // percentages: 400 kg at 0.2 % gives 0.8, so B goes from 1 to 1.8, and Mg from 10 to 26.
    Hivensummat summat{1, 0, 0, 0, 10};
    LisaaHivenravinteetLannoitteesta(lannoitteet, 1, 400, summat);
    EXPECT_NEAR(summat.b, 1.8, 1e-5);
    EXPECT_NEAR(summat.Cu, 4, 1e-5);
    EXPECT_NEAR(summat.Mn, 8, 1e-5);
    EXPECT_NEAR(summat.Zn, 2, 1e-5);
    EXPECT_NEAR(summat.Mg, 26, 1e-5);

    // Outside the catalogue: nothing is added.
    const Hivensummat ennen = summat;
    // The catalogue has rows 0 and 1, so 2 is the first index past its end.
    LisaaHivenravinteetLannoitteesta(lannoitteet, 2, 400, summat);
    LisaaHivenravinteetLannoitteesta(lannoitteet, -1, 400, summat);
    EXPECT_EQ(summat, ennen);
}

} // namespace
