#pragma once

#include <QString>

// The nutrient contents of one harvested crop, a row of tbTaseNimikkeet: one of
// the program's table values, or one of the user's own analyses kept in the plan.
struct clsTaseSadonPitoisuusAlkio {
    bool bKayttajanRivi = false; // the user's own row; not stored, told by where the row was read
    QString sVara;               // spare text, carried unchanged through every edit
    QString sMuistiinpano;
    qint32 lAvain = 0; // in memory: the stored key, raised for a user row (basTaselaskenta::KayttajanRivinAvain)
    double dValkPros = 0;
    double dPPros = 0; // of the dry matter
    double dNPros = 0; // of the dry matter
    double dKuivaAinePros = 0;
    QString sKasviryhma;
    QString sKasvinNimi;

    bool operator==(const clsTaseSadonPitoisuusAlkio&) const = default;
};
