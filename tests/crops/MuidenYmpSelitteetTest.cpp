/*
 * Checks the two explanatory texts, one for nitrogen and one for phosphorus, that
 * LaskeMuutPerustelut builds from the figures and labels of a crop plan. The fixture holds one
 * plain potato plan; each case changes a copy of it and states both whole texts, so a change meant
 * for one nutrient also shows what it does to the other. The texts report amounts worked out
 * beforehand, so a case that adds a correction has to set the matching total as well. The last
 * test leaves the case tables and measures how long texts are cut.
 */
#include "crops/MuidenYmpSelitteet.h"
#include "shell/Nimiluettelot.h"
#include "support/GlobalStateFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using crops::Naytetiedot;
using crops::muut::LaskeMuutPerustelut;
using crops::muut::YmpSelitepohja;

// The three samples are of different soils, so together they make three soil groups in the
// nitrogen text, while a repeated sample adds none.
const Naytetiedot Savi{"HsS, hiesusavi", "Hyvä", "Tyydyttävä"};
const Naytetiedot Hiekka{"KHt, karkea hieta", "Tyydyttävä", "Tyydyttävä"};
const Naytetiedot Turve{"Ct, saraturve", "Välttävä", "Huono"};

// "Ruokaperuna" at 35 t on an ordinary farm, one clay sample of P class "Hyvä",
// nothing corrected and nothing carried over.
class MuidenYmpSelitteetTest : public testing_support::GlobalStateFixture {
protected:
    MuidenYmpSelitteetTest()
    {
        // The lists go into the fixture's shared state before any test body calls the calculation.
        shell::TaytaNimiluettelot(state());
        // kasvi is the entry chosen in the crop list and kasvilaji the name shown in the texts.
        // They are the same for a listed crop and part for a free or other field crop, where the
        // user types the name.
        p.kasvi = p.kasvilaji = "Ruokaperuna";
        p.poikkeuksenOtsikko = "Salli 15kg lannan P:a";
        // Element 0 is the nitrogen figure and element 1 the phosphorus one; the other two-element
        // fields follow the same order.
        p.lblEuKasvilaji = {"85", "35"};
        // Printed as it is after "Yhteensä". The text does not add up its own parts, which is why
        // the field balance case further down still ends in 85kg with -12,35kg deducted.
        p.tarveEuN = 85;
        p.tarveEuP = 35;
        // Shown with its sign turned, so "-4" becomes +4kg; zero stays +0kg. The phosphorus text
        // tells it even when nothing is carried over.
        p.lblSeurVuodenEuP = "+0";
        p.naytteet = {Savi};
        // Padded with blanks, while the texts quote the class as 'Hyvä' without them.
        p.pLuokka = "Hyvä        ";
    }

    struct Tapaus {
        const char* nimi;
        // Gets the copy to change. The lambdas name their parameter p, like the fixture's member,
        // but capture nothing and so cannot reach the member by mistake.
        std::function<void(YmpSelitepohja&)> muuta;
        QString n;
        QString p;
    };

    void tarkista(const std::initializer_list<Tapaus>& tapaukset) const
    {
        for (const Tapaus& t : tapaukset) {
            // A fresh copy for each case keeps the changes of one from leaking into the next.
            YmpSelitepohja pohja = p;
            t.muuta(pohja);
            const auto s = LaskeMuutPerustelut(pohja);
            EXPECT_EQ(s.txtEuSeliteN, t.n) << t.nimi;
            EXPECT_EQ(s.txtEuSeliteP, t.p) << t.nimi;
        }
    }

    YmpSelitepohja p;
};

TEST_F(MuidenYmpSelitteetTest, APotatoOnAnOrdinaryFarmTellsItsYieldLevel)
{
    // The yield level follows the option: left alone it reads 35t, and 1 gives 40t. It is shown
    // for food and starch potatoes, while the early potato drops it even with the option set.
    tarkista({
        {"one sample, no corrections", [](YmpSelitepohja&) {}, "Typpi. Ruokaperuna 85kg (satotaso 35t). Yhteensä 85kg.",
         "Fosfori. Ruokaperuna. Viljavuusluokan 'Hyvä' mukaan 35kg. Yhteensä 35kg. Seur. vuoden korjaus +0kg."},
        {"starch potato at 40 t",
         [](YmpSelitepohja& p) {
             p.kasvi = p.kasvilaji = "Tärkkelysperuna";
             p.optPerunanSatotaso = 1;
         },
         "Typpi. Tärkkelysperuna 85kg (satotaso 40t). Yhteensä 85kg.",
         "Fosfori. Tärkkelysperuna. Viljavuusluokan 'Hyvä' mukaan 35kg. Yhteensä 35kg. Seur. vuoden korjaus +0kg."},
        {"an early potato has no level, whatever the option",
         [](YmpSelitepohja& p) {
             p.kasvi = p.kasvilaji = "Varhaisperuna";
             p.optPerunanSatotaso = 1;
             // The crop's own figure and the total are separate inputs, so both must go down to 50
             // for the text to agree with itself.
             p.lblEuKasvilaji[0] = "50";
             p.tarveEuN = 50;
         },
         "Typpi. Varhaisperuna 50kg. Yhteensä 50kg.",
         "Fosfori. Varhaisperuna. Viljavuusluokan 'Hyvä' mukaan 35kg. Yhteensä 35kg. Seur. vuoden korjaus +0kg."},
    });
}

