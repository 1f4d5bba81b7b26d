/*
 * Lets the user change how a map looks through one shared dialog form, either for whole layers and
 * the text style or for a single figure. Both paths read the current look, fill the form, show it
 * and compare the accepted form with what was shown, so that only real changes are written.
 * AsetaMuotoilut compares with a copy of the whole form and writes inside one transaction.
 * MuotoileKohde compares field by field, because a figure may take its colour or line from its
 * layer and must not lose that link merely by being shown.
 */
#include "maps/Karttamuotoilut.h"

#include "common/NumberRules.h"
#include "maps/Karttakohteet.h"
#include "maps/Karttatietokanta.h"
#include "maps/Karttavirheet.h"
#include "maps/Kerrosmuotoilut.h"
#include "platform/db/Transaction.h"

#include <tuple>

namespace basKartta {

namespace {

using platform::mapcad::ByLayer;

// Colour, line style and fill of one layer or figure, as numbers in the form the dialog uses.
struct Muotoilu {
    int vari = 0;
    int viiva = 0;
    int taytto = 0;
};

// The reverse of AsetaTekstityyli. The two must cover the same fields: one missing here would be
// written with its default whenever another part of the style changed.
Tekstityyli tekstityyli(const maps::Muutoslomake& j)
{
    Tekstityyli tyyli;
    tyyli.fontti = j.msFontinNimi;
    tyyli.korkeus = j.mdFontinKokoM;
    tyyli.koko = j.mdFontinKokoPoints;
    tyyli.vari = j.mlFontinVari;
    tyyli.lihavoitu = j.mbFontBold;
    tyyli.kursivoitu = j.mbFontItalic;
    tyyli.alleviivattu = j.mbFontUnderlined;
    tyyli.yliviivattu = j.mbFontStikeout;
    return tyyli;
}

// The heights and sizes are compared exactly. That works because both styles come from the same
// form, one from its copy taken before the dialog, so an untouched number is identical.
bool samaTyyli(const Tekstityyli& a, const Tekstityyli& b)
{
    return std::tie(a.fontti, a.korkeus, a.koko, a.vari, a.lihavoitu, a.kursivoitu, a.alleviivattu, a.yliviivattu) ==
           std::tie(b.fontti, b.korkeus, b.koko, b.vari, b.lihavoitu, b.kursivoitu, b.alleviivattu, b.yliviivattu);
}

// The three layers and the text style as one change, each only when the
// dialog changed it: what nobody changed stays in the map as it is.
bool tallennaMuotoilut(const QString& polku, const maps::Muutoslomake& j, const maps::Muutoslomake& ennen,
                       int viivojenTaytto)
{
    const auto muuttui = [](int vari, int muoto, int taytto, int variEnnen, int muotoEnnen, int tayttoEnnen) {
        return std::tie(vari, muoto, taytto) != std::tie(variEnnen, muotoEnnen, tayttoEnnen);
    };
    const bool lohkot = muuttui(j.mlLohkonVari, j.miLohkonMuoto, j.miLohkonTaytto, ennen.mlLohkonVari,
                                ennen.miLohkonMuoto, ennen.miLohkonTaytto);
    const bool esteet = muuttui(j.mlEsteenVari, j.miEsteenMuoto, j.miEsteenTaytto, ennen.mlEsteenVari,
                                ennen.miEsteenMuoto, ennen.miEsteenTaytto);
    // The form has no fill for lines, so the same 0 stands on both sides and cannot count as a
    // change.
    const bool viivat = muuttui(j.mlViivanVari, j.miViivanMuoto, 0, ennen.mlViivanVari, ennen.miViivanMuoto, 0);
    const Tekstityyli tyyli = tekstityyli(j);
    const bool tekstit = !samaTyyli(tyyli, tekstityyli(ennen));
    // An accepted dialog without changes is a success, and the map is not opened for it.
    if (!lohkot && !esteet && !viivat && !tekstit)
        return true;
    return avattuna(polku, [&](MapDatabase& kartta) {
        try {
            platform::db::Transaction muutos(kartta.database());
            // Each part is either unchanged or has to be written successfully. The chain stops at
            // the first write that fails, and the commit is then not reached, so the parts before
            // it are not committed either.
            const bool tehty =
                (!lohkot ||
                 TallennaKerroksenMuotoilu(kartta, "LOHKOT", j.mlLohkonVari, j.miLohkonMuoto, j.miLohkonTaytto)) &&
                (!esteet ||
                 TallennaKerroksenMuotoilu(kartta, "ESTEET", j.mlEsteenVari, j.miEsteenMuoto, j.miEsteenTaytto)) &&
                (!viivat ||
                 TallennaKerroksenMuotoilu(kartta, "VIIVAT", j.mlViivanVari, j.miViivanMuoto, viivojenTaytto)) &&
                (!tekstit || TallennaTekstityyli(kartta, tyyli));
            if (tehty)
                muutos.commit();
            return tehty;
        } catch (const platform::db::Error& virhe) {
            return NaytaKarttavirhe(virhe);
        }
    });
}

// The field's new text, or none for a value the dialog left as it showed it:
// a colour or line style that follows the layer keeps following it.
QString muuttunut(int arvo, int naytetty)
{
    return arvo == naytetty ? QString() : QString::number(arvo);
}

} // namespace

bool AsetaMuotoilut(const QString& polku, const maps::MuutoslomakkeenNaytto& nayta)
{
    Muotoilu lohkot;
    Muotoilu esteet;
    Muotoilu viivat;
    Tekstityyli tyyli;
    // The reads stop at the first failure, and the dialog is not shown over a partly read look.
    const bool luettu = LueKerroksenMuotoilu(polku, "LOHKOT", lohkot.vari, lohkot.viiva, lohkot.taytto) &&
                        LueKerroksenMuotoilu(polku, "ESTEET", esteet.vari, esteet.viiva, esteet.taytto) &&
                        LueKerroksenMuotoilu(polku, "VIIVAT", viivat.vari, viivat.viiva, viivat.taytto) &&
                        LueTekstityyli(polku, tyyli);
    if (!luettu || !nayta)
        return false;
    maps::Muutoslomake j;
    j.msDBFTiedosto = polku;
    j.mlLohkonVari = lohkot.vari;
    j.miLohkonMuoto = lohkot.viiva;
    j.miLohkonTaytto = lohkot.taytto;
    j.mlEsteenVari = esteet.vari;
    j.miEsteenMuoto = esteet.viiva;
    j.miEsteenTaytto = esteet.taytto;
    j.mlViivanVari = viivat.vari;
    j.miViivanMuoto = viivat.viiva;
    AsetaTekstityyli(j, tyyli);
    // Taken after the last field is filled: a copy made before AsetaTekstityyli would make the
    // text style look changed every time.
    const maps::Muutoslomake ennen = j;
    if (!nayta(j, 0))
        return false;
    // The fill read for the lines is handed on, because writing the layer needs one and the form
    // cannot supply it.
    return tallennaMuotoilut(polku, j, ennen, viivat.taytto);
}

void AsetaTekstityyli(maps::Muutoslomake& lomake, const Tekstityyli& tyyli)
{
    lomake.msFontinNimi = tyyli.fontti;
    lomake.mdFontinKokoM = tyyli.korkeus;
    lomake.mdFontinKokoPoints = tyyli.koko;
    lomake.mlFontinVari = tyyli.vari;
    lomake.mbFontBold = tyyli.lihavoitu;
    lomake.mbFontItalic = tyyli.kursivoitu;
    lomake.mbFontUnderlined = tyyli.alleviivattu;
    lomake.mbFontStikeout = tyyli.yliviivattu;
}

QString MuotoileKohde(platform::mapcad::MapControl& ohjain, const QString& polku, const QString& id,
                      const QString& kerros, const QString& avain, const maps::MuutoslomakkeenNaytto& nayta)
{
    Kohteentiedot tiedot;
    Muotoilu muotoilu;
    {
        // The map is open only within this block. It is closed before the dialog waits for the
        // user, and the storing further down opens it again by its path.
        std::optional<MapDatabase> kartta = AvaaKarttaTietokanta(polku);
        if (!kartta)
            return {};
        // Stays false for an empty ID, so that case ends below without a dialog.
        bool luettu = false;
        if (!id.isEmpty()) {
            VilkutaKohdetta(*kartta, ohjain, 2, id);
            luettu = LueKohteenTiedot(*kartta, avain, id, tiedot);
        }
        muotoilu.vari = int(common::Val(tiedot.ECOLOR));
        muotoilu.viiva = int(common::Val(tiedot.ELINE));
        Muotoilu kerroksen;
        // The layer is read only when the figure takes something from it; if that read fails, the
        // whole call gives up.
        if (luettu && (muotoilu.vari == ByLayer || muotoilu.viiva == ByLayer))
            luettu = LueKerroksenMuotoilu(*kartta, kerros, kerroksen.vari, kerroksen.viiva, kerroksen.taytto);
        if (!luettu)
            return {};
        if (muotoilu.vari == ByLayer)
            muotoilu.vari = kerroksen.vari;
        if (muotoilu.viiva == ByLayer)
            muotoilu.viiva = kerroksen.viiva;
        // The fill number follows the first ten characters: "POLYGON" and three blanks, then "3",
        // gives fill 3.
        muotoilu.taytto = int(common::Val(tiedot.DESCR.mid(10)));
    }
    if (!nayta)
        return {};
    maps::Muutoslomake j;
    j.msDBFTiedosto = polku;
    // Trimmed for the comparisons only; the layer was read above by the name as given.
    const QString nimi = kerros.trimmed();
    if (nimi == "LOHKOT" || nimi == "ESTEET") {
        const bool lohko = nimi == "LOHKOT";
        (lohko ? j.mlLohkonVari : j.mlEsteenVari) = muotoilu.vari;
        (lohko ? j.miLohkonMuoto : j.miEsteenMuoto) = muotoilu.viiva;
        (lohko ? j.miLohkonTaytto : j.miEsteenTaytto) = muotoilu.taytto;
        if (!nayta(j, lohko ? 2 : 3))
            return {};
        const Muotoilu uusiMuotoilu{lohko ? j.mlLohkonVari : j.mlEsteenVari, lohko ? j.miLohkonMuoto : j.miEsteenMuoto,
                                    lohko ? j.miLohkonTaytto : j.miEsteenTaytto};
        Kohteentiedot uusi;
        // "POLYGON" and its blanks stay; only the fill after them changes.
        if (uusiMuotoilu.taytto != muotoilu.taytto)
            uusi.DESCR = tiedot.DESCR.left(10).leftJustified(10) + QString::number(uusiMuotoilu.taytto);
        // Compared with the value shown, not the one stored. A figure following a layer of colour
        // 5 gets no colour of its own when 5 is accepted, but gets "7" when 7 is chosen.
        uusi.ECOLOR = muuttunut(uusiMuotoilu.vari, muotoilu.vari);
        uusi.ELINE = muuttunut(uusiMuotoilu.viiva, muotoilu.viiva);
        // Nothing to store gives an empty ID, just as a cancelled dialog does.
        if (uusi.DESCR.isEmpty() && uusi.ECOLOR.isEmpty() && uusi.ELINE.isEmpty())
            return {};
        return TallennaKohteenTiedot(polku, avain, id, uusi) ? id : QString();
    }
    if (nimi == "VIIVAT") {
        // Lines go without the fill here too: only colour and line style are shown and stored.
        j.mlViivanVari = muotoilu.vari;
        j.miViivanMuoto = muotoilu.viiva;
        if (!nayta(j, 4))
            return {};
        const QString vari = muuttunut(j.mlViivanVari, muotoilu.vari);
        const QString viiva = muuttunut(j.miViivanMuoto, muotoilu.viiva);
        if (vari.isEmpty() && viiva.isEmpty())
            return {};
        return TallennaViivanMuotoilu(polku, avain, id, vari, viiva) ? id : QString();
    }
    // Reached for other layers, after the figure has blinked and been read but without a dialog.
    return {};
}

} // namespace basKartta
