#pragma once

#include "platform/mapcad/MapDatabase.h"

#include <QString>
#include <optional>

namespace basKartta {

// Polygon keys: "F" and seven digits.
inline constexpr int ViimeinenKuvionumero = 9'999'998;
QString KuvionTunnus(int numero);

// The first polygon key "F" and seven digits, from F0000000 up to F9999998,
// that no entity of the map has; none when every one is taken. Keys of deleted
// polygons are given again.
std::optional<QString> EnsimmainenVapaaKuvioavain(const platform::mapcad::MapDatabase& kartta);

} // namespace basKartta
