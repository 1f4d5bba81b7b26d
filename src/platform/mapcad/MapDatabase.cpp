/*
 * Keeps a map as rows of the SQLite table RECORDS and offers a record cursor, editing, drawing and
 * searching over it. An entity is one row of section E, with a polygon's corners as P rows of the
 * same ID; layers are L rows and text styles S rows, in the same twelve fields. The cursor is
 * position_ with current_, and scan_ is the open query that carries it forward. Methods that write
 * call changed() first, which drops scan_ and the search index finder_, and afterwards tell the
 * listener through changes_. Stored text is cut and right-trimmed, while current_ holds it padded
 * to the field width.
 */
#include "platform/mapcad/MapDatabase.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/mapcad/EntityTransfer.h"
#include "platform/mapcad/MapFinder.h"
#include "platform/mapcad/MapFormat.h"
#include "platform/mapcad/MapProbe.h"

#include "platform/mapcad/RecordRows.h"
#include <cmath>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>
#include <algorithm>
#include <limits>
#include <sqlite3.h>

namespace platform::mapcad {

namespace {

using platform::db::Error;

using namespace record;

// HANDLE has to stay first: insert() drops it by skipping the 8 characters of "HANDLE, ", and
// readRecord() expects it in column 0 with the fields from column 1.
const QString Columns = "HANDLE, SECTION, ID, LAYER, DESCR, TEXT, VX1, VY1, VX2, VY2, RAD, ECOLOR, ELINE";

// Takes blanks off the end alone, unlike trimmed(), so that leading blanks in a stored value
// survive.
QString rightTrimmed(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == ' ')
        --end;
    return text.left(end);
}

void readRecord(const platform::db::Statement& row, MapRecord& record)
{
    record.handle = row.integerAt(0, "HANDLE");
    for (int i = 0; i < 12; ++i)
        record.fields[std::size_t(i)] = row.textAt(i + 1, fieldNames()[i]);
}

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

// Whether `padded` is the ASCII text followed by blanks up to its size.
bool holds(const QString& padded, QByteArrayView ascii)
{
    const QChar* chars = padded.constData();
    for (qsizetype i = 0; i < ascii.size(); ++i) {
        if (chars[i].unicode() != uchar(ascii[i]))
            return false;
    }
    for (qsizetype i = ascii.size(); i < padded.size(); ++i) {
        if (chars[i] != u' ')
            return false;
    }
    return true;
}

// Puts the stored text, padded with blanks to the width, into `field`. The cursor
// reads every field of every record, so this avoids allocating: a field that
// already holds the text is kept (a polygon's corners repeat most fields), and
// one nobody else shares is written over in place.
void setPadded(QString& field, QByteArrayView bytes, qsizetype width)
{
    // Bytes and characters differ here, so the padding is counted after decoding: "ä" is two bytes
    // but one character, and at width 3 needs two blanks.
    if (!isAscii(bytes)) {
        QString text = QString::fromUtf8(bytes);
        if (text.size() < width)
            text.resize(width, u' ');
        field = std::move(text);
        return;
    }
    // A stored text longer than the width is kept whole. The size is compared before holds() is
    // called, which relies on the field being at least as long as the bytes.
    const qsizetype size = std::max(bytes.size(), width);
    if (field.size() == size && holds(field, bytes))
        return;
    // Writing through data() of a shared string would first copy text that is about to be
    // overwritten, so a fresh buffer is taken instead. The two fills below set every character of
    // it.
    if (field.size() != size || !field.isDetached())
        field = QString(size, Qt::Uninitialized);
    QChar* chars = field.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        chars[i] = QChar(uchar(bytes[i]));
    std::fill(chars + bytes.size(), chars + size, QChar(u' '));
}

std::array<QString, 12> entityFields(const QString& id, const QString& layer, const QString& descr)
{
    std::array<QString, 12> fields;
    fields[Section] = "E";
    fields[Id] = id;
    fields[LayerField] = layer;
    fields[Descr] = descr;
    // The loop relies on Vx1 to Rad being consecutive positions.
    for (int i = Vx1; i <= Rad; ++i)
        fields[std::size_t(i)] = "0";
    fields[Ecolor] = "256";
    fields[Eline] = "256";
    return fields;
}

// An angle in degrees as stored: within 0 to 360, whatever turn it was given.
double normalAngle(double degrees)
{
    if (!std::isfinite(degrees))
        return 0;
    // fmod keeps the sign of its argument, hence the correction: 450 gives 90, and -90 stays -90
    // and becomes 270.
    const double angle = std::fmod(degrees, 360.0);
    return angle < 0 ? angle + 360.0 : angle;
}

// A number the probe would refuse is never written: the map would not open again.
void refuseUnstorable(const QString& number)
{
    if (!storableNumber(number))
        throw Error(platform::db::GeneralFailure, "Luku ei kelpaa karttaan: " + number.trimmed());
}

void writeCompanion(const QString& path, const QString& identity)
{
    // NewOnly makes the opening fail when the file exists, so create() removes an earlier
    // companion before it calls this.
    QFile companion(companionFile(path));
    if (!companion.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        companion.write(QByteArray(CompanionSignature) + '\n' + identity.toUtf8() + '\n') < 0 || !companion.flush())
        throw Error(platform::db::CannotOpen, QString("Tiedostoa '%1' ei voi luoda").arg(companionFile(path)));
}

} // namespace

