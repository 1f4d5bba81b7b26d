#pragma once

#include <QString>

// One entry of a base parcel's rotation history in memory, as the rotation
// window and the autumn-manure notes use it.
struct clsKiertoAlkio {
    qint32 lPeruslohkonFKey = 0;
    QString sAlkionTyyppi;
    QString sVuosi;
    QString sKasvulohkonTunnus;
    double dKasvulohkonAla = 0;
    QString sKasvi;
    double dPTase = 0;
    double dNTase = 0;
    double dKTase = 0;
    QString sMuistiinpano;
    QString sNurmenPerustVuosi;
    QString sSyksynLantamerkinta;
    QString sAvainLevylla; // the row's key in KIERROT, as decimal text
    QString sPTausausmerkinta;

    bool operator==(const clsKiertoAlkio&) const = default;
};
