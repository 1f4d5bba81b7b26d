#pragma once

#include "common/Kansiorivit.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What the program's own file dialogs decide without a window: the name a user
// typed made whole, the check each purpose makes before accepting it, the copy
// of "save as", what the drive, folder and file lists show, and the plan pointed
// at for the balances. There are no drives: a "drive" is a place to start from
// (the root, the home folder, a mounted disk).
namespace Tiedostovalinta {

// What the file dialog is asked for.
enum class Tarkoitus {
    AvaaSuunnitelma,      // an existing plan of the given extension
    UusiSuunnitelma,      // a name for a plan that does not exist yet
    TallennaNimella,      // a name to copy a plan to
    AvaaOhjelmakansiosta, // an existing plan of this version, starting in the user's plan folder
};

// The extension of this version's plans.
QString SuunnitelmanTarkennin();

// The file type line of the dialog: "Suunnitelma (*.s10)".
QString TyypinTeksti(const QString& tarkennin);

// The typed name without its outer blanks; the extension is added when the name
// (the part after its last "/") holds no point.
QString TaydennaNimi(const QString& syotetty, const QString& tarkennin);

// "Hyväksy" of the file dialog: the full path of the typed name in the dialog's
// folder when the purpose accepts it, otherwise the empty text after the user
// has been told why (or said no to overwriting).
QString HyvaksyNimi(Tarkoitus tarkoitus, const QString& syotetty, const QString& kansio, const QString& tarkennin);

// The warning for a file that does not open as a plan (none of this layout, or
// of an older program's own database format), naming the file.
QString EiLuettavaSuunnitelma(const QString& polku);

// True when the file opens as a plan (a database with the table VILJA). A
// read-only file is probed through a copy in the temporary folder, which is
// deleted afterwards: the database engine never opens the file itself.
bool OnkoSuunnitelma(const QString& polku);

// True when the dialog can start in the folder; otherwise the program-error box
// with the context, and false.
bool TarkistaAlkukansio(const QString& kansio, const QString& konteksti);

// The plan to be copied, cut for the save-as dialog.
struct VanhaSuunnitelma {
    QString kansio;    // without a closing "/", except the root
    QString nimi;      // the file name
    QString tarkennin; // the last four characters of the path (".s10")
};

// Cuts the path of the plan to be copied. A path without a folder or a name, or
// whose folder cannot be entered, gives "Virhe tiedoston nimessä." and nothing.
std::optional<VanhaSuunnitelma> JaaVanhaPolku(const QString& vanhaPolku);

// Copies the plan to the accepted name, replacing a file of that name, and gives
// the new path; or the empty text when nothing was copied. The same file (by the
// same path or another spelling of it) is not copied onto itself. A plan another
// program is writing is told as in use; any other failure in the disk-error box,
// naming the new file for a fault of the disk (a full disk too). A partly
// written copy is deleted, and a file of the name stays as it was.
QString KopioiSuunnitelma(const QString& vanhaPolku, const QString& uusiPolku);

// The plan the balance window points at: the pattern of each option (0 this
// version's, 1 the previous version's) and where to start looking.
QString EntisenMalli(int optio);
// True when the dialog starts with this version's plans: they are allowed and
// the pattern asks for them.
bool AloitaVersiosta10(const QString& malli, bool vainVersio9);
// A path typed into the chooser made whole: without its outer blanks, "~" at its
// start for the home folder, a relative path taken in the folder shown, and "."
// and ".." resolved. The empty text stays empty.
QString TaydennaPolku(const QString& syotetty, const QString& kansio);
// "Hyväksy" of the dialog: true when the chosen path is a plan that is not in
// use; otherwise the user has been told why (a folder is quietly refused).
bool HyvaksyEntinen(const QString& valinta);

} // namespace Tiedostovalinta
