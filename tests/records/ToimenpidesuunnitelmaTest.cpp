#include "records/Toimenpidesuunnitelma.h"

#include <gtest/gtest.h>

namespace {

using namespace records::toimenpide;

clsTaseToimenpide summat(double ala, double lannoitusN, double satoN, double lannoitusP, double satoP,
                         const QString& tunnus = "1001", const QString& nimi = "Kotipelto")
{
    clsTaseToimenpide s;
    s.sPeruslohkonTunnus = tunnus;
    s.sPeruslohkonNimi = nimi;
    s.dPeruslohkonAla = ala;
    s.dLannoitusN = lannoitusN;
    s.dSadonN = satoN;
    s.dLannoitusP = lannoitusP;
    s.dSadonP = satoP;
    return s;
}

// The four rows of one base parcel with both years present: the negative
// first-year balance carried over for either nutrient, the ratios in whole
// tenths and the reduction by the change of the ratio.
TEST(MuodostaTaulukonTaserivitTest, RowsOfABaseParcelOfBothYears)
{
    struct Case {
        const char* nimi;
        clsTaseToimenpide vuosi1;
        clsTaseToimenpide vuosi2;
        QString rivi1, rivi2, rivi3, rivi4;
    };
    const QString r1 = "1001, Kotipelto\t";
    const QString r2 = Rivi2Otsikko + "\t";
    const QString r3 = Rivi3Otsikko + "\t";
    const QString r4 = Rivi4Otsikko + "\t\t\t\t\t";
    const Case cases[] = {
        // N -30 then +50: corrected 0 and +20 (per hectare of 2 ha).
        {"N -30 +50", summat(2, 100, 130, 10, 5), summat(2, 100, 50, 10, 5), r1 + "-15,0kg\t2,5kg\t25,0kg\t2,5kg\t\t",
         r2 + "0,0kg\t2,5kg\t10,0kg\t2,5kg\t\t", r3 + "0,0%\t50,0%\t20,0%\t50,0%\t20,0%\t0,0%", r4 + "-\t-"},
        // N -50 then +30: corrected -20 and 0.
        {"N -50 +30", summat(1, 100, 150, 10, 5), summat(1, 100, 70, 10, 5), r1 + "-50,0kg\t5,0kg\t30,0kg\t5,0kg\t\t",
         r2 + "-20,0kg\t5,0kg\t0,0kg\t5,0kg\t\t", r3 + "-20,0%\t50,0%\t0,0%\t50,0%\t20,0%\t0,0%", r4 + "-\t-"},
        // Only P carried: row 2 all the same, N keeping its balances; changes
        // of 25 and 60 give "10 kg" and "4 kg".
        {"P -4 +10", summat(1, 100, 90, 10, 14), summat(1, 100, 65, 10, 0), r1 + "10,0kg\t-4,0kg\t35,0kg\t10,0kg\t\t",
         r2 + "10,0kg\t0,0kg\t35,0kg\t6,0kg\t\t", r3 + "10,0%\t0,0%\t35,0%\t60,0%\t25,0%\t60,0%", r4 + "10 kg\t4 kg"},
        // No fertilisation in the first year: "?" and no "%" after it, no change.
        {"ei lannoitusta", summat(1, 0, 0, 10, 5), summat(1, 100, 50, 10, 5), r1 + "0,0kg\t5,0kg\t50,0kg\t5,0kg\t\t",
         "", r3 + "?\t50,0%\t50,0\t50,0%\t-\t0,0%", r4 + "-\t-"},
        // A present year of no area: its per-hectare figures are "?", the rest stands.
        {"ala 0", summat(0, 100, 90, 10, 5), summat(1, 100, 65, 10, 5), r1 + "?\t?\t35,0kg\t5,0kg\t\t", "",
         r3 + "10,0%\t50,0%\t35,0%\t50,0%\t25,0%\t0,0%", r4 + "10 kg\t-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nimi);
        const Taserivit r = MuodostaTaulukonTaserivit(Tila::Lista, &c.vuosi1, &c.vuosi2);
        EXPECT_EQ(r.rivi1, c.rivi1);
        EXPECT_EQ(r.rivi2, c.rivi2);
        EXPECT_EQ(r.rivi3, c.rivi3);
        EXPECT_EQ(r.rivi4, c.rivi4);
    }
}

// The change is read from the two shown ratios and compared in whole tenths:
// strictly between 20 and 40 and strictly above 40 reduce, the limits do not,
// nor a negative second-year balance.
TEST(MuodostaTaulukonTaserivitTest, TheReductionFollowsTheChangeOfTheShownRatios)
{
    struct Case {
        double tase1, tase2;
        const char* muutos;
        const char* vahennys;
    };
    const Case cases[] = {
        {10, 35, "25,0%", "10 kg"},   {10, 30, "20,0%", "-"},       {10, 50, "40,0%", "-"},
        {10, 50.1, "40,1%", "20 kg"}, {10, 30.1, "20,1%", "10 kg"}, {10.1, 30.1, "20,0%", "-"},
        {10, 10, "0,0%", "-"},        {-60, -10, "50,0%", "-"},     {30, 10, "-20,0%", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tase1) + " -> " + std::to_string(c.tase2));
        // 100 kg of N given on one hectare: the ratio is the balance itself. No P given.
        const auto p = summat(1, 100, 100 - c.tase1, 0, 0);
        const auto q = summat(1, 100, 100 - c.tase2, 0, 0);
        const Taserivit r = MuodostaTaulukonTaserivit(Tila::Lista, &p, &q);
        const QStringList rivi3 = r.rivi3.split(u'\t');
        ASSERT_EQ(rivi3.size(), 7);
        EXPECT_EQ(rivi3[5], QString::fromUtf8(c.muutos));
        EXPECT_EQ(rivi3[6], "-");
        EXPECT_EQ(rivi3[2], "?");
        EXPECT_EQ(rivi3[4], "?");
        EXPECT_EQ(r.rivi4, Rivi4Otsikko + "\t\t\t\t\t" + QString::fromUtf8(c.vahennys) + "\t-");
    }
}

// A base parcel of one year only: "-" for the other year, no row 2, no change
// and no reduction; the print rows' label of row 1.
TEST(MuodostaTaulukonTaserivitTest, OneYearOnlyAndThePrintLabel)
{
    const auto q = summat(2, 100, 50, 10, 5, "1002", "Niitty");
    const Taserivit vainToinen = MuodostaTaulukonTaserivit(Tila::Lista, nullptr, &q);
    EXPECT_EQ(vainToinen.rivi1, "1002, Niitty\t-\t-\t25,0kg\t2,5kg\t\t");
    EXPECT_EQ(vainToinen.rivi2, "");
    EXPECT_EQ(vainToinen.rivi3, Rivi3Otsikko + "\t-\t-\t50,0\t50,0\t-\t-");
    EXPECT_EQ(vainToinen.rivi4, Rivi4Otsikko + "\t\t\t\t\t-\t-");

    const Taserivit vainEnsimmainen = MuodostaTaulukonTaserivit(Tila::Tuloste, &q, nullptr);
    EXPECT_EQ(vainEnsimmainen.rivi1, "Tase kg/ha \t25,0kg\t2,5kg\t-\t-\t\t");
    EXPECT_EQ(vainEnsimmainen.rivi3, Rivi3Otsikko + "\t50,0%\t50,0%\t-\t-\t-\t-");
}

TEST(LueKorjausriviTest, MinusTheLeadingNumberOfEachReduction)
{
    const std::pair<QString, QString> cases[] = {
        {Rivi4Otsikko + "\t\t\t\t\t20 kg\t-", "-20\t0"},
        {Rivi4Otsikko + "\t\t\t\t\t10 kg\t4 kg", "-10\t-4"},
        {Rivi4Otsikko + "\t\t\t\t\t-\t2 kg", "0\t-2"},
        {Rivi4Otsikko + "\t\t\t\t-\t2 kg", "?\t?"},
        {"", "?\t?"},
    };
    for (const auto& [rivi, korjaus] : cases)
        EXPECT_EQ(LueKorjausrivi(rivi), korjaus) << rivi.toStdString();
}

clsTaseTulosalkio tapahtuma(const QString& peruslohko, const QString& kasvulohko, const QString& korjuutapa, double ala,
                            double n, double p, double satoN, double satoP, const QString& nimi)
{
    clsTaseTulosalkio t;
    t.sLohkoPeruslohko = peruslohko;
    t.sLohkoKasvulohko = kasvulohko;
    t.sLohkoKorjuutapa = korjuutapa;
    t.dLohkoAlaHa = ala;
    t.dLohkoNkgHaLannoituksesta = n;
    t.dLohkoPkgHaLannoituksesta = p;
    t.dTulosSadonNkgHa = satoN;
    t.dTulosSadonPkgHa = satoP;
    t.sLohkoNimi = nimi;
    return t;
}

// The sums as the balance list forms them: sorted by base id, growing id and
// harvest method; a growing parcel's area and fertilisation once per run of
// its id; every product to one decimal; the name from the first entry.
TEST(LaskeTasematriisiTest, SumsPerBaseParcelAsTheBalanceListFormsThem)
{
    const QList<clsTaseTulosalkio> tapahtumat{
        tapahtuma("1001", "B", "Puinti", 1, 10.04, 2, 5.04, 1, "Toinen nimi"),
        tapahtuma("1001", "A", "Puinti", 2, 100, 10, 30, 4, "Ensimmäinen"),
        tapahtuma("1000", "C", "Niitto", 3, 50, 5, 20, 2, "Mäki"),
        tapahtuma("1001", "A", "Oljet", 2, 100, 10, 10.04, 1, "Ensimmäinen"),
    };
    const QList<clsTaseToimenpide> tulos = LaskeTasematriisi(tapahtumat);
    ASSERT_EQ(tulos.size(), 2);
    EXPECT_EQ(tulos[0], summat(3, 150, 60, 15, 6, "1000", "Mäki"));
    const auto& s = tulos[1];
    EXPECT_EQ(s.sPeruslohkonTunnus, "1001");
    EXPECT_EQ(s.sPeruslohkonNimi, "Ensimmäinen");
    EXPECT_DOUBLE_EQ(s.dPeruslohkonAla, 3);
    EXPECT_DOUBLE_EQ(s.dLannoitusN, 200 + 10.0);
    EXPECT_DOUBLE_EQ(s.dLannoitusP, 20 + 2);
    EXPECT_DOUBLE_EQ(s.dSadonN, 60 + 20.1 + 5.0);
    EXPECT_DOUBLE_EQ(s.dSadonP, 8 + 2 + 1);
}

// The plan of 2011 from 2009 and 2010: the headings, the first year's base
// parcels with their twins, then the second year's own; each block closed by a
// line of one blank with an empty key; in print mode the rows with id and name.
TEST(MuodostaTasetarkasteluTest, BlocksOfTheFirstYearThenTheSecondYearsOwn)
{
    const QList<clsTaseTulosalkio> vuosi1{
        tapahtuma("2", "A", "Puinti", 1, 100, 10, 90, 10, "Kakkonen"),
        tapahtuma("1", "A", "Puinti", 1, 100, 10, 90, 10, "Ykkönen"),
    };
    const QList<clsTaseTulosalkio> vuosi2{
        tapahtuma("3", "A", "Puinti", 1, 100, 10, 50, 10, "Kolmonen"),
        tapahtuma("1", "A", "Puinti", 1, 100, 10, 65, 10, "Ykkönen"),
    };
    const Tasetarkastelu lista = MuodostaTasetarkastelu(Tila::Lista, 2011, vuosi1, vuosi2);
    EXPECT_EQ(lista.otsikot, (QStringList{"Lohko\t2009\t\t2010\t\t2011", "  \tN%\tP%\tN%\tP%\tN%\tP%"}));
    const QStringList odotetut{
        "1, Ykkönen\t10,0kg\t0,0kg\t35,0kg\t0,0kg\t\t",
        Rivi3Otsikko + "\t10,0%\t0,0%\t35,0%\t0,0%\t25,0%\t0,0%",
        Rivi4Otsikko + "\t\t\t\t\t10 kg\t-",
        " ",
        "2, Kakkonen\t10,0kg\t0,0kg\t-\t-\t\t",
        Rivi3Otsikko + "\t10,0%\t0,0%\t-\t-\t-\t-",
        Rivi4Otsikko + "\t\t\t\t\t-\t-",
        " ",
        "3, Kolmonen\t-\t-\t50,0kg\t0,0kg\t\t",
        Rivi3Otsikko + "\t-\t-\t50,0\t0,0\t-\t-",
        Rivi4Otsikko + "\t\t\t\t\t-\t-",
        " ",
    };
    EXPECT_EQ(lista.rivit, odotetut);
    ASSERT_EQ(lista.avaimet.size(), lista.rivit.size());
    EXPECT_EQ(lista.avaimet[0], "1, Ykkönen\t-10\t0");
    EXPECT_EQ(lista.avaimet[2], "1, Ykkönen\t-10\t0");
    EXPECT_EQ(lista.avaimet[3], "");
    EXPECT_EQ(lista.avaimet[8], "3, Kolmonen\t0\t0");
    EXPECT_TRUE(lista.tulosterivit.isEmpty());

    const Tasetarkastelu tuloste = MuodostaTasetarkastelu(Tila::Tuloste, 2011, vuosi1, vuosi2);
    ASSERT_EQ(tuloste.tulosterivit.size(), 9);
    EXPECT_EQ(tuloste.tulosterivit[0], "Tase kg/ha \t10,0kg\t0,0kg\t35,0kg\t0,0kg\t\t\t1\tYkkönen");
    EXPECT_EQ(tuloste.tulosterivit[8], Rivi4Otsikko + "\t\t\t\t\t-\t-\t3\tKolmonen");
    EXPECT_TRUE(tuloste.rivit.isEmpty());
}

TEST(TarkistaToimenpidevuosiTest, ANumberFrom2009To2050)
{
    const QString eiLuku =
        "Valitse listasta tai näppäile listan tekstiruutuun se vuosi (VVVV), jolta haluat toimenpidesuunnitelman.";
    const QString valilta = "Tarkasteluvuosi on oltava väliltä 2009-2050.";
    const std::tuple<QString, QString, int> cases[] = {
        {"abc", eiLuku, 0}, {"", eiLuku, 0},    {"2008", valilta, 0}, {"2051", valilta, 0},
        {"2009", "", 2009}, {"2050", "", 2050}, {" 2011", "", 2011},
    };
    for (const auto& [teksti, virhe, odotettu] : cases) {
        int vuosi = 0;
        EXPECT_EQ(TarkistaToimenpidevuosi(teksti, vuosi), virhe) << teksti.toStdString();
        EXPECT_EQ(vuosi, odotettu) << teksti.toStdString();
    }
}

} // namespace
