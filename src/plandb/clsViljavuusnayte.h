#pragma once

#include <QString>

// One soil-test sample of a parcel, one row of NAYTTEET. Values and class names
// are kept as the texts the soil-test card shows.
struct clsViljavuusnayte {
    // The NAYTTEET row the sample was read from (its rowid), 0 for one made
    // anew: stored again, the sample keeps that row's digits of what it holds
    // as the row had it, whatever samples were deleted, added or renumbered.
    qint64 tallennettuRivi = 0;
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
