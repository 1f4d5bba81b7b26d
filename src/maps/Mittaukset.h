#pragma once

#include "maps/Kohteenvalinta.h"
#include "maps/Matkalukema.h"
#include "platform/mapcad/MapControl.h"

#include <QString>

// Measuring on the map by pointing: the distance of two points and the length
// of a path. What they draw goes into a working database shown in slot 2 over
// the map, so that the map's own picture stays in sight.
namespace basKartta {

using platform::mapcad::MapControl;

// Where a measuring tool writes while the user points.
struct Mittausnaytto {
    // The window's running readout, and the label it writes into (none: not shown).
    maps::Matkalukema* lukema = nullptr;
    maps::Matkalukema::Nimio nimio;
    Opaste opaste;
};

// Asks two points and gives their distance in `pituus` (m). Without `piirra` the
// result is the distance as text (Str); with it, a circle of the radius at each
// end and the line from the second point to the first are added on the layer of
// the database, and the result is the last one's ID. Empty when the user
// cancelled either point, or the database does not open.
QString MittaaEtaisyys(MapControl& ohjain, const Mittausnaytto& naytto, double& pituus, bool piirra = false,
                       const QString& polku = {}, const QString& kerros = {}, double sade = 0);

// Asks the turning points of a path and draws it on the layer of the database
// as one line, with a circle of the radius at each end: the line's ID, or empty
// when no segment was drawn (or the database did not open: told). A path ended
// by the right button ends where it was pressed.
QString MittaaMatka(const QString& polku, const QString& kerros, MapControl& ohjain, const Mittausnaytto& naytto,
                    double sade);

} // namespace basKartta
