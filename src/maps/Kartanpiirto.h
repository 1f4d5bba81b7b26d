#pragma once

#include "platform/mapcad/MapControl.h"

#include <QString>
#include <QStringList>

// Drawing maps on the canvas, and its pointer.
namespace basKartta {

using platform::mapcad::MapControl;

// Opens the map in the slot, rebuilds its picture and paints, and closes it;
// with a second map, that one is then opened in its slot and painted over the
// first. The hourglass meanwhile. True when every map opened.
bool PiirraKartta(MapControl& kartta, const QString& polku, int paikka, const QString& toinenPolku = {},
                  int toinenPaikka = 0);

// Opens the map in the slot; with `piilotaKaikki` hides every layer of the
// window's nine, then shows the given ones in order; with `piirra` rebuilds the
// slot's picture and paints. The slot is closed afterwards. False when the map
// does not open (reported).
bool NaytaKartanKerrokset(const QString& polku, int paikka, MapControl& kartta, bool piilotaKaikki,
                          const QStringList& kerrokset, bool piirra);
// The same on a map open already, which stays open.
void NaytaKartanKerrokset(platform::mapcad::MapDatabase& avattu, int paikka, MapControl& kartta, bool piilotaKaikki,
                          const QStringList& kerrokset, bool piirra);

// The canvas's pointer: 0 h_point, 1 the canvas's own, 2 the standard arrow, 3
// pen, 4 ku_point, 5 te_point, 6 vi_point, 7 te_vi_point, 8 te_ku_point; any
// other kind the canvas's own.
void AsetaKursorit(int laji, MapControl& kartta);

} // namespace basKartta
