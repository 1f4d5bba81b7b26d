#include "soil/clsColLohkonNaytteet.h"

bool clsColLohkonNaytteet::PoistaKaikkiNaytteet()
{
    naytteet_.clear();
    return true;
}
