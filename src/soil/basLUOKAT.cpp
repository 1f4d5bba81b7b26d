/*
 * Sorts a measured soil value into a fertility class by comparing it with six ascending limits. A
 * classifier picks the row of limits by soil type, organic matter or pH, and luokittele() finds
 * the class number and the bounds, which go back to the caller through ala and yla. Class numbers
 * run against the values, 7 for the lowest and 1 for the highest, and luokkateksti() turns them
 * into text. The limits are constants or copies local to a call, so the calls share no changing
 * state and need no order. PaatteleSuureenLeima() leads from a quantity's index to its classifier.
 */
#include "soil/basLUOKAT.h"

#include "common/Viljavuusluokat.h"
#include "plandb/Nayteluettelot.h"

#include <QStringList>
#include <array>

namespace basLUOKAT {

namespace {

using Rajat = std::array<float, 6>;

// The class number of the value by six ascending upper limits, with its bounds.
// The value type is the classifier's own: potassium and sulphur come as doubles
// against whole-number limits, the rest as singles.
template <class Arvo>
int luokittele(Arvo v, const Rajat& L, float& ala, float& yla, bool negatiivinenIlmanLuokkaa = true)
{
    // With the flag set, a negative value counts as not measured: class 0 with both bounds 0. With
    // it cleared, the value goes through the limits and ends in class 7.
    if (negatiivinenIlmanLuokkaa && v < 0) {
        ala = yla = 0;
        return 0;
    }
    for (int i = 0; i < 6; ++i) {
        // The comparison is strict, so a value equal to a limit moves on to the next class. With
        // the limits 60, 100, 200, 300, 500, 800 a value of 200 passes i = 2 and stops at i = 3,
        // which gives class 4 with bounds 200 to 300.
        if (v < Arvo(L[i])) {
            ala = i == 0 ? 0.0f : L[i - 1];
            yla = L[i];
            return 7 - i;
        }
    }
    // The top class has no upper limit; the chart's scale ends one class further.
    ala = L[5];
    // The open top class borrows the width of the class below it: limits ending in 10 and 20 give
    // the bounds 20 to 30.
    yla = 2 * L[5] - L[4];
    return 1;
}

// By the class code of the samples, which runs the other way from the limits:
// "Arv. korkea" 1 ... "Huono" 7.
QString luokkateksti(int luokka)
{
    // A number beyond the list gives "-" instead of an out-of-range access.
    return Nayteluettelot::Viljavuusluokat().value(luokka, "-");
}

// A row written in braces at the call becomes a temporary that lives until the call returns, so
// passing it by reference is enough.
template <class Arvo> QString leima(Arvo v, const Rajat& L, float& ala, float& yla)
{
    return luokkateksti(luokittele(v, L, ala, yla));
}

// The clays of the phosphorus tables. The heavy soils of potassium are a different set, without
// "LjS, liejusavi", so the two lists can't be merged.
const QStringList& savet()
{
    static const QStringList l{"HtS, hietasavi", "HeS, hieuesavi", "HsS, hiesusavi", "AS, aitosavi", "LjS, liejusavi"};
    return l;
}

bool onRunsasmultainen(const QString& multavuus)
{
    return multavuus == "rm, runsasmultainen" || multavuus == "erm, erit.runsasm.";
}

} // namespace

QString LeimaNumerosta(int numero)
{
    // Turns the scale round: 1 becomes class 7 and 7 becomes class 1. The range is checked first
    // because 8, for one, would become 0, which is a list position too.
    return numero >= 1 && numero <= 7 ? luokkateksti(8 - numero) : QString("-");
}

QString PaattelePHnLeima(float arvo, const QString& maalajiTeksti, const QString& multavuusTeksti, float& ala,
                         float& yla)
{
    // The texts are compared letter by letter below, so blanks around them would miss every row.
    const QString maalaji = maalajiTeksti.trimmed();
    const QString multavuus = multavuusTeksti.trimmed();
    const int ryhma = PERUS::MaalajinRyhma(maalaji);
    // Group 2 takes its limits from the soil type alone, so missing organic matter stops only the
    // other groups.
    if (maalaji == "-" || (multavuus == "-" && ryhma != 2))
        return "-";
    Rajat L;
    if (ryhma == 2) {
        const bool multamaa = maalaji == "Mm, multamaa" || maalaji == "Jm, järvimuta" || maalaji == "Lj, lieju";
        L = multamaa ? Rajat{4.6f, 5.0f, 5.4f, 5.8f, 6.2f, 6.6f} : Rajat{4.4f, 4.8f, 5.2f, 5.6f, 6.0f, 6.4f};
    } else if (ryhma == 0) {
        // The final else takes "erm, erit.runsasm." and also any text not listed here; the same
        // holds for the other mineral soils below.
        if (multavuus == "vm, vähämultainen")
            L = {5.4f, 5.8f, 6.3f, 6.7f, 7.2f, 7.6f};
        else if (multavuus == "m, multava")
            L = {5.2f, 5.6f, 6.0f, 6.4f, 6.9f, 7.3f};
        else if (multavuus == "rm, runsasmultainen")
            L = {5.0f, 5.4f, 5.8f, 6.2f, 6.6f, 7.0f};
        else
            L = {4.8f, 5.2f, 5.6f, 6.0f, 6.4f, 6.8f};
    } else {
        if (multavuus == "vm, vähämultainen")
            L = {5.1f, 5.5f, 5.9f, 6.3f, 6.7f, 7.1f};
        else if (multavuus == "m, multava")
            L = {5.0f, 5.4f, 5.8f, 6.2f, 6.6f, 7.0f};
        else if (multavuus == "rm, runsasmultainen")
            L = {4.9f, 5.3f, 5.7f, 6.1f, 6.5f, 6.9f};
        else
            L = {4.7f, 5.1f, 5.5f, 5.9f, 6.3f, 6.7f};
    }
    // pH has no "no class" row: a negative value is simply "Huono".
    return luokkateksti(luokittele(arvo, L, ala, yla, false));
}

QString PaatteleKalsiuminLeima(float arvo, const QString& maalaji, float& ala, float& yla)
{
    // The soil group is the row index and is not checked, so it has to be 0, 1 or 2.
    static const Rajat rajat[3] = {
        {1000, 1500, 2000, 2600, 3600, 5600},
        {400, 800, 1400, 2000, 2600, 4000},
        {600, 1000, 1600, 2600, 3600, 5600},
    };
    return leima(arvo, rajat[PERUS::MaalajinRyhma(maalaji)], ala, yla);
}

QString PaatteleFosforinLeima(float arvo, const QString& maalajiTeksti, const QString& multavuus, float& ala,
                              float& yla)
{
    static const QStringList hiuet{"He, hiue", "Hs, hiesu", "KHk, karkea hiekka", "HHk, hieno hiekka"};
    static const QStringList karkeat{"Sr, sora",           "SrMr, soramoreeni", "HkMr, hiekkamoreeni",
                                     "KHt, karkea hieta",  "HHt, hieno hieta",  "HtMr, hietamoreeni",
                                     "HsMr, hiesumoreeni", "SMr, savimoreeni"};
    static const QStringList eloperaiset{
        "Lj, lieju",           "Jm, järvimuta",       "Mm, multamaa", "BCt, ruskos.turve",   "Ct, saraturve",
        "LCt, metsäsaraturve", "SCt, rahkasaraturve", "Mt, muta",     "CSt, sararahkaturve", "LSt, metsärahkaturve"};
    const QString maalaji = maalajiTeksti.trimmed();
    // This peat has limits of its own and is missing from the list tested next. Both branches
    // return before the organic matter is looked at, as it matters only on mineral soils.
    if (maalaji == "St, rahkaturve")
        return leima(arvo, {1.3f, 2.7f, 5.3f, 10, 15, 20}, ala, yla);
    if (eloperaiset.contains(maalaji))
        return leima(arvo, {2, 4, 8, 15, 22, 30}, ala, yla);

    // Mineral soils: rows for low, medium and high organic matter.
    const Rajat* rivit = nullptr;
    // The tables are static because rivit keeps pointing at them after the choice.
    static const Rajat savi[3] = {{2, 4, 8, 15, 25, 40}, {2, 3.5f, 7, 14, 23, 40}, {1.5f, 3, 6, 12, 20, 40}};
    static const Rajat hiue[3] = {{3, 7, 13, 22, 35, 50}, {3, 6, 12, 20, 33, 50}, {2.5f, 5, 10, 18, 30, 50}};
    static const Rajat karkea[3] = {{2.5f, 5, 10, 18, 30, 50}, {2.5f, 4.5f, 9, 17, 28, 50}, {2, 4, 8, 15, 25, 50}};
    if (savet().contains(maalaji))
        rivit = savi;
    else if (hiuet.contains(maalaji))
        rivit = hiue;
    else if (karkeat.contains(maalaji))
        rivit = karkea;
    int rivi = -1;
    if (multavuus == "vm, vähämultainen")
        rivi = 0;
    else if (multavuus == "m, multava")
        rivi = 1;
    else if (onRunsasmultainen(multavuus))
        rivi = 2;
    // Both a table and a row are needed. For "AS, aitosavi" with "m, multava" the row is savi[1],
    // and a value of 10 falls between 7 and 14, class 4.
    if (!rivit || rivi < 0) {
        ala = yla = 0;
        return "-";
    }
    return leima(arvo, rivit[rivi], ala, yla);
}

QString PaatteleKaliuminLeima(double arvo, const QString& maalajiTeksti, float& ala, float& yla)
{
    // The three lists have no soil in common, so the order of the tests doesn't affect the result.
    static const QStringList raskaat{"HtS, hietasavi", "HeS, hieuesavi", "HsS, hiesusavi", "AS, aitosavi"};
    static const QStringList keskikarkeat{
        "KHt, karkea hieta",  "HHt, hieno hieta", "He, hiue",  "Hs, hiesu",     "LjS, liejusavi", "HtMr, hietamoreeni",
        "HsMr, hiesumoreeni", "SMr, savimoreeni", "Lj, lieju", "Jm, järvimuta", "Mm, multamaa"};
    static const QStringList karkeat{"Sr, sora",          "KHk, karkea hiekka",  "HHk, hieno hiekka",
                                     "SrMr, soramoreeni", "HkMr, hiekkamoreeni", "BCt, ruskos.turve",
                                     "Ct, saraturve",     "LCt, metsäsaraturve", "SCt, rahkasaraturve",
                                     "Mt, muta",          "CSt, sararahkaturve", "LSt, metsärahkaturve",
                                     "St, rahkaturve"};
    const QString maalaji = maalajiTeksti.trimmed();
    if (raskaat.contains(maalaji))
        return leima(arvo, {60, 100, 200, 300, 500, 800}, ala, yla);
    if (keskikarkeat.contains(maalaji))
        return leima(arvo, {40, 70, 120, 200, 350, 500}, ala, yla);
    if (karkeat.contains(maalaji))
        return leima(arvo, {30, 50, 80, 150, 250, 400}, ala, yla);
    // Without a known soil type there is no potassium class to give.
    ala = yla = 0;
    return "-";
}

QString PaatteleMagnesiuminLeima(float arvo, const QString& maalaji, float& ala, float& yla)
{
    const bool savi = PERUS::MaalajinRyhma(maalaji) == 0;
    const std::array<float, 5> L =
        savi ? std::array<float, 5>{100, 150, 200, 400, 600} : std::array<float, 5>{50, 80, 120, 200, 400};
    // The top class is settled here because luokittele() would number it 1. On clay a value of 700
    // gives "Korkea" with bounds 600 to 800.
    if (arvo >= L[4]) {
        // No "Arv. korkea" for magnesium: the top class is "Korkea".
        ala = L[4];
        yla = 2 * L[4] - L[3];
        return "Korkea";
    }
    // Below the top the classes run as in the six-limit tables; the sixth limit is never reached.
    return leima(arvo, {L[0], L[1], L[2], L[3], L[4], L[4]}, ala, yla);
}

QString PaatteleKuparinLeima(float arvo, const QString& maalaji, float pH, float& ala, float& yla)
{
    Rajat L{1, 1.5f, 2.7f, 5, 10, 20};
    // Only group 2 depends on the pH, and the higher threshold must be tested first or it would
    // never be reached. A value of 12 is class 3 at pH 6.0 (10 to 20) but class 2 at pH 5.5 (11 to
    // 21).
    if (PERUS::MaalajinRyhma(maalaji) == 2) {
        if (pH > 5.7f)
            L = {1.5f, 2.7f, 5, 10, 20, 30};
        else if (pH > 5.2f)
            L = {2, 2.5f, 3.7f, 6, 11, 21};
    }
    return leima(arvo, L, ala, yla);
}

QString PaatteleBoorinLeima(float arvo, const QString& maalaji, float pH, float& ala, float& yla)
{
    Rajat L = PERUS::MaalajinRyhma(maalaji) == 0 ? Rajat{0.3f, 0.5f, 0.8f, 1.2f, 1.7f, 2.5f}
                                                 : Rajat{0.2f, 0.4f, 0.6f, 0.9f, 1.3f, 2.0f};
    // Boron is less available in alkaline soil: the limits rise with the pH.
    const float lisa = pH > 6.9f ? 0.2f : pH > 6.6f ? 0.1f : 0.0f;
    // L is this call's own copy, so the rise doesn't build up. On clay a value of 1.3 is class 3
    // at pH 6.5, but at pH 7.0 the limits 0.8 and 1.2 become 1.0 and 1.4 and it is class 4.
    for (float& raja : L)
        raja += lisa;
    return leima(arvo, L, ala, yla);
}

QString PaatteleMangaaninLeima(float arvo, float& ala, float& yla)
{
    return leima(arvo, {6, 12, 25, 75, 250, 1000}, ala, yla);
}

QString PaatteleSinkinLeima(float arvo, float& ala, float& yla)
{
    return leima(arvo, {1, 1.5f, 2, 6, 20, 50}, ala, yla);
}

QString PaatteleRikinLeima(double arvo, float& ala, float& yla)
{
    return leima(arvo, {3, 6, 10, 15, 50, 150}, ala, yla);
}

// No index of PaatteleSuureenLeima() leads to these limits.
QString PaatteleLuokka001(float arvo, float& ala, float& yla)
{
    return leima(arvo, {0.01f, 0.02f, 0.03f, 0.06f, 0.2f, 0.5f}, ala, yla);
}

float LaskeOsuusLuokkavalilla(float arvo, float ala, float yla)
{
    // Requiring yla above ala keeps the divisor from being zero. A value of 10 between 7 and 14
    // gives 3 / 7, about 0.43.
    if (yla > ala && ala <= arvo && arvo <= yla)
        return (arvo - ala) / (yla - ala);
    return arvo > yla ? 1.0f : 0.0f;
}

QString PaatteleSuureenLeima(int suure, float arvo, const QString& maalaji, const QString& multavuus, float pH,
                             float& ala, float& yla)
{
    switch (suure) {
    case 0:
        return PaattelePHnLeima(arvo, maalaji, multavuus, ala, yla);
    case 1:
        return PaatteleKalsiuminLeima(arvo, maalaji, ala, yla);
    case 2:
        return PaatteleFosforinLeima(arvo, maalaji, multavuus, ala, yla);
    case 3:
        // The single widens to double without loss, so a whole number still meets its limit
        // exactly.
        return PaatteleKaliuminLeima(arvo, maalaji, ala, yla);
    case 4:
        return PaatteleMagnesiuminLeima(arvo, maalaji, ala, yla);
    case 5:
        return PaatteleKuparinLeima(arvo, maalaji, pH, ala, yla);
    case 6:
        return PaatteleBoorinLeima(arvo, maalaji, pH, ala, yla);
    case 7:
        return PaatteleMangaaninLeima(arvo, ala, yla);
    case 8:
        return PaatteleSinkinLeima(arvo, ala, yla);
    case 9:
        return PaatteleRikinLeima(arvo, ala, yla);
    default:
        // The bounds stay as the caller left them.
        return "-";
    }
}

} // namespace basLUOKAT
