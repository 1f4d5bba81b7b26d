#pragma once

#include <QList>
#include <QMap>
#include <QString>

// One line of the start window's plan list: the shown name and the registry key.
struct SuunnitelmalistanRivi {
    QString SuunTunnus;
    qint32 keySuunnitelmat = 0;
};

namespace basTIEDOSTOT {

// Fills the plan list and the paths by key (as text) from the plan registry of
// the shared database. True when the registry could be read, also when empty.
bool LueSuunnitelmalista(const QString& yhteinenTietokanta, QList<SuunnitelmalistanRivi>& lista,
                         QMap<QString, QString>& polut);

} // namespace basTIEDOSTOT
