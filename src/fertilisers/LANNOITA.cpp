#include "fertilisers/LANNOITA.h"

#include "common/Presenter.h"
#include "plandb/Lannoitteet.h"

namespace LANNOITA {

bool LueLannoitteet(const QString& pohjaTietokanta, LannoiteTaulukkoTyyppi& taulukko)
{
    if (basTIEDOSTOT::LueLannoitteet(pohjaTietokanta, taulukko))
        return true;
    common::show("Lannoitetiedostoa ei pystytä lukemaan (" + pohjaTietokanta + "). Ota yhteys ohjelman toimittajaan. ",
                 common::Icon::Stop);
    return false;
}

} // namespace LANNOITA
