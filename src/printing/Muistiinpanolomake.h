#pragma once

#include "plandb/Suunnitelmanlukijat.h"
#include "plandb/Yhteenveto.h"

#include <QList>
#include <QString>

// "Tyhjä muistiinpanolomake": every parcel with its crop and empty lines for notes.
namespace basTULOSTE {

// One row per parcel (after the placeholder row): name and area, base-parcel
// and growing-parcel id, crop, and as many carriage returns as empty lines
// were chosen.
QList<Tulosterivi4> MuistiinpanolomakkeenRivit(const QList<LohkoJaKasvi>& lohkot, int tyhjiaRiveja);

// The plan's memo form written into its YHTEENVETO. A plan without parcels is
// told so and nothing is written; false then and after a reported failure.
bool TeeMuistiinpanolomake(const QString& polku, int tyhjiaRiveja);

} // namespace basTULOSTE
