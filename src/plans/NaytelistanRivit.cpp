/*
 * Builds the display lines of a parcel's samples, pairing each with the sample's own order number,
 * which need not equal its place in the set.
 */
#include "plans/NaytelistanRivit.h"

#include "common/NumberRules.h"
#include "plandb/clsColLohkonNaytteet.h"

namespace plans {

QString NaytteenRivi(const clsViljavuusnayte& nayte, qint32 jarjestysNro)
{
    const QString kartalla = nayte.naytNumero.trimmed().isEmpty() ? QStringLiteral("?") : nayte.naytNumero;
    // Trimmed before the marker is added, so the three leading blanks survive: main sample 3 with
    // map number 12 gives "# 3.  Kartalla nro:12".
    const QString teksti = (common::Str(int(jarjestysNro)) + ".  Kartalla nro:" + kartalla).trimmed();
    return (nayte.naytOnPaanayte ? QStringLiteral("# ") : QStringLiteral("   ")) + teksti;
}

QList<NaytelistanRivi> NaytelistanRivit(const clsColLohkonNaytteet& naytteet)
{
    QList<NaytelistanRivi> rivit;
    // The set is indexed from 1.
    for (int i = 1; i <= naytteet.naytteidenLkm(); ++i) {
        const auto nayte = naytteet.LueNayteIndeksilla(i);
        rivit << NaytelistanRivi{NaytteenRivi(*nayte, nayte->naytNroLohkolla), nayte->naytNroLohkolla};
    }
    return rivit;
}

} // namespace plans
