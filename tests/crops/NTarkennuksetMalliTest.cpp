/*
 * Checks the list of parcels whose nitrogen fertilisation has been refined and the two sets of
 * figures shown for the parcel picked from it. Aseta takes the plans and the parcel list together;
 * after that lstLohkot gives the rows and ValitseLohko fills kerta1 and kerta2. The fixture
 * records message boxes, so a plan without refinements is seen as one message and an empty list.
 */
#include "crops/NTarkennuksetMalli.h"
#include "support/GlobalStateFixture.h"

#include <gtest/gtest.h>

namespace {

using NTarkennukset = NTarkennuksetMalli;
using Arvot = NTarkennuksetMalli::Arvot;

class NTarkennuksetMalliTest : public testing_support::GlobalStateFixture {
protected:
    const QList<NTarkennukset::Lohkorivi> lohkolista{
        {"Alanurmi", 1}, {"Kotipelto", 2}, {"Mansikka", 3}, {"Ojanvarsi", 4}};

    static clsNTarkennus tarkennus(qint32 avain, qint16 tyyppi, double analyysi, qint16 euKg)
    {
        clsNTarkennus t;
        t.lLohkonAvain = avain;
        t.iNTarkennuksenTyyppi = tyyppi;
        t.dNAnalyysi = analyysi;
        t.iEuNtarkennusKg = euKg;
        t.iNtarkennusKg = qint16(euKg - 1); // never shown: the aid reduction is
        return t;
    }
};

TEST_F(NTarkennuksetMalliTest, APlanWithoutRefinementsSaysSoAndListsNothing)
{
    NTarkennukset malli;
    malli.Aseta({}, lohkolista);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, NTarkennukset::EiTarkennuksia);
    EXPECT_TRUE(malli.lstLohkot().isEmpty());
}

TEST_F(NTarkennuksetMalliTest, ListsTheParcelsInThePlansOrderAndShowsTheChosenOne)
{
    clsNTarkennus marja;
    marja.lLohkonAvain = 3;
    marja.iNTarkennuksenTyyppiMarjatKesa = 1;
    marja.dNAnalyysiMarjatKesa = 32.5;
    marja.iEuNtarkennusKgMarjatKesa = -13;
    NTarkennukset malli;
    // Cereal plans come before the berries whatever the list's order; a parcel
    // outside the list is left out.
    malli.Aseta({tarkennus(4, 1, 35, -15), tarkennus(2, 2, 0, -20), marja, tarkennus(9, 1, 30, -10)}, lohkolista);
    EXPECT_TRUE(boxes.messages.isEmpty());
    const QList<NTarkennukset::Lohkorivi> odotetut{{"Ojanvarsi", 4}, {"Kotipelto", 2}, {"Mansikka", 3}};
    EXPECT_EQ(malli.lstLohkot(), odotetut);

    // The argument is the parcel's key, not its row: 4 is Ojanvarsi, which stands first in the
    // list.
    malli.ValitseLohko(4);
    EXPECT_EQ(malli.kerta1(), (Arvot{"Normaali", "35kg", "-15kg"}));
    EXPECT_EQ(malli.kerta2(), Arvot{});
    // A berry plan refining only its summer fertilisation: the first set stays empty.
    malli.ValitseLohko(3);
    EXPECT_EQ(malli.kerta1(), Arvot{});
    // 32.5 is shown with a decimal comma, while a whole figure such as 35 gets no decimals.
    EXPECT_EQ(malli.kerta2(), (Arvot{"Normaali", "32,5kg", "-13kg"}));
    malli.ValitseLohko(2);
    // Type 2 has its own wording, and its analysis of 0 is still written out with the unit.
    EXPECT_EQ(malli.kerta1(), (Arvot{"Analyysi viipyy", "0kg", "-20kg"}));
    EXPECT_EQ(malli.kerta2(), Arvot{});
}

} // namespace
