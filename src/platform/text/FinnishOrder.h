#pragma once

#include <QCollatorSortKey>
#include <QString>

// The order texts are listed in wherever the program sorts them for the user:
// Finnish, so "å", "ä" and "ö" come after "z", digits before letters, and case
// does not count. The parcel list and the printouts share it, so a printout lists
// parcels as the list shows them.
namespace platform::text {

// Below zero when a comes first, zero when the two are equal in this order.
int compareFinnish(const QString& a, const QString& b);

// A key that compares as compareFinnish does, for sorting many texts: making the
// key once per text is cheaper than comparing texts again and again.
QCollatorSortKey finnishSortKey(const QString& text);

} // namespace platform::text
