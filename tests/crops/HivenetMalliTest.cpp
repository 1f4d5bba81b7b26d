/*
 * Checks the model that plans trace element fertilising on five pages, in the order boron, copper,
 * zinc, manganese and magnesium. A page goes from the soil class and the crop group to a need,
 * takes off what the crop already gets, and turns the rest into a rate of the chosen fertiliser.
 * The tests fill the catalogue, open the model with Avaa, then pick groups and fertilisers by hand
 * or let HaeKaikki do it for all pages. TarkistaLiikalannoitus comes last: tulokset stays empty
 * until it has accepted the plan. Message boxes are recorded, and their answers are queued before
 * the call that asks.
 */
#include "crops/HivenetMalli.h"
#include "support/GlobalStateFixture.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Malli = HivenetMalli;
using common::Answer;

// Builds one catalogue entry: pitoisuus, n and k are percentages of the product, raja is the
// warning limit in kg/ha. Phosphorus is not set.
clsHivenlannoite lannoite(const QString& nimi, const QString& ravinne, double pitoisuus, qint16 raja, double n = 0,
                          double k = 0)
{
    clsHivenlannoite l;
    l.sNimi = nimi;
    l.sRavinne = ravinne;
    l.dRavinnePitoisuus = pitoisuus;
    l.iVaroitusrajaKgHa = raja;
    l.dNpitoisuus = n;
    l.dKpitoisuus = k;
    return l;
}

// Two boron and two magnesium fertilisers, one of the other elements; the
// first boron one is weak enough for small rests to give whole tens.
QList<clsHivenlannoite> luettelo()
{
    // The order matters: pages list their fertilisers in it, HaeKaikki proposes the first of them,
    // and a test below removes the copper one by its index 1. "Tuntematon" has an element that
    // none of the five pages is for.
    return {lannoite("Boori 1,5", "B", 1.5, 100, 10),  lannoite("Kupari 25", "Cu", 25.4, 19),
            lannoite("Boori 11", "B", 11.3, 26),       lannoite("Sinkki 36", "Zn", 36.4, 27),
            lannoite("Mangaani 32", "Mn", 32.5, 61),   lannoite("Kieseriitti", "Mg", 15, 1000, 0, 24.9),
            lannoite("Katkera suola", "Mg", 9.9, 505), lannoite("Tuntematon", "S", 20, 10)};
}

// One and the same class for all five pages, for tests where the page makes the difference.
std::array<QString, Malli::Sivuja> kaikki(const QString& luokka)
{
    return {luokka, luokka, luokka, luokka, luokka};
}

class HivenetMalliTest : public testing_support::GlobalStateFixture {
protected:
    // The catalogue is filled before a test opens the model, so the tests that use malli start
    // with the lists in place. Tests that build a model of their own have to fill it themselves if
    // they need fertilisers.
    HivenetMalliTest() { malli.TaytaLannoitteet(luettelo()); }

    std::array<QString, Malli::Sivuja> tilat() const
    {
        std::array<QString, Malli::Sivuja> t;
        for (int i = 0; i < Malli::Sivuja; ++i)
            t[i] = malli.sivu(i).lblValittu;
        return t;
    }

    // New for each test, like the fixture around it.
    Malli malli;
};

TEST_F(HivenetMalliTest, ListsHoldEachElementsFertilisersAfterTheDashInCatalogueOrder)
{
    EXPECT_EQ(malli.lannoitteet(Malli::B), (QStringList{"-", "Boori 1,5", "Boori 11"}));
    EXPECT_EQ(malli.lannoitteet(Malli::Zn), (QStringList{"-", "Sinkki 36"}));
    EXPECT_EQ(malli.lannoitteet(Malli::Mg), (QStringList{"-", "Kieseriitti", "Katkera suola"}));
    // Row 0 is the dash, so the two magnesium fertilisers make three rows and the first of them is
    // row 1. The other tests pass these same row numbers to ValitseLannoite.
    EXPECT_EQ(malli.lannoiterivit(Malli::Mg).size(), 3);
    EXPECT_FLOAT_EQ(malli.lannoiterivit(Malli::Mg)[1].pitoisuus, 15);
    EXPECT_EQ(malli.lannoiterivit(Malli::Mg)[1].varoitusraja, 1000);
    // The sizes fit group numbers that start from 0, which stands for no group: boron's 14 rows
    // are 0 to 13, and 13 is used below.
    EXPECT_EQ(Malli::kasviryhmat(Malli::B).size(), 14);
    EXPECT_EQ(Malli::kasviryhmat(Malli::Mn).size(), 10);
    EXPECT_EQ(Malli::kasviryhmat(Malli::Mg).size(), 3);
    EXPECT_EQ(Malli::kehote(Malli::Zn), "Kasviryhmä jolle sinkkilannoitus suunnitellaan");
}

