#pragma once

#include "maps/KartanPolut.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// The highest polygon key each map name of a farm has given, remembered beside
// the farms in the maps folder (PERUS::KuvioavaintenMuisti), where deleting a
// map or a farm does not take it away. Plans link parcels to polygons by the
// map's path and the key, so a map made again under a name, or a map file put
// back under it from an older backup, must give no key a polygon of that name
// has had: every new key is taken above what is remembered for its map's name.
// Deleting a map or a farm and restoring over a map write it first; nothing is
// deleted or replaced when it cannot be written.
//
// One line a map: the farm and the map's name in lower case, "/" between them,
// a tab and the number. A map name is one name whatever the case it is written
// in, as the farm and map dialog takes it.
namespace basKartta {

// The number remembered for the map of the path (with or without its ".dbf")
// in a farm of the maps folder `juuri`; none when nothing is remembered or the
// map lies in no farm of the maps folder.
std::optional<int> MuistettuKuvionumero(const QString& kartta, const QString& juuri = KarttojenKansionPolku());

// Remembers for each map (its path) the higher of its number and what was
// remembered. True when that is on the disk (or there is nothing to remember);
// false after the disk-error box naming the file.
bool MuistaKuvionumerot(const QList<std::pair<QString, int>>& kartat, const QString& juuri = KarttojenKansionPolku());

// Before the maps of the paths are deleted or replaced: remembers the highest
// key each has given (its mark or the highest key it holds). A map that cannot
// be read has no key to remember. False as MuistaKuvionumerot.
bool MuistaKarttojenAvaimet(const QStringList& kartat, const QString& juuri = KarttojenKansionPolku());

// After a map's file has come under its name (restored): marks in it as given
// what its name has given. True when done or there was nothing to mark; false
// after the error box.
bool MerkitseMuistetut(const QString& kartta, const QString& juuri = KarttojenKansionPolku());

} // namespace basKartta
