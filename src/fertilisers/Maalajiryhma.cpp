/*
 * Sorts a soil type's text into a soil group by exact, case-sensitive comparison with two fixed
 * lists, so that an entry matches only as code, comma and name together.
 */
#include "fertilisers/Maalajiryhma.h"

#include <QStringList>

namespace LANNOITA {

Maalajiryhma HaeMaalajiryhma(const QString& maalaji)
{
    static const QStringList savetJaHiesut{"HsMr, hiesumoreeni", "SMr, savimoreeni", "HtS, hietasavi", "HeS, hieuesavi",
                                           "HsS, hiesusavi",     "AS, aitosavi",     "LjS, liejusavi", "Hs, hiesu"};
    static const QStringList eloperaiset{
        "Lj, lieju",           "Jm, järvimuta",        "Mm, multamaa",        "BCt, ruskos.turve",
        "Ct, saraturve",       "LCt, metsäsaraturve",  "SCt, rahkasaraturve", "Mt, muta",
        "CSt, sararahkaturve", "LSt, metsärahkaturve", "St, rahkaturve"};
    const QString teksti = maalaji.trimmed();
    if (savetJaHiesut.contains(teksti))
        return Maalajiryhma::Savimaat;
    if (eloperaiset.contains(teksti))
        return Maalajiryhma::Eloperaiset;
    // The bare code "HsS" equals no list entry and so ends here, as does a listed name misspelt by
    // one letter.
    return Maalajiryhma::KarkeatKivennaismaat;
}

} // namespace LANNOITA
