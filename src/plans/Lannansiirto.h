#pragma once

#include <QString>

namespace plans {

class Lahdesuunnitelma;
class Siirtoikkunat;

// The manure types of a plan made from an earlier one: those of the old plan,
// with the outdated phosphorus utilisation of 75 % put right when the user
// agrees, and with empty stocks. The manure warning window follows, also after
// a failed read. False after a failure that the user has been told.
//
// The types are handled in an array of this step's own: the open plan's types
// in the program state stay as they are.
bool SiirraLannat(const Lahdesuunnitelma& lahde, const QString& uusiPolku, Siirtoikkunat& ikkunat);

} // namespace plans