TEST_F(MuidenYmpSelitteetTest, TheManurePExceptionFollowsTheCaptionOfItsBoxAndDropsTheSum)
{
    // With the exception told, one sentence replaces both the soil class and the total, while the
    // corrections of last year and next year stay. The nitrogen text is the same as without it.
    tarkista({
        {"15 kg with manure P",
         [](YmpSelitepohja& p) {
             p.poikkeus = true;
             // The flag alone is not enough: the next case sets it without any manure phosphorus
             // and gets the ordinary text back. With both, "Salli 15kg lannan P:a" becomes "15kg
             // lannan P" in the sentence.
             p.lblEuLantaP = "-6";
         },
         "Typpi. Ruokaperuna 85kg (satotaso 35t). Yhteensä 85kg.",
         "Fosfori. Ruokaperuna. Fosforin käytön poikkeus, 15kg lannan P. Seur. vuoden korjaus +0kg."},
        {"in force but the manure brings no P: the samples and the sum", [](YmpSelitepohja& p) { p.poikkeus = true; },
         "Typpi. Ruokaperuna 85kg (satotaso 35t). Yhteensä 85kg.",
         "Fosfori. Ruokaperuna. Viljavuusluokan 'Hyvä' mukaan 35kg. Yhteensä 35kg. Seur. vuoden korjaus +0kg."},
        {"seed timothy on a 'Hyvä' sample, 20 kg",
         [](YmpSelitepohja& p) {
             p.kasvi = p.kasvilaji = "Siemennurmi timotei";
             p.lblEuKasvilaji = {"100", "12"};
             p.tarveEuN = 100;
             p.tarveEuP = 12;
             p.poikkeus = true;
             // The amount in the sentence comes from this caption; the seed grass cases also add
             // "monivuot. nurmilla" to it.
             p.poikkeuksenOtsikko = "Salli 20kg lannan P:a";
             p.lblEuLantaP = "-8";
             p.lblSeurVuodenEuP = "-8";
         },
         "Typpi. Siemennurmi timotei 100kg. Yhteensä 100kg.",
         "Fosfori. Siemennurmi timotei. Fosforin käytön poikkeus monivuot. nurmilla, 20kg lannan P. Seur. vuoden "
         "korjaus +8kg."},
        {"30 kg, with last year's correction still told",
         [](YmpSelitepohja& p) {
             p.kasvi = p.kasvilaji = "Siemennurmi nurminata";
             p.poikkeus = true;
             p.poikkeuksenOtsikko = "Salli 30kg lannan P:a";
             p.lblEuLantaP = "-8";
             // Sets the phosphorus element alone, so the nitrogen text has no sentence about last
             // year.
             p.txtEdVuodenEuKorjaus[1] = "+2";
         },
         "Typpi. Siemennurmi nurminata 85kg. Yhteensä 85kg.",
         "Fosfori. Siemennurmi nurminata. Fosforin käytön poikkeus monivuot. nurmilla, 30kg lannan P. Ed.vuoden "
         "korjaus +2kg. Seur. vuoden korjaus +0kg."},
    });
}

TEST_F(MuidenYmpSelitteetTest, TheFreeCropStartsWithTheUsersLimitsAndNamesTheTypedCrop)
{
    // The user's limit opens the text, then the typed crop follows with its own figure of 0, and
    // the total is the limit itself: 120 for nitrogen and 15 for phosphorus.
    tarkista({
        {"Vapaa...",
         [](YmpSelitepohja& p) {
             p.kasvi = "Vapaa...";
             p.kasvilaji = "Tattari";
             p.lblEuKasvilaji = {"0", "0"};
             p.txtEuVapaa = {"120", "15"};
             p.tarveEuN = 120;
             p.tarveEuP = 15;
         },
         "Käyttäjän antama N:n tukiraja 120kg. Tattari 0kg. Yhteensä 120kg.",
         "Käyttäjän antama P:n tukiraja 15kg.Tattari. Viljavuusluokan 'Hyvä' mukaan 0kg. Yhteensä 15kg. Seur. "
         "vuoden korjaus +0kg."},
        {"the other field crops keep the plain start",
         [](YmpSelitepohja& p) {
             // The name is typed here too, but without the "Vapaa..." entry the text opens with
             // "Typpi." or "Fosfori." and tells no user limit.
             p.kasvi = "Muut peltokasvit";
             p.kasvilaji = "Tattari";
         },
         "Typpi. Tattari 85kg. Yhteensä 85kg.",
         "Fosfori. Tattari. Viljavuusluokan 'Hyvä' mukaan 35kg. Yhteensä 35kg. Seur. vuoden korjaus +0kg."},
    });
}

