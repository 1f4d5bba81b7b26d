#pragma once

#include "platform/mapcad/MapDatabase.h"

#include <QString>
#include <QStringList>
#include <optional>

// Polygon keys: "F" and seven digits, F0000000 to F9999998. A key names one
// polygon of its map for ever: plans link their parcels to polygons by key
// (often several plans to one map, a copied plan or last year's keeping its
// links), so a key given again would make a link to a deleted polygon name
// another field. The map keeps the highest number it has given in the header
// record V/7 ("viimeinen_kuvio", the number in VX1); a map made before the
// record existed gets it at its first new polygon or deletion, from the
// highest key it then holds. What a map of the same name gave before its file
// was deleted or replaced is remembered in the maps folder (Kuvioavainmuisti).
namespace basKartta {

inline constexpr int ViimeinenKuvionumero = 9'999'998;
inline constexpr const char* KuvioavainOtsikko = "7";
inline constexpr const char* KuvioavainOtsikonNimi = "viimeinen_kuvio";

QString KuvionTunnus(int numero);
// The number of a key "F" and exactly seven digits; none for any other ID.
std::optional<int> KuvionNumero(const QString& id);

// The highest polygon number the map has given: its mark or the highest key it
// holds (records marked deleted too), whichever is higher; none for a map that
// has given no key.
std::optional<int> SuurinKuvionumero(const platform::mapcad::MapDatabase& kartta);

// The key for a new polygon, one above every key the map has given and every
// key a map of its name in its farm has given (basKartta::MuistettuKuvionumero),
// marked as given in the map at once (the caller's transaction holds the mark
// together with the polygon; the map's cursor is left on the mark) and
// remembered for the map's name in the maps folder before that. None when
// F9999998 has been given: nothing is written then. Throws platform::db::Error,
// also when what is remembered of the name cannot be read; KerrottuKarttavirhe
// when the name's record cannot be written (told).
std::optional<QString> UusiKuvioavain(platform::mapcad::MapDatabase& kartta);

// Marks the number as given in the map unless the map has given it or a higher
// one: a map made or restored under a name takes what the name has given.
void MerkitseAnnetuksi(platform::mapcad::MapDatabase& kartta, int numero);

// Before the entities of the IDs are deleted: when one of them has a polygon
// key, raises the mark to the highest key the map holds, so that a map made
// without the mark keeps the keys it loses. Writes nothing when the mark
// already covers them or no polygon key goes.
void MuistaKuvioavaimet(platform::mapcad::MapDatabase& kartta, const QStringList& poistettavat);

} // namespace basKartta
