// The grass form's limit lamps, what they say when clicked, the questions of
// "Hyväksy" over the season's aid limits and the explanation texts of the aid
// N and P limits.
#include "crops/NurmiMalli.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "state/GLOBAL.h"

using namespace crops::nurmet;

namespace {

void varoita(const QString& teksti)
{
    common::show(teksti, common::Icon::Warning);
}

} // namespace

// --- Lamps ------------------------------------------------------------------------------

Typpipohja NurmiMalli::typpipohja() const
{
    const GLOBAL::State& tila = GLOBAL::state();
    // Built anew for each check and each click, so the lamps and their explanations start from the
    // current fertilisers and manure.
    Typpipohja p{tila.LannoiteTaulukko, tila.colLohkonLannat};
    // Place 3 is the supplement after the three applications. Unlike nurmitilanne(), this basis
    // carries no box states, only fertiliser and amount.
    for (int paikka = 0; paikka < 4; ++paikka)
        p.paikat[paikka] = {tila.ValitutLannoitteet[paikka], tila.ValitutLannoitemaarat[paikka]};
    p.taydennysKerralle = miTaydennysKerralle;
    // Only the N of each application is taken; N is index 0 in its row.
    p.tarveN = {ruudut_.tarve[0][0], ruudut_.tarve[1][0], ruudut_.tarve[2][0]};
    p.txtEdVuodenEuKorjausN = luvut_.txtEdVuodenEuKorjaus[0];
    p.korjuukerrat = KorjuukertojenLkm();
    return p;
}

// Reads the stored aid N supply, the aid N limit and next year's aid P, so it must follow their
// calculation. FRMLaskeRavinnesaanti() calls it after the carry-over for that reason.
void NurmiMalli::TarkistaKaikkiVaroituslamput()
{
    const Kausilamput lamput = NurmenKausilamput({luvut_.lblEusaanti[0], lblEuTarveYht_[0], luvut_.lblSeurVuodenEuP});
    asetaLamput(false, lamput.NSaanti, lamput.SeurVuodenP);
}

// Uses the same basis as SelitaKierroksenLamppu(), which keeps a lamp and its message in
// agreement.
void NurmiMalli::TarkistaKierrostenNLamput()
{
    imgLamppuNRaja_ = KierrostenNLamput(typpipohja());
}

// Calculates the N supply of application k at the click instead of storing it with the lamp.
void NurmiMalli::SelitaKierroksenLamppu(int k) const
{
    varoita(KierroksenLampunSelitys(KierroksenNSaanti(k, typpipohja())));
}

void NurmiMalli::SelitaLamppu(Lamppu lamppu) const
{
    switch (lamppu) {
    case Lamppu::NSaanti:
        // The N of the trace elements counts only while their box is on; otherwise 0.0 goes in,
        // whatever hivenet still holds.
        varoita(NSaantiLampunSelitys(typpipohja(), chkHivenet() ? hivenet.mdHiventenN : 0.0));
        return;
    case Lamppu::SeurVuodenP:
        KasvilomakeMalli::SelitaLamppu(lamppu);
        return;
    case Lamppu::N:
        // The grass form has no such lamp.
        return;
    }
}

// --- "Hyväksy" ------------------------------------------------------------------------------

bool NurmiMalli::TarkistaNurmiEnnenTallennusta()
{
    // Takes the same three figures as TarkistaKaikkiVaroituslamput(), so the questions concern the
    // limits that the season's lamps show.
    return crops::nurmet::TarkistaNurmiEnnenTallennusta(
        {luvut_.lblEusaanti[0], lblEuTarveYht_[0], luvut_.lblSeurVuodenEuP});
}

// --- Explanations ---------------------------------------------------------------------------

YmpSelitteet NurmiMalli::ymparistoSelitteet() const
{
    const GLOBAL::State& tila = GLOBAL::state();
    YmpSelitepohja p;
    p.poikkeusKg = poikkeusKg();
    p.lblYmpLantaP = luvut_.lblEuLanta[1];
    p.vahennetty = mbKaytaVahennettyaLannoitusta;
    p.laajaperainen = mbLaajaperainenNurmituotanto;
    p.kasvi = kasvi();
    p.tuotantomuoto = optTuotantomuoto_;
    p.korjuukerrat = KorjuukertojenLkm();
    p.perustaminenKesalla = chkPerustaminen_[0];
    p.perustaminenSyksylla = chkPerustaminen_[1];
    p.alue = miAlue();
    p.maalajiryhma = miMaalajiryhma();
    // The type is kept as a label's text, so it goes through a number before it fits the field.
    p.tarkennuksenTyyppi = common::CInt(common::Val(tarkennus_[0].lblTarkennuksenTyyppi));
    p.analyysi = common::Val(tarkennus_[0].lblAnalyysi);
    p.lblEuNtarkennus = tarkennus_[0].lblEuNtarkennus;
    p.lblPeltotaseEuN = peltotase_[1];
    p.lblPeltotaseEuP = peltotase_[3];
    p.txtEdVuodenEuKorjaus = luvut_.txtEdVuodenEuKorjaus;
    p.lblEuTarveYht = lblEuTarveYht_;
    p.lblSeurVuodenEuN = luvut_.lblSeurVuodenEuN;
    p.lblSeurVuodenEuP = luvut_.lblSeurVuodenEuP;
    // All samples go in here, while pLuokka below is the one class stored on the parcel. The P
    // text names that class only when there is exactly one sample.
    p.naytteet = crops::LohkonNaytetiedot(tila.colLohkonNaytteet);
    p.pLuokka = tila.LohkoTietue.p;
    return crops::nurmet::MuodostaYmpSelitteet(p);
}

// Writes the texts into the shared grass record; ymparistoSelitteet() itself only reads and can be
// called without changing the plan.
void NurmiMalli::MuodostaYmpSelitteet()
{
    const YmpSelitteet s = ymparistoSelitteet();
    NurmiTietue& n = GLOBAL::state().NurmiTietue;
    n.txtEuSeliteN = s.txtEuSeliteN;
    n.txtEuSeliteP = s.txtEuSeliteP;
}

// Rebuilds the texts before returning them, so they match the form as it stands. Asking for them
// therefore also changes the stored record.
std::pair<QString, QString> NurmiMalli::perustelut()
{
    MuodostaYmpSelitteet();
    const NurmiTietue& n = GLOBAL::state().NurmiTietue;
    return {n.txtEuSeliteN, n.txtEuSeliteP};
}

// Adds the totals, round lamps, tag and exception to what the base form has put in. A new field is
// missing from the snapshot until it is added here.
void NurmiMalli::kuvaa(crops::Tilannekuva& kuva) const
{
    KierroslomakeMalli::kuvaa(kuva);
    kuva.lisaa(lblTarveYht_);
    kuva.lisaa(lblEuTarveYht_);
    kuva.lisaa(imgLamppuNRaja_);
    kuva.lisaa(edVuodenTag_);
    kuva.lisaa(poikkeus_);
}
