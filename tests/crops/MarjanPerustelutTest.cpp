/*
 * Checks the nitrogen and phosphorus explanation texts that LaskeMarjanPerustelut builds for a
 * parcel's aid limits. The helper fills the same labels for whatever samples it is given, the
 * cases alter copies of that input, and the result is compared with the full Finnish text. A
 * second test feeds oversized labels to pin how the two texts are cut. Matching is to the
 * character, so odd blanks and stray punctuation in the expected texts count too.
 */
#include "crops/MarjanPerustelut.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace crops::marjat;

// The two samples share P class, K class and humus and differ in soil alone, so a parcel with both
// has two soil groups but one P class.
const crops::Naytetiedot Savinayte{"HsS, hiesusavi", "Hyvä", "Hyvä", "m, multava"};
const crops::Naytetiedot Karkeanayte{"Kivikko", "Hyvä", "Hyvä", "m, multava"};

// Cabbage on the parcel's samples with aid limits N 230 and P 40 and next
// year's P +5; no corrections, no refinements.
Perustelupohja pohja(QList<crops::Naytetiedot> naytteet)
{
    Perustelupohja p;
    p.valinnat.kasvi = "Keräkaali";
    p.naytteet = naytteet;
    // The trailing blanks must not reach the text, which quotes the class as 'Hyvä'.
    p.pLuokka = "Hyvä  ";
    p.lblTarveYht = {"230", "40", "120"};
    // Next year's figure is written with its sign turned, so +5 here reads -5kg in the text.
    p.lblSeurVuodenP = "+5";
    return p;
}

TEST(MarjanPerustelut, TheTextsTellTheSamplesSoilGroupsRefinementsAndCorrections)
{
    struct Tapaus {
        const char* nimi;
        Perustelupohja pohja;
        Perustelut odotettu;
    };
    Perustelupohja kuvauksetta = pohja({Karkeanayte});
    kuvauksetta.valinnat.kasvi = "-";
    Perustelupohja tarkennettu = pohja({Savinayte});
    tarkennettu.valinnat.tarkennuksenTyyppi = {1, 1};
    tarkennettu.valinnat.analyysi = {25, 35};
    tarkennettu.lblEuNtarkennus = {"-5", "-15"};
    tarkennettu.txtEdVuodenEuKorjaus = {"-10", "+5"};
    // The N total is copied from the label, not summed: 240 - 5 - 15 - 10 would be 210, yet the
    // text says 205. For P the 45 includes last year's +5, so the class figure reads 40.
    tarkennettu.lblTarveYht = {"205", "45", "120"};
    tarkennettu.lblSeurVuodenN = "+12";
    // Over two soil groups the limit is the samples' mean, refined.
    Perustelupohja ryhmittainTarkennettu = tarkennettu;
    // The mean 235 less 5 and 15 gives 215, while a single soil group shows its unrefined 240
    // before the same refinements.
    ryhmittainTarkennettu.naytteet = {Savinayte, Karkeanayte};
    Perustelupohja ilmanPTarvetta = pohja({Savinayte, Karkeanayte});
    ilmanPTarvetta.lblTarveYht[1] = "0";

    const Tapaus tapaukset[] = {
        {"one sample, one soil group",
         pohja({Savinayte}),
         {"Typpi. Keräkaali, savimaat 240kg. Yht. 230kg.",
          "Fosfori. Kaalit, sipulit. Viljavuusluokan 'Hyvä' mukaan 40kg. Seur. vuoden korjaus -5kg."}},
        {"no description",
         kuvauksetta,
         {"Typpi. Kark. kiv. maat 0kg. Yht. 230kg.",
          "Fosfori. . Viljavuusluokan 'Hyvä' mukaan 40kg. Seur. vuoden korjaus -5kg."}},
        {"two soil groups",
         pohja({Savinayte, Karkeanayte}),
         {"Typpi. Keräkaali, 2 erilaista maalajiryhmää (keskiarvo) 235kg. Yht. 230kg.",
          "Fosfori. Kaalit, sipulit.  2 näytteen keskiarvona 40kg. Seur. vuoden korjaus -5kg."}},
        {"refinements and corrections",
         tarkennettu,
         {"Typpi. Keräkaali, savimaat 240kg. N-lannoituksen tarkennus keväällä -5kg. Tarkennus kesällä -15kg. "
          "Ed. vuoden korjauserä: -10kg. Yht. 205kg. Seur. vuoden korjaus -12kg (lannan N).",
          "Fosfori. Kaalit, sipulit. Viljavuusluokan 'Hyvä' mukaan 40kg. Ed.vuoden korjauserä +5kg. Yhteensä 45kg. "
          "Seur. vuoden korjaus -5kg."}},
        {"refinements over two soil groups",
         ryhmittainTarkennettu,
         {"Typpi. Keräkaali, 2 erilaista maalajiryhmää (keskiarvo) 215kg. N-lannoituksen tarkennus keväällä -5kg. "
          "Tarkennus kesällä -15kg. Ed. vuoden korjauserä: -10kg. Yht. 205kg. Seur. vuoden korjaus -12kg (lannan N).",
          "Fosfori. Kaalit, sipulit.  2 näytteen keskiarvona 40kg. Ed.vuoden korjauserä +5kg. Yhteensä 45kg. "
          "Seur. vuoden korjaus -5kg."}},
        {"several samples without P",
         ilmanPTarvetta,
         {"Typpi. Keräkaali, 2 erilaista maalajiryhmää (keskiarvo) 235kg. Yht. 230kg.",
          "Fosfori. Kaalit, sipulit.  Viljavuusleimojen perusteella P-tarve on 0kg. Seur. vuoden korjaus -5kg."}},
        {"no samples",
         pohja({}),
         {"Typpi. , 0 erilaista maalajiryhmää (keskiarvo) 0kg. Yht. 230kg.",
          "Fosfori. .  0 näytteen keskiarvona 40kg. Seur. vuoden korjaus -5kg."}},
    };
    for (const Tapaus& t : tapaukset) {
        const Perustelut p = LaskeMarjanPerustelut(t.pohja);
        EXPECT_EQ(p.txtEuSeliteN, t.odotettu.txtEuSeliteN) << t.nimi;
        EXPECT_EQ(p.txtEuSeliteP, t.odotettu.txtEuSeliteP) << t.nimi;
    }
}

TEST(MarjanPerustelut, BothTextsAreCutTo240AndTheNTextThenEndsWithAFullStop)
{
    Perustelupohja p = pohja({Savinayte});
    p.valinnat.tarkennuksenTyyppi[0] = 1;
    p.lblEuNtarkennus[0] = QString(300, '1');
    p.txtEdVuodenEuKorjaus[1] = "-" + QString(300, '2');
    const Perustelut t = LaskeMarjanPerustelut(p);
    // The cut comes first and the full stop after it, hence 240 + 1 characters; the P text gets no
    // stop and ends in the middle of its digits.
    EXPECT_EQ(t.txtEuSeliteN.size(), 241);
    EXPECT_TRUE(t.txtEuSeliteN.startsWith("Typpi. Keräkaali, savimaat 240kg. N-lannoituksen tarkennus keväällä 111"));
    EXPECT_TRUE(t.txtEuSeliteN.endsWith("111."));
    EXPECT_EQ(t.txtEuSeliteP.size(), 240);
    EXPECT_TRUE(t.txtEuSeliteP.endsWith("222"));
}

} // namespace
