/*
 * Checks the ledger side of a plan: creating its rows with a new parcel, reading liming years,
 * balances, harvests and phosphorus marks from them, storing the older entries, and creating the
 * balance tables. Tests mostly add a parcel, set ledger columns by SQL and compare what the reader
 * returns. They keep two cases apart: a parcel without ledger rows reads as an empty ledger in
 * silence, while for liming years and balances a key with no parcel fails with a message. Message
 * counts run through a whole test, so the order of the calls matters to them.
 */
#include "plandb/Kirjanpito.h"
#include "PlanFixture.h"
#include "plandb/Lohkot.h"
#include "plandb/Tasetaulut.h"

#include <gtest/gtest.h>

namespace {

using namespace basTIEDOSTOT;

class KirjanpitoTest : public testing_support::PlanFixture {
protected:
    // Adding the parcel through LisaaLohko also creates its rows in KIRJANPITO and KIRJANPITO_2,
    // which the other helpers rely on. A failed insert marks the test as failed but does not stop
    // it.
    qint32 addParcel(const QString& base = "1234567890", const QString& growing = "A", float area = 2.5f)
    {
        LohkoTietue l;
        l.tauluTamaVuosi = "UUSI ";
        l.perLohTunnus = base;
        l.kasvuLohTunnus = growing;
        l.Pala = area;
        qint32 key = 0;
        EXPECT_TRUE(LisaaLohko(plan, l, key));
        return key;
    }

    // A parcel of a plan converted from an older version, never opened since: no ledger rows.
    void dropLedger(qint32 key)
    {
        // Both tables must be emptied for the parcel, or it would be left with half a ledger.
        for (const char* table : {"KIRJANPITO", "KIRJANPITO_2"})
            db().prepare(QString("DELETE FROM %1 WHERE fKeyLohko = ?1").arg(table)).bind(1, key).execute();
    }

