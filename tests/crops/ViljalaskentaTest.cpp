/*
 * Checks the arithmetic behind the grain form: needs and sums, supply, carry-over to next year,
 * the aid explanations, manure labels, the fertiliser caption and the yield steps. The functions
 * take the form's rows as text (Viljarivit) and the surroundings as a Viljatilanne, and hand back
 * formatted text, so the expected strings fix spaces and signs as well as numbers. Manure rows are
 * negative and are added to the need. The fixture holds the fertiliser table and the manure
 * collection that its helpers build on.
 */
#include "crops/Viljalaskenta.h"
#include "plandb/clsColLanta.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace crops;

class ViljalaskentaTest : public ::testing::Test {
protected:
    ViljalaskentaTest()
    {
        // Slots name a fertiliser by its index in this table, and the tests use row 1. With these
        // percentages 100 kg brings 20 kg of N, 3 kg of P and 8 kg of K.
        lannoitteet.resize(2);
        lannoitteet[1].n = 20;
        lannoitteet[1].p = 3;
        lannoitteet[1].k = 8;
    }

    Viljatilanne tilanne(bool syysvilja = false)
    {
        Viljatilanne t{lannoitteet, lannat};
        t.syysvilja = syysvilja;
        t.kasvi = syysvilja ? "Syysvehnä" : "Ohra";
        return t;
    }

    // Adds a spreading that carries nothing but its time and next year's N. The N amounts are
    // negative, as in the manure rows, and come out of the carry-over with a plus sign.
    void levita(qint16 kerta, qint16 seurN, qint16 seurEuN)
    {
        auto lanta = std::make_shared<clsLanta>();
        lanta->milleLevityskerralle = kerta;
        lanta->seurVuodenN = seurN;
        lanta->seurVuodenEuN = seurEuN;
        lannat.LisaaLanta(lanta);
    }

    LannoiteTaulukkoTyyppi lannoitteet;
    clsColLanta lannat;
};

TEST_F(ViljalaskentaTest, SpringNAddsItsRowsAndTheAidSearchTakesTheAidLimit)
{
    Viljarivit r;
    r.KasvilajiKg[0] = "90";
    r.EsikasviKg[0] = "-10";
    r.CCCKg = "10";
    r.LantaKg[0] = "-30";
    r.lblEuKasvilaji[0] = "90";
    r.lblEuLanta[0] = "-30";
    Viljatilanne t = tilanne();
    // The need is 90 - 10 + 10 = 90, and manure of 30 leaves 60 to give. The aid need is 90 from
    // its own row, and its manure row also leaves 60.
    Viljasummat s = LaskeViljanSummat(r, t);
    EXPECT_EQ(s.tarpeet.tarveN, 90);
    EXPECT_EQ(s.tarpeet.tarveEuN, 90);
    EXPECT_EQ(s.TotN, "60");
    EXPECT_EQ(s.lblEuN, " 60");
    EXPECT_EQ(s.TotNsyys, "0");
    EXPECT_EQ(s.lblEuSyysN, "0");

    // Last year's N counts from the aid box in both sums, the plain box in none.
    r.txtEdVuodenEuN = "-20";
    // A smaller aid manure row sets the two sums apart: 90 - 20 - 30 = 40 to give, but 90 - 20 -
    // 10 = 60 under the aid limit. Only then can the vaihdaYmp call below show that TotN takes the
    // aid figure.
    r.lblEuLanta[0] = "-10";
    s = LaskeViljanSummat(r, t);
    EXPECT_EQ(s.TotN, "40");
    EXPECT_EQ(s.lblEuN, " 60");
    t.vaihdaYmp = true;
    EXPECT_EQ(LaskeViljanSummat(r, t).TotN, "60");

    // Halves go to the even number.
    r = {};
    r.KasvilajiKg[0] = "90.5";
    EXPECT_EQ(LaskeViljanSummat(r, tilanne()).tarpeet.tarveN, 90);
    r.KasvilajiKg[0] = "91.5";
    EXPECT_EQ(LaskeViljanSummat(r, tilanne()).tarpeet.tarveN, 92);
}

