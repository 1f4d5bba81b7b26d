/*
 * Ties the shared plan-row routines of Kasvirivi.h to the table of the Muut group; the wrappers
 * only choose the table and hand back the result, so a change in the shared routines takes effect
 * here too.
 */
#include "plandb/Muut.h"

#include "plandb/Kasvirivi.h"

namespace basTIEDOSTOT {

bool LueMuut(const QString& polku, qint32 keyMuut, MuutTietue& tietue, SuunnitelmanLapset& lapset)
{
    return plandb::lueKasvirivi(plandb::Ryhma<plandb::Kasviryhma::Muut>::taulu(), polku, keyMuut, tietue, lapset);
}

bool TallennaMuut(const QString& mikaVuosi, const QString& polku, qint32 keyLohko, const MuutTietue& tietue,
                  const SuunnitelmanLapset& lapset, qint32& uusiAvain)
{
    return plandb::tallennaKasvirivi(plandb::Ryhma<plandb::Kasviryhma::Muut>::taulu(), mikaVuosi, polku, keyLohko,
                                     tietue, lapset, uusiAvain);
}

} // namespace basTIEDOSTOT
