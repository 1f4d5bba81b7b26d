/*
 * Works out how much of each application's N, P and K need is already met, and what the season
 * brings in all. LaskeKatetut combines the rounded fertiliser and manure sums per application,
 * carries P and K differences forward and caps each result; Vahennysjono turns those results into
 * reduction text. LaskeSaanti is separate and adds up unrounded figures. Nothing is stored between
 * calls.
 */
#include "crops/Kierroslaskenta.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "plandb/clsColLanta.h"

#include <algorithm>

namespace crops::kierrokset {

namespace {

double pitoisuus(const LannoiteTietue& l, int ravinne)
{
    return ravinne == 0 ? l.n : ravinne == 1 ? l.p : l.k;
}

bool onkoPaikassa(const Kierrospohja& p, int paikka)
{
    // Any nonzero index counts as occupied, even one the catalogue lacks, for which PaikanRavinne
    // gives 0.
    return p.paikat.at(paikka).lannoite != 0;
}

} // namespace

double PaikanRavinne(const Kierrospohja& p, int paikka, int ravinne)
{
    const Lannoitepaikka& l = p.paikat.at(paikka);
    if (l.lannoite <= 0 || l.lannoite >= p.lannoitteet.size())
        return 0;
    // The content is a percentage: 150 kg/ha at 20 % brings 30 kg.
    return double(l.kgHa) * pitoisuus(p.lannoitteet[l.lannoite], ravinne) / 100.0;
}

std::array<double, 3> KierrostenLannoitteet(const Kierrospohja& p, int ravinne)
{
    std::array<double, 3> lannoite{};
    for (int k = 0; k < 3; ++k)
        lannoite[k] = PaikanRavinne(p, k, ravinne);
    if (onkoPaikassa(p, 3) && p.taydennysKerralle >= 1 && p.taydennysKerralle <= 3) {
        const int k = p.taydennysKerralle - 1;
        // The extra half comes before the rounding below: a sum of 15.2 becomes 16 at the second
        // application but 15 at the first.
        lannoite[k] += PaikanRavinne(p, 3, ravinne) + (k > 0 ? 0.5 : 0.0);
    }
    for (double& x : lannoite)
        x = common::Int(x + 0.5);
    return lannoite;
}

std::array<double, 3> KierrostenLannat(const clsColLanta& lannat, int ravinne)
{
    if (lannat.LevityskertojenLkm() == 0)
        return {};
    return {double(lannat.LannanRavinteet(ravinne, -1) + lannat.LannanRavinteet(ravinne, 1)),
            double(lannat.LannanRavinteet(ravinne, 2)), double(lannat.LannanRavinteet(ravinne, 3))};
}

std::array<double, 3> LaskeKatetut(int ravinne, const Kierrospohja& p, const Katetut& e)
{
    const std::array<double, 3> lannoite = KierrostenLannoitteet(p, ravinne);
    const std::array<double, 3> lanta = KierrostenLannat(p.lannat, ravinne);
    const std::array<double, 3>& katto = e.katto;

    double c1 = lannoite[0] + lanta[0] - e.ensimmaiseltaPois;
    // P and K left over, or short, pass on only from an application that was covered.
    const bool siirtyy = ravinne != 0;
    double d1 = 0;
    // Taken before c1 is capped, since the cap would hide the surplus. With a need of 20, a cover
    // of 30 passes on 10, while a cover of 12 passes on -8 and lowers the next application's
    // cover.
    if (siirtyy && (onkoPaikassa(p, 0) || p.lannat.LevityskertojenLkm(1) > 0 || p.lannat.LevityskertojenLkm(-1) > 0))
        d1 = c1 - katto[0];
    c1 = std::min(c1, katto[0]);

    double c2 = lannoite[1] + d1 + lanta[1];
    double d2 = 0;
    if (siirtyy && (onkoPaikassa(p, 1) || p.lannat.LevityskertojenLkm(2) > 0))
        d2 = c2 - katto[1];
    c2 = std::min(c2, katto[1]);

    double c3 = lannoite[2] + d2 + lanta[2];
    c3 = std::min(c3, katto[2]);

    if (ravinne == 1) {
        // With a need of 50 and a cover of 10, 40 would be left to give, so the cover is raised to
        // 30. This comes after the carrying, so the third application's sum is unaffected.
        if (katto[1] - c2 > 20)
            c2 = katto[1] - 20;
        if (e.kolmannenPKatetaan && katto[2] - c3 > 0)
            c3 = katto[2];
    }
    return {c1, c2, c3};
}

QString Vahennysjono(const std::array<double, 3>& c)
{
    // A general number; a zero never shows a sign.
    const auto luku = [](double x) { return common::Str(x + 0.0).trimmed(); };
    // Covers become reductions by changing sign: 30, 0 and -5 give "-30/0/5".
    return luku(-c[0]) + "/" + luku(-c[1]) + "/" + luku(-c[2]);
}

Saanti LaskeSaanti(const Kierrospohja& p, const std::array<QString, 3>& lblLanta,
                   const std::array<QString, 2>& lblYmpLanta, const LANNOITA::Hivenlannoitteet* hivenet)
{
    Saanti s;
    for (int paikka = 0; paikka < 4; ++paikka) {
        // The supplementary fertiliser counts whatever its box shows.
        if (paikka < 3 && !p.paikat[paikka].valittu)
            continue;
        for (int i = 0; i < 3; ++i)
            s.npk[i] += PaikanRavinne(p, paikka, i);
    }
    // Copied before any manure is counted, because `eu` has its own manure labels. The labels hold
    // negated figures, so subtracting "-40" adds 40.
    s.eu = {s.npk[0], s.npk[1]};
    for (int i = 0; i < 3; ++i)
        s.npk[i] -= common::Val(lblLanta[i]);
    for (int i = 0; i < 2; ++i)
        s.eu[i] -= common::Val(lblYmpLanta[i]);
    if (hivenet) {
        s.npk[0] += hivenet->mdHiventenN;
        s.npk[1] += hivenet->mdHiventenP;
        s.npk[2] += hivenet->mdHiventenK;
        s.eu[0] += hivenet->mdHiventenN;
        s.eu[1] += hivenet->mdHiventenP;
    }
    return s;
}

} // namespace crops::kierrokset
