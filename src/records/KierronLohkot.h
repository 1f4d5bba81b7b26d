#pragma once

#include <QString>
#include <QStringList>

// The base-parcel dialog of the rotation window: a base parcel's name and id,
// with a pick list of the base parcels of the plan's parcels.
namespace KierronLohkot {

// The pick list: one line per distinct pair of base-parcel id and parcel name,
// "id<tab>name" both trimmed, in the order the query gives them. False after a
// failure, told in the program-error box.
bool LueValmiitLohkot(const QString& polku, QStringList& rivit);

// A pick-list line into the id (before the tab) and the name (after it).
void JaaRivi(const QString& rivi, QString& tunnus, QString& nimi);

// "Hyväksy": every blank goes from the id and the name is trimmed, both written
// back; false, told to the user, when either is then empty.
bool Hyvaksy(QString& nimi, QString& tunnus);

} // namespace KierronLohkot