TEST_F(HivenetMalliTest, HaeKaikkiTakesTheCropsGroupsAndReportsWhatItCouldNotPlan)
{
    const QString tunnistamatta = "Ohjelma ei tunnista oikeaa kasviryhmää: ";
    const QString eiLeimaa = "Viljavuusleimaa ei ole: ";
    const QString muita = "Käyttäjä voi valita myös muun lannoitteen: ";
    struct Tapaus {
        const char* nimi;
        qint16 kasvi;
        std::array<QString, Malli::Sivuja> luokat;
        bool ilmanKuparia;
        QStringList viestit;
        std::array<QString, Malli::Sivuja> tilat;
    };
    // Builds the closing report around the lines a case expects, so that the cases state just the
    // lines.
    const auto raportti = [](const QString& rivit) { return "Ongelmat:\n" + rivit + "\nSuunnittele erikseen käsin."; };
    // Boron and magnesium are named as open to another choice because the catalogue has two of
    // each. Zinc finds no group for crop 1 and gets "?", but a missing class shows "Leimaa ei ole"
    // instead. Crop codes 0 and 9 find no group on any page, so even the magnesium question is not
    // asked.
    const Tapaus tapaukset[] = {
        {"cereal with a zinc class",
         1,
         kaikki("Huono"),
         false,
         {Malli::ErillinenMg, raportti(tunnistamatta + "sinkki.\n" + muita + "boori, magnesium.\n")},
         {"Suunniteltu", "Suunniteltu", "?", "Suunniteltu", "Suunniteltu"}},
        {"cereal without a zinc class",
         1,
         {"Huono", "Huono", "-", "Huono", "Huono"},
         false,
         {Malli::ErillinenMg, raportti(eiLeimaa + "sinkki.\n" + muita + "boori, magnesium.\n")},
         {"Suunniteltu", "Suunniteltu", "Leimaa ei ole", "Suunniteltu", "Suunniteltu"}},
        {"no copper fertiliser",
         4,
         {"Huono", "Huono", "", "Huono", "Huono"},
         true,
         {Malli::ErillinenMg, raportti(eiLeimaa + "kupari, sinkki.\n" + muita + "boori, magnesium.\n")},
         {"Suunniteltu", "?", "Leimaa ei ole", "Suunniteltu", "Suunniteltu"}},
        {"crop code 0",
         0,
         kaikki("Huono"),
         false,
         {raportti(tunnistamatta + "boori, kupari, sinkki, mangaani, magnesium.\n")},
         kaikki("?")},
        {"crop code 9",
         9,
         kaikki("Huono"),
         false,
         {raportti(tunnistamatta + "boori, kupari, sinkki, mangaani, magnesium.\n")},
         kaikki("?")},
        {"nothing to report",
         8,
         kaikki("Korkea"),
         false,
         {},
         {"Ei tarvetta", "Ei tarvetta", "", "Ei tarvetta", "Ei tarvetta"}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // A recorder for each case keeps its texts, and an answer it did not use, apart from those
        // of the next case.
        testing_support::RecordingPresenter laatikot;
        Malli m;
        QList<clsHivenlannoite> l = luettelo();
        // Index 1 is "Kupari 25", the only copper entry, so the copper list is left with the dash.
        if (t.ilmanKuparia)
            l.removeAt(1);
        m.TaytaLannoitteet(l);
        m.Avaa(t.kasvi, {}, t.luokat, true);
        // The Yes is for the magnesium question; the cases that do not ask it leave the answer
        // unused.
        laatikot.answer(Answer::Yes);
        m.HaeKaikki();
        EXPECT_EQ(laatikot.texts(), t.viestit);
        for (int i = 0; i < Malli::Sivuja; ++i)
            EXPECT_EQ(m.sivu(i).lblValittu, t.tilat[i]) << i;
    }
}

TEST_F(HivenetMalliTest, HaeKaikkiProposesTheFirstFertiliserAndPutsPagesWithoutAGroupBackToTheDash)
{
    malli.Avaa(1, {}, kaikki("Huono"), true);
    boxes.answer(Answer::Yes);
    malli.HaeKaikki();
    // Boron: group 3 needs 0.3 of the 1.5 % fertiliser.
    const Malli::Sivu& b = malli.sivu(Malli::B);
    // A need of 0.30 kg/ha at 1.5 % takes 0.30 / 1.5 * 100 = 20 kg/ha of the product. Its 10 % of
    // nitrogen gives 2, and it has no potassium.
    EXPECT_EQ(b.kasviryhma, 3);
    EXPECT_EQ(b.lblTarve, "0.30");
    EXPECT_EQ(b.lannoite, "Boori 1,5");
    EXPECT_EQ(b.txtLannoiteKgHa, "20");
    EXPECT_EQ(b.txtHivenenNPK, (std::array<QString, 3>{"2", "0", "0"}));
    // Zinc has a class here but no group for this crop, so the page falls back to 0.
    EXPECT_EQ(malli.sivu(Malli::Zn).kasviryhma, 0);
    // Copper 10 kg/ha of a 25.4 % fertiliser would be 40 kg/ha; its limit is 19.
    EXPECT_EQ(malli.sivu(Malli::Cu).txtLannoiteKgHa, "19");
    // The hints stay as the opening left them.
    EXPECT_EQ(b.lblOhje, "");
}

TEST_F(HivenetMalliTest, NeedIsTheTableValueTimesTheFactorOfTheChecks)
{
    struct Tapaus {
        int hiven;
        int ryhma;
        const char* luokka;
        bool perustaminen;
        bool sijoittaen;
        const char* tarve;
    };
    // The factor depends on both the group and the check. Boron group 9 falls from 2.00 to 0.67
    // when placing is ticked, while group 3 keeps its 0.30. Strawberry gets 1.20 * 0.5 = 0.60
    // unless it is being established. An unknown class counts as no need, not as an error.
    const Tapaus tapaukset[] = {
        {Malli::B, 9, "Välttävä", false, true, "0.47"}, // 1.4 / 3
        {Malli::B, 9, "Huono", false, true, "0.67"},    // 2.0 / 3
        {Malli::B, 9, "Huono", false, false, "2.00"},   // placing concerns vegetables only when ticked
        {Malli::B, 3, "Huono", false, true, "0.30"},    // field crops: no factor
        {Malli::B, 4, "Huono", false, false, "0.60"},   // strawberry halved
        {Malli::B, 4, "Huono", true, false, "1.20"},    // unless being established
        {Malli::Cu, 3, "Huono", false, false, "2.00"},  // berries and apple halved
        {Malli::Cu, 3, "Huono", true, false, "4.00"},
        {Malli::Cu, 2, "Huono", false, false, "10.00"}, // other groups whole
        {Malli::Zn, 3, "Välttävä", false, false, "1.00"},
        {Malli::Mn, 3, "Huono", false, false, "2.50"},
        {Malli::Mn, 8, "Huono", false, false, "12.00"}, // the vegetables' "Juurikasvit"
        {Malli::Mg, 2, "Tyydyttävä", false, false, "20.00"},
        {Malli::Cu, 3, "tuntematon", false, false, "0.00"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << t.hiven << " " << t.ryhma << " " << t.luokka);
        // This model gets no catalogue: the need comes from the class, the group and the checks
        // and does not depend on a fertiliser.
        Malli m;
        m.Avaa(0, {}, kaikki(t.luokka), false);
        // The checks are set after the opening and before the calculation, which reads them.
        m.AsetaVihannesSijoittaen(t.sijoittaen);
        if (t.hiven != Malli::Mg)
            m.AsetaMarjoillaPerustaminen(t.hiven, t.perustaminen);
        m.LaskeHivenenTarve(t.hiven, t.ryhma, false);
        EXPECT_EQ(m.sivu(t.hiven).lblTarve, t.tarve);
    }
}

TEST_F(HivenetMalliTest, RateIsTheRestInWholeTensCappedAtTheWarningLimit)
{
    struct Tapaus {
        qint16 raja;
        const char* maara;
        const char* tila;
    };
    // Need 0.40 (boron group 1, "Tyydyttävä"), 0.05 from the crop form: rest
    // 0.35, of a 1.5 % fertiliser 23.33 kg/ha.
    for (const Tapaus& t :
         {Tapaus{100, "20", "Suunniteltu"}, Tapaus{15, "15", "Suunniteltu"}, Tapaus{0, "0", "Ei tarvetta"}}) {
        SCOPED_TRACE(t.raja);
        Malli m;
        m.TaytaLannoitteet({lannoite("Boori", "B", 1.5, t.raja, 12.5)});
        LANNOITA::Hivensummat saanti;
        saanti.b = 0.05;
        m.Avaa(0, saanti, kaikki("Tyydyttävä"), false);
        m.ValitseKasviryhma(Malli::B, 1);
        const Malli::Sivu& s = m.sivu(Malli::B);
        EXPECT_EQ(s.lblTarve, "0.40");
        EXPECT_EQ(s.lblVahennys, "0.05");
        EXPECT_EQ(s.lblJaannos, "0.35");
        // With a single boron fertiliser in the list, picking the group is enough to choose it as
        // well.
        EXPECT_EQ(s.lannoiteIndeksi, 1);
        EXPECT_EQ(s.txtLannoiteKgHa, t.maara);
        EXPECT_EQ(s.lblValittu, t.tila);
        EXPECT_EQ(s.lblOhje, Malli::Varastolannoitus);
    }
}

TEST_F(HivenetMalliTest, PickingAGroupTellsWhyNothingIsProposed)
{
    struct Tapaus {
        const char* nimi;
        int hiven;
        int ryhma;
        QString luokka;
        double saanti;
        QStringList viestit;
        QString tila;
        int ryhmaLopuksi;
        Malli::Tulos tulos;
    };
    // A dash and a blank both count as no class, and the group goes back to 0; when there is
    // simply no need the group stays. Copper group 2 needs 10.00, so a supply of exactly 10
    // already covers it. With two boron fertilisers the choice is left to the user and the status
    // stays empty.
    const Tapaus tapaukset[] = {
        {"no class", Malli::Cu, 2, "-", 0, {Malli::EiLeimaa}, "Leimaa ei ole", 0, Malli::EiLuokkaaTaiLannoitetta},
        {"empty class", Malli::Cu, 2, " ", 0, {Malli::EiLeimaa}, "Leimaa ei ole", 0, Malli::EiLuokkaaTaiLannoitetta},
        {"supply covers the need",
         Malli::Cu,
         2,
         "Huono",
         10,
         {Malli::EiTarvita},
         "Ei tarvetta",
         2,
         Malli::EiLannoitusta},
        {"class needs nothing", Malli::Zn, 4, "Korkea", 0, {Malli::EiTarvita}, "Ei tarvetta", 4, Malli::EiLannoitusta},
        {"several fertilisers", Malli::B, 13, "Huono", 0, {Malli::UseampiaLannoitteita}, "", 13, Malli::ValitseItse},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        testing_support::RecordingPresenter laatikot;
        Malli m;
        m.TaytaLannoitteet(luettelo());
        LANNOITA::Hivensummat saanti;
        // The supply always goes to copper; the cases of the other elements have 0 here.
        saanti.Cu = t.saanti;
        m.Avaa(0, saanti, kaikki(t.luokka), false);
        m.ValitseKasviryhma(t.hiven, t.ryhma);
        EXPECT_EQ(laatikot.texts(), t.viestit);
        const Malli::Sivu& s = m.sivu(t.hiven);
        EXPECT_EQ(s.lblValittu, t.tila);
        EXPECT_EQ(s.kasviryhma, t.ryhmaLopuksi);
        EXPECT_EQ(s.lannoite, "-");
        EXPECT_EQ(s.txtLannoiteKgHa, "0");
        // Called after the texts have been compared, so that nothing it may tell is counted among
        // the messages of the picking.
        EXPECT_EQ(m.LaskeHivenenTarve(t.hiven, t.ryhma, true), t.tulos);
    }
}

TEST_F(HivenetMalliTest, MagnesiumAsksForASeparateDoseAndNoLeavesThePageEmpty)
{
    malli.Avaa(0, {}, kaikki("Huono"), false);
    boxes.answer(Answer::No);
    malli.ValitseKasviryhma(Malli::Mg, 1);
    EXPECT_EQ(boxes.texts(), QStringList{Malli::ErillinenMg});
    EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNo);
    EXPECT_EQ(boxes.messages[0].unattended, Answer::No);
    // A No undoes the picking itself: the group is back at 0 and no need is left on the page.
    EXPECT_EQ(malli.sivu(Malli::Mg).kasviryhma, 0);
    EXPECT_EQ(malli.sivu(Malli::Mg).lblTarve, "0.00");
    EXPECT_EQ(malli.sivu(Malli::Mg).lblValittu, "");

    boxes.answer(Answer::Yes);
    malli.ValitseKasviryhma(Malli::Mg, 1);
    // After the Yes the need is worked out, and the two magnesium fertilisers then bring the
    // message that asks the user to choose.
    EXPECT_EQ(malli.sivu(Malli::Mg).lblTarve, "60.00");
    EXPECT_EQ(boxes.texts().last(), Malli::UseampiaLannoitteita);
}

