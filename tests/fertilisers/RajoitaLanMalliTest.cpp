/*
 * Checks the model behind a list where fertilisers are allowed or forbidden for a field. Opening
 * it turns catalogue entries into text rows that start with a plus or minus sign, and the buttons
 * change those signs by selection, use class, organic kind or seller. The catalogue itself
 * receives the result only when the choice is accepted, which requires at least one plus. The
 * fixture opens the model before each test.
 */
#include "fertilisers/RajoitaLanMalli.h"

#include "support/GlobalStateFixture.h"

#include <gtest/gtest.h>

namespace {

using RajausMalli = RajoitaLanMalli;

class RajoitaLanMalliTest : public testing_support::GlobalStateFixture {
protected:
    // Five fertilisers: two of seller A, one of seller B (written differently),
    // one without a seller, one potato fertiliser of seller B; the third is organic.
    RajoitaLanMalliTest()
    {
        // Entry 0 of the catalogue is not a fertiliser, so row n of the model stands for entry n +
        // 1. The loop below therefore starts from 1.
        luettelo = LannoiteTaulukkoTyyppi(6);
        const QStringList myyjat{"", "Myyjä A", "Myyjä A", " myyjä b", "", "MYYJÄ B"};
        for (int i = 1; i < 6; ++i) {
            luettelo[i].nimi = QString(" Lannos %1 ").arg(i);
            luettelo[i].NPK = "20-2-10";
            luettelo[i].txtMyyja = myyjat[i];
            // In the flag -1 means allowed and 0 forbidden, so the model opens with the signs
            // "+-+++".
            luettelo[i].sallittuLohkolla = i == 2 ? 0 : -1;
        }
        luettelo[3].bLuomuLannoite = true;
        luettelo[5].kaytto = 1;
        malli.Avaa(luettelo);
    }

    // Joins the first character of each row, which lets a test compare every sign at once.
    QString merkit() const
    {
        QString m;
        for (const QString& r : malli.rivit())
            m += r[0];
        return m;
    }

    LannoiteTaulukkoTyyppi luettelo;
    RajausMalli malli;
};

TEST_F(RajoitaLanMalliTest, RowsCarryTheSignNameAndSeller)
{
    // Blanks around the name are trimmed. A seller is listed once, in its first spelling, although
    // the catalogue also has it in capitals.
    EXPECT_EQ(malli.rivit()[0], "+ Lannos 1 (20-2-10)\tMyyjä A");
    EXPECT_EQ(malli.rivit()[3], "+ Lannos 4 (20-2-10)\t");
    EXPECT_EQ(merkit(), "+-+++");
    EXPECT_EQ(malli.myyjat(), (QStringList{"Myyjä A", "myyjä b"}));
}

TEST_F(RajoitaLanMalliTest, SelectedRowsChangeTheirSign)
{
    EXPECT_EQ(malli.MuutaValitut({0, 1}), 1);
    EXPECT_EQ(merkit(), "-++++");
    EXPECT_EQ(malli.MuutaValitut({}), -1);
    EXPECT_EQ(boxes.texts(), QStringList{RajausMalli::ValitseMuutettavat});
}

TEST_F(RajoitaLanMalliTest, UseClassAndOrganicButtonsSetEveryFertiliserOfTheirKind)
{
    malli.AsetaKayttoluokka(1);
    EXPECT_EQ(merkit(), "+-++-");
    malli.AsetaLuomu(1);
    EXPECT_EQ(merkit(), "+--+-");
    // No fertiliser has this use class, so the signs stay as they were and a message is shown.
    malli.AsetaKayttoluokka(4);
    EXPECT_EQ(merkit(), "+--+-");
    EXPECT_EQ(boxes.texts(), QStringList{RajausMalli::EiKayttoluokkaa});

    RajausMalli ilmanLuomua;
    luettelo[3].bLuomuLannoite = false;
    ilmanLuomua.Avaa(luettelo);
    ilmanLuomua.AsetaLuomu(0);
    EXPECT_EQ(boxes.texts().last(), RajausMalli::EiLuomua);
}

TEST_F(RajoitaLanMalliTest, TheSellerButtonAllowsOnlyTheChosenSeller)
{
    // Index 1 is the second seller in the list. Its rows 2 and 4 are allowed despite their
    // different spelling, and both rows of the first seller are forbidden.
    EXPECT_EQ(malli.MuutaMyyjanMukaan(1), 0);
    EXPECT_EQ(merkit(), "--+++");
    // With no seller chosen every fertiliser with a seller is forbidden; the
    // one without keeps its sign.
    EXPECT_EQ(malli.MuutaMyyjanMukaan(-1), 2);
    EXPECT_EQ(merkit(), "---+-");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(RajoitaLanMalliTest, AcceptingNeedsOneAllowedFertiliser)
{
    // Toggling these four rows of "+-+++" leaves five minus signs, so nothing is allowed and
    // accepting must fail.
    malli.MuutaValitut({0, 2, 3, 4});
    EXPECT_FALSE(malli.Hyvaksy(luettelo));
    EXPECT_EQ(boxes.texts(), QStringList{RajausMalli::VahintaanYksi});
    EXPECT_EQ(luettelo[1].sallittuLohkolla, -1) << "the catalogue is left as it was";

    malli.MuutaValitut({1});
    EXPECT_TRUE(malli.Hyvaksy(luettelo));
    QList<qint16> liput;
    for (const LannoiteTietue& l : luettelo)
        liput << l.sallittuLohkolla;
    // Row 1 was toggled back to plus, and it is entry 2 that gets -1.
    EXPECT_EQ(liput, (QList<qint16>{0, 0, -1, 0, 0, 0}));
}

} // namespace
