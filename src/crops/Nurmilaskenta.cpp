#include "crops/Nurmilaskenta.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "plandb/clsColLanta.h"

#include <algorithm>

namespace crops::nurmet {

namespace {

double v(const QString& teksti)
{
    return common::Val(teksti);
}

// A general number; a zero never shows a sign.
QString luku(double x)
{
    return common::Str(x + 0.0).trimmed();
}

double pitoisuus(const LannoiteTietue& l, int ravinne)
{
    return ravinne == 0 ? l.n : ravinne == 1 ? l.p : l.k;
}

// What a slot brings of the nutrient, kg/ha; nothing for an index the catalogue lacks.
double paikanRavinne(const Nurmitilanne& t, int paikka, int ravinne)
{
    const Lannoitepaikka& p = t.paikat.at(paikka);
    if (p.lannoite <= 0 || p.lannoite >= t.lannoitteet.size())
        return 0;
    return double(p.kgHa) * pitoisuus(t.lannoitteet[p.lannoite], ravinne) / 100.0;
}

bool onkoPaikassa(const Nurmitilanne& t, int paikka)
{
    return t.paikat.at(paikka).lannoite != 0;
}

} // namespace

QString FRMLaskeRavinteenVahennykset(int ravinne, bool kaytaPoikkeusta, const Nurmiluvut& luvut, const Nurmitilanne& t)
{
    std::array<double, 3> katto{};
    for (int k = 0; k < 3; ++k)
        katto[k] = common::CInt(v(luvut.tarve[k][ravinne]));
    if (ravinne == 1 && kaytaPoikkeusta && t.poikkeusKg > 0)
        katto = {double(t.poikkeusKg), 0, 0};

    // Each application's fertiliser by its slot, whatever its box; the
    // supplementary adds to its application, with a half more after the first.
    std::array<double, 3> lannoite{};
    for (int k = 0; k < 3; ++k)
        lannoite[k] = paikanRavinne(t, k, ravinne);
    if (onkoPaikassa(t, 3) && t.taydennysKerralle >= 1 && t.taydennysKerralle <= 3) {
        const int k = t.taydennysKerralle - 1;
        lannoite[k] += paikanRavinne(t, 3, ravinne) + (k > 0 ? 0.5 : 0.0);
    }
    for (double& x : lannoite)
        x = common::Int(x + 0.5);

    // Last autumn's spreadings count for the first application.
    std::array<double, 3> lanta{};
    if (t.lannat.LevityskertojenLkm() > 0) {
        lanta[0] = t.lannat.LannanRavinteet(ravinne, -1) + t.lannat.LannanRavinteet(ravinne, 1);
        lanta[1] = t.lannat.LannanRavinteet(ravinne, 2);
        lanta[2] = t.lannat.LannanRavinteet(ravinne, 3);
    }
    const double korjaus = ravinne == 2 ? v(luvut.txtEdVuodenKorjaus[2]) : v(luvut.txtEdVuodenEuKorjaus[ravinne]);

    double c1 = lannoite[0] + lanta[0] - korjaus;
    if (ravinne == 0)
        c1 -= v(luvut.lblPeltotaseEuN);
    else if (ravinne == 1)
        c1 -= v(luvut.lblPeltotaseEuP);
    // P and K left over, or short, pass on only from an application that was covered.
    const bool siirtyy = ravinne != 0;
    double d1 = 0;
    if (siirtyy && (onkoPaikassa(t, 0) || t.lannat.LevityskertojenLkm(1) > 0 || t.lannat.LevityskertojenLkm(-1) > 0))
        d1 = c1 - katto[0];
    c1 = std::min(c1, katto[0]);

    double c2 = lannoite[1] + d1 + lanta[1];
    double d2 = 0;
    if (siirtyy && (onkoPaikassa(t, 1) || t.lannat.LevityskertojenLkm(2) > 0))
        d2 = c2 - katto[1];
    c2 = std::min(c2, katto[1]);

    double c3 = lannoite[2] + d2 + lanta[2];
    c3 = std::min(c3, katto[2]);

    if (ravinne == 1) {
        if (katto[1] - c2 > 20)
            c2 = katto[1] - 20;
        // With two cuts and a re-establishment the third application is the
        // establishment and keeps its P; otherwise no P is left to give there.
        if ((!t.perustaminen || t.korjuukerrat != 2) && katto[2] - c3 > 0)
            c3 = katto[2];
    }
    return luku(-c1) + "/" + luku(-c2) + "/" + luku(-c3);
}

std::array<bool, 3> LasketutKierrokset(qint16 korjuukerrat, bool perustaminen)
{
    return {korjuukerrat >= 1, korjuukerrat == 2 || korjuukerrat == 3 || (korjuukerrat == 1 && perustaminen),
            korjuukerrat == 3 || (korjuukerrat == 2 && perustaminen)};
}

Tarveyhteensa FRMLaskeTarveYhteensa(bool laskeEu, const Nurmiluvut& luvut, const Nurmitilanne& t,
                                    const Tarveyhteensa& edelliset)
{
    Tarveyhteensa tulos = edelliset;
    const std::array<bool, 3> rivit = LasketutKierrokset(t.korjuukerrat, t.perustaminen);
    std::array<double, 3> tarve{};
    for (int k = 0; k < 3; ++k) {
        if (!rivit[k])
            continue;
        for (int i = 0; i < 3; ++i)
            tarve[i] += v(luvut.tarve[k][i]);
    }
    const double korjausN = v(luvut.txtEdVuodenEuKorjaus[0]);
    const double korjausP = v(luvut.txtEdVuodenEuKorjaus[1]);
    if (t.kasviValittu)
        tulos.lblTarveYht = {luku(tarve[0] + korjausN), luku(tarve[1] + korjausP),
                             luku(tarve[2] + v(luvut.txtEdVuodenKorjaus[2]))};
    else
        tulos.lblTarveYht = {"0", "0", "0"};
    if (!laskeEu)
        return tulos;

    if (t.kasviValittu)
        tulos.lblEuTarveYht[0] = luku(t.nRajaYhteensa + korjausN + v(luvut.lblPeltotaseEuN));
    else
        tulos.lblEuTarveYht = {"0", "0"};
    // Under the exception, with manure bringing aid P and no application's
    // fertiliser holding P, the manure may bring the exception's kg.
    bool fosforia = false;
    for (int paikka = 0; paikka < 3; ++paikka)
        fosforia = fosforia || paikanRavinne(t, paikka, 1) > 0;
    const double peltotaseP = v(luvut.lblPeltotaseEuP);
    if (fosforia || t.poikkeusKg == 0 || v(luvut.lblYmpLanta[1]) == 0)
        tulos.lblEuTarveYht[1] = luku(tarve[1] + korjausP + peltotaseP);
    else
        tulos.lblEuTarveYht[1] = luku(peltotaseP + korjausP + t.poikkeusKg);
    return tulos;
}

Nurmisaanti FRMLaskeRavinnesaanti(const Nurmiluvut& luvut, const Nurmitilanne& t)
{
    std::array<double, 3> saanti{};
    for (int paikka = 0; paikka < 4; ++paikka) {
        // The supplementary fertiliser counts whatever its box shows.
        if (paikka < 3 && !t.paikat[paikka].valittu)
            continue;
        for (int i = 0; i < 3; ++i)
            saanti[i] += paikanRavinne(t, paikka, i);
    }
    std::array<double, 2> eu{saanti[0], saanti[1]};
    for (int i = 0; i < 3; ++i)
        saanti[i] -= v(luvut.lblLanta[i]);
    for (int i = 0; i < 2; ++i)
        eu[i] -= v(luvut.lblYmpLanta[i]);
    if (t.hivenet) {
        saanti[0] += t.hivenet->mdHiventenN;
        saanti[1] += t.hivenet->mdHiventenP;
        saanti[2] += t.hivenet->mdHiventenK;
        eu[0] += t.hivenet->mdHiventenN;
        eu[1] += t.hivenet->mdHiventenP;
    }
    Nurmisaanti tulos;
    for (int i = 0; i < 3; ++i)
        tulos.lblSaantiYht[i] = common::Format(saanti[i], "0");
    for (int i = 0; i < 2; ++i)
        tulos.lblEuSaantiYht[i] = common::Format(eu[i], "0");
    return tulos;
}

Nurmisiirtyva LaskeNurmenSiirtyvat(const Nurmisaanti& saanti, const Tarveyhteensa& tarpeet, const clsColLanta& lannat)
{
    Nurmisiirtyva s;
    s.txtSeurVuodenP = common::Format(v(saanti.lblSaantiYht[1]) - v(tarpeet.lblTarveYht[1]), "+0;-0;0");
    s.txtSeurVuodenK = common::Format(v(saanti.lblSaantiYht[2]) - v(tarpeet.lblTarveYht[2]), "+0;-0;0");
    s.lblSeurVuodenEuP =
        common::Format(common::CInt(v(saanti.lblEuSaantiYht[1]) - v(tarpeet.lblEuTarveYht[1])), "+0;-0;0");
    if (lannat.LevityskertojenLkm() > 0) {
        s.lblSeurVuodenEuN = common::Format(-double(lannat.LannanSeurVuodenEuN()), "+0;-0");
        s.txtSeurVuodenN = common::Format(-double(lannat.LannanSeurVuodenN()), "+0;-0");
    }
    return s;
}

Kierrosrajat KierroksenRajat(int k, const QString& tarveN, const QString& vahennysN, const QString& tarveP,
                             const QString& vahennysP)
{
    Kierrosrajat r;
    r.n = common::CInt(v(tarveN) + v(vahennysN));
    r.p = common::CInt(v(tarveP) + v(vahennysP));
    if (k == 1)
        r.p = std::min(r.p, 20);
    else if (k == 2)
        r.p = std::min(r.p, 0);
    return r;
}

qint32 PoikkeuksenLantaP(int k, const QString& rajattuVahennys, qint16 poikkeusKg)
{
    if (!PERUS::OnkoNumeerinen(rajattuVahennys.trimmed()))
        return 0;
    const double p = v(rajattuVahennys) + (k == 0 ? poikkeusKg : 0);
    return p < 0 ? 0 : common::CInt(p);
}

} // namespace crops::nurmet
