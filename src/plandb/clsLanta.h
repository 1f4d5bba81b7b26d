#pragma once

#include <QString>

// One manure spreading of a parcel, one row of LANTA.
struct clsLanta {
    qint32 keyLanta = 0;
    qint32 fKeyLohko = 0;
    qint32 fKeySuunnitelma = 0;
    qint16 milleLevityskerralle = 0;
    qint16 keyLantalaji = 0;
    qint16 levitystapa = 0;
    qint16 maara = 0;
    QString lantanimi; // 20 characters
    float pitoisuusN = 0;
    float pitoisuusP = 0;
    float pitoisuusK = 0;
    qint16 hyvKayttoN = 0;
    qint16 hyvKayttoP = 0;
    qint16 hyvKayttoK = 0;
    float saantiN = 0;
    float saantiP = 0;
    float saantiK = 0;
    qint16 saantiEuN = 0;
    qint16 saantiEuP = 0;
    qint16 seurVuodenN = 0;
    qint16 seurVuodenEuN = 0;
    qint16 tilPaino = 0;
    qint16 maaranIlmoitustapa = 0; // -1 t/ha, 0 m3/ha
    float saantiKokonaisN = 0;

    bool operator==(const clsLanta&) const = default;
};
