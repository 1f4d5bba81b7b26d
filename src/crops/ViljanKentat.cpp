// The cereal form's entry fields: the yield level and its buttons, the amount
// boxes with their scroll bars, the range checks of the typed boxes and a
// winter crop's autumn and spring switches.
#include "crops/ViljaMalli.h"

#include "common/KeyFilters.h"
#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"
#include "crops/Lomakeluvut.h"
#include "state/GLOBAL.h"

#include <algorithm>
#include <utility>

namespace {

using crops::lomake::arvo;
using crops::lomake::ilmoita;
using crops::lomake::kuvateksti;

} // namespace

// --- Yield level, amount boxes, autumn and spring switches ---------------------------

void ViljaMalli::SaapuiSatotasoon()
{
    if (std::exchange(satotasossa_, true))
        return;
    satotasoSaapuessa_ = kuvateksti(viljaluvut_.txtSatotaso);
}

common::Syottosaanto ViljaMalli::SatotasonSaanto()
{
    return common::kokonaisluku(4, 9000);
}

int ViljaMalli::SatotasonNappain(const Tekstikentta& kentta, int nappain)
{
    return PERUS::TarkistaKokonaislukuNappain(kentta, 4, nappain, 9000);
}

void ViljaMalli::SatotasoKirjoitettu(const QString& teksti)
{
    KirjoitaSatotaso(teksti);
    if (!PERUS::OnkoNumeerinen(teksti))
        return;
    LaskeSatotasonKorjaukset(kasvi(), teksti);
    laskeSummat();
}

void ViljaMalli::PoistuSatotasosta()
{
    satotasossa_ = false;
    if (kuvateksti(viljaluvut_.txtSatotaso) == satotasoSaapuessa_)
        return;
    satotasoSaapuessa_ = kuvateksti(viljaluvut_.txtSatotaso);
    LaskeSatotasonKorjaukset(kasvi(), viljaluvut_.txtSatotaso);
    if (arvo(lblEuKasvilaji(1)) == 0)
        ilmoita(EiPSatotasoa);
    laskeSummat();
}

bool ViljaMalli::TarkistaKentat()
{
    if (!KasvilomakeMalli::TarkistaKentat())
        return false;
    if (satotasossa_) {
        PoistuSatotasosta();
        // The user is still in the box, with what it holds counted.
        SaapuiSatotasoon();
    }
    return true;
}

void ViljaMalli::unohdaKentat()
{
    KasvilomakeMalli::unohdaKentat();
    satotasossa_ = false;
}

bool ViljaMalli::AskellaSatotasoa(bool ylos)
{
    Viljaluvut& l = viljaluvut_;
    const qint32 satotaso = common::CInt(arvo(l.txtSatotaso));
    const qint32 uusi = crops::SatotasonAskel(satotaso, ylos, PERUS::Desimaaliluvuksi(l.lblSatotaso[0]),
                                              PERUS::Desimaaliluvuksi(l.lblSatotaso[3]));
    if (uusi == satotaso)
        return true;
    l.txtSatotaso = QString::number(uusi);
    LaskeSatotasonKorjaukset(kasvi(), l.txtSatotaso);
    // The message box takes the mouse-up, so the image would stay pressed.
    const bool ilmoitettiin = arvo(lblEuKasvilaji(1)) == 0;
    if (ilmoitettiin)
        ilmoita(EiPSatotasoa);
    laskeSummat();
    return !ilmoitettiin;
}

void ViljaMalli::MuutaMaara(int i, const QString& teksti)
{
    if (Tot(i) == teksti)
        return;
    if (i == 3)
        viljaluvut_.TotNsyys = teksti;
    else
        luvut_.txtSumma.at(i) = teksti;
    // A fertiliser's own amounts, or a type-3 refinement's, keep the fertiliser
    // (the autumn amount only the former).
    if (!mbAsetetaanKoodista_ && (i == 3 || !mbSailytaLannoite_)) {
        AsetaLannoite(false);
        asetaLannoitetekstit(QString(), lblLannoite2());
    }
}

common::Syottosaanto ViljaMalli::MaaranSaanto(int i)
{
    // Three digits, P and K after a minus: the range is checked as the box is left.
    if (i == 1 || i == 2)
        return common::etumerkillinen(4, 999, QStringLiteral("-"));
    return common::kokonaisluku(3, 999);
}

int ViljaMalli::MaaranNappain(int i, const QString& teksti, int nappain)
{
    // Typing N or P ends the search by the aid limits; K has no aid limit.
    if (i != 2 && chkVaihdaYmp()) {
        lukittu_ = true;
        AsetaVaihdaYmp(false);
        lukittu_ = false;
    }
    int tulos = 0;
    if ((i == 1 || i == 2) && nappain == u'-')
        tulos = teksti.isEmpty() ? nappain : 0;
    else
        tulos = PERUS::SalliNumerot(nappain);
    if (tulos == 0)
        common::beep();
    return tulos;
}

int ViljaMalli::vieritys(int i) const
{
    return std::clamp<int>(common::CInt(arvo(Tot(i == 0 ? 0 : 3))), -1000, 1000);
}

void ViljaMalli::VieritaMaaraa(int i, int arvo)
{
    const int kentta = i == 0 ? 0 : 3;
    if (Tot(kentta).isEmpty())
        return;
    MuutaMaara(kentta, common::Str(std::clamp(arvo, 0, i == 0 ? 150 : 50)));
}

void ViljaMalli::AsetaSyysviljaEiLannoitetta(int i, bool valittu)
{
    eiLannoitetta_.at(i) = valittu;
    if (eiLannoitettaAsetetaan_)
        return;
    if (!syysvilja_) {
        eiLannoitettaAsetetaan_ = true;
        ilmoita(EiSyysviljaa);
        eiLannoitetta_ = {false, false};
        eiLannoitettaAsetetaan_ = false;
        return;
    }
    if (eiLannoitetta_[0] && eiLannoitetta_[1]) {
        eiLannoitettaAsetetaan_ = true;
        eiLannoitetta_.at(1 - i) = false;
        eiLannoitettaAsetetaan_ = false;
        laskeSummat();
    }
    if (eiLannoitetta_[1]) {
        MuutaMaara(0, "0");
    } else if (eiLannoitetta_[0]) {
        MuutaMaara(3, "0");
        MuutaMaara(1, "0");
        MuutaMaara(2, "0");
    } else {
        laskeSummat();
    }
}

bool ViljaMalli::kelpaa(Kentta kentta, int i)
{
    if (kentta == Kentta::Summa) {
        static constexpr std::array<qint16, 4> rajat{300, 100, 300, 150};
        return PERUS::TarkistaLukuvali(i == 3 ? viljaluvut_.TotNsyys : luvut_.txtSumma.at(i), rajat.at(i),
                                       crops::lomake::maaranMuoto);
    }
    if (kentta == Kentta::EuKorjaus && i == 0) {
        QString& teksti = luvut_.txtEdVuodenEuKorjaus[0];
        if (arvo(teksti) > 0) {
            common::show("Typen korjauserä voi olla vain minus- merkkinen (siis vähennys).", common::Icon::Warning);
            return false;
        }
        return PERUS::TarkistaLukuvali(teksti, 100, crops::lomake::korjauksenMuoto);
    }
    return KasvilomakeMalli::kelpaa(kentta, i);
}
