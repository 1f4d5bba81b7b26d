#pragma once

#include "manure/clsLanta.h"

#include <QList>

// The manure spreadings of one parcel.
class clsColLanta {
public:
    int LevityskertojenLkm() const { return int(lannat_.size()); }
    void PoistaKaikkiLannat();

private:
    QList<clsLanta> lannat_;
    int viimeisinAvain_ = 0;
};
