/*
 * Tests a summary of the nitrogen, phosphorus and potassium in the fertilisers and manure a plan
 * uses. RavinnesummienRivit builds the rows from the two catalogues, the spread manure and the
 * planned area, and TeeRavinnesummat writes them into the plan for the report to print. The
 * fixture fills the shared application state that both work from, so a test sets the catalogues
 * before it asks for rows.
 */
#include "printing/Ravinnesummat.h"
#include "Raporttiteksti.h"
#include "plandb/PlanFixture.h"
#include "support/GoldenFile.h"
#include "support/Levitys.h"

#include <gtest/gtest.h>

namespace {

// The contents n, p and k are percentages of the product's weight, and kaytetty is the amount used
// in kilograms.
LannoiteTietue lannoite(const QString& nimi, const QString& npk, float n, float p, float k, float kaytetty)
{
    LannoiteTietue l;
    l.nimi = nimi;
    l.NPK = npk;
    l.n = n;
    l.p = p;
    l.k = k;
    l.kaytetty = kaytetty;
    return l;
}

// The contents are kilograms per m3, or per tonne when tonneittain is set; kgM3 is then needed to
// turn the cubic metres into tonnes, and 0 means that the weight is not known.
LantalajiTietue lantalaji(const QString& nimi, float n, float p, float k, qint16 m3, bool tonneittain = false,
                          float kgM3 = 0)
{
    LantalajiTietue l;
    l.nimi = nimi;
    l.NPit = n;
    l.PPit = p;
    l.KPit = k;
    l.kaytettyM3 = m3;
    l.pitOnKgPerTonni = tonneittain;
    l.kgM3 = kgM3;
    return l;
}

class RavinnesummatTest : public testing_support::PlanFixture {
protected:
    // A catalogue with one fertiliser unused, and manure types of both kinds of contents.
    void kaytetaan()
    {
        // Element 0 is a filler, as catalogues count from 1. The blanks around the first name and
        // its NPK are there to be trimmed, and the saltpetre with nothing used must get no row.
        state().LannoiteTaulukko = {{},
                                    lannoite(" YM Pellon Y 3 ", " 27-3-5", 27, 3, 5, 5400.4f),
                                    lannoite("Kalkkisalpietari", "15-0-0", 15, 0, 0, 0),
                                    lannoite("Nurmen NK", "20-3-9", 20, 3, 9, 2440)};
        // Element 0 has contents and 500 m3 on purpose: if it were counted, the manure totals
        // would show it at once. The last type has 0 m3 and gets no row.
        state().LantalajiTaulukko = {lantalaji("-", 9, 9, 9, 500), lantalaji("Naudan lietelanta", 3.2f, 0.5f, 4, 150),
                                     lantalaji("Kuivikelanta", 4.5f, 1.5f, 6, 100, true, 1000),
                                     lantalaji("Turvekuivike", 5, 2, 8, 40, true, 0),
                                     lantalaji("Siipikarja", 20, 10, 10, 0)};
        // Two planned parcels of 12.5 and 12.5 ha.
        ViljaYhteenvetoRivi r;
        r.Pala = 12.5f;
        // These rows and the index below matter to TeeRavinnesummat, which is given no area;
        // rivit() takes its area as an argument.
        state().ViljaYhteenveto = {{}, r, r};
        state().SuunnitelmaHakemisto = Suunnitelmahakemisto{
            {}, {1, plandb::Kasviryhma::Vilja, 1, QString()}, {2, plandb::Kasviryhma::Vilja, 2, QString()}};
    }

