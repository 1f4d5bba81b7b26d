/*
 * Checks how a parcel's carried-over nutrient texts become numbers and how the basic fields of its
 * KIRJANPITO row are read and written. The database tests add parcels to the fixture's plan, set
 * single columns by SQL, call the reader or writer, and then look at the filled struct or the
 * stored row. Reader and writer both take a Tasausvuosi value that decides whether the
 * levelling-year column takes part. The fixture's `boxes` collects the messages told, so its being
 * empty at the end proves a quiet run.
 */
#include "plandb/KirjanpidonPerustiedot.h"
#include "PlanFixture.h"
#include "common/NumberRules.h"

#include <gtest/gtest.h>

namespace {

using namespace basTIEDOSTOT;

// The text gives its leading number, with comma or point as the decimal mark, and no number at all
// gives 0. The sign is turned and halves go to the even neighbour: "-7.5" becomes 7.5 and then 8,
// while "6,5" becomes -6.5 and then -6.
TEST(SiirtyvaRavinne, LeadingNumberWithSignTurnedAndRoundedHalfToEven)
{
    struct Case {
        QString teksti;
        qint16 arvo;
    };
    const Case cases[] = {
        {"", 0},     {"  ", 0},   {"x", 0},    {"12", -12},       {" 12 kg", -12},   {"-7.5", 8},
        {"7,5", -8}, {"6,5", -6}, {"-0.5", 0}, {"32768", -32768}, {"-32767", 32767},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plandb::siirtyvaRavinne(c.teksti), c.arvo) << c.teksti.toStdString();
    // The range is that of qint16 after the sign is turned, so the limits are lopsided: "32768"
    // fits as -32768, but "-32768" would be 32768 and throws.
    for (const QString teksti : {"99999", "-32768", "1e10"})
        EXPECT_THROW(plandb::siirtyvaRavinne(teksti), common::NumberOverflow) << teksti.toStdString();
}

class KirjanpidonPerustiedotTest : public testing_support::PlanFixture {
protected:
    // Writes to every row of the parcel, not just the first. The column name is pasted into the
    // SQL because a name cannot be bound as a parameter.
    void setLedger(qint32 key, const QString& column, const QVariant& value)
    {
        db().prepare(QString("UPDATE KIRJANPITO SET \"%1\" = ?1 WHERE fKeyLohko = ?2").arg(column))
            .bind(1, value)
            .bind(2, key)
            .execute();
    }

