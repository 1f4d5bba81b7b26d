#pragma once

#include <QString>

// Where the fertiliser catalogue is downloaded from. The server's address is the
// user's setting, kept in a file of its own beside the settings file: no address
// is built into the program. The download folder and its two files are fixed.
namespace Lannoitepalvelin {

// The file in the settings folder whose first line that is not empty nor a
// comment ("#") is the server's address, such as "http://palvelin.fi/aravo/".
inline const QString AsetuksenNimi = "lannoitepalvelin.txt";
inline const QString Kansio = "lannoiteDB/";
// The catalogue's name as the program folder and the temporary folder keep it.
inline const QString Pohjatietokanta = "suunA100.mdb";
inline const QString Selitetiedosto = "selite_lannoitteet.txt";

// The server's address as the settings file gives it, with "http://" put before
// an address without a scheme and ending in "/"; empty when no address is set.
QString Palvelimenosoite(const QString& asetuskansio);

// The address of the download folder (the server's address + "lannoiteDB/"),
// read from the settings folder; empty when no address is set.
QString LataushakemistonOsoite(const QString& asetuskansio);

// What the user is told when no server's address is set: where to set it.
QString EiPalvelinta(const QString& asetuskansio);

// The catalogue database's name on the server: the template's name in lower case.
QString Tietokantatiedosto();

} // namespace Lannoitepalvelin