TEST_F(HivenetMalliTest, SupplyArgumentsReachTheirOwnElementsPage)
{
    LANNOITA::Hivensummat saanti;
    saanti.b = 0.123;
    saanti.Cu = 1;
    saanti.Mn = 2;
    saanti.Zn = 3;
    saanti.Mg = 4.5;
    malli.Avaa(1, saanti, kaikki("Huono"), false);
    // In page order zinc comes before manganese, so the 3 stands ahead of the 2. Different values
    // in all five show a mix-up, and 0.123 shows the rounding to two decimals.
    const std::array<QString, Malli::Sivuja> odotetut{"0.12", "1.00", "3.00", "2.00", "4.50"};
    for (int i = 0; i < Malli::Sivuja; ++i)
        EXPECT_EQ(malli.sivu(i).lblVahennys, odotetut[i]) << i;
    EXPECT_FALSE(malli.cmdHaeNakyvissa());
}

TEST_F(HivenetMalliTest, EveryOpeningStartsFromTheDashButTheChecksStay)
{
    malli.Avaa(1, {}, kaikki("Huono"), true);
    // The first opening is filled with things a second one must clear: a plan, a typed nutrient, a
    // browsed sample and another front page. The two checks are the exception and have to survive.
    malli.AsetaMarjoillaPerustaminen(Malli::Cu, true);
    malli.AsetaVihannesSijoittaen(true);
    boxes.answer(Answer::Yes);
    malli.HaeKaikki();
    malli.MuutaNPK(Malli::Zn, 0, "7");
    malli.VaihdaNayte(Malli::B, {});
    malli.TuoEteen(Malli::Mn);

    malli.Avaa(1, {}, kaikki("Hyvä"), true);
    EXPECT_EQ(malli.etusivu(), 0);
    EXPECT_TRUE(malli.chkVihannesSijoittaen());
    EXPECT_TRUE(malli.sivu(Malli::Cu).chkMarjoillaPerustaminen);
    for (int i = 0; i < Malli::Sivuja; ++i) {
        SCOPED_TRACE(i);
        const Malli::Sivu& s = malli.sivu(i);
        EXPECT_EQ(s.kasviryhma, 0);
        EXPECT_EQ(s.lannoite, "-");
        EXPECT_EQ(s.txtLannoiteKgHa, "0");
        EXPECT_EQ(s.txtHivenenNPK, (std::array<QString, 3>{}));
        EXPECT_EQ(s.lblValittu, "");
        EXPECT_EQ(s.luokka, "Hyvä");
        EXPECT_EQ(s.kuvake, "Hyvä");
        EXPECT_FALSE(s.lblNayteNroNakyvissa);
    }
    // Crop 1 has no zinc group to suggest, which is -1 and not the 0 of a page where nothing is
    // picked.
    EXPECT_EQ(malli.sivu(Malli::Zn).oletusryhma, -1);
    EXPECT_EQ(malli.sivu(Malli::Mg).oletusryhma, 1);
}

