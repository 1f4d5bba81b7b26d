/*
 * Ties the shared plan-row routines of Kasvirivi.h to the table of the Nurmi group; the key,
 * record and children go through untouched, and so does the true or false that the shared routines
 * answer.
 */
#include "plandb/Nurmi.h"

#include "plandb/Kasvirivi.h"

namespace basTIEDOSTOT {

bool LueNurmi(const QString& polku, qint32 keyNurmi, NurmiTietue& tietue, SuunnitelmanLapset& lapset)
{
    return plandb::lueKasvirivi(plandb::Ryhma<plandb::Kasviryhma::Nurmi>::taulu(), polku, keyNurmi, tietue, lapset);
}

bool TallennaNurmi(const QString& mikaVuosi, const QString& polku, qint32 keyLohko, const NurmiTietue& tietue,
                   const SuunnitelmanLapset& lapset, qint32& uusiAvain)
{
    return plandb::tallennaKasvirivi(plandb::Ryhma<plandb::Kasviryhma::Nurmi>::taulu(), mikaVuosi, polku, keyLohko,
                                     tietue, lapset, uusiAvain);
}

} // namespace basTIEDOSTOT
