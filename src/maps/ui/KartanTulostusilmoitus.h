#pragma once

#include "maps/Karttatulostus.h"

class QWidget;

namespace maps {

// The notice frmTulostusKesken over the owner's window, above every window,
// with the arrow-and-hourglass pointer while the map prints.
Tulostusilmoitus KartanTulostusilmoitus(QWidget* omistaja);

} // namespace maps
