/*
 * Turns a stored berry or vegetable plan into the label texts of its read-only view.
 * NaytaMarjasuunnitelma fills one Tekstit from the plan, seed and parcel records, leaving the
 * wording to the shared helpers of Suunnitelmanakymat. Limits, supply and carry-over are read as
 * stored and not worked out again.
 */
#include "crops/MarjasuunnitelmanNakyma.h"

#include "crops/Suunnitelmanakymat.h"

namespace MarjasuunnitelmanNakyma {

using namespace Suunnitelmanakymat;

Tekstit NaytaMarjasuunnitelma(const MarjaTietue& m, const SiemenTietue& s, const LohkoTietue& lohko,
                              const LannoiteTaulukkoTyyppi& lannoitteet)
{
    Tekstit t;
    // The parameter lohko hides the helper of the same name, so the call has to be qualified.
    t.lblLohko = Suunnitelmanakymat::lohko(lohko);
    t.lblKasvi = m.txtKasvinNimi;
    t.lblLajike = m.txtLajike;
    t.lblLanta = lanta(m.lannanKaytto, m.lblLanta, m.txtMuistilappu);

    const std::array<QString, 3> kerrat = lannoituskerrat(m, lannoitteet);
    t.lblLannoite1 = kerrat[0];
    t.lblLannoite2 = kerrat[1];
    t.lblLannoite3 = kerrat[2];
    t.lblTaydennyslannoite = taydennyslannoite(m, lannoitteet);
    t.lblHivenet = m.chkHivenet == 1 ? hivenlannoitteet(m) : EiValittu;
    t.lblSiemen = siemenlause(m.siemenenKaytto, s);

    t.lblSaanti = {luku(m.lblSaantiYhtN), luku(m.lblSaantiYhtP), luku(m.lblSaantiYhtK)};
    t.lblTarve = {luku(m.lblTarveYhtN), luku(m.lblTarveYhtP), luku(m.lblTarveYhtK)};
    t.lblSeurVuodelle = {siirtyva(m.txtSeurVuodenN), siirtyva(m.txtSeurVuodenP), siirtyva(m.txtSeurVuodenK)};
    t.lblSeurVuodelleEu = {siirtyva(m.lblSeurVuodenEuN), siirtyva(m.lblSeurVuodenEuP)};
    return t;
}

} // namespace MarjasuunnitelmanNakyma