TEST_F(HivenetMalliTest, TypedNameAndRateDecideTheStatusWhenLeft)
{
    struct Tapaus {
        const char* nimi;
        const char* maara;
        const char* maarastaPoistuttua;
        const char* nimestaPoistuttua;
    };
    // Leaving the name keeps the status it found for a rate without a name.
    const Tapaus tapaukset[] = {
        {"Oma boori", "30", "Suunniteltu", "Suunniteltu"},
        {"Oma boori", "0", "", "Ei tarvetta"},
        {"Oma boori", "", "", "Ei tarvetta"},
        {" - ", "30", "", "Leimaa ei ole"},
        {"", "30", "", "Leimaa ei ole"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << '"' << t.nimi << "\" " << t.maara);
        // Both ways of leaving start from a new model, because the first would already have
        // changed the status the second begins with.
        for (bool maarasta : {true, false}) {
            Malli m;
            m.Avaa(0, {}, kaikki("-"), false);
            m.ValitseKasviryhma(Malli::B, 1);
            m.ValitseLannoite(Malli::B, 1);
            // The class "-" gives this starting status. The cases without a name show it again
            // after the name is left, so it has to be in place before the typing.
            ASSERT_EQ(m.sivu(Malli::B).lblValittu, "Leimaa ei ole");
            m.MuutaNPK(Malli::B, 0, "x");
            m.KirjoitaLannoite(Malli::B, t.nimi);
            m.MuutaMaaraa(Malli::B, t.maara);
            // A typed name has no contents: its N, P and K are the user's.
            EXPECT_EQ(m.sivu(Malli::B).txtHivenenNPK[0], "");
            // Typed after the name and the rate, and still gone afterwards: leaving either box
            // empties the nutrient boxes again.
            m.MuutaNPK(Malli::B, 0, "4");
            if (maarasta)
                m.PoistuMaarasta(Malli::B);
            else
                m.PoistuLannoitteesta(Malli::B);
            EXPECT_EQ(m.sivu(Malli::B).lblValittu, maarasta ? t.maarastaPoistuttua : t.nimestaPoistuttua);
            EXPECT_EQ(m.sivu(Malli::B).txtHivenenNPK[0], "");
        }
    }
}

