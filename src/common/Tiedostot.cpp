#include "common/Tiedostot.h"

#include "common/Presenter.h"

#include <QDir>
#include <QFileInfo>

namespace basTIEDOSTOT {

bool TiedostoOnOlemassa(const QString& polku, bool ilmoita)
{
    const QFileInfo tiedosto(polku);
    if (tiedosto.exists())
        return !tiedosto.isDir();
    if (ilmoita) {
        // A folder on the way that cannot be read stands for the drive that is not ready.
        const QFileInfo kansio(tiedosto.absolutePath());
        const bool asemaLukukelvoton = kansio.exists() && !kansio.isReadable();
        common::show(asemaLukukelvoton
                         ? QString("Asemaa ei voida lukea.")
                         : QString("Haettavaa tiedostoa ei löydy levyltä. Tiedosto on poistettu tai kansio on väärä."),
                     common::Icon::Warning);
    }
    return false;
}

} // namespace basTIEDOSTOT

namespace common {

qint32 tiedostovirheenNumero(QFileDevice::FileError virhe, const QString& polku)
{
    switch (virhe) {
    case QFileDevice::NoError:
        return 0;
    case QFileDevice::ReadError:
    case QFileDevice::WriteError:
    case QFileDevice::FatalError:
    case QFileDevice::AbortError:
        return 57;
    case QFileDevice::ResourceError:
        return 61;
    case QFileDevice::PermissionsError:
        return 70;
    case QFileDevice::OpenError: {
        const QFileInfo tiedosto(polku);
        if (!QFileInfo(tiedosto.absolutePath()).isDir())
            return 76;
        if (tiedosto.exists() && !tiedosto.isWritable())
            return 70;
        return 75;
    }
    default:
        return 75;
    }
}

} // namespace common
