#pragma once

#include <QList>
#include <QString>

// One variety or seed batch of lajike.mdb.
struct LajikeTietue {
    QString fdtxtLajike; // blank-padded to 40 characters
    float fdsgKylvotiheys = 0;
    float fdsgTsp = 0;
    float fdsgItavyys = 0;
    float fdsgKgHa = 0;
    qint16 fdiMinkaVuodenSiementa = 0;
};

// Element 0 is "-", no variety.
using LajikeTaulukkoTyyppi = QList<LajikeTietue>;
