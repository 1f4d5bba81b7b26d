#pragma once

#include "platform/db/Error.h"

#include <QString>

namespace basKartta {

// Reports a failure of a map routine and returns false: a file refused as a map
// in its own message, a file that is gone by its name (warning icon both), any
// other failure in the program-error box with the routine's context.
bool NaytaKarttavirhe(const platform::db::Error& virhe, const QString& konteksti = "Kartta");

} // namespace basKartta
