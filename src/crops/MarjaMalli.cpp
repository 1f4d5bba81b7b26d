// The berry and vegetable form's crop, the establishment box and the
// recalculation of the application grid from the parcel's soil samples.
#include "crops/MarjaMalli.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "crops/Lippuvahti.h"
#include "crops/Lomakeluvut.h"
#include "crops/basMarjat.h"
#include "fertilisers/Kertajono.h"
#include "fertilisers/LANNOITA.h"
#include "state/GLOBAL.h"

using namespace crops::marjat;
using crops::lomake::ilmoita;

// The seed texts are joined with two blanks, both for a seed accepted in the dialog and for one
// filled from a stored plan.
MarjaMalli::MarjaMalli()
{
    siemenkohta().hyvaksyttyErotin = "  ";
    siemenkohta().taytettyErotin = "  ";
    // The seed dialog starts empty every time.
    siemenkohta().esiasetaMuistetulla = false;
}

// --- Crop ---------------------------------------------------------------------------

void MarjaMalli::ValitseKasvi(qint16 indeksi)
{
    cmbKasvit_ = indeksi >= 0 && indeksi < Marjakasvit().size() ? indeksi : qint16(0);
    cmbKasvit_Click();
}

void MarjaMalli::AsetaPerustaminen(bool valittu)
{
    chkMarjanPerustaminen_ = valittu;
    cmbKasvit_Click();
}

// Clears what belonged to the old crop, then works the new one out. While mbKasviaVaihdetaan_ is
// set a nested call returns at once, so steps that touch the crop cannot start the change over.
// The flag has to be down again on every way out, or later crop changes would do nothing.
void MarjaMalli::cmbKasvit_Click()
{
    if (mbKasviaVaihdetaan_)
        return;
    mbKasviaVaihdetaan_ = true;
    NollaaNTarkennukset();
    // A crop with neither special box ticked gets both, so a crop or establishment click ticks
    // them again after the user has unticked both. The boxes change inside the guard's scope, and
    // the allowed set is narrowed once after it.
    if (kasviValittu() && !chkErikoislannoite(1) && !chkErikoislannoite(3)) {
        {
            EiLasketaVahti vahti(*this);
            asetaErikoisruudut({true, false, true});
        }
        RajaaErikoislannoitteet();
    }
    perustaminenKaytossa_ = basMarjat::OnkoMarjakasvi(kasvi());
    ValitseSiemen(false, {});
    seuraaYmpLukuja();
    {
        Lippuvahti vahti(mbLannoiteruutujaAsetetaan_);
        ruudut_.TyhjennaLannoitteet();
    }
    ruudut_.TyhjennaSolut();
    if (kasviValittu()) {
        // The recalculation does nothing while the crop is changing.
        mbKasviaVaihdetaan_ = false;
        LaskeMarjanTarpeet();
    } else {
        // Without a crop the limits are written as zeros directly. The supply is still summed,
        // because manure figures can stay on the form.
        ruudut_.TyhjennaLannoitteet();
        NollaaTaydennyslannoite();
        lblTarveYht_ = {"0", "0", "0"};
        FRMLaskeRavinnesaanti();
    }
    // Needed for the branch without a crop, where NaytaTarpeet, which also clears the mark, does
    // not run.
    AsetaKayttajanNPKtarve(false);
    mbKasviaVaihdetaan_ = false;
}

void MarjaMalli::AsetaErikoislannoiteMarjat(int i, bool valittu)
{
    // Box 1 is slot 0 and any other number slot 2; the middle slot stays false. Ticking box 2
    // while box 1 is on gives {true, false, true}. When lasketaan() is false only the boxes change
    // and the allowed set is left alone.
    std::array<bool, 3> ruudut{chkErikoislannoite(1), false, chkErikoislannoite(3)};
    ruudut[i == 1 ? 0 : 2] = valittu;
    asetaErikoisruudut(ruudut);
    if (!lasketaan())
        return;
    if (!ruudut[0] && !ruudut[2])
        LANNOITA::AsetaLannoitevalinnat(msLohkonLannoitevalinnat, GLOBAL::state().LannoiteTaulukko);
    else
        RajaaErikoislannoitteet();
}

void MarjaMalli::seuraaYmpLukuja()
{
    // Only N and P, indexes 0 and 1, have an aid figure to follow; K at index 2 keeps its own
    // value.
    for (int i = 0; i < 2; ++i) {
        luvut_.txtEdVuodenKorjaus[i] = luvut_.txtEdVuodenEuKorjaus[i];
        luvut_.lblLanta[i] = luvut_.lblEuLanta[i];
    }
}

void MarjaMalli::NollaaNTarkennukset()
{
    Tarkennuskentat tyhja;
    tyhja.lblAnalyysi = "0";
    tarkennus_.fill(tyhja);
}

// --- Needs -------------------------------------------------------------------------

