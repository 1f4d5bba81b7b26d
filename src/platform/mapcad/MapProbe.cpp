#include "platform/mapcad/MapProbe.h"

#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/db/Error.h"
#include "platform/mapcad/MapFileError.h"
#include "platform/mapcad/MapFormat.h"

#include <QDataStream>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <mutex>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unordered_map>
#include <vector>

namespace platform::mapcad {

namespace {

using platform::db::Connection;
using Reason = MapFileError::Reason;

const char* const RecordsTable =
    "CREATE TABLE RECORDS (HANDLE INTEGER PRIMARY KEY, SECTION TEXT NOT NULL DEFAULT '', "
    "ID TEXT NOT NULL DEFAULT '', LAYER TEXT NOT NULL DEFAULT '', DESCR TEXT NOT NULL DEFAULT '', "
    "TEXT TEXT NOT NULL DEFAULT '', VX1 TEXT NOT NULL DEFAULT '', VY1 TEXT NOT NULL DEFAULT '', "
    "VX2 TEXT NOT NULL DEFAULT '', VY2 TEXT NOT NULL DEFAULT '', RAD TEXT NOT NULL DEFAULT '', "
    "ECOLOR TEXT NOT NULL DEFAULT '', ELINE TEXT NOT NULL DEFAULT '', DELETED INTEGER NOT NULL DEFAULT 0)";
const char* const RecordsIndex = "CREATE INDEX RECORDS_KEY ON RECORDS (SECTION, ID, HANDLE)";
const char* const MapFileTable = "CREATE TABLE MAPFILE (FORMAT TEXT NOT NULL, VERSION INTEGER NOT NULL, "
                                 "TEXTWIDTH INTEGER NOT NULL, IDENTITY TEXT NOT NULL)";

// A statement of the probe; the engine's failures while reading tell a damaged
// file apart from one that is no database at all.
class Query {
public:
    Query(sqlite3* handle, const char* sql, const QString& path) : path_(path)
    {
        const int rc = sqlite3_prepare_v2(handle, sql, -1, &statement_, nullptr);
        if (rc != SQLITE_OK)
            refuse(rc);
    }
    ~Query() { sqlite3_finalize(statement_); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    sqlite3_stmt* statement() const { return statement_; }
    bool next()
    {
        const int rc = sqlite3_step(statement_);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            refuse(rc);
        return false;
    }
    std::string_view text(int column) const
    {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return bytes ? std::string_view(bytes, std::size_t(sqlite3_column_bytes(statement_, column)))
                     : std::string_view();
    }
    qint64 integer(int column) const { return sqlite3_column_int64(statement_, column); }

    [[noreturn]] void refuse(int rc) const
    {
        if ((rc & 0xff) == SQLITE_NOTADB)
            throw MapFileError(Reason::NotAMap, path_);
        throw MapFileError(Reason::Damaged, path_);
    }

private:
    sqlite3_stmt* statement_ = nullptr;
    QString path_;
};

// A number field as our writer stores it: blanks, a sign, digits, one point and
// an exponent; finite and within the limit. Empty text is 0.
bool numberWithinLimits(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.empty())
        return true;
    std::size_t i = 0;
    if (text[i] == '-' || text[i] == '+')
        ++i;
    // Most fields are plain decimals: with at most eight digits before the
    // point (leading zeros aside) they lie within the limit unread.
    {
        std::size_t j = i;
        while (j < text.size() && text[j] == '0')
            ++j;
        const std::size_t significant = j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9')
            ++j;
        const std::size_t whole = j - significant;
        bool digits = j > i;
        if (j < text.size() && text[j] == '.') {
            ++j;
            while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
                ++j;
                digits = true;
            }
        }
        if (j == text.size() && digits && whole <= 8)
            return true;
    }
    // from_chars takes no plus sign; anything but digits, a point and an
    // exponent (nan, inf, hexadecimal) is refused before it reads the text.
    for (std::size_t j = i; j < text.size(); ++j) {
        const char c = text[j];
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+'))
            return false;
    }
    double value = 0;
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last)
        return false;
    return std::isfinite(value) && std::fabs(value) <= MaxCoordinate;
}

