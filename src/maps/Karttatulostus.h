#pragma once

#include "platform/mapcad/MapControl.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace maps {

class KarttaMalli;

// The scales of the print dialog's options "1:1000", "1:5000", "1:10000" and
// "Muu"; the last leaves the box empty for the user's own.
inline constexpr std::array<const char*, 4> TulosteenMittakaavat{"1000", "5000", "10000", ""};
// The option chosen when the dialog opens: "1:5000".
inline constexpr int AlkuMittakaava = 1;
// The scale the dialog refuses, as the user has always read it.
inline constexpr const char* MittakaavanRajat = "Anna mittakavaksi arvo 100..90000";

// What the dialog refuses of the scale box (Val of it outside 100 to 90000):
// the text to tell; none when the scale is fine.
std::optional<QString> TarkistaTulosteenMittakaava(const QString& mittakaava);

// An accepted dialog's printout: 1:Val of the scale box, the title as typed,
// the figures over the background as the map window shows it.
platform::mapcad::PrintJob Tulostusasetukset(const QString& mittakaava, const QString& otsikko);

// The notice "Tulostus kesken, odota." above every window with the
// arrow-and-hourglass pointer while the map is printed; the window layer
// supplies it. A missing function does nothing.
struct Tulostusilmoitus {
    std::function<void()> nayta;
    // Removes the notice and gives the default pointer back.
    std::function<void()> poista;
};

// The print dialog: the printout, or none when the user cancelled.
using KarttaPrintDialogi = std::function<std::optional<platform::mapcad::PrintJob>()>;

// Where a printout is saved as a PDF file when there is no printer: the
// window's file dialog over the file name proposed; empty when cancelled.
using PdfTiedostonValinta = std::function<QString(const QString& nimi)>;

// "Tulosta" of the map window: needs a map, its background and its scale, and
// is silent while a tool runs. The window is locked as for "Mittakaava" while
// the dialog is up and the map prints. Without a printer the printout is
// offered as a PDF file named after its title, or the map when it has none.
void cmdTulosta_Click(KarttaMalli& malli, platform::mapcad::MapControl& kartta, const KarttaPrintDialogi& NaytaPrint,
                      const Tulostusilmoitus& ilmoitus, const PdfTiedostonValinta& valitsePdf = {});

} // namespace maps

namespace basKartta {

// Prints the map after the user has checked the printer (OK and Cancel), the
// notice up meanwhile; the title line only when the title is not empty. Where
// there is no printer and `valitsePdf` is given, the user is asked instead
// whether to save the printout as a PDF file, and chooses the file; its name is
// proposed from the title, else from `kartanNimi`. A printer that cannot be used
// is told once the notice has gone, a file that cannot be written in the
// disk-error box; any other failure is the program-error box "Kartta". True
// when the map was printed or saved.
bool TulostaKartta(platform::mapcad::MapControl& kartta, const platform::mapcad::PrintJob& tuloste,
                   const maps::Tulostusilmoitus& ilmoitus, const maps::PdfTiedostonValinta& valitsePdf = {},
                   const QString& kartanNimi = {});

} // namespace basKartta
