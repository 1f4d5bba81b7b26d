#pragma once

#include <QString>

// Carrying the field balances of one plan into another, as a new plan is made
// from an earlier one.
namespace basTaselaskenta {

// Appends every balance entry of the source, all years, to the target under new
// keys, making the target's entry and printout tables when it has no entry
// table. Entries the target holds already are not looked for. All of it lands
// or none: the copy is a transaction of its own, a part of the caller's when
// the caller holds one. False after a failure, told in the program-error box.
bool KopioiTaseetKohdesuunnitelmaan(const QString& lahde, const QString& kohde);

// Appends the user's own crop analyses of the source to the target's, each as a
// new row; all or none, as above.
bool KopioiOmatAnalyysit(const QString& lahde, const QString& kohde);

} // namespace basTaselaskenta
