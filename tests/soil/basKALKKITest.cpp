/*
 * Checks the liming calculations for field parcels: the lime amount for a wanted pH rise, the pH
 * expected after liming, the pH range of a fertility class and the class of a measured pH. It also
 * covers the liming plan record as it is cleared, turned into text, stored in a database and read
 * back, and the choice of lime types. Most calculation tests walk a table of rows and compare
 * results with fixed numbers. Message boxes are captured in the fixture's list, so the tests can
 * also require silence where a case should not disturb the user.
 */
#include "soil/basKALKKI.h"
#include "common/NumberRules.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include "plandb/Kalkitus.h"
#include "plandb/Lohkot.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>

namespace {

using namespace basKALKKI;

// Adds nothing of its own to the base fixture, from which the tests take the captured boxes and
// the global state. The tests compare the message list with absolute counts, so each one has to
// start with that list empty.
class KalkitusTest : public testing_support::GlobalStateFixture {};

TEST_F(KalkitusTest, LimeNeedBySoil)
{
    // The rise comes from the target and measured pH typed as texts.
    const struct {
        const char* maalaji;
        const char* multavuus;
        // Matters in the moraine rows: for the same rise of 0.8 on soil low in organic matter, the
        // clayey prefix gives 6 and the gravelly one 4.
        const char* etuliite;
        double pH, tavoite;
        // Whole tonnes per hectare. A target equal to the measured pH gives 0, which differs from
        // the -1 returned when no factor fits the soil.
        qint16 tarve;
    } tapaukset[] = {
        {"AS, aitosavi", "vm, vähämultainen", "-", 6.3, 6.7, 6}, // 6.5 rounds down
        {"AS, aitosavi", "erm, erit.runsasm.", "-", 6.0, 6.4, 9},
        {"HtS, hietasavi", "m, multava", "-", 5.8, 6.4, 8},
        {"HeS, hieuesavi", "rm, runsasmultainen", "-", 5.8, 6.2, 7},
        {"LjS, liejusavi", "-", "-", 5.2, 6.2, 25}, // counts as organic
        {"LjS, liejusavi", "vm, vähämultainen", "-", 5.2, 6.2, 25},
        {"St, rahkaturve", "turvemaa", "-", 5.2, 6.2, 25},
        {"Mm, multamaa", "-", "-", 5.2, 6.2, 25},
        {"HkMr, hiekkamoreeni", "vm, vähämultainen", "s, savinen", 5.8, 6.6, 6},
        {"HkMr, hiekkamoreeni", "vm, vähämultainen", "sr, sorainen", 5.8, 6.6, 4},
        {"HkMr, hiekkamoreeni", "erm, erit.runsasm.", "s, savinen", 5.8, 6.6, 14},
        {"HkMr, hiekkamoreeni", "erm, erit.runsasm.", "sr, sorainen", 5.8, 6.6, 12},
        {"Hs, hiesu", "m, multava", "-", 5.8, 6.2, 4},
        {" He, hiue ", " rm, runsasmultainen ", "-", 5.8, 6.2, 6},
        {"-", "m, multava", "-", 5.8, 6.2, 3}, // no soil type counts as coarse
        {"Sr, sora", "m, multava", "-", 6.0, 6.0, 0},
    };
    for (const auto& t : tapaukset) {
        // The std::string around the first text is needed, because two plain char pointers cannot
        // be joined with +.
        SCOPED_TRACE(std::string(t.maalaji) + " / " + t.multavuus + " / " + t.etuliite);
        // The subtraction is done in double and only the difference is narrowed. Subtracting two
        // floats can give a slightly different rise, enough to tip a row that lies on a rounding
        // half.
        EXPECT_EQ(LaskeKalkitusmaara(common::CSng(t.tavoite - t.pH), t.maalaji, t.multavuus, t.etuliite), t.tarve);
    }
    EXPECT_TRUE(boxes.messages.isEmpty());
}

// These organic-matter texts give no factor for a clay soil. "turvemaa" is not wrong in itself:
// together with a peat soil it gives 25 in the test above.
TEST_F(KalkitusTest, NoSoilFactorIsToldAndGivesMinusOne)
{
    for (const char* multavuus : {"-", "", "Mm, multamaa", "turvemaa"}) {
        EXPECT_EQ(LaskeKalkitusmaara(0.5f, "AS, aitosavi", multavuus, "-"), -1) << multavuus;
        EXPECT_EQ(ArvioiPHKalkituksenJalkeen(5.8f, 8, 1, "AS, aitosavi", multavuus, "-"), " ?") << multavuus;
    }
    // The loop makes eight calls but expects four boxes, one for each organic-matter text. If both
    // functions reported the same missing factor, the user would be told twice and this comparison
    // would fail.
    EXPECT_EQ(boxes.texts(), QStringList(4, "Ohjelma ei löydä oikeaa kalkitusmäärää (t/ha)"));
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Warning);
}

