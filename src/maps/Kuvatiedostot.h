#pragma once

#include <QString>
#include <functional>

// The background bitmap's header: its size on the scanned sheet and its colours.
namespace basKartta {

// The physical size in metres of a scanned bitmap: pixels over pixels per metre,
// both ways. Only for a header of 40 bytes with one plane, a width and height
// and both resolutions; false otherwise (told to the user when asked).
bool LueKuvanMitat(const QString& kuva, bool ilmoita, double& leveys, double& korkeus);

// The bits per pixel when they are 1, 4, 8, 16, 24 or 32; else 0 (told when asked).
int LueKuvanVarimaara(const QString& kuva, bool ilmoita);

// True when the bitmap opens as one: a readable BMP file with a width and height.
bool OnkoTaustaLadattu(const QString& kuva);

// What the user is told of a bitmap that is there but cannot be shown: cut
// short, past the canvas's pixel limit or not decodable.
QString KuvaEiKelpaa(const QString& kuva);

// What the user is told of a background bitmap that is not there, naming it.
QString TaustaPuuttuu(const QString& kuva);

// Whether a bitmap chosen for a background will do: one of an accepted colour
// depth that the canvas shows (`naytettava`, by the canvas's own rules). A file
// that is not there is told as missing; one that is there but whose header
// cannot be read, or that the canvas refuses, as one that cannot be used; a
// colour depth by its own message.
bool KelpaakoTaustaksi(const QString& kuva, const std::function<bool(const QString&)>& naytettava);

} // namespace basKartta
