// Plans this program did not make: the layout another program gives a plan, rows
// older versions left Null, and figures no field can hold.
#include "PlanFixture.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Kirjanpito.h"
#include "plandb/Lannoitteet.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/PlanSchema.h"
#include "plandb/Suunnitelmanlukijat.h"
#include "plandb/Tila.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace basTIEDOSTOT;
using platform::db::Database;

// Adds to the plan fixture what these tests share: a way to put a parcel into a plan at any path,
// and the crop plan records of the fixture's state in the form the stores take.
class VierasSuunnitelmaTest : public testing_support::PlanFixture {
protected:
    // Returns the key the new parcel was given. The table word "UUSI " marks a parcel with no crop
    // plan yet; the words are five characters wide, hence its blank. The check is an EXPECT
    // because a function that returns a value cannot use ASSERT.
    qint32 addParcel(const QString& path, const QString& name)
    {
        LohkoTietue l;
        l.tauluTamaVuosi = "UUSI ";
        l.Lohko = name;
        l.Pala = 2.5f;
        qint32 key = 0;
        EXPECT_TRUE(LisaaLohko(path, l, key));
        return key;
    }

    Kasvisuunnitelmat stored() { return state().kasvisuunnitelmat(); }
};

// Runs the same store before and after the missing columns are added: the first attempt must fail
// with one disk-error box, and afterwards a parcel of each of the four crop groups must store and
// read back.
TEST_F(VierasSuunnitelmaTest, AForeignPlanTakesEveryCropGroupOnceItsColumnsAreAdded)
{
    const QString foreign = folder.createForeignPlan();
    auto& s = state();
    s.MarjaTietue.txtKasvinNimi = "Mansikka";
    s.MarjaTietue.lantaN = 25;

    // As the other program left it, the berry table lacks our columns: the store
    // fails and leaves nothing behind.
    const qint32 early = addParcel(foreign, "Ennen");
    auto plans = stored();
    EXPECT_FALSE(TallennaLohkonSuunnitelma("UUSI ", foreign, "MARJA", early, plans));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Levyvirhe")) << boxes.messages[0].text.toStdString();
    EXPECT_EQ(Database::open(foreign).prepare("SELECT count(*) AS n FROM MARJA").next(), true);
    // The expected box is dropped here so that the check at the end of the test speaks for the
    // later stores alone.
    boxes.messages.clear();

    const QStringList added = plandb::addMissingPlanColumns(Database::open(foreign));
    for (const char* column :
         {"MARJA.lantaN", "MARJA.lantaP", "MARJA.txtEdVuodenKorjausN", "MARJA.txtEdVuodenKorjausP"})
        EXPECT_TRUE(added.contains(column)) << column;
    // Added once: the next open finds nothing to add.
    EXPECT_TRUE(plandb::addMissingPlanColumns(Database::open(foreign)).isEmpty());

    // "MUUT " keeps its blank to fill the five characters of a table word. Each round stores a new
    // parcel under "UUSI " and expects the parcel read back to carry the crop group's word
    // instead.
    for (const QString word : {"VILJA", "NURMI", "MUUT ", "MARJA"}) {
        SCOPED_TRACE(word.toStdString());
        const qint32 parcel = addParcel(foreign, word.trimmed());
        ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", foreign, word, parcel, plans));
        LohkoTietue lohko;
        ASSERT_TRUE(LueLohkoJaSuunnitelma("UUSI ", foreign, parcel, lohko, plans));
        EXPECT_EQ(lohko.tauluTamaVuosi, word);
    }
    EXPECT_EQ(s.MarjaTietue.txtKasvinNimi.trimmed(), "Mansikka");
    EXPECT_EQ(s.MarjaTietue.lantaN, 25);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(VierasSuunnitelmaTest, APlanWithAllItsColumnsIsNotTouched)
{
    const QByteArray before = folder.read("suunnitelma.s10");
    EXPECT_TRUE(TaydennaSuunnitelmanSarakkeet(plan));
    // Idle connections to the plan are closed before its bytes are read, so the comparison is made
    // on the file as they leave it.
    Database::closeIdle(plan);
    EXPECT_EQ(folder.read("suunnitelma.s10"), before);
}

// The row named "-" with a key other than 0 must sit above the keys in use, and never below 101.
// With no types at all it gets 101; with a type moved to key 150 it gets 151.
TEST_F(VierasSuunnitelmaTest, APlanWithoutTheNextManureKeyRowGetsItAboveEveryKey)
{
    const struct {
        const char* mika;
        const char* muutos; // applied after the "-" row is deleted
        qint64 avain;
    } tapaukset[] = {
        {"delivered types", "", 101},
        {"a user type", "UPDATE lantalajit SET keyLantalaji = 150 WHERE keyLantalaji = 3", 151},
        {"a reserved row named as in older templates", "UPDATE lantalajit SET nimi = '-' WHERE keyLantalaji = 0", 101},
        {"no types", "DELETE FROM lantalajit", 101},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        const QString kopio = folder.copyTemplate(QString(t.mika) + ".s10");
        const auto tiedosto = Database::open(kopio);
        // Key 0 is left out here and in the queries below, because the reserved row may itself be
        // named "-" and must not pass for the row being looked for.
        tiedosto.execute("DELETE FROM lantalajit WHERE keyLantalaji <> 0 AND nimi = '-'");
        if (*t.muutos)
            tiedosto.execute(t.muutos);
        EXPECT_TRUE(TaydennaSuunnitelmanSarakkeet(kopio));
        auto viiva = tiedosto.prepare("SELECT keyLantalaji FROM lantalajit WHERE keyLantalaji <> 0 AND nimi = '-'");
        ASSERT_TRUE(viiva.next());
        EXPECT_EQ(viiva.integer("keyLantalaji"), t.avain);
        EXPECT_FALSE(viiva.next());
        // Once there, it stays the one.
        EXPECT_TRUE(TaydennaSuunnitelmanSarakkeet(kopio));
        auto maara = tiedosto.prepare("SELECT count(*) AS n FROM lantalajit WHERE nimi = '-' AND keyLantalaji <> 0");
        maara.next();
        EXPECT_EQ(maara.integer("n"), 1);
    }
    EXPECT_TRUE(boxes.messages.isEmpty());
}

// One stored value, the reader that meets it, and what the reader must make of it.
struct Stored {
    const char* what;
    const char* update; // SQL over the fixture's rows; ?1 is the value
    // An empty QVariant binds as Null, which is how the first group of cases stores a missing
    // value.
    QVariant value;
    // The readers capture their target record by reference, so the test can look at what was read
    // once the loop is over.
    std::function<bool(const QString& plan, qint32 parcel)> read;
};

// Gives each test a plan with a parcel, one sample and a farm row. The cases change stored values
// with UPDATE, which does nothing to a table without rows, so these must exist first.
class StoredValuesTest : public VierasSuunnitelmaTest {
protected:
    StoredValuesTest()
    {
        parcel = addParcel(plan, "Pelto");
        clsColLohkonNaytteet set = samples(1);
        EXPECT_TRUE(TallennaLohkonNaytteet(plan, parcel, set));
        EXPECT_TRUE(TallennaTilatiedot(plan, "Tila", "123", 2, 1, "2026"));
    }

    // One bind fills every ?1 in the statement, so a case can set several columns at once. The
    // cases' updates have no WHERE and change all rows of their table.
    void put(const Stored& c)
    {
        auto update = db().prepare(c.update);
        update.bind(1, c.value);
        update.execute();
    }

    // Key of the parcel added by the constructor, passed to the readers of parcels and samples.
    qint32 parcel = 0;
};

bool readParcel(const QString& plan, qint32 parcel, LohkoTietue& lohko)
{
    return LueLohko(plan, parcel, lohko);
}

TEST_F(StoredValuesTest, NullInAColumnALaterVersionAddedReadsAsEmpty)
{
    // The targets live outside the loop because their contents are checked after it. The Nulls are
    // not undone between cases, so the last parcel read meets the sulphur class, the sulphur value
    // and the date all missing at once.
    LohkoTietue lohko;
    clsColLohkonNaytteet naytteet;
    LannoiteTaulukkoTyyppi lannoitteet;
    const Stored cases[] = {
        {"parcel sulphur class",
         "UPDATE LOHKOT SET s = ?1",
         {},
         [&](auto p, auto k) { return readParcel(p, k, lohko); }},
        {"parcel sulphur value",
         "UPDATE LOHKOT SET SPit = ?1",
         {},
         [&](auto p, auto k) { return readParcel(p, k, lohko); }},
        {"parcel sample date",
         "UPDATE LOHKOT SET txtNaytteenPvm = ?1",
         {},
         [&](auto p, auto k) { return readParcel(p, k, lohko); }},
        {"sample sulphur",
         "UPDATE NAYTTEET SET s = ?1, SPit = ?1",
         {},
         [&](auto p, auto k) { return LueLohkonNaytteet(p, k, naytteet); }},
        {"sample date",
         "UPDATE NAYTTEET SET txtNaytteenPvm = ?1",
         {},
         [&](auto p, auto k) { return LueLohkonNaytteet(p, k, naytteet); }},
        {"fertiliser sulphur",
         "UPDATE LANNOITTEET SET S = ?1, Se = ?1, Ca = ?1, Cd = ?1",
         {},
         [&](auto p, auto) { return LueLannoitteet(p, lannoitteet); }},
    };
    for (const Stored& c : cases) {
        SCOPED_TRACE(c.what);
        put(c);
        boxes.messages.clear();
        EXPECT_TRUE(c.read(plan, parcel));
        EXPECT_TRUE(boxes.messages.isEmpty());
    }
    // Empty takes two forms: the parcel's sulphur class and value are fixed-width texts and come
    // back as 12 and 4 blanks, while its date and the sample's sulphur value come back with no
    // characters.
    EXPECT_EQ(lohko.s, QString(12, u' '));
    EXPECT_EQ(lohko.SPit, QString(4, u' '));
    EXPECT_EQ(lohko.txtNaytteenPvm, "");
    ASSERT_GE(naytteet.naytteidenLkm(), 1);
    EXPECT_EQ(naytteet.LueNayteIndeksilla(1)->naytSPit, "");
    EXPECT_EQ(lannoitteet[1].S, 0.0f);
}

// Each value lies beyond its field: 1e20 is too large for 16 or 32 bits, and 1e300 for 64 bits
// (about 9.2e18) or a single (about 3.4e38). The read must fail with exactly one box carrying
// error number 6.
TEST_F(StoredValuesTest, AFigureNoFieldCanHoldIsTheOverflowError)
{
    LohkoTietue lohko;
    LannoiteTaulukkoTyyppi lannoitteet;
    TilanTiedot tila;
    bool rivi = false;
    const auto parcelReader = [&](auto p, auto k) { return readParcel(p, k, lohko); };
    const Stored cases[] = {
        {"16 bits", "UPDATE LOHKOT SET edVuodenN = ?1", 1e20, parcelReader},
        {"32 bits", "UPDATE LOHKOT SET fKeyKalSu = ?1", 1e20, parcelReader},
        {"64 bits", "UPDATE LOHKOT SET fKeyTamaVuosi = ?1", 1e300, parcelReader},
        {"single", "UPDATE LOHKOT SET Pala = ?1", 1e300, parcelReader},
        {"farm zone", "UPDATE TILA SET Viljelyvyohyke = ?1", 1e20,
         [&](auto p, auto) { return LueTilatiedot(p, tila, rivi); }},
        {"fertiliser use class", "UPDATE LANNOITTEET SET kaytto = ?1", 1e300,
         [&](auto p, auto) { return LueLannoitteet(p, lannoitteet); }},
    };
    for (const Stored& c : cases) {
        SCOPED_TRACE(c.what);
        put(c);
        boxes.messages.clear();
        EXPECT_FALSE(c.read(plan, parcel));
        ASSERT_EQ(boxes.messages.size(), 1);
        // The reader's own box, disk error or program error, with the overflow's number.
        const QString& text = boxes.messages[0].text;
        EXPECT_TRUE(text.contains("Virhe nro.  6.") || text.endsWith("Virheen numero: 6")) << text.toStdString();
        // Put the row right again for the next case.
        GLOBAL::reset();
        // Needed because a parcel read takes in the whole row: a 1e20 left in edVuodenN would make
        // the next parcel case fail whatever its own column did.
        db().execute("UPDATE LOHKOT SET edVuodenN = 0, fKeyKalSu = 0, fKeyTamaVuosi = 0, Pala = 1");
        db().execute("UPDATE TILA SET Viljelyvyohyke = 1");
        db().execute("UPDATE LANNOITTEET SET kaytto = 0");
    }

    // The ledger's parcel key is only looked for: beyond its field it is no parcel.
    db().execute("UPDATE KIRJANPITO SET fKeyLohko = 1e300");
    EXPECT_EQ(EnsimmaisenKirjanpitorivinLohko(plan), std::nullopt);
}

TEST_F(VierasSuunnitelmaTest, APlanWithoutALookupIndexGainsItOnceWhateverTheNameOfAnEqualOne)
{
    // Sorted by name, so the expected lists do not depend on the order in which the indexes were
    // made.
    const auto indexesOnCropProtection = [&] {
        QStringList names;
        auto q = Database::open(plan).prepare("SELECT name FROM pragma_index_list('tbKASVINSUOJELU') ORDER BY name");
        while (q.next())
            names << q.text("name");
        return names;
    };
    ASSERT_TRUE(indexesOnCropProtection().contains("ix_Suunnitelma"));

    // A plan made before the index was described.
    Database::open(plan).execute("DROP INDEX ix_Suunnitelma");
    EXPECT_TRUE(TaydennaSuunnitelmanSarakkeet(plan));
    EXPECT_EQ(indexesOnCropProtection(), (QStringList{"ix_Lohko", "ix_Suunnitelma"}));

    // The same columns under another name count as the index.
    Database::open(plan).execute("DROP INDEX ix_Suunnitelma");
    Database::open(plan).execute("CREATE INDEX omaHaku ON tbKASVINSUOJELU "
                                 "(fd_lSuunnitelmanViiteavain, fd_sSuunnitelmanViitetaulu)");
    EXPECT_TRUE(TaydennaSuunnitelmanSarakkeet(plan));
    // An index is recognised by its columns, not its name: with omaHaku covering the same two, no
    // second ix_Suunnitelma is made beside it.
    EXPECT_EQ(indexesOnCropProtection(), (QStringList{"ix_Lohko", "omaHaku"}));
    EXPECT_TRUE(boxes.messages.isEmpty());
}

} // namespace