sqlite3* openHandle(const QString& dataPath, int flags)
{
    platform::db::startEngine();
    sqlite3* handle = nullptr;
    const int rc =
        sqlite3_open_v2(QFile::encodeName(dataPath).constData(), &handle, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString();
        sqlite3_close(handle);
        throw platform::db::Error::fromSqlite(rc, message);
    }
    // A map comes from anywhere: nothing in its schema may run code of its own.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_busy_timeout(handle, 2000);
    return handle;
}

// The first bytes, read before the engine sees the file: an SQLite database in
// rollback-journal mode. A WAL file is refused unopened, since reading it would
// make files beside it.
// What tells one state of a file from another: where it lies, its size, its
// times of change (the status change time no program can set back) and the
// engine's own count of the commits written to it.
struct FileVersion {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0;
    qint64 changed = 0;
    quint32 commits = 0;
    bool operator==(const FileVersion&) const = default;
};

FileVersion checkHeader(const QString& dataPath)
{
    struct stat info {};
    if (::stat(QFile::encodeName(dataPath).constData(), &info) != 0)
        throw platform::db::Error(platform::db::FileNotFound, QString("Tiedostoa '%1' ei löydy").arg(dataPath));
    if (!S_ISREG(info.st_mode) || info.st_size < 512)
        throw MapFileError(Reason::NotAMap, dataPath);
    QFile file(dataPath);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::db::Error(platform::db::CannotOpen, QString("Tiedostoa '%1' ei voi avata").arg(dataPath));
    const QByteArray header = file.read(100);
    if (header.size() < 100 || std::memcmp(header.constData(), "SQLite format 3\0", 16) != 0)
        throw MapFileError(Reason::NotAMap, dataPath);
    if (header[18] != 1 || header[19] != 1)
        throw MapFileError(Reason::NotAMap, dataPath);
    const auto byte = [&header](int i) { return quint32(uchar(header[i])); };
    return {quint64(info.st_dev),
            quint64(info.st_ino),
            qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
            qint64(info.st_ctim.tv_sec) * 1'000'000'000 + info.st_ctim.tv_nsec,
            byte(24) << 24 | byte(25) << 16 | byte(26) << 8 | byte(27)};
}

// The files whose content passed the checks in this run, as they were then.
// Opening the same unchanged map again (the map window and the plan window's
// pane both open it, and reopen it after every change of map) needs only the
// quick checks; any write to the file changes its version.
class CheckedFiles {
public:
    bool contains(const FileVersion& version)
    {
        const std::lock_guard lock(mutex_);
        return std::find(versions_.begin(), versions_.end(), version) != versions_.end();
    }
    void add(const FileVersion& version)
    {
        const std::lock_guard lock(mutex_);
        if (versions_.size() >= 64)
            versions_.erase(versions_.begin());
        versions_.push_back(version);
    }

private:
    std::mutex mutex_;
    std::vector<FileVersion> versions_;
};

CheckedFiles& checkedFiles()
{
    static CheckedFiles files;
    return files;
}

void checkSchema(sqlite3* handle, const QString& path)
{
    bool hasMapFile = false;
    bool others = false;
    bool ours = true;
    int found = 0;
    Query schema(handle, "SELECT type, name, sql FROM sqlite_master", path);
    while (schema.next()) {
        const std::string_view type = schema.text(0);
        const std::string_view name = schema.text(1);
        const std::string_view sql = schema.text(2);
        if (type == "table" && name == "MAPFILE") {
            hasMapFile = true;
            ours = ours && sql == MapFileTable;
            ++found;
        } else if (type == "table" && name == "RECORDS") {
            ours = ours && sql == RecordsTable;
            ++found;
        } else if (type == "index" && name == "RECORDS_KEY") {
            ours = ours && sql == RecordsIndex;
            ++found;
        } else {
            others = true;
        }
    }
    // Triggers, views and tables of anyone else: not a file we wrote.
    if (!hasMapFile || others)
        throw MapFileError(Reason::NotAMap, path);
    if (!ours || found != 3)
        throw MapFileError(Reason::Damaged, path);
}

// The characters of UTF-8 text: every byte that does not continue a character.
qint64 characters(std::string_view text)
{
    return std::count_if(text.begin(), text.end(), [](char c) { return (uchar(c) & 0xc0) != 0x80; });
}

