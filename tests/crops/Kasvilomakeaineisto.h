#pragma once

#include "state/GLOBAL.h"

#include <QString>

// What the crop-form tests put in the program state: catalogue rows and the
// current parcel's soil samples.
namespace crops_tests {

inline void lannoite(LannoiteTietue& l, const QString& nimi, const QString& npk, float n, float p, float k)
{
    l.nimi = nimi;
    l.NPK = npk;
    l.n = n;
    l.p = p;
    l.k = k;
    l.sallittuLohkolla = -1;
}

// A sample of the current parcel with its soil type and P and K classes.
inline void nayte(const QString& maalaji, const QString& p, const QString& k)
{
    clsViljavuusnayte n;
    n.naytMaalaji = maalaji;
    n.naytP = p;
    n.naytK = k;
    GLOBAL::state().colLohkonNaytteet.LisaaNayteArvoina(n);
}

} // namespace crops_tests
