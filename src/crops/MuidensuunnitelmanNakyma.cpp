#include "crops/MuidensuunnitelmanNakyma.h"

#include "crops/Suunnitelmanakymat.h"

#include <tuple>

namespace MuidensuunnitelmanNakyma {

using namespace Suunnitelmanakymat;

namespace {

// The potatoes grown for their yield level; seed and early potatoes are
// planned without one.
bool naytetaanSatotaso(const QString& kasvi)
{
    return kasvi == "Ruokaperuna" || kasvi == "Tärkkelysperuna" || kasvi == "Ruokateollisuusperuna";
}

// A plan stored without the level text (an older plan reads it as empty) shows
// the crop alone rather than an empty pair of brackets.
QString kasvi(const MuutTietue& m)
{
    const QString satotaso = m.captPerunanSatotaso.trimmed();
    if (!naytetaanSatotaso(m.txtKasvilaji) || satotaso.isEmpty())
        return m.txtKasvilaji;
    return m.txtKasvilaji + " (" + satotaso + ")";
}

void naytaLuvut(Tekstit& t, const MuutTietue& m)
{
    t.lblTarve = {luku(m.tarveN), luku(m.tarveP), luku(m.tarveK)};
    t.lblSaanti = {pelkka(m.saantiLanN + m.lblLantaN + m.dHiventenN), pelkka(m.saantiLanP + m.lblLantaP + m.dHiventenP),
                   pelkka(m.saantiLanK + m.lblLantaK + m.dHiventenK)};
    t.lblEusaanti = {pelkka(m.saantiLanN + m.lblEuLantaN + m.dHiventenN),
                     pelkka(m.saantiLanP + m.lblEuLantaP + m.dHiventenP)};
    // Under the manure-P exception the limit is what the plan gives plus what
    // it leaves over, so the stored limit would not tell it.
    t.lblEuTarve = {luku(m.tarveEuN), m.bLannan15kgP
                                          ? pelkka(m.dHiventenP + m.saantiLanP + m.lblEuLantaP + m.lblSeurVuodenEuP)
                                          : luku(m.tarveEuP)};
    t.lblSeurVuodelle = {siirtyva(m.txtSeurVuodenN), siirtyva(m.txtSeurVuodenP), siirtyva(m.txtSeurVuodenK)};
    t.lblSeurVuodelleEu = {siirtyva(m.lblSeurVuodenEuN), siirtyva(m.lblSeurVuodenEuP)};
}

} // namespace

Tekstit NaytaMuidensuunnitelma(const MuutTietue& m, const SiemenTietue& siemen, const LohkoTietue& lohko,
                               const LannoiteTaulukkoTyyppi& lannoitteet)
{
    Tekstit t;
    t.lblLohko = Suunnitelmanakymat::lohko(lohko);
    t.lblKasvi = kasvi(m);
    t.lblEsikasvi = m.txtEsikasvi;
    t.lblLanta = lanta(m.lannanKaytto, m.lblLanta, m.txtMuistilappu);

    t.lblLannoite1 = lannoiterivi(m.lanInd, m.lanKg, m.lanNimi, lannoitteet);
    t.lblLannoite2 = lannoiterivi(m.lan2Ind, m.lan2Kg, m.lan2Nimi, lannoitteet, QString());
    t.lblLannoite3 = m.chkHivenet != 0 ? hivenlannoitteet(m) : EiValittu;
    std::tie(t.lblSiemen0, t.lblSiemen1) = siemenrivit(m.siemenenKaytto, siemen);

    naytaLuvut(t, m);
    return t;
}

} // namespace MuidensuunnitelmanNakyma