Marjavalinnat MarjaMalli::valinnat() const
{
    Marjavalinnat v;
    v.kasvi = kasvi();
    v.perustaminen = chkMarjanPerustaminen_;
    v.vahennetty = mbKaytaVahennettyaLannoitusta;
    for (int i = 0; i < 2; ++i) {
        // The refinements are read back from the label texts in tarkennus_, so those must be in
        // place before the needs are worked out.
        v.tarkennuksenTyyppi[i] = common::CInt(common::Val(tarkennus_[i].lblTarkennuksenTyyppi));
        v.analyysi[i] = common::Val(tarkennus_[i].lblAnalyysi);
    }
    return v;
}

void MarjaMalli::laskeSummat()
{
    if (lasketaan() && kasviValittu())
        LaskeMarjanTarpeet();
}

void MarjaMalli::LaskeMarjanTarpeet()
{
    if (mbKasviaVaihdetaan_ || !lasketaan())
        return;
    const QList<crops::Naytetiedot> naytteet = crops::LohkonNaytetiedot(GLOBAL::state().colLohkonNaytteet);
    const Marjavalinnat v = valinnat();

    const QString n = MuodostaTyppitarvejono(naytteet, v);
    // The form keeps the notice mark as -1 or 0, while the calculation takes a bool it can change.
    // The result is written back so that the next recalculation starts from it.
    bool varoitus = mbUudenLohkonPvaroitus != 0;
    const PTarve pTarve = LaskeMarjanFosforitarve(naytteet, v, varoitus);
    mbUudenLohkonPvaroitus = varoitus ? qint16(-1) : qint16(0);
    if (pTarve.ilmoitus)
        ilmoita(*pTarve.ilmoitus);
    QString p = MuodostaFosforitarvejono(pTarve);
    QString k = MuodostaKalitarvejono(LaskeMarjanKalitarve(naytteet, v));
    TarkistaTarvejonot(n, p, k);

    // The last first, so that no later application holds a fertiliser when an
    // earlier box is unticked; the summer refinement keeps the first one's.
    for (int kerta = 2; kerta >= 0; --kerta) {
        if (kerta > 0 || !mbSailytaLannoite_)
            poistaKierroksenLannoite(kerta);
    }
    // The order matters from here on: the reductions and the K limit read the need labels, and the
    // carry-over at the end of the supply compares the supply with the limits.
    NaytaTarpeet(n, p, k);
    FRMLaskeTarveYhteensa();
    LaskeVahennyksetKerrasta(0);
    FRMLaskeTarveYhteensa();
    LaskeVahennyksetKerrasta(1);
    FRMLaskeRavinnesaanti();
}

void MarjaMalli::NaytaTarpeet(const QString& n, const QString& p, const QString& k)
{
    const auto nakyva = [](const QString& jono) {
        const Kertajono::Osat o = Kertajono::FRMPilkoJono(jono);
        // A negative part is shown as 0 and decimals are dropped: 40, -5 and 10.6 become 40, 0 and
        // 10.
        const auto arvo = [](const QString& s) { return std::max<qint16>(qint16(common::Val(s)), 0); };
        return Kertajono::Muodosta(arvo(o.tulos1), arvo(o.tulos2), arvo(o.tulos3));
    };
    ruudut_.NaytaTarpeet(nakyva(n), nakyva(p), nakyva(k));
    // Needs from the samples are no longer the user's own set.
    AsetaKayttajanNPKtarve(false);
}

void MarjaMalli::poistaKierroksenLannoite(int k)
{
    if (!ruudut_.lannoite.at(k))
        return;
    // The box is unticked before kierrosPoistettu runs, so whatever follows from the removal sees
    // the application without a fertiliser.
    ruudut_.lannoite[k] = false;
    kierrosPoistettu(k);
}

void MarjaMalli::PerusteleTarve(int i) const
{
    if (!kasviValittu()) {
        ilmoita(EiKasvia);
        return;
    }
    // The need is worked out afresh from the samples and not read from the grid, so the text
    // explains the calculated need even when the user has set other figures.
    const QList<crops::Naytetiedot> naytteet = crops::LohkonNaytetiedot(GLOBAL::state().colLohkonNaytteet);
    const Marjavalinnat v = valinnat();
    if (i == 1) {
        ilmoita(KalitarpeenSelitys(LaskeMarjanKalitarve(naytteet, v)));
        return;
    }
    // The explanation never gives the notice of a new plan.
    bool varoitus = false;
    ilmoita(FosforitarpeenSelitys(LaskeMarjanFosforitarve(naytteet, v, varoitus), v.vahennetty));
}

// --- Refinement --------------------------------------------------------------------

std::optional<QString> MarjaMalli::tarkennusEstettyKerralle(int kerta) const
{
    // Besides the crop, the N need of the second application decides, at row 1 and column 0 of the
    // grid.
    return TarkennusEstetty(kerta, kasvi(), common::Val(ruudut_.tarve[1][0]));
}

void MarjaMalli::tarkennettuKerralla(int kerta, qint16 /*tyyppi*/)
{
    // The summer refinement keeps the first application's fertiliser.
    const bool sailyta = mbSailytaLannoite_;
    // LaskeMarjanTarpeet reads this flag when it reaches the first application. The old value is
    // put back afterwards, so that a later recalculation for another reason clears all three
    // fertilisers again.
    mbSailytaLannoite_ = kerta == 1;
    LaskeMarjanTarpeet();
    mbSailytaLannoite_ = sailyta;
}
