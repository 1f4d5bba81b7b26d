#pragma once

#include <QList>
#include <QString>

// The in-memory plan summaries: one row per planned parcel of each crop group,
// from element 1; element 0 stays empty. The groups share the fields the plan
// window touches: the parcel key, the area and the number of manure spreadings.
struct YhteenvetoRivi {
    qint32 keyLohko = 0;
    double Pala = 0;
    qint16 lantakertoja = 0;
};
using ViljaYhteenvetoRivi = YhteenvetoRivi;
using NurmiYhteenvetoRivi = YhteenvetoRivi;
using MuutYhteenvetoRivi = YhteenvetoRivi;
using MarjaYhteenvetoRivi = YhteenvetoRivi;

// The plan index: per planned parcel its key, crop group (0 VILJA, 1 NURMI,
// 2 MUUT, 3 MARJA), its row in that group's summary and its plan text.
struct SuunnitelmaHakemistoAlkio {
    qint32 keyLohko = 0;
    qint16 kasviryhma = 0;
    qint16 yhteenvedonIndeksi = 0;
    QString suunnitelmateksti;
};
