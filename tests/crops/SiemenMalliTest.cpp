/*
 * Exercises the seed form's model without a window: text goes in through the setters, the model
 * works out rate and total, and the checks read the box texts back. A rate comes from density,
 * seed weight and germination or from a chosen list entry; the total is that rate times the
 * parcel's area. Hyvaksy then either writes the figures into a SiemenTietue or shows one warning
 * and leaves the box to focus for otaKohdistus. The later tests preset the form from an earlier
 * plan through LANNOITA and rebuild its variety list after editing.
 */
#include "crops/SiemenMalli.h"
#include "fertilisers/Siemenpalvelut.h"
#include "support/GlobalStateFixture.h"

#include <gtest/gtest.h>

namespace {

using Ohjain = SiemenMalli::Ohjain;

// The name is padded with blanks to 40 characters, the width in which records hold it, so the
// tests also show that the model trims names before it displays them. The figures follow in the
// order density, seed weight, germination, rate and year.
LajikeTietue lajike(const QString& nimi, float tiheys, float tsp, float itavyys, float kgHa, qint16 vuosi)
{
    return {nimi.leftJustified(40), tiheys, tsp, itavyys, kgHa, vuosi};
}

QString levea(const QString& nimi)
{
    return nimi.leftJustified(40);
}

class SiemenMalliTest : public testing_support::GlobalStateFixture {
protected:
    // Entry 0 is the dash that stands for no variety. The other three differ on purpose: Annabell
    // has every figure and a year, Harbinger has no year, and Timotei Tuukka has a rate but no
    // density, seed weight or germination.
    LajikeTaulukkoTyyppi lajikkeet{lajike("-", 0, 0, 0, 0, 0), lajike("Annabell", 500, 45.5f, 98, 223.25f, 2025),
                                   lajike("Harbinger", 550, 40, 95, 230, 0),
                                   lajike("Timotei Tuukka", 0, 0, 0, 12.5f, 2024)};
    // Must stay declared after the table, since members are built in order and the model is given
    // the table. The model goes on reading that same table: a test that edits lajikkeet later sees
    // the change after PaivitaListat.
    SiemenMalli malli{lajikkeet};
};

// The rate is density times seed weight divided by germination: 500 * 45 / 95 = 236.8. Up to 100
// it is rounded to whole kilos, up to 1000 to tens and above that to hundreds, so 236.8 gives 240,
// 1049 gives 1000 and 1051 gives 1100. The total uses the rounded rate: 240 * 2 = 480. An empty or
// zero germination, or an empty density, empties the rate and makes the total 0.
TEST_F(SiemenMalliTest, TheRateOfLineZeroIsRoundedByItsClass)
{
    struct Tapaus {
        const char* tiheys;
        const char* tsp;
        const char* itavyys;
        const char* kgHa;
        const char* yhteensa; // on 2 ha
    };
    const Tapaus tapaukset[] = {
        {"500", "45", "95", "240", "480"},     // 236.8
        {"400", "4", "90", "18", "36"},        // 17.8
        {"1", "0.1", "100", "1", "2"},         // 0.001: never 0
        {"999", "100", "100", "1000", "2000"}, // the tens class reaches 1000
        {"1049", "100", "100", "1000", "2000"},
        {"1051", "100", "100", "1100", "2200"},
        {"500", "45", "", "", "0"},
        {"500", "45", "0", "", "0"},
        {"", "45", "95", "", "0"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(t.tiheys, t.tsp, t.itavyys).toStdString());
        SiemenMalli m(lajikkeet);
        m.asetaPala(" 2");
        // From a rate already there, so that an emptied one shows.
        m.asetaKylvotiheys("100");
        m.asetaTsp("50");
        m.asetaItavyys("50");
        // 100 * 50 / 50 = 100. Stopping here if the starting rate is wrong keeps the cases with an
        // expected empty rate from passing on a box that was empty all along.
        ASSERT_EQ(m.txtKgHa(0), "100");
        m.asetaKylvotiheys(t.tiheys);
        m.asetaTsp(t.tsp);
        m.asetaItavyys(t.itavyys);
        EXPECT_EQ(m.txtKgHa(0), t.kgHa);
        EXPECT_EQ(m.txtYhteensa(0), t.yhteensa);
    }
}

// Up to 10 kg a total keeps one decimal, then it goes to whole kilos, and from about 100 to tens:
// 2.7 * 3.5 = 9.45 gives 9.5, 10.4 gives 10, 105 gives 110. Halves go up, which needs decimal
// arithmetic, because the double product of 0.3 and 4.5 lies just under 1.35 and would give 1.3.
TEST_F(SiemenMalliTest, TheParcelsTotalIsRoundedByItsClass)
{
    struct Tapaus {
        double ala;
        double kgHa;
        double yhteensa;
    };
    const Tapaus tapaukset[] = {
        {2.7, 3.5, 9.5}, {0.3, 4.5, 1.4}, // 1.35 in fixed point, but 1.3499… as a double
        {1, 10, 10},                      // still one decimal
        {1, 10.04, 10},  {1, 10.4, 10},   {1, 0.04, 0}, {0.5, 0.15, 0.1}, {1, 99.5, 100},
        {1, 104, 100},   {1, 105, 110},   {0, 240, 0},  {1e20, 1, 0}, // beyond the fixed point: 0
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(QString("%1 ha x %2 kg/ha").arg(t.ala).arg(t.kgHa).toStdString());
        EXPECT_EQ(SiemenMalli::LaskeSimentarveLohkolla(t.ala, t.kgHa), t.yhteensa);
    }
}

// Setting a rate works out the total of its own line at once: 3.5 * 2.7 = 9.45, shown as 9.5, and
// 212.5 * 2.7 = 573.75, shown as 570. Both decimal point and decimal comma are read.
TEST_F(SiemenMalliTest, EachRateGivesItsLinesTotalUnlessTheTagSaysNo)
{
    malli.asetaPala(" 2.7");
    malli.asetaKgHa(1, "3.5");
    EXPECT_EQ(malli.txtYhteensa(1), "9.5");
    // The preset writes the rate with a decimal comma.
    malli.asetaKgHa(0, "212,5");
    EXPECT_EQ(malli.txtYhteensa(0), "570");

    // With this tag the setters store their text but work nothing out. The rate stays 212,5,
    // although 500 * 45 / 95 would have given 240, and the totals are emptied instead of being
    // left at figures that no longer match.
    malli.asetaTag(LANNOITA::EiLasketa);
    malli.asetaKgHa(1, "4");
    malli.asetaKylvotiheys("500");
    malli.asetaTsp("45");
    malli.asetaItavyys("95");
    EXPECT_EQ(malli.txtYhteensa(1), "");
    EXPECT_EQ(malli.txtKgHa(0), "212,5");
    malli.LaskeKokonaismaarat();
    EXPECT_EQ(malli.txtYhteensa(0), "");

    malli.asetaTag("");
    malli.LaskeKokonaismaarat();
    EXPECT_EQ(malli.txtYhteensa(0), "570");
    EXPECT_EQ(malli.txtYhteensa(1), "11");
}

TEST_F(SiemenMalliTest, ChoosingAnEntryFillsItsLineAndTheDashEmptiesIt)
{
    EXPECT_EQ(malli.lista(), QStringList({"-", "Annabell", "Harbinger", "Timotei Tuukka"}));
    malli.asetaPala(" 2");
    // The figures of Annabell would give 500 * 45.5 / 98 = 232.1, so the expected 223.25 shows
    // that filling the boxes must not set off the rate calculation. The total follows the entry's
    // rate: 446.5 becomes 450.
    malli.valitseLajike(0, 1);
    EXPECT_EQ(malli.lstLajike(0), "Annabell");
    EXPECT_EQ(malli.txtKylvotiheys(), "500");
    EXPECT_EQ(malli.txtTsp(), "45.5");
    EXPECT_EQ(malli.txtItavyys(), "98");
    // The entry's own rate, not the one its figures give.
    EXPECT_EQ(malli.txtKgHa(0), "223.25");
    EXPECT_EQ(malli.txtYhteensa(0), "450");
    EXPECT_EQ(malli.lblSiemenenVuosi(0), "vuoden 2025 siementä");

    malli.valitseLajike(1, 3);
    EXPECT_EQ(malli.txtKgHa(1), "12.5");
    EXPECT_EQ(malli.txtYhteensa(1), "25");
    EXPECT_EQ(malli.txtKylvotiheys(), "500"); // line 1 has a rate only

    // Harbinger's year is 0, which gives an empty year label rather than a text with a zero in it.
    malli.valitseLajike(0, 2);
    EXPECT_EQ(malli.lblSiemenenVuosi(0), "");
    malli.valitseLajike(0, 0);
    EXPECT_EQ(malli.lstLajike(0), "-");
    for (const QString& kentta : {malli.txtKylvotiheys(), malli.txtTsp(), malli.txtItavyys(), malli.txtKgHa(0)})
        EXPECT_EQ(kentta, "");
    EXPECT_EQ(malli.txtYhteensa(0), "0");
    EXPECT_EQ(malli.txtKgHa(1), "12.5");
}

TEST_F(SiemenMalliTest, HyvaksyRefusesMissingNamesAndTotalsInOrder)
{
    struct Tapaus {
        const char* nimi0;
        const char* yhteensa0;
        const char* nimi1;
        const char* yhteensa1;
        QString viesti;
        SiemenMalli::Kohdistus kohdistus;
    };
    const Tapaus tapaukset[] = {
        {"-", "", "", "", SiemenMalli::EiNimea, {Ohjain::lstLajike, 0}},
        {"  ", "25", " - ", "30", SiemenMalli::EiNimea, {Ohjain::lstLajike, 0}},
        {"Annabell", "", "", "", SiemenMalli::MaaraPuuttuu, {Ohjain::txtYhteensa, 0}},
        {"-", "12", "Timotei", "30", SiemenMalli::NimiPuuttuu, {Ohjain::lstLajike, 0}},
        {"Annabell", "450", "Timotei", "0", SiemenMalli::MaaraPuuttuu, {Ohjain::txtYhteensa, 1}},
        {"Annabell", "450", "-", "30", SiemenMalli::NimiPuuttuu, {Ohjain::lstLajike, 1}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(QString("%1 %2 / %3 %4").arg(t.nimi0, t.yhteensa0, t.nimi1, t.yhteensa1).toStdString());
        testing_support::RecordingPresenter ruudut;
        SiemenMalli m(lajikkeet);
        m.asetaLajike(0, t.nimi0);
        m.asetaYhteensa(0, t.yhteensa0);
        m.asetaLajike(1, t.nimi1);
        m.asetaYhteensa(1, t.yhteensa1);
        SiemenTietue siemen;
        // A marker that shows whether a refused Hyvaksy wrote to the caller's record.
        siemen.lajike0 = "ennallaan";
        EXPECT_FALSE(m.Hyvaksy(siemen));
        EXPECT_EQ(siemen.lajike0, "ennallaan");
        EXPECT_EQ(m.miKumpiPainike(), 0);
        ASSERT_EQ(ruudut.messages.size(), 1);
        EXPECT_EQ(ruudut.messages[0].text, t.viesti);
        EXPECT_EQ(ruudut.messages[0].icon, common::Icon::Warning);
        EXPECT_EQ(m.otaKohdistus(), t.kohdistus);
        // Reading the focus request takes it away, so the second call finds nothing and the focus
        // is not moved twice.
        EXPECT_EQ(m.otaKohdistus(), std::nullopt);
    }
}

// A rate or total worked out from figures each box takes can lie past what its
// own box takes: "Hyväksy" judges it as typed and stores nothing; the figures
// that gave it stay for the user to correct.
TEST_F(SiemenMalliTest, AWorkedOutFigurePastItsBoxIsToldAndNotStored)
{
    struct Tapaus {
        const char* pala;
        const char* tiheys;
        const char* tsp;
        const char* itavyys;
        int lajike; // the second line's entry, 0 for none
        const char* kgHa1;
        QString viesti;
        SiemenMalli::Kohdistus kohdistus;
    };
    const Tapaus tapaukset[] = {
        {" 9.63",
         "4000",
         "400",
         "1",
         0,
         "",
         "Ruudun \"Kylvömäärä kg/ha\" arvo \"1600000\" ei kelpaa: suurin sallittu lukuarvo on 9999.",
         {Ohjain::txtKgHa, 0}},
        {" 10.01",
         "4000",
         "4",
         "100",
         3,
         "9999",
         "Ruudun \"Yhteensä kg\" arvo \"100090\" ei kelpaa: suurin sallittu lukuarvo on 99999.",
         {Ohjain::txtYhteensa, 1}},
        {" 20",
         "4000",
         "4",
         "100",
         3,
         "9999",
         "Ruudun \"Yhteensä kg\" arvo \"199980\" ei kelpaa: suurin sallittu lukuarvo on 99999.",
         {Ohjain::txtYhteensa, 1}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.viesti.toStdString());
        testing_support::RecordingPresenter ruudut;
        SiemenMalli m(lajikkeet);
        m.asetaPala(t.pala);
        m.asetaLajike(0, "Oma");
        m.asetaKylvotiheys(t.tiheys);
        m.asetaTsp(t.tsp);
        m.asetaItavyys(t.itavyys);
        if (t.lajike)
            m.valitseLajike(1, t.lajike);
        // Typed after the entry was chosen, since choosing it fills in that entry's own 12.5 and
        // would overwrite the rate.
        if (*t.kgHa1)
            m.asetaKgHa(1, t.kgHa1);
        SiemenTietue siemen;
        siemen.lajike0 = "ennallaan";
        m.Aloita();
        const bool hyvaksyttiin = m.Hyvaksy(siemen);
        // Without a message the later checks would say little, so the case fails here with the
        // figures that were let through, and the loop goes on to the next one.
        if (ruudut.messages.isEmpty()) {
            ADD_FAILURE() << "accepted: " << m.txtKgHa(0).toStdString() << " / " << m.txtYhteensa(1).toStdString();
            continue;
        }
        EXPECT_FALSE(hyvaksyttiin);
        EXPECT_EQ(ruudut.texts(), QStringList{t.viesti});
        EXPECT_EQ(siemen.lajike0, "ennallaan");
        EXPECT_EQ(m.miKumpiPainike(), 0);
        EXPECT_EQ(m.otaKohdistus(), t.kohdistus);
        EXPECT_EQ(m.txtKylvotiheys(), t.tiheys);
    }
}

// Key and year are set beforehand because Hyvaksy has to leave them alone while it fills in the
// rest. Names are stored 40 characters wide, so a shorter one is padded and the longer typed one
// is cut.
TEST_F(SiemenMalliTest, AnAcceptedPlanGoesIntoTheRecord)
{
    const QString pitka = "Oma seos: nurminata, timotei ja puna-apila 2025";
    ASSERT_GT(pitka.size(), 40);
    malli.asetaPala(" 2.7");
    malli.valitseLajike(0, 1);
    malli.asetaLajike(1, pitka); // typed, not in the list
    malli.asetaKgHa(1, "12.5");
    SiemenTietue siemen;
    siemen.keySiemen = 7;
    siemen.mikaVuosi = "2026";
    malli.Aloita();
    ASSERT_TRUE(malli.Hyvaksy(siemen));
    // -1 marks an accepted form; a refused one leaves the value at 0.
    EXPECT_EQ(malli.miKumpiPainike(), -1);
    SiemenTietue odotettu;
    odotettu.keySiemen = 7;
    odotettu.mikaVuosi = "2026";
    odotettu.lajike0 = levea("Annabell");
    odotettu.kylvotiheys = 500;
    odotettu.tsp = 45.5f;
    odotettu.itavyys = 98;
    odotettu.kgHa0 = 223.25f;
    odotettu.yhteensa0 = 600; // 602.775
    odotettu.lajike1 = pitka.left(40);
    odotettu.kgHa1 = 12.5f;
    odotettu.yhteensa1 = 34; // 33.75
    EXPECT_EQ(siemen, odotettu);

    // A total up to 10 kg is worked out to a tenth, and taken so.
    malli.asetaPala(" 0.35");
    malli.asetaKgHa(1, "25");
    // 0.35 * 25 = 8.75, which the tenths class rounds to 8.8.
    ASSERT_EQ(malli.txtYhteensa(1), "8.8");
    ASSERT_TRUE(malli.Hyvaksy(siemen));
    EXPECT_EQ(siemen.yhteensa1, 8.8f);

    // "-" is stored as no name.
    malli.valitseLajike(1, 0);
    ASSERT_TRUE(malli.Hyvaksy(siemen));
    EXPECT_EQ(siemen.lajike1, levea(""));
    EXPECT_EQ(siemen.kgHa1, 0);
    EXPECT_EQ(siemen.yhteensa1, 0);
}

// The stored name is matched to the list without regard to case or surrounding blanks, and the
// list's spelling is shown. The density 480.6 loses its decimals, while seed weight and rate are
// written with a decimal comma. The totals are worked out for the new parcel: 212.5 * 2.7 gives
// 570 and 12 * 2.7 = 32.4 gives 32. A variety that is not listed leaves its line empty, yet the
// call still returns true.
TEST_F(SiemenMalliTest, TheSeedServicesPresetTheLinesFromAnEarlierPlan)
{
    SiemenTietue aiempi;
    aiempi.lajike0 = levea(" annabell");
    aiempi.kylvotiheys = 480.6f;
    aiempi.tsp = 45.5f;
    aiempi.itavyys = 97;
    aiempi.kgHa0 = 212.5f;
    aiempi.lajike1 = levea("TIMOTEI TUUKKA");
    aiempi.kgHa1 = 12;
    struct Tapaus {
        const char* nimi;
        QString lajike0;
        bool toinenRivi;
        QStringList rivi0; // name, density, seed weight, germination, rate, total
        QStringList rivi1; // name, rate, total
    };
    const Tapaus tapaukset[] = {
        {"both lines",
         aiempi.lajike0,
         true,
         {"Annabell", "480", "45,5", "97", "212,5", "570"},
         {"Timotei Tuukka", "12", "32"}},
        {"line 0 only", aiempi.lajike0, false, {"Annabell", "480", "45,5", "97", "212,5", "570"}, {"-", "", "0"}},
        {"a variety no longer listed", levea("Kustaa"), false, {"-", "", "", "", "", "0"}, {"-", "", "0"}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        SiemenMalli m(lajikkeet);
        SiemenTietue siemen;
        LANNOITA::TaytaSiemenlomake("Ohra", 2.7f, siemen, m);
        EXPECT_EQ(m.lblPala(), " 2.7");
        EXPECT_EQ(m.tag(), "");
        SiemenTietue esiasetus = aiempi;
        esiasetus.lajike0 = t.lajike0;
        // The flag alone decides about the second line: the earlier plan has a seed there in each
        // case, but with false it is ignored.
        ASSERT_TRUE(LANNOITA::AsetaSiemenlomakkeenLajikkeet(esiasetus, t.toinenRivi, m));
        EXPECT_EQ(QStringList(
                      {m.lstLajike(0), m.txtKylvotiheys(), m.txtTsp(), m.txtItavyys(), m.txtKgHa(0), m.txtYhteensa(0)}),
                  t.rivi0);
        EXPECT_EQ(QStringList({m.lstLajike(1), m.txtKgHa(1), m.txtYhteensa(1)}), t.rivi1);
    }
}

// PaivitaListat gets the line whose editor was opened and whether the table changed. Unchanged, it
// leaves even a typed name in place. Changed, it empties that line and finds the other line's
// variety again by name, because positions may have moved: Harbinger goes from 2 to 1 once
// Annabell is deleted.
TEST_F(SiemenMalliTest, AfterTheVarietyEditorBothListsAreRebuiltAndTheOtherLineKeepsItsSeed)
{
    malli.asetaPala(" 2");
    malli.valitseLajike(0, 2); // Harbinger
    malli.valitseLajike(1, 3);
    malli.asetaLajike(1, "Apila");
    malli.asetaKgHa(1, "10");

    malli.PaivitaListat(1, false);
    EXPECT_EQ(malli.lstLajike(1), "Apila");
    EXPECT_EQ(malli.txtKgHa(1), "10");

    // The editor deleted Annabell and added a new entry.
    lajikkeet.removeAt(1);
    lajikkeet << lajike("Nurminata", 0, 0, 0, 15, 0);
    malli.PaivitaListat(1, true);
    EXPECT_EQ(malli.lista(), QStringList({"-", "Harbinger", "Timotei Tuukka", "Nurminata"}));
    EXPECT_EQ(malli.lstLajike(1), "-");
    EXPECT_EQ(malli.txtKgHa(1), "");
    EXPECT_EQ(malli.txtYhteensa(1), "0");
    EXPECT_EQ(malli.lstLajike(0), "Harbinger");
    EXPECT_EQ(malli.valittu(0), 1);
    EXPECT_EQ(QStringList({malli.txtKylvotiheys(), malli.txtTsp(), malli.txtItavyys(), malli.txtKgHa(0)}),
              QStringList({"550", "40", "95", "230"}));
    malli.valitseLajike(1, 3);
    EXPECT_EQ(malli.txtKgHa(1), "15");
}

} // namespace
