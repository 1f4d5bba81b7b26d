#pragma once

#include "common/Presenter.h"
#include "maps/basJaaKuvio.h"
#include "platform/mapcad/MapControl.h"

#include <QString>
#include <optional>

// What the split and merge commands draw in their working database over the
// map (slot 2): the sides of the polygons handled, the dividing line the user
// draws on them, and the parts or the merged outline with the question.
namespace basJaaKuvio {

using platform::mapcad::MapControl;

// A new working database at the path (without extension) with the layers "0",
// TEMP_POLYG and TEMP_LINES, the latter two in the line style and colour;
// throws platform::db::Error when it cannot be made.
std::optional<MapDatabase> LuoTilapainenKartta(const QString& polku, int viiva, int vari);

// Draws side i of the ring as the line "V" & i on TEMP_LINES; false after the
// program-error box.
bool LisaaViivat(MapDatabase& kuva, const Sivut& sivut);

// The polygon's line style: its ELINE, its layer's when that is 256 (by layer),
// 1 when the polygon is not there.
int EtsiPolygViivanpaksuus(MapDatabase& kartta, const QString& id);

// Lets the user draw the dividing line over the sides drawn in `kuva`, open in
// slot 2: node 1 on a side, any points, node 2 on a side; the nodes are the
// feet of the perpendiculars from the clicks on their sides' lines. The line
// comes back turned to run from side p to side q (p <= q). False when cancelled.
bool PiirraJakoviiva(MapControl& ohjain, MapDatabase& kuva, Kulmat& viiva, int& p, int& q, double sade);

// Draws the two parts, red and blue, with their areas in the question; the
// answer (Yes, No, Cancel), Ok after a failure (told).
common::Answer NaytaJaetutKuviot(MapControl& ohjain, MapDatabase& kuva, const Kulmat& osa1, const Kulmat& osa2);
// Draws the merged outline with its area in the question.
common::Answer NaytaYhdistettyKuvio(MapControl& ohjain, MapDatabase& kuva, const Kulmat& kulmat);

// "0.000 ha" style: the area in square metres as hectares with the decimals.
QString Hehtaareina(double ala, int desimaalit = 3);

} // namespace basJaaKuvio