namespace {

// SQLite changes data_version when another connection commits, not for this connection's own
// commits. Two readings can be compared only when both come from the same connection.
qint64 othersCommits(const platform::db::Database& database)
{
    auto version = database.prepare("PRAGMA data_version");
    return version.next() ? version.integerAt(0, "data_version") : 0;
}

} // namespace

// The starting values of othersCommits_ and knownStamp_ are read through the members, because the
// parameters have been moved from by then.
MapDatabase::MapDatabase(platform::db::Database database, QString path, QString data, int textWidth, QString identity)
    : database_(std::move(database)), path_(std::move(path)), dataFile_(std::move(data)), textWidth_(textWidth),
      identity_(std::move(identity)), othersCommits_(othersCommits(database_)), knownStamp_(fileStamp(dataFile_))
{
}

MapDatabase::MapDatabase(MapDatabase&&) noexcept = default;
MapDatabase& MapDatabase::operator=(MapDatabase&&) noexcept = default;

MapDatabase::~MapDatabase()
{
    // A map that only this connection wrote since it was checked, and that still
    // stands as that write left it, is still a checked map.
    if (!database_.connection() || !fieldWritten_ || !onlyOurs_)
        return;
    // An exception leaving a destructor would end the program, so a database error is dropped and
    // the map is simply not remembered as checked. The stamp handed over is the last one known to
    // be ours, not a new reading of the file.
    try {
        if (othersCommits(database_) == othersCommits_)
            rememberChecked(dataFile_, knownStamp_);
    } catch (const platform::db::Error&) {
    }
}

MapDatabase MapDatabase::create(const QString& path, int textWidth)
{
    const QString base = withoutDataExtension(path);
    const QString data = dataFile(base);
    // exists() follows links and is false for one whose target is missing, so a link is asked
    // about separately.
    if (QFileInfo::exists(data) || QFileInfo(data).isSymLink())
        throw Error(platform::db::GeneralFailure, QString("Tiedosto '%1' on jo olemassa").arg(data));
    const QString identity = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const bool companionExisted = QFileInfo::exists(companionFile(base));
    try {
        auto connection = createMapFile(data, textWidth, identity);
        if (companionExisted)
            QFile::remove(companionFile(base));
        writeCompanion(base, identity);
        return MapDatabase(platform::db::Database::over(std::move(connection)), base, data, textWidth, identity);
    } catch (...) {
        QFile::remove(data);
        // SQLite keeps its rollback journal beside the database under this name; it must not
        // outlive the file it belongs to.
        QFile::remove(data + "-journal");
        QFile::remove(companionFile(base));
        throw;
    }
}

