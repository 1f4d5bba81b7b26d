#pragma once

#include <QString>

namespace LANNOITA {

// A fertiliser's stock as every window, list and printout shows it, all by one
// rule so that start = used + left as shown whenever the plan uses no more than
// the start:
// - the start as its single holds it, with its decimals when it has them
//   (1888,6: a start from an older plan keeps what its user typed);
// - the plan's use in whole kilograms;
// - left = start − used, worked out on the figures shown, with the start's
//   decimals (1888,6 less 1888 leaves 0,6, never 0 or 0,5999756), never below 0.
// Showing the start whole instead would hide kilograms the plan holds; showing
// left whole would lose them between start and used.
struct Varastoluvut {
    QString alussa;
    QString kaytetty;
    QString jaljella;
    // What of the start the plan uses: start − left (the farm summary's stocks).
    QString varastosta;
    // The start and left figures as shown, for comparing and storing.
    double alussaKg = 0;
    double jaljellaKg = 0;
    // The whole kilograms used, the figure `kaytetty` shows.
    double kaytettyKg = 0;

    bool operator==(const Varastoluvut&) const = default;
};

Varastoluvut LaskeVarastoluvut(float aloitusvarasto, float kaytetty);

// The left kilograms a refreshed fertiliser keeps (LaskeVarastoluvut's, held as
// a single) as the lists of what is left show them: the stock window's text.
QString JaljellaTekstina(float varasto);

} // namespace LANNOITA
