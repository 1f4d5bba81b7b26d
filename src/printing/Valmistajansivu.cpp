/*
 * Parses the address strictly, so malformed text is not repaired but ends, like a missing host or
 * another scheme, in an empty QUrl.
 */
#include "printing/Valmistajansivu.h"

#include "fertilisers/Lannoitepalvelin.h"

namespace printing {

QUrl Valmistajansivu(const QString& asetuskansio)
{
    const QUrl osoite(Lannoitepalvelin::Palvelimenosoite(asetuskansio), QUrl::StrictMode);
    const QString kaytanto = osoite.scheme().toLower();
    if (!osoite.isValid() || osoite.host().isEmpty() || (kaytanto != "http" && kaytanto != "https"))
        return QUrl();
    return osoite;
}

} // namespace printing
