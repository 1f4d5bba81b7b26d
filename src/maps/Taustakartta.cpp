/*
 * Puts a background bitmap on the canvas, calibrates the canvas to the map's size in metres and
 * derives the height of map texts from the two. A picture given by the caller goes before the path
 * stored in the map's headers, and an empty path returned means that no background was set.
 * Calibration reads the size first and falls back to a default when it is missing or out of range.
 * Changing the background tries the new bitmap, asks about the scale and then stores path and
 * scale as one change before showing the picture.
 */
#include "maps/Taustakartta.h"

#include "common/ErrorBoxes.h"
#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "maps/KartanOhjekokoelma.h"
#include "maps/Kartansuoja.h"
#include "maps/Kartantiedostot.h"
#include "maps/Karttatietokanta.h"
#include "maps/Karttavirheet.h"
#include "maps/Kerrosmuotoilut.h"
#include "maps/Kuvatiedostot.h"
#include "maps/Otsikkotietueet.h"
#include "platform/db/Transaction.h"
#include "platform/mapcad/BitmapHeader.h"
#include "platform/mapcad/MapFormat.h"

#include <QFileInfo>
#include <cstdlib>

namespace basKartta {

namespace {

// The map tab's help page, which tells where a background comes from.
constexpr qint32 KarttasivunOhje = 820;

void varoitaOhjeella(const QString& teksti)
{
    common::Message viesti;
    viesti.text = teksti;
    viesti.icon = common::Icon::Warning;
    viesti.helpContext = KarttasivunOhje;
    viesti.helpCollection = maps::KartanOhjeKokoelma;
    common::show(viesti);
}

// The picture given wins; otherwise the path stored in the map is read. A failed read gives an
// empty path, which the callers handle like a map without a background.
QString taustanPolku(const QString& polku, const QString& kuva)
{
    if (!kuva.isEmpty())
        return kuva;
    QString tallennettu;
    if (!LueTaustakartanNimi(polku, tallennettu))
        return {};
    return tallennettu;
}

// What the user is told of a background that could not be set: a bitmap that
// is there cannot be used, any other is missing; then where to get another,
// by a way open for this map (a map that cannot be changed takes no new one).
void eiAsetettu(const QString& polku, const QString& tausta, const QString& lisaksi)
{
    // An empty path skips the file test and is told as a missing background.
    const QString syy = !tausta.isEmpty() && QFileInfo::exists(tausta) ? KuvaEiKelpaa(tausta) : TaustaPuuttuu(tausta);
    varoitaOhjeella(syy + "\n" + TaustanKorjausohje(polku) + (lisaksi.isEmpty() ? QString() : "\n" + lisaksi));
}

bool kalibrointivirhe(const QString& kuvaus, qint32 numero)
{
    return PERUS::NaytaVirheilmoitus("Kartta", kuvaus, numero, QString("Virhe karttaa kalibroitaessa."));
}

} // namespace

QString AsetaTaustakartta(MapControl& kartta, const QString& polku, const QString& kuva, const QString& lisaksi)
{
    const QString tausta = taustanPolku(polku, kuva);
    if (tausta.isEmpty()) {
        varoitaOhjeella("Taustakarttaa ei ole asennettu.\n" + TaustanKorjausohje(polku) +
                        (lisaksi.isEmpty() ? QString() : "\n" + lisaksi));
        return {};
    }
    // Both steps must succeed: the path is returned only when the canvas has taken the background
    // and the bitmap also opens.
    if (!kartta.setBackground(tausta) || !kartta.openBitmap(tausta)) {
        eiAsetettu(polku, tausta, lisaksi);
        return {};
    }
    return tausta;
}

QString AsetaTaustakarttaKuvakoolla(MapControl& kartta, const QString& polku, const QString& kuva,
                                    const QString& lisaksi)
{
    const QString tausta = taustanPolku(polku, kuva);
    // Here the canvas is given the bitmap's pixel size instead of the background itself. An empty
    // path is not opened, and it ends in the same notice as a bitmap that does not open.
    const auto koko = tausta.isEmpty() ? std::nullopt : kartta.openBitmap(tausta);
    if (!koko) {
        eiAsetettu(polku, tausta, lisaksi);
        return {};
    }
    kartta.setBackgroundSize(koko->width, koko->height);
    return tausta;
}

// Returns -1 when both measures are other than zero, and 0 when either is zero or the reading
// failed. A map that does not open also gives -1, but leaves the caller's values alone; callers
// start them at 0 and so can tell this case apart.
int OnkoMittakaavaAnnettu(const QString& polku, double& leveys, double& korkeus)
{
    try {
        MapDatabase kartta = MapDatabase::open(polku);
        // Read into locals first, so a failed read does not change the caller's values.
        double l = 0;
        double k = 0;
        if (!LueKartanMitat(kartta, k, l))
            return 0;
        leveys = l;
        korkeus = k;
        return leveys * korkeus != 0 ? -1 : 0;
    } catch (const platform::db::Error&) {
        common::show("Ohjelma ei löydä karttatietokantaa " + polku);
        return -1;
    }
}

bool KelpaakoKartanMitta(double mitta)
{
    // Both limits are included. A value that is not a number fails the comparisons and is refused
    // too.
    return mitta >= 1 && mitta <= platform::mapcad::MaxCoordinate;
}

QString KartanMittojenRajat()
{
    // Converted to a whole number because QString::number would write a large double with an
    // exponent.
    return "Kartan leveyden ja korkeuden on oltava 1 - " + QString::number(qint64(platform::mapcad::MaxCoordinate)) +
           " metriä.";
}

namespace {

// The map's size in nature, or 100 x 200 m after the notice of why.
std::pair<double, double> kartanMitat(const QString& polku, bool& mittakaavaAnnettu)
{
    double leveys = 0;
    double korkeus = 0;
    mittakaavaAnnettu = OnkoMittakaavaAnnettu(polku, leveys, korkeus) == -1;
    // A map an earlier copy measured under a metre (or past the limit) would
    // measure a field as nothing: it is told, and drawn as one without a size.
    const bool kelpaamattomat = mittakaavaAnnettu && (leveys != 0 || korkeus != 0) &&
                                !(KelpaakoKartanMitta(leveys) && KelpaakoKartanMitta(korkeus));
    // The defaults replace both measures even when one of them is usable: 0.5 x 300 counts as
    // given, since the product is 150, but 0.5 is under the limit, so the map is drawn as 100 x
    // 200. A map that did not open passes by with 0 x 0 and no second notice.
    if (!mittakaavaAnnettu || kelpaamattomat) {
        mittakaavaAnnettu = false;
        const QString syy = kelpaamattomat
                                ? "Kartan leveys " + common::CStr(leveys) + " m ja korkeus " + common::CStr(korkeus) +
                                      " m eivät kelpaa. " + KartanMittojenRajat() + " \n"
                                : QString("Kartan leveyttä ja korkeutta ei ole asetettu. \n");
        const QString missa = kelpaamattomat ? " painikkeella \"Mittakaava\"" : "";
        leveys = 100;
        korkeus = 200;
        common::show(syy + "Ohjema käyttää oletusarvoja lev.=" + common::Str(leveys) +
                         "m ja kork.=" + common::Str(korkeus) +
                         "m .\nAseta kartan leveys ja korkeus oikeiksi välilehdeltä \"Kartta\"" + missa,
                     common::Icon::Information);
    }
    return {leveys, korkeus};
}

} // namespace

bool KalibroiKartta(MapControl& kartta, const QString& polku, const QString& kuva, bool& mittakaavaAnnettu)
{
    // The size is settled before the bitmap is opened, so the notice about default measures comes
    // before any message about the picture.
    const auto [leveys, korkeus] = kartanMitat(polku, mittakaavaAnnettu);
    const auto koko = kartta.openBitmap(kuva);
    if (!koko)
        return kalibrointivirhe("Taustakartan kuvaa ei voida avata: " + kuva, 53);
    // A map whose size could not be read calibrates to nothing: that is refused.
    if (!kartta.calibrate(koko->width, koko->height, leveys, korkeus))
        return kalibrointivirhe("Kartan leveys ja korkeus eivät kelpaa kalibrointiin.", 5);
    return true;
}

bool NollataankoMittakaava(const QString& polku, const QString& entinen, const QString& uusi)
{
    double leveys = 0;
    double korkeus = 0;
    // Without a stored size there is nothing to lose, so the answer is yes without a question. The
    // product is tested as well because -1 also comes from a map that did not open.
    if (OnkoMittakaavaAnnettu(polku, leveys, korkeus) != -1 || leveys * korkeus == 0)
        return true;
    const auto vanha = entinen.isEmpty() ? std::nullopt : platform::mapcad::bitmapSize(entinen);
    const auto tuleva = platform::mapcad::bitmapSize(uusi);
    // A bitmap of the same pixel size keeps the scale without asking. A BMP height is negative
    // when its rows run from the top down, so 800 x 600 and 800 x -600 count as equal.
    if (vanha && tuleva && vanha->width == tuleva->width && std::abs(vanha->height) == std::abs(tuleva->height))
        return false;
    common::Message kysymys;
    kysymys.text = "Kartalle on annettu mitat: leveys " + common::CStr(leveys) + " m, korkeus " +
                   common::CStr(korkeus) +
                   " m. Jos uusi taustakartta kuvaa saman alueen kuin entinen, mitat säilytetään.\n\nNollataanko "
                   "kartan mittakaava uutta taustakarttaa varten?";
    kysymys.icon = common::Icon::Question;
    kysymys.buttons = common::Buttons::YesNoDefaultNo;
    // Closing the question by its default, or running unattended, keeps the measures.
    kysymys.unattended = common::Answer::No;
    return common::show(kysymys) == common::Answer::Yes;
}

QString VaihdaTaustakartta(MapControl& kartta, const QString& polku, const std::function<QString()>& valitse,
                           const std::function<bool(const QString& kuva)>& nollataanko)
{
    common::show("Osoita seuraavassa taustakartan tiedosto.", common::Icon::Information);
    // A missing chooser works like a cancelled choice: nothing is stored and the result is empty.
    const QString kuva = valitse ? valitse() : QString();
    if (kuva.isEmpty())
        return {};
    // The bitmap is tried before anything is stored: a refused file leaves the
    // map its background and its scale. By the canvas's own rules (the file's
    // length, the pixel limit, that it decodes): a bitmap it would not show is
    // never stored.
    if (!KelpaakoTaustaksi(kuva, [&](const QString& k) { return kartta.openBitmap(k).has_value(); }))
        return {};
    // A name the map cannot hold is told before the scale is asked about.
    if (const int leveys = LueTekstinPituus(polku); leveys > 0) {
        if (const QString liianPitka = TaustanNimiEiMahdu(polku, kuva, leveys); !liianPitka.isEmpty()) {
            common::show(liianPitka, common::Icon::Warning);
            return {};
        }
    }
    // Asked before the transaction begins, so no change is held open while the user thinks.
    // Without a function to ask, the scale is reset.
    const bool nollataan = !nollataanko || nollataanko(kuva);
    const bool tallennettu = avattuna(polku, [&](MapDatabase& avattu) {
        try {
            // The path and the reset belong to one change. If the reset fails, the new path is not
            // committed either, so the map does not end up with a new picture and the old scale.
            platform::db::Transaction muutos(avattu.database());
            if (!TallennaTaustakartanNimi(avattu, kuva))
                return false;
            // The "0" texts are written to VX1 and VY1, while the empty ones are skipped. This
            // matters for TEXT, because V/1 also holds the first piece of the path stored just
            // above.
            if (nollataan && !TallennaOtsikkotietue(avattu, "1", {"0", "0", {}, {}, {}, {}})) {
                common::show("Kartan mittakaavaa ei saatu nollattua. Aseta mittakaava erikseen.",
                             common::Icon::Warning);
                return false;
            }
            muutos.commit();
            return true;
        } catch (const platform::db::Error& virhe) {
            return NaytaKarttavirhe(virhe);
        }
    });
    if (!tallennettu)
        return {};
    // The path is already stored here, so an empty result from this step means that the picture
    // could not be shown, not that the map is unchanged.
    return AsetaTaustakartta(kartta, polku, kuva);
}

bool KalibroiIlmanKuvaa(MapControl& kartta, const QString& polku, bool& mittakaavaAnnettu)
{
    const auto [leveys, korkeus] = kartanMitat(polku, mittakaavaAnnettu);
    kartta.setBackgroundSize(0, 0);
    // With no picture the measures in metres stand in for the pixel size too: a map of 100 x 200 m
    // is calibrated as a picture of 100 x 200.
    if (!kartta.calibrate(leveys, korkeus, leveys, korkeus))
        return kalibrointivirhe("Kartan leveys ja korkeus eivät kelpaa kalibrointiin.", 5);
    return true;
}

void NaytaKalibrointivirhe()
{
    common::show("Kalibrointivirheen takia ohjelma ei toimi oikein.", common::Icon::Stop);
}

bool LaskeTekstinKorkeus(MapDatabase& kartta, const QString& kuva, MapControl& ohjain, double& korkeus, double koko,
                         const Mallikuva& malli)
{
    double kartanKorkeus = 0;
    double kartanLeveys = 0;
    if (!LueKartanMitat(kartta, kartanKorkeus, kartanLeveys))
        return false;
    const auto kuvanKoko = ohjain.openBitmap(kuva);
    // A height of zero or less would break the division below or turn the result negative, so it
    // is refused and the caller's height stays as it was.
    if (!kuvanKoko || kuvanKoko->height <= 0)
        return false;
    // The measured text height is scaled by the map's metres per pixel of picture height and
    // divided by 1.5. A measured height of 30 on a map 500 m high with a picture of 1000 pixels
    // gives 30 * 500 / 1000 / 1.5 = 10.
    korkeus = malli.tekstinKorkeus(koko) * kartanKorkeus / kuvanKoko->height / 1.5;
    return true;
}

bool LaskeTekstinKorkeus(const QString& polku, const QString& kuva, MapControl& ohjain, double& korkeus, double koko,
                         const Mallikuva& malli)
{
    return avattuna(
        polku, [&](MapDatabase& kartta) { return LaskeTekstinKorkeus(kartta, kuva, ohjain, korkeus, koko, malli); });
}

bool PaivitaTekstinKoko(MapControl& ohjain, MapDatabase& kartta, const QString& kuva, Mallikuva& malli,
                        bool* tallennettu)
{
    // Cleared first, so every early return reports that nothing was stored.
    if (tallennettu)
        *tallennettu = false;
    Tekstityyli tyyli;
    LueTekstityyli(kartta, tyyli);
    // The font has to be set before the height is computed, because LaskeTekstinKorkeus measures
    // with the font that the model picture has at that moment.
    malli.asetaFontti(tyyli.fontti, tyyli.lihavoitu, tyyli.koko);
    double korkeus = 0;
    // The result can be ignored: on failure the height stays 0, and the next line then takes 21. A
    // map without a size also comes to 0 and gets the same default.
    LaskeTekstinKorkeus(kartta, kuva, ohjain, korkeus, tyyli.koko, malli);
    tyyli.korkeus = korkeus > 0 ? korkeus : 21;
    if (!TallennaTekstityyli(kartta, tyyli))
        return false;
    if (tallennettu)
        *tallennettu = true;
    // False here means that the default height was stored because none could be computed. The flag
    // tallennettu lets the caller tell this from a style that was not stored at all.
    return korkeus != 0;
}

bool PaivitaTekstinKoko(MapControl& ohjain, const QString& polku, const QString& kuva, Mallikuva& malli)
{
    try {
        MapDatabase kartta = MapDatabase::open(polku);
        return PaivitaTekstinKoko(ohjain, kartta, kuva, malli);
    } catch (const platform::db::Error&) {
        // A map that cannot be opened gives a plain false with no message from here.
        return false;
    }
}

} // namespace basKartta
