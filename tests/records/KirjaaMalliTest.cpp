// The older per-parcel entry list: its date order, row texts, sums and balance.
#include "records/KirjaaMalli.h"

#include "plandb/Kirjanpito.h"
#include "plandb/Kirjauksettaulu.h"
#include "plandb/PlanFixture.h"

#include <gtest/gtest.h>

namespace {

using records::KirjaaLahtotiedot;
using records::KirjaaMalli;
using Luvut = KirjaaMalli::Luvut;

clsKirjausAlkio lannoite(const QString& pvm, const QString& nimi, double maara, double n, double p, double k)
{
    clsKirjausAlkio e;
    e.bOnkoLannoite = true;
    e.sPaivamaara = pvm;
    e.sNimi = nimi;
    e.dKayttomaara = maara;
    e.dNpitoisuus = n;
    e.dPpitoisuus = p;
    e.dKpitoisuus = k;
    return e;
}

clsKirjausAlkio lanta(const QString& pvm, const QString& nimi, double m3, double tonnit, const QString& tapa, double n,
                      qint16 nKaytto, double p = 0, qint16 pKaytto = 0, double k = 0)
{
    clsKirjausAlkio e;
    e.sPaivamaara = pvm;
    e.sNimi = nimi;
    e.dKayttomaara = m3;
    e.dLantaaTonniaHa = tonnit;
    e.sLevitystapa = tapa;
    e.dNpitoisuus = n;
    e.iNHyvaksikaytto = nKaytto;
    e.dPpitoisuus = p;
    e.iPHyvaksikaytto = pKaytto;
    e.dKpitoisuus = k;
    return e;
}

class KirjaaMalliTest : public testing_support::PlanFixture {
protected:
    KirjaaMalliTest() : lohko(lisaaLohko("Kotipelto", "111", "1", 2.5f)) {}

    static KirjaaLahtotiedot perustiedot(int kasvityyppi = 1, bool perustuki = false)
    {
        return KirjaaLahtotiedot{2.5, perustuki, kasvityyppi, 100, "100", 15, "15", 40, "40"};
    }

    KirjaaMalli avaa(const QList<clsKirjausAlkio>& kirjaukset)
    {
        if (!kirjaukset.isEmpty()) {
            EXPECT_TRUE(basTIEDOSTOT::TallennaKirjaukset(plan, lohko, kirjaukset));
        }
        KirjaaMalli malli;
        malli.avaa(plan, lohko, perustiedot());
        return malli;
    }

    static QStringList tekstit(const KirjaaMalli& malli)
    {
        QStringList t;
        for (const auto& rivi : malli.lstKaytetyt())
            t << rivi.teksti;
        return t;
    }

