#pragma once

#include "plandb/LannoiteTietue.h"

#include <QString>

namespace fertilisers_tests {

// A catalogue of fifteen fertilisers "Lannos 1" ... "Lannos 15" after the empty
// placeholder of element 0: fertiliser 3 is 27/3/5 ("27-3-5"), the rest 20/2/10
// ("20-2-10").
inline LannoiteTaulukkoTyyppi viisitoistaLannoitetta()
{
    LannoiteTaulukkoTyyppi taulukko(1);
    for (int i = 1; i <= 15; ++i) {
        LannoiteTietue l;
        l.nimi = QString("Lannos %1").arg(i);
        l.NPK = "20-2-10";
        l.n = 20;
        l.p = 2;
        l.k = 10;
        taulukko << l;
    }
    taulukko[3].NPK = "27-3-5";
    taulukko[3].n = 27;
    taulukko[3].p = 3;
    taulukko[3].k = 5;
    return taulukko;
}

} // namespace fertilisers_tests
