/*
 * Checks the nutrient balance printouts at two levels. The row builders get handmade tables and
 * their rows are compared directly. The preparers run against a plan database: they take the
 * parcels from the list's callbacks and write rows to YHTEENVETO, which the tests read back or
 * render through a report. The fixture records message boxes and counts the list callbacks, so
 * that questions, failures and the list's state afterwards can be checked too.
 */
#include "printing/Taseyhteenveto.h"
#include "Raporttiteksti.h"
#include "common/Clock.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tila.h"
#include "support/GoldenFile.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using basTULOSTE::Kerattytase;

// Reduces rows to their first column, where headings, warnings and parcel names stand.
QStringList ensimmaiset(const QList<Tulosterivi4>& rivit)
{
    QStringList sarake;
    for (const Tulosterivi4& r : rivit)
        sarake << r[0];
    return sarake;
}

// One base parcel of two growing parcels, the second left out by the plan bases.
Kerattytase kaksiLohkoa(int puutteellisia)
{
    // The empty first row fills element 0, since rows are counted from 1; the builders' results
    // begin with such a row too.
    return {{{}, {"100  1ha", "+1,0", "0,0", "-2,0"}, {"  *Alho 1 1ha", "+1", "0", "-2"}}, 1, puutteellisia, 0};
}

TEST(TaseyhteenvetoRivit, HeadingsWarningsAndLeftOutParcelsByBasis)
{
    const QStringList taulukko{"100  1ha", "  *Alho 1 1ha"};
    const QStringList huom{"HUOM. KIRJANPIDOSSA ON 2 LOHKOA JOIDEN TASE",
                           "ON TÄYTTÄMÄTTÄ. NIIDEN TASE ON MERKITTY 0:KSI.",
                           "TULOSTE VOI OLLA VÄÄRÄ. TÄYTÄ TASEKENTÄT.", ""};
    const QStringList suunnittelematta{"Osa lohkoista on suunnittelematta.",
                                       "Jos peruslohkolla on suunnittelemattomia kas-",
                                       "vulohkoja, on tuloste niiltä osin väärä."};
    // alku is what precedes the table and loppu what follows it. The closing notice on unplanned
    // parcels is expected when listattuja exceeds the one growing parcel in the table: basis 1
    // with 2 listed, basis 4 with 3.
    struct Tapaus {
        qint16 laji;
        int puutteellisia, listattuja;
        QStringList alku, loppu;
    };
    // With missing balances basis 3 changes its second heading line as well as adding the warning,
    // while basis 4 keeps its heading and only adds the warning.
    const Tapaus tapaukset[] = {
        {0, 0, 1, {"Laskettu ed. vuoden siirtyneistä ravinteista.", ""}, {}},
        // Empty ledger balances count only on the ledger's bases.
        {0, 2, 1, {"Laskettu ed. vuoden siirtyneistä ravinteista.", ""}, {}},
        {1, 0, 2, {"Laskettu tämän vuoden suunnitelmasta.", ""}, suunnittelematta},
        {2, 0, 1, {"Laskettu suunnitelmaan merkityistä, ", "edellisen vuoden siirtyvistä ravinteista.", ""}, {}},
        {3, 0, 1, {"Laskettu kirjanpitoon merkitystä, ", "seur. vuodelle siirtyvistä ravinteista.", ""}, {}},
        {3,
         2,
         1,
         QStringList{"Laskettu kirjanpitoon merkitystä, ", "HUOM. täyttämättömät kentät merkitty 0:ksi", ""} + huom,
         {}},
        {4, 0, 1, {"Laskettu kirjanpitoon merkitystä, ", "tämän vuoden lasketusta taseesta.", ""}, {}},
        {4, 2, 3, QStringList{"Laskettu kirjanpitoon merkitystä, ", "tämän vuoden lasketusta taseesta.", ""} + huom,
         suunnittelematta},
    };
    for (const Tapaus& t : tapaukset) {
        const QList<Tulosterivi4> rivit =
            basTULOSTE::TaseyhteenvedonRivit(t.laji, kaksiLohkoa(t.puutteellisia), t.listattuja);
        EXPECT_EQ(ensimmaiset(rivit), QStringList{""} + t.alku + taulukko + t.loppu)
            << t.laji << " " << t.puutteellisia;
        // The comparison above sees the first column only, so one whole row is checked here. Two
        // heading lines after the empty element 0 put the first table row at index 3.
        EXPECT_EQ(rivit[t.alku.size() + 1], (Tulosterivi4{"100  1ha", "+1,0", "0,0", "-2,0"})) << t.laji;
    }
}

