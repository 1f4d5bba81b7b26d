/*
 * Holds the map window's state and carries out its commands, reaching the widgets only through the
 * functions of Ikkuna. msDBFTiedosto_, the open map's path without extension, leads the rest: the
 * opening methods check a file, set the path and call LataaKartta, which works out the read-only
 * state, the background and the scale. mbToimintoKesken_ is raised while a tool or a dialog
 * command runs, and TarkastaKartasta refuses a second one by it. What is to be shown is kept in
 * nakyvyys_ and reaches the canvas through PaivitaKerrokset.
 */
#include "maps/KarttaMalli.h"

#include "common/NumberRules.h"
#include "common/Polut.h"
#include "common/Presenter.h"
#include "common/Tiedostot.h"
#include "maps/KartanPolut.h"
#include "maps/KartanSuunnitelma.h"
#include "maps/Kartanpiirto.h"
#include "maps/Kartansuoja.h"
#include "maps/Kartantiedostot.h"
#include "maps/Kartantyhjennys.h"
#include "maps/Karttamuotoilut.h"
#include "maps/Karttatasot.h"
#include "maps/Karttatietokanta.h"
#include "maps/Mittakaava.h"
#include "maps/Otsikkotietueet.h"
#include "maps/Taustakartta.h"
#include "platform/mapcad/MapFormat.h"
#include "platform/mapcad/MapSlots.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace maps {

namespace {

// Begins with a space, so it can be joined straight to the last word of a message.
QString lainattuValilehti()
{
    return " \"Kartta\"";
}

// Removes the extension in any case, so "PELTO.DBF" gives "PELTO"; a path without it comes back
// unchanged.
QString ilmanTarkenninta(const QString& polku)
{
    return polku.endsWith(".dbf", Qt::CaseInsensitive) ? polku.chopped(4) : polku;
}

const std::array<const char*, 4> Valilehdet{"Kartta", "Lohkot", "Tekstit", "Mittaus"};
// Paired with the captions by index: "Lohkot" at 1 gives 910. A new tab needs an entry in both
// arrays.
const std::array<qint32, 4> ValilehtienOhjeet{820, 910, 890, 930};

} // namespace

std::optional<qint32> valilehdenOhjeaihe(const QString& otsikko)
{
    for (size_t i = 0; i < Valilehdet.size(); ++i) {
        if (otsikko == Valilehdet[i])
            return ValilehtienOhjeet[i];
    }
    return std::nullopt;
}

KarttaMalli::KarttaMalli(platform::mapcad::MapControl& kartta, Ikkuna ikkuna, KartanSuunnitelma* suunnitelma)
    : kartta_(kartta), ikkuna_(std::move(ikkuna)), suunnitelma_(suunnitelma)
{
}

bool KarttaMalli::TarkastaKartasta(bool vbSaakoAloittaa, bool vbOnkoDB, bool vbOnkoTausta, bool vbOnkoMittakaava,
                                   bool vbIlmoita) const
{
    // Refused in silence, even with vbIlmoita: only a missing map, background or scale has a
    // message.
    if (vbSaakoAloittaa && mbToimintoKesken_)
        return false;
    QString viesti;
    if (vbOnkoDB && msDBFTiedosto_.trimmed().isEmpty())
        viesti = "Ohjelmalla ei ole käsiteltävää karttaa. Hae kartta välilehdeltä" + lainattuValilehti();
    // A farm folder renamed or deleted under the open map: told by the map's
    // name before any command reaches for the file.
    else if (vbOnkoDB && !QFileInfo::exists(platform::mapcad::dataFile(msDBFTiedosto_)))
        viesti = basKartta::KarttaPuuttuu(msDBFTiedosto_);
    // A map that takes no background is told what can be done instead.
    else if (vbOnkoTausta && msTaustakartta_.trimmed().isEmpty())
        viesti = mbVainLuku_ ? "Taustakarttaa ei ole. " + basKartta::TaustanKorjausohje(msDBFTiedosto_)
                             : "Taustakarttaa ei ole. Hae kartalle tausta välilehdeltä" + lainattuValilehti();
    else if (vbOnkoMittakaava && !mbOnkoMittakaavaAnnettu_)
        viesti = "Kartan mittakaavaa ei ole annettu. Anna mittakaava välilehdeltä" + lainattuValilehti();
    // vbIlmoita decides only whether the reason is shown; the answer is the same without it.
    if (!viesti.isEmpty() && vbIlmoita)
        common::show(viesti, common::Icon::Information);
    return viesti.isEmpty();
}

