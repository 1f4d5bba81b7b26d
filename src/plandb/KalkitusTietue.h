#pragma once

#include <QString>

// The liming plan of a parcel, one row of KALKKI: the plan being made, or the
// last one read.
struct KalkitusTietue {
    qint32 keyKalkki = 0;
    qint32 fKeyLohko = 0;
    qint16 kasvi = -1; // the crop whose pH target set the plan: 0 cereals and grass, 1 potato, 2 sugar beet
    QString txtKasvi;  // stored at most 20 characters
    float tavoitePh = 0;
    QString txtKalkkilaji; // stored at most 30 characters
    float tHa = 0;
    float yhteensa = 0;
};