    // Gives no value when the plan uses nothing, so a test must check the result before it reads
    // rows from it.
    std::optional<QList<Tulosterivi4>> rivit(double ala) const
    {
        return basTULOSTE::RavinnesummienRivit(GLOBAL::state().LannoiteTaulukko, GLOBAL::state().LantalajiTaulukko,
                                               GLOBAL::state().colKaytetytLannat, ala);
    }
};

TEST_F(RavinnesummatTest, SumsTheNutrientsOfFertilisersAndManure)
{
    kaytetaan();
    const auto r = rivit(25.00);
    ASSERT_TRUE(r);
    // Kilograms are cut, not rounded: 2440 kg at 9 % is 219.6 and prints as 219. The average is
    // rounded to one decimal: about 1689.6 kg of potassium over 25 ha is 67.58, printed as 67,6.
    const QList<Tulosterivi4> odotetut{
        {},
        {"YM Pellon Y 3 27-3-5, 5400 kg", " 1458", " 162", " 270"},
        {"Nurmen NK 20-3-9, 2440 kg", " 488", " 73", " 219"},
        {"** Lannoitteet yhteensä", " 1946", " 235", " 489"},
        {"", "", "", ""},
        // The row of element 0 is no manure; contents per tonne weigh the cubic metre;
        // the m3 keeps the leading blank of a number.
        {"Naudan lietelanta,  150 m3", " 480", " 75", " 600"},
        {"Kuivikelanta,  100 m3", " 450", " 150", " 600"},
        {"Turvekuivike,  40 m3", " 0", " 0", " 0"},
        {"** Lanta yhteensä", " 930", " 225", " 1200"},
        {"", "", "", ""},
        {"** Kaikki yhteensä:", " 2876", " 460", " 1689"},
        {"** Suunnitellut lohkot keskim:", "115,0", "18,4", "67,6"},
    };
    EXPECT_EQ(*r, odotetut);
    EXPECT_FALSE(rivit(0.00)->contains(odotetut.last())) << "no planned area, no average";
    // The size is checked too, because an average row with other figures would pass the check
    // above.
    EXPECT_EQ(rivit(0.00)->size(), odotetut.size() - 1);
}

TEST_F(RavinnesummatTest, ManureAloneOrFertilisersAlone)
{
    state().LantalajiTaulukko = {{}, lantalaji("Liete", 2, 1, 3, 10)};
    EXPECT_EQ(*rivit(0.00), (QList<Tulosterivi4>{{},
                                                 {"Liete,  10 m3", " 20", " 10", " 30"},
                                                 {"** Lanta yhteensä", " 20", " 10", " 30"},
                                                 {"", "", "", ""},
                                                 {"** Kaikki yhteensä:", " 20", " 10", " 30"}}));
    state().LantalajiTaulukko = {{}};
    // 100.9 kg prints as 100 kg, and its 1.009, 2.018 and 3.027 kg of nutrients as 1, 2 and 3.
    // Without manure two blank rows stand before the grand total, where manure alone has one.
    state().LannoiteTaulukko = {{}, lannoite("Y", "1-2-3", 1, 2, 3, 100.9f)};
    EXPECT_EQ(*rivit(0.00), (QList<Tulosterivi4>{{},
                                                 {"Y 1-2-3, 100 kg", " 1", " 2", " 3"},
                                                 {"** Lannoitteet yhteensä", " 1", " 2", " 3"},
                                                 {"", "", "", ""},
                                                 {"", "", "", ""},
                                                 {"** Kaikki yhteensä:", " 1", " 2", " 3"}}));
}

// Tonnes spread without a volume weight have no m3 and count by the tonne:
// contents per tonne as they are, contents per m3 through the type's own volume
// weight, and nothing where the type has none either (the crop form counts
// nothing then too). Beside m3 of the same type, the row names both.
TEST_F(RavinnesummatTest, TonnesWithoutAVolumeWeightCountByTheTonne)
{
    struct Tapaus {
        const char* nimi;
        bool tonneittain;
        float kgM3;
        qint16 m3;
        Tulosterivi4 rivi;
    };
    // Each case spreads 120 t on top of its m3. In the second, 50 m3 at 800 kg make 40 t, so 160 t
    // at 2 kg give 320 kg of nitrogen. In the third, 120 t at 500 kg per m3 are 240 m3, which give
    // 480 kg.
    const Tapaus tapaukset[] = {
        {"Kuivike", true, 0, 0, {"Kuivike,  120 t", " 240", " 120", " 360"}},
        {"Kuivike", true, 800, 50, {"Kuivike,  50 m3 ja  120 t", " 320", " 160", " 480"}},
        {"Liete", false, 500, 0, {"Liete,  120 t", " 480", " 240", " 720"}},
        {"Liete", false, 0, 0, {"Liete,  120 t", " 0", " 0", " 0"}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(::testing::Message() << t.nimi << " " << t.kgM3);
        LantalajiTietue laji = lantalaji(t.nimi, 2, 1, 3, t.m3, t.tonneittain, t.kgM3);
        laji.keyLantalaji = 4;
        state().LantalajiTaulukko = {{}, laji};
        // Emptied on each round, so that the tonnes of the case before are not added to this one.
        state().colKaytetytLannat = {};
        // 2,4 ha × 50 t/ha.
        ASSERT_TRUE(state().colKaytetytLannat.LisaaLohkonLannat(
            testing_support::levitykset({{t.nimi, 50, true, 1, 4, 0}}), 1, 2.4f));
        const auto r = rivit(0.00);
        ASSERT_TRUE(r);
        // Stops the test before rows 1 and 2 are read from a list that is too short.
        ASSERT_GT(r->size(), 2);
        EXPECT_EQ((*r)[1], t.rivi);
        // With a single manure type the total must equal its row.
        EXPECT_EQ((*r)[2], (Tulosterivi4{"** Lanta yhteensä", t.rivi[1], t.rivi[2], t.rivi[3]}));
    }
}

TEST_F(RavinnesummatTest, APlanThatUsesNothingIsToldAndNotWritten)
{
    state().LannoiteTaulukko = {{}, lannoite("Y", "1-2-3", 1, 2, 3, 0)};
    // The only cubic metres are in element 0, which is not counted, so together with the unused
    // fertiliser nothing is left to print.
    state().LantalajiTaulukko = {lantalaji("-", 1, 1, 1, 10)};
    EXPECT_FALSE(rivit(10.00));
    EXPECT_FALSE(basTULOSTE::TeeRavinnesummat(plan, state()));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Suunnitelmassa ei ole tulostettavia rivejä.");
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Warning);
    // The table the report reads must stay empty when the preparation is refused.
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM YHTEENVETO"), 0);
}

TEST_F(RavinnesummatTest, PrintsAsReviewed)
{
    kaytetaan();
    // The preparation has to come first, since the report only reads the rows that it leaves in
    // the plan.
    ASSERT_TRUE(basTULOSTE::TeeRavinnesummat(plan, state()));
    testing_support::expectGolden("ravinnesummat_a10.txt",
                                  printing_tests::raporttiteksti(plan, "ravinnesummat_a10.rpt"));
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

} // namespace