// Works the lime need backwards, from tonnes to a pH. The amount is divided by the lime type's
// factor first: 12 t at 1.5 equals 8 t at 1, and both lift 5.8 to 6.4, matching the 8 t for a rise
// of 0.6 in the first test.
TEST_F(KalkitusTest, PhAfterLiming)
{
    const struct {
        float pH, tHa, kerroin;
        const char* maalaji;
        const char* multavuus;
        // The leading space belongs to the result, and a whole number has no decimals, as in " 8".
        // The limits 4 and 8 themselves are accepted; values outside them give " ?" without a box.
        const char* tulos;
    } tapaukset[] = {
        {5.8f, 8, 1, "HtS, hietasavi", "m, multava", " 6.4"},
        {5.8f, 12, 1.5f, "HtS, hietasavi", "m, multava", " 6.4"},
        {5.2f, 25, 1, "Ct, saraturve", "-", " 6.2"},
        {7.7f, 10, 1, "Ct, saraturve", "-", " ?"}, // 8.1 is beyond 8
        {7.6f, 10, 1, "Ct, saraturve", "-", " 8"},
        {3.9f, 0, 1, "Ct, saraturve", "-", " ?"}, // below 4
        {4.0f, 0, 1, "Ct, saraturve", "-", " 4"},
        {5.8f, 8, 0, "HtS, hietasavi", "m, multava", " ?"}, // no factor to divide by
    };
    for (const auto& t : tapaukset) {
        EXPECT_EQ(ArvioiPHKalkituksenJalkeen(t.pH, t.tHa, t.kerroin, t.maalaji, t.multavuus, "-"), t.tulos)
            << t.pH << " " << t.tHa << " " << t.kerroin;
    }
    EXPECT_TRUE(boxes.messages.isEmpty());
}

// The range depends on class, soil group and organic matter together. For the class "Hyvä" on
// aitosavi the lower limit falls from 6.4 to 6.2 to 6.0 as organic matter grows. An unknown class
// such as "Ihan hyvä" still returns true, with both limits at 0.8, so a true result does not prove
// that the class was recognised.
TEST_F(KalkitusTest, PhRangeOfAClass)
{
    const struct {
        const char* luokka;
        const char* maalaji;
        const char* multavuus;
        float ala, yla;
    } tapaukset[] = {
        {"Hyvä", "HtS, hietasavi", "vm, vähämultainen", 6.7f, 7.1f},
        {"Tyydyttävä", "HtS, hietasavi", "vm, vähämultainen", 6.3f, 6.6f},
        {"Välttävä", "HtS, hietasavi", "vm, vähämultainen", 5.8f, 6.1f},
        {"Korkea", "AS, aitosavi", "vm, vähämultainen", 7.2f, 7.5f},
        {"Arv. korkea", "AS, aitosavi", "m, multava", 7.3f, 13.9f},
        {"Hyvä", "AS, aitosavi", "m, multava", 6.4f, 6.8f},
        {"Huono", "AS, aitosavi", "m, multava", 0.8f, 5.1f},
        {"Hyvä", "AS, aitosavi", "rm, runsasmultainen", 6.2f, 6.5f},
        {"Hyvä", "AS, aitosavi", "erm, erit.runsasm.", 6.0f, 6.3f},
        {"Hyvä", "LjS, liejusavi", "m, multava", 6.4f, 6.8f}, // a clay here
        {"Hyvä", "HkMr, hiekkamoreeni", "m, multava", 6.2f, 6.5f},
        {"Hyvä", "HkMr, hiekkamoreeni", "vm, vähämultainen", 6.3f, 6.6f},
        {"Hyvä", "HkMr, hiekkamoreeni", "rm, runsasmultainen", 6.1f, 6.4f},
        {"Hyvä", "HkMr, hiekkamoreeni", "erm, erit.runsasm.", 5.9f, 6.2f},
        {"Korkea", "St, rahkaturve", "-", 6.0f, 6.3f},
        {"Tyydyttävä", "Mm, multamaa", "-", 5.4f, 5.7f},
        {"Huononlainen", "Lj, lieju", "turvemaa", 4.6f, 4.9f},
        {"Hyvä", "HtS, hietasavi", "Mm, multamaa", 5.6f, 5.9f}, // an organic-matter text of no row
        {"Ihan hyvä", "HtS, hietasavi", "m, multava", 0.8f, 0.8f},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(std::string(t.luokka) + " / " + t.maalaji + " / " + t.multavuus);
        // No row expects -1, so a limit the function leaves unwritten shows up as a failure.
        float ala = -1;
        float yla = -1;
        // A false result ends the whole test here, so the limits are not compared with stale
        // values, but the remaining rows are not run either.
        ASSERT_TRUE(PHvaliLuokasta(t.luokka, t.maalaji, t.multavuus, ala, yla));
        EXPECT_FLOAT_EQ(ala, t.ala);
        EXPECT_FLOAT_EQ(yla, t.yla);
    }
}

