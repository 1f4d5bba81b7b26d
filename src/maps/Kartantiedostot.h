#pragma once

#include <QString>

// What every way to a map checks first: that the folder a map or farm is made
// or restored in can be written, that both files of a map are there, and that
// the name of a background fits the map. Each says what is wrong in Finnish,
// naming the folder or file and what the user can do, before anything is asked
// or made.
namespace basKartta {

// What is about to be made in a folder.
enum class Kansiotoimi {
    // A new map in a farm folder.
    UusiKartta,
    // A new farm folder in the maps folder.
    UusiTila,
    // A map restored from its backup into a farm folder.
    Palautus,
    // The maps folder's record of the polygon keys each map name has given,
    // written before a map is deleted or replaced.
    Kuvioavaimet,
};

// Why the user cannot make files in the folder (its rights, as the system
// tells them), naming the folder and what can be done; empty when it can.
// `kartta` is the map restored, named in the text of a restore.
QString KansioEiKirjoitettava(Kansiotoimi toimi, const QString& kansio, const QString& kartta = {});
// The same told as a warning; true when the folder can be written.
bool SaakoKansioonKirjoittaa(Kansiotoimi toimi, const QString& kansio, const QString& kartta = {});

// The farm folder of the maps folder `juuri` that the file would lie in, where
// the farm's maps are (a folder named BACKUP is none); empty for a file
// anywhere else. Links and "." or ".." in the path are followed.
QString TilanKansio(const QString& tiedosto, const QString& juuri);

// Why the map (its path with or without ".dbf") cannot be opened by its files:
// its data file or its index file missing, naming that file and what can be
// done; empty when both are there.
QString KartanTiedostoPuuttuu(const QString& polku);
// The same told as a warning; true when both files are there.
bool KartanTiedostotLoytyvat(const QString& polku);
// The map's index file, its extension in any case as it lies on disk ("name.ndx" when none is there).
QString KartanIndeksitiedosto(const QString& polku);

// The background's name as the map stores it: a bitmap in the map's own folder
// by its file name, so that a map in a home of any length takes it; any other
// by its full path.
QString TaustanTallennusnimi(const QString& kartta, const QString& kuva);
// Why the background's name cannot be stored in a map of TEXT width `leveys`
// (four such pieces); empty when it fits.
QString TaustanNimiEiMahdu(const QString& kartta, const QString& kuva, int leveys);

} // namespace basKartta
