#pragma once

#include "maps/KartanPolut.h"

#include <QString>

// Whether a map may take changes, and what the user is told when it may not:
// each kind of map that cannot be changed has its own way out.
namespace basKartta {

enum class Kartansuoja {
    // This user may write the map and it is no other home's.
    Muutettavissa,
    // A map of this home's maps folder that this user may not write.
    OmaVainLuku,
    // A map under another home's maps folder with no copy in this home's:
    // never written, whatever the rights.
    ToisenKodin,
    // A map outside every maps folder that this user may not write.
    MuuallaVainLuku,
};

// `juuri` is this home's maps folder.
Kartansuoja KartanSuoja(const QString& polku, const QString& juuri = KarttojenKansionPolku());

// Why the map cannot be changed and what the user can do about it: the same
// words when it opens and at each change refused. Empty for a map that may be changed.
QString VainLukuViesti(const QString& polku, const QString& juuri = KarttojenKansionPolku());

// What the user can do about a background that is missing or cannot be used:
// "Hae tausta" on a map that may be changed; on another, a way that does not
// need storing into the map.
QString TaustanKorjausohje(const QString& polku, const QString& juuri = KarttojenKansionPolku());

// What is told when the map's data file is gone from under an open map (its
// farm folder renamed or deleted meanwhile), naming the file.
QString KarttaPuuttuu(const QString& polku);

} // namespace basKartta
