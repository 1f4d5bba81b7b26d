#include "manure/clsColLanta.h"

void clsColLanta::PoistaKaikkiLannat()
{
    lannat_.clear();
    viimeisinAvain_ = 0;
}