MapDatabase MapDatabase::open(const QString& path)
{
    // The file chosen, in whatever case its extension is written.
    const QString data = dataFile(path);
    ProbedFile probed = openProbed(data);
    return MapDatabase(platform::db::Database::over(std::move(probed.connection)), withoutDataExtension(path), data,
                       probed.textWidth, std::move(probed.identity));
}

int MapDatabase::fieldWidth(const QString& name) const
{
    return platform::mapcad::fieldWidth(name, textWidth_);
}

// Gives a value the form in which it is stored. Cutting comes before trimming, since the cut can
// leave a blank at the end.
QString MapDatabase::field(const QString& value, int index) const
{
    return rightTrimmed(value.left(fieldWidthAt(index, textWidth_)));
}

// Pads every field to its width, so getField() returns text of at least that length although the
// file holds it trimmed.
void MapDatabase::readCurrent(const RecordRows& row)
{
    current_.handle = row.handle();
    for (int i = 0; i < 12; ++i)
        setPadded(current_.fields[std::size_t(i)], row.field(i), fieldWidthAt(i, textWidth_));
}

// Must run for every write to RECORDS. The open scan and the search index were made from the old
// rows; skip() and finder() build them again when next needed, the scan going on from the current
// handle.
void MapDatabase::changed()
{
    scan_.reset();
    finder_.reset();
}

