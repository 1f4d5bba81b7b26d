#pragma once

#include <QString>

namespace manure {

// The manure N that carries over to the next year: 20 kg/ha for cattle and hen
// deep litter and 10 kg/ha for pig deep litter (the type's name compared at its
// start, ignoring case) spread at 20 t/ha or more, when the user asks for it to
// be counted; 0 otherwise.
int SeuraavalleVuodelleSiirtyvaN(const QString& lantalaji, double tonniaHa, bool huomioi);

} // namespace manure
