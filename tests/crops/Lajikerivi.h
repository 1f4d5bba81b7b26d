#pragma once

#include "plandb/LajikeTietue.h"

#include <QString>

namespace crops_tests {

// A variety as lajike.mdb holds it, its name padded to the table's 40 characters.
inline LajikeTietue lajike(const QString& nimi, float tiheys, float tsp, float itavyys, float kgHa, qint16 vuosi)
{
    return {nimi.leftJustified(40), tiheys, tsp, itavyys, kgHa, vuosi};
}

} // namespace crops_tests
