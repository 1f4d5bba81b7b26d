#pragma once

#include "maps/KartanSuunnitelma.h"

#include <QStringList>
#include <optional>

namespace maps {

// The plan window's "Kartta", up to opening the map window: the plan's linked
// maps, each map gone from disk asked about one at a time, its links dropped on
// OK and the search started over; the links are stored when any went. The maps
// the window lists, in link order; none when the user cancelled or another copy
// of the program runs (told).
std::optional<QStringList> KartanAvauksenPolut(KartanSuunnitelma& suunnitelma);

// What is told when another copy of the program runs; the maps need one copy.
inline constexpr const char* UseampiKopio =
    "Ohjelmasta on käynnissä useampi kopio. Karttaa voidaan käyttää vain jos ohjelmasta on käynnissä yksi kopio.";

} // namespace maps
