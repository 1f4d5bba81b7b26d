/*
 * Supplies the program's names, a version text put together from the ARAVO_VERSION numbers, and
 * the home page taken from the seller's texts.
 */
#include "common/Ohjelmatiedot.h"

namespace common {

QString ohjelmanNimi()
{
    return "Aravo 10";
}

QString paaikkunanOtsikko()
{
    return "Aravo- viljelysuunnittelu";
}

QString versioteksti()
{
    return QString("%1.%2.%3").arg(ARAVO_VERSION_MAJOR).arg(ARAVO_VERSION_MINOR).arg(ARAVO_VERSION_PATCH);
}

// The lookup fills six texts at once; the last one is kept.
QString kotisivu()
{
    QString nimi, katuosoite, postiosoite, puhelin, sahkoposti, osoite;
    basTIEDOSTOT::LueMyyjatiedot(nimi, katuosoite, postiosoite, puhelin, sahkoposti, osoite);
    return osoite.trimmed();
}

} // namespace common
