/*
 * Checks the stock arithmetic for fertilisers and manures: use is summed over a plan's parcels,
 * subtracted from the start stock and kept from falling below zero. Small plans are built in
 * memory, with an index that leads from a parcel to its row in one of four crop group summaries,
 * while manure use comes from a separate collection of spreadings. The tests go from the plain
 * sums to the stocks seen from one parcel's form, and end with the combined update that also
 * builds the stock list.
 */
#include "fertilisers/Varastolaskenta.h"
#include "state/GLOBAL.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace LANNOITA;
using plandb::Kasviryhma;

LannoiteTietue lannoite(const char* nimi, float aloitusvarasto)
{
    LannoiteTietue l;
    l.nimi = nimi;
    l.NPK = "20-2-6";
    l.aloitusvarasto = aloitusvarasto;
    return l;
}

// A plan of a cereal, a grass, another crop and a berry parcel; fertiliser 1 is
// on the cereal's first slot and the grass's second round.
struct Suunnitelma {
    // Each summary starts with a blank element 0, so the parcel's row is number 1, which is what
    // the index entries below refer to.
    QList<ViljaYhteenvetoRivi> vilja{{}, {}};
    QList<NurmiYhteenvetoRivi> nurmi{{}, {}};
    QList<MuutYhteenvetoRivi> muut{{}, {}};
    QList<MarjaYhteenvetoRivi> marja{{}, {}};
    // An entry gives the parcel key, its crop group and the row within that group's summary. The
    // keys 11 to 14 are what the per-parcel tests pass to name the parcel being planned.
    Suunnitelmahakemisto hakemisto{{},
                                   {11, Kasviryhma::Vilja, 1, {}},
                                   {12, Kasviryhma::Nurmi, 1, {}},
                                   {13, Kasviryhma::Muut, 1, {}},
                                   {14, Kasviryhma::Marja, 1, {}}};

    // With these figures fertiliser 1 is used 2.5 × 400 = 1000 kg on the cereal and 4 × 250 = 1000
    // kg on the grass. Several tests rely on that total of 2000, so a change here moves their
    // expected values.
    Suunnitelma()
    {
        vilja[1].Pala = 2.5f;
        vilja[1].lanInd = 1;
        vilja[1].lanKg = 400;
        nurmi[1].Pala = 4;
        nurmi[1].lan2Ind = 1;
        nurmi[1].lan2Kg = 250;
        muut[1].Pala = 1;
        marja[1].Pala = 0.5f;
    }
    Suunnitelmanyhteenvedot yhteenvedot() const { return {vilja, nurmi, muut, marja}; }
    // Works from the rows as they are at the call, so a test can alter a row and ask again.
    float kaytto(qint16 l) const { return LaskeLannoitteenKaytto(l, hakemisto, yhteenvedot()); }
};

TEST(LannoitteenKaytto, SumsAreaTimesRateOverEverySlotOfEveryGroup)
{
    Suunnitelma s;
    EXPECT_FLOAT_EQ(s.kaytto(1), 2000);
    EXPECT_FLOAT_EQ(s.kaytto(2), 0);

    // The last slot of each group, and the other crop's whole-kilogram second rate.
    s.vilja[1].syysvilInd = 2;
    s.vilja[1].syysvilKg = 100;
    s.nurmi[1].lan4Ind = 2;
    s.nurmi[1].lan4Kg = 50;
    s.muut[1].lan2Ind = 2;
    s.muut[1].lan2Kg = 30;
    s.marja[1].lan4Ind = 2;
    s.marja[1].lan4Kg = 40;
    // In order: cereal 2.5 × 100, grass 4 × 50, other crop 1 × 30 and berry 0.5 × 40.
    EXPECT_FLOAT_EQ(s.kaytto(2), 250 + 200 + 30 + 20);
}

TEST(LannoitteenKaytto, TwiceOnOneParcelCountsTwice)
{
    Suunnitelma s;
    s.nurmi[1].lan1Ind = 1;
    s.nurmi[1].lan1Kg = 100;
    s.nurmi[1].lan3Ind = 1;
    s.nurmi[1].lan3Kg = 100;
    // The two base uses of 1000 kg, then 4 ha × 100 kg/ha for each of the added grass rounds.
    EXPECT_FLOAT_EQ(s.kaytto(1), 1000 + 1000 + 400 + 400);
}

