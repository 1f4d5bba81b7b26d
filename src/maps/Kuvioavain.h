#pragma once

#include "platform/mapcad/MapDatabase.h"

#include <QString>

namespace basKartta {

// The first polygon key "F" and seven digits, from F0000000 up to F9999998,
// that no entity of the map has; empty when every one is taken. Keys of deleted
// polygons are given again.
QString EnsimmainenVapaaKuvioavain(const platform::mapcad::MapDatabase& kartta);

} // namespace basKartta
