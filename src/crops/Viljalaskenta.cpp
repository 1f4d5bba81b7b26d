/*
 * Works out the cereal form's figures from the row texts and the chosen fertilisers, and writes
 * them back as texts. Manure comes first: NaytaLannanRavinteet gives it as negative kilograms,
 * which the sums add to the needs to get the amounts still to give. The supply subtracts the same
 * negative rows, so there manure counts as given, and the carry-over is the need less manure and
 * fertiliser with its sign turned. The explanation texts take the needs and carry-over already
 * worked out. N, P and K are columns 0, 1 and 2; autumn N is column 3, but 2 in the aid rows.
 */
#include "crops/Viljalaskenta.h"

#include "common/NumberRules.h"
#include "crops/Lomakeluvut.h"
#include "crops/Naytetiedot.h"
#include "plandb/clsColLanta.h"

namespace crops {

namespace {

qint16 pyorista(double x)
{
    return common::CInt(x);
}

// A sum that may not go below 0 is written "0" when it would.
// An amount to give, as its box is filled and left: plain, never below 0.
QString vahintaanNolla(double x)
{
    return x < 0 ? QString("0") : lomake::luku(x);
}

// Slot index 0 means empty; it and an index outside the catalogue both give nullptr, which
// paikanRavinteet turns into zero nutrients. The pointer refers into the catalogue itself and is
// not owned.
const LannoiteTietue* lannoite(const Viljatilanne& t, int paikka)
{
    const qint16 i = t.paikat[paikka].lannoite;
    if (i <= 0 || i >= t.lannoitteet.size())
        return nullptr;
    return &t.lannoitteet[i];
}

// N, P and K of a filled slot, kg/ha.
std::array<double, 3> paikanRavinteet(const Viljatilanne& t, int paikka)
{
    const LannoiteTietue* l = lannoite(t, paikka);
    if (!l)
        return {0, 0, 0};
    const double kg = t.paikat[paikka].kgHa;
    // The catalogue contents are percentages: 400 kg/ha of a fertiliser with 20 % N brings 80 kg.
    return {kg * l->n / 100, kg * l->p / 100, kg * l->k / 100};
}

} // namespace

// The tarpeet members hold the needs before manure, rounded to whole kilograms, and the Tot texts
// hold what is left to give after it. A spring need of 110 with manure of -30 leaves 80 in the
// box. With vaihdaYmp set, the N and P boxes take the aid figures instead.
Viljasummat LaskeViljanSummat(const Viljarivit& r, const Viljatilanne& t)
{
    Viljasummat s;
    Viljatarpeet& tarve = s.tarpeet;
    // The rows are rounded before the field balance is added, and then the total is rounded again.
    // Rows of 80.4 and a balance of 0.4 give 80, where a single rounding would give 81.
    const qint16 kevatN =
        pyorista(pyorista(common::Val(r.KasvilajiKg[0]) + common::Val(r.txtEdVuodenEuN) + common::Val(r.EsikasviKg[0]) +
                          common::Val(r.CCCKg) + common::Val(r.MultavuusKg) +
                          (common::Val(r.lblVoimaperaisyys[0]) + common::Val(r.lblMyohainenKylvo[0]) +
                           common::Val(r.lblPoutivuus)) +
                          common::Val(r.lblSuojaviljanN) + common::Val(r.lblNtarkennus)) +
                 common::Val(r.lblPeltotaseN));
    const qint16 kevatEuN = pyorista(pyorista(common::Val(r.lblEuKasvilaji[0]) + common::Val(r.txtEdVuodenEuN) +
                                              common::Val(r.lblEuVoimaperaisyys[0]) + common::Val(r.lblEuNtarkennus)) +
                                     common::Val(r.lblPeltotaseEuN));
    double totN = 0;
    if (!t.syysvilja) {
        tarve.tarveN = kevatN;
        tarve.tarveEuN = kevatEuN;
        // A spring crop has no autumn dose, so its autumn column is put to zero and cannot light
        // the autumn lamp.
        s.TotNsyys = s.lblEuSyysN = "0";
        const double euN = tarve.tarveEuN + common::Val(r.lblEuLanta[0]);
        s.lblEuN = common::Str(euN);
        totN = t.vaihdaYmp ? euN : tarve.tarveN + common::Val(r.LantaKg[0]);
    } else {
        // For a winter crop tarveN and tarveEuN carry the autumn need, and the spring need moves
        // to the Nsv members. Code that reads tarveN must know which kind of crop it has.
        tarve.tarveNsvKevat = kevatN;
        tarve.tarveEuNsvKevat = kevatEuN;
        tarve.tarveN = pyorista(common::Val(r.KasvilajiKg[3]) +
                                (common::Val(r.EsikasviKg[3]) + common::Val(r.lblMyohainenKylvo[3])));
        tarve.tarveEuN = pyorista(common::Val(r.lblEuKasvilaji[2]) + common::Val(r.lblEuEsikasvi[2]));
        double totNsyys = tarve.tarveN + common::Val(r.LantaKg[3]);
        const double euSyysN = tarve.tarveEuN + common::Val(r.lblEuLanta[2]);
        const double euN = tarve.tarveEuNsvKevat + common::Val(r.lblEuLanta[0]);
        totN = tarve.tarveNsvKevat + common::Val(r.LantaKg[0]);
        if (t.vaihdaYmp) {
            totN = euN;
            totNsyys = euSyysN;
        }
        s.TotNsyys = vahintaanNolla(totNsyys);
        // The aid limit may go below 0: the lamp shows it.
        s.lblEuSyysN = common::Str(euSyysN);
        s.lblEuN = common::Str(euN);
    }
    s.TotN = vahintaanNolla(totN);

    tarve.tarveP = pyorista(pyorista(common::Val(r.KasvilajiKg[1]) + common::Val(r.txtEdVuodenEuP) +
                                     common::Val(r.EsikasviKg[1]) + common::Val(r.lblVoimaperaisyys[1])) +
                            common::Val(r.lblPeltotaseP));
    tarve.tarveEuP = pyorista(pyorista(common::Val(r.lblEuKasvilaji[1]) + common::Val(r.txtEdVuodenEuP) +
                                       common::Val(r.lblEuVoimaperaisyys[1])) +
                              common::Val(r.lblPeltotaseEuP));
    const double euP = tarve.tarveEuP + common::Val(r.lblEuLanta[1]);
    s.lblEuP = common::Str(euP);
    // The order decides: the aid figure wins over the manure exception. Under the exception,
    // manure that brings aid P leaves no P to give, whatever the need is.
    if (t.vaihdaYmp)
        s.TotP = vahintaanNolla(euP);
    else if (t.poikkeus && common::Val(r.lblEuLanta[1]) != 0)
        s.TotP = "0";
    else
        s.TotP = vahintaanNolla(tarve.tarveP + common::Val(r.LantaKg[1]));

    // K has neither an aid figure nor a field balance row, so it is rounded once and vaihdaYmp
    // does not touch it.
    tarve.tarveK = pyorista(common::Val(r.KasvilajiKg[2]) + common::Val(r.txtEdVuodenK) + common::Val(r.EsikasviKg[2]) +
                            common::Val(r.lblVoimaperaisyys[2]));
    s.TotK = vahintaanNolla(tarve.tarveK + common::Val(r.LantaKg[2]));
    return s;
}

// Adds up what the two slots, the micronutrients and the manure bring. Subtracting the negative
// manure row adds it: 60 kg and 20 kg of N from the slots with manure of -30 make 110 for a spring
// crop.
Viljasaanti LaskeViljanSaanti(const Viljarivit& r, const Viljatilanne& t)
{
    const auto paa = paikanRavinteet(t, 0);
    const auto toinen = paikanRavinteet(t, 1);
    // The micronutrient record may be null and then brings nothing.
    std::array<double, 3> hiven{0, 0, 0};
    if (t.hivenet)
        hiven = {t.hivenet->mdHiventenN, t.hivenet->mdHiventenP, t.hivenet->mdHiventenK};
    const auto teksti = [](double x) { return common::Format(x, " 0;-0"); };
    const double P = paa[1] + toinen[1] + hiven[1];
    const double K = paa[2] + toinen[2] + hiven[2];

    Viljasaanti s;
    s.lblSaanti[1] = teksti(P - common::Val(r.LantaKg[1]));
    s.lblSaanti[2] = teksti(K - common::Val(r.LantaKg[2]));
    s.lblEusaanti[1] = teksti(P - common::Val(r.lblEuLanta[1]));
    if (!t.syysvilja) {
        const double N = paa[0] + toinen[0] + hiven[0];
        s.lblSaanti[0] = teksti(N - common::Val(r.LantaKg[0]));
        s.lblEusaanti[0] = teksti(N - common::Val(r.lblEuLanta[0]));
        s.lblSaanti[3] = s.lblEusaanti[2] = "0";
    } else {
        // The main slot is the autumn fertiliser, the second the spring one.
        const double syysN = paa[0] + hiven[0];
        const double kevatN = toinen[0];
        s.lblSaanti[3] = teksti(syysN - common::Val(r.LantaKg[3]));
        s.lblSaanti[0] = teksti(kevatN - common::Val(r.LantaKg[0]));
        s.lblEusaanti[2] = teksti(syysN - common::Val(r.lblEuLanta[2]));
        s.lblEusaanti[0] = teksti(kevatN - common::Val(r.lblEuLanta[0]));
    }
    return s;
}

// P and K start from the unrounded need with the negative manure added, and the fertilisers are
// taken off. What ends below 0 is a surplus and is shown positive: a need of 12, manure of -8 and
// 10 kg of fertiliser leave -6, a carry-over of 6. N follows another path and comes from the
// manure alone.
Viljasiirtyva LaskeViljanSiirtyva(const Viljarivit& r, const Viljatilanne& t)
{
    // This looks at what the slots hold, not at the boxes ticked for them, and any phosphorus
    // there rules out the manure exception below.
    bool fosforia = false;
    for (int paikka = 0; paikka < 2; ++paikka)
        fosforia = fosforia || paikanRavinteet(t, paikka)[1] > 0;
    // Under the exception a flat 15 kg replaces the crop's aid need and its yield correction. With
    // manure of -18 and no other corrections, that leaves -3, where a crop need of 8 would leave
    // -10.
    double euP = !fosforia && t.poikkeus && common::Val(r.lblEuLanta[1]) != 0
                     ? 15 + common::Val(r.txtEdVuodenEuP) + common::Val(r.lblEuLanta[1])
                     : common::Val(r.lblEuKasvilaji[1]) + common::Val(r.txtEdVuodenEuP) + common::Val(r.lblEuLanta[1]) +
                           common::Val(r.lblEuVoimaperaisyys[1]);
    euP += common::Val(r.lblPeltotaseEuP);
    double P = common::Val(r.KasvilajiKg[1]) + common::Val(r.txtEdVuodenEuP) + common::Val(r.EsikasviKg[1]) +
               common::Val(r.LantaKg[1]) + common::Val(r.lblVoimaperaisyys[1]) + common::Val(r.lblPeltotaseP);
    double K = common::Val(r.KasvilajiKg[2]) + common::Val(r.txtEdVuodenK) + common::Val(r.EsikasviKg[2]) +
               common::Val(r.LantaKg[2]) + common::Val(r.lblVoimaperaisyys[2]);

    // A winter crop's spring fertiliser sits in slot 1 under the main box; it
    // counts once however its boxes stand.
    const bool paaMukana = t.chkLannoite;
    // A spring crop's second slot follows its own box alone, even when the main box is off.
    const bool toinenMukana = (t.chkLannoite && t.syysvilja) || t.chk2Lannoite;
    for (int paikka = 0; paikka < 2; ++paikka) {
        if (!(paikka == 0 ? paaMukana : toinenMukana))
            continue;
        const auto ravinteet = paikanRavinteet(t, paikka);
        P -= ravinteet[1];
        euP -= ravinteet[1];
        K -= ravinteet[2];
    }
    // Micronutrients belong to no slot, so they are taken off once, outside the loop and
    // independently of the boxes.
    if (t.hivenet) {
        P -= t.hivenet->mdHiventenP;
        euP -= t.hivenet->mdHiventenP;
        K -= t.hivenet->mdHiventenK;
    }
    // This must come after the deductions, since euP is complete only then. K keeps its own
    // balance.
    if (t.vaihdaYmp)
        P = euP;

    Viljasiirtyva s;
    // The crop "-" carries over no P or K, but the N below is still worked out from the manure.
    if (t.kasvi != "-") {
        s.txtSeurVuodenP = lomake::korjaus(-P);
        s.lblSeurVuodenEuP = lomake::korjaus(-euP);
        s.txtSeurVuodenK = lomake::korjaus(-K);
    } else {
        s.txtSeurVuodenP = s.lblSeurVuodenEuP = " 0";
        s.txtSeurVuodenK = lomake::korjaus(0);
    }
    if (t.lannat.LevityskertojenLkm() == 0) {
        s.txtSeurVuodenN = s.lblSeurVuodenEuN = " 0";
    } else {
        // A winter crop carries over only what was spread in spring.
        const int kerta = t.syysvilja ? 1 : 0;
        // The collection keeps this N below 0, and the minus makes it a positive carry-over like P
        // and K.
        s.lblSeurVuodenEuN = lomake::korjaus(-t.lannat.LannanSeurVuodenEuN(kerta));
        s.txtSeurVuodenN = t.vaihdaYmp ? s.lblSeurVuodenEuN : lomake::korjaus(-t.lannat.LannanSeurVuodenN(kerta));
    }
    return s;
}

// Builds the aid explanations of N and P piece by piece, leaving out corrections that are zero. It
// computes no needs itself, so the sums and the carry-over must be up to date before the call.
EuSelitteet MuodostaEuSelitteet(const Viljarivit& r, const Selitepohja& p)
{
    QString P = "Fosfori. ";
    if (p.vahennetty)
        P += " Vähennetty lannoitus. ";
    if (p.suojavilja)
        P = "Suojavilja. ";
    if (p.poikkeusKaytossa)
        P += "Fosforin käytön poikkeus, 15kg lannan P";
    else
        P += NaytteidenPPeruste(p.naytteita, p.pLuokka, r.lblEuKasvilaji[1], ": ");
    if (common::Val(r.txtEdVuodenEuP) != 0)
        P += ". Ed. vuoden korjaus " + r.txtEdVuodenEuP + "kg";
    if (common::Val(r.lblPeltotaseEuP) != 0)
        P += ". Peltotase " + lomake::desimaaliluku(r.lblPeltotaseEuP) + "kg";
    // The exception's 15 kg stands in place of the yield-corrected need, so neither the yield
    // level nor the total is mentioned with it.
    if (common::Val(r.lblEuVoimaperaisyys[1]) != 0 && !p.poikkeusKaytossa)
        P += ". Satotaso " + p.txtSatotaso + "kg " + lomake::korjaus(common::Val(r.lblEuVoimaperaisyys[1])) + "kg";
    if (common::Val(r.txtEdVuodenEuP) != 0 && !p.poikkeusKaytossa)
        P += ". Yhteensä " + QString::number(p.tarpeet.tarveEuP) + "kg";
    // The sign is turned again because a surplus lowers next year's need: a carry-over of 6 is
    // written as a correction of -6.
    P += ". Seur. vuoden korjaus " + lomake::korjaus(-common::Val(p.lblSeurVuodenEuP)) + "kg.";

    QString N = "Typpi. ";
    if (p.vahennetty)
        N += " Vähennetty lannoitus. ";
    N += p.kasvi + " " + r.lblEuKasvilaji[0] + "kg";
    if (p.syysvilja)
        N += " (syys-N: " + r.lblEuKasvilaji[2] + "kg)";
    N += MaalajiryhmienMaininta(p.maalajiryhmia);
    if (common::Val(r.lblPeltotaseEuN) != 0)
        N += ". Peltotase " + lomake::desimaaliluku(r.lblPeltotaseEuN) + "kg";
    if (p.tarkennuksenTyyppi != 0)
        N += ". N-lannoituksen tarkennus " + r.lblEuNtarkennus + "kg";
    if (common::Val(r.lblEuVoimaperaisyys[0]) != 0)
        N += ". Satotaso " + p.txtSatotaso + "kg: " + lomake::korjaus(common::Val(r.lblEuVoimaperaisyys[0])) + "kg";
    if (common::Val(r.txtEdVuodenEuN) != 0)
        N += ". Ed.vuoden korjaus: " + r.txtEdVuodenEuN + "kg";
    // For a winter crop the total is the spring need, with tarveEuN given in brackets as the
    // autumn part.
    if (!p.syysvilja)
        N += ". Yhteensä " + QString::number(p.tarpeet.tarveEuN) + "kg";
    else
        N += ". Yhteensä " + QString::number(p.tarpeet.tarveEuNsvKevat) +
             "kg (syys-N: " + QString::number(p.tarpeet.tarveEuN) + "kg)";
    if (common::Val(p.lblSeurVuodenEuN) != 0)
        N += ". Seur.vuoden korjaus " + lomake::korjaus(-common::Val(p.lblSeurVuodenEuN)) + "kg (lannan N)";
    N += ".";
    // Each text is cut to 240 characters, so a long one loses its end, where the carry-over
    // stands.
    return {N.left(240), P.left(240)};
}

// Fills the manure rows as negative whole kilograms. The conversion drops decimals towards zero,
// so -12.7 becomes -12. P and K are whole-year figures for both kinds of crop; N is split into
// spring and autumn for a winter crop.
Viljalannat NaytaLannanRavinteet(const clsColLanta& lannat, bool syysvilja)
{
    const auto teksti = [](double x) { return QString::number(qint64(x)); };
    Viljalannat l;
    l.LantaKg[1] = teksti(-lannat.LannanRavinteet(1));
    l.LantaKg[2] = teksti(-lannat.LannanRavinteet(2));
    l.lblEuLanta[1] = teksti(-lannat.LannanEuRavinteet(1));
    if (!syysvilja) {
        l.LantaKg[0] = teksti(-lannat.LannanRavinteet(0));
        l.lblEuLanta[0] = teksti(-lannat.LannanEuRavinteet(0));
        return l;
    }
    // Next year's N is kept below 0, so the spring label adds both supplies.
    constexpr int EdellinenSyksy = -1, Kevat = 1, Syyskylvo = 4;
    // Both parts end up negative and are added before the decimals are dropped: -5 carried from
    // the previous autumn and 20 spread in spring give -25.
    l.LantaKg[0] = teksti(lannat.LannanSeurVuodenN(EdellinenSyksy) - lannat.LannanRavinteet(0, Kevat));
    l.lblEuLanta[0] = teksti(lannat.LannanSeurVuodenEuN(EdellinenSyksy) - lannat.LannanEuRavinteet(0, Kevat));
    l.LantaKg[3] = teksti(-lannat.LannanRavinteet(0, Syyskylvo));
    l.lblEuLanta[2] = teksti(-lannat.LannanEuRavinteet(0, Syyskylvo));
    return l;
}

QString MuodostaLannoiteteksti(const LannoiteTaulukkoTyyppi& lannoitteet, qint16 lannoite, float kgHa, bool syysvilja,
                               qint16 kevatLannoite, float kevatKgHa)
{
    const auto oikeaTyhjaPois = [](const QString& t) {
        qsizetype n = t.size();
        while (n > 0 && t[n - 1].isSpace())
            --n;
        return t.left(n);
    };
    // An index outside the catalogue gives an empty record, so the text is still built, with blank
    // names.
    const auto tietue = [&](qint16 i) { return i >= 0 && i < lannoitteet.size() ? lannoitteet[i] : LannoiteTietue{}; };
    const LannoiteTietue paa = tietue(lannoite);
    QString teksti = paa.nimi.trimmed() + " " + oikeaTyhjaPois(paa.NPK) + "," + common::Str(kgHa);
    if (syysvilja)
        teksti += " /  " + oikeaTyhjaPois(tietue(kevatLannoite).lyhenne) + common::Str(kevatKgHa);
    return teksti + " kg/ha";
}

// Moves the yield by one press, landing on a multiple of 50 kg: 4000 goes to 4050 or 3950, and
// 4030 goes up to 4050. The limits come in tonnes and are compared in kilograms. A yield already
// at or beyond the limit in the chosen direction comes back unchanged, which tells the caller that
// no step was taken.
qint32 SatotasonAskel(qint32 satotaso, bool ylos, double alinTonnia, double ylinTonnia)
{
    if (!ylos && satotaso > alinTonnia * 1000)
        return qint32(common::Int((satotaso - 50) / 50.0)) * 50;
    if (ylos && satotaso < ylinTonnia * 1000)
        return qint32(common::Int((satotaso + 50) / 50.0)) * 50;
    return satotaso;
}

} // namespace crops