bool KarttaMalli::TarkastaKartasta(Vaatimus vaatimus) const
{
    // Each level includes the one before: KarttaJaTausta asks for the map and the background but
    // not the scale, Kaikki for all three.
    return TarkastaKartasta(true, true, vaatimus != Vaatimus::Kartta, vaatimus == Vaatimus::Kaikki, true);
}

QString KarttaMalli::VainLukuViesti(const QString& polku)
{
    return basKartta::VainLukuViesti(polku);
}

bool KarttaMalli::SaakoMuuttaa() const
{
    if (!mbVainLuku_)
        return true;
    // The text was stored by LataaKartta together with the flag, so the two always belong to the
    // same map.
    common::show(vainLukuViesti_, common::Icon::Warning);
    return false;
}

// The steps are mirrored around the passes: lock, raise the flag, show the stop button, run, then
// finish, unlock, hide the button and lower the flag. A return added in between would leave the
// window locked and every later tool refused.
bool KarttaMalli::AjaTyokalu(const Tyokalu& tyokalu)
{
    // SaakoMuuttaa is asked last and only for a tool that stores, so a measuring tool with
    // muuttaaKarttaa false also runs on a read-only map.
    if (mbToimintoKesken_ || !TarkastaKartasta(tyokalu.vaatimus) || (tyokalu.muuttaaKarttaa && !SaakoMuuttaa()))
        return false;
    if (ikkuna_.LukitseOhjaimet)
        ikkuna_.LukitseOhjaimet(tyokalu.pidettavat);
    // Raised only after the checks, because TarkastaKartasta itself refuses while the flag is set.
    mbToimintoKesken_ = true;
    basKartta::AsetaKursorit(0, kartta_);
    // This call toggles the button, so it must be paired with the one after the passes; a single
    // call would leave the button in the wrong state.
    if (ikkuna_.VaihdaPysaytysnappi)
        ikkuna_.VaihdaPysaytysnappi();
    bool loppu = true;
    do {
        // True ends the tool, and a missing `kierros` counts as ended. The repeat box is asked
        // only after a pass that was not cancelled: passes giving false, false, true with the box
        // ticked make three rounds, while with the box clear the first false is the last round.
        loppu = !tyokalu.kierros || tyokalu.kierros();
    } while (!loppu && tyokalu.toista && tyokalu.toista());
    // Runs after a cancelled pass too, with the controls still locked and the flag still raised.
    if (tyokalu.lopuksi)
        tyokalu.lopuksi();
    if (ikkuna_.VapautaOhjaimet)
        ikkuna_.VapautaOhjaimet({});
    if (ikkuna_.VaihdaPysaytysnappi)
        ikkuna_.VaihdaPysaytysnappi();
    mbToimintoKesken_ = false;
    basKartta::AsetaKursorit(1, kartta_);
    return true;
}

void KarttaMalli::cmdPiirrosSeis_Click()
{
    // Only the key is sent. The controls and the flag are left to AjaTyokalu, which restores them
    // once the cancelled pass has returned.
    kartta_.sendKey(27);
}

