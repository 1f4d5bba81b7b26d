#include "plandb/Nurmi.h"

#include "plandb/Kasvirivi.h"
#include "plandb/Tables.h"

namespace basTIEDOSTOT {

namespace {

const plandb::CropTable<NurmiTietue>& taulu()
{
    using X = NurmiTietue;
    static const plandb::CropTable<X> kuvaus{"NURMI",        "keyNurmi",          plandb::tables::nurmiKentat(),
                                              &X::keyNurmi,       &X::fKeyLohko,    &X::fKeyLanta,
                                              &X::fKeySiemen,  &X::mikaVuosi,    &X::lannanKaytto,
                                              &X::siemenenKaytto, &X::sKasvinsuojelu};
    return kuvaus;
}

} // namespace

bool LueNurmi(const QString& polku, qint32 keyNurmi, NurmiTietue& tietue, SuunnitelmanLapset& lapset)
{
    return plandb::lueKasvirivi(taulu(), polku, keyNurmi, tietue, lapset);
}

bool TallennaNurmi(const QString& mikaVuosi, const QString& polku, qint32 keyLohko, const NurmiTietue& tietue,
                   const SuunnitelmanLapset& lapset, qint32& uusiAvain)
{
    return plandb::tallennaKasvirivi(taulu(), mikaVuosi, polku, keyLohko, tietue, lapset, uusiAvain);
}

} // namespace basTIEDOSTOT
