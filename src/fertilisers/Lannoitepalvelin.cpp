/*
 * Reads the server's address from the settings folder anew at each call and builds the download
 * address on it. An empty string stands for "no address" all the way through, so a caller tests
 * the result for emptiness.
 */
#include "fertilisers/Lannoitepalvelin.h"

#include <QFile>

namespace Lannoitepalvelin {

QString Palvelimenosoite(const QString& asetuskansio)
{
    if (asetuskansio.isEmpty())
        return QString();
    // The folder and the name are joined without a separator, so asetuskansio has to end in one.
    QFile tiedosto(asetuskansio + AsetuksenNimi);
    if (!tiedosto.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    while (!tiedosto.atEnd()) {
        QString rivi = QString::fromUtf8(tiedosto.readLine()).trimmed();
        if (rivi.isEmpty() || rivi.startsWith('#'))
            continue;
        if (!rivi.contains("://"))
            rivi.prepend("http://");
        // LataushakemistonOsoite appends the folder name directly and relies on this slash.
        if (!rivi.endsWith('/'))
            rivi += '/';
        return rivi;
    }
    return QString();
}

QString EiPalvelinta(const QString& asetuskansio)
{
    return "Lannoiteluettelon palvelimen osoitetta ei ole asetettu. Kirjoita osoite (esimerkiksi "
           "http://palvelin.fi/aravo/) tiedoston " +
           asetuskansio + AsetuksenNimi + " ensimmäiselle riville ja yritä uudelleen.";
}

QString LataushakemistonOsoite(const QString& asetuskansio)
{
    const QString osoite = Palvelimenosoite(asetuskansio);
    return osoite.isEmpty() ? QString() : osoite + Kansio;
}

QString Tietokantatiedosto()
{
    return Pohjatietokanta.toLower();
}

} // namespace Lannoitepalvelin