void KarttaMalli::tabToiminnot_Click(const QString& valittu, const QString& edellinen)
{
    if (valilehtiPalautetaan_)
        return;
    if (mbToimintoKesken_) {
        // Selecting the tab forwards a click back into this method while the tool still runs.
        // Without the flag that click would select a tab again, and so on without end.
        valilehtiPalautetaan_ = true;
        if (ikkuna_.valitseValilehti)
            ikkuna_.valitseValilehti(edellinen);
        valilehtiPalautetaan_ = false;
        return;
    }
    msValittuValilehti_ = valittu;
    // A caption without a help topic keeps the topic of the tab before.
    if (const auto aihe = valilehdenOhjeaihe(valittu))
        ohjeaihe_ = *aihe;
}

std::optional<QString> KarttaMalli::MouseButton(int nappi) const
{
    if (mbToimintoKesken_ || nappi != 2)
        return std::nullopt;
    return msValittuValilehti_;
}

bool KarttaMalli::SaakoSulkea() const
{
    if (!mbToimintoKesken_)
        return true;
    common::show("Karttaikkunaa ei voida sulkea. Kartan toiminto on kesken.", common::Icon::Information);
    return false;
}

// Forgets the map in the state alone: the canvas is left as it is, unlike in poistaKartta, and the
// list of recent maps is kept.
void KarttaMalli::Sulje()
{
    mbVainLuku_ = false;
    msDBFTiedosto_.clear();
    msTaustakartta_.clear();
    mbOnkoMittakaavaAnnettu_ = false;
}

// Expects msDBFTiedosto_ to name a map that its caller has already found to open; here the path is
// only tested for being empty.
void KarttaMalli::LataaKartta()
{
    if (msDBFTiedosto_.isEmpty())
        return;
    msDBFTiedosto_ = ilmanTarkenninta(msDBFTiedosto_);
    // A map of another home, or one this user cannot write, is shown and told
    // before anything is drawn into it; each refusal later says what was said then.
    vainLukuViesti_ = basKartta::VainLukuViesti(msDBFTiedosto_);
    // An empty message means that the map can be changed, so flag and text come from one call and
    // cannot disagree.
    mbVainLuku_ = !vainLukuViesti_.isEmpty();
    // The plan's links lead to this home's maps, found again for each map opened.
    if (suunnitelma_)
        suunnitelma_->mcolKarttojenLiitokset().PaikannaTassaKodissa();
    if (mbVainLuku_)
        common::show(vainLukuViesti_, common::Icon::Warning);
    // Nothing the canvas showed of the map before stays: the loaded map's
    // figures are drawn once it has a background, none before.
    for (int paikka = 1; paikka <= platform::mapcad::MapSlots::Count; ++paikka)
        kartta_.clearSlot(paikka);
    // The scale is the loaded map's, or none.
    mbOnkoMittakaavaAnnettu_ = false;
    // An empty result means no background could be set; then neither the calibration nor the
    // drawing of layers follows.
    msTaustakartta_ = nakyvyys_.piilotaTausta ? basKartta::AsetaTaustakarttaKuvakoolla(kartta_, msDBFTiedosto_)
                                              : basKartta::AsetaTaustakartta(kartta_, msDBFTiedosto_);
    if (!msTaustakartta_.isEmpty()) {
        // The scale flag, cleared above, is passed along to be set. A failed calibration is told,
        // but the layers are still drawn.
        if (!basKartta::KalibroiKartta(kartta_, msDBFTiedosto_, msTaustakartta_, mbOnkoMittakaavaAnnettu_))
            basKartta::NaytaKalibrointivirhe();
        AlustaKerrosvalinnat();
    } else {
        kartta_.setBackground({});
        kartta_.redraw();
    }
}

bool KarttaMalli::kelpaakoKartta(const QString& polku) const
{
    // Opening probes the file's content and names a refused file in its message;
    // the map open before stays in use, with no further message.
    return basKartta::AvaaKarttaTietokanta(polku).has_value();
}

