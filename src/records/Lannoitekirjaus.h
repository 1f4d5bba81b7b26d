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

// One manure row of a parcel's ledger as texts. The key is the manure type's
// `keyLantalaji`, 0 or empty for a manure the user typed; the utilisations are
// per cents, the amounts in the row's unit.
struct Lantakirjaus {
    QString nimi;
    QString pvm;
    QString maaraHa;
    QString yksikko;
    QString levitysajankohta;
    QString nHyvaksikaytto;
    QString pHyvaksikaytto;
    QString avain;
    QString n;
    QString p;
    QString k;
    QString lohkolle;

    bool operator==(const Lantakirjaus&) const = default;
};

using Lantakirjaukset = std::array<Lantakirjaus, 6>;

} // namespace records