    const qint32 lohko;
};

TEST_F(KirjaaMalliTest, ADatePlacesItsRowAmongTheListsDates)
{
    const QList<QString> paivat{"1.5.2009", "15.5.09", "3.6.2009", ""};
    const struct {
        QList<QString> rivit;
        QString pvm;
        int paikka;
    } tapaukset[] = {
        {{}, "1.1.2009", 0},         // an empty list
        {{}, "ei päivää", 0},        // an empty list takes even what is not a date
        {paivat, "", 4},             // undated: last
        {paivat, "  ", 4},           // blanks are undated too
        {paivat, "1.4.2009", 0},     // before the first
        {paivat, "10.5.2009", 1},    // between, a two-digit year on the row
        {paivat, "15.5.2009", 2},    // after a row of the same date
        {paivat, "1.7.09", 3},       // after every dated row, before the undated one
        {{"1.1.1990"}, "1.1.85", 0}, // above 80: the 1900s
        {{"1.1.1990"}, "1.1.80", 1}, // 80: the 2000s
        {paivat, "32.1.2009", -1},   // no such day
        {paivat, "1.13.2009", -1},
        {paivat, "huhtikuu", -1},
        {paivat, "2009-05-01", -1},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(KirjaaMalli::PaivamaaranPaikka(t.rivit, t.pvm), t.paikka) << t.pvm.toStdString();
}

TEST_F(KirjaaMalliTest, OpeningListsTheParcelsEntriesInDateOrderWithTheirSums)
{
    // Stored out of date order, and a row of another parcel that must not show.
    const qint32 toinen = lisaaLohko("Toinen", "222", "1", 1.0f);
    ASSERT_TRUE(basTIEDOSTOT::TallennaKirjaukset(plan, toinen, {lannoite("1.5.2009", "Muu", 100, 10, 0, 0)}));
    const KirjaaMalli malli = avaa({
        lanta("20.4.2009", "Naudan lietelanta", 30.6, 25.9, "Kevät, Sijoitus", 3, 60, 0.5, 50, 4),
        lannoite("10.5.2009", "Y-lannos 1", 200.7, 27, 3, 5),
        lannoite("", "Kalkkisalpietari", 100, 15.5, 0, 0),
        lannoite("1.5.09", "Kaliumkloridi", 50, 0, 0, 50),
    });

    EXPECT_EQ(tekstit(malli), (QStringList{"20.4.2009\tNaudan lietelanta\t30 m3/ha (25 t/ha ), kevät, sijoitus",
                                           "1.5.09\tKaliumkloridi\t50 kg/ha", "10.5.2009\tY-lannos 1\t200 kg/ha",
                                           "\tKalkkisalpietari\t100 kg/ha"}));
    // Each row's item data is its entry's running number, given in reading order.
    QStringList avaimet;
    for (const auto& rivi : malli.lstKaytetyt())
        avaimet << rivi.avain;
    EXPECT_EQ(avaimet, (QStringList{"1", "4", "2", "3"}));
    EXPECT_EQ(malli.kirjaus("2").sNimi, "Y-lannos 1");
    EXPECT_EQ(malli.kirjaus("2").iNHyvaksikaytto, 100) << "fertilisers are counted in full";

    // Manure: 30.6 m3 × 3 kg × 60 % = 55.08 N, 30.6 × 0.5 × 50 % = 7.65 P, 30.6 × 4 = 122.4 K.
    EXPECT_EQ(malli.lblLanta(), (Luvut{"55", "8", "122"}));
    // Fertilisers: 200.7 × 27 % + 15.5 = 69.689, 200.7 × 3 % = 6.021, 200.7 × 5 % + 25 = 35.035.
    EXPECT_EQ(malli.lblLannoite(), (Luvut{"70", "6", "35"}));
    EXPECT_EQ(malli.lblSumma(), (Luvut{"125", "14", "157"}));
    EXPECT_EQ(malli.lblTarve(), (Luvut{"100", "15", "40"}));
    EXPECT_EQ(malli.lblTase(), (Luvut{"0", "-1", "+117"}));
    // The last row read stays selected alone.
    EXPECT_EQ(malli.valitut(), QList<int>{1});
    EXPECT_EQ(malli.lblSaanti(), (Luvut{"0", "0", "25"}));
    EXPECT_FALSE(malli.listaTyhja());
    EXPECT_FALSE(malli.muutettu());
    EXPECT_FALSE(malli.huomautusNakyvissa());
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(KirjaaMalliTest, TheSelectedRowsAreSummedApart)
{
    KirjaaMalli malli = avaa({
        lannoite("1.5.2009", "Y-lannos", 200, 27, 3, 5),
        lanta("2.5.2009", "Naudan lietelanta", 30, 20, "Kevät", 3, 60),
    });
    const struct {
        QList<int> rivit;
        Luvut saanti;
    } tapaukset[] = {
        {{0}, {"54", "6", "10"}}, // 200 kg/ha of N 27 % adds 54 kg N
        {{1}, {"54", "0", "0"}},  // 30 m3/ha of 3 kg N per m3 at 60 % adds 54 kg N
        {{0, 1}, {"108", "6", "10"}},  {{}, {"0", "0", "0"}},
        {{1, 1, 7}, {"54", "0", "0"}}, // twice and beyond the list: once and nothing
    };
    for (const auto& t : tapaukset) {
        malli.valitse(t.rivit);
        EXPECT_EQ(malli.lblSaanti(), t.saanti);
    }
    EXPECT_EQ(malli.lblSumma(), (Luvut{"108", "6", "10"})) << "the selection leaves the totals alone";
}

TEST_F(KirjaaMalliTest, SumsAreCarriedWithFourDecimals)
{
    // 0.49995 kg is carried as 0.5000 and shown as 1; whole, it would be 0.
    const KirjaaMalli malli = avaa({lannoite("1.5.2009", "Hivenlannos", 100, 0.49995, 0.49994, 0)});
    EXPECT_EQ(malli.lblLannoite(), (Luvut{"1", "0", "0"}));
}

TEST_F(KirjaaMalliTest, TheBalanceFollowsTheCropType)
{
    // Cattle deep litter spread in autumn and pig deep litter in spring, both at
    // 20 t/ha or more: 20 kg and 10 kg of residual N when it is counted.
    const QList<clsKirjausAlkio> kirjaukset{
        lanta("1.10.2008", "Naudan kuivikelanta", 30, 24.6, "Syksy, multaus", 1, 50, 1, 50, 1),
        lanta("1.5.2009", "Sian kuivikelanta", 20, 19.5, "Kevät, pintalevitys", 1, 50, 1, 50, 1),
        lanta("2.5.2009", "Naudan lietelanta", 20, 30, "SYKSY, PINTALEVITYS", 1, 50),
    };
    ASSERT_TRUE(basTIEDOSTOT::TallennaKirjaukset(plan, lohko, kirjaukset));
    const struct {
        int kasvityyppi;
        bool huomioi;
        QString lantaN;
        Luvut tase;
    } tapaukset[] = {
        {1, false, "35", {"0", "0", "+10"}},
        {1, true, "35", {"+30", "0", "+10"}}, // every manure's residual N carries over
        {3, true, "35", {"+30", "0", "+10"}},
        {2, true, "55", {"+10", "0", "+10"}}, // the autumn's counts this year
        {2, false, "35", {"0", "0", "+10"}},
        {5, true, "35", {"?", "?", "?"}}, // no balance at all
    };
    for (const auto& t : tapaukset) {
        KirjaaLahtotiedot tiedot = perustiedot(t.kasvityyppi);
        tiedot.viPRaja = 25;
        KirjaaMalli malli;
        malli.avaa(plan, lohko, tiedot);
        malli.huomioiJaannosN(t.huomioi);
        SCOPED_TRACE(testing::Message() << "type " << t.kasvityyppi << (t.huomioi ? " counted" : ""));
        EXPECT_EQ(malli.lblLanta()[KirjaaMalli::N], t.lantaN);
        EXPECT_EQ(malli.lblTase(), t.tase);
    }
}

TEST_F(KirjaaMalliTest, BasicAidLeavesAPShortfallOutOfTheBalance)
{
    const struct {
        bool perustuki;
        double pProsentti;
        QString pTase;
        bool sininen;
        QString huomautus;
    } tapaukset[] = {
        {true, 5, "0 *)", true, "*) Perustaso-> P:n alitusta ei lasketa taseeseen"}, // P 10 against 15
        {true, 7.5, "0", false, "Perustaso-> P:n alitusta ei lasketa taseeseen"},    // P 15 reaches it
        {true, 10, "+5", false, "Perustaso-> P:n alitusta ei lasketa taseeseen"},
        {false, 5, "-5", false, "Perustaso-> P:n alitusta ei lasketa taseeseen"},
    };
    for (const auto& t : tapaukset) {
        ASSERT_TRUE(
            basTIEDOSTOT::TallennaKirjaukset(plan, lohko, {lannoite("1.5.2009", "P", 200, 0, t.pProsentti, 0)}));
        KirjaaMalli malli;
        malli.avaa(plan, lohko, perustiedot(1, t.perustuki));
        SCOPED_TRACE(t.pProsentti);
        EXPECT_EQ(malli.lblSumma()[KirjaaMalli::P], QString::number(2 * t.pProsentti));
        EXPECT_EQ(malli.lblTase()[KirjaaMalli::P], t.pTase);
        EXPECT_EQ(malli.pTaseSinisena(), t.sininen);
        EXPECT_EQ(malli.huomautusNakyvissa(), t.perustuki);
        EXPECT_EQ(malli.lblHuomautus(), t.huomautus);
    }
}

TEST_F(KirjaaMalliTest, APlanWithoutTheTableGetsItAndAnEmptyList)
{
    db().execute("DROP TABLE KIRJAUKSET");
    ASSERT_FALSE(basSIIRTO::OnkoKirjauksetTaulu(plan));
    const KirjaaMalli malli = avaa({});
    EXPECT_TRUE(basSIIRTO::OnkoKirjauksetTaulu(plan));
    EXPECT_TRUE(malli.lstKaytetyt().isEmpty());
    EXPECT_TRUE(malli.listaTyhja());
    for (const Luvut& luvut :
         {malli.lblSaanti(), malli.lblLanta(), malli.lblLannoite(), malli.lblSumma(), malli.lblTase()})
        EXPECT_EQ(luvut, (Luvut{"0", "0", "0"}));
    EXPECT_EQ(malli.lblTarve(), (Luvut{"100", "15", "40"}));
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(KirjaaMalliTest, AnEntryWhoseDateCannotBePlacedStaysOffTheListWithoutAMessage)
{
    KirjaaMalli malli =
        avaa({lannoite("1.5.2009", "Y-lannos", 100, 20, 0, 0), lannoite("31.4.2009", "X", 100, 50, 0, 0)});
    EXPECT_EQ(tekstit(malli), QStringList{"1.5.2009\tY-lannos\t100 kg/ha"});
    EXPECT_EQ(malli.lblSumma()[KirjaaMalli::N], "20");
    EXPECT_TRUE(boxes.messages.isEmpty());

    // One that can be placed goes in, selected alone, and the sums follow.
    EXPECT_TRUE(malli.LisaaKirjausListaan(lannoite("1.4.2009", "Z", 100, 10, 0, 0)));
    EXPECT_EQ(malli.valitut(), QList<int>{0});
    EXPECT_EQ(malli.lblSumma()[KirjaaMalli::N], "30");
    EXPECT_EQ(malli.lblSaanti()[KirjaaMalli::N], "10");
    EXPECT_FALSE(malli.LisaaKirjausListaan(lannoite("x", "W", 100, 10, 0, 0)));
    EXPECT_EQ(malli.lstKaytetyt().size(), 2);
}

} // namespace
