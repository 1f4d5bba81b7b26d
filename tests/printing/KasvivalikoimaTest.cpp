/*
 * Checks the built-in crop catalogue and the reader of the optional crop and variety file. The
 * catalogue tests fix the group sizes, the spelling and two different orders: that of the
 * chooser's headings and that of the whole list. The file tests write a small file through the
 * fixture's lue(), then pass the resulting table to the functions that pick crops and varieties
 * from it.
 */
#include "printing/Kasvivalikoima.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace printing;

TEST(Kasvivalikoima, HoldsFourteenGroupsOf172NamesAsWritten)
{
    ASSERT_EQ(Kasviryhmaotsikot().size(), 14);
    int nimia = 0;
    for (const Kasviryhmaotsikko& r : Kasviryhmaotsikot())
        nimia += int(r.nimet.size());
    EXPECT_EQ(nimia, 172);

    const QStringList erikois = RyhmanKasvit("A. PELTO, erikoiskasvit");
    EXPECT_TRUE(erikois.contains("Sokerijuurikas , sokerintuotantoon")) << "the blank before the comma stays";
    EXPECT_TRUE(erikois.contains("Kuituhamppu , kuidutukseen"));
    EXPECT_TRUE(erikois.contains("Suojakaista"));
    EXPECT_TRUE(RyhmanKasvit("A. PELTO, ymp.tuen erityistukialat pellolla").contains("Suojakaista"));
    EXPECT_EQ(RyhmanKasvit("E. METSÄMAA")[5], "Metsäpuiden taimet metsässä tilan omaan tarpeeseen \"");
    EXPECT_EQ(RyhmanKasvit("A. PELTO, viljat").first(), "Kaura");
    EXPECT_TRUE(RyhmanKasvit("ei tällaista").isEmpty());
}

TEST(Kasvivalikoima, ChooserOffersTheHeadingsAfterTheWholeCatalogue)
{
    const QStringList valinnat = Ryhmavalinnat();
    // One entry for the whole catalogue and the fourteen headings after it.
    ASSERT_EQ(valinnat.size(), 15);
    EXPECT_EQ(valinnat[0], "KOKO VALIKOIMA");
    EXPECT_EQ(valinnat[1], "A. PELTO, viljat");
    EXPECT_EQ(valinnat[4], "A. PELTO, nurmet");
    EXPECT_EQ(valinnat[5], "A. PELTO, perunat");
    EXPECT_EQ(valinnat[11], "A. PELTO, erikoiskasvit");
    EXPECT_EQ(valinnat[14], "E. METSÄMAA");
}

TEST(Kasvivalikoima, WholeCatalogueHasTheSpecialCropsFourthAndTheVegetablesAfterThePotatoes)
{
    const QStringList kaikki = RyhmanKasvit(KokoValikoima);
    ASSERT_EQ(kaikki.size(), 172);
    const auto paikka = [&](const QString& nimi) { return kaikki.indexOf(nimi); };
    // Indexes count from zero, so the sum of the preceding groups' sizes, 17 + 7 + 9 = 33, is the
    // place of the first special crop. The 25 special crops then put the first grass at 58. The
    // chooser instead lists the special crops far later, at 11.
    EXPECT_EQ(paikka("Sokerimaissi"), 17 + 7 + 9) << "the special crops follow the protein crops";
    EXPECT_EQ(paikka("Monivuotinen kuivaheinä-, säilörehu- ja tuorerehunurmi"), 17 + 7 + 9 + 25);
    EXPECT_LT(paikka("Varhaisperuna"), paikka("Tarhaherne"));
    EXPECT_EQ(paikka("Tarhaherne"), paikka("Varhaisperuna") + 1);
    EXPECT_EQ(kaikki.last(), "Joulukuusiviljelmä");
}

class LajitJaLajikkeetTest : public ::testing::Test {
protected:
    KasviJaLajikeTaulu lue(const QByteArray& sisalto)
    {
        return LueLajitJaLajikkeet(kansio.write("LajitJaLajikkeet.txt", sisalto));
    }
    testing_support::TestFolder kansio;
};

TEST_F(LajitJaLajikkeetTest, ReadsFourTrimmedFieldsAndIgnoresBlankLinesAndAFifthField)
{
    // The blank line gives no row, and the fifth field and the carriage return are dropped. The
    // second row has no crop name, so the crop list passes over it.
    const KasviJaLajikeTaulu taulu = lue(" A | Ohra |x| \n\nA||x| Kustaa |ylimääräinen\r\nB|Kaura||\n");
    ASSERT_EQ(taulu.size(), 3);
    EXPECT_EQ(taulu[0], (KasviJaLajike{"A", "Ohra", "x", ""}));
    EXPECT_EQ(taulu[1], (KasviJaLajike{"A", "", "x", "Kustaa"}));
    EXPECT_EQ(TaytaKasvitTiedostosta(taulu), (QStringList{"Ohra", "Kaura"}));
}

TEST_F(LajitJaLajikkeetTest, ALineOfThreeFieldsOrNoFileGivesTheCatalogue)
{
    // The last line has two separators and thus three fields. One such line empties the whole
    // table, the good first line included.
    EXPECT_TRUE(lue("A|Ohra|x|\nA|Ohra|x\n").isEmpty());
    EXPECT_TRUE(LueLajitJaLajikkeet(kansio.path("puuttuu.txt")).isEmpty());
    EXPECT_TRUE(lue("\n\n").isEmpty());
}

TEST_F(LajitJaLajikkeetTest, ReadsLatin1WhenTheFileIsNotUtf8)
{
    // The byte E4 is ä in Latin-1, but followed by a plain letter it is not valid UTF-8, which is
    // what tells the two encodings apart.
    const KasviJaLajikeTaulu taulu = lue(QByteArray("A|Kev\xe4tvehn\xe4||\nA|||Mahti\n"));
    ASSERT_EQ(taulu.size(), 2);
    EXPECT_EQ(taulu[0].kasvi, "Kevätvehnä");
    EXPECT_EQ(lue("A|Kevätvehnä||\n")[0].kasvi, "Kevätvehnä");
}

TEST_F(LajitJaLajikkeetTest, VarietiesFollowTheirCropsCodeUntilAHash)
{
    // Varieties are gathered from the crop's own row onwards. Ohra takes the rows of code A, skips
    // Vieras of code B, keeps the blank variety as an empty entry and stops at the hash, before
    // Myöhemmin. Kaura begins after the hash and gets Roope, but not the earlier Vieras, although
    // that has its code.
    const KasviJaLajikeTaulu taulu = lue("A|Ohra||\n"
                                         "A|||Kustaa\n"
                                         "B|||Vieras\n"
                                         "A|||\n"
                                         "A|||Vilde\n"
                                         "#|||\n"
                                         "A|||Myöhemmin\n"
                                         "B|Kaura||\n"
                                         "B|||Roope\n");
    EXPECT_EQ(TaytaLajikkeet(taulu, " Ohra "), (QStringList{"Kustaa", "", "Vilde"}));
    EXPECT_EQ(TaytaLajikkeet(taulu, "Kaura"), (QStringList{"Roope"}));
    EXPECT_TRUE(TaytaLajikkeet(taulu, "Ruis").isEmpty());
}

} // namespace
