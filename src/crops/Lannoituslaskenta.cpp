/*
 * Works out a crop form's fertiliser figures and limit warnings, with no state of its own.
 * LaskeTarpeet sums the needs, and LaskeAnnettavat takes that result and subtracts the manure.
 * LaskeSaanti and LaskeSeurVuodelleSiirtyva then set the amounts in the fertiliser slots against
 * the same labels. Results pass from step to step as texts in Lannoitusluvut, so the lamps and
 * TarkistaHyvaksyttavyys must run after the sums they read, or they judge old figures. Manure
 * labels hold negative numbers throughout: adding one subtracts the manure, and subtracting one
 * adds it.
 */
#include "crops/Lannoituslaskenta.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "crops/Lomakeluvut.h"
#include "plandb/clsColLanta.h"

namespace crops {

namespace {

// A whole figure as a label shows it: no leading blank.
QString luku(double x)
{
    // The cast drops decimals toward zero rather than rounding, so 70.9 shows as "70" and -0.6 as
    // "0".
    return QString::number(qint64(x));
}

// Index 0 means no fertiliser, and an index past the end of the catalogue is treated the same way,
// so callers need just the null test. The pointer refers into the catalogue and is not owned.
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
    t.N = common::CInt(common::Val(l.lblKasvi[0]) + common::Val(l.txtVapaa[0]) +
                       common::Val(l.txtEdVuodenEuKorjaus[0]) + common::Val(l.lblEsikasvi[0]) + p.ntarkennus);
    t.P = common::CInt(common::Val(l.lblKasvi[1]) + common::Val(l.txtVapaa[1]) +
                       common::Val(l.txtEdVuodenEuKorjaus[1]) + common::Val(l.lblEsikasvi[1]));
    t.K = common::CInt(common::Val(l.lblKasvi[2]) + common::Val(l.txtVapaa[2]) + common::Val(l.txtEdVuodenKorjaus[2]) +
                       common::Val(l.lblEsikasvi[2]));
    t.EuN = common::CInt(common::Val(l.lblEuKasvilaji[0]) + common::Val(l.txtEuVapaa[0]) +
                         common::Val(l.txtEdVuodenEuKorjaus[0]) + p.euNtarkennus);
    t.EuP = common::CInt(common::Val(l.lblEuKasvilaji[1]) + common::Val(l.txtEdVuodenEuKorjaus[1]) +
                         common::Val(l.txtEuVapaa[1]));
    // The balance comes after a first rounding, so each sum is rounded twice: a need of 100.4 with
    // a balance of 0.4 gives 100, where rounding once would give 101. The array runs N, aid N, P,
    // aid P, which is why the indexes look out of order here; K has no balance.
    t.EuN = common::CInt(t.EuN + p.peltotase[1]);
    t.EuP = common::CInt(t.EuP + p.peltotase[3]);
    t.P = common::CInt(t.P + p.peltotase[2]);
    t.N = common::CInt(t.N + p.peltotase[0]);
    return t;
}

void LaskeAnnettavat(Lannoitusluvut& l, const Tarvesummat& t, const Laskentaperusteet& p)
{
    // With a need of 100 and a manure label of "-30", 70 is left.
    const double euN = t.EuN + common::Val(l.lblEuLanta[0]);
    const double euP = t.EuP + common::Val(l.lblEuLanta[1]);
    l.lblEuSumma = {luku(euN), luku(euP)};
    std::array<double, 3> annettava{t.N + common::Val(l.lblLanta[0]), t.P + common::Val(l.lblLanta[1]),
                                    t.K + common::Val(l.lblLanta[2])};
    // Following the aid sums replaces N and P but leaves K agronomic. It also takes precedence
    // over the exception below, which is then not looked at.
    if (p.vaihdaYmp) {
        annettava[0] = euN;
        annettava[1] = euP;
    } else if (common::Val(l.lblEuLanta[1]) != 0 && p.poikkeusKg > 0) {
        // The manure's P is allowed under the exception: no P from fertilisers.
        annettava[1] = 0;
    }
    // A negative amount is shown as "0" here, while lblEuSumma keeps its minus sign; LamppuN and
    // TarkistaHyvaksyttavyys depend on that sign.
    for (int i = 0; i < 3; ++i)
        l.txtSumma[i] = annettava[i] < 0 ? "0" : luku(annettava[i]);
}

void LaskeSeurVuodelleSiirtyva(Lannoitusluvut& l, const Laskentaperusteet& p)
{
    // Tells whether a chosen fertiliser brings P. A slot counts here whether or not its box is
    // checked, unlike in the subtraction further down.
    bool fosforia = false;
    for (const Lannoitepaikka& paikka : p.paikat) {
        if (const LannoiteTietue* lan = lannoite(p, paikka.lannoite))
            fosforia = fosforia || double(paikka.kgHa) * lan->p > 0;
    }
    // When manure is the sole P source under the exception, the exception's kg stands in for the
    // crop's aid need. With an exception of 30, a need of 8, manure "-25" and the rest at 0, the
    // balance is 5 instead of -17, so no surplus is carried over.
    const double euPPohja = !fosforia && p.poikkeusKg > 0 && common::Val(l.lblEuLanta[1]) != 0
                                ? p.poikkeusKg
                                : common::Val(l.lblEuKasvilaji[1]);
    double euP = euPPohja + common::Val(l.txtEuVapaa[1]) + common::Val(l.txtEdVuodenEuKorjaus[1]) +
                 common::Val(l.lblEuEsikasvi[1]) + common::Val(l.lblEuLanta[1]) + p.peltotase[3];
    double P = common::Val(l.lblKasvi[1]) + common::Val(l.txtVapaa[1]) + common::Val(l.txtEdVuodenEuKorjaus[1]) +
               common::Val(l.lblEsikasvi[1]) + common::Val(l.lblLanta[1]) + p.peltotase[2];
    double K = common::Val(l.lblKasvi[2]) + common::Val(l.txtVapaa[2]) + common::Val(l.txtEdVuodenKorjaus[2]) +
               common::Val(l.lblEsikasvi[2]) + common::Val(l.lblLanta[2]);
    for (const Lannoitepaikka& paikka : p.paikat) {
        const LannoiteTietue* lan = lannoite(p, paikka.lannoite);
        if (!paikka.valittu || !lan)
            continue;
        // Nutrient contents are percentages: 400 kg/ha of a fertiliser with 3 % P takes 12 kg off
        // both P balances.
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
    // The balances are need minus supply, so the sign is turned for display: 12 kg still missing
    // becomes "-12" and 5 kg too much becomes "+5". Without a crop there is no need to compare
    // with, and all three stay at "+0".
    if (p.kasvi != "-") {
        l.txtSeurVuodenP = lomake::korjaus(-P);
        l.lblSeurVuodenEuP = lomake::korjaus(-euP);
        l.txtSeurVuodenK = lomake::korjaus(-K);
    } else {
        l.txtSeurVuodenP = l.lblSeurVuodenEuP = "+0";
        l.txtSeurVuodenK = lomake::korjaus(0);
    }

    // The N carry-over comes from the manure alone; needs and fertilisers play no part in it. With
    // no spreadings it is "+0".
    if (p.lannat.LevityskertojenLkm() == 0) {
        l.txtSeurVuodenN = l.lblSeurVuodenEuN = "+0";
    } else {
        l.lblSeurVuodenEuN = lomake::korjaus(-p.lannat.LannanSeurVuodenEuN());
        l.txtSeurVuodenN = p.vaihdaYmp ? l.lblSeurVuodenEuN : lomake::korjaus(-p.lannat.LannanSeurVuodenN());
    }
}

// Both slots count here whether checked or not, and the result includes the manure.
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
    // Adding 0.5 before Int rounds halves up, so 12.5 becomes 13. The fertiliser sum is rounded
    // before the manure is joined to it.
    const double N = common::Int(n + 0.5), P = common::Int(pp + 0.5), K = common::Int(k + 0.5);
    // Subtracting the negative label adds the manure: 80 from fertilisers and "-30" give 110.
    l.lblSaanti = {common::Format(N - common::Val(l.lblLanta[0]), " 0"),
                   common::Format(P - common::Val(l.lblLanta[1]), " 0"),
                   common::Format(K - common::Val(l.lblLanta[2]), " 0")};
    l.lblEusaanti = {common::Format(N - common::Val(l.lblEuLanta[0]), " 0"),
                     common::Format(P - common::Val(l.lblEuLanta[1]), " 0")};
}

qint16 PoikkeuksenMaara(const QString& kuvateksti)
{
    // The digits are matched anywhere in the caption and the first hit wins, so a text holding
    // both 30 and 15 gives 30.
    for (const qint16 kg : {30, 20, 15}) {
        if (kuvateksti.contains(QString::number(kg)))
            return kg;
    }
    return 0;
}

bool onkoKumina(const QString& kasvi)
{
    // A part of the name is enough, in any letter case, so longer variety or crop names containing
    // the word match too.
    return kasvi.contains("kumina", Qt::CaseInsensitive);
}

bool LamppuN(const Lannoitusluvut& l, bool kasviValittu, bool nyt)
{
    if (common::Val(l.lblEuSumma[0]) >= 0)
        return false;
    return kasviValittu ? true : nyt;
}

bool LamppuNSaanti(const Lannoitusluvut& l, const QString& kasvi)
{
    const double saanti = common::Val(l.lblEusaanti[0]);
    // Taking the manure label away from the sum restores the limit before manure: 70 - (-30) =
    // 100. A supply of 110 lights the lamp, and exactly 100 does not.
    return saanti != 0 && saanti > common::Val(l.lblEuSumma[0]) - common::Val(l.lblEuLanta[0]) && !onkoKumina(kasvi);
}

bool LamppuSeurVuodenP(const Lannoitusluvut& l, const QString& kasvi)
{
    return common::Val(l.lblSeurVuodenEuP) > 10 && !onkoKumina(kasvi);
}

std::optional<QString> LamppuNSelitys(const Lannoitusluvut& l, int lantoja)
{
    // Any manure on the plan decides the text, without looking at the sum; the label's sign is
    // turned so that "-120" reads as 120.
    if (lantoja > 0)
        return "Lantaa on liikaa. Typen saanti lannasta on " + common::Str(qint64(-common::Val(l.lblEuLanta[0]))) +
               " kg.";
    if (common::Val(l.lblEuSumma[0]) < 0)
        return QString("Vähennykset ovat suuremmat kuin typen tarve.");
    return std::nullopt;
}

QString LamppuNSaantiSelitys(const Lannoitusluvut& l, double hiventenN)
{
    return LamppuNSaantiSelitys(common::Val(l.lblEuLanta[0]), common::Val(l.lblEusaanti[0]), hiventenN);
}

QString LamppuNSaantiSelitys(double euLanta, double euSaanti, double hiventenN)
{
    // The supply already includes the manure, so it is taken off to get the fertilisers' share: a
    // label of -30 and a supply of 110 give 30 and 80.
    const qint16 m = common::CInt(-euLanta);
    const qint16 f = common::CInt(euSaanti - m);
    return LamppuNSaantiTeksti(m, f, hiventenN);
}

QString LamppuNSaantiTeksti(qint32 lannasta, qint32 lannoitteista, double hiventenN)
{
    // The sum is taken in 64 bits, so two large 32-bit amounts cannot overflow.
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
    // Correcting stops the plan from being taken: that is the answer when no one gives one.
    const auto korjataanko = [](const QString& teksti) {
        return common::ask(teksti, common::Icon::Warning, common::Buttons::YesNo, common::Answer::Yes) ==
               common::Answer::Yes;
    };
    // At most one question is asked: the first limit exceeded returns its answer, and later ones
    // are not reached even after a No.
    if (common::Val(l.lblEuSumma[0]) < 0)
        return korjataanko("Typen saanti lohkolla ylittää ymp. tuen rajan. Karjanlantaa on liikaa tai "
                           "edellisvuoden korjauserä on suurempi kuin N-tarve. Korjaatko lannoitusta.");

    const double hiventenN = p.hivenet ? p.hivenet->mdHiventenN : 0;
    // The fertiliser limit is examined when the first slot holds a fertiliser; the second slot and
    // the trace fertilisers are then added to it.
    if (const LannoiteTietue* paa = lannoite(p, p.paikat[0].lannoite)) {
        // Each slot is rounded by itself: 27 % N at 310 kg/ha is 83.7, counted as 84.
        double lannoitteenN = common::Int(paa->n / 100.0 * p.paikat[0].kgHa + 0.5);
        if (const LannoiteTietue* toinen = lannoite(p, p.paikat[1].lannoite))
            lannoitteenN += common::Int(toinen->n / 100.0 * p.paikat[1].kgHa + 0.5);
        lannoitteenN += hiventenN;
        // A kilogram over is rounding, not a breach.
        if (t.EuN + (common::Val(l.lblEuLanta[0]) - lannoitteenN) < -1)
            return korjataanko(hiventenN > 0 ? "Typen saanti lohkolla ylittää ymp. tuen rajan. Lannoitetta ja hiveniä "
                                               "on liikaa. Korjaatko lannoitusta."
                                             : "Typen saanti lohkolla ylittää ymp. tuen rajan. Lannoitetta on liikaa. "
                                               "Korjaatko lannoitusta.");
    }

    // Exactly 10 kg passes. The crop "Kesanto" changes just the wording of the question.
    if (common::Val(l.lblSeurVuodenEuP) > 10)
        return korjataanko(QString("Seuraavalle vuodelle siirtyy runsas fosforimäärä. ") +
                           (p.kasvi == "Kesanto" ? "Korjaatko suunnitelmaa?" : "Korjaatko lannoitusta?"));
    return false;
}

} // namespace crops
