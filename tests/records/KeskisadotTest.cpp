// The yield summary of chosen parcels: per harvest the total, the mean per
// hectare, the count of parcels and the ranking; "Kaikki" over the four.
#include "records/Keskisadot.h"
#include "plandb/PlanFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace records::Keskisadot;

// Makes a parcel line with the kilos of its four harvests set directly. A harvest of -1 means no
// entry, while 0 is an entry of nothing. The key is 0 because the calculation needs no ledger.
SatotietoRivi rivi(const QString& nimi, double ala, std::array<double, 4> sato)
{
    SatotietoRivi r = Alkurivi(0, nimi, ala);
    r.sato = sato;
    return r;
}

TEST(Keskisadot, TotalsMeansAndCountsPerHarvest)
{
    const QList<SatotietoRivi> rivit{rivi("01 Ahde", 2, {8000, 8000, -1, -1}), rivi("Pelto (B)", 3, {9000, -1, -1, 0})};
    const Yhteenveto y = Laske(rivit, 2);
    struct Odotus {
        const char* kokonaissato;
        const char* keskisato;
        const char* lohkoja;
        bool punainen;
        QStringList jarjestys;
    };
    // The first harvest is 8000 + 9000 = 17000 kg over 2 + 3 = 5 ha, so 3400 kg/ha. In the second
    // one Pelto has no entry and its hectares are left out as well: 8000 / 2 = 4000. The ranking
    // uses each parcel's own kilos per hectare. The red mark is for a harvest that some of the
    // parcels have an entry for and others lack.
    const Odotus odotukset[] = {
        {"17000", "3400", "2/2", false, {"4000, 01 Ahde", "3000, Pelto (B)"}},
        {"8000", "4000", "1/2", true, {"4000, 01 Ahde"}},
        {"0", "0", "0/2", false, {}},
        // A harvest of 0 kg counts: the parcel has an entry.
        {"0", "0", "1/2", true, {"0, Pelto (B)"}},
    };
    for (std::size_t k = 0; k < 4; ++k) {
        const Korjuu& korjuu = y.korjuut[k];
        EXPECT_EQ(korjuu.kokonaissato, odotukset[k].kokonaissato) << k + 1;
        EXPECT_EQ(korjuu.keskisato, odotukset[k].keskisato) << k + 1;
        EXPECT_EQ(korjuu.lohkojaKpl, odotukset[k].lohkoja) << k + 1;
        EXPECT_EQ(korjuu.punainen, odotukset[k].punainen) << k + 1;
        EXPECT_EQ(korjuu.jarjestys, odotukset[k].jarjestys) << k + 1;
    }
    EXPECT_TRUE(y.satoja);
    // Hectares are added up once for every harvest with an entry: both parcels in the first, Ahde
    // in the second, Pelto in the fourth.
    EXPECT_DOUBLE_EQ(y.alaYhteensa, 5 + 2 + 3);

    EXPECT_FALSE(Laske({rivi("Ahde", 2, {-1, -1, -1, -1})}, 1).satoja);
}

TEST(Keskisadot, RankingLeavesOutParcelsWithoutAreaAndKeepsTiesInListOrder)
{
    // B and C both come to 4000 kg/ha, A and D to 3000, and the pairs keep their list order.
    // "Nolla" has no area to divide by, so it is not ranked.
    const QList<SatotietoRivi> rivit{rivi("A", 1, {3000, -1, -1, -1}), rivi("Nolla", 0, {500, -1, -1, -1}),
                                     rivi("B", 2, {8000, -1, -1, -1}), rivi("C", 1, {4000, -1, -1, -1}),
                                     rivi("D", 0.5, {1500, -1, -1, -1})};
    const Korjuu korjuu = Laske(rivit, 5).korjuut[0];
    EXPECT_EQ(korjuu.jarjestys, QStringList({"4000, B", "4000, C", "3000, A", "3000, D"}));
    // The parcel without area still counts in the figures.
    EXPECT_EQ(korjuu.kokonaissato, "17000");
    // 17000 kg over 1 + 0 + 2 + 1 + 0.5 = 4.5 ha is 3777.8, rounded to a whole number.
    EXPECT_EQ(korjuu.keskisato, "3778");
    EXPECT_EQ(korjuu.lohkojaKpl, "5/5");
}

TEST(Keskisadot, AllHarvestsTogether)
{
    // The last argument is the area summed over the harvests, here 4 + 4 ha. The mean per harvest
    // is 20000 / 8 = 2500, while the year's figure adds the harvest means, 3000 + 2000. With an
    // area of 0 there is no result at all.
    const auto kaikki = KaikkiKorjuut({"12000", "8000", "0", "0"}, {"3000", "2000", "0", "0"}, 8);
    ASSERT_TRUE(kaikki);
    EXPECT_EQ(kaikki->kokonaissato, "20000");
    EXPECT_EQ(kaikki->korjuukerralle, "2500");
    EXPECT_EQ(kaikki->vuoden, "5000");
    EXPECT_FALSE(KaikkiKorjuut({"0", "0", "0", "0"}, {"0", "0", "0", "0"}, 0));
}

class KeskisadotLedgerTest : public testing_support::PlanFixture {
protected:
    // A column name cannot be bound as a parameter, so it is put into the statement as text; the
    // value and the key are bound.
    void aseta(qint32 avain, const QString& sarake, const QString& arvo)
    {
        db().prepare(QString("UPDATE KIRJANPITO SET %1 = ?1 WHERE fKeyLohko = ?2").arg(sarake))
            .bind(1, arvo)
            .bind(2, avain)
            .execute();
    }
};

TEST_F(KeskisadotLedgerTest, YieldsReadFromTheLedgerOfTheChosenLines)
{
    const qint32 ahde = lisaaLohko("Ahde", "1", "A", 2);
    const qint32 pelto = lisaaLohko("Pelto", "2", "B", 3);
    aseta(ahde, "sato1KgHa", "4000");
    aseta(pelto, "sato1KgHa", "1000");
    aseta(pelto, "sato1KgYht", "9000"); // the parcel's figure wins over kg/ha x area
    // 1351.5 x 2 ha gives 2703 kg in total, and the ranking rounds the figure per hectare to 1352.
    aseta(ahde, "sato2KgHa", "1351,5"); // as the calculator writes it
    // The last two lines have no ledger row. They add no yield and cause no message, but they
    // count among the four parcels of "2/4".
    QList<SatotietoRivi> rivit{Alkurivi(ahde, "Ahde", 2.0), Alkurivi(pelto, "Pelto", 3),
                               Alkurivi(999, "Ei kirjanpitoa", 1), Alkurivi()};
    Yhteenveto y;
    ASSERT_TRUE(Lue(plan, rivit, 4, y));
    EXPECT_EQ(y.korjuut[0].kokonaissato, "17000");
    EXPECT_EQ(y.korjuut[0].keskisato, "3400");
    EXPECT_EQ(y.korjuut[0].lohkojaKpl, "2/4");
    EXPECT_EQ(y.korjuut[1].kokonaissato, "2703");
    EXPECT_EQ(y.korjuut[1].jarjestys, QStringList{"1352, Ahde"});
    EXPECT_TRUE(boxes.messages.isEmpty());

    // Without the table the reading fails: the call returns false and one message names the step.
    db().execute("DROP TABLE KIRJANPITO");
    EXPECT_FALSE(Lue(plan, rivit, 4, y));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.contains("'Lue satotiedot'"));
}

} // namespace
