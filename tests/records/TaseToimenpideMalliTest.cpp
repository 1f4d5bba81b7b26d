/*
 * Tests the model that compares the balances of the two years before a chosen year and proposes
 * how much N and P to leave out of that year's plan. The tests store entries in a plan database,
 * then either open the model with TeeToimenpidesuunnitelma and choose a year, or call
 * avaaSuunnitelmasta, which also picks a base parcel. They read the outcome from the list rows,
 * the transfer fields and the messages gathered in the fixture's boxes. Messages pile up until
 * they are cleared, so a test that reuses the boxes clears them before the step it checks.
 * Printouts made from the same model are compared with golden texts.
 */
#include "records/TaseToimenpideMalli.h"

#include "plandb/PlanFixture.h"
#include "plandb/Tasetiedot.h"
#include "platform/report/Error.h"
#include "platform/report/TextRendering.h"
#include "support/GoldenFile.h"

#include <gtest/gtest.h>

namespace {

using records::toimenpide::Rivi4Otsikko;

const QString EiLuettavissa = "Tasetietoja ei ole luettavissa.";

// Googletest builds a new fixture for each test, so the chosen year and row of one test do not
// reach the next.
class TaseToimenpideMalliTest : public testing_support::PlanFixture {
protected:
    // The program folder is global state that outlives a test, so it is set again for each one.
    // The printouts find their definitions below it.
    TaseToimenpideMalliTest() { GLOBAL::state().Asetukset.Ohjelmakansio = testing_support::programFolder(); }

    // One entry of a base parcel of one hectare.
    void kirjaa(qint16 vuosi, const QString& peruslohko, const QString& nimi, double n, double satoN, double p,
                double satoP)
    {
        // The quantities are per hectare. With the area fixed at 1, kilograms per hectare and
        // kilograms per parcel are the same number, which keeps the expected rows easy to work
        // out.
        clsTaseTulosalkio t;
        t.iVuosi = vuosi;
        t.sLohkoPeruslohko = peruslohko;
        t.sLohkoNimi = nimi;
        t.sLohkoKasvulohko = "1";
        t.sLohkoKorjuutapa = "Puinti";
        t.dLohkoAlaHa = 1;
        t.dLohkoNkgHaLannoituksesta = n;
        t.dTulosSadonNkgHa = satoN;
        t.dLohkoPkgHaLannoituksesta = p;
        t.dTulosSadonPkgHa = satoP;
        // The key starts at zero in each call, so a call adds an entry of its own. A failing
        // ASSERT leaves only this helper; the test that called it goes on.
        qint32 avain = 0;
        ASSERT_TRUE(basTaselaskenta::TallennaTasetapahtuma(plan, avain, t));
    }

    // Two base parcels over two years: "1001" reduces N by 10 and P by 4, "1002" nothing.
    void kaksiVuotta(qint16 ensimmainen)
    {
        // Fertiliser minus yield gives 1001 an N surplus of 10 and then 35, and for P -4 and then
        // 10. For 1002 it is 0 and 10 for N, and 0 in both years for P. Row counts and transfer
        // values in the tests below rest on these figures.
        kirjaa(ensimmainen, "1001", "Kotipelto", 100, 90, 10, 14);
        // The sum is an int and is cast back to the type of the year. The plan year that reads
        // both years is the first one plus two: 2009 serves 2011, and 2013 serves 2015.
        kirjaa(qint16(ensimmainen + 1), "1001", "Kotipelto", 100, 65, 10, 0);
        kirjaa(ensimmainen, "1002", "Rantaniitty", 80, 80, 10, 10);
        kirjaa(qint16(ensimmainen + 1), "1002", "Rantaniitty", 80, 70, 10, 10);
    }

    // Finds the line that carries the proposed reduction of a base parcel. It relies on rivit and
    // avaimet having the same order and length.
    static int rivi4(const TaseToimenpideMalli& m, const QString& tunnus)
    {
        // Stays -1 when nothing matches. The comma after the id keeps "1001" from matching a
        // longer id such as "10011".
        int loytynyt = -1;
        for (int i = 0; i < m.rivit().size(); ++i)
            if (m.rivit()[i].startsWith(Rivi4Otsikko) && m.avaimet()[i].startsWith(tunnus + ","))
                loytynyt = i;
        return loytynyt;
    }

