/*
 * Carries out the text tools of the map pane: adding, changing, formatting, moving, turning and
 * deleting a text picked with the mouse. Each tool is one pass that opens the map in a slot, takes
 * a point, does its work and returns the ID of the text concerned, or an empty one. The flag loppu
 * tells the caller whether to stop or run another pass, so a click that hits nothing leaves it
 * false while a cancelled point sets it. Database errors end up in virhe, which also ends the
 * repetition. The last functions serve the text box and find the font size nearest to a stored
 * height.
 */
#include "maps/Karttatekstit.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "maps/Karttakohteet.h"
#include "maps/Karttamuotoilut.h"
#include "maps/Karttatasot.h"
#include "maps/Karttatietokanta.h"
#include "maps/Karttavirheet.h"
#include "maps/Kerrosmuotoilut.h"
#include "maps/Otsikkotietueet.h"
#include "maps/Tekstikierto.h"
#include "platform/mapcad/MapFormat.h"
#include "platform/mapcad/MapStyle.h"

#include <cmath>

namespace basKartta {

namespace {

const QString Valitse = "Vasen=valitse, oikea=peruuta";
const QString OsoitaPaikka = "Vasen=osoita paikka. Oikea=peruuta";

void kerro(const Opaste& opaste, const QString& teksti)
{
    if (opaste)
        opaste(teksti);
}

// The opening part must end inside an open parenthesis, since the closing one is added here.
QString kehote(const QString& alku)
{
    return alku + QString::number(TekstinMaksimipituus) + " merkkiä)";
}

// Only a point with key code 13 counts as given; no point at all and any other key both mean stop.
bool peruttu(const std::optional<platform::mapcad::PointInput>& piste)
{
    return !piste || piste->keyCode != 13;
}

// The map open in slot 1 for one pass of a routine, closed when the pass ends.
class Avattu {
public:
    // Only a reference is kept, so the control must outlive this object.
    explicit Avattu(MapControl& ohjain) : ohjain_(ohjain) {}
    ~Avattu() { sulje(); }
    // Not copyable, since two copies would each close the slot.
    Avattu(const Avattu&) = delete;
    Avattu& operator=(const Avattu&) = delete;

