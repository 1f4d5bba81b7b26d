#pragma once

#include "common/KeyFilters.h"
#include "common/Syottosaanto.h"

#include <QString>

// The boxes of the soil-test card and what typing into them and entering them
// does. The key filters follow the common ones: they take the typed character
// code and give the one to let through, or 0 to swallow the key.
namespace Kortinkentat {

enum class Kentta {
    Ei,
    Lohko,
    Pala,
    Peruslohko,
    Kasvulohko,
    NaytteenNro,
    NaytteenTunniste,
    NaytteenPvm,
    MKerPaks,
    JankonpH,
    Maalaji,
    Multavuus,
    // The ten value boxes follow in quantity order: pH, Ca, P, K, Mg, Cu, B, Mn, Zn, S.
    Arvo0
};
constexpr int ArvojenLkm = 10;
inline Kentta arvo(int suure)
{
    return Kentta(int(Kentta::Arvo0) + suure);
}
// The quantity of a value box, or -1 for another box.
inline int suure(Kentta kentta)
{
    const int i = int(kentta) - int(Kentta::Arvo0);
    return i >= 0 && i < ArvojenLkm ? i : -1;
}

// The longest text each box takes. The tillage depth is limited by its keys and
// checked on leaving, so a pasted text is refused there.
int MaksimiPituus(Kentta kentta);
// The largest value a value box takes (pH is tested on leaving instead).
double SuurinArvo(int suure);

// What a box takes, judged on its whole text.
common::Syottosaanto Saanto(Kentta kentta);

// The caption beside a box of the subsoil's pH or a value box ("Ca, kalsium"),
// which the card's messages name the box by; empty for another box.
QString Otsikko(Kentta kentta);

// What entering a box does to its text.
enum class Sisaantulo { EiMitaan, Tyhjenna, ValitseKaikki, KursoriLoppuun };
Sisaantulo SisaantuloKenttaan(Kentta kentta, const QString& teksti);

// A decimal number of at most maxPituus characters: a comma becomes a point, a
// character that would not leave a decimal number beeps, and one beyond the
// length is refused with the box's own message.
int DesimaaliNappain(const Tekstikentta& kentta, int nappain, int maxPituus, const QString& viesti);
// The filter of any box of the card.
int Nappain(Kentta kentta, const Tekstikentta& teksti, int nappain);

} // namespace Kortinkentat
