/*
 * Builds small maps with MapDatabase, spoils their data file through plain SQLite or raw bytes,
 * and checks what MapDatabase::open makes of the result. The usual path is goodMap, then runSql or
 * a byte edit, then expectRefusedAsItWas, which takes a FileState on both sides of the refused
 * open. Further tests change a map after it has opened, leave a journal behind as a crash would,
 * or write through an open map. The helpers pass the data file's full path around, while
 * MapDatabase::create is given the path without its extension, so withoutDataExtension and
 * dataFile convert between the two.
 */
#include "platform/mapcad/MapDatabase.h"
#include "platform/mapcad/MapFileError.h"
#include "platform/mapcad/MapFormat.h"
#include "support/TestFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <utime.h>

namespace {

using namespace platform::mapcad;
using testing_support::TestFolder;
using Reason = MapFileError::Reason;

// Runs SQL on a file as any program could, without our settings.
void runSql(const QString& path, const QString& sql)
{
    sqlite3* handle = nullptr;
    // A failed assertion here leaves only runSql, and the calling test goes on.
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &handle), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(handle);
}

// A small good map: a layer, a polygon and a text.
QString goodMap(const QString& path)
{
    MapDatabase map = MapDatabase::create(path, MapTextWidth);
    map.addLayer("LOHKOT", 6, 5);
    map.setCurrentLayer("LOHKOT");
    map.beginPolygon("F0000001", 1, {});
    // The polygon gets three corners, which is why the SQL that lengthens it elsewhere starts
    // counting at 4.
    for (auto [x, y] : {std::pair{0.0, 0.0}, {100.0, 0.0}, {100.0, 100.0}})
        map.addVertex(x, y);
    map.closePolygon("F0000001");
    map.addText("T1", 1, 1, 2, 1, 0, "teksti");
    return dataFile(path);
}

// Two states are equal only when all four members are.
struct FileState {
    QByteArray bytes;
    QFileDevice::Permissions permissions;
    QDateTime modified;
    // Names of everything beside the file, so a journal or other helper file left behind or
    // removed counts as a change.
    QStringList folder;
    bool operator==(const FileState&) const = default;
};

FileState stateOf(const QString& path)
{
    const QFileInfo info(path);
    QFile file(path);
    // EXPECT and not ASSERT, since ASSERT returns without a value and this function must return
    // one.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return {file.readAll(), info.permissions(), info.lastModified(),
            info.dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)};
}

// Opening the file is refused for the reason, naming the file, and leaves the
// file and its folder as they were.
void expectRefusedAsItWas(const QString& path, Reason reason)
{
    // An old time stamp, so that any write would show.
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    const struct utimbuf times {
        old.toSecsSinceEpoch(), old.toSecsSinceEpoch()
    };
    ::utime(QFile::encodeName(path).constData(), &times);
    // Must follow utime: the snapshot has to hold the old stamp, so that a write during the open
    // differs by three days even if it puts back the same bytes.
    const FileState before = stateOf(path);
    // An exception that is not a MapFileError passes through this helper and fails the test.
    try {
        MapDatabase::open(path);
        // Does not return, so the file's state is still compared after an unexpected success.
        ADD_FAILURE() << "opened";
    } catch (const MapFileError& e) {
        EXPECT_EQ(e.reason(), reason);
        EXPECT_TRUE(e.description().contains(path));
    }
    EXPECT_TRUE(stateOf(path) == before);
}

