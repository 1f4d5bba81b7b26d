/*
 * Turns soil-type and fertility-class texts into numbers. Both class lookups search one ordered
 * list, so its order fixes the class number and the icon index alike. Texts must match exactly,
 * letter case included, once the blanks around them are trimmed.
 */
#include "common/Viljavuusluokat.h"

#include <QStringList>

namespace PERUS {

namespace {

// Best first: the icon index; the class number runs the other way.
const QStringList& luokat()
{
    static const QStringList nimet{"Arv. korkea", "Korkea", "Hyvä", "Tyydyttävä", "Välttävä", "Huononlainen", "Huono"};
    return nimet;
}

} // namespace

qint16 MaalajinRyhma(const QString& maalaji)
{
    static const QStringList savet{"HtS, hietasavi", "HeS, hieuesavi", "HsS, hiesusavi", "AS, aitosavi",
                                   "LjS, liejusavi"};
    static const QStringList eloperaiset{
        "Lj, lieju",           "Jm, järvimuta",        "Mm, multamaa",        "BCt, ruskos.turve",
        "Ct, saraturve",       "LCt, metsäsaraturve",  "SCt, rahkasaraturve", "Mt, muta",
        "CSt, sararahkaturve", "LSt, metsärahkaturve", "St, rahkaturve"};
    const QString teksti = maalaji.trimmed();
    if (savet.contains(teksti))
        return 0;
    if (eloperaiset.contains(teksti))
        return 2;
    return 1;
}

qint16 ViljavuusluokanNumero(const QString& luokka)
{
    const qsizetype i = luokat().indexOf(luokka.trimmed());
    // "Korkea" at index 1 gives 6 and "Huono" at 6 gives 1; a miss is -1 and must be caught before
    // the subtraction.
    return i < 0 ? 0 : qint16(7 - i);
}

int ViljavuusluokanKuvanIndeksi(const QString& luokka)
{
    const qsizetype i = luokat().indexOf(luokka.trimmed());
    return i < 0 ? 7 : int(i);
}

} // namespace PERUS