TEST(LannoitteenKaytto, AnIndexEntryOutsideItsSummaryMakesItZero)
{
    Suunnitelma s;
    // The grass entry points to row 5 of a two-element list. The cereal entry is valid and would
    // give 1000 kg, yet the expected result is 0: one bad entry voids the whole sum instead of
    // leaving a partial one.
    s.hakemisto = {{}, {11, Kasviryhma::Vilja, 1, {}}, {12, Kasviryhma::Nurmi, 5, {}}};
    EXPECT_FLOAT_EQ(s.kaytto(1), 0);
}

TEST(Lannoitevarasto, UsedAboveStartLeavesZero)
{
    const Suunnitelma s;
    LannoiteTaulukkoTyyppi lannoitteet{{}, lannoite("Y1", 1500), lannoite("Y2", 800)};
    PaivitaLannoitevarasto(lannoitteet, s.hakemisto, s.yhteenvedot());
    EXPECT_FLOAT_EQ(lannoitteet[1].kaytetty, 2000);
    // 1500 - 2000 would be -500; the stock stops at 0 while the used amount keeps its full 2000.
    EXPECT_FLOAT_EQ(lannoitteet[1].varasto, 0);
    EXPECT_FLOAT_EQ(lannoitteet[2].kaytetty, 0);
    EXPECT_FLOAT_EQ(lannoitteet[2].varasto, 800);
}

TEST(Lannoitevarasto, SettingAStartStockRecomputesTheRowAndItsPlaceInTheList)
{
    Suunnitelma s;
    s.vilja[1].Pala = 2.3f;
    s.vilja[1].lanKg = 125; // 287.5 kg used, counted 288; 250 from the grass is not there
    s.nurmi[1].lan2Ind = 0;
    LannoiteTaulukkoTyyppi lannoitteet{{}, lannoite("Y1", 1000), lannoite("Y2", 0), lannoite("Y3", 50)};
    // Fertilisers with a start stock come first and those without follow, in catalogue order
    // within both groups. Once row 1 is set to 0 below, it drops behind row 3 but stays ahead of
    // row 2.
    EXPECT_EQ(VarastolistanJarjestys(lannoitteet), (QList<qint16>{1, 3, 2}));

    // The returned figures are start, used and left: 300 - 288 = 12. With a start of 0 the use is
    // still 288 and the remainder stops at 0.
    EXPECT_EQ(AsetaAloitusvarasto(lannoitteet, 1, 300, s.hakemisto, s.yhteenvedot()), (Lannoitevarasto{300, 288, 12}));
    EXPECT_EQ(AsetaAloitusvarasto(lannoitteet, 1, 0, s.hakemisto, s.yhteenvedot()), (Lannoitevarasto{0, 288, 0}));
    EXPECT_FLOAT_EQ(lannoitteet[1].aloitusvarasto, 0);
    EXPECT_EQ(VarastolistanJarjestys(lannoitteet), (QList<qint16>{3, 1, 2}));
}

struct Levitys {
    qint16 keyLantalaji;
    qint16 levitystapa; // 0 spring, 3 autumn
    qint16 m3Ha;
    float ala;
};

// Gives each spreading a parcel of its own, with keys running from 1, so two spreadings of the
// same type are never on the same parcel here.
clsColKaytetytLannat kaytetytLannat(std::initializer_list<Levitys> levitykset)
{
    clsColKaytetytLannat kaytetyt;
    qint32 keyLohko = 0;
    for (const Levitys& l : levitykset) {
        clsColLanta lohkonLannat;
        auto lanta = std::make_shared<clsLanta>();
        lanta->keyLantalaji = l.keyLantalaji;
        lanta->levitystapa = l.levitystapa;
        lanta->maara = l.m3Ha;
        lohkonLannat.LisaaLanta(lanta);
        // EXPECT is needed here because a failing ASSERT returns without a value, which does not
        // compile in a function that returns one.
        EXPECT_TRUE(kaytetyt.LisaaLohkonLannat(lohkonLannat, ++keyLohko, l.ala));
    }
    return kaytetyt;
}

