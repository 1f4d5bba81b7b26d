/*
 * Checks the Finnish explanation texts that MuodostaYmpSelitteet builds for the phosphorus (P) and
 * nitrogen (N) limits of a grass crop. The fixture fills one plain starting form, and the table
 * tests copy it, change a few fields and compare the whole sentence, spaces and points included.
 * The form carries figures as text, so the cases also fix how signs, decimals and zero corrections
 * are printed. A length test covers the 240-character cut, and a last test, which needs no
 * fixture, covers the soil group count among the samples.
 */
#include "crops/NurmenYmpSelitteet.h"
#include "crops/bas8_2versio.h"
#include "shell/Nimiluettelot.h"
#include "support/GlobalStateFixture.h"

#include <gtest/gtest.h>

namespace {

using crops::Naytetiedot;
using crops::nurmet::MuodostaYmpSelitteet;
using crops::nurmet::YmpSelitepohja;

// The fields are soil type, P class and K class, in that order. The three samples belong to three
// different soil groups: clay, coarse mineral and organic. Mixing them therefore changes both the
// soil part of the N text and the group count.
const Naytetiedot Savi{"HsS, hiesusavi", "Hyvä", "Tyydyttävä"};
const Naytetiedot Hiekka{"KHt, karkea hieta", "Tyydyttävä", "Tyydyttävä"};
const Naytetiedot Turve{"Ct, saraturve", "Välttävä", "Huono"};

// Two-cut silage of "Monivuotinen nurmi" in region 0 on clay, one sample of P
// class "Hyvä", and nothing corrected.
class NurmenYmpSelitteetTest : public testing_support::GlobalStateFixture {
protected:
    // The base class is constructed first, so state() is ready when the name lists are filled.
    // Region, soil group and the correction fields stay at the defaults of the struct, and the
    // expected texts of unchanged cases depend on that.
    NurmenYmpSelitteetTest()
    {
        shell::TaytaNimiluettelot(state());
        p.kasvi = "Monivuotinen nurmi";
        p.tuotantomuoto = 0;
        p.korjuukerrat = 2;
        p.naytteet = {Savi};
        // The padding is deliberate: the expected text quotes 'Hyvä' without trailing spaces, so
        // the class has to be trimmed before it is quoted.
        p.pLuokka = "Hyvä        ";
        // Index 0 is the N total and index 1 the P total, which is why 210kg appears in the N text
        // and 12kg in the P text.
        p.lblEuTarveYht = {"210", "12"};
    }