// Base parcels 100 (+1,5: its growing parcels +3 and 0), 200 (+0,4, written with
// its decimal comma) and 300 (-0,5).
Kerattytase pTaulukko(int pPuuttuu)
{
    // A base parcel's figure is weighted by area: +2 on 1 ha and 0 on 4 ha give 200 its +0,4. A
    // base parcel can thus be positive while one of its growing parcels is 0, which the cases
    // below depend on.
    return {{{},
             {"100  2ha", "0,0", "+1,5", "0,0"},
             {"  *A 1 1ha", "0", "+3", "0"},
             {"  *B 2 1ha", "0", "0", "0"},
             {"200  5ha", "0,0", "+0,4", "0,0"},
             {"  *C 1 1ha", "0", "+2", "0"},
             {"  *D 2 4ha", "0", "0", "0"},
             {"300  1ha", "0,0", "-0,5", "0,0"},
             {"  *E 1 1ha", "0", "-1", "0"}},
            3,
            pPuuttuu,
            pPuuttuu};
}

TEST(PTaseenRivit, BaseParcelsThenGrowingParcelsUnderTheirBaseParcel)
{
    const QString kasvu(10, ' ');
    struct Tapaus {
        const char* nimi;
        bool positiiviset;
        int pPuuttuu;
        QList<Tulosterivi4> odotettu;
    };
    // Base and growing parcels are filtered separately. In the second list a base parcel is only a
    // heading with its P column blank, and it appears when at least one of its growing parcels
    // passes: 100 heads B's 0 in one case and A's +3 in the other. N and K are shown as "-"
    // throughout.
    const Tapaus tapaukset[] = {
        {"zero and negative: +1,5 and +0,4 are left out of the first list and head the second through a 0",
         false,
         0,
         {{},
          {"Peruslohkot joilla P-tase on 0 tai pienempi", "", "tase", ""},
          {"    300  1ha", "-", "-0,5", "-"},
          {"", "", "", ""},
          {"Kasvulohkot joilla P-tase on 0 tai pienempi", "", "tase", ""},
          {"     100  2ha", "-", "", "-"},
          {kasvu + "  *B 2 1ha", "-", "0", "-"},
          {"     200  5ha", "-", "", "-"},
          {kasvu + "  *D 2 4ha", "-", "0", "-"},
          {"     300  1ha", "-", "", "-"},
          {kasvu + "  *E 1 1ha", "-", "-1", "-"},
          {"", "", "", ""},
          {"Laskettu kirjanpitoon merkitystä taseesta. ", "", "", ""}}},
        {"positive: five blanks, and a base parcel with no positive growing parcel is left out",
         true,
         0,
         {{},
          {"Peruslohkot joilla P-tase suurempi kuin 0", "", "tase", ""},
          {"     100  2ha", "-", "+1,5", "-"},
          {"     200  5ha", "-", "+0,4", "-"},
          {"", "", "", ""},
          {"Kasvulohkot joilla P-tase suurempi kuin 0", "", "tase", ""},
          {"     100  2ha", "-", "", "-"},
          {kasvu + "  *A 1 1ha", "-", "+3", "-"},
          {"     200  5ha", "-", "", "-"},
          {kasvu + "  *C 1 1ha", "-", "+2", "-"},
          {"", "", "", ""},
          {"Laskettu kirjanpitoon merkitystä taseesta. ", "", "", ""}}},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(basTULOSTE::PTaseenRivit(t.positiiviset, pTaulukko(t.pPuuttuu)), t.odotettu) << t.nimi;

    // Empty P balances: the warning first and the note last; "merkitty 0:ksi"
    // only where the zero balances are listed.
    const QStringList varoitus{"HUOM. KIRJANPIDOSSA ON 2 LOHKOA JOIDEN TASE", "ON TÄYTTÄMÄTTÄ.",
                               "TULOSTE VOI OLLA VÄÄRÄ.", "TÄYTÄ KIRJANPIDON TASEKENTÄT.", ""};
    for (const bool positiiviset : {true, false}) {
        // Two empty balances bring in the warning; the table's rows are the same as above.
        const QStringList sarake = ensimmaiset(basTULOSTE::PTaseenRivit(positiiviset, pTaulukko(2)));
        QStringList odotettu = varoitus;
        if (!positiiviset)
            odotettu[1] += " NIIDEN TASE ON MERKITTY 0:KSI.";
        // Skips the empty element 0 and takes the five warning lines, the closing blank one
        // included.
        EXPECT_EQ(sarake.mid(1, 5), odotettu) << positiiviset;
        EXPECT_EQ(sarake.last(), "HUOM. täyttämättömät kentät käsitelty 0:na") << positiiviset;
        EXPECT_EQ(sarake[sarake.size() - 2], "Laskettu kirjanpitoon merkitystä taseesta. ") << positiiviset;
    }
}

// A plan whose ledger balances are given, missing, "abc", "+0,4" and "-0,5".
class TaseyhteenvetoTest : public testing_support::PlanFixture {
protected:
    // Stores the farm, adds five parcels on three base parcels and connects the list's callbacks.
    // Alho lacks N, Mäki lacks P and Pelto has an unreadable P, so three parcels are incomplete
    // over all nutrients but only two for P.
    TaseyhteenvetoTest()
    {
        // The clock is shared by the whole program, so the destructor has to put it back or later
        // tests would run on this date.
        common::setClock([] { return QDate(2026, 12, 14); });
        EXPECT_TRUE(basTIEDOSTOT::TallennaTilatiedot(plan, "Mäkelän tila", "123456789", 1, 1, "2026"));
        lohko("Alho", "100", "1", 1, "", "+3", "2");
        lohko("Mäki", "100", "2", 4, "1", "", "0");
        lohko("Pelto", "200", "1", 1, "0", "abc", "0");
        lohko("Suo", "200", "2", 1, "-2", "+0,4", "1");
        lohko("Ranta", "300", "1", 2, "5", "-0,5", "-1");
        // The rows are read when the callback is called, so a test may change listanRivit after
        // construction and the next run sees it.
        lista.rivit = [this] { return listanRivit; };
        lista.lueNykyinenLohko = [this] { ++luettu; };
        lista.valitseEnsimmainen = [this] { ++ensimmainen; };
    }
    ~TaseyhteenvetoTest() override { common::setClock({}); }

    // Adds a parcel to the plan, fills its ledger balances and appends it to the list. The texts
    // are stored as given, so that missing and unreadable values reach the code under test.
    void lohko(const QString& nimi, const QString& peruslohko, const QString& kasvulohko, float ala, const QString& n,
               const QString& p, const QString& k)
    {
        const qint32 avain = lisaaLohko(nimi, peruslohko, kasvulohko, ala);
        // Each value goes both to the year's balance and to the one carried to next year, so
        // either ledger basis finds the same figures.
        db().prepare("UPDATE KIRJANPITO SET txtVuodenTaseN = ?1, txtVuodenTaseP = ?2, txtVuodenTaseK = ?3, "
                     "siirtyvaYmpN = ?1, siirtyvaYmpP = ?2, siirtyvaK = ?3 WHERE fKeyLohko = ?4")
            .bind(1, n)
            .bind(2, p)
            .bind(3, k)
            .bind(4, avain)
            .execute();
        listanRivit << printing::Lohkolista::Rivi{avain, ala};
    }

    // The written rows in the order of writing, columns joined by "|". A row with only its first
    // column filled therefore ends in "|||".
    QStringList kirjoitetut() const
    {
        QStringList rivit;
        auto q = db().prepare("SELECT sarake1, sarake2, sarake3, sarake4 FROM YHTEENVETO ORDER BY rowid");
        while (q.next())
            rivit << QStringList{q.text("sarake1"), q.text("sarake2"), q.text("sarake3"), q.text("sarake4")}.join('|');
        return rivit;
    }

    printing::Lohkolista lista;
    QList<printing::Lohkolista::Rivi> listanRivit;
    // Calls of lueNykyinenLohko and valitseEnsimmainen: the first is expected after a successful
    // run, the second after a run that failed with an exception.
    int luettu = 0;
    int ensimmainen = 0;
};

TEST_F(TaseyhteenvetoTest, PrintoutsOfTheLedgerBalances)
{
    ASSERT_TRUE(basTULOSTE::TeeTaseyhteenveto(plan, lista, basSUUNNITELMA::KirjanpidonVuodenTase));
    testing_support::expectGolden("tase_peruslohkojen_a10_kirjanpito.txt",
                                  printing_tests::raporttiteksti(plan, "tase_peruslohkojen_a10.rpt"));
    // Both P balance runs use the same table and report, so each text is taken before the next
    // run.
    ASSERT_TRUE(basTULOSTE::TeePTaseKirjanpidosta(plan, lista, false));
    testing_support::expectGolden("Ptase_kirjanpidosta_a10_nolla.txt",
                                  printing_tests::raporttiteksti(plan, "Ptase_kirjanpidosta_a10.rpt"));
    ASSERT_TRUE(basTULOSTE::TeePTaseKirjanpidosta(plan, lista, true));
    testing_support::expectGolden("Ptase_kirjanpidosta_a10_plus.txt",
                                  printing_tests::raporttiteksti(plan, "Ptase_kirjanpidosta_a10.rpt"));
    EXPECT_EQ(luettu, 3) << "the current parcel is read again after each";
    EXPECT_EQ(ensimmainen, 0);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

// An older converted plan whose parcel was never opened: "Vanha" has no ledger
// rows. Every printout that collects the parcels takes it as an empty ledger,
// tells nothing and adds no rows.
TEST_F(TaseyhteenvetoTest, AParcelWithoutLedgerRowsPrintsAsAnEmptyLedger)
{
    // lisaaLohko makes the ledger rows as well, so they are deleted from both tables to get a
    // parcel without them.
    const qint32 vanha = lisaaLohko("Vanha", "400", "1", 2);
    for (const char* taulu : {"KIRJANPITO", "KIRJANPITO_2"})
        db().prepare(QString("DELETE FROM %1 WHERE fKeyLohko = ?1").arg(taulu)).bind(1, vanha).execute();
    listanRivit << printing::Lohkolista::Rivi{vanha, 2};

    struct Tapaus {
        const char* nimi;
        std::function<bool()> tee; // the preparer; none for a printout straight from the tables
        QString raportti;
        QStringList odotetut; // lines of the rows written, or texts of the printout
    };
    // Missing balances print as zeros, with a decimal on the base parcel's row and without one on
    // the growing parcel's.
    const QStringList tyhjaTase{"400  2ha|0,0|0,0|0,0", "  *Vanha 1 2ha|0|0|0"};
    // Vanha raises the fixture's counts by one: Alho, Mäki, Pelto and Vanha make 4 in the
    // summaries, while for P alone Mäki, Pelto and Vanha make 3. In the positive P balance only
    // the warning is looked for, as a zero balance is not listed there.
    const Tapaus tapaukset[] = {
        {"balance summary, carried to next year",
         [&] { return basTULOSTE::TeeTaseyhteenveto(plan, lista, basSUUNNITELMA::KirjanpidonSiirtyvat); }, "",
         QStringList{"HUOM. KIRJANPIDOSSA ON 4 LOHKOA JOIDEN TASE|||"} + tyhjaTase},
        {"balance summary, the year's balance",
         [&] { return basTULOSTE::TeeTaseyhteenveto(plan, lista, basSUUNNITELMA::KirjanpidonVuodenTase); }, "",
         QStringList{"HUOM. KIRJANPIDOSSA ON 4 LOHKOA JOIDEN TASE|||"} + tyhjaTase},
        {"P balance, zero and negative",
         [&] { return basTULOSTE::TeePTaseKirjanpidosta(plan, lista, false); },
         "",
         {"HUOM. KIRJANPIDOSSA ON 3 LOHKOA JOIDEN TASE|||", "    400  2ha|-|0,0|-", "     400  2ha|-||-",
          "            *Vanha 1 2ha|-|0|-"}},
        {"P balance, positive",
         [&] { return basTULOSTE::TeePTaseKirjanpidosta(plan, lista, true); },
         "",
         {"HUOM. KIRJANPIDOSSA ON 3 LOHKOA JOIDEN TASE|||"}},
        {"ledger", {}, "kirjanpito_A10.rpt", {"Lohko Vanha   Peruslohko 400"}},
        {"harvests", {}, "satotiedot_a10.rpt", {"Vanha"}},
        {"notes carried over", {}, "siirtyvat_muistiinpanot_a10.rpt", {"Vanha"}},
    };
    for (const Tapaus& t : tapaukset) {
        boxes.messages.clear();
        QString tuloste;
        // An empty function means that the report reads the plan's tables itself, with no
        // preparing run before it.
        if (t.tee) {
            EXPECT_TRUE(t.tee()) << t.nimi;
            tuloste = kirjoitetut().join('\n');
        } else {
            tuloste = printing_tests::raporttiteksti(plan, t.raportti);
        }
        for (const QString& odotettu : t.odotetut)
            EXPECT_TRUE(tuloste.contains(odotettu)) << t.nimi << ": " << odotettu.toStdString() << "\n"
                                                    << tuloste.toStdString();
        EXPECT_TRUE(boxes.messages.isEmpty()) << t.nimi << ": " << boxes.texts().join("\n").toStdString();
    }
    // The printouts must not have created the missing ledger rows in passing.
    for (const char* taulu : {"KIRJANPITO", "KIRJANPITO_2"}) {
        auto rivit = db().prepare(QString("SELECT count(*) AS n FROM %1 WHERE fKeyLohko = ?1").arg(taulu));
        rivit.bind(1, vanha);
        ASSERT_TRUE(rivit.next());
        EXPECT_EQ(rivit.integer("n"), 0) << taulu;
    }
}

// With no parcel included each asks its own question; No writes nothing, Yes
// prints the headings alone.
TEST_F(TaseyhteenvetoTest, NothingIncludedAsksWhetherToGoOn)
{
    struct Tapaus {
        const char* nimi;
        std::function<bool()> tee;
        QString kysymys;
    };
    // The order matters: the second case empties the shared list, and it stays empty for whatever
    // runs after it.
    const Tapaus tapaukset[] = {
        {"plan basis, every listed parcel unplanned",
         [&] { return basTULOSTE::TeeTaseyhteenveto(plan, lista, basSUUNNITELMA::TamanVuodenSuunnitelma); },
         "Tulostettavia lohkoja ei ole (ei suunnitelmia). Jatketaanko?"},
        {"P balance of an empty list",
         [&] {
             listanRivit.clear();
             return basTULOSTE::TeePTaseKirjanpidosta(plan, lista, true);
         },
         "Tulostettavia lohkoja ei ole. Jatketaanko?"},
    };
    for (const Tapaus& t : tapaukset) {
        // Without this the headings written by the previous case's Yes run would still be there
        // when No is expected to leave nothing.
        db().execute("DELETE FROM YHTEENVETO");
        boxes.messages.clear();
        boxes.answer(common::Answer::No);
        EXPECT_FALSE(t.tee()) << t.nimi;
        ASSERT_EQ(boxes.messages.size(), 1) << t.nimi;
        EXPECT_EQ(boxes.messages[0].text, t.kysymys) << t.nimi;
        // No is both the default button and the answer when nobody is there to reply, so an
        // unattended run does not print an empty summary.
        EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNoDefaultNo) << t.nimi;
        EXPECT_EQ(boxes.messages[0].unattended, common::Answer::No) << t.nimi;
        EXPECT_EQ(boxes.messages[0].icon, common::Icon::Question) << t.nimi;
        EXPECT_TRUE(kirjoitetut().isEmpty()) << t.nimi;

        // The same run again, now answered Yes: it succeeds and writes rows although no parcel is
        // included.
        boxes.answer(common::Answer::Yes);
        EXPECT_TRUE(t.tee()) << t.nimi;
        EXPECT_FALSE(kirjoitetut().isEmpty()) << t.nimi;
    }
}

// A parcel deleted by another program after the list was made: the reader's
// message and nothing written. A failure of the run itself is told under
// "Tulosta tase" and leaves the list on its first row.
TEST_F(TaseyhteenvetoTest, FailuresWriteNothing)
{
    // No parcel of the plan has this key, so reading the parcels fails although the five others
    // are in order.
    listanRivit << printing::Lohkolista::Rivi{9999, 1};
    EXPECT_FALSE(basTULOSTE::TeeTaseyhteenveto(plan, lista, basSUUNNITELMA::KirjanpidonVuodenTase));
    EXPECT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(kirjoitetut().isEmpty());
    // The list's current parcel is read again only after success.
    EXPECT_EQ(luettu, 0);

    boxes.messages.clear();
    // Replaces the fixture's callback, so this part has to come after the one that needs the real
    // list.
    lista.rivit = []() -> QList<printing::Lohkolista::Rivi> { throw std::runtime_error("lista katosi"); };
    EXPECT_FALSE(basTULOSTE::TeePTaseKirjanpidosta(plan, lista, false));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.contains("Tulosta tase")) << boxes.messages[0].text.toStdString();
    // One call in all: the exception moved the list to its first row, while the missing parcel
    // above did not.
    EXPECT_EQ(ensimmainen, 1);
    EXPECT_TRUE(kirjoitetut().isEmpty());
}

} // namespace
