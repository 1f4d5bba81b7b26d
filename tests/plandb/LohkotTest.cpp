/*
 * Exercises the storing, reading, listing and deleting of parcel rows against a real plan file.
 * Most tests store the parcel built by fullParcel(), often change the file behind the functions'
 * back with plain SQL through db(), and then read it back through the functions or count rows. The
 * functions answer with true or false and tell of failures in message boxes, which the fixture
 * collects in boxes.messages, so the tests check both the result and how many boxes came. The
 * rules pinned down are fixed text widths, new keys, stores and deletes that succeed or fail
 * whole, and the keeping of values nobody changed.
 */
#include "plandb/Lohkot.h"
#include "Levyvirhe.h"
#include "PlanFixture.h"
#include "plandb/Naytteet.h"
#include "platform/db/Error.h"

#include <gtest/gtest.h>

namespace {

using namespace basTIEDOSTOT;

using testing_support::Levyvirhe;

// A parcel whose every member differs from its neighbours and from the defaults.
LohkoTietue fullParcel()
{
    LohkoTietue l;
    l.fKeyTamaVuosi = 7;
    l.tauluTamaVuosi = "UUSI ";
    l.fKeyVilja = 11;
    l.fKeyNurmi = 12;
    l.fKeyMuut = 13;
    l.fKeyMarja = 14;
    l.fKeyKalSu = 15;
    l.edVuodenN = -12;
    l.edVuodenP = 3;
    l.edVuodenK = -4;
    l.edVuodenYmpN = 5;
    l.edVuodenYmpP = -6;
    l.Lohko = "Ylä-Ö'pelto \"iso\"";
    l.perLohTunnus = "0123456789";
    l.kasvuLohTunnus = "A1";
    l.sNumeroListassa = "07";
    // 2.375 is exact in binary, so it comes through single and double unchanged and can be
    // compared without rounding.
    l.Pala = 2.375f;
    l.MKerPaks = 25;
    l.Multavuus = "rm, runsasmultainen";
    l.Maalaji = "HtS, hietasavi";
    l.MaalEtuliite = "Multava";
    l.JankonMaalaji = "AS, aitosavi";
    l.JankonpH = 6.25;
    const QStringList classes{"Huono",  "Huononlainen", "Välttävä", "Tyydyttävä", "Hyvä",
                              "Korkea", "Arv. korkea",  "Hyvä",     "Välttävä",   "Huono"};
    // The two arrays must list the nutrients in the same order, since one index fills both. Place
    // 2 is phosphorus, so p gets "Välttävä" and PPit gets "3.5"; place 9 is s with "Huono" and
    // SPit with "10.5". The round trip test relies on these values.
    QString* classMembers[] = {&l.pH, &l.Ca, &l.p, &l.k, &l.Mg, &l.Cu, &l.b, &l.Mn, &l.Zn, &l.s};
    QString* valueMembers[] = {&l.pHarvo, &l.CaPit, &l.PPit,  &l.KPit,  &l.MgPit,
                               &l.CuPit,  &l.BPit,  &l.MnPit, &l.ZnPit, &l.SPit};
    for (int i = 0; i < 10; ++i) {
        *classMembers[i] = classes[i];
        *valueMembers[i] = QString::number(i + 1) + ".5";
    }
    l.txtNaytteenPvm = "24.12.2025";
    return l;
}

class LohkotTest : public testing_support::PlanFixture {};

TEST_F(LohkotTest, EveryColumnRoundTripsWithFixedWidths)
{
    LohkoTietue written = fullParcel();
    qint32 key = 0;
    ASSERT_TRUE(LisaaLohko(plan, written, key));
    EXPECT_EQ(key, 1);
    // The new key is also written into the record that was passed in, not just into the out
    // parameter.
    EXPECT_EQ(written.keyLohko, 1);

    LohkoTietue read;
    ASSERT_TRUE(LueLohko(plan, key, read));
    EXPECT_EQ(read.keyLohko, 1);
    EXPECT_EQ(read.fKeyTamaVuosi, 7);
    EXPECT_EQ(read.tauluTamaVuosi, "UUSI ");
    EXPECT_EQ(read.fKeyVilja, 11);
    EXPECT_EQ(read.fKeyNurmi, 12);
    EXPECT_EQ(read.fKeyMuut, 13);
    EXPECT_EQ(read.fKeyMarja, 14);
    EXPECT_EQ(read.fKeyKalSu, 15);
    EXPECT_EQ(read.edVuodenN, -12);
    EXPECT_EQ(read.edVuodenP, 3);
    EXPECT_EQ(read.edVuodenK, -4);
    EXPECT_EQ(read.edVuodenYmpN, 5);
    EXPECT_EQ(read.edVuodenYmpP, -6);
    // Some columns come back padded with spaces to their width and others as they were given. The
    // name is filled to 20 characters, while kasvuLohTunnus below stays "A1". Code that compares
    // such texts has to allow for the padding.
    EXPECT_EQ(read.Lohko, QString("Ylä-Ö'pelto \"iso\"").leftJustified(20));
    EXPECT_EQ(read.perLohTunnus, "0123456789");
    EXPECT_EQ(read.kasvuLohTunnus, "A1");
    EXPECT_EQ(read.sNumeroListassa, "07");
    EXPECT_FLOAT_EQ(read.Pala, 2.375f);
    EXPECT_EQ(read.MKerPaks, 25);
    EXPECT_EQ(read.Multavuus, "rm, runsasmultainen");
    EXPECT_EQ(read.Maalaji, QString("HtS, hietasavi").leftJustified(25));
    EXPECT_EQ(read.MaalEtuliite, QString("Multava").leftJustified(14));
    EXPECT_EQ(read.JankonMaalaji, QString("AS, aitosavi").leftJustified(25));
    EXPECT_DOUBLE_EQ(read.JankonpH, 6.25);
    EXPECT_EQ(read.p, QString("Välttävä").leftJustified(12));
    EXPECT_EQ(read.s, QString("Huono").leftJustified(12));
    // The analysis figures are four characters wide: "3.5" gains one space and "10.5" fills the
    // column.
    EXPECT_EQ(read.PPit, "3.5 ");
    EXPECT_EQ(read.SPit, "10.5");
    EXPECT_EQ(read.txtNaytteenPvm, "24.12.2025");
}

TEST_F(LohkotTest, TextsAreCutToTheirColumns)
{
    LohkoTietue l = fullParcel();
    // The letter takes two bytes in UTF-8, so a cut counted in bytes would keep ten letters where
    // twenty are expected.
    l.Lohko = QString(25, u'ä');
    l.kasvuLohTunnus = "123456789012";
    l.sNumeroListassa = "123";
    l.perLohTunnus = QString(22, u'P');
    l.KPit = "123456";
    // The first ten characters are the whole date, so the cut drops just the time after it.
    l.txtNaytteenPvm = "24.12.2025 klo 12";
    qint32 key = 0;
    ASSERT_TRUE(LisaaLohko(plan, l, key));
    LohkoTietue read;
    ASSERT_TRUE(LueLohko(plan, key, read));
    EXPECT_EQ(read.Lohko, QString(20, u'ä'));
    EXPECT_EQ(read.kasvuLohTunnus, "1234567890");
    EXPECT_EQ(read.sNumeroListassa, "12");
    EXPECT_EQ(read.perLohTunnus, QString(20, u'P'));
    EXPECT_EQ(read.KPit, "1234");
    EXPECT_EQ(read.txtNaytteenPvm, "24.12.2025");
}

TEST_F(LohkotTest, NewKeysFollowTheLargest)
{
    LohkoTietue l = fullParcel();
    qint32 key = 0;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(LisaaLohko(plan, l, key));
    // The keys are now 1, 2 and 5. The next one must be 6, the largest plus one; counting the
    // three rows would give 4.
    db().execute("UPDATE LOHKOT SET keyLohko = 5 WHERE keyLohko = 3");
    ASSERT_TRUE(LisaaLohko(plan, l, key));
    EXPECT_EQ(key, 6);
    // The gap left by key 2 is not filled: the largest is still 6, so the next key is 7.
    ASSERT_TRUE(PoistaLohko(plan, 2));
    ASSERT_TRUE(LisaaLohko(plan, l, key));
    EXPECT_EQ(key, 7);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(LohkotTest, IdsPlanFlagAndCarriedOverNutrients)
{
    struct Case {
        QString word;
        qint32 planKey;
        bool hasPlan;
    };
    // A parcel has a plan when its word names a crop table and its key is not zero. "UUSI " with
    // key 4 fails the first condition and "VILJA" with key 0 the second.
    const Case cases[] = {{"UUSI ", 4, false}, {"VILJA", 0, false}, {"VILJA", 9, true}, {"MUUT ", 1, true}};
    for (const Case& c : cases) {
        LohkoTietue l = fullParcel();
        l.tauluTamaVuosi = c.word;
        l.fKeyTamaVuosi = c.planKey;
        qint32 key = 0;
        ASSERT_TRUE(LisaaLohko(plan, l, key));
        QString name, base, growing;
        // Starts as the opposite of the expected answer, so a function that leaves the flag
        // untouched fails the test.
        bool hasPlan = !c.hasPlan;
        ASSERT_TRUE(LueLohkonTunnukset(plan, key, name, base, growing, &hasPlan));
        EXPECT_EQ(hasPlan, c.hasPlan) << c.word.toStdString() << c.planKey;
        EXPECT_EQ(name, l.Lohko.leftJustified(20));
        EXPECT_EQ(base, "0123456789");
        EXPECT_EQ(growing, "A1");
    }
    double area = 0;
    qint32 n, p, k, aidN, aidP;
    // Key 1 is the parcel of the first case above. The carried-over nutrients come out with their
    // signs turned: the stored N of -12 is read as 12 and the stored P of 3 as -3.
    ASSERT_TRUE(LueEdellisenVuodenSiirtyvat(plan, 1, area, n, p, k, aidN, aidP));
    EXPECT_DOUBLE_EQ(area, 2.375);
    EXPECT_EQ(n, 12);
    EXPECT_EQ(p, -3);
    EXPECT_EQ(k, 4);
    EXPECT_EQ(aidN, -5);
    EXPECT_EQ(aidP, 6);
}

TEST_F(LohkotTest, MissingKeysAreReportedInTheirBoxes)
{
    LohkoTietue l;
    EXPECT_FALSE(LueLohko(plan, 42, l));
    QString a, b, c;
    EXPECT_FALSE(LueLohkonTunnukset(plan, 42, a, b, c));
    EXPECT_FALSE(PoistaLohko(plan, 42));
    clsColLohkonNaytteet none;
    // The fourth failure adds no box, which is why four refused calls leave three messages. A
    // caller of this store must look at the return value.
    EXPECT_FALSE(TallennaLohko(plan, 42, fullParcel(), none)); // silently
    ASSERT_EQ(boxes.messages.size(), 3);
    // Reading a whole parcel tells of a missing key with number 0 and an empty description.
    // Reading the identifiers and deleting give number 3021 with its text instead.
    EXPECT_EQ(boxes.messages[0].text, "Virhe ohjelman toiminnassa lomakkeella 'Lohkon tietojen lukeminen'. \n"
                                      "Kuvaus: \nVirheen numero: 0");
    EXPECT_EQ(boxes.messages[1].text, Levyvirhe + "\rVirhe nro.  3021. \"Nykyistä tietuetta ei ole.\" ");
    EXPECT_EQ(boxes.messages[2].text, boxes.messages[1].text);
}

TEST_F(LohkotTest, StoringReplacesRowAndSamplesTogether)
{
    LohkoTietue l = fullParcel();
    qint32 key = 0;
    ASSERT_TRUE(LisaaLohko(plan, l, key));
    auto three = samples(3);
    ASSERT_TRUE(TallennaLohkonNaytteet(plan, key, three));

    l.Lohko = "Uusi nimi";
    auto two = samples(2);
    // The set given replaces the stored one, so three samples become two and none of the old ones
    // is left beside them.
    ASSERT_TRUE(TallennaLohko(plan, key, l, two));
    EXPECT_EQ(count("SELECT count(*) AS n FROM NAYTTEET"), 2);

    // A sample that cannot be stored undoes the whole store.
    db().execute("CREATE TRIGGER vika BEFORE INSERT ON NAYTTEET WHEN NEW.nroLohkolla = 3 "
                 "BEGIN SELECT RAISE(ABORT, 'kokeiltu vika'); END");
    // The new name shows whether the parcel's row was kept without its samples: had it been stored
    // on its own, the reading below would find "Ei tallennu".
    l.Lohko = "Ei tallennu";
    auto four = samples(4);
    EXPECT_FALSE(TallennaLohko(plan, key, l, four));
    ASSERT_EQ(boxes.messages.size(), 1); // told once
    EXPECT_TRUE(boxes.messages[0].text.startsWith(Levyvirhe));
    LohkoTietue read;
    ASSERT_TRUE(LueLohko(plan, key, read));
    EXPECT_EQ(read.Lohko.trimmed(), "Uusi nimi");
    // The two earlier samples are still there, so their replacement was undone along with the
    // parcel's change.
    EXPECT_EQ(count("SELECT count(*) AS n FROM NAYTTEET"), 2);
}

// A parcel stored with its name changed: the area of more digits than a single
// holds and the Nulls of the columns a later version added, its own and its
// samples', stay as the file has them; a changed area is written as the single
// it is, and a sample's figure given where it had none is written.
TEST_F(LohkotTest, StoringKeepsTheDigitsAndNullsNobodyChanged)
{
    qint32 key = 0;
    LohkoTietue l = fullParcel();
    ASSERT_TRUE(LisaaLohko(plan, l, key));
    auto two = samples(2);
    ASSERT_TRUE(TallennaLohkonNaytteet(plan, key, two));
    // A single holds about seven digits, so reading this area into Pala loses its end. Writing the
    // member straight back would change the column although nobody touched the area.
    db().execute("UPDATE LOHKOT SET Pala = 2.3456789012, SPit = NULL, s = NULL, txtNaytteenPvm = NULL");
    db().execute("UPDATE NAYTTEET SET SPit = NULL, s = NULL, txtNaytteenPvm = NULL");
    LohkoTietue read;
    ASSERT_TRUE(LueLohko(plan, key, read));
    read.Lohko = "Uusi nimi";
    clsColLohkonNaytteet readSamples;
    ASSERT_TRUE(LueLohkonNaytteet(plan, key, readSamples));
    ASSERT_TRUE(TallennaLohko(plan, key, read, readSamples));
    // Gives the first column of the first row as a QVariant, so that a Null can be told from an
    // empty text or a zero.
    const auto row = [&](const char* sql) {
        auto r = db().prepare(sql);
        EXPECT_TRUE(r.next());
        return r.valueAt(0);
    };
    // Compared exactly on purpose: a value that had gone through a single would differ in the
    // later digits.
    EXPECT_EQ(row("SELECT Pala FROM LOHKOT").toDouble(), 2.3456789012);
    for (const char* column : {"SPit", "s", "txtNaytteenPvm"}) {
        // qPrintable points into a temporary that lives to the end of the full expression, which
        // covers the call to row(). Keeping the pointer in a variable first would leave it
        // dangling.
        EXPECT_TRUE(row(qPrintable(QString("SELECT %1 FROM LOHKOT").arg(column))).isNull()) << column;
        EXPECT_EQ(count(QString("SELECT count(*) AS n FROM NAYTTEET WHERE %1 IS NULL").arg(column)), 2) << column;
    }
    EXPECT_EQ(row("SELECT trim(Lohko) FROM LOHKOT").toString(), "Uusi nimi");

    read.Pala = 2.5f;
    read.s = "Hyvä";
    // The index starts from 1 and the call returns a pointer to the sample in the set, so this
    // changes what the next store writes.
    readSamples.LueNayteIndeksilla(2)->naytS = "Hyvä";
    ASSERT_TRUE(TallennaLohko(plan, key, read, readSamples));
    // The first sample was not touched and keeps its Null; just the second has been given a class.
    EXPECT_EQ(count("SELECT count(*) AS n FROM NAYTTEET WHERE s IS NULL"), 1);
    EXPECT_EQ(count("SELECT count(*) AS n FROM NAYTTEET WHERE s = 'Hyvä'"), 1);
    EXPECT_EQ(row("SELECT Pala FROM LOHKOT").toDouble(), 2.5);
    EXPECT_EQ(row("SELECT trim(s) FROM LOHKOT").toString(), "Hyvä");
}

// A fixed-width text an older program left without its padding, and a Null
// in the berry key a later version added, stay as the file has them while the
// parcel holds the same; a text changed is written padded to its width.
TEST_F(LohkotTest, StoringKeepsUnpaddedTextsAndANullKeyNobodyChanged)
{
    qint32 key = 0;
    LohkoTietue l = fullParcel();
    ASSERT_TRUE(LisaaLohko(plan, l, key));
    // Four ways in which the file can differ from what a store would write: a text without its
    // padding, an empty text, a trimmed name and a Null key.
    db().execute("UPDATE LOHKOT SET Maalaji = 'HtS, hietasavi', Zn = '', Lohko = rtrim(Lohko), fKeyMarja = NULL");
    const auto row = [&] {
        auto r = db().prepare("SELECT Maalaji, Zn, Lohko, fKeyMarja FROM LOHKOT");
        EXPECT_TRUE(r.next());
        return plandb::rowValues(r);
    };
    const QVariantHash before = row();
    LohkoTietue read;
    ASSERT_TRUE(LueLohko(plan, key, read));
    clsColLohkonNaytteet none;
    ASSERT_TRUE(TallennaLohko(plan, key, read, none));
    // The comparison is of the raw columns. A store that padded the texts or turned the Null key
    // into 0 would be caught here, though the parcel read through LueLohko might look the same.
    EXPECT_EQ(row(), before);

    // Changing one text pads that one alone: Zn must stay empty and not turn into spaces.
    read.Maalaji = "Mr, moreeni";
    ASSERT_TRUE(TallennaLohko(plan, key, read, none));
    EXPECT_EQ(row().value("Maalaji").toString(), QString("Mr, moreeni").leftJustified(25));
    EXPECT_EQ(row().value("Zn").toString(), "");
}

TEST_F(LohkotTest, DeleteCascadesOverTheParcelsRows)
{
    LohkoTietue l = fullParcel();
    qint32 first = 0, second = 0;
    ASSERT_TRUE(LisaaLohko(plan, l, first));
    ASSERT_TRUE(LisaaLohko(plan, l, second));
    // Adding a parcel also makes its row in both bookkeeping tables, so two parcels give two rows
    // in each.
    EXPECT_EQ(count("SELECT count(*) AS n FROM KIRJANPITO"), 2);
    EXPECT_EQ(count("SELECT count(*) AS n FROM KIRJANPITO_2"), 2);
    // One set serves both parcels, because storing puts the given parcel key into the samples.
    auto set = samples(2);
    ASSERT_TRUE(TallennaLohkonNaytteet(plan, first, set));
    ASSERT_TRUE(TallennaLohkonNaytteet(plan, second, set));
    for (qint32 key : {first, second}) {
        // The parcel's key is used as the liming row's own key too, which keeps the two rows' keys
        // different.
        db().prepare("INSERT INTO KALKKI (keyKalkki, fKeyLohko) VALUES (?1, ?1)").bind(1, key).execute();
        db().prepare("INSERT INTO KIRJAUKSET (lFKeyLohko) VALUES (?1)").bind(1, key).execute();
    }

    ASSERT_TRUE(PoistaLohko(plan, first));
    for (const char* table : {"LOHKOT", "NAYTTEET", "KIRJANPITO", "KIRJANPITO_2", "KALKKI", "KIRJAUKSET"}) {
        // The parcel's key has a different column name in two of the tables.
        const QString column = QString(table) == "LOHKOT"       ? "keyLohko"
                               : QString(table) == "KIRJAUKSET" ? "lFKeyLohko"
                                                                : "fKeyLohko";
        EXPECT_EQ(count(QString("SELECT count(*) AS n FROM %1 WHERE %2 = %3").arg(table, column).arg(first)), 0)
            << table;
        // The second parcel's rows are the control: a delete without the key in its condition
        // would pass the zero counts above.
        EXPECT_GT(count(QString("SELECT count(*) AS n FROM %1 WHERE %2 = %3").arg(table, column).arg(second)), 0)
            << table;
    }
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(LohkotTest, FailedCascadeLeavesEverything)
{
    LohkoTietue l = fullParcel();
    l.tauluTamaVuosi = "VILJA"; // a plan in a table this file does not have
    l.fKeyTamaVuosi = 3;
    qint32 key = 0;
    ASSERT_TRUE(LisaaLohko(plan, l, key));
    auto set = samples(1);
    ASSERT_TRUE(TallennaLohkonNaytteet(plan, key, set));
    // The delete has to reach the plan's own table as well. Since that table is missing the whole
    // delete fails, and both the parcel and its sample must still be there.
    EXPECT_FALSE(PoistaLohko(plan, key));
    EXPECT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(count("SELECT count(*) AS n FROM LOHKOT"), 1);
    EXPECT_EQ(count("SELECT count(*) AS n FROM NAYTTEET"), 1);
}

TEST_F(LohkotTest, BaseParcelList)
{
    // The old line must go even when the plan has no parcels: the list is replaced, not added to.
    QList<LohkolistanRivi> lines{{"vanha", 1}};
    ASSERT_TRUE(TaytaPeruslohkolista(plan, lines, true));
    EXPECT_TRUE(lines.isEmpty());
    LohkoTietue l = fullParcel();
    l.Lohko = "  Pelto  ";
    qint32 key = 0;
    ASSERT_TRUE(LisaaLohko(plan, l, key));
    // True puts the base parcel's identifier first in the line, false the name. The name loses
    // both its own spaces and the column's padding, so "  Pelto  " becomes "Pelto - A1".
    ASSERT_TRUE(TaytaPeruslohkolista(plan, lines, true));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].teksti, "0123456789 - A1");
    EXPECT_EQ(lines[0].keyLohko, key);
    ASSERT_TRUE(TaytaPeruslohkolista(plan, lines, false));
    EXPECT_EQ(lines[0].teksti, "Pelto - A1");
}

TEST_F(LohkotTest, OlderPlansAndBadFiles)
{
    // An older plan without the berry key and the listing number reads them as 0 and "".
    LohkoTietue l = fullParcel();
    qint32 key = 0;
    ASSERT_TRUE(LisaaLohko(plan, l, key));
    db().execute("ALTER TABLE LOHKOT DROP COLUMN fKeyMarja");
    db().execute("ALTER TABLE LOHKOT DROP COLUMN sNumeroListassa");
    LohkoTietue read;
    ASSERT_TRUE(LueLohko(plan, key, read));
    EXPECT_EQ(read.fKeyMarja, 0);
    EXPECT_EQ(read.sNumeroListassa, "");

    // Null where a value is required, a missing table and a file that is no database are reported.
    db().execute("UPDATE LOHKOT SET Maalaji = NULL");
    // A Null is not forgiven everywhere: the soil type is required, so the read fails instead of
    // giving an empty text.
    EXPECT_FALSE(LueLohko(plan, key, read));
    const QString noPlan = folder.write("roska.s10", QByteArray(3000, 'q'));
    EXPECT_FALSE(LueLohko(noPlan, 1, read));
    // The table goes last, since the Null case above needs its row.
    db().execute("DROP TABLE LOHKOT");
    QList<LohkolistanRivi> lines;
    EXPECT_FALSE(TaytaPeruslohkolista(plan, lines, true));
    // The boxes come in the order of the calls: the Null gives 94, the file of plain letters 3343
    // and the missing table 3078.
    ASSERT_EQ(boxes.messages.size(), 3);
    EXPECT_TRUE(boxes.messages[0].text.contains("Virheen numero: 94"));
    EXPECT_TRUE(boxes.messages[1].text.contains("Virheen numero: 3343"));
    EXPECT_TRUE(boxes.messages[2].text.contains("Virheen numero: 3078"));
}

} // namespace
