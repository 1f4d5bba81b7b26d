#pragma once

#include "fertilisers/Maalajiryhma.h"

#include <QString>

// The nitrogen recommendation of the vegetables of the berry and vegetable
// form, for one soil sample.
namespace basVihannekset {

struct VihanneksenNtarve {
    bool loytyi = false; // the first dose is not -1
    qint16 ensimmainen = -1;
    qint16 toinen = -1;

    bool operator==(const VihanneksenNtarve&) const = default;
};

// kg N/ha of the first application by crop and soil group, and of the second
// by crop alone (leek by soil group too), -1 when the table has none. The name
// is trimmed and compared exactly, case included. Herbs, seed spices and "Muut
// kasvit" are not in the table.
VihanneksenNtarve HaeVihanneksenNtarve(const QString& kasvi, LANNOITA::Maalajiryhma ryhma);

} // namespace basVihannekset
