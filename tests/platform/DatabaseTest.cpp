/*
 * Checks the database layer against real SQLite files in a folder that each fixture owns, and
 * checks how engine result codes become the layer's own numbers and Finnish descriptions. A
 * typical test makes a table, opens the file again by its path, then looks at the values read, the
 * connection behind the handle or the error thrown. Connections stay open after the handles that
 * used them, and opens of one file can share one. A test that needs a really fresh open therefore
 * drops its handles and calls closeIdle first.
 */
#include "platform/db/Database.h"
#include "platform/ErrorNumber.h"
#include "platform/db/Error.h"
#include "platform/db/OnePassCache.h"
#include "platform/db/PinnedFile.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "support/TestFolder.h"

#include "support/AnotherProgram.h"
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

using platform::db::Database;
using platform::db::Error;

namespace {

using testing_support::errorNumberOf;

// GoogleTest builds a new fixture object for each test, and with it a new folder member, so no
// test builds on a table made by another.
class DatabaseTest : public ::testing::Test {
protected:
    // Callers that ignore the returned handle drop it at once. The connection then has no user,
    // and closeIdle can close it.
    Database makeTable()
    {
        auto db = Database::create(folder.path("t.db"));
        // SQLite takes these types as affinities, not limits: TEXT(5) still stores longer strings,
        // which the bound-value and fixed-length tests rely on.
        db.execute("CREATE TABLE T (id INTEGER, nimi TEXT(5), maara FLOAT, lippu BOOLEAN)");
        return db;
    }
    testing_support::TestFolder folder;
};

TEST_F(DatabaseTest, OpeningFailuresCarryTheirNumbers)
{
    // The file exists and can be read but lacks the SQLite header, so the failure must differ from
    // that of a missing file.
    const QString garbage = folder.write("roska.s10", QByteArray(4096, 'x'));
    EXPECT_EQ(errorNumberOf([&] { Database::open(folder.path("puuttuu.s10")); }), platform::db::FileNotFound);
    EXPECT_EQ(errorNumberOf([&] { Database::open(garbage); }), platform::db::NotADatabase);
    // A folder exists on disk, yet opening it as a database gives the same number as a missing
    // file.
    EXPECT_EQ(errorNumberOf([&] { Database::open(folder.path()); }), platform::db::FileNotFound);
}

// The disk-error box shows these descriptions: Finnish only, whatever the
// engine said in English (its words as it says them); a missing table or
// column is named.
TEST(DatabaseError, EngineFailuresAreDescribedInFinnish)
{
    struct Case {
        // Holds primary and extended codes alike. SQLITE_IOERR_WRITE is 778, that is 3 * 256 + 10,
        // where the low byte 10 is the primary SQLITE_IOERR.
        int sqliteCode;
        QString engineWords;
        int number;
        QString finnish;
    };
    // Number and description are separate mappings: SQLITE_NOTADB and SQLITE_CORRUPT share a
    // number but not a text. The SQLITE_ERROR rows have one code between them, so there only the
    // engine's words can tell a missing table from a missing column or a syntax error.
    const Case cases[] = {
        {SQLITE_READONLY, "attempt to write a readonly database", platform::db::ReadOnlyDatabase,
         "Tietokantaan ei voi tallentaa, se on kirjoitussuojattu"},
        {SQLITE_BUSY, "database is locked", platform::db::TableLocked, "Tietokanta on toisen ohjelman käytössä"},
        {SQLITE_LOCKED, "database table is locked", platform::db::TableLocked,
         "Tietokanta on toisen ohjelman käytössä"},
        {SQLITE_FULL, "database or disk is full", platform::db::DiskFull, "Levy on täynnä"},
        {SQLITE_NOTADB, "file is not a database", platform::db::NotADatabase, "Tiedosto ei ole tietokanta"},
        {SQLITE_CORRUPT, "database disk image is malformed", platform::db::NotADatabase, "Tietokanta on vioittunut"},
        {SQLITE_CANTOPEN, "unable to open database file", platform::db::CannotOpen, "Tiedostoa ei voi avata"},
        {SQLITE_IOERR_WRITE, "disk I/O error", platform::db::DiskIo, "Levyn luku- tai kirjoitusvirhe"},
        {SQLITE_IOERR_READ, "disk I/O error", platform::db::DiskIo, "Levyn luku- tai kirjoitusvirhe"},
        {SQLITE_CONSTRAINT_UNIQUE, "UNIQUE constraint failed: T.id", platform::db::DuplicateKey,
         "Arvo rikkoo taulun ehtoja"},
        {SQLITE_PERM, "access permission denied", platform::db::ReadOnlyDatabase, "Tiedostoon ei ole oikeuksia"},
        {SQLITE_TOOBIG, "string or blob too big", platform::db::GeneralFailure, "Arvo on liian suuri tallennettavaksi"},
        {SQLITE_NOMEM, "out of memory", platform::db::GeneralFailure, "Muisti loppui"},
        {SQLITE_ERROR, "near \"X\": syntax error", platform::db::GeneralFailure, "Tietokantavirhe"},
        {SQLITE_ERROR, "no such table: NAYTTEET", platform::db::TableNotFound, "Taulua ei löydy: NAYTTEET"},
        {SQLITE_ERROR, "no such column: fKeyLohko", platform::db::ColumnNotFound, "Saraketta ei löydy: fKeyLohko"},
        {SQLITE_ERROR, "table T has no column named x", platform::db::ColumnNotFound, "Saraketta ei löydy: x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.engineWords.toStdString());
        const Error e = Error::fromSqlite(c.sqliteCode, c.engineWords);
        EXPECT_EQ(e.number(), c.number);
        EXPECT_EQ(e.description(), c.finnish);
        // For these codes the description must follow from the code alone, so empty words give the
        // same text. SQLITE_ERROR is left out because its result depends on the words: "no such
        // table: NAYTTEET" yields both the number and the name shown.
        if (c.sqliteCode != SQLITE_ERROR) {
            EXPECT_EQ(Error::fromSqlite(c.sqliteCode, QString()).description(), c.finnish);
        }
    }
}

TEST_F(DatabaseTest, WritingAReadOnlyFileIsToldInFinnish)
{
    makeTable();
    // Without this, the open below could be handed the connection made while the file was still
    // writable, and the insert would succeed.
    Database::closeIdle();
    QFile(folder.path("t.db")).setPermissions(QFileDevice::ReadOwner);
    Database::closeIdle();
    // Opening in the default mode succeeds even though the file cannot be written; the refusal
    // comes only with the write.
    const Database db = Database::open(folder.path("t.db"));
    if (!db.isReadOnly())
        GTEST_SKIP() << "the superuser writes every file, read-only ones too";
    try {
        db.execute("INSERT INTO T (id) VALUES (1)");
        FAIL() << "the write went through";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), platform::db::ReadOnlyDatabase);
        EXPECT_TRUE(e.description().startsWith("Tietokantaan ei voi tallentaa")) << e.description().toStdString();
    }
}

