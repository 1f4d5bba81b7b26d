/*
 * Holds the state behind a dialog that works in modes: mode 1 edits the map's size, and modes 0
 * and 2 to 5 edit colour, line, fill and font. For the formats a target's values are copied from
 * the shared form into working fields, buttons and lists change the copies, and `kayta` checks
 * them and writes them back. For the size, width and height are kept as texts that can be typed,
 * worked out from a line pointed on the map, or worked out from the printed scale, until
 * `hyvaksyMitat` checks them and puts them in the form. The caller reads the results from that
 * form, which must outlive this object.
 */
#include "maps/MuutosMalli.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "maps/KartanPolut.h"
#include "maps/Kartanpiirto.h"
#include "maps/Karttatasot.h"
#include "maps/Karttatietokanta.h"
#include "maps/Karttavirheet.h"
#include "maps/Kuvatiedostot.h"
#include "maps/Otsikkotietueet.h"
#include "maps/Taustakartta.h"
#include "maps/Vaakaviiva.h"
#include "platform/mapcad/MapFormat.h"

#include <QDir>
#include <QFile>
#include <cmath>

namespace maps {

namespace {

using platform::mapcad::numberText;

// The least width or height of a map in metres.

// Line style buttons 1 to 7 are the solid widths, 8 to 11 the styles -1 to -4.
int viivanNappi(int viiva)
{
    if (viiva >= 1 && viiva <= 7)
        return viiva;
    // The style -1 gives button 8 and -4 gives button 11; `napinArvo` turns them back.
    if (viiva >= -4 && viiva <= -1)
        return 7 - viiva;
    // No button has the number 0, so an unknown style marks none.
    return 0;
}

void kerroModaalisti(const QString& teksti, common::Icon kuvake = common::Icon::Information)
{
    common::Message viesti;
    viesti.text = teksti;
    viesti.icon = kuvake;
    viesti.systemModal = true;
    common::show(viesti);
}

} // namespace

const QStringList& MuutosMalli::Fontit()
{
    static const QStringList fontit{"Arial", "Courier New", "Times New Roman"};
    return fontit;
}

QString MuutosMalli::otsikko(int tila)
{
    if (tila == 1)
        return "Kartan mitat";
    return onMuotoilu(tila) ? "Muotoilut" : QString();
}

qint32 MuutosMalli::ohjeaihe(int tila)
{
    return tila == 1 ? 830 : 826;
}

// Modes 2 to 5 start with their one target chosen. Modes 0 and 1 start without a target, and until
// `valitseKohde` is called `napsauta` and `kayta` do nothing.
MuutosMalli::MuutosMalli(Muutoslomake& jasenet, int tila, Kartta kartta)
    : jasenet_(jasenet), tila_(tila), kartta_(std::move(kartta))
{
    if (tila_ == 1) {
        leveys = jasenet_.txtMitat[0];
        korkeus = jasenet_.txtMitat[1];
    }
    if (tila_ == 2)
        valitseKohde(Kohde::Lohkot);
    else if (tila_ == 3)
        valitseKohde(Kohde::Esteet);
    else if (tila_ == 4)
        valitseKohde(Kohde::Viivat);
    else if (tila_ == 5)
        valitseKohde(Kohde::Teksti);
}

// Mode 0 allows each target, modes 2 to 5 their own and mode 1 none. `valitseKohde` does not ask
// this itself, so the caller has to.
bool MuutosMalli::kohdeSallittu(Kohde kohde) const
{
    switch (tila_) {
    case 0:
        return true;
    case 2:
        return kohde == Kohde::Lohkot;
    case 3:
        return kohde == Kohde::Esteet;
    case 4:
        return kohde == Kohde::Viivat;
    case 5:
        return kohde == Kohde::Teksti;
    default:
        return false;
    }
}

// Loads the working copies from the form. Changes to the former target that `kayta` has not
// written are lost.
void MuutosMalli::valitseKohde(Kohde kohde)
{
    kohde_ = kohde;
    const Muutoslomake& j = jasenet_;
    switch (kohde) {
    case Kohde::Viivat:
        vari_ = j.mlViivanVari;
        viiva_ = j.miViivanMuoto;
        // Lines have no fill, but `kayta` checks the fill for each target, so it needs a value
        // from 1 to 7. It is not written back to the form.
        taytto_ = 7;
        break;
    case Kohde::Lohkot:
        vari_ = j.mlLohkonVari;
        viiva_ = j.miLohkonMuoto;
        taytto_ = j.miLohkonTaytto;
        break;
    case Kohde::Esteet:
        vari_ = j.mlEsteenVari;
        viiva_ = j.miEsteenMuoto;
        taytto_ = j.miEsteenTaytto;
        break;
    case Kohde::Teksti:
        vari_ = j.mlFontinVari;
        // Texts have no line style; 0 passes the range check in `kayta` and marks no button.
        viiva_ = 0;
        taytto_ = 7;
        fontti_ = j.msFontinNimi;
        koko_ = j.mdFontinKokoPoints;
        // Until a size is chosen, `kayta` leaves the map's own size alone.
        kokoValittu_ = false;
        liput_ = {j.mbFontBold, j.mbFontItalic, j.mbFontUnderlined, j.mbFontStikeout};
        break;
    }
    // Colour is the one topic that suits all four targets, so it is a valid start for each.
    valitseAihe(Aihe::Vari);
}

// Without a target no topic is open. Lines lack the fill and texts have colour alone.
bool MuutosMalli::aiheSallittu(Aihe aihe) const
{
    if (!kohde_)
        return false;
    switch (*kohde_) {
    case Kohde::Viivat:
        return aihe != Aihe::Taustakuvio;
    case Kohde::Teksti:
        return aihe == Aihe::Vari;
    default:
        return true;
    }
}

QString MuutosMalli::aiheenOtsikko(Aihe aihe) const
{
    switch (aihe) {
    case Aihe::Vari:
        return kohde_ == Kohde::Teksti ? "Väri ja fontti" : "Väri";
    case Aihe::ViivanMuoto:
        return "Viivan muoto";
    case Aihe::Taustakuvio:
        return "Taustakuvio";
    }
    return {};
}

void MuutosMalli::valitseAihe(Aihe aihe)
{
    aihe_ = aihe;
    // Said once in the life of this object, and not in modes 2 and 3.
    if (aihe == Aihe::Taustakuvio && !taustakuvioKerrottu_ && tila_ != 2 && tila_ != 3) {
        taustakuvioKerrottu_ = true;
        common::show("Taustakuvion muutokset koskevat vain uusia kuvioita.  \r\nVoit muuttaa jo piirrettyjen kuvioiden "
                     "taustaa välilehden \"Muuta\" painikkeella \"Muotoile\".",
                     common::Icon::Information);
    }
    // The size list is set to the working size here: what is chosen later is a change.
    if (kohde_ == Kohde::Teksti)
        kokoAsetettu_ = true;
}

int MuutosMalli::nappeja() const
{
    switch (aihe_) {
    case Aihe::Vari:
        return Nappeja;
    case Aihe::ViivanMuoto:
        return 11;
    case Aihe::Taustakuvio:
        return 7;
    }
    return 0;
}

// The reverse of `viivanNappi`: button 8 gives -1 and button 11 gives -4. For colours and fills
// the value is the button's own number.
int MuutosMalli::napinArvo(int nappi) const
{
    if (aihe_ == Aihe::ViivanMuoto && nappi > 7)
        return 7 - nappi;
    return nappi;
}

// The button to show as pressed, or 0 when the working value has no button, as with a colour
// outside the palette.
int MuutosMalli::merkitty() const
{
    switch (aihe_) {
    case Aihe::Vari:
        return vari_ >= 1 && vari_ <= Nappeja ? vari_ : 0;
    case Aihe::ViivanMuoto:
        return viivanNappi(viiva_);
    case Aihe::Taustakuvio:
        return taytto_ >= 1 && taytto_ <= 7 ? taytto_ : 0;
    }
    return 0;
}

// Changes the working copy alone. A click without a target, or on a button the current topic does
// not have, is ignored.
void MuutosMalli::napsauta(int nappi, bool nakyvissa)
{
    if (!kohde_ || nappi < 1 || nappi > nappeja())
        return;
    // Asked before the colour is stored, so an answer other than Yes keeps the former one. With
    // `nakyvissa` false the question is left out.
    if (nakyvissa && aihe_ == Aihe::Vari && nappi == Valkea &&
        common::ask("Olet valinnut valkean värin. Sitä ei voida tulostaa. Onko oikein?", common::Icon::Warning,
                    common::Buttons::YesNoDefaultNo, common::Answer::No) != common::Answer::Yes)
        return;
    switch (aihe_) {
    case Aihe::Vari:
        vari_ = nappi;
        break;
    case Aihe::ViivanMuoto:
        viiva_ = napinArvo(nappi);
        break;
    case Aihe::Taustakuvio:
        taytto_ = nappi;
        break;
    }
}

bool MuutosMalli::fontitKaytossa() const
{
    return kohde_ == Kohde::Teksti;
}

bool MuutosMalli::tyylitKaytossa() const
{
    return fontitKaytossa() && tila_ != 5;
}

void MuutosMalli::valitseFontti(const QString& fontti)
{
    fontti_ = fontti;
}

void MuutosMalli::valitseKoko(const QString& koko)
{
    // A decimal comma is accepted: "10,5" is read as 10.5.
    koko_ = common::Val(koko.trimmed().replace(',', '.'));
    kokoValittu_ = true;
    // The note belongs to mode 0 and comes once. The first setting of the list does not count as a
    // change, which is why `kokoAsetettu_` must already be true.
    if (tila_ == 0 && kokoAsetettu_ && !kokoKerrottu_) {
        kokoKerrottu_ = true;
        common::show("Fontin koon muutokset koskevat vain uusia lisättäviä tekstejä.  \r\nVoit korjata kartalla jo "
                     "olevan tekstin kokoa käyttämällä muuta-toimintoa",
                     common::Icon::Information);
    }
    kokoAsetettu_ = true;
}

void MuutosMalli::asetaLippu(int lippu, bool paalla)
{
    // An index outside the flags is ignored; the order is bold, italic, underlined, struck out, as
    // `kayta` writes them.
    if (lippu >= 0 && lippu < int(liput_.size()))
        liput_[size_t(lippu)] = paalla;
}

// For display alone: a font missing from the list is shown as the first one, while `fontti_` keeps
// the real name.
QString MuutosMalli::naytettavaFontti() const
{
    return Fontit().contains(fontti_) ? fontti_ : Fontit().first();
}

QString MuutosMalli::naytettavaKoko() const
{
    // The size is cut to a whole number before the search, so 10.5 is looked for as "10". `koko_`
    // itself is not changed.
    const QString koko = QString::number(common::Int(koko_));
    return FonttienKoot().contains(koko) ? koko : FonttienKoot().first();
}

// Gives the greatest listed size that does not exceed the whole part of `koko`: if the list has 10
// and 12 with nothing between, 11.7 gives 10. A size below the whole list gives its first entry.
QString MuutosMalli::listanKoko(double koko)
{
    const QStringList& koot = FonttienKoot();
    const double kokonainen = common::Int(koko);
    QString valittu;
    // The last match wins, so the list has to be in ascending order.
    for (const QString& listalla : koot) {
        if (listalla.toDouble() <= kokonainen)
            valittu = listalla;
    }
    return valittu.isEmpty() ? koot.first() : valittu;
}

// Checks the working copies and writes those of the current target to the form. All checks come
// before the first write, so a refusal leaves the form untouched.
bool MuutosMalli::kayta()
{
    if (!kohde_)
        return false;
    QString virhe;
    // A later check replaces the text of an earlier one: with both the colour and the fill wrong,
    // the fill is what the user is told.
    if (vari_ < 1 || vari_ > Nappeja)
        virhe = "Väri ei ole oikein";
    if (viiva_ < -4 || viiva_ > 7)
        virhe = "Viivan muoto ei ole oikein";
    if (taytto_ < 1 || taytto_ > 7)
        virhe = "Täyttökuvio ei ole oikein";
    if (!virhe.isEmpty()) {
        common::show(virhe, common::Icon::Warning);
        return false;
    }
    Muutoslomake& j = jasenet_;
    switch (*kohde_) {
    case Kohde::Viivat:
        j.mlViivanVari = vari_;
        j.miViivanMuoto = viiva_;
        break;
    case Kohde::Lohkot:
        j.mlLohkonVari = vari_;
        j.miLohkonMuoto = viiva_;
        j.miLohkonTaytto = taytto_;
        break;
    case Kohde::Esteet:
        j.mlEsteenVari = vari_;
        j.miEsteenMuoto = viiva_;
        j.miEsteenTaytto = taytto_;
        break;
    case Kohde::Teksti: {
        // A font or size nobody chose stays as the map has it, though the
        // lists show another (a font they do not offer, a size between theirs).
        j.msFontinNimi = fontti_;
        j.mlFontinVari = vari_;
        j.mbFontBold = liput_[0];
        j.mbFontItalic = liput_[1];
        j.mbFontUnderlined = liput_[2];
        j.mbFontStikeout = liput_[3];
        if (!kokoValittu_)
            break;
        // The chosen size is brought to one on the list, and `koko_` follows, so that the display
        // and the form agree.
        koko_ = listanKoko(koko_).toDouble();
        j.mdFontinKokoPoints = koko_;
        double korkeus = 0;
        // The height in metres needs both the canvas and the sample; without either the
        // calculation is not tried.
        const bool laskettu = kartta_.ohjain && kartta_.malli &&
                              basKartta::LaskeTekstinKorkeus(j.msDBFTiedosto, taustakuva(), *kartta_.ohjain, korkeus,
                                                             koko_, *kartta_.malli);
        // When the height was not calculated, 21 is stored in its place.
        j.mdFontinKokoM = laskettu ? korkeus : 21;
        break;
    }
    }
    return true;
}

// Read from the map on each call; empty when the form names no map or no name was read.
QString MuutosMalli::taustakuva() const
{
    QString kuva;
    if (!jasenet_.msDBFTiedosto.isEmpty())
        basKartta::LueTaustakartanNimi(jasenet_.msDBFTiedosto, kuva);
    return kuva;
}

// Throws away what was typed or calculated and goes back to the size in the form.
void MuutosMalli::palauta()
{
    leveys = numberText(jasenet_.mdKartanW);
    korkeus = numberText(jasenet_.mdKartanH);
}

// Lets the user draw a reference line on the map and keeps its length for `laskeJanasta`. The line
// goes into a fresh working map shown in slot 2, so the user's map is not changed.
void MuutosMalli::osoita()
{
    const QString kuva = taustakuva();
    if (kuva.isEmpty()) {
        kerroModaalisti("Taustakartan tiedostoa ei pystytä avaamaan.", common::Icon::Warning);
        return;
    }
    if (!kartta_.ohjain)
        return;
    platform::mapcad::MapControl& ohjain = *kartta_.ohjain;
    // The measuring tab's temporary figures give way to the reference line.
    const QString tilapainen = QDir(basKartta::TyokarttojenKansio()).filePath("temp1");
    QDir().mkpath(basKartta::TyokarttojenKansio());
    QFile::remove(platform::mapcad::dataFile(tilapainen));
    QFile::remove(platform::mapcad::companionFile(tilapainen));
    try {
        // Made before the buttons are disabled, so a failure here leaves them as they were.
        if (!basKartta::LuoTilapainenKartta(tilapainen))
            return;
    } catch (const platform::db::Error& virhe) {
        basKartta::NaytaKarttavirhe(virhe);
        return;
    }
    basKartta::PiirraKartta(ohjain, tilapainen, 2);
    // The four actions are off while the line is being drawn. The window has to be told before
    // that call, as its result is needed before this method can go on.
    osoitaKaytossa = false;
    laskeJanastaKaytossa = false;
    hyvaksyKaytossa = false;
    hylkaaKaytossa = false;
    pituus.clear();
    if (tilaMuuttui)
        tilaMuuttui();
    double viiva = 0;
    basKartta::PiirraVaakaviiva(tilapainen, ohjain, "TEMP_LINES", viiva, kartta_.opaste);
    const auto koko = ohjain.openBitmap(kuva);
    const double kuvanLeveys = koko ? koko->width : 0;
    const double kuvanKorkeus = koko ? koko->height : 0;
    if (kuvanLeveys > 0 && viiva > 0) {
        jasenet_.mdMitattuW = viiva;
        // Scales the picture's height by the same measure: a line of 50 on a picture of 800 by 600
        // gives 37.5. Divided by the line's length this is again the picture's height to width,
        // 0.75, which is how `laskeJanasta` uses it.
        jasenet_.mdMitattuH = viiva * kuvanKorkeus / kuvanLeveys;
        laskeJanastaKaytossa = true;
        kerroModaalisti("Anna seuraavaksi osoittamasi janan pituus luonnossa ja paina sitten \"Laske\" -painiketta.");
        kohdistus = Kohdistus::Pituus;
        // Makes `hyvaksyMitat` ask for a confirmation if the size is accepted before the line has
        // been used.
        janaOdottaa_ = true;
    } else {
        // A missing line or picture clears an earlier measure, so that `laskeJanasta` refuses to
        // count from an old line.
        jasenet_.mdMitattuW = 0;
        jasenet_.mdMitattuH = 0;
    }
    osoitaKaytossa = true;
    hyvaksyKaytossa = true;
    hylkaaKaytossa = true;
}

void MuutosMalli::laskeJanasta()
{
    const double luonnossa = common::Val(pituus);
    if (luonnossa == 0) {
        kerroModaalisti("Ohjelmalta puuttuu kartalta mitatun janan pituus luonnossa. Anna pituus.");
        kohdistus = Kohdistus::Pituus;
        return;
    }
    const double mitattu = jasenet_.mdMitattuW;
    // Tested before the divisions below, which have this length as their divisor.
    if (mitattu == 0) {
        kerroModaalisti("Kartalta ei ole osoitettu janamittakaavan pituutta.");
        return;
    }
    // The width that the pointed line was measured against: 100 for a map without a scale,
    // otherwise the width in the form.
    const double k = jasenet_.mbOletusmittakaavaKaytossa ? 100 : jasenet_.mdKartanW;
    // With a width of 100, a line of 25 that is 200 m long in nature gives 100 * 200 / 25 = 800 m
    // for the map. Multiplying by 100 inside Int and dividing after it cuts the result to two
    // decimals.
    leveys = numberText(common::Int(k * luonnossa / mitattu * 100) / 100);
    korkeus = numberText(common::Int(k * luonnossa / mitattu * (jasenet_.mdMitattuH / mitattu) * 100) / 100);
    // The line has been used, so `hyvaksyMitat` no longer asks about it.
    janaOdottaa_ = false;
}

void MuutosMalli::laskeMittakaavasta()
{
    const double n = common::Val(mittakaava);
    if (n == 0) {
        kerroModaalisti("Alkuperäisen kartan mittakaava puuttuu.");
        return;
    }
    const double p = common::Val(prosentti);
    // The percentage is a divisor below, so 0 has to be refused along with negative values.
    if (p <= 0 || p > 1000) {
        kerroModaalisti("Kartan koon muutos on oltava luku 1..1000% ");
        return;
    }
    const QString kuva = taustakuva();
    if (kuva.isEmpty()) {
        kerroModaalisti("Taustakartan tiedostoa ei pystytä avaamaan.", common::Icon::Warning);
        return;
    }
    double w = 0;
    double h = 0;
    if (!basKartta::LueKuvanMitat(kuva, true, w, h)) {
        kerroModaalisti("Kartan mittoja ei voida laskea kuvasta. Aseta kartan leveys ja korkeus käsin.");
        return;
    }
    // The first 100 undoes the percentage and the second, with the division after Int, keeps two
    // decimals. A picture width of 0.2 at the scale 10000 gives 2000 at 100 percent and 1000 at
    // 200 percent, since an enlarged copy covers less ground.
    leveys = numberText(common::Int(w * n / p * 100 * 100) / 100);
    korkeus = numberText(common::Int(h * n / p * 100 * 100) / 100);
}

// Turns the two texts into numbers and puts them in the form once they pass. On a refusal
// `kohdistus` names the field to correct, except when the user answers the last question with
// something other than Yes.
bool MuutosMalli::hyvaksyMitat()
{
    const double w = common::Val(leveys);
    const double h = common::Val(korkeus);
    // Catches one size given without the other: 500 and 0 have a sum but no product. Both 0 go
    // through as a map without a scale.
    if (w + h != 0 && w * h == 0) {
        common::show("Anna sekä kartan korkeus että leveys.", common::Icon::Information);
        kohdistus = w != 0 ? Kohdistus::Korkeus : Kohdistus::Leveys;
        return false;
    }
    // The map file keeps no coordinate past its limit: a size beyond it could
    // never be stored, so it is refused here with the limits said. A map under
    // a metre either way would be drawn as nothing; both 0 mean no scale.
    const bool eiMittakaavaa = w == 0 && h == 0;
    const auto kelpaa = [eiMittakaavaa](double mitta) {
        return eiMittakaavaa || basKartta::KelpaakoKartanMitta(mitta);
    };
    if (!kelpaa(w) || !kelpaa(h)) {
        common::show(basKartta::KartanMittojenRajat(), common::Icon::Information);
        // If the width is good the height must be the wrong one; with both wrong the user is sent
        // to the width first.
        kohdistus = kelpaa(w) ? Kohdistus::Korkeus : Kohdistus::Leveys;
        return false;
    }
    if (janaOdottaa_) {
        common::Message kysymys;
        kysymys.text =
            "Olet osoittanut janamittakaavan kartalta mutta kartan mittakaavaa ei ole laskettu. Onko oikein?";
        kysymys.buttons = common::Buttons::YesNoDefaultNo;
        kysymys.unattended = common::Answer::No;
        kysymys.systemModal = true;
        if (common::show(kysymys) != common::Answer::Yes)
            return false;
    }
    // Written together after the last check, so a refused pair never leaves half of itself in the
    // form.
    jasenet_.mdKartanW = w;
    jasenet_.mdKartanH = h;
    return true;
}

} // namespace maps
