#pragma once

#include "plandb/LohkoTietue.h"
#include "plandb/clsColLohkonNaytteet.h"

#include <QString>

// The soil values the liming windows work on: the parcel's main-sample data, or
// one of its samples as the user steps through them.
struct Kalkitusnayte {
    QString pH, pHarvo;
    QString Ca, CaPit;
    QString Mg, MgPit;
    QString Maalaji, Multavuus, MaalEtuliite;

    static Kalkitusnayte lohkosta(const LohkoTietue& lohko);
    static Kalkitusnayte naytteesta(const clsViljavuusnayte& nayte);

    // The next sample position after `paikka` of n samples, back to 1 after the
    // last; 0 when the parcel has no samples.
    static int seuraavaPaikka(int paikka, int n);

    // "Ca/Mg-suhde on 8. Suhde on sopiva." and its two other endings, or empty
    // while either value is missing. Throws NumberOverflow for a ratio beyond
    // single precision, which the windows report as a failure of the data.
    static QString CaMgSuhde(const QString& caArvo, const QString& mgArvo);
};
