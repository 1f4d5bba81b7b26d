#pragma once

#include <QString>

namespace crops {

// What the crop forms' needs read of one soil sample of the parcel: its soil
// type and its P and K class texts, as the sample stores them.
struct Naytetiedot {
    QString maalaji;
    QString pLuokka;
    QString kLuokka;
};

} // namespace crops
