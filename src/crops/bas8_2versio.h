#pragma once

#include "crops/Naytetiedot.h"

#include <QList>

class clsColLohkonNaytteet;

// What every crop form and the carry-over of older plans read of the parcel's
// soil samples together.
namespace bas8_2versio {

// How many of the three soil groups of the nutrient rules (clay, coarse
// mineral, organic) the samples' soil types fall into: 0 without samples, else
// 1 to 3.
qint16 LaskeMaalajiryhmienLkm(const QList<crops::Naytetiedot>& naytteet);
qint16 LaskeMaalajiryhmienLkm(const clsColLohkonNaytteet& naytteet);

} // namespace bas8_2versio