TEST(MapProbe, RefusedFilesAreNamedAndLeftAsTheyWere)
{
    struct Case {
        const char* name;
        // Receives the full path of the data file to make, in a folder that already exists.
        std::function<void(const TestFolder&, const QString&)> make;
        Reason reason;
    };
    const auto fromMap = [](const QString& sql) {
        // The SQL is captured by value because the argument is gone by the time the case runs.
        return [sql](const TestFolder&, const QString& path) {
            goodMap(withoutDataExtension(path));
            runSql(path, sql);
        };
    };
    const auto bytes = [](const QByteArray& content) {
        return [content](const TestFolder&, const QString& path) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content);
        };
    };
    QByteArray bmp("BM");
    // With "BM" this fills 54 bytes, the length of a common bitmap header, before the pixel bytes.
    bmp.append(QByteArray(52, '\x01'));
    bmp.append(QByteArray(4000, '\x7f'));
    // The content is the same on every run: the formula gives 13, then 7932 % 251 = 151, and
    // repeats after 251 bytes.
    QByteArray random(8192, '\0');
    for (qsizetype i = 0; i < random.size(); ++i)
        random[i] = char((i * 7919 + 13) % 251);
    // A file that is not laid out as a map, or that carries additions such as a trigger or a view,
    // is expected as NotAMap; a recognised map with impossible contents is Damaged, and a higher
    // version is Newer. WAL mode is recorded in the file itself, so it outlasts the connection
    // that set it. The polygon past the limit gets numbers 4 to MaxVertices + 1 after its three
    // corners, so it ends one number too far.
    const Case cases[] = {
        {"empty file", bytes({}), Reason::NotAMap},
        {"random bytes", bytes(random), Reason::NotAMap},
        {"bitmap renamed", bytes(bmp), Reason::NotAMap},
        {"plan file renamed",
         [](const TestFolder& folder, const QString& path) { QFile::copy(folder.copyTemplate("s.s10"), path); },
         Reason::NotAMap},
        {"column missing", fromMap("ALTER TABLE RECORDS DROP COLUMN RAD"), Reason::Damaged},
        {"version 2", fromMap("UPDATE MAPFILE SET VERSION = 2"), Reason::Newer},
        {"other format", fromMap("UPDATE MAPFILE SET FORMAT = 'KARTTA'"), Reason::NotAMap},
        {"two header rows", fromMap("INSERT INTO MAPFILE SELECT * FROM MAPFILE"), Reason::Damaged},
        {"wal mode", fromMap("PRAGMA journal_mode = WAL"), Reason::NotAMap},
        {"trigger", fromMap("CREATE TRIGGER t AFTER UPDATE ON RECORDS BEGIN DELETE FROM MAPFILE; END"),
         Reason::NotAMap},
        {"view", fromMap("CREATE VIEW v AS SELECT * FROM RECORDS"), Reason::NotAMap},
        {"text of 10 MB", fromMap("UPDATE RECORDS SET TEXT = printf('%.*c', 10000000, 'x') WHERE SECTION = 'E'"),
         Reason::Damaged},
        {"nan", fromMap("UPDATE RECORDS SET VX1 = 'nan' WHERE SECTION = 'P'"), Reason::Damaged},
        {"1e308", fromMap("UPDATE RECORDS SET VY1 = '1e308' WHERE SECTION = 'P'"), Reason::Damaged},
        {"-9e99", fromMap("UPDATE RECORDS SET RAD = '-9e99' WHERE SECTION = 'E'"), Reason::Damaged},
        {"number with words", fromMap("UPDATE RECORDS SET VX1 = '12 m' WHERE SECTION = 'P'"), Reason::Damaged},
        {"handle 0", fromMap("UPDATE RECORDS SET HANDLE = 0 WHERE HANDLE = (SELECT min(HANDLE) FROM RECORDS)"),
         Reason::Damaged},
        {"negative handles", fromMap("UPDATE RECORDS SET HANDLE = -HANDLE"), Reason::Damaged},
        {"blob field", fromMap("UPDATE RECORDS SET ID = x'4630' WHERE SECTION = 'E'"), Reason::Damaged},
        {"vertex number 2 000 000 000", fromMap("UPDATE RECORDS SET DESCR = 'VERTEX2000000000' WHERE SECTION = 'P'"),
         Reason::Damaged},
        {"a polygon past the vertex limit",
         fromMap(QString("WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                         "INSERT INTO RECORDS (SECTION, ID, DESCR, VX1, VY1) "
                         "SELECT 'P', 'F0000001', 'VERTEX' || printf('%10d', i), CAST(i AS TEXT), '0' FROM n")
                     .arg(MaxVertices + 1)),
         Reason::Damaged},
        {"an index that does not match its table",
         [](const TestFolder&, const QString& path) {
             goodMap(withoutDataExtension(path));
             // The table changes while the index is left as it was; the schema
             // then reads as ours again. Only comparing the two finds it.
             runSql(path, "PRAGMA writable_schema = ON; "
                          "UPDATE sqlite_master SET sql = 'CREATE INDEX RECORDS_KEY ON RECORDS (SECTION, ID, HANDLE) "
                          "WHERE 0' WHERE name = 'RECORDS_KEY'");
             // This needs its own connection, which reads the altered schema: under WHERE 0 the
             // index covers no rows, so the update leaves the old ID in it.
             runSql(path, "UPDATE RECORDS SET ID = 'X' WHERE SECTION = 'E'");
             runSql(path, "PRAGMA writable_schema = ON; "
                          "UPDATE sqlite_master SET sql = 'CREATE INDEX RECORDS_KEY ON RECORDS (SECTION, ID, HANDLE)' "
                          "WHERE name = 'RECORDS_KEY'");
         },
         Reason::Damaged},
        {"flipped byte in a page",
         [](const TestFolder&, const QString& path) {
             goodMap(withoutDataExtension(path));
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             QByteArray content = file.readAll();
             // An SQLite header stores the page size big-endian at bytes 16 and 17: 0x10 0x00
             // gives 4096. Without uchar a byte above 127 could turn negative and spoil the
             // result.
             const int pageSize = (uchar(content[16]) << 8) | uchar(content[17]);
             // Pages count from 1, so this is the first byte of page 3, offset 8192 with pages of
             // 4096. A b-tree page keeps its type there, and flipping every bit turns 13, for
             // example, into 242, which is no page type.
             content[pageSize * 2] = char(content[pageSize * 2] ^ 0xff);
             // Reading left the position at the end; without the seek the bytes would be appended
             // instead of replacing the old ones.
             file.seek(0);
             file.write(content);
         },
         Reason::Damaged},
    };
    TestFolder folder;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case keeps the files of the others out of the folder listing that is
        // compared.
        const QString path = folder.path(QString("huono%1/kartta.dbf").arg(++n));
        // Neither QFile nor SQLite creates missing parent folders.
        QDir().mkpath(QFileInfo(path).path());
        c.make(folder, path);
        expectRefusedAsItWas(path, c.reason);
    }
}

