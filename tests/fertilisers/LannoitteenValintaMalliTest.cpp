/*
 * Tests the fertiliser choice window's model against the shared program state: the model reads its
 * catalogue, need and field from there and writes the accepted choice back. A test fills the
 * catalogue and the need, opens the model and then checks the rows, the labels and the messages
 * caught in boxes. The model ranks when it is opened, so the need is set before that. Accepting
 * reuses the need record: tarveN then holds a catalogue index and tarveP a rate in kg per hectare,
 * so a test that goes on after an acceptance sets the need anew.
 */
#include "fertilisers/LannoitteenValintaMalli.h"
#include "fertilisers/SopivinLannoite.h"
#include "fertilisers/Viisitoistalannoitetta.h"
#include "support/GlobalStateFixture.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>

// gtest finds PrintTo through the namespace of the argument's type, so it stands in the global one
// beside LannoitustarveTietue and not in the unnamed one below. The quotes around the type make
// its padding visible in a failure text.
inline void PrintTo(const LannoitustarveTietue& t, std::ostream* out)
{
    *out << '"' << t.kasvityyppi.toStdString() << "\" " << t.tarveN << "/" << t.tarveP << "/" << t.tarveK << "/"
         << t.kevatN << "/" << t.kevatKg;
}

namespace {

using Malli = LannoitteenValintaMalli;
using common::Answer;

// One catalogue line for luettelo, written by position: {"Typpi", 27, 0, 0, -1, 1000} is an
// allowed fertiliser with 27 % N and 1000 in stock. Moving a field would change the meaning of the
// tests' data without a compile error.
struct Lannos {
    const char* nimi;
    float n;
    float p;
    float k;
    // -1 is allowed and 0 is not, so a test only has to mark the fertilisers that are to stay out.
    qint16 sallittu = -1;
    float varasto = 0;
    float kaytetty = 0;
    // The price of one kilo: 350 kg at 0.5 costs 175 per hectare.
    float hinta = 0.5f;
};

// The placeholder, then the fertilisers from index 1; the NPK text is made of
// the contents.
LannoiteTaulukkoTyyppi luettelo(std::initializer_list<Lannos> rivit)
{
    // One default record comes first, so the fertilisers' indexes start from 1 and an index of 0
    // can mean that none is chosen.
    LannoiteTaulukkoTyyppi tulos(1);
    for (const Lannos& r : rivit) {
        LannoiteTietue l;
        // The padding is there to be trimmed by the model: the row has to read "Typpi, 27-0-0",
        // without a gap before the comma.
        l.nimi = QString::fromUtf8(r.nimi) + "   ";
        l.NPK = QString("%1-%2-%3").arg(r.n).arg(r.p).arg(r.k);
        l.n = r.n;
        l.p = r.p;
        l.k = r.k;
        l.sallittuLohkolla = r.sallittu;
        l.varasto = r.varasto;
        l.kaytetty = r.kaytetty;
        l.hinta = r.hinta;
        tulos.append(l);
    }
    return tulos;
}

// The placeholder's flag comes first, so an expected list starts with a 0 that belongs to no
// fertiliser.
QList<qint16> liput(const LannoiteTaulukkoTyyppi& l)
{
    QList<qint16> tulos;
    for (const LannoiteTietue& r : l)
        tulos.append(r.sallittuLohkolla);
    return tulos;
}

// Holds one model bound to the state's own records, so a test can alter them between two calls and
// read what the model wrote into them. The state belongs to the base class and so outlives malli.
class LannoitteenValintaMalliTest : public testing_support::GlobalStateFixture {
protected:
    LannoitteenValintaMalliTest()
        : malli(state().LannoiteTaulukko, state().LannoitustarveTietue, state().LohkoTietue, state().LomakeHyvaksytty)
    {
        // The title is expected without this padding. The area of 2.5 ha is what turns a cost per
        // hectare into the cost of the field.
        state().LohkoTietue.Lohko = "Kotipelto           ";
        state().LohkoTietue.Pala = 2.5f;
        // The aid filter test passes the same two classes to LANNOITA::ValitseVaihtoehdot; if they
        // are changed here, they have to be changed there too.
        state().LohkoTietue.p = "Hyvä";
        state().LohkoTietue.k = "Hyvä";
    }

    // Replaces the whole need record, so an index or a rate left by an earlier acceptance is gone.
    // The type is padded to twelve characters, which is why whole records are compared with "vilja
    // ".
    void pyyda(float N, float P, float K, const char* kasvityyppi = "vilja", float kevatN = 0)
    {
        state().LannoitustarveTietue = {QString(kasvityyppi).leftJustified(12), N, P, K, kevatN, 0};
    }

    // Opens and shows the window, as the user finds it.
    void avaa(qint32 euN = 100, qint32 euP = 20, qint32 euSyysN = 60)
    {
        // A limit of -1 is an unknown one. Naytetaan has to follow, since a message raised by the
        // opening waits for it and the filters do nothing before it.
        malli.Avaa(euN, euP, euSyysN);
        malli.Naytetaan();
    }

    LannoitustarveTietue& tarve() { return state().LannoitustarveTietue; }
    LannoiteTaulukkoTyyppi& lannoitteet() { return state().LannoiteTaulukko; }

