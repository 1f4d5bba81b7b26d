#include "maps/Karttakomento.h"

#include "common/Ohjelmakopiot.h"
#include "common/Presenter.h"
#include "common/Tiedostot.h"
#include "platform/mapcad/MapFormat.h"

namespace maps {

namespace {

QStringList karttojenNimet(const Karttaliitokset& liitokset)
{
    QStringList nimet;
    liitokset.SuunnitelmanKarttojenNimet(nimet);
    return nimet;
}

} // namespace

std::optional<QStringList> KartanAvauksenPolut(KartanSuunnitelma& suunnitelma)
{
    if (common::onkoMuitaKopioita()) {
        common::show(UseampiKopio, common::Icon::Information);
        return std::nullopt;
    }
    Karttaliitokset& liitokset = suunnitelma.mcolKarttojenLiitokset();
    // Found again now: the home the links were read under may have gone since,
    // or this home's copy of a map come; a map found is never unlinked.
    liitokset.PaikannaTassaKodissa();
    QStringList polut = karttojenNimet(liitokset);
    int purettuja = 0;
    for (qsizetype i = 0; i < polut.size();) {
        // The map's file in whatever case its extension is written.
        if (basTIEDOSTOT::TiedostoOnOlemassa(platform::mapcad::dataFile(polut.at(i)), false)) {
            ++i;
            continue;
        }
        if (common::ask("Seuraava liitettyä karttaa ei ole levyllä: \r" + polut.at(i) +
                            "\rOhjelma purkaa kartan liitokset.",
                        common::Icon::Warning, common::Buttons::OkCancel, common::Answer::Cancel) != common::Answer::Ok)
            return std::nullopt;
        const int purettu = liitokset.PuraKaikkiKartanLiitokset(polut.at(i));
        if (purettu > 0) {
            purettuja += purettu;
        } else {
            common::show("Liitoksen purkaminen epäonnistui. Kaikki liitokset on muodostettava uudelleen.",
                         common::Icon::Stop);
            liitokset.PoistaKaikkiLiitokset();
            suunnitelma.TallennaKartanAvaimet();
        }
        polut = karttojenNimet(liitokset);
        i = 0;
    }
    if (purettuja > 0)
        suunnitelma.TallennaKartanAvaimet();
    return polut;
}

} // namespace maps