    YmpSelitepohja p;
};

// The two texts treat a missing correction for next year differently. The P text still ends with
// "+0kg", while the N text leaves the phrase out altogether.
TEST_F(NurmenYmpSelitteetTest, OneSampleWithoutCorrectionsGivesTheRuleTheClassAndTheLimit)
{
    const auto s = MuodostaYmpSelitteet(p);
    EXPECT_EQ(s.txtEuSeliteP, "Fosfori. Monivuotinen nurmi. Viljavuusluokan 'Hyvä' mukaan 12kg. Seur. vuoden "
                              "korjaus +0kg.");
    EXPECT_EQ(s.txtEuSeliteN, "Typpi. Monivuotinen nurmi, 2 korjuukertaa. E-Suomi, savimaat. Yht. 210kg.");
}

TEST_F(NurmenYmpSelitteetTest, ThePText)
{
    // The lambdas capture nothing, and their parameter hides the fixture's p, so a case can change
    // only the form handed to it. The name is printed on failure to tell which row broke.
    struct Tapaus {
        const char* nimi;
        std::function<void(YmpSelitepohja&)> muuta;
        QString odotettu;
    };
    // The strings are compared exactly, so the double spaces in some of them, where a part of the
    // sentence is left out, belong to the expected result.
    const Tapaus tapaukset[] = {
        {"the 15 kg exception with manure P replaces the rule, the sample and the limit",
         [](YmpSelitepohja& p) {
             // Both fields are needed for the short text. The next case sets a 30 kg exception but
             // no manure P, and the ordinary rule text comes back unchanged.
             p.poikkeusKg = 15;
             p.lblYmpLantaP = "-6";
         },
         "Fosfori. Lannankäytön poikkeus, 15kg lannan P:a. Seur. vuoden korjaus +0kg."},
        {"an exception without manure P tells the rule", [](YmpSelitepohja& p) { p.poikkeusKg = 30; },
         "Fosfori. Monivuotinen nurmi. Viljavuusluokan 'Hyvä' mukaan 12kg. Seur. vuoden korjaus +0kg."},
        {"reduced fertilisation asks no rule", [](YmpSelitepohja& p) { p.vahennetty = true; },
         "Fosfori.  Vähennetty lannoitus: Viljavuusluokan 'Hyvä' mukaan 12kg. Seur. vuoden korjaus +0kg."},
        {"two samples average; the limit before the corrections, and the corrections summed",
         [](YmpSelitepohja& p) {
             // The mean is shown before corrections, worked back from the total: 13 - 3 + 2 = 12.
             // Next year's correction is printed with its sign turned, so "+4" becomes -4kg. In
             // the pair of last year's corrections, index 0 is N and index 1 is P.
             p.naytteet = {Savi, Hiekka};
             p.txtEdVuodenEuKorjaus = {"0", "+3"};
             p.lblPeltotaseEuP = "-2";
             p.lblEuTarveYht[1] = "13";
             p.lblSeurVuodenEuP = "+4";
         },
         "Fosfori. Monivuotinen nurmi. 2 näytteen keskiarvona 12kg. Ed.vuoden korjauserä +3kg. Peltotaseen "
         "korjauserä -2kg. Yhteensä 13kg. Seur. vuoden korjaus -4kg."},
        {"a field balance with decimals, and the sums holding it, as the form shows figures",
         [](YmpSelitepohja& p) {
             // The subtraction uses the unrounded figures: 9.654321098766 + 2.345678901234 = 12,
             // printed as 12kg. Only the printed values are rounded to two decimals, with a
             // decimal comma.
             p.naytteet = {Savi, Hiekka};
             p.lblPeltotaseEuP = "-2.345678901234";
             p.lblEuTarveYht[1] = "9.654321098766";
         },
         "Fosfori. Monivuotinen nurmi. 2 näytteen keskiarvona 12kg. Peltotaseen korjauserä -2,35kg. Yhteensä "
         "9,65kg. Seur. vuoden korjaus +0kg."},
        {"two samples and no limit",
         [](YmpSelitepohja& p) {
             // A zero limit replaces the sentence about the mean, even though there are two
             // samples. The correction for next year is still added, here turned from -5 to +5.
             p.naytteet = {Savi, Hiekka};
             p.lblEuTarveYht[1] = "0";
             p.lblSeurVuodenEuP = "-5";
         },
         "Fosfori. Monivuotinen nurmi.  Viljavuusleimojen perusteella P-tarve on 0kg. Seur. vuoden korjaus +5kg."},
    };
    for (const Tapaus& t : tapaukset) {
        // A fresh copy for each row keeps one case's changes from reaching the next.
        YmpSelitepohja pohja = p;
        t.muuta(pohja);
        EXPECT_EQ(MuodostaYmpSelitteet(pohja).txtEuSeliteP, t.odotettu) << t.nimi;
    }
}

TEST_F(NurmenYmpSelitteetTest, TheNText)
{
    struct Tapaus {
        const char* nimi;
        std::function<void(YmpSelitepohja&)> muuta;
        QString odotettu;
    };
    const Tapaus tapaukset[] = {
        {"two soil groups among the samples in region 0",
         [](YmpSelitepohja& p) {
             // Three samples but two groups, since the coarse one is repeated: the number in the
             // text counts groups, not samples.
             p.naytteet = {Hiekka, Savi, Hiekka};
         },
         "Typpi. Monivuotinen nurmi, 2 korjuukertaa. E-Suomi, 2 erilaista maalajiryhmää, keskiarvo. Yht. 210kg."},
        {"the first sample's group, not the menu's, names the soil",
         [](YmpSelitepohja& p) {
             p.naytteet = {Turve};
             p.alue = 2;
         },
         "Typpi. Monivuotinen nurmi, 2 korjuukertaa. P-Suomi, elop. maat. Yht. 210kg."},
        {"a type-1 refinement, the field balance, last year's and next year's corrections",
         [](YmpSelitepohja& p) {
             // Last year's correction is taken out of the total and told after it: 177 + 8 = 185,
             // then -8kg. The refinement and the field balance stay inside the 185. Next year's 12
             // is printed as -12.
             p.alue = 1;
             p.naytteet = {Hiekka};
             p.tarkennuksenTyyppi = 1;
             p.lblEuNtarkennus = "-15";
             p.lblPeltotaseEuN = "-10";
             p.txtEdVuodenEuKorjaus = {"-8", "0"};
             p.lblEuTarveYht[0] = "177";
             p.lblSeurVuodenEuN = "12";
         },
         "Typpi. Monivuotinen nurmi, 2 korjuukertaa. K-Suomi, k-kiv. maat. N-lannoituksen tarkennus -15kg. "
         "Peltotaseen korjauserä -10kg. Yht. 185kg. Ed. vuoden korjauserä: -8kg. Seur.vuoden korjaus: -12kg "
         "(lannan N)."},
        {"a field balance with decimals as the form shows figures",
         [](YmpSelitepohja& p) {
             // A balance that rounds to zero still gets its phrase, as 0kg, because the figure
             // itself is not zero. The total 210.0012… is likewise shown as 210.
             p.lblPeltotaseEuN = ".0012345678901234";
             p.lblEuTarveYht[0] = "210.0012345678901";
         },
         "Typpi. Monivuotinen nurmi, 2 korjuukertaa. E-Suomi, savimaat. Peltotaseen korjauserä 0kg. Yht. 210kg."},
        {"re-established after the harvest", [](YmpSelitepohja& p) { p.perustaminenSyksylla = true; },
         "Typpi. Monivuotinen nurmi +perustaminen syksyllä, 2 korjuukertaa+perustaminen. E-Suomi, savimaat. Yht. "
         "210kg."},
        {"the extensive measure with a crop it names asks no rule", [](YmpSelitepohja& p) { p.laajaperainen = true; },
         "Typpi.  Laajap. nurmituotannon sopimuksessa mainittu kasvilaji. Monivuotinen nurmi, 2 korjuukertaa. "
         "E-Suomi, savimaat. Yht. 210kg."},
        {"the extensive measure with a crop it does not name",
         [](YmpSelitepohja& p) {
             // The same measure gives another opening here, because the crop is not among those
             // the agreement names. The crop's own name still follows it.
             p.laajaperainen = true;
             p.kasvi = "Perustaminen kesällä";
         },
         "Typpi.  Kasvi jota ei ole mainittu laajaperäisen nurmituotannon sopimuksessa. Lannoitus on normaali. "
         "Perustaminen kesällä, 2 korjuukertaa. E-Suomi, savimaat. Yht. 210kg."},
        {"reduced fertilisation takes the reduced rule even under the extensive measure",
         [](YmpSelitepohja& p) {
             p.vahennetty = true;
             p.laajaperainen = true;
         },
         "Typpi. Vähennetty lannoitus: säilörehu, 2 korjuukertaa. E-Suomi, savimaat. Yht. 210kg."},
    };
    for (const Tapaus& t : tapaukset) {
        YmpSelitepohja pohja = p;
        t.muuta(pohja);
        EXPECT_EQ(MuodostaYmpSelitteet(pohja).txtEuSeliteN, t.odotettu) << t.nimi;
    }
}

TEST_F(NurmenYmpSelitteetTest, BothTextsAreCutAt240AndTheNTextsPointIsAddedFirst)
{
    // The crop's name stretched so that the N text without its point is 239 or 240 characters.
    const QString alku =
        "Typpi.  Kasvi jota ei ole mainittu laajaperäisen nurmituotannon sopimuksessa. Lannoitus on normaali. ";
    const QString loppu = ", 2 korjuukertaa. E-Suomi, savimaat. Yht. 210kg";
    p.laajaperainen = true;
    // The filler length is calculated from the fixed parts, so editing either string keeps the
    // total at 239. The point then becomes character 240 and just fits.
    p.kasvi = QString(239 - alku.size() - loppu.size(), u'x');
    QString n = MuodostaYmpSelitteet(p).txtEuSeliteN;
    EXPECT_EQ(n, alku + p.kasvi + loppu + ".");
    EXPECT_EQ(n.size(), 240);
    // One more letter makes 240 characters without the point. The point would be number 241, so it
    // is the part that is cut.
    p.kasvi += "y";
    n = MuodostaYmpSelitteet(p).txtEuSeliteN;
    EXPECT_EQ(n, alku + p.kasvi + loppu);

    // The figure alone is longer than the limit, so the cut falls inside its digits and nothing
    // after it survives.
    p.lblPeltotaseEuP = "-" + QString(300, u'5');
    const QString pTeksti = MuodostaYmpSelitteet(p).txtEuSeliteP;
    EXPECT_EQ(pTeksti.size(), 240);
    EXPECT_TRUE(pTeksti.endsWith("555")) << pTeksti.toStdString();
}

TEST(LaskeMaalajiryhmienLkm, CountsTheSoilGroupsOfTheNutrientRulesAmongTheSamples)
{
    struct Tapaus {
        QList<Naytetiedot> naytteet;
        qint16 odotettu;
    };
    // An empty list gives 0, and repeats count once regardless of order: organic, coarse, clay,
    // organic gives 3.
    const Tapaus tapaukset[] = {
        {{}, 0},
        {{Savi, Savi}, 1},
        // Silt moraine is clay here; a soil type not listed is coarse.
        {{Savi, {"HsMr, hiesumoreeni", "", ""}}, 1},
        {{Hiekka, {"", "", ""}}, 1},
        {{Turve, Hiekka, Savi, Turve}, 3},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(bas8_2versio::LaskeMaalajiryhmienLkm(t.naytteet), t.odotettu) << t.naytteet.size();
}

} // namespace