qint64 MapDatabase::insert(const std::array<QString, 12>& fields)
{
    // All the number fields are checked, in the form they will be stored in, before anything is
    // touched, so a refused record leaves the cursor and the file as they were.
    for (int i = Vx1; i <= Eline; ++i)
        refuseUnstorable(field(fields[std::size_t(i)], i));
    changed();
    // The statement is prepared once and kept, which spares parsing the SQL for each record; it
    // has to be reset before it is bound again.
    if (!append_)
        append_ = std::make_unique<platform::db::Statement>(database_.prepare(
            "INSERT INTO RECORDS (" + Columns.mid(8) + ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)"));
    else
        append_->reset();
    for (int i = 0; i < 12; ++i)
        append_->bind(i + 1, field(fields[std::size_t(i)], i));
    append_->execute();
    current_.handle = database_.lastInsertId();
    for (int i = 0; i < 12; ++i)
        current_.fields[std::size_t(i)] = field(fields[std::size_t(i)], i).leftJustified(fieldWidthAt(i, textWidth_));
    // The new record becomes the current one, so adding anything moves the cursor.
    position_ = Position::At;
    changes_.appended(current_);
    return current_.handle;
}

// Runs a one-row query whose condition takes the handle as ?1. The scan is dropped because it
// would go on from the old place. When no row is found, position_ and current_ stay unchanged, and
// skip() sets the position itself.
bool MapDatabase::load(const char* where, qint64 handle)
{
    scan_.reset();
    RecordRows row(database_.connection(), where);
    if (!row.bind(1, handle).next())
        return false;
    readCurrent(row);
    position_ = Position::At;
    return true;
}

void MapDatabase::appendRecord()
{
    insert({});
}

// On a map without live records this returns false and leaves the position after the end.
bool MapDatabase::moveFirst()
{
    scan_.reset();
    position_ = Position::Before;
    current_ = {};
    return skip(1);
}

// Moves n live records on, or back when n is negative, and returns whether the cursor stands on a
// record. With handles 4, 7 and 9 and the cursor on 4, skip(2) reaches 9, skip(1) then goes past
// the end and returns false, and skip(-1) comes back to 9. skip(0) only reports the state.
bool MapDatabase::skip(int n)
{
    for (; n > 0; --n) {
        if (position_ == Position::After)
            return false;
        // One forward query stays open across calls, so walking the whole map does not start a
        // query for each record. After a write or a jump it is reopened just beyond the current
        // handle.
        if (!scan_) {
            scan_ = std::make_unique<RecordRows>(database_.connection(), "HANDLE > ?1 AND DELETED = 0 ORDER BY HANDLE");
            scan_->bind(1, position_ == Position::Before ? qint64(0) : current_.handle);
        }
        if (!scan_->next()) {
            scan_.reset();
            position_ = Position::After;
            return false;
        }
        readCurrent(*scan_);
        position_ = Position::At;
    }
    for (; n < 0; ++n) {
        if (position_ == Position::Before)
            return false;
        // From past the end, the largest possible handle makes the query below find the last
        // record.
        const qint64 from = position_ == Position::After ? std::numeric_limits<qint64>::max() : current_.handle;
        if (!load("HANDLE < ?1 AND DELETED = 0 ORDER BY HANDLE DESC LIMIT 1", from)) {
            position_ = Position::Before;
            return false;
        }
    }
    return position_ == Position::At;
}

// An unknown field name throws, while standing on no record gives an empty string.
QString MapDatabase::getField(const QString& name) const
{
    const int index = fieldIndex(name);
    if (index < 0)
        throw Error(platform::db::ColumnNotFound, "Kenttää ei löydy: " + name);
    if (position_ != Position::At)
        return {};
    return current_.fields[std::size_t(index)];
}

void MapDatabase::setField(const QString& name, const QString& value)
{
    const int index = fieldIndex(name);
    if (index < 0)
        throw Error(platform::db::ColumnNotFound, "Kenttää ei löydy: " + name);
    if (position_ != Position::At)
        throw Error(platform::db::NoCurrentRecord, "Ei nykyistä tietuetta");
    if (index >= Vx1)
        refuseUnstorable(field(value, index));
    changed();
    // Autocommit is on only outside a transaction. This is asked before the update, because only
    // then is the write committed by the time the new stamp is taken.
    const bool alone = sqlite3_get_autocommit(database_.connection()->handle()) != 0;
    // Anything else that changed the file since we knew it (an entity added, a
    // transaction, another program) leaves the next opening its full check.
    if (!alone || fileStamp(dataFile_) != knownStamp_)
        onlyOurs_ = false;
    const QString stored = field(value, index);
    // A column name cannot be bound as a parameter, so it is taken from fieldNames() and not from
    // the caller's text.
    auto statement = database_.prepare("UPDATE RECORDS SET " + fieldNames()[index] + " = ?1 WHERE HANDLE = ?2");
    statement.bind(1, stored).bind(2, current_.handle).execute();
    current_.fields[std::size_t(index)] = stored.leftJustified(fieldWidthAt(index, textWidth_));
    // A field written on its own is committed at once: the file as it now stands is ours.
    if (alone && onlyOurs_)
        knownStamp_ = fileStamp(dataFile_);
    fieldWritten_ = true;
    changes_.rewritten(current_);
}

// The first character of the key is the section and the rest the ID: "EK7" looks for section E and
// ID K7. When nothing is found, the cursor stays where it was.
bool MapDatabase::seek(const QString& key)
{
    scan_.reset();
    RecordRows row(database_.connection(), "SECTION = ?1 AND ID = ?2 AND DELETED = 0 ORDER BY HANDLE LIMIT 1");
    found_ = row.bind(1, key.left(1)).bind(2, key.mid(1).trimmed()).next();
    if (found_) {
        readCurrent(row);
        position_ = Position::At;
    }
    return found_;
}

qint64 MapDatabase::currentHandle() const
{
    return position_ == Position::At ? current_.handle : 0;
}

bool MapDatabase::gotoHandle(qint64 handle)
{
    return load("HANDLE = ?1 AND DELETED = 0", handle);
}

// Removes the rows at once, those already marked deleted included, and takes the P rows along with
// section E. The count covers both: a polygon of three corners gives 4.
int MapDatabase::deleteEntity(const QString& section, const QString& id)
{
    changed();
    auto statement =
        database_.prepare("DELETE FROM RECORDS WHERE ID = ?2 AND (SECTION = ?1 OR (?1 = 'E' AND SECTION = 'P'))");
    statement.bind(1, section.trimmed()).bind(2, id.trimmed()).execute();
    changes_.changed();
    return database_.changes();
}

// The row stays in the table until pack(). The cursor stays too: current_ keeps the record's
// fields, and skip() goes on from its handle.
void MapDatabase::markDeleted()
{
    if (position_ != Position::At)
        throw Error(platform::db::NoCurrentRecord, "Ei nykyistä tietuetta");
    changed();
    database_.prepare("UPDATE RECORDS SET DELETED = 1 WHERE HANDLE = ?1").bind(1, current_.handle).execute();
    changes_.changed();
}

// Rows already marked are passed over, so a second call for the same entity returns 0.
int MapDatabase::markEntityDeleted(const QString& section, const QString& id)
{
    changed();
    // Spelt so that both sections are looked up through the key index.
    auto statement = database_.prepare("UPDATE RECORDS SET DELETED = 1 WHERE DELETED = 0 AND ID = ?2 AND "
                                       "SECTION IN (?1, CASE WHEN ?1 = 'E' THEN 'P' ELSE ?1 END)");
    statement.bind(1, section.trimmed()).bind(2, id.trimmed()).execute();
    changes_.changed();
    return database_.changes();
}

namespace {

// The layer keys as a JSON array for json_each: a list of any length bound as one value.
QString keyList(const QStringList& keys)
{
    // The keys are trimmed because the queries compare them with TRIM(LAYER).
    QStringList trimmed;
    for (const QString& key : keys)
        trimmed << key.trimmed();
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(trimmed)).toJson(QJsonDocument::Compact));
}

} // namespace

