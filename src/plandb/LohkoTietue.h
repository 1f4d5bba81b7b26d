#pragma once

#include <QString>

// The current parcel: one row of LOHKOT with the soil data of its main sample.
// Fixed-width texts are kept padded with blanks to their width.
struct LohkoTietue {
    qint32 keyLohko = 0;
    qint32 fKeyTamaVuosi = 0;
    QString tauluTamaVuosi;
    qint32 fKeyVilja = 0;
    qint32 fKeyNurmi = 0;
    qint32 fKeyMuut = 0;
    qint32 fKeyMarja = 0;
    qint32 fKeyKalSu = 0;
    qint16 edVuodenN = 0;
    qint16 edVuodenP = 0;
    qint16 edVuodenK = 0;
    qint16 edVuodenYmpN = 0;
    qint16 edVuodenYmpP = 0;
    QString Lohko; // 20
    QString perLohTunnus;
    QString kasvuLohTunnus;
    QString sNumeroListassa;
    float Pala = 0;
    qint16 MKerPaks = 0;
    QString Multavuus;     // 19
    QString Maalaji;       // 25
    QString MaalEtuliite;  // 14
    QString JankonMaalaji; // 25
    double JankonpH = 0;
    QString pHarvo, pH; // values 4, class names 12
    QString CaPit, Ca;
    QString PPit, p;
    QString KPit, k;
    QString MgPit, Mg;
    QString CuPit, Cu;
    QString BPit, b;
    QString MnPit, Mn;
    QString ZnPit, Zn;
    QString SPit, s;
    QString txtNaytteenPvm;
};
