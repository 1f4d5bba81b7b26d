#include "calculators/Lannoitelaskin.h"
#include "calculators/MaaraaLannoiteKohde.h"
#include "support/GlobalStateFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using calculators::Lannoitelaskin;

// The contents are percentages and the price is per kilogram: 400 kg at 27 and 0.35 supplies 108
// kg and costs 140.
LannoiteTietue lannoite(const QString& nimi, float n, float p, float k, float hinta)
{
    LannoiteTietue l;
    l.nimi = nimi;
    l.n = n;
    l.p = p;
    l.k = k;
    l.hinta = hinta;
    return l;
}

// The calculator over the fertiliser table as the program holds it.
class LannoitelaskinTest : public testing_support::GlobalStateFixture {
protected:
    LannoitelaskinTest()
    {
        // Element 0 is the table's empty entry and is not offered, so choice 0 in the calculator
        // is element 1 of the table.
        state().LannoiteTaulukko = {LannoiteTietue{}, lannoite("Y-lannos 27", 27, 3, 0, 0.35f),
                                    lannoite("PK-lannos", 0, 5.5f, 12, 0.5f),
                                    lannoite("Typpi 20,6", 20.6f, 0, 0, 0.3f)};
        laskin = Lannoitelaskin(state().LannoiteTaulukko);
    }
    // Starts over an empty table because members are built before the constructor body fills the
    // state; the body then replaces it.
    Lannoitelaskin laskin{{}};
};

TEST_F(LannoitelaskinTest, ListOffersTheTableFromItsFirstFertiliser)
{
    EXPECT_EQ(laskin.lannoitenimet(), (QStringList{"Y-lannos 27", "PK-lannos", "Typpi 20,6"}));
    laskin.valitseLannoite(1);
    EXPECT_EQ(laskin.lblPros, (std::array<QString, 3>{"0", "5.5", "12"}));
    EXPECT_EQ(laskin.txtHinta, "0.5");
}

TEST_F(LannoitelaskinTest, RateFromANeedIsCutAndSuppliesRounded)
{
    struct Tapaus {
        int lannoite;
        int ravinne;
        QString tarve;
        QString maara;
        std::array<QString, 3> saanti;
    };
    // Each rate is need × 100 / content with the decimals cut, and the supplies are then rounded
    // from the cut rate. For 110 kg at 27 the rate is 407, which gives 109.89 and 12.21, shown as
    // 110 and 12.
    const QList<Tapaus> tapaukset = {
        {0, 0, "110", "407", {"110", "12", "0"}},                                           // 11000 / 27 = 407.4
        {0, 1, "30", "1000", {"270", "30", "0"}}, {1, 2, "100", "833", {"0", "46", "100"}}, // 833.3; K 99.96
        {2, 0, "103", "499", {"103", "0", "0"}}, // content 20.6 as a single: 499.99...
        {2, 0, "0", "0", {"0", "0", "0"}},        {0, 0, "999", "3700", {"999", "111", "0"}},
    };
    for (const Tapaus& t : tapaukset) {
        // A fresh calculator for each case keeps an earlier need or rate from reaching the next.
        Lannoitelaskin l(state().LannoiteTaulukko);
        l.valitseLannoite(t.lannoite);
        l.muutaTarve(t.ravinne, t.tarve);
        EXPECT_EQ(l.txtMaara, t.maara) << t.lannoite << " " << t.tarve.toStdString();
        EXPECT_EQ(l.lblSaanti, t.saanti) << t.lannoite << " " << t.tarve.toStdString();
    }
    // A need of 0 is among the cases, so it must pass without a warning as well.
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(LannoitelaskinTest, NewNeedClearsTheOthersAndTheRateFollowsIt)
{
    laskin.valitseLannoite(0);
    laskin.muutaTarve(0, "110");
    // 15 kg at 3 % takes 500 kg, which brings 135 kg of the first nutrient; the earlier need of
    // 110 no longer counts.
    laskin.muutaTarve(1, "15");
    EXPECT_EQ(laskin.txtTarve, (std::array<QString, 3>{"0", "15", "0"}));
    EXPECT_EQ(laskin.txtMaara, "500");
    EXPECT_EQ(laskin.lblSaanti[0], "135");

    // Choosing another fertiliser works the rate out again from the need.
    laskin.valitseLannoite(1);
    EXPECT_EQ(laskin.txtMaara, "272");
    EXPECT_EQ(laskin.lblSaanti, (std::array<QString, 3>{"0", "15", "33"}));
}

TEST_F(LannoitelaskinTest, NeedForANutrientTheFertiliserLacksClearsEverything)
{
    laskin.valitseLannoite(0);
    laskin.muutaTarve(0, "100");
    // The first fertiliser has 0 of this nutrient, so no rate could meet the need. The earlier
    // need of 100, which could be met, is cleared along with it.
    laskin.muutaTarve(2, "60");
    EXPECT_EQ(boxes.texts(), QStringList{"Lannoitteessa ei ole haluttua ravinnetta"});
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Warning);
    EXPECT_EQ(laskin.txtTarve, (std::array<QString, 3>{"0", "0", "0"}));
    EXPECT_EQ(laskin.txtMaara, "0");
    EXPECT_EQ(laskin.lblSaanti, (std::array<QString, 3>{"0", "0", "0"}));
}