LantalajiTietue lantalaji(qint32 key, const char* nimi, qint16 aloitusvarastoM3)
{
    LantalajiTietue l;
    l.keyLantalaji = key;
    l.nimi = nimi;
    l.aloitusvarastoM3 = aloitusvarastoM3;
    return l;
}

// Each spreading counts as the whole m3 it shows (2 × 1,25 = 2,5 is 3 and
// 5 × 0,7 = 3,5 is 4), so that the times add up to the total: 17, where the
// whole of the sum, 16, would not.
// The stocks a crop form gives the choice dialog, seen from the parcel being
// planned: a cereal of 18,28 ha at 60 kg/ha (1096,8 kg), a grass's second cut
// of 433,35 kg, a berry's 878,5 kg and another crop's 1096,8 kg.
TEST(LohkonVarastot, AreTheStartLessTheOtherParcelsWholeUsesAndTheFormsOwnChoices)
{
    Suunnitelma s;
    s.vilja[1].Pala = 18.28f;
    s.vilja[1].lanKg = 60;
    s.nurmi[1].Pala = 4.3335f;
    s.nurmi[1].lan2Kg = 100;
    s.marja[1].Pala = 17.57f;
    s.marja[1].lan1Ind = 1;
    s.marja[1].lan1Kg = 50;
    s.muut[1].Pala = 18.28f;
    s.muut[1].lanInd = 1;
    s.muut[1].lanKg = 60;

    // The parcel in lohko is the one being planned, whose saved uses are left out; lomakkeella
    // holds the choices on its open form. The last two fields are the expected used and remaining
    // amounts of fertiliser 1.
    struct Tapaus {
        const char* nimi;
        float aloitus;
        qint32 lohko;
        QList<Lannoitevalinta> lomakkeella;
        float kaytetty;
        float varasto;
    };
    // Leaving out parcel 11 or 13 removes 1097 kg, so both give 2409. Parcel 99 removes nothing:
    // 2409 + 1097 = 3506. A form choice of 60 kg/ha over 18.28 ha lowers the remainder by 1097 but
    // does not enter the used amount, which stays 2409.
    const Tapaus tapaukset[] = {
        // Other parcels: 433 + 879 + 1097 whole kilograms.
        {"the cereal being corrected", 3000, 11, {}, 2409, 591},
        {"another crop being corrected", 3000, 13, {}, 2409, 591},
        {"a parcel not in the plan sees every use", 4000, 99, {}, 3506, 494},
        {"the start's decimals stay", 3000.5f, 11, {}, 2409, 591.5f},
        {"the form's choice is booked whole", 4000, 11, {{1, 60}}, 2409, 4000 - 2409 - 1097},
        {"the form's choice of another fertiliser books none of this", 3000, 11, {{2, 60}}, 2409, 591},
        {"an overdraw by the others leaves 0, and the form's choice keeps it there", 2000, 11, {{1, 60}}, 2409, 0},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // Built anew for each case, since the update writes its results into the catalogue.
        LannoiteTaulukkoTyyppi lannoitteet{{}, lannoite("Y", t.aloitus), lannoite("Z", 0)};
        PaivitaLohkonVarastot(lannoitteet, s.hakemisto, s.yhteenvedot(), t.lohko, 18.28f, t.lomakkeella);
        EXPECT_FLOAT_EQ(lannoitteet[1].kaytetty, t.kaytetty);
        EXPECT_FLOAT_EQ(lannoitteet[1].varasto, t.varasto);
        // Fertiliser 2 starts at 0 and stays there, also in the case where the form books 60 kg/ha
        // of it.
        EXPECT_FLOAT_EQ(lannoitteet[2].varasto, 0);
    }
}

