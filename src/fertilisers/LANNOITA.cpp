#include "fertilisers/LANNOITA.h"

#include "common/Presenter.h"
#include "plandb/Lannoitteet.h"

#include <algorithm>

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

namespace LANNOITA {

void AsetaLannoitevalinnat(const QString& sallitut, LannoiteTaulukkoTyyppi& taulukko)
{
    const qsizetype n = std::min<qsizetype>(sallitut.size(), taulukko.size() - 1);
    for (qsizetype i = 1; i <= n; ++i)
        taulukko[i].sallittuLohkolla = sallitut[i - 1] != u' ' ? -1 : 0;
}

QString MuodostaLannoitevalintajono(const LannoiteTaulukkoTyyppi& taulukko)
{
    QString jono;
    for (qsizetype i = 1; i < taulukko.size(); ++i)
        jono += taulukko[i].sallittuLohkolla != 0 ? u'*' : u' ';
    return jono;
}

} // namespace LANNOITA

namespace plans {

QString sovitaSallitutLannoitteet(const QString& sallitut, int lannoitteita)
{
    if (sallitut.size() < lannoitteita)
        return sallitut + QString(lannoitteita - sallitut.size(), u'*');
    if (sallitut.size() > lannoitteita) {
        const QString leikattu = sallitut.left(lannoitteita);
        return leikattu.trimmed().isEmpty() ? QString(lannoitteita, u'*') : leikattu;
    }
    return sallitut;
}

} // namespace plans