TEST_F(LannoitelaskinTest, NeedWithoutAFertiliserAsksForOne)
{
    // No fertiliser has been chosen yet, so there is no content to divide by; the typed need is
    // put back to 0.
    laskin.muutaTarve(1, "20");
    EXPECT_EQ(boxes.texts(), QStringList{"Valitse lannoite."});
    EXPECT_EQ(laskin.txtTarve[1], "0");
    EXPECT_EQ(laskin.txtMaara, "0");
}

TEST_F(LannoitelaskinTest, CostsAndTotalFollowTheRatePriceAndArea)
{
    laskin.valitseLannoite(0);
    laskin.muutaPala("2.5");
    // Per hectare 400 × 0.35 is 140; on 2.5 ha the total is 1000 kg and costs 350.
    laskin.muutaMaara("400");
    EXPECT_EQ(laskin.lblKustannus, "140");
    EXPECT_EQ(laskin.txtKgYht, "1000");
    EXPECT_EQ(laskin.lblYhtMk, "350");
    EXPECT_EQ(laskin.lblSaanti[0], "108");

    // A new price changes both costs at once, with the rate left at 400.
    laskin.muutaHinta("0.4");
    EXPECT_EQ(laskin.lblKustannus, "160");
    EXPECT_EQ(laskin.lblYhtMk, "400");

    // A typed rate sets the needs aside.
    laskin.muutaTarve(0, "50");
    laskin.muutaMaara("300");
    EXPECT_EQ(laskin.txtTarve[0], "0");
}

TEST_F(LannoitelaskinTest, TypedTotalGivesTheRateAndIsNotOverwritten)
{
    laskin.valitseLannoite(0);
    laskin.muutaPala("2.5");
    laskin.muutaKgYht("1000");
    EXPECT_EQ(laskin.txtMaara, "400");
    EXPECT_EQ(laskin.txtKgYht, "1000");
    EXPECT_EQ(laskin.lblKustannus, "140");

    // A rate from a total is rounded, unlike one from a need, which is cut. The typed 999 must
    // stay although 400 × 2.5 would be 1000.
    laskin.muutaKgYht("999");
    EXPECT_EQ(laskin.txtMaara, "400"); // 399.6 rounded
    EXPECT_EQ(laskin.txtKgYht, "999");
    EXPECT_EQ(laskin.lblYhtMk, "350"); // 349.65

    // Without an area the total gives no rate.
    laskin.muutaPala("0");
    laskin.muutaKgYht("500");
    EXPECT_EQ(laskin.txtMaara, "400");
}

TEST_F(LannoitelaskinTest, MemorySumsFertilisersAndTheAreaClearsIt)
{
    // Nothing to remember without a rate.
    laskin.valitseLannoite(0);
    laskin.lisaaMuistiin();
    EXPECT_TRUE(laskin.cmbNimienMuisti.isEmpty());

    laskin.muutaPala("2");
    laskin.muutaTarve(0, "110");
    laskin.lisaaMuistiin();
    laskin.valitseLannoite(1);
    // 60 kg at 12 % takes 500 kg, which also brings 27.5 kg of the second nutrient; with 12.21
    // from the first fertiliser the memory shows 40.
    laskin.muutaTarve(2, "60");
    laskin.lisaaMuistiin();
    EXPECT_EQ(laskin.cmbNimienMuisti, (QStringList{"Y-lannos 27 407kg", "PK-lannos 500kg"}));
    // The choice moves to the line added last, counted from 0.
    EXPECT_EQ(laskin.cmbNimienMuistiValittu, 1);
    EXPECT_EQ(laskin.lblRavinnemuisti, (std::array<QString, 3>{"110", "40", "60"}));
    EXPECT_EQ(laskin.lblMaaranMuisti, "907");
    EXPECT_EQ(laskin.lblMaaraYhtMuisti, "1814");
    // 814 × 0.35 = 284.9 and 1000 × 0.5.
    EXPECT_EQ(laskin.lblKustYhtMuisti, "785");
    // 784.9 over 2 ha is 392.45, shown as 392.
    EXPECT_EQ(laskin.lblKustMkHaMuisti, "392");

    // The remembered totals were worked out on 2 ha, so a new area empties the memory.
    laskin.muutaPala("3");
    EXPECT_TRUE(laskin.cmbNimienMuisti.isEmpty());
    EXPECT_EQ(laskin.lblRavinnemuisti, (std::array<QString, 3>{"0", "0", "0"}));
    EXPECT_EQ(laskin.lblMaaranMuisti, "0");
    EXPECT_EQ(laskin.lblKustYhtMuisti, "0");
    EXPECT_EQ(laskin.lblKustMkHaMuisti, "0");
}

