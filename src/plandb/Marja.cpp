/*
 * Ties the shared plan-row routines of Kasvirivi.h to the table of the Marja group; these wrappers
 * add no checks and pass the result on unchanged, so reading and saving are changed in the shared
 * routines.
 */
#include "plandb/Marja.h"

#include "plandb/Kasvirivi.h"

namespace basTIEDOSTOT {

bool LueMarja(const QString& polku, qint32 keyMarjat, MarjaTietue& tietue, SuunnitelmanLapset& lapset)
{
    return plandb::lueKasvirivi(plandb::Ryhma<plandb::Kasviryhma::Marja>::taulu(), polku, keyMarjat, tietue, lapset);
}

bool TallennaMarja(const QString& mikaVuosi, const QString& polku, qint32 keyLohko, const MarjaTietue& tietue,
                   const SuunnitelmanLapset& lapset, qint32& uusiAvain)
{
    return plandb::tallennaKasvirivi(plandb::Ryhma<plandb::Kasviryhma::Marja>::taulu(), mikaVuosi, polku, keyLohko,
                                     tietue, lapset, uusiAvain);
}

} // namespace basTIEDOSTOT
