#pragma once

#include <QString>

// The files a running copy of the program makes for itself and removes when it
// ends: its folder of working maps under the temporary folder, and a new map
// while it is being made, under a name of its own in the farm folder. What a
// copy left when it ended without removing them is removed at the next start.
namespace basKartta {

// The name a new map is made under in its farm folder before it is renamed into
// place whole: it carries this copy's process number and is never listed as a map.
QString UudenKartanTyonimi(const QString& kansio, const QString& nimi);
// True for a file name made by UudenKartanTyonimi (with any extension).
bool OnkoUudenKartanTyonimi(const QString& tiedostonimi);

// At start: removes the working-map folders under the temporary folder, and the
// unfinished new maps in the farm folders under the maps root, of copies that
// no longer run. Whatever cannot be removed is left for the next time, silently.
void PoistaPaattyneidenTyotiedostot(const QString& tilapainen, const QString& juuri);
void PoistaPaattyneidenTyotiedostot();
// At exit: removes this copy's own folder of working maps.
void PoistaOmatTyokartat();

// Removes a working map's files (path with or without ".dbf"): its data file,
// a journal left beside it and its companion. Silently.
void PoistaTyokartanTiedostot(const QString& polku);

} // namespace basKartta
