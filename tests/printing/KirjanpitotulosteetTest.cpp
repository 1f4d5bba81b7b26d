/*
 * Fills in the ledger of two parcels and compares the ledger, its empty form, the harvests and the
 * notes for next year with stored text copies. kirjaa() writes single columns straight into the
 * plan's tables, and teksti() then prepares a report definition over that plan and renders it as
 * text. The data must be in place before teksti() is called, since the report reads the plan file
 * itself. The extra searches in the text state what matters most in a copy, so that renewing the
 * copy cannot lose it.
 */
#include "Raporttiteksti.h"
#include "Tulostustila.h"
#include "support/GoldenFile.h"

#include <gtest/gtest.h>

namespace {

// The ledger of two parcels of the small farm filled in, the others left empty.
class KirjanpitotulosteetTest : public printing_tests::Tulostustila {
protected:
    KirjanpitotulosteetTest()
    {
        // The figures are texts, with a decimal comma where they need one, and the totals are
        // written in, not calculated here. They agree on 2.5 hectares: 200 per hectare makes 500
        // in all, and 4500 makes 11250. The second plant protection entry is left out between the
        // first and the third, so a gap is printed too. The two check boxes are stored as -1 when
        // ticked.
        kirjaa("KIRJANPITO", avaimet["Ähtäri"],
               {{"kasvilaji", "Ohra"},
                {"esikasvi", "Kaura"},
                {"perusmuokkaus", "Kyntö"},
                {"perusmuokkausPvm", "10.10.2025"},
                {"kylvomuokkaus", "Joustopiikkiäes"},
                {"kylvomuokPvm", "5.5.2026"},
                {"lajike1", "Vilde"},
                {"lajike1KgHa", "200"},
                {"lajike1Yht", "500"},
                {"kylvoPvm1", "6.5.2026"},
                {"kasvins1", "Aine A 1,5 l/ha"},
                {"kasvins1Pvm", "1.6.2026"},
                {"kasvins3", "Aine B 200 g/ha"},
                {"sato1", "Puinti"},
                {"sato1Pvm", "25.8.2026"},
                {"sato1KgHa", "4500"},
                {"sato1KgYht", "11250"},
                {"sato2", "Olki"},
                {"sato2KgHa", "2000"},
                {"sato2KgYht", "5000"},
                {"txtSuojakaista", "0,3"},
                {"yhtN", "183"},
                {"yhtP", "30"},
                {"yhtK", "113"},
                {"txtVuodenTaseN", "+3"},
                {"txtVuodenTaseP", "-2"},
                {"txtVuodenTaseK", "0"},
                {"siirtyvaYmpN", "0"},
                {"siirtyvaYmpP", "-2"},
                {"siirtyvaK", "0"},
                {"sPTasaus", "P-tasaus alkaa"},
                {"sTasauksenAlVuosi", "2026"},
                {"sSuunnittelutapa", "Perustaso"},
                {"txtKalkitus", "Kalkkikivijauhe 4 t/ha"},
                {"txtKalkittuVuonna", "2026"},
                {"txtMuistilappu", "Rikkakasveja pohjoispäässä."},
                {"sMPanoTamaVuosi", "Kalkitse pohjoispää syksyllä."},
                {"sMPanoEdVuosi", "Viime vuoden huomio."},
                {"chkPiennar", -1},
                {"bVahennettyLannoitus", -1}});
        // The second table goes on with the same parcel. Fertiliser 2 is left out between 1 and 3,
        // and fertiliser 3 has no phosphorus or potassium, so both a missing entry and a
        // half-filled one reach the report.
        kirjaa("KIRJANPITO_2", avaimet["Ähtäri"],
               {{"txtLannoite1Nimi", "Y-lannos 1"},
                {"txtLannoite1Pvm", "6.5.2026"},
                {"txtLannoite1KgHa", "400"},
                {"txtLannoite1LanMtrIndeksiTaiHivKey", "1"},
                {"txtLannoite1KgHaN", "108,0"},
                {"txtLannoite1KgHaP", "12,0"},
                {"txtLannoite1KgHaK", "20,0"},
                {"txtLannoite1LohkolleKg", "1000"},
                {"txtLannoite3Nimi", "Ammoniumnitraatti 27"},
                {"txtLannoite3Pvm", "10.6.2026"},
                {"txtLannoite3KgHa", "100"},
                {"txtLannoite3KgHaN", "27,0"},
                {"txtLannoite3LohkolleKg", "250"},
                {"txtLanta1Nimi", "Naudan lietelanta N 2,5 P 0,6 m3"},
                {"txtLanta1Pvm", "1.5.2026"},
                {"txtLanta1MaaraHa", "30"},
                {"txtLanta1MaaranYksikko", "m3/ha"},
                {"txtLanta1Levitysajankohta", "Sadolle N=100%"},
                {"txtLanta1KgHaN", "75,0"},
                {"txtLanta1KgHaP", "18,0"},
                {"txtLanta1KgHaK", "93,0"},
                {"txtLanta1M3Lohkolle", "75"}});
        // Harvest 2 is missing here, and harvest 3 has neither a date nor a total. The note for
        // next year is filled in as well, for the printout that lists such notes.
        kirjaa("KIRJANPITO", avaimet["aho"],
               {{"kasvilaji", "Nurmi"},
                {"sato1", "1. niitto"},
                {"sato1Pvm", "15.6.2026"},
                {"sato1KgHa", "3500"},
                {"sato1KgYht", "4375"},
                {"sato3", "3. niitto"},
                {"sato3KgHa", "2500"},
                {"sMPanoTamaVuosi", "Nurmi uusittava."}});
        db().execute("UPDATE TILA SET fdtxtTamanVuodenMemo = 'Salaojat tarkistettava keväällä.'");
    }

