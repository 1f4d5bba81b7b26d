#pragma once

#include <QString>

// The checks of a file name typed into the program's own file dialogs.

namespace basTIEDOSTOT {

// Splits a typed text into folder and file name. A text without "/" is a file
// name in the default folder; otherwise it is cut at its last "/", and a folder
// left empty by a leading "/" is the root "/". Texts only; no file is touched.
void JaaPolkuJaNimi(const QString& syotetty, const QString& oletuskansio, QString& kansio, QString& tiedostonimi);

// True when the name's extension (from its first point on) is the expected one
// (".s10"), letter case aside; otherwise a warning box and false.
bool TarkistaTarkennin(const QString& tiedostonimi, const QString& tarkennin);

// True when the name follows the naming rules of plan files: a stem of 1 to 30
// characters of A-Z, Ä, Ö, digits, "_", "~" and blanks, and an extension of
// letters A-Z and digits (letter case aside). Otherwise a warning box with the
// first rule broken, and false.
bool TarkistaNimenMerkit(const QString& tiedostonimi);

// The full path of a name typed into the file dialog whose folder is `kansio`,
// when the folder can be entered and the name passes the extension and naming
// checks; otherwise the empty text, after the user has been told. A folder that
// cannot be entered asks the file-error question and is tested again on Retry.
QString TarkistaTiedostonimi(const QString& syotetty, const QString& kansio, const QString& tarkennin);

} // namespace basTIEDOSTOT
