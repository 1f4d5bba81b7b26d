#pragma once

#include "platform/db/Error.h"

#include <QString>

namespace basKartta {

// A failure the routine that met it has told the user already: it unwinds the
// map's change (its transaction rolls back) without a second box.
class KerrottuKarttavirhe : public platform::db::Error {
public:
    KerrottuKarttavirhe() : Error(platform::db::GeneralFailure, QStringLiteral("Virhe on jo kerrottu")) {}
};

// Reports a failure of a map routine and returns false: a file refused as a map
// in its own message, a file that is gone by its name (warning icon both), any
// other failure in the program-error box with the routine's context; one told
// already (KerrottuKarttavirhe) without a word.
bool NaytaKarttavirhe(const platform::db::Error& virhe, const QString& konteksti = "Kartta");

} // namespace basKartta