TEST_F(ViljalaskentaTest, AWinterCropKeepsItsAutumnAidLimitBelowZeroButGivesNothing)
{
    Viljarivit r;
    r.KasvilajiKg[0] = "100";
    // Autumn N sits at index 3 in the plain rows but at index 2 in the aid rows, which have no K
    // row between.
    r.KasvilajiKg[3] = "30";
    r.LantaKg[3] = "-40";
    r.lblEuKasvilaji[0] = "100";
    r.lblEuKasvilaji[2] = "30";
    r.lblEuLanta[2] = "-40";
    const Viljasummat s = LaskeViljanSummat(r, tilanne(true));
    // For a winter crop the ordinary N need holds the autumn figure of 30, and the spring need of
    // 100 has a field of its own. Autumn manure of 40 against 30 leaves -10, which the amount to
    // give holds at 0 and the aid label shows.
    EXPECT_EQ(s.tarpeet, (Viljatarpeet{30, 100, 30, 100, 0, 0, 0}));
    EXPECT_EQ(s.TotNsyys, "0");
    EXPECT_EQ(s.lblEuSyysN, "-10");
    EXPECT_EQ(s.TotN, "100");
    EXPECT_EQ(s.lblEuN, " 100");
}

TEST_F(ViljalaskentaTest, TheExceptionTakesThePToGiveAndStartsTheCarryOverFrom15)
{
    Viljarivit r;
    r.KasvilajiKg[1] = "20";
    r.lblEuKasvilaji[1] = "20";
    r.txtEdVuodenEuP = "+3";
    r.lblEuLanta[1] = "-12";
    r.LantaKg[1] = "-12";
    Viljatilanne t = tilanne();
    t.poikkeus = true;
    // The aid label still counts normally, 20 + 3 - 12 = 11, while the amount to give is 0. The
    // carry-over replaces the crop's 20 by 15: 12 - (15 + 3) = -6.
    const Viljasummat s = LaskeViljanSummat(r, t);
    EXPECT_EQ(s.TotP, "0");
    EXPECT_EQ(s.lblEuP, " 11");
    EXPECT_EQ(LaskeViljanSiirtyva(r, t).lblSeurVuodenEuP, "-6");

    // A P fertiliser ends the 15 kg start.
    t.paikat[0] = {1, 100};
    t.chkLannoite = true;
    EXPECT_EQ(LaskeViljanSiirtyva(r, t).lblSeurVuodenEuP, "-8");
}

TEST_F(ViljalaskentaTest, SupplyCountsTheSlotsAndTheManure)
{
    Viljarivit r;
    r.LantaKg = {"-20", "-5", "-10", "-15"};
    r.lblEuLanta = {"-18", "-5", "-12"};
    Viljatilanne t = tilanne();
    t.paikat[0] = {1, 300};
    // 300 kg brings 60 N, 9 P and 24 K on top of the manure: 20 + 60 = 80, 5 + 9 = 14, 10 + 24 =
    // 34. The aid figure has 18 + 60 = 78. Autumn supply stays "0" for a spring crop, although the
    // rows hold autumn manure.
    EXPECT_EQ(LaskeViljanSaanti(r, t), (Viljasaanti{{" 80", " 14", " 34", "0"}, {" 78", " 14", "0"}}));

    // A winter crop: the main slot is autumn N, the second spring N.
    Viljatilanne syys = tilanne(true);
    syys.paikat = {Viljapaikka{1, 100}, Viljapaikka{1, 200}};
    // N is split by slot, 20 + 40 = 60 in spring and 15 + 20 = 35 in autumn, while P and K are
    // summed over both slots and match the spring crop's figures.
    EXPECT_EQ(LaskeViljanSaanti(r, syys), (Viljasaanti{{" 60", " 14", " 34", " 35"}, {" 58", " 14", " 32"}}));
}

