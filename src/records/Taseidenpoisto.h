#pragma once

#include "plandb/clsTaseTulosalkio.h"

#include <QString>

// Removing balance entries from a plan, one, a whole year, or one replaced by
// its corrected form. A failure shows the program-error box with the routine's
// own context and gives false; the table is then as it was.
namespace basTaselaskenta {

// The entry with the key; a key that is not there removes nothing and is no failure.
bool PoistaTasevienti(const QString& polku, qint32 avain);

// Every entry of the year.
bool PoistaVuodenTasetiedot(const QString& polku, qint16 vuosi);

// The corrected entry stored as a new row and the old row removed, both or
// neither: a store that fails keeps the old entry. The new row's key is given
// back; the new row keeps the old one's printout mark, which no entry holds.
bool KorvaaTasevienti(const QString& polku, qint32 vanhaAvain, qint32& uusiAvain, const clsTaseTulosalkio& tapahtuma);

} // namespace basTaselaskenta
