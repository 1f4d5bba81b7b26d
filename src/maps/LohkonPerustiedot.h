#pragma once

#include "common/KeyFilters.h"

#include <QString>

// The base data of a parcel that can be changed while it has a plan: its name,
// ids and area.
struct LohkonPerustiedot {
    QString nimi;
    QString peruslohko;
    QString kasvulohko;
    float ala = 0;
};

namespace frmMuutaLohkoSaannot {

// The area as the box shows it: up to three decimals, a point as decimal sign.
QString AlaTekstina(float ala);
// The area the box's text reads as.
float AlaTekstista(const QString& teksti);
// The same for a box filled with the given area: while the box shows the text
// it was filled with, the area itself with all its digits, for the box shows
// three decimals at most.
float AlaTekstista(const QString& teksti, float annettu);
// What keeps the typed values from being accepted ("" when nothing): a text
// left empty, then an area of 0.
QString Puute(const LohkonPerustiedot& tiedot);
// The values as they are kept: the texts trimmed.
LohkonPerustiedot Siistitty(const LohkonPerustiedot& tiedot);
// Whether the trimmed values differ from the given ones.
bool Muuttunut(const LohkonPerustiedot& annetut, const LohkonPerustiedot& uudet);
// The area box takes digits, a comma or a point as a point, and at most 7
// characters unless typing over a selection; a longer text is refused with a message.
int AlanNappain(const Tekstikentta& kentta, int nappain);

} // namespace frmMuutaLohkoSaannot