TEST_F(ViljalaskentaTest, CarryOverOfPAndKAndNextYearsNFromTheSpringManure)
{
    Viljarivit r;
    r.KasvilajiKg[1] = "15";
    r.KasvilajiKg[2] = "40";
    r.lblEuKasvilaji[1] = "15";
    Viljatilanne t = tilanne(true);
    t.paikat = {Viljapaikka{1, 200}, Viljapaikka{1, 100}};
    t.chkLannoite = true;
    // 9 kg of P and 24 kg of K from both slots of the winter crop.
    Viljasiirtyva s = LaskeViljanSiirtyva(r, t);
    EXPECT_EQ(s.txtSeurVuodenP, "-6");
    EXPECT_EQ(s.lblSeurVuodenEuP, "-6");
    EXPECT_EQ(s.txtSeurVuodenK, "-16");
    EXPECT_EQ(s.txtSeurVuodenN, " 0");

    // These spreadings reach the calculation through t, though t was built before they were added.
    // The winter crop carries over N from the one at 1 and leaves out the one at -1.
    levita(1, -12, -8);
    levita(-1, -30, -20);
    s = LaskeViljanSiirtyva(r, t);
    EXPECT_EQ(s.txtSeurVuodenN, "+12");
    EXPECT_EQ(s.lblSeurVuodenEuN, "+8");
    // A spring crop counts every spreading.
    t.syysvilja = false;
    EXPECT_EQ(LaskeViljanSiirtyva(r, t).txtSeurVuodenN, "+42");

    // Without a crop P and K carry nothing over, even with both slots filled. The two zeros are
    // formatted differently, " 0" and "+0".
    t.kasvi = "-";
    s = LaskeViljanSiirtyva(r, t);
    EXPECT_EQ(s.txtSeurVuodenP, " 0");
    EXPECT_EQ(s.txtSeurVuodenK, "+0");
    EXPECT_EQ(s.lblSeurVuodenEuP, " 0");
}

TEST_F(ViljalaskentaTest, TheExplanationsNameTheirTerms)
{
    Viljarivit r;
    r.lblEuKasvilaji = {"120", "20", "0"};
    Selitepohja p;
    p.kasvi = "Ohra";
    p.naytteita = 1;
    // The class name is padded with spaces, which must not reach the quoted text.
    p.pLuokka = "Hyvä        ";
    p.tarpeet.tarveEuN = 120;
    p.tarpeet.tarveEuP = 20;
    p.lblSeurVuodenEuN = "+0";
    // The explanation turns the sign of a carry-over, so -20 reads as +20kg, and the zero N
    // carry-over gets no sentence.
    p.lblSeurVuodenEuP = "-20";
    EuSelitteet s = MuodostaEuSelitteet(r, p);
    EXPECT_EQ(s.txtEuSeliteP, "Fosfori. Viljavuusluokan 'Hyvä' mukaan: 20kg. Seur. vuoden korjaus +20kg.");
    EXPECT_EQ(s.txtEuSeliteN, "Typpi. Ohra 120kg. Yhteensä 120kg.");

    // A field balance with decimals as the form shows figures, not with every
    // digit of the number behind it.
    {
        Viljarivit taseella = r;
        // The balance is rounded to two decimals with a comma, and one that rounds to 0 is still
        // named. The total stays 120kg because it is read from p.tarpeet, not added up from the
        // terms.
        taseella.lblPeltotaseEuN = "-12.345678901234";
        taseella.lblPeltotaseEuP = ".0012345678901234";
        const EuSelitteet t = MuodostaEuSelitteet(taseella, p);
        EXPECT_EQ(t.txtEuSeliteN, "Typpi. Ohra 120kg. Peltotase -12,35kg. Yhteensä 120kg.");
        EXPECT_EQ(t.txtEuSeliteP,
                  "Fosfori. Viljavuusluokan 'Hyvä' mukaan: 20kg. Peltotase 0kg. Seur. vuoden korjaus +20kg.");
    }

    r.txtEdVuodenEuP = "+5";
    r.txtEdVuodenEuN = "-10";
    r.lblEuKasvilaji[2] = "30";
    p.syysvilja = true;
    p.vahennetty = true;
    // With more than one sample the P text names their average in place of the class.
    p.naytteita = 2;
    p.maalajiryhmia = 2;
    // For a winter crop the N total comes from the spring need, and tarveEuN supplies the autumn
    // figure in brackets.
    p.tarpeet.tarveEuNsvKevat = 110;
    p.tarpeet.tarveEuN = 30;
    p.tarpeet.tarveEuP = 25;
    p.lblSeurVuodenEuN = "+8";
    s = MuodostaEuSelitteet(r, p);
    EXPECT_EQ(s.txtEuSeliteP, "Fosfori.  Vähennetty lannoitus.  2 näytteen keskiarvona 20kg. Ed. vuoden korjaus +5kg. "
                              "Yhteensä 25kg. Seur. vuoden korjaus +20kg.");
    EXPECT_EQ(s.txtEuSeliteN, "Typpi.  Vähennetty lannoitus. Ohra 120kg (syys-N: 30kg) (2 erilaista "
                              "maalajiryhmää). Ed.vuoden korjaus: -10kg. Yhteensä 110kg (syys-N: 30kg). Seur.vuoden "
                              "korjaus -8kg (lannan N).");

    // The exception's 15kg replaces the sample average, and both the reduced-fertilising phrase
    // and the total drop out of the P text.
    p.poikkeusKaytossa = true;
    p.suojavilja = true;
    EXPECT_TRUE(
        MuodostaEuSelitteet(r, p).txtEuSeliteP.startsWith("Suojavilja. Fosforin käytön poikkeus, 15kg lannan P. "
                                                          "Ed. vuoden korjaus +5kg. Seur."));
    // A crop name longer than the whole text shows that the N explanation is cut at 240
    // characters.
    p.kasvi = QString(300, u'x');
    EXPECT_EQ(MuodostaEuSelitteet(r, p).txtEuSeliteN.size(), 240);
}

