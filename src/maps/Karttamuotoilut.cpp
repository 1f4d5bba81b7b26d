#include "maps/Karttamuotoilut.h"

#include "common/NumberRules.h"
#include "maps/Karttakohteet.h"
#include "maps/Karttatietokanta.h"
#include "maps/Karttavirheet.h"
#include "maps/Kerrosmuotoilut.h"
#include "platform/db/Transaction.h"

namespace basKartta {

namespace {

using platform::mapcad::ByLayer;

struct Muotoilu {
    int vari = 0;
    int viiva = 0;
    int taytto = 0;
};

// The three layers and the text style, written as one change.
bool tallennaMuotoilut(const QString& polku, const maps::Muutoslomake& j, int viivojenTaytto)
{
    return avattuna(polku, [&](MapDatabase& kartta) {
        try {
            platform::db::Transaction muutos(kartta.database());
            Tekstityyli tyyli;
            tyyli.fontti = j.msFontinNimi;
            tyyli.korkeus = j.mdFontinKokoM;
            tyyli.koko = j.mdFontinKokoPoints;
            tyyli.vari = j.mlFontinVari;
            tyyli.lihavoitu = j.mbFontBold;
            tyyli.kursivoitu = j.mbFontItalic;
            tyyli.alleviivattu = j.mbFontUnderlined;
            tyyli.yliviivattu = j.mbFontStikeout;
            const bool tehty =
                TallennaKerroksenMuotoilu(kartta, "LOHKOT", j.mlLohkonVari, j.miLohkonMuoto, j.miLohkonTaytto) &&
                TallennaKerroksenMuotoilu(kartta, "ESTEET", j.mlEsteenVari, j.miEsteenMuoto, j.miEsteenTaytto) &&
                TallennaKerroksenMuotoilu(kartta, "VIIVAT", j.mlViivanVari, j.miViivanMuoto, viivojenTaytto) &&
                TallennaTekstityyli(kartta, tyyli);
            if (tehty)
                muutos.commit();
            return tehty;
        } catch (const platform::db::Error& virhe) {
            return NaytaKarttavirhe(virhe);
        }
    });
}

} // namespace

bool AsetaMuotoilut(const QString& polku, const maps::MuutoslomakkeenNaytto& nayta)
{
    Muotoilu lohkot;
    Muotoilu esteet;
    Muotoilu viivat;
    Tekstityyli tyyli;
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
    if (!nayta(j, 0))
        return false;
    return tallennaMuotoilut(polku, j, viivat.taytto);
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
        std::optional<MapDatabase> kartta = AvaaKarttaTietokanta(polku);
        if (!kartta)
            return {};
        bool luettu = false;
        if (!id.isEmpty()) {
            VilkutaKohdetta(*kartta, ohjain, 2, id);
            luettu = LueKohteenTiedot(*kartta, avain, id, tiedot);
        }
        muotoilu.vari = int(common::Val(tiedot.ECOLOR));
        muotoilu.viiva = int(common::Val(tiedot.ELINE));
        Muotoilu kerroksen;
        if (luettu && (muotoilu.vari == ByLayer || muotoilu.viiva == ByLayer))
            luettu = LueKerroksenMuotoilu(*kartta, kerros, kerroksen.vari, kerroksen.viiva, kerroksen.taytto);
        if (!luettu)
            return {};
        if (muotoilu.vari == ByLayer)
            muotoilu.vari = kerroksen.vari;
        if (muotoilu.viiva == ByLayer)
            muotoilu.viiva = kerroksen.viiva;
        muotoilu.taytto = int(common::Val(tiedot.DESCR.mid(10)));
    }
    if (!nayta)
        return {};
    maps::Muutoslomake j;
    j.msDBFTiedosto = polku;
    const QString nimi = kerros.trimmed();
    if (nimi == "LOHKOT" || nimi == "ESTEET") {
        const bool lohko = nimi == "LOHKOT";
        (lohko ? j.mlLohkonVari : j.mlEsteenVari) = muotoilu.vari;
        (lohko ? j.miLohkonMuoto : j.miEsteenMuoto) = muotoilu.viiva;
        (lohko ? j.miLohkonTaytto : j.miEsteenTaytto) = muotoilu.taytto;
        if (!nayta(j, lohko ? 2 : 3))
            return {};
        Kohteentiedot uusi;
        // "POLYGON" and its blanks stay; only the fill after them changes.
        uusi.DESCR =
            tiedot.DESCR.left(10).leftJustified(10) + QString::number(lohko ? j.miLohkonTaytto : j.miEsteenTaytto);
        uusi.ECOLOR = QString::number(lohko ? j.mlLohkonVari : j.mlEsteenVari);
        uusi.ELINE = QString::number(lohko ? j.miLohkonMuoto : j.miEsteenMuoto);
        return TallennaKohteenTiedot(polku, avain, id, uusi) ? id : QString();
    }
    if (nimi == "VIIVAT") {
        j.mlViivanVari = muotoilu.vari;
        j.miViivanMuoto = muotoilu.viiva;
        if (!nayta(j, 4))
            return {};
        return TallennaViivanMuotoilu(polku, avain, id, QString::number(j.mlViivanVari),
                                      QString::number(j.miViivanMuoto))
                   ? id
                   : QString();
    }
    return {};
}

} // namespace basKartta