// A map that opened once is checked again in full when anything changed it
// since, whether the engine or any other program.
TEST(MapProbe, AMapChangedAfterItOpenedIsCheckedAgain)
{
    struct Case {
        const char* name;
        std::function<void(const QString&)> change;
    };
    const Case cases[] = {
        {"a number written by the engine", [](const QString& path) { runSql(path, "UPDATE RECORDS SET VX1 = 'nan'"); }},
        {"a byte flipped in a page",
         [](const QString& path) {
             // Only one byte differs afterwards: the file's size and the change counter in its
             // SQLite header stay as they were, so neither gives the change away.
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             QByteArray content = file.readAll();
             const int pageSize = (uchar(content[16]) << 8) | uchar(content[17]);
             content[pageSize * 2] = char(content[pageSize * 2] ^ 0xff);
             file.seek(0);
             file.write(content);
         }},
    };
    TestFolder folder;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = goodMap(folder.path(QString("kartta%1").arg(++n)));
        EXPECT_NO_THROW(MapDatabase::open(path));
        // Opens a file that has already passed once and has not changed since, which must succeed
        // as well.
        EXPECT_NO_THROW(MapDatabase::open(path));
        c.change(path);
        // The helper sets the time stamp three days back after the change, so the refusal cannot
        // depend on a newer stamp.
        expectRefusedAsItWas(path, Reason::Damaged);
    }
}

// Two million corners of one polygon, numbered within the limit so that the
// number of records refuses the file before any page is read. Written by the
// engine directly: our writer would take far longer. A test of its own, as it
// takes seconds.
TEST(MapProbe, APolygonOfTwoMillionVerticesIsRefused)
{
    TestFolder folder;
    const QString path = folder.path("kartta.dbf");
    goodMap(withoutDataExtension(path));
    // Adds 1,999,997 records to the three corners. The number 1 + i % 1000 stays within 1 to 1000,
    // so no single number is out of range. Turning synchronous off spares the waits for the disk.
    runSql(path, "PRAGMA synchronous = OFF; "
                 "WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n WHERE i < 2000000) "
                 "INSERT INTO RECORDS (SECTION, ID, DESCR) SELECT 'P', 'F0000001', 'VERTEX' || (1 + i % 1000) FROM n");
    expectRefusedAsItWas(path, Reason::Damaged);
}

// Whole sentences are compared, so wording and the place of the path both count. The file need not
// exist, as the error is built from a reason and a path alone.
TEST(MapProbe, MessagesNameTheFile)
{
    const QString path = "/tmp/kartat/pelto.dbf";
    EXPECT_EQ(MapFileError(Reason::NotAMap, path).description(),
              "Tiedosto /tmp/kartat/pelto.dbf ei ole tämän ohjelman karttatiedosto.");
    EXPECT_EQ(MapFileError(Reason::Damaged, path).description(),
              "Karttatiedosto /tmp/kartat/pelto.dbf on vioittunut, eikä sitä voida käyttää. Palauta kartan "
              "varmuuskopio.");
    EXPECT_EQ(MapFileError(Reason::Newer, path).description(),
              "Karttatiedosto /tmp/kartat/pelto.dbf on tehty ohjelman uudemmalla versiolla.");
}