TEST_F(LannoitelaskinTest, MemoryWithoutAnAreaHasNoCostPerHectare)
{
    laskin.valitseLannoite(0);
    laskin.muutaMaara("100");
    laskin.lisaaMuistiin();
    EXPECT_EQ(laskin.lblMaaranMuisti, "100");
    // The amount is still remembered; the cost per hectare shows 0.
    EXPECT_EQ(laskin.lblKustMkHaMuisti, "0");
}

// The fertiliser-amount window as far as the hand-over sees it.
class MaaraaLannoite : public calculators::MaaraaLannoiteKohde {
public:
    bool nakyvissa() const override { return naky; }
    bool syysvilja() const override { return syys; }
    int valittuLannoite(bool s) const override { return s ? syksylla : kevaalla; }
    int lannoitteita(bool) const override
    {
        // Throws in the middle of a hand-over, after the window has been found visible, to imitate
        // a failure on the window's side.
        if (rikki)
            throw std::runtime_error("lista puuttuu");
        return lukumaara;
    }
    // The conditional picks the field itself, so the assignment lands in the autumn or the spring
    // one.
    void valitseLannoite(bool s, int i) override { (s ? syksylla : kevaalla) = i; }
    void asetaMaara(bool s, const QString& m) override { (s ? syysmaara : kevatmaara) = m; }

    // The defaults describe a visible window with four list entries and nothing chosen; a test
    // sets just what it varies.
    bool naky = true;
    bool syys = false;
    bool rikki = false;
    int lukumaara = 4;
    int kevaalla = 0;
    int syksylla = 0;
    QString kevatmaara;
    QString syysmaara;
};

TEST_F(LannoitelaskinTest, RateGoesToTheSpringOrAutumnSlotOfTheAmountWindow)
{
    laskin.valitseLannoite(1);
    laskin.muutaMaara("300");

    MaaraaLannoite kevat;
    EXPECT_TRUE(laskin.siirra(&kevat));
    // Choice 1 of the calculator becomes 2 in the window, whose list keeps number 0 for no
    // fertiliser.
    EXPECT_EQ(kevat.kevaalla, 2);
    EXPECT_EQ(kevat.kevatmaara, "300");
    EXPECT_EQ(kevat.syysmaara, "");

    // An autumn cereal with its spring fertiliser chosen takes the autumn slot.
    MaaraaLannoite syys;
    syys.syys = true;
    syys.kevaalla = 1;
    EXPECT_TRUE(laskin.siirra(&syys));
    EXPECT_EQ(syys.syksylla, 2);
    EXPECT_EQ(syys.syysmaara, "300");
    EXPECT_EQ(syys.kevaalla, 1);

    // A list without the fertiliser keeps its choice; the amount still goes over.
    MaaraaLannoite lyhyt;
    // Two entries are numbers 0 and 1, so number 2 does not exist in this list.
    lyhyt.lukumaara = 2;
    EXPECT_TRUE(laskin.siirra(&lyhyt));
    EXPECT_EQ(lyhyt.kevaalla, 0);
    EXPECT_EQ(lyhyt.kevatmaara, "300");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(LannoitelaskinTest, HandOverNeedsTheAmountWindowOnScreen)
{
    laskin.valitseLannoite(0);
    laskin.muutaMaara("200");
    const QString viesti = "Siirtäminen voidaan suorittaa vain Määrää-lomakkeen ollessa ruudulla.";
    // No window at all and a hidden one are treated alike: the same message and nothing handed
    // over.
    EXPECT_FALSE(laskin.siirra(nullptr));
    MaaraaLannoite piilossa;
    piilossa.naky = false;
    EXPECT_FALSE(laskin.siirra(&piilossa));
    EXPECT_EQ(boxes.texts(), (QStringList{viesti, viesti}));
    EXPECT_EQ(piilossa.kevatmaara, "");

    // A failure on the other side ends the hand-over quietly.
    MaaraaLannoite rikki;
    rikki.rikki = true;
    EXPECT_FALSE(laskin.siirra(&rikki));
    // The count stays at the two earlier messages, so the exception neither escapes nor opens a
    // box.
    EXPECT_EQ(boxes.messages.size(), 2);
}

} // namespace