TEST_F(HivenetMalliTest, KeyFiltersLimitTheRateAndTheName)
{
    struct Tapaus {
        // The two filters share a signature, so one table covers both. They return the key to
        // accept it and 0 to swallow it.
        int (*suodatin)(const Tekstikentta&, int);
        QString teksti;
        int nappain;
        int tulos;
    };
    const QString nimi24(24, u'a');
    // The limits fall one key after the last accepted one: "999" and 9 make 9999, the largest
    // rate, and 24 characters and one more make the 25 a name may have. Backspace passes even when
    // the box is full, or the text could not be shortened.
    const Tapaus tapaukset[] = {
        {&Malli::MaaranNappain, "999", '9', '9'},
        {&Malli::MaaranNappain, "9999", '9', 0}, // a fifth digit
        {&Malli::MaaranNappain, "12", 'a', 0},
        {&Malli::MaaranNappain, "1234", PERUS::Askelpalautin, PERUS::Askelpalautin},
        {&Malli::NimenNappain, nimi24, 'b', 'b'},
        {&Malli::NimenNappain, nimi24 + "b", 'c', 0},
        {&Malli::NimenNappain, nimi24 + "b", PERUS::Askelpalautin, PERUS::Askelpalautin},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << t.teksti.toStdString() << " + " << t.nappain);
        EXPECT_EQ(t.suodatin({t.teksti, false}, t.nappain), t.tulos);
    }
}

// Adds a ready boron plan and the two question texts. A rate is judged against the model's own
// recommendation when there is one, and otherwise as the user's own, against a fixed limit.
class Liikalannoitus : public HivenetMalliTest {
protected:
    // Boron at rest 0.35 with the 1.5 % fertiliser: recommended 20 kg/ha.
    void boori(int indeksi)
    {
        LANNOITA::Hivensummat saanti;
        saanti.b = 0.05;
        malli.Avaa(0, saanti, kaikki("Tyydyttävä"), false);
        malli.ValitseKasviryhma(Malli::B, 1);
        // Needed because the catalogue has two boron fertilisers: picking the group proposes none
        // of them and tells so. That message is cleared next, so the tests see just what the check
        // asks.
        malli.ValitseLannoite(Malli::B, indeksi);
        boxes.messages.clear();
    }

    static QString suositusta(const QString& symboli)
    {
        return "Liiallinen hivenlannoitus alentaa satoja.\n" + symboli +
               "-lannoitetta on valittu enemmän kuin sen suositus on. Onko määrä oikein?";
    }
    static QString kayttajan(const QString& symboli)
    {
        return "Liiallinen lannoitus alentaa satoja.\n" + symboli +
               "-lannoite on käyttäjän antama. Määrä on epäilyttävän korkea. Onko määrä oikein?";
    }
};