    // Updates one column at a time. The parcel must already have its row in the table, since an
    // update without a matching row changes nothing and the test would go on with empty data.
    void kirjaa(const QString& taulu, qint32 avain, std::initializer_list<std::pair<const char*, QVariant>> kentat)
    {
        // Table and column names cannot be bound as parameters in SQL, so they are put into the
        // statement's text. The value and the key are bound.
        for (const auto& [kentta, arvo] : kentat)
            db().prepare(QString("UPDATE %1 SET %2 = ?1 WHERE fKeyLohko = ?2").arg(taulu, kentta))
                .bind(1, arvo)
                .bind(2, avain)
                .execute();
    }

    // The selection is a formula over the report's own fields. The printouts of harvests and of
    // notes for next year are also made without one.
    QString teksti(const QString& maarittely, const QString& valinta = {}) const
    {
        platform::report::Report raportti;
        raportti.reportFile = testing_support::programFolder() + "raportitA10/" + maarittely;
        raportti.dataFile = plan;
        raportti.selectionFormula = valinta;
        raportti.printDate = common::today();
        return platform::report::renderText(raportti.prepare());
    }
};

// The ledger prints this year's note and never the note for next year; the
// empty form the parcel's heading alone.
TEST_F(KirjanpitotulosteetTest, LedgerAndItsEmptyFormPrintAsReviewed)
{
    // One parcel with a filled ledger and one without, so the copy covers both.
    const QString valitut =
        QString("{LOHKOT.keyLohko}=%1 or {LOHKOT.keyLohko}=%2").arg(avaimet["Ähtäri"]).arg(avaimet["Zeta"]);
    const QString kirjanpito = teksti("kirjanpito_A10.rpt", valitut);
    testing_support::expectGolden("kirjanpito_A10.txt", kirjanpito);
    // The first text is stored in txtMuistilappu and the second in sMPanoTamaVuosi of the same
    // parcel, so its absence is not due to missing data.
    EXPECT_TRUE(kirjanpito.contains("Rikkakasveja pohjoispäässä."));
    EXPECT_FALSE(kirjanpito.contains("Kalkitse pohjoispää syksyllä."));
    testing_support::expectGolden("muistiinpanot_a10.txt",
                                  teksti("muistiinpanot_a10.rpt", QString("{LOHKOT.keyLohko}=%1").arg(avaimet["aho"])));
}

TEST_F(KirjanpitotulosteetTest, HarvestsAndNotesForNextYearPrintAsReviewed)
{
    testing_support::expectGolden("satotiedot_a10.txt", teksti("satotiedot_a10.rpt"));
    testing_support::expectGolden("siirtyvat_muistiinpanot_a10.txt", teksti("siirtyvat_muistiinpanot_a10.rpt"));
}

// A parcel's name of its full twenty characters prints whole, as the ledger
// prints it; a ten-digit base id, a long crop and long figures wrap where
// their columns end, never cut.
TEST_F(KirjanpitotulosteetTest, HarvestsPrintTheLongestNamesWhole)
{
    // The name has exactly twenty characters, and the area of 12.75 hectares fits the figures
    // below: 12500,5 per hectare makes 159381,375, rounded to 159381,4.
    const qint32 avain = lisaaLohko("Kivikkorinteenpelto1", "1234567890", "12", 12.75f);
    kirjaa("KIRJANPITO", avain,
           {{"kasvilaji", "Timotei-nurminata, säilörehu"},
            {"sato1", "S.rehun korjuu"},
            {"sato1Pvm", "30.06.2026"},
            {"sato1KgHa", "12500,5"},
            {"sato1KgYht", "159381,4"}});
    const QString valinta = QString("{LOHKOT.keyLohko}=%1").arg(avain);
    const QString satotiedot = teksti("satotiedot_a10.rpt", valinta);
    testing_support::expectGolden("satotiedot_a10_pisimmat.txt", satotiedot);
    // The name's last character is a digit, so a name cut by even one character would not be
    // found. The blank after it shows that the name does not run into the next text.
    EXPECT_TRUE(satotiedot.contains("Kivikkorinteenpelto1 ")) << satotiedot.toStdString();
    EXPECT_TRUE(teksti("kirjanpito_A10.rpt", valinta).contains("Lohko Kivikkorinteenpelto1 "));
}

} // namespace
