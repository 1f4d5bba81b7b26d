#pragma once

#include "maps/Kohteenvalinta.h"

#include <QString>
#include <functional>

// Moving the corners of a parcel or an obstacle polygon by pointing.
namespace basKartta {

// The polygon's area and perimeter as the labels show them: "Ala: " in hectares
// and "Kehä: " in metres.
QString AlanTeksti(double ala);
QString KehanTeksti(double keha);

// The user picks a polygon of the layer ("LOHKOT" or "ESTEET"; the smallest
// under the click), then corners of it, each moved to the next point given.
// Every move is written at once and the polygon's area and perimeter computed
// again; with `nayta` -1 they are written into the labels (`keha`, `ala`).
// The key of the polygon changed, else empty. `peruttu` becomes -1 when the user
// cancelled before any corner was moved, which ends the tool.
QString SiirraKulmaa(const QString& polku, const QString& kerros, MapControl& ohjain, int& peruttu, int nayta,
                     const Opaste& keha, const Opaste& ala, const Opaste& opaste = {});

} // namespace basKartta
