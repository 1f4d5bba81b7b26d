/*
 * Checks the text rows built for two lists, the parcels of a source plan and the saved balance
 * entries, from values held in memory without a database. Small builders make the input, and the
 * expected rows are compared with their keys, which tie a row to its parcel or entry; -1 marks
 * rows that belong to none. The balance tests also work through the per-hectare figures of a base
 * parcel, including one without area.
 */
#include "records/Taselistat.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace records;

// Fields not set here keep their defaults, which lets a test leave out nutrients and harvests and
// see how the list shows them.
clsTaseSuunnitelmanLohko lohko(qint32 avain, const QString& nimi, const QString& perus, const QString& kasvu,
                               const QString& kasvi, double ala)
{
    clsTaseSuunnitelmanLohko l;
    l.lLohkonAvainSuunnitelmassa = avain;
    l.sLohkonNimi = nimi;
    l.sPeruslohkonTunnus = perus;
    l.sKasvulohkonTunnus = kasvu;
    l.sKasvinNimi = kasvi;
    l.dPAla = ala;
    return l;
}

// Year, crop text and phosphorus (10 kg/ha given, 5 in the yield) are the same for each entry, so
// the tests vary nitrogen, area and ids alone.
clsTaseTulosalkio vienti(qint32 avain, const QString& perus, const QString& kasvu, const QString& tapa, double ala,
                         double lannoitusN, double satoN, const QString& nimi = "Pelto")
{
    clsTaseTulosalkio t;
    t.lAvain = avain;
    t.iVuosi = 2025;
    t.sLohkoPeruslohko = perus;
    t.sLohkoKasvulohko = kasvu;
    t.sLohkoNimi = nimi;
    t.sLohkoKorjuutapa = tapa;
    t.sTaulukkoSadonSelite = "Ohra, jyvä";
    t.dLohkoAlaHa = ala;
    t.dLohkoNkgHaLannoituksesta = lannoitusN;
    t.dLohkoPkgHaLannoituksesta = 10;
    t.dTulosSadonNkgHa = satoN;
    t.dTulosSadonPkgHa = 5;
    return t;
}

QStringList tekstit(const QList<Taselistarivi>& rivit)
{
    QStringList t;
    for (const auto& r : rivit)
        t << r.teksti;
    return t;
}

TEST(TaselistatTest, SourceParcelsWithTheirHarvestLinesByCropAndByName)
{
    auto vilja = lohko(3, "Kotipelto", "111", "1", "Ohra", 2.5);
    vilja.dN_KgHa = 120;
    vilja.dP_KgHa = 15.5;
    vilja.sSato1_Nimi = "Puinti";
    vilja.dSato1_kgHa = 4500;
    vilja.sSato2_Nimi = "Oljet";
    vilja.dSato2_kgHa = 2500;
    auto nurmi = lohko(5, "Alho", "111", "2", "Timotei", 1.25);
    nurmi.dSato1_kgHa = 6000;
    const auto kirjaamaton = lohko(7, "Ranta", "222", "1", "", 4);

    const QString erotin(67, u'-');
    // A row's key is the parcel's key times 100 plus the row's number within the parcel, so parcel
    // 3 gives 301 to 304. The missing crop sorts first. Dashes follow a parcel when the next one
    // has another base parcel; otherwise, and at the end, a blank row does. The first harvest row
    // is there even when nothing is recorded, the second only when there is one.
    const QList<Taselistarivi> kasvinMukaan{
        {"222, 1 (Ranta)", 701},
        {"\tKasvi kirjaamatta:  4,000ha,  N= 0,  P=0", 702},
        {"\t\tSato 1: ??, 0kg", 703},
        {erotin, -1},
        {"111, 1 (Kotipelto)", 301},
        {"\tOhra:  2,500ha,  N= 120,  P=15,5", 302},
        {"\t\tSato 1: Puinti, 4500kg", 303},
        {"\t\tSato 2: Oljet, 2500kg", 304},
        {"  ", -1},
        {"111, 2 (Alho)", 501},
        {"\tTimotei:  1,250ha,  N= 0,  P=0", 502},
        {"\t\tSato 1: ??, 6000kg", 503},
        {"  ", -1},
    };
    EXPECT_EQ(MuodostaLohkolista({vilja, nurmi, kirjaamaton}, Lohkojarjestys::Kasvi), kasvinMukaan);
    // By name the parcel's name leads the heading, and the dashes move to where 111 changes to
    // 222.
    EXPECT_EQ(tekstit(MuodostaLohkolista({vilja, nurmi, kirjaamaton}, Lohkojarjestys::Nimi)),
              (QStringList{"Alho, 111, 2", "\tTimotei:  1,250ha,  N= 0,  P=0", "\t\tSato 1: ??, 6000kg", "  ",
                           "Kotipelto, 111, 1", "\tOhra:  2,500ha,  N= 120,  P=15,5", "\t\tSato 1: Puinti, 4500kg",
                           "\t\tSato 2: Oljet, 2500kg", erotin, "Ranta, 222, 1",
                           "\tKasvi kirjaamatta:  4,000ha,  N= 0,  P=0", "\t\tSato 1: ??, 0kg", "  "}));
}

