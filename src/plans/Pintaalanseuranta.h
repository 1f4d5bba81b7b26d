#pragma once

#include <QString>

struct SiemenTietue;

namespace plans {

// Makes the stored figures of a parcel's crop plan that are a rate times the
// parcel's area follow the area now stored for it: the seed totals, as the seed
// dialog works them out for that area. The plan's other figures are rates that
// every view multiplies by the area itself, and the stocks follow when the plan
// is entered anew (KirjaaLohkoUudelleen). `muistissa`, when it holds the same
// seed row, takes the new totals too. A parcel without a plan or without seed
// changes nothing. False after a reported failure.
bool SeuraaPintaalaa(const QString& polku, qint32 keyLohko, float ala, SiemenTietue& muistissa);

} // namespace plans
