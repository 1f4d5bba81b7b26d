/*
 * Turns a stored cereal plan and the seed, parcel and fertiliser records around it into finished
 * label texts. NaytaViljasuunnitelma fills the names and descriptive lines first and leaves the
 * nutrient figures to naytaLuvut, both writing into the same Tekstit value. No state is kept
 * between calls, and a text that is not filled stays empty.
 */
#include "crops/ViljasuunnitelmanNakyma.h"

#include "crops/Suunnitelmanakymat.h"

#include <tuple>

namespace ViljasuunnitelmanNakyma {

using namespace Suunnitelmanakymat;

namespace {

// The range is checked first because at() requires a valid index; a stored index may be negative
// or point past a list that is now shorter.
QString nimiListasta(const QStringList& lista, qint16 indeksi)
{
    return indeksi >= 0 && indeksi < lista.size() ? lista.at(indeksi) : QString("-");
}

QString hivenet(const ViljaTietue& v)
{
    return v.chkHivenet == 0 ? EiValittu : hivenlannoitteet(v);
}

// Supply is the sum of fertiliser, manure and trace-element shares. The agronomic and aid rows
// take the same fertiliser and trace-element shares and differ in the manure figure, lantaN
// against lantaEuN.
void naytaLuvut(Tekstit& t, const ViljaTietue& v)
{
    const bool syysvilja = v.syysvilja != 0;
    t.lblTarve[0] = pelkka(double(v.tarveN));
    t.lblEuTarve[0] = pelkka(double(v.tarveEuN));
    t.lblSaanti[0] = pelkka(v.saantiLanN + v.lantaN + v.dHiventenN);
    t.lblEusaanti[0] = pelkka(v.saantiLanN + v.lantaEuN + v.dHiventenN);
    t.kevatNNakyvissa = syysvilja;
    // Spring N lands at 3 in one array and 2 in the other because the agronomic rows hold N, P and
    // K before it, while the aid rows have no K. Trace elements are not added here; they are
    // counted in column 0.
    if (syysvilja) {
        t.lblTarve[3] = pelkka(double(v.tarveNsvKevat));
        t.lblEuTarve[2] = pelkka(double(v.tarveEuNsvKevat));
        t.lblSaanti[3] = pelkka(double(v.saantiLanNsvKevat + v.lantaNsvKevat));
        t.lblEusaanti[2] = pelkka(double(v.saantiLanNsvKevat + v.lantaEuNsvKevat));
    }

    t.lblTarve[1] = pelkka(double(v.tarveP));
    t.lblTarve[2] = pelkka(double(v.tarveK));
    t.lblSaanti[1] = pelkka(v.saantiLanP + v.lantaP + v.dHiventenP);
    t.lblSaanti[2] = pelkka(v.saantiLanK + v.lantaK + v.dHiventenK);
    t.lblEusaanti[1] = pelkka(v.saantiLanP + v.lantaEuP + v.dHiventenP);
    // Under the 15 kg manure-P exception the limit is what the plan gives plus
    // what it leaves over, so the stored limit would not tell it.
    t.lblEuTarve[1] = v.bLannan15kgP ? pelkka(v.lantaEuP + v.dHiventenP + v.saantiLanP + v.seurVuodenEuP)
                                     : pelkka(double(v.tarveEuP));

    t.lblSeurVuodelle = {siirtyva(v.seurVuodenN), siirtyva(v.seurVuodenP), siirtyva(v.seurVuodenK)};
    t.lblSeurVuodelleEu = {siirtyva(v.seurVuodenEuN), siirtyva(v.seurVuodenEuP)};
}

} // namespace

Tekstit NaytaViljasuunnitelma(const ViljaTietue& v, const SiemenTietue& siemen, const LohkoTietue& lohko,
                              const QStringList& viljakasvit, const QStringList& esikasvit,
                              const LannoiteTaulukkoTyyppi& lannoitteet)
{
    Tekstit t;
    t.lblLohko = Suunnitelmanakymat::lohko(lohko);
    t.lblKasvi = nimiListasta(viljakasvit, v.KasviList) + (v.suojavilja != 0 ? ", suojavilja" : "");
    t.lblEsikasvi = nimiListasta(esikasvit, v.Esikasvi);

    t.lblLanta = lanta(v.lannanKaytto, v.lblLanta, v.txtMuistilappu);
    t.lblKorrenvahvistaja = v.korrenvahvistaja != 0 ? "Käytetään" : EiKayteta;

    t.lblLannoite1 = lannoiterivi(v.lanInd, v.lanKg, v.lanNimi0, lannoitteet);
    t.lblSyysOtsikko = v.syysvilja != 0 ? "Kevätlannoite:" : "Lannoite 2:";
    // The syysvil fields carry the second fertiliser for spring crops too; only the heading above
    // depends on the crop being a winter one.
    t.lblLannoite2 = lannoiterivi(v.syysvilInd, v.syysvilKg, v.lanNimi1, lannoitteet);
    t.lblHivenet = hivenet(v);

    std::tie(t.lblSiemen0, t.lblSiemen1) = siemenrivit(v.siemenenKaytto, siemen);

    naytaLuvut(t, v);
    t.lblSatotaso = etuvalein(v.voimaperaisyys) + " kg/ha";
    return t;
}

} // namespace ViljasuunnitelmanNakyma
