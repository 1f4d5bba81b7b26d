/*
 * Finds the parcel's place in the list, has the callback select that row, and checks the outcome
 * against the global current parcel.
 */
#include "plans/Lohkonvalinta.h"

#include "state/GLOBAL.h"

namespace plans {

bool ValitseLohkoAvaimella(const QList<LohkolistanRivi>& rivit, qint32 keyLohko,
                           const std::function<bool(qint16 indeksi)>& ValitseLohkoListasta)
{
    for (qsizetype i = 0; i < rivit.size(); ++i) {
        if (rivit.at(i).keyLohko != keyLohko)
            continue;
        // Only the first row with the key is tried. The global state is read after the callback,
        // which is what changes the current parcel; an empty callback gives false.
        return ValitseLohkoListasta && ValitseLohkoListasta(qint16(i)) &&
               GLOBAL::state().LohkoTietue.keyLohko == keyLohko;
    }
    return false;
}

} // namespace plans
