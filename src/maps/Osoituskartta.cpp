/*
 * Runs the map pane of the plan window: it lists the maps the plan's parcels are linked to, shows
 * a working copy of one, and turns clicks on it into parcel selections. Opening fills the list and
 * then chooses a map, which resets the state of the earlier one, copies, formats and draws. A
 * click finds a polygon, follows its link to a parcel, selects it and then runs the command set to
 * repeat. The open copy, its paths, the fill list and the filters belong to the map shown and are
 * dropped together.
 */
#include "maps/Osoituskartta.h"

#include "calculators/Rivilaskin.h"
#include "common/NumberRules.h"
#include "common/Ohjelmakopiot.h"
#include "common/Presenter.h"
#include "common/Tiedostot.h"
#include "common/Vapaatlista.h"
#include "maps/KartanPolut.h"
#include "maps/KartanSuunnitelma.h"
#include "maps/Kartanpiirto.h"
#include "maps/Kartantiedostot.h"
#include "maps/Karttakohteet.h"
#include "maps/Karttakomento.h"
#include "maps/Karttatietokanta.h"
#include "maps/Karttavirheet.h"
#include "maps/Otsikkotietueet.h"
#include "maps/Taustakartta.h"
#include "state/GLOBAL.h"

#include <QFile>
#include <QHash>

