#pragma once

#include <QString>

// One soil-test sample of a parcel, one row of NAYTTEET. Values and class names
// are kept as the texts the soil-test card shows.
struct clsViljavuusnayte {
    qint32 naytFkeyLohko = 0;
    qint32 naytNroLohkolla = 0;
    bool naytOnPaanayte = false;
    QString naytNumero;
    QString naytTunniste;
    qint16 naytmKerPaks = 0;
    QString naytMultavuus;
    QString naytMaalaji;
    QString naytMaalEtuliite;
    QString naytJankonMaalaji;
    double naytJankonpH = 0;
    QString naytpH, naytCa, naytP, naytK, naytMg, naytCu, naytB, naytMn, naytZn, naytS;
    QString naytpHarvo, naytCaPit, naytPPit, naytKPit, naytMgPit, naytCuPit, naytBPit, naytMnPit, naytZnPit, naytSPit;
    QString sNaytetietojenPvm;
};