TEST_F(Liikalannoitus, RatesAboveTheRecommendationOrTheLimitAreAsked)
{
    struct Tapaus {
        const char* nimi;
        std::function<void(Malli&)> valinta;
        const char* maara;
        QString kysymys;
    };
    const auto kirjoitettu = [](Malli& m) { m.KirjoitaLannoite(Malli::B, "Oma boori"); };
    const auto listalta = [](Malli&) {};
    const auto ilmanRyhmaa = [](Malli& m) {
        m.ValitseKasviryhma(Malli::B, 0);
        m.ValitseLannoite(Malli::B, 1);
    };
    // The recommendation is 20, and 5 % over it is 21: 21 passes and 22 is asked about. Without a
    // recommendation the limit is 200, itself still accepted. That holds for a typed name and also
    // for a listed fertiliser whose page has no group.
    const Tapaus tapaukset[] = {
        {"typed name over its limit", kirjoitettu, "250", kayttajan("B")},
        {"typed name at its limit", kirjoitettu, "200", ""},
        {"5 % over the recommendation", listalta, "21", ""},
        {"more than 5 % over", listalta, "22", suositusta("B")},
        {"listed without a group counts as the user's", ilmanRyhmaa, "201", kayttajan("B")},
        {"listed without a group under the limit", ilmanRyhmaa, "150", ""},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // The boron plan is made anew first, since a case changes the name, the group or the rate.
        boori(1);
        t.valinta(malli);
        malli.MuutaMaaraa(Malli::B, t.maara);
        // Queued even where no question is expected. An answer left over does no harm to the next
        // case, as they are all No.
        boxes.answer(Answer::No);
        EXPECT_EQ(malli.TarkistaLiikalannoitus(), t.kysymys.isEmpty());
        EXPECT_EQ(boxes.texts(), t.kysymys.isEmpty() ? QStringList{} : QStringList{t.kysymys});
        if (!boxes.messages.isEmpty()) {
            EXPECT_EQ(boxes.messages[0].icon, common::Icon::Stop);
            EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNoDefaultNo);
            EXPECT_EQ(boxes.messages[0].unattended, Answer::No);
        }
        boxes.messages.clear();
    }
}

TEST_F(Liikalannoitus, MagnesiumIsCheckedLikeTheOthersAndNoBringsItsPageToTheFront)
{
    malli.Avaa(0, {}, kaikki("Välttävä"), false);
    // The Yes goes to the separate dose question that picking a magnesium group asks; without it
    // the page would stay empty.
    boxes.answer(Answer::Yes);
    malli.ValitseKasviryhma(Malli::Mg, 1);
    malli.ValitseLannoite(Malli::Mg, 1);
    // 40 kg/ha of Mg at 15 %: 266.67, in tens 270.
    ASSERT_EQ(malli.sivu(Malli::Mg).txtLannoiteKgHa, "270");
    // 24.9 % of 270 kg/ha is 67.23, shown as 67.
    EXPECT_EQ(malli.sivu(Malli::Mg).txtHivenenNPK, (std::array<QString, 3>{"0", "0", "67"}));
    // 270 and 5 % make 283.5, so 284 is the first whole rate that is asked about and 283 the last
    // that passes.
    malli.MuutaMaaraa(Malli::Mg, "284");
    boxes.messages.clear();
    boxes.answer(Answer::No);
    EXPECT_FALSE(malli.TarkistaLiikalannoitus());
    EXPECT_EQ(boxes.texts(), QStringList{suositusta("Mg")});
    EXPECT_EQ(malli.etusivu(), Malli::Mg);
    EXPECT_FALSE(malli.hyvaksytty());

    malli.MuutaMaaraa(Malli::Mg, "283");
    boxes.messages.clear();
    EXPECT_TRUE(malli.TarkistaLiikalannoitus());
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_TRUE(malli.hyvaksytty());
}

// The main nutrients are worked out from the rate: a rate that gives more
// than their boxes take is told by the box and the choice is not taken.
TEST_F(Liikalannoitus, AMainNutrientWorkedOutPastItsBoxIsToldAndNotTaken)
{
    malli.Avaa(0, {}, kaikki("Välttävä"), false);
    boxes.answer(Answer::Yes);
    malli.ValitseKasviryhma(Malli::Mg, 1);
    malli.ValitseLannoite(Malli::Mg, 1);
    malli.MuutaMaaraa(Malli::Mg, "450");
    malli.PoistuMaarasta(Malli::Mg);
    // 24.9 % of 450 kg/ha is 112.05, over the 100 the box takes.
    ASSERT_EQ(malli.sivu(Malli::Mg).txtHivenenNPK[2], "112");
    boxes.messages.clear();
    // 450 is also far over the recommended 270, but the expected texts hold the box message alone:
    // the box limits stop the check before the question, so this Yes cannot let the plan through.
    boxes.answer(Answer::Yes);
    EXPECT_FALSE(malli.TarkistaLiikalannoitus());
    EXPECT_EQ(boxes.texts(), QStringList{"Ruudun \"Mg: Lannoitteen pääravinteet K\" arvo \"112\" ei kelpaa: suurin "
                                         "sallittu lukuarvo on 100."});
    EXPECT_EQ(malli.etusivu(), Malli::Mg);
    EXPECT_FALSE(malli.hyvaksytty());
    EXPECT_TRUE(malli.tulokset() == LANNOITA::Hivenlannoitteet{});
}

