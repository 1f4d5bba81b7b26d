/*
 * Looks up the path of each listed plan in list order and leaves the choice of start folder to the
 * shared rule.
 */
#include "state/Alkukansiot.h"

#include "common/Kansiorivit.h"
#include "state/GLOBAL.h"

namespace GLOBAL {

QString EntisenSuunnitelmanAlkukansio(const Ajo& ajo, bool versio10)
{
    QStringList rekisteroidyt;
    // A plan with no registered path still adds an empty text.
    for (const SuunnitelmalistanRivi& rivi : ajo.Suunnitelmalista.rivit())
        rekisteroidyt << ajo.colSuunnitelmienPolut.value(QString::number(rivi.keySuunnitelmat));
    return Tiedostovalinta::EntisenAlkukansio(versio10, rekisteroidyt, ajo.Asetukset.Suunnitelmakansio);
}

} // namespace GLOBAL