void KarttaMalli::avaa(const QString& annettu)
{
    // A map of another home's maps folder is this home's copy where one lies here.
    const QString polku = basKartta::KarttapolkuTassaKodissa(annettu);
    // Both checks come before any state changes, so a refused file leaves the open map, its
    // background and the recent maps untouched.
    if (!basKartta::KartanTiedostotLoytyvat(polku) || !kelpaakoKartta(polku))
        return;
    msDBFTiedosto_ = polku;
    LataaKartta();
    poistaTilapaisetKuviot();
    LisaaTiedostovalikkoon(polku);
}

// PaivitaKerrokset draws these figures only when both files exist, so once they are removed it
// shows the map's layers alone.
void KarttaMalli::poistaTilapaisetKuviot() const
{
    const QString tilapaiset = basKartta::TilapaisetKuviot();
    QFile::remove(tilapaiset + ".dbf");
    QFile::remove(tilapaiset + ".ndx");
}

void KarttaMalli::cmdVaihdaKartta_Click()
{
    const std::optional<QString> valittu =
        ikkuna_.NaytaHaeKartta ? ikkuna_.NaytaHaeKartta(msDBFTiedosto_) : std::nullopt;
    if (valittu)
        avaa(*valittu);
    // Cleared even when the dialog was cancelled or the chosen map was refused.
    mbTilaVahvistettu_ = false;
}

void KarttaMalli::LisaaTiedostovalikkoon(const QString& polku)
{
    // Put first and only then searched for from index 1, so the new entry is not found itself.
    // With A, B, C in the list, adding C gives C, A, B, C; the old one is found at 3 and removed,
    // leaving C, A, B. Since entries are added only here, there is at most one old copy.
    mcolKarttalista_.prepend(polku);
    // Paths are compared as they are: two that differ in case are two files.
    const qsizetype entinen = mcolKarttalista_.indexOf(polku, 1);
    if (entinen > 0)
        mcolKarttalista_.removeAt(entinen);
    if (ikkuna_.naytaTiedostovalikko)
        ikkuna_.naytaTiedostovalikko();
}

QStringList KarttaMalli::tiedostovalikonNimet() const
{
    QStringList nimet;
    // The list itself is not cut and can be longer than the menu; with fewer than five maps mid()
    // gives those there are.
    for (const QString& polku : mcolKarttalista_.mid(0, NaytettaviaKarttoja))
        nimet << PERUS::PolunTiedostonimi(polku).toUpper();
    return nimet;
}

void KarttaMalli::mnuTiedostonimet_Click(int indeksi)
{
    // The menu counts from 1 and the list from 0, so item 1 is entry 0; an index outside the list
    // is ignored.
    if (indeksi < 1 || indeksi > mcolKarttalista_.size())
        return;
    const QString polku = mcolKarttalista_.at(indeksi - 1);
    // A map whose data file is gone leaves the list; one without its index stays
    // there, refused by the same words as on every other way to it.
    const QString tassaKodissa = basKartta::KarttapolkuTassaKodissa(polku);
    if (!basTIEDOSTOT::TiedostoOnOlemassa(platform::mapcad::dataFile(tassaKodissa), false)) {
        // Called for its message alone; the file is already known to be missing.
        basKartta::KartanTiedostotLoytyvat(tassaKodissa);
        mcolKarttalista_.removeAt(indeksi - 1);
        if (mcolKarttalista_.isEmpty()) {
            if (ikkuna_.naytaTiedostovalikko)
                ikkuna_.naytaTiedostovalikko();
        } else {
            // Taking the first map out and adding it again keeps the order and rebuilds the menu.
            // It needs a non-empty list, hence the branch above.
            LisaaTiedostovalikkoon(mcolKarttalista_.takeFirst());
        }
        return;
    }
    avaa(polku);
    // Whatever farm was confirmed was the former map's.
    mbTilaVahvistettu_ = false;
}