QStringList MapDatabase::layerEntityIds(const QStringList& layerKeys) const
{
    // Grouping gives each ID once even when several records carry it, and the smallest handle puts
    // the IDs in the order of their first records.
    auto rows = database_.prepare("SELECT ID FROM RECORDS WHERE SECTION = 'E' AND DELETED = 0 AND TRIM(LAYER) IN "
                                  "(SELECT value FROM json_each(?1)) GROUP BY TRIM(ID) ORDER BY MIN(HANDLE)");
    rows.bind(1, keyList(layerKeys));
    QStringList ids;
    while (rows.next())
        ids << rows.text("ID").trimmed();
    return ids;
}

// An empty field name gives every live entity of the layer. Otherwise the value must match too,
// compared without blanks at either end; an unknown field name throws.
std::vector<qint64> MapDatabase::layerEntityHandles(const QString& layerKey, const QString& field,
                                                    const QString& value) const
{
    QString sql = "SELECT HANDLE FROM RECORDS WHERE SECTION = 'E' AND DELETED = 0 AND TRIM(LAYER) = ?1";
    if (!field.isEmpty()) {
        const int index = fieldIndex(field);
        if (index < 0)
            throw Error(platform::db::ColumnNotFound, "Kenttää ei löydy: " + field);
        sql += " AND TRIM(" + fieldNames()[index] + ") = ?2";
    }
    auto rows = database_.prepare(sql + " ORDER BY HANDLE");
    rows.bind(1, layerKey.trimmed());
    if (!field.isEmpty())
        rows.bind(2, value.trimmed());
    std::vector<qint64> handles;
    while (rows.next())
        handles.push_back(rows.integer("HANDLE"));
    return handles;
}

// The count is of entity records, as P rows are not touched here.
int MapDatabase::markLayerEntitiesDeleted(const QStringList& layerKeys)
{
    changed();
    auto statement = database_.prepare("UPDATE RECORDS SET DELETED = 1 WHERE SECTION = 'E' AND DELETED = 0 AND "
                                       "TRIM(LAYER) IN (SELECT value FROM json_each(?1))");
    statement.bind(1, keyList(layerKeys)).execute();
    changes_.changed();
    return database_.changes();
}

void MapDatabase::pack()
{
    changed();
    database_.execute("DELETE FROM RECORDS WHERE DELETED = 1");
    changes_.changed();
}

