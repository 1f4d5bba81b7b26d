/*
 * Builds manure collections for tests from short descriptions: levitykset() turns each entry into
 * a clsLanta through levitys() and adds them in the order given. The defaults fill the rest, so a
 * test names only the fields that matter to it.
 */
#pragma once

#include "plandb/clsColLanta.h"

#include <memory>

namespace testing_support {

// One manure spreading with what the manure figures depend on.
struct LevityksenTiedot {
    QString nimi = "Naudan lietelanta";
    qint16 maara = 30;
    bool tonneina = false;
    qint16 levitystapa = 1;
    qint16 keyLantalaji = 1;
    qint16 tilPaino = 0;
};

inline clsColLanta::Lanta levitys(const LevityksenTiedot& t)
{
    auto lanta = std::make_shared<clsLanta>();
    lanta->setLantanimi(t.nimi);
    lanta->maara = t.maara;
    // The flag is a number here: true becomes -1, not 1.
    lanta->maaranIlmoitustapa = t.tonneina ? -1 : 0;
    lanta->levitystapa = t.levitystapa;
    lanta->keyLantalaji = t.keyLantalaji;
    lanta->tilPaino = t.tilPaino;
    return lanta;
}

inline clsColLanta levitykset(std::initializer_list<LevityksenTiedot> tiedot)
{
    clsColLanta lannat;
    for (const LevityksenTiedot& t : tiedot)
        lannat.LisaaLanta(levitys(t));
    return lannat;
}

} // namespace testing_support
