/*
 * Works out a cereal parcel's nutrient needs and yield corrections from plain arguments and the
 * rule tables. N, P and K each take two steps: one function gives a figure per soil sample,
 * another reduces that list to a single parcel figure. For P and K a further function writes the
 * explanation from the same list, so the number and its text agree only when both get the same
 * one. The yield functions sort the crop name into a class and read that class's constants.
 * Nothing but the constant name lists lives on between calls.
 */
#include "crops/Viljantarpeet.h"

#include "common/NumberRules.h"
#include "fertilisers/FosforiJaKaliumrajat.h"
#include "fertilisers/NKorjaukset.h"
#include "fertilisers/Ravinnetaulukot.h"
#include "fertilisers/VahennetytRajat.h"

#include <QStringList>
#include <algorithm>

namespace crops::viljat {

namespace {

// The yield classes: oil crops and rye grass grow less per hectare, rye in between.
enum class Satoluokka { Viljat, Oljykasvit, Rukiit };

// The name must match a list entry exactly, capitals included. A text found in none of the lists
// gives no class, and the callers settle that differently: no base yield, a bar of width 0, no N
// or P correction, but the cereal scale in SatotasonOletus.
std::optional<Satoluokka> satoluokka(const QString& kasvi)
{
    static const QStringList viljat{"Ohra",       "Kaura",     "Mallasohra", "Ohra/kaura seosvilja",
                                    "Kevätvehnä", "Syysvehnä", "Ruisvehnä",  "Spelttivehnä",
                                    "Muu vilja"};
    static const QStringList oljykasvit{"Kevätrypsi", "Kevätrapsi", "Syysrypsi", "Syysrapsi", "Ruistankio"};
    static const QStringList rukiit{"Syysruis", "Kevätruis"};
    if (viljat.contains(kasvi))
        return Satoluokka::Viljat;
    if (oljykasvit.contains(kasvi))
        return Satoluokka::Oljykasvit;
    if (rukiit.contains(kasvi))
        return Satoluokka::Rukiit;
    return std::nullopt;
}

struct Luokka {
    qint16 perus;
    // kg of N and of P per kg of yield above the base, as a ratio.
    double nOsoittaja, nNimittaja;
    double pOsoittaja, pNimittaja;
    // The ends in kg/ha between which SatotasopalkinLeveys measures the bar. It divides by their
    // difference, so ylin has to stay above alin in each class.
    qint16 alin, ylin;
};

Luokka luokanArvot(Satoluokka luokka)
{
    switch (luokka) {
    case Satoluokka::Oljykasvit:
        // The P divisor is a quarter of the base, 437.5, so 3 kg of P is reached at 2187.5 kg/ha.
        return {1750, 10, 250, 3, 1750 * 1.25 - 1750, 1500, 3000};
    case Satoluokka::Rukiit:
        return {3000, 10, 500, 3, 750, 3000, 4500};
    case Satoluokka::Viljat:
        break;
    }
    return {4000, 10, 500, 3, 1000, 3000, 6000};
}

// Rounds half up by adding 0.5 before the floor, then limits the result to 0..ylaraja. A yield
// under the base gives a negative x and so 0, which means a low yield never lowers the need. For a
// cereal at 4450 kg/ha the N share is 450 * 10 / 500 = 9 and the P share 450 * 3 / 1000 = 1.35,
// which becomes 1.
qint16 rajattu(double x, qint16 ylaraja)
{
    return qint16(std::clamp(common::Int(x + 0.5), 0.0, double(ylaraja)));
}

// lkm must not be 0; LaskeNtarve returns before this on an empty list. If each sample has -1 for
// the autumn N, the sum -3 over 3 samples gives -1 again, so the mark for a missing rule survives
// the mean.
qint16 keskiarvo(qint32 summa, qsizetype lkm)
{
    return qint16(common::Int(double(summa) / double(lkm)));
}

// One line per sample, then their count.
QString naytteidenRivit(const QList<Naytetiedot>& naytteet, const QList<qint16>& maarat, QString Naytetiedot::*luokka)
{
    return NaytteidenRivit(naytteet, maarat, luokka) + "Näytteitä yhteensä " + common::Str(int(maarat.size())) +
           " kpl.\n";
}

QString keskiarvorivi(const QList<qint16>& maarat)
{
    return "\n\n" + NaytteidenKeskiarvorivi(maarat);
}

} // namespace

// Ruisvehnä and Spelttivehnä belong here though their names lack the "Syys" beginning, so a test
// on the beginning of the name could not replace the list.
bool OnkoSyysvilja(const QString& kasvi)
{
    static const QStringList syysviljat{"Syysruis", "Syysvehnä", "Syysrypsi", "Syysrapsi", "Ruisvehnä", "Spelttivehnä"};
    return syysviljat.contains(kasvi);
}

lannoita2007::ViljanNRaja NaytteenNRaja(const Naytetiedot& nayte, qint16 alue, const QString& kasvi, bool vahennetty)
{
    const LANNOITA::Maalajiryhma ryhma = LANNOITA::HaeMaalajiryhma(nayte.maalaji);
    if (vahennetty)
        return lannoita2007_vahennetty::HaeViljanNRajaVahennetty(alue, ryhma, kasvi).rajat;
    return lannoita2007::HaeViljanNRaja(alue, ryhma, kasvi);
}

// Sums are kept in 32 bits so that adding many 16-bit figures does not overflow. Limits of 170,
// 170 and 160 add up to 500 and give 166.
std::optional<NTarpeet> LaskeNtarve(const QList<lannoita2007::ViljanNRaja>& naytteittain)
{
    if (naytteittain.isEmpty())
        return std::nullopt;
    qint32 euN = 0, N = 0, syysN = 0;
    for (const lannoita2007::ViljanNRaja& r : naytteittain) {
        // One sample without a rule or a limit ends the whole calculation, so a mean is never
        // taken over just some of the samples. Only the limit is tested; the need and the autumn N
        // are added as they come.
        if (!r.loytyi || r.raja == -1)
            return std::nullopt;
        euN += r.raja;
        N += r.tarve;
        syysN += r.syysN;
    }
    const qsizetype n = naytteittain.size();
    return NTarpeet{keskiarvo(euN, n), keskiarvo(N, n), keskiarvo(syysN, n)};
}

// The order of the tests decides: reduced fertilisation wins even when the cereal is a cover crop.
// The result has one limit per sample in the order of the samples, and PtarpeenSelitys is given
// the two lists side by side.
QList<qint16> NaytteidenPRajat(const QList<Naytetiedot>& naytteet, const QString& kasvi, bool suojavilja,
                               bool vahennetty)
{
    QList<qint16> rajat;
    for (const Naytetiedot& n : naytteet) {
        if (vahennetty)
            rajat << lannoita2007_vahennetty::HaePRajaVahennetty(n.pLuokka, kasvi);
        else if (suojavilja)
            rajat << lannoita2007::HaeSuojaviljanFosforiraja(n.pLuokka);
        else
            rajat << lannoita2007::HaeViljanFosforiraja(n.pLuokka, kasvi);
    }
    return rajat;
}

std::optional<qint16> LaskePtarve(const QList<qint16>& rajat)
{
    if (rajat.isEmpty())
        return std::nullopt;
    // This test has to come before the mean: limits of 8, 0 and 10 give 0 here, where the mean
    // alone would give 6.
    if (std::ranges::any_of(rajat, [](qint16 p) { return p <= 0; }))
        return qint16(0);
    return NaytteidenKeskiarvo(rajat);
}

QString PtarpeenSelitys(const QList<Naytetiedot>& naytteet, const QList<qint16>& rajat, bool suojavilja,
                        bool vahennetty)
{
    if (rajat.isEmpty())
        return "?";
    QString teksti = naytteidenRivit(naytteet, rajat, &Naytetiedot::pLuokka);
    // Uses the same test, zero or below, as LaskePtarve, so the sentence chosen here fits the need
    // shown: the mean when no sample forbids P, otherwise one of two texts depending on whether
    // all samples forbid it or just some.
    const auto nollia = std::ranges::count_if(rajat, [](qint16 p) { return p <= 0; });
    if (nollia == 0)
        teksti += keskiarvorivi(rajat);
    else if (nollia == rajat.size())
        teksti += "\n\nLohkolla ei sallita P-lannoitusta";
    else
        teksti += "\n\nYksi näytteistä on niin korkea, että koko lohkolla ei sallita P-lannoitusta";
    if (vahennetty)
        teksti += "\n\nLisätoimi: vähennetty lannoitus";
    if (suojavilja)
        teksti += ", suojavilja.";
    return teksti;
}

QList<qint16> NaytteidenKTarpeet(const QList<Naytetiedot>& naytteet)
{
    QList<qint16> tarpeet;
    for (const Naytetiedot& n : naytteet)
        tarpeet << LANNOITA::HaeKaliumtarve(n.kLuokka);
    return tarpeet;
}

// A zero is averaged like any other figure, unlike in LaskePtarve: needs of 0, 60 and 90 give 50.
std::optional<qint16> LaskeKtarve(const QList<qint16>& tarpeet)
{
    if (tarpeet.isEmpty())
        return std::nullopt;
    return NaytteidenKeskiarvo(tarpeet);
}

QString KtarpeenSelitys(const QList<Naytetiedot>& naytteet, const QList<qint16>& tarpeet)
{
    if (tarpeet.isEmpty())
        return "?";
    return naytteidenRivit(naytteet, tarpeet, &Naytetiedot::kLuokka) + keskiarvorivi(tarpeet);
}

// Oil crops get the marks 1.5, 2.0, 2.5 and 3.0, the others 3, 4, 5 and 6. A name without a class
// matches neither comparison and so ends up with the cereal marks and 4000.
Satotasoasteikko SatotasonOletus(const QString& kasvi)
{
    Satotasoasteikko a;
    const auto luokka = satoluokka(kasvi);
    if (luokka == Satoluokka::Oljykasvit) {
        for (int i = 0; i < 4; ++i)
            a.merkit[i] = common::Format(1.5 + 0.5 * i, "0.0");
        a.oletus = 1750;
        return a;
    }
    for (int i = 0; i < 4; ++i)
        a.merkit[i] = common::Format(3 + i, "0");
    a.oletus = luokka == Satoluokka::Rukiit ? 3000 : 4000;
    return a;
}

std::optional<qint16> Perussato(const QString& kasvi)
{
    const auto luokka = satoluokka(kasvi);
    if (!luokka)
        return std::nullopt;
    return luokanArvot(*luokka).perus;
}

Satotasokorjaukset LaskeSatotasonKorjaukset(const QString& kasvi, double satotaso)
{
    Satotasokorjaukset k;
    if (const auto luokka = satoluokka(kasvi)) {
        const Luokka l = luokanArvot(*luokka);
        const double yli = satotaso - l.perus;
        k.N = rajattu(yli * l.nOsoittaja / l.nNimittaja, 30);
        k.P = rajattu(yli * l.pOsoittaja / l.pNimittaja, 6);
    }
    // One kg of K for every 100 kg above 4000 kg/ha, whatever the crop.
    k.K = rajattu(satotaso / 100 - 40, 20);
    return k;
}

qint32 SatotasopalkinLeveys(const QString& kasvi, double satotaso, qint32 vali)
{
    const auto luokka = satoluokka(kasvi);
    if (!luokka)
        return 0;
    const Luokka l = luokanArvot(*luokka);
    const qint32 alue = l.ylin - l.alin;
    // d is the distance from the lower end in kg/ha, replaced by a fixed overshoot outside the
    // scale. On a cereal scale 3000 twips wide, 4500 kg/ha gives 1500 + 50 = 1550, a yield under
    // 3000 gives -50 + 50 = 0, and one over 6000 gives 3100 + 50 = 3150.
    qint32 d = common::CLng(satotaso - l.alin);
    if (d < 0)
        d = -50;
    else if (d > alue)
        d = alue + 100;
    return qint32(common::Int(double(vali) * d / alue)) + 50;
}

Esikasvivaikutus LaskeEsikasvinVaikutus(qint16 esikasvi, bool syysvilja, bool suojavilja, qint16 kTarve,
                                        const QList<qint16>& nVaikutus)
{
    constexpr qint16 Avokesanto = 6, JuurikkaanNaatit = 10;
    Esikasvivaikutus v;
    // Negative for previous crops below 3, which have no element in the table, so both bounds are
    // checked before reading. Previous crop 6 has an element, but it counts only before a winter
    // cereal.
    const qsizetype i = esikasvi - 3;
    if (i >= 0 && i < nVaikutus.size() && (esikasvi != Avokesanto || syysvilja))
        v.N = nVaikutus[i];
    // Straw and beet tops ploughed in give back K, unless the cereal is a cover crop.
    if ((esikasvi == 2 || esikasvi == 3) && !suojavilja)
        v.K = LANNOITA::RajaaEsikasvinNHyvitys20(kTarve);
    else if (esikasvi == JuurikkaanNaatit && !suojavilja)
        v.K = kTarve < 150 ? qint16(-kTarve) : qint16(-150);
    return v;
}

} // namespace crops::viljat
