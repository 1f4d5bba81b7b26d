#pragma once

#include "platform/mapcad/MapControl.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class KartanSuunnitelma;

namespace maps {

// The boxes of "Tyhjennä", in their order.
const std::array<const char*, 7>& PoistettavienOtsikot();

// "Tyhjennä": empties the layers of the ticked boxes for good, after the user's
// consent, as one change of the map; with the parcels go the plan's links to
// this map, stored once the map's change is in. The map is redrawn after the
// deletion. True when the boxes are to be cleared: something was deleted and
// nothing failed.
//
// The farm question comes before anything is deleted, so that its No leaves the
// map as it was. `ennenKuviota` is told each polygon's ID before it goes.
bool TyhjennaKartta(platform::mapcad::MapControl& ohjain, const QString& polku, const std::array<bool, 7>& valitut,
                    KartanSuunnitelma* suunnitelma, const std::function<void(const QString&)>& ennenKuviota = {});

} // namespace maps
