#pragma once

#include "state/Asetukset.h"
#include "state/ViimeisetTiedostot.h"

#include <QString>
#include <QStringList>

namespace basTIEDOSTOT {

// The settings file "ARAVO2.INI" (the user's, at `Asetukset.Asetustiedosto`):
// the main window's top, left, height and width in twips, one a line, then at
// most 7 lines "tiedosto=" + the path of a recent plan, the most recent first.
inline const QString AsetustiedostonNimi = "ARAVO2.INI";

// Reads the settings file into the record's window place and the recent plans.
// When the file or one of its four numbers cannot be read the user is told and
// the result is false; the program then ends.
bool LueAsetustiedosto(AsetuksetTietue& asetukset, QStringList& viimeiset);

// Writes the settings file; a failure is put to the user, who may try again. A
// file that already holds exactly this text is left as it is.
bool KirjoitaAsetustiedosto(const AsetuksetTietue& asetukset, const QStringList& viimeiset);

} // namespace basTIEDOSTOT
