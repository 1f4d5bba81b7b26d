// libFuzzer entry point for a map's data file, as a map handed in from outside
// is opened and shown: the probe of its content, then the reading of every
// record, the picture built from them, its extent and a pick in it.
//
// An input that starts as an SQLite file is the data file itself. Any other
// input is the map's records, one per line, their thirteen fields (SECTION to
// ELINE, then DELETED) separated by tabs, put into a new map file as they
// stand: so the fuzzer reaches the probe's limits and the picture with field
// contents no writer of ours would store. A first line "MAPFILE" followed by
// the format, version, text width and identity replaces the file's own row.
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/mapcad/MapDatabase.h"
#include "platform/mapcad/MapFormat.h"
#include "platform/mapcad/MapProbe.h"
#include "platform/mapcad/MapSlots.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>

namespace {

using namespace platform::mapcad;

const QString& mapPath()
{
    static const QTemporaryDir folder(QDir::tempPath() + "/karttatiedosto-fuzz-XXXXXX");
    static const QString path = folder.filePath("kartta");
    return path;
}

void writeRecords(const QString& dataPath, const QByteArray& text)
{
    const auto connection = createMapFile(dataPath, MapTextWidth, "fuzz");
    QStringList columns = fieldNames();
    columns << "DELETED";
    QStringList places;
    for (int i = 1; i <= columns.size(); ++i)
        places << QString("?%1").arg(i);
    platform::db::Statement insert(connection, "INSERT INTO RECORDS (" + columns.join(", ") + ") VALUES (" +
                                                   places.join(", ") + ")");
    connection->execute("BEGIN");
    QList<QByteArray> lines = text.split('\n');
    if (lines.first().startsWith("MAPFILE\t")) {
        const QList<QByteArray> row = lines.takeFirst().split('\t');
        platform::db::Statement mapFile(connection, "UPDATE MAPFILE SET FORMAT = ?1, VERSION = ?2, TEXTWIDTH = ?3, "
                                                    "IDENTITY = ?4");
        for (int i = 1; i <= 4; ++i)
            mapFile.bindText(i, i < row.size() ? QString::fromUtf8(row[i]) : QString());
        mapFile.execute();
    }
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split('\t');
        for (int i = 0; i < columns.size(); ++i) {
            const QString value = i < fields.size() ? QString::fromUtf8(fields[i]) : QString();
            if (i == columns.size() - 1)
                insert.bindInteger(i + 1, value.toLongLong());
            else
                insert.bindText(i + 1, value);
        }
        insert.execute();
        insert.reset();
    }
    connection->execute("COMMIT");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString& path = mapPath();
    const QString dataPath = path + ".dbf";
    QFile::remove(dataPath);
    QFile::remove(dataPath + "-journal");
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        if (input.startsWith(QByteArray("SQLite format 3\0", 16))) {
            QFile file(dataPath);
            if (!file.open(QIODevice::WriteOnly))
                std::abort();
            file.write(input);
        } else {
            writeRecords(dataPath, input);
        }
    } catch (const std::exception&) {
        return 0; // records the engine itself refuses to hold
    }
    try {
        MapDatabase map = MapDatabase::open(path);
        for (bool at = map.moveFirst(); at && !map.isEof(); at = map.skip()) {
            for (const QString& field : fieldNames())
                map.getField(field);
        }
        MapSlots pictures;
        pictures.open(1, map);
        if (const auto extent = pictures.extent()) {
            const double x = (extent->min_corner().x() + extent->max_corner().x()) / 2;
            const double y = (extent->min_corner().y() + extent->max_corner().y()) / 2;
            pictures.hit(1, x, y, 1.0, 0);
            map.hitTest(x, y, 1.0, 0);
        }
        map.layerEntityIds({"0"});
    } catch (const std::exception&) {
        // A refused map is told to the user; the fuzzer looks for what is not refused.
    }
    return 0;
}