namespace maps {

using platform::mapcad::MapDatabase;

namespace {

// The background the map itself names: a bare name stored in the map means its
// own folder, not the folder of the pane's working copy.
QString kartanTausta(const QString& kartta)
{
    QString tausta;
    basKartta::LueTaustakartanNimi(kartta, tausta);
    return tausta;
}

// The layers drawn in the pane.
const QStringList& PaneelinKerrokset()
{
    static const QStringList kerrokset{"LOHKOT", "LOHKOT_TXT"};
    return kerrokset;
}

// As the sole filter this word marks the view of planned parcels, which
// OnkoKarttaSuunnitellutNakymassa tests for.
const QString Suunnitellut = "suunnitellut";
const QString KarttaPainike = "\"Kartta\"";

// The link of each parcel; the last of a parcel answers, as a lookup by key does.
QHash<qint32, const clsKartanAvaimet*> liitoksetAvaimittain(const Karttaliitokset& liitokset)
{
    // The values point at the link objects themselves, so the index is built anew for each use and
    // not kept.
    QHash<qint32, const clsKartanAvaimet*> hakemisto;
    for (const clsKartanAvaimet& liitos : liitokset.mcolKarttojenLiitokset())
        hakemisto.insert(liitos.lFKeyLohko, &liitos);
    return hakemisto;
}

// A row of a planned parcel: its crop label names a crop.
bool onSuunniteltu(const LohkolistanRivi& rivi)
{
    return rivi.kasvi().laji == lohkolista::Kasvi::On;
}

bool onListassa(const QList<LohkolistanRivi>& rivit, qint32 keyLohko)
{
    return std::any_of(rivit.cbegin(), rivit.cend(),
                       [keyLohko](const LohkolistanRivi& rivi) { return rivi.keyLohko == keyLohko; });
}

// Turns a row of the repeat menu into a plan command, relying on the enum values being the row
// indexes. Rows that are no plan command, such as the calculator one, give no value.
std::optional<Suunnitelmakomento> komento(int toisto)
{
    switch (Toisto(toisto)) {
    case Toisto::Suunnittele:
        return Suunnitelmakomento::LannoitusSuunnittele;
    case Toisto::Korjaa:
        return Suunnitelmakomento::LannoitusMuuta;
    case Toisto::Nayta:
        return Suunnitelmakomento::LannoitusNayta;
    case Toisto::Poista:
        return Suunnitelmakomento::LannoitusPoista;
    case Toisto::Naytteet:
        return Suunnitelmakomento::NaytaLohko;
    case Toisto::Tase:
        return Suunnitelmakomento::Tase;
    case Toisto::KalkkiArvio:
        return Suunnitelmakomento::KalkkiArvio;
    case Toisto::Kalkitus:
        return Suunnitelmakomento::Kalkitus;
    case Toisto::NaytaKalkki:
        return Suunnitelmakomento::NaytaKalkki;
    case Toisto::KalkkiPoista:
        return Suunnitelmakomento::KalkkiPoista;
    default:
        return std::nullopt;
    }
}

// Keeps a flag set for as long as it lives.
class Lippu {
public:
    explicit Lippu(bool& lippu) : lippu_(lippu) { lippu_ = true; }
    // Runs on exceptions too. It sets false rather than the earlier value, so two of these must
    // not be nested on one flag.
    ~Lippu() { lippu_ = false; }
    Lippu(const Lippu&) = delete;
    Lippu& operator=(const Lippu&) = delete;

private:
    bool& lippu_;
};

// Turns the busy sign on for its own lifetime, so every early return of the caller also turns it
// off. A missing callback is passed over.
class Tiimalasi {
public:
    explicit Tiimalasi(const std::function<void(bool)>& tiimalasi) : tiimalasi_(tiimalasi)
    {
        if (tiimalasi_)
            tiimalasi_(true);
    }
    ~Tiimalasi()
    {
        if (tiimalasi_)
            tiimalasi_(false);
    }
    Tiimalasi(const Tiimalasi&) = delete;
    Tiimalasi& operator=(const Tiimalasi&) = delete;

private:
    // A reference, so the function given must outlive this object; the window's own member does.
    const std::function<void(bool)>& tiimalasi_;
};

} // namespace

// The index of a row here is what toisto_ holds, so rows cannot be moved without changing the enum
// as well. The separators take up indexes 2, 7 and 10: "&Korjaa" is 4, and "&Näytteet" is 8.
const QStringList& Osoituskartta::ToistonKohdat()
{
    static const QStringList kohdat{"&Älä toista mitään",
                                    "Pinta-ala laskimeen",
                                    "-",
                                    "&Suunnittele (lannoitus)",
                                    "&Korjaa",
                                    "&Näytä",
                                    "&Poista",
                                    "-",
                                    "&Näytteet",
                                    "&Tase",
                                    "-",
                                    "&Arvioi (kalkitus)",
                                    "S&uunnittele",
                                    "&Näytä",
                                    "P&oista"};
    return kohdat;
}

// An empty working folder means the default one for working maps.
Osoituskartta::Osoituskartta(platform::mapcad::MapControl& ohjain, KartanSuunnitelma& suunnitelma, Ikkuna ikkuna,
                             QString tyokansio)
    : ohjain_(ohjain), suunnitelma_(suunnitelma), ikkuna_(std::move(ikkuna)),
      tyokansio_(tyokansio.isEmpty() ? basKartta::TyokarttojenKansio() : std::move(tyokansio))
{
}

Osoituskartta::~Osoituskartta() = default;

void Osoituskartta::muuttui() const
{
    if (ikkuna_.muuttui)
        ikkuna_.muuttui();
}

// Opens the pane. The conditions are checked before the list is filled, and true comes back only
// once a map is on the screen.
bool Osoituskartta::cmdOsoita_Click()
{
    try {
        const QList<LohkolistanRivi> rivit = suunnitelma_.lohkolistanRivit();
        if (rivit.isEmpty()) {
            common::show("Lohkoja ei ole", common::Icon::Information);
            return false;
        }
        if (common::onkoMuitaKopioita()) {
            common::show(UseampiKopio, common::Icon::Information);
            return false;
        }
        suunnitelma_.SuljePeruslohkolista();
        // Several selected parcels are reduced to the first one of the list, which exists because
        // an empty list was turned away above.
        if (suunnitelma_.valitutLohkot().size() > 1)
            suunnitelma_.ValitseLohkoAvaimella(rivit.first().keyLohko);
        // Without a start callback the opening goes on; a callback that returns false ends it with
        // no message from here.
        if (ikkuna_.kaynnista && !ikkuna_.kaynnista())
            return false;
        const int maara = TaytaOsoituskarttalista();
        if (maara < 0)
            return false;
        if (maara == 0) {
            common::show("Suunnitelmaan ei kuulu yhtään karttaa. \rMuodosta karttaliitokset painikkeella " +
                             KarttaPainike,
                         common::Icon::Information);
            return false;
        }
        // The map of the selected parcel, its path as stored.
        const int rivi = int(polut_.indexOf(ValitunLohkonKartta()));
        // A map that cannot be shown (told) leaves the parcel list where it is.
        if (!valitseKartta(rivi < 0 ? 0 : rivi)) {
            // Undoes the filled list as well, so a failed opening ends in the same state as a
            // hidden pane.
            cmdPiilotaKartta_Click();
            return false;
        }
        // The repeated command does not carry over from an earlier showing.
        toisto_ = int(Toisto::EiMitaan);
        // Set only after the map shows; until then notices of saved or removed plans leave the
        // pane alone.
        ruudulla_ = true;
        muuttui();
        return true;
    } catch (const platform::db::Error& virhe) {
        return basKartta::NaytaKarttavirhe(virhe, "Osoituskartta");
    }
}

// Empties the pane and forgets the map. The choice of showing the background is left as it was and
// applies to the next map too.
void Osoituskartta::cmdPiilotaKartta_Click()
{
    rivit_.clear();
    polut_.clear();
    valittu_ = -1;
    // The pane's canvas holds no map after this.
    ohjain_.closeSlot(1);
    ohjain_.clearSlot(1);
    ruudulla_ = false;
    unohdaKartta();
    muuttui();
}

void Osoituskartta::unohdaKartta()
{
    msOsoituskartta_.clear();
    msOsoituskartanKopio_.clear();
    kartanPolku_.clear();
    taytot_.clear();
    suodattimet_.clear();
    muistettu_ = false;
    muistettuKuvio_.clear();
    muistettuPaikka_ = 0;
    // Lets go of the working copy. In valitseKartta this happens before the files under the same
    // fixed name are replaced.
    kopio_.reset();
}

// Fills two parallel lists, the names shown and the stored paths, where one index means the same
// map in both. Returns their length.
int Osoituskartta::TaytaOsoituskarttalista()
{
    rivit_.clear();
    polut_.clear();
    valittu_ = -1;
    QStringList nimet;
    // The maps as this home holds them now, as the map window finds them.
    suunnitelma_.mcolKarttojenLiitokset().PaikannaTassaKodissa();
    suunnitelma_.mcolKarttojenLiitokset().SuunnitelmanKarttojenNimet(nimet);
    for (const QString& polku : nimet) {
        // One path without a folder empties both lists and ends the loop, so the result is 0 and
        // the opening reports that the plan has no maps.
        if (!polku.contains('/')) {
            rivit_.clear();
            polut_.clear();
            break;
        }
        // The upper-case name is for show; lookups and comparisons use the path in polut_ as
        // stored.
        rivit_ << basKartta::PalautaKartanNimi(polku).toUpper();
        polut_ << polku;
    }
    muuttui();
    return int(rivit_.size());
}

// The map of the first selected parcel that has a link, or empty when none has one.
QString Osoituskartta::ValitunLohkonKartta() const
{
    const Karttaliitokset& liitokset = suunnitelma_.mcolKarttojenLiitokset();
    for (qint32 avain : suunnitelma_.valitutLohkot()) {
        // Declared inside the loop so that each parcel's lookup starts with an empty path and
        // polygon, the parcel key being the one thing known.
        QString polku;
        QString kuvio;
        if (liitokset.PalautaLiitetynKentat(avain, polku, kuvio))
            return polku;
    }
    return {};
}

void Osoituskartta::cmbOsoituskartat_Click(int rivi)
{
    try {
        // A map that cannot be shown leaves nothing to look at: the parcel list comes back.
        if (!valitseKartta(rivi) && ikkuna_.suljeRuutu)
            ikkuna_.suljeRuutu();
    } catch (const platform::db::Error& virhe) {
        basKartta::NaytaKarttavirhe(virhe, "Osoituskartta");
    }
}

// Shows the map of the given row. The order matters: the old state is dropped, the files are
// copied, the background and scale are set, the polygons get plain looks, and then the layers are
// drawn. False for a row out of range or when a step fails.
bool Osoituskartta::valitseKartta(int rivi)
{
    if (rivi < 0 || rivi >= polut_.size())
        return false;
    // Set before the map is tried, so the list shows the row chosen while the work goes on.
    valittu_ = rivi;
    muuttui();
    const Tiimalasi odotus(ikkuna_.tiimalasi);
    // Until the new map shows, the pane holds none.
    unohdaKartta();
    const QString polku = polut_.at(rivi);
    if (!basKartta::KartanTiedostotLoytyvat(polku)) {
        // Takes the previous map off the canvas, as its state has already been forgotten.
        ohjain_.clearSlot(1);
        return false;
    }
    // The stored path may or may not have the extension: both "a/B.DBF" and "a/B" give "a/B", to
    // which ".dbf" is added for copying.
    const QString kartta = polku.endsWith(".dbf", Qt::CaseInsensitive) ? polku.chopped(4) : polku;
    const QString kopio = basKartta::KopioiKarttaNayttoon(kartta + ".dbf", tyokansio_);
    if (kopio.isEmpty()) {
        ohjain_.clearSlot(1);
        return false;
    }
    // The background name is read from the original map, while the setting itself is done on the
    // copy.
    asetaTausta(kopio, kartanTausta(kartta));
    kopio_ = basKartta::AvaaKarttaTietokanta(kopio);
    if (!kopio_)
        return false;
    if (!basKartta::MuotoileLohkot(*kopio_, lohkojenAvain(*kopio_), 1, 7, 7, {}, taytot_)) {
        kopio_.reset();
        return false;
    }
    naytaLohkot();
    // The paths are set only now, with the copy open and drawn. Handlers take a non-empty path to
    // mean that kopio_ can be used.
    msOsoituskartta_ = kartta;
    msOsoituskartanKopio_ = kopio;
    kartanPolku_ = polku;
    for (const clsKartanAvaimet& liitos : suunnitelma_.mcolKarttojenLiitokset().mcolKarttojenLiitokset()) {
        // Compared with the path as stored, extension included, which is why kartanPolku_ is kept
        // beside msOsoituskartta_.
        if (liitos.sKartanPolkunimi != polku)
            continue;
        if (onListassa(suunnitelma_.lohkolistanRivit(), liitos.lFKeyLohko)) {
            suunnitelma_.ValitseLohkoAvaimella(liitos.lFKeyLohko);
            kopiossa(1, [&](MapDatabase& avattu) { return korosta(avattu, liitos.sFKeyPolygon); });
        }
        // Only the first link to this map counts. If its parcel is not in the list, nothing is
        // selected or highlighted, even when a later link would fit.
        break;
    }
    return true;
}

void Osoituskartta::asetaTausta(const QString& kopio, const QString& tausta)
{
    // A map whose background is missing is still shown: its polygons on the
    // map's own size, without the picture, as the warning says.
    const QString ilman = "Kartan kuviot näytetään ilman taustakuvaa.";
    // With the background hidden the other call is used, so hiding is a different way of setting
    // it and not a skipped step.
    const QString kuva = taustaNakyvissa_ ? basKartta::AsetaTaustakartta(ohjain_, kopio, tausta, ilman)
                                          : basKartta::AsetaTaustakarttaKuvakoolla(ohjain_, kopio, tausta, ilman);
    bool mittakaava = false;
    const bool kalibroitu = kuva.isEmpty() ? basKartta::KalibroiIlmanKuvaa(ohjain_, kopio, mittakaava)
                                           : basKartta::KalibroiKartta(ohjain_, kopio, kuva, mittakaava);
    // A failed calibration is told but does not stop the map from being shown.
    if (!kalibroitu)
        basKartta::NaytaKalibrointivirhe();
}

// Runs the work with the copy open in the given slot and closes the slot however the work ends.
// Returns what the work returned, or false when no copy is open. Errors are passed on for the
// handler to show.
bool Osoituskartta::kopiossa(int paikka, const std::function<bool(MapDatabase&)>& tyo)
{
    if (!kopio_)
        return false;
    ohjain_.openSlot(paikka, *kopio_);
    bool tulos = false;
    try {
        tulos = tyo(*kopio_);
    } catch (...) {
        ohjain_.closeSlot(paikka);
        throw;
    }
    ohjain_.closeSlot(paikka);
    return tulos;
}

QString Osoituskartta::lohkojenAvain(MapDatabase& kartta)
{
    if (lohkojenAvain_.isEmpty())
        lohkojenAvain_ = basKartta::HaeKerroksenAvain(kartta, "LOHKOT");
    return lohkojenAvain_;
}

// Moves the highlight: the polygons highlighted before get their looks back from taytot_, so that
// list must be up to date when this is called. It opens no slot itself, since its callers are
// already inside kopiossa.
bool Osoituskartta::korosta(MapDatabase& kartta, const QString& id)
{
    return basKartta::KorostaKuvio(kartta, ohjain_, lohkojenAvain(kartta), id, true, taytot_);
}

void Osoituskartta::naytaLohkot()
{
    // Uses kopio_ unchecked, so it may be called only while the copy is open.
    basKartta::NaytaKartanKerrokset(*kopio_, 1, ohjain_, true, PaneelinKerrokset(), true);
}

void Osoituskartta::MouseButton(int nappi, double x, double y)
{
    // A click that comes while an earlier pick is still being handled, the repeated command
    // included, is dropped.
    if (kiireinen_)
        return;
    // The menu opens without a map too, so this stands before the check of the paths.
    if (nappi == 2) {
        if (ikkuna_.naytaValikko)
            ikkuna_.naytaValikko();
        return;
    }
    if (msOsoituskartta_.isEmpty() || msOsoituskartanKopio_.isEmpty())
        return;
    const Lippu kiire(kiireinen_);
    try {
        poimi(x, y);
    } catch (const platform::db::Error& virhe) {
        ohjain_.closeSlot(1);
        basKartta::NaytaKarttavirhe(virhe, "Lohkot");
    }
}

// Selects the parcel under the point. The search, the link lookup and the highlight happen inside
// the slot; the repeated command waits until the slot is closed.
void Osoituskartta::poimi(double x, double y)
{
    std::optional<qint32> poimittu;
    kopiossa(1, [&](MapDatabase& kartta) {
        const QString avain = lohkojenAvain(kartta).trimmed();
        // Of the parcels under the point the smallest; of equal areas the first found.
        QString kuvio;
        double pienin = 0;
        // Each round passes the previous handle to get the next hit, and 0 starts from the
        // beginning.
        for (auto osuma = ohjain_.hitTest(1, x, y, 0); osuma; osuma = ohjain_.hitTest(1, x, y, osuma->handle)) {
            // Lets through only entities of the parcel layer, so a text or another layer's shape
            // under the point is not picked.
            if (!kartta.gotoHandle(osuma->handle) || kartta.getField("SECTION").trimmed() != "E" ||
                kartta.getField("LAYER").trimmed() != avain)
                continue;
            const double ala = common::Val(kartta.getField("VY2"));
            // With areas 5.2, 1.3 and 1.3 the second hit wins, since the third is not smaller. A
            // hit with a blank ID leaves kuvio empty, so the next hit is taken whatever its area.
            if (kuvio.isEmpty() || ala < pienin) {
                kuvio = kartta.getField("ID").trimmed();
                pienin = ala;
            }
        }
        if (kuvio.isEmpty())
            return false;
        // Here the lookup runs the other way from ValitunLohkonKartta: the path and polygon are
        // known, and the parcel key is what it fills in.
        qint32 keyLohko = 0;
        QString polku = kartanPolku_;
        if (!suunnitelma_.mcolKarttojenLiitokset().PalautaLiitetynKentat(keyLohko, polku, kuvio)) {
            common::show("Valitsemaasi lohkoa ei ole liitetty lannoitussuunnitelmaan. Suorita liitos " + KarttaPainike +
                             "- painikkeen kautta.",
                         common::Icon::Information);
            return false;
        }
        // A link can name a parcel that the list does not hold, and such a parcel could not be
        // selected.
        if (!onListassa(suunnitelma_.lohkolistanRivit(), keyLohko)) {
            common::show("Virhe kartan ja Aravo:n lohkojen liitoksissa. Korjaa liitos " + KarttaPainike +
                         "- painikkeen kautta. ");
            return false;
        }
        korosta(kartta, kuvio);
        suunnitelma_.ValitseLohkoAvaimella(keyLohko);
        // In the planned view the polygon is remembered for a later call with 2. Remembering
        // returns true, so the memory is cleared only outside that view.
        if (!OnkoKarttaSuunnitellutNakymassa() || !KorostaLohkoKartalla(1, kuvio, 1))
            KorostaLohkoKartalla(0);
        poimittu = keyLohko;
        return true;
    });
    // Run after the slot is closed, because methods that react to a changed plan open it again for
    // themselves.
    if (poimittu)
        ToistaToiminto(*poimittu);
}

void Osoituskartta::mnuNaytaMita_Click(int indeksi)
{
    if (msOsoituskartanKopio_.isEmpty())
        return;
    try {
        naytaMita(indeksi);
    } catch (const platform::db::Error& virhe) {
        basKartta::NaytaKarttavirhe(virhe, "Näyttökartta");
    }
}

void Osoituskartta::naytaMita(int indeksi)
{
    // The parcels listed whose link is to the map shown, in list order.
    const QHash<qint32, const clsKartanAvaimet*> liitokset =
        liitoksetAvaimittain(suunnitelma_.mcolKarttojenLiitokset());
    // True when the parcel's link leads to the map shown; a parcel without a link gives a null
    // pointer and so false.
    const auto kartalla = [&](qint32 avain) {
        const clsKartanAvaimet* liitos = liitokset.value(avain);
        return liitos && liitos->sKartanPolkunimi == kartanPolku_;
    };
    QList<qint32> avaimet;
    switch (indeksi) {
    // No keys are collected, so all polygons go back to the plain look.
    case 0:
        suodattimet_.clear();
        break;
    case 1:
        for (const LohkolistanRivi& rivi : suunnitelma_.lohkolistanRivit()) {
            if (onSuunniteltu(rivi) && kartalla(rivi.keyLohko))
                avaimet << rivi.keyLohko;
        }
        suodattimet_ = QStringList{Suunnitellut};
        break;
    case 2: {
        for (const LohkolistanRivi& rivi : suunnitelma_.lohkolistanRivit()) {
            if (kartalla(rivi.keyLohko))
                avaimet << rivi.keyLohko;
        }
        // The chooser works on a copy of the filters, so cancelling leaves the current ones in
        // force.
        QStringList suodattimet = suodattimet_;
        // The keys go in as the map's listed parcels, and what the list holds afterwards is
        // formatted. A missing chooser acts as a cancel.
        if (!ikkuna_.valitseKartanLohkot || !ikkuna_.valitseKartanLohkot(kartanPolku_, avaimet, suodattimet))
            return;
        suodattimet_ = suodattimet;
        break;
    }
    default:
        return;
    }
    muuttui();
    // With no parcels to mark, the selection stays as it is and nothing is highlighted.
    if (!MuotoileOsoituskartta(avaimet) || taytot_.isEmpty())
        return;
    const KuvionTaytto ensimmainen = taytot_.first();
    if (!kopiossa(1, [&](MapDatabase& kartta) {
            korosta(kartta, ensimmainen.sPolygAvain);
            return true;
        }))
        return;
    suunnitelma_.ValitseLohkoAvaimella(ensimmainen.lAravoAvain);
}

// Adds to the list without clearing it. Parcels without a link are passed over. An entry for a
// polygon already listed has no effect, because the first entry of an ID is the one used.
void Osoituskartta::LisaaLohkojenTaytot(const QList<qint32>& avaimet, int vari, int taytto, const QString& kuvio)
{
    const QHash<qint32, const clsKartanAvaimet*> liitokset =
        liitoksetAvaimittain(suunnitelma_.mcolKarttojenLiitokset());
    for (qint32 avain : avaimet) {
        if (const clsKartanAvaimet* liitos = liitokset.value(avain))
            taytot_.append({avain, liitos->sFKeyPolygon, vari, taytto, kuvio});
    }
}

bool Osoituskartta::MuotoileOsoituskartta(const QList<qint32>& avaimet)
{
    taytot_.clear();
    // Chosen parcels get colour 1 and fill 1 through the list; the rest of the layer falls back to
    // 7 and 7. If only polygon "12" is chosen, "12" gets 1 and 1, and "13" gets 7 and 7.
    LisaaLohkojenTaytot(avaimet, 1, 1, {});
    // Written with the copy shown, the pane's picture follows each polygon's
    // new looks without being built anew.
    if (!kopiossa(1, [&](MapDatabase& kartta) {
            return basKartta::MuotoileLohkot(kartta, lohkojenAvain(kartta), 1, 7, 7, {}, taytot_);
        }))
        return false;
    naytaLohkot();
    return true;
}

void Osoituskartta::mnuNaytaTausta_Click()
{
    // The choice is turned even with no map shown, and then takes effect when the next one is
    // opened.
    taustaNakyvissa_ = !taustaNakyvissa_;
    muuttui();
    if (msOsoituskartanKopio_.isEmpty())
        return;
    asetaTausta(msOsoituskartanKopio_, kartanTausta(msOsoituskartta_));
    // Drawn again after the background and scale are set, in the same order as when the map was
    // opened.
    naytaLohkot();
}

void Osoituskartta::mnuToista_Click(int indeksi)
{
    // The range is tested first, since at() must not be given an index outside the list. Separator
    // rows are ignored and keep the earlier choice.
    if (indeksi < 0 || indeksi >= Toistoja || ToistonKohdat().at(indeksi) == "-")
        return;
    toisto_ = indeksi;
    muuttui();
}

void Osoituskartta::ToistaToiminto(qint32 keyLohko)
{
    // Handled apart because it is no plan command: komento gives nothing for it. The plan commands
    // below take no key and rely on the parcel having just been selected.
    if (toisto_ == int(Toisto::PintaAlaLaskimeen)) {
        pintaAlaLaskimeen(keyLohko);
        return;
    }
    // A command runs only as its button would: when enabled for the parcel picked.
    if (const std::optional<Suunnitelmakomento> ajettava = komento(toisto_);
        ajettava && suunnitelma_.KomentoKaytossa(*ajettava))
        suunnitelma_.AjaKomento(*ajettava);
}

void Osoituskartta::pintaAlaLaskimeen(qint32 keyLohko)
{
    const QList<LohkolistanRivi> rivit = suunnitelma_.lohkolistanRivit();
    const auto rivi = std::find_if(rivit.cbegin(), rivit.cend(),
                                   [keyLohko](const LohkolistanRivi& r) { return r.keyLohko == keyLohko; });
    if (rivi == rivit.cend())
        return;
    // Held by reference, so that a way of transfer chosen in the question below is the one used
    // for the text.
    const GLOBAL::LaskimenSiirtoasetukset& siirto = GLOBAL::state().LaskimenSiirto;
    // Asked only when the setting says so; a refusal ends the transfer, while a missing callback
    // goes on with the settings as they stand.
    if (siirto.mbKysySiirtotapa && ikkuna_.kysySiirtotapa && !ikkuna_.kysySiirtotapa())
        return;
    // The parts the row was made of, whatever the parcel's name holds.
    const QString kasvi = rivi->kasvinimike ? rivi->kasvinimike->toLower() : QString();
    if (ikkuna_.lisaaLaskimeen)
        ikkuna_.lisaaLaskimeen(
            lohkolista::AlaRivilla(rivi->ala),
            calculators::SiirronTeksti(rivi->nimi, kasvi, siirto.mbSiirraNimi, siirto.mbSiirraKasvilaji));
}

// Keeps one polygon in memory between calls: 0 forgets it, 1 remembers it with its slot, and 2
// marks it on the map as planned. Any other value changes nothing and returns false.
bool Osoituskartta::KorostaLohkoKartalla(int tila, const QString& polygoni, int paikka)
{
    switch (tila) {
    case 0:
        muistettu_ = false;
        muistettuKuvio_.clear();
        muistettuPaikka_ = 0;
        return true;
    case 1:
        muistettu_ = true;
        muistettuKuvio_ = polygoni;
        muistettuPaikka_ = paikka;
        return true;
    case 2:
        break;
    default:
        return false;
    }
    // Nothing to mark counts as success, and a remembered polygon stays remembered.
    if (!muistettu_ || !OnkoKarttaSuunnitellutNakymassa())
        return true;
    try {
        const QString kuvio = muistettuKuvio_;
        if (kopiossa(muistettuPaikka_, [&](MapDatabase& kartta) {
                // The planned look stays visible only when no link is found; otherwise the
                // highlight replaces it at once.
                basKartta::AsetaKuvionMuotoilu(kartta, ohjain_, kuvio, 2, 1, 1, {});
                qint32 keyLohko = 0;
                QString polku = kartanPolku_;
                QString id = kuvio;
                if (suunnitelma_.mcolKarttojenLiitokset().PalautaLiitetynKentat(keyLohko, polku, id)) {
                    // Added before highlighting, so that when the highlight later moves on the
                    // polygon gets colour 1 and fill 1 instead of the plain look.
                    LisaaLohkojenTaytot({keyLohko}, 1, 1, {});
                    korosta(kartta, kuvio);
                }
                return true;
            }))
            return true;
    } catch (const platform::db::Error& virhe) {
        ohjain_.closeSlot(muistettuPaikka_);
        basKartta::NaytaKarttavirhe(virhe, "Osoituskartta");
    }
    // After a failure the polygon is forgotten, so later calls with 2 do not try it again.
    KorostaLohkoKartalla(0);
    return false;
}

bool Osoituskartta::OnkoKarttaSuunnitellutNakymassa() const
{
    // The filter list must hold exactly this one word; any further filter makes it another view.
    return ruudulla_ && suodattimet_ == QStringList{Suunnitellut};
}

void Osoituskartta::suunnitelmaTallennettu(qint32 keyLohko)
{
    if (!OnkoKarttaSuunnitellutNakymassa())
        return;
    QString polku;
    QString kuvio;
    // A parcel without a link, or linked to another map, has no polygon to mark here.
    if (!suunnitelma_.mcolKarttojenLiitokset().PalautaLiitetynKentat(keyLohko, polku, kuvio) || polku != kartanPolku_)
        return;
    // Mode 2 works on the remembered polygon, so it has to be set first.
    KorostaLohkoKartalla(1, kuvio, 1);
    KorostaLohkoKartalla(2);
}

void Osoituskartta::suunnitelmaPoistettu(qint32 keyLohko)
{
    (void)keyLohko;
    // Builds the whole planned view again from the parcel list, so the removed parcel drops out by
    // no longer counting as planned and its key is not needed.
    if (OnkoKarttaSuunnitellutNakymassa())
        mnuNaytaMita_Click(1);
}

} // namespace maps
