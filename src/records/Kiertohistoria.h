#pragma once

#include "records/clsKiertoAlkio.h"

#include <QList>
#include <QString>

// Reading the crop-rotation history of the plan's base parcels.
namespace Kiertohistoria {

// Every entry of one rotation base parcel (its key in KIERTOLOHKOT) as a new
// list, in the order the file keeps them; an empty list for a parcel without
// entries. False after a failure, told in the program-error box.
bool LuePeruslohkonKierrotDBsta(const QString& polku, QList<clsKiertoAlkio>& tapahtumat, qint32 peruslohkonAvain);

} // namespace Kiertohistoria