// Takes the entity and its vertices in handle order, the order in which pasteEntity() inserts them
// again. An unknown ID gives an empty copy.
EntityCopy MapDatabase::copyEntity(const QString& id) const
{
    EntityCopy copy;
    if (!copy_)
        copy_ = std::make_unique<platform::db::Statement>(
            database_.prepare("SELECT " + Columns +
                              " FROM RECORDS WHERE ID = ?1 AND SECTION IN ('E', 'P') AND DELETED = 0 ORDER BY HANDLE"));
    platform::db::Statement& rows = *copy_;
    rows.reset();
    rows.bind(1, id.trimmed());
    while (rows.next()) {
        copy.records.emplace_back();
        readRecord(rows, copy.records.back());
    }
    rows.reset();
    return copy;
}

void MapDatabase::pasteEntity(const EntityCopy& copy)
{
    // One transaction spans the records, so that the entity and its vertices are committed
    // together. Each gets a new handle from insert().
    platform::db::Transaction transaction(database_);
    for (const MapRecord& record : copy.records)
        insert(record.fields);
    transaction.commit();
    if (!copy.records.empty())
        currentId_ = copy.records.front().fields[Id].trimmed();
}

int MapDatabase::pasteEntities(const MapDatabase& source, const QStringList& ids,
                               const std::function<void(const QString& layer)>& beforeEntity, const PolygonFill* fill)
{
    // The rows are written by EntityTransfer and not by insert(), so the caches are dropped here,
    // and the listener gets a single Changed at the end instead of one Appended for each record.
    changed();
    int pasted = 0;
    qint64 last = 0;
    {
        // The inner block ends the transfer's statements and the transaction before the listener
        // is told and the cursor moves.
        platform::db::Transaction transaction(database_);
        EntityTransfer transfer(source.database_.connection(), database_.connection(), textWidth_);
        for (const QString& id : ids) {
            // An ID without an entity is skipped and not counted. For the others beforeEntity runs
            // after the entity is found and before its first record is written, inside the
            // transaction.
            if (!transfer.select(id.trimmed()))
                continue;
            if (beforeEntity)
                beforeEntity(QString::fromUtf8(transfer.field(LayerField)).trimmed());
            const QString descr = QString::fromUtf8(transfer.field(Descr));
            if (fill && descr.startsWith("POLYGON")) {
                // The first 10 characters are the padded word POLYGON, as beginPolygon() writes
                // it, and the fill follows: "POLYGON   5" with the code -3 becomes "POLYGON   -3".
                const QString filled = descr.left(10) + fill->code;
                last = transfer.append(&filled, &fill->pattern);
            } else {
                last = transfer.append();
            }
            currentId_ = id.trimmed();
            ++pasted;
        }
        transaction.commit();
    }
    changes_.changed();
    if (pasted > 0)
        gotoHandle(last);
    return pasted;
}

// A layer uses the common fields in its own way: the kind goes to VX1 and the colour to ECOLOR,
// and the name serves as both ID and DESCR.
void MapDatabase::addLayer(const QString& name, int colour, int kind)
{
    std::array<QString, 12> fields;
    fields[Section] = "L";
    fields[Id] = name;
    fields[Descr] = name;
    fields[Vx1] = QString::number(kind);
    fields[Ecolor] = QString::number(colour);
    fields[Eline] = "1";
    insert(fields);
}

// Matches the name against DESCR but keeps the ID, which is what new entities store as their
// LAYER. An unknown name leaves the current layer as it was.
bool MapDatabase::setCurrentLayer(const QString& name)
{
    auto layers =
        database_.prepare("SELECT ID, DESCR FROM RECORDS WHERE SECTION = 'L' AND DELETED = 0 ORDER BY HANDLE");
    while (layers.next()) {
        if (layers.text("DESCR").trimmed() == name.trimmed()) {
            currentLayer_ = layers.text("ID").trimmed();
            return true;
        }
    }
    return false;
}