void KarttaMalli::MuodostaTiedostovalikko(const QStringList& polut)
{
    mcolKarttalista_.clear();
    // Each path goes in front of those before it, and a repeated one moves: A, B, A ends as A, B.
    for (const QString& polku : polut)
        LisaaTiedostovalikkoon(ilmanTarkenninta(polku));
    // With paths the menu was rebuilt as each was added; an empty list must ask for it here, or
    // the old items would stay.
    if (polut.isEmpty() && ikkuna_.naytaTiedostovalikko)
        ikkuna_.naytaTiedostovalikko();
}

// Unlike avaa, this changes neither the recent maps nor the measuring tab's files.
void KarttaMalli::AvaaMaarattyKartta(const QString& annettu)
{
    if (annettu.isEmpty())
        return;
    const QString polku = basKartta::KarttapolkuTassaKodissa(annettu);
    // The extension is made certain first, so that chopped(4) below removes exactly that: "PELTO"
    // becomes "PELTO.dbf" and then "PELTO" again.
    const QString tiedosto = polku.endsWith(".dbf", Qt::CaseInsensitive) ? polku : polku + ".dbf";
    if (!basKartta::KartanTiedostotLoytyvat(tiedosto) || !kelpaakoKartta(tiedosto.chopped(4)))
        return;
    msDBFTiedosto_ = tiedosto.chopped(4);
    mbTilaVahvistettu_ = false;
    LataaKartta();
}

// Forgets the map as Sulje does, and also takes its background and figures off the canvas.
void KarttaMalli::poistaKartta()
{
    mbVainLuku_ = false;
    msDBFTiedosto_.clear();
    msTaustakartta_.clear();
    mbOnkoMittakaavaAnnettu_ = false;
    kartta_.setBackground({});
    kartta_.clearSlot(1);
    kartta_.redraw();
}

void KarttaMalli::cmdUusiKartta_Kasittele()
{
    if (mbToimintoKesken_)
        return;
    if (ikkuna_.NaytaTeeUusiKartta && ikkuna_.NaytaTeeUusiKartta(msDBFTiedosto_)) {
        common::show("Nykyinen kartta poistetaan käytöstä.", common::Icon::Information);
        poistaKartta();
    }
    mbToimintoKesken_ = false;
}

void KarttaMalli::cmdUusiKartta_HaeTausta()
{
    // Only the map is required, since this command is how a map without a background gets one.
    if (mbToimintoKesken_ || !TarkastaKartasta(Vaatimus::Kartta) || !SaakoMuuttaa())
        return;
    mbToimintoKesken_ = true;
    // The bitmap the map was measured on: the one shown, or the one it stores
    // when that could not be shown (damaged or gone).
    QString entinen = msTaustakartta_;
    if (entinen.isEmpty())
        basKartta::LueTaustakartanNimi(msDBFTiedosto_, entinen);
    bool nollattu = false;
    bool mitatAnnettu = false;
    const QString uusi =
        basKartta::VaihdaTaustakartta(kartta_, msDBFTiedosto_, ikkuna_.valitseTaustakuva, [&](const QString& kuva) {
            // Called with the chosen bitmap. The stored size is read before NollataankoMittakaava
            // is asked, so that `mitatAnnettu` tells whether there was a size to lose.
            double leveys = 0;
            double korkeus = 0;
            // A zero in either measure counts as no size: 200 by 0 gives the product 0 and later
            // no warning.
            mitatAnnettu =
                basKartta::OnkoMittakaavaAnnettu(msDBFTiedosto_, leveys, korkeus) == -1 && leveys * korkeus != 0;
            nollattu = basKartta::NollataankoMittakaava(msDBFTiedosto_, entinen, kuva);
            return nollattu;
        });
    // An empty path means that no new background was taken into use; the old one and the scale
    // stay as they were.
    if (!uusi.isEmpty()) {
        msTaustakartta_ = uusi;
        // The user's size went with the old background: what was measured on it is wrong now.
        if (basKartta::KalibroiKartta(kartta_, msDBFTiedosto_, msTaustakartta_, mbOnkoMittakaavaAnnettu_) && nollattu &&
            mitatAnnettu)
            common::show("Taustakartta ja mittakaavaa on muutettu. Jos kartalla on entisiä piirroksia, korjaa "
                         "piirrokset oikeille paikoilleen tai poista ne. KAIKKI ohjelman valmiista kuvioista "
                         "palauttamat mittaluvut ovat VÄÄRIÄ kunnes korjaus on suoritettu.",
                         common::Icon::Stop);
        // A map that had no background when loaded has had no layers drawn yet; they are chosen
        // and drawn here.
        AlustaKerrosvalinnat();
    }
    mbToimintoKesken_ = false;
}

