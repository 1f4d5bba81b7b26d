#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The maps root, its farm folders and the files in them.
namespace basKartta {

// The maps root, made on the first call of a run; empty after the error box
// when it cannot be made.
QString KarttojenKansio();

// Whether a folder or farm of the name is the maps folder's backups' own
// (BACKUP, in any case, blanks aside): never a farm.
bool OnVarmuuskopioidenKansio(const QString& nimi);

// The farm folders under the root, by name with letter case aside, BACKUP (in
// any case) left out; the number of farms. A missing root is told first.
int LueTilat(const QString& juuri, QStringList& nimet);

// The files of the folder whose last four characters are the extension (".DBF",
// say; case aside), by name, with their extensions; with a second extension a
// second list in the same pass. False after the error box, the first list empty.
bool LueTiedostot(const QString& kansio, const QString& tarkennin, QStringList& nimet,
                  const QString& toinenTarkennin = {}, QStringList* toisetNimet = nullptr);

// 1 when a map of the farm folder stores the bitmap's path as its background, 0
// when none does, 2 when the maps cannot be listed or a background not read.
int OnkoTaustakarttaKaytossa(const QString& tilanKansio, const QString& kuva);

// Forgets that the root was made (tests, and a root given anew).
void UnohdaKarttojenKansio();

} // namespace basKartta
