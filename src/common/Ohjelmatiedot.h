#pragma once

#include <QString>

namespace common {

// The program's title: the title of every message box without one of its own,
// and the name on the splash and about windows.
QString ohjelmanNimi();
// The main window's caption while no plan is open.
QString paaikkunanOtsikko();
// The version text: major.minor.revision.
QString versioteksti();
// The address of the program's home page, from the seller's texts; empty when
// the installation keeps none.
QString kotisivu();

} // namespace common

namespace basTIEDOSTOT {

// The seller's contact texts shown on the splash window. They are built into the
// program (from data/ at build time); no file is read. Always true.
bool LueMyyjatiedot(QString& nimi, QString& katuosoite, QString& postiosoite, QString& puhelin, QString& sahkoposti,
                    QString& kotisivu);

} // namespace basTIEDOSTOT
