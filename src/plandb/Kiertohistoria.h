#pragma once

#include "plandb/clsKiertoAlkio.h"

#include <QList>
#include <QString>
#include <stdexcept>

struct KiertoRivi;

// Reading the crop-rotation history of the plan's base parcels, and the
// collection the rotation window keeps one base parcel's entries in: a list in
// the order the entries came, each found by its key on disk (sAvainLevylla).
namespace Kiertohistoria {

// Every entry of one rotation base parcel (its key in KIERTOLOHKOT) as a new
// list, in the order the file keeps them; an empty list for a parcel without
// entries. False after a failure, told in the disk-error box.
bool LuePeruslohkonKierrotDBsta(const QString& polku, QList<clsKiertoAlkio>& tapahtumat, qint32 peruslohkonAvain);

// The entry of a stored row, its key on disk the row's lAvain.
clsKiertoAlkio KiertoAlkio(const KiertoRivi& rivi);

// Adds the entry at the end of the collection under its sAvainLevylla. A key
// already in the collection throws AvainOnJo and adds nothing.
void LisaaTapahtumaJoukkoon(QList<clsKiertoAlkio>& tapahtumat, const clsKiertoAlkio& alkio);

// The place of the entry with the key in the collection; -1 when there is none.
qsizetype EtsiTapahtuma(const QList<clsKiertoAlkio>& tapahtumat, const QString& avain);

class AvainOnJo : public std::runtime_error {
public:
    AvainOnJo();
};

} // namespace Kiertohistoria
