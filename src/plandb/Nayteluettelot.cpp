/*
 * Supplies the fixed text lists of a soil sample and the table tying each quantity to its fields.
 * Each list is a local static, built on the first call and then shared by reference.
 */
#include "plandb/Nayteluettelot.h"

namespace Nayteluettelot {

// The longest text, "Huononlainen", has 12 characters and so fills LuokanLeveys exactly.
const QStringList& Viljavuusluokat()
{
    static const QStringList luokat{"-",          "Arv. korkea", "Korkea",       "Hyvä",
                                    "Tyydyttävä", "Välttävä",    "Huononlainen", "Huono"};
    return luokat;
}

const QStringList& Maalajit()
{
    static const QStringList maalajit{
        "-",
        "SrMr, soramoreeni",
        "HkMr, hiekkamoreeni",
        "HtMr, hietamoreeni",
        "HsMr, hiesumoreeni",
        "SMr, savimoreeni",
        "Sr, sora",
        "KHk, karkea hiekka",
        "HHk, hieno hiekka",
        "KHt, karkea hieta",
        "HHt, hieno hieta",
        "He, hiue",
        "Hs, hiesu",
        "HtS, hietasavi",
        "HeS, hieuesavi",
        "HsS, hiesusavi",
        "AS, aitosavi",
        "LjS, liejusavi",
        "Lj, lieju",
        "Jm, järvimuta",
        "Mm, multamaa",
        "Mt, muta",
        "BCt, ruskos.turve",
        "Ct, saraturve",
        "LCt, metsäsaraturve",
        "SCt, rahkasaraturve",
        "CSt, sararahkaturve",
        "LSt, metsärahkaturve",
        "St, rahkaturve",
    };
    return maalajit;
}

// "rm, runsasmultainen" has 19 characters, the whole of MultavuudenLeveys, so a longer text would
// need a wider field.
const QStringList& Multavuudet()
{
    static const QStringList multavuudet{
        "-",       "vm, vähämultainen", "m, multava", "rm, runsasmultainen", "erm, erit.runsasm.", "Mm, multamaa",
        "turvemaa"};
    return multavuudet;
}

// "hk, hiekkainen" takes all 14 characters of EtuliitteenLeveys.
const QStringList& Etuliitteet()
{
    static const QStringList etuliitteet{
        "-", "sr, sorainen", "hk, hiekkainen", "ht, hietainen", "hs, hiesuinen", "s, savinen", "mt, mutainen"};
    return etuliitteet;
}

// The pairs are value first, class second. For pH the value is naytpHarvo; for the others it is
// the field ending in Pit, and the field without the ending is the class.
const QList<Suure>& Suureet()
{
    using N = clsViljavuusnayte;
    static const QList<Suure> suureet{
        {"pH", &N::naytpHarvo, &N::naytpH}, {"Ca", &N::naytCaPit, &N::naytCa}, {"P", &N::naytPPit, &N::naytP},
        {"K", &N::naytKPit, &N::naytK},     {"Mg", &N::naytMgPit, &N::naytMg}, {"Cu", &N::naytCuPit, &N::naytCu},
        {"B", &N::naytBPit, &N::naytB},     {"Mn", &N::naytMnPit, &N::naytMn}, {"Zn", &N::naytZnPit, &N::naytZn},
        {"S", &N::naytSPit, &N::naytS},
    };
    return suureet;
}

} // namespace Nayteluettelot
