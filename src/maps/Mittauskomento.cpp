/*
 * Runs the measuring commands of a tab. A click prepares a working map for temporary figures,
 * draws it over the user's map and hands the map model a tool made of callbacks: one round of
 * measuring, whether to repeat it, and what to do at the end. A round picks one of four
 * measurements by the button's index and returns true when the repetition is to stop. The
 * measurements share the working map, the radius of the end marks and the running readout, so the
 * preparation has to come before the first round.
 */
#include "maps/Mittauskomento.h"

#include "common/Presenter.h"
#include "common/Tiedostot.h"
#include "maps/KartanPolut.h"
#include "maps/Kartanpiirto.h"
#include "maps/Karttakohteet.h"
#include "maps/Karttatietokanta.h"
#include "maps/Kuviomitat.h"
#include "maps/Kuvionpiirto.h"
#include "maps/Mittaukset.h"
#include "maps/Otsikkotietueet.h"
#include "platform/db/Error.h"
#include "platform/mapcad/MapFormat.h"

#include <QDir>
#include <QFile>
#include <optional>

namespace maps {

namespace {

// A control that was not connected counts as unticked.
bool kysy(const std::function<bool()>& ruutu)
{
    return ruutu && ruutu();
}

QString tilapaiset()
{
    return basKartta::TilapaisetKuviot();
}

// Both the data file and its companion are needed; one without the other makes the set be built
// anew.
bool tilapaisetOlemassa()
{
    return basTIEDOSTOT::TiedostoOnOlemassa(platform::mapcad::dataFile(tilapaiset()), false) &&
           basTIEDOSTOT::TiedostoOnOlemassa(platform::mapcad::companionFile(tilapaiset()), false);
}

} // namespace

const QStringList& Mittauskomento::Pidettavat()
{
    static const QStringList pidettavat{
        "cmdOhje",     "lblOpaste",           "picKehys",          "picAlaosa",     "tabToiminnot",  "lblMitta(0)",
        "lblMitta(1)", "chkTilapaisetPaalla", "mnuNakyma",         "mnuNakyma0(0)", "mnuNakyma0(2)", "mnuNakyma0(3)",
        "mnuOhje",     "mnuOhjeenAiheet(1)",  "mnuOhjeenAiheet(3)"};
    return pidettavat;
}

Mittauskomento::Mittauskomento(KarttaMalli& malli, platform::mapcad::MapControl& kartta, Ohjaimet ohjaimet)
    : malli_(malli), kartta_(kartta), ohjaimet_(std::move(ohjaimet))
{
}

void Mittauskomento::kirjoita(int indeksi, const QString& teksti) const
{
    if (ohjaimet_.mitta)
        ohjaimet_.mitta(indeksi, teksti);
}

void Mittauskomento::nayta(int indeksi, bool nakyva) const
{
    if (ohjaimet_.naytaMitta)
        ohjaimet_.naytaMitta(indeksi, nakyva);
}

// Gives 0 when the map's size or the background picture cannot be read; the measurement still
// runs, with a radius of 0 for its end marks.
double Mittauskomento::laskeSade() const
{
    // Two pixels of the background in metres.
    double korkeus = 0;
    double leveys = 0;
    if (!basKartta::LueKartanMitat(malli_.msDBFTiedosto(), korkeus, leveys))
        return 0;
    const auto kuva = kartta_.openBitmap(malli_.msTaustakartta());
    if (!kuva || kuva->width <= 0)
        return 0;
    // A map 1000 m wide on a picture of 500 pixels has 2 m to a pixel, so the radius is 4 m.
    return 2 * leveys / kuva->width;
}

bool Mittauskomento::valmisteleTilapaiset()
{
    // Old figures are kept on three conditions together: the user wants them kept, both files
    // exist, and this object has made them itself. Files left on disk from an earlier run are
    // therefore replaced at the first command.
    if (kysy(ohjaimet_.chkTallennaTilapaiset) && tilapaisetOlemassa() && tehty_)
        return true;
    const QString polku = tilapaiset();
    QDir().mkpath(basKartta::TyokarttojenKansio());
    QFile::remove(platform::mapcad::dataFile(polku));
    // The journal belongs to the data file just removed; left behind, it could be taken for the
    // journal of the new file of the same name.
    QFile::remove(platform::mapcad::dataFile(polku) + "-journal");
    QFile::remove(platform::mapcad::companionFile(polku));
    try {
        return basKartta::LuoTilapainenKartta(polku).has_value();
    } catch (const platform::db::Error&) {
        // A working folder that cannot be written ends the command quietly.
        return false;
    }
}

// The order matters: the radius and the working map must be ready before the drawing, and the
// drawing before the tool starts to ask for points.
void Mittauskomento::cmdArvioi_Click(int indeksi)
{
    if (indeksi < 0 || indeksi > 3 || !malli_.TarkastaKartasta(Vaatimus::Kaikki))
        return;
    sade_ = laskeSade();
    if (!valmisteleTilapaiset())
        return;
    basKartta::PiirraKartta(kartta_, malli_.msDBFTiedosto(), 1, tilapaiset(), 2);
    // From here on `valmisteleTilapaiset` may reuse the figures, if the user keeps them and the
    // files are still there.
    tehty_ = true;
    // The first caption follows the tick for all four commands; the second is shown by
    // `mittaaAla`, which has a perimeter to put in it.
    nayta(0, kysy(ohjaimet_.chkEsitaMitat));

    KarttaMalli::Tyokalu tyokalu;
    tyokalu.vaatimus = Vaatimus::Kaikki;
    // Measured figures go to the working folder, never into the map.
    tyokalu.muuttaaKarttaa = false;
    tyokalu.pidettavat = Pidettavat();
    // The index is captured by copy, as it is a parameter of the click. Both captions are emptied
    // first, so a repeated round does not start with the last one's values.
    tyokalu.kierros = [this, indeksi] {
        kirjoita(0, {});
        kirjoita(1, {});
        return kierros(indeksi);
    };
    // The tick is read when the model asks, so it can be changed while a measurement is running.
    tyokalu.toista = [this] { return kysy(ohjaimet_.chkToistaMittaus); };
    tyokalu.lopuksi = [this] {
        basKartta::AsetaKursorit(1, kartta_);
        // Read at the end of the tool, so a tick set during the measuring still saves its figures.
        if (!kysy(ohjaimet_.chkTallennaTilapaiset)) {
            // The index file stays; without the data file the next command makes both anew.
            QFile::remove(platform::mapcad::dataFile(tilapaiset()));
            QFile::remove(platform::mapcad::dataFile(tilapaiset()) + "-journal");
        }
        nayta(0, false);
        nayta(1, false);
    };
    malli_.AjaTyokalu(tyokalu);
}

// True ends the repetition. The default branch is index 3, as the click lets through 0 to 3.
bool Mittauskomento::kierros(int indeksi)
{
    switch (indeksi) {
    case 0:
        return mittaaAla();
    case 1:
        return mittaaMatka();
    case 2:
        return mittaaEtaisyys();
    default:
        return naytaTiedot();
    }
}

// The tool writes the area to the first caption and the perimeter to the second, and shows its own
// results through `tulos`; here it remains to tell whether to go on.
bool Mittauskomento::mittaaAla()
{
    const bool esita = kysy(ohjaimet_.chkEsitaMitat);
    nayta(1, esita);
    basKartta::Piirtonaytto naytto;
    naytto.ala = [this](const QString& teksti) { kirjoita(0, teksti); };
    naytto.keha = [this](const QString& teksti) { kirjoita(1, teksti); };
    naytto.opaste = ohjaimet_.opaste;
    naytto.nayta = esita;
    naytto.tulos = ohjaimet_.tulos;
    bool keskeytetty = false;
    const QString tunnus = basKartta::PiirraKuvio(tilapaiset(), "TEMP_POLYG", kartta_, keskeytetty, naytto);
    // The polygon tool's rubber lines go and the figures kept show over the map,
    // also when a polygon was stored through slot 1.
    basKartta::PiirraKartta(kartta_, malli_.msDBFTiedosto(), 1, tilapaiset(), 2);
    // An interrupted tool ends the repetition even when it returned the ID of a figure.
    return tunnus.isEmpty() || keskeytetty;
}

// The length shown is read back from the stored line by its ID, not taken from the readout. If it
// is not found the user is told, and the repetition may still go on.
bool Mittauskomento::mittaaMatka()
{
    const basKartta::Mittausnaytto naytto{&lukema_, [this](const QString& t) { kirjoita(0, t); }, ohjaimet_.opaste};
    const QString viiva = basKartta::MittaaMatka(tilapaiset(), "TEMP_LINES", kartta_, naytto, sade_);
    if (viiva.isEmpty())
        return true;
    double pituus = 0;
    if (basKartta::HaeViivanPituus(tilapaiset(), viiva, pituus)) {
        if (ohjaimet_.tulos.NaytaPituus)
            ohjaimet_.tulos.NaytaPituus(pituus, "Matkan pituus");
    } else {
        common::show("Viivan pituutta ei löydy", common::Icon::Information);
    }
    return false;
}

bool Mittauskomento::mittaaEtaisyys()
{
    const basKartta::Mittausnaytto naytto{&lukema_, [this](const QString& t) { kirjoita(0, t); }, ohjaimet_.opaste};
    double pituus = 0;
    const QString tunnus = basKartta::MittaaEtaisyys(kartta_, naytto, pituus, true, tilapaiset(), "TEMP_LINES", sade_);
    // A length comes together with an ID, so an empty ID is enough to tell that there is nothing
    // to show.
    if (tunnus.isEmpty())
        return true;
    if (ohjaimet_.tulos.NaytaPituus)
        ohjaimet_.tulos.NaytaPituus(pituus, "Pisteiden etäisyys");
    return false;
}

bool Mittauskomento::naytaTiedot()
{
    basKartta::AsetaKursorit(0, kartta_);
    QList<basKartta::KohdeTietue> kohteet;
    const int osumia = basKartta::ValitseKohde(tilapaiset(), kartta_, kohteet, ohjaimet_.opaste);
    // A negative count ends the command, while pointing at an empty spot gives 0 and lets the user
    // try again.
    if (osumia < 0)
        return true;
    if (osumia == 0)
        return false;
    // The hits name their layer by its key, so the two layer names are turned into keys before the
    // comparison.
    const QString viivat = basKartta::HaeKerroksenAvainTiedostosta(tilapaiset(), "TEMP_LINES");
    const QString kuviot = basKartta::HaeKerroksenAvainTiedostosta(tilapaiset(), "TEMP_POLYG");
    struct Kuvio {
        double ala = 0;
        double keha = 0;
    };
    std::optional<Kuvio> pienin;
    for (const basKartta::KohdeTietue& kohde : kohteet) {
        if (kohde.SECTION != "E")
            continue;
        if (kohde.LAYER == viivat) {
            double pituus = 0;
            if (basKartta::HaeViivanPituus(tilapaiset(), kohde.ID, pituus) && ohjaimet_.tulos.NaytaPituus)
                ohjaimet_.tulos.NaytaPituus(pituus, "Viivan pituus");
            // The first line met ends the search.
            break;
        }
        Kuvio kuvio;
        // Of polygons lying on each other the smallest is taken: with areas 500 and 80 under the
        // pointer, 80 is shown whichever comes first. One whose area cannot be read is passed
        // over.
        if (kohde.LAYER == kuviot &&
            basKartta::HaeKuvionAlaJaKeha(tilapaiset(), kuviot, kohde.ID, kuvio.ala, kuvio.keha) &&
            (!pienin || kuvio.ala < pienin->ala))
            pienin = kuvio;
    }
    if (pienin && ohjaimet_.tulos.NaytaPintaAla)
        ohjaimet_.tulos.NaytaPintaAla(pienin->ala, pienin->keha, std::nullopt, {}, true);
    return false;
}

void Mittauskomento::chkTilapaisetPaalla_Click(bool valittu)
{
    // The choice is stored even when no map is ready; the check below holds back just the updating
    // of the layers.
    malli_.asetaTilapaisetPaalla(valittu);
    if (malli_.TarkastaKartasta(Vaatimus::Kaikki))
        malli_.PaivitaKerrokset();
}

void Mittauskomento::cmdPoistaTilapaiset_Click()
{
    if (!malli_.TarkastaKartasta(Vaatimus::KarttaJaTausta))
        return;
    // Drawn again without the temporary figures before they are deleted.
    basKartta::PiirraKartta(kartta_, malli_.msDBFTiedosto(), 1);
    malli_.poistaTilapaisetKuviot();
}

} // namespace maps
