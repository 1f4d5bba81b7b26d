/*
 * Tests the model that prints the balance entries of a plan, the balances of one year and the
 * nutrient contents, and the function that works out the rows of the yearly printout. The printing
 * tests store entries, open the model and choose a printout and a year. They then check the report
 * they get back: its data file, definition and filter, and the text it renders. The yearly
 * balances go through a print table in the plan, so those tests also count its rows. The last
 * tests call the row calculation directly with entries in memory, and no database is involved.
 */
#include "records/TaseTulostaMalli.h"

#include "plandb/PlanFixture.h"
#include "plandb/Tasetiedot.h"
#include "platform/report/Error.h"
#include "platform/report/TextRendering.h"
#include "records/VuodenTaserivit.h"
#include "support/FaultyDisk.h"
#include "support/GoldenFile.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Tuloste = TaseTulostaMalli::Tuloste;
using basTaselaskenta::TaseenTulosterivi;

// Builds an entry whose yield and fertiliser figures are per hectare, so the area decides the
// totals. The remaining values are fixed and fit together: 4000 kg at 86 % dry matter is the 3440
// kg that appears in the yearly rows.
clsTaseTulosalkio tapahtuma(qint16 vuosi, const QString& peruslohko, const QString& kasvulohko, double ala, double n,
                            double p, const QString& korjuutapa, double satoN, double satoP)
{
    clsTaseTulosalkio t;
    t.iVuosi = vuosi;
    t.sLohkoPeruslohko = peruslohko;
    t.sLohkoKasvulohko = kasvulohko;
    t.sLohkoNimi = "Pelto " + peruslohko;
    t.sLohkoKasvilaji = "Ohra";
    t.sLohkoKorjuutapa = korjuutapa;
    t.sTaulukkoSadonSelite = "Ohra";
    t.dLohkoAlaHa = ala;
    t.dLohkoNkgHaLannoituksesta = n;
    t.dLohkoPkgHaLannoituksesta = p;
    t.dTulosSadonNkgHa = satoN;
    t.dTulosSadonPkgHa = satoP;
    t.dTulosKAsato = 3440;
    t.dLohkoSatoKg = 4000;
    t.dTaulukkoKApros = 86;
    t.dTaulukkoNpros = 1.86;
    t.dTaulukkoPpros = 0.41;
    t.sTaulukkoPitoisuudenLahde = "taulukkoarvo";
    return t;
}

class TaseTulostaMalliTest : public testing_support::PlanFixture {
protected:
    // One test below points the program folder elsewhere. Setting it here gives the next test the
    // right folder again.
    TaseTulostaMalliTest() { GLOBAL::state().Asetukset.Ohjelmakansio = testing_support::programFolder(); }

    void kirjaa(const clsTaseTulosalkio& t)
    {
        qint32 avain = 0;
        ASSERT_TRUE(basTaselaskenta::TallennaTasetapahtuma(plan, avain, t));
    }

    // Two base parcels in 2010, one in 2011.
    void kolmeKirjausta()
    {
        // The later year is stored first and 1002 before 1001, so the tests can tell stored order
        // from sorted order.
        kirjaa(tapahtuma(2011, "1003", "1", 1.5, 90, 12, "Puinti", 70.45, 14));
        kirjaa(tapahtuma(2010, "1002", "1", 2.25, 77.4, 10, "Niitto", 60, 8.2));
        kirjaa(tapahtuma(2010, "1001", "2", 1, 120, 15, "Puinti", 95.5, 11));
    }

    // The first path is the user's plan, the second the program's own database of nutrient
    // contents.
    void avaa() { malli.Tulosta(plan, testing_support::programFolder() + "tase_win.mdb"); }

    // Chooses a printout and a year and asks for the report in a window. A function that returns a
    // value cannot use ASSERT, so a missing report is recorded as a failure and an empty one is
    // returned, which lets the test go on without reading an empty optional.
    platform::report::Report tulostettava(Tuloste tuloste, const QString& vuosi)
    {
        malli.valinta = tuloste;
        malli.cmbVuosi = vuosi;
        const auto raportti = malli.TulostaTaseraportti(true);
        EXPECT_TRUE(raportti) << boxes.texts().join('|').toStdString();
        return raportti.value_or(platform::report::Report{});
    }

