#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The map file format, our own.
//
// A map is a pair of files named after the map:
//   "<name>.dbf"  an SQLite database (rollback journal, never WAL);
//   "<name>.ndx"  a small companion: a signature line and the map's identity.
//                 It is made, copied and deleted with the map so that tests for
//                 its existence keep working; no map data is ever read from it.
//
// The database holds exactly two tables and one index:
//   RECORDS  HANDLE INTEGER PRIMARY KEY (the record order), the twelve text
//            fields SECTION, ID, LAYER, DESCR, TEXT, VX1, VY1, VX2, VY2, RAD,
//            ECOLOR, ELINE, and DELETED (0, or 1 for a record marked deleted);
//   RECORDS_KEY on (SECTION, ID, HANDLE), for Seek;
//   MAPFILE  one row: FORMAT "ARAVO-KARTTA", VERSION 1, TEXTWIDTH (40 in a map,
//            20 in a temporary database) and IDENTITY.
//
// Record kinds: "V" header, "L" layer, "S" text style, "E" entity, "P" vertex.
//   "L"  ID and DESCR the layer's name, ECOLOR its colour, ELINE its line style
//        (1 when added), VX1 the kind it was added with.
//   "S"  ID and DESCR the style's name, TEXT the font, ELINE the weight, ECOLOR
//        the sum of 8 (strike-out), 4 (underline) and 2 (italic), VX1 the width factor.
//   "E"  LAYER the ID of the entity's layer; ECOLOR and ELINE 256 when made.
//        polygon: DESCR "POLYGON" padded to ten characters and the fill code,
//                 TEXT the fill pattern when the fill is negative, VX2 the
//                 perimeter (m) and VY2 the area (m2) written on closing;
//                 its corners are "P" records with the polygon's ID, DESCR
//                 "VERTEX" and the corner's number right-aligned in ten
//                 characters, VX1 and VY1 the corner. An empty LAYER is the
//                 outer ring; "HOLE" or "POLYGON" marks every corner of a
//                 further ring (each further ring starts where the mark changes
//                 or the vertex numbering restarts at 1).
//        line:    DESCR "LINE", from (VX1, VY1) to (VX2, VY2); a line of n
//                 points is n - 1 such records with one ID.
//        circle:  DESCR "CIRCLE", centre (VX1, VY1), radius RAD.
//        text:    DESCR "TEXT", TEXT the text, (VX1, VY1) the left end of its
//                 middle line, RAD its height, VX2 its angle in degrees
//                 anticlockwise, VY2 its width factor.
//
// Numbers are decimal text with a point in the shortest form that reads back
// to the same double, so a corner read back is exactly the corner written.
//
// A file opens as a map only after the probe (MapProbe) has found all of this
// in its content, whatever its name.
namespace platform::mapcad {

namespace record {
// The place of each of a record's twelve text fields in its list of fields.
enum Field { Section, Id, LayerField, Descr, Text, Vx1, Vy1, Vx2, Vy2, Rad, Ecolor, Eline };
} // namespace record

inline constexpr const char* FormatName = "ARAVO-KARTTA";
inline constexpr int FormatVersion = 1;
inline constexpr const char* CompanionSignature = "ARAVO-KARTTA-HAKEMISTO 1";

inline constexpr int MapTextWidth = 40;
inline constexpr int TemporaryTextWidth = 20;

// Limits a map file must keep to be opened at all.
inline constexpr qint64 MaxRecords = 2'000'000;
inline constexpr qint64 MaxVertices = 100'000;
inline constexpr double MaxCoordinate = 1e8;
inline constexpr int MaxIdentity = 64;

// The twelve fields in their stored order.
const QStringList& fieldNames();
// The width of a field (TEXT's is the database's own); 0 for an unknown name.
int fieldWidth(const QString& field, int textWidth);
// The width of the field at a position of fieldNames().
int fieldWidthAt(int index, int textWidth);
// The position of a field in fieldNames(), -1 when unknown (case does not count).
int fieldIndex(const QString& field);
// Whether the field holds a number.
bool isNumberField(int index);

// The shortest decimal text with a point that reads back to the same double.
QString numberText(double value);
// A number written the way the map stores it: trimmed decimal text (a leading
// sign, digits, a point, an exponent). Empty text reads as 0; anything else,
// nan and infinities among them, is no number.
std::optional<double> parseNumber(const QString& text);
// The leading number of a stored field, 0 when it has none: how readers take
// a number field.
double leadingNumber(const QString& text);

// A map's data file and its companion file as they lie on disk, for a map path
// with or without its ".dbf" (in any case): a path given with its ".dbf" that
// names a file stays as it is; otherwise "<name>.dbf" (".ndx"), else the file
// of the name whose extension is spelled in another case ("PELTO.DBF", as an
// older copy or a FAT disk keeps it). When none is there, the path as given
// with its ".dbf", or "<name>.dbf" (".ndx"): where a new map's file goes.
QString dataFile(const QString& mapPath);
QString companionFile(const QString& mapPath);
// A path ending in ".dbf" in any case loses that ending; points elsewhere stay.
QString withoutDataExtension(const QString& path);

} // namespace platform::mapcad
