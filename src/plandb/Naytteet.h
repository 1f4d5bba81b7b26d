#pragma once

#include "plandb/TableRead.h"

#include <QString>

class clsColLohkonNaytteet;

// The soil samples of the parcels of a plan file (table NAYTTEET).
namespace basTIEDOSTOT {

// Appends the parcel's samples to the set in table order; a parcel without
// samples is a failure.
bool LueLohkonNaytteet(const QString& polku, qint32 keyLohko, clsColLohkonNaytteet& naytteet);
// Appends one row per sample of the set under the parcel key, which the samples
// also take. Joins the caller's transaction when there is one.
bool TallennaLohkonNaytteet(const QString& polku, qint32 keyLohko, clsColLohkonNaytteet& naytteet);
bool PoistaLohkonNaytteet(const QString& polku, qint32 keyLohko);
// Replaces the parcel's samples with the set, as one change: a sample read from
// the file finds its own row (clsViljavuusnayte::tallennettuRivi), whose Nulls
// stay Null and whose digits stay while the sample holds what it was read as;
// a sample made anew takes nothing of any row.
bool KorvaaLohkonNaytteet(const QString& polku, qint32 keyLohko, clsColLohkonNaytteet& naytteet);

} // namespace basTIEDOSTOT

// What the readers above read of a plan read as a source, checked before any of
// it is read (plandb::checkReads).
namespace basTIEDOSTOT::luettavat {
plandb::TableReads LueLohkonNaytteet();
} // namespace basTIEDOSTOT::luettavat
