#pragma once

#include "maps/Karttaliitokset.h"

#include <QString>

// What the map windows need of the plan that opened them: its file, its map
// links and the rows of its parcel list. The plan window gives it; maps/ knows
// no more of plans than this.
class KartanSuunnitelma {
public:
    virtual ~KartanSuunnitelma() = default;

    // The plan file open in the plan window.
    virtual QString pubDBPolku() const = 0;
    // The plan's map links as the plan window holds them.
    virtual Karttaliitokset& mcolKarttojenLiitokset() = 0;
    // The parcel list's rows in list order.
    virtual QList<LohkolistanRivi> lohkolistanRivit() const = 0;

    // Stores the links held into the plan file; false after telling the user.
    bool TallennaKartanAvaimet() { return mcolKarttojenLiitokset().Tallenna(pubDBPolku()); }
    // Selects the parcel's row in the plan window, which makes it the current
    // parcel; true only when it then is. A plan without such a row selects nothing.
    virtual bool ValitseLohkoAvaimella(qint32 keyLohko)
    {
        (void)keyLohko;
        return false;
    }
};
