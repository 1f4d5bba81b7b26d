#pragma once

#include <QString>

// The files this program holds, which no file written for the user may replace:
// a plan open here or in another copy of the program, and its lock file; a
// map's files and the background bitmaps in a farm folder of the maps folder,
// and the maps folder's memory of the polygon keys given; the settings file, the
// shared databases and the template of the user's data folder; and anything in
// the folder of the delivered files.
namespace OhjelmanTiedostot {

// Why the file is one the program holds, naming it and asking for another
// name; empty when it is none.
QString MiksiVarattu(const QString& polku);

// Makes MiksiVarattu the judge that common::MiksiEiKorvata asks.
void asenna();

} // namespace OhjelmanTiedostot
