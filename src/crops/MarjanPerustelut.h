#pragma once

#include "crops/Marjantarpeet.h"

#include <QList>
#include <QString>
#include <array>

// The two short texts a berry or vegetable plan keeps of how its
// environmental-aid N and P limits came about, built from what the form shows.
// "Perustele" shows them and the plan stores them.
namespace crops::marjat {

// What the texts read of the form and the parcel. The figures are the texts
// the form shows.
struct Perustelupohja {
    // The crop, the establishment box and the refinements.
    Marjavalinnat valinnat;
    // The parcel's samples in order, and the parcel's P class.
    QList<Naytetiedot> naytteet;
    QString pLuokka;
    // The aid N change of the spring and the summer refinement.
    std::array<QString, 2> lblEuNtarkennus{"0", "0"};
    // Last year's aid N and P corrections as typed.
    std::array<QString, 2> txtEdVuodenEuKorjaus{"0", "0"};
    // The aid limits N, P, K and next year's N and P.
    std::array<QString, 3> lblTarveYht{"0", "0", "0"};
    QString lblSeurVuodenN = "0";
    QString lblSeurVuodenP = "0";
};

struct Perustelut {
    QString txtEuSeliteN;
    QString txtEuSeliteP;

    bool operator==(const Perustelut&) const = default;
};

// The P text cut to 240 characters, the N text cut to 240 and ended with ".".
Perustelut LaskeMarjanPerustelut(const Perustelupohja& pohja);

} // namespace crops::marjat
