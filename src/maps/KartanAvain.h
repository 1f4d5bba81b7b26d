#pragma once

#include "plandb/KartanAvaimet.h"

#include <QList>
#include <QString>

namespace basSUUNNITELMA {

// The width of a link's polygon ID in the plan table. IDs are generated ("F"
// and seven digits), so a longer one is no map's.
constexpr qsizetype polygoninPituus = 15;

// A link as it will be stored: the polygon ID cut to its width, the map path
// whole and in its case. A path cut short would name no file, and the link
// would be dropped at the next "Kartta" as a map gone from disk; the plan's
// column holds a path of any length.
clsKartanAvaimet UusiKartanAvain(qint32 lFKeyLohko, const QString& kartanPolku, const QString& polygoni);

// Appends a new link (row key 0 until the links are stored and read again). The
// plan window's linking and the new plan's carry-over both build links here.
bool LisaaKartanAvain(QList<clsKartanAvaimet>& liitokset, qint32 lFKeyLohko, const QString& kartanPolku,
                      const QString& polygoni);

} // namespace basSUUNNITELMA
