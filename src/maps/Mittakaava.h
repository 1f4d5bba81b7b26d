#pragma once

#include "maps/MuutosMalli.h"

#include <QString>

namespace maps {

// What "Mittakaava" works with: the canvas, the map with its background, the
// sample that measures texts and the dialog.
struct Mittakaavanasetus {
    platform::mapcad::MapControl& ohjain;
    QString kartta;
    QString tausta;
    basKartta::Mallikuva* malli = nullptr;
    MuutoslomakkeenNaytto nayta;
};

// "Mittakaava" from the map's size in nature on: warns when the map has a scale,
// shows the dialog in its size mode and writes an accepted new size with the
// height of new texts that follows from it, as one change; then calibrates
// again and redraws. `mittakaavaAnnettu` follows the calibration.
void AsetaMitat(const Mittakaavanasetus& asetus, bool& mittakaavaAnnettu);

} // namespace maps
