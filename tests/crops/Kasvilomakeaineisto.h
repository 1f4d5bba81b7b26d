#pragma once

#include "state/GLOBAL.h"

#include <QString>

// What the crop-form tests put in the program state: catalogue rows, the
// current parcel's soil samples and its manure spreadings.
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

// A sample of the current parcel with its soil type, P and K classes and humus.
inline void nayte(const QString& maalaji, const QString& p, const QString& k, const QString& multavuus = {})
{
    clsViljavuusnayte n;
    n.naytMaalaji = maalaji;
    n.naytMultavuus = multavuus;
    n.naytP = p;
    n.naytK = k;
    GLOBAL::state().colLohkonNaytteet.LisaaNayteArvoina(n);
}

// A spreading of cattle slurry, 30 m3/ha, for the application (-1 last autumn).
struct Levitys {
    qint16 kerralle = 1;
    float n = 0;
    float p = 0;
    float k = 0;
    qint16 euN = 0;
    qint16 euP = 0;
    float seurVuodenN = 0;
};

inline clsColLanta::Lanta lanta(const Levitys& l)
{
    auto lanta = std::make_shared<clsLanta>();
    lanta->setLantanimi("Naudan lietelanta");
    lanta->maara = 30;
    lanta->milleLevityskerralle = l.kerralle;
    lanta->saantiN = l.n;
    lanta->saantiP = l.p;
    lanta->saantiK = l.k;
    lanta->saantiEuN = l.euN;
    lanta->saantiEuP = l.euP;
    lanta->seurVuodenN = l.seurVuodenN;
    return lanta;
}

} // namespace crops_tests