TEST_F(DatabaseTest, BoundValuesRoundTripWithTheirTypesAndNull)
{
    auto db = makeTable();
    auto insert = db.prepare("INSERT INTO T VALUES (?1, ?2, ?3, ?4)");
    // The quote and the SQL inside the text are bound as a value, so they are stored as characters
    // and never parsed.
    insert.bind(1, 7).bind(2, QString("Ö'; DROP TABLE T; --")).bind(3, 2.5).bind(4, true);
    insert.execute();
    // SQLite refuses new bindings on a statement that has run and not been reset.
    insert.reset();
    // An empty QVariant is stored as NULL, in the text column as well as the float column.
    insert.bind(1, 8).bind(2, QVariant()).bind(3, QVariant()).bind(4, false);
    insert.execute();

    // The Database handle here is a temporary that is gone after this line, so the statement has
    // to keep working without it.
    auto rows = Database::open(folder.path("t.db")).prepare("SELECT * FROM T ORDER BY id");
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.integer("ID"), 7); // column names are found whatever their case
    EXPECT_EQ(rows.text("nimi"), "Ö'; DROP TABLE T; --");
    EXPECT_DOUBLE_EQ(rows.real("maara"), 2.5);
    // A bound true reads back as the integer -1, not 1. Code that compares the integer with 1
    // would miss it; boolean() gives true.
    EXPECT_EQ(rows.integer("lippu"), -1);
    EXPECT_TRUE(rows.boolean("lippu"));
    ASSERT_TRUE(rows.next());
    EXPECT_TRUE(rows.isNull("nimi"));
    // The Or variants turn NULL into the given fallback, while plain text() throws on the same
    // column below.
    EXPECT_EQ(rows.textOr("nimi", "tyhjä"), "tyhjä");
    EXPECT_EQ(rows.realOr("maara", 0), 0);
    EXPECT_FALSE(rows.boolean("lippu"));
    EXPECT_EQ(errorNumberOf([&] { rows.text("nimi"); }), platform::db::InvalidUseOfNull);
    EXPECT_EQ(errorNumberOf([&] { rows.text("eiole"); }), platform::db::ColumnNotFound);
    EXPECT_FALSE(rows.next());
    // The column exists, but next() has returned false, so there is no row to read and the error
    // is about the record, not about NULL or the column.
    EXPECT_EQ(errorNumberOf([&] { rows.text("nimi"); }), platform::db::NoCurrentRecord);
}

