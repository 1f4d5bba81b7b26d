#pragma once

#include "plandb/TableRead.h"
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

// Whether the plan has what the two readers above read, checked before any of
// it is read; a plan that lacks a table or a column of it, or holds a value of
// those tables their readers cannot use, is refused as the plan's own opening
// refuses it, in the one disk-error box naming the file and what is wrong. What a plan written before some ledger
// figures existed lacks is no harvest, and is not asked for.
bool OnkoLahdeLuettava(const QString& polku);

} // namespace basTaselaskenta

// What the readers above read of the plan (plandb::checkReads).
namespace basTaselaskenta::luettavat {
// LueSuunnitelmanLohko reads the same.
plandb::TableReads LueSuunnitelmanLohkot();
plandb::TableReads LueSuunnitelmanTila();
} // namespace basTaselaskenta::luettavat
