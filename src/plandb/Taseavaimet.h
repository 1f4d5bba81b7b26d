#pragma once

#include <QString>

// The keys that let balance entries, content rows and source parcels stand in
// one list or one collection.
namespace basTaselaskenta {

// A user row's key lowered back to the one stored: keys of a million and more
// lose the million, smaller keys stay.
qint32 TaulukonAvain(qint32 avain);
// Collection keys: "a" and a content row's key, "b" and an entry's key, "a" and a parcel's key.
QString PitoisuusrivinAvain(qint32 avain);
QString TasevienninAvain(qint32 avain);
QString LohkonKokoelmaAvain(qint32 keyLohko);

// The source list's line key: parcel key x 100 + line (1 head, 2 crop, 3 to 6
// harvests 1 to 4). Separators carry -1, which decodes to parcel -1.
qint32 YhdistettyAvain(qint32 keyLohko, qint32 rivi);
// Rounded down.
qint32 LohkonAvainYhdistetysta(qint32 avain);
// What is left after the parcel key truncated toward zero.
qint32 SadonNroYhdistetysta(qint32 avain);

} // namespace basTaselaskenta
