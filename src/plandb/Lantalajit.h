#pragma once

#include "plandb/LantalajiTietue.h"

#include <QList>
#include <QString>

namespace platform::db {
class Database;
}

// The manure types of one database (table lantalajit) row by row, as the
// manure-type editor keeps them. Besides the types the table holds two rows of
// its own: the reserved row of key 0, which nothing lists, and the row named "-",
// whose key is always the next free key, above every type's.
//
// Each routine opens the file by path; a failure shows the disk-error box and
// gives false.
namespace basTIEDOSTOT {

// A row's key and name.
struct LantalajinNimi {
    qint32 keyLantalaji = 0;
    QString nimi;

    bool operator==(const LantalajinNimi&) const = default;
};

// The key and name of every row, the newest (largest) key first.
bool LueLantalajienNimet(const QString& polku, QList<LantalajinNimi>& nimet);
// The row of the key; a key without a row is a failure.
bool LueLantalaji(const QString& polku, qint32 keyLantalaji, LantalajiTietue& laji);
// Rewrites the row of the type's key with the type's fields; the table values
// of the row stay as they are.
bool MuutaLantalaji(const QString& polku, const LantalajiTietue& laji);
// Adds the type under the next free key, the key of the "-" row, and raises that
// row's key by one, both or neither: when the "-" row does not hold that key, no
// row is added. The type's own key is not used.
bool LisaaLantalaji(const QString& polku, const LantalajiTietue& laji, qint32 seuraavaAvain);
bool PoistaLantalaji(const QString& polku, qint32 keyLantalaji);

} // namespace basTIEDOSTOT

namespace plandb {

// The smallest key the "-" row of a plan holds: the types delivered with the
// program have the keys 1 to 100.
inline constexpr qint32 EnsimmainenOmaLantalaji = 101;

// Gives a plan whose manure types lack the "-" row that row, keyed above every
// row (and at least 101); not when a damaged row's key leaves no key above it.
// True when the row was added. Throws platform::db::Error.
bool addNextManureTypeRow(const platform::db::Database& plan);

} // namespace plandb
