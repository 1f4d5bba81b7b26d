#pragma once

#include "state/Asetukset.h"
#include "state/ViimeisetTiedostot.h"

#include <QString>
#include <QStringList>

namespace basTIEDOSTOT {

// The settings file "ARAVO2.INI" of the program folder: the main window's top,
// left, height and width in twips, one a line, then at most 7 lines
// "tiedosto=" + the path of a recent plan, the most recent first.
inline const QString AsetustiedostonNimi = "ARAVO2.INI";

// Reads the file of the folder into the record and the recent plans. When the
// file or one of its four numbers cannot be read the user is told and the
// result is false; the program then ends.
bool LueAsetustiedosto(const QString& ohjelmakansio, AsetuksetTietue& asetukset, QStringList& viimeiset);

// Writes the file; a failure is put to the user, who may try again. A file that
// already holds exactly this text is left as it is.
bool KirjoitaAsetustiedosto(const AsetuksetTietue& asetukset, const QStringList& viimeiset);

} // namespace basTIEDOSTOT
