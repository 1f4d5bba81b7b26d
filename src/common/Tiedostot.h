#pragma once

#include <QFileDevice>
#include <QString>

// Tests of files and folders, deleting into the trash and expanding compressed
// files. There are no drives: a drive or root test is a test of a folder.

namespace basTIEDOSTOT {

// True when the path names an existing file; a folder is no file and gives no
// message. With `ilmoita` a missing file is reported to the user.
bool TiedostoOnOlemassa(const QString& polku, bool ilmoita);

// True when the folder can be listed and entered. The empty text names no
// folder and gives false.
bool OnkoAsemaLuettavissa(const QString& kansio);

// True when the folder (the root "/" or a mount point such as a disk's) can be
// listed and entered; `virheenNumero` receives the file-error number of the
// failure, 0 when none. The empty text gives false at once and leaves the number
// as it was.
bool OnkoKansioLuettavissa(const QString& kansio, qint32& virheenNumero);

// True when the folder holds no entry at all, hidden ones included. A folder
// that does not exist counts as empty; a file, or the empty text, is no empty folder.
bool OnkoKansioTyhja(const QString& kansio);

// True, after telling the user, when something other than a folder already has
// the path's name, or when that cannot be found out.
bool OnkoNimiKaytossa(const QString& polku);

} // namespace basTIEDOSTOT

namespace PERUS {

enum PoistonTulos : qint16 { Poistettu = 6, EiPoistettu = 2, PoistoEpaonnistui = 7 };

// Moves the file, or every file that matches a pattern with "*" and "?" in its
// name part (letter case aside), into the user's trash. With `vahvista` the user
// is asked first; `naytaNimet` chose the look of a progress window that this
// platform does not show. Gives Poistettu when nothing of it is left,
// EiPoistettu when the user said no or the file is still there, and
// PoistoEpaonnistui when the file was missing, was a folder or could not be moved,
// also when the user's trash cannot be made or takes no new file (nothing is
// moved then).
qint16 PoistaTiedostoRoskakoriin(const QString& polku, bool vahvista, bool naytaNimet);
// What the user is told when the trash did not take a file: what was moved (in
// the partitive, "Suunnitelmaa"), its path and what now stays where.
QString EiRoskakoriin(const QString& mita, const QString& polku, const QString& seuraus);

// Copies the source to the target, expanding it when it is SZDD-compressed.
// A failure is reported to the user and leaves no target behind.
bool PuraTiedosto(const QString& lahde, const QString& kohde);

} // namespace PERUS

namespace common {

// The file-error number (52 to 76) of the file-error question for a failed
// operation on a plain file.
qint32 tiedostovirheenNumero(QFileDevice::FileError virhe, const QString& polku);

// The file-error number for a folder that cannot be listed and entered, 0 when
// it can: 76 when it is missing or no folder, 70 when access is denied.
qint32 kansionVirheenNumero(const QString& kansio);

} // namespace common