    bool avaa(const QString& polku, const QString& kerros = {})
    {
        kartta_ = AvaaKarttaTietokanta(polku, kerros);
        if (kartta_)
            ohjain_.openSlot(1, *kartta_);
        return kartta_.has_value();
    }
    void sulje()
    {
        // A second call does nothing, so a routine may close the map early and leave the
        // destructor to cover the other ways out.
        if (!kartta_)
            return;
        // The slot is closed while the map it was opened on still exists.
        ohjain_.closeSlot(1);
        kartta_.reset();
    }
    // Usable only between a successful avaa and sulje; at other times there is no map to refer to.
    MapDatabase& operator*() { return *kartta_; }
    MapDatabase* operator->() { return &*kartta_; }

private:
    MapControl& ohjain_;
    std::optional<MapDatabase> kartta_;
};

// The text pointed at: the layer's key and the text's ID.
struct Osoitettu {
    QString avain;
    QString id;
};

// Opens the map, tells what to do and takes a point: the first of the layers
// with a text there gives it, which then blinks. Nothing when the map did not
// open (the end flag set), the input was ended or no text was hit.
std::optional<Osoitettu> osoitaTeksti(Avattu& kartta, MapControl& ohjain, const QString& polku,
                                      const QStringList& kerrokset, bool& loppu, const QString& ohje,
                                      const Opaste& opaste)
{
    if (!kartta.avaa(polku)) {
        loppu = true;
        return std::nullopt;
    }
    kerro(opaste, ohje);
    const auto piste = ohjain.getPoint(Valitse);
    // Set false for an accepted point, so a miss further down returns nothing but lets the caller
    // try again.
    loppu = peruttu(piste);
    if (loppu)
        return std::nullopt;
    // The order of the layers is their priority where texts overlap. A layer without a key in this
    // map is passed over.
    for (const QString& kerros : kerrokset) {
        const QString avain = HaeKerroksenAvain(*kartta, kerros);
        if (avain.isEmpty())
            continue;
        const QString id = HaeKohdePisteesta(*kartta, ohjain, avain, piste->x, piste->y);
        if (!id.isEmpty()) {
            VilkutaKohdetta(*kartta, ohjain, 2, id);
            return Osoitettu{avain, id};
        }
    }
    return std::nullopt;
}

// A failure in a pass: the program-error box, the end flag set, the guidance emptied.
QString virhe(const platform::db::Error& e, bool& loppu, const Opaste& opaste)
{
    // The empty string returned lets a routine show the error, end the repetition and give "no
    // text" in one statement.
    NaytaKarttavirhe(e);
    loppu = true;
    kerro(opaste, {});
    return {};
}

} // namespace

QString LisaaTeksti(MapControl& ohjain, const QString& polku, const QString& kerros, bool& loppu, QString& teksti,
                    const TekstinKysely& kysy, const Opaste& opaste)
{
    // The flag is output only here, whatever the caller left in it; KierraTekstia below also reads
    // it.
    loppu = false;
    Avattu kartta(ohjain);
    try {
        if (!kartta.avaa(polku, kerros)) {
            common::show("Tekstia ei voida lisätä.");
            loppu = true;
            return {};
        }
        Otsikkotietue koko;
        // The height of the new text comes from this record. It is read before anything is asked,
        // so the user does not type a text that cannot be placed.
        if (!LueOtsikkotietue(*kartta, "6", koko)) {
            common::show("Tekstia ei voida lisätä, tekstin koko ei löydy.");
            loppu = true;
            return {};
        }
        const double korkeus = common::Val(koko.VX1);
        bool kysytty = false;
        // A text handed in is placed as it is; the question is put only for a blank one.
        if (teksti.trimmed().isEmpty()) {
            QString uusi;
            // A missing question function counts as a cancelled question.
            if (!kysy || !kysy(uusi, TekstinMaksimipituus, kehote("Anna lisättävä teksti (enintään "), {})) {
                loppu = true;
                kerro(opaste, {});
                return {};
            }
            teksti = uusi.trimmed();
            kysytty = true;
        }
        kerro(opaste, "Osoita lisättävän tekstin paikka.");
        const auto piste = ohjain.getPoint(OsoitaPaikka);
        loppu = peruttu(piste);
        QString id;
        if (!loppu) {
            // Catches a blank answer that was accepted in the box: nothing is added, and the
            // repetition ends.
            if (teksti.trimmed().isEmpty()) {
                loppu = true;
            } else {
                kartta->addText({}, piste->x, piste->y, korkeus, 1.0, 0, teksti.trimmed());
                // Read straight after the adding, while the new text is still the current one; the
                // colouring and the blinking need its ID.
                id = kartta->currentId();
                // The new text follows its layer's colour until it is given one of its own in
                // MuotoileTeksti.
                ohjain.setEntityColour(id, platform::mapcad::ByLayer);
                VilkutaKohdetta(*kartta, ohjain, 2, id);
            }
        }
        kartta.sulje();
        // A text asked for is asked anew next time; a typed one is placed again.
        if (kysytty)
            teksti.clear();
        kerro(opaste, {});
        return id;
    } catch (const platform::db::Error& e) {
        return virhe(e, loppu, opaste);
    }
}

QString MuutaTeksti(MapControl& ohjain, const QString& polku, const QStringList& kerrokset, bool& loppu,
                    const TekstinKysely& kysy, const Opaste& opaste)
{
    Avattu kartta(ohjain);
    try {
        const auto osoitettu =
            osoitaTeksti(kartta, ohjain, polku, kerrokset, loppu, "Valitse hiirellä muutettava teksti.", opaste);
        // The guidance is emptied whether or not a text was hit, before any return.
        kerro(opaste, {});
        if (!osoitettu)
            return {};
        const QString vanha = LueKohteenTeksti(*kartta, osoitettu->avain, osoitettu->id);
        QString uusi;
        // The old text is offered for editing. Cancelling ends the repetition, unlike a click that
        // missed.
        if (!kysy || !kysy(uusi, TekstinMaksimipituus, kehote("Anna muutettava teksti (enintään "), vanha.trimmed())) {
            loppu = true;
            return {};
        }
        // Only the text field is filled in, as only that is to change.
        Kohteentiedot tiedot;
        tiedot.TEXT = uusi.trimmed();
        const bool kirjoitettu = TallennaKohteenTiedot(*kartta, osoitettu->avain, osoitettu->id, tiedot);
        return kirjoitettu ? osoitettu->id : QString();
    } catch (const platform::db::Error& e) {
        return virhe(e, loppu, opaste);
    }
}

QString MuotoileTeksti(MapControl& ohjain, const QString& polku, const QStringList& kerrokset, bool& loppu,
                       const Tekstinmuotoilu& muotoilu, const Opaste& opaste)
{
    Avattu kartta(ohjain);
    try {
        const auto osoitettu =
            osoitaTeksti(kartta, ohjain, polku, kerrokset, loppu, "Valitse hiirellä muotoiltava teksti.", opaste);
        kerro(opaste, {});
        if (!osoitettu)
            return {};
        Kohteentiedot tiedot;
        const bool luettu = LueKohteenTiedot(*kartta, osoitettu->avain, osoitettu->id, tiedot);
        Tekstityyli tyyli;
        const bool tyyliLuettu = LueTekstityyli(*kartta, tyyli);
        maps::Muutoslomake j;
        j.msDBFTiedosto = polku;
        AsetaTekstityyli(j, tyyli);
        // The form starts with the colour of the map's text style. The text's own colour replaces
        // it only from 1 to 14; with 0 or 15, for example, the style's colour stays.
        const int oma = int(common::Val(tiedot.ECOLOR));
        if (luettu && tyyliLuettu && oma >= 1 && oma <= 14)
            j.mlFontinVari = oma;
        // Without a sample picture no heights can be worked out, and the size of the map's text
        // style stays in the form.
        if (muotoilu.malli) {
            ValitseLahinFonttikoko(*kartta, muotoilu.taustakuva, ohjain, common::Val(tiedot.RAD), j.mdFontinKokoPoints,
                                   *muotoilu.malli, maps::FonttienKoot());
        }
        // Closed before the dialog waits for the user; the storing below goes by path instead of
        // this open map.
        kartta.sulje();
        // Copied after the size has been fitted, otherwise the fitted size itself would count as
        // the user's change.
        const maps::Muutoslomake naytetty = j;
        // Cancelling here leaves loppu false, so the caller may go on to another text.
        if (!muotoilu.nayta || !muotoilu.nayta(j, 5))
            return {};
        // Only what was changed is written: a colour that follows the layer
        // keeps following it, and a height keeps its digits, though the dialog
        // showed the layer's colour and the nearest size of its list.
        Kohteentiedot uusi;
        if (j.mlFontinVari != naytetty.mlFontinVari)
            uusi.ECOLOR = QString::number(j.mlFontinVari);
        // A change in either size field counts, but what is stored is the height in the map's
        // units, not the points.
        if (j.mdFontinKokoPoints != naytetty.mdFontinKokoPoints || j.mdFontinKokoM != naytetty.mdFontinKokoM)
            uusi.RAD = common::Str(j.mdFontinKokoM);
        if (uusi.ECOLOR.isEmpty() && uusi.RAD.isEmpty())
            return {};
        return TallennaKohteenTiedot(polku, osoitettu->avain, osoitettu->id, uusi) ? osoitettu->id : QString();
    } catch (const platform::db::Error& e) {
        return virhe(e, loppu, opaste);
    }
}

QString SiirraTeksti(MapControl& ohjain, const QString& polku, const QStringList& kerrokset, bool& loppu,
                     const Opaste& opaste)
{
    Avattu kartta(ohjain);
    try {
        const auto osoitettu =
            osoitaTeksti(kartta, ohjain, polku, kerrokset, loppu, "Valitse hiirellä siirrettävä teksti.", opaste);
        if (!osoitettu) {
            kerro(opaste, {});
            return {};
        }
        kerro(opaste, "Osoita hiirellä tekstin uusi paikka.");
        // A second point, for the new place. Its outcome replaces the flag set by the first, so
        // cancelling here also ends the repetition and leaves the text where it was.
        const auto piste = ohjain.getPoint(OsoitaPaikka);
        loppu = peruttu(piste);
        kerro(opaste, {});
        if (loppu)
            return {};
        // The layer's own number form, as every coordinate of the map.
        Kohteentiedot tiedot;
        tiedot.VX1 = platform::mapcad::numberText(piste->x);
        tiedot.VY1 = platform::mapcad::numberText(piste->y);
        TallennaKohteenTiedot(*kartta, osoitettu->avain, osoitettu->id, tiedot);
        return osoitettu->id;
    } catch (const platform::db::Error& e) {
        return virhe(e, loppu, opaste);
    }
}

QString KierraTekstia(MapControl& ohjain, const QString& polku, const QStringList& kerrokset, bool& loppu,
                      maps::Tekstikierto& palkki, const Opaste& opaste)
{
    // On entry the flag means "one pass only". It has to be saved first, because the same variable
    // carries the result out.
    const bool kertaalleen = loppu;
    Avattu kartta(ohjain);
    QString id;
    try {
        // A flag of its own for the picking, so that a successful pick does not clear the caller's
        // loppu.
        bool peruttiin = false;
        const auto osoitettu =
            osoitaTeksti(kartta, ohjain, polku, kerrokset, peruttiin, "Valitse hiirellä kierrettävä teksti.", opaste);
        if (peruttiin)
            loppu = true;
        if (osoitettu) {
            id = osoitettu->id;
            kerro(opaste, "Käytä kiertämiseen vierityspalkkia");
            // Whole turns are dropped and the sign is kept: 450 becomes 90 and -30 stays -30.
            const double asteet = std::fmod(LueTekstinKulma(*kartta, osoitettu->avain, id), 360.0);
            // Infinity and NaN are replaced by 0 first, as converting them to int is undefined.
            const int kulma = std::isfinite(asteet) ? int(asteet) : 0;
            // The bar turns the text from here on, opening the map for each change.
            kartta.sulje();
            // From here the bar knows which text it turns and starts from its present angle.
            palkki.aloita(id, kulma);
        }
        // Waits for a click while the user works the bar, and does so even when no text was hit.
        if (!peruttiin) {
            if (kertaalleen) {
                // The answer is not looked at: in a single pass, whatever ends the input finishes
                // the turning.
                ohjain.getPoint("Napsautus=lopeta");
                loppu = true;
            } else {
                loppu = peruttu(ohjain.getPoint("Vasen=toista, oikea=lopeta"));
            }
        }
    } catch (const platform::db::Error& e) {
        // Does not return, so that the bar is reset below after an error as well.
        virhe(e, loppu, opaste);
        id.clear();
    }
    // Emptied first, so that the reset writes nothing to the map.
    palkki.Tag.clear();
    palkki.asetaArvo(0);
    kerro(opaste, {});
    return id;
}

QString PoistaTeksti(MapControl& ohjain, const QString& polku, const QStringList& kerrokset, bool& loppu,
                     QString* poistettu, const Opaste& opaste)
{
    Avattu kartta(ohjain);
    try {
        const auto osoitettu =
            osoitaTeksti(kartta, ohjain, polku, kerrokset, loppu, "Valitse hiirellä poistettava teksti.", opaste);
        kerro(opaste, {});
        if (!osoitettu)
            return {};
        QString teksti;
        // Read before the deletion, as it cannot be read afterwards. It is fetched only for a
        // caller that wants it, and the question then quotes it.
        if (poistettu)
            teksti = LueKohteenTeksti(*kartta, osoitettu->avain, osoitettu->id).trimmed();
        QString kysymys = "Poistetaanko valittu teksti";
        if (poistettu)
            kysymys += ":\r\"" + teksti + "\"";
        // When no one is there to answer, the answer is No and the text stays.
        if (common::ask(kysymys, common::Icon::Question, common::Buttons::YesNoDefaultNo, common::Answer::No) !=
            common::Answer::Yes)
            return {};
        if (!PoistaKohde(*kartta, osoitettu->id)) {
            common::show(" Poistettavaa alkiota ei löydy.", common::Icon::Warning);
            return {};
        }
        // Handed over only once the text is gone, so after a No or a failed deletion the caller's
        // string is unchanged.
        if (poistettu)
            *poistettu = teksti;
        return osoitettu->id;
    } catch (const platform::db::Error& e) {
        return virhe(e, loppu, opaste);
    }
}

int SalliLisattavaNappain(const QString& teksti, int nappain)
{
    // Key 8 is Backspace, which must pass even when the field is full, or the text could not be
    // shortened.
    if (nappain == 8 || teksti.size() < TekstinMaksimipituus)
        return nappain;
    common::show("Kentässä sallitaan enintään " + QString::number(TekstinMaksimipituus) + " merkkiä",
                 common::Icon::Information);
    // Zero in place of the key discards the keystroke.
    return 0;
}

// Two results: the return value tells whether the box may close, the flag whether its text is to
// be used. A blank text with Yes gives true and false; with No both are false and the box stays
// open.
bool HyvaksyTeksti(const QString& teksti, bool& hyvaksytty)
{
    hyvaksytty = !teksti.trimmed().isEmpty();
    // Yes to an empty text closes the box as cancelled, storing nothing; unanswered, it does so too.
    return hyvaksytty || common::ask("Tekstiä ei ole, onko oikein? ", common::Icon::Question,
                                     common::Buttons::YesNoDefaultNo, common::Answer::Yes) == common::Answer::Yes;
}

double LueTekstinKulma(MapDatabase& kartta, const QString& avain, const QString& id)
{
    Kohteentiedot tiedot;
    // The angle is kept in VX2; a text that cannot be read counts as unturned.
    return LueKohteenTiedot(kartta, avain, id, tiedot) ? common::Val(tiedot.VX2) : 0;
}

double LahinKoko(double korkeus, const QStringList& koot,
                 const std::function<std::optional<double>(double koko)>& korkeusKoolla)
{
    std::optional<double> valittu;
    double ero = 0;
    for (const QString& teksti : koot) {
        const double koko = common::Val(teksti);
        const std::optional<double> sen = korkeusKoolla(koko);
        // A size without a height is skipped and does not end the search.
        if (!sen)
            continue;
        const double tama = std::abs(*sen - korkeus);
        if (!valittu) {
            valittu = koko;
            ero = tama;
        } else if (tama < ero) {
            valittu = koko;
            ero = tama;
        } else {
            break;
        }
    }
    // The fallback when the list is empty or no size gave a height.
    return valittu.value_or(12);
}

bool ValitseLahinFonttikoko(MapDatabase& kartta, const QString& taustakuva, MapControl& ohjain, double korkeus,
                            double& koko, const Mallikuva& malli, const QStringList& koot)
{
    // The size is set in every case, to the fallback of LahinKoko if need be, which is why the
    // result is true throughout.
    koko = LahinKoko(korkeus, koot, [&](double k) -> std::optional<double> {
        double h = 0;
        // A failed calculation becomes "no height", so LahinKoko skips that size instead of
        // comparing with 0.
        if (!LaskeTekstinKorkeus(kartta, taustakuva, ohjain, h, k, malli))
            return std::nullopt;
        return h;
    });
    return true;
}

} // namespace basKartta