TEST(TaselistatTest, BalancePerHectareOfTheBaseParcelCountsEachGrowingParcelOnce)
{
    // Growing parcel 1 of base parcel 500 is harvested twice, grain and straw. Its 2 ha and its
    // fertiliser count once, but both yields are summed: 180.2 kg / 2 ha = 90.1.
    const QList<clsTaseTulosalkio> tapahtumat{
        vienti(11, "900", "2", "Puinti", 3, 50, 40),
        vienti(12, "900", "1", "Puinti", 2, 100, 80),
        vienti(13, "500", "1", "Puinti", 2, 100, 80.04),
        vienti(14, "500", "1", "Oljet", 2, 100, 10.06),
        vienti(15, "500", "2", "", 0, 0, 0),
    };
    const QString erotin(67, u'-');
    // Entries sort by base parcel, growing parcel and harvest way, not by key, so 14 comes before
    // 13. Entry 15 has no harvest way and shows the crop text instead. Base parcel 900 weights by
    // area: (100 * 2 + 50 * 3) / 5 = 70 given and (80 * 2 + 40 * 3) / 5 = 56 in the yield, which
    // leaves 14.
    const QList<Taselistarivi> odotetut{
        {"500, Pelto (2025)", -1},
        {"\t1, 2,00ha. Oljet : N=10,1   P=5,0 kg/ha", 14},
        {"\t1, 2,00ha. Puinti : N=80,0   P=5,0 kg/ha", 13},
        {"\t2, 0,00ha. Ohra, jyvä : N=0,0   P=5,0 kg/ha", 15},
        // 200 kg N given; 160.1 + 20.1 in the yields, each rounded to one decimal
        {"Lannoitus N= 100,0   P= 10,0 kg/ha", -1},
        {"Sadon N= 90,1   P= 10,0 kg/ha", -1},
        {"Tase N= 9,9   P= 0,0 kg/ha", -1},
        {erotin, -1},
        {"900, Pelto (2025)", -1},
        {"\t1, 2,00ha. Puinti : N=80,0   P=5,0 kg/ha", 12},
        {"\t2, 3,00ha. Puinti : N=40,0   P=5,0 kg/ha", 11},
        {"Lannoitus N= 70,0   P= 10,0 kg/ha", -1},
        {"Sadon N= 56,0   P= 5,0 kg/ha", -1},
        {"Tase N= 14,0   P= 5,0 kg/ha", -1},
        {erotin, -1},
    };
    EXPECT_EQ(MuodostaTaselista(tapahtumat, Tasejarjestys::Peruslohko), odotetut);
}

TEST(TaselistatTest, AGroupOfNoAreaShowsNoFiguresAndTheNextFollows)
{
    const auto rivit = tekstit(
        MuodostaTaselista({vienti(1, "100", "1", "Puinti", 0, 100, 80), vienti(2, "200", "1", "Puinti", 2, 100, 80)},
                          Tasejarjestys::Peruslohko));
    // A group of one entry takes six rows: heading, entry, three figures and dashes. The figures
    // are thus rows 2 to 4, and the next group starts at row 6 with its fertiliser at row 8.
    EXPECT_EQ(rivit.mid(2, 3),
              (QStringList{"Lannoitus N= ?   P= ? kg/ha", "Sadon N= ?   P= ? kg/ha", "Tase N= ?   P= ? kg/ha"}));
    EXPECT_EQ(rivit.mid(6, 1), QStringList{"200, Pelto (2025)"});
    EXPECT_EQ(rivit.mid(8, 1), QStringList{"Lannoitus N= 100,0   P= 10,0 kg/ha"});
}

TEST(TaselistatTest, IdsThatWouldRunTogetherStayInGroupsOfTheirOwn)
{
    // Joined into one key, "12-3" + "4a" would sort between "12-34" + "b" and "12-3" + "5".
    const auto rivit =
        MuodostaTaselista({vienti(1, "12-3", "4a", "Puinti", 1, 100, 80), vienti(2, "12-34", "b", "Puinti", 1, 100, 80),
                           vienti(3, "12-3", "5", "Puinti", 1, 100, 80)},
                          Tasejarjestys::Peruslohko);
    // Headings are picked out by the year they end with; a group split in two would show its
    // heading twice.
    QStringList otsikot;
    for (const auto& r : rivit)
        if (r.teksti.endsWith("(2025)"))
            otsikot << r.teksti;
    EXPECT_EQ(otsikot, (QStringList{"12-3, Pelto (2025)", "12-34, Pelto (2025)"}));
    EXPECT_EQ(rivit[1].avain, 1);
    // Entry 3 was given last but joins entry 1 under 12-3, ahead of 12-34.
    EXPECT_EQ(rivit[2].avain, 3);
    // Two parcels of 1 ha with 80 kg each: 160 / 2 = 80.
    EXPECT_EQ(rivit[4].teksti, "Sadon N= 80,0   P= 5,0 kg/ha");
}

} // namespace
