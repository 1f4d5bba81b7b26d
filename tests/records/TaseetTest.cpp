#include "records/Taseet.h"
#include "plandb/Lohkot.h"
#include "plandb/PlanFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace basSUUNNITELMA;

using TaseetTest = testing_support::PlanFixture;

TEST_F(TaseetTest, BalanceMessageOfTheSelectedParcels)
{
    const qint32 a = lisaaLohko("Kotipelto", "123", "1", 1.0f, 10, 4, -3);
    const qint32 b = lisaaLohko("Rantapelto", " 123 ", "2", 3.0f, -2, 0, 5);
    const qint32 c = lisaaLohko("Mäki", "456", "1", 2.0f);
    const qint32 d = lisaaLohko("Nimetön", "", "1", 1.0f);
    const qint32 e = lisaaLohko("Toinen", "", "2", 1.0f);
    const QString edellinen = "Tase on laskettu edelliseltä vuodelta siirtyneiden ravinteiden perusteella.";

    EXPECT_EQ(LaskeValittujenTase(plan, {a}, EdellisenVuodenSiirtyvat),
              "Tunnus / nimi / siirtyvät\n123 1 / Kotipelto; 1,0 ha / N= +10,  P= +4,  K= -3\n\n" + edellinen);
    // (10 * 1 - 2 * 3) / 4 = 1; ids differing only by blanks belong to one base parcel.
    EXPECT_EQ(LaskeValittujenTase(plan, {a, b}, EdellisenVuodenSiirtyvat),
              "Tunnus / nimi / siirtyvät\n"
              "123 1 / Kotipelto; 1,0 ha / N= +10,  P= +4,  K= -3\n"
              "123 2 / Rantapelto; 3,0 ha / N= -2,  P= +0,  K= +5\n"
              "Pinta-ala yhteensä: 4,0 ha\n\nTase kg/ha (painotettu keskiarvo): N= +1,0  P= +1,0  K= +3,0\n" +
                  edellinen);
    EXPECT_EQ(LaskeValittujenTase(plan, {a, c}, EdellisenVuodenSiirtyvat),
              "Valitut lohkot ovat eri peruslohkolta. Lohkojen ravinnetasetta ei lasketa.");
    EXPECT_TRUE(
        LaskeValittujenTase(plan, {d, e}, EdellisenVuodenSiirtyvat)
            .endsWith(edellinen + "\nHUOM. peruslohkon tunnusta ei pystytty tarkastamaa. Laskelma voi olla väärä."));
    EXPECT_TRUE(boxes.messages.isEmpty());

    // A parcel that is gone ends it with an empty text, after the reader's box.
    EXPECT_EQ(LaskeValittujenTase(plan, {a, 99}, EdellisenVuodenSiirtyvat), "");
    EXPECT_FALSE(boxes.messages.isEmpty());
}

TEST_F(TaseetTest, BalanceTableGroupsByBaseParcel)
{
    // Listed in another order than the table's; "A 1" and "a1" sort as one id (the
    // sort keeps "a1" first, having met it first) but are two base parcels; a
    // parcel of no area does not divide by zero.
    const qint32 x = lisaaLohko("Kolmas", "a1", "1", 2.0f, 6, 0, 0);
    const qint32 y = lisaaLohko("Toinen", "A 1", "2", 1.0f, 3, 1, 1);
    const qint32 z = lisaaLohko("Eka", "A 1", "1", 3.0f, -1, 1, 2);
    const qint32 w = lisaaLohko("Tyhjä", "B", "1", 0.0f, 5, 5, 5);
    QList<Taserivi> taulukko;
    int lohkoja = -1, puutteellisia = 0, pPuuttuu = 0;
    ASSERT_TRUE(
        KeraaTaseyhteenveto(plan, {x, y, z, w}, EdellisenVuodenSiirtyvat, taulukko, lohkoja, puutteellisia, pPuuttuu));
    EXPECT_EQ(lohkoja, 4);
    const QList<Taserivi> odotettu{
        {},
        {"a1  2ha", "+6,0", "0,0", "0,0"},
        {"  *Kolmas 1 2ha", "+6", "0", "0"},
        {"A 1  4ha", "0,0", "+1,0", "+1,8"},
        {"  *Eka 1 3ha", "-1", "+1", "+2"},
        {"  *Toinen 2 1ha", "+3", "+1", "+1"},
        {"B  0ha", "0,0", "0,0", "0,0"},
        {"  *Tyhjä 1 0ha", "+5", "+5", "+5"},
    };
    EXPECT_EQ(taulukko, odotettu);

    // Ledger figures: every parcel's ledger row is empty, so each counts as incomplete.
    ASSERT_TRUE(KeraaTaseyhteenveto(plan, {x, y}, KirjanpidonVuodenTase, taulukko, lohkoja, puutteellisia, pPuuttuu));
    EXPECT_EQ(lohkoja, 2);
    EXPECT_EQ(puutteellisia, 2);
    EXPECT_EQ(pPuuttuu, 2);
    // Plan figures take only planned parcels.
    ASSERT_TRUE(KeraaTaseyhteenveto(plan, {x, y}, TamanVuodenSuunnitelma, taulukko, lohkoja, puutteellisia, pPuuttuu));
    EXPECT_EQ(lohkoja, 0);
    EXPECT_EQ(taulukko.size(), 1);

    EXPECT_FALSE(
        KeraaTaseyhteenveto(plan, {x, 77}, EdellisenVuodenSiirtyvat, taulukko, lohkoja, puutteellisia, pPuuttuu));
    EXPECT_EQ(lohkoja, 0);
}

} // namespace