TEST(MapProbe, OnlyTheDataFileCountsNotItsCompanion)
{
    TestFolder folder;
    goodMap(folder.path("ilman"));
    QFile::remove(folder.path("ilman.ndx"));
    EXPECT_NO_THROW(MapDatabase::open(folder.path("ilman")));
    goodMap(folder.path("roska"));
    folder.write("roska.ndx", "\x01\x02 roskaa");
    EXPECT_NO_THROW(MapDatabase::open(folder.path("roska")));
    // A missing file is a database error, whereas a folder standing in the data file's place is
    // refused as a map file.
    EXPECT_THROW(MapDatabase::open(folder.path("puuttuu")), platform::db::Error);
    QDir().mkpath(folder.path("kansio.dbf"));
    EXPECT_THROW(MapDatabase::open(folder.path("kansio")), MapFileError);
}

TEST(MapProbe, AJournalLeftByACrashIsRolledBackBeforeTheProbe)
{
    TestFolder folder;
    const QString path = goodMap(folder.path("kaatui"));
    int committed = 0;
    {
        // Counted in a scope of its own, so that this connection is closed before the writer
        // starts.
        MapDatabase map = MapDatabase::open(path);
        for (bool more = map.moveFirst(); more; more = map.skip())
            ++committed;
    }
    // A writer that spills half its work into the file and then stops: the
    // file and its journal as the crash left them.
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &handle), SQLITE_OK);
    // With a cache of two pages the 3000 rows cannot stay in memory, so changed pages reach the
    // file before any commit, and the journal keeps what they replaced.
    sqlite3_exec(handle,
                 "PRAGMA cache_size = 2; BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                 "WHERE i < 3000) INSERT INTO RECORDS (SECTION, ID, TEXT) SELECT 'E', 'X' || i, printf('%030d', i) "
                 "FROM n",
                 nullptr, nullptr, nullptr);
    // The result of the exec is not looked at; the journal's presence is the proof that the
    // transaction is still open.
    ASSERT_TRUE(QFile::exists(path + "-journal"));
    const QString crashed = folder.path("kopio.dbf");
    ASSERT_TRUE(QFile::copy(path, crashed));
    // SQLite finds a journal by the database's name plus "-journal", so the copy's journal must be
    // renamed along with it.
    ASSERT_TRUE(QFile::copy(path + "-journal", crashed + "-journal"));
    // Closing rolls the open transaction back and removes the journal, so the copies have to be
    // taken first.
    sqlite3_close(handle);

    MapDatabase map = MapDatabase::open(crashed);
    int records = 0;
    for (bool more = map.moveFirst(); more; more = map.skip())
        ++records;
    // An ignored journal would leave the unfinished insert's pages in the file; equal counts show
    // that they were undone.
    EXPECT_EQ(records, committed);
    EXPECT_FALSE(QFile::exists(crashed + "-journal"));
}

} // namespace

namespace {

// A field that only our connection wrote keeps the map counted as checked, so
// that it reopens at once; a change by anyone else still gets the full check.
TEST(MapProbe, OnlyAMapWrittenByItsOwnConnectionAloneStaysChecked)
{
    TestFolder folder;
    const QString path = goodMap(folder.path("oma"));
    {
        MapDatabase map = MapDatabase::open(path);
        // The key is the section followed by the identifier: E and T1, the text that goodMap
        // added.
        ASSERT_TRUE(map.seek("ET1"));
        map.setField("VX2", "45");
    }
    EXPECT_NO_THROW(MapDatabase::open(path));

    struct Case {
        const char* name;
        std::function<void(const QString&)> meanwhile;
    };
    const Case cases[] = {
        {"another connection", [](const QString& p) { runSql(p, "UPDATE RECORDS SET VX1 = 'nan'"); }},
        {"bytes written by another program",
         [](const QString& p) {
             QFile file(p);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             QByteArray content = file.readAll();
             const int pageSize = (uchar(content[16]) << 8) | uchar(content[17]);
             content[pageSize * 2] = char(content[pageSize * 2] ^ 0xff);
             file.seek(0);
             file.write(content);
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString other = goodMap(folder.path(QString("muutettu%1").arg(++n)));
        {
            MapDatabase map = MapDatabase::open(other);
            ASSERT_TRUE(map.seek("ET1"));
            // The order matters: the foreign change falls between our open and our own write, so
            // that write must not make the whole file count as checked. It sets only VX2 and
            // leaves the foreign change standing.
            c.meanwhile(other);
            map.setField("VX2", "45");
        }
        expectRefusedAsItWas(other, Reason::Damaged);
    }
}

} // namespace
