#pragma once

#include <QString>

// A printout kept as a PDF file where there is no printer to print it on.
namespace common {

// Asked when a printout finds no printer.
inline constexpr const char* EiTulostintaKysymys = "Tulostinta ei ole. Tallennetaanko tuloste PDF-tiedostoksi?";

// Asks whether a printout that finds no printer is saved as a PDF file instead:
// true for "Kyllä".
bool TallennetaankoPdfTiedostoksi();

// The name a printout is saved under as a PDF file: its title with ".pdf". The
// characters a file name cannot hold on the desktops it may be copied to become
// "-"; an empty title gives "Tuloste.pdf".
QString PdfTiedostonNimi(const QString& otsikko);

} // namespace common