    TaseToimenpideMalli malli;
};

TEST_F(TaseToimenpideMalliTest, TheYearIsCheckedAndBothBalanceYearsAreNeeded)
{
    // The plan has no entries yet, so choosing a year can only report that there is nothing to
    // read.
    malli.TeeToimenpidesuunnitelma(plan);
    malli.valitseVuosi("2011");
    EXPECT_EQ(boxes.texts(), QStringList{EiLuettavissa});

    // The model is not opened again after this entry. The different messages below show that
    // choosing a year reads the plan anew.
    kirjaa(2009, "1001", "Kotipelto", 100, 90, 10, 10);
    const QString eiLuku =
        "Valitse listasta tai näppäile listan tekstiruutuun se vuosi (VVVV), jolta haluat toimenpidesuunnitelman.";
    const QString valilta = "Tarkasteluvuosi on oltava väliltä 2009-2050.";
    // The range is checked before the entries: 2008 and 2051 fall outside it, while 2009 is within
    // it and fails only because 2007 and 2008 have no entries. For 2011 one of the two years
    // exists, and the message still names both.
    const std::pair<QString, QString> cases[] = {
        {"abc", eiLuku},
        {"2008", valilta},
        {"2051", valilta},
        {"2011", "2011 toimenpidesuunnitelmaa varten tarvitaan tasekirjaukset vuosilta 2009 ja 2010, mutta niitä ei "
                 "ole tehty. Laske vuosien taseet tässä ikkunassa ja kirjaa ne painikkeella \"Lisää ->\"."},
        {"2009", "2009 toimenpidesuunnitelmaa varten tarvitaan tasekirjaukset vuosilta 2007 ja 2008, mutta niitä ei "
                 "ole tehty. Laske vuosien taseet tässä ikkunassa ja kirjaa ne painikkeella \"Lisää ->\"."},
    };
    for (const auto& [vuosi, viesti] : cases) {
        // Without clearing, the messages of earlier cases would stay in the list and the
        // comparison with a single text would fail.
        boxes.messages.clear();
        malli.valitseVuosi(vuosi);
        EXPECT_EQ(boxes.texts(), QStringList{viesti}) << vuosi.toStdString();
        EXPECT_TRUE(malli.rivit().isEmpty());
        EXPECT_EQ(malli.toimenpidevuosi(), "");
    }
}

// The list of 2011, a line clicked, and "Suunnitelmaan" with what may be typed.
TEST_F(TaseToimenpideMalliTest, TheTransferTakesOnlyAReductionOfTheChosenBaseParcel)
{
    kaksiVuotta(2009);
    malli.avaaSuunnitelmasta(plan, "1001", "2011");
    ASSERT_EQ(malli.rivit().size(), 9);
    EXPECT_EQ(malli.otsikot().value(0), "Lohko\t2009\t\t2010\t\t2011");
    // The row is looked up independently of the model's own choice, so the next check proves that
    // opening from the plan selects the reduction line of 1001.
    const int rivi = rivi4(malli, "1001");
    EXPECT_EQ(malli.valittuRivi(), rivi);
    EXPECT_EQ(malli.rivit()[rivi], Rivi4Otsikko + "\t\t\t\t\t10 kg\t4 kg");
    EXPECT_EQ(malli.lblPeruslohko, "1001, Kotipelto");
    // The list shows the reduction as a positive amount, 10 kg, while the transfer field holds it
    // as a change to the plan, -10.
    EXPECT_EQ(malli.txtSiirraN, "-10");
    EXPECT_EQ(malli.txtSiirraP, "-4");
    EXPECT_TRUE(boxes.messages.isEmpty());

    // The blank line after the block empties the panel.
    malli.NaytaSiirtoarvot(rivi + 1);
    EXPECT_EQ(malli.lblPeruslohko, "");
    EXPECT_EQ(malli.txtSiirraN, "");
    EXPECT_EQ(malli.txtSiirraP, "");

    const QString puuttuu = "Typen tai fosforin määrä puuttuu.";
    const QString miinus = "Typen ja fosforin määrä on oltava miinus- merkkinen luku (siis aina vähennys).";
    struct Case {
        const char* n;
        const char* p;
        QString viesti;
        std::optional<std::pair<double, double>> siirto;
    };
    // A field left empty counts as 0 when the other has a number, so "-5" and "" transfer -5 and
    // 0. Two empty fields or text that is no number count as missing. Comma and point both work as
    // the decimal mark, and zero is accepted although it reduces nothing.
    const Case cases[] = {
        {"5", "", miinus, std::nullopt},
        {"+5", "", miinus, std::nullopt},
        {"-5", "2", miinus, std::nullopt},
        {"abc", "", puuttuu, std::nullopt},
        {"", "", puuttuu, std::nullopt},
        {"-5", "", "", std::pair{-5.0, 0.0}},
        {"-10,5", "-2.5", "", std::pair{-10.5, -2.5}},
        {"0", "0", "", std::pair{0.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.n) + " / " + c.p);
        // A new model for each case keeps a transfer accepted in one case from showing up in the
        // next. Opening fills the fields with -10 and -4, so both are overwritten before the
        // transfer.
        TaseToimenpideMalli m;
        m.avaaSuunnitelmasta(plan, "1001", "2011");
        boxes.messages.clear();
        m.txtSiirraN = QString::fromUtf8(c.n);
        m.txtSiirraP = QString::fromUtf8(c.p);
        EXPECT_EQ(m.siirraSuunnitelmaan(), c.siirto.has_value());
        EXPECT_EQ(boxes.texts(), c.viesti.isEmpty() ? QStringList{} : QStringList{c.viesti});
        const auto siirto = m.siirto();
        // This has to stop the case on a mismatch, because the lines below read both optionals.
        ASSERT_EQ(siirto.has_value(), c.siirto.has_value());
        if (siirto) {
            EXPECT_DOUBLE_EQ(siirto->n, c.siirto->first);
            EXPECT_DOUBLE_EQ(siirto->p, c.siirto->second);
        }
    }
}

TEST_F(TaseToimenpideMalliTest, TransferWithoutAChosenOrWithAnotherBaseParcelIsAsked)
{
    kaksiVuotta(2009);
    malli.avaaSuunnitelmasta(plan, "1001", "2011");
    // Nothing chosen: No stops, Yes goes on.
    malli.NaytaSiirtoarvot(malli.rivit().size() - 1);
    malli.txtSiirraN = "-5";
    boxes.answer(common::Answer::No);
    EXPECT_FALSE(malli.siirraSuunnitelmaan());
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Listasta ei ole valittu lohkoa, onko oikein?");
    EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNoDefaultNo);
    EXPECT_EQ(boxes.messages[0].unattended, common::Answer::No);
    // The typed -5 is still in the field after the No, so the second attempt needs no new input.
    boxes.answer(common::Answer::Yes);
    EXPECT_TRUE(malli.siirraSuunnitelmaan());

