/*
 * Recomputes a parcel's seed row for a new area and writes it back only when the result differs.
 */
#include "plans/Pintaalanseuranta.h"

#include "crops/SiemenMalli.h"
#include "plandb/Siemen.h"

#include <optional>

namespace plans {

bool SeuraaPintaalaa(const QString& polku, qint32 keyLohko, float ala, std::optional<SiemenTietue>& seurattu)
{
    // Cleared first, so every early return leaves it empty; it is filled only after the write has
    // succeeded.
    seurattu.reset();
    std::optional<SiemenTietue> siemen;
    if (!basTIEDOSTOT::LueLohkonSiemen(polku, keyLohko, siemen))
        return false;
    if (!siemen)
        return true;
    const SiemenTietue uusi = SiemenMalli::MaaratAlalle(*siemen, ala);
    if (uusi == *siemen)
        return true;
    if (!basTIEDOSTOT::TallennaSiemenmaarat(polku, uusi))
        return false;
    seurattu = uusi;
    return true;
}

} // namespace plans
