#pragma once

#include <QString>
#include <functional>

namespace plans {

class Lahdesuunnitelma;
class Siirtoikkunat;

// Fills a new plan, a fresh copy of the template, from an earlier plan: every
// parcel without its crop plan but with its samples, the nutrients carried over
// in its ledger and the ledger's basic values, its first map link; then the farm
// row with the new year, the farm memos, the manure types when asked, the map
// links and the balance records.
//
// The new plan is filled in one transaction, the questions asked inside it: a
// stop or a failure leaves the new file as the template made it. The old plan is
// only read, except that with the links moved its links are removed once the
// new plan has been committed, and only under its in-use lock.
//
// `valmis`, when given, is called once the new plan is committed and before the
// old plan's links are touched (it puts the new plan in its place, say); its
// false ends the carry-over with false, the old plan untouched.
//
// Gives the new plan's farm name and planning year. False after the user has
// been told why, or stopped it.
bool SiirraLohkot(const Lahdesuunnitelma& lahde, const QString& uusiPolku, bool siirraLannat, Siirtoikkunat& ikkunat,
                  QString& tilanNimi, QString& vuosi, const std::function<bool()>& valmis = {});

} // namespace plans
