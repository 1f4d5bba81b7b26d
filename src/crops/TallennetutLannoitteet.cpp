#include "crops/TallennetutLannoitteet.h"

namespace crops {

bool TallennetutLannoitteet::palautaKadonneet(const std::array<qint16, 2>& lannoitteet,
                                              const std::array<float, 2>& maarat, const std::array<QString*, 2>& nimet,
                                              qsizetype lannoitteita) const
{
    bool kadonnut = false;
    for (std::size_t i = 0; i < 2; ++i) {
        if (lannoitteet[i] >= lannoitteita && lannoitteet[i] == lannoite[i]) {
            *nimet[i] = nimi[i];
            kadonnut = true;
        }
    }
    return kadonnut && lannoitteet == lannoite && maarat == kgHa;
}

} // namespace crops
