#pragma once

#include "plandb/clsKiertoAlkio.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// Reading a set of rotation base parcels at once, for the printouts of the
// rotation history: the base parcels themselves and the entries of those asked for.
namespace Peruslohkojoukko {

// Every rotation base parcel in the order the table keeps them, three texts each
// from element 1 on (element 0 is empty): the trimmed name, the trimmed id and
// the key. The number of base parcels; 0, told in the program-error box, after
// a failure.
int LueKiertolohkot(const QString& vsSunnitelmaDB, QStringList& rsaLohkot);

// Every entry whose base parcel's key has the numeric value of an element of
// rlaAvaimet, in the order the file keeps them, as a new collection. A row is
// taken once for every element it matches, so a key given twice is the
// collection's duplicate key: false, told in the program-error box.
bool LuePeruslohkojoukonKierrotDBsta(const QString& vsPolkunimi, QList<clsKiertoAlkio>& rcolTapahtumat,
                                     const QStringList& rlaAvaimet);

// The same rows as LuePeruslohkojoukonKierrotDBsta, with the same rules and
// report, handed one by one to `kasittele` as the base parcel's key, the type
// and the year as stored, without keeping them: what the choice of printouts
// needs of them.
using Merkintakasittely =
    std::function<void(qint32 lPeruslohkonFKey, const QString& sAlkionTyyppi, const QString& sVuosi)>;
bool LuePeruslohkojoukonMerkinnat(const QString& vsPolkunimi, const QStringList& rlaAvaimet,
                                  const Merkintakasittely& kasittele);

} // namespace Peruslohkojoukko