TEST_F(DatabaseTest, WritingWorksWhileTheFileIsOpenForReading)
{
    makeTable();
    Database::closeIdle(); // so that the reader opens the file read-only
    const auto reader = Database::open(folder.path("t.db"), Database::Mode::ReadOnly);
    EXPECT_THROW(reader.execute("INSERT INTO T (id) VALUES (1)"), Error);
    // The reader is still alive and refuses writes, so this open must give a handle that can write
    // instead of sharing the reader's read-only state.
    const auto writer = Database::open(folder.path("t.db"));
    writer.execute("INSERT INTO T (id) VALUES (1)");
    // The count goes through the handle opened before the insert, which shows that an open reader
    // sees the new row.
    auto count = reader.prepare("SELECT count(*) AS n FROM T");
    ASSERT_TRUE(count.next());
    EXPECT_EQ(count.integer("n"), 1);
}

TEST_F(DatabaseTest, AFileReplacedUnderItsNameIsOpenedAfresh)
{
    makeTable();
    EXPECT_TRUE(Database::open(folder.path("t.db")).hasTable("T")); // stays open between calls
    // Removing a file only takes away its name on POSIX systems: a connection still open goes on
    // reading the old contents. One looked up by path alone would therefore still find T after the
    // new file is made.
    ASSERT_TRUE(QFile::remove(folder.path("t.db")));
    Database::create(folder.path("t.db")).execute("CREATE TABLE U (x INTEGER)");
    const auto reopened = Database::open(folder.path("t.db"));
    EXPECT_FALSE(reopened.hasTable("T"));
    EXPECT_TRUE(reopened.hasTable("U"));
    // The handle reopened is still alive here, so closing by path while the file is in use must
    // leave the name fit to be opened again.
    Database::closeIdle(folder.path("t.db"));
    EXPECT_TRUE(Database::open(folder.path("t.db")).hasTable("U"));
}

