/*
 * Both functions hand their arguments, with the cereal group's table description, to plandb's
 * shared crop-row routines and return the result unchanged, so the rules for reading and storing
 * are found there, not here.
 */
#include "plandb/Vilja.h"

#include "plandb/Kasvirivi.h"

namespace basTIEDOSTOT {

bool LueVilja(const QString& polku, qint32 keyVilja, ViljaTietue& tietue, SuunnitelmanLapset& lapset)
{
    return plandb::lueKasvirivi(plandb::Ryhma<plandb::Kasviryhma::Vilja>::taulu(), polku, keyVilja, tietue, lapset);
}

bool TallennaVilja(const QString& mikaVuosi, const QString& polku, qint32 keyLohko, const ViljaTietue& tietue,
                   const SuunnitelmanLapset& lapset, qint32& uusiAvain)
{
    return plandb::tallennaKasvirivi(plandb::Ryhma<plandb::Kasviryhma::Vilja>::taulu(), mikaVuosi, polku, keyLohko,
                                     tietue, lapset, uusiAvain);
}

} // namespace basTIEDOSTOT
