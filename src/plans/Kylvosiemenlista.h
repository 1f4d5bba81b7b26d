#pragma once

#include "plandb/LajikeTietue.h"

#include <QString>

// The variety and seed list of the earlier program's folder, which a new plan
// made from a plan of an earlier version may take over.
namespace plans {

inline const QString KopioidaankoSiemenlista =
    QStringLiteral("Kopioidaanko kylvösiemenlista nykyiseen kansioon? Kopioiminen poistaa nykyiset siementiedot ja "
                   "korvaa ne edellisvuoden tiedoilla.\r\n\r\nTämä on suositeltavaa, kun siirrät suunnitelmaa "
                   "ensimmäistä kertaa. Jos olet jo muokannut siementietoja, niin älä siirrä.");
// The refusal of a file of the list's name that is not such a list.
QString EiSiemenlista(const QString& polku);

// Asks whether the list of the old plan's folder replaces the user's list
// (`lajiketiedosto`), No the default. On Yes, when the folder holds "lajike.mdb"
// and it opens as a variety database, it replaces the user's list whole and the
// varieties are read again into `lajikkeet`; a file of that name that is not
// such a database is refused with a message, and nothing is replaced. Without
// the file nothing happens. True when the list was replaced.
bool KysyJaKopioiKylvosiemenlista(const QString& vanhaPolku, const QString& lajiketiedosto,
                                  LajikeTaulukkoTyyppi& lajikkeet);

} // namespace plans
