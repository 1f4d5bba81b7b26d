#pragma once

#include <QString>

namespace bench {

inline constexpr int KartanLohkoja = 1000;
inline constexpr int LohkonKulmia = 40;
inline constexpr int KartanEsteita = 200;
inline constexpr int KartanViivoja = 100;
inline constexpr int KartanTeksteja = 1000;

// The centre of the parcel polygon of the key (from 1): parcels lie in rows of
// 40, 100 m apart, each a 40-cornered ring of radius 45 m.
double lohkonKeskiX(int keyLohko);
double lohkonKeskiY(int keyLohko);

// The map of a generated plan, at the path its links name (kartanPolku), made
// once: a new map with KartanLohkoja parcel polygons whose IDs the links name
// (polygoninTunnus of the keys 1, 2, ...), KartanEsteita square obstacles inside
// every fifth parcel, KartanViivoja lines and KartanTeksteja texts, one at each
// parcel's centre. Returns the map's path without extension.
const QString& kartta(const QString& suunnitelma);

} // namespace bench
