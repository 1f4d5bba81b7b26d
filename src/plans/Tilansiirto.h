#pragma once

#include <QString>

namespace plans {

class Lahdesuunnitelma;
class Siirtoikkunat;

// The farm row of a plan made from an earlier one: asks the planning year, copies
// the farm's name, zones and id with that year (a new plan that has a row already,
// or an old one without, leaves the copy undone), and stores the planning method
// with the extra measures of the old plan, "Tarkennettu" whatever the old one
// had. False when the year was refused or the copy failed, after telling why;
// a method that cannot be stored is only told.
bool SiirraTilanTiedot(const Lahdesuunnitelma& lahde, const QString& uusiPolku, Siirtoikkunat& ikkunat);

} // namespace plans