    // Gives the first row that matches, so `where` must single out one row when a parcel has
    // several.
    QVariant ledger(const QString& column, const QString& where)
    {
        auto row = db().prepare(QString("SELECT \"%1\" AS v FROM KIRJANPITO WHERE %2").arg(column, where));
        EXPECT_TRUE(row.next());
        return row.value("v");
    }
};

TEST_F(KirjanpidonPerustiedotTest, ReadsTheRowWithNullsAsEmptyAndTheLevellingYearOnlyWhenAsked)
{
    const qint32 key = lisaaLohko("Koti", "1234567890", "A", 2);
    setLedger(key, "siirtyvaN", "12");
    setLedger(key, "siirtyvaP", QVariant());
    setLedger(key, "siirtyvaYmpP", "-7,5");
    setLedger(key, "txtKalkittuVuonna", "2019");
    setLedger(key, "txtHivViimeksi", QVariant());
    setLedger(key, "txtSuojakaista", "3 m");
    setLedger(key, "chkPiennar", -1);
    setLedger(key, "sTasauksenAlVuosi", "2024");
    setLedger(key, "sMPanoTamaVuosi", "Ojat auki");

    KirjanpidonPerustiedot tiedot;
    bool onRivi = false;
    ASSERT_TRUE(LueKirjanpidonPerustiedot(plan, key, Tasausvuosi::Mukana, tiedot, onRivi));
    EXPECT_TRUE(onRivi);
    // Nulls and untouched columns both read as "". The texts come through as stored: "-7,5" keeps
    // its comma and its sign, since turning them into numbers is left to siirtyvaRavinne.
    EXPECT_EQ(tiedot.siirtyvat, (std::array<QString, 5>{"12", "", "", "", "-7,5"}));
    EXPECT_EQ(tiedot.txtKalkittuVuonna, "2019");
    EXPECT_EQ(tiedot.txtHivViimeksi, "");
    EXPECT_EQ(tiedot.txtSuojakaista, "3 m");
    EXPECT_TRUE(tiedot.chkPiennar);
    EXPECT_EQ(tiedot.sTasauksenAlVuosi, "2024");
    EXPECT_EQ(tiedot.sMPanoTamaVuosi, "Ojat auki");

    // An older ledger has no such column; the reader does not ask for it.
    db().execute("ALTER TABLE KIRJANPITO DROP COLUMN sTasauksenAlVuosi");
    // `tiedot` still holds "2024" from the first read, so the empty value expected next shows that
    // the reader clears the field it does not ask for.
    ASSERT_TRUE(LueKirjanpidonPerustiedot(plan, key, Tasausvuosi::Puuttuu, tiedot, onRivi));
    EXPECT_EQ(tiedot.sTasauksenAlVuosi, "");
    EXPECT_EQ(tiedot.txtKalkittuVuonna, "2019");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(KirjanpidonPerustiedotTest, ParcelWithoutLedgerRowReadsEmpty)
{
    const qint32 key = lisaaLohko("Koti", "1234567890", "A", 2);
    setLedger(key, "txtKalkittuVuonna", "2019");
    db().prepare("DELETE FROM KIRJANPITO WHERE fKeyLohko = ?1").bind(1, key).execute();
    KirjanpidonPerustiedot tiedot;
    // Stale values and a true flag go in, so the checks fail if the reader leaves its outputs
    // alone when no row is found. A missing row is still a successful read.
    tiedot.txtKalkittuVuonna = "vanha";
    bool onRivi = true;
    ASSERT_TRUE(LueKirjanpidonPerustiedot(plan, key, Tasausvuosi::Mukana, tiedot, onRivi));
    EXPECT_FALSE(onRivi);
    EXPECT_EQ(tiedot.txtKalkittuVuonna, "");
    EXPECT_FALSE(tiedot.chkPiennar);
}

TEST_F(KirjanpidonPerustiedotTest, WritersTouchOnlyTheParcelsFirstRow)
{
    const qint32 key = lisaaLohko("Koti", "1234567890", "A", 2);
    const qint32 other = lisaaLohko("Naapuri", "1234567890", "B", 1);
    // A second row for the parcel, as a foreign program may leave: it keeps its values.
    db().prepare("INSERT INTO KIRJANPITO (fKeyLohko, txtKalkittuVuonna) VALUES (?1, 'toinen')").bind(1, key).execute();
    // Reaches both rows of the parcel; the writer's effect is judged on the first one below.
    setLedger(key, "sTasauksenAlVuosi", "2020");

    KirjanpidonPerustiedot tiedot;
    tiedot.txtKalkittuVuonna = "2019";
    tiedot.txtHivViimeksi = "2021";
    tiedot.txtSuojakaista = "3 m";
    tiedot.chkPiennar = true;
    tiedot.sTasauksenAlVuosi = "2024";
    tiedot.sMPanoTamaVuosi = "Ojat auki";
    setLedger(key, "sMPanoTamaVuosi", "Viime vuoden muistio");
    // With Puuttuu the struct's "2024" must not be stored: the column keeps the "2020" set above.
    ASSERT_TRUE(KirjoitaKirjanpidonPerustiedot(plan, key, tiedot, Tasausvuosi::Puuttuu));

    const QString first = QString("rowid = (SELECT min(rowid) FROM KIRJANPITO WHERE fKeyLohko = %1)").arg(key);
    EXPECT_EQ(ledger("txtKalkittuVuonna", first).toString(), "2019");
    EXPECT_EQ(ledger("txtHivViimeksi", first).toString(), "2021");
    EXPECT_EQ(ledger("txtSuojakaista", first).toString(), "3 m");
    EXPECT_EQ(ledger("chkPiennar", first).toInt(), -1);
    EXPECT_EQ(ledger("sTasauksenAlVuosi", first).toString(), "2020");
    // The writer puts the struct's sMPanoTamaVuosi into sMPanoEdVuosi and empties this year's
    // memo, so the text stored just before the call is gone.
    EXPECT_EQ(ledger("sMPanoTamaVuosi", first).toString(), "");
    EXPECT_EQ(ledger("sMPanoEdVuosi", first).toString(), "Ojat auki");
    const QString second = QString("rowid = (SELECT max(rowid) FROM KIRJANPITO WHERE fKeyLohko = %1)").arg(key);
    EXPECT_EQ(ledger("txtKalkittuVuonna", second).toString(), "toinen");
    EXPECT_EQ(ledger("txtKalkittuVuonna", QString("fKeyLohko = %1").arg(other)).toString(), "");

    ASSERT_TRUE(KirjoitaKirjanpidonPerustiedot(plan, key, tiedot, Tasausvuosi::Mukana));
    EXPECT_EQ(ledger("sTasauksenAlVuosi", first).toString(), "2024");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(KirjanpidonPerustiedotTest, WriteFailuresAreReported)
{
    const qint32 key = lisaaLohko("Koti", "1234567890", "A", 2);
    db().execute("ALTER TABLE KIRJANPITO RENAME COLUMN sMPanoEdVuosi TO muuNimi");
    EXPECT_FALSE(KirjoitaKirjanpidonPerustiedot(plan, key, KirjanpidonPerustiedot{}, Tasausvuosi::Mukana));
    // The name is put back before the next one is changed, so the second failure can come only
    // from txtSuojakaista. Each failed write tells one message, two in all.
    db().execute("ALTER TABLE KIRJANPITO RENAME COLUMN muuNimi TO sMPanoEdVuosi");
    db().execute("ALTER TABLE KIRJANPITO RENAME COLUMN txtSuojakaista TO toinenNimi");
    EXPECT_FALSE(KirjoitaKirjanpidonPerustiedot(plan, key, KirjanpidonPerustiedot{}, Tasausvuosi::Mukana));
    EXPECT_EQ(boxes.messages.size(), 2);
}

} // namespace
