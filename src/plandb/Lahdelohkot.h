#pragma once

#include "plandb/clsTaseSuunnitelmanLohko.h"

#include <QList>
#include <QString>

namespace platform::db {
class Database;
}

// The parcels of a source plan as the balance window takes entries from them.
// A source plan is only read: it is opened for reading, never upgraded or
// written, and a plan of the previous version is read as it stands.
namespace basTaselaskenta {

// One parcel by its key from a plan the caller has open. No parcel: "Lohkon
// tietoja ei löydy."; no ledger row: "Lohkon kirjanpitotietoja ei löydy.".
bool LueSuunnitelmanLohko(const platform::db::Database& tietokanta, qint32 keyLohko, clsTaseSuunnitelmanLohko& lohko);

// Appends every parcel of the plan in the order stored. The first parcel that
// cannot be read stops the reading with false; those read so far stay.
bool LueSuunnitelmanLohkot(const QString& polku, QList<clsTaseSuunnitelmanLohko>& lohkot);

// The farm's name, trimmed id and planning year of a source plan, read the same
// way; texts stay empty without a farm row. False after the program-error box.
bool LueSuunnitelmanTila(const QString& polku, QString& nimi, QString& tiltu, QString& vuosi);

} // namespace basTaselaskenta
