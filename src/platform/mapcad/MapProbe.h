#pragma once

#include <QString>
#include <memory>

namespace platform::db {
class Connection;
}

namespace platform::mapcad {

// A map data file opened after its content was found to be ours.
struct ProbedFile {
    std::shared_ptr<platform::db::Connection> connection;
    int textWidth = 0;
    QString identity;
};

// Opens a map's data file only when its content says it is a map: SQLite's
// header in rollback-journal mode, our two tables and index and nothing else,
// a format and version we know, the engine's check of every page with the
// index compared to the table, and our limits on records, vertices, field
// lengths and numbers. The probe only reads: a refused file keeps its bytes,
// permissions and time stamp, and no file appears beside it. (A journal left
// by a crash is rolled back by the engine as it opens the file, before the
// probe looks.) A file whose content passed earlier in the run and has not
// changed since, by its times, size and the engine's commit count, gets the
// header, schema and format checks only.
// Throws MapFileError when refused, platform::db::Error when the file is missing.
ProbedFile openProbed(const QString& dataPath);

// Whether a number field's text passes the probe: what the writer refuses to
// store, so that a map it wrote always opens again.
bool storableNumber(const QString& text);

// The state of a data file as the probe tells one from another (its place,
// size, times and the engine's commit count); empty when it cannot be read.
QByteArray fileStamp(const QString& dataPath);
// Counts a map this run opened after the probe, and then wrote through its own
// connection only, as checked, when the file still stands as the stamp taken
// after that write says: the next opening then needs the quick checks only, so
// a map written at every move of a control reopens at once.
void rememberChecked(const QString& dataPath, const QByteArray& stamp);

// A new data file of our format with its MAPFILE row; throws platform::db::Error.
std::shared_ptr<platform::db::Connection> createMapFile(const QString& dataPath, int textWidth,
                                                        const QString& identity);

} // namespace platform::mapcad