    // Reads the first column, which holds the year in the printout of the entries. It does not
    // suit the other printouts.
    QStringList vuodetRaportilla(const platform::report::Report& raportti)
    {
        QStringList vuodet;
        for (const QStringList& rivi : raportti.prepare().rows)
            vuodet << rivi.value(0);
        return vuodet;
    }

    TaseTulostaMalli malli;
};

TEST_F(TaseTulostaMalliTest, OpeningMakesThePrintTableAndListsTheYearsInStoredOrder)
{
    // The table is dropped first, so finding it after opening proves that opening makes it.
    db().execute("DROP TABLE tbTaseTuloste");
    avaa();
    EXPECT_TRUE(db().hasTable("tbTaseTuloste"));
    EXPECT_EQ(malli.vuodet(), QStringList{"Kaikki vuodet"});
    // With no entries the list offers just the choice of all years, and printing is not available.
    EXPECT_FALSE(malli.voiTulostaa());
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();

    kolmeKirjausta();
    avaa();
    // The year 2010 has two entries but is listed once, and 2011 comes first because it was stored
    // first.
    EXPECT_EQ(malli.vuodet(), (QStringList{"2011", "2010", "Kaikki vuodet"}));
    EXPECT_EQ(malli.valinta, Tuloste::Ei);
    EXPECT_EQ(malli.cmbVuosi, "");
    // No printout has been chosen, so the call returns no report and shows no message.
    EXPECT_FALSE(malli.TulostaTaseraportti(true));
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(TaseTulostaMalliTest, APrintTableThatCannotBeMadeIsToldAndTheDialogStillOpens)
{
    kolmeKirjausta();
    db().execute("DROP TABLE tbTaseTuloste");
    {
        // The faulty disk lives only in this block, so the checks that follow read the plan
        // without it.
        testing_support::FaultyDisk levy;
        levy.failAt(testing_support::FaultyDisk::File::Journal, 1);
        avaa();
    }
    EXPECT_FALSE(db().hasTable("tbTaseTuloste"));
    // Other messages may come before this one, so the test asks for at least one and looks at the
    // last.
    ASSERT_GE(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages.last().text, "Virheen takia kaikkia tulosteita ei voida muodostaa.");
    // Making the table failed, but reading the years does not depend on it.
    EXPECT_EQ(malli.vuodet(), (QStringList{"2011", "2010", "Kaikki vuodet"}));
}

TEST_F(TaseTulostaMalliTest, EachPrintoutRunsItsDefinitionOnItsData)
{
    kolmeKirjausta();
    // A content row of the user's own, stored in the plan, gives the printout of own analyses
    // something to show.
    clsTaseSadonPitoisuusAlkio oma;
    oma.sKasviryhma = "Omat";
    oma.sKasvinNimi = "Oma ohra";
    oma.dKuivaAinePros = 85;
    oma.dNPros = 1.7;
    qint32 avain = 0;
    ASSERT_TRUE(basTaselaskenta::TallennaKasvinRavinnepitoisuus(plan, avain, oma));
    avaa();

    const auto kaikki = tulostettava(Tuloste::Tasekirjaukset, "Kaikki vuodet");
    EXPECT_EQ(kaikki.selectionFormula, "");
    EXPECT_EQ(kaikki.dataFile, plan);
    EXPECT_TRUE(kaikki.reportFile.endsWith("raportitA10/peltotase_kirjaukset_a10.rpt"));
    EXPECT_EQ(kaikki.windowTitle, "Aravo tasetuloste");
    // The printout sorts by year although 2011 was stored first.
    EXPECT_EQ(vuodetRaportilla(kaikki), (QStringList{"2010", "2010", "2011"}));

    // A single year becomes a filter on the report, which drops the 2011 row. For all years the
    // filter is empty.
    const auto vuosi = tulostettava(Tuloste::Tasekirjaukset, "2010");
    EXPECT_EQ(vuosi.selectionFormula, "{tbTaseet.fd_iVuosi}=2010");
    EXPECT_EQ(vuodetRaportilla(vuosi), (QStringList{"2010", "2010"}));
    testing_support::expectGolden("peltotase_kirjaukset_a10.txt", platform::report::renderText(vuosi.prepare()));

    // The same definition: the program's rows from its database, the user's from the plan.
    const auto ohjelman = tulostettava(Tuloste::Pitoisuudet, "");
    EXPECT_EQ(ohjelman.dataFile, testing_support::programFolder() + "tase_win.mdb");
    EXPECT_TRUE(ohjelman.reportFile.endsWith("raportitA10/peltotase_pitoisuudet_a10.rpt"));
    const auto ohjelmanRivit = ohjelman.prepare().rows;
    ASSERT_GT(ohjelmanRivit.size(), 10);
    EXPECT_EQ(ohjelmanRivit.first().mid(0, 3), (QStringList{"Viljat", "Ohra", "86,0"}));

    // The year chosen here has no effect: the contents belong to no year, so the filter stays
    // empty.
    const auto omat = tulostettava(Tuloste::OmatAnalyysit, "2010");
    EXPECT_EQ(omat.dataFile, plan);
    EXPECT_EQ(omat.reportFile, ohjelman.reportFile);
    EXPECT_EQ(omat.selectionFormula, "");
    testing_support::expectGolden("peltotase_pitoisuudet_a10_omat.txt", platform::report::renderText(omat.prepare()));

    malli.valinta = Tuloste::Tasekirjaukset;
    // The argument chooses between the window and the printer. The year is still the "2010" of the
    // call before.
    EXPECT_EQ(malli.TulostaTaseraportti(false)->destination, platform::report::Report::Printer);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
}

TEST_F(TaseTulostaMalliTest, TheYearlyBalancesNeedOneYearAndWriteItsRows)
{
    kolmeKirjausta();
    avaa();
    malli.valinta = Tuloste::VuodenTaseet;
    // All years is a valid choice for the entries but not here, because the rows are worked out
    // for a single year. The refusal comes before the print table is touched.
    malli.cmbVuosi = "Kaikki vuodet";
    EXPECT_FALSE(malli.TulostaTaseraportti(true));
    EXPECT_EQ(boxes.texts(), QStringList{"Valitse pudotuslistasta yksittäinen tulostettava vuosi."});
    EXPECT_EQ(count("SELECT count(*) AS n FROM tbTaseTuloste"), 0);
    boxes.messages.clear();

    const auto raportti = tulostettava(Tuloste::VuodenTaseet, "2010");
    EXPECT_EQ(raportti.formulas, QStringList{"otsikko=\"PELTOTASE 2010\""});
    EXPECT_EQ(raportti.dataFile, plan);
    // Each of the two base parcels of 2010 has one entry, which gives four rows: fertiliser,
    // harvest, balance and ratio. The entry of 2011 adds nothing.
    EXPECT_EQ(count("SELECT count(*) AS n FROM tbTaseTuloste"), 8);
    EXPECT_EQ(count("SELECT count(*) AS n FROM tbTaseTuloste WHERE fd_lLuku1 = 2 AND fd_txtSarake8 = '1002'"), 4);
    // The second number runs on from one base parcel to the next, from 0 to 7, and does not start
    // again.
    EXPECT_EQ(count("SELECT max(fd_lLuku2) AS n FROM tbTaseTuloste"), 7);
    // The name stands only on the first row of each base parcel, so two rows have one.
    EXPECT_EQ(count("SELECT count(*) AS n FROM tbTaseTuloste WHERE fd_txtSarake9 IS NOT NULL AND fd_txtSarake9 <> ''"),
              2);
    const auto malliRaportista = raportti.prepare();
    EXPECT_EQ(malliRaportista.title, "PELTOTASE 2010");
    testing_support::expectGolden("peltotase_vuotuinen_a10.txt", platform::report::renderText(malliRaportista));

    // A year without entries empties the table.
    ASSERT_TRUE(malli.MuodostaVuodenTaseet(2012));
    EXPECT_EQ(count("SELECT count(*) AS n FROM tbTaseTuloste"), 0);
}

// Ten-digit base ids, parcel names of their full twenty characters and a straw
// yield with a decimal: each prints on one line and whole, as the window shows it.
TEST_F(TaseTulostaMalliTest, LongIdsNamesAndDecimalsPrintWhole)
{
    clsTaseTulosalkio jyva = tapahtuma(2010, "1234567890", "12", 10.25, 120, 15, "Puinti", 95.5, 11);
    jyva.sLohkoNimi = "Ylä-Mäkelä Kotipelto";
    jyva.sLohkoKasvilaji = "Kevätvehnä";
    // The straw is a copy of the grain entry, so parcel, area and fertiliser agree and only the
    // harvest differs. That makes it a second harvest of one growing parcel.
    clsTaseTulosalkio oljet = jyva;
    oljet.sLohkoKorjuutapa = "Oljet";
    oljet.dLohkoSatoKg = 1201.3;
    oljet.dTulosSadonNkgHa = 6.2;
    oljet.dTulosSadonPkgHa = 0.6;
    // This id does not fit in 32 bits, so it prints correctly only if ids are kept as text.
    clsTaseTulosalkio nurmi = tapahtuma(2010, "9876543210", "1", 2.5, 200, 20, "S.rehun korjuu", 150, 18);
    nurmi.sLohkoNimi = "Alaniittu";
    nurmi.sLohkoKasvilaji = "Timotei-nurminata, säilörehu";
    nurmi.dLohkoSatoKg = 7500;
    nurmi.dTaulukkoKApros = 30.5;
    for (const clsTaseTulosalkio& t : {jyva, oljet, nurmi})
        kirjaa(t);
    avaa();
    const auto kirjaukset = tulostettava(Tuloste::Tasekirjaukset, "2010");
    testing_support::expectGolden("peltotase_kirjaukset_a10_pitkat.txt",
                                  platform::report::renderText(kirjaukset.prepare()));
    const auto vuoden = tulostettava(Tuloste::VuodenTaseet, "2010");
    const QString vuodenTeksti = platform::report::renderText(vuoden.prepare());
    testing_support::expectGolden("peltotase_vuotuinen_a10_pitkat.txt", vuodenTeksti);
    // Each base parcel under its name, on a line of its own.
    EXPECT_TRUE(vuodenTeksti.contains("\nPeruslohko Ylä-Mäkelä Kotipelto 1234567890\n")) << vuodenTeksti.toStdString();
    EXPECT_TRUE(vuodenTeksti.contains("\nPeruslohko Alaniittu 9876543210\n")) << vuodenTeksti.toStdString();
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
}

// "Muodosta taseet" reports a failure of any of its steps once, in its own box,
// naming the plan; no report is run.
TEST_F(TaseTulostaMalliTest, AFailureOfTheYearlyBalancesIsToldOnceAsTheCommands)
{
    struct Case {
        const char* what;
        std::function<void()> spoil;
    };
    // The lambdas capture by reference and look up the plan when they run, so they spoil the copy
    // made for the current case and not the one that existed when the table was built.
    const Case cases[] = {
        {"the entries cannot be read", [&] { db().execute("DROP TABLE tbTaseet"); }},
        {"the plan is gone", [&] { ASSERT_TRUE(QFile::remove(plan)); }},
        {"the rows cannot be written", [&] { db().execute("DROP TABLE tbTaseTuloste"); }},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case ruins its plan, so each gets a new copy under its own number.
        plan = folder.copyTemplate(QString("tase%1.s10").arg(++i));
        kolmeKirjausta();
        // Opening must come before the damage, because it makes a missing print table and would
        // undo the third case.
        avaa();
        // Idle connections are closed before and after the damage, so that the file can be removed
        // and the run does not go on with a connection from before.
        platform::db::Database::closeIdle(plan);
        c.spoil();
        platform::db::Database::closeIdle(plan);
        boxes.messages.clear();

        malli.valinta = Tuloste::VuodenTaseet;
        malli.cmbVuosi = "2010";
        EXPECT_FALSE(malli.TulostaTaseraportti(true));
        // More than one message would mean that an inner step had reported the same failure as
        // well.
        ASSERT_EQ(boxes.messages.size(), 1) << boxes.texts().join('|').toStdString();
        const QString teksti = boxes.messages[0].text;
        EXPECT_TRUE(teksti.startsWith("Virhe ohjelman toiminnassa lomakkeella 'Muodosta taseet'."))
            << teksti.toStdString();
        EXPECT_TRUE(teksti.contains(plan)) << teksti.toStdString();
    }
}

TEST_F(TaseTulostaMalliTest, AMissingDefinitionOrContentDatabaseFailsTheRun)
{
    avaa();
    // Opens the model a second time with a content database that does not exist in the test
    // folder. The report itself is still handed out, and the failure comes when it is prepared.
    malli.Tulosta(plan, folder.path("tase_win.mdb"));
    const auto eiTietokantaa = tulostettava(Tuloste::Pitoisuudet, "");
    EXPECT_THROW(eiTietokantaa.prepare(), platform::report::Error);
    // The definitions are looked up below the program folder, so pointing it at the test folder
    // leaves them out of reach.
    GLOBAL::state().Asetukset.Ohjelmakansio = folder.path("") + "/";
    const auto eiMaaritysta = tulostettava(Tuloste::Tasekirjaukset, "");
    try {
        eiMaaritysta.prepare();
        ADD_FAILURE() << "a missing definition ran";
    } catch (const platform::report::Error& virhe) {
        EXPECT_EQ(virhe.number(), platform::report::ReportFileNotFound);
    }
}

// Each row as its nine texts and its two numbers.
struct Rivi {
    // The first number is the base parcel, counted from 1, and the second the place of the row,
    // counted from 0 over the whole printout.
    QStringList tekstit;
    qint32 ryhma;
    qint32 paikka;
};

// The sizes are compared with ASSERT because the loop indexes both lists. A failure there ends
// this helper, not the test that called it.
void odota(const QList<TaseenTulosterivi>& rivit, const QList<Rivi>& odotetut)
{
    ASSERT_EQ(rivit.size(), odotetut.size());
    for (qsizetype i = 0; i < rivit.size(); ++i) {
        EXPECT_EQ(rivit[i].tekstit, odotetut[i].tekstit) << "rivi " << i;
        EXPECT_EQ(rivit[i].luvut, (QList<qint32>{odotetut[i].ryhma, odotetut[i].paikka})) << "rivi " << i;
    }
}

TEST(VuodenTaserivitTest, OneGrowingParcelWithGrainAndStraw)
{
    // On 2.5 ha, 100 kg/ha of N makes 250 kg. The two harvests take 60 and 10 kg/ha, or 150 and 25
    // kg, which leaves 75 kg, 30 kg/ha and a ratio of 30 % of the fertiliser. No P was given, so
    // its ratio has nothing to divide by and a text takes its place. The entry without a harvest
    // method shows "Ohra" in that column.
    const QList<clsTaseTulosalkio> tapahtumat{tapahtuma(2010, "1001", "1", 2.5, 100, 0, "Puinti", 60, 0),
                                              tapahtuma(2010, "1001", "1", 2.5, 100, 0, "", 10, 0)};
    odota(
        records::MuodostaVuodenTaserivit(tapahtumat),
        {{{"Lannoitteissa peruslohkolle", "", "2,500 ha", "250,0", "0,0", "100,0", "0,0", "1001", "Pelto 1001"}, 1, 0},
         {{"2,50ha, 1", "Puinti", "3440kg k.a./ha", "150,0", "0,0", "60,0", "0,0", "1001", ""}, 1, 1},
         {{"2,50ha, 1", "Ohra", "3440kg k.a./ha", "25,0", "0,0", "10,0", "0,0", "1001", ""}, 1, 2},
         {{"KOKO PERUSLOHKO", "", "TASE:", "75,0", "0,0", "30,0", "0,0", "1001", ""}, 1, 3},
         {{"", "", "SUHDELUKU (%)", "", "", "30,0 %", "?. Ei lan.", "1001", ""}, 1, 4}});
}

TEST(VuodenTaserivitTest, BaseParcelsAreNumberedAndRowsCountedWithoutGaps)
{
    // Stored out of order: the rows follow base id, then growing id; a growing
    // parcel's area and fertilisation count once; the name is the last entry's.
    auto toinen = tapahtuma(2010, "1001", "2", 1, 50, 10, "Puinti", 40, 5);
    // The entry is stored before those of growing parcel 1, yet its name is the one shown, so
    // "last" means last after sorting.
    toinen.sLohkoNimi = "Takapelto";
    const QList<clsTaseTulosalkio> tapahtumat{tapahtuma(2010, "1002", "1", 0, 0, 0, "Niitto", 10, 1), toinen,
                                              tapahtuma(2010, "1001", "1", 2, 100, 20, "Puinti", 80, 15),
                                              tapahtuma(2010, "1001", "1", 2, 100, 20, "", 5, 1)};
    const auto rivit = records::MuodostaVuodenTaserivit(tapahtumat);
    ASSERT_EQ(rivit.size(), 10);
    for (qsizetype i = 0; i < rivit.size(); ++i)
        EXPECT_EQ(rivit[i].luvut.value(1), i);
    // Growing parcel 1 counts once despite two harvests: the area is 2 + 1 = 3 ha, N is 2 x 100 +
    // 1 x 50 = 250 kg and P is 2 x 20 + 1 x 10 = 50 kg. Divided by 3 ha they give 83.3 and 16.7.
    EXPECT_EQ(rivit[0].tekstit, (QStringList{"Lannoitteissa peruslohkolle", "", "3,000 ha", "250,0", "50,0", "83,3",
                                             "16,7", "1001", "Takapelto"}));
    EXPECT_EQ(rivit[1].tekstit.first(), "2,00ha, 1");
    EXPECT_EQ(rivit[3].tekstit.first(), "1,00ha, 2");
    // The harvests take 160 + 10 + 40 = 210 kg of N and 30 + 2 + 5 = 37 kg of P. That leaves 40
    // and 13 kg, or 13.3 and 4.3 kg/ha.
    EXPECT_EQ(rivit[4].tekstit.mid(3, 4), (QStringList{"40,0", "13,0", "13,3", "4,3"}));
    // The ratios compare the balance with the fertiliser: 40 of 250 is 16 %, and 13 of 50 is 26 %.
    EXPECT_EQ(rivit[5].tekstit.mid(5, 2), (QStringList{"16,0 %", "26,0 %"}));
    for (int i : {0, 1, 2, 3, 4, 5})
        EXPECT_EQ(rivit[i].luvut.value(0), 1);
    // A base parcel of no area: its figures per hectare are unknown, the printout is still made.
    EXPECT_EQ(rivit[6].luvut.value(0), 2);
    EXPECT_EQ(rivit[6].tekstit, (QStringList{"Lannoitteissa peruslohkolle", "", "0,000 ha", "0,0", "0,0", "?", "?",
                                             "1002", "Pelto 1002"}));
    // The harvest of 10 kg/ha on no area comes to 0 kg, so the totals are known while the figures
    // per hectare are not.
    EXPECT_EQ(rivit[8].tekstit.mid(3, 4), (QStringList{"0,0", "0,0", "?", "?"}));
    EXPECT_EQ(rivit[9].tekstit.mid(5, 2), (QStringList{"?. Ei lan.", "?. Ei lan."}));
    // Rows other than the first of a base parcel must leave the name empty, or the printout would
    // repeat it.
    for (const auto& rivi : rivit.mid(1)) {
        if (rivi.tekstit.first() != "Lannoitteissa peruslohkolle") {
            EXPECT_EQ(rivi.tekstit.last(), "");
        }
    }
}

} // namespace