// A style keeps its font in TEXT, the width factor in VX1, the flags in ECOLOR and the weight in
// ELINE.
void MapDatabase::createTextStyle(const QString& name, const QString& font, int weight, int flags, double widthFactor)
{
    std::array<QString, 12> fields;
    fields[Section] = "S";
    fields[Id] = name;
    fields[Descr] = name;
    fields[Text] = font;
    fields[Vx1] = numberText(widthFactor);
    fields[Ecolor] = QString::number(flags);
    fields[Eline] = QString::number(weight);
    insert(fields);
}

// Starts counting from the number of entity rows, then tries upwards until an ID is free: with 5
// entities K6 comes first, and K7 if K6 is taken. Rows marked deleted count as taken. The counter
// keeps growing, so an ID already handed out is not offered again even if it was never written.
QString MapDatabase::newId()
{
    if (generatedIds_ == 0) {
        auto count = database_.prepare("SELECT count(*) AS n FROM RECORDS WHERE SECTION = 'E'");
        count.next();
        generatedIds_ = count.integer("n");
    }
    auto taken = database_.prepare("SELECT 1 FROM RECORDS WHERE SECTION = 'E' AND ID = ?1 LIMIT 1");
    for (;;) {
        const QString id = "K" + QString::number(++generatedIds_);
        taken.bind(1, id);
        if (!taken.next())
            return id;
        taken.reset();
    }
}

// Sets the ID and restarts the corner count for the addVertex() calls that follow. The fill number
// stands in DESCR from the 11th character, and a negative one also stores the pattern in TEXT.
void MapDatabase::beginPolygon(const QString& id, int fill, const QString& pattern)
{
    polygonId_ = id.trimmed().isEmpty() ? newId() : id.trimmed();
    vertexCount_ = 0;
    auto fields = entityFields(polygonId_, currentLayer_, QString("POLYGON").leftJustified(10) + QString::number(fill));
    if (fill < 0)
        fields[Text] = pattern;
    insert(fields);
    currentId_ = polygonId_;
}

void MapDatabase::addVertex(double x, double y)
{
    if (polygonId_.isEmpty())
        throw Error(platform::db::GeneralFailure, "Kuviota ei ole aloitettu");
    std::array<QString, 12> fields;
    fields[Section] = "P";
    fields[Id] = polygonId_;
    // The number is right-justified in 10 places after the 6 letters, so corner 12 has 8 blanks
    // before it; closePolygon() reads it back from position 6.
    fields[Descr] = "VERTEX" + QString::number(++vertexCount_).rightJustified(10);
    fields[Vx1] = numberText(x);
    fields[Vy1] = numberText(y);
    insert(fields);
}

// Measures the corners from the stored rows, so it also works for a polygon that was not drawn in
// this session. An empty ID means the one begun last. polygonId_ stays set, so corners can still
// be added and the polygon closed again.
bool MapDatabase::closePolygon(const QString& id)
{
    const QString key = id.trimmed().isEmpty() ? polygonId_ : id.trimmed();
    std::vector<geometry::RingCorners> rings;
    auto vertices = database_.prepare(
        "SELECT LAYER, DESCR, VX1, VY1 FROM RECORDS WHERE SECTION = 'P' AND ID = ?1 AND DELETED = 0 ORDER BY HANDLE");
    vertices.bind(1, key);
    while (vertices.next()) {
        geometry::addCorner(rings, vertices.text("LAYER").trimmed(), leadingNumber(vertices.text("DESCR").mid(6)),
                            geometry::Point(leadingNumber(vertices.text("VX1")), leadingNumber(vertices.text("VY1"))));
    }
    auto polygon = database_.prepare("SELECT HANDLE FROM RECORDS WHERE SECTION = 'E' AND ID = ?1 AND DELETED = 0 "
                                     "AND substr(DESCR, 1, 7) = 'POLYGON' ORDER BY HANDLE LIMIT 1");
    polygon.bind(1, key);
    if (!polygon.next())
        return false;
    const qint64 handle = polygon.integer("HANDLE");
    const geometry::Measures measures = geometry::measure(rings);
    // setField() writes to the current record, so the cursor must stand on the polygon first.
    if (!gotoHandle(handle))
        return false;
    // Perimeter and area are committed together. Inside a transaction setField() clears onlyOurs_,
    // so this map is not remembered as checked when it closes.
    platform::db::Transaction transaction(database_);
    setField("VX2", numberText(measures.perimeter));
    setField("VY2", numberText(measures.area));
    transaction.commit();
    currentId_ = key;
    return true;
}

