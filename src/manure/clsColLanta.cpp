/*
 * Keeps a parcel's spreadings in the order added; positions count from 1, and a position outside
 * the list gives an empty result.
 */
#include "manure/clsColLanta.h"

#include <algorithm>

int clsColLanta::LisaaLanta(const Lanta& lanta)
{
    if (!lanta)
        return 0;
    ++viimeisinAvain_;
    lannat_ << lanta;
    return int(lannat_.size());
}

clsColLanta::Lanta clsColLanta::HaeLanta(int paikka) const
{
    if (paikka < 1 || paikka > lannat_.size())
        return {};
    return lannat_[paikka - 1];
}

int clsColLanta::LevityskertojenLkm(int levityskerta) const
{
    // Round 0 stands for all rounds and gives the whole count.
    if (levityskerta == 0)
        return int(lannat_.size());
    return int(std::count_if(lannat_.cbegin(), lannat_.cend(),
                             [&](const Lanta& l) { return l->milleLevityskerralle == levityskerta; }));
}

void clsColLanta::PoistaKaikkiLannat()
{
    lannat_.clear();
    viimeisinAvain_ = 0;
}
