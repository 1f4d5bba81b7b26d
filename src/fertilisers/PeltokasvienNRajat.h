#pragma once

#include "fertilisers/Maalajiryhma.h"

#include <QString>

// The environmental aid's nitrogen limits of cereals, oil crops and the other
// field crops, with the crop's own nitrogen need, for one soil sample. The
// region is the farm's cultivation zone 0 "E-Suomi", 1 "K-Suomi", 2 "P-Suomi".
// Amounts are kg N/ha, -1 when there is none. When a limit is found a missing
// need takes the limit and a need above it is lowered to it.
namespace lannoita2007 {

struct ViljanNRaja {
    bool loytyi = false; // a limit of 0 or more
    qint16 raja = -1;
    qint16 tarve = -1;
    // Given for the winter crops only.
    qint16 syysN = -1;

    bool operator==(const ViljanNRaja&) const = default;
};

// The crop as the cereal list writes it, compared as it stands.
ViljanNRaja HaeViljanNRaja(qint16 alue, LANNOITA::Maalajiryhma ryhma, const QString& kasvi);

struct MuunKasvinNRaja {
    bool loytyi = false; // a limit of 0 or more
    qint16 raja = -1;
    qint16 tarve = -1;

    bool operator==(const MuunKasvinNRaja&) const = default;
};

// The crop trimmed and compared without regard to case. The potato yield level
// is 35 or 40 tonnes/ha; another level gives the potatoes that depend on it no
// value.
MuunKasvinNRaja HaeMuidenKasvienNRaja(qint16 alue, LANNOITA::Maalajiryhma ryhma, const QString& kasvi, qint16 satotaso);

} // namespace lannoita2007
