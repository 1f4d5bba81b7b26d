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
// Replaces the parcel's samples with the set, as one change: a column the file
// held as Null in the sample at a place stays Null while the sample written
// there holds it empty, as it was read.
bool KorvaaLohkonNaytteet(const QString& polku, qint32 keyLohko, clsColLohkonNaytteet& naytteet);

} // namespace basTIEDOSTOT

// What the readers above read of a plan read as a source, checked before any of
// it is read (plandb::checkReads).
namespace basTIEDOSTOT::luettavat {
plandb::TableReads LueLohkonNaytteet();
} // namespace basTIEDOSTOT::luettavat