    // Another base parcel's block.
    TaseToimenpideMalli toinen;
    toinen.avaaSuunnitelmasta(plan, "1001", "2011");
    // The model was opened for 1001, and choosing the block of 1002 makes the two ids differ. Its
    // proposed change is 0, which is a valid amount, so the question about the parcel is the one
    // thing that stops the transfer.
    toinen.NaytaSiirtoarvot(rivi4(toinen, "1002"));
    EXPECT_EQ(toinen.txtSiirraN, "0");
    boxes.messages.clear();
    boxes.answer(common::Answer::No);
    EXPECT_FALSE(toinen.siirraSuunnitelmaan());
    EXPECT_EQ(boxes.texts(), QStringList{"Valitsemasi peruslohkon tunnus on eri kuin suunnitelman peruslohkon tunnus "
                                         "(1001). Onko oikein?"});
    EXPECT_FALSE(toinen.siirto().has_value());
}

// From a crop form: the notice for an unusual planning year, the plan built all
// the same, the base parcel's row 4 chosen (its id compared without blanks), or
// the parcel that is not there named.
TEST_F(TaseToimenpideMalliTest, OpenedFromACropFormForItsBaseParcelAndYear)
{
    kaksiVuotta(2013);
    // The id is given with a blank inside, "10 02", and has to find the stored "1002". The year
    // 2015 is outside the usual 2009, 2011 and 2013, which brings the notice but does not stop the
    // plan.
    malli.avaaSuunnitelmasta(plan, "10 02", "2015");
    EXPECT_EQ(
        boxes.texts(),
        QStringList{"Ristiriita suunnitteluvuodessa ja peltotaseessa. Vuosi, jolle suunnitelmaa tehdään, on 2015. "
                    "Tasetarkastelu tehdään normaalisti -09, -11 tai -13. Jos suunnitteluvuosi on väärä, niin "
                    "korjaa se 'Perustiedot' -valikosta.\r\n\r\nSinulla voi olla myös erilainen vuosijaksotus.  "
                    "Silloin tämä ilmoitus on turha."});
    EXPECT_TRUE(malli.siirtokehys());
    EXPECT_EQ(malli.cmbToimenpideVuosi, "2015");
    EXPECT_EQ(malli.toimenpidevuosi(), "2015");
    // The last base parcel in the list.
    EXPECT_EQ(malli.valittuRivi(), malli.rivit().size() - 2);
    EXPECT_EQ(malli.lblPeruslohko, "1002, Rantaniitty");
    EXPECT_EQ(malli.txtSiirraN, "0");
    EXPECT_EQ(malli.txtSiirraP, "0");

    boxes.messages.clear();
    TaseToimenpideMalli puuttuva;
    puuttuva.avaaSuunnitelmasta(plan, "999", "2015");
    // The notice about 2015 comes first here too, so the message about the parcel is the second
    // one.
    EXPECT_EQ(boxes.texts().value(1), "Peruslohkoa 999 ei löydy listasta.");
    EXPECT_EQ(puuttuva.valittuRivi(), -1);

    // A year that is no number: only the notice, and the user picks a year.
    boxes.messages.clear();
    TaseToimenpideMalli eiVuotta;
    eiVuotta.avaaSuunnitelmasta(plan, "1001", "");
    EXPECT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(eiVuotta.rivit().isEmpty());
    EXPECT_EQ(eiVuotta.toimenpidevuosi(), "");
}