    // An UPDATE only: for a parcel without ledger rows it changes nothing and reports nothing, so
    // call it before dropLedger, not after.
    void setLedger(qint32 key, const QString& column, const QVariant& value)
    {
        db().prepare(QString("UPDATE KIRJANPITO SET \"%1\" = ?1 WHERE fKeyLohko = ?2").arg(column))
            .bind(1, value)
            .bind(2, key)
            .execute();
    }
};

// The whole text must be a number apart from blanks around it: "12kg" gives no value here, though
// siirtyvaRavinne would read its 12. Halves go to the even neighbour, so "1,5" and "2.5" both give
// 2. "1e400" is beyond a double and gives no value rather than a limit.
TEST(Kirjanpitoluku, LedgerTextsAsNumbers)
{
    struct Case {
        QVariant text;
        std::optional<qint32> value;
    };
    const Case cases[] = {
        {QString(""), std::nullopt},
        {QString("-"), std::nullopt},
        {QString("abc"), std::nullopt},
        {QString("1e400"), std::nullopt},
        {QVariant(), std::nullopt},
        {QString("12"), 12},
        {QString(" 7 "), 7},
        {QString("-3"), -3},
        {QString("1,5"), 2},
        {QString("2.5"), 2},
        {QString("12kg"), std::nullopt},
        {QString("+4"), 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plandb::kirjanpitoluku(c.text), c.value) << c.text.toString().toStdString();
}

TEST_F(KirjanpitoTest, NewParcelGetsEmptyLedgerRows)
{
    const qint32 key = addParcel();
    auto row = db().prepare("SELECT * FROM KIRJANPITO WHERE fKeyLohko = ?1");
    row.bind(1, key);
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.text("sato1KgYht"), "");
    EXPECT_EQ(row.text("txtMuistilappu"), "");
    EXPECT_FALSE(row.boolean("chkPiennar"));
    // Counting with = '' tests two things at once: the row exists, and its column is empty. A Null
    // would not match and the count would be 0.
    EXPECT_EQ(count(QString("SELECT count(*) AS n FROM KIRJANPITO_2 WHERE fKeyLohko = %1 AND txtLanta6M3Lohkolle = ''")
                        .arg(key)),
              1);
}

// A plan made by another program keeps no defaults in its ledger columns, or
// others than ours: a new parcel's rows still start empty, not Null.
TEST_F(KirjanpitoTest, NewLedgerRowsStartEmptyWhateverTheFilesDefaults)
{
    // CREATE TABLE AS copies the column names and, because of WHERE 0, no rows; the defaults are
    // not carried over. An insert that named only some columns would therefore leave the rest
    // Null.
    db().execute("CREATE TABLE vieras AS SELECT * FROM KIRJANPITO WHERE 0");
    db().execute("DROP TABLE KIRJANPITO");
    db().execute("ALTER TABLE vieras RENAME TO KIRJANPITO");
    // The old column is moved out of the way so that one of the same name can be added with a
    // foreign default, which a new row would take unless the insert sets the column itself.
    db().execute("ALTER TABLE KIRJANPITO_2 RENAME COLUMN txtLanta6M3Lohkolle TO vanhaNimi");
    db().execute("ALTER TABLE KIRJANPITO_2 ADD COLUMN txtLanta6M3Lohkolle TEXT DEFAULT 'vieras'");
    const qint32 key = addParcel();
    auto row = db().prepare("SELECT * FROM KIRJANPITO WHERE fKeyLohko = ?1");
    row.bind(1, key);
    ASSERT_TRUE(row.next());
    // The fallbacks differ from the expected values on purpose: a Null would show as "Null" or
    // true instead of passing for an empty field.
    EXPECT_EQ(row.textOr("sato1KgYht", "Null"), "");
    EXPECT_EQ(row.textOr("txtMuistilappu", "Null"), "");
    EXPECT_FALSE(row.booleanOr("chkPiennar", true));
    EXPECT_EQ(count(QString("SELECT count(*) AS n FROM KIRJANPITO_2 WHERE fKeyLohko = %1 AND txtLanta6M3Lohkolle = ''")
                        .arg(key)),
              1);
}

TEST_F(KirjanpitoTest, LimingYearsAndMemosRoundTrip)
{
    const qint32 key = addParcel();
    ASSERT_TRUE(TallennaKalkitusvuodet(plan, key, "2019", "2021", "Ensi vuonna 'kalkki'", "Viime vuodelta"));
    QString limed, trace, memo, lastMemo;
    ASSERT_TRUE(LueKalkitusvuodet(plan, key, limed, trace, memo, lastMemo));
    EXPECT_EQ(limed, "2019");
    EXPECT_EQ(trace, "2021");
    EXPECT_EQ(memo, "Ensi vuonna 'kalkki'");
    EXPECT_EQ(lastMemo, "Viime vuodelta");
    // No parcel has key 99, so both calls fail with one message each, and the failed write must
    // not leave a ledger row behind.
    EXPECT_FALSE(LueKalkitusvuodet(plan, 99, limed, trace, memo, lastMemo));
    EXPECT_FALSE(TallennaKalkitusvuodet(plan, 99, "", "", "", ""));
    EXPECT_EQ(boxes.messages.size(), 2);
    EXPECT_EQ(count("SELECT count(*) AS n FROM KIRJANPITO WHERE fKeyLohko = 99"), 0);
}

// A parcel whose pages were never opened, as in a plan converted from an older
// version, has an empty ledger: it reads empty, and a write gives it its rows.
TEST_F(KirjanpitoTest, LimingYearsOfAParcelWithoutLedgerRows)
{
    const qint32 key = addParcel();
    db().execute("DELETE FROM KIRJANPITO");
    db().execute("DELETE FROM KIRJANPITO_2");
    // Filled beforehand to show that the reader overwrites all four texts even when there is no
    // row to read.
    QString limed = "x", trace = "x", memo = "x", lastMemo = "x";
    ASSERT_TRUE(LueKalkitusvuodet(plan, key, limed, trace, memo, lastMemo));
    EXPECT_EQ(QStringList({limed, trace, memo, lastMemo}), QStringList(4, QString()));
    EXPECT_EQ(count("SELECT count(*) AS n FROM KIRJANPITO"), 0) << "reading writes nothing";

    ASSERT_TRUE(TallennaKalkitusvuodet(plan, key, "2019", "", "Muistio", ""));
    ASSERT_TRUE(LueKalkitusvuodet(plan, key, limed, trace, memo, lastMemo));
    EXPECT_EQ(QStringList({limed, memo}), QStringList({"2019", "Muistio"}));
    // The liming years are read back from KIRJANPITO, yet the write must also have restored the
    // parcel's row in the second table.
    EXPECT_EQ(count("SELECT count(*) AS n FROM KIRJANPITO_2"), 1);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(KirjanpitoTest, BalanceFiguresAndTheirValidity)
{
    const qint32 key = addParcel();
    setLedger(key, "txtVuodenTaseN", "12");
    setLedger(key, "txtVuodenTaseP", "");
    setLedger(key, "txtVuodenTaseK", "-3");
    LedgerFigures balance;
    ASSERT_TRUE(LueVuodenTase(plan, key, balance));
    EXPECT_DOUBLE_EQ(balance.ala, 2.5);
    EXPECT_EQ(balance.n, 12);
    EXPECT_EQ(balance.p, 0);
    EXPECT_EQ(balance.k, -3);
    // The empty phosphorus text counts as 0 in the figures but not as a valid figure, so it clears
    // both its own flag and the common one.
    EXPECT_FALSE(balance.kaikkiKelpaavat);
    EXPECT_FALSE(balance.pKelpaa);

    setLedger(key, "siirtyvaYmpN", "1,5");
    setLedger(key, "siirtyvaYmpP", "4");
    // A typed "0" is a valid figure, unlike an empty text, so the common flag stays set below.
    setLedger(key, "siirtyvaK", "0");
    LedgerFigures carried;
    ASSERT_TRUE(LueSiirtyvatKirjanpidosta(plan, key, carried));
    EXPECT_EQ(carried.n, 2);
    EXPECT_EQ(carried.p, 4);
    EXPECT_TRUE(carried.kaikkiKelpaavat);
    EXPECT_TRUE(carried.pKelpaa);

    // Without ledger rows the ledger is empty: the area, no figures, nothing told.
    const qint32 unopened = addParcel("1234567890", "B", 1.5f);
    dropLedger(unopened);
    // Both readers share one signature and one rule for a missing ledger, so the same checks run
    // on each. The 7 put in beforehand must be replaced by 0.
    for (const auto reader : {&LueVuodenTase, &LueSiirtyvatKirjanpidosta}) {
        LedgerFigures figures;
        figures.n = 7;
        ASSERT_TRUE(reader(plan, unopened, figures));
        EXPECT_DOUBLE_EQ(figures.ala, 1.5);
        EXPECT_EQ(figures.n, 0);
        EXPECT_EQ(figures.p, 0);
        EXPECT_EQ(figures.k, 0);
        EXPECT_FALSE(figures.kaikkiKelpaavat);
        EXPECT_FALSE(figures.pKelpaa);
    }
    EXPECT_TRUE(boxes.messages.isEmpty());

    EXPECT_FALSE(LueVuodenTase(plan, 99, balance));
    EXPECT_EQ(boxes.messages.size(), 1);
}

TEST_F(KirjanpitoTest, HarvestTotals)
{
    const qint32 key = addParcel();
    setLedger(key, "sato1KgHa", "4500");
    setLedger(key, "sato2KgYht", "7000");
    setLedger(key, "sato2KgHa", "99");
    setLedger(key, "sato3KgYht", "  ");
    QList<SatotietoRivi> rows{{key, "Pelto", 2.5, {}}, {99, "Ei kirjanpitoa", 1, {5, 5, 5, 5}}};
    ASSERT_TRUE(LueSatotiedot(plan, rows));
    // A total for the whole parcel wins over a figure per hectare: 7000 is kept although 99 per
    // hectare is there too. With only the latter, the area multiplies it: 4500 * 2.5 = 11250.
    // Blank or empty fields give -1, meaning no harvest.
    EXPECT_EQ(rows[0].sato, (std::array<double, 4>{11250, 7000, -1, -1}));
    EXPECT_EQ(rows[1].sato, (std::array<double, 4>{5, 5, 5, 5})); // no ledger row: kept

    // A field never typed in, left Null by another program, is no harvest.
    setLedger(key, "sato1KgHa", QVariant());
    // The same list is read again, so the old 11250 must be replaced by -1 and not merely left.
    ASSERT_TRUE(LueSatotiedot(plan, rows));
    EXPECT_EQ(rows[0].sato[0], -1);
    EXPECT_TRUE(boxes.messages.isEmpty());

    db().execute("DROP TABLE KIRJANPITO");
    EXPECT_FALSE(LueSatotiedot(plan, rows));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Virhe ohjelman toiminnassa lomakkeella 'Lue satotiedot'."));
}

TEST_F(KirjanpitoTest, PhosphorusMarksOfABaseParcel)
{
    // The four lists run in parallel: the same index in each belongs to the same parcel.
    PTasauksenMerkinnat marks;
    ASSERT_TRUE(LuePTasausmerkinnat(plan, "123", marks)); // no parcels: an empty answer
    EXPECT_TRUE(marks.avaimet.isEmpty());

    const qint32 first = addParcel("AB123", "X");
    addParcel("ab124", "Y");
    const qint32 third = addParcel("ab123 ", "Z");
    setLedger(first, "sPTasaus", "P-tasaus alkaa ");
    // The base name is matched without regard to case or surrounding blanks, so "AB123" and "ab123
    // " are both found and "ab124" is not. The names come back trimmed and in lower case.
    ASSERT_TRUE(LuePTasausmerkinnat(plan, "  Ab123 ", marks));
    EXPECT_EQ(marks.peruslohkot, QStringList({"ab123", "ab123"}));
    EXPECT_EQ(marks.kasvulohkot, QStringList({"x", "z"}));
    EXPECT_EQ(marks.avaimet, QStringList({QString::number(first), QString::number(third)}));
    // Marks are compared as words: read without the blanks around them.
    EXPECT_EQ(marks.merkinnat, QStringList({"P-tasaus alkaa", "merkitsemätta"}));

    // A parcel without ledger rows has no mark yet.
    const qint32 unopened = addParcel("AB123", "W");
    dropLedger(unopened);
    ASSERT_TRUE(LuePTasausmerkinnat(plan, "ab123", marks));
    EXPECT_EQ(marks.avaimet.last(), QString::number(unopened));
    EXPECT_EQ(marks.merkinnat.last(), "merkitsemätta");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(KirjanpitoTest, OlderEntriesReplaceAndReadBack)
{
    clsKirjausAlkio fertiliser;
    // Longer than what is stored: the name is cut from 40 to 35 characters, and the date text to
    // its first ten, which drops " aamu".
    fertiliser.sNimi = QString(40, u'N');
    fertiliser.dNpitoisuus = 27;
    fertiliser.sPaivamaara = "01.05.2026 aamu";
    fertiliser.bOnkoLannoite = true;
    clsKirjausAlkio manure;
    manure.sNimi = "Naudan lietelanta";
    manure.sLevitystapa = "Kevät, multaus";
    manure.dLantaaTonniaHa = 30;
    manure.iNHyvaksikaytto = 70;
    QList<clsKirjausAlkio> entries;
    EXPECT_FALSE(LueKirjaukset(plan, 5, entries)); // none yet, no message
    ASSERT_TRUE(TallennaKirjaukset(plan, 5, {fertiliser, manure}));
    // Saving the same key again in the other order must replace the first set: two entries come
    // back, not four, and in the order of this second call.
    ASSERT_TRUE(TallennaKirjaukset(plan, 5, {manure, fertiliser}));
    ASSERT_TRUE(LueKirjaukset(plan, 5, entries));
    ASSERT_EQ(entries.size(), 2);
    // The manure entry never sets bOnkoLannoite, and that alone tells it from the fertiliser when
    // read back.
    EXPECT_TRUE(entries[0].bOnkoLanta());
    EXPECT_EQ(entries[0].sLevitystapa, "Kevät, multaus");
    EXPECT_EQ(entries[0].iNHyvaksikaytto, 70);
    EXPECT_EQ(entries[1].sNimi, QString(35, u'N'));
    EXPECT_EQ(entries[1].sPaivamaara, "01.05.2026");
    EXPECT_DOUBLE_EQ(entries[1].dNpitoisuus, 27);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(KirjanpitoTest, BalanceTablesAreCreatedWhenMissing)
{
    using namespace basTaselaskenta;
    EXPECT_TRUE(OnkoViljaTauluOlemassa(plan));
    EXPECT_FALSE(OnkoViljaTauluOlemassa(testing_support::programFolder() + "yhta10.db"));
    // A file that is no database answers false like a plan without the table, and tells nothing:
    // the message count further down allows for one message only.
    EXPECT_FALSE(OnkoViljaTauluOlemassa(folder.write("teksti.s10", "ei tietokanta")));
    EXPECT_TRUE(OnkoTasetauluOlemassa(plan));
    // Dropped first because the creating functions do not replace an existing table, as the
    // repeated LuoTasetaulu call shows.
    for (const char* table : {"tbTaseet", "tbTaseNimikkeet", "tbTaseTuloste"})
        db().execute(QString("DROP TABLE %1").arg(table));
    EXPECT_FALSE(OnkoTasetauluOlemassa(plan));
    EXPECT_FALSE(OnkoNimiketauluOlemassa(plan));
    EXPECT_FALSE(OnkoTulostetauluOlemassa(plan));
    ASSERT_TRUE(LuoTasetaulu(plan));
    ASSERT_TRUE(LuoSadonRavinnetaulu(plan));
    ASSERT_TRUE(LuoTaseenTulostetaulu(plan));
    EXPECT_TRUE(OnkoTasetauluOlemassa(plan));
    EXPECT_EQ(db().columns("tbTaseTuloste").size(), 21);
    EXPECT_FALSE(LuoTasetaulu(plan)); // already there: reported
    EXPECT_EQ(boxes.messages.size(), 1);
    EXPECT_FALSE(OnkoTasetauluOlemassa(folder.path("eiole.s10")));
}

} // namespace