// A pinned file stays the program's own through every way its own connection
// writes it (a transaction committed or rolled back, a statement or SQL text
// on its own, a table made); a write of another connection, as another program
// makes it, is told at the next write, transaction and open, naming the file.
TEST_F(DatabaseTest, APinnedFileIsItsOwnThroughItsWritesAndToldWhenAnotherWritesIt)
{
    makeTable();
    const QString polku = folder.path("t.db");
    // The pin is taken before the connection is opened, so every write below happens while the
    // file is pinned.
    const platform::db::PinnedFile pin(polku);
    const auto db = Database::open(polku);
    const std::function<void()> omat[] = {
        [&] {
            platform::db::Transaction kirjoitus(db);
            db.execute("INSERT INTO T (id) VALUES (1)");
            kirjoitus.commit();
        },
        [&] {
            platform::db::Transaction kirjoitus(db);
            // There is no commit, so the insert is rolled back when the transaction object goes
            // out of scope. T keeps only the row with id 1, and the later DELETE of id 2 matches
            // nothing.
            db.execute("INSERT INTO T (id) VALUES (2)");
        },
        [&] { db.prepare("UPDATE T SET nimi = 'a'").execute(); },
        [&] { db.execute("DELETE FROM T WHERE id = 2"); },
        [&] { db.execute("CREATE TABLE U (x INTEGER)"); },
    };
    // The pin is checked after each write and not once at the end, so a failure points at the kind
    // of write that caused it.
    for (const auto& oma : omat) {
        oma();
        EXPECT_TRUE(pin.isThere());
        EXPECT_NO_THROW(Database::open(polku).prepare("SELECT count(*) FROM T").next());
    }

    // The one row left in T changes its id from 1 to 7, which the count at the end looks for.
    ASSERT_EQ(testing_support::writeAsAnotherProgram(polku, "UPDATE T SET id = 7"), SQLITE_OK);
    sqlite3* toinen = nullptr;
    EXPECT_FALSE(pin.isThere());
    // The third entry only begins a transaction and writes nothing: the change has to be told at
    // the start, not at the commit.
    const std::function<void()> seuraavat[] = {
        [&] { db.prepare("UPDATE T SET nimi = 'b'").execute(); },
        [&] { Database::open(polku); },
        [&] { platform::db::Transaction kirjoitus(db); },
        [&] { db.execute("DELETE FROM T"); },
    };
    // All four run on the same changed file, so being told once must not clear the state: each
    // later attempt has to throw again.
    for (const auto& seuraava : seuraavat) {
        try {
            seuraava();
            ADD_FAILURE() << "another program's write passed";
        } catch (const Error& virhe) {
            EXPECT_EQ(virhe.number(), platform::db::FileReplaced);
            EXPECT_EQ(virhe.file(), polku);
            EXPECT_TRUE(virhe.description().contains("toinen ohjelma on muuttanut sitä"))
                << virhe.description().toStdString();
        }
    }
    // The file is read through the plain SQLite API because Database::open refuses this path from
    // now on.
    sqlite3_open_v2(QFile::encodeName(polku).constData(), &toinen, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* maara = nullptr;
    sqlite3_prepare_v2(toinen, "SELECT count(*) FROM T WHERE id = 7", -1, &maara, nullptr);
    ASSERT_EQ(sqlite3_step(maara), SQLITE_ROW);
    // The count would be 0 if the last DELETE had gone through.
    EXPECT_EQ(sqlite3_column_int(maara, 0), 1) << "nothing of ours was written after it";
    // The statement goes first, since sqlite3_close refuses to close a connection with unfinalized
    // statements.
    sqlite3_finalize(maara);
    sqlite3_close(toinen);
}

TEST_F(DatabaseTest, APathIsFollowedToTheFileItLeadsToEachTime)
{
    makeTable();
    Database::create(folder.path("u.db")).execute("CREATE TABLE U (x INTEGER)");
    const QString linkki = folder.path("linkki.db");
    ASSERT_TRUE(QFile::link(folder.path("t.db"), linkki));
    // Kept alive to the end, so its connection stays open and a different value from connection()
    // really means a second open connection.
    const auto suoraan = Database::open(folder.path("t.db"));
    EXPECT_EQ(Database::open(linkki).connection(), suoraan.connection()) << "one file, one connection";
    EXPECT_EQ(Database::open(linkki).connection(), suoraan.connection()) << "and again by the same spelling";

    // The link now leads to another file: the connection of that file, never the one kept for the link.
    ASSERT_TRUE(QFile::remove(linkki));
    ASSERT_TRUE(QFile::link(folder.path("u.db"), linkki));
    const auto toinen = Database::open(linkki);
    EXPECT_NE(toinen.connection(), suoraan.connection());
    EXPECT_TRUE(toinen.hasTable("U"));
    // The link and the direct path meet again in one connection, now that of u.db.
    EXPECT_EQ(Database::open(folder.path("u.db")).connection(), toinen.connection());
}

TEST_F(DatabaseTest, SchemaProbesAndMissingTable)
{
    auto db = makeTable();
    // Table and column names match whatever their case: the table was created as T and its column
    // as nimi.
    EXPECT_TRUE(db.hasTable("t"));
    EXPECT_FALSE(db.hasTable("U"));
    EXPECT_TRUE(db.hasColumn("T", "NIMI"));
    // The columns come back in the order of CREATE TABLE and with the spelling used there.
    EXPECT_EQ(db.columns("T"), QStringList({"id", "nimi", "maara", "lippu"}));
    // The missing table is told by prepare itself, before any row is asked for.
    EXPECT_EQ(errorNumberOf([&] { db.prepare("SELECT * FROM U"); }), platform::db::TableNotFound);
}

} // namespace

