#pragma once

#include <QDate>
#include <QString>

// Plan versions: copies of a plan file in the same folder, named with a capital
// letter and "_" before the plan's base name ("tila.s10" → "A_tila.s10").
namespace PERUS {

// The first free version path of the plan: letters A to Z in turn, a name taken
// whatever its letter case. A version of a version reuses the part after its
// letter. False when every letter is taken.
bool LuoVersionTiedostonimi(const QString& polku, QString& uusiPolku);

} // namespace PERUS

namespace plans {

// The list name proposed for a version: the old list name up to the word
// "versio" (any case), or the whole old name, then " Versio " and the letter.
QString ehdotaVersionNimi(const QString& entinenListanimi, const QString& versionPolku);

// The list name with the date appended: " dd.mm.yy".
QString lisaaPaivamaara(const QString& listanimi, const QDate& paiva);

} // namespace plans
