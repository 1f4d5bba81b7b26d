#pragma once

#include "plandb/SiemenTietue.h"

#include <QString>
#include <optional>

namespace plans {

// Makes the stored figures of a parcel's crop plan that are a rate times the
// parcel's area follow the area now stored for it: the seed totals, as the seed
// dialog works them out for that area. The plan's other figures are rates that
// every view multiplies by the area itself, and the stocks follow when the plan
// is entered anew (KirjaaLohkoUudelleen). `seurattu` gets the seed row as
// written, none when nothing changed: a parcel without a plan or without seed,
// or totals already right. False after a reported failure.
bool SeuraaPintaalaa(const QString& polku, qint32 keyLohko, float ala, std::optional<SiemenTietue>& seurattu);

} // namespace plans