// A digest of one record's key, the same whether read from the table or from
// the index. The seed differs from run to run, so no file can be made to
// collide on purpose.
std::size_t keyDigest(std::string_view section, std::string_view id, qint64 handle)
{
    const std::size_t seed = QHashSeed::globalSeed();
    return qHashMulti(seed, QByteArrayView(section.data(), qsizetype(section.size())),
                      QByteArrayView(id.data(), qsizetype(id.size())), handle);
}

// The first number of a vertex's DESCR ("VERTEX" and the corner's number) is
// a whole number from 1 to the vertex limit.
bool vertexNumberWithinLimits(std::string_view descr)
{
    if (descr.size() < 7 || !numberWithinLimits(descr.substr(6)))
        return false;
    std::string_view digits = descr.substr(6);
    while (!digits.empty() && digits.front() == ' ')
        digits.remove_prefix(1);
    double number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number >= 1 && number <= double(MaxVertices);
}

void checkContent(sqlite3* handle, const QString& path, int textWidth)
{
    // Too many records to be a map of ours: refused before anything reads them.
    {
        Query count(handle, "SELECT count(*) FROM RECORDS", path);
        if (!count.next() || count.integer(0) > MaxRecords)
            throw MapFileError(Reason::Damaged, path);
    }
    // The engine's check of every page, without comparing the index with the
    // table, which is the costly half and is done below in the same pass that
    // reads the records.
    {
        Query pages(handle, "PRAGMA quick_check(1)", path);
        if (!pages.next() || pages.text(0) != "ok")
            throw MapFileError(Reason::Damaged, path);
    }
    // One pass over every record: types, widths in characters, numbers, the
    // vertices of each polygon, and a digest of the keys.
    Query rows(handle,
               "SELECT HANDLE, DELETED, SECTION, ID, LAYER, DESCR, TEXT, VX1, VY1, VX2, VY2, RAD, ECOLOR, ELINE "
               "FROM RECORDS",
               path);
    constexpr int FirstField = 2;
    constexpr int FirstNumber = FirstField + 5;
    int widths[12];
    for (int i = 0; i < 12; ++i)
        widths[i] = fieldWidthAt(i, textWidth);
    qint64 records = 0;
    std::size_t tableKeys = 0;
    std::unordered_map<std::string, qint64> vertices;
    sqlite3_stmt* row = rows.statement();
    while (rows.next()) {
        if (++records > MaxRecords)
            throw MapFileError(Reason::Damaged, path);
        // Walks go up from handle 1: a record below it would never be read.
        if (rows.integer(0) < 1)
            throw MapFileError(Reason::Damaged, path);
        const qint64 deleted = rows.integer(1);
        if (sqlite3_column_type(row, 1) != SQLITE_INTEGER || (deleted != 0 && deleted != 1))
            throw MapFileError(Reason::Damaged, path);
        for (int i = 0; i < 12; ++i) {
            // The type before the text: reading the text would convert it.
            if (sqlite3_column_type(row, FirstField + i) != SQLITE_TEXT)
                throw MapFileError(Reason::Damaged, path);
            // No more bytes than the width: no more characters either.
            if (const std::string_view text = rows.text(FirstField + i);
                qint64(text.size()) > widths[i] && characters(text) > widths[i])
                throw MapFileError(Reason::Damaged, path);
        }
        for (int column = FirstNumber; column < FirstField + 12; ++column) {
            if (!numberWithinLimits(rows.text(column)))
                throw MapFileError(Reason::Damaged, path);
        }
        const std::string_view section = rows.text(FirstField);
        const std::string_view id = rows.text(FirstField + 1);
        if (section == "P") {
            if (!vertexNumberWithinLimits(rows.text(FirstField + 3)) || ++vertices[std::string(id)] > MaxVertices)
                throw MapFileError(Reason::Damaged, path);
        }
        tableKeys += keyDigest(section, id, rows.integer(0));
    }
    // The index holds exactly the table's keys.
    qint64 indexed = 0;
    std::size_t indexKeys = 0;
    Query index(handle, "SELECT SECTION, ID, HANDLE FROM RECORDS INDEXED BY RECORDS_KEY", path);
    while (index.next()) {
        if (sqlite3_column_type(index.statement(), 0) != SQLITE_TEXT ||
            sqlite3_column_type(index.statement(), 1) != SQLITE_TEXT)
            throw MapFileError(Reason::Damaged, path);
        ++indexed;
        indexKeys += keyDigest(index.text(0), index.text(1), index.integer(2));
    }
    if (indexed != records || indexKeys != tableKeys)
        throw MapFileError(Reason::Damaged, path);
}

} // namespace

