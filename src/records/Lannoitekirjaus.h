#pragma once

#include <QString>
#include <array>

namespace records {

// One fertiliser row of a parcel's ledger as texts, the way the ledger page
// stores it and the row dialog edits it. The key says where the fertiliser
// comes from: above 0 its index in the fertiliser table, below 0 minus the key
// of a trace fertiliser, 0 or empty a name the user typed.
struct Lannoitekirjaus {
    QString nimi;
    QString pvm;
    QString kgHa;
    QString lohkolleKg;
    QString avain;
    QString n;
    QString p;
    QString k;

    bool operator==(const Lannoitekirjaus&) const = default;
};

using Lannoitekirjaukset = std::array<Lannoitekirjaus, 9>;

} // namespace records
