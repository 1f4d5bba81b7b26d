/*
 * Converts, checks and compares a parcel's base data as typed in a form. The functions keep no
 * state; the caller passes the given and the typed values through them.
 */
#include "maps/LohkonPerustiedot.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"

namespace frmMuutaLohkoSaannot {

QString AlaTekstina(float ala)
{
    return PERUS::MuotoileDesimaaliteksti(common::Format(ala, "0.###"));
}

float AlaTekstista(const QString& teksti)
{
    return float(common::Val(teksti));
}

// An area of 1.23456 is shown as "1.235". If that text is unchanged the result is 1.23456, so
// merely opening and accepting the form does not round the area.
float AlaTekstista(const QString& teksti, float annettu)
{
    return teksti == AlaTekstina(annettu) ? annettu : AlaTekstista(teksti);
}

QString Puute(const LohkonPerustiedot& tiedot)
{
    if (tiedot.nimi.trimmed().isEmpty() || tiedot.peruslohko.trimmed().isEmpty() ||
        tiedot.kasvulohko.trimmed().isEmpty())
        return "Anna tiedot kaikkiin tekstikenttiin";
    if (tiedot.ala == 0)
        return "Anna pinta-ala.";
    return QString();
}

LohkonPerustiedot Siistitty(const LohkonPerustiedot& tiedot)
{
    return {tiedot.nimi.trimmed(), tiedot.peruslohko.trimmed(), tiedot.kasvulohko.trimmed(), tiedot.ala};
}

bool Muuttunut(const LohkonPerustiedot& annetut, const LohkonPerustiedot& uudet)
{
    // Areas are compared exactly, which works because an untouched box gives back the very number
    // it was filled with.
    return annetut.nimi.trimmed() != uudet.nimi.trimmed() ||
           annetut.peruslohko.trimmed() != uudet.peruslohko.trimmed() ||
           annetut.kasvulohko.trimmed() != uudet.kasvulohko.trimmed() || annetut.ala != uudet.ala;
}

// Returns the key to enter, or 0 to drop it. The length is that before the key, so with 7
// characters an eighth is refused, while backspace still works.
int AlanNappain(const Tekstikentta& kentta, int nappain)
{
    const int sallittu = PERUS::SalliDesimaalinappain(nappain);
    if (sallittu == 0) {
        common::beep();
        return 0;
    }
    if (sallittu != PERUS::Askelpalautin && kentta.teksti.size() >= 7 && !kentta.valintaa) {
        common::beep();
        common::show("Kentässä sallitaan enintään 7 merkkiä", common::Icon::Warning);
        return 0;
    }
    return sallittu;
}

} // namespace frmMuutaLohkoSaannot
