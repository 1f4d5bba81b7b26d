/*
 * Changes the size in nature that a map covers. The stored size is copied into a form, the dialog
 * callback edits the form, and a changed size is written to the map's header record together with
 * the height of new texts. Calibration follows a successful write and redrawing a successful
 * calibration; a step that fails or is cancelled returns at once and leaves the later ones undone.
 */
#include "maps/Mittakaava.h"

#include "common/Presenter.h"
#include "maps/Kartanpiirto.h"
#include "maps/Karttatietokanta.h"
#include "maps/Karttavirheet.h"
#include "maps/Otsikkotietueet.h"
#include "platform/db/Transaction.h"
#include "platform/mapcad/MapFormat.h"

namespace maps {

namespace {

using platform::mapcad::numberText;

// Writes V/1 and the height of new texts for it as one change; false when the
// header was not written (told).
bool tallennaMitat(const Mittakaavanasetus& a, double leveys, double korkeus)
{
    return basKartta::avattuna(a.kartta, [&](basKartta::MapDatabase& kartta) {
        try {
            platform::db::Transaction muutos(kartta.database());
            if (!basKartta::TallennaOtsikkotietue(kartta, "1",
                                                  {numberText(leveys), numberText(korkeus), {}, {}, {}, {}}))
                return false;
            if (a.malli) {
                bool tallennettu = false;
                basKartta::PaivitaTekstinKoko(a.ohjain, kartta, a.tausta, *a.malli, &tallennettu);
                if (!tallennettu)
                    return false;
            }
            // Reached when the header record and, if a sample was given, the text height have both
            // been written; the returns above leave without a commit.
            muutos.commit();
            return true;
        } catch (const platform::db::Error& virhe) {
            return basKartta::NaytaKarttavirhe(virhe);
        }
    });
}

} // namespace

void AsetaMitat(const Mittakaavanasetus& a, bool& mittakaavaAnnettu)
{
    double korkeus = 0;
    double leveys = 0;
    if (!basKartta::LueKartanMitat(a.kartta, korkeus, leveys))
        return;
    // Both sizes 0 mean a map without a scale, so neither the warning here nor the one after the
    // change is shown for it.
    const bool oliMittakaava = !(leveys == 0 && korkeus == 0);
    if (oliMittakaava)
        common::show("Jos kartan mittakaavaa muutetaan, on kaikki kartan entiset piirrokset korjattava.",
                     common::Icon::Warning);
    Muutoslomake j;
    j.txtMitat = {numberText(leveys), numberText(korkeus)};
    j.mdKartanW = leveys;
    j.mdKartanH = korkeus;
    // Makes MuutosMalli::laskeJanasta count from a width of 100, as there is no stored width to
    // count from.
    j.mbOletusmittakaavaKaytossa = !oliMittakaava;
    j.msDBFTiedosto = a.kartta;
    if (!a.nayta || !a.nayta(j, 1))
        return;
    // An accepted but unchanged size ends here: nothing is written, calibrated or redrawn.
    if (j.mdKartanW == leveys && j.mdKartanH == korkeus)
        return;
    if (!tallennaMitat(a, j.mdKartanW, j.mdKartanH))
        return;
    if (!basKartta::KalibroiKartta(a.ohjain, a.kartta, a.tausta, mittakaavaAnnettu))
        return;
    if (oliMittakaava)
        common::show("Kartan mittakaavaa on muutettu. Jos kartalla on entisiä piirroksia, korjaa piirrokset oikeille "
                     "paikoilleen tai poista ne. KAIKKI ohjelman valmiista kuvioista palauttamat mittaluvut ovat "
                     "VÄÄRIÄ kunnes korjaus on suoritettu.",
                     common::Icon::Stop);
    basKartta::PiirraKartta(a.ohjain, a.kartta, 1);
}

} // namespace maps