TEST(LannanKaytto, SumsTheTypeOverAllOrOneSpreadingTimeInWholeM3)
{
    const clsColKaytetytLannat kaytetyt =
        kaytetytLannat({{7, 0, 10, 1}, {7, 3, 2, 1.25f}, {7, 0, 5, 0.7f}, {5, 0, 3, 1}});
    EXPECT_FLOAT_EQ(LaskeLannanKaytto(7, kaytetyt), 17);
    // The time argument is numbered differently from levitystapa: 2 selects the spreading stored
    // as 3, and 0 the ones stored as 0. Without the argument the times are added together, 14 + 3
    // = 17; a time with no spreadings gives 0.
    EXPECT_FLOAT_EQ(LaskeLannanKaytto(7, kaytetyt, qint16(2)), 3);
    EXPECT_FLOAT_EQ(LaskeLannanKaytto(7, kaytetyt, qint16(0)), 14);
    EXPECT_FLOAT_EQ(LaskeLannanKaytto(7, kaytetyt, qint16(1)), 0);
    EXPECT_FLOAT_EQ(LaskeLannanKaytto(9, kaytetyt), 0);
}

TEST(Lantavarasto, UsedIsRoundedAndLeftNeverBelowZero)
{
    // Type 7 is used 10 + 2.4 m3, counted as 10 + 2 = 12, which leaves 88 of 100. Type 5 is used
    // 30 against a start of 20, so its remainder stops at 0.
    const clsColKaytetytLannat kaytetyt = kaytetytLannat({{7, 0, 10, 1}, {7, 3, 2, 1.2f}, {5, 0, 30, 1}});
    // Element 0 is the "-" row and keeps its figures.
    LantalajiTaulukkoTyyppi lajit{lantalaji(8, "-", 0), lantalaji(7, "Naudan lietelanta", 100),
                                  lantalaji(6, "Sian lietelanta", 40), lantalaji(5, "Kuivalanta", 20)};
    // A value that no spreading accounts for, so that overwriting the row would show.
    lajit[0].kaytettyM3 = 3;
    PaivitaLantavarasto(lajit, kaytetyt);
    EXPECT_EQ(lajit[0].kaytettyM3, 3);
    EXPECT_EQ(lajit[1].kaytettyM3, 12);
    EXPECT_EQ(lajit[1].varastoM3, 88);
    // Not used by any parcel: keeps its whole start stock.
    EXPECT_EQ(lajit[2].kaytettyM3, 0);
    EXPECT_EQ(lajit[2].varastoM3, 40);
    EXPECT_EQ(lajit[3].kaytettyM3, 30);
    EXPECT_EQ(lajit[3].varastoM3, 0);
}

TEST(Varastot, BothStocksThenTheStockList)
{
    const Suunnitelma s;
    GLOBAL::AvoinSuunnitelma tila;
    tila.LannoiteTaulukko = {{}, lannoite("Y1", 2500), lannoite("Y2", 0)};
    tila.LantalajiTaulukko = {lantalaji(8, "-", 0), lantalaji(7, "Naudan lietelanta", 100)};
    tila.ViljaYhteenveto = s.vilja;
    tila.NurmiYhteenveto = s.nurmi;
    tila.MuutYhteenveto = s.muut;
    tila.MarjaYhteenveto = s.marja;
    tila.SuunnitelmaHakemisto = s.hakemisto;
    tila.colKaytetytLannat = kaytetytLannat({{7, 0, 25, 2}});

    // Fertilisers come before manures. Y1 has 2500 - 2000 = 500 kg left and the manure 100 - 25 ×
    // 2 = 50 m3. Y2, with nothing in stock, and the "-" row get no line.
    const QStringList odotettu{"Y1 (20-2-6) : 500 kg", "Naudan lietelanta : 50 m3"};
    EXPECT_EQ(PaivitaVarastot(tila), odotettu);
    // The list is both returned and stored in the plan state, and the two must agree.
    EXPECT_EQ(tila.Varastolista, odotettu);
    EXPECT_FLOAT_EQ(tila.LannoiteTaulukko[1].kaytetty, 2000);
    EXPECT_EQ(tila.LantalajiTaulukko[1].kaytettyM3, 50);
}

} // namespace
