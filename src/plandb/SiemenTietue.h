#pragma once

#include <QString>

// The seed plan of the current parcel, one row of SIEMEN. The two varieties are
// fixed texts of 40 characters.
struct SiemenTietue {
    qint32 keySiemen = 0;
    qint32 fKeyLohko = 0;
    QString mikaVuosi;
    QString lajike0 = QString(40, u' ');
    float kylvotiheys = 0;
    float tsp = 0;
    float itavyys = 0;
    float kgHa0 = 0;
    float yhteensa0 = 0;
    QString lajike1 = QString(40, u' ');
    float kgHa1 = 0;
    float yhteensa1 = 0;

    bool operator==(const SiemenTietue&) const = default;
};
