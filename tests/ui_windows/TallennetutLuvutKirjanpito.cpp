// The rows of the ledger and the rotation windows.
#include "TallennetutLuvut.h"

namespace tallennetut_luvut {

Alue kirjanpito()
{
    Alue a;
    a.odottaa = {
        {"KirjanpidonLannoitevalinta", "kirjanpidon lannoitukset"},
        {"TilanKeskisato", "kirjanpidon sadot"},
        {"Keskisato", "kirjanpidon sadot"},
        {"KirjanpidonLantavalinta", "kirjanpidon lannoitukset"},
        {"Kirjaa", "kirjanpito"},
        {"HoitomerkintaUseita", "kirjanpito"},
        {"SatomerkintaUseita", "kirjanpito"},
        {"TuoLannoitteetSuunnitelmastaUseita", "kirjanpito"},
        {"ValmiitMerkinnat", "kirjanpidon valmiit merkinnät"},
        {"Kierto", "viljelykierto"},
        {"Kiertomerkinta", "viljelykierto"},
        {"KierronLohkot", "viljelykierto"},
        {"PoistaKiertovuosi", "viljelykierto"},
        {"TulostettavatKierrot", "tulosteen valinnat"},
    };
    return a;
}

} // namespace tallennetut_luvut