// A missing input may be an empty text, "-" or a padded " - ". The functions must then return
// false and leave the caller's variables as they were.
TEST_F(KalkitusTest, PhRangeAndClassNeedTheirInputs)
{
    const struct {
        const char* luokka;
        const char* maalaji;
        const char* multavuus;
    } puuttuvat[] = {
        {"Hyvä", "AS, aitosavi", "-"}, {"Hyvä", "HHt, hieno hieta", " - "}, {"-", "AS, aitosavi", "m, multava"},
        {"Hyvä", "-", "m, multava"},   {"", "AS, aitosavi", "m, multava"},  {"Hyvä", "", "m, multava"},
        {"Hyvä", "Sr, sora", ""},
    };
    for (const auto& p : puuttuvat) {
        SCOPED_TRACE(std::string(p.luokka) + " / " + p.maalaji + " / " + p.multavuus);
        // Two different starting values show that neither limit is overwritten, nor one copied
        // into the other.
        float ala = 1;
        float yla = 2;
        EXPECT_FALSE(PHvaliLuokasta(p.luokka, p.maalaji, p.multavuus, ala, yla));
        EXPECT_EQ(ala, 1);
        EXPECT_EQ(yla, 2);
        QString luokka = "ennallaan";
        // The class is an input to the range function but an output of this one. Rows that lack
        // only the class have valid soil data, so a refusal can be expected only from the "Hyvä"
        // rows, where the soil or the organic matter is missing.
        if (QString(p.luokka) == "Hyvä") {
            EXPECT_FALSE(PaatteleMaanPHLeima(luokka, 6.0f, p.maalaji, p.multavuus));
            EXPECT_EQ(luokka, "ennallaan");
        }
    }
    // A peat needs no organic matter.
    QString luokka;
    ASSERT_TRUE(PaatteleMaanPHLeima(luokka, 5.2f, "Ct, saraturve", "-"));
    EXPECT_EQ(luokka, "Tyydyttävä");
    // The padded soil text must be trimmed before it is matched. The variable still holds the
    // previous class, so the next check also proves that it is replaced.
    ASSERT_TRUE(PaatteleMaanPHLeima(luokka, 6.7f, " HHt, hieno hieta ", "erm, erit.runsasm."));
    EXPECT_EQ(luokka, "Arv. korkea");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

// Clearing empties the plan's contents but keeps its own key and its parcel key, so the record
// still points to the same rows.
TEST_F(KalkitusTest, ClearingKeepsTheKeys)
{
    KalkitusTietue t{7, 3, 2, "Sokerijuurikas", 6.7f, "Kalkkikivijauhe", 8, 20};
    TyhjennaKalkitusTietue(t);
    EXPECT_EQ(t.keyKalkki, 7);
    EXPECT_EQ(t.fKeyLohko, 3);
    // The cleared crop index is -1 and not 0, since 0 is a real choice, used by the grain and
    // grass plan in the next test.
    EXPECT_EQ(t.kasvi, -1);
    EXPECT_TRUE(t.txtKasvi.isEmpty());
    EXPECT_TRUE(t.txtKalkkilaji.isEmpty());
    EXPECT_EQ(t.tavoitePh, 0);
    EXPECT_EQ(t.tHa, 0);
    EXPECT_EQ(t.yhteensa, 0);
}

TEST_F(KalkitusTest, ThePlanAsTheBoxShowsIt)
{
    const KalkitusTietue t{1, 3, 0, "Vilja, nurmi ym.   ", 6.7f, " Kalkkikivijauhe ", 8, 20.25f};
    EXPECT_EQ(KalkitussuunnitelmanTeksti(t, false), "Suunnittelun peruste: Vilja, nurmi ym.\n"
                                                    "Tavoitteena oleva pH: 6.7\n"
                                                    "Kalkkilaji: Kalkkikivijauhe\n"
                                                    "Määrä hehtaarille: 8,0 t\n"
                                                    "Määrä lohkolle: 20,3 t\n");
    // Only the start is compared, because the flag puts a notice before the plan text already
    // checked in full above.
    EXPECT_TRUE(KalkitussuunnitelmanTeksti(t, true).startsWith(
        "Lohkolla on jo ennestään kalkitussuunnitelma. Jos haluat suunnitella lohkon "
        "uudelleen, poista ensin entinen suunnitelma.\n\nSuunnittelun peruste: "));
}

TEST_F(KalkitusTest, ShowingAStoredPlanReadsItIntoTheGlobalRecord)
{
    testing_support::TestFolder kansio;
    const QString suunnitelma = kansio.copyTemplate();
    LohkoTietue lohko;
    lohko.tauluTamaVuosi = "UUSI ";
    qint32 keyLohko = 0;
    // The parcel has to be added first, because its new key is what the plan is saved under and
    // later looked up by.
    ASSERT_TRUE(basTIEDOSTOT::LisaaLohko(suunnitelma, lohko, keyLohko));
    qint32 avain = 0;
    // Both keys are 0 here: the parcel key is passed separately when saving, and the plan's own
    // key comes back in avain.
    const KalkitusTietue tallennettu{0, 0, 2, "Sokerijuurikas", 7.1f, "Kalkkikivijauhe", 5, 12.5f};
    ASSERT_TRUE(TallennaKalkitussuunnitelma(suunnitelma, keyLohko, tallennettu, avain));

    // A parcel without a plan shows nothing.
    NaytaKalkitussuunnitelma(suunnitelma, " 99", false);
    EXPECT_TRUE(boxes.messages.isEmpty());

    // The parcel key is passed as text, and the leading space must not stop it from being found.
    NaytaKalkitussuunnitelma(suunnitelma, " " + QString::number(keyLohko), true);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Information);
    EXPECT_TRUE(boxes.messages[0].text.endsWith("Suunnittelun peruste: Sokerijuurikas\n"
                                                "Tavoitteena oleva pH: 7.1\n"
                                                "Kalkkilaji: Kalkkikivijauhe\n"
                                                "Määrä hehtaarille: 5,0 t\n"
                                                "Määrä lohkolle: 12,5 t\n"))
        << boxes.messages[0].text.toStdString();
    // The global record must carry the key given at saving, not the 0 of the local record, which
    // shows that it was filled from the database.
    EXPECT_EQ(state().KalkitusTietue.keyKalkki, avain);
    EXPECT_EQ(state().KalkitusTietue.kasvi, 2);
}