namespace {

// A statement run again is the compiled one kept from before: it must see the
// file's layout as it is now, its bindings gone and its columns named anew.
TEST_F(DatabaseTest, AStatementRunAgainFollowsTheLayoutAndForgetsItsValues)
{
    auto db = makeTable();
    db.execute("INSERT INTO T (id, nimi) VALUES (1, 'a'), (2, 'b')");
    const QString sql = "SELECT * FROM T WHERE id = ?1";
    {
        // The inner block ends this statement before the table changes, so that the compiled one
        // is free to be used again for the same SQL.
        auto rivi = db.prepare(sql);
        rivi.bind(1, 2);
        ASSERT_TRUE(rivi.next());
        EXPECT_EQ(rivi.text("nimi"), "b");
        EXPECT_FALSE(rivi.hasColumn("lisa"));
    }
    // The kept statement was compiled for four columns; SELECT * now has to give five.
    db.execute("ALTER TABLE T ADD COLUMN lisa INTEGER DEFAULT 7");
    auto rivi = db.prepare(sql);
    // An unbound parameter is NULL in SQL, and id = NULL matches no row. Had the value 2 survived,
    // row 'b' would come back.
    EXPECT_FALSE(rivi.next()) << "the old value is not bound any more";
    rivi.reset();
    rivi.bind(1, 1);
    ASSERT_TRUE(rivi.next());
    EXPECT_EQ(rivi.text("nimi"), "a");
    // Rows stored before the ALTER TABLE read the new column's default, 7.
    EXPECT_EQ(rivi.int32("lisa"), 7);
    EXPECT_EQ(rivi.int32("LISA"), 7) << "case does not count";
    // Two of one statement at once are two compiled statements.
    auto toinen = db.prepare(sql);
    // rivi still stands on the row with id 1. If the two shared one compiled statement, binding
    // and stepping this one would move it, which the last line would show.
    toinen.bind(1, 2);
    ASSERT_TRUE(toinen.next());
    EXPECT_EQ(toinen.text("nimi"), "b");
    EXPECT_EQ(rivi.text("nimi"), "a");
}

// Texts repeated from row to row are handed out shared: each row still reads its
// own text, and a text changed by its reader changes nothing read later.
TEST_F(DatabaseTest, EachRowReadsItsOwnTextWhereverTheRowsRepeatThem)
{
    auto db = makeTable();
    auto insert = db.prepare("INSERT INTO T (id, nimi) VALUES (?1, ?2)");
    // The mix has a text repeated at once, one that returns later, texts that share a beginning,
    // an empty one and one with a two-byte letter. The number 42 is stored as the text "42" by the
    // column's affinity.
    const QList<QVariant> nimet{"ab", "ab", "ac", "", "ac", "äb", 42, "abc", "ab"};
    for (qsizetype i = 0; i < nimet.size(); ++i) {
        insert.reset();
        insert.bind(1, int(i)).bind(2, nimet[i]).execute();
    }
    auto rows = db.prepare("SELECT nimi FROM T ORDER BY id");
    for (const QVariant& odotettu : nimet) {
        ASSERT_TRUE(rows.next());
        QString luettu = rows.text("nimi");
        EXPECT_EQ(luettu, odotettu.toString());
        // The appended letter must stay in this copy. If it reached the shared text, the second
        // "ab" would read as "abx".
        luettu += "x"; // the reader's own copy
    }
    EXPECT_FALSE(rows.next());
}

TEST_F(DatabaseTest, AFixedLengthTextIsPaddedOrCutToTheWidthAskedOnEveryRow)
{
    auto db = makeTable();
    auto insert = db.prepare("INSERT INTO T (id, nimi) VALUES (?1, ?2)");
    // Equal texts stand next to each other with widths 4 and 3, so a padded text may be reused
    // only when both text and width agree. Width counts characters, not bytes: "äö" takes four
    // bytes in UTF-8 but at width 3 gets one space and is not cut.
    const struct {
        QVariant arvo;
        int leveys;
        QString odotettu;
    } rivit[] = {
        {"ab", 4, "ab  "}, {"ab", 4, "ab  "}, {"ab", 3, "ab "}, {"ab", 3, "ab "},  {"abcdef", 4, "abcd"},
        {"", 2, "  "},     {42, 4, "42  "},   {"äö", 3, "äö "}, {"ab", 4, "ab  "},
    };
    for (int i = 0; i < int(std::size(rivit)); ++i) {
        insert.reset();
        insert.bind(1, i).bind(2, rivit[i].arvo).execute();
    }
    auto rows = db.prepare("SELECT nimi FROM T ORDER BY id");
    for (const auto& rivi : rivit) {
        ASSERT_TRUE(rows.next());
        QString luettu = rows.fixedTextAt(0, "nimi", rivi.leveys);
        EXPECT_EQ(luettu, rivi.odotettu) << rivi.arvo.toString().toStdString();
        // Reading the fixed width must not change the plain value: the same row still gives "ab"
        // without padding.
        EXPECT_EQ(rows.textAt(0, "nimi"), rivi.arvo.toString());
        luettu[0] = u'x'; // the reader's own copy
    }
    EXPECT_FALSE(rows.next());
}

// A read through once keeps few pages for its time and gives the connection
// its own cache back after, however it ended: a connection left with the small
// cache would read a large plan's pages again and again afterwards.
TEST_F(DatabaseTest, AOnePassReadGivesTheConnectionItsCacheBackHoweverItEnds)
{
    makeTable().execute("INSERT INTO T (id) VALUES (1)");
    // The table's connection is closed so that the first round, which is read-only, opens the file
    // itself.
    Database::closeIdle();
    const auto valimuisti = [](const Database& db) {
        auto koko = db.prepare("PRAGMA cache_size");
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda returns
        // one.
        EXPECT_TRUE(koko.next());
        return koko.valueAt(0).toLongLong();
    };
    struct Tapaus {
        Database::Mode tapa;
        bool virheella;
    };
    for (const Tapaus t : {Tapaus{Database::Mode::ReadOnly, false}, Tapaus{Database::Mode::ReadOnly, true},
                           Tapaus{Database::Mode::ReadWrite, false}, Tapaus{Database::Mode::ReadWrite, true}}) {
        SCOPED_TRACE(testing::Message() << "read-only " << (t.tapa == Database::Mode::ReadOnly) << ", error "
                                        << t.virheella);
        const Database db = Database::open(folder.path("t.db"), t.tapa);
        const qint64 oma = valimuisti(db);
        try {
            // Declared inside the try block, so the thrown error destroys it before the cache size
            // is compared below. rivi is declared later and so ends before it.
            const platform::db::OnePassCache kerran(db);
            // SQLite takes a negative cache_size as KiB and a positive one as pages, so this is
            // about 2 MB.
            EXPECT_EQ(valimuisti(db), -2000);
            auto rivi = db.prepare("SELECT id FROM T");
            ASSERT_TRUE(rivi.next());
            EXPECT_EQ(rivi.valueAt(0).toInt(), 1);
            // The failing query runs while rivi is still on a row, so the cache has to be given
            // back with a read half done.
            if (t.virheella)
                db.prepare("SELECT puuttuva FROM T").next();
        } catch (const Error&) {
            EXPECT_TRUE(t.virheella);
        }
        EXPECT_EQ(valimuisti(db), oma);
        // If the connection's own size were also -2000, the comparison above would pass even when
        // nothing was given back.
        EXPECT_NE(oma, -2000);
        Database::closeIdle();
    }
}

} // namespace
