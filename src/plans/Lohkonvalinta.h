#pragma once

#include "plandb/Lohkot.h"

#include <QList>
#include <functional>

namespace plans {

// Selects the parcel's row of the parcel list (rows in list order) through
// `ValitseLohkoListasta`, the plan window's selection of a row by its place,
// which makes that parcel current. True only when the selection succeeded and
// the current parcel is then the one of the key; with no row for the key
// nothing is selected and the answer is false.
bool ValitseLohkoAvaimella(const QList<LohkolistanRivi>& rivit, qint32 keyLohko,
                           const std::function<bool(qint16 indeksi)>& ValitseLohkoListasta);

} // namespace plans
