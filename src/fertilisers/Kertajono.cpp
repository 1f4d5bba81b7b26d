/*
 * Joins three round figures into one text with slashes and splits such a text back into parts.
 */
#include "fertilisers/Kertajono.h"

namespace Kertajono {

QString Muodosta(qint16 ensimmainen, qint16 toinen, qint16 kolmas)
{
    return QString::number(ensimmainen) + "/" + QString::number(toinen) + "/" + QString::number(kolmas);
}

Osat FRMPilkoJono(const QString& lahde)
{
    const qsizetype p1 = lahde.indexOf(u'/');
    if (p1 < 0)
        return {lahde, QString(), QString()};
    const qsizetype p2 = lahde.indexOf(u'/', p1 + 1);
    if (p2 < 0)
        return {lahde.left(p1), lahde.mid(p1 + 1), QString()};
    // In "100/100/40" p1 is 3 and p2 is 7, so the middle part takes 7 - 3 - 1 = 3 characters.
    return {lahde.left(p1), lahde.mid(p1 + 1, p2 - p1 - 1), lahde.mid(p2 + 1)};
}

} // namespace Kertajono
