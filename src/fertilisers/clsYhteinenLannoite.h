#pragma once

#include <QString>

// One element of a quick plan: a parcel given the common fertiliser of its
// group, or (with the parcel fields left empty) one fertiliser's total.
struct clsYhteinenLannoite {
    // The parcel's list text without its crop part.
    QString sLohkonNimi;
    qint32 lLohkonAvain = 0;
    double dLohkonAla = 0;
    QString sKasvi;
    // Name + " " + N-P-K text.
    QString sLannoite;
    qint32 lLannoitteenIndeksi = 0;
    // The rate in whole kg/ha; in a total element the amount in whole kg.
    qint32 dLannoitettaKgHa = 0;
    // The number followed by "a".
    QString sAvainJoukossa;

    bool operator==(const clsYhteinenLannoite&) const = default;
};
