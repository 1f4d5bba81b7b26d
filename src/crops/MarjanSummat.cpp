// The berry and vegetable form's reductions, aid limits, supply and carry-over
// after every change, the amount boxes with their bars, last year's
// corrections and " K=0", the questions of "Hyväksy" and the justification
// texts.
#include "crops/MarjaMalli.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "crops/Lomakeluvut.h"
#include "state/GLOBAL.h"

using namespace crops::marjat;

// --- Figures ------------------------------------------------------------------------

crops::kierrokset::Kierrospohja MarjaMalli::kierrospohja() const
{
    const GLOBAL::State& tila = GLOBAL::state();
    crops::kierrokset::Kierrospohja p{tila.LannoiteTaulukko, tila.colLohkonLannat};
    // Places 0 to 2 are the fertilisers of the three applications and place 3 is the supplementary
    // one, whose tick is kept in a field of its own.
    for (int paikka = 0; paikka < 4; ++paikka) {
        const bool valittu = paikka < 3 ? ruudut_.lannoite[paikka] : ruudut_.taydennys;
        p.paikat[paikka] = {tila.ValitutLannoitteet[paikka], tila.ValitutLannoitemaarat[paikka], valittu};
    }
    p.taydennysKerralle = miTaydennysKerralle;
    return p;
}

crops::marjat::Rajaluvut MarjaMalli::rajaluvut() const
{
    Rajaluvut r;
    r.kasviValittu = kasviValittu();
    // N and P take the environmental-aid correction, K the ordinary one.
    // FRMLaskeRavinteenVahennykset makes the same choice, so limits and reductions rest on the
    // same corrections.
    r.korjaus = {luvut_.txtEdVuodenEuKorjaus[0], luvut_.txtEdVuodenEuKorjaus[1], luvut_.txtEdVuodenKorjaus[2]};
    for (int k = 0; k < 3; ++k)
        r.tarveK[k] = ruudut_.tarve[k][2];
    // Without a crop the corrections and the K needs are still handed on, while N and P keep their
    // initial values.
    if (!r.kasviValittu)
        return r;
    // The samples' N and P again, refinements included; no notice of a new plan here.
    const QList<crops::Naytetiedot> naytteet = crops::LohkonNaytetiedot(GLOBAL::state().colLohkonNaytteet);
    const Marjavalinnat v = valinnat();
    // This stays empty when a sample has no rule or a refinement refuses. An overflow in the
    // refinement shows its error box from here too, not just when the needs are fetched.
    r.n = LaskeMarjanTyppitarve(naytteet, v);
    // The notice is made when this flag comes in true, so a local false keeps it silent and leaves
    // the model's own state untouched.
    bool varoitus = false;
    const PTarve p = LaskeMarjanFosforitarve(naytteet, v, varoitus);
    if (p.laskettu)
        r.p = p.p;
    return r;
}

// --- Reductions ---------------------------------------------------------------------

QString MarjaMalli::FRMLaskeRavinteenVahennykset(int ravinne, bool /*kaytaLannan15kgP*/) const
{
    Vahennysluvut l;
    for (int k = 0; k < 3; ++k)
        l.tarve[k] = ruudut_.tarve[k][ravinne];
    l.korjaus = ravinne == 2 ? luvut_.txtEdVuodenKorjaus[2] : luvut_.txtEdVuodenEuKorjaus[ravinne];
    l.siirraKesaan = chkSiirraKesaan_;
    return crops::marjat::FRMLaskeRavinteenVahennykset(ravinne, l, kierrospohja());
}

void MarjaMalli::AsetaKertojenVahennykset(int alku, const QString& n, const QString& p, const QString& k)
{
    ruudut_.AsetaKertojenVahennykset(alku, n, p, k);
}

void MarjaMalli::LaskeVahennyksetKerrasta(int alku)
{
    // The three texts are worked out from all the applications whatever alku is; it is passed on
    // to the boxes alone.
    AsetaKertojenVahennykset(alku, FRMLaskeRavinteenVahennykset(0), FRMLaskeRavinteenVahennykset(1),
                             FRMLaskeRavinteenVahennykset(2));
}

OmaNPKLomake MarjaMalli::omaNPKLomake()
{
    OmaNPKLomake l;
    // The callbacks capture this, so the returned OmaNPKLomake must not be used after the model is
    // gone.
    l.lannoiteValittu = [this] {
        return chkKierroksenLannoite(0) || chkKierroksenLannoite(1) || chkKierroksenLannoite(2);
    };
    // The dialog counts applications from 1 and the model from 0: its application 1 is row 0 here
    // and in asetaTarve.
    l.FRMPeruutaLannoitus = [this](int kerta) { FRMPeruutaLannoitus(kerta - 1); };
    l.LaskeMarjanSaantiJaSiirtyvat = [this] { LaskeMarjanSaantiJaSiirtyvat(); };
    l.asetaTarve = [this](int kerta, int ravinne, const QString& arvo) {
        ruudut_.tarve.at(kerta - 1).at(ravinne) = arvo;
    };
    l.AsetaKayttajanNPKtarve = [this](bool asetaMiten) { AsetaKayttajanNPKtarve(asetaMiten); };
    return l;
}

void MarjaMalli::OmaNPKSuljettu()
{
    // asetaTarve writes the needs straight into the boxes without working anything out, so the
    // reductions and limits are brought up to date here. The limits read the K needs from those
    // boxes.
    LaskeVahennyksetKerrasta(0);
    FRMLaskeTarveYhteensa();
}

