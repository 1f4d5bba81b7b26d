// The rows of the balance windows, the form 102B, the basic parcels and the landlords.
#include "TallennetutLuvut.h"

namespace tallennetut_luvut {

Alue taseet()
{
    Alue a;
    a.odottaa = {
        {"PTase", "P-tase"},
        {"Tasetiedot", "taseet"},
        {"Tase", "taseet"},
        {"TasePitoisuudet", "omat pitoisuudet"},
        {"TaseKayttajanOmat", "omat pitoisuudet"},
        {"TaseToimenpide", "taseen toimenpiteet"},
        {"Lomake102b", "lomakkeen 102B rivit"},
        {"Peruslohkolista", "peruslohkot"},
        {"Vuokranantajat", "vuokranantajat"},
        {"LannoitteenKaytto", "tulosteen valinnat"},
    };
    return a;
}

} // namespace tallennetut_luvut
