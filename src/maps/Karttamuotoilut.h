#pragma once

#include "maps/Kerrosmuotoilut.h"
#include "maps/MuutosMalli.h"
#include "platform/mapcad/MapControl.h"

#include <QString>

// The look of a map: the formats of its layers and its text style for the whole
// map, and one figure's own format.
namespace basKartta {

// The dialog's text fields from the map's text style.
void AsetaTekstityyli(maps::Muutoslomake& lomake, const Tekstityyli& tyyli);

// "Muotoilut": the formats of LOHKOT, ESTEET and VIIVAT and the text style are
// read, each only when the one before was; when all were, the dialog is shown
// over them and, when accepted, those of the four it changed are written as one
// change (VIIVAT with the fill it had). True when accepted and written.
bool AsetaMuotoilut(const QString& polku, const maps::MuutoslomakkeenNaytto& nayta);

// Formats the figure of the layer picked on the map: it blinks, the dialog shows
// its own format (the layer's where it follows the layer) in the mode of the
// layer, and what an accepted one changed is stored as the figure's own. The ID
// when stored, else empty. Layers other than LOHKOT, ESTEET and VIIVAT show nothing.
QString MuotoileKohde(platform::mapcad::MapControl& ohjain, const QString& polku, const QString& id,
                      const QString& kerros, const QString& avain, const maps::MuutoslomakkeenNaytto& nayta);

} // namespace basKartta