    Malli malli;
};

// The rate is the need divided by the content, rounded down to ten kilos, and the supply is worked
// out again from the rounded rate. The red mark goes by the deviation before rounding: 730 kg at
// 13 % is a tenth of a kilo short, prints as "+0" and is still marked.
TEST_F(LannoitteenValintaMalliTest, RateIsTheDrivingNeedRoundedDownToTens)
{
    struct Tapaus {
        float N;
        float n;
        const char* kgHa;
        const char* saantiN;
        const char* eroKgN;
        bool vajaa;
    };
    const Tapaus tapaukset[] = {
        {95, 27, "350", "95", "-1", true},  // 351.85: 94.5 kg N, half a kilo short
        {95, 13, "730", "95", "+0", true},  // 730.77: 94.9 kg N, shown as a zero deviation, never "-0"
        {60, 20, "300", "60", "+0", false}, // exactly
    };
    for (const Tapaus& t : tapaukset) {
        lannoitteet() = luettelo({{"Typpi", t.n, 0, 0}});
        pyyda(t.N, 0, 0);
        avaa();
        const Malli::Rivi& r = malli.rivi(0);
        EXPECT_EQ(r.kgHa, t.kgHa) << t.N << "/" << t.n;
        EXPECT_EQ(r.saanti[Malli::N], t.saantiN) << t.n;
        EXPECT_EQ(r.eroKg[Malli::N], t.eroKgN) << t.n;
        EXPECT_EQ(r.eroPunainen[Malli::N], t.vajaa) << t.n;
    }
}

// Row 0 is compared whole, so a field of Rivi that takes part in the comparison cannot change
// unnoticed. Its costs follow from the rate: 350 kg at 0.50 is 175 per hectare, and on 2.5 ha
// 437.5, shown as 438.
TEST_F(LannoitteenValintaMalliTest, OpeningFillsTheHeaderAndRankedRows)
{
    lannoitteet() = luettelo({{"Typpi", 27, 0, 0, -1, 0, 0, 0.5f}, {"Hidas", 13, 0, 0, -1, 0, 0, 0.4f}});
    // The negative K need tests the signs. Without K in the fertiliser the deviation is 0 - (-5.5)
    // = 5.5, shown as "+6", and its percentage is "+100" although the need it is compared with is
    // below zero.
    pyyda(95, 0, -5.5f);
    avaa(120, -1, 60);

    EXPECT_EQ(malli.otsikko(), "Lannoitteen valinta (Kotipelto 2,50 ha)");
    // A number that is not negative keeps a space where the minus sign would stand. The fourth
    // text is the spring need, which is empty unless the crop is a winter cereal.
    EXPECT_EQ(malli.lblTarve(), (std::array<QString, 4>{" 95", " 0", "-5.5", ""}));
    EXPECT_EQ(malli.lblEuN(), "120");
    EXPECT_EQ(malli.lblEuP(), "?");
    EXPECT_EQ(malli.vaihtoehtoja(), 2);
    EXPECT_FALSE(malli.syysvilja());
    EXPECT_FALSE(malli.syysviljanKehys());
    EXPECT_FALSE(malli.laskentaperusteNakyvissa());
    EXPECT_FALSE(malli.chkVarastoNakyvissa());

    Malli::Rivi odotettu;
    odotettu.nimi = "Typpi, 27-0-0";
    odotettu.tag = "1";
    odotettu.kgHa = "350";
    odotettu.mkHa = "175";
    odotettu.mkLohko = "438"; // 437.5
    odotettu.saanti = {"95", "0", "0"};
    odotettu.eroKg = {"-1", "+0", "+6"};
    // A need of 0 has no percentage, hence the dash for P. For N the half kilo short of 95 is
    // -0.53 %, which rounds to -1.
    odotettu.eroPros = {"-1", "-", "+100"};
    odotettu.eroPunainen = {true, false, false};
    odotettu.nimiPunainen = true; // 95 kg N within 120, no P
    odotettu.vaihtoehtoNakyvissa = true;
    EXPECT_EQ(malli.rivi(0), odotettu);
    EXPECT_EQ(malli.rivi(1).nimi, "Hidas, 13-0-0");
    EXPECT_EQ(malli.rivi(1).mkLohko, "730"); // 730 kg at 0.40 on 2.5 ha
    for (int j = 2; j < Malli::Paarivit; ++j) {
        EXPECT_EQ(malli.rivi(j), Malli::Rivi{}) << j;
    }
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(LannoitteenValintaMalliTest, ThreeAllowedTwoFoundLeavesTheThirdRowBlankAndItsOptionHidden)
{
    // An N need: the one without P and K first, then the richest in N; the last
    // has no N at all and is never found.
    lannoitteet() = luettelo({{"Typpi", 27, 0, 0}, {"Y", 20, 2, 10}, {"PK", 0, 9, 17}, {"Kielletty", 20, 2, 10, 0}});
    pyyda(100, 0, 0);
    avaa();
    // Counts the allowed fertilisers and not the found ones: PK is among the three although the
    // search leaves it out. Whether a row is filled is told by loydetyt, where -1 marks an empty
    // one.
    EXPECT_EQ(malli.vaihtoehtoja(), 3);
    EXPECT_EQ(malli.loydetyt(), (std::array<int, 7>{1, 2, -1, -1, -1, -1, -1}));
    EXPECT_EQ(malli.rivi(1).nimi, "Y, 20-2-10");
    EXPECT_EQ(malli.rivi(2), Malli::Rivi{});
    for (int j = 0; j < Malli::Paarivit; ++j)
        EXPECT_EQ(malli.rivi(j).vaihtoehtoNakyvissa, j < 2) << j;
    // The ranking left every flag as it was.
    EXPECT_EQ(liput(lannoitteet()), (QList<qint16>{0, -1, -1, -1, 0}));
}

// On the P basis the rate is 20 / 4 % = 500 kg, which brings 50 kg K, 10 too much. On the K basis
// it is 40 / 10 % = 400 kg, which brings 16 kg P, 4 too little and so red.
TEST_F(LannoitteenValintaMalliTest, WithoutNitrogenNeedTheBasisOptionDecidesBetweenPAndK)
{
    lannoitteet() = luettelo({{"PK", 0, 4, 10}});
    pyyda(0, 20, 40);
    avaa();
    ASSERT_TRUE(malli.laskentaperusteNakyvissa());
    EXPECT_EQ(malli.laskentaperuste(), Malli::Laskentaperuste::PTarve);
    EXPECT_EQ(malli.rivi(0).kgHa, "500");
    EXPECT_EQ(malli.rivi(0).eroKg, (std::array<QString, 3>{"+0", "+0", "+10"}));

    malli.ValitseLaskentaperuste(Malli::Laskentaperuste::KTarve);
    EXPECT_EQ(malli.rivi(0).kgHa, "400");
    EXPECT_EQ(malli.rivi(0).eroKg, (std::array<QString, 3>{"+0", "-4", "+0"}));
    EXPECT_TRUE(malli.rivi(0).eroPunainen[Malli::P]);

    // The next opening starts from "P- tarve" again.
    malli.Hylkaa();
    avaa();
    EXPECT_EQ(malli.laskentaperuste(), Malli::Laskentaperuste::PTarve);
    EXPECT_EQ(malli.rivi(0).kgHa, "500");

    // With an N need the frame is not offered.
    pyyda(10, 20, 40);
    avaa();
    EXPECT_FALSE(malli.laskentaperusteNakyvissa());
}

// PK gets 40 / 17 % = 235.3, so 230 kg, which carries 20.7 kg P. Y gets 400 kg, which carries 80
// kg N and 8 kg P. These supplies decide the colours in the table below.
TEST_F(LannoitteenValintaMalliTest, ZeroPNeedAndUnknownLimitsShowDashAndOnlyAFertiliserWithoutNAndPIsDarkRed)
{
    // A K need alone: the K fertiliser first, then the richest in K.
    lannoitteet() = luettelo({{"Kali", 0, 0, 50}, {"Y", 20, 2, 10}, {"PK", 0, 9, 17}});
    pyyda(0, 0, 40);
    struct Tapaus {
        qint32 euN;
        qint32 euP;
        std::array<bool, 3> punainen;
    };
    // A name is dark red when both its N and its P are within the limits. A P limit of 20 leaves
    // PK out by 0.7 kg, and an N limit of 79 leaves Y out by one. With unknown limits only Kali,
    // which has neither nutrient, is marked.
    const Tapaus tapaukset[] = {
        {-1, -1, {true, false, false}},
        {100, 25, {true, true, true}},
        {100, 20, {true, false, true}},
        {79, 25, {true, true, false}},
    };
    for (const Tapaus& t : tapaukset) {
        avaa(t.euN, t.euP);
        // Y has to be on the third row, or the row numbers below would speak of other fertilisers.
        ASSERT_EQ(malli.loydetyt()[2], 2);
        EXPECT_EQ(malli.rivi(1).kgHa, "230");
        EXPECT_EQ(malli.rivi(1).saanti[Malli::P], "21");
        EXPECT_EQ(malli.rivi(1).eroKg[Malli::P], "+21");
        EXPECT_EQ(malli.rivi(1).eroPros[Malli::P], "-");
        EXPECT_EQ(malli.rivi(0).eroKg[Malli::P], "+0");
        EXPECT_EQ(malli.rivi(0).eroPros[Malli::N], "-");
        EXPECT_EQ(malli.rivi(2).saanti[Malli::N], "80");
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(malli.rivi(j).nimiPunainen, t.punainen[j]) << t.euN << "/" << t.euP << " row " << j;
    }
}

TEST_F(LannoitteenValintaMalliTest, StockAndUseMarkTheNameAndAUsedOneKeepsTheItalics)
{
    lannoitteet() = luettelo({{"Typpi", 27, 0, 0, -1, 1000}, {"Y", 20, 2, 10, -1, 0, 300}, {"Z", 20, 2, 10}});
    pyyda(100, 0, 0);
    avaa();
    EXPECT_EQ(malli.rivi(0).nimi, "Typpi, 27-0-0 *V*");
    EXPECT_TRUE(malli.rivi(0).kursiivi);
    EXPECT_TRUE(malli.chkVarastoNakyvissa());
    // Y and Z have the same contents, so their order is not assumed: y is the row where Y landed,
    // and 3 - y is the other one of rows 1 and 2.
    const int y = malli.rivi(1).nimi.startsWith("Y") ? 1 : 2;
    EXPECT_EQ(malli.rivi(y).nimi, "Y, 20-2-10 *K*");
    EXPECT_FALSE(malli.rivi(y).kursiivi);
    EXPECT_FALSE(malli.rivi(3 - y).kursiivi);

    // The stock used up elsewhere: the row keeps the italics it had.
    lannoitteet()[1].varasto = 0;
    lannoitteet()[1].kaytetty = 1000;
    avaa();
    EXPECT_EQ(malli.rivi(0).nimi, "Typpi, 27-0-0 *K*");
    EXPECT_TRUE(malli.rivi(0).kursiivi);
    EXPECT_FALSE(malli.chkVarastoNakyvissa());
}

TEST_F(LannoitteenValintaMalliTest, WinterCerealOffersFiveMainRowsAndTwoSpringRows)
{
    lannoitteet() = fertilisers_tests::viisitoistaLannoitetta();
    // Allows the eight fertilisers from index 1 on, one more than there are main rows, so that the
    // count below has to stop at seven.
    for (int i = 1; i <= 8; ++i)
        lannoitteet()[i].sallittuLohkolla = -1;
    lannoitteet()[5].varasto = 100;
    pyyda(30, 10, 20, "syysvilja", 40);
    avaa(30, 15, 50);

    EXPECT_TRUE(malli.syysvilja());
    EXPECT_TRUE(malli.syysviljanKehys());
    EXPECT_TRUE(malli.chkKevatVarastoNakyvissa());
    EXPECT_EQ(malli.lblTarve()[3], " 40");
    EXPECT_EQ(malli.lblEuNsyysvilja(), "50");
    EXPECT_EQ(malli.vaihtoehtoja(), 7);
    // All seven main rows are filled and tagged, but in the winter mode only the first five offer
    // their option.
    for (int j = 0; j < Malli::Paarivit; ++j) {
        EXPECT_NE(malli.loydetyt()[j], -1) << j;
        EXPECT_FALSE(malli.rivi(j).tag.isEmpty()) << j;
        EXPECT_EQ(malli.rivi(j).vaihtoehtoNakyvissa, j < 5) << j;
    }
    // The spring need alone: the richest in N first, at 40 kg N.
    EXPECT_EQ(malli.kevatLoydetyt()[0], 3);
    // The rate is 40 / 27 % = 148.1, so 140 kg, which supplies 37.8 kg N, 4.2 kg P and 7 kg K. N
    // is compared with the spring need: 2.2 kg short, or 5.5 %, shown as -6. P and K have no
    // spring need, so their deviation repeats the supply without a sign. No deviation is red here,
    // not even that of N.
    const Malli::Rivi& kevat = malli.rivi(Malli::Kevatrivi);
    EXPECT_EQ(kevat.nimi, "Lannos 3  27-3-5");
    EXPECT_EQ(kevat.kgHa, "140");
    EXPECT_EQ(kevat.saanti, (std::array<QString, 3>{"38", "4", "7"}));
    EXPECT_EQ(kevat.eroKg, (std::array<QString, 3>{"-2", "4", "7"}));
    EXPECT_EQ(kevat.eroPros, (std::array<QString, 3>{"-6", Malli::Tyhja, Malli::Tyhja}));
    EXPECT_TRUE(kevat.nimiPunainen); // 38 kg N within 50
    EXPECT_EQ(kevat.eroPunainen, (std::array<bool, 3>{}));
    EXPECT_NE(malli.kevatLoydetyt()[1], -1);
    EXPECT_NE(malli.kevatLoydetyt()[1], 3);
    EXPECT_TRUE(malli.rivi(Malli::Kevatrivi + 1).vaihtoehtoNakyvissa);
    // The spring search leaves the spring fertilisers allowed.
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(lannoitteet()[i].sallittuLohkolla, -1) << i;

    // A winter cereal needs a choice in both groups. With the main row alone Hyvaksy tells that
    // nothing is chosen and does not get as far as the question.
    malli.ValitseRivi(1);
    EXPECT_EQ(malli.Hyvaksy(), Malli::Jatko::Jatka);
    EXPECT_EQ(boxes.texts(), QStringList{Malli::EiValittu});

    malli.ValitseKevatrivi(0);
    EXPECT_TRUE(malli.rivi(Malli::Kevatrivi).korostettu);
    // The two groups keep their choices apart, so the spring choice leaves the main row
    // highlighted.
    EXPECT_TRUE(malli.rivi(1).korostettu);
    boxes.answer(Answer::Ok);
    EXPECT_EQ(malli.Hyvaksy(), Malli::Jatko::Sulje);
    ASSERT_EQ(boxes.messages.size(), 2);
    const Malli::Rivi& paa = malli.rivi(1);
    EXPECT_EQ(boxes.messages[1].text, "Valittu lannoite:  " + paa.nimi + " " + paa.kgHa + " kg /ha\nP:n poikkeama " +
                                          paa.eroKg[Malli::P] + " kg /ha\nK:n poikkeama " + paa.eroKg[Malli::K] +
                                          " kg /ha\n\nKevätlannoite:  Lannos 3  27-3-5 140 kg /ha");
    // From here on the need record holds the choice: tarveN and tarveP are the index and the rate
    // of the main fertiliser, kevatN and kevatKg those of the spring one. tarveK is not written
    // and keeps the need of 20.
    EXPECT_EQ(tarve().tarveN, float(malli.loydetyt()[1]));
    EXPECT_EQ(tarve().tarveP, paa.kgHa.toFloat());
    EXPECT_EQ(tarve().tarveK, 20);
    EXPECT_EQ(tarve().kevatN, 3);
    EXPECT_EQ(tarve().kevatKg, 140);
    EXPECT_EQ(state().LomakeHyvaksytty, -1);
}

TEST_F(LannoitteenValintaMalliTest, AcceptingAsksWithTheRowAndWritesOnlyIndexAndRate)
{
    lannoitteet() = luettelo({{"Typpi", 27, 0, 0, -1, 1000}, {"Y", 20, 2, 10}});
    pyyda(95, 5, 30);
    avaa();
    EXPECT_EQ(malli.Hyvaksy(), Malli::Jatko::Jatka);
    EXPECT_EQ(boxes.texts(), QStringList{Malli::EiValittu});

    // A click on the name chooses the row.
    malli.NapsautaNimea(0);
    ASSERT_EQ(malli.valittuRivi(), 0);
    EXPECT_TRUE(malli.rivi(0).korostettu);
    // The NPK fertiliser ranks first for this need.
    ASSERT_EQ(malli.rivi(1).nimi, "Typpi, 27-0-0 *V*");
    // The main rows share one choice, so choosing row 1 takes the highlight from row 0.
    malli.ValitseRivi(1);
    EXPECT_FALSE(malli.rivi(0).korostettu);
    EXPECT_TRUE(malli.rivi(1).korostettu);

    // Cancelling the question writes nothing: the need is still 95, the form is not marked as
    // accepted and the same row can be accepted again below.
    boxes.answer(Answer::Cancel);
    EXPECT_EQ(malli.Hyvaksy(), Malli::Jatko::Jatka);
    ASSERT_EQ(boxes.messages.size(), 2);
    const common::Message& kysymys = boxes.messages[1];
    EXPECT_EQ(kysymys.title, Malli::ValittuOtsikko);
    EXPECT_EQ(kysymys.buttons, common::Buttons::OkCancel);
    EXPECT_EQ(kysymys.unattended, Answer::Cancel);
    EXPECT_EQ(kysymys.text, "Valittu lannoite:  Typpi, 27-0-0 *V* 350 kg /ha\nP:n poikkeama -5 kg /ha\n"
                            "K:n poikkeama -30 kg /ha");
    EXPECT_EQ(tarve().tarveN, 95);
    EXPECT_EQ(state().LomakeHyvaksytty, 0);

    boxes.answer(Answer::Ok);
    EXPECT_EQ(malli.Hyvaksy(), Malli::Jatko::Sulje);
    // 95 / 27 % = 351.9 gives the 350, which takes the place of the P need of 5. The K need of 30
    // stays.
    EXPECT_EQ(tarve(), (LannoitustarveTietue{"vilja       ", 1, 350, 30, 0, 0}));
    EXPECT_EQ(state().LomakeHyvaksytty, -1);
    EXPECT_FALSE(malli.nakyvissa());
}

// Tyhjä ranks first for the K need although it has no K. Its rate is 0, so it supplies nothing and
// K stays 40 kg short, while Kali gets 40 / 50 % = 80 kg.
TEST_F(LannoitteenValintaMalliTest, ARowWithoutTheDrivingNutrientHasNoRateAndCannotBeAccepted)
{
    // A K need: the first fertiliser without N and P is taken even without K.
    lannoitteet() = luettelo({{"Tyhjä", 0, 0, 0}, {"Kali", 0, 0, 50}});
    pyyda(0, 0, 40);
    malli.Avaa(100, 20, 0);
    // Not told before the window shows.
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_EQ(malli.rivi(0).kgHa, "0");
    EXPECT_EQ(malli.rivi(0).saanti, (std::array<QString, 3>{"0", "0", "0"}));
    EXPECT_EQ(malli.rivi(0).eroKg[Malli::K], "-40");
    EXPECT_EQ(malli.rivi(1).kgHa, "80");

    malli.Naytetaan();
    malli.ValitseLaskentaperuste(Malli::Laskentaperuste::KTarve);
    // Showing the window and choosing the basis bring one message between them.
    EXPECT_EQ(boxes.texts(), QStringList{Malli::MaaraaEiVoidaLaskea});
    EXPECT_EQ(Malli::MaaraaEiVoidaLaskea, "Lannoitteet määrää ei voida laskea.\nLannoitteessa ei ole ko. ravinnetta.");

    malli.ValitseRivi(0);
    boxes.answer(Answer::Ok);
    // The question is answered with Ok, but a rate of 0 is not a valid choice. The need and the
    // accepted mark stay as they were, and the window stays open.
    EXPECT_EQ(malli.Hyvaksy(), Malli::Jatko::KohdistaHylkaa);
    EXPECT_EQ(boxes.texts().last(), Malli::Epakelpo);
    EXPECT_EQ(tarve().tarveN, 0);
    EXPECT_EQ(tarve().tarveP, 0);
    EXPECT_EQ(state().LomakeHyvaksytty, 0);
    EXPECT_TRUE(malli.nakyvissa());
}

TEST_F(LannoitteenValintaMalliTest, ChoiceIsValidOnlyForACatalogueIndexWithARate)
{
    lannoitteet() = luettelo({{"Typpi", 27, 0, 0}, {"Y", 20, 2, 10}});
    pyyda(95, 0, 0);
    avaa();
    // The arguments are row numbers, the main row first and then the spring row, with -1 for none.
    // Row 2 is blank because the catalogue has two fertilisers, and 7 is past the last main row.
    EXPECT_FALSE(malli.PalautaValinta(2, -1)); // blank
    EXPECT_FALSE(malli.PalautaValinta(7, -1));
    EXPECT_EQ(tarve().tarveN, 95);
    // Row 1 still names index 2 from the ranking, but the catalogue now ends at index 1. The index
    // is checked against the catalogue as it is at the moment of choosing.
    lannoitteet().removeLast(); // row 1 names an index beyond the catalogue
    EXPECT_FALSE(malli.PalautaValinta(1, -1));
    EXPECT_TRUE(malli.PalautaValinta(0, -1));
    EXPECT_EQ(tarve().tarveN, 1);
    EXPECT_EQ(tarve().tarveP, 350);

    // A winter cereal needs a spring row too, or nothing is written.
    lannoitteet() = luettelo({{"Typpi", 27, 0, 0}, {"Y", 20, 2, 10}});
    pyyda(95, 0, 0, "syysvilja", 40);
    avaa();
    EXPECT_FALSE(malli.PalautaValinta(0, -1));
    EXPECT_EQ(tarve().tarveN, 95);
    EXPECT_TRUE(malli.PalautaValinta(0, 0));
    // The spring row may name the same fertiliser as the main row: 40 / 27 % = 148.1 gives 140 kg
    // of fertiliser 1.
    EXPECT_EQ(tarve(), (LannoitustarveTietue{"syysvilja   ", 1, 350, 0, 1, 140}));
}

TEST_F(LannoitteenValintaMalliTest, MaaraaHandsTheChosenRowsOverAndTakesTheAcceptedAnswer)
{
    lannoitteet() = luettelo({{"Typpi", 27, 0, 0}, {"Y", 20, 2, 10}});
    pyyda(95, 0, 0, "syysvilja", 40);
    avaa();
    // Row 1 is Y, whose rate is 95 / 20 % = 475, rounded down to the 470 expected in the
    // preselection.
    malli.ValitseRivi(1);

    bool kysytty = false;
    const auto peruttu = [&](bool syysvilja, const MaaraaLannoiteMalli::Esivalinta& e) {
        kysytty = true;
        EXPECT_TRUE(syysvilja);
        EXPECT_EQ(e.viValitunInd1, 2);
        EXPECT_EQ(e.viValitunKg1, 470);
        EXPECT_EQ(e.viValitunInd2, 0); // no spring row chosen
        EXPECT_EQ(e.viValitunKg2, 0);
        // An empty answer stands for a cancelled window: Maaraa returns false and leaves the need
        // and the accepted mark alone.
        return std::optional<MaaraaLannoiteMalli::Tulos>();
    };
    EXPECT_FALSE(malli.Maaraa(peruttu));
    EXPECT_TRUE(kysytty);
    EXPECT_EQ(tarve().tarveN, 95);
    EXPECT_EQ(state().LomakeHyvaksytty, 0);

    const auto hyvaksytty = [](bool, const MaaraaLannoiteMalli::Esivalinta&) {
        // For a winter cereal the first fertiliser of the answer and its 120 kg go to the spring
        // fields, the second and its 400 kg to the main ones. In the preselection above, the first
        // pair is the main row instead.
        return std::optional(MaaraaLannoiteMalli::Tulos{2, 1, 120, 400, true});
    };
    EXPECT_TRUE(malli.Maaraa(hyvaksytty));
    EXPECT_EQ(tarve(), (LannoitustarveTietue{"syysvilja   ", 1, 400, 0, 2, 120}));
    EXPECT_EQ(state().LomakeHyvaksytty, -1);

    // One fertiliser: the only line, and no spring fertiliser.
    pyyda(95, 0, 0);
    // A spring index left in the record has to be cleared by an answer of one fertiliser: the
    // expected record ends in two zeros.
    tarve().kevatN = 7;
    avaa();
    // Put back to 0 so that the -1 checked below can only come from this Maaraa and not from the
    // acceptance above.
    state().LomakeHyvaksytty = 0;
    EXPECT_TRUE(malli.Maaraa([](bool syysvilja, const MaaraaLannoiteMalli::Esivalinta& e) {
        EXPECT_FALSE(syysvilja);
        EXPECT_EQ(e.viValitunInd1, 0);
        return std::optional(MaaraaLannoiteMalli::Tulos{2, 0, 300, 0, false});
    }));
    EXPECT_EQ(tarve(), (LannoitustarveTietue{"vilja       ", 2, 300, 0, 0, 0}));
    EXPECT_EQ(state().LomakeHyvaksytty, -1);

    malli.Hylkaa();
    EXPECT_EQ(state().LomakeHyvaksytty, 0);
}

TEST_F(LannoitteenValintaMalliTest, WithoutAllowedFertilisersEveryRowIsBlankAndNothingCanBeChosen)
{
    lannoitteet() = luettelo({{"Typpi", 27, 0, 0, 0}, {"Y", 20, 2, 10, 0}});
    for (const char* tyyppi : {"vilja", "syysvilja"}) {
        pyyda(95, 0, 0, tyyppi, 40);
        avaa();
        EXPECT_EQ(malli.vaihtoehtoja(), 0);
        // Riveja covers the spring rows as well as the main ones.
        for (int j = 0; j < Malli::Riveja; ++j) {
            EXPECT_EQ(malli.rivi(j).nimi, Malli::Tyhja) << tyyppi << j;
            EXPECT_FALSE(malli.rivi(j).vaihtoehtoNakyvissa) << tyyppi << j;
        }
        EXPECT_EQ(malli.Hyvaksy(), Malli::Jatko::Jatka);
        EXPECT_EQ(boxes.texts().last(), Malli::EiValittu);
    }
    // Maaraa does not need a chosen row, so the fertilisers can still be given there when the
    // ranking finds nothing to offer.
    EXPECT_TRUE(malli.Maaraa([](bool, const MaaraaLannoiteMalli::Esivalinta&) {
        return std::optional(MaaraaLannoiteMalli::Tulos{1, 2, 140, 300, true});
    }));
    EXPECT_EQ(state().LomakeHyvaksytty, -1);
}

TEST_F(LannoitteenValintaMalliTest, SpringRowWithoutAFertiliserIsToldOnce)
{
    // PK has no N, so nothing can meet the spring need of 40. The main need has no N in it and
    // goes by P, so PK still fills row 0.
    lannoitteet() = luettelo({{"PK", 0, 9, 17}});
    pyyda(0, 20, 40, "syysvilja", 40);
    avaa();
    EXPECT_EQ(boxes.texts(), QStringList{Malli::EiKevatlannoitetta});
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Stop);
    EXPECT_EQ(malli.kevatLoydetyt(), (std::array<int, 2>{-1, -1}));
    EXPECT_EQ(malli.rivi(Malli::Kevatrivi).nimi, Malli::Tyhja);
    EXPECT_EQ(malli.rivi(0).nimi, "PK, 0-9-17");
}

TEST_F(LannoitteenValintaMalliTest, AidFilterRanksTheFertilisersWithinTheLimitsForTheLimits)
{
    // Within 15 kg P at 120 kg N: 1 (15 kg), 3 (no N), 4 (no P), 5 (12 kg); 2 gives 18 kg.
    lannoitteet() =
        luettelo({{"NP", 20, 2.5f, 0}, {"NPK", 20, 3, 8}, {"PK", 0, 9, 17}, {"Typpi", 27, 0, 0}, {"Y", 20, 2, 10}});
    const LannoiteTaulukkoTyyppi ennen = lannoitteet();
    pyyda(95.4f, 20.6f, 40);
    avaa(120, 15);
    ASSERT_EQ(malli.vaihtoehtoja(), 5);

    // A row is chosen first to see that the filter drops it: after the new search the same row
    // number may name another fertiliser.
    malli.ValitseRivi(0);
    malli.VaihdaYmpHaku(true);
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_TRUE(malli.chkYmpHaku());
    EXPECT_EQ(malli.valittuRivi(), std::nullopt);
    EXPECT_FALSE(malli.rivi(0).korostettu);
    EXPECT_EQ(malli.vaihtoehtoja(), 4);

    // The expected order is taken from the ranking function itself, run on a copy where fertiliser
    // 2 is not allowed: at 120 kg N it would bring 18 kg P against a limit of 15. What is tested
    // is which fertilisers and which needs the filter hands to the ranking, not the order it
    // gives.
    LannoiteTaulukkoTyyppi rajoissa = ennen;
    rajoissa[2].sallittuLohkolla = 0;
    std::array<int, 7> odotettu;
    odotettu.fill(-1);
    const QList<int> loydetyt = LANNOITA::ValitseVaihtoehdot(rajoissa, "Hyvä", "Hyvä", 120, 15, 40, 4);
    for (int j = 0; j < loydetyt.size() && loydetyt[j] != -1; ++j)
        odotettu[j] = loydetyt[j];
    EXPECT_EQ(malli.loydetyt(), odotettu);
    EXPECT_EQ(std::count(odotettu.begin(), odotettu.end(), 2), 0);
    // The rates are for 120 kg N, the deviations from the limits.
    const auto typpi = std::find(odotettu.begin(), odotettu.end(), 4) - odotettu.begin();
    ASSERT_LT(typpi, 7);
    // 120 / 27 % is rounded down to 440 kg, which brings 118.8 kg N, 1.2 below the limit. The
    // fertiliser has no P, so it falls short of the P limit by all of its 15 kg.
    EXPECT_EQ(malli.rivi(typpi).kgHa, "440"); // 444.4
    EXPECT_EQ(malli.rivi(typpi).eroKg[Malli::N], "-1");
    EXPECT_EQ(malli.rivi(typpi).eroKg[Malli::P], "-15");

    // The limits stood in for the needs only during the search. The record has its own needs
    // again, rounded to whole kilos: 95.4 to 95 and 20.6 to 21.
    EXPECT_EQ(tarve().tarveN, 95);
    EXPECT_EQ(tarve().tarveP, 21);
    EXPECT_EQ(tarve().tarveK, 40);
    EXPECT_EQ(lannoitteet(), ennen);

    malli.VaihdaYmpHaku(false);
    EXPECT_EQ(malli.vaihtoehtoja(), 5);
    EXPECT_EQ(lannoitteet(), ennen);
}

TEST_F(LannoitteenValintaMalliTest, AidFilterRefusesAnUnknownLimitAndTellsWhenNothingFits)
{
    lannoitteet() = luettelo({{"NPK", 20, 3, 8}, {"Y", 20, 2, 10}});
    const LannoiteTaulukkoTyyppi ennen = lannoitteet();
    struct Tapaus {
        const char* tyyppi;
        qint32 euN;
        qint32 euP;
        qint32 euSyysN;
        QString viesti;
        common::Icon kuvake;
    };
    // In the last case the limits are known but too tight: at 120 kg N the two fertilisers bring
    // 18 and 12 kg P, both above 5. The unknown autumn limit does not matter there, since the crop
    // is not a winter cereal.
    const Tapaus tapaukset[] = {
        {"vilja", -1, 15, 60, Malli::YmpRajaTuntematon, common::Icon::Information},
        {"vilja", 120, -1, 60, Malli::YmpRajaTuntematon, common::Icon::Information},
        {"syysvilja", 120, 15, -1, Malli::YmpRajaTuntematon, common::Icon::Information},
        {"vilja", 120, 5, -1, Malli::EiYmpLannoitteita, common::Icon::Warning},
    };
    for (const Tapaus& t : tapaukset) {
        boxes.messages.clear();
        pyyda(100, 10, 40, t.tyyppi, 40);
        avaa(t.euN, t.euP, t.euSyysN);
        // A refused filter has to leave the rows found at the opening, so they are kept for the
        // comparison.
        const std::array<int, 7> rivit = malli.loydetyt();
        malli.VaihdaYmpHaku(true);
        ASSERT_EQ(boxes.messages.size(), 1) << t.tyyppi << t.euN << t.euP;
        EXPECT_EQ(boxes.messages[0].text, t.viesti);
        EXPECT_EQ(boxes.messages[0].icon, t.kuvake);
        EXPECT_FALSE(malli.chkYmpHaku());
        EXPECT_EQ(malli.loydetyt(), rivit);
        EXPECT_EQ(malli.vaihtoehtoja(), 2);
        EXPECT_EQ(lannoitteet(), ennen);
        EXPECT_EQ(tarve().tarveN, 100);
    }
}

TEST_F(LannoitteenValintaMalliTest, StockFiltersSearchTheStocksAndLeaveTheAllowedFlagsAsTheyWere)
{
    // 3 is in stock but not allowed on the farm; 4 is in stock and allowed.
    lannoitteet() = luettelo({{"Typpi", 27, 0, 0},
                              {"Y", 20, 2, 10},
                              {"Varasto", 20, 3, 8, 0, 500},
                              {"Kalkkisalpietari", 26, 0, 0, -1, 300},
                              {"Kielletty", 20, 2, 10, 0}});
    // The whole table is compared after the filters. The stock search offers fertiliser 3 although
    // its flag is 0, and that 0 has to be found unchanged afterwards.
    const LannoiteTaulukkoTyyppi ennen = lannoitteet();
    pyyda(100, 10, 30, "syysvilja", 40);
    avaa();
    ASSERT_EQ(malli.vaihtoehtoja(), 3);
    const std::array<int, 2> kevat = malli.kevatLoydetyt();

    malli.VaihdaVarastohaku(true);
    EXPECT_EQ(malli.vaihtoehtoja(), 2);
    // The order of the two is left open: 3 and 4 each have to appear once in the first two rows.
    EXPECT_EQ(QList<int>({malli.loydetyt()[0], malli.loydetyt()[1]}).count(3), 1);
    EXPECT_EQ(QList<int>({malli.loydetyt()[0], malli.loydetyt()[1]}).count(4), 1);
    EXPECT_EQ(malli.loydetyt()[2], -1);
    // The spring rows stay, and the winter mode is back.
    EXPECT_EQ(malli.kevatLoydetyt(), kevat);
    EXPECT_TRUE(malli.syysvilja());
    EXPECT_EQ(lannoitteet(), ennen);

    // The aid search clears the stock boxes.
    malli.VaihdaKevatVarastohaku(true);
    // The richest in N comes first, 26 % before 20 %. The main stock filter is still on, so the
    // count stays at two.
    EXPECT_EQ(malli.kevatLoydetyt(), (std::array<int, 2>{4, 3}));
    EXPECT_TRUE(malli.rivi(Malli::Kevatrivi + 1).vaihtoehtoNakyvissa);
    EXPECT_EQ(malli.vaihtoehtoja(), 2);
    EXPECT_EQ(lannoitteet(), ennen);
    malli.VaihdaYmpHaku(true);
    EXPECT_FALSE(malli.chkVarasto());
    EXPECT_FALSE(malli.chkKevatVarasto());
    EXPECT_EQ(lannoitteet(), ennen);
    malli.VaihdaYmpHaku(false);

    malli.VaihdaKevatVarastohaku(true);
    malli.VaihdaKevatVarastohaku(false);
    EXPECT_EQ(malli.kevatLoydetyt(), kevat);
    malli.VaihdaVarastohaku(false);
    EXPECT_EQ(malli.vaihtoehtoja(), 3);
    EXPECT_EQ(lannoitteet(), ennen);
    EXPECT_TRUE(boxes.messages.isEmpty());

    // Without any stock both boxes say so and clear themselves.
    for (int i = 1; i < lannoitteet().size(); ++i)
        lannoitteet()[i].varasto = 0;
    // Copied anew, since the stocks were just emptied and the table no longer equals the first
    // copy.
    const LannoiteTaulukkoTyyppi tyhjat = lannoitteet();
    malli.VaihdaVarastohaku(true);
    malli.VaihdaKevatVarastohaku(true);
    EXPECT_EQ(boxes.texts(), (QStringList{Malli::EiVarastoa, Malli::EiVarastoa}));
    EXPECT_FALSE(malli.chkVarasto());
    EXPECT_FALSE(malli.chkKevatVarasto());
    EXPECT_EQ(malli.vaihtoehtoja(), 3);
    EXPECT_EQ(malli.kevatLoydetyt(), kevat);
    EXPECT_EQ(lannoitteet(), tyhjat);
}

TEST_F(LannoitteenValintaMalliTest, FiltersDoNothingWhileTheWindowIsHidden)
{
    lannoitteet() = luettelo({{"Typpi", 27, 0, 0, -1, 100}, {"Y", 20, 2, 10}});
    pyyda(100, 0, 0);
    // Opened but not shown. Either filter would leave a trace if it ran: the stock search would
    // drop Y, and the unknown limits would bring a message.
    malli.Avaa(-1, -1, -1);
    const std::array<int, 7> rivit = malli.loydetyt();
    malli.VaihdaVarastohaku(true);
    malli.VaihdaYmpHaku(true);
    EXPECT_EQ(malli.loydetyt(), rivit);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

} // namespace
