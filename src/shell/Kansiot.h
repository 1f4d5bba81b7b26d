#pragma once

#include "plans/UusiSuunnitelmatiedosto.h"
#include "shell/Asetustiedosto.h"
#include "state/Asetukset.h"

#include <QString>
#include <QStringList>

namespace shell {

// The folders of a run, each ending in "/": the delivered files' folder, which
// the program never writes, and the user's own folders for what it writes.
struct Kansiot {
    QString ohjelmakansio;
    QString asetuskansio;
    QString tietokansio;
    QString suunnitelmakansio;
};

// The files the program writes, each made for the user from the delivered file
// of the same name: the settings file (basTIEDOSTOT::AsetustiedostonNimi) in the
// configuration folder, these databases in the data folder. The template holds
// the master fertiliser list, which the user edits, and new plans are made from
// the user's copy.
inline const QStringList KayttajanTietokannat = {"yhta10.db", "lajike.mdb", "tase_win.mdb", plans::PohjanNimi};

// The delivered files' folder of the program whose executable is in
// `suoritettavanKansio`: that folder itself when it holds the template (the
// build tree), or else the install's "share/aravo" beside its "bin" when that
// folder is there; the executable's folder when neither, so that the missing
// files are told where they were looked for.
QString EtsiOhjelmakansio(const QString& suoritettavanKansio);

// The folders of the run for the user running it: the delivered files' folder,
// Qt's standard configuration and data locations of the application, and
// "Aravo" in the user's documents folder (PERUS::Asiakirjakansio) for the plans.
Kansiot KayttajanKansiot(const QString& suoritettavanKansio);

// Sets the folders and every file path of the settings.
void AsetaPolut(const Kansiot& kansiot, AsetuksetTietue& asetukset);

// Makes the user's copy of each delivered file the program writes that the
// user does not have yet. An existing copy is kept as it is, even when a newer
// program delivers more rows. A delivered file that is missing is left for its
// reader to tell. When a folder cannot be made or a copy cannot be written the
// user is told and the result is false; the program then ends.
bool TeeKayttajanKopiot(const AsetuksetTietue& asetukset);

// Makes the plans folder when it is missing. A plans folder that cannot be made
// or written is told, and the plans go into the data folder for this run.
void TeeSuunnitelmakansio(AsetuksetTietue& asetukset);

} // namespace shell
