/*
 * Formats, deletes or measures a figure that the user points at on the open map. A click passes
 * its checks first (map state, layer keys, selection, permission to change, farm of the map), and
 * then a tool is handed to the model with kierros as its pass. A pass collects the records under
 * the click, narrows them to one figure by comparing layer keys, and acts on that figure. The keys
 * in viivat_, esteet_ and lohkot_ are shared state, so haeAvaimet has to succeed for the current
 * map before a pass uses them.
 */
#include "maps/Kohdemuokkaus.h"

#include "common/Presenter.h"
#include "maps/KartanPolut.h"
#include "maps/KartanSuunnitelma.h"
#include "maps/Karttakohteet.h"
#include "maps/Karttakysymys.h"
#include "maps/Karttamuotoilut.h"
#include "maps/Kohteenvalinta.h"

namespace maps {

namespace {

// The values are the button indexes. The range check in cmdEditoi_Click relies on Muotoile being
// the lowest and Tiedot the highest.
enum Komento { Muotoile = 0, Poista = 1, Tiedot = 2 };

} // namespace

Kohdemuokkaus::Kohdemuokkaus(KarttaMalli& malli, platform::mapcad::MapControl& ohjain, KartanSuunnitelma* suunnitelma,
                             Ikkuna ikkuna)
    : malli_(malli), ohjain_(ohjain), suunnitelma_(suunnitelma), ikkuna_(std::move(ikkuna))
{
}

const QStringList& Kohdemuokkaus::Pidettavat()
{
    static const QStringList pidettavat{
        "cmdOhje",       "lblOpaste",   "picKehys",           "picAlaosa",         "tabToiminnot",
        "lblMitta(2)",   "lblMitta(3)", "mnuNakyma",          "mnuNakyma0(0)",     "mnuNakyma0(2)",
        "mnuNakyma0(3)", "mnuOhje",     "mnuOhjeenAiheet(1)", "mnuOhjeenAiheet(3)"};
    return pidettavat;
}

// Only keys that are still empty are looked up, so a lookup that gave nothing is tried again at
// the next click on the same map. One missing key is enough for false, and the command then stops
// before any pass.
bool Kohdemuokkaus::haeAvaimet(const QString& polku)
{
    // Keys of another map are not this one's.
    if (avaintenKartta_ != polku) {
        avaintenKartta_ = polku;
        // The loop below fills empty keys only, so without this clearing the old map's keys would
        // be used on the new map.
        viivat_.clear();
        esteet_.clear();
        lohkot_.clear();
    }
    for (auto [avain, nimi] :
         {std::pair(&viivat_, "VIIVAT"), std::pair(&lohkot_, "LOHKOT"), std::pair(&esteet_, "ESTEET")}) {
        if (avain->isEmpty())
            *avain = basKartta::HaeKerroksenAvainTiedostosta(polku, nimi);
    }
    return !viivat_.isEmpty() && !lohkot_.isEmpty() && !esteet_.isEmpty();
}

// Parcels are deleted only from the plan's own farm's maps: a plan linked to
// another farm's maps is asked about each time, and without links the user
// confirms the map's farm once for the open map.
bool Kohdemuokkaus::saakoPoistaa(const QString& polku)
{
    // Both farm names are put in upper case before they are compared, so a difference in case
    // alone does not raise the question.
    const QString kartanTila = basKartta::PalautaKartanTila(polku).toUpper();
    if (suunnitelma_)
        suunnitelma_->mcolKarttojenLiitokset().PaikannaTassaKodissa();
    const bool liitoksia = suunnitelma_ && !suunnitelma_->mcolKarttojenLiitokset().mcolKarttojenLiitokset().isEmpty();
    if (liitoksia) {
        const QString suunnitelmanTila = suunnitelma_->mcolKarttojenLiitokset().PalautaLiitettyTila().toUpper();
        return suunnitelmanTila == kartanTila ||
               KysyVaroittaen("Olet poistamassa lohkoa kartasta, joka kuuluu eri tilalle kuin suunnitelma. Tämä voi "
                              "aiheuttaa virheen. Haluatko varmasti jatkaa?\r\rOhje: paina F1",
                              common::Answer::No, 886);
    }
    if (malli_.mbTilaVahvistettu())
        return true;
    if (!KysyVaroittaen("Lohkoja ei saa poistaa kuin muista kuin sen tilan kartoista, jolle suunnitelma on tehty.\r"
                        "Tämä kartta kuuluu tilalle: \"" +
                            kartanTila + "\"\rOnko tämä sama tila jolle suunnitelma on tehty?\r\rOhje: paina F1",
                        common::Answer::No, 887))
        return false;
    // Only a Yes is remembered. After a No the same question comes again at the next deletion.
    malli_.asetaTilaVahvistettu(true);
    return true;
}

// A parcel's area leaves out its obstacles only when they are shown.
void Kohdemuokkaus::naytaEsteet()
{
    // Index 1 is the layer box ticked below, so nothing is done when it is already on, nor when
    // layer 0 is off.
    const Nakyvyys& n = malli_.nakyvyys();
    if (!n.kerrokset[0] || n.kerrokset[1])
        return;
    if (ikkuna_.valitseKerrosruutu)
        ikkuna_.valitseKerrosruutu(1);
    else
        malli_.chkNaytaKerrokset_Click(1, true);
    // The layer is turned on whenever it is needed, but the message is shown once in the life of
    // this object.
    if (!esteetIlmoitettu_) {
        esteetIlmoitettu_ = true;
        common::show("Viljelyesteet asetetaan näkyviin, jotta niiden ala tulee huomioiduksi lohkon alassa.",
                     common::Icon::Information);
    }
}

void Kohdemuokkaus::cmdEditoi_Click(int indeksi)
{
    if (indeksi < Muotoile || indeksi > Tiedot || !malli_.TarkastaKartasta(Vaatimus::Kaikki))
        return;
    const QString polku = malli_.msDBFTiedosto();
    // Whatever option is chosen, the figure picked is the one edited.
    if (!haeAvaimet(polku) || ikkuna_.lohkot.valittu() < 0)
        return;
    // A map that cannot take changes is told before the farm is asked about.
    const bool muuttaa = indeksi != Tiedot;
    if (muuttaa && !malli_.SaakoMuuttaa())
        return;
    if (indeksi == Poista && !saakoPoistaa(polku))
        return;
    // This waits until every check has passed, so a refused command leaves the visible layers as
    // they were.
    if (indeksi == Tiedot)
        naytaEsteet();

    // The pass writes this through a reference, as it does with the other locals the lambda
    // captures, so the tool's functions must not be called after this method has returned.
    bool liitoksetMuuttuivat = false;
    KarttaMalli::Tyokalu tyokalu;
    tyokalu.pidettavat = Pidettavat();
    tyokalu.muuttaaKarttaa = muuttaa;
    tyokalu.kierros = [&] { return kierros(indeksi, polku, liitoksetMuuttuivat); };
    tyokalu.toista = [this] { return ikkuna_.lohkot.toista(); };
    if (!malli_.AjaTyokalu(tyokalu))
        return;
    // The links are stored once, after the last pass; the map's changes stay either way.
    if (liitoksetMuuttuivat && !suunnitelma_->TallennaKartanAvaimet())
        common::show("Karttojen avaimia ei saatu tallennettua");
}

// Returns true to end the command: when the pick was cancelled, or when measuring has no window or
// its window answers false. A click that finds no figure gives false, so it does not end the
// command by itself.
bool Kohdemuokkaus::kierros(int indeksi, const QString& polku, bool& liitoksetMuuttuivat)
{
    ikkuna_.lohkot.mitat({}, {});
    QList<basKartta::KohdeTietue> kohteet;
    const int osumia = basKartta::ValitseKohde(polku, ohjain_, kohteet, ikkuna_.lohkot.lblOpaste);
    if (osumia == -1)
        return true;
    int i = -1;
    QString laji;
    // The test for 0 comes first, so ValitsePieninKohde is not called with an empty list from
    // here. 0 also stands for a map that did not open, which ValitseKohde has already told.
    if (osumia == 0 || !basKartta::ValitsePieninKohde(kohteet, i, laji, viivat_, esteet_, lohkot_))
        return false;
    const basKartta::KohdeTietue& kohde = kohteet.at(i);
    // Turns the layer key back into the layer's name for the formatting. ValitsePieninKohde picks
    // only from these same three layers, so the empty name is just the formal last branch.
    const QString kerros = kohde.LAYER == viivat_   ? "VIIVAT"
                           : kohde.LAYER == esteet_ ? "ESTEET"
                           : kohde.LAYER == lohkot_ ? "LOHKOT"
                                                    : "";
    bool muuttui = false;
    bool viimeinen = false;
    switch (indeksi) {
    case Muotoile:
        muuttui =
            !basKartta::MuotoileKohde(ohjain_, polku, kohde.ID, kerros, kohde.LAYER, malli_.ikkuna().NaytaMuutoslomake)
                 .isEmpty();
        break;
    case Poista: {
        muuttui = !basKartta::KysyJaPoistaKohde(polku, ohjain_, kohde.ID, laji).isEmpty();
        const QString tiedosto = polku + ".dbf";
        if (muuttui && suunnitelma_) {
            Karttaliitokset& liitokset = suunnitelma_->mcolKarttojenLiitokset();
            // The link is removed only if the parcel has one. The flag is set and never cleared
            // during the passes, so one removed link in any pass is enough to have the links
            // stored at the end.
            if (liitokset.OnkoKartanLohkoLiitetty(tiedosto, kohde.ID) && liitokset.PuraLiitos(0, tiedosto, kohde.ID))
                liitoksetMuuttuivat = true;
        }
        break;
    }
    // Only Tiedot comes here, since cmdEditoi_Click has refused indexes outside the enum.
    default:
        viimeinen = !ikkuna_.NaytaKohteenMitat ||
                    !ikkuna_.NaytaKohteenMitat(polku, ohjain_, viivat_, esteet_, lohkot_, kohde.ID, kohde.LAYER);
        break;
    }
    if (muuttui)
        malli_.PaivitaKerrokset();
    return viimeinen;
}

} // namespace maps
