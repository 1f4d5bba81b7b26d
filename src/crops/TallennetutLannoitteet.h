#pragma once

#include <QString>
#include <array>

namespace crops {

// The main and the second fertiliser of the stored plan a cereal or other-crops
// form was filled from, with the names the plan gave them. A fertiliser the
// catalogue has lost since keeps its name, and the supply the plan gave, while
// the form holds it as filled: nothing is left to work them out from.
struct TallennetutLannoitteet {
    std::array<qint16, 2> lannoite{};
    std::array<float, 2> kgHa{};
    std::array<QString, 2> nimi;

    // The slots as the plan is collected, and the catalogue's size: each slot
    // holding the gone fertiliser the plan gave it gets the stored name. True
    // when one did and both slots are as filled: the stored supply stands.
    bool palautaKadonneet(const std::array<qint16, 2>& lannoitteet, const std::array<float, 2>& maarat,
                          const std::array<QString*, 2>& nimet, qsizetype lannoitteita) const;
};

} // namespace crops
