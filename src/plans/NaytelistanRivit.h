#pragma once

#include <QList>
#include <QString>

class clsColLohkonNaytteet;
struct clsViljavuusnayte;

namespace plans {

// One line of a parcel's sample list and the order number that goes with it.
struct NaytelistanRivi {
    QString teksti;
    qint32 jarjestysNro = 0;
};

// The sample's line: "# " before a main sample, three blanks before any other,
// then the order number as Str writes it + ".  Kartalla nro:" + the sample's
// number on the map ("?" when it has none), that text trimmed.
QString NaytteenRivi(const clsViljavuusnayte& nayte, qint32 jarjestysNro);
// The lines of the set in set order, each with the sample's own order number.
QList<NaytelistanRivi> NaytelistanRivit(const clsColLohkonNaytteet& naytteet);

} // namespace plans
