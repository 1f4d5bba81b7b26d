#include "crops/NurmisuunnitelmanNakyma.h"

#include "common/NumberRules.h"
#include "crops/Suunnitelmanakymat.h"

namespace NurmisuunnitelmanNakyma {

using namespace Suunnitelmanakymat;

namespace {

QString tuotantomuoto(const NurmiTietue& n)
{
    const QString muoto = n.optTuotantomuoto == 0 ? "Säilörehu" : n.optTuotantomuoto == 1 ? "Laidun" : "Kuivaheinä";
    return muoto + "," + common::Str(int(n.korjuukerrat) + 1) + " korjuukertaa";
}

QString lannoite(qint16 indeksi, float kgHa, const QString& tallennettuNimi, const LannoiteTaulukkoTyyppi& lannoitteet)
{
    return lannoitteenNimi(indeksi, tallennettuNimi, lannoitteet) + etuvalein(kgHa) + " kg/ha";
}

// A round's line shows only while its box is ticked.
QString kierros(qint16 indeksi, qint16 ruutu, float kgHa, const QString& tallennettuNimi,
                const LannoiteTaulukkoTyyppi& lannoitteet)
{
    if (ruutu != 1)
        return "-";
    return indeksi == 0 ? EiLannoitetta : lannoite(indeksi, kgHa, tallennettuNimi, lannoitteet);
}

QString taydennys(const NurmiTietue& n, const LannoiteTaulukkoTyyppi& lannoitteet)
{
    if (n.lan4Ind == 0 || n.lan4ruutu != 1)
        return "-";
    return QString::number(n.lan4Kerralle) + ":lle " + lannoite(n.lan4Ind, n.lan4Kg, n.lan4Nimi, lannoitteet);
}

QString siemen(const NurmiTietue& n, const SiemenTietue& s)
{
    if (n.siemenenKaytto != 1)
        return EiKayteta;
    QString teksti = siemenrivi(s.lajike0, s.kgHa0);
    if (!teksti.isEmpty())
        teksti += " ";
    return teksti + siemenrivi(s.lajike1, s.kgHa1);
}

QString luku(qint16 x)
{
    return pelkka(double(x));
}

} // namespace

Tekstit NaytaNurmisuunnitelma(const NurmiTietue& n, const SiemenTietue& s, const LohkoTietue& lohko,
                              const LannoiteTaulukkoTyyppi& lannoitteet)
{
    Tekstit t;
    t.lblLohko = Suunnitelmanakymat::lohko(lohko);
    t.lblKasvi = n.txtKasvilaji;
    t.lblTuotantomuoto = tuotantomuoto(n);
    t.lblLanta = lanta(n.lannanKaytto, n.lblLanta, n.txtMuistilappu);

    t.lblLannoite1 = kierros(n.lan1Ind, n.lan1ruutu, n.lan1Kg, n.lan1Nimi, lannoitteet);
    t.lblLannoite2 = kierros(n.lan2Ind, n.lan2Ruutu, n.lan2Kg, n.lan2Nimi, lannoitteet);
    t.lblLannoite3 = kierros(n.lan3Ind, n.lan3ruutu, n.lan3Kg, n.lan3Nimi, lannoitteet);
    t.lblTaydennyslannoite = taydennys(n, lannoitteet);
    t.lblHivenet = n.chkHivenet == 1 ? hivenlannoitteet(n) : EiValittu;
    t.lblSiemen = siemen(n, s);

    t.lblTarve = {luku(n.lblTarveYhtN), luku(n.lblTarveYhtP), luku(n.lblTarveYhtK)};
    t.lblEuTarve = {luku(n.lblEuTarveYhtN), luku(n.lblEuTarveYhtP)};
    t.lblSaanti = {luku(n.lblSaantiYhtN), luku(n.lblSaantiYhtP), luku(n.lblSaantiYhtK)};
    t.lblEusaanti = {luku(n.lblEuSaantiYhtN), luku(n.lblEuSaantiYhtP)};
    t.lblSeurVuodelle = {siirtyva(n.txtSeurVuodenN), siirtyva(n.txtSeurVuodenP), siirtyva(n.txtSeurVuodenK)};
    t.lblSeurVuodelleEu = {siirtyva(n.lblSeurVuodenEuN), siirtyva(n.lblSeurVuodenEuP)};
    return t;
}

} // namespace NurmisuunnitelmanNakyma
