#pragma once

#include "records/Historiasiirrot.h"

#include <QString>
#include <optional>

namespace plans {

// The windows that making a plan from an earlier one opens besides the message
// boxes. The window layer gives the real ones; tests answer from a script.
class Siirtoikkunat {
public:
    virtual ~Siirtoikkunat() = default;
    // The planning year of the new plan, with the dialog's own proposal; none
    // when the user refuses or closes the dialog.
    virtual std::optional<QString> kysySuunnitteluvuosi() = 0;
    // How the map links are handled: one of MistaLannoiteLuetaan's map-link answers.
    virtual int siirretaankoKartanLiitokset() = 0;
    // The warning to check the manure types of the new plan.
    virtual void naytaLantavaroitus() = 0;
    // Which ledger data the rotation history's entries take.
    virtual records::Historiasiirrot kysyHistoriasiirrot() = 0;
};

} // namespace plans
