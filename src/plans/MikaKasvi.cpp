/*
 * Turns the chosen option into a crop-table word and a global accepted flag, -1 for accepted and 0
 * for cancelled.
 */
#include "plans/MikaKasvi.h"

#include "common/Presenter.h"
#include "state/GLOBAL.h"

namespace plans {

bool MikaKasviMalli::Hyvaksy(int valinta)
{
    // Without a valid choice the earlier word and flag stay untouched.
    if (valinta < 0 || valinta >= int(Vaihtoehdot.size())) {
        common::show(EiValintaa, common::Icon::Warning);
        return false;
    }
    pubKasviryhma = plandb::sanaKasviryhmasta(ryhma(valinta));
    GLOBAL::state().LomakeHyvaksytty = -1;
    return true;
}

void MikaKasviMalli::Peruuta()
{
    GLOBAL::state().LomakeHyvaksytty = 0;
    pubKasviryhma.clear();
}

} // namespace plans