void KarttaMalli::cmdAsetaMitat_Click()
{
    // AjaDialogina repeats the first two checks but does not ask whether the map can be changed,
    // so that is settled here, before the window is locked.
    if (mbToimintoKesken_ || !TarkastaKartasta(Vaatimus::KarttaJaTausta) || !SaakoMuuttaa())
        return;
    AjaDialogina(Vaatimus::KarttaJaTausta, [this] {
        AsetaMitat({kartta_, msDBFTiedosto_, msTaustakartta_, ikkuna_.picMalli, ikkuna_.NaytaMuutoslomake},
                   mbOnkoMittakaavaAnnettu_);
    });
}

void KarttaMalli::cmdAsetaMuotoilut_Click()
{
    if (mbToimintoKesken_ || !TarkastaKartasta(Vaatimus::Kaikki) || !SaakoMuuttaa())
        return;
    mbToimintoKesken_ = true;
    kartta_.setBusy(true);
    // The busy state is lifted while the dialog waits for the user and set again for the work
    // after it. Without a dialog function the answer is no, as if the user had cancelled.
    basKartta::AsetaMuotoilut(msDBFTiedosto_, [this](Muutoslomake& jasenet, int tila) {
        kartta_.setBusy(false);
        const bool hyvaksytty = ikkuna_.NaytaMuutoslomake && ikkuna_.NaytaMuutoslomake(jasenet, tila);
        kartta_.setBusy(true);
        return hyvaksytty;
    });
    PaivitaKerrokset();
    kartta_.setBusy(false);
    mbToimintoKesken_ = false;
}

bool KarttaMalli::cmdPoistaKerrokset_Click(const std::array<bool, 7>& valitut,
                                           const std::function<void(const QString&)>& ennenKuviota)
{
    if (!TarkastaKartasta(Vaatimus::Kaikki) || !SaakoMuuttaa())
        return false;
    // Raised after the check, which would refuse otherwise, and held through the questions that
    // TyhjennaKartta asks as well as the deletion.
    mbToimintoKesken_ = true;
    const bool tyhjenna = TyhjennaKartta(kartta_, msDBFTiedosto_, valitut, suunnitelma_, ennenKuviota);
    mbToimintoKesken_ = false;
    return tyhjenna;
}

QString KarttaMalli::kartanTiedot() const
{
    const bool kartta = !msDBFTiedosto_.isEmpty();
    QStringList rivit;
    // Paths as they are spelled: on this system their case names the file.
    rivit << (kartta ? "Kartta: " + msDBFTiedosto_ + ".dbf" : QString("Kartta: ?"));
    rivit << (kartta ? "Taustakartta: " + msTaustakartta_ : QString("Taustakartta: ?"));
    // The size the map stores, whether or not its background could be shown.
    double korkeus = 0;
    // LueKartanMitat takes the height before the width, while OnkoMittakaavaAnnettu takes the
    // width first; both are doubles, so the compiler does not notice a swap.
    double leveys = 0;
    if (!kartta || !basKartta::LueKartanMitat(msDBFTiedosto_, korkeus, leveys) || leveys * korkeus == 0)
        rivit << "Mittakaavaa ei ole asetettu.";
    else
        rivit << "Kartan mitat: leveys " + common::CStr(leveys) + " m, korkeus " + common::CStr(korkeus) + " m";
    return rivit.join('\n');
}