TEST_F(MuidenYmpSelitteetTest, AReducingFarmTellsTheReducedRowOfItsMenusButNotForCaraway)
{
    // On a reducing farm the nitrogen text names the row used and the phosphorus text says so at
    // its start. For potato that row takes the place of the yield level.
    tarkista({
        {"potato: the reduced row and no yield level",
         [](YmpSelitepohja& p) {
             p.vahennetty = true;
             p.lblEuKasvilaji[0] = "60";
             p.tarveEuN = 60;
         },
         "Typpi. Ruokaperuna 60kg. Vähennetty lannoitus, muu peruna. Yhteensä 60kg.",
         "Fosfori.  Vähennetty lannoitus. Ruokaperuna. Viljavuusluokan 'Hyvä' mukaan 35kg. Yhteensä 35kg. Seur. "
         "vuoden korjaus +0kg."},
        {"the row is asked with the list's entry, the text names the typed crop",
         [](YmpSelitepohja& p) {
             p.vahennetty = true;
             // Asking with the typed "Tattari" would look for a name the user made up; the list
             // entry is what leads to the row for other crops.
             p.kasvi = "Muut peltokasvit";
             p.kasvilaji = "Tattari";
             p.alue = 2;
             p.maalajiryhma = 2;
         },
         "Typpi. Tattari 85kg. Vähennetty lannoitus, käyt. ohjetta \"vähennetty lannoitus, muut kasvit\". "
         "Yhteensä 85kg.",
         "Fosfori.  Vähennetty lannoitus. Tattari. Viljavuusluokan 'Hyvä' mukaan 35kg. Yhteensä 35kg. Seur. vuoden "
         "korjaus +0kg."},
        {"caraway is a spice either way",
         [](YmpSelitepohja& p) {
             // Set on purpose to show that it changes neither text for caraway: both speak of
             // spices and leave the reduction out.
             p.vahennetty = true;
             p.kasvi = p.kasvilaji = "Kumina, satovuodet";
         },
         "Typpi. Siemenmausteet 85kg. Yhteensä 85kg.",
         "Fosfori.  Siemenmausteet. Viljavuusluokan 'Hyvä' mukaan 35kg. Yhteensä 35kg. Seur. vuoden korjaus +0kg."},
    });
}

