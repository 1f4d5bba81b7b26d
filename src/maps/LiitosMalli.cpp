/*
 * Sorts the plan's parcels into those free and those linked to the open map, and moves rows
 * between the two lists as links are made and removed. Linking and pointing are loops that stay
 * inside their click handlers while the user's events keep arriving, so other methods here can run
 * in the middle of them. The handlers and loops meet in the row selections, `ajo_` and the two
 * stop flags. Tayta has to run first, since the lists start empty, and a row is moved only after
 * the plan has accepted the change.
 */
#include "maps/LiitosMalli.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "maps/KartanOhjekokoelma.h"
#include "maps/KartanPolut.h"
#include "maps/KartanSuunnitelma.h"
#include "maps/Kartanpiirto.h"
#include "maps/KarttaMalli.h"
#include "maps/Karttakohteet.h"
#include "maps/Karttatietokanta.h"
#include "state/GLOBAL.h"

#include <QHash>
#include <QSet>
#include <utility>

namespace maps {

namespace {

constexpr QChar CR = u'\r';

void tiedota(const QString& teksti)
{
    common::show(teksti, common::Icon::Information);
}

// Searches from the end, so of several selected rows the lowest one counts: with rows 1 and 3
// selected the result is 3. Gives -1 when nothing is selected.
int viimeinenValittu(const QList<LiitosMalli::Rivi>& rivit)
{
    for (int i = int(rivit.size()) - 1; i >= 0; --i) {
        if (rivit.at(i).valittu)
            return i;
    }
    return -1;
}

// Searches from the top, so linking takes several selected parcels in list order. Gives -1 when
// nothing is selected, which the linking loop uses as its sign to wait.
int ensimmainenValittu(const QList<LiitosMalli::Rivi>& rivit)
{
    for (int i = 0; i < rivit.size(); ++i) {
        if (rivit.at(i).valittu)
            return i;
    }
    return -1;
}

// Finds a row by its key, because an index noted before the user's events ran may point to another
// row afterwards. Gives -1 when the key is no longer in the list.
int rivinPaikka(const QList<LiitosMalli::Rivi>& rivit, qint32 avain)
{
    for (int i = 0; i < rivit.size(); ++i) {
        if (rivit.at(i).avain == avain)
            return i;
    }
    return -1;
}

} // namespace

// The checks run from the cheapest refusal to the question for the user, and each refusal ends the
// method. The map's farm is compared only when the plan already has links.
bool SaakoLiittaa(const KarttaMalli& kartta, KartanSuunnitelma& suunnitelma)
{
    if (kartta.mbToimintoKesken() || !kartta.TarkastaKartasta(Vaatimus::KarttaJaTausta))
        return false;
    if (suunnitelma.lohkolistanRivit().isEmpty()) {
        tiedota("Suunnitelmaan ei kuulu yhtään lohkoa. Liitoksia ei voida tehdä.");
        return false;
    }
    const Karttaliitokset& liitokset = suunnitelma.mcolKarttojenLiitokset();
    const QString aiempiTila = liitokset.PalautaLiitettyTila();
    const QString tamaTila = basKartta::PalautaKartanTila(kartta.msDBFTiedosto());
    // Links and their farm must be present together or absent together. One without the other
    // leaves nothing to compare this map with, so linking is refused.
    const bool onLiitoksia = !liitokset.mcolKarttojenLiitokset().isEmpty();
    if (onLiitoksia || !aiempiTila.isEmpty()) {
        if (!onLiitoksia || aiempiTila.isEmpty()) {
            common::show("Liitoksia ei pystytä tarkistamaan.", common::Icon::Warning);
            return false;
        }
        // Farm folders keep their case: two names differing in case are two folders.
        if (aiempiTila != tamaTila) {
            common::show(QString("Olet liittämässä Aravo- suunnitelmaan karttaan, joka kuuluu eri tilalle kuin ") +
                             "aikaisemmin liitetyt kartat. Vaihda oikean tilan kartta tai pura kaikki entiset " +
                             "liitokset." + CR + CR + "Aikaisemmin liitetty tila on: " + aiempiTila + CR +
                             "Tämän kartan tila on: " + tamaTila,
                         common::Icon::Warning);
            return false;
        }
        return true;
    }
    // Reached only when the plan has neither links nor an earlier farm, so no comparison is
    // possible and the user has to confirm the farm. Any answer but Ok refuses.
    common::Message kysymys;
    kysymys.text = QString("Liität ensimmäistä karttaa Aravo- suunnitelmaan.") + CR + "Tämä kartta kuuluu tilalle: \"" +
                   tamaTila + "\"" + CR + "Varmista että: " + CR + "  * tämä on oikean tilan kartta," + CR +
                   "  * kartta ei ole liitetty edellisvuoden suunnitelmaan." + CR + "Ohje: paina F1";
    kysymys.icon = common::Icon::Question;
    kysymys.buttons = common::Buttons::OkCancel;
    kysymys.unattended = common::Answer::Cancel;
    kysymys.helpContext = 881;
    kysymys.helpCollection = KartanOhjeKokoelma;
    return common::show(kysymys) == common::Answer::Ok;
}

// The plan and the map control are kept as references and must outlive the model. The map's path
// is given without its extension.
LiitosMalli::LiitosMalli(KartanSuunnitelma& suunnitelma, platform::mapcad::MapControl& ohjain, QString msDBFTiedosto,
                         basKartta::KohteenValinta valitse, Ikkuna ikkuna)
    : suunnitelma_(suunnitelma), ohjain_(ohjain), msDBFTiedosto_(std::move(msDBFTiedosto)),
      valitseKohde_(std::move(valitse)), ikkuna_(std::move(ikkuna))
{
}

LiitosMalli::~LiitosMalli() = default;

// The plan's links name a map with its extension while the model holds the path without it. Every
// comparison with a link's path has to use this form.
QString LiitosMalli::kartanTiedosto() const
{
    return msDBFTiedosto_ + ".dbf";
}

QString LiitosMalli::nimi(qint32 avain) const
{
    return suunnitelma_.mcolKarttojenLiitokset().PalautaLohkonNimi(avain);
}

// Builds the lists from nothing, so it can be called again after any change of the links. The rows
// are new and all selections are lost.
void LiitosMalli::Tayta()
{
    const Karttaliitokset& liitokset = suunnitelma_.mcolKarttojenLiitokset();
    QList<qint32> tamanKartan;
    liitokset.DBFaanLiitetytAvaimet(kartanTiedosto(), tamanKartan);
    const QSet<qint32> liitetyt(tamanKartan.cbegin(), tamanKartan.cend());
    lstVapaat_.clear();
    lstLiitetyt_.clear();
    // Both lists follow the plan's list; a parcel is listed once however many links it has.
    QSet<qint32> listatut;
    for (const LohkolistanRivi& rivi : suunnitelma_.lohkolistanRivit()) {
        if (listatut.contains(rivi.keyLohko))
            continue;
        listatut.insert(rivi.keyLohko);
        const Rivi uusi{rivi.nimi.trimmed(), rivi.keyLohko, false};
        // A parcel goes to the linked list when this map has it and to the free list when no map
        // has it. One linked only to another map appears in neither list.
        if (liitetyt.contains(rivi.keyLohko))
            lstLiitetyt_ << uusi;
        else if (!liitokset.OnkoALohkoLiitetty(rivi.keyLohko))
            lstVapaat_ << uusi;
    }
    TaytaKarttalista();
    muuttui();
}

void LiitosMalli::TaytaKarttalista()
{
    lstKaikkiKartat_.clear();
    QStringList polut;
    suunnitelma_.mcolKarttojenLiitokset().SuunnitelmanKarttojenNimet(polut);
    for (const QString& polku : std::as_const(polut)) {
        const QString tila = basKartta::PalautaYlakansio(polku);
        const QString kartta = basKartta::PalautaKartanNimi(polku);
        if (tila.isEmpty() || kartta.isEmpty())
            continue;
        QString rivi = tila.toUpper() + " / " + kartta.toUpper();
        // The comparison uses the path as stored, not the upper-case text of the row. A map
        // "pelto" in the folder "Koivula" gives "KOIVULA / PELTO", with the suffix added when it
        // is the open map.
        if (polku == kartanTiedosto())
            rivi += " (tämä kartta)";
        lstKaikkiKartat_ << rivi;
    }
}

void LiitosMalli::muuttui()
{
    if (ikkuna_.muuttui)
        ikkuna_.muuttui();
}

void LiitosMalli::odota()
{
    if (ikkuna_.odota)
        ikkuna_.odota();
}

// Rows outside the list are ignored. The window is not told of the change, as the selection comes
// from the user; a waiting linking loop sees it at its next test.
void LiitosMalli::valitse(bool liitetyt, int rivi, bool valittu)
{
    QList<Rivi>& lista = liitetyt ? lstLiitetyt_ : lstVapaat_;
    if (rivi >= 0 && rivi < lista.size())
        lista[rivi].valittu = valittu;
}

// The row is appended and becomes the only selected one in the target, so it stands out after the
// move. Other selections in the source list stay, which lets linking go on to the next selected
// parcel. `rivi` must be a valid index of `mista`.
void LiitosMalli::siirra(QList<Rivi>& mista, int rivi, QList<Rivi>& minne)
{
    Rivi siirrettava = mista.takeAt(rivi);
    for (Rivi& r : minne)
        r.valittu = false;
    siirrettava.valittu = true;
    minne << siirrettava;
}

// Makes the overlay and marks the polygons already linked on this map. On false there is no
// `kerros_`, and the caller must skip its loop but still do its closing steps.
bool LiitosMalli::aloitaOsoitus()
{
    kerros_ = basKartta::Liitoskerros::luo(ohjain_);
    if (!kerros_)
        return false;
    QStringList idt;
    for (const clsKartanAvaimet& liitos : suunnitelma_.mcolKarttojenLiitokset().mcolKarttojenLiitokset()) {
        if (liitos.sKartanPolkunimi == kartanTiedosto())
            idt << liitos.sFKeyPolygon;
    }
    kerros_->MerkitseLiitetyt(msDBFTiedosto_, idt);
    return true;
}

// Also called when the overlay could not be made; the reset then does nothing.
void LiitosMalli::LopetaOsoitus()
{
    // The overlay goes first, which empties its slot, so the redraw that follows shows the map
    // without the marks.
    kerros_.reset();
    basKartta::PiirraKartta(ohjain_, msDBFTiedosto_, 1);
}

// Each round waits for a selected free parcel, lets the user point at a polygon, stores the link
// and moves the row. The loop ends on cancel, on the stop button or when the free list is empty.
void LiitosMalli::cmdLiita_Click()
{
    // Events run inside the loops, so a second click can arrive during a run. It must not start
    // another run over the same overlay.
    if (ajo_ != Ajo::Ei)
        return;
    if (lstVapaat_.isEmpty()) {
        tiedota("Vapaita liitettäviä lohkoja ei ole.");
        return;
    }
    ajo_ = Ajo::Liita;
    mbLopetaLiitos_ = false;
    muuttui();
    if (aloitaOsoitus()) {
        // The hint is shown once in a run, not before every parcel.
        bool kerrottu = false;
        while (!mbLopetaLiitos_) {
            if (ensimmainenValittu(lstVapaat_) < 0 && !kerrottu) {
                kerrottu = true;
                tiedota("Valitse seuraavaksi liitettävän lohkon nimi listasta");
            }
            basKartta::AsetaKursorit(1, ohjain_);
            // The selection and the stop flag both change from event handlers that run during
            // odota, so both are tested again after each pause.
            while (ensimmainenValittu(lstVapaat_) < 0 && !mbLopetaLiitos_)
                odota();
            if (mbLopetaLiitos_)
                break;
            // The key is taken before pointing starts; the row's index may not hold once the
            // user's events have run.
            const qint32 avain = lstVapaat_.at(ensimmainenValittu(lstVapaat_)).avain;
            basKartta::AsetaKursorit(0, ohjain_);
            bool peruttu = false;
            const QString id = basKartta::OsoitaLiitettavaLohko(msDBFTiedosto_, valitseKohde_, peruttu);
            if (peruttu)
                mbLopetaLiitos_ = true;
            // A click beside the parcels gives an empty ID and leads to another try with the same
            // parcel. After a stop the loop's condition ends the run, and even a polygon that was
            // hit is left unlinked.
            if (id.isEmpty() || mbLopetaLiitos_)
                continue;
            if (!suunnitelma_.mcolKarttojenLiitokset().LisaaLiitos(avain, kartanTiedosto(), id))
                continue;
            // The list may have changed while the user pointed: the row is found by its key.
            const int rivi = rivinPaikka(lstVapaat_, avain);
            if (rivi >= 0)
                siirra(lstVapaat_, rivi, lstLiitetyt_);
            kerros_->MerkitseLiitettyKuvio(msDBFTiedosto_, id, true);
            // A single row means that this map has just received its first link, so it has to
            // appear among the plan's linked maps.
            if (lstLiitetyt_.size() == 1)
                TaytaKarttalista();
            muuttui();
            if (lstVapaat_.isEmpty()) {
                mbLopetaLiitos_ = true;
                tiedota("Kaikki lohkot on liitetty.");
            }
        }
    }
    // These steps also run when the overlay failed, so the cursor and the run state are restored
    // on every way out. The last muuttui lets the window draw the idle state.
    basKartta::AsetaKursorit(1, ohjain_);
    ajo_ = Ajo::Ei;
    LopetaOsoitus();
    muuttui();
}

// Key 27 is Esc, which ends a pointing input that is waiting; the flags then end the loop around
// it. Both can be set without asking which run is on, because each run clears its own flag when it
// starts.
void LiitosMalli::cmdKeskeytaLiittaminen_Click()
{
    ohjain_.sendKey(27);
    mbLopetaLiitos_ = true;
    mbLopetaOsoitus_ = true;
}

// Removes one link even when several rows are selected: the lowest. The list of maps is rebuilt
// only when this map lost its last link.
void LiitosMalli::cmdPura_Click()
{
    const int rivi = viimeinenValittu(lstLiitetyt_);
    if (rivi < 0) {
        tiedota("Valitse listasta sen lohkon nimi, jonka liitos kartalle puretaan.");
        return;
    }
    if (!suunnitelma_.mcolKarttojenLiitokset().PuraLiitos(lstLiitetyt_.at(rivi).avain, {}, {}))
        return;
    siirra(lstLiitetyt_, rivi, lstVapaat_);
    if (lstLiitetyt_.isEmpty())
        TaytaKarttalista();
    muuttui();
}

void LiitosMalli::cmdPuraKaikki_Click()
{
    if (lstLiitetyt_.isEmpty()) {
        tiedota("Ei voi purkaa. Listassa ei ole yhtään liitettyä lohkoa.");
        return;
    }
    if (common::ask("Haluatko purkaa kaikki tähän karttaan tehdyt liitokset?", common::Icon::Question,
                    common::Buttons::YesNo, common::Answer::No) != common::Answer::Yes)
        return;
    Karttaliitokset& liitokset = suunnitelma_.mcolKarttojenLiitokset();
    // The number of rounds is fixed at the start: three rows give at most three tries. A link that
    // cannot be removed stays first in the list, and without the limit the loop would not end.
    for (qsizetype n = lstLiitetyt_.size(), i = 0; i < n && !lstLiitetyt_.isEmpty(); ++i) {
        if (liitokset.PuraLiitos(lstLiitetyt_.first().avain, {}, {}))
            siirra(lstLiitetyt_, 0, lstVapaat_);
    }
    if (lstLiitetyt_.isEmpty())
        TaytaKarttalista();
    muuttui();
}

void LiitosMalli::cmdPuraLiitosKaikista_Click()
{
    if (common::ask("Puretaanko kaikki suunnitelmalohkojen liitokset kaikkiin karttoihin?", common::Icon::Question,
                    common::Buttons::YesNoDefaultNo, common::Answer::No) != common::Answer::Yes)
        return;
    if (!suunnitelma_.mcolKarttojenLiitokset().PoistaKaikkiLiitokset())
        return;
    // Moving rows would not be enough here: parcels linked only to other maps are in neither list,
    // and now they have to appear as free.
    Tayta();
}

// Selecting the parcel in the plan comes first, because the message reads the shared parcel record
// in the global state. The plan's selected parcel therefore changes as well. The hourglass is off
// again before the message waits for the user.
bool LiitosMalli::NaytaLohkonTiedot(qint32 avain)
{
    if (ikkuna_.tiimalasi)
        ikkuna_.tiimalasi(true);
    const bool valittu = suunnitelma_.ValitseLohkoAvaimella(avain);
    if (ikkuna_.tiimalasi)
        ikkuna_.tiimalasi(false);
    if (!valittu)
        return false;
    const ::LohkoTietue& lohko = GLOBAL::state().LohkoTietue;
    tiedota(QString("Lohkon tiedot Aravo:n suunnitelmalistassa: ") + CR + CR + "Nimi: " + lohko.Lohko.trimmed() + CR +
            "Peruslohkon tunnus: " + lohko.perLohTunnus.trimmed() + CR + "Kasvulohkon tunnus: " +
            lohko.kasvuLohTunnus.trimmed() + CR + "Pinta-ala: " + common::CStrSingle(lohko.Pala));
    return true;
}

void LiitosMalli::cmdTiedot_Click()
{
    if (lstVapaat_.isEmpty()) {
        tiedota("Listassa ei ole lohkoja.");
        return;
    }
    const int rivi = viimeinenValittu(lstVapaat_);
    if (rivi < 0) {
        tiedota("Valitse lohkon nimi listasta");
        return;
    }
    NaytaLohkonTiedot(lstVapaat_.at(rivi).avain);
}

// The reverse of linking: the user points at a polygon and the linked parcel is found from it. The
// run goes on after each answer and after a miss, until cancelled or stopped.
void LiitosMalli::cmdNaytaNimi_Click()
{
    if (ajo_ != Ajo::Ei)
        return;
    if (lstLiitetyt_.isEmpty()) {
        tiedota("Ei voida osoittaa koska liitettyjä lohkoja ei ole.");
        return;
    }
    ajo_ = Ajo::Tiedot;
    mbLopetaOsoitus_ = false;
    basKartta::AsetaKursorit(0, ohjain_);
    muuttui();
    if (aloitaOsoitus()) {
        while (!mbLopetaOsoitus_) {
            bool peruttu = false;
            const QString id = basKartta::OsoitaLiitettavaLohko(msDBFTiedosto_, valitseKohde_, peruttu);
            if (peruttu)
                mbLopetaOsoitus_ = true;
            if (id.isEmpty())
                continue;
            // The map and the polygon are given and the key is filled in by the call.
            // cmdVilkutaLohkoa_Click uses the same call the other way, from key to map and
            // polygon.
            qint32 avain = 0;
            QString polku = kartanTiedosto();
            QString tunnus = id;
            if (!suunnitelma_.mcolKarttojenLiitokset().PalautaLiitetynKentat(avain, polku, tunnus)) {
                tiedota("Kartalta valitsemaasi lohkoa ei ole liitetty mihinkään suunnitelman lohkoon.");
                continue;
            }
            // Selects the pointed parcel and clears every other row in the same pass.
            for (Rivi& rivi : lstLiitetyt_)
                rivi.valittu = rivi.avain == avain;
            muuttui();
            NaytaLohkonTiedot(avain);
        }
    }
    basKartta::AsetaKursorit(1, ohjain_);
    ajo_ = Ajo::Ei;
    LopetaOsoitus();
    muuttui();
}

void LiitosMalli::cmdVilkutaLohkoa_Click()
{
    const int rivi = viimeinenValittu(lstLiitetyt_);
    if (rivi < 0) {
        tiedota("Valitse listasta sen lohkon nimi, joka ohjelman on osoitettava kartalta.");
        return;
    }
    const qint32 avain = lstLiitetyt_.at(rivi).avain;
    Karttaliitokset& liitokset = suunnitelma_.mcolKarttojenLiitokset();
    // A copy goes into the call, which may write to its arguments; `avain` stays unchanged for
    // removing the link later.
    qint32 loydetty = avain;
    QString polku;
    QString id;
    if (!liitokset.PalautaLiitetynKentat(loydetty, polku, id))
        return;
    // Paths keep their case: only this very map is searched.
    if (basKartta::PoistaTarkennin(polku) != msDBFTiedosto_)
        return;
    double x = 0;
    double y = 0;
    // A missing centre only leaves the view where it is. Whether the polygon exists is decided by
    // the blinking below.
    if (basKartta::EtsiKuvionKeskipiste(msDBFTiedosto_, id, x, y))
        ohjain_.centreOn(x, y);
    bool loytyi = false;
    {
        // The block closes the map database before the question is asked and the link removed.
        std::optional<platform::mapcad::MapDatabase> kartta = basKartta::AvaaKarttaTietokanta(msDBFTiedosto_);
        // A map that cannot be opened ends the method here, so it is not mistaken for one whose
        // polygon is gone.
        if (!kartta)
            return;
        basKartta::VilkutaKohdetta(*kartta, ohjain_, 3, id, &loytyi);
    }
    if (loytyi)
        return;
    if (common::ask("Liitettyä lohkoa ei löydy kartalta (lohko on poistettu). Puretaanko liitos?",
                    common::Icon::Warning, common::Buttons::YesNo, common::Answer::No) != common::Answer::Yes)
        return;
    if (!liitokset.PuraLiitos(avain, {}, {}))
        return;
    const int paikka = rivinPaikka(lstLiitetyt_, avain);
    if (paikka >= 0)
        siirra(lstLiitetyt_, paikka, lstVapaat_);
    if (lstLiitetyt_.isEmpty())
        TaytaKarttalista();
    muuttui();
}

// During a run its loop is still executing in this object, so the dialog and the model must stay
// until it has ended.
bool LiitosMalli::SaakoSulkea()
{
    if (ajo_ == Ajo::Ei)
        return true;
    tiedota("Kartan toiminto on kesken. Lopeta toiminto ennen ikkunan sulkemista.");
    return false;
}

// A failed store is told, but the result is still true and the dialog closes. Only a run in
// progress keeps it open.
bool LiitosMalli::cmdSulje_Click()
{
    if (!SaakoSulkea())
        return false;
    if (!suunnitelma_.TallennaKartanAvaimet())
        common::show("Karttojen avaimia ei saatu tallennettua");
    return true;
}

} // namespace maps
