#include "plandb/Vilja.h"

#include "plandb/Kasvirivi.h"
#include "plandb/Tables.h"

namespace basTIEDOSTOT {

namespace {

const plandb::CropTable<ViljaTietue>& vilja()
{
    using V = ViljaTietue;
    static const plandb::CropTable<V> taulu{"VILJA",         "keyVilja",      plandb::tables::viljaKentat(),
                                             &V::keyVilja,    &V::fKeyLohko,   &V::fKeyLanta,
                                             &V::fKeySiemen,  &V::mikaVuosi,   &V::lannanKaytto,
                                             &V::siemenenKaytto, &V::sKasvinsuojelu};
    return taulu;
}

} // namespace

bool LueVilja(const QString& polku, qint32 keyVilja, ViljaTietue& tietue, SuunnitelmanLapset& lapset)
{
    return plandb::lueKasvirivi(vilja(), polku, keyVilja, tietue, lapset);
}

bool TallennaVilja(const QString& mikaVuosi, const QString& polku, qint32 keyLohko, const ViljaTietue& tietue,
                   const SuunnitelmanLapset& lapset, qint32& uusiAvain)
{
    return plandb::tallennaKasvirivi(vilja(), mikaVuosi, polku, keyLohko, tietue, lapset, uusiAvain);
}

} // namespace basTIEDOSTOT