// The catalogue's name may be wider than the plan stores, and the rate it
// proposes is capped only by the fertiliser's warning limit: either past its
// box is told by the box and nothing is taken.
TEST_F(Liikalannoitus, ANameOrARateFromTheCataloguePastItsBoxIsToldAndNotTaken)
{
    struct Tapaus {
        const char* nimi;
        clsHivenlannoite lannoite;
        QString viesti;
    };
    // The first name is 13 + 1 + 11 = 25 characters and just fits; the added " 30" makes it 28.
    const Tapaus tapaukset[] = {
        {"name as wide as the plan stores", lannoite("Booripitoinen lehtilannos", "B", 1.5, 100), ""},
        {"name wider than the plan stores", lannoite("Booripitoinen lehtilannos 30", "B", 1.5, 100),
         "Ruudun \"B: Hivenlannoite\" arvo \"Booripitoinen lehtilannos 30\" ei kelpaa: ruutuun mahtuu enintään 25 "
         "merkkiä."},
        // Rest 0.35 kg/ha of a 0.001 % fertiliser: 35000 kg/ha, capped at 30000.
        {"rate capped past the rate box", lannoite("Laimea boori", "B", 0.001, 30000),
         "Ruudun \"B: Hivenlannoitetta kg/ha\" arvo \"30000\" ei kelpaa: suurin sallittu lukuarvo on 9999."},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        malli.TaytaLannoitteet({t.lannoite});
        boori(1);
        // Another page is brought to the front so that finding boron there afterwards shows that
        // the check moved it.
        malli.TuoEteen(Malli::Mg);
        EXPECT_EQ(malli.TarkistaLiikalannoitus(), t.viesti.isEmpty());
        EXPECT_EQ(boxes.texts(), t.viesti.isEmpty() ? QStringList{} : QStringList{t.viesti});
        if (!t.viesti.isEmpty()) {
            EXPECT_EQ(malli.etusivu(), Malli::B);
            EXPECT_TRUE(malli.tulokset() == LANNOITA::Hivenlannoitteet{});
        }
    }
}

TEST_F(Liikalannoitus, AListedFertiliserWithoutTheElementIsJudgedAsTheUsersOwn)
{
    // With 0 % of boron no rate can be worked out from the need, so the recommendation is 0. The
    // check then uses the 200 of the user's own fertilisers, not the 50 given here: 200 passes and
    // 250 is asked about.
    malli.TaytaLannoitteet({lannoite("Tyhjä boori", "B", 0, 50)});
    boori(1);
    EXPECT_EQ(malli.sivu(Malli::B).txtLannoiteKgHa, "0");
    for (const auto& [maara, kysytaan] : {std::pair{"200", false}, std::pair{"250", true}}) {
        SCOPED_TRACE(maara);
        malli.MuutaMaaraa(Malli::B, maara);
        boxes.answer(Answer::No);
        EXPECT_EQ(malli.TarkistaLiikalannoitus(), !kysytaan);
        EXPECT_EQ(boxes.texts(), kysytaan ? QStringList{kayttajan("B")} : QStringList{});
        boxes.messages.clear();
    }
}

TEST_F(HivenetMalliTest, ResultsHoldThePagesWithAFertiliserAndARate)
{
    malli.Avaa(1, {}, kaikki("Huono"), true);
    boxes.answer(Answer::Yes);
    malli.HaeKaikki();
    // Copper planned, then set to 0; manganese planned, then its fertiliser back to "-".
    malli.MuutaMaaraa(Malli::Cu, "0");
    malli.ValitseLannoite(Malli::Mn, 0);
    malli.KirjoitaLannoite(Malli::Zn, "Oma sinkki ");
    malli.MuutaMaaraa(Malli::Zn, "12");
    // The nutrients are typed after the name and the rate, because changing those empties the
    // nutrient boxes.
    malli.MuutaNPK(Malli::Zn, 0, "3");
    malli.MuutaNPK(Malli::Zn, 2, "1");
    // 21 is 5 % over the proposed 20, the most that passes without a question.
    malli.MuutaMaaraa(Malli::B, "21");
    // The pages are filled in, but nothing counts as a result before the check has accepted it.
    EXPECT_TRUE(malli.tulokset() == LANNOITA::Hivenlannoitteet{});

    ASSERT_TRUE(malli.TarkistaLiikalannoitus()) << boxes.texts().join("|").toStdString();
    LANNOITA::Hivenlannoitteet odotettu;
    odotettu.pubBLanNimi = "Boori 1,5";
    odotettu.pubBLanKg = 21;
    // The blank behind the typed name is kept as it is.
    odotettu.pubZnLanNimi = "Oma sinkki ";
    odotettu.pubZnLanKg = 12;
    odotettu.pubMgLanNimi = "Kieseriitti";
    // Magnesium needs 60, which at 15 % is 400 kg/ha of the product.
    odotettu.pubMgLanKg = 400;
    odotettu.mdHiventenN = 2 + 3; // 10 % of 21 kg/ha and the user's own
    // 24.9 % of 400 is 99.6, rounded to 100. The sum of 101 is accepted because the limit of 100
    // holds for one page's box, not for the total.
    odotettu.mdHiventenK = 1 + 100;
    const LANNOITA::Hivenlannoitteet tulos = malli.tulokset();
    EXPECT_EQ(tulos.pubBLanNimi, odotettu.pubBLanNimi);
    EXPECT_EQ(tulos.pubCuLanNimi, "");
    EXPECT_EQ(tulos.pubMnLanNimi, "");
    EXPECT_TRUE(tulos == odotettu) << tulos.pubMgLanKg << " " << tulos.mdHiventenN << " " << tulos.mdHiventenK;

    // Discarding empties the results even after they were accepted.
    malli.Hylkaa();
    EXPECT_TRUE(malli.tulokset() == LANNOITA::Hivenlannoitteet{});
}

