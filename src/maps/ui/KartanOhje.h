#pragma once

#include <QtGlobal>

class QWidget;

namespace maps {

// The map help's collection.
inline constexpr const char* KartanOhjeKokoelma = "kartta.chm";

// Opens the map help at the context number, over the calling window; a topic
// without a page opens the map help's first page. Failures pass silently.
void NaytaKartanOhje(QWidget* kutsuja, qint32 konteksti);

} // namespace maps
