#include "plandb/Marja.h"

#include "plandb/Kasvirivi.h"
#include "plandb/Tables.h"

namespace basTIEDOSTOT {

namespace {

const plandb::CropTable<MarjaTietue>& taulu()
{
    using X = MarjaTietue;
    static const plandb::CropTable<X> kuvaus{"MARJA",        "keyMarjat",          plandb::tables::marjaKentat(),
                                              &X::keyMarjat,       &X::fKeyLohko,    &X::fKeyLanta,
                                              &X::fKeySiemen,  &X::mikaVuosi,    &X::lannanKaytto,
                                              &X::siemenenKaytto, &X::sKasvinsuojelu};
    return kuvaus;
}

} // namespace

bool LueMarja(const QString& polku, qint32 keyMarjat, MarjaTietue& tietue, SuunnitelmanLapset& lapset)
{
    return plandb::lueKasvirivi(taulu(), polku, keyMarjat, tietue, lapset);
}

bool TallennaMarja(const QString& mikaVuosi, const QString& polku, qint32 keyLohko, const MarjaTietue& tietue,
                   const SuunnitelmanLapset& lapset, qint32& uusiAvain)
{
    return plandb::tallennaKasvirivi(taulu(), mikaVuosi, polku, keyLohko, tietue, lapset, uusiAvain);
}

} // namespace basTIEDOSTOT
