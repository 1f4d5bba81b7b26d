#include "plandb/Suunnitelmalista.h"

namespace basTIEDOSTOT {

bool LueSuunnitelmalista(const QString& yhteinenTietokanta, QList<SuunnitelmalistanRivi>& lista,
                         QMap<QString, QString>& polut)
{
    Q_UNUSED(yhteinenTietokanta);
    // The shared database with the registry is not delivered yet: the list is empty.
    lista.clear();
    polut.clear();
    return true;
}

} // namespace basTIEDOSTOT