TEST_F(HivenetMalliTest, BrowsingTakesTheNextSampleWithAClassInTurn)
{
    clsColLohkonNaytteet naytteet;
    // The second and third samples have no copper class and are to be passed over.
    for (const char* luokka : {"Huono", "-", "", "Hyvä", "Välttävä"}) {
        auto n = std::make_shared<clsViljavuusnayte>();
        n->naytCu = luokka;
        naytteet.LisaaNayte(n);
    }
    malli.Avaa(0, {}, kaikki("Tyydyttävä"), false);
    malli.ValitseKasviryhma(Malli::Cu, 2);
    boxes.messages.clear();
    struct Askel {
        const char* luokka;
        const char* numero;
        const char* tarve;
    };
    // The number shown is the sample's place among all five, so it goes from 1 to 4, then 5, and
    // starts again from 1. Copper group 2 stays picked, and its need follows the class: 10.00,
    // 0.00 and 4.00.
    for (const Askel& a : {Askel{"Huono", "Näyte nro. 1", "10.00"}, Askel{"Hyvä", "Näyte nro. 4", "0.00"},
                           Askel{"Välttävä", "Näyte nro. 5", "4.00"}, Askel{"Huono", "Näyte nro. 1", "10.00"}}) {
        SCOPED_TRACE(a.numero);
        malli.VaihdaNayte(Malli::Cu, naytteet);
        const Malli::Sivu& s = malli.sivu(Malli::Cu);
        EXPECT_EQ(s.luokka, a.luokka);
        EXPECT_EQ(s.kuvake, a.luokka);
        EXPECT_TRUE(s.lblNayteNroNakyvissa);
        EXPECT_EQ(s.lblNayteNro, a.numero);
        // The need follows without a word.
        EXPECT_EQ(s.lblTarve, a.tarve);
    }
    EXPECT_TRUE(boxes.messages.isEmpty());
    // The other pages keep the caller's class.
    EXPECT_EQ(malli.sivu(Malli::B).luokka, "Tyydyttävä");
}

TEST_F(HivenetMalliTest, BrowsingWithOneOrNoSampleTellsSo)
{
    clsColLohkonNaytteet naytteet;
    auto n = std::make_shared<clsViljavuusnayte>();
    n->naytMn = "Huono";
    naytteet.LisaaNayte(n);
    malli.Avaa(0, {}, kaikki("Hyvä"), false);
    // A fertiliser is chosen first to show that browsing drops it: the page returns to the dash
    // with an empty rate, not "0".
    malli.ValitseLannoite(Malli::Mn, 1);

    malli.VaihdaNayte(Malli::Mn, naytteet);
    EXPECT_EQ(boxes.texts(), QStringList{Malli::VainYksiNayte});
    // The only sample is still taken into use; the message just tells that there is no other to
    // turn to.
    EXPECT_EQ(malli.sivu(Malli::Mn).luokka, "Huono");
    EXPECT_EQ(malli.sivu(Malli::Mn).lannoite, "-");
    EXPECT_EQ(malli.sivu(Malli::Mn).txtLannoiteKgHa, "");
    EXPECT_EQ(malli.sivu(Malli::Mn).lblNayteNro, "Näyte nro. 1");

    boxes.messages.clear();
    // The sample has a manganese class but none for zinc, so this page has nothing to browse. The
    // picture goes to the dash while the class given at the opening stays.
    malli.VaihdaNayte(Malli::Zn, naytteet);
    EXPECT_EQ(boxes.texts(), QStringList{Malli::EiNaytetta});
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Information);
    EXPECT_EQ(malli.sivu(Malli::Zn).kuvake, "-");
    EXPECT_EQ(malli.sivu(Malli::Zn).luokka, "Hyvä");
    EXPECT_FALSE(malli.sivu(Malli::Zn).lblNayteNroNakyvissa);
}

TEST(lohkonHivenluokat, TakesTheTrimmedClassesInPageOrder)
{
    LohkoTietue lohko;
    lohko.b = "Huono       ";
    lohko.Cu = "Hyvä";
    lohko.Zn = " Korkea";
    lohko.Mn = "-";
    lohko.Mg = "";
    // Blanks go from both ends, a dash and an empty class pass through as they are, and zinc
    // stands before manganese as on the pages.
    EXPECT_EQ(lohkonHivenluokat(lohko), (std::array<QString, 5>{"Huono", "Hyvä", "Korkea", "-", ""}));
}

} // namespace