void MarjaMalli::AsetaSiirraKesaan(bool valittu)
{
    // The choice is kept even while calculation is off, because the next round of reductions reads
    // it.
    chkSiirraKesaan_ = valittu;
    if (lasketaan())
        LaskeVahennyksetKerrasta(0);
}

// --- Limits, supply, carry-over ---------------------------------------------------------

void MarjaMalli::FRMLaskeTarveYhteensa(bool /*laskeEu*/)
{
    // The carry-over is not touched here. A caller that changes the limits must also run
    // LaskeMarjanSiirtyvat, directly or through FRMLaskeRavinnesaanti.
    lblTarveYht_ = crops::marjat::FRMLaskeTarveYhteensa(rajaluvut());
}

void MarjaMalli::FRMLaskeRavinnesaanti()
{
    luvut_.lblSaanti = crops::marjat::FRMLaskeRavinnesaanti(kierrospohja(), luvut_.lblLanta, luvut_.lblEuLanta,
                                                            chkHivenet_ ? &hivenet : nullptr);
    // The carry-over is worked out from the supply just stored and from lblTarveYht_, so the
    // limits have to be current before this method is called.
    LaskeMarjanSiirtyvat();
}

void MarjaMalli::LaskeMarjanSiirtyvat()
{
    const Marjasiirtyva s =
        crops::marjat::LaskeMarjanSiirtyvat(luvut_.lblSaanti, lblTarveYht_, GLOBAL::state().colLohkonLannat);
    // The plan keeps the aid carry-over with the same figures.
    luvut_.txtSeurVuodenN = luvut_.lblSeurVuodenEuN = s.lblSeurVuodenN;
    luvut_.txtSeurVuodenP = luvut_.lblSeurVuodenEuP = s.lblSeurVuodenP;
    luvut_.txtSeurVuodenK = s.txtSeurVuodenK;
}

void MarjaMalli::LaskeMarjanSaantiJaSiirtyvat()
{
    FRMLaskeRavinnesaanti();
    LaskeMarjanSiirtyvat();
}

// --- Corrections ------------------------------------------------------------------------

bool MarjaMalli::tarkistaKentta(Kentta kentta, int i)
{
    const bool kelpaa = KasvilomakeMalli::tarkistaKentta(kentta, i);
    // The frame has worked the needs out again with a crop; without one the
    // reductions still follow the correction.
    if (kelpaa && (kentta == Kentta::Korjaus || kentta == Kentta::EuKorjaus))
        LaskeVahennyksetKerrasta(0);
    return kelpaa;
}

void MarjaMalli::AsetaKNolla(bool valittu)
{
    {
        // Only the K correction changes: no new needs.
        EiLasketaVahti vahti(*this);
        // The inner block ends the guard's life before lasketaan() is asked below, so that
        // question is answered by the model's own state and not by this guard.
        KasvilomakeMalli::AsetaKNolla(valittu);
    }
    if (!lasketaan())
        return;
    LaskeVahennyksetKerrasta(0);
    // The K limit holds the correction and next year's K follows the limit.
    FRMLaskeTarveYhteensa();
    // This ends by working out the carry-over, so it must come after the limits; the other way
    // round next year's K would follow the old limit.
    FRMLaskeRavinnesaanti();
}

// --- "Hyväksy" and the justification texts -------------------------------------------------

bool MarjaMalli::TarkistaHyvaksyttavyysMarjat()
{
    return crops::marjat::TarkistaHyvaksyttavyys(
        {luvut_.lblSaanti[0], lblTarveYht_[0], GLOBAL::state().colLohkonLannat.KokonaisN(), luvut_.txtSeurVuodenP});
}

Perustelut MarjaMalli::marjanPerustelut() const
{
    const GLOBAL::State& tila = GLOBAL::state();
    Perustelupohja p;
    p.valinnat = valinnat();
    p.naytteet = crops::LohkonNaytetiedot(tila.colLohkonNaytteet);
    // The parcel's own P class goes into the wording for a single sample, while the rule's
    // description is looked up with the class of the sample.
    p.pLuokka = tila.LohkoTietue.p;
    p.lblEuNtarkennus = {tarkennus_[0].lblEuNtarkennus, tarkennus_[1].lblEuNtarkennus};
    p.txtEdVuodenEuKorjaus = luvut_.txtEdVuodenEuKorjaus;
    // The labels are taken as they stand and not worked out again, so supply, limits and
    // carry-over must be up to date before the texts are made.
    p.lblTarveYht = lblTarveYht_;
    p.lblSeurVuodenN = luvut_.txtSeurVuodenN;
    p.lblSeurVuodenP = luvut_.txtSeurVuodenP;
    return LaskeMarjanPerustelut(p);
}

void MarjaMalli::MuodostaPerustelut()
{
    const Perustelut p = marjanPerustelut();
    MarjaTietue& m = GLOBAL::state().MarjaTietue;
    m.txtEuSeliteN = p.txtEuSeliteN;
    m.txtEuSeliteP = p.txtEuSeliteP;
}

std::pair<QString, QString> MarjaMalli::perustelut()
{
    // Asking for the texts also rewrites them in the plan record, so what is shown and what the
    // record holds are the same.
    MuodostaPerustelut();
    const MarjaTietue& m = GLOBAL::state().MarjaTietue;
    return {m.txtEuSeliteN, m.txtEuSeliteP};
}

void MarjaMalli::kuvaa(crops::Tilannekuva& kuva) const
{
    KierroslomakeMalli::kuvaa(kuva);
    kuva.lisaa(lblTarveYht_);
    kuva.lisaa(edVuodenTag_);
}
