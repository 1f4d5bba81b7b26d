/*
 * Empties the list of used manures, bringing lukumaara back to 0.
 */
#include "manure/clsColKaytetytLannat.h"

void clsColKaytetytLannat::PoistaKaikkiLannat()
{
    lannat_.clear();
}
