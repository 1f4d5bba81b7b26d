#include "plandb/Muut.h"

#include "plandb/Kasvirivi.h"
#include "plandb/Tables.h"

namespace basTIEDOSTOT {

namespace {

const plandb::CropTable<MuutTietue>& taulu()
{
    using X = MuutTietue;
    static const plandb::CropTable<X> kuvaus{"MUUT",        "keyMuut",          plandb::tables::muutKentat(),
                                              &X::keyMuut,       &X::fKeyLohko,    &X::fKeyLanta,
                                              &X::fKeySiemen,  &X::mikaVuosi,    &X::lannanKaytto,
                                              &X::siemenenKaytto, &X::sKasvinsuojelu};
    return kuvaus;
}

} // namespace

bool LueMuut(const QString& polku, qint32 keyMuut, MuutTietue& tietue, SuunnitelmanLapset& lapset)
{
    return plandb::lueKasvirivi(taulu(), polku, keyMuut, tietue, lapset);
}

bool TallennaMuut(const QString& mikaVuosi, const QString& polku, qint32 keyLohko, const MuutTietue& tietue,
                   const SuunnitelmanLapset& lapset, qint32& uusiAvain)
{
    return plandb::tallennaKasvirivi(taulu(), mikaVuosi, polku, keyLohko, tietue, lapset, uusiAvain);
}

} // namespace basTIEDOSTOT