// The printout heads its columns with the years and names each base parcel,
// a ten-digit id and a name of twenty characters on one line each.
TEST_F(TaseToimenpideMalliTest, PrintoutShowsTheYearsAndTheNamesOfLongParcels)
{
    // One parcel with the longest id and name is enough to show whether the columns of the
    // printout hold them without wrapping.
    kirjaa(2009, "1234567890", "Ylä-Mäkelä Kotipelto", 100, 90, 10, 14);
    kirjaa(2010, "1234567890", "Ylä-Mäkelä Kotipelto", 100, 65, 10, 0);
    malli.TeeToimenpidesuunnitelma(plan);
    malli.valitseVuosi("2011");
    const auto raportti = malli.TulostaToimenpidesuunnitelma(true);
    ASSERT_TRUE(raportti);
    testing_support::expectGolden("peltotase_toimenpidesuunnitelma_a10_pitkat.txt",
                                  platform::report::renderText(raportti->prepare()));
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
}

TEST_F(TaseToimenpideMalliTest, PrintingBuildsTheTableAndNamesTheYearInTheTitle)
{
    kaksiVuotta(2009);
    malli.TeeToimenpidesuunnitelma(plan);
    // No year has been chosen, so there is nothing to print, and the print table must stay empty.
    EXPECT_FALSE(malli.TulostaToimenpidesuunnitelma(true));
    EXPECT_EQ(boxes.texts(), QStringList{"Muodosta ensin haluamasi vuoden tasetarkastelu."});
    EXPECT_EQ(count("SELECT count(*) AS n FROM tbTaseTuloste"), 0);

    malli.valitseVuosi("2011");
    const auto raportti = malli.TulostaToimenpidesuunnitelma(true);
    ASSERT_TRUE(raportti);
    // The formulas pass the years to the definition as quoted text, which is why the quotes are
    // part of the expected strings.
    EXPECT_EQ(raportti->formulas, (QStringList{"toimenpidevuosi=\"2011\"", "vuosi1=\"2009\"", "vuosi2=\"2010\""}));
    EXPECT_EQ(raportti->dataFile, plan);
    EXPECT_EQ(raportti->destination, platform::report::Report::Window);
    EXPECT_EQ(raportti->windowTitle, "Aravo tasetuloste");
    EXPECT_EQ(count("SELECT count(*) AS n FROM tbTaseTuloste"), 7);
    // Three of the seven rows belong to 1002. They carry its id and name in columns 8 and 9, and
    // column 10 stays null.
    EXPECT_EQ(count("SELECT count(*) AS n FROM tbTaseTuloste WHERE fd_txtSarake8 = '1002' AND fd_txtSarake9 = "
                    "'Rantaniitty' AND fd_txtSarake10 IS NULL"),
              3);
    testing_support::expectGolden("peltotase_toimenpidesuunnitelma_a10.txt",
                                  platform::report::renderText(raportti->prepare()));

    // A second print writes the table anew.
    ASSERT_TRUE(malli.TulostaToimenpidesuunnitelma(false));
    // Seven rows again, not fourteen: the old rows are removed before the new ones are written.
    EXPECT_EQ(count("SELECT count(*) AS n FROM tbTaseTuloste"), 7);

    // A formula the definition does not name fails the run.
    platform::report::Report tuntematon = *raportti;
    // The change is made to a copy, so the report that passed above stays as it was.
    tuntematon.formulas << "tuntematon=1";
    try {
        tuntematon.prepare();
        ADD_FAILURE() << "an unknown formula ran";
    } catch (const platform::report::Error& virhe) {
        EXPECT_EQ(virhe.number(), platform::report::UnknownFormula);
    }
}

} // namespace
