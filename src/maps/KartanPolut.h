#pragma once

#include <QString>

// Map and farm names taken from a map path. A map is a ".dbf" file in a farm
// folder directly under the maps root; paths use "/" and keep their case.
namespace basKartta {

// The maps root, the folder a_kartat in the user's home, without a final "/".
// Only the name: making the folder is the business of whoever first needs it.
QString KarttojenKansionPolku();

// A path stored under the maps folder of any home (this one, or one copied to
// another computer or to another user's name): the same place under this
// home's maps folder `juuri` when a file (or a map's data file) lies there,
// whether or not the stored path still leads to one; otherwise the path as
// stored. Stored paths stay full paths, as every copy of the program reads them;
// only a map's background in its own farm folder is stored by its file name.
QString KarttapolkuTassaKodissa(const QString& polku, const QString& juuri = KarttojenKansionPolku());
// The same place under this home's maps folder `juuri` for a path under any
// home's maps folder, whether or not a file lies there; empty for another path.
QString KarttapaikkaTassaKodissa(const QString& polku, const QString& juuri = KarttojenKansionPolku());

// The folder of this running program's working maps ("temp", "temp_B", "temp1"
// and the overlays of the tools), under the system's temporary folder, so that
// two running copies never share them. Only the name, as above.
QString TyokarttojenKansio();
// The measuring tab's temporary figures "temp1" in that folder, without extension.
QString TilapaisetKuviot();

// The file name after the last "/" without a final ".dbf" (any case); empty for
// a bare name without any folder.
QString PalautaKartanNimi(const QString& polku);
// The name of the folder that holds the file (between the last two "/"); empty
// when the path has fewer than two.
QString PalautaYlakansio(const QString& polku);
// The name without its extension when the fourth character from the end is a
// point; otherwise empty.
QString PoistaTarkennin(const QString& nimi);
// The farm of a map path: the first folder after the maps folder `juuri`, or
// after the maps folder of any home the path was stored under; for a map outside
// every maps folder, the folder that holds it. A map lying directly in a maps
// folder, or the folder alone, has no farm (empty).
QString PalautaKartanTila(const QString& polku, const QString& juuri = KarttojenKansionPolku());

// Whether the path lies under the maps folder of another home than this one
// (`juuri` being this home's), and not in this home's at all. Nothing of
// another home is written: such a map is only looked at.
bool OnkoToisenKodinKartta(const QString& polku, const QString& juuri = KarttojenKansionPolku());

// Whether this user can store changes into the map (its data file and the
// folder where the database keeps its journal).
bool VoikoKarttaanKirjoittaa(const QString& polku);

} // namespace basKartta
