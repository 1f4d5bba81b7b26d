#pragma once

#include "platform/mapcad/MapControl.h"

#include <QString>
#include <functional>

namespace basKartta {

using platform::mapcad::MapControl;

// Whether a line is too steep for a horizontal reference: a vertical one always,
// else when it rises more than 3 degrees (pi taken as 3.14).
bool OnkoLiianJyrkka(double x1, double y1, double x2, double y2);

// Lets the user draw a horizontal reference line on the map: two points, the
// second with a rubber line, again from the first point while the line is too
// steep. The line goes into the map in slot 2 on the layer, shown red, and its
// length is the east difference. False when cancelled or after a failure
// (reported), with the length 0. The guide text goes to `opaste` and is cleared
// at the end.
bool PiirraVaakaviiva(const QString& polku, MapControl& kartta, const QString& kerros, double& pituus,
                      const std::function<void(const QString&)>& opaste = {});

} // namespace basKartta