void KarttaMalli::cmdNykyinenKartta_Click() const
{
    // A map gone from under the window, or one that no longer opens, is told
    // once: what it stores cannot be read, so nothing else is said of it.
    if (!msDBFTiedosto_.isEmpty()) {
        if (!QFileInfo::exists(platform::mapcad::dataFile(msDBFTiedosto_))) {
            common::show(basKartta::KarttaPuuttuu(msDBFTiedosto_), common::Icon::Warning);
            return;
        }
        if (!basKartta::AvaaKarttaTietokanta(msDBFTiedosto_))
            return;
    }
    // Also reached with no map open; the lines then show question marks and say that no scale is
    // set.
    common::show(kartanTiedot(), common::Icon::Information);
}

void KarttaMalli::PaivitaKerrokset()
{
    if (msDBFTiedosto_.isEmpty())
        return;
    QStringList kerrokset;
    // The names come in the order of the boxes: the three layers first, then the six text topics.
    const QStringList& nimet = KartanKerrokset();
    for (size_t i = 0; i < nakyvyys_.kerrokset.size(); ++i) {
        if (nakyvyys_.kerrokset[i])
            kerrokset << nimet.at(qsizetype(i));
    }
    for (size_t i = 0; i < nakyvyys_.tekstit.size(); ++i) {
        // The text topics follow the layers in `nimet`, so text box 0 is name 3 and box 5 is name
        // 8. Adding a layer box moves them all.
        if (nakyvyys_.tekstit[i])
            kerrokset << nimet.at(qsizetype(i + nakyvyys_.kerrokset.size()));
    }
    const QString tilapaiset = basKartta::TilapaisetKuviot();
    // The last argument of NaytaKartanKerrokset is false when PiirraKartta follows and draws the
    // map with the figures, and true when no drawing call comes after it.
    if (nakyvyys_.tilapaisetPaalla && QFile::exists(tilapaiset + ".dbf") && QFile::exists(tilapaiset + ".ndx")) {
        basKartta::NaytaKartanKerrokset(msDBFTiedosto_, 1, kartta_, true, kerrokset, false);
        basKartta::PiirraKartta(kartta_, msDBFTiedosto_, 1, tilapaiset, 2);
    } else {
        basKartta::NaytaKartanKerrokset(msDBFTiedosto_, 1, kartta_, true, kerrokset, true);
    }
}

// Changes the boxes from code. Setting the widgets can send their clicks back here, and the
// handlers ignore those while the matching flag is raised; otherwise each box would change the
// state again.
void KarttaMalli::naytaValinnat(bool kerrokset, bool tekstit, const std::function<void()>& muutos)
{
    const bool entisetKerrokset = mbOhitaKerrosvalinnat_;
    const bool entisetTekstit = mbOhitaTekstivalinnat_;
    mbOhitaKerrosvalinnat_ = mbOhitaKerrosvalinnat_ || kerrokset;
    mbOhitaTekstivalinnat_ = mbOhitaTekstivalinnat_ || tekstit;
    muutos();
    if (ikkuna_.naytaValinnat)
        ikkuna_.naytaValinnat();
    // The former values are put back rather than false, so a call made inside another does not
    // lift the outer one's guard too early.
    mbOhitaKerrosvalinnat_ = entisetKerrokset;
    mbOhitaTekstivalinnat_ = entisetTekstit;
}

void KarttaMalli::AlustaKerrosvalinnat()
{
    const auto valittu = [](bool b) { return b; };
    // The defaults, parcels and their names, apply only when nothing at all is ticked; one box
    // ticked in either group keeps the user's choice from map to map.
    if (std::none_of(nakyvyys_.tekstit.begin(), nakyvyys_.tekstit.end(), valittu) &&
        std::none_of(nakyvyys_.kerrokset.begin(), nakyvyys_.kerrokset.end(), valittu)) {
        naytaValinnat(true, true, [this] {
            nakyvyys_.tekstit = {};
            nakyvyys_.kerrokset = {};
            nakyvyys_.tekstit[0] = true;
            nakyvyys_.kerrokset[0] = true;
        });
    }
    PaivitaKerrokset();
}

