#pragma once

#include "maps/KartanOhjekokoelma.h"

#include <QtGlobal>

class QWidget;

namespace maps {

// Opens the map help at the context number, over the calling window; a topic
// without a page opens the map help's first page. Failures pass silently.
void NaytaKartanOhje(QWidget* kutsuja, qint32 konteksti);

} // namespace maps