TEST_F(MuidenYmpSelitteetTest, SeveralSamplesCorrectionsAndCarryOver)
{
    tarkista({
        {"two soil groups and an average",
         [](YmpSelitepohja& p) {
             p.kasvi = p.kasvilaji = "Herne";
             // Three samples but two soil groups, because the clay sample comes twice. Nitrogen
             // counts the groups, phosphorus the samples, hence 2 in one text and 3 in the other.
             p.naytteet = {Savi, Hiekka, Savi};
             p.lblEuKasvilaji = {"40", "8"};
             p.tarveEuN = 40;
             p.tarveEuP = 8;
         },
         "Typpi. Herne 40kg (2 erilaista maalajiryhmää). Yhteensä 40kg.",
         "Fosfori. Herne.  3 näytteen keskiarvona 8kg. Yhteensä 8kg. Seur. vuoden korjaus +0kg."},
        {"several samples allowing no P",
         [](YmpSelitepohja& p) {
             p.kasvi = p.kasvilaji = "Herne";
             p.naytteet = {Savi, Hiekka, Turve};
             // A phosphorus figure of 0 from several samples changes the wording: the text says
             // that there is no need instead of giving an average of 0kg.
             p.lblEuKasvilaji = {"40", "0"};
             p.tarveEuN = 40;
             p.tarveEuP = 0;
         },
         "Typpi. Herne 40kg (3 erilaista maalajiryhmää). Yhteensä 40kg.",
         "Fosfori. Herne.  Viljavuusleimojen perusteella P-tarve on 0kg. Yhteensä 0kg. Seur. vuoden korjaus +0kg."},
        {"every correction, the labels as they stand and next year's sign turned",
         [](YmpSelitepohja& p) {
             // The figures add up by hand: nitrogen 85 + 5 - 15 - 10 = 65 and phosphorus 35 - 3 -
             // 2 = 30, the totals set below.
             p.txtEdVuodenEuKorjaus = {"+5", "-3"};
             p.tarkennuksenTyyppi = 1;
             p.lblEuNtarkennus = "-15";
             p.lblPeltotaseEuN = "-10";
             p.lblPeltotaseEuP = "-2";
             p.tarveEuN = 65;
             p.tarveEuP = 30;
             // Nitrogen carried over is told once this label is set, again with the sign turned:
             // 12 becomes -12kg.
             p.lblSeurVuodenEuN = "12";
             p.lblSeurVuodenEuP = "-4";
         },
         "Typpi. Ruokaperuna 85kg (satotaso 35t). Ed.vuoden korjauserä +5kg. N-lannoituksen tarkennus -15kg. "
         "Peltotase -10kg. Yhteensä 65kg. Seur.vuoden korjaus -12kg (lannan N).",
         "Fosfori. Ruokaperuna. Viljavuusluokan 'Hyvä' mukaan 35kg. Ed.vuoden korjaus -3kg. Peltotase -2kg. "
         "Yhteensä 30kg. Seur. vuoden korjaus +4kg."},
        {"a refinement of 0 kg is still told",
         [](YmpSelitepohja& p) {
             // The type decides whether the refinement is told, not its amount, so 0kg still gets
             // its sentence.
             p.tarkennuksenTyyppi = 3;
             p.lblEuNtarkennus = "0";
         },
         "Typpi. Ruokaperuna 85kg (satotaso 35t). N-lannoituksen tarkennus 0kg. Yhteensä 85kg.",
         "Fosfori. Ruokaperuna. Viljavuusluokan 'Hyvä' mukaan 35kg. Yhteensä 35kg. Seur. vuoden korjaus +0kg."},
        {"a field balance with decimals as the form shows figures, not every digit of the number",
         [](YmpSelitepohja& p) {
             // Shown with a decimal comma and two decimals, -12,35. The phosphorus balance rounds
             // to 0 and is still told, so the choice to tell it is not made on the rounded figure.
             p.lblPeltotaseEuN = "-12.345678901234";
             p.lblPeltotaseEuP = ".0012345678901234";
         },
         "Typpi. Ruokaperuna 85kg (satotaso 35t). Peltotase -12,35kg. Yhteensä 85kg.",
         "Fosfori. Ruokaperuna. Viljavuusluokan 'Hyvä' mukaan 35kg. Peltotase 0kg. Yhteensä 35kg. Seur. vuoden "
         "korjaus +0kg."},
    });
}

TEST_F(MuidenYmpSelitteetTest, EachTextIsCutAt240OnceItIsWhole)
{
    // A free crop with a fifty-character name, every correction and three soil groups.
    p.kasvi = "Vapaa...";
    // The name is the one part whose length can be tuned freely, so it sets how long the whole
    // text gets.
    p.kasvilaji = QString(50, u'x');
    p.lblEuKasvilaji = {"0", "0"};
    p.txtEuVapaa = {"120", "15"};
    p.naytteet = {Savi, Hiekka, Turve};
    p.txtEdVuodenEuKorjaus = {"+50", "-3"};
    p.tarkennuksenTyyppi = 1;
    p.lblEuNtarkennus = "-15";
    p.lblPeltotaseEuN = "-10";
    p.lblPeltotaseEuP = "-2";
    p.tarveEuN = 145;
    p.tarveEuP = 10;
    p.lblSeurVuodenEuN = "12";
    const QString n = "Käyttäjän antama N:n tukiraja 120kg. " + p.kasvilaji +
                      " 0kg (3 erilaista maalajiryhmää). Ed.vuoden korjauserä +50kg. N-lannoituksen tarkennus -15kg. "
                      "Peltotase -10kg. Yhteensä 145kg. Seur.vuoden korjaus -12kg (lannan N).";
    // Stops the test if the wording ever becomes too short to be cut, since n.left(240) would then
    // prove nothing. With this name the text has 251 characters.
    ASSERT_GT(n.size(), 240);
    EXPECT_EQ(LaskeMuutPerustelut(p).txtEuSeliteN, n.left(240));

    // Exactly 240 before the closing point: the point is what is cut.
    p.kasvilaji = QString(50 - (n.size() - 1 - 240), u'x');
    const QString taysi = LaskeMuutPerustelut(p).txtEuSeliteN;
    EXPECT_EQ(taysi.size(), 240);
    EXPECT_TRUE(taysi.endsWith("(lannan N)")) << taysi.toStdString();

    // Now the name alone fills the limit. The opening takes 35 characters, which leaves room for
    // 205 of the 240 letters, and the cut falls inside the name.
    p.kasvilaji = QString(240, u'y');
    const QString pTeksti = LaskeMuutPerustelut(p).txtEuSeliteP;
    EXPECT_EQ(pTeksti, ("Käyttäjän antama P:n tukiraja 15kg." + p.kasvilaji).left(240));
}

} // namespace
