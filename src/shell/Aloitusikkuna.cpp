/*
 * Holds the start window's geometry and button rules as plain functions, apart from any widget.
 * alkuasettelu gives the first layout, and muutaKokoa derives the next one from the layout before
 * it and a new inner size. For a button press, valitseKohde first asks valinnanPuute whether a
 * selection is missing, then looks up the chosen plan's path and checks its file. Its result has
 * three cases: no value means stop, an empty Kohde means go on without a plan, and a filled one
 * names the plan.
 */
#include "shell/Aloitusikkuna.h"

#include "common/Presenter.h"
#include "common/Tiedostot.h"

#include <algorithm>
#include <stdexcept>

namespace shell::Aloitusikkuna {

namespace {

constexpr int Reuna = 50;           // the list and the heading from the window's left edge
constexpr int KehyksenLisa = 100;   // the strip beyond its buttons
constexpr int IkkunanLisa = 150;    // the window beyond the list and the strip
constexpr int ListanAlaraja = 4900; // a window this tall or less keeps its list height
constexpr int ListanLeveys = 4200;
constexpr int ListanYla = 750;
constexpr int KehyksenYla = 480;
constexpr int IkkunanKorkeus = 5100;

int kehyksenLeveys()
{
    return PainikkeenVasen + PainikkeenLeveys + KehyksenLisa;
}

// Takes the bottom edge of the lowest button and adds the left margin below it as well. The height
// follows the button table, so a button added further down makes the strip taller by itself.
int kehyksenKorkeus()
{
    int alin = 0;
    for (const Kuvapainike& painike : kuvapainikkeet())
        alin = std::max(alin, painike.yla + PainikkeenKorkeus);
    return alin + PainikkeenVasen;
}

} // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const QList<Kuvapainike>& kuvapainikkeet()
{
    static const QList<Kuvapainike> painikkeet{
        {Avaa, 30, "Avaa", "Avaa suunnitelma listasta", "ico16AvaaKansio"},
        {Kopioi, 530, "Kopioi", "Tee varmuuskopio", "ico16Save"},
        {Versio, 1030, "Versio", "Muodosta suunnitelmasta uusi versio", "ico16Mallit"},
        {Uusi, 1530, "Uusi", "Luo uusi suunnitelma", "ico16Uusi"},
        {Tase, 2030, "Tase", "Laske peltotase", "ico16Laskin"},
        {Korjaa, 2530, "Korjaa", "Palauta varmuuskopio, korjaa listan suunnitelmaa", "ico16Korjaa"},
        {Sulje, 3030, "Sulje", "Sulje tämä ikkuna", "ico16Piilota"},
        {Lopeta, 3530, "Lopeta", "Lopeta ohjelma", "ico16Lopeta"},
        {Ohje, 4035, "Ohje", "", "ico16Ohje"},
    };
    return painikkeet;
}

Asettelu alkuasettelu()
{
    Asettelu a;
    // The list fills the height below its top edge less the bottom margin: 5100 - 50 - 750 = 4300.
    a.lstSuunnitelmat = QRect(Reuna, ListanYla, ListanLeveys, IkkunanKorkeus - Reuna - ListanYla);
    a.picPainikekehys = QRect(a.lstSuunnitelmat.x() + a.lstSuunnitelmat.width() + Reuna, KehyksenYla, kehyksenLeveys(),
                              kehyksenKorkeus());
    // The extra 150 covers three gaps of 50: left of the list, between the list and the strip, and
    // right of the strip.
    a.sisakoko = QSize(a.lstSuunnitelmat.width() + kehyksenLeveys() + IkkunanLisa, IkkunanKorkeus);
    a.lblOtsikko = QRect(Reuna, 60, a.sisakoko.width() - 2 * Reuna, 400);
    a.lblLaaditutSuunnitelmat = QRect(Reuna, KehyksenYla, ListanLeveys, ListanYla - KehyksenYla);
    return a;
}

// Works on a copy of the previous layout. A measure that would come out as zero or negative is
// skipped, so that part keeps its earlier size when the window gets very small.
Asettelu muutaKokoa(Asettelu a, QSize sisakoko)
{
    a.sisakoko = sisakoko;
    const int listanLeveys = sisakoko.width() - a.picPainikekehys.width() - IkkunanLisa;
    if (listanLeveys > 0)
        a.lstSuunnitelmat.setWidth(listanLeveys);
    if (sisakoko.height() > ListanAlaraja) {
        // With the list's top at 750, a window 5500 high gives a list of 5500 - 50 - 750 = 4700.
        const int listanKorkeus = sisakoko.height() - Reuna - a.lstSuunnitelmat.y();
        if (listanKorkeus > 0)
            a.lstSuunnitelmat.setHeight(listanKorkeus);
    }
    // Placed from the list's resulting width, not from the window's, so the strip stays 50 to the
    // right of the list even when the width was left unchanged above.
    a.picPainikekehys.moveLeft(a.lstSuunnitelmat.x() + a.lstSuunnitelmat.width() + Reuna);
    const int otsikonLeveys = sisakoko.width() - 2 * Reuna;
    if (otsikonLeveys > 0)
        a.lblOtsikko.setWidth(otsikonLeveys);
    return a;
}

bool tarvitseeSuunnitelman(int painike)
{
    return painike == Avaa || painike == Kopioi || painike == Versio || painike == Tase;
}

// Returns the message for what is missing, or an empty string when the button may go on. The empty
// list is tested first, as there would be nothing to select in it.
QString valinnanPuute(int painike, int riveja, bool riviValittu)
{
    if (tarvitseeSuunnitelman(painike)) {
        if (riveja == 0)
            return "Listassa ei ole entisiä suunnitelmia.";
        if (!riviValittu)
            return "Valitse suunnitelma listasta.";
    }
    // Korjaa works without a plan when the list is empty, but once there are rows one of them must
    // be selected.
    if (painike == Korjaa && riveja > 0 && !riviValittu)
        return "Valitse suunnitelma listasta.";
    return {};
}

std::optional<Kohde> valitseKohde(int painike, const Listantila& lista, const QMap<QString, QString>& polut)
{
    const QString puute = valinnanPuute(painike, lista.riveja, lista.valittu.has_value());
    if (!puute.isEmpty()) {
        common::show(puute, common::Icon::Warning);
        return std::nullopt;
    }
    const bool korjaa = painike == Korjaa && lista.riveja > 0;
    if (!tarvitseeSuunnitelman(painike) && !korjaa)
        return Kohde{};

    // A row is certain to be selected here, since valinnanPuute has stopped both remaining cases
    // without one. The map is keyed by the plan's number as decimal text, and a missing path is
    // thrown as an error because the user can't put it right by choosing again.
    const auto polku = polut.constFind(QString::number(lista.valittu->keySuunnitelmat));
    if (polku == polut.constEnd())
        throw std::runtime_error("Listan rivillä ei ole suunnitelman polkua");
    const Kohde kohde{lista.valittu->SuunTunnus, *polku, lista.valittu->keySuunnitelmat};
    // The upkeep is where a plan whose file has gone is taken off the list.
    if (!basTIEDOSTOT::TiedostoOnOlemassa(kohde.polku, true) && !korjaa)
        return std::nullopt;
    return kohde;
}

} // namespace shell::Aloitusikkuna
