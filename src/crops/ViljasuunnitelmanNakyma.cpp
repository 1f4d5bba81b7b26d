#include "crops/ViljasuunnitelmanNakyma.h"

#include "common/NumberRules.h"

namespace ViljasuunnitelmanNakyma {

namespace {

const QString EiKayteta = "Ei käytetä";
const QString EiValittu = "Ei valittu";
const QString EiLannoitetta = "Ei väkilannoitetta";
// The stored manure text goes on in the notes after this character.
constexpr QChar LantaJatkuu = QChar(187);

QString ilmanLoppuvalia(const QString& teksti)
{
    qsizetype loppu = teksti.size();
    while (loppu > 0 && teksti[loppu - 1] == u' ')
        --loppu;
    return teksti.left(loppu);
}

// The user reads a decimal comma, and a zero before it.
QString pilkuin(QString teksti)
{
    teksti.replace(u'.', u',');
    const qsizetype pilkku = teksti.indexOf(u',');
    if (pilkku >= 0 && (pilkku == 0 || !teksti[pilkku - 1].isDigit()))
        teksti.insert(pilkku, u'0');
    return teksti;
}

// A number with the leading blank of a non-negative one.
QString etuvalein(float x)
{
    return pilkuin(common::Str(x));
}

QString etuvalein(qint16 x)
{
    return common::Str(int(x));
}

// A number as it is, no blank before it.
QString pelkka(double x)
{
    return pilkuin(QString::number(x, 'g', 15));
}

QString pelkka(float x)
{
    return pilkuin(QString::number(double(x), 'g', 7));
}

QString nimiListasta(const QStringList& lista, qint16 indeksi)
{
    return indeksi >= 0 && indeksi < lista.size() ? lista.at(indeksi) : QString("-");
}

// A fertiliser removed from the catalogue since the plan was made leaves its
// stored name to tell what was planned.
QString lannoiterivi(qint16 indeksi, float kgHa, const QString& tallennettuNimi,
                     const LannoiteTaulukkoTyyppi& lannoitteet)
{
    if (indeksi == 0)
        return EiLannoitetta;
    QString nimi = ilmanLoppuvalia(tallennettuNimi);
    if (indeksi > 0 && indeksi < lannoitteet.size()) {
        const LannoiteTietue& l = lannoitteet.at(indeksi);
        nimi = ilmanLoppuvalia(l.nimi) + " " + ilmanLoppuvalia(l.NPK);
    }
    return nimi + ", " + etuvalein(kgHa) + " kg/ha";
}

QString hivenet(const ViljaTietue& v)
{
    if (v.chkHivenet == 0)
        return EiValittu;
    const struct {
        const QString& nimi;
        qint16 kg;
        const char* loppu;
    } osat[] = {{v.BLanNimi, v.BLanKg, "kg. "},
                {v.CuLanNimi, v.CuLanKg, "kg. "},
                {v.ZnLanNimi, v.ZnLanKg, "kg. "},
                {v.MnLanNimi, v.MnLanKg, "kg."},
                {v.MgLanNimi, v.MgLanKg, "kg."}};
    QString teksti;
    for (const auto& osa : osat) {
        if (osa.kg != 0)
            teksti += osa.nimi + etuvalein(osa.kg) + osa.loppu;
    }
    return teksti;
}

QString siemenrivi(const QString& lajike, float kgHa)
{
    const QString nimi = lajike.trimmed();
    return nimi.isEmpty() ? QString() : nimi + ", " + pelkka(kgHa) + "kg/ha";
}

QString siirtyva(qint16 tallennettu)
{
    return common::Format(-double(tallennettu), "+0;-0;0");
}

void naytaLuvut(Tekstit& t, const ViljaTietue& v)
{
    const bool syysvilja = v.syysvilja != 0;
    t.lblTarve[0] = pelkka(double(v.tarveN));
    t.lblEuTarve[0] = pelkka(double(v.tarveEuN));
    t.lblSaanti[0] = pelkka(v.saantiLanN + v.lantaN + v.dHiventenN);
    t.lblEusaanti[0] = pelkka(v.saantiLanN + v.lantaEuN + v.dHiventenN);
    t.kevatNNakyvissa = syysvilja;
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
    t.lblLohko = ilmanLoppuvalia(lohko.Lohko) + ";  " + common::Format(lohko.Pala, "0.0###") + " ha";
    t.lblKasvi = nimiListasta(viljakasvit, v.KasviList) + (v.suojavilja != 0 ? ", suojavilja" : "");
    t.lblEsikasvi = nimiListasta(esikasvit, v.Esikasvi);

    if (v.lannanKaytto != 0)
        t.lblLanta = v.lblLanta + (v.txtMuistilappu.contains(LantaJatkuu) ? " +muistilappu." : "");
    else
        t.lblLanta = EiKayteta;
    t.lblKorrenvahvistaja = v.korrenvahvistaja != 0 ? "Käytetään" : EiKayteta;

    t.lblLannoite1 = lannoiterivi(v.lanInd, v.lanKg, v.lanNimi0, lannoitteet);
    t.lblSyysOtsikko = v.syysvilja != 0 ? "Kevätlannoite:" : "Lannoite 2:";
    t.lblLannoite2 = lannoiterivi(v.syysvilInd, v.syysvilKg, v.lanNimi1, lannoitteet);
    t.lblHivenet = hivenet(v);

    if (v.siemenenKaytto != 0) {
        t.lblSiemen0 = siemenrivi(siemen.lajike0, siemen.kgHa0);
        t.lblSiemen1 = siemenrivi(siemen.lajike1, siemen.kgHa1);
    } else {
        t.lblSiemen0 = t.lblSiemen1 = EiValittu;
    }

    naytaLuvut(t, v);
    t.lblSatotaso = etuvalein(v.voimaperaisyys) + " kg/ha";
    return t;
}

} // namespace ViljasuunnitelmanNakyma
