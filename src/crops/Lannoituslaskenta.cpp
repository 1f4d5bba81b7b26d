#include "crops/Lannoituslaskenta.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "plandb/clsColLanta.h"

namespace crops {

namespace {

double v(const QString& teksti)
{
    return common::Val(teksti);
}

// A whole figure as a label shows it: no leading blank.
QString luku(double x)
{
    return QString::number(qint64(x));
}

QString etumerkein(double x)
{
    return common::Format(x, "+0;-0");
}

const LannoiteTietue* lannoite(const Laskentaperusteet& p, qint16 indeksi)
{
    if (indeksi <= 0 || indeksi >= p.lannoitteet.size())
        return nullptr;
    return &p.lannoitteet[indeksi];
}

} // namespace

Tarvesummat LaskeTarpeet(const Lannoitusluvut& l, const Laskentaperusteet& p)
{
    Tarvesummat t;
    t.N = common::CInt(v(l.lblKasvi[0]) + v(l.txtVapaa[0]) + v(l.txtEdVuodenEuKorjaus[0]) + v(l.lblEsikasvi[0]) +
                       p.ntarkennus);
    t.P = common::CInt(v(l.lblKasvi[1]) + v(l.txtVapaa[1]) + v(l.txtEdVuodenEuKorjaus[1]) + v(l.lblEsikasvi[1]));
    t.K = common::CInt(v(l.lblKasvi[2]) + v(l.txtVapaa[2]) + v(l.txtEdVuodenKorjaus[2]) + v(l.lblEsikasvi[2]));
    t.EuN = common::CInt(v(l.lblEuKasvilaji[0]) + v(l.txtEuVapaa[0]) + v(l.txtEdVuodenEuKorjaus[0]) + p.euNtarkennus);
    t.EuP = common::CInt(v(l.lblEuKasvilaji[1]) + v(l.txtEdVuodenEuKorjaus[1]) + v(l.txtEuVapaa[1]));
    t.EuN = common::CInt(t.EuN + p.peltotase[1]);
    t.EuP = common::CInt(t.EuP + p.peltotase[3]);
    t.P = common::CInt(t.P + p.peltotase[2]);
    t.N = common::CInt(t.N + p.peltotase[0]);
    return t;
}

void LaskeAnnettavat(Lannoitusluvut& l, const Tarvesummat& t, const Laskentaperusteet& p)
{
    const double euN = t.EuN + v(l.lblEuLanta[0]);
    const double euP = t.EuP + v(l.lblEuLanta[1]);
    l.lblEuSumma = {luku(euN), luku(euP)};
    std::array<double, 3> annettava{t.N + v(l.lblLanta[0]), t.P + v(l.lblLanta[1]), t.K + v(l.lblLanta[2])};
    if (p.vaihdaYmp) {
        annettava[0] = euN;
        annettava[1] = euP;
    } else if (v(l.lblEuLanta[1]) != 0 && p.poikkeusKg > 0) {
        // The manure's P is allowed under the exception: no P from fertilisers.
        annettava[1] = 0;
    }
    for (int i = 0; i < 3; ++i)
        l.txtSumma[i] = annettava[i] < 0 ? "0" : luku(annettava[i]);
}

void LaskeSeurVuodelleSiirtyva(Lannoitusluvut& l, const Laskentaperusteet& p)
{
    bool fosforia = false;
    for (const Lannoitepaikka& paikka : p.paikat) {
        if (const LannoiteTietue* lan = lannoite(p, paikka.lannoite))
            fosforia = fosforia || double(paikka.kgHa) * lan->p > 0;
    }
    const double euPPohja =
        !fosforia && p.poikkeusKg > 0 && v(l.lblEuLanta[1]) != 0 ? p.poikkeusKg : v(l.lblEuKasvilaji[1]);
    double euP = euPPohja + v(l.txtEuVapaa[1]) + v(l.txtEdVuodenEuKorjaus[1]) + v(l.lblEuEsikasvi[1]) +
                 v(l.lblEuLanta[1]) + p.peltotase[3];
    double P = v(l.lblKasvi[1]) + v(l.txtVapaa[1]) + v(l.txtEdVuodenEuKorjaus[1]) + v(l.lblEsikasvi[1]) +
               v(l.lblLanta[1]) + p.peltotase[2];
    double K =
        v(l.lblKasvi[2]) + v(l.txtVapaa[2]) + v(l.txtEdVuodenKorjaus[2]) + v(l.lblEsikasvi[2]) + v(l.lblLanta[2]);
    for (const Lannoitepaikka& paikka : p.paikat) {
        const LannoiteTietue* lan = lannoite(p, paikka.lannoite);
        if (!paikka.valittu || !lan)
            continue;
        P -= double(paikka.kgHa) * lan->p / 100;
        euP -= double(paikka.kgHa) * lan->p / 100;
        K -= double(paikka.kgHa) * lan->k / 100;
    }
    if (p.hivenet) {
        P -= p.hivenet->mdHiventenP;
        euP -= p.hivenet->mdHiventenP;
        K -= p.hivenet->mdHiventenK;
    }
    if (p.vaihdaYmp)
        P = euP;
    if (p.kasvi != "-") {
        l.txtSeurVuodenP = etumerkein(-P);
        l.lblSeurVuodenEuP = etumerkein(-euP);
        l.txtSeurVuodenK = etumerkein(-K);
    } else {
        l.txtSeurVuodenP = l.lblSeurVuodenEuP = l.txtSeurVuodenK = "+0";
    }

    if (p.lannat.LevityskertojenLkm() == 0) {
        l.txtSeurVuodenN = l.lblSeurVuodenEuN = "+0";
    } else {
        l.lblSeurVuodenEuN = etumerkein(-p.lannat.LannanSeurVuodenEuN());
        l.txtSeurVuodenN = p.vaihdaYmp ? l.lblSeurVuodenEuN : etumerkein(-p.lannat.LannanSeurVuodenN());
    }
}

void LaskeSaanti(Lannoitusluvut& l, const Laskentaperusteet& p)
{
    double n = 0, pp = 0, k = 0;
    for (const Lannoitepaikka& paikka : p.paikat) {
        if (const LannoiteTietue* lan = lannoite(p, paikka.lannoite)) {
            n += double(paikka.kgHa) * lan->n / 100;
            pp += double(paikka.kgHa) * lan->p / 100;
            k += double(paikka.kgHa) * lan->k / 100;
        }
    }
    if (p.hivenet) {
        n += p.hivenet->mdHiventenN;
        pp += p.hivenet->mdHiventenP;
        k += p.hivenet->mdHiventenK;
    }
    const double N = common::Int(n + 0.5), P = common::Int(pp + 0.5), K = common::Int(k + 0.5);
    l.lblSaanti = {common::Format(N - v(l.lblLanta[0]), " 0"), common::Format(P - v(l.lblLanta[1]), " 0"),
                   common::Format(K - v(l.lblLanta[2]), " 0")};
    l.lblEusaanti = {common::Format(N - v(l.lblEuLanta[0]), " 0"), common::Format(P - v(l.lblEuLanta[1]), " 0")};
}

qint16 PoikkeuksenMaara(const QString& kuvateksti)
{
    for (const qint16 kg : {30, 20, 15}) {
        if (kuvateksti.contains(QString::number(kg)))
            return kg;
    }
    return 0;
}

bool onkoKumina(const QString& kasvi)
{
    return kasvi.contains("kumina", Qt::CaseInsensitive);
}

bool LamppuN(const Lannoitusluvut& l, bool kasviValittu, bool nyt)
{
    if (v(l.lblEuSumma[0]) >= 0)
        return false;
    return kasviValittu ? true : nyt;
}

bool LamppuNSaanti(const Lannoitusluvut& l, const QString& kasvi)
{
    const double saanti = v(l.lblEusaanti[0]);
    return saanti != 0 && saanti > v(l.lblEuSumma[0]) - v(l.lblEuLanta[0]) && !onkoKumina(kasvi);
}

bool LamppuSeurVuodenP(const Lannoitusluvut& l, const QString& kasvi)
{
    return v(l.lblSeurVuodenEuP) > 10 && !onkoKumina(kasvi);
}

std::optional<QString> LamppuNSelitys(const Lannoitusluvut& l, int lantoja)
{
    if (lantoja > 0)
        return "Lantaa on liikaa. Typen saanti lannasta on " + common::Str(qint64(-v(l.lblEuLanta[0]))) + " kg.";
    if (v(l.lblEuSumma[0]) < 0)
        return QString("Vähennykset ovat suuremmat kuin typen tarve.");
    return std::nullopt;
}

QString LamppuNSaantiSelitys(const Lannoitusluvut& l, double hiventenN)
{
    return LamppuNSaantiSelitys(v(l.lblEuLanta[0]), v(l.lblEusaanti[0]), hiventenN);
}

QString LamppuNSaantiSelitys(double euLanta, double euSaanti, double hiventenN)
{
    const qint16 m = common::CInt(-euLanta);
    const qint16 f = common::CInt(euSaanti - m);
    return LamppuNSaantiTeksti(m, f, hiventenN);
}

QString LamppuNSaantiTeksti(qint32 lannasta, qint32 lannoitteista, double hiventenN)
{
    const QString yhteensa = "kg, yhteensä" + common::Str(qint64(lannasta) + lannoitteista) + " kg.";
    if (hiventenN > 0)
        return "Typen tarve ylittyy. N-saanti on lannasta" + common::Str(qint64(lannasta)) +
               "kg ja lannoitteista+hivenistä" + common::Str(qint64(lannoitteista)) + yhteensa +
               "\rVähennä hiventen vuoksi typentarvetta " + common::Str(hiventenN).trimmed() +
               "kg ja suunnittele lannoitus uudelleen.";
    return "Typen tarve ylittyy. N-saanti on lannasta" + common::Str(qint64(lannasta)) + "kg ja lannoitteista" +
           common::Str(qint64(lannoitteista)) + yhteensa;
}

bool TarkistaHyvaksyttavyys(const Lannoitusluvut& l, const Tarvesummat& t, const Laskentaperusteet& p)
{
    const auto korjataanko = [](const QString& teksti) {
        return common::show(teksti, common::Icon::Warning, common::Buttons::YesNo) == common::Answer::Yes;
    };
    if (v(l.lblEuSumma[0]) < 0)
        return korjataanko("Typen saanti lohkolla ylittää ymp. tuen rajan. Karjanlantaa on liikaa tai "
                           "edellisvuoden korjauserä on suurempi kuin N-tarve. Korjaatko lannoitusta.");

    const double hiventenN = p.hivenet ? p.hivenet->mdHiventenN : 0;
    if (const LannoiteTietue* paa = lannoite(p, p.paikat[0].lannoite)) {
        double lannoitteenN = common::Int(paa->n / 100.0 * p.paikat[0].kgHa + 0.5);
        if (const LannoiteTietue* toinen = lannoite(p, p.paikat[1].lannoite))
            lannoitteenN += common::Int(toinen->n / 100.0 * p.paikat[1].kgHa + 0.5);
        lannoitteenN += hiventenN;
        // A kilogram over is rounding, not a breach.
        if (t.EuN + (v(l.lblEuLanta[0]) - lannoitteenN) < -1)
            return korjataanko(hiventenN > 0 ? "Typen saanti lohkolla ylittää ymp. tuen rajan. Lannoitetta ja hiveniä "
                                               "on liikaa. Korjaatko lannoitusta."
                                             : "Typen saanti lohkolla ylittää ymp. tuen rajan. Lannoitetta on liikaa. "
                                               "Korjaatko lannoitusta.");
    }

    if (v(l.lblSeurVuodenEuP) > 10)
        return korjataanko(QString("Seuraavalle vuodelle siirtyy runsas fosforimäärä. ") +
                           (p.kasvi == "Kesanto" ? "Korjaatko suunnitelmaa?" : "Korjaatko lannoitusta?"));
    return false;
}

} // namespace crops
