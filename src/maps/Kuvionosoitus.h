#pragma once

#include "platform/mapcad/MapControl.h"
#include "platform/mapcad/MapDatabase.h"

#include <QString>
#include <functional>

namespace basKartta {

// Lets the user click a polygon of the map shown in slot 1: of the polygons of
// the two layers (by key) under the click, the smallest; of equal areas the last
// one hit. A click on none of them asks again. The guidance (or "Osoita
// kartalta haluamasi kuvio.") goes to `opaste` and is cleared at the end. False
// when cancelled or after a failure (told).
bool OsoitaPieninPolygon(platform::mapcad::MapDatabase& kartta, platform::mapcad::MapControl& ohjain,
                         const QString& lohkot, const QString& esteet, QString& id, QString& kerros,
                         const QString& ohje, const std::function<void(const QString&)>& opaste = {});

} // namespace basKartta
