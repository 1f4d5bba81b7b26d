#pragma once

#include <QString>

// Cutting paths into folder and file name, and the platform's own folders.
// Paths are Linux paths: "/" is the only separator; a "\" or ":" is an ordinary
// character of a name here.

namespace PERUS {

// The path up to and including its last "/"; the empty text when it has none.
QString PolunKansio(const QString& polku);
// The part after the last "/"; the empty text when the path has no "/" (a bare
// file name) or ends with one.
QString PolunTiedostonimi(const QString& polku);

// The folder for temporary files, ending with "/".
QString HaeTempKansio();
// The user's documents folder, ending with "/": XDG_DOCUMENTS_DIR when it names
// an existing folder, else the one the user's folder settings name (Qt's
// documents location) when it exists, else "Documents" in the home folder
// (which may not exist yet). The plans folder is made in it and the file
// dialogs that save the user's own files open there.
QString Asiakirjakansio();
// The file a path names, whatever the spelling of the path: a link, "..", or a
// relative path lead to the same text, also for a file not made yet (its
// folder's links resolved). Letter case is part of a name here.
QString TiedostonTunniste(const QString& polku);
// Whether the two paths name the same file.
bool SamaTiedosto(const QString& a, const QString& b);

// The maps folder a_kartat in the user's home, without a final "/". Only the
// name: making the folder is the business of whoever first needs it.
QString KarttojenKansio();
// The file of the maps folder that remembers the highest polygon key each map
// name of a farm has given, for the maps made again under the name (see
// maps/Kuvioavainmuisti). Only the name.
QString KuvioavaintenMuisti(const QString& karttojenKansio = KarttojenKansio());
// The system folder of the platform the program was first written for. There is
// no such folder here; the user's home folder, ending with "/", takes its place.
QString HaeWindowsKansio();

} // namespace PERUS

namespace basTIEDOSTOT {

// The same cuts as PERUS::PolunKansio and PERUS::PolunTiedostonimi; with a
// single separator the two modules' helpers no longer differ.
QString PolunKansio(const QString& polku);
QString PolunTiedostonimi(const QString& polku);

} // namespace basTIEDOSTOT
