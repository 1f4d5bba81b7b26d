// The rows of the map windows.
#include "TallennetutLuvut.h"

namespace tallennetut_luvut {

Alue kartat()
{
    Alue a;
    a.odottaa = {
        {"Teksti", "kartan tekstit"},         {"Kartta", "kartat"},
        {"Liita", "lohkojen kartat"},         {"UusiKartta", "kartat"},
        {"Muotoilut", "kartan muotoilut"},    {"KartanMitat", "kartan mitat"},
        {"MuutaLohko", "lohkon perustiedot"},
    };
    return a;
}

} // namespace tallennetut_luvut
