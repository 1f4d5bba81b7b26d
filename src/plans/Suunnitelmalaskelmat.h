#pragma once

#include "plandb/Lohkot.h"

#include <QList>
#include <QString>

class clsColLohkonNaytteet;

// Plan-wide computations that several windows share: the test that guards
// changing a planned parcel, the plant-cover area and the lines of a parcel's
// sample list. The parcels' balances are with the records (records/Taseet.h).
namespace basSUUNNITELMA {

// Which plans the test asks about.
enum Suunnitelmalaji : qint16 { Molemmat = -1, Lannoitus = 1, Kalkitus = 2 };

// Whether the parcel has the kind of plan asked; with `varoita`, a plan found is
// told to the user as one that must be deleted first. A parcel that cannot be
// read answers true, so that the caller refuses what it was about to do.
bool OnkoLohkollaSuunnitelmia(const QString& polku, qint32 keyLohko, qint16 laji, bool varoita);

// Whether the parcel has a fertiliser or liming plan, for "Muuta", which then
// changes only its name, ids and area with the plans in place: a plan found is
// told to the user as that, with what the change does to the plan's figures. A
// parcel that cannot be read answers true, so that only its base data changes.
bool KerroSuunnitellunLohkonMuutoksesta(const QString& polku, qint32 keyLohko);

// Hectares of the parcels marked as meeting the plant-cover requirement; -1 after
// a failed read.
double LaskeKasvipeitteinenAla(const QString& polku);

// The lines of a sample list, in the set's order: the main sample marked "# ",
// the others indented; each line's key is the sample's order number.
QList<LohkolistanRivi> NaytelistanRivit(const clsColLohkonNaytteet& naytteet);

} // namespace basSUUNNITELMA
