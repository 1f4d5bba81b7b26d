#pragma once

#include "plandb/clsColLohkonNaytteet.h"

#include <QString>

namespace plans {

// One of the two parcels a split makes: its name and ids trimmed, its area in
// hectares rounded to thousandths, and its own copies of the soil samples,
// numbered 1..n with exactly one main sample.
struct Lohkonosa {
    float ha = 0;
    QString nimi;
    QString perLohko;
    QString kasLohko;
    clsColLohkonNaytteet naytteet;
};

// What the split dialog hands to the split: part 1 keeps the parcel's key,
// part 2 becomes a new parcel.
struct Lohkonjako {
    Lohkonosa osa1;
    Lohkonosa osa2;
};

} // namespace plans
