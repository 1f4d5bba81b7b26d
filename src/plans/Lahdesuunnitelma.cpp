#include "plans/Lahdesuunnitelma.h"

#include "plandb/Lannoitteet.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/Tila.h"
#include "records/Historiansiirto.h"

namespace plans {

bool Lahdesuunnitelma::lueLohkoavaimet(QList<qint32>& avaimet) const
{
    return basTIEDOSTOT::LueLohkoavaimet(polku_, avaimet);
}

bool Lahdesuunnitelma::lueKirjanpito(qint32 keyLohko, KirjanpidonPerustiedot& tiedot, bool& onRivi) const
{
    return basTIEDOSTOT::LueKirjanpidonPerustiedot(polku_, keyLohko, tasausvuosi(), tiedot, onRivi);
}

bool Lahdesuunnitelma10::lueLohko(qint32 keyLohko, LohkoTietue& lohko) const
{
    return basTIEDOSTOT::LueLohko(polku(), keyLohko, lohko);
}

bool Lahdesuunnitelma10::lueNaytteet(qint32 keyLohko, clsColLohkonNaytteet& naytteet) const
{
    return basTIEDOSTOT::LueLohkonNaytteet(polku(), keyLohko, naytteet);
}

bool Lahdesuunnitelma10::lueLantalajit(LantalajiTaulukkoTyyppi& taulukko) const
{
    return basTIEDOSTOT::LueLantalajit(polku(), taulukko);
}

bool Lahdesuunnitelma10::lueSuunnittelutapa(Suunnittelutapa& tapa) const
{
    return basTIEDOSTOT::LueSuunnittelutapa(polku(), tapa.tapa, tapa.kotielainlanta, tapa.vahennettyLannoitus,
                                            tapa.laajaperainenNurmituotanto);
}

bool Lahdesuunnitelma10::muodostaHistoriatapahtumat(const QString& uusiPolku,
                                                    const records::Historiasiirrot& siirrot) const
{
    records::Lannoitusmuistio10 muistio;
    return records::MuodostaHistoriatapahtumat(polku(), uusiPolku, siirrot, muistio);
}

} // namespace plans
