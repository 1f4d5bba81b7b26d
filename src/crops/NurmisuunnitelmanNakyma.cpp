/*
 * Turns a stored grass plan, its seed plan, its parcel and the fertiliser catalogue into finished
 * label texts. NaytaNurmisuunnitelma fills one Tekstit from these records and keeps nothing
 * between calls; wordings shared with other plan views come from Suunnitelmanakymat.
 */
#include "crops/NurmisuunnitelmanNakyma.h"

#include "common/NumberRules.h"
#include "crops/Suunnitelmanakymat.h"

namespace NurmisuunnitelmanNakyma {

using namespace Suunnitelmanakymat;

namespace {

QString tuotantomuoto(const NurmiTietue& n)
{
    // Any stored code other than 0 or 1 reads as "Kuivaheinä".
    const QString muoto = n.optTuotantomuoto == 0 ? "Säilörehu" : n.optTuotantomuoto == 1 ? "Laidun" : "Kuivaheinä";
    return muoto + "," + common::Str(int(Korjuukertoja(n))) + " korjuukertaa";
}

} // namespace

qint16 Korjuukertoja(const NurmiTietue& n)
{
    // The stored figure counts from zero: 0 means one cut and 2 means three.
    return qint16(n.korjuukerrat + 1);
}

Tekstit NaytaNurmisuunnitelma(const NurmiTietue& n, const SiemenTietue& s, const LohkoTietue& lohko,
                              const LannoiteTaulukkoTyyppi& lannoitteet)
{
    Tekstit t;
    // The namespace is spelled out because the parameter lohko hides the function of the same
    // name.
    t.lblLohko = Suunnitelmanakymat::lohko(lohko);
    t.lblKasvi = n.txtKasvilaji;
    t.lblTuotantomuoto = tuotantomuoto(n);
    t.lblLanta = lanta(n.lannanKaytto, n.lblLanta, n.txtMuistilappu);

    const std::array<QString, 3> kerrat = lannoituskerrat(n, lannoitteet);
    t.lblLannoite1 = kerrat[0];
    t.lblLannoite2 = kerrat[1];
    t.lblLannoite3 = kerrat[2];
    t.lblTaydennyslannoite = taydennyslannoite(n, lannoitteet);
    // Only the exact value 1 counts as ticked.
    t.lblHivenet = n.chkHivenet == 1 ? hivenlannoitteet(n) : EiValittu;
    t.lblSiemen = siemenlause(n.siemenenKaytto, s);

    t.lblTarve = {luku(n.lblTarveYhtN), luku(n.lblTarveYhtP), luku(n.lblTarveYhtK)};
    t.lblEuTarve = {luku(n.lblEuTarveYhtN), luku(n.lblEuTarveYhtP)};
    t.lblSaanti = {luku(n.lblSaantiYhtN), luku(n.lblSaantiYhtP), luku(n.lblSaantiYhtK)};
    t.lblEusaanti = {luku(n.lblEuSaantiYhtN), luku(n.lblEuSaantiYhtP)};
    t.lblSeurVuodelle = {siirtyva(n.txtSeurVuodenN), siirtyva(n.txtSeurVuodenP), siirtyva(n.txtSeurVuodenK)};
    t.lblSeurVuodelleEu = {siirtyva(n.lblSeurVuodenEuN), siirtyva(n.lblSeurVuodenEuP)};
    return t;
}

} // namespace NurmisuunnitelmanNakyma
