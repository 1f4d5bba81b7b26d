/*
 * Ticks off each soil group that occurs among the samples and counts the ticks, so several samples
 * of one group count once.
 */
#include "crops/bas8_2versio.h"

#include "fertilisers/Maalajiryhma.h"

#include <algorithm>
#include <array>

namespace bas8_2versio {

qint16 LaskeMaalajiryhmienLkm(const QList<crops::Naytetiedot>& naytteet)
{
    std::array<bool, 3> loytyi{};
    for (const crops::Naytetiedot& n : naytteet) {
        const auto ryhma = qsizetype(LANNOITA::HaeMaalajiryhma(n.maalaji));
        // A group value outside 0 to 2 is skipped, as it would index past the flags.
        if (ryhma >= 0 && ryhma < qsizetype(loytyi.size()))
            loytyi[ryhma] = true;
    }
    return qint16(std::count(loytyi.begin(), loytyi.end(), true));
}

qint16 LaskeMaalajiryhmienLkm(const clsColLohkonNaytteet& naytteet)
{
    return LaskeMaalajiryhmienLkm(crops::LohkonNaytetiedot(naytteet));
}

} // namespace bas8_2versio