TEST_F(KalkitusTest, LimeTypesOfTheSharedDatabaseOrTheBuiltInOnes)
{
    // The key 9 on the last entry is deliberate: the fallback must return 0 for it, so a list
    // passed through unchanged would be noticed.
    const QList<KalkkilajiTietue> sisaanrakennetut{{"-", 1, 0}, {"Kalkkikivijauhe", 1, 0}, {"Muu", 1.5f, 9}};
    testing_support::TestFolder kansio;
    kansio.copyReferenceDatabases();
    const QString yhteinen = kansio.path("yhta10.db");

    const auto lajit = KalkkilajitValintaan(yhteinen, sisaanrakennetut);
    ASSERT_GE(lajit.size(), 3);
    EXPECT_EQ(lajit[0].nimi, "-");
    // The name "-" stands in both lists, so the key tells them apart: 1 comes from the database,
    // while the fallback would give 0.
    EXPECT_EQ(lajit[0].keyKalkkilaji, 1);
    EXPECT_EQ(lajit[1].nimi, "Kalkkikivijauhe");

    // An empty table and a missing file both give the built-in list, keyed 0, silently.
    platform::db::Database::open(yhteinen).execute("DELETE FROM KALKKILAJIT");
    // The emptied table is tried first, then a path with no file. The rows are deleted only after
    // the normal read above, which needs them.
    for (const QString& polku : {yhteinen, kansio.path("ei_ole.db")}) {
        const auto varalla = KalkkilajitValintaan(polku, sisaanrakennetut);
        ASSERT_EQ(varalla.size(), 3) << polku.toStdString();
        EXPECT_EQ(varalla[2].nimi, "Muu");
        EXPECT_FLOAT_EQ(varalla[2].kerroin, 1.5f);
        EXPECT_EQ(varalla[2].keyKalkkilaji, 0);
    }
    EXPECT_TRUE(boxes.messages.isEmpty());
}

} // namespace
