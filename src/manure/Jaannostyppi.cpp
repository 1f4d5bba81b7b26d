/*
 * Picks a fixed nitrogen carry-over by testing flag and tonnage before the name, so 19.9 t/ha
 * gives 0 for any litter.
 */
#include "manure/Jaannostyppi.h"

namespace manure {

int SeuraavalleVuodelleSiirtyvaN(const QString& lantalaji, double tonniaHa, bool huomioi)
{
    if (!huomioi || tonniaHa < 20)
        return 0;
    const QString nimi = lantalaji.toLower();
    if (nimi.startsWith("naudan kuivikelanta") || nimi.startsWith("kanan kuivikelanta"))
        return 20;
    if (nimi.startsWith("sian kuivikelanta"))
        return 10;
    return 0;
}

} // namespace manure