TEST_F(ViljalaskentaTest, AWinterCropsManureLabelsSplitAutumnAndSpring)
{
    const auto lanta = [this](qint16 kerta, float n, qint16 euN, qint16 seurN, qint16 seurEuN, float p) {
        auto l = std::make_shared<clsLanta>();
        l->milleLevityskerralle = kerta;
        l->saantiN = n;
        l->saantiEuN = euN;
        l->seurVuodenN = seurN;
        l->seurVuodenEuN = seurEuN;
        l->saantiP = p;
        l->saantiEuP = qint16(p);
        lannat.LisaaLanta(l);
    };
    lanta(-1, 50, 40, -12, -8, 5);
    lanta(1, 30, 25, 0, 0, 4);
    lanta(4, 20, 15, 0, 0, 3);
    // The winter crop's spring N is the 30 spread at 1 plus the 12 that the spreading at -1 left
    // for the year after: 42, or 25 + 8 = 33 for aid. The 20 spread at 4 is the autumn figure. A
    // spring crop adds all three, 50 + 30 + 20 = 100. P is 5 + 4 + 3 = 12 either way.
    EXPECT_EQ(NaytaLannanRavinteet(lannat, true), (Viljalannat{{"-42", "-12", "0", "-20"}, {"-33", "-12", "-15"}}));
    EXPECT_EQ(NaytaLannanRavinteet(lannat, false), (Viljalannat{{"-100", "-12", "0", "0"}, {"-80", "-12", "0"}}));
}

TEST_F(ViljalaskentaTest, TheChoicesCaption)
{
    lannoitteet[1].nimi = "Y-lannos  ";
    lannoitteet[1].NPK = "20-3-8  ";
    lannoitteet.append(LannoiteTietue{});
    lannoitteet[2].lyhenne = "NS 27 ";
    EXPECT_EQ(MuodostaLannoiteteksti(lannoitteet, 1, 450, false, 0, 0), "Y-lannos 20-3-8, 450 kg/ha");
    // The flag brings in the second slot, named by its short name, and the unit is written once at
    // the end. Padding in the names is trimmed.
    EXPECT_EQ(MuodostaLannoiteteksti(lannoitteet, 1, 200, true, 2, 150), "Y-lannos 20-3-8, 200 /  NS 27 150 kg/ha");
}

TEST_F(ViljalaskentaTest, TheYieldButtonsStepBy50InsideTheScale)
{
    // The yield is in kg and the scale in tonnes. 4020 counts as 4000 before the step, so down
    // gives 3950 and up 4050; at either end of the scale the yield stays put.
    EXPECT_EQ(SatotasonAskel(4020, false, 3, 6), 3950);
    EXPECT_EQ(SatotasonAskel(4020, true, 3, 6), 4050);
    EXPECT_EQ(SatotasonAskel(3000, false, 3, 6), 3000);
    EXPECT_EQ(SatotasonAskel(6000, true, 3, 6), 6000);
    EXPECT_EQ(SatotasonAskel(1500, true, 1.5, 3), 1550);
}

} // namespace
