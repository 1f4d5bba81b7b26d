/*
 * Works out which crops a parcel list offers and which parcels a choice of crops selects, for the
 * list and for the map. The functions keep no state: each reads a line's crop through rivi.kasvi()
 * and builds its result in the order of the lines.
 */
#include "plans/ValitseLohkot.h"

#include "common/Vapaatlista.h"
#include "maps/Karttaliitokset.h"
#include "state/Suunnitelmahakemisto.h"

#include <QHash>

namespace plans::ValitseLohkot {

QStringList Kasvilista(const QList<LohkolistanRivi>& rivit, bool naytaVapaat,
                       std::optional<plandb::Kasviryhma> vainRyhmasta, const Suunnitelmahakemisto& hakemisto)
{
    QStringList lista;
    if (naytaVapaat)
        lista << EiSuunniteltu;
    // The groups each parcel has entries in, looked up once.
    const auto bitti = [](plandb::Kasviryhma r) { return 1 << int(r); };
    // One bit for each group: a parcel with entries in groups numbered 0 and 2 gets 1 | 4 = 5, so
    // a test for group 2 (4) succeeds and one for group 1 (2) gives 0.
    QHash<qint32, int> ryhmat;
    if (vainRyhmasta) {
        // Starts at 1 because element 0 of the index is unused.
        for (qsizetype i = 1; i < hakemisto.size(); ++i)
            ryhmat[hakemisto[i].keyLohko] |= bitti(hakemisto[i].kasviryhma);
    }
    QSet<QString> nahdyt;
    for (const LohkolistanRivi& rivi : rivit) {
        const Kasvi kasvi = rivi.kasvi();
        if (kasvi.laji != Kasvi::On || nahdyt.contains(kasvi.nimi))
            continue;
        // Tested before the crop is marked as seen, so a crop passed over here can still come from
        // a later parcel of the right group. A parcel missing from the index has value 0 and is
        // passed over.
        if (vainRyhmasta && !(ryhmat.value(rivi.keyLohko) & bitti(*vainRyhmasta)))
            continue;
        nahdyt.insert(kasvi.nimi);
        lista << kasvi.nimi;
    }
    return lista;
}

QList<bool> ValittavatRivit(const QList<LohkolistanRivi>& rivit, const QStringList& valitutKasvit)
{
    const QSet<QString> valitut(valitutKasvit.begin(), valitutKasvit.end());
    const bool vapaat = valitut.contains(EiSuunniteltu);
    QList<bool> tulos;
    tulos.reserve(rivit.size());
    for (const LohkolistanRivi& rivi : rivit) {
        const Kasvi kasvi = rivi.kasvi();
        // A line whose crop is neither On nor Ei is not selected by any choice.
        tulos << (kasvi.laji == Kasvi::On ? valitut.contains(kasvi.nimi) : kasvi.laji == Kasvi::Ei && vapaat);
    }
    return tulos;
}

QStringList KartanKasvit(const QList<LohkolistanRivi>& rivit, const QSet<qint32>& lohkojoukko)
{
    QStringList lista;
    QSet<QString> nahdyt;
    for (const LohkolistanRivi& rivi : rivit) {
        // Parcels off the map are skipped before their crop is marked as seen, so they cannot hide
        // the same crop on a drawn parcel.
        if (!lohkojoukko.contains(rivi.keyLohko))
            continue;
        const Kasvi kasvi = rivi.kasvi();
        if (kasvi.laji == Kasvi::On && !nahdyt.contains(kasvi.nimi)) {
            nahdyt.insert(kasvi.nimi);
            lista << kasvi.nimi;
        }
    }
    return lista;
}

Kartanvalinta KartanValinta(const QList<LohkolistanRivi>& rivit, const QStringList& valitutKasvit,
                            const Karttaliitokset& liitokset, const QString& nykyinenKartta)
{
    Kartanvalinta valinta;
    for (const LohkolistanRivi& rivi : rivit) {
        const Kasvi kasvi = rivi.kasvi();
        for (const QString& valittu : valitutKasvit) {
            // Added before the crop is compared, so 3 lines and 2 chosen crops give 6 filters.
            // Only the filter is in lower case; the comparison below uses the name as chosen.
            valinta.suodattimet << valittu.toLower();
            if (kasvi.laji != Kasvi::On || kasvi.nimi != valittu)
                continue;
            // The lookup gets its own copy of the key, and the key added to the result is the
            // line's.
            qint32 avain = rivi.keyLohko;
            QString kartta, polygoni;
            if (liitokset.PalautaLiitetynKentat(avain, kartta, polygoni) && kartta == nykyinenKartta)
                valinta.lohkot << rivi.keyLohko;
        }
    }
    return valinta;
}

} // namespace plans::ValitseLohkot
