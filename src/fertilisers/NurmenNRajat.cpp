/*
 * Finds the nitrogen limits of a grass crop by table lookup and then corrects them in a fixed
 * order. HaeNurmenNRajat picks a base total and three amounts by crop, region, soil group, cuts
 * and production form, adds the re-establishment amount, takes the contract's three quarters and
 * last applies the nitrogen refinement. The order matters: the contract's cut covers the added
 * amount, while the refinement comes off the already lowered figures. Among the amounts -1 means
 * no value, and a crop the tables do not know ends in the default result.
 */
#include "fertilisers/NurmenNRajat.h"

#include "common/NumberRules.h"
#include "fertilisers/Kertajono.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <initializer_list>

namespace lannoita2007 {

namespace {

using LANNOITA::Maalajiryhma;

constexpr qint16 ei = -1;

using Kerrat = std::array<qint16, 3>;

// The result also serves as an array index: false picks the row of regions 0-1 and true that of
// region 2.
bool pohjoinen(qint16 alue)
{
    return alue == 2;
}

// Leaves out the -1 entries, so 80/40/-1 adds up to 120 and not 119.
qint16 summaNollastaYlos(const Kerrat& n)
{
    qint16 s = 0;
    for (qint16 m : n)
        s += m >= 0 ? m : 0;
    return s;
}

NurmenNRajat rajat(const Kerrat& n, qint16 yhteensa, const QString& selite)
{
    return {{yhteensa, n[0], n[1], n[2]}, selite};
}

const QString yksiKerta = " (vain 1 levityskerta, maksimi ohjeesta \"muut nurmikasvustot\")";

// "Muut nurmikasvustot" by cuts 1-3, regions 0-1 / 2 and soil group; the total
// is the sum of the amounts.
const std::array<std::array<std::array<Kerrat, 3>, 2>, 3> muutNurmikasvustot{{
    {{{{{120, ei, ei}, {100, ei, ei}, {90, ei, ei}}}, {{{100, ei, ei}, {90, ei, ei}, {80, ei, ei}}}}},
    {{{{{80, 40, ei}, {70, 30, ei}, {60, 30, ei}}}, {{{70, 30, ei}, {60, 30, ei}, {50, 30, ei}}}}},
    {{{{{70, 30, 20}, {60, 20, 20}, {60, 15, 15}}}, {{{60, 20, 20}, {60, 15, 15}, {40, 20, 20}}}}},
}};

const QStringList nurmet{"Monivuotinen nurmi", "1 v. raiheinä", "Vihantavilja+raiheinä"};

// Silage and hay: season totals by regions 0-1 / 2, soil group and cuts 1-3.
const std::array<std::array<std::array<qint16, 3>, 3>, 2> sailorehunYhteensa{{
    {{{120, 200, 240}, {120, 200, 230}, {90, 160, 190}}},
    {{{100, 200, 230}, {90, 200, 230}, {80, 160, 190}}},
}};

std::optional<NurmenNRajat> sailorehu(qint16 alue, Maalajiryhma ryhma, const QString& kasvi, qint16 kerrat)
{
    Kerrat n;
    QString selite;
    if (nurmet.contains(kasvi)) {
        if (ryhma == Maalajiryhma::Eloperaiset)
            n = {90, 70, 30};
        else if (ryhma == Maalajiryhma::Savimaat && !pohjoinen(alue))
            n = {100, 100, 40};
        else
            n = {100, 100, 30};
        selite = kasvi + (kerrat == 1 ? "," + yksiKerta : QString());
    } else if (kasvi == "Apilapitoinen nurmi" || kasvi == "Apilavaltainen nurmi") {
        n = kasvi == "Apilapitoinen nurmi" ? Kerrat{80, 50, 20} : Kerrat{60, 40, 0};
        selite = "Monivuotiset nurmet" + (kerrat == 1 ? yksiKerta : QString());
    } else {
        return std::nullopt;
    }
    if (kerrat < 1 || kerrat > 3)
        return std::nullopt;
    // The total has its own table, while the amounts do not depend on the number of cuts:
    // "Monivuotinen nurmi" in region 0 on soil groups 0-1 with one cut has a total of 120 beside a
    // first amount of 100.
    const qint16 yhteensa = sailorehunYhteensa[pohjoinen(alue)][int(ryhma)][kerrat - 1];
    return rajat(n, yhteensa, selite);
}

std::optional<NurmenNRajat> laidun(qint16 alue, Maalajiryhma ryhma, const QString& kasvi)
{
    // Rows: regions 0-1 on soil 0-1, regions 0-1 on soil 2, region 2 on soil
    // 0-1, region 2 on soil 2.
    static const std::array<qint16, 4> yhteensa{200, 170, 170, 150};
    // Region 2 adds 2 and Eloperaiset adds 1, so that pair reads row 3, with a total of 150; the
    // same row number serves the amounts.
    const int rivi = (pohjoinen(alue) ? 2 : 0) + (ryhma == Maalajiryhma::Eloperaiset ? 1 : 0);
    std::array<Kerrat, 4> n;
    if (nurmet.contains(kasvi))
        n = {{{80, 80, 40}, {70, 60, 40}, {70, 60, 40}, {70, 50, 30}}};
    else if (kasvi == "Apilapitoinen nurmi")
        n = {{{60, 40, 20}, {50, 30, 20}, {60, 40, 20}, {50, 30, 20}}};
    else if (kasvi == "Apilavaltainen nurmi")
        n = {{{50, 30, 0}, {40, 20, 0}, {50, 30, 0}, {40, 20, 0}}};
    else
        return std::nullopt;
    return rajat(n[rivi], yhteensa[rivi], "Moni- tai yksivuotiset laidunnurmet");
}

// The amounts, total and explanation by the crop, before the season's
// corrections; nothing when the crop, the cuts or the production form give none.
std::optional<NurmenNRajat> kasvinRajat(qint16 alue, Maalajiryhma ryhma, const QString& kasvi, qint16 tuotantomuoto,
                                        qint16 kerrat)
{
    const bool eloperainen = ryhma == Maalajiryhma::Eloperaiset;
    if (kasvi == "Perust. ilman suojaviljaa (kevät)") {
        const Kerrat n{qint16(eloperainen ? 70 : 80), 30, ei};
        // One cut takes the first amount; any other number takes both.
        return rajat(n, kerrat == 1 ? n[0] : summaNollastaYlos(n), "Perustaminen ilman suojakasvia");
    }
    if (kasvi == "Perustaminen kesällä") {
        const qint16 n1 = KesaperustamisenNRaja(alue, ryhma);
        return rajat({n1, ei, ei}, n1, "Perustaminen kesällä");
    }
    if (kasvi == "Perustaminen syksyllä")
        return rajat({30, ei, ei}, 30, "Perustaminen syksyllä");
    if (kasvi == "Muut nurmikasvustot") {
        if (kerrat < 1 || kerrat > 3)
            return std::nullopt;
        const Kerrat& n = muutNurmikasvustot[kerrat - 1][pohjoinen(alue)][int(ryhma)];
        return rajat(n, summaNollastaYlos(n), "Muut nurmikasvustot");
    }
    static const QStringList vihantaviljat{"Vihantavilja", "Kokovilja", "Kokovilja suojakasvina (perustaminen)",
                                           "Vihantavilja suojakasvina (perustaminen)"};
    if (vihantaviljat.contains(kasvi)) {
        static const std::array<std::array<qint16, 3>, 2> n1{{{120, 100, 90}, {100, 90, 80}}};
        const qint16 n = n1[pohjoinen(alue)][int(ryhma)];
        return rajat({n, ei, ei}, n, "Vihantavilja, kokovilja");
    }
    // Crops that reach this point depend on the production form; those named above were settled
    // without it. Forms 0 and 2 share one set of tables.
    if (tuotantomuoto == 0 || tuotantomuoto == 2)
        return sailorehu(alue, ryhma, kasvi, kerrat);
    if (tuotantomuoto == 1)
        return laidun(alue, ryhma, kasvi);
    return std::nullopt;
}

qint16 kolmeNeljasosaa(qint16 n)
{
    // Int drops the fraction: 0.75 * 230 is 172.5, which becomes 172.
    return qint16(common::Int(0.75 * n));
}

// Fits the amounts under T: each by three quarters in turn, then the first one
// kilogram at a time; when even that does not do, no amount is allowed.
void sovitaRajaan(std::initializer_list<qint16*> maarat, qint16& T)
{
    const auto summa = [&] {
        int s = 0;
        for (const qint16* n : maarat)
            s += *n;
        return s;
    };
    if (summa() <= T)
        return;
    // Stops as soon as the sum fits: 100 and 100 under 150 go to 75 and 100, still 175, then to 75
    // and 75, which fits.
    for (qint16* n : maarat) {
        *n = kolmeNeljasosaa(*n);
        if (summa() <= T)
            return;
    }
    qint16& N1 = **maarat.begin();
    // The step count starts at N1, so N1 ends at 0 at the lowest even if the sum is still over T.
    for (qint16 askelia = N1; askelia > 0 && summa() > T; --askelia)
        --N1;
    // The other amounts alone exceed T here; clearing T as well makes the caller store a total of
    // 0.
    if (summa() > T) {
        T = 0;
        for (qint16* n : maarat)
            *n = -1;
    }
}

} // namespace

QString NurmenNRajat::kertajono() const
{
    return Kertajono::Muodosta(maarat.N1, maarat.N2, maarat.N3);
}

qint16 KesaperustamisenNRaja(qint16 alue, Maalajiryhma ryhma)
{
    // The region counts only for Eloperaiset: 50 in regions 0-1 and 40 in region 2; the other soil
    // groups get 60 in all regions.
    return ryhma != Maalajiryhma::Eloperaiset ? 60 : pohjoinen(alue) ? 40 : 50;
}

void LisaaPerustaminenSadonJalkeen(qint16 alue, Maalajiryhma ryhma, qint16 korjuukerrat, bool perustaminenKesalla,
                                   bool perustaminenSyksylla, NurmenNRajat& r)
{
    qint16 E = 0;
    // When both flags are set, summer wins and autumn is ignored.
    if (perustaminenKesalla) {
        E = KesaperustamisenNRaja(alue, ryhma);
        r.selite += " +perustaminen kesällä";
    } else if (perustaminenSyksylla) {
        E = 30;
        r.selite += " +perustaminen syksyllä";
    }
    NMaarat& m = r.maarat;
    // The amount replaces what the table had there: with one cut and summer establishment on
    // Savimaat in region 0, silage limits of 100/100/40 become 100/60/40.
    if (E != 0 && m.N1 >= 0) {
        if (korjuukerrat == 1)
            m.N2 = E;
        else if (korjuukerrat == 2)
            m.N3 = E;
        else if (korjuukerrat == 3)
            m.N1 = m.N2 = m.N3 = -1;
    }
    // The sum is formed as a double so that CInt receives the full value even when it is beyond 16
    // bits.
    m.yhteensa = common::CInt(double(m.yhteensa) + E);
}

NurmenNRajat HaeNurmenNRajat(qint16 alue, Maalajiryhma ryhma, const QString& kasvi, qint16 tuotantomuoto,
                             qint16 korjuukerrat, bool perustaminenKesalla, bool perustaminenSyksylla,
                             qint16 tarkennuksenTyyppi, double analyysi, bool laajaperainen)
{
    // Region and soil group index the tables later, so they are checked before the lookup.
    if (alue < 0 || alue > 2 || !LANNOITA::onTunnettu(ryhma))
        return {};
    std::optional<NurmenNRajat> r = kasvinRajat(alue, ryhma, kasvi, tuotantomuoto, korjuukerrat);
    if (!r)
        return {};
    LisaaPerustaminenSadonJalkeen(alue, ryhma, korjuukerrat, perustaminenKesalla, perustaminenSyksylla, *r);
    if (laajaperainen)
        KorjaaLaajaperaisenNurmenNRajat(kasvi, tuotantomuoto, korjuukerrat, r->maarat);
    // With type 1 and an analysis of 35, R1 is -15, so a total of 200 and a first amount of 100
    // end as 185 and 85.
    const NVahennykset v = LaskeNTarkennuksenVahennys(tarkennuksenTyyppi, analyysi);
    // An unknown refinement type clears the figures to -1 but keeps the explanation text.
    if (!KorjaaNRajat(tarkennuksenTyyppi, v, r->maarat))
        r->maarat = NMaarat{};
    return *r;
}

void KorjaaLaajaperaisenNurmenNRajat(const QString& kasvi, qint16 tuotantomuoto, qint16 korjuukerrat, NMaarat& m)
{
    if (!OnkoLaajaperaisenNurmenKasvi(kasvi, tuotantomuoto))
        return;
    qint16 T = kolmeNeljasosaa(m.yhteensa);
    if (korjuukerrat == 1) {
        // A total of 120 gives a T of 90, so a first amount of 100 drops to 75 while 80 stays; min
        // then catches an amount still above T.
        if (m.N1 >= T)
            m.N1 = kolmeNeljasosaa(m.N1);
        m.N1 = std::min(m.N1, T);
    } else if (korjuukerrat == 2) {
        sovitaRajaan({&m.N1, &m.N2}, T);
    } else if (korjuukerrat == 3) {
        sovitaRajaan({&m.N1, &m.N2, &m.N3}, T);
    }
    // Stored last because sovitaRajaan may have set T to 0. Cuts outside 1 to 3 change only the
    // total.
    m.yhteensa = T;
}

std::optional<QString> OnkoLaajaperaisenNurmenKasvi(const QString& kasvi, qint16 tuotantomuoto)
{
    static const QStringList kasvit{"Monivuotinen nurmi",
                                    "Apilapitoinen nurmi",
                                    "Apilavaltainen nurmi",
                                    "1 v. raiheinä",
                                    "Vihantavilja+raiheinä",
                                    "Vihantavilja",
                                    "Kokovilja",
                                    "Muut nurmikasvustot",
                                    "Vihantavilja suojakasvina (perustaminen)",
                                    "Kokovilja suojakasvina (perustaminen)"};
    if (tuotantomuoto == 1)
        return "Laajap. nurmituotannon sopimuksessa mainittu tuotantomuoto \"laidun\". ";
    if (kasvit.contains(kasvi))
        return "Laajap. nurmituotannon sopimuksessa mainittu kasvilaji. ";
    return std::nullopt;
}

} // namespace lannoita2007