void MapDatabase::addLine(const QString& id, double x1, double y1, double x2, double y2)
{
    currentId_ = id.trimmed().isEmpty() ? newId() : id.trimmed();
    auto fields = entityFields(currentId_, currentLayer_, "LINE");
    fields[Vx1] = numberText(x1);
    fields[Vy1] = numberText(y1);
    fields[Vx2] = numberText(x2);
    fields[Vy2] = numberText(y2);
    insert(fields);
}

void MapDatabase::addCircle(const QString& id, double x, double y, double radius)
{
    currentId_ = id.trimmed().isEmpty() ? newId() : id.trimmed();
    auto fields = entityFields(currentId_, currentLayer_, "CIRCLE");
    fields[Vx1] = numberText(x);
    fields[Vy1] = numberText(y);
    fields[Rad] = numberText(radius);
    insert(fields);
}

// Besides the insertion point, the angle goes to VX2, the width factor to VY2 and the height to
// RAD.
void MapDatabase::addText(const QString& id, double x, double y, double height, double widthFactor, double angle,
                          const QString& text)
{
    currentId_ = id.trimmed().isEmpty() ? newId() : id.trimmed();
    auto fields = entityFields(currentId_, currentLayer_, "TEXT");
    fields[Text] = text;
    fields[Vx1] = numberText(x);
    fields[Vy1] = numberText(y);
    fields[Vx2] = numberText(normalAngle(angle));
    fields[Vy2] = numberText(widthFactor);
    fields[Rad] = numberText(height);
    insert(fields);
}

// Builds the search index on first use and keeps it until changed() drops it; a reference to it
// must not be held across a write.
MapFinder& MapDatabase::finder()
{
    if (!finder_)
        finder_ = std::make_unique<MapFinder>(database_);
    return *finder_;
}

// Without a hit the cursor and currentId_ keep their values, and found_ alone turns false.
bool MapDatabase::hitTest(double x, double y, double tolerance, qint64 startHandle)
{
    const auto hit = finder().hit(x, y, tolerance, startHandle);
    found_ = hit && gotoHandle(hit->handle);
    if (found_)
        currentId_ = hit->id;
    return found_;
}

// The ID is kept for queryPolygon() whatever the result, which tells whether a live entity has it.
bool MapDatabase::selectQueryPolygon(const QString& id)
{
    queryId_ = id.trimmed();
    auto polygon = database_.prepare("SELECT 1 FROM RECORDS WHERE SECTION = 'E' AND ID = ?1 AND DELETED = 0 LIMIT 1");
    polygon.bind(1, queryId_);
    return polygon.next();
}

bool MapDatabase::queryPolygon(int mode, qint64 startHandle)
{
    const auto& hits = finder().query(queryId_, mode);
    // Picks the first hit beyond the start handle, which needs the hits in ascending handle order.
    // With hits 3, 8 and 12, a start of 0 gives 3, a start of 3 gives 8, and 12 gives none, so
    // passing the last handle back walks through them. gotoHandle() does not drop the finder, so
    // the iterator stays valid.
    const auto next = std::upper_bound(hits.begin(), hits.end(), startHandle,
                                       [](qint64 start, const MapFinder::Hit& hit) { return start < hit.handle; });
    found_ = next != hits.end() && gotoHandle(next->handle);
    if (found_)
        currentId_ = next->id;
    return found_;
}

void MapDatabase::endQuery()
{
    queryId_.clear();
}

} // namespace platform::mapcad
