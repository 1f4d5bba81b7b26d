#pragma once

#include <QString>
#include <functional>

// Whether a file written for the user may take the place of the file of a name:
// a printout saved as PDF, a copy of a plan or a map's backup never replaces a
// file the program holds (the open plan, its lock, a plan open in another copy
// of the program, a map, the settings, the shared databases, the delivered
// files), and a printout replaces only a PDF file. Asked when the name is
// given, before anything is written, so that the user can give another.
namespace common {

enum class Korvaaja {
    // A printout saved as a PDF file.
    Tuloste,
    // A copy of a plan or of a map; an older copy of the name is replaced only
    // when the user agrees.
    Kopio,
};

// Why the file (its path) may not be replaced, or made, by what is written:
// the text to tell the user, naming the file; empty when it may.
QString MiksiEiKorvata(const QString& polku, Korvaaja kirjoitettava);

// Of the files the program holds: why the file is one of them, naming it; empty
// when it is none. Installed at start-up by the layer that knows them.
using OhjelmanTiedostojenTuomari = std::function<QString(const QString& polku)>;
// Installs the judge (an empty one knows none) and returns the previous.
OhjelmanTiedostojenTuomari asetaOhjelmanTiedostojenTuomari(OhjelmanTiedostojenTuomari tuomari);

// Whether the file begins as a PDF file does.
bool onPdfTiedosto(const QString& polku);

} // namespace common
