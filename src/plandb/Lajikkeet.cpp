#include "plandb/Lajikkeet.h"

namespace basTIEDOSTOT {

bool LueLajikkeet(const QString& ohjelmakansio, LajikeTaulukkoTyyppi& taulukko)
{
    Q_UNUSED(ohjelmakansio);
    LajikeTietue eiLajiketta;
    eiLajiketta.fdtxtLajike = QString("-").leftJustified(40);
    taulukko = {eiLajiketta};
    // The variety database is not delivered yet: the list holds only "-".
    return false;
}

} // namespace basTIEDOSTOT
