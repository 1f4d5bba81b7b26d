#pragma once

#include <QDate>
#include <QString>
#include <optional>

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

// The version window's list-name box, which takes what the registry's name
// column holds.
inline constexpr int VersionNimenPituus = 100;
inline const QString VersionNimenOtsikko = QStringLiteral("Uuden version nimi listassa");
// A name "Ehdota" or "+pvm" puts in the list-name box: the name when the box
// takes it; otherwise nothing, after telling the user as typing it would.
std::optional<QString> versionNimiRuutuun(const QString& nimi);

// Copies the plan to the version's path as one state of the plan, waiting a while
// for another program that is writing to it. A plan holding a value its opening
// would refuse is refused by name in the disk-error box, and nothing is copied.
// False after a reported failure:
// "in use" when the writer did not let go, the disk-error box naming the
// version for a fault of the disk, otherwise the program-error box.
bool KopioiVersioksi(const QString& entinenPolku, const QString& versionPolku);

} // namespace plans
