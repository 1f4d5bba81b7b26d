#pragma once

#include "plandb/KalkitusTietue.h"
#include "plandb/LohkoTietue.h"

#include <QString>

// The liming plans of a plan file (table KALKKI, linked from LOHKOT.fKeyKalSu).
// Each routine opens the file by path; a database failure shows the disk-error
// box and gives false.
namespace basKALKKI {

// True when the parcel has a plan; the row is then in the record, otherwise the
// record is left as it was.
bool LueKalkitussuunnitelma(const QString& polku, qint32 keyLohko, KalkitusTietue& tietue);
// Adds the plan under the next free key (largest + 1) and links the parcel's row
// to it, both or neither: a parcel that has no row leaves no plan behind. The
// new key is given back, 0 on failure.
bool TallennaKalkitussuunnitelma(const QString& polku, qint32 keyLohko, const KalkitusTietue& tietue,
                                 qint32& uusiAvain);
// Deletes the parcel's plan and clears the parcel's link; a missing row in
// either table is passed over. The caller clears fKeyKalSu of its own record.
bool PoistaKalkitussuunnitelma(const QString& polku, const LohkoTietue& lohko);
// Whether a parcel of the plan has a liming plan, as the liming printout lists
// them: a plan row whose parcel has been deleted does not count.
bool OnKalkitussuunnitelmia(const QString& polku, bool& on);

} // namespace basKALKKI
