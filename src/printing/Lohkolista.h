#pragma once

#include "plandb/Kasviryhmat.h"

#include <QList>
#include <functional>
#include <optional>

namespace printing {

// What the print dialog needs of the plan window's parcel list. The plan window
// gives it; tests give a fake.
struct Lohkolista {
    struct Rivi {
        qint32 keyLohko = 0;
        float ala = 0;
        bool operator==(const Rivi&) const = default;
    };
    // The parcel keys of the selected lines, in list order.
    std::function<QList<qint32>()> valitutAvaimet;
    // Every line's parcel key and area, in list order.
    std::function<QList<Rivi>()> rivit;
    // The crop chooser over the list: offers the unplanned parcels or not, and
    // only the crops of a group when one is given. True when the user chose.
    std::function<bool(bool naytaVapaat, std::optional<plandb::Kasviryhma> vainRyhmasta)> valitseLohkot;
    // Reads the current parcel again, for a routine that has written its rows.
    std::function<void()> lueNykyinenLohko;
    // Makes the list's first row the current parcel, after a routine that
    // failed while the current parcel's records were being read again.
    std::function<void()> valitseEnsimmainen;
};

} // namespace printing