ProbedFile openProbed(const QString& dataPath)
{
    const FileVersion version = checkHeader(dataPath);
    sqlite3* handle = openHandle(dataPath, SQLITE_OPEN_READWRITE);
    auto connection = std::make_shared<Connection>(handle, dataPath);
    checkSchema(handle, dataPath);

    ProbedFile probed;
    {
        Query row(handle,
                  "SELECT FORMAT, VERSION, TEXTWIDTH, IDENTITY, typeof(VERSION), typeof(TEXTWIDTH) FROM MAPFILE",
                  dataPath);
        if (!row.next())
            throw MapFileError(Reason::Damaged, dataPath);
        if (row.text(0) != FormatName)
            throw MapFileError(Reason::NotAMap, dataPath);
        if (row.text(4) != "integer" || row.text(5) != "integer")
            throw MapFileError(Reason::Damaged, dataPath);
        if (row.integer(1) > FormatVersion)
            throw MapFileError(Reason::Newer, dataPath);
        const qint64 width = row.integer(2);
        const std::string_view identity = row.text(3);
        if (row.integer(1) != FormatVersion || (width != MapTextWidth && width != TemporaryTextWidth) ||
            identity.size() > std::size_t(MaxIdentity) || row.next())
            throw MapFileError(Reason::Damaged, dataPath);
        probed.textWidth = int(width);
        probed.identity = QString::fromUtf8(identity.data(), qsizetype(identity.size()));
    }
    if (!checkedFiles().contains(version)) {
        checkContent(handle, dataPath, probed.textWidth);
        checkedFiles().add(version);
    }
    probed.connection = std::move(connection);
    return probed;
}

namespace {

QByteArray stampOf(const FileVersion& v)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << v.device << v.inode << v.size << v.modified << v.changed << v.commits;
    return bytes;
}

} // namespace

QByteArray fileStamp(const QString& dataPath)
{
    try {
        return stampOf(checkHeader(dataPath));
    } catch (const platform::db::Error&) {
        return {};
    }
}

void rememberChecked(const QString& dataPath, const QByteArray& stamp)
{
    try {
        const FileVersion now = checkHeader(dataPath);
        if (!stamp.isEmpty() && stampOf(now) == stamp)
            checkedFiles().add(now);
    } catch (const platform::db::Error&) {
    }
}

std::shared_ptr<Connection> createMapFile(const QString& dataPath, int textWidth, const QString& identity)
{
    sqlite3* handle = openHandle(dataPath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    auto connection = std::make_shared<Connection>(handle, dataPath);
    connection->execute("PRAGMA journal_mode = DELETE");
    connection->execute("BEGIN");
    connection->execute(RecordsTable);
    connection->execute(RecordsIndex);
    connection->execute(MapFileTable);
    sqlite3_stmt* insert = nullptr;
    const int prepared =
        sqlite3_prepare_v2(handle, "INSERT INTO MAPFILE (FORMAT, VERSION, TEXTWIDTH, IDENTITY) VALUES (?1, ?2, ?3, ?4)",
                           -1, &insert, nullptr);
    if (prepared != SQLITE_OK)
        connection->fail(prepared);
    const QByteArray identityBytes = identity.left(MaxIdentity).toUtf8();
    sqlite3_bind_text(insert, 1, FormatName, -1, SQLITE_STATIC);
    sqlite3_bind_int(insert, 2, FormatVersion);
    sqlite3_bind_int(insert, 3, textWidth);
    sqlite3_bind_text(insert, 4, identityBytes.constData(), int(identityBytes.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(insert);
    sqlite3_finalize(insert);
    if (rc != SQLITE_DONE)
        connection->fail(rc);
    connection->execute("COMMIT");
    return connection;
}

bool storableNumber(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return numberWithinLimits(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

} // namespace platform::mapcad