void KarttaMalli::chkNaytaKerrokset_Click(int indeksi, bool valittu)
{
    if (mbOhitaKerrosvalinnat_ || indeksi < 0 || indeksi >= int(nakyvyys_.kerrokset.size()))
        return;
    // Stored before the map is checked, so the choice holds for the next map even when none is
    // open now.
    nakyvyys_.kerrokset[size_t(indeksi)] = valittu;
    if (TarkastaKartasta(Vaatimus::Kaikki))
        PaivitaKerrokset();
}

void KarttaMalli::chkNaytaTeksti_Click(int indeksi, bool valittu)
{
    if (mbOhitaTekstivalinnat_ || indeksi < 0 || indeksi >= int(nakyvyys_.tekstit.size()))
        return;
    nakyvyys_.tekstit[size_t(indeksi)] = valittu;
    // Ticking topic 3 clears the other five. Unticking does not come here, so even in this mode no
    // topic may be left shown.
    if (nakyvyys_.vainYksiAihe && valittu) {
        naytaValinnat(false, true, [this, indeksi] {
            nakyvyys_.tekstit = {};
            nakyvyys_.tekstit[size_t(indeksi)] = true;
        });
    }
    if (TarkastaKartasta(Vaatimus::Kaikki))
        PaivitaKerrokset();
}

void KarttaMalli::chkVainYksiAihe_Click(bool valittu)
{
    nakyvyys_.vainYksiAihe = valittu;
    // Exactly one topic suits both modes and is kept. With none or several the topics are cleared,
    // also when the mode is being turned off.
    if (std::count(nakyvyys_.tekstit.begin(), nakyvyys_.tekstit.end(), true) == 1)
        return;
    naytaValinnat(false, true, [this] { nakyvyys_.tekstit = {}; });
    PaivitaKerrokset();
}

void KarttaMalli::cmdPiilotaTekstit_Click()
{
    if (!TarkastaKartasta(Vaatimus::KarttaJaTausta))
        return;
    naytaValinnat(false, true, [this] {
        // One button both hides and shows: with two of the six ticked all are cleared, and the
        // next click ticks all six.
        const bool jokin = std::count(nakyvyys_.tekstit.begin(), nakyvyys_.tekstit.end(), true) > 0;
        nakyvyys_.tekstit.fill(!jokin);
    });
    PaivitaKerrokset();
}

void KarttaMalli::chkPiilotaTausta_Click(bool valittu)
{
    nakyvyys_.piilotaTausta = valittu;
    // Without a map the box only says how the next map is loaded.
    if (msDBFTiedosto_.isEmpty())
        return;
    // The same choice as in LataaKartta; the two must agree, or the map would look different when
    // opened again.
    msTaustakartta_ = valittu ? basKartta::AsetaTaustakarttaKuvakoolla(kartta_, msDBFTiedosto_)
                              : basKartta::AsetaTaustakartta(kartta_, msDBFTiedosto_);
    PaivitaKerrokset();
}

bool KarttaMalli::AjaDialogina(Vaatimus vaatimus, const std::function<void()>& komento)
{
    if (mbToimintoKesken_ || !TarkastaKartasta(vaatimus))
        return false;
    if (ikkuna_.LukitseOhjaimet)
        ikkuna_.LukitseOhjaimet({"lblOpaste", "picKehys", "picAlaosa", "tabToiminnot"});
    // TarkastaKartasta(Vaatimus) answers false while this is set, so `komento` must not rely on
    // commands that ask it.
    mbToimintoKesken_ = true;
    komento();
    // The controls are freed before the flag is lowered, as in AjaTyokalu.
    if (ikkuna_.VapautaOhjaimet)
        ikkuna_.VapautaOhjaimet({});
    mbToimintoKesken_ = false;
    return true;
}

} // namespace maps
