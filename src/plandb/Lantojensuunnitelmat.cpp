/*
 * Groups the plans by plan key and parcel, then picks one plan of a spreading's group and gives
 * its crop table. The plans must be added in their listed order before the first choice, since the
 * tie-break goes by that order.
 */
#include "plandb/Lantojensuunnitelmat.h"

#include <algorithm>

namespace plandb {

void Lantojensuunnitelmat::lisaa(const Suunnitelma& suunnitelma)
{
    avaimittain_[{suunnitelma.avain, suunnitelma.lohko}] << suunnitelma;
}

std::optional<int> Lantojensuunnitelmat::valitse(std::optional<qint64> avain, std::optional<qint64> lohko,
                                                 std::optional<qint64> keyLanta) const
{
    // Null equals nothing.
    if (!avain || !lohko)
        return std::nullopt;
    const auto loydetyt = avaimittain_.constFind({*avain, *lohko});
    if (loydetyt == avaimittain_.constEnd())
        return std::nullopt;
    const QList<Suunnitelma>& samat = *loydetyt;
    const bool kaksoset =
        std::any_of(samat.begin(), samat.end(), [&](const Suunnitelma& s) { return s.ryhma != samat.first().ryhma; });
    // The engine's order: Null before every number; of equals, the first listed.
    const auto ennen = [](const std::optional<qint64>& a, const std::optional<qint64>& b) {
        return b && (!a || *a < *b);
    };
    const Suunnitelma* valittu = nullptr;
    for (const Suunnitelma& s : samat) {
        // With plans of two crop tables ending at 10 and 20, spreading 15 goes to 20, 8 to 10, and
        // 25 to neither. Within one crop table the end is not asked.
        const bool ulottuu = s.viimeinen && keyLanta && *s.viimeinen >= *keyLanta;
        if ((ulottuu || !kaksoset) && (!valittu || ennen(s.viimeinen, valittu->viimeinen)))
            valittu = &s;
    }
    if (!valittu)
        return std::nullopt;
    return valittu->ryhma;
}

} // namespace plandb
